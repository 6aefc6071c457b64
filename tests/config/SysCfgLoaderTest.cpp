// The configuration loader against a migrated database.

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgCampos.h"
#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgLoader.h"
#include "support/DatabaseFixtures.h"
#include "MensagemTeste.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Runs one statement in a transaction of its own.
void executar(nx::fb::Attachment &pAtt, const QString &pSQL, const QList<nx::fb::Value> &pValores = {})
{
    nx::test::execute(pAtt, {pSQL}, pValores);
}

// A database with one company (id 1) that is the default of PARAMETROS.
class SysCfgLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        DadosGerais->setEmpresaID(0);
        DadosGerais->UsuarioAtual().ID = 0;
        auto &att = db.attachment();
        executar(att, "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, E_MAIL, INSCRICAO_RG, "
                      "CHK_EMPRESA, CHK_VAREJO, CHK_EXPORTADOR, REGIME_APURACAO_ICMS) values (1, 'Loja Um Ltda', "
                      "'Loja Um', '11222333000181', 'a@b.com', 'ISENTO', 'S', 'S', 'S', null)");
        executar(att, "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CRT, FK_CONTABILISTA) values (1, 1, 3, 77)");
        executar(att, "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO) values (10, 'SP', 3550308)");
        executar(att, "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
                      "values (1, 1, 0, 'SP', 10)");
        executar(att, "insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (1)");
        executar(att, "update PARAMETROS set FK_EMPRESA = 1 where ID = 1");
    }

    std::unique_ptr<TSysCfgLoader> novoLoader()
    {
        auto loader = std::make_unique<TSysCfgLoader>(banco);
        loader->setOnError([this](QObject *, const nx::Exception &e) { erros << e.message(); });
        return loader;
    }

    // Reads every group, so that each load callback runs.
    static void lerTudo(TSysCfg &cfg, int pEmpresa)
    {
        TSysCfgGeral *g = cfg.Geral();
        g->Venda()->PDV();
        g->Compra();
        g->Fiscal()->NFE();
        g->Financeiro()->CtaReceber();
        g->Financeiro()->CtaPagar();
        g->ModeloCB();
        g->ENolvex();
        g->Ponto();
        g->Consignacao();
        g->Encomenda();
        g->Mobile();
        g->OrdemProducao();
        g->SistemaFlex();
        g->OS();
        g->AutoAtendimento();
        g->Modulos();
        TSysCfgEmpresa *e = cfg.Empresa(pEmpresa);
        e->Venda();
        e->Fiscal()->NotaFiscal();
        e->Fiscal()->SAT();
        e->Fiscal()->NFe();
        e->Fiscal()->NFCe();
        e->Fiscal()->NFSE();
        e->Fiscal()->SPED();
        e->Fiscal()->SPEDPC();
        e->Fiscal()->MDFe();
        e->Impressao();
        e->Estoque();
        e->ProcessoVenda();
        e->IFood();
        e->SiteMercado();
        e->WhatsApp();
        e->Frete();
        e->FreteSigep();
        e->FreteIntelipost();
        e->FreteDLog();
        e->Mensalidade();
        e->AutXML();
    }

    nx::test::DataLayerDatabase base;
    nx::test::TempDatabase &db = base.Db;
    TSysCfgBancoAbs banco{*base.Conexao};
    QStringList erros;
};

