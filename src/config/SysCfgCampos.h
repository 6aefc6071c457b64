#pragma once
// The settings of the configuration tree as data: for each node, its fields
// with the column that fills them, the reader and the default. The loader
// fills the nodes from these tables; the steps that are more than copying a
// column stay in the loader's code.

#include "config/SysCfg.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <type_traits>
#include <vector>

// How a column is read.
enum class TLeitorCfg {
    SimNao,         // true for exactly "S"; a missing column gives the default
    Inteiro,        // null gives 0; a missing column gives 0
    Real,           // null gives 0; a missing column gives 0
    Texto,          // null gives ""; a missing column gives the default
    TextoMaiusculo, // Texto, upper-cased
    Direto,         // read as it is (null stays null); a missing column raises
};

template <class N>
struct TCampoCfg {
    QString Campo;  // the field's name in the tree (sub-node fields as "Kind.Field")
    QString Coluna; // the column that fills it
    TLeitorCfg Leitor = TLeitorCfg::Inteiro;
    QVariant Padrao;
    std::function<void(N &, const QVariant &)> Gravar;
    std::function<QVariant(const N &)> Ler;
};

template <class N>
using TTabelaCfg = std::vector<TCampoCfg<N>>;

namespace SysCfgCampos {

template <class T>
T deVariant(const QVariant &v)
{
    if constexpr (std::is_same_v<T, bool>)
        return v.toBool();
    else if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, double>)
        return v.toDouble();
    else if constexpr (std::is_same_v<T, QTime>)
        return v.toTime();
    else if constexpr (std::is_same_v<T, QVariant>)
        return v;
    else
        return static_cast<T>(v.toLongLong()); // integers, enumerations, ordinal bytes (low byte)
}

template <class T>
QVariant paraVariant(const T &x)
{
    if constexpr (std::is_enum_v<T>)
        return QVariant(int(x));
    else if constexpr (std::is_same_v<T, quint8>)
        return QVariant(int(x));
    else if constexpr (std::is_same_v<T, QVariant>)
        return x;
    else
        return QVariant::fromValue(x);
}

template <class N, class T>
TCampoCfg<N> campo(const char *pCampo, const char *pColuna, T N::*pMembro, TLeitorCfg pLeitor, QVariant pPadrao = {})
{
    return {QString::fromLatin1(pCampo), QString::fromLatin1(pColuna), pLeitor, std::move(pPadrao),
            [pMembro](N &n, const QVariant &v) { n.*pMembro = deVariant<T>(v); },
            [pMembro](const N &n) { return paraVariant(n.*pMembro); }};
}

template <class N, class S, class T>
TCampoCfg<N> campo(const char *pCampo, const char *pColuna, S N::*pSub, T S::*pMembro, TLeitorCfg pLeitor,
                   QVariant pPadrao = {})
{
    return {QString::fromLatin1(pCampo), QString::fromLatin1(pColuna), pLeitor, std::move(pPadrao),
            [pSub, pMembro](N &n, const QVariant &v) { (n.*pSub).*pMembro = deVariant<T>(v); },
            [pSub, pMembro](const N &n) { return paraVariant((n.*pSub).*pMembro); }};
}

} // namespace SysCfgCampos

