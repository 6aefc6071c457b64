// Order lookups whose columns, filters and result depend on their arguments
// and on the sales configuration.

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "common/DadosGerais.h"
#include "config/SysCfgVenda.h"
#include "lookup/catalog/PF_Consulta.h"
#include "platform/db/Field.h"

namespace {

const QString kNumero = QStringLiteral("(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))");

const char *const kSQLPedido =
    "select\r  Ped.ID,Ped.FK_EMPRESA , Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, "
    "Ped.STATUS, Ped.NRO_FICHA,\r  Cad.RAZAO_SOCIAL,\r  TpPed.DESCRICAO, \r  Ter.COD_TERMINAL\rfrom PEDIDO Ped\rinner join "
    "CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on (TpPed.ID = "
    "Ped.FK_TIPO_PEDIDO)\rleft  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)";

const char *const kSQLPedidoVendedor =
    "select\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, "
    "Ped.NRO_FICHA,\r  Cad.RAZAO_SOCIAL,\r  TpPed.DESCRICAO, \r  (CadVend.RAZAO_SOCIAL)VENDEDOR,\r  "
    "(CadVendExt.RAZAO_SOCIAL)VENDEDOR_EXTERNO,\r  Ter.COD_TERMINAL\rfrom PEDIDO Ped\rinner join CADASTRO    Cad   on "
    "(Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join CADASTRO  "
    "     CadVend   on (CadVend.ID = Ped.FK_VENDEDOR)\rleft  join CADASTRO       CadVendExt on (CadVendExt.ID = "
    "Ped.FK_VENDEDOR_EXTERNO)\rleft  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)";

const char *const kSQLComodato =
    "select DISTINCT\r  Ped.ID,\r  Ped.FK_EMPRESA , \r  Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
    "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,\r  Cad.RAZAO_SOCIAL,\r  TpPed.DESCRICAO, \r  Ter.COD_TERMINAL\rfrom "
    "PEDIDO Ped\rinner join CADASTRO           Cad   on (Cad  .ID = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO        TpPed "
    "on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join Terminal           Ter   on (Ter  .ID = Ped.FK_TERMINAL)\rleft  join "
    "COMODATO_MOVIMENTO Mov   on (Ped  .ID = Mov.FK_MOV_VENDA)\rinner join PEDIDO_ITEM        Itm   on (Ped  .ID = "
    "Itm.FK_PEDIDO)\rinner join PRODUTO            Pro   on (Pro  .ID = Itm.FK_PRODUTO)\rinner join PRODUTO_COMODATO   "
    "Com   on (Pro  .ID = Com.FK_PRODUTO_COMODATO)";

bool outraEmpresa()
{
    TSysCfg *cfg = GSysCfg();
    return !cfg || cfg->Geral()->Venda()->PDV()->PermiteDevolucaoOutraEmpresa == TPDE_Sim;
}

} // namespace

TArrayOfConsultaColuna TPF_Consulta::ColunasVendedor()
{
    TSysCfg *cfg = GSysCfg();
    if (cfg && cfg->Geral()->Venda()->VendedorExterno)
        return TCatalogo::Colunas({{"Vendedor", "VENDEDOR", 300}, {"Vendedor Externo", "VENDEDOR_EXTERNO", 300}});
    if (cfg && cfg->Geral()->Venda()->VendedorObrigatorio)
        return TCatalogo::Colunas({{"Vendedor", "VENDEDOR", 300}});
    return {};
}

QString TPF_Consulta::NumeroOrdem()
{
    return QStringLiteral("Ped.DATA_EMISSAO desc, ") + kNumero + QStringLiteral(" desc, Ped.NRO_Pedido desc");
}

void TPF_Consulta::TextoStatusPedido(nx::db::Field *pCampo, QString &pTexto, bool)
{
    static const QStringList textos{QStringLiteral("Digitação"), QStringLiteral("Aberto"), QStringLiteral("Baixado"),
                                    QStringLiteral("Cancelado"), QStringLiteral("Faturado")};
    const int v = pCampo->IsNull() ? -1 : pCampo->AsInteger();
    pTexto = v >= 0 && v < textos.size() ? textos[v] : QStringLiteral("INDEFINIDO");
}

