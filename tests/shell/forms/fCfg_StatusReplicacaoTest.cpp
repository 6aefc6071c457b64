// The replication-status window against a loopback service: one panel per
// replication of the company with its texts and icon, the progress in the
// status bar, counting the waiting rows of a panel, and a failed refresh.

#include "JanelasTeste.h"

#include "config/ReplicacaoTeste.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "shell/forms/fCfg_StatusReplicacao.h"
#include "support/ServidorLocal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

using namespace replicacaoteste;

class StatusReplicacaoTest : public janelas::JanelaTeste {
protected:
    void SetUp() override
    {
        JanelaTeste::SetUp();
        GSysCfg()->Geral()->CIEmpresaID = 42;
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("SERVICOS"), QLatin1String(TCfg_StatusReplicacao::ChaveUrl),
                         servidor.url(QStringLiteral("/status")));
    }
    void TearDown() override
    {
        janela.reset();
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).EraseSection(QStringLiteral("SERVICOS"));
        JanelaTeste::TearDown();
    }
    void publicar(const Json &pReplicadores)
    {
        servidor.responder(QStringLiteral("/status"),
                           {{200, nx::test::Zipar(QStringLiteral("JsonTodosReplicadoresStatus.json"), documento(pReplicadores))}});
    }
    // Shows the window and waits for its first refresh to end.
    void abrir()
    {
        janela = std::make_unique<TfCfg_StatusReplicacao>();
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->Status()->setEsperaTentativaMs(10);
        janela->show();
        EXPECT_FALSE(janela->Btn_Atualizar->isEnabled()) << "disabled until the first refresh ends";
        QTRY_VERIFY_WITH_TIMEOUT(janela->Btn_Atualizar->isEnabled(), 20000);
    }
    QList<QWidget *> paineis() const
    {
        QList<QWidget *> r;
        for (int i = 1; QWidget *p = janela->findChild<QWidget *>(QStringLiteral("Pnl_Replicacao%1").arg(i)); ++i)
            r << p;
        return r;
    }
    static QString texto(QWidget *pPainel, const char *pNome)
    {
        return pPainel->findChild<QLabel *>(QLatin1String(pNome))->text();
    }

    nx::test::ServidorLocal servidor;
    std::unique_ptr<TfCfg_StatusReplicacao> janela;
};

TEST_F(StatusReplicacaoTest, EachReplicationOfTheCompanyGetsAPanel)
{
    Json norte = replicacao(42, 0, 1, 2);
    norte["EnDescr"] = "Loja Norte";
    publicar(Json::array({replicador(1, "Servidor A", Json::array({replicacao(42, 1, 0, 1), replicacao(7, 6, 0, 1)})),
                          replicador(2, "Servidor B", Json::array({norte}))}));
    abrir();
    EXPECT_EQ(janela->Caption(), QStringLiteral("Status da Replicação"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(janela->Colunas(), qMax(1, area.width() / 350));
    EXPECT_EQ(janela->Linhas(), qMax(1, area.height() / 200));

    const QList<QWidget *> p = paineis();
    ASSERT_EQ(p.size(), 2) << "the other company's replication is left out";
    struct Caso {
        const char *status, *tipo, *descricao;
        int icone;
    } casos[] = {
        {"Replicando", "DataCenter -> Loja", "Loja Centro", 1},
        {"Em Erro!", "Emp Orig: 9 -> Emp Dest: 9", "Loja Norte", 0},
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(texto(p[i], "Lbl_Status"), QString::fromUtf8(casos[i].status));
        EXPECT_EQ(texto(p[i], "Lbl_Tipo"), QString::fromUtf8(casos[i].tipo));
        EXPECT_EQ(texto(p[i], "Lbl_Descricao"), QString::fromUtf8(casos[i].descricao));
        EXPECT_FALSE(texto(p[i], "Lbl_DataHora").isEmpty());
        EXPECT_EQ(p[i]->findChild<QLabel *>(QStringLiteral("Img_Status"))->property("Icone").toInt(), casos[i].icone);
    }
    EXPECT_EQ(janela->Lbl_Status->text(), QStringLiteral("Status Atualizado"));
    // No document with database passwords stays on disk.
    EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoJson()));

    // Counting the panel of a store-to-data-centre replication counts the
    // store's own change log.
    base.Executar({QStringLiteral("INSERT INTO CHANGE_SATELITE (ID, TABELA) VALUES (1, 'PEDIDO')"),
                   QStringLiteral("INSERT INTO CHANGE_SATELITE (ID, TABELA) VALUES (2, 'PEDIDO')")});
    QWidget *contar = p[1]->findChild<QWidget *>(QStringLiteral("Pnl_ContarNaoReplicado"));
    QTest::mouseClick(contar, Qt::LeftButton);
    EXPECT_EQ(texto(paineis()[1], "Lbl_QtdeNaoReplicado"), QStringLiteral("Registros não replicados: 2"));
    EXPECT_TRUE(texto(paineis()[0], "Lbl_QtdeNaoReplicado").isEmpty());
}

TEST_F(StatusReplicacaoTest, AFailedRefreshTellsWhyAndCanBeRetried)
{
    servidor.responder(QStringLiteral("/status"), {{503, "fora do ar"}});
    QString erro;
    teste::NoProximoModal([&erro](QWidget *w) {
        for (auto *m : w->findChildren<QPlainTextEdit *>())
            erro += m->toPlainText();
        w->close();
    });
    abrir();
    EXPECT_TRUE(erro.contains(QStringLiteral("Não foi possivel consultar o status da replicação no webservice!")))
        << erro.toStdString();
    EXPECT_TRUE(paineis().isEmpty());

    publicar(Json::array({replicador(1, "Servidor A", Json::array({replicacao(42, 6, 0, 1)}))}));
    janela->Btn_Atualizar->click();
    ASSERT_EQ(paineis().size(), 1);
    EXPECT_EQ(texto(paineis()[0], "Lbl_Status"), QStringLiteral("Conectado"));
}

} // namespace
