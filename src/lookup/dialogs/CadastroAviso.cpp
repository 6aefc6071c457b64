#include "lookup/dialogs/CadastroAviso.h"

#include "common/DadosGerais.h"
#include "shell/Login.h"
#include "ui/PF_Interface.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString aguarde(int pSegundos) { return QStringLiteral("Aguarde... (%1)").arg(pSegundos); }

// The title, the text and the button, in that order.
void montar(QWidget *pPai, QPlainTextEdit *&pMemo, QPushButton *&pBotao)
{
    auto *coluna = new QVBoxLayout(pPai);
    auto *titulo = new QLabel(QStringLiteral("Aviso!"), pPai);
    titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    QFont f = titulo->font();
    f.setPointSize(14);
    f.setBold(true);
    titulo->setFont(f);
    coluna->addWidget(titulo);
    pMemo = new QPlainTextEdit(pPai);
    pMemo->setObjectName(QStringLiteral("Mm_Aviso"));
    pMemo->setReadOnly(true);
    coluna->addWidget(pMemo, 1);
    pBotao = new QPushButton(QStringLiteral("Confirmar"), pPai);
    pBotao->setObjectName(QStringLiteral("Btn_Confirmar"));
    coluna->addWidget(pBotao);
}

} // namespace

TContagemAviso::TContagemAviso(QPushButton *pBotao, QObject *pDono) : QObject(pDono), FBotao(pBotao)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

void TContagemAviso::Definir(int pSegundos)
{
    FSegundos = pSegundos;
    FBotao->setEnabled(false);
    FBotao->setText(aguarde(pSegundos));
}

void TContagemAviso::Iniciar() { FTimer->start(); }

void TContagemAviso::Tick()
{
    --FSegundos;
    if (FSegundos > 0) {
        FBotao->setText(aguarde(FSegundos));
        return;
    }
    FBotao->setText(QStringLiteral("Confirmar"));
    FBotao->setEnabled(true);
    FTimer->stop();
}

// ---------------------------------------------------------------- classic

TfOtr_CadastroAviso::TfOtr_CadastroAviso(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_CadastroAviso"));
    setWindowTitle(QStringLiteral("Aviso"));
    montar(this, Mm_Aviso, Btn_Confirmar);
    FContagem = new TContagemAviso(Btn_Confirmar, this);
    Btn_Confirmar->setEnabled(false);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { done(1); });
    resize(520, 320);
}

void TfOtr_CadastroAviso::FormShow(QObject *Sender)
{
    FContagem->Iniciar();
    TModalEscurecer::FormShow(Sender);
}

// ---------------------------------------------------------------- touch

TfOtr_CadastroAvisoFMX::TfOtr_CadastroAvisoFMX(QWidget *pOwner) : TModalFullScreenFMX(pOwner)
{
    setObjectName(QStringLiteral("fOtr_CadastroAvisoFMX"));
    auto *raiz = new QVBoxLayout(this);
    auto *conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("ScaledLayout1"));
    conteudo->setMaximumSize(640, 420);
    raiz->addWidget(conteudo, 0, Qt::AlignCenter);
    montar(conteudo, Mm_Aviso, Btn_Confirmar);
    Btn_Confirmar->setMinimumHeight(60);
    FContagem = new TContagemAviso(Btn_Confirmar, this);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] {
        if (Btn_Confirmar->isEnabled())
            FecharComAnimacao(1);
    });
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

void TfOtr_CadastroAvisoFMX::Definir(int pSegundos)
{
    FContagem->Definir(pSegundos);
    if (pSegundos < 1) {
        Btn_Confirmar->setEnabled(true);
        Btn_Confirmar->setText(QStringLiteral("Confirmar"));
    }
}

void TfOtr_CadastroAvisoFMX::FormShow(QObject *Sender)
{
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    if (!Btn_Confirmar->isEnabled())
        FContagem->Iniciar();
    TModalFullScreenFMX::FormShow(Sender);
}

void TfOtr_CadastroAvisoFMX::reject()
{
    // Esc does nothing while the notice still counts down.
    if (Btn_Confirmar->isEnabled())
        TModalFullScreenFMX::reject();
}

// ---------------------------------------------------------------- entry points

void T_CadastroAviso::Execute(const QString &pAviso, int pSegundos)
{
    if (pAviso.trimmed().isEmpty())
        return;
    if (T_Login::LayoutPDVNewTouch() && T_Login::LayoutPDVNewTouch()() && DadosGerais->SistemaTouchNew()) {
        T_CadastroAvisoFMX::Execute(pAviso, pSegundos);
        return;
    }
    TfOtr_CadastroAviso f;
    f.Mm_Aviso->setPlainText(pAviso);
    f.FContagem->Definir(pSegundos);
    TPF_Interface::SetupInterface(&f);
    f.ShowModal();
}

void T_CadastroAvisoFMX::Execute(const QString &pAviso, int pSegundos)
{
    if (pAviso.trimmed().isEmpty())
        return;
    TfOtr_CadastroAvisoFMX f;
    f.Mm_Aviso->setPlainText(pAviso);
    f.Definir(pSegundos);
    f.ShowModal();
}
