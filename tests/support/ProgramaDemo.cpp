#include "support/ProgramaDemo.h"

#include "common/ConfiguracaoInstalacao.h"
#include "data/VariantValue.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Main.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "util/PF_Versao.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

namespace shelltest {

bool PrepararProgramaDemo(const QTemporaryDir &pDiretorio, QString &pBanco, QString &pSenhaAdmin)
{
    if (!pDiretorio.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return false;
    }
    const QString pPasta = pDiretorio.path();
    nx::Paths::SetBaseFolder(pPasta);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("NOLVEX_HOME"), pPasta);
    QProcess segredos;
    segredos.start(QStringLiteral("bash"), {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), pPasta});
    if (!segredos.waitForFinished(30000)) {
        ADD_FAILURE() << "make-install-settings.sh did not end";
        return false;
    }
    pBanco = QDir(pPasta).filePath(QStringLiteral("DEMO.FDB"));
    QFile ini(nx::Paths::MainConfigFile());
    if (!ini.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "Nolvex.ini not written";
        return false;
    }
    QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                      << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH=" << pBanco
                      << "\r\nEMPRESA_DEFAULT=1\r\n";
    ini.close();
    QProcess ferramenta;
    ferramenta.setProcessEnvironment(ambiente);
    ferramenta.start(QStringLiteral(NX_BINARY_DIR "/bin/nolvex-db"), {QStringLiteral("create"), QStringLiteral("--demo"), pBanco});
    if (!ferramenta.waitForFinished(120000) || ferramenta.exitCode() != 0) {
        ADD_FAILURE() << "nolvex-db: " << ferramenta.readAllStandardError().toStdString();
        return false;
    }
    pSenhaAdmin = nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
                       .ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));
    // The news of this version were already seen.
    nx::IniFile(nx::Paths::SearchIniFile())
        .WriteString(QLatin1String(TOtr_MostraAtualizacoes::Secao), TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()),
                     QStringLiteral("S"));
    // Once per process, as the program does.
    static const bool iniciado = (TProgramaNolvex::InicializarSistema(), true);
    (void)iniciado;
    return !pSenhaAdmin.isEmpty();
}

namespace {

// Runs a statement on the demo database; the first column of the first row.
QVariant rodarNoBanco(const QString &pBanco, const QString &pSQL, const QVariantList &pValores, bool pLer)
{
    nx::fb::ConnectParams p;
    p.database = pBanco;
    p.user = QStringLiteral("SYSDBA");
    p.password = GetTextoInternoLogin();
    nx::fb::Attachment a(p);
    nx::fb::Transaction tr(a);
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    for (int i = 0; i < pValores.size(); ++i)
        st.setParam(i, VariantToValue(pValores.at(i)));
    QVariant v;
    if (pLer) {
        st.openCursor(tr);
        if (st.fetch())
            v = ValueToVariant(st.value(0));
        st.closeCursor();
    } else {
        st.execute(tr);
    }
    tr.commit();
    return v;
}

} // namespace

void ExecutarNoBanco(const QString &pBanco, const QString &pSQL, const QVariantList &pValores)
{
    rodarNoBanco(pBanco, pSQL, pValores, false);
}

QVariant ConsultarNoBanco(const QString &pBanco, const QString &pSQL, const QVariantList &pValores)
{
    return rodarNoBanco(pBanco, pSQL, pValores, true);
}

int RodarPrograma(const QList<TPasso> &pPassos, QStringList &pMensagens, const std::function<bool(QWidget *)> &pResponder)
{
    int passo = 0;
    QTimer motorista;
    QObject::connect(&motorista, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !(pResponder && pResponder(modal))) {
            if (auto *t = modal->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
                pMensagens << t->toPlainText();
            else if (auto *l = modal->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                pMensagens << l->text();
            modal->close();
            return;
        }
        if (passo < pPassos.size() && pPassos[passo]())
            ++passo;
    });
    motorista.start(50);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limite.start(90000);
    const int codigo = TProgramaNolvex::Executar(*static_cast<TAplicacaoNolvex *>(QCoreApplication::instance()));
    EXPECT_EQ(passo, pPassos.size()) << "steps reached: " << passo << "; messages: "
                                     << pMensagens.join(QStringLiteral(" | ")).toStdString();
    return codigo;
}

TfMain *Principal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TfMain *>(w); m && m->isVisible())
            return m;
    return nullptr;
}

TPasso Menu(const char *pItem)
{
    return [pItem] {
        TfMain *m = Principal();
        if (!m)
            return false;
        auto *acao = m->MainMenu->findChild<QAction *>(QLatin1String(pItem));
        EXPECT_NE(acao, nullptr) << pItem;
        if (acao)
            QMetaObject::invokeMethod(acao, [acao] { acao->trigger(); }, Qt::QueuedConnection);
        return true;
    };
}

} // namespace shelltest
