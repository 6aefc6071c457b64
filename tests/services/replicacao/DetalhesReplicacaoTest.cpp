#include "services/replicacao/fOtr_DetalhesHistoricoReplicacao.h"
#include "support/DatabaseFixtures.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

class DetalhesReplicacaoTest : public nx::test::DefaultConnectionTest {
protected:
    void TearDown() override
    {
        for (const char *t : {"REPLICACAO_OPERACAO", "CADASTRO_ATUALIZACAO", "AGENDA_BACKUP", "CADASTRO_REPLICACAO_LOG"})
            Executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        DefaultConnectionTest::TearDown();
    }
};

TEST_F(DetalhesReplicacaoTest, TheFirstKindCarryingTheProtocolDecidesTheLayout)
{
    Executar(QStringLiteral("INSERT INTO REPLICACAO_OPERACAO (ID, PROTOCOLO, TOKEN, LOG_OPERACAO) VALUES (1, 'P1', 'segredo', ?)"),
             {QStringLiteral("linha\n").repeated(200) + QStringLiteral("fim")});
    Executar(QStringLiteral("INSERT INTO AGENDA_BACKUP (ID, PROTOCOLO, SENHA, JUSTIFICATIVA) VALUES (2, 'P1', 'x', 'j')"));
    Executar(QStringLiteral("INSERT INTO AGENDA_BACKUP (ID, PROTOCOLO, SENHA, JUSTIFICATIVA) VALUES (3, 'P2', 'abc', 'Troca')"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, MOTIVO) VALUES (4, 'P3', 'm')"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, MOTIVO, INFOS) VALUES (5, 'P4', 'm', ?)"),
             {QStringLiteral(R"({"ALIAS":"LOJA","QUARENTENA_PATH":"/q"})")});
    const struct {
        const char *Protocolo;
        TDetalheReplicacaoTipo Tipo;
        int Altura;
        bool Caminhos;
    } casos[] = {
        {"P1", TDetRep_Operacao, 728, false},
        {"P2", TDetRep_Backup, 430, false},
        {"P3", TDetRep_Log, 261, false},
        {"P4", TDetRep_Log, 360, true},
    };
    for (const auto &c : casos) {
        const TDetalheReplicacao d = TDetalheReplicacao::Carregar(QString::fromUtf8(c.Protocolo));
        EXPECT_EQ(d.Tipo, c.Tipo) << c.Protocolo;
        EXPECT_EQ(d.Altura, c.Altura) << c.Protocolo;
        EXPECT_EQ(d.ComCaminhos, c.Caminhos) << c.Protocolo;
    }
    TfOtr_DetalhesHistoricoReplicacao operacao(nullptr, QStringLiteral("P1"));
    EXPECT_EQ(operacao.Valores.value(QStringLiteral("Token"))->text(), QStringLiteral("*******"));
    EXPECT_TRUE(operacao.Mm_Log->textCursor().atEnd());
    EXPECT_FALSE(operacao.Mm_Log->isHidden());
    TfOtr_DetalhesHistoricoReplicacao backup(nullptr, QStringLiteral("P2"));
    EXPECT_EQ(backup.Valores.value(QStringLiteral("Senha"))->text(), QStringLiteral("***"));
    EXPECT_EQ(backup.Valores.value(QStringLiteral("Justificativa"))->text(), QStringLiteral("Troca"));
    EXPECT_TRUE(backup.Mm_Log->isHidden());
    TfOtr_DetalhesHistoricoReplicacao log(nullptr, QStringLiteral("P4"));
    EXPECT_EQ(log.Valores.value(QStringLiteral("Alias"))->text(), QStringLiteral("LOJA"));
    EXPECT_EQ(log.Valores.value(QStringLiteral("Local Original"))->text(), QString());
    TfOtr_DetalhesHistoricoReplicacao curto(nullptr, QStringLiteral("P3"));
    EXPECT_FALSE(curto.Valores.contains(QStringLiteral("Alias")));
}

} // namespace

namespace {

// Each kind shows the ids of its record: its own code and the central
// replicator, server, group and company it refers to.
TEST_F(DetalhesReplicacaoTest, EachKindShowsTheIdsOfItsRecord)
{
    Executar(QStringLiteral("INSERT INTO REPLICACAO_OPERACAO (ID, PROTOCOLO, FK_SERVIDOR, FK_REPLICADOR_CENTRAL, FK_EMPRESA) "
                            "VALUES (11, 'OP', 21, 31, 1)"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_GRUPO) "
                            "VALUES (12, 'AT', 32, 42)"));
    Executar(QStringLiteral("INSERT INTO AGENDA_BACKUP (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_EMPRESA) "
                            "VALUES (13, 'BK', 33, 1)"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, FK_EMPRESA) VALUES (14, 'LG', 1)"));
    const struct {
        const char *Protocolo;
        QList<QPair<QString, QString>> Esperados;
    } casos[] = {
        {"OP", {{"Código", "11"}, {"Servidor", "21"}, {"Código Replicador Central", "31"}}},
        {"AT", {{"Código", "12"}, {"Servidor", "32"}, {"Grupo Empresa", "42"}}},
        {"BK", {{"Código", "13"}, {"Código Replicador Central", "33"}}},
        {"LG", {{"Código", "14"}}},
    };
    for (const auto &c : casos) {
        TfOtr_DetalhesHistoricoReplicacao d(nullptr, QString::fromUtf8(c.Protocolo));
        for (const auto &[caption, valor] : c.Esperados) {
            QLabel *l = d.Valores.value(caption);
            ASSERT_NE(l, nullptr) << c.Protocolo << " " << caption.toStdString();
            EXPECT_EQ(l->text(), valor) << c.Protocolo << " " << caption.toStdString();
        }
        if (QLabel *empresa = d.Valores.value(QStringLiteral("Empresa")))
            EXPECT_TRUE(empresa->text().startsWith(QLatin1String("1 - "))) << c.Protocolo;
        else
            EXPECT_EQ(QLatin1String(c.Protocolo), QLatin1String("AT")) << "only the update request has no company";
    }
}

} // namespace