TConsultaDeclarada TPF_Consulta::DeclararPedido(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                                const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    TConsultaDeclarada d;
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    d.Definicao.SQLSelect = QString::fromUtf8(kSQLPedido);
    d.Definicao.SQLFiltro = pWhere.Texto;
    d.Definicao.SQLFiltroValores = pWhere.Valores;
    d.Definicao.SQLOrdem = NumeroOrdem();
    d.Definicao.FieldResult = pCampoRetorno.isEmpty() ? QStringLiteral("ID") : pCampoRetorno;
    d.ConsultaAutomatico = pConsultaAutomatica;
    if (outraEmpresa())
        d.Colunas << TConsultaColuna{QStringLiteral("Empresa"), QStringLiteral("FK_EMPRESA"), 50};
    d.Colunas << TConsultaColuna{QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50};
    if (pExibeTipo)
        d.Colunas << TConsultaColuna{QStringLiteral("Tipo Pedido"), QStringLiteral("DESCRICAO"), 70};
    d.Colunas << TCatalogo::Colunas({{"Razão social", "RAZAO_SOCIAL", 250},
                                     {"Nr. Ficha", "NRO_FICHA", 50},
                                     {"Dt. Emissão", "DATA_EMISSAO", 75},
                                     {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                                     {"Total", "TOTAL_PEDIDO", 60},
                                     {"Nro. Caixa", "COD_TERMINAL", 60},
                                     {"Status", "STATUS", 70}});
    if (pAddFiltro)
        d.Filtros = TCatalogo::Filtros({{"Razão social", "T", "Cad.RAZAO_SOCIAL"},
                                        {"Nro. Pedido", "I", "(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))", "NRO_PEDIDO"},
                                        {"Ficha", "T", "Ped.NRO_FICHA"},
                                        {"Data Entrada/Saida", "D", "Ped.DATA_SAIDA_ENTRADA"}});
    return d;
}

QVariant TPF_Consulta::Pedido(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                              const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    TConsultaGenerica c;
    c.Preencher(DeclararPedido(pTitulo, pWhere, pAddFiltro, pCampoRetorno, pConsultaAutomatica, pExibeTipo));
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::VarianteZero);
}

// The shortcuts glue the caller's text to their own condition, as callers
// write it with its own connector ("and Ped.STATUS = :S").
int TPF_Consulta::PedidoVenda(const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    return Pedido(QStringLiteral("Pedido de Venda"), TLookupCondicao(QStringLiteral("TpPed.TIPO = 0 ") + pWhere.Texto, pWhere.Valores),
                  true, QStringLiteral("ID"), pConsultaAutomatica, false)
        .toInt();
}

QVariant TPF_Consulta::PedidoCompra(const TLookupCondicao &pWhere, const QString &pCampoRetorno)
{
    return Pedido(QStringLiteral("Pedido de Compra"),
                  TLookupCondicao(QStringLiteral("TpPed.TIPO = 1 ") + pWhere.Texto, pWhere.Valores), true, pCampoRetorno,
                  false, false);
}

int TPF_Consulta::PedidoCompraFornecedor(int pFornecedor)
{
    return Pedido(QStringLiteral("Pedido de Compra"),
                  TLookupCondicao(QStringLiteral("Ped.FK_CADASTRO = :FORNECEDOR"), {{QStringLiteral("FORNECEDOR"), pFornecedor}}),
                  true, QStringLiteral("ID"), false, false)
        .toInt();
}

int TPF_Consulta::PedidoEmissaoPropria(const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    return Pedido(QStringLiteral("Pedido Emissão Própria"),
                  TLookupCondicao(QStringLiteral("(TpPed.NOTA_FISCAL_IMPRIME = 'S') ") + pWhere.Texto, pWhere.Valores), true,
                  QStringLiteral("ID"), pConsultaAutomatica, false)
        .toInt();
}

