#include "data/BasePesquisaPaginadaToast.h"

#include "data/BasePesquisaPaginada.h"

namespace {
TBasePesquisaPaginadaToast::TApresentador GApresentador;
}

void TBasePesquisaPaginadaToast::SetApresentador(TApresentador pApresentador)
{
    GApresentador = std::move(pApresentador);
}

bool TBasePesquisaPaginadaToast::ApresentadorLigado()
{
    return bool(GApresentador);
}

TBasePesquisaPaginadaToast::TBasePesquisaPaginadaToast(QObject *AOwner, TBasePesquisaPaginada *pPesquisa)
    : QObject(AOwner), FPesquisa(pPesquisa)
{
    if (!pPesquisa)
        return;
    pPesquisa->OnBeforeCarregarProximaPagina = [this](QObject *s) { BeforeCarregarProximaPagina(s); };
    pPesquisa->OnAfterCarregarProximaPagina = [this](QObject *s) { AfterCarregarProximaPagina(s); };
}

void TBasePesquisaPaginadaToast::Show()
{
    FVisivel = true;
    if (GApresentador)
        GApresentador(parent(), true);
}

void TBasePesquisaPaginadaToast::Hide()
{
    FVisivel = false;
    if (GApresentador)
        GApresentador(parent(), false);
}

void TBasePesquisaPaginadaToast::BeforeCarregarProximaPagina(QObject *)
{
    if (FPesquisa && !FPesquisa->OnPrimeiraPagina())
        Show();
}

void TBasePesquisaPaginadaToast::AfterCarregarProximaPagina(QObject *)
{
    if (FPesquisa && FPesquisa->OnPrimeiraPagina() && !FVisivel)
        return;
    Hide();
}

QRect TBasePesquisaPaginadaToast::Posicao(const QRect &pAreaCliente)
{
    const int x = qMax(pAreaCliente.left() + (pAreaCliente.width() - Largura) / 2, pAreaCliente.left());
    const int y = qMax(pAreaCliente.top() + pAreaCliente.height() - DistanciaBase - Altura, pAreaCliente.top());
    return QRect(x, y, Largura, Altura);
}
