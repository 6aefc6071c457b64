#include "ui/dialogs/f_PopUpListEdit.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

Tf_PopUpListEdit::Tf_PopUpListEdit(QWidget *AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("f_PopUpListEdit"));
    resize(282, 123);
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto *painel = new QFrame(this);
    painel->setFrameShape(QFrame::Box);
    fora->addWidget(painel);
    auto *dentro = new QVBoxLayout(painel);
    lbl_txt1 = new QLabel(painel);
    lbl_txt1->setObjectName(QStringLiteral("lbl_txt1"));
    lbl_txt1->setAlignment(Qt::AlignCenter);
    lbl_txt1->setText(QStringList{
        QStringLiteral("Este campo aceita mais "),
        QStringLiteral("de um valor, contanto que"),
        QStringLiteral(" esteja separado por vírgula ',' ou espaço em branco ' '."),
        QStringLiteral("Ex.: '123, 456, 789 11'"),
        QString(),
        QStringLiteral("Ao adicionar o parâmetro 'OU' ou ';' "),
        QStringLiteral("irá retornar itens que tenha ao menos um "),
        QStringLiteral("dos parâmetros de busca."),
    }.join(u'\n'));
    dentro->addWidget(lbl_txt1);
}