TEST_F(SysCfgLoaderTest, NewDatabaseLoadsACompleteConfigurationFromTheSeededDefaults)
{
    TSysCfg cfg;
    auto loader = novoLoader();
    loader->Load(&cfg);
    lerTudo(cfg, 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();

    TSysCfgGeral *g = cfg.Geral();
    EXPECT_EQ(g->CIEmpresaID, 9999);
    EXPECT_EQ(loader->EmpresaID(), 9999);
    EXPECT_EQ(g->CfgDefault()->EmpresaId, 1);
    EXPECT_EQ(DadosGerais->EmpresaID(), 1);
    EXPECT_FALSE(g->MultiEmpresa);                          // new row "N"
    EXPECT_FALSE(g->Venda()->UtilizaCalculoPesoAutomatico); // new row "N"
    EXPECT_TRUE(g->Fiscal()->NFE()->DuplicataImprimir);      // new row "S"
    EXPECT_FALSE(g->DigitaCodigoDescricao);                  // no value for a new row: null reads false
    EXPECT_EQ(g->CfgDefault()->ProdutoSubstitutoPrefixoAntigo, QStringLiteral("[Q]"));
    EXPECT_EQ(g->CfgDefault()->StatusProdutoSubstitutoMobile, TPrSbSt_NaoControla);
    EXPECT_EQ(g->Venda()->ControlaDescontoMaximo, 3);
    EXPECT_TRUE(g->Venda()->PDV()->ControlaTerminalEmpresa);
    EXPECT_EQ(g->ModeloCB()->Peso, QStringLiteral("0"));
    EXPECT_TRUE(g->Venda()->Loaded);
    EXPECT_FALSE(g->Mobile()->UtilizaMobile);

    TSysCfgEmpresa *e = cfg.Empresa(1);
    EXPECT_EQ(e->Fantasia, QStringLiteral("Loja Um"));
    EXPECT_EQ(e->UF, QStringLiteral("SP"));
    EXPECT_EQ(e->CodigoMunicipio, 3550308);
    EXPECT_EQ(e->CRT, 3);
    EXPECT_EQ(e->RegimeApuracaoICMS, 255);
    EXPECT_EQ(e->RamoAtividade, (std::set<TEmpresaRamoAtividade>{EmpRmAtv_Varejo, EmpRmAtv_Exportador}));
    EXPECT_EQ(e->IncentivadorCultural, tNao);
    EXPECT_FALSE(e->ValidarComanda);
    EXPECT_EQ(e->Fiscal()->ContabilistaId, 77);
    EXPECT_EQ(e->Fiscal()->NFe()->Ambiente, 255);
    EXPECT_EQ(e->Fiscal()->NFe()->DanfeFormato, 255);
    EXPECT_FALSE(e->Fiscal()->NFe()->UtilizaGNREOnline); // column exists and is null
    EXPECT_TRUE(e->ProcessoVenda()->ProcessosVendaOrdem.empty());
    EXPECT_FALSE(e->ProcessoVenda()->ControlaERP);
}

TEST_F(SysCfgLoaderTest, ValuesSetInTheTablesComeThroughWithTheirTypes)
{
    auto &att = db.attachment();
    // Every PARAMETROS setting of the general groups gets a value of its own.
    struct Esperado {
        QString Campo;
        QVariant Valor;
    };
    QList<Esperado> esperados;
    int n = 0;
    auto preparar = [&](const auto &tabela) {
        for (const auto &c : tabela) {
            if (c.Leitor == TLeitorCfg::Direto || c.Coluna == QLatin1String("FK_TABELA_PRECO"))
                continue;
            ++n;
            nx::fb::Value valor;
            QVariant lido;
            switch (c.Leitor) {
            case TLeitorCfg::SimNao: valor = (n % 2) ? "S" : "N"; lido = (n % 2) == 1; break;
            case TLeitorCfg::Inteiro: valor = n % 3 + 1; lido = n % 3 + 1; break;
            case TLeitorCfg::Real: valor = nx::fb::Decimal{123456 + n, 4}; lido = (123456 + n) / 10000.0; break;
            default: valor = QStringLiteral("t%1").arg(n); lido = QStringLiteral("T%1").arg(n); break;
            }
            if (c.Leitor == TLeitorCfg::Texto)
                lido = QStringLiteral("t%1").arg(n);
            executar(att, QStringLiteral("update PARAMETROS set %1 = ? where ID = 1").arg(c.Coluna), {valor});
            esperados.append({c.Campo + QLatin1Char('@') + c.Coluna, lido});
        }
    };
    preparar(CamposGeralVenda());
    preparar(CamposCtaReceber());
    preparar(CamposOS());
    preparar(CamposPonto());
    executar(att, "update PARAMETROS set INICIO_ADICIONAL_NOTURNO = '22:00:00', FIM_ADICIONAL_NOTURNO = '05:00:00'");

    TSysCfg cfg;
    auto loader = novoLoader();
    loader->Load(&cfg);
    TSysCfgGeral *g = cfg.Geral();
    auto conferir = [&](const auto &tabela, const auto &no) {
        for (const auto &c : tabela)
            for (const Esperado &e : esperados)
                if (e.Campo == c.Campo + QLatin1Char('@') + c.Coluna) {
                    const QVariant v = c.Ler(no);
                    if (e.Valor.typeId() == QMetaType::Double)
                        EXPECT_DOUBLE_EQ(v.toDouble(), e.Valor.toDouble()) << c.Campo.toStdString();
                    else
                        EXPECT_EQ(v.toString(), e.Valor.toString()) << c.Campo.toStdString();
                }
    };
    conferir(CamposGeralVenda(), *g->Venda());
    conferir(CamposCtaReceber(), *g->Financeiro()->CtaReceber());
    conferir(CamposOS(), *g->OS());
    conferir(CamposPonto(), *g->Ponto());
    EXPECT_EQ(g->Ponto()->InicioAdicionalNoturno, QTime(22, 0));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(SysCfgLoaderTest, CompanyOrderTypesAndRulesComeThrough)
{
    auto &att = db.attachment();
    executar(att, "update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFSE_INCENTIVADOR_CULTURAL = 'S', "
                  "PEDIDOVENDA_TIPOIMP = 2, FK_PEDIDOVENDA_DINAMICO = 44, NOTA_FISCAL_SERIE = '3', "
                  "UTILIZA_GNRE_ONLINE = 'S', FK_EMAIL_TEMPL_NFE_BOLETO = 9 where FK_EMPRESA = 1");
    executar(att, "update PARAMETROS set NFE_PRODUTO_CODIGO = 1");
    executar(att, "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, PIS_ALIQUOTA, "
                  "PEDIDO_CALCULA_IBS_CBS) values (5, 8, 'Orçamento', 'N', 1.65, 0)");
    executar(att, "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (6, 8, 'Outro orçamento')");
    executar(att, "insert into PARAMETROS_VALOR_VENDA (ID, FK_TABELA_PRECO_ORIGEM, FK_TABELA_PRECO_DESTINO, "
                  "PERCENTUAL) values (3, 1, 2, 12.5)");
    executar(att, "insert into COMANDA (ID, FK_EMPRESA, NRO_INICIAL, NRO_FINAL) values (1, 1, 100, 200)");
    executar(att, "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (1, 1, '123')");
    executar(att, "insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (2, 1, '123')");

    TSysCfg cfg;
    auto loader = novoLoader();
    loader->Load(&cfg);
    TSysCfgEmpresa *e = cfg.Empresa(1);
    EXPECT_TRUE(e->ValidarComanda);
    EXPECT_EQ(e->IncentivadorCultural, tSim);
    EXPECT_EQ(e->Fiscal()->NFe()->Ambiente, 1);
    EXPECT_EQ(e->Fiscal()->NFe()->ProdutoCodigo, 1);
    EXPECT_TRUE(e->Fiscal()->NFe()->UtilizaGNREOnline);
    EXPECT_EQ(e->Fiscal()->NotaFiscal()->Serie, QStringLiteral("3"));
    EXPECT_EQ(e->Impressao()->Venda.TipoImpressao, TImpressaoModeloVenda(2));
    EXPECT_EQ(e->Impressao()->Venda.DinamicoID, 44);
    EXPECT_EQ(e->Impressao()->TemplateEmail.NFe_Boleto, 9);
    EXPECT_EQ(e->AutXML()->AutXmlList, QStringList{QStringLiteral("123")});

    TSysCfgTipoPedido *tp = cfg.TipoPedido(5);
    EXPECT_EQ(tp->Descricao, QStringLiteral("Orçamento"));
    EXPECT_FALSE(tp->FiscalNotaFiscalEmitir);
    EXPECT_DOUBLE_EQ(tp->PISAliquota, 1.65);
    EXPECT_EQ(tp->CbsIbsCalcula, tSim);
    EXPECT_EQ(cfg.TipoPedidoFindFirst(TpPedTp_OrcamentoVenda)->TipoPedidoId, 5);
    try {
        cfg.TipoPedidoFindFirst(TpPedTp_Comodato);
        FAIL();
    } catch (const TExceptionValidacao &erro) {
        EXPECT_EQ(erro.message(), QStringLiteral("Não foi localizado tipo de pedido para: Comodato"));
    }
    EXPECT_DOUBLE_EQ(cfg.ValorVendaAtualiza(3)->Percentual, 12.5);
    EXPECT_EQ(cfg.ValorVendaAtualiza(3)->TabelaDestinoID, 2);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(SysCfgLoaderTest, MissingColumnsOfAnOlderDatabaseLoadTheirDefaults)
{
    auto &att = db.attachment();
    for (const char *coluna : {"CALCULA_PESO_AUTOMATICO", "CB_PESOTOTAL", "MULTI_EMPRESA"})
        executar(att, QStringLiteral("alter table PARAMETROS drop %1").arg(QLatin1String(coluna)));
    executar(att, "alter table CADASTRO drop INSCRICAO_SUFRAMA");
    executar(att, "alter table TIPO_PEDIDO drop GERA_ESTOQUE");
    executar(att, "alter table TIPO_PEDIDO drop NOTA_FISCAL_IMPRIME");
    executar(att, "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (5, 0, 'Venda')");

    TSysCfg cfg;
    auto loader = novoLoader();
    loader->Load(&cfg);
    TSysCfgGeral *g = cfg.Geral();
    EXPECT_TRUE(g->MultiEmpresa);
    EXPECT_TRUE(g->Venda()->UtilizaCalculoPesoAutomatico);
    EXPECT_EQ(g->ModeloCB()->Peso, QStringLiteral("0,0"));
    EXPECT_EQ(cfg.Empresa(1)->SuframaInscricao, QString());
    EXPECT_EQ(cfg.Empresa(1)->Fantasia, QStringLiteral("Loja Um"));
    EXPECT_TRUE(cfg.TipoPedido(5)->FiscalNotaFiscalEmitir); // reader default
    EXPECT_EQ(cfg.TipoPedido(5)->Descricao, QStringLiteral("Venda"));
    // One report per missing column read through a reader.
    EXPECT_EQ(erros.size(), 6) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysCfgLoaderTest, ALoadRunsOncePerTreeAndFailsWithThePrefixedMessage)
{
    TSysCfg cfg;
    TSysCfgGeralVenda *venda = cfg.Geral()->Venda();
    EXPECT_FALSE(venda->Loaded); // no callback before Load
    auto loader = novoLoader();
    loader->Load(&cfg);
    executar(db.attachment(), "update PARAMETROS set TRAVA_ITEM_REPETIDO = 'S'");
    loader->Load(&cfg);
    EXPECT_FALSE(cfg.Geral()->Venda()->TravaItemRepetido); // the cached row is the one read by Load

    executar(db.attachment(), "update PARAMETROS set CI = 'abc'");
    TSysCfg outra;
    try {
        auto outro = novoLoader();
        outro->Load(&outra);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro ao carregar configurações\r")));
    }
    EXPECT_TRUE(outra.Carregado);
}

TEST_F(SysCfgLoaderTest, UserPermissions)
{
    auto &att = db.attachment();
    executar(att, "insert into SYS_USUARIO (ID, NOME, TIPO) values (1, 'ana', 0)");
    executar(att, "insert into SYS_USUARIO (ID, NOME, TIPO) values (2, 'adm', 1)");
    executar(att, "insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Cliente')");
    executar(att, "insert into SYS_MODULO (ID, MODULO) values (2, 'FuncCancelar')");
    executar(att, "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO) "
                  "values (1, 1, 1, 0, 2)");
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Usuario(1)->Loaded); // not loaded before Load
    auto loader = novoLoader();
    loader->Load(&cfg);
    TSysCfgUsuarios *ana = cfg.Usuario(1);
    ASSERT_EQ(ana->PermissaoLista.size(), 2u);
    const TRecPermissoes cliente = ana->PermissaoLista.at(QStringLiteral("TFCAD_CLIENTE"));
    EXPECT_EQ(cliente.Acesso, SysPerc_Sim);
    EXPECT_EQ(cliente.Novo, SysPerc_Login);
    EXPECT_EQ(cliente.Editar, SysPerc_Nao);
    EXPECT_EQ(ana->PermissaoLista.at(QStringLiteral("FUNCCANCELAR")).Acesso, SysPerc_Nao);
    TSysCfgUsuarios *adm = cfg.Usuario(2);
    EXPECT_EQ(adm->UsuarioTipo, UsTp_Administrador);
    EXPECT_TRUE(adm->PermissaoLista.empty());
}

TEST_F(SysCfgLoaderTest, SalesGroupRulesAndSelfServiceTerminal)
{
    auto &att = db.attachment();
    executar(att, "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (7, 'Inativa', 1)");
    executar(att, "update PARAMETROS set FK_TABELA_PRECO = 7, TRAVA_VALOR_MINIMO_VENDA = 2, "
                  "TRAVA_QTDE_MINIMA_VENDA = 0");
    executar(att, "insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, VALOR_XVALOR) values (1, 8, 0, 500)");
    executar(att, "insert into PEDIDO_DESCONTO (ID, TIPO, STATUS, DATA_INICIO) values (2, 5, 0, '2000-01-01')");
    executar(att, "insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, TEMA, CANCELA_AUTO) values (1, 1, 5, 180)");

    TSysCfg cfg;
    auto loader = novoLoader();
    loader->Load(&cfg);
    TSysCfgGeralVenda *venda = cfg.Geral()->Venda();
    EXPECT_EQ(venda->TabelaPrecoId, 0);
    EXPECT_TRUE(venda->TravaMinimoVenda);
    EXPECT_TRUE(venda->DescontoGlobalQuantidadeAtivo);
    EXPECT_TRUE(venda->DescontoGlobalQuantidade.empty());
    ASSERT_EQ(venda->DescontoGlobalAcimaXValor.size(), 1u);
    EXPECT_DOUBLE_EQ(venda->DescontoGlobalAcimaXValor.front().XVALOR_VALOR, 500.0);

    TSysCfgGeralAutoAtendimento *auto1 = cfg.Geral()->AutoAtendimento();
    EXPECT_EQ(auto1->Tema, TTMT_Azul);
    EXPECT_EQ(auto1->CancelaAuto, TmpCnclPedOcs_180Segundos);

    executar(att, "insert into SYS_TERMINALAUTO (ID, FK_EMPRESA) values (2, 1)");
    cfg.Geral()->RecarregarAutoAtendimento();
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THROW(
            {
                try {
                    cfg.Geral()->AutoAtendimento();
                } catch (const TExceptionValidacao &e) {
                    EXPECT_EQ(e.message(),
                              QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa."));
                    throw;
                }
            },
            TExceptionValidacao);
}

// A bank that counts the statements it runs.
class BancoContador : public TSysCfgBancoAbs {
public:
    using TSysCfgBancoAbs::TSysCfgBancoAbs;
    TCfgDataSet Consultar(const QString &pSQL, const TCfgParametros &pParametros = {}) override
    {
        ++Execucoes;
        return TSysCfgBancoAbs::Consultar(pSQL, pParametros);
    }
    int Execucoes = 0;
};

TEST_F(SysCfgLoaderTest, TolerantExecutionRetriesAtMostTwentyOneTimes)
{
    BancoContador contador(*base.Conexao);
    TSysCfgLoader loader(contador);
    contador.StartTransaction();
    EXPECT_THROW(loader.ExecQueryTolerante(QStringLiteral("select X from TABELA_INEXISTENTE")), nx::Exception);
    EXPECT_EQ(contador.Execucoes, 21);

    contador.Execucoes = 0;
    executar(db.attachment(), "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (901, 0, 'Venda')");
    // NAO_EXISTE is also part of NAO_EXISTE_LONGA, which is nulled with it.
    const TCfgDataSet ds = loader.ExecQueryTolerante(
        QStringLiteral("select TpPed.NAO_EXISTE, DESCRICAO from TIPO_PEDIDO TpPed where ID = 901"));
    EXPECT_EQ(contador.Execucoes, 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Venda"));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("NAO_EXISTE")).isNull());
    contador.Rollback();
}

TEST(SysCfgLoaderColunaDesconhecida, FindsTheLineAfterTheColumnUnknownLine)
{
    const struct {
        const char *mensagem;
        const char *coluna;
    } casos[] = {
        {"Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-EMP.FOO\n-At line 3, column 1", "EMP.FOO"},
        {"Dynamic SQL Error\r\n  - -Column unknown\r\n  -- BAR  \r\n", "BAR"},
        {"Dynamic SQL Error\n-Column unknown", ""},
        {"Table unknown\n-XYZ", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QString::fromUtf8(c.mensagem)), QString::fromUtf8(c.coluna))
            << c.mensagem;
}

TEST(SysCfgTree, NodesBeforeLoadAndUnknownCompanies)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Geral()->Venda()->Loaded);
    TSysCfgEmpresa *x = cfg.Empresa(42);
    EXPECT_EQ(x->EmpresaId, 42);
    EXPECT_EQ(cfg.Empresa(42), x);
    EXPECT_FALSE(x->Fiscal()->NFe()->Loaded);
    EXPECT_EQ(x->Fiscal()->NFe()->FIdentificador, 42);

    int chamadas = 0;
    cfg.Geral()->Venda()->onLoad = [&](TSysCfgAncestral &) {
        if (++chamadas == 1)
            throw nx::Exception(QStringLiteral("falhou"));
    };
    EXPECT_THROW(cfg.Geral()->Venda(), nx::Exception);
    EXPECT_EQ(chamadas, 1);
    // The failed read is tried again; once loaded, no more calls.
    EXPECT_TRUE(cfg.Geral()->Venda()->Loaded);
    cfg.Geral()->Venda();
    EXPECT_EQ(chamadas, 2);
}

} // namespace

TEST_F(SysCfgLoaderTest, ADivergentDefaultCompanyIsShownThroughTheMessageServiceAndTheLoadGoesOn)
{
    DadosGerais->setConfiguracaoOriginalIniEmpresa(5);
    teste::Mensagens avisos;
    TSysCfg cfg;
    novoLoader()->Load(&cfg);
    DadosGerais->setConfiguracaoOriginalIniEmpresa(0);
    EXPECT_TRUE(avisos.Todos().contains(
        QStringLiteral("Configuração da Empresa padrão divergente! Contate a Nolvex Sistemas!")))
        << avisos.Todos().toStdString();
    EXPECT_EQ(cfg.Geral()->CfgDefault()->EmpresaId, 1);
}
