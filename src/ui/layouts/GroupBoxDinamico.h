#pragma once
// A group box that folds to its caption strip and opens again when the
// strip is clicked. Sections of the registration and order forms use it
// ("- Pesquisa Avançada" open, "+ Pesquisa Avançada" closed); the layout
// editor opens a section while it moves a control inside it.

#include "platform/widgets/Containers.h"

#include <QHash>
#include <QPointer>

#include <functional>

enum TpOriantacao { orVertical, orHorizontal };
enum TpAbertoAuto { clkTopo, clkEsquerda, clkNone };

class TGroupBoxDinamico : public nx::widgets::GroupBox {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TGroupBoxDinamico(QWidget *AOwner = nullptr);

    QString CaptionAberto() const { return FCaptionGroupAberto; }
    void setCaptionAberto(const QString &pValue);
    QString CaptionFechado() const { return FCaptionGroupFechado; }
    void setCaptionFechado(const QString &pValue);
    int TamanhoAberto() const { return FTamanhoAberto; }
    void setTamanhoAberto(int pValue);
    int TamanhoFechado() const { return FTamanhoFechado; }
    void setTamanhoFechado(int pValue);
    TpOriantacao AberturaOrientacao() const { return FOrientacao; }
    void setAberturaOrientacao(TpOriantacao pValue);
    TpAbertoAuto AbertoAuto() const { return FAbertoAuto; }
    void setAbertoAuto(TpAbertoAuto pValue) { FAbertoAuto = pValue; }
    // Opens or closes: size and caption, then OnOpen/OnClose, then the
    // children (hidden buttons come back with their remembered visibility).
    bool Aberto() const { return FAbertoDefault; }
    void setAberto(bool pValue);

    // Toggles by the current size: a box as large as TamanhoAberto closes.
    void ExibirDadosGroupBox();
    void HabilitarAllTabStop(bool pEnabled);

    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void atualizarCaption();
    void atualizarTamanho();
    int tamanhoAtual() const;
    void estadoFilhos(bool pVisivel);

    QHash<QWidget *, bool> FComponentList;
    QString FCaptionGroupAberto;
    QString FCaptionGroupFechado;
    int FTamanhoAberto = 180;
    int FTamanhoFechado = 17;
    bool FAbertoDefault = true;
    TpOriantacao FOrientacao = orVertical;
    TpAbertoAuto FAbertoAuto = clkTopo;
    bool FVisivel = true;
    bool FReaplicando = false;
};
