// The customer search by region, subscriptions and bought products: which
// customers each criterion keeps, the rows a customer gives, and the
// negativation column.

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "data/AbsQuery.h"
#include "registry/customers/Cns_ClienteProduto.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace clientes;

constexpr int kSemEndereco = 7201;
constexpr int kComercial = 7202;
constexpr int kRevenda = 7203;
constexpr int kAssinante = 7204;
constexpr int kComprador = 7205;
constexpr int kCancelado = 7206;

class ClienteProdutoTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        Executar(QStringLiteral("delete from PRODUTO where ID between 7000 and 7999"));
        Executar(QStringLiteral("delete from PRODUTO_SUBGRUPO where ID between 7000 and 7999"));
        Executar(QStringLiteral("delete from PRODUTO_GRUPO where ID between 7000 and 7999"));
        parte(kSemEndereco, QStringLiteral("Zeta Sem Endereço"), QStringLiteral("C"));
        parte(kComercial, QStringLiteral("Conta Pagamento"), QStringLiteral("C"));
        parte(kRevenda, QStringLiteral("Conta Revenda"), QStringLiteral("C"));
        parte(kAssinante, QStringLiteral("Assinante Ltda"), QStringLiteral("C"));
        parte(kComprador, QStringLiteral("Comprador Ltda"), QStringLiteral("C"));
        parte(kCancelado, QStringLiteral("Cancelou Ltda"), QStringLiteral("C"), 2);
        Executar(QStringLiteral("update CADASTRO set CHK_COMERCIAL_VELMO = 'S' where ID = ?"), {kComercial});
        Executar(QStringLiteral("update CADASTRO set CHK_COMERCIAL_REVENDA = 'S' where ID = ?"), {kRevenda});
        Executar(QStringLiteral("update CADASTRO set EMITE_NOTA = 'N', FK_REGIAO_MACRO = 1, FK_REGIAO_MICRO = 2, "
                                "FK_REGIAO_SUB = 3 where ID = ?"),
                 {kAssinante});
        Executar(QStringLiteral("update CADASTRO set FK_REGIAO_MACRO = 9, FK_REGIAO_MICRO = 2, FK_REGIAO_SUB = 4 where ID = ?"),
                 {kComprador});
        int endereco = 7300;
        for (int c : {int(kCliente), int(kOutroCliente), kComercial, kRevenda, kAssinante, kComprador, kCancelado})
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE, FONE, LOGRADOURO, "
                                    "BAIRRO) values (?, ?, 0, ?, ?, ?, 'Rua das Flores', 'Centro')"),
                     {++endereco, c, c == kComprador ? QStringLiteral("PR") : QStringLiteral("SP"),
                      c == kComprador ? QStringLiteral("Maringá") : QStringLiteral("Campinas"), QStringLiteral("(19) 3333-%1").arg(c)});
        // A delivery address does not stand in for the main one.
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE) values (7399, ?, 2, "
                                "'Outra')"),
                 {kSemEndereco});
        // Subscriptions: active to service 10, inactive to service 11.
        Executar(QStringLiteral("insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS) values (7401, ?, 10, 0)"),
                 {kAssinante});
        Executar(QStringLiteral("insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS) values (7402, ?, 11, 1)"),
                 {kComprador});
        // Products of group 7501 / sub-group 7511; purchases, one cancelled.
        Executar(QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO) values (7501, 'Automação')"));
        Executar(QStringLiteral("insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (7511, 'Balanças', 7501)"));
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_SUBGRUPO) values (7521, 'Balança', 7511)"));
        pedido(7601, kComprador, 1);
        pedido(7602, kCancelado, 3);
        // Negativation: the latest operation decides.
        Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (7701, ?, 1, "
                                "'2026-01-01 10:00')"),
                 {kComprador});
        Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (7702, ?, 0, "
                                "'2026-02-01 10:00')"),
                 {kComprador});
        // Agenda: two rows of one customer on the same day, one of another.
        agenda(7801, kCliente, "2026-03-05 09:00");
        agenda(7802, kCliente, "2026-03-06 00:00");
        agenda(7803, kOutroCliente, "2026-03-06 00:00");
    }

    static void pedido(int pId, int pCliente, int pStatus)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_CADASTRO, STATUS) values (?, ?, ?)"), {pId, pCliente, pStatus});
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO) values (?, ?, 7521)"), {pId, pId});
    }
    static void agenda(int pId, int pCliente, const char *pData)
    {
        Executar(QStringLiteral("insert into CADASTRO_AGENDA (ID, FK_CADASTRO, DATA_HORA) values (?, ?, ?)"),
                 {pId, pCliente, QDateTime::fromString(QLatin1String(pData), QStringLiteral("yyyy-MM-dd HH:mm"))});
    }

    // The ids of the rows (repeated when a customer gives several).
    static QList<int> buscar(const std::function<void(TCns_ClienteProduto &)> &pCriterios)
    {
        TCns_ClienteProduto c(nullptr);
        c.setOrdem(CnsOrdem_ID);
        pCriterios(c);
        c.Abrir();
        QList<int> r;
        for (TAbsQuery *q = c.Query(); !q->Eof(); q->Next()) {
            const int id = q->FieldByName(QStringLiteral("ID_EMPRESA")).AsInteger();
            if (id >= 7000 && id < 8000)
                r << id;
        }
        c.Fechar();
        return r;
    }
};

