// Rules of the system parameters row while it is edited.

#include "support/DatabaseFixtures.h"
#include "MensagemTeste.h"

#include "config/Cfg_ParametroRegras.h"
#include "common/Exceptions.h"
#include "data/AbsLoader.h"
#include "data/BaseDadosPadrao.h"
#include "data/DtSetTemp.h"
#include "platform/db/Field.h"

namespace {

using R = TCfg_ParametroRegras;

// The parameters row of a migrated database, loaded into a change-logging
// dataset with the rules hooked, on the session's connection.
class Cfg_ParametroRegrasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        base.Executar({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (1, 'Loja', 'S', 0)"),
            QStringLiteral("update PARAMETROS set FK_EMPRESA = 1, CB_PESOTOTAL = '8,12', CB_VALORTOTAL = null, "
                           "CB_CODIGOPRODUTO = 'x,3'"),
        });
    }
    void TearDown() override
    {
        ds.reset();
        TBaseDadosPadrao::FINALIZAR();
    }

    void carregar()
    {
        ds = std::make_unique<TDtSetTemp>();
        for (const auto &c : R::CamposCodigoBarra)
            for (const char *nome : {c.Inicio, c.Fim})
                ds->CreateField(QString::fromLatin1(nome), nx::db::ftInteger);
        ds->setStatus(DtSetSt_Loading);
        TAbsLoader::LoadToDtSet(QStringLiteral("select * from PARAMETROS where ID = 1"), ds.get());
        ds->setStatus(DtSetSt_Browsing);
        R::Conectar(*ds, [this](nx::db::Field *f) { padroes << f->FieldName(); });
        // Hooked after the load: loading again runs the split.
        ds->setStatus(DtSetSt_Loading);
        ds->Edit();
        ds->Post();
        ds->setStatus(DtSetSt_Browsing);
    }
    nx::db::Field *f(const char *pNome) { return ds->FieldByName(QString::fromLatin1(pNome)); }
    void set(const char *pNome, const QVariant &pValor)
    {
        if (pValor.typeId() == QMetaType::QString)
            f(pNome)->setAsString(pValor.toString());
        else if (pValor.isNull())
            f(pNome)->Clear();
        else
            f(pNome)->setAsVariant(pValor);
    }
    // The message of the refused post, empty when it went through.
    QString postar()
    {
        try {
            ds->Post();
            return {};
        } catch (const TExceptionValidacao &e) {
            ds->Cancel();
            return e.message();
        }
    }

    nx::test::DataLayerDatabase base;
    std::unique_ptr<TDtSetTemp> ds;
    QStringList padroes;
};

TEST_F(Cfg_ParametroRegrasTest, BarcodeLayoutsAreSplitOnLoadAndComposedOnPost)
{
    carregar();
    EXPECT_EQ(f("CB_PESO_INI")->AsInteger(), 8);
    EXPECT_EQ(f("CB_PESO_FIM")->AsInteger(), 12);
    EXPECT_EQ(f("CB_VALOR_INI")->AsInteger(), 0);
    EXPECT_EQ(f("CB_VALOR_FIM")->AsInteger(), 0);
    EXPECT_EQ(f("CB_CODIGOPROD_INI")->AsInteger(), 0); // a half that is no number
    EXPECT_EQ(f("CB_CODIGOPROD_FIM")->AsInteger(), 3);
    ds->Edit();
    set("CB_CODIGOPROD_INI", 2);
    EXPECT_EQ(postar(), QString());
    EXPECT_EQ(f("CB_VALORTOTAL")->AsString(), QStringLiteral("0,0"));
    EXPECT_EQ(f("CB_PESOTOTAL")->AsString(), QStringLiteral("8,12"));
    EXPECT_EQ(f("CB_CODIGOPRODUTO")->AsString(), QStringLiteral("2,3"));
    EXPECT_EQ(f("ENVIADO")->AsString(), QStringLiteral("N"));
}

