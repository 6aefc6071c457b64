#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/DtSetTemp.h"
#include "services/mensageria/LayoutEmail.h"
#include "support/DatabaseFixtures.h"

#include <gtest/gtest.h>

namespace {

TColunasDocumento documento(int pModelo = 24)
{
    return {
        {QStringLiteral("MODELO_DOC_FISCAL"), pModelo},
        {QStringLiteral("CLIENTE_EMAIL"), QStringLiteral("cliente@exemplo.com.br")},
        {QStringLiteral("EMPRESA_ID"), 1},
        {QStringLiteral("EMPRESA_RAZAO_SOCIAL"), QStringLiteral("Loja Modelo")},
        {QStringLiteral("EMPRESA_UF"), QStringLiteral("PR")},
        {QStringLiteral("NOTA_NUMERO"), 123},
        {QStringLiteral("NOTA_SERIE"), QStringLiteral("1")},
        {QStringLiteral("NOTA_DATA_EMISSAO"), QDate(2026, 3, 5)},
        {QStringLiteral("NOTA_DATA_HORA_EMISSAO"), QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3))},
        {QStringLiteral("NOTA_VALOR_TOTAL"), 1234.5},
        {QStringLiteral("LINK_CONSULTA"), QString()},
        {QStringLiteral("AMBIENTE"), 0},
    };
}

TEST(LayoutEmailTest, TheFieldsOfATemplateAreFilledFromTheDocumentRow)
{
    const struct {
        const char *Modelo, *Esperado;
    } casos[] = {
        {"NF-e {{NOTA_NUMERO}}", "NF-e 123"},
        {"{{NOTA_VALOR_TOTAL}}", "R$ 1.234,50"},
        {"{{NOTA_NUMERO}}/{{NOTA_SERIE}} e {{NOTA_NUMERO}}", "123/1 e 123"},
        {"{{nota_numero}} {{NOTA_INEXISTENTE}}", "{{nota_numero}} {{NOTA_INEXISTENTE}}"},
        {"a { b {{NOTA_SERIE}}", "a { b 1"},
        {"{ } {{NOTA_SERIE}} {x}{{NOTA_NUMERO}}", "{ } 1 {x}123"},
        {"{{NOTA_DATA_EMISSAO}} {{NOTA_DATA_HORA_EMISSAO}}", "05/03/2026 05/03/2026 09:07:03"},
        {"{{EMPRESA_RAZAO_SOCIAL}}: {{EMPRESA_UF}}", "Loja Modelo: PR"},
        // Columns of the query that are not fields of the catalogue stay.
        {"{{CLIENTE_EMAIL}} {{AMBIENTE}}", "{{CLIENTE_EMAIL}} {{AMBIENTE}}"},
        {"{{NOTA_SERIE", "{{NOTA_SERIE"},
        {"sem campos", "sem campos"},
    };
    for (const auto &c : casos) {
        const auto r = T_LayoutEmailutils::Substituir(QString::fromUtf8(c.Modelo), QString::fromUtf8(c.Modelo),
                                                      TEmlTmpt_NFE, documento());
        EXPECT_EQ(r.Assunto, QString::fromUtf8(c.Esperado)) << c.Modelo;
        EXPECT_EQ(r.Texto, QString::fromUtf8(c.Esperado)) << c.Modelo;
    }
    EXPECT_EQ(T_LayoutEmailutils::Moeda(59.9), QStringLiteral("R$ 59,90"));
    // An empty subject stays empty while the body is filled.
    const auto r = T_LayoutEmailutils::Substituir(QString(), QStringLiteral("Nota {{NOTA_NUMERO}}"), TEmlTmpt_NFE_Boleto,
                                                  documento());
    EXPECT_EQ(r.Assunto, QString());
    EXPECT_EQ(r.Texto, QStringLiteral("Nota 123"));
}

