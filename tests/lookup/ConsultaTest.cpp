// The lookup definition without a database: the search conditions (typed
// values as parameters, their literal form as the documented examples),
// the dialog cache key, the dictionary options and the search settings file.

#include "common/Exceptions.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TConsultaDef definicao(const QString &pFiltro = {})
{
    TConsultaDef d;
    d.SQLSelect = QStringLiteral("select * from PRODUTO Pr");
    d.SQLFiltro = pFiltro;
    return d;
}

// One typed value and the condition it gives.
struct CasoCondicao {
    const char *nome;
    QString filtroFixo;
    std::function<void(TCondicaoConsulta &)> digitar;
    QString literal;
};

TEST(ConsultaCondicaoTest, TypedValuesGiveTheDocumentedConditions)
{
    const QString cnpjCpf = QStringLiteral("cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'");
    const QList<CasoCondicao> casos = {
        {"texto comecando", QStringLiteral("Pr.STATUS = 1"),
         [](auto &c) { c.Texto(QStringLiteral("Pr.DESCRICAO"), QStringLiteral("ABC"), IniciaCom); },
         QStringLiteral("Pr.STATUS = 1 and (upper (Pr.DESCRICAO) like 'ABC%')")},
        {"texto contendo", {}, [](auto &c) { c.Texto(QStringLiteral("F"), QStringLiteral("AB"), Contem); },
         QStringLiteral("(upper (F) like '%AB%')")},
        {"texto igual", {}, [](auto &c) { c.Texto(QStringLiteral("F"), QStringLiteral("AB"), IgualA); },
         QStringLiteral("(upper (F) like 'AB')")},
        {"texto terminando", {}, [](auto &c) { c.Texto(QStringLiteral("F"), QStringLiteral("AB"), TerminaCom); },
         QStringLiteral("(upper (F) like '%AB')")},
        {"texto vazio", QStringLiteral("A = 1"), [](auto &c) { c.Texto(QStringLiteral("F"), QString(), Contem); },
         QStringLiteral("A = 1")},
        {"composto", {}, [](auto &c) { c.TextoComposto(QStringLiteral("F"), QStringLiteral("X")); },
         QStringLiteral("(upper (F) like '%X%')")},
        {"inteiro", {}, [](auto &c) { c.Inteiro(QStringLiteral("Ped.NRO_PEDIDO"), QStringLiteral("15")); },
         QStringLiteral("(Ped.NRO_PEDIDO = 15)")},
        {"inteiro zero", {}, [](auto &c) { c.Inteiro(QStringLiteral("Ped.NRO_PEDIDO"), QStringLiteral("0")); }, {}},
        {"numero com virgula", {}, [](auto &c) { c.Numero(QStringLiteral("V"), QStringLiteral("3,5")); },
         QStringLiteral("(V = 3.5)")},
        {"periodo", {},
         [](auto &c) { c.Periodo(QStringLiteral("F"), QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), true); },
         QStringLiteral("(F between '02/01/2024' and '02/29/2024')")},
        {"periodo de um dia", {},
         [](auto &c) { c.Periodo(QStringLiteral("F"), QStringLiteral("05/03/2024"), QStringLiteral("05/03/2024"), true); },
         QStringLiteral("(F between '03/05/2024' and '03/05/2024')")},
        {"periodo vazio", {}, [](auto &c) { c.Periodo(QStringLiteral("F"), QStringLiteral("  /  /    "), QString(), true); },
         {}},
        {"cpf vazio", {}, [](auto &c) { c.ComMascara(QStringLiteral("F"), QStringLiteral("   .   .   -  ")); }, {}},
        {"cpf", {}, [](auto &c) { c.ComMascara(QStringLiteral("F"), QStringLiteral("123.456.789-09")); },
         QStringLiteral("(F = '123.456.789-09')")},
        {"cnpj composto", {}, [&](auto &c) { c.ComMascaraComposto(cnpjCpf, QStringLiteral("12.345.678/0001-90")); },
         QStringLiteral("(cad.CNPJ_CPF = '12.345.678/0001-90' or liberado.CNPJ_LIBERADO like '%12.345.678/0001-90%')")},
        {"opcao", QStringLiteral("A = 1"), [](auto &c) { c.Condicao(QStringLiteral("Ped.STATUS = 4")); },
         QStringLiteral("A = 1 and (Ped.STATUS = 4)")},
    };
    for (const CasoCondicao &caso : casos) {
        TCondicaoConsulta c(definicao(caso.filtroFixo));
        caso.digitar(c);
        EXPECT_EQ(c.Literal(), caso.literal) << caso.nome;
    }
}

