#include "registry/products/Cns_ProdutoSaldo.h"

#include "common/DadosGerais.h"
#include "data/PF_DataBase.h"
#include "platform/rtl/Format.h"

namespace {

const QString CR = QStringLiteral("\r");
QString L(const char *p) { return QLatin1String(p); }

const QString kMascaraMoeda = QStringLiteral(",0.00");

int empresaLogada() { return DadosGerais ? DadosGerais->EmpresaID() : 0; }

// What the quotes or the orders on demand of the logged-in company hold of
// the product: the order types of kind pTipo that do not move stock but
// count it as an exit, orders not cancelled.
QString quantidadeEm(TSQLFiltro &f, int pTipo, bool pValidade)
{
    return L("(select coalesce(sum(case when ((TpPed.ESTOQUE_ENTRADA_SAIDA = 'E') and (Ped.STATUS in (2,4))) then "
             "PedIt.QUANTIDADE when ((TpPed.ESTOQUE_ENTRADA_SAIDA = 'S') and (Ped.STATUS <> 3 )) then "
             "(PedIt.QUANTIDADE * (1)) else 0 end),0) from PEDIDO_ITEM PedIt inner join PEDIDO Ped on (Ped.ID = "
             "PedIt.FK_PEDIDO) inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO) where PedIt.FK_PRODUTO = "
             "pr.id and Ped.FK_EMPRESA = ")
        + f.Parametro(empresaLogada()) + L(" and TpPed.TIPO = ") + QString::number(pTipo)
        + L(" and TpPed.GERA_ESTOQUE = 'N' and TpPed.ESTOQUE_ENTRADA_SAIDA = 'S'")
        + (pValidade ? L(" and (Ped.ORCAMENTO_PRAZO_VALIDADE >= CURRENT_DATE or Ped.ORCAMENTO_PRAZO_VALIDADE is null)")
                     : QString())
        + L(")");
}

constexpr int kTipoOrcamentoVenda = 8;
constexpr int kTipoEncomenda = 26;

} // namespace

// ---------------------------------------------------------------- balances

TCns_ProdutoSaldo::TCns_ProdutoSaldo(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase) {}

void TCns_ProdutoSaldo::LimpaFiltro()
{
    FEmpresaId = 0;
    FProdutoId = 0;
    FPedidoItemIgnorar = 0;
    FOSItemIgnorar = 0;
}

QString TCns_ProdutoSaldo::RetornaSQL()
{
    FItens = TSQLFiltro();
    const QString pedido = FItens.Parametro(FPedidoItemIgnorar);
    const QString os = FItens.Parametro(FOSItemIgnorar);
    return Montar(L("select (0)TIPO, Emp.ID ID_EMPRESA, Emp.FANTASIA LKP_EmpFantasia,") + CR
                      + L("(Select first 1 ProdEst.LOCAL_ESTOQUE from PRODUTO_ESTOQUE ProdEst where (Pr.ID = "
                          "ProdEst.FK_PRODUTO and ProdEst.FK_EMPRESA = Emp.ID)) LKP_Localizacao,")
                      + CR + L("Pr.DESCRICAO LKP_PrDescricao,") + CR
                      + L("(SELECT SALDO FROM SP_GET_PRODUTO_SALDO(Emp.ID, Pr.ID, ") + pedido + L(", ") + os
                      + L(")) SALDO") + CR + L("from CADASTRO Emp, PRODUTO Pr"),
                  L("where "));
}

void TCns_ProdutoSaldo::MontaFiltro(TSQLFiltro &f)
{
    // The item values were numbered first; the conditions go on from them.
    f.Valores = FItens.Valores;
    Condicao(f, L("Emp.CHK_EMPRESA = 'S'"));
    Condicao(f, L("Emp.STATUS = 1"));
    IgualSe(f, L("Emp.ID"), FEmpresaId);
    IgualSe(f, L("Pr.ID"), FProdutoId);
}

void TCns_ProdutoSaldo::AfterOpenDtSet()
{
    TBasePesquisaConsulta::AfterOpenDtSet();
    const int casas = TPF_DataBase::GetCasaDecimais(L("PEDIDO_ITEM"), L("QUANTIDADE"), Transaction());
    if (DadosGerais && casas >= DadosGerais->GeralCasasDecimais())
        Formato(L("SALDO"), L(",##0.") + QString(casas, QLatin1Char('0')));
}

