// Rules of the freight configuration: texts, defaults, checks before posting
// and the customised copies of label layouts.

#include "support/DatabaseFixtures.h"

#include "config/Cfg_ParametroFreteRegras.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/DtSetTemp.h"
#include "platform/db/Field.h"

namespace {

using R = TCfg_ParametroFreteRegras;

// A carrier row with the columns the rules read, in edit state.
struct Transporte {
    Transporte()
    {
        using namespace nx::db;
        for (const char *c : {"DESCRICAO", "USUARIO", "SENHA", "CODIGO_CONTRATO", "SENHA_CONTRATO",
                              "CODIGO_ADMINISTRATIVO", "CARTAO_POSTAGEM", "API_KEY_INTELIPOST"})
            ds.FieldDefs().Add(QString::fromLatin1(c), ftString, 100);
        for (const char *c : {"TIPO", "STATUS", "MODO", "MAO_PROPRIA", "CORREIOS_SOLICITA_COLETA", "AVISO_RECEBIMENTO",
                              "AV_RECEB_ELETRONICO", "UTILIZA_SEGURO", "DIA_ADICIONAL", "DIRETORIA", "SIGEP_TIPOIMP"})
            ds.FieldDefs().Add(QString::fromLatin1(c), ftInteger);
        for (const char *c : {"VALOR_ADICIONAL", "SEGURO", "MINIMO_DECLARAR"})
            ds.FieldDefs().Add(QString::fromLatin1(c), ftCurrency);
        ds.CreateDataSet();
        R::ConectarTextos(ds);
        ds.OnNewRecord = [](nx::db::DataSet *d) { R::NovoTransporte(*d); };
        ds.Append();
    }
    nx::db::Field *f(const char *c) { return ds.FieldByName(QString::fromLatin1(c)); }
    void preencher(std::initializer_list<std::pair<const char *, const char *>> valores)
    {
        for (const auto &[c, v] : valores)
            f(c)->setAsString(QString::fromUtf8(v));
    }
    QString erro()
    {
        try {
            R::ValidarTransporte(ds);
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return {};
    }
    TDtSetTemp ds;
};

TEST(Cfg_ParametroFreteRegras, TextsOfTheCodedColumns)
{
    const struct {
        const char *coluna;
        QVariant valor;
        const char *texto;
    } leitura[] = {
        {"TIPO", 2, "DLog"},
        {"MAO_PROPRIA", 0, "Sim"},           // 0 is "Sim" here
        {"SIGEP_DECL_CONTEUDO", 0, "Não"},   // and "Não" there
        {"FRETE_GERACAO", 1, "Conferência"},
        {"SIGEP_TIPOIMP", 2, "Dinâmico"},
        {"DIRETORIA", 0, "CS – Correios Sede"},
        {"DIRETORIA", 8, "SE - Espirito Santo"},
        {"DIRETORIA", 28, "SE - Tocantins"},
        {"TIPO", QVariant(), ""},
        {"TIPO", -1, ""},
        {"MODO", 3, ""},
    };
    for (const auto &c : leitura)
        EXPECT_EQ(R::GetText(QString::fromLatin1(c.coluna), c.valor), QString::fromUtf8(c.texto)) << c.coluna;
    EXPECT_EQ(R::Diretorias().size(), 29u);
    EXPECT_STREQ(R::Diretorias()[21].Codigo, "64");
    EXPECT_STREQ(R::Diretorias()[21].Sigla, "RS");

    Transporte t;
    // A new carrier shows "Não" for own hands and receipt notice, stored as 1.
    EXPECT_EQ(t.f("MAO_PROPRIA")->DisplayText(), QStringLiteral("Não"));
    EXPECT_EQ(t.f("AVISO_RECEBIMENTO")->DisplayText(), QStringLiteral("Não"));
    EXPECT_EQ(t.f("AVISO_RECEBIMENTO")->AsInteger(), 1);
    EXPECT_EQ(t.f("CORREIOS_SOLICITA_COLETA")->AsInteger(), 0);
    EXPECT_EQ(t.f("MODO")->DisplayText(), QStringLiteral("Ambos"));
    EXPECT_EQ(t.f("SEGURO")->AsInteger(), 0);

    t.f("TIPO")->setText(QStringLiteral("Intelipost"));
    EXPECT_EQ(t.f("TIPO")->AsInteger(), 1);
    t.f("TIPO")->setText(QStringLiteral("intelipost")); // compared exactly
    EXPECT_EQ(t.f("TIPO")->AsInteger(), -1);
    t.f("TIPO")->setText(QString());
    EXPECT_EQ(t.f("TIPO")->AsInteger(), -1);
    t.f("SIGEP_TIPOIMP")->setText(QString()); // null and empty: stays null
    EXPECT_TRUE(t.f("SIGEP_TIPOIMP")->IsNull());
    t.f("DIRETORIA")->setText(QStringLiteral("SE – Paraná"));
    EXPECT_EQ(t.f("DIRETORIA")->AsInteger(), 16);
    t.f("DIRETORIA")->setText(QStringLiteral("SE - Paraná")); // hyphen: no match, unchanged
    EXPECT_EQ(t.f("DIRETORIA")->AsInteger(), 16);
}

TEST(Cfg_ParametroFreteRegras, CarrierChecksInOrderByIntegration)
{
    Transporte t;
    EXPECT_EQ(t.erro(), QStringLiteral("Digite a descrição!"));
    t.preencher({{"DESCRICAO", "  "}});
    EXPECT_EQ(t.erro(), QStringLiteral("Digite a descrição!"));
    t.preencher({{"DESCRICAO", "Correios"}});
    t.f("MINIMO_DECLARAR")->Clear();
    t.f("VALOR_ADICIONAL")->Clear();
    const std::pair<const char *, const char *> correios[] = {
        {"USUARIO", "Digite o usuário!"},
        {"SENHA", "Digite a senha de api!"},
        {"CODIGO_CONTRATO", "Digite o código de contrato!"},
        {"SENHA_CONTRATO", "Digite a senha de contrato!"},
        {"CODIGO_ADMINISTRATIVO", "Digite o código administrativo!"},
        {"CARTAO_POSTAGEM", "Digite o cartão postagem!"},
    };
    for (const auto &[campo, mensagem] : correios) {
        EXPECT_EQ(t.erro(), QString::fromUtf8(mensagem));
        t.f(campo)->setAsString(QStringLiteral("x"));
    }
    EXPECT_EQ(t.erro(), QString());
    EXPECT_EQ(t.f("MINIMO_DECLARAR")->AsInteger(), 0);
    EXPECT_FALSE(t.f("VALOR_ADICIONAL")->IsNull());

    t.f("TIPO")->setAsInteger(1);
    t.f("USUARIO")->Clear();
    EXPECT_EQ(t.erro(), QStringLiteral("Digite a API-KEY!"));
    t.preencher({{"API_KEY_INTELIPOST", "k"}});
    EXPECT_EQ(t.erro(), QString());
    t.f("TIPO")->setAsInteger(2);
    t.f("API_KEY_INTELIPOST")->Clear();
    EXPECT_EQ(t.erro(), QString());

    // Loading rows and rows marked deleted are not checked.
    t.f("DESCRICAO")->Clear();
    t.ds.Post();
    t.ds.setStatus(DtSetSt_Loading);
    EXPECT_EQ(t.erro(), QString());
    t.ds.setStatus(DtSetSt_Browsing);
    t.ds.Edit();
    EXPECT_EQ(t.erro(), QStringLiteral("Digite a descrição!"));
    t.ds.FieldByName(TDtSetTemp::CampoRegSt)->setAsInteger(RegSt_Deleting);
    EXPECT_EQ(t.erro(), QString());
}

TEST(Cfg_ParametroFreteRegras, ParameterAndServiceChecks)
{
    TDtSetTemp par;
    par.FieldDefs().Add(QStringLiteral("FK_EMPRESA"), nx::db::ftInteger);
    par.CreateDataSet();
    par.Append();
    EXPECT_THROW(R::ValidarParametroFrete(par), TExceptionValidacao);
    par.FieldByName(QStringLiteral("FK_EMPRESA"))->setAsInteger(1);
    EXPECT_NO_THROW(R::ValidarParametroFrete(par));

    TDtSetTemp serv;
    serv.FieldDefs().Add(QStringLiteral("COD_SERVICO"), nx::db::ftString, 20);
    serv.FieldDefs().Add(QStringLiteral("SERVICO"), nx::db::ftString, 100);
    serv.CreateDataSet();
    serv.Append();
    auto erro = [&] {
        try {
            R::ValidarServico(serv);
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(erro(), QStringLiteral("Digite o código do serviço!"));
    serv.FieldByName(QStringLiteral("COD_SERVICO"))->setAsString(QStringLiteral("04014"));
    EXPECT_EQ(erro(), QStringLiteral("Digite o serviço!"));
    serv.FieldByName(QStringLiteral("SERVICO"))->setAsString(QStringLiteral("SEDEX"));
    EXPECT_EQ(erro(), QString());
}

// Layout copies on the session's connection.
class LayoutFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        base.Executar({QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, "
                                      "TAMANHO, TIPO, MODIFICADO, DELETADO, LAYOUT, MODELO) values (10, 3, "
                                      "'Etiqueta dos Correios com remetente e destinatário', 4, 1, 'S', 'N', "
                                      "'<layout/>', 35)")});
        campo.FieldDefs().Add(QStringLiteral("FK_SIGEP_IMP_DINAMICO"), nx::db::ftInteger);
        campo.CreateDataSet();
        campo.Append();
        R::AbrirGeradorLayout() = [this](const QString &d, int p, int m) {
            aberto << QStringLiteral("%1|%2|%3").arg(d).arg(p).arg(m);
        };
    }
    void TearDown() override
    {
        R::AbrirGeradorLayout() = nullptr;
        TBaseDadosPadrao::FINALIZAR();
    }
    nx::db::Field *layout() { return campo.FieldByName(QStringLiteral("FK_SIGEP_IMP_DINAMICO")); }
    int copias() { return base.Consultar(QStringLiteral("select count(*) from SYS_RELATORIO_ITEM where ID < 0")).toInt(); }

