#include "lookup/engine/Frm_Localizar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

TFrm_Search::TFrm_Search(QWidget *pParent) : QFrame(pParent)
{
    setObjectName(QStringLiteral("Frm_Search"));
    setFixedSize(234, 128);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#Frm_Search { background-color: #A6CAF0; }"));
    auto *coluna = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    Lbl_Caption = new QLabel(QStringLiteral("Localizar"), this);
    Img_Close = new QLabel(QStringLiteral("×"), this);
    Img_Close->setObjectName(QStringLiteral("Img_Close"));
    Img_Close->setCursor(Qt::PointingHandCursor);
    Img_Close->installEventFilter(this);
    topo->addWidget(Lbl_Caption, 1);
    topo->addWidget(Img_Close);
    coluna->addLayout(topo);
    PnContent = new QWidget(this);
    PnContent->setObjectName(QStringLiteral("PnContent"));
    PnContent->installEventFilter(this);
    coluna->addWidget(PnContent, 1);
    Lbl_Nota = new QLabel(QStringLiteral("[F3] para continuar a busca"), this);
    coluna->addWidget(Lbl_Nota);
}

void TFrm_Search::Img_CloseClick()
{
    if (QWidget *janela = window(); janela != this)
        janela->hide();
    if (OnWindowEvent)
        OnWindowEvent(0);
}

void TFrm_Search::mousePressEvent(QMouseEvent *event)
{
    // The system moves the window: no coordinates to track by hand.
    if (QWindow *janela = window()->windowHandle(); janela && janela->startSystemMove()) {
        window()->raise();
        return;
    }
    FArrastando = true;
    FInicioArrasto = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TFrm_Search::mouseMoveEvent(QMouseEvent *event)
{
    if (FArrastando && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - FInicioArrasto);
}

bool TFrm_Search::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Img_Close && event->type() == QEvent::MouseButtonRelease) {
        Img_CloseClick();
        return true;
    }
    if (watched == PnContent && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    if (watched == PnContent && event->type() == QEvent::MouseMove) {
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