TEST(LayoutEmailTest, TheConsultationLinkFollowsTheDocumentModel)
{
    TConsultaDocumento::UrlConsultaNFCe() = [](const QString &uf, int, bool producao) {
        return QStringLiteral("https://nfce.%1/%2").arg(uf, producao ? QStringLiteral("p") : QStringLiteral("h"));
    };
    const QString modelo = QStringLiteral("{{LINK_CONSULTA}}");
    EXPECT_TRUE(T_LayoutEmailutils::Substituir(modelo, modelo, TEmlTmpt_NFE, documento(24))
                    .Texto.endsWith(QStringLiteral("/portal/consulta.aspx?tipoConsulta=completa")));
    EXPECT_TRUE(T_LayoutEmailutils::Substituir(modelo, modelo, TEmlTmpt_NFE, documento(32))
                    .Texto.endsWith(QStringLiteral("/COMSAT/Public/ConsultaPublica/ConsultaPublicaCfe.aspx")));
    EXPECT_EQ(T_LayoutEmailutils::Substituir(modelo, modelo, TEmlTmpt_NFE, documento(33)).Texto,
              QStringLiteral("\rConsulte pela Chave de Acesso em https://nfce.PR/p"));
    EXPECT_THROW(T_LayoutEmailutils::Substituir(modelo, modelo, TEmlTmpt_NFE, documento(55)), TExceptionValidacao);
    TConsultaDocumento::UrlConsultaNFCe() = nullptr;
}

TEST(LayoutEmailTest, TheCatalogueListsFifteenFieldsPerKind)
{
    TOtr_LayoutEmail layout;
    layout.PopulaListagem();
    ASSERT_EQ(layout.Listagem.size(), 30);
    layout.ListaByTipo(TEmlTmpt_NFE_Boleto);
    EXPECT_EQ(layout.DtSet()->RecordCount(), 15);
    EXPECT_EQ(layout.Campo(QStringLiteral("ID"))->AsInteger(), 15);
    EXPECT_EQ(layout.Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("NOTA_NUMERO"));
    EXPECT_EQ(layout.Campo(QStringLiteral("CAMPO_TIPO"))->AsInteger(), int(TEmlCmpTp_Integer));
}

class LayoutEmailBancoTest : public nx::test::DefaultConnectionTest {};

TEST_F(LayoutEmailBancoTest, ATemplateOfTheDatabaseIsFilledFromTheDocumentQuery)
{
    Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, E_MAIL) VALUES (9101, 'Loja Modelo', "
                            "'12345678000199', 'loja@exemplo.com.br')"));
    Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF) VALUES (9102, 'Maria', '12345678909')"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FONE) VALUES (9101, 9101, "
                            "0, 'PR', '4430000000')"));
    Executar(QStringLiteral("INSERT INTO NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, NRO_NOTA, SERIE, MODELO_DOC_FISCAL, "
                            "DATA_EMISSAO) VALUES (9101, 9101, 9102, 123, '1', 24, '2026-03-05')"));
    Executar(QStringLiteral("INSERT INTO NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, AMBIENTE) VALUES (9101, 9101, "
                            "'41260312345678000199550010000001231000001234', 1)"));
    Executar(QStringLiteral("INSERT INTO EMAIL_TEMPLATE (ID, DESCRICAO, ASSUNTO, TEXTO, TIPO) VALUES (1, 'NF-e', "
                            "'NF-e {{NOTA_NUMERO}} de {{EMPRESA_RAZAO_SOCIAL}}', 'Chave {{NOTA_CHAVE_ACESSO}} para "
                            "{{CLIENTE_RAZAO_SOCIAL}} em {{NOTA_DATA_EMISSAO}}', 0)"));
    auto tr = Banco()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(T_LayoutEmailutils::SQLDocumento(TEmlTmpt_NFE));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(9101));
    q->Open();
    const auto r = T_LayoutEmailutils::SubstituirCampos(*q, 1);
    EXPECT_EQ(r.Assunto, QStringLiteral("NF-e 123 de Loja Modelo"));
    EXPECT_EQ(r.Texto, QStringLiteral("Chave 41260312345678000199550010000001231000001234 para Maria em 05/03/2026"));
    const auto vazio = T_LayoutEmailutils::SubstituirCampos(*q, 999);
    EXPECT_TRUE(vazio.Assunto.isEmpty() && vazio.Texto.isEmpty());
    nivel.Commit();
    for (const char *t : {"NOTA_FISCAL_NFE", "NOTA_FISCAL", "EMAIL_TEMPLATE", "CADASTRO_ENDERECO"})
        Executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID IN (9101, 9102)"));
}

} // namespace
