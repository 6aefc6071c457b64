// The PIX withdrawal reader on a database: which withdrawals a pass takes
// and the record it forms of each.

#include "shell/tarefas/Trd_EnviarRetiradaMatera.h"
#include "data/AbsDataBase.h"
#include "support/DatabaseFixtures.h"

#include <gtest/gtest.h>

namespace {

class RetiradaMateraTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("DELETE FROM MATERA_CONTA_RETIRADA"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF) "
                                "VALUES (71, 'LOJA PIX', '11222333000181') MATCHING (ID)"));
        Executar(QStringLiteral("UPDATE OR INSERT INTO SYS_CONFIG_PIX (ID, FK_EMPRESA, PSP, STATUS, ACCOUNT_ID) "
                                "VALUES (81, 71, 0, 0, 'conta-81') MATCHING (ID)"));
    }

    static void Retirada(int pId, int pStatus, const char *pEnviado, const char *pThread)
    {
        Executar(QStringLiteral("INSERT INTO MATERA_CONTA_RETIRADA (ID, FK_SYS_CONFIG_PIX, UUID_NOLVEX, DATA_HORA, "
                                "USUARIO, CHAVE_PIX_DESTINO, RECEBEDOR, CNPJ_CPF, INSTITUICAO, AGENCIA, CONTA, VALOR, "
                                "STATUS, TX_ID, JSON_CNS_ENVIO, JSON_CNS_RETORNO_STATUS, ENVIADO, THREAD_ENVIA) VALUES "
                                "(?, 81, ?, '2026-03-04 05:06:07', 'CAIXA', 'chave@pix', 'FORNECEDOR', '12345678909', "
                                "'BANCO', '0001', '12345-6', 150.25, ?, 'tx', '{\"a\":1}', 200, ?, ?)"),
                 {pId, QStringLiteral("uuid-%1").arg(pId), pStatus, QString::fromLatin1(pEnviado),
                  QString::fromLatin1(pThread)});
    }
};

TEST_F(RetiradaMateraTest, APassFormsTheFinishedWithdrawalsFlaggedAndNotReported)
{
    struct Linha {
        int id, status;
        const char *enviado, *thread;
    } linhas[] = {
        {1, 1, "N", "S"}, // success
        {2, 2, "N", "S"}, // error
        {3, 3, "N", "S"}, // cancelled
        {5, 5, "N", "S"}, // rejected
        {4, 4, "N", "S"}, // still running
        {0, 0, "N", "S"}, // new
        {6, 1, "S", "S"}, // already reported
        {7, 1, "N", "N"}, // not for this thread
    };
    for (const Linha &l : linhas)
        Retirada(l.id + 100, l.status, l.enviado, l.thread);

    TTrd_EnviarRetiradaMatera leitor(Banco()->UltimaConexao());
    const nlohmann::ordered_json registros = leitor.Passo(*Banco());
    QStringList uuids;
    for (const auto &r : registros)
        uuids << QString::fromStdString(r["uuid_nolvex"].get<std::string>());
    uuids.sort();
    EXPECT_EQ(uuids, QStringList({"uuid-101", "uuid-102", "uuid-103", "uuid-105"}));

    ASSERT_FALSE(registros.empty());
    const auto &r = registros.front();
    QStringList chaves;
    for (auto it = r.begin(); it != r.end(); ++it)
        chaves << QString::fromStdString(it.key());
    EXPECT_EQ(chaves, QStringList({"uuid_nolvex", "account_id", "data_hora", "usuario", "chave_pix_destino", "recebedor",
                                   "cnpj_cpf", "instituicao", "agencia", "conta", "valor", "status", "tx_id",
                                   "json_cns_envio", "json_cns_retorno", "json_transf_envio", "json_transf_retorno",
                                   "json_cns_retorno_status", "json_transf_retorno_status"}));
    EXPECT_EQ(r["account_id"], "conta-81");
    EXPECT_EQ(r["data_hora"], "04.03.26 05:06:07");
    EXPECT_EQ(r["cnpj_cpf"], "12345678909") << "the withdrawal's own document, not the company's";
    EXPECT_DOUBLE_EQ(r["valor"].get<double>(), 150.25);
    EXPECT_TRUE(r["status"].is_number_integer());
    EXPECT_EQ(r["json_cns_envio"], "{\"a\":1}");
    EXPECT_EQ(r["json_cns_retorno_status"], 200);
    EXPECT_EQ(r["json_transf_retorno_status"], 0) << "a null status is 0";
}

} // namespace
