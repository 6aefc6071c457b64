// The program's start-up and login in a touch session of the point-of-sale
// product: the initialisers of the touch units run with the others, a
// failed login shows the full-screen touch error dialog, and closing the
// login in a remote-application installation moves its configuration
// aside (the program file stays).

#include "../ModalVigia.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/TipoComum.h"
#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "platform/settings/Paths.h"
#include "shell/Login.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/MensagemTouchDialogos.h"
#include "ui/touch/Otr_NolvexRemoteUtils.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

void Escrever(const QString &pArquivo, const QString &pTexto)
{
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QTextStream(&f) << pTexto;
}

TEST(InicioTouchTest, TouchSessionShowsTheTouchErrorAndACancelledRemoteLoginMovesTheConfiguration)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    nx::Paths::SetBaseFolder(pasta.path());
    QProcess segredos;
    segredos.start(QStringLiteral("bash"),
                   {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), pasta.path()});
    ASSERT_TRUE(segredos.waitForFinished(30000));
    ASSERT_EQ(segredos.exitCode(), 0);
    const QString ini = nx::Paths::MainConfigFile();
    Escrever(ini, QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n[BASE_01]\r\n"
                                 "DADOS_ALIAS=Loja\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                     .arg(pasta.filePath(QStringLiteral("NAO_EXISTE.FDB"))));
    // The second entry names this program, in another letter case.
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Escrever(pasta.filePath(QStringLiteral("App.Conf")),
             QStringLiteral("[CONFIG]\r\nCOUNT=3\r\n[APP_1]\r\nEXE_NAME=outro\r\nGUID=A1\r\n[APP_2]\r\nEXE_NAME=%1\r\n"
                            "GUID=B2\r\n[APP_3]\r\nEXE_NAME=terceiro\r\nGUID=C3\r\n")
                 .arg(programa.toUpper()));

    TProgramaNolvex::InicializarSistema();
    ASSERT_NE(TOtr_NolvexRemoteUtils::Instance(), nullptr);
    EXPECT_NE(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0u);
    CarregarConfiguracaoIni({});
    // A terminal of the point-of-sale product with the new touch layout.
    SetCodigoProdutoExecutavel(CodigosProdutoSistema[TpMdlSis_PDV]);
    DadosGerais->setSistemaTouchNew(true);
    ASSERT_TRUE(DadosGerais->SistemaTouchNew());

    Tf_Login::Install();
    Tf_Login::ArgumentosLinhaComando() = [] { return QStringList{QStringLiteral("ADMIN"), QStringLiteral("X")}; };
    QStringList vistos;
    QString titulo;
    shelltest::ModalVigia vigia(nullptr, [&](QWidget *w) {
        vistos << QString::fromLatin1(w->metaObject()->className());
        if (auto *erro = qobject_cast<Tf_ExceptionDashboard2FMX *>(w)) {
            titulo = erro->TxtVw_Titulo->Text();
            QTest::keyClick(erro, Qt::Key_Return);
        } else if (auto *login = qobject_cast<Tf_Login *>(w)) {
            if (!login->Btn_Fechar->isHidden() && vistos.contains(QLatin1String("Tf_ExceptionDashboard2FMX")))
                login->Btn_Fechar->click();
        }
    });
    EXPECT_FALSE(T_Login::ExecutaLogin(LgnTabela, TpPass_User));
    Tf_Login::ArgumentosLinhaComando() = nullptr;

    EXPECT_TRUE(vistos.contains(QLatin1String("Tf_ExceptionDashboard2FMX"))) << vistos.join(u' ').toStdString();
    EXPECT_FALSE(titulo.isEmpty());
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("Remote.Conf"))));
    EXPECT_TRUE(QFile::exists(QCoreApplication::applicationFilePath())) << "the program file is never renamed";

    DadosGerais->setSistemaTouchNew(false);
    SetCodigoProdutoExecutavel(3001);
    nx::Paths::SetBaseFolder(QString());
}

// The helper alone: which entries match, and what a missing App.Conf or
// configuration does.
TEST(InicioTouchTest, RemoteHelperMatchesItsEntryAndLeavesOtherInstallationsAlone)
{
    QTemporaryDir pasta;
    nx::Paths::SetBaseFolder(pasta.path());
    TOtr_NolvexRemoteUtils remoto;
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString appConf = pasta.filePath(QStringLiteral("App.Conf"));
    EXPECT_EQ(TOtr_NolvexRemoteUtils::EntradaDoPrograma(appConf, programa), 0) << "no App.Conf";
    Escrever(appConf, QStringLiteral("[CONFIG]\r\nCOUNT=1\r\n[APP_1]\r\nEXE_NAME=outro\r\n[APP_2]\r\nEXE_NAME=%1\r\n")
                          .arg(programa));
    EXPECT_EQ(TOtr_NolvexRemoteUtils::EntradaDoPrograma(appConf, programa), 0) << "beyond COUNT";
    Escrever(appConf, QStringLiteral("[CONFIG]\r\nCOUNT=2\r\n[APP_1]\r\nEXE_NAME=outro\r\n[APP_2]\r\nEXE_NAME=%1\r\n")
                          .arg(programa.toLower()));
    EXPECT_EQ(TOtr_NolvexRemoteUtils::EntradaDoPrograma(appConf, programa.toUpper()), 2);

    // Without Nolvex.ini nothing is moved; the timer is off afterwards.
    remoto.Timer()->start();
    remoto.RenameEXE(nullptr);
    EXPECT_FALSE(remoto.Timer()->isActive());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("Remote.Conf"))));
    // After a successful login nothing moves either.
    Escrever(nx::Paths::MainConfigFile(), QStringLiteral("[GERAL]\r\n"));
    remoto.Execute();
    EXPECT_TRUE(QFile::exists(nx::Paths::MainConfigFile()));
    nx::Paths::SetBaseFolder(QString());
}

} // namespace