TEST(ConsultaCondicaoTest, QuotesAndSqlInTypedTextTravelAsParameters)
{
    const QString hostil = QStringLiteral("O'BRIEN'); DELETE FROM PRODUTO; --");
    const QList<std::function<void(TCondicaoConsulta &)>> entradas = {
        [&](auto &c) { c.Texto(QStringLiteral("Pr.DESCRICAO"), hostil, Contem); },
        [&](auto &c) { c.TextoComposto(QStringLiteral("Pr.DESCRICAO"), hostil); },
        [&](auto &c) { c.ComMascara(QStringLiteral("Pr.CODIGO"), hostil); },
        [&](auto &c) { c.ComMascaraComposto(QStringLiteral("cad.CNPJ_CPF = '@cnpj_cpf' or X like '%@cnpj_cpf%'"), hostil); },
    };
    for (const auto &digitar : entradas) {
        TCondicaoConsulta c(definicao());
        digitar(c);
        // The text sent holds placeholders only; the values keep the text whole.
        EXPECT_FALSE(c.Texto().contains(QStringLiteral("BRIEN"))) << c.Texto().toStdString();
        EXPECT_FALSE(c.Texto().contains(QStringLiteral("DELETE")));
        ASSERT_FALSE(c.Filtro().Valores.isEmpty());
        for (const QVariant &v : c.Filtro().Valores)
            EXPECT_TRUE(v.toString().contains(hostil));
        // Written as literals the quote is doubled.
        EXPECT_TRUE(c.Literal().contains(QStringLiteral("O''BRIEN''); DELETE")));
    }
    TCondicaoConsulta numero(definicao());
    EXPECT_THROW(numero.Inteiro(QStringLiteral("Ped.ID"), QStringLiteral("1 or 1=1")), TExceptionValidacao);
    EXPECT_THROW(numero.Numero(QStringLiteral("V"), QStringLiteral("1;drop")), TExceptionValidacao);
    EXPECT_TRUE(numero.Texto().isEmpty());
}

TEST(ConsultaCondicaoTest, AHalfOrInvertedPeriodRaisesOnlyWhenStrict)
{
    const struct {
        QString ini, fim, mensagem;
    } casos[] = {
        {QStringLiteral("01/02/2024"), {}, QStringLiteral("Preencha as duas datas para filtrar!")},
        {QStringLiteral("10/02/2024"), QStringLiteral("01/02/2024"),
         QStringLiteral("Data inicial não pode ser maior que data final!")},
    };
    for (const auto &caso : casos) {
        TCondicaoConsulta estrito(definicao());
        try {
            estrito.Periodo(QStringLiteral("F"), caso.ini, caso.fim, true);
            ADD_FAILURE() << "no error for " << caso.ini.toStdString();
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), caso.mensagem);
        }
        TCondicaoConsulta tolerante(definicao());
        tolerante.Periodo(QStringLiteral("F"), caso.ini, caso.fim, false);
        EXPECT_TRUE(tolerante.Texto().isEmpty());
    }
    TCondicaoConsulta invalida(definicao());
    EXPECT_THROW(invalida.Periodo(QStringLiteral("F"), QStringLiteral("31/02/2024"), QStringLiteral("01/03/2024"), true),
                 TExceptionValidacao);
}