    nx::test::DataLayerDatabase base;
    nx::db::DataSet campo;
    QStringList aberto;
};

TEST_F(LayoutFreteTest, EditingAnOriginalCopiesItOnceAndRevertingDeletesTheCopy)
{
    try {
        R::EditarLayoutDinamico(layout());
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe um Layout Dinamico!"));
    }
    layout()->setAsInteger(10);
    R::EditarLayoutDinamico(layout());
    const int copia = layout()->AsInteger();
    ASSERT_LT(copia, 0);
    const QString descricao = QStringLiteral("** CUSTOMIZADO ** (10) Etiqueta dos Correios com remetente ");
    ASSERT_EQ(descricao.size(), 59);
    EXPECT_EQ(aberto, QStringList{descricao + QStringLiteral("|3|35")});
    const QString sql = QStringLiteral("select %1 from SYS_RELATORIO_ITEM where ID = %2").arg(QStringLiteral("%1"), QString::number(copia));
    EXPECT_EQ(base.Consultar(sql.arg(QStringLiteral("DESCRICAO"))).toString(), descricao);
    EXPECT_EQ(base.Consultar(sql.arg(QStringLiteral("RELATORIO_ORIGINAL"))).toInt(), 10);
    EXPECT_EQ(base.Consultar(sql.arg(QStringLiteral("MODELO"))).toInt(), 35);
    EXPECT_EQ(base.Consultar(sql.arg(QStringLiteral("MODIFICADO"))).toString(), QStringLiteral("S"));
    EXPECT_EQ(base.Consultar(sql.arg(QStringLiteral("LAYOUT"))).toBytes(), QByteArray("<layout/>"));

    // A field on the copy opens the copy; a field on the original finds it.
    R::EditarLayoutDinamico(layout());
    layout()->setAsInteger(10);
    R::EditarLayoutDinamico(layout());
    EXPECT_EQ(layout()->AsInteger(), copia);
    EXPECT_EQ(copias(), 1);
    EXPECT_EQ(aberto.size(), 3);

    layout()->setAsInteger(10);
    try {
        R::ReverterLayoutCustom(layout());
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não é possível reverter um layout Original!"));
    }
    EXPECT_EQ(copias(), 1);

    layout()->setAsInteger(copia);
    R::ReverterLayoutCustom(layout());
    EXPECT_EQ(layout()->AsInteger(), 10);
    EXPECT_EQ(copias(), 0);

    // Editing again after the revert makes a new copy, not the deleted one.
    R::EditarLayoutDinamico(layout());
    EXPECT_LT(layout()->AsInteger(), 0);
    EXPECT_NE(layout()->AsInteger(), copia);
    EXPECT_EQ(copias(), 1);
}

} // namespace
