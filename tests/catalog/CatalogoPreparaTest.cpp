// Every lookup of the catalogue prepares on a freshly migrated database,
// with each of its search filters applied at once, and the declarations
// carry what the screens rely on.

#include "support/DatabaseFixtures.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "lookup/catalog/PF_ConsultaEspecifica.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "config/SysCfgVenda.h"
#include "data/PF_DataBase.h"

#include <QRegularExpression>

namespace {

class CatalogoPreparaTest : public nx::test::DefaultConnectionTest {
protected:
    // The condition a search with every filter filled in gives.
    static TCondicaoConsulta buscaCompleta(const TConsultaDeclarada &pD)
    {
        TCondicaoConsulta c(pD.Definicao);
        for (const TConsultaFiltro &f : pD.Filtros) {
            switch (f.TipoFiltro) {
            case TpFltr_Texto:
                c.Texto(f.FieldSQL, QStringLiteral("A"), Contem);
                break;
            case TpFltr_TextoComposto:
                c.TextoComposto(f.FieldSQL, QStringLiteral("A"));
                break;
            case TpFltr_Inteiro:
                c.Inteiro(f.FieldSQL, QStringLiteral("1"));
                break;
            case TpFltr_Numero:
                c.Numero(f.FieldSQL, QStringLiteral("1,5"));
                break;
            case TpFltr_DataPeriodo:
                c.Periodo(f.FieldSQL, QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"), true);
                break;
            case TpFltr_ComMascara:
                c.ComMascara(f.FieldSQL, QStringLiteral("123.456.789-09"));
                break;
            case TpFltr_ComMascaraComposto:
                c.ComMascaraComposto(f.FieldSQL, QStringLiteral("123.456.789-09"));
                break;
            case TpFltr_Dictionary:
                break;
            }
        }
        return c;
    }

    // The error of preparing the declaration's statement; empty when it
    // prepares.
    static QString preparar(const TConsultaDeclarada &pD)
    {
        const TCondicaoConsulta c = buscaCompleta(pD);
        const QString sql = MontarSQLConsulta(pD.Definicao, c.Texto(), QStringLiteral("\r"));
        std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        TAbsQuery q;
        q.setAbsTransaction(tr.get());
        q.SQL().setText(sql);
        try {
            TAbsTransactionGuard guarda(*tr);
            q.Prepare();
            // Every :NAME of the statement has a value from the lookup.
            for (const QRegularExpressionMatch &m :
                 QRegularExpression(QStringLiteral(":([A-Z_][A-Z0-9_]*)")).globalMatch(sql)) {
                const QString nome = m.captured(1);
                if (!nome.startsWith(QLatin1String("PF")) && !pD.Definicao.SQLFiltroValores.contains(nome))
                    return QStringLiteral("sem valor para :%1").arg(nome);
            }
        } catch (const nx::Exception &e) {
            return e.message() + QStringLiteral("\n") + QString(sql).replace(u'\r', u'\n');
        }
        return {};
    }
};

TEST_F(CatalogoPreparaTest, EveryCatalogueStatementPreparesWithAllItsFilters)
{
    // Arguments of the rows' fixed conditions.
    const QVariantMap argumentos{{QStringLiteral("CADASTRO"), 1},   {QStringLiteral("TIPO_ENDERECO"), 0},
                                 {QStringLiteral("EMPRESA"), 1},    {QStringLiteral("PRODUTO"), 1},
                                 {QStringLiteral("FORNECEDOR"), 1}, {QStringLiteral("TABELA_PRECO"), 1},
                                 {QStringLiteral("GRADE"), 1},      {QStringLiteral("STATUS"), 0},
                                 {QStringLiteral("MES"), 1},        {QStringLiteral("ANO"), 2024},
                                 {QStringLiteral("CLIENTE"), 1},    {QStringLiteral("PEDIDO"), 1},
                                 {QStringLiteral("ATIVO"), 1},      {QStringLiteral("ATIVOS"), 1},
                                 {QStringLiteral("ORIGEM"), 0},     {QStringLiteral("CONTA_CORRENTE"), 1},
                                 {QStringLiteral("NOTA"), 1},       {QStringLiteral("FUNCIONARIO"), 1},
                                 {QStringLiteral("CLASSIFICACAO"), 1}, {QStringLiteral("SUPORTE"), 1},
                                 {QStringLiteral("QTDE"), 5},       {QStringLiteral("HOJE"), QDate(2026, 3, 1)},
                                 {QStringLiteral("CODIGO"), 1},
                                 {QStringLiteral("TIPO"), QStringLiteral("[2]%")}};
    QStringList falhas;
    int preparadas = 0;
    for (const TLinhaCatalogo *l : TCatalogo::Linhas()) {
        if (!*l->Select)
            continue; // built by code: below
        TConsultaDeclarada d = TCatalogo::Declarar(*l, argumentos);
        const QString erro = preparar(d);
        if (!erro.isEmpty())
            falhas << QString::fromUtf8(l->Nome) + QStringLiteral(": ") + erro;
        ++preparadas;
    }
    EXPECT_GT(preparadas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " falhas\n" << falhas.join(QStringLiteral("\n\n")).toStdString();
}

// The caller's condition joined as the engine joins it.
TConsultaDeclarada comCondicao(TConsultaDeclarada pD, const TLookupCondicao &pWhere)
{
    if (!pWhere.Texto.isEmpty())
        TPF_DataBase::Filtro(pD.Definicao.SQLFiltro, pWhere.Texto);
    for (auto it = pWhere.Valores.cbegin(); it != pWhere.Valores.cend(); ++it)
        pD.Definicao.SQLFiltroValores.insert(it.key(), it.value());
    return pD;
}

TEST_F(CatalogoPreparaTest, StatementsBuiltFromTheArgumentsPrepareInEveryStockMode)
{
    // Two active companies, so the balance columns are made.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                     "values (9001, 'LOJA A', 'A', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                     "values (9002, 'LOJA B', 'B', 'S', 1)"));
    quint8 &modo = GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
    const quint8 antes = modo;
    const TLookupCondicao fornecedor(QStringLiteral("PF.FK_FORNECEDOR = :FORN"), {{QStringLiteral("FORN"), 3}});
    const TLookupCondicao tabela(QStringLiteral("(PP.FK_TABELA_PRECO = :TAB)"), {{QStringLiteral("TAB"), 1}});
    QStringList falhas;
    for (quint8 m = 0; m <= 4; ++m) {
        modo = m;
        const QList<std::pair<QString, TConsultaDeclarada>> casos{
            {QStringLiteral("ComSaldo"),
             comCondicao(TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoque", fornecedor, 9001, 1),
                         fornecedor)},
            {QStringLiteral("ComSaldoPadrao"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoquePrecoPadrao", {}, 9001, 0)},
            {QStringLiteral("ComSaldoReferencia"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoquePorReferencia", {}, 9002, 0)},
            {QStringLiteral("ComSaldoPreco"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPreco", {}, 9002, 1)},
            {QStringLiteral("ComSaldoPrecoTodas"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPrecoTodas", {}, 9002, 0)},
            {QStringLiteral("PorReferenciaComGrade"), TPF_Consulta::DeclararPorReferenciaComGrade(tabela, 9001)},
            {QStringLiteral("PorReferenciaComGradeFornecedor"),
             TPF_Consulta::DeclararPorReferenciaComGrade(
                 TLookupCondicao(fornecedor.Texto + QStringLiteral(" and ") + tabela.Texto,
                                 {{QStringLiteral("FORN"), 3}, {QStringLiteral("TAB"), 1}}),
                 9001)},
            {QStringLiteral("ComGrade"), TPF_Consulta::DeclararComGrade(false, 1, fornecedor, 9001)},
            {QStringLiteral("ReferenciaComGrade"), TPF_Consulta::DeclararComGrade(true, 1, {}, 9001)},
            {QStringLiteral("CodigoBarra"),
             comCondicao(TPF_Consulta::DeclararProdutoPreco(u"TPF_Consulta.ProdutoCodigoBarra", 1, 9001), fornecedor)},
            {QStringLiteral("Preco"), TPF_Consulta::DeclararProdutoPreco(u"TPF_Consulta.ProdutoPreco", 1, 9001)},
            {QStringLiteral("Cadastro"), TPF_ConsultaComum::DeclararCadastro(QStringLiteral("X"), true, false, true, false, false)},
            {QStringLiteral("Pedido"),
             TPF_Consulta::DeclararPedido(QStringLiteral("X"), TLookupCondicao(QStringLiteral("TpPed.TIPO = 0 and Ped.STATUS = :S"),
                                                                               {{QStringLiteral("S"), 1}}),
                                          true, QString(), false, true)},
            {QStringLiteral("PedidoVendedor"),
             TPF_Consulta::DeclararPedidoVendedor(QStringLiteral("X"), {}, true, QStringLiteral("ID"))},
            {QStringLiteral("PedidoComodato"),
             TPF_Consulta::DeclararPedidoComodato(TLookupCondicao(QStringLiteral("Ped.FK_EMPRESA = :E"), {{QStringLiteral("E"), 1}}))},
            {QStringLiteral("CadastroNegativado"),
             TPF_ConsultaComum::DeclararCadastro(QStringLiteral("X"), true, false, false, true, true)},
        };
        // Balance columns: of the chosen company in modes 0 and 2, of every
        // company in mode 4, none in modes 1 and 3; modes 2 and 3 keep only
        // products with stock.
        QStringList saldos;
        for (const TConsultaColuna &c : casos.first().second.Colunas)
            if (c.Field.startsWith(QLatin1String("SaldoEmpresa")))
                saldos << c.Field + QLatin1Char('=') + c.Caption;
        const QStringList esperado = m == 4 ? QStringList{QStringLiteral("SaldoEmpresa9001=A"), QStringLiteral("SaldoEmpresa9002=B")}
                                     : (m == 0 || m == 2) ? QStringList{QStringLiteral("SaldoEmpresa9001=A")}
                                                          : QStringList{};
        EXPECT_EQ(saldos, esperado) << "modo " << int(m);
        EXPECT_EQ(casos.first().second.Definicao.SQLFiltro.contains(QLatin1String("SP_GET_PRODUTO_SALDO")), m == 2 || m == 3)
            << "modo " << int(m);
        for (const auto &[nome, d] : casos) {
            const QString erro = preparar(d);
            if (!erro.isEmpty())
                falhas << QStringLiteral("modo %1 %2: %3").arg(m).arg(nome, erro);
        }
    }
    modo = antes;
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n\n")).toStdString();
}

} // namespace

namespace {

TEST(CatalogoPedidosTest, SellerColumnsFollowTheConfiguration)
{
    TSysCfgGeralVenda *venda = GSysCfg()->Geral()->Venda();
    const bool externo = venda->VendedorExterno, obrigatorio = venda->VendedorObrigatorio;
    struct Caso {
        bool externo, obrigatorio;
        QStringList campos;
    };
    for (const Caso &c : {Caso{true, false, {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR_EXTERNO")}},
                          Caso{false, true, {QStringLiteral("VENDEDOR")}}, Caso{false, false, {}}}) {
        venda->VendedorExterno = c.externo;
        venda->VendedorObrigatorio = c.obrigatorio;
        QStringList campos;
        for (const TConsultaColuna &col : TPF_Consulta::ColunasVendedor())
            campos << col.Field;
        EXPECT_EQ(campos, c.campos) << c.externo << c.obrigatorio;
    }
    venda->VendedorExterno = externo;
    venda->VendedorObrigatorio = obrigatorio;
}


// The declarations the functions build from their arguments, each in the
// variants its arguments make.
TEST_F(CatalogoPreparaTest, DeclarationsBuiltFromTheArgumentsPrepare)
{
    TSysCfgGeralVenda *venda = GSysCfg()->Geral()->Venda();
    const bool externo = venda->VendedorExterno;
    const auto permite = venda->PDV()->PermiteDevolucaoOutraEmpresa;
    const TLookupCondicao cliente(QStringLiteral("Ped.FK_CADASTRO = :CLI"), {{QStringLiteral("CLI"), 1}});
    QStringList falhas;
    for (const bool variante : {false, true}) {
        venda->VendedorExterno = variante;
        venda->PDV()->PermiteDevolucaoOutraEmpresa = variante ? TPDE_Sim : TPDE_Nao;
        const QList<std::pair<QString, TConsultaDeclarada>> casos{
            {QStringLiteral("NroFicha"),
             TPF_Consulta::DeclararPedidoFicha(u"TPF_Consulta.PedidoNroFicha", QStringLiteral("X"), variante, variante)},
            {QStringLiteral("NroFichaVendedor"),
             TPF_Consulta::DeclararPedidoFicha(u"TPF_Consulta.PedidoNroFichaVendedor", QStringLiteral("X"), true, variante)},
            {QStringLiteral("AbertoPgtoVendedor"),
             TPF_Consulta::DeclararPedidoFicha(u"TPF_Consulta.PedidoAbertoPgtoVendedor", QStringLiteral("X"), true, variante)},
            {QStringLiteral("UltimasVendasProduto"),
             TPF_Consulta::DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoPorProduto", variante ? 0 : 7, 5, cliente)},
            {QStringLiteral("UltimasVendasNro"),
             TPF_Consulta::DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoNroPedido", 0, 5, {})},
            {QStringLiteral("Juncao"),
             comCondicao(TPF_Consulta::DeclararPedidoJuncao(QStringLiteral("X"), cliente, variante, QStringLiteral("ID"), false),
                         cliente)},
            {QStringLiteral("RTC_CST"),
             TPF_Consulta::DeclararRTC(u"TPF_Consulta.RTC_CST", QStringLiteral("CCLASSTRIB"), variante ? QStringLiteral("000001") : QString())},
            {QStringLiteral("RTC_cClassTrib"),
             TPF_Consulta::DeclararRTC(u"TPF_Consulta.RTC_cClassTrib", QStringLiteral("CST"), variante ? QStringLiteral("000") : QString())},
            {QStringLiteral("CEST"), TPF_Consulta::DeclararCEST(variante ? 12 : 0, QStringLiteral("X"))},
            {QStringLiteral("CadContasItem"), TPF_Consulta::DeclararCadContas(u"TPF_Consulta.CadContasItem", variante ? 1 : 0)},
            {QStringLiteral("Caixa"),
             comCondicao(TCatalogo::Declarar(u"TPF_Consulta.Caixa"),
                         TPF_Consulta::CondicaoCaixa(false, 1, variante ? 0 : 2, QDateTime(QDate(2026, 1, 2), QTime()),
                                                     QDateTime(QDate(2026, 1, 3), QTime())))},
            {QStringLiteral("CaixaGourmet"),
             comCondicao(TCatalogo::Declarar(u"TPF_Consulta.CaixaGourmet"),
                         TPF_Consulta::CondicaoCaixa(true, 0, variante ? 0 : 2, QDateTime(QDate(2026, 1, 2), QTime(8, 0)),
                                                     QDateTime(QDate(2026, 1, 3), QTime(18, 0))))},
            {QStringLiteral("ContaCorrenteComum"),
             comCondicao(TCatalogo::Declarar(u"TPF_ConsultaComum.ContaCorrente"),
                         TPF_ConsultaComum::CondicaoContaCorrente(variante ? 1 : 0, {0, 2}, variante, variante))},
            {QStringLiteral("NotaFiscal"),
             TPF_ConsultaComum::DeclararNotaFiscal(u"TPF_ConsultaComum.NotaFiscalVariant", QStringLiteral("ID"), false, variante)},
            {QStringLiteral("Equipe"), TPF_ConsultaEspecifica::DeclararEquipe(variante ? 3 : 0)},
        };
        for (const auto &[nome, d] : casos) {
            const QString erro = preparar(d);
            if (!erro.isEmpty())
                falhas << QStringLiteral("%1 %2: %3").arg(variante).arg(nome, erro);
        }
    }
    venda->VendedorExterno = externo;
    venda->PDV()->PermiteDevolucaoOutraEmpresa = permite;
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n\n")).toStdString();
}

// What the screens and the callers rely on in the declarations: caption,
// the result column and its conversion, the columns in their order and the
// automatic search.
TEST(CatalogoDeclaracoesTest, TheLookupsDeclareTheirCaptionsColumnsAndResults)
{
    using R = TResultadoConsulta;
    struct Caso {
        const char *nome;
        const char *caption;
        const char *resultado;
        R tipo;
        QStringList colunas;
        bool automatica = false;
    };
    const QList<Caso> casos{
        {"TPF_Consulta.PedidoCompraUltimoPorProdutoAberto", "Ultimas entradas do produto em aberto", "ID", R::Inteiro,
         {"NRO_PEDIDO", "RAZAO_SOCIAL", "DATA_EMISSAO", "DATA_PREVISAO", "DATA_SAIDA_ENTRADA", "QUANTIDADE", "VALOR_UNITARIO"}},
        {"TPF_Consulta.PedidoVendaUltimoNroPedido", "Ultimas Vendas", "NRO_PEDIDO", R::TextoZero,
         {"FK_EMPRESA", "NRO_PEDIDO", "RAZAO_SOCIAL", "DATA_EMISSAO", "DATA_SAIDA_ENTRADA", "TOTAL_PEDIDO"}},
        {"TPF_Consulta.ItensGarantiaVenda", "Itens do Pedido", "NRO_ID", R::Inteiro, {"ID", "DESCRICAO", "NRO_SERIE"}},
        {"TPF_Consulta.PedidoNumeroPedido", "Trocas e Devoluções", "NRO_PEDIDO", R::Inteiro,
         {"ID", "NRO_PEDIDO", "RAZAO_SOCIAL", "DATA_SAIDA_ENTRADA", "TOTAL_PEDIDO"}},
        {"TPF_Consulta.PedidoEncomenda", "Selecione uma Encomenda", "ID", R::Inteiro,
         {"NRO_PEDIDO", "RAZAO_SOCIAL", "DATA_EMISSAO", "DATA_PREVISAO", "TOTAL_PEDIDO", "LKP_STATUS_ENCOMENDA", "STATUS",
          "LKP_STATUS_VENDA", "OBSERVACAO"}},
        {"TPF_Consulta.CFOP_Codigo", "Consulta de CFOP", "CFOP", R::Texto, {"ID", "CFOP", "NATUREZA_OPERACAO"}},
        {"TPF_Consulta.CEST", "Consulta de CEST", "CODIGO", R::Texto, {"CODIGO", "LKP_DESCRICAO"}},
        {"TPF_Consulta.Cidade", "Consulta de Cidade", "CODIGO_MUNICIPIO", R::Inteiro, {"CODIGO_MUNICIPIO", "MUNICIPIO", "UF"}},
        {"TPF_Consulta.EnquadramentoIPI", "Consulta de Enquadramento Legal do IPI", "CODIGO", R::Inteiro,
         {"CODIGO", "GRUPO_CST", "DESCRICAO"}},
        {"TPF_Consulta.NotaItemCreditoSimples", "Consulta de itens com Crédito Simples Nacional", "LKP_NFI", R::Inteiro,
         {"LKP_NFI", "NRO_NOTA", "RAZAO_SOCIAL", "DATA_EMISSAO"}},
        {"TPF_Consulta.RTC_CST", "Consulta de CST de IBS/CBS", "CST", R::Texto, {"CST", "CST_DESCRICAO", "CCLASSTRIB"}, true},
        {"TPF_Consulta.RTC_cClassTrib", "Consulta de cClassTrib de IBS/CBS", "CCLASSTRIB", R::Texto,
         {"CCLASSTRIB", "Descricao", "CST"}, true},
        {"TPF_Consulta.CadContas", "Consulta de Contas", "CadCtaId", R::Inteiro, {"CadCtaId", "CadCtaNome"}},
        {"TPF_Consulta.CadContasItemCtsApagar", "Consulta de Contas item", "LKP_CODIGO_ITEM", R::Texto,
         {"CadCtaId", "CadCtaNome", "LKP_CODIGO_ITEM", "CadCtaItNome"}},
        {"TPF_Consulta.Caixa", "Consulta de Caixa", "ID", R::Inteiro,
         {"ABERTURA_DATA_HORA", "FECHAMENTO_DATA_HORA", "UsrAberNome", "COD_TERMINAL"}},
        {"TPF_Consulta.Cheques", "Consulta de Cheques", "ID", R::Inteiro,
         {"NRO_CHEQUE", "LKP_BANCO", "EMITENTE", "DATA_EMISSAO", "DATA_VENCTO", "VALOR"}},
        {"TPF_Consulta.ContaCorrente", "Consulta da Conta Corrente", "ID", R::Inteiro,
         {"ID", "DESCRICAO", "AGENCIA", "NUMERO_CONTA"}},
        {"TPF_ConsultaComum.ClassificacaoFiscalResultClass", "Consulta de Classificação Fiscal", "CLASSIFICACAO", R::Texto,
         {"CODIGO", "CLASSIFICACAO", "Descricao_String"}},
        {"TPF_ConsultaComum.EmpresaUnificada", "Consulta de Grupo de Estoque", "DESCRICAO", R::Texto, {"DESCRICAO", "RAZAO"}},
        {"TPF_ConsultaComum.EstoqueUnificado", "Consulta de Estoque Unificado", "UNIFICADO", R::Texto,
         {"UNIFICADO", "PRODUTO", "MASTER"}},
        {"TPF_ConsultaComum.NotaFiscalVariant", "Consulta de Nota Fiscal", "ID", R::Variante,
         {"NRO_NOTA", "LKP_MODELO", "LKP_SERIE", "LKP_TP_DESCRICAO", "NRO_PEDIDO", "LKP_EMPRESA", "LKP_CADASTRO_NOME",
          "DATA_EMISSAO", "TOTAL_NOTA"}},
        {"TPF_ConsultaEspecifica.Anexo", "Anexos", "ID", R::Inteiro, {"DESCRICAO", "LKP_USUARIO", "LKP_MOMENTO"}, true},
        {"TPF_ConsultaEspecifica.MensalidadeReajuste", "Pesquisa - Reajustes de Mensalidade", "ID", R::Inteiro,
         {"cliente", "servico", "usuario", "dh_ultima_mensalidade_gerada", "data_hora_reajuste", "valor_anterior",
          "valor_reajustado", "percentual"}},
        {"TPF_ConsultaEspecifica.Suporte", "Consulta de Atendimentos", "ID", R::Inteiro,
         {"ID", "LKP_USUARIO", "LKP_FANTASIA", "DATA_INICIAL", "DATA_FINAL", "FK_PROTOCOLO", "PROBLEMA", "SOLUCAO"}},
    };
    for (const Caso &c : casos) {
        const TLinhaCatalogo &l = TCatalogo::Linha(QString::fromUtf8(c.nome));
        const TConsultaDeclarada d = TCatalogo::Declarar(l);
        EXPECT_EQ(d.Definicao.FormCaption, QString::fromUtf8(c.caption) + QStringLiteral(" - [ESC] para sair")) << c.nome;
        EXPECT_EQ(d.Definicao.FieldResult, QString::fromUtf8(c.resultado)) << c.nome;
        EXPECT_EQ(l.Tipo, c.tipo) << c.nome;
        EXPECT_EQ(d.ConsultaAutomatico, c.automatica) << c.nome;
        QStringList campos;
        for (const TConsultaColuna &col : d.Colunas)
            campos << col.Field;
        EXPECT_EQ(campos, c.colunas) << c.nome;
    }
}


} // namespace
