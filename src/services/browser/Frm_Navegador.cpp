#include "services/browser/Frm_Navegador.h"

#include "services/browser/UnifiedBrowser.h"

#include <QVBoxLayout>

TFrm_Navegador::TFrm_Navegador(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("Frm_Navegador"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Pnl_MapaView = new QWidget(this);
    Pnl_MapaView->setObjectName(QStringLiteral("Pnl_MapaView"));
    raiz->addWidget(Pnl_MapaView, 1);
    auto *painel = new QVBoxLayout(Pnl_MapaView);
    painel->setContentsMargins(0, 0, 0, 0);
    FUnifiedBrowser = new T_UnifiedBrowser(this, false, Pnl_MapaView);
    painel->addWidget(FUnifiedBrowser, 1);
    FUnifiedBrowser->SetAddressChange([this](const QString &pUrl) {
        if (pUrl != QLatin1String("about:blank") && FAbrir) {
            FUrl = pUrl;
            FAbrir = false;
        }
    });
}

void TFrm_Navegador::carregar(const QString &pUrl)
{
    FUnifiedBrowser->LoadURL(pUrl);
}

void TFrm_Navegador::SetURL(const QString &pUrl)
{
    FHistorico = FHistorico.mid(0, FPosicao + 1);
    FHistorico << pUrl;
    FPosicao = int(FHistorico.size()) - 1;
    carregar(pUrl);
}

void TFrm_Navegador::Abrir(const QString &pUrl)
{
    FClosing = false;
    FAbrir = true;
    SetURL(pUrl);
}

void TFrm_Navegador::BackPage()
{
    if (FPosicao > 0)
        carregar(FHistorico.at(--FPosicao));
}

void TFrm_Navegador::NextPage()
{
    if (FPosicao + 1 < FHistorico.size())
        carregar(FHistorico.at(++FPosicao));
}

void TFrm_Navegador::DestroyBrowser()
{
    FClosing = true;
}
