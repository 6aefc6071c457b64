#pragma once
// A browser frame any form can place: a panel filled by the unified browser
// (a web page goes to the desktop's browser, simple HTML shows inside).
// Abrir opens an address and remembers, as FUrl, the first real address
// reached after it (never "about:blank"); the frame keeps its own history
// for BackPage and NextPage.

#include <QStringList>
#include <QWidget>

class T_UnifiedBrowser;

class TFrm_Navegador : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Navegador(QWidget *AOwner = nullptr);

    void Abrir(const QString &pUrl);
    void SetURL(const QString &pUrl);
    // Back and forward in the frame's history; nothing at its ends.
    void BackPage();
    void NextPage();
    void DestroyBrowser();

    QWidget *Pnl_MapaView = nullptr;
    T_UnifiedBrowser *FUnifiedBrowser = nullptr;
    QString FUrl;
    bool FAbrir = false;
    bool FClosing = false;

private:
    void carregar(const QString &pUrl);
    QStringList FHistorico;
    int FPosicao = -1;
};