TEST(ConsultaCondicaoTest, TheStatementJoinsItsParts)
{
    TConsultaDef d = definicao();
    d.SQLAgrupamento = QStringLiteral("Pr.ID");
    d.SQLOrdem = QStringLiteral("Pr.DESCRICAO");
    EXPECT_EQ(MontarSQLConsulta(d, QStringLiteral("(A = :PF1)"), QStringLiteral("\r\n")),
              QStringLiteral("select * from PRODUTO Pr\r\n where (A = :PF1)\r\n group by Pr.ID\r\n order by Pr.DESCRICAO"));
    d.SQLAgrupamento.clear();
    EXPECT_EQ(MontarSQLConsulta(d, QString(), QString()), QStringLiteral("select * from PRODUTO Pr order by Pr.DESCRICAO"));
}

// ---------------------------------------------------------------- cache key

QString md5(const QString &pTexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(pTexto.toLatin1(), QCryptographicHash::Md5).toHex().toUpper());
}

void preencher(TConsultaGenerica &c)
{
    c.vDefinicao.SQLSelect = QStringLiteral("select ID, DESCRICAO from REGIAO");
    c.vDefinicao.SQLFiltro = QStringLiteral("ID > 0");
    c.vDefinicao.SQLOrdem = QStringLiteral("DESCRICAO");
    c.vDefinicao.FormCaption = QStringLiteral("Regiões");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), TpFltr_TextoComposto,
                QStringLiteral("mascara"));
    c.setConsultaAutomatico(true);
}

TEST(ConsultaChaveTest, TheKeyHashesTheDocumentedTextAsAscii)
{
    TConsultaGenerica c;
    preencher(c);
    const QString texto = QStringLiteral("select ID, DESCRICAO from REGIAO|ID > 0|DESCRICAO|Regi?es|ID|"
                                         "C?digo|ID|60|Descri??o|DESCRICAO|DESCRICAO|5|"
                                         "False|True|False|False|False|False|");
    EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&c), md5(texto));
    QObject outro;
    EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&outro), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(ConsultaChaveTest, OnlyWhatChangesTheDialogChangesTheKey)
{
    TConsultaGenerica base;
    preencher(base);
    const QString chave = TConsultaGenerica::ObjectToMD5(&base);
    const QList<std::pair<const char *, std::function<void(TConsultaGenerica &)>>> iguais = {
        {"agrupamento", [](auto &c) { c.vDefinicao.SQLAgrupamento = QStringLiteral("ID"); }},
        {"tabela", [](auto &c) { c.vDefinicao.Tabela = QStringLiteral("REGIAO"); }},
        {"opcoes", [](auto &c) { c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false); }},
        {"paginada", [](auto &c) { c.setPaginada(true); }},
    };
    for (const auto &[nome, mudar] : iguais) {
        TConsultaGenerica c;
        preencher(c);
        mudar(c);
        EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&c), chave) << nome;
    }
    const QList<std::pair<const char *, std::function<void(TConsultaGenerica &)>>> diferentes = {
        {"valor da condicao", [](auto &c) { c.AdicionarCondicao(TLookupCondicao(QStringLiteral("ID = :ID"), {{"ID", 3}})); }},
        {"largura", [](auto &c) { c.AddColuna(QStringLiteral("X"), QStringLiteral("X"), 1); }},
        {"destaque", [](auto &c) { c.setDestacarMediator(true); }},
    };
    for (const auto &[nome, mudar] : diferentes) {
        TConsultaGenerica c;
        preencher(c);
        mudar(c);
        EXPECT_NE(TConsultaGenerica::ObjectToMD5(&c), chave) << nome;
    }
    TConsultaGenerica a, b;
    a.AdicionarCondicao(TLookupCondicao(QStringLiteral("ID = :ID"), {{"ID", 3}}));
    b.AdicionarCondicao(TLookupCondicao(QStringLiteral("ID = :ID"), {{"ID", 4}}));
    EXPECT_NE(TConsultaGenerica::ObjectToMD5(&a), TConsultaGenerica::ObjectToMD5(&b));
}