TEST_F(ClienteProdutoTest, EachCriterionKeepsItsCustomers)
{
    struct Caso {
        const char *Nome;
        std::function<void(TCns_ClienteProduto &)> Criterios;
        QList<int> Esperado;
    };
    const QList<int> todos = {kCliente, kOutroCliente, kSemEndereco, kAssinante, kComprador, kCancelado};
    const Caso casos[] = {
        {"nothing set: commercial accounts never listed", [](TCns_ClienteProduto &) {}, todos},
        {"name with a quote", [](TCns_ClienteProduto &c) { c.setRazaoSocial(QStringLiteral("O'Brien")); }, {kCliente}},
        {"name starting", [](TCns_ClienteProduto &c) {
             c.setRazaoSocial(QStringLiteral("Co"));
             c.setRazaoTipo(IniciaCom);
         },
         {kComprador}},
        {"inactive", [](TCns_ClienteProduto &c) { c.setStatus(2); }, {kCancelado}},
        {"code", [](TCns_ClienteProduto &c) { c.setCodigo(kAssinante); }, {kAssinante}},
        {"state and city of the main address", [](TCns_ClienteProduto &c) {
             c.setuf(QStringLiteral("PR"));
             c.setCidade(QStringLiteral("ring"));
         },
         {kComprador}},
        {"micro region alone", [](TCns_ClienteProduto &c) { c.setMicroRegiao(2); }, {kAssinante, kComprador}},
        {"sub region alone", [](TCns_ClienteProduto &c) { c.setSubRegiao(4); }, {kComprador}},
        {"macro and micro", [](TCns_ClienteProduto &c) {
             c.setRegiao(1);
             c.setMicroRegiao(2);
         },
         {kAssinante}},
        {"does not take invoices", [](TCns_ClienteProduto &c) { c.setEmiteNotaFiscal(tNao); }, {kAssinante}},
        {"active subscription", [](TCns_ClienteProduto &c) {
             c.setServico({10, 11});
             c.setMensalidade(TpMslSimUtiliza);
         },
         {kAssinante}},
        {"no active subscription", [](TCns_ClienteProduto &c) {
             c.setServico({10, 11});
             c.setMensalidade(TpMslNaoUtiliza);
         },
         {kCliente, kOutroCliente, kSemEndereco, kComprador, kCancelado}},
        {"bought the group", [](TCns_ClienteProduto &c) {
             c.setProdutoGrupo(7501);
             c.setAutomacao(TpAutSimUtiliza);
         },
         {kComprador}},
        {"bought the sub-group", [](TCns_ClienteProduto &c) {
             c.setProdutoSubGrupo(7511);
             c.setAutomacao(TpAutSimUtiliza);
         },
         {kComprador}},
        {"a cancelled order does not count", [](TCns_ClienteProduto &c) {
             c.setProdutoSubGrupo(7511);
             c.setAutomacao(TpAutNaoUtiliza);
         },
         {kCliente, kOutroCliente, kSemEndereco, kAssinante, kCancelado}},
        {"agenda end date only matches exactly", [](TCns_ClienteProduto &c) {
             c.setDataAgendaFim(QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
         },
         {kCliente, kOutroCliente}},
        {"agenda range gives a row per agenda entry", [](TCns_ClienteProduto &c) {
             c.setDataAgendaIni(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
             c.setDataAgendaFim(QDateTime(QDate(2026, 3, 5), QTime(23, 59)));
             c.setCodigo(kCliente);
         },
         {kCliente}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> obtido = buscar(c.Criterios);
        QList<int> esperado = c.Esperado;
        std::sort(obtido.begin(), obtido.end());
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(obtido, esperado);
    }
    // Two agenda rows in the range: listed twice.
    EXPECT_EQ(buscar([](TCns_ClienteProduto &c) {
                  c.setDataAgendaIni(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
                  c.setDataAgendaFim(QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
                  c.setCodigo(kCliente);
              }),
              QList<int>({kCliente, kCliente}));
}

TEST_F(ClienteProdutoTest, RowsShowAddressAndNegativation)
{
    TCns_ClienteProduto c(nullptr);
    c.setOrdem(CnsOrdem_ID);
    c.Abrir();
    QHash<int, QStringList> linhas;
    for (TAbsQuery *q = c.Query(); !q->Eof(); q->Next())
        linhas.insert(c.Valor(QStringLiteral("ID_EMPRESA")).toInt(),
                      {c.Texto(QStringLiteral("FONE")), c.Texto(QStringLiteral("CIDADE")), c.Texto(QStringLiteral("LKP_OPERACAO")),
                       c.Valor(QStringLiteral("COD_NEGATIVACAO")).isNull() ? QStringLiteral("nulo")
                                                                           : c.Valor(QStringLiteral("COD_NEGATIVACAO")).toString()});
    c.Fechar();
    EXPECT_EQ(linhas.value(kSemEndereco), QStringList({QString(), QString(), QStringLiteral("NAO"), QStringLiteral("nulo")}));
    EXPECT_EQ(linhas.value(kComprador),
              QStringList({QStringLiteral("(19) 3333-7205"), QStringLiteral("Maringá"), QStringLiteral("SIM"), QStringLiteral("0")}));
    EXPECT_EQ(linhas.value(kCliente).value(2), QStringLiteral("NAO"));

    // Criteria are consumed by the search; the service list and the
    // invoice choice stay.
    c.setCodigo(kAssinante);
    c.setServico({10});
    c.setEmiteNotaFiscal(tNao);
    c.Abrir();
    c.Fechar();
    EXPECT_EQ(c.Codigo(), 0);
    EXPECT_EQ(c.Servico(), QVariantList({10}));
    EXPECT_EQ(c.EmiteNotaFiscal(), int(tNao));
}

} // namespace