int TPF_Consulta::PedidoCupom(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.PedidoCupom");
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    if (!pAddFiltro)
        d.Filtros.clear();
    TConsultaGenerica c;
    c.Preencher(d);
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

int TPF_Consulta::PedidoNotaFiscal(const TLookupCondicao &pWhere)
{
    TConsultaGenerica c;
    c.Preencher(TCatalogo::Declarar(u"TPF_Consulta.PedidoNotaFiscal"));
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

TConsultaDeclarada TPF_Consulta::DeclararPedidoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere,
                                                        bool pAddFiltro, const QString &pCampoRetorno)
{
    TConsultaDeclarada d = DeclararPedido(pTitulo, pWhere, false, pCampoRetorno, false, false);
    d.Definicao.SQLSelect = QString::fromUtf8(kSQLPedidoVendedor);
    // Without the company column: this statement does not read it.
    if (!d.Colunas.isEmpty() && d.Colunas.first().Field == QLatin1String("FK_EMPRESA"))
        d.Colunas.removeFirst();
    d.Colunas << ColunasVendedor();
    if (pAddFiltro)
        d.Filtros = TCatalogo::Filtros({{"Razão social", "T", "Cad.RAZAO_SOCIAL"},
                                        {"Nro. Pedido", "I", "(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))", "NRO_PEDIDO"},
                                        {"Ficha", "T", "Ped.NRO_FICHA"}});
    return d;
}

int TPF_Consulta::PedidoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                 const QString &pCampoRetorno)
{
    TConsultaGenerica c;
    c.Preencher(DeclararPedidoVendedor(pTitulo, pWhere, pAddFiltro, pCampoRetorno));
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

TConsultaDeclarada TPF_Consulta::DeclararPedidoComodato(const TLookupCondicao &pWhere)
{
    TConsultaDeclarada d = DeclararPedido(QStringLiteral("Pedidos com Comodato"), {}, true, QStringLiteral("NRO_PEDIDO"),
                                          false, false);
    d.Definicao.SQLSelect = QString::fromUtf8(kSQLComodato);
    d.Definicao.SQLFiltro = JuntarCondicoes({QStringLiteral("(Mov.FK_MOV_VENDA IS NULL)\r and (TpPed.TIPO = 0)"), pWhere.Texto});
    d.Definicao.SQLFiltroValores = pWhere.Valores;
    return d;
}

int TPF_Consulta::PedidoComodato(const TLookupCondicao &pWhere)
{
    TConsultaGenerica c;
    c.Preencher(DeclararPedidoComodato(pWhere));
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

double TPF_Consulta::PedidoDevolucaoVendaPdv(const TLookupCondicao &pWhere, bool pFiltro)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.PedidoDevolucaoVendaPdv");
    if (!pFiltro)
        d.Filtros.clear();
    TConsultaGenerica c;
    c.Preencher(d);
    c.AdicionarCondicao(pWhere);
    const QVariant v = TCatalogo::Executar(c, TResultadoConsulta::Variante);
    return v.isValid() && !v.isNull() ? v.toDouble() : 0;
}

// ---- orders by card number, with payments and sellers

namespace {

int empresaAtual()
{
    return DadosGerais ? DadosGerais->EmpresaID() : 0;
}

void removerColuna(TArrayOfConsultaColuna &pColunas, QLatin1String pCampo)
{
    pColunas.removeIf([pCampo](const TConsultaColuna &c) { return c.Field == pCampo; });
}

// The seller columns go before the situation, which stays last.
void inserirVendedores(TArrayOfConsultaColuna &pColunas)
{
    qsizetype i = 0;
    while (i < pColunas.size() && pColunas[i].Field != QLatin1String("LKP_PEDIDO_SITUACAO"))
        ++i;
    for (const TConsultaColuna &c : TPF_Consulta::ColunasVendedor())
        pColunas.insert(i++, c);
}

int executarComStatus(const TConsultaDeclarada &pD, const TLookupCondicao &pWhere,
                      TResultadoConsulta pTipo = TResultadoConsulta::Inteiro)
{
    TConsultaGenerica c;
    c.Preencher(pD);
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("STATUS"), &TPF_Consulta::TextoStatusPedido);
    return TCatalogo::Executar(c, pTipo).toInt();
}

} // namespace

TConsultaDeclarada TPF_Consulta::DeclararPedidoFicha(QStringView pNome, const QString &pTitulo, bool pAddFiltro,
                                                     bool pNroFicha)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    if (!pNroFicha) {
        removerColuna(d.Colunas, QLatin1String("NRO_FICHA"));
        d.Filtros.removeIf([](const TConsultaFiltro &f) { return f.Field == QLatin1String("NRO_FICHA"); });
    }
    if (!pAddFiltro)
        d.Filtros.clear();
    if (pNome.endsWith(u"Vendedor"))
        inserirVendedores(d.Colunas);
    return d;
}

int TPF_Consulta::PedidoNroFicha(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return executarComStatus(DeclararPedidoFicha(u"TPF_Consulta.PedidoNroFicha", pTitulo, pAddFiltro, pNroFicha), pWhere);
}

int TPF_Consulta::PedidoNroFichaVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                         bool pNroFicha)
{
    return executarComStatus(
        DeclararPedidoFicha(u"TPF_Consulta.PedidoNroFichaVendedor", pTitulo, pAddFiltro, pNroFicha), pWhere);
}

int TPF_Consulta::PedidoAbertoPgto(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                   bool pNroFicha)
{
    return executarComStatus(DeclararPedidoFicha(u"TPF_Consulta.PedidoAbertoPgto", pTitulo, pAddFiltro, pNroFicha),
                             pWhere);
}

