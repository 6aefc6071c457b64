#pragma once
// The windows of the shell over a demo database: the default connection,
// the session of the demo administrator, a configuration tree that loads
// from the database and the classic look (questions and notices in the
// platform's message boxes).

#include "ui/NotificadorGUI.h"
#include "common/DadosGerais.h"
#include "support/DatabaseFixtures.h"
#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "ui/DialogosTeste.h"
#include "ui/dialogs/FamiliaVisual.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

namespace janelas {

class JanelaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules below the screens tell the user through the notifier.
        TNotificadorGUI::InstalarPadrao();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        usuario = base.Consultar(QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE NOME = 'ADMIN'")).toInt();
        DadosGerais->UsuarioAtual().ID = usuario;
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        TSysCfgGlobals::FINALIZAR();
        TSysCfgGlobals::INICIALIZAR();
        bancoCfg = std::make_unique<TSysCfgBancoAbs>(*TBaseDadosPadrao::Padrao());
        TSysCfgGlobals::BancoPadrao() = [this] { return bancoCfg.get(); };
        T_ControleTBaseRegistro::INICIALIZAR();
        TFamiliaVisual::SetFonteCoresSistema([] {
            TCoresSistema c;
            c.Tipo = TSysTheme_Padrao;
            return c;
        });
    }
    void TearDown() override
    {
        TFamiliaVisual::SetFonteCoresSistema({});
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        TSysCfgGlobals::FINALIZAR();
        TSysCfgGlobals::BancoPadrao() = nullptr;
        bancoCfg.reset();
    }

    // Answers the next message box with its Yes or its No button (a notice
    // is closed) and keeps its text.
    void Responder(bool pSim)
    {
        teste::NoProximoModal([this, pSim](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                // A notice: the message form with its text in a memo.
                if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
                    mensagens << memo->toPlainText();
                w->close();
                return;
            }
            mensagens << box->text();
            QAbstractButton *b = box->button(pSim ? QMessageBox::Yes : QMessageBox::No);
            (b ? b : box->buttons().first())->click();
        });
    }

    nx::test::DataLayerDatabase base{nx::test::withSchema(nx::test::demoSchema())};
    std::unique_ptr<TSysCfgBancoAbs> bancoCfg;
    int usuario = 0;
    QStringList mensagens;
};

} // namespace janelas
