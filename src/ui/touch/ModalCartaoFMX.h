#pragma once
// The full-screen dialogs of the touch interface: a black veil over the
// whole primary screen and a white card in its middle, both fading in when
// the dialog shows and out when it closes. Closing with a value starts the
// fade-out and the dialog ends with that value once the veil has faded;
// a second close while fading is ignored. A close request of the window
// itself (Esc, the window manager) closes with the dialog's negative value
// and is refused as such, so the dialog always fades out.

#include "util/PF_Geral.h"

#include <QDialog>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QVBoxLayout;
class TFMXView;

class TModalCartaoFMX : public QDialog {
    Q_OBJECT
public:
    // pValorNegativo: the answer of Esc and of a window close request.
    TModalCartaoFMX(int pValorNegativo, QWidget *pOwner = nullptr);
    ~TModalCartaoFMX() override;

    // Starts the fade-out; the modal run ends with pValor after it.
    void Fechar(int pValor);
    bool Fechando() const { return FClosing; }
    // The answer the dialog will end with.
    int Resultado() const { return FResult; }

    // A close request of the window: refused, the dialog fades out with its
    // negative value.
    void reject() override;

    QWidget *Vw_BlackBackground = nullptr;
    TFMXView *Ll_Content = nullptr;
    QPropertyAnimation *Fa_BackGroundIn = nullptr;
    QPropertyAnimation *Fa_BackGroundOut = nullptr;
    QPropertyAnimation *Fa_ContentIn = nullptr;
    QPropertyAnimation *Fa_ContentOut = nullptr;

protected:
    // The card's layout, for the descendant's rows.
    QVBoxLayout *Cartao() const { return FCartao; }
    // Sizes the card's contents before it fades in.
    virtual void DimensionarConteudo() {}
    // The dialog about to fade in (the defaults are set already).
    virtual void AoAbrir() {}
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    int FResult;
    bool FClosing = false;

private:
    void Posicionar();

    const int FValorNegativo;
    QGraphicsOpacityEffect *FOpacidadeVeu = nullptr;
    QGraphicsOpacityEffect *FOpacidadeCartao = nullptr;
    QVBoxLayout *FCartao = nullptr;
};

// Keeps the one live dialog of a class: the previous one is freed first.
template <typename T>
T *NovaInstanciaFMX(QPointer<T> &atual)
{
    delete atual.data();
    atual = new T(nullptr);
    return atual.data();
}