int TPF_Consulta::PedidoAbertoPgtoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                           bool pNroFicha)
{
    return executarComStatus(
        DeclararPedidoFicha(u"TPF_Consulta.PedidoAbertoPgtoVendedor", pTitulo, pAddFiltro, pNroFicha), pWhere);
}

// ---- last purchases and sales

namespace {

int ultimasCompras(QStringView pNome, int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogo::Inteiro(pNome, {},
                              {{QStringLiteral("QTDE"), pQtdePedido},
                               {QStringLiteral("PRODUTO"), pProdutoId},
                               {QStringLiteral("EMPRESA"), pEmpresa != 0 ? pEmpresa : empresaAtual()}});
}

} // namespace

int TPF_Consulta::PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return ultimasCompras(u"TPF_Consulta.PedidoCompraUltimoPorProduto", pProdutoId, pQtdePedido, pEmpresa);
}

int TPF_Consulta::PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return ultimasCompras(u"TPF_Consulta.PedidoCompraUltimoPorProdutoAberto", pProdutoId, pQtdePedido, pEmpresa);
}

TConsultaDeclarada TPF_Consulta::DeclararUltimasVendas(QStringView pNome, int pProdutoId, int pQtdePedido,
                                                       const TLookupCondicao &pWhere)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome, {{QStringLiteral("QTDE"), pQtdePedido}});
    QStringList c;
    if (!outraEmpresa()) {
        c << QStringLiteral("Ped.FK_EMPRESA = :EMPRESA");
        d.Definicao.SQLFiltroValores.insert(QStringLiteral("EMPRESA"), empresaAtual());
        removerColuna(d.Colunas, QLatin1String("FK_EMPRESA"));
    }
    if (pProdutoId != 0) {
        c << QStringLiteral("PedIt.FK_PRODUTO = :PRODUTO");
        d.Definicao.SQLFiltroValores.insert(QStringLiteral("PRODUTO"), pProdutoId);
    }
    QString filtro;
    for (const QString &parte : c)
        filtro = JuntarCondicoes({filtro, parte});
    d.Definicao.SQLFiltro = JuntarCondicoes({filtro, d.Definicao.SQLFiltro, pWhere.Texto});
    for (auto it = pWhere.Valores.cbegin(); it != pWhere.Valores.cend(); ++it)
        d.Definicao.SQLFiltroValores.insert(it.key(), it.value());
    return d;
}

int TPF_Consulta::PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const TLookupCondicao &pWhere)
{
    return TCatalogo::Executar(
               DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoPorProduto", pProdutoId, pQtdePedido, pWhere),
               TResultadoConsulta::Inteiro)
        .toInt();
}

QString TPF_Consulta::PedidoVendaUltimoNroPedido(int pQtdePedido, const TLookupCondicao &pWhere)
{
    return TCatalogo::Executar(DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoNroPedido", 0, pQtdePedido, pWhere),
                               TResultadoConsulta::TextoZero)
        .toString();
}

int TPF_Consulta::PedidoVendaUltimoIDPedido(int pQtdePedido, const TLookupCondicao &pWhere)
{
    return TCatalogo::Executar(DeclararUltimasVendas(u"TPF_Consulta.PedidoVendaUltimoIDPedido", 0, pQtdePedido, pWhere),
                               TResultadoConsulta::Inteiro)
        .toInt();
}

// ---- returns, special orders, items, joins, payments

namespace {

int devolucoes(QStringView pNome, const TLookupCondicao &pWhere, bool pFiltro, const QString &pTitulo = {})
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    if (!pTitulo.isEmpty())
        d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    if (!pFiltro)
        d.Filtros.clear();
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

} // namespace

int TPF_Consulta::PedidoDevolucaoVendaPdvID(const TLookupCondicao &pWhere, bool pFiltro)
{
    return devolucoes(u"TPF_Consulta.PedidoDevolucaoVendaPdvID", pWhere, pFiltro);
}

int TPF_Consulta::PedidoNumeroPedido(const TLookupCondicao &pWhere, bool pFiltro)
{
    return devolucoes(u"TPF_Consulta.PedidoNumeroPedido", pWhere, pFiltro);
}

int TPF_Consulta::PedidoDevolucaoSimplesVendaPdvID(const TLookupCondicao &pWhere, bool pFiltro, bool pTrocaSimples)
{
    return devolucoes(u"TPF_Consulta.PedidoDevolucaoSimplesVendaPdvID", pWhere, pFiltro,
                      pTrocaSimples ? QString() : QStringLiteral("Trocas e Devoluções Completa"));
}

