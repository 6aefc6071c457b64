#include "shell/forms/fCfg_StatusReplicacao.h"

#include "config/Cfg_StatusReplicacao.h"
#include "data/AbsMemDataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/IconFont.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/forms/AcaoClique.h"
#include "ui/forms/CamposFormulario.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

[[maybe_unused]] const bool Registrado = (TRegistroFormularios::Registrar(&TfCfg_StatusReplicacao::staticMetaObject), true);

constexpr int LarguraPainel = 350;
constexpr int AlturaPainel = 200;

// The texts of one panel: the field each label shows.
constexpr TCampoFormulario Rotulos[] = {
    {.Campo = "UST", .Nome = "Lbl_Status"},
    {.Campo = "Tipo", .Nome = "Lbl_Tipo"},
    {.Campo = "EnDescr", .Nome = "Lbl_Descricao"},
    {.Campo = "QTDE_NAOREPLICADO", .Nome = "Lbl_QtdeNaoReplicado"},
    {.Campo = "DATA_HORA_CONSULTA", .Nome = "Lbl_DataHora"},
};

QPixmap icone(uint pGlifo, const QColor &pCor)
{
    return nx::widgets::IconFont::icon(pGlifo, pCor, 32).pixmap(32, 32);
}

} // namespace

TfCfg_StatusReplicacao::TfCfg_StatusReplicacao(QWidget *pOwner) : TfCns_Base(pOwner)
{
    setObjectName(QStringLiteral("fCfg_StatusReplicacao"));
    setCaption(QStringLiteral("Status da Replicação"));
    resize(1050, 637);
    // The image list: a replication in trouble, a working one.
    FIcones[0] = icone(0xF071, QColor(0xC0, 0x39, 0x2B));
    FIcones[1] = icone(0xF058, QColor(0x27, 0xAE, 0x60));

    FStatus = new TCfg_StatusReplicacao(this);
    FStatus->SetOnProgrees([this](QObject *, const QString &, int pPos, int pMax, TProgressOperacao) {
        Progresso(pPos == pMax ? QStringLiteral("Status Atualizado") : QStringLiteral("Atualizando Status"), pPos, pMax);
        QCoreApplication::processEvents();
    });
    Btn_Atualizar = AdicionarBotao(QStringLiteral("Btn_Atualizar"), QStringLiteral("Atualizar"), [this] { Atualizar(); });

    const QScreen *tela = QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1050, 637);
    FColunas = qMax(1, area.width() / LarguraPainel);
    FLinhas = qMax(1, area.height() / AlturaPainel);

    FRolagem = new QScrollArea(this);
    FRolagem->setObjectName(QStringLiteral("Grd_Replicacao"));
    FRolagem->setWidgetResizable(true);
    FGrade = new QWidget(FRolagem);
    FLayoutGrade = new QGridLayout(FGrade);
    FLayoutGrade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FRolagem->setWidget(FGrade);
    DefinirVisao(FRolagem);

    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, TExcecaoAplicacao::Protegido(this, [this] {
                FTimer->stop();
                Atualizar();
            }));
}

TfCfg_StatusReplicacao::~TfCfg_StatusReplicacao() = default;

void TfCfg_StatusReplicacao::showEvent(QShowEvent *event)
{
    TfCns_Base::showEvent(event);
    if (FMostrado || event->spontaneous())
        return;
    FMostrado = true;
    Btn_Atualizar->setEnabled(false);
    FTimer->start();
}

void TfCfg_StatusReplicacao::Atualizar()
{
    Btn_Atualizar->setEnabled(false);
    auto fim = qScopeGuard([this] {
        Btn_Atualizar->setEnabled(true);
        QCoreApplication::processEvents();
    });
    FStatus->Fechar();
    montarPaineis();
    FStatus->BaixarArquivoJSON();
    FStatus->Abrir();
    montarPaineis();
}

void TfCfg_StatusReplicacao::montarPaineis()
{
    while (QLayoutItem *item = FLayoutGrade->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    TAbsMemDataSet *ds = FStatus->DataSet();
    if (!ds->Active())
        return;
    const int altura = qMax(AlturaPainel / 2, FRolagem->viewport()->height() / FLinhas - FLayoutGrade->spacing());
    for (int linha = 0; linha < ds->RecordCount(); ++linha) {
        QWidget *p = painel(linha);
        p->setFixedSize(LarguraPainel - FLayoutGrade->spacing(), altura);
        FLayoutGrade->addWidget(p, linha / FColunas, linha % FColunas);
    }
}

QWidget *TfCfg_StatusReplicacao::painel(int pLinha)
{
    auto *p = new nx::widgets::Panel(FGrade);
    p->setObjectName(QStringLiteral("Pnl_Replicacao%1").arg(pLinha + 1));
    p->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(p);
    auto *topo = new QHBoxLayout;
    auto *imagem = new QLabel(p);
    imagem->setObjectName(QStringLiteral("Img_Status"));
    topo->addWidget(imagem);
    auto *textos = new QVBoxLayout;
    for (const TCampoFormulario &r : Rotulos) {
        auto *l = new QLabel(p);
        l->setObjectName(QLatin1String(r.Nome));
        textos->addWidget(l);
    }
    topo->addLayout(textos, 1);
    layout->addLayout(topo);
    auto *contar = new nx::widgets::Panel(p);
    contar->setFrameShape(QFrame::StyledPanel);
    AoClicar(contar, TExcecaoAplicacao::Protegido(this, [this, pLinha] { ContarNaoReplicado(pLinha); }));
    contar->setObjectName(QStringLiteral("Pnl_ContarNaoReplicado"));
    auto *lc = new QHBoxLayout(contar);
    lc->addWidget(new QLabel(QStringLiteral("Contar registros não replicados"), contar), 0, Qt::AlignCenter);
    layout->addWidget(contar);
    mostrarPainel(p, pLinha);
    return p;
}

void TfCfg_StatusReplicacao::mostrarPainel(QWidget *pPainel, int pLinha)
{
    TAbsMemDataSet *ds = FStatus->DataSet();
    ds->setRecNo(pLinha + 1);
    for (const TCampoFormulario &r : Rotulos) {
        const nx::db::Field *f = ds->FindField(QLatin1String(r.Campo));
        pPainel->findChild<QLabel *>(QLatin1String(r.Nome))->setText(f ? f->DisplayText() : QString());
    }
    const nx::db::Field *ust = ds->FindField(QStringLiteral("UST"));
    const int status = ust && !ust->IsNull() ? ust->AsInteger() : -1;
    const int indice = status == 1 || status == 6 ? 1 : 0;
    auto *imagem = pPainel->findChild<QLabel *>(QStringLiteral("Img_Status"));
    imagem->setPixmap(FIcones[indice]);
    imagem->setProperty("Icone", indice);
}

void TfCfg_StatusReplicacao::ContarNaoReplicado(int pLinha)
{
    TAbsMemDataSet *ds = FStatus->DataSet();
    if (!ds->Active() || pLinha < 0 || pLinha >= ds->RecordCount())
        return;
    ds->setRecNo(pLinha + 1);
    FStatus->ContaNaoReplicado();
    if (QLayoutItem *item = FLayoutGrade->itemAtPosition(pLinha / FColunas, pLinha % FColunas))
        mostrarPainel(item->widget(), pLinha);
}
