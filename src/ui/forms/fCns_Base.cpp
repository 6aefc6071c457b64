#include "ui/forms/fCns_Base.h"

#include "data/BasePesquisaPaginada.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "ui/PF_Interface.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

TfCns_Base::TfCns_Base(QWidget *pPai) : nx::widgets::Form(pPai)
{
    auto *raiz = new QVBoxLayout(this);
    Pnl_Cabecalho = new nx::widgets::Panel(this);
    Pnl_Cabecalho->setObjectName(QStringLiteral("Pnl_Cabecalho"));
    auto *barra = new QHBoxLayout(Pnl_Cabecalho);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addStretch();
    raiz->addWidget(Pnl_Cabecalho);
    FCorpo = new QVBoxLayout;
    raiz->addLayout(FCorpo, 1);
    StsBar_Status = new QStatusBar(this);
    StsBar_Status->setObjectName(QStringLiteral("StsBar_Status"));
    StsBar_Status->setSizeGripEnabled(false);
    Lbl_Status = new QLabel(StsBar_Status);
    Lbl_Status->setObjectName(QStringLiteral("Lbl_Status"));
    PrgBar_Status = new QProgressBar(StsBar_Status);
    PrgBar_Status->setObjectName(QStringLiteral("PrgBar_Status"));
    PrgBar_Status->setMaximumWidth(240);
    PrgBar_Status->hide();
    StsBar_Status->addWidget(Lbl_Status, 1);
    StsBar_Status->addPermanentWidget(PrgBar_Status);
    raiz->addWidget(StsBar_Status);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { TeclaPressionada(Sender, Key, Shift); };
    setKeyPreview(true);
}

nx::widgets::Button *TfCns_Base::AdicionarBotao(const QString &pNome, const QString &pCaption,
                                                std::function<void()> pAcao)
{
    auto *barra = qobject_cast<QHBoxLayout *>(Pnl_Cabecalho->layout());
    auto *botao = new nx::widgets::Button(pCaption, Pnl_Cabecalho);
    botao->setObjectName(pNome);
    botao->OnClick = [acao = std::move(pAcao)](QObject *) { acao(); };
    barra->insertWidget(barra->count() - 1, botao);
    return botao;
}

void TfCns_Base::Progresso(const QString &pMensagem, int pPos, int pMax)
{
    Lbl_Status->setText(pMensagem);
    PrgBar_Status->setVisible(pMax > 0);
    PrgBar_Status->setRange(0, qMax(pMax, 1));
    PrgBar_Status->setValue(qBound(0, pPos, qMax(pMax, 1)));
}

TAbsProgressEvent TfCns_Base::EventoProgresso()
{
    QPointer<TfCns_Base> self(this);
    return [self](QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao) {
        if (!self)
            return;
        self->Progresso(pMensagem, pPos, pMax);
        // The window keeps painting while a long task reports.
        QCoreApplication::processEvents();
    };
}

void TfCns_Base::DefinirPesquisa(TBasePesquisaPaginada *pConsulta, std::span<const TFiltroPesquisa> pFiltros,
                                 std::span<const TColunaGrade> pColunas, const QString &pFormCadastro,
                                 const QString &pCampoChave)
{
    FFormCadastro = pFormCadastro;
    FCampoChave = pCampoChave;
    FPesquisa = new TFrm_Pesquisa(pFiltros, pColunas, this);
    FPesquisa->DefinirConsulta(pConsulta);
    FPesquisa->OnCriterios = [this](TModoPesquisa pModo) { CriteriosPesquisa(pModo); };
    connect(FPesquisa, &TFrm_Pesquisa::registroEscolhido, this, [this] { AbrirRegistro(); });
    DefinirVisao(FPesquisa);
}

void TfCns_Base::DefinirVisao(QWidget *pVisao)
{
    while (QLayoutItem *item = FCorpo->takeAt(0)) {
        if (QWidget *w = item->widget(); w && w != pVisao)
            w->hide();
        delete item;
    }
    FCorpo->addWidget(pVisao);
}

void TfCns_Base::CriteriosPesquisa(TModoPesquisa) {}

void TfCns_Base::AbrirRegistro()
{
    if (!FPesquisa || FFormCadastro.isEmpty())
        return;
    const QVariant chave = FPesquisa->ValorAtual(FCampoChave);
    if (!chave.isNull())
        TPF_Interface::OpenFormSetLink(FFormCadastro, chave.toInt(), QVariant());
}

void TfCns_Base::showEvent(QShowEvent *event)
{
    nx::widgets::Form::showEvent(event);
    if (FMostrado || event->spontaneous())
        return;
    FMostrado = true;
    if (FPesquisa) {
        FPesquisa->AbrirModoPadrao();
        FPesquisa->FocarPrimeiroFiltro();
    }
}

void TfCns_Base::TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (FPesquisa) {
        FPesquisa->TeclaPressionada(Key);
        if (Key == 0)
            return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr,
                           FPesquisa ? FPesquisa->BotaoLimpar() : nullptr);
}