void TPF_Consulta::TextoStatusEncomenda(nx::db::Field *pCampo, QString &pTexto, bool)
{
    static const QStringList textos{QStringLiteral("Aguardando"), QStringLiteral("Entregue"),
                                    QStringLiteral("Cancelado")};
    const int v = pCampo->IsNull() ? -1 : pCampo->AsInteger();
    pTexto = v >= 0 && v < textos.size() ? textos[v] : QStringLiteral("INDEFINIDO");
}

int TPF_Consulta::PedidoEncomenda(const TLookupCondicao &pWhere)
{
    TConsultaGenerica c;
    c.Preencher(TCatalogo::Declarar(u"TPF_Consulta.PedidoEncomenda"));
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    c.AddGetText(QStringLiteral("LKP_STATUS_VENDA"), &TextoStatusPedido);
    c.AddGetText(QStringLiteral("LKP_STATUS_ENCOMENDA"), &TextoStatusEncomenda);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

int TPF_Consulta::PedidoItem(int pPedidoId, const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.PedidoItem", {{QStringLiteral("PEDIDO"), pPedidoId}});
    d.ConsultaAutomatico = pConsultaAutomatica;
    if (pConsultaAutomatica)
        d.Filtros.clear();
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

TConsultaDeclarada TPF_Consulta::DeclararPedidoJuncao(const QString &pTitulo, const TLookupCondicao &pWhere,
                                                      bool pAddFiltro, const QString &pCampoRetorno,
                                                      bool pConsultaAutomatica)
{
    TConsultaDeclarada d = DeclararPedido(pTitulo, pWhere, pAddFiltro, pCampoRetorno, pConsultaAutomatica, true);
    for (TConsultaColuna &c : d.Colunas)
        if (c.Field == QLatin1String("DESCRICAO"))
            c = TConsultaColuna{QStringLiteral("Tipo de Pedido"), c.Field, 150};
    return d;
}

QVariant TPF_Consulta::PedidoJuncao(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                    const QString &pCampoRetorno, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    c.Preencher(DeclararPedidoJuncao(pTitulo, pWhere, pAddFiltro, pCampoRetorno, pConsultaAutomatica));
    c.AddGetText(QStringLiteral("STATUS"), &TextoStatusPedido);
    return TCatalogo::Executar(c, TResultadoConsulta::VarianteZero);
}

namespace {

int pedidosComPagamentos(QStringView pNome, const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                         TFiltroPadrao *pFiltroPadrao, bool pVendedor)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    TArrayOfConsultaFiltro notaFiscal;
    if (pVendedor) {
        inserirVendedores(d.Colunas);
        notaFiscal << d.Filtros.takeLast();
    }
    if (!pAddFiltro)
        d.Filtros.clear();
    TConsultaGenerica c;
    c.Preencher(d);
    c.AdicionarCondicao(pWhere);
    c.AddGetText(QStringLiteral("STATUS"), &TPF_Consulta::TextoStatusPedido);
    if (pAddFiltro) {
        if (pVendedor) {
            // The status options, "Todos" chosen by default; then the search by
            // the order's first invoice that is not cancelled.
            c.PopulaCmbBox(QStringLiteral("Status|Faturado"), QStringLiteral("Ped.STATUS = 4"), false, true);
            c.PopulaCmbBox(QStringLiteral("Status|Baixado"), QStringLiteral("Ped.STATUS = 2"), false, false);
            c.PopulaCmbBox(QStringLiteral("Status|Cancelado"), QStringLiteral("Ped.STATUS = 3"), false, false);
            c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
            for (const TConsultaFiltro &f : notaFiscal)
                c.AddFiltro(f.Descricao, f.Field, f.FieldSQL, f.TipoFiltro);
        }
        c.setFiltroPadrao(pFiltroPadrao);
    }
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

} // namespace

int TPF_Consulta::PedidoPgto(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                             TFiltroPadrao *pFiltroPadrao)
{
    return pedidosComPagamentos(u"TPF_Consulta.PedidoPgto", pTitulo, pWhere, pAddFiltro, pFiltroPadrao, false);
}

int TPF_Consulta::PedidoPgtoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                     TFiltroPadrao *pFiltroPadrao)
{
    return pedidosComPagamentos(u"TPF_Consulta.PedidoPgtoVendedor", pTitulo, pWhere, pAddFiltro, pFiltroPadrao, true);
}

int TPF_Consulta::PedidoRemessa(int pCliente)
{
    return Pedido(QStringLiteral("Pedido de Remessa"),
                  TLookupCondicao(QStringLiteral("TpPed.TIPO = 11 and Ped.FK_CADASTRO = :CLIENTE"),
                                  {{QStringLiteral("CLIENTE"), pCliente}}),
                  true, QStringLiteral("ID"), false, false)
        .toInt();
}
