#include "lookup/queries/PF_PedidoProcesso.h"

#include "common/ConfiguracaoTipos.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The channel groups of PEDIDO.ORIGEM and the switch of each.
struct TGrupoOrigem {
    std::initializer_list<int> Origens;
    bool TSysCfgEmpresaProcessoVenda::*Chave;
};
const TGrupoOrigem kGrupos[] = {
    {{TPedOr_NolvexServer, TPedOr_QuirelServer, TPedOr_FarmaciaServer}, &TSysCfgEmpresaProcessoVenda::ControlaERP},
    {{TPedOr_PDV, TPedOr_Gourmet, TPedOr_Farmacia}, &TSysCfgEmpresaProcessoVenda::ControlaCaixa},
    {{TPedOr_Tablet, TPedOr_GourmetMobile, TPedOr_VendasExternas}, &TSysCfgEmpresaProcessoVenda::ControlaMobile},
    {{TPedOr_ECommerce, TPedOr_Marketplace}, &TSysCfgEmpresaProcessoVenda::ControlaECommerce},
};

TSysCfgEmpresaProcessoVenda &processoVenda(int pEmpresa)
{
    return *GSysCfg()->Empresa(pEmpresa)->ProcessoVenda();
}

int posicao(const std::vector<TProcessosVendaOrdem> &pLista, TTipoControleProcessoVenda pTipo)
{
    const auto it = std::find_if(pLista.begin(), pLista.end(), [pTipo](const auto &p) { return p.Tipo == pTipo; });
    return it == pLista.end() ? -1 : int(it - pLista.begin());
}

int lerPedido(int pPedidoID, const QString &pCampo, int pNulo)
{
    const QVariant v = TBaseDadosPadrao::BD()->GetLookup(pPedidoID, QStringLiteral("ID"), QStringLiteral("PEDIDO"), pCampo);
    return v.isNull() ? pNulo : v.toInt();
}

} // namespace

const QString &TPF_PedidoProcesso::MensagemSemProcessos()
{
    static const QString m = QStringLiteral("Processos de Venda não cadastrados para a empresa do pedido!");
    return m;
}

int TPF_PedidoProcesso::GetPedidoOrigem(int pPedidoID) { return lerPedido(pPedidoID, QStringLiteral("ORIGEM"), -1); }

int TPF_PedidoProcesso::GetPedidoEmpresa(int pPedidoID) { return lerPedido(pPedidoID, QStringLiteral("FK_EMPRESA"), 0); }

bool TPF_PedidoProcesso::SistemaControlaProcesso(int pPedidoID, int pEmpresa, int pOrigem)
{
    if (pOrigem < 0)
        pOrigem = GetPedidoOrigem(pPedidoID);
    if (pEmpresa < 0)
        pEmpresa = GetPedidoEmpresa(pPedidoID);
    for (const TGrupoOrigem &g : kGrupos)
        if (std::find(g.Origens.begin(), g.Origens.end(), pOrigem) != g.Origens.end())
            return processoVenda(pEmpresa).*g.Chave;
    return false;
}

QString TPF_PedidoProcesso::FiltroOrigem(int pEmpresa, const QString &pCampoPedOrig, bool pReverso)
{
    const TSysCfgEmpresaProcessoVenda &cfg = processoVenda(pEmpresa);
    const QString compara = pReverso ? QStringLiteral(" ('S' = ") : QStringLiteral(" ('N' = ");
    QString filtro;
    for (const TGrupoOrigem &g : kGrupos) {
        QStringList origens;
        for (int o : g.Origens)
            origens << QString::number(o);
        const QString chave = cfg.*g.Chave ? QStringLiteral("'S'") : QStringLiteral("'N'");
        TPF_DataBase::Filtro(filtro,
                             QStringLiteral("((") + pCampoPedOrig + QStringLiteral(" in(") + origens.join(QLatin1Char(','))
                                 + QStringLiteral(")) and ") + compara + chave + QStringLiteral(")") + QStringLiteral(")"),
                             false);
    }
    return filtro;
}

QString TPF_PedidoProcesso::FiltraPedidoProcessoOrigem(int pEmpresa, const QString &pCampoPedOrig)
{
    return FiltroOrigem(pEmpresa, pCampoPedOrig, false);
}

QString TPF_PedidoProcesso::FiltraPedidoProcessoOrigemReverso(int pEmpresa, const QString &pCampoPedOrig)
{
    return FiltroOrigem(pEmpresa, pCampoPedOrig, true);
}

const std::vector<TProcessosVendaOrdem> &TPF_PedidoProcesso::Processos(int EmpresaID)
{
    const std::vector<TProcessosVendaOrdem> &lista = processoVenda(EmpresaID).ProcessosVendaOrdem;
    if (lista.empty())
        throw TExceptionValidacao(MensagemSemProcessos());
    return lista;
}

TProcessosVendaOrdem TPF_PedidoProcesso::PedidoProcessoAtualInfo(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                                 const TProcessosVendaOrdem &pSenaoEncontrar)
{
    const auto &lista = Processos(EmpresaID);
    const int i = posicao(lista, ProcessoAtual);
    return i < 0 ? pSenaoEncontrar : lista[std::size_t(i)];
}

TProcessosVendaOrdem TPF_PedidoProcesso::PedidoProcessoAnterior(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                                const TProcessosVendaOrdem &pSenaoEncontrar)
{
    TProcessosVendaOrdem inicial = pSenaoEncontrar;
    inicial.Tipo = TTpCtrlPrVn_ProcessoInicial;
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial)
        return inicial;
    const auto &lista = Processos(EmpresaID);
    const int i = posicao(lista, ProcessoAtual);
    if (i < 0)
        return pSenaoEncontrar;
    return i == 0 ? inicial : lista[std::size_t(i - 1)];
}

TProcessosVendaOrdem TPF_PedidoProcesso::PedidoProcessoProximo(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                               const TProcessosVendaOrdem &pSenaoEncontrar)
{
    const auto &lista = Processos(EmpresaID);
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial)
        return lista.front();
    const int i = posicao(lista, ProcessoAtual);
    if (i < 0)
        return pSenaoEncontrar;
    return lista[std::size_t(std::min(i + 1, int(lista.size()) - 1))];
}

TArrayProcessos TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(int EmpresaID,
                                                                      TTipoControleProcessoVenda ProcessoAtual,
                                                                      bool pRetornaProcInicial)
{
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial)
        return {TTpCtrlPrVn_ProcessoInicial};
    const auto &lista = Processos(EmpresaID);
    int i = posicao(lista, ProcessoAtual);
    if (i < 0)
        i = int(lista.size()) - 1;
    TArrayProcessos validos{ProcessoAtual};
    for (; i >= 0; --i) {
        const TProcessosVendaOrdem &p = lista[std::size_t(i)];
        if (p.Tipo == ProcessoAtual || p.Utiliza == TUtlProcVenda_Nao)
            continue;
        validos.push_back(p.Tipo);
        if (p.Utiliza == TUtlProcVenda_Obrigatorio)
            return validos;
    }
    if (pRetornaProcInicial)
        validos.push_back(TTpCtrlPrVn_ProcessoInicial);
    return validos;
}

TArrayProcessosInt TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(int EmpresaID,
                                                                         TTipoControleProcessoVenda ProcessoAtual)
{
    const TArrayProcessos passos = PedidoProcessosAnterioresValidos(EmpresaID, ProcessoAtual, true);
    return TArrayProcessosInt(passos.begin(), passos.end());
}
