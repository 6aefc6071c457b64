#include "ui/dialogs/fOtr_Confirmacao.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfOtr_Confirmacao::TfOtr_Confirmacao(QWidget *AOwner) : TModalEscurecer(AOwner)
{
    setObjectName(QStringLiteral("fOtr_Confirmacao"));
    setWindowTitle(QStringLiteral("Confirmação"));
    resize(403, 112);

    auto *coluna = new QVBoxLayout(this);
    Lbl_Mensagem = new QLabel(this);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(17);
    Lbl_Mensagem->setFont(fonte);
    Lbl_Mensagem->setWordWrap(true);
    coluna->addWidget(Lbl_Mensagem);

    auto *opcoes = new QHBoxLayout;
    chk_Pedido = new QCheckBox(QStringLiteral("Excluir Pedido"), this);
    chk_Pedido->setObjectName(QStringLiteral("chk_Pedido"));
    chk_Conta = new QCheckBox(QStringLiteral("Excluir Conta"), this);
    chk_Conta->setObjectName(QStringLiteral("chk_Conta"));
    opcoes->addWidget(chk_Pedido);
    opcoes->addWidget(chk_Conta);
    opcoes->addStretch(1);
    coluna->addLayout(opcoes);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    Btn_Confirmar = new QPushButton(QStringLiteral("Sim"), this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Cancel = new QPushButton(QStringLiteral("Não"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton *b : {Btn_Confirmar, Btn_Cancel}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);

    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { done(1); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
    SetBotoesPadrao(Btn_Confirmar, Btn_Cancel);

    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfOtr_Confirmacao::FormShow(QObject *Sender)
{
    chk_Pedido->setChecked(false);
    chk_Conta->setChecked(false);
    TModalEscurecer::FormShow(Sender);
}