TEST_F(Cfg_ParametroRegrasTest, ChangeRulesKeepDependentSwitchesConsistent)
{
    carregar();
    ds->Edit();
    set("PDV_TROCA_TIPO", 1);
    EXPECT_EQ(f("GERA_CREDITO_DEVOLUCAO_VENDA")->AsString(), QStringLiteral("N"));
    set("GERA_CREDITO_DEVOLUCAO_VENDA", QStringLiteral("S"));
    EXPECT_EQ(f("PDV_TROCA_TIPO")->AsInteger(), 0);
    // Each change ran the default handling once: the mirrored writes did not
    // call back.
    EXPECT_EQ(padroes, (QStringList{QStringLiteral("PDV_TROCA_TIPO"), QStringLiteral("GERA_CREDITO_DEVOLUCAO_VENDA")}));
    ASSERT_TRUE(f("PDV_TROCA_TIPO")->OnChange);
    ASSERT_TRUE(f("GERA_CREDITO_DEVOLUCAO_VENDA")->OnChange);

    set("TAXA_SERVICO", -10);
    EXPECT_EQ(f("TAXA_SERVICO")->AsInteger(), 10);
    set("DOC_FISCAL_OUTROS", QStringLiteral("S"));
    set("DOC_FISCAL_NFE_MODELO55", QStringLiteral("S"));
    EXPECT_EQ(f("DOC_FISCAL_NFE_MODELO55")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(f("DOC_FISCAL_NF_MODELO1")->AsString(), QStringLiteral("N"));
    set("CONTROLE_TROCA_OPERADOR", QStringLiteral("S"));
    set("CONTROLE_CAIXA", 0);
    EXPECT_EQ(f("CONTROLE_TROCA_OPERADOR")->AsString(), QStringLiteral("N"));
    ds->Cancel();

    // Not while rows are loaded.
    ds->setStatus(DtSetSt_Loading);
    ds->Edit();
    set("TAXA_SERVICO", -5);
    EXPECT_EQ(f("TAXA_SERVICO")->AsInteger(), -5);
    ds->Cancel();
    ds->setStatus(DtSetSt_Browsing);
}

TEST_F(Cfg_ParametroRegrasTest, PostChecksRefuseInconsistentCombinations)
{
    carregar();
    struct Caso {
        std::vector<std::pair<const char *, QVariant>> valores;
        const char *mensagem;
    };
    const QString S = QStringLiteral("S"), N = QStringLiteral("N");
    const std::vector<Caso> casos = {
        {{{"FK_TIPO_PEDIDO_ENCOMENDA", 1}}, "O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"},
        {{{"FK_TIPO_PEDIDO_ENCOMENDA", 1}, {"FK_TIPO_PEDIDO_ENCOMENDA_VENDA", 2}, {"FK_TIPO_PAGAMENTO_ENCOMENDA", 3}}, ""},
        {{{"PDV_VENDEDOR_EXT_OBRIGATORIO", S}, {"UTILIZA_VENDEDOR_EXTERNO", N}},
         "Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\rVerifique a aba "
         "Vendedor"},
        {{{"STATUS_PS_NOLVEXSERVER", 0}, {"STATUS_PS_ECOMMERCE", 0}, {"STATUS_PS_MOBILE", 2}},
         "Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do NolvexServer"},
        {{{"STATUS_PS_NOLVEXSERVER", 1}, {"STATUS_PS_ECOMMERCE", 0}, {"STATUS_PS_MOBILE", 2}}, ""},
        {{{"VENDEDOR_MODULO_UTILIZA", 1}, {"PDV_VENDEDOR_EXT_OBRIGATORIO", S}, {"UTILIZA_VENDEDOR_EXTERNO", S}},
         "Vendedor Externo não pode ser obrigatório para o Modulo de Vendedor selecionado."},
        {{{"VENDEDOR_MODULO_UTILIZA", 1}, {"VENDEDOR_VISUALIZA_VENDA", 1}},
         "Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado."},
        {{{"UTILIZA_SISTEMA_FLEX", S}, {"FK_TABELA_PRECO_FLEX", QVariant()}},
         "Informe a tabela de preço de referência do Sistema Flex!"},
        {{{"UTILIZA_SISTEMA_FLEX", S}, {"FK_TABELA_PRECO_FLEX", 1}, {"VENDEDOR_MODULO_UTILIZA", 2}},
         "O Sistema Flex é incompatível com o modulo de vendedor selecionado!"},
        {{{"UTILIZA_SISTEMA_FLEX", S}, {"FK_TABELA_PRECO_FLEX", 1}, {"TIPO_VENDA_DESCONTO", 1}},
         "Para utilizar o Sistema Flex, o desconto na venda deve ser Nenhum!"},
        {{{"UTILIZA_SISTEMA_FLEX", S}, {"FK_TABELA_PRECO_FLEX", 1}, {"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO", 1}},
         "O Sistema Flex é incompatível com IPI embutido no valor unitário!"},
        {{{"FATURA_PRAZO_OBRIGATORIO", N}, {"OBRIG_GERAR_CONTAS_RECEBER", S}}, "Fatura Prazo deve ser Obrigatório!"},
    };
    for (const Caso &c : casos) {
        ds->Edit();
        for (const auto &[campo, valor] : c.valores)
            set(campo, valor);
        EXPECT_EQ(postar(), QString::fromUtf8(c.mensagem)) << c.mensagem;
        if (ds->State() != nx::db::dsBrowse)
            ds->Cancel();
        // Put the row back as loaded.
        ds.reset();
        carregar();
    }

    // A row marked deleted goes through without checks.
    ds->Edit();
    set("FATURA_PRAZO_OBRIGATORIO", N);
    set("OBRIG_GERAR_CONTAS_RECEBER", S);
    ds->FieldByName(TDtSetTemp::CampoRegSt)->setAsInteger(RegSt_Deleting);
    EXPECT_EQ(postar(), QString());
}

TEST_F(Cfg_ParametroRegrasTest, ChecksAgainstTheDatabaseAndTheWarningThatLetsThePostGoOn)
{
    carregar();
    ds->Edit();
    set("TRAVA_QTDE_MAXIMA_VENDA", 5);
    set("PEDIDO_AGRUPAR_ITEMS", QStringLiteral("N"));
    set("TAXA_SERVICO_COVER", QVariant());
    set("ISS_PERCENTUAL", QVariant());
    teste::Mensagens aviso;
    EXPECT_EQ(postar(), QString());
    EXPECT_TRUE(aviso.Todos().contains(
        QStringLiteral("Para correta validação da quantidade máxima, habilite o agrupamento de itens.")))
        << aviso.Todos().toStdString();
    EXPECT_EQ(f("TAXA_SERVICO_COVER")->AsInteger(), 0);
    EXPECT_EQ(f("ISS_PERCENTUAL")->AsInteger(), 0);
    ds->Edit();
    set("TRAVA_QTDE_MAXIMA_VENDA", 0);
    ASSERT_EQ(postar(), QString());

    base.Executar({QStringLiteral("update CADASTRO set STATUS = 2 where ID = 1")});
    ds->Edit();
    EXPECT_EQ(postar(), QStringLiteral("Empresa padrão selecionada está inativa!"));
    base.Executar({QStringLiteral("update CADASTRO set STATUS = 0 where ID = 1")});

    base.Executar({QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA, CONTROLA_PROCESSO_VENDA) values (1, 1)"),
                   QStringLiteral("insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA) values (1, 1)"),
                   QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, UTILIZA) "
                                  "values (1, 1, 6, 0)")});
    ds->Edit();
    set("CONTROLE_ENTREGA", 0);
    EXPECT_EQ(postar(), QStringLiteral("Ao utilizar o Controle de processo de venda o Controle de entrega deve ser o "
                                       "completo!"));
    ds->Edit();
    set("CONTROLE_ENTREGA", 1);
    set("UTILIZA_NRO_FICHA", 2);
    EXPECT_EQ(postar(), QStringLiteral("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário "
                                       "ter uma comanda cadastrada!"));
    base.Executar({QStringLiteral("insert into COMANDA (ID, NRO_INICIAL, NRO_FINAL) values (1, 1, 10)")});
    ds->Edit();
    set("CONTROLE_ENTREGA", 1);
    set("UTILIZA_NRO_FICHA", 2);
    set("CONTROLA_COMANDA", 1);
    EXPECT_EQ(postar(), QStringLiteral("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário o "
                                       "parametro valida comanda estar como Sim!"));
    ds->Edit();
    set("CONTROLE_ENTREGA", 1);
    set("UTILIZA_NRO_FICHA", 2);
    set("CONTROLA_COMANDA", 0);
    EXPECT_EQ(postar(), QString());
}