TEST(ConsultaGenericaTest, CaptionsAndDictionaryOptions)
{
    EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta de Produtos")),
              QStringLiteral("Consulta de Produtos - [ESC] para sair"));
    EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("X [ESC] para sair")),
              QStringLiteral("X [ESC] para sair"));

    TConsultaGenerica c;
    c.PopulaCmbBox(QStringLiteral("Status|Faturado"), QStringLiteral("Ped.STATUS = 4"), false, true);
    c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
    ASSERT_EQ(c.Filtros().size(), 1);
    EXPECT_EQ(c.Filtros().first().Descricao, QStringLiteral("Status"));
    EXPECT_EQ(c.Filtros().first().TipoFiltro, TpFltr_Dictionary);
    EXPECT_THROW(c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("2 = 2"), false, false),
                 TExceptionErroInterno);
}

TEST(ConsultaGenericaTest, TheCallersConditionJoinsTheFixedOne)
{
    TConsultaGenerica c;
    c.vDefinicao.SQLFiltro = QStringLiteral("Cad.STATUS = 1");
    c.AdicionarCondicao(TLookupCondicao(QStringLiteral("Cad.CNPJ_CPF = :CNPJ"), {{"CNPJ", QStringLiteral("1'2")}}));
    EXPECT_EQ(c.vDefinicao.SQLFiltro, QStringLiteral("Cad.STATUS = 1 and (Cad.CNPJ_CPF = :CNPJ)"));
    TCondicaoConsulta condicao(c.vDefinicao);
    EXPECT_EQ(condicao.Literal(), QStringLiteral("Cad.STATUS = 1 and (Cad.CNPJ_CPF = '1''2')"));
}

// ---------------------------------------------------------------- settings file

class PesquisaIniTest : public ::testing::Test {
protected:
    void SetUp() override { nx::Paths::SetBaseFolder(FPasta.path() + QStringLiteral("/novo/nivel")); }
    void TearDown() override { nx::Paths::SetBaseFolder(QString()); }
    QTemporaryDir FPasta;
};

TEST_F(PesquisaIniTest, CreatedOnceWithTheDatabaseIndex)
{
    TOtr_Consulta::CriaPesquisaIni();
    ASSERT_TRUE(QFile::exists(nx::Paths::SearchIniFile()));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("x")),
              QStringLiteral("0"));
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("2"));
    TOtr_Consulta::CriaPesquisaIni();
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
              QStringLiteral("2"));
}

TEST_F(PesquisaIniTest, KeysRoundTripAndMissingOnesGiveTheDefault)
{
    TOtr_Consulta::CriaPesquisaIni();
    const QString secao = QStringLiteral("PESQUISA_abc");
    TOtr_Consulta::SetIniStr(secao, QStringLiteral("DESCRICAO"), QStringLiteral("CAFÉ; X=1"));
    TOtr_Consulta::SetIniBool(secao, QStringLiteral("VISUALIZA"), true);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("pesquisa_ABC"), QStringLiteral("descricao"), {}),
              QStringLiteral("CAFÉ; X=1"));
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(secao, QStringLiteral("VISUALIZA"), false));
    EXPECT_EQ(nx::IniFile(nx::Paths::SearchIniFile()).ReadString(secao, QStringLiteral("VISUALIZA")), QStringLiteral("1"));
    TOtr_Consulta::SetIniBool(secao, QStringLiteral("VISUALIZA"), false);
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(secao, QStringLiteral("VISUALIZA"), true));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, QStringLiteral("NADA"), QStringLiteral("padrao")), QStringLiteral("padrao"));
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(secao, QStringLiteral("NADA"), true));
}

TEST(ConsultaChaveConfiguracaoTest, TheSettingsKeyCountsAccentsAsQuestionMarks)
{
    TConsultaDef a;
    a.SQLSelect = QStringLiteral("select * from REGIAO");
    a.FormCaption = QStringLiteral("Regiões");
    TConsultaDef b = a;
    b.FormCaption = QStringLiteral("Regi?es");
    EXPECT_EQ(TOtr_Consulta::ChaveConfiguracao(a), TOtr_Consulta::ChaveConfiguracao(b));
    EXPECT_EQ(TOtr_Consulta::ChaveConfiguracao(a),
              QString::fromLatin1(QCryptographicHash::hash("select * from REGIAORegi?es", QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(TOtr_Consulta::Secao(a), QStringLiteral("PESQUISA_") + TOtr_Consulta::ChaveConfiguracao(a));
}

} // namespace
