#include "ui/dialogs/f_ShowMemoContent.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

Tf_ShowMemoContent::Tf_ShowMemoContent(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("f_ShowMemoContent"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(967, 474);

    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto *painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Pnl_Principal"));
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setStyleSheet(QStringLiteral("#Pnl_Principal { border: 1px solid rgb(72, 70, 68); border-radius: 8px; }"));
    fora->addWidget(painel);

    auto *grade = new QGridLayout(painel);
    RzLabel1 = new QLabel(QStringLiteral("Pressione [ESC] para fechar"), painel);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    QFont f15(QStringLiteral("Segoe UI"));
    f15.setPixelSize(15);
    RzLabel1->setFont(f15);
    RzLabel1->installEventFilter(this);
    lbl_exit = new QLabel(QStringLiteral("X"), painel);
    lbl_exit->setObjectName(QStringLiteral("lbl_exit"));
    QFont f24(QStringLiteral("Segoe UI"));
    f24.setPixelSize(24);
    lbl_exit->setFont(f24);
    lbl_exit->setCursor(Qt::PointingHandCursor);
    lbl_exit->installEventFilter(this);
    memo_main = new QPlainTextEdit(painel);
    memo_main->setObjectName(QStringLiteral("memo_main"));
    memo_main->setFrameShape(QFrame::NoFrame);
    memo_main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grade->addWidget(RzLabel1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grade->addWidget(lbl_exit, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(memo_main, 1, 0, 1, 2);
    grade->setRowStretch(1, 1);

    connect(memo_main, &QPlainTextEdit::textChanged, this, &Tf_ShowMemoContent::Limitar);
}

void Tf_ShowMemoContent::setMaxLength(int pMaximo)
{
    FMaxLength = pMaximo;
    Limitar();
}

void Tf_ShowMemoContent::Limitar()
{
    const QString texto = memo_main->toPlainText();
    if (FMaxLength <= 0 || texto.size() <= FMaxLength)
        return;
    QSignalBlocker bloqueio(memo_main);
    memo_main->setPlainText(texto.left(FMaxLength));
    memo_main->moveCursor(QTextCursor::End);
}

void Tf_ShowMemoContent::FormShow(QObject *Sender)
{
    QFont f = memo_main->font();
    f.setPointSize(10);
    memo_main->setFont(f);
    if (const QWidget *principal = QApplication::activeWindow(); principal && principal != this)
        move(principal->geometry().center() - rect().center());
    TModalEscurecer::FormShow(Sender);
}

bool Tf_ShowMemoContent::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == lbl_exit || watched == RzLabel1) && event->type() == QEvent::MouseButtonRelease) {
        reject();
        return true;
    }
    return TModalEscurecer::eventFilter(watched, event);
}