TCns_EstoqueOrcamento::TCns_EstoqueOrcamento(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaConsulta(AOwner, pBase)
{
    Formato(L("Saldo_final"), kMascaraMoeda);
    // The free balance is worked out for display; the column holds 0.
    Exibir(L("Saldo_final"), [](const QVariant &pValor, const TLinha &pLinha) {
        if (pValor.isNull())
            return QString();
        const double livre =
            pLinha(L("SALDO")).toDouble() - pLinha(L("RESERVADO")).toDouble() - pLinha(L("ENCOMENDA")).toDouble();
        return nx::rtl::FormatFloat(kMascaraMoeda, livre);
    });
}

void TCns_EstoqueOrcamento::LimpaFiltro()
{
    FID = 0;
    FReferencia.clear();
    FCodigoBarras.clear();
    FDescricao.clear();
    FNroPedido.clear();
    FOrdem = 0;
}

QString TCns_EstoqueOrcamento::RetornaSQL()
{
    static const char *const ordens[] = {"order by pr.descricao", "order by 4", "order by pr.referencia", "order by pr.id"};
    FColunas = TSQLFiltro();
    TSQLFiltro &f = FColunas;
    const QString empresa = f.Parametro(empresaLogada());
    const QString reservado = quantidadeEm(f, kTipoOrcamentoVenda, true);
    const QString encomenda = quantidadeEm(f, kTipoEncomenda, false);
    const QString select =
        L("select pr.id, pr.referencia, pr.descricao,") + CR
        + L("(select first 1 codigo_barra from produto_codigo_barra prcb where prcb.fk_produto = pr.id)codigo_barra,") + CR
        + L("(select SALDO from SP_GET_PRODUTO_SALDO(") + empresa + L(", pr.id)) saldo,") + CR + reservado
        + L(" Reservado,") + CR + encomenda + L(" Encomenda,") + CR + L("(0)Saldo_final") + CR
        + L("from produto pr left join PRODUTO_CODIGO_BARRA PrCdBr on (Pr.ID = PrCdBr.FK_PRODUTO) left join PEDIDO_ITEM "
            "i on i.FK_PRODUTO = pr.ID left join PEDIDO p on p.ID = i.FK_PEDIDO");
    QString sql = Montar(select, L("where "));
    return sql + CR + L("group by 1,2,3") + CR + QLatin1String(ordens[FOrdem >= 0 && FOrdem < 4 ? FOrdem : 0]);
}

void TCns_EstoqueOrcamento::MontaFiltro(TSQLFiltro &f)
{
    f.Valores = FColunas.Valores;
    IgualSe(f, L("Pr.ID"), FID);
    TextoIgual(f, L("Pr.REFERENCIA"), FReferencia);
    if (!FDescricao.isEmpty())
        Condicao(f, L("Pr.DESCRICAO LIKE ") + f.Parametro(QLatin1Char('%') + FDescricao + QLatin1Char('%')));
    TextoIgual(f, L("PrCdBr.CODIGO_BARRA"), FCodigoBarras);
    TextoIgual(f, L("p.NRO_PEDIDO"), FNroPedido);
    Condicao(f, L("Pr.STATUS = 0"));
}

// ---------------------------------------------------------------- details

QString TCns_ProdutoCodigoBarra::RetornaSQL()
{
    return Montar(L("select PCB.* ,(PCC.ID)LKP_CODIGO_CAIXA") + CR + L("from PRODUTO_CODIGO_BARRA PCB") + CR
                      + L("left join PRODUTO_CODIGO_CAIXA PCC on (PCB.ID = PCC.FK_COD_BAR_CAIXA)"),
                  L("where "));
}

void TCns_ProdutoCodigoBarra::MontaFiltro(TSQLFiltro &f) { IgualSe(f, L("PCB.FK_PRODUTO"), FProdutoId); }

void TCns_ProdutoPreco::LimpaFiltro()
{
    TCns_ProdutoDetalhe::LimpaFiltro();
    FTabelaId = 0;
}

QString TCns_ProdutoPreco::RetornaSQL()
{
    return Montar(L("select Pr.ID, PrPc.FK_TABELA_PRECO, Tb.DESCRICAO LKP_TbDescricao, Pr.DESCRICAO LKP_PrDescricao, "
                    "PrPc.Valor,")
                      + CR
                      + L("(case when coalesce(Pr.ITENS_CAIXA, 0) = 0 then PrPc.VALOR else PrPc.VALOR * "
                          "Coalesce(Pr.ITENS_CAIXA,1) end) VALOR_CONVERSAO, PrUn.UTILIZA_BALANCA")
                      + CR + L("from PRODUTO_PRECO PrPc") + CR + L("inner join PRODUTO Pr on (Pr.ID = PrPc.FK_PRODUTO)")
                      + CR + L("inner join PRODUTO_UNIDADE PrUn on (PrUn.ID = Pr.FK_PRODUTO_UNIDADE)") + CR
                      + L("inner join TABELA_PRECO Tb on (Tb.ID = PrPc.FK_TABELA_PRECO and (Tb.STATUS = 0))"),
                  L("where "), L("Order by Tb.ID"));
}

void TCns_ProdutoPreco::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, L("Tb.ID"), FTabelaId);
    IgualSe(f, L("Pr.ID"), FProdutoId);
}

QString TCns_ProdutoFonecedor::RetornaSQL()
{
    return Montar(L("Select PrFr.FK_FORNECEDOR, PrFr.NRO_FABRICANTE, Fr.RAZAO_SOCIAL") + CR
                      + L("from PRODUTO_FORNECEDOR PrFr") + CR
                      + L("inner join CADASTRO FR on (FR.ID = PrFR.FK_FORNECEDOR)"),
                  L("where "), L("Order by  Fr.RAZAO_SOCIAL"));
}

void TCns_ProdutoFonecedor::MontaFiltro(TSQLFiltro &f) { IgualSe(f, L("PrFr.FK_PRODUTO"), FProdutoId); }
