#include "ui/layouts/GroupBoxDinamico.h"

#include "platform/widgets/Edits.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>

TGroupBoxDinamico::TGroupBoxDinamico(QWidget *AOwner) : nx::widgets::GroupBox(AOwner)
{
    resize(350, 180);
}

void TGroupBoxDinamico::setCaptionAberto(const QString &pValue)
{
    FCaptionGroupAberto = pValue;
    atualizarCaption();
}

void TGroupBoxDinamico::setCaptionFechado(const QString &pValue)
{
    FCaptionGroupFechado = pValue;
    atualizarCaption();
}

void TGroupBoxDinamico::setTamanhoAberto(int pValue)
{
    FTamanhoAberto = pValue;
    atualizarTamanho();
}

void TGroupBoxDinamico::setTamanhoFechado(int pValue)
{
    FTamanhoFechado = pValue;
    atualizarTamanho();
}

void TGroupBoxDinamico::setAberturaOrientacao(TpOriantacao pValue)
{
    FOrientacao = pValue;
    atualizarTamanho();
}

void TGroupBoxDinamico::atualizarCaption()
{
    setTitle(FAbertoDefault ? FCaptionGroupAberto : FCaptionGroupFechado);
}

void TGroupBoxDinamico::atualizarTamanho()
{
    const int tamanho = FAbertoDefault ? FTamanhoAberto : FTamanhoFechado;
    // Inside a layout the box asks for its size; placed by hand it takes it.
    const bool emLayout = parentWidget() && parentWidget()->layout();
    if (FOrientacao == orVertical) {
        if (emLayout)
            setFixedHeight(tamanho);
        resize(width(), tamanho);
    } else {
        if (emLayout)
            setFixedWidth(tamanho);
        resize(tamanho, height());
    }
}

int TGroupBoxDinamico::tamanhoAtual() const
{
    return FOrientacao == orVertical ? height() : width();
}

void TGroupBoxDinamico::setAberto(bool pValue)
{
    FAbertoDefault = pValue;
    atualizarTamanho();
    atualizarCaption();
    if (pValue) {
        if (OnOpen)
            OnOpen(this);
        estadoFilhos(true);
    } else {
        if (OnClose)
            OnClose(this);
        estadoFilhos(false);
    }
}

// Children hidden by the form stay hidden: closing remembers what each
// showed, opening gives it back. Only buttons are hidden while closed; the
// smaller box covers the rest.
void TGroupBoxDinamico::estadoFilhos(bool pVisivel)
{
    if (pVisivel == FVisivel)
        return;
    FReaplicando = true;
    const auto filhos = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pVisivel) {
        FComponentList.clear();
        for (QWidget *w : filhos) {
            if (w->isWindow())
                continue;
            FComponentList.insert(w, !w->isHidden());
            if (qobject_cast<QPushButton *>(w))
                w->hide();
        }
    } else {
        for (QWidget *w : filhos) {
            if (w->isWindow())
                continue;
            w->setVisible(FComponentList.value(w, true));
        }
    }
    FReaplicando = false;
    FVisivel = pVisivel;
}

void TGroupBoxDinamico::ExibirDadosGroupBox()
{
    if (tamanhoAtual() == FTamanhoAberto) {
        setAberto(false);
    } else {
        setAberto(true);
    }
}

void TGroupBoxDinamico::HabilitarAllTabStop(bool pEnabled)
{
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w))
            w->setFocusPolicy(pEnabled ? Qt::StrongFocus : Qt::ClickFocus);
}

void TGroupBoxDinamico::mouseReleaseEvent(QMouseEvent *event)
{
    nx::widgets::GroupBox::mouseReleaseEvent(event);
    if (FAbertoAuto == clkNone || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if ((FOrientacao == orVertical && FAbertoAuto == clkTopo && p.y() < 15)
        || (FOrientacao == orHorizontal && FAbertoAuto == clkEsquerda && p.x() < 15))
        ExibirDadosGroupBox();
}

// A control added to or removed from the box takes the box's state.
void TGroupBoxDinamico::childEvent(QChildEvent *event)
{
    nx::widgets::GroupBox::childEvent(event);
    if (FReaplicando || (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildRemoved))
        return;
    if (event->type() == QEvent::ChildRemoved)
        FComponentList.remove(static_cast<QWidget *>(event->child()));
    if (!FAbertoDefault && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(
            this,
            [this, filho = QPointer<QObject>(event->child())] {
                auto *w = qobject_cast<QPushButton *>(filho.data());
                if (w && !FAbertoDefault && w->parentWidget() == this) {
                    FComponentList.insert(w, !w->isHidden());
                    w->hide();
                }
            },
            Qt::QueuedConnection);
}