TEST_F(Cfg_ParametroRegrasTest, ProductsCollidingWithCardNumbersAndDepartmentsCleared)
{
    QString titulo;
    const auto mostrar = R::MostrarLog();
    R::MostrarLog() = [&](const QString &t, const QString &) { titulo = t; };
    {
        teste::Mensagens aviso;
        EXPECT_EQ(R::VerificarProduto(), QString());
        EXPECT_TRUE(aviso.Todos().contains(QStringLiteral("Não tem comanda cadastrada!")));
    }
    base.Executar({QStringLiteral("insert into COMANDA (ID, NRO_INICIAL, NRO_FINAL) values (1, 100, 102)"),
                   QStringLiteral("insert into COMANDA (ID, NRO_INICIAL, NRO_FINAL) values (2, 9, 3)")});
    {
        teste::Mensagens aviso;
        EXPECT_EQ(R::VerificarProduto(), QString());
        EXPECT_TRUE(aviso.Todos().contains(QStringLiteral("Processo concluído com sucesso. Nenhum erro encontrado!")));
    }
    base.Executar({QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (55, 'Cerveja', '101')"),
                   QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (56, 'Chopp', '4')")});
    const QString log = R::VerificarProduto();
    EXPECT_EQ(titulo, QStringLiteral("Verificar Produtos"));
    const QString separador(42, QLatin1Char('-'));
    EXPECT_EQ(log, QStringLiteral("Verificar Produtos\r\nProdutos que contém nro de ficha/comanda na Referencia\r\r\n"
                                  "ID: 55,  Referencia: 101\r\n")
                       + separador);
    R::MostrarLog() = mostrar;

    base.Executar({QStringLiteral("insert into PRODUTO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'Bebidas')"),
                   QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO, FK_PRODUTO_DEPARTAMENTO) values (1, 'A', 1)"),
                   QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO, FK_PRODUTO_DEPARTAMENTO) values (2, 'B', 1)")});
    teste::Mensagens aviso;
    R::LimparDepartamentos();
    EXPECT_TRUE(aviso.Todos().contains(QStringLiteral("Departamentos removidos com sucesso!")));
    EXPECT_EQ(base.Consultar(QStringLiteral("select count(*) from PRODUTO_GRUPO where FK_PRODUTO_DEPARTAMENTO is not "
                                            "null")).toInt(),
              0);
}

} // namespace
