#include "ui/dialogs/fOtr_MostraAtualizacoes.h"

#include "ui/PF_Mensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfOtr_MostraAtualizacoes::TfOtr_MostraAtualizacoes(QWidget *AOwner) : TModalEscurecer(AOwner)
{
    setObjectName(QStringLiteral("fOtr_MostraAtualizacoes"));
    setWindowTitle(QStringLiteral("Atualizações"));

    auto *coluna = new QVBoxLayout(this);
    RzLblMsg1 = new QLabel(QStringLiteral("Deseja visualizar as alterações dessa nova versão? "), this);
    RzLblMsg1->setObjectName(QStringLiteral("RzLblMsg1"));
    coluna->addWidget(RzLblMsg1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    struct Botao {
        QPushButton *&destino;
        const char *nome;
        QString texto;
        int resultado;
    };
    const Botao tabela[] = {
        {Btn_Sim, "Btn_Sim", QStringLiteral("Sim"), MsgBox::IDYES},
        {Btn_Nao, "Btn_Nao", QStringLiteral("Não"), MsgBox::IDNO},
        {Btn_MaisTarde, "Btn_MaisTarde", QStringLiteral("Lembrar Mais Tarde"), MsgBox::IDCANCEL},
    };
    for (const Botao &b : tabela) {
        b.destino = new QPushButton(b.texto, this);
        b.destino->setObjectName(QLatin1String(b.nome));
        b.destino->setAutoDefault(false);
        const int resultado = b.resultado;
        connect(b.destino, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
        botoes->addWidget(b.destino);
    }
    coluna->addLayout(botoes);
}

void TfOtr_MostraAtualizacoes::done(int r)
{
    TModalEscurecer::done(r == MsgBox::IDYES || r == MsgBox::IDNO ? r : int(MsgBox::IDCANCEL));
}