// PARAMETROS
const TTabelaCfg<TSysCfgGeral> &CamposGeral();
const TTabelaCfg<TSysCfgGeralDefault> &CamposGeralDefault();
const TTabelaCfg<TSysCfgGeralVenda> &CamposGeralVenda();
const TTabelaCfg<TSysCfgGeralVendaPDV> &CamposGeralVendaPDV();
const TTabelaCfg<TSysCfgGeralCompra> &CamposGeralCompra();
const TTabelaCfg<TSysCfgGeralFiscal> &CamposGeralFiscal();
const TTabelaCfg<TSysCfgGeralFiscalNFE> &CamposGeralFiscalNFE();
const TTabelaCfg<TSysCfgGeralFinanceiroCtaReceber> &CamposCtaReceber();
const TTabelaCfg<TSysCfgGeralFinanceiroCtaPagar> &CamposCtaPagar();
const TTabelaCfg<TSysCfgGeralModeloCodigoBarra> &CamposModeloCB();
const TTabelaCfg<TSysCfgENolvex> &CamposENolvex();
const TTabelaCfg<TSysCfgPonto> &CamposPonto();
const TTabelaCfg<TSysCfgConsignacao> &CamposConsignacao();
const TTabelaCfg<TSysCfgGeralEncomenda> &CamposEncomenda();
const TTabelaCfg<TSysCfgOrdemProducao> &CamposOrdemProducao();
const TTabelaCfg<TSysCfgSistemaFlex> &CamposSistemaFlex();
const TTabelaCfg<TSysCfgOS> &CamposOS();
const TTabelaCfg<TSysCfgModuloComodato> &CamposComodato();

// TIPO_PEDIDO, PARAMETROS_VALOR_VENDA
const TTabelaCfg<TSysCfgTipoPedido> &CamposTipoPedido();
const TTabelaCfg<TSysCfgValorVenda> &CamposValorVenda();

// The company statement and the company's PARAMETROS_IMPRESSO row
const TTabelaCfg<TSysCfgEmpresa> &CamposEmpresa();
const TTabelaCfg<TSysCfgEmpresa> &CamposEmpresaImpresso();
const TTabelaCfg<TSysCfgEmpresaVenda> &CamposEmpresaVenda();
const TTabelaCfg<TSysCfgEmpresaFiscal> &CamposEmpresaFiscal();
const TTabelaCfg<TSysCfgEmpresaFiscalNotaFiscal> &CamposEmpresaNotaFiscal();
const TTabelaCfg<TSysCfgEmpresaFiscalSAT> &CamposEmpresaSAT();
const TTabelaCfg<TSysCfgEmpresaFiscalNFe> &CamposEmpresaNFe();
const TTabelaCfg<TSysCfgEmpresaFiscalNFCe> &CamposEmpresaNFCe();
const TTabelaCfg<TSysCfgEmpresaFiscalServico> &CamposEmpresaNFSE();
const TTabelaCfg<TSysCfgEmpresaFiscalMDFe> &CamposEmpresaMDFe();
const TTabelaCfg<TSysCfgEmpresaEstoque> &CamposEmpresaEstoque();
const TTabelaCfg<TSysCfgEmpresaIFood> &CamposEmpresaIFood();
const TTabelaCfg<TSysCfgEmpresaSiteMercado> &CamposEmpresaSiteMercado();
const TTabelaCfg<TSysCfgEmpresaWhatsApp> &CamposEmpresaWhatsApp();
const TTabelaCfg<TSysCfgEmpresaImpressao> &CamposEmpresaImpressao();

// Groups with a statement of their own
const TTabelaCfg<TSysCfgEmpresaSPED> &CamposEmpresaSPED();
const TTabelaCfg<TSysCfgEmpresaSPEDPC> &CamposEmpresaSPEDPC();
const TTabelaCfg<TSysCfgEmpresaFrete> &CamposEmpresaFrete();
const TTabelaCfg<TSysCfgEmpresaFreteSigep> &CamposFreteSigep();
const TTabelaCfg<TSysCfgEmpresaFreteIntelipost> &CamposFreteIntelipost();
const TTabelaCfg<TSysCfgEmpresaFreteDLog> &CamposFreteDLog();
const TTabelaCfg<TSysCfgEmpresaMensalidade> &CamposEmpresaMensalidade();
const TTabelaCfg<TSysCfgEmpresaProcessoVenda> &CamposProcessoVenda();

// Columns of PARAMETROS_IMPRESSO that the company row statement names, in
// table order, without duplicates.
QStringList ColunasParametrosImpresso();

// Every column of PARAMETROS that the tables above read.
QStringList ColunasParametros();
