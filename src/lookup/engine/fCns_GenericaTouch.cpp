#include "lookup/engine/fCns_GenericaTouch.h"

#include "common/Exceptions.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The card grid's limit: beyond it the user must filter.
constexpr int kAlturaMaxima = 31000;

QLabel *rotuloCartao(QWidget *pPai, const QString &pNome, int pTamanho, int pEsquerda, int pTopo, int pLargura)
{
    auto *l = new QLabel(pPai);
    l->setObjectName(pNome);
    QFont f(QStringLiteral("Segoe UI Light"));
    f.setPointSize(pTamanho);
    l->setFont(f);
    l->setGeometry(pEsquerda, pTopo, pLargura, 24);
    return l;
}

} // namespace

// ---------------------------------------------------------------- card layout

TLyt_ConsultaGenericaTouch::TLyt_ConsultaGenericaTouch(QObject *pOwner) : QObject(pOwner) {}

int TLyt_ConsultaGenericaTouch::AlturaCartao() const { return Colunas.size() > 1 ? 31 * int(Colunas.size()) : 37; }

void TLyt_ConsultaGenericaTouch::PanelCreate(QWidget *pControl, nx::db::DataSet *pDtSet)
{
    if (!pDtSet)
        throw TExceptionErroInterno(QStringLiteral("Query não instanciada em TLyt_ConsultaGenericaTouch!"));
    pControl->installEventFilter(this);
    pControl->setAutoFillBackground(true);
    QPalette fundo = pControl->palette();
    fundo.setColor(QPalette::Window, nx::widgets::toQColor(CoresSistemaAtual.CorFundo));
    pControl->setPalette(fundo);
    auto *dados = new QWidget(pControl);
    dados->setObjectName(pControl->objectName() + QStringLiteral("Pn_Dados"));
    dados->setGeometry(8, 8, qMax(0, pControl->width() - 16), qMax(0, pControl->height() - 16));
    dados->installEventFilter(this);
    int maior = 0;
    for (const TConsultaColuna &c : Colunas)
        maior = qMax(maior, int(c.Caption.size()));
    int y = 0;
    for (qsizetype i = Colunas.size() - 1; i >= 0; --i, y += 26) {
        const TConsultaColuna &c = Colunas[i];
        const int tamanho = int(c.Caption.size());
        const QString base = pControl->objectName() + c.Field;
        rotuloCartao(dados, base + QStringLiteral("Desc"), 10, 0, y, tamanho * 9 + 18)->installEventFilter(this);
        rotuloCartao(dados, base, 12, maior * 9 + 28, y, qMax(0, dados->width() - tamanho * 9 - 28))
            ->installEventFilter(this);
    }
}

void TLyt_ConsultaGenericaTouch::PanelSet(QWidget *pControl, nx::db::DataSet *pDtSet)
{
    if (!qobject_cast<QWidget *>(parent()))
        throw TExceptionValidacao(QStringLiteral("Instancia do layout inválida!"));
    const int linha = pDtSet->RecNo();
    pControl->setProperty("Tag", linha);
    for (const TConsultaColuna &c : Colunas) {
        const QString base = pControl->objectName() + c.Field;
        if (auto *valor = pControl->findChild<QLabel *>(base)) {
            nx::db::Field *f = pDtSet->FindField(c.Field);
            valor->setText(f ? f->DisplayText() : QString());
        }
        if (auto *legenda = pControl->findChild<QLabel *>(base + QStringLiteral("Desc")))
            legenda->setText(c.Caption + QLatin1Char(':'));
    }
}

bool TLyt_ConsultaGenericaTouch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && OnItemClick) {
        QWidget *w = qobject_cast<QWidget *>(watched);
        while (w && !w->property("Tag").isValid())
            w = w->parentWidget();
        if (w)
            OnItemClick(w);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- dialog

TfCns_GenericaTouch::TfCns_GenericaTouch(QWidget *AOwner, bool pPaginada,
                                         TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico)
    : TModal(AOwner)
{
    setObjectName(QStringLiteral("fCns_GenericaTouch"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(1024, 769);
    CriarConsulta(this, pPaginada, std::move(pPaginadaOnFiltroDinamico));
    auto *coluna = new QVBoxLayout(this);
    Panel = new TBarraFiltroConsulta(this, QStringLiteral("Período Inicial"), QStringLiteral("Período Final"));
    Panel->NumEd_IntValorCampo->setProperty("Tag", 1);
    Btn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), Panel);
    Btn_Pesquisar->setObjectName(QStringLiteral("Btn_Pesquisar"));
    Btn_Pesquisar->setMinimumSize(105, 94);
    Panel->layout()->addWidget(Btn_Pesquisar);
    coluna->addWidget(Panel);
    ScrBox_ConsultaGenerica = new QScrollArea(this);
    ScrBox_ConsultaGenerica->setObjectName(QStringLiteral("ScrBox_ConsultaGenerica"));
    ScrBox_ConsultaGenerica->setWidgetResizable(true);
    coluna->addWidget(ScrBox_ConsultaGenerica, 1);
    BtBtn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtn_Fechar->setObjectName(QStringLiteral("BtBtn_Fechar"));
    BtBtn_Fechar->setMinimumHeight(92);
    coluna->addWidget(BtBtn_Fechar);

    FLayoutConsulta = new TLyt_ConsultaGenericaTouch(this);
    FLayoutConsulta->OnItemClick = [this](QWidget *c) { PnGridClick(c); };
    connect(Panel->CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this, [this] { CmbBox_FiltrarPorChange(); });
    connect(Panel->CmbBox_TextTipo, &QComboBox::activated, this, TExcecaoAplicacao::Protegido(this, [this] {
                if (Panel->TipoAtual(*this) == TpFltr_Dictionary)
                    Pesquisar();
            }));
    connect(Btn_Pesquisar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); }));
    connect(BtBtn_Fechar, &QPushButton::clicked, this, [this] { done(2); });
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        QWidget *foco = focusWidget();
        if (foco == Panel->Ed_TextValorCampo || foco == Panel->NumEd_IntValorCampo || foco == Panel->MskEd_DtFim
            || foco == Panel->MskEd_FiltroComMascara) {
            Key = 0;
            TExcecaoAplicacao::Protegido(this, [this] { Pesquisar(); })();
        }
    };
    RecriarCartoes();
}

TfCns_GenericaTouch::~TfCns_GenericaTouch() = default;

void TfCns_GenericaTouch::CmbBox_FiltrarPorChange()
{
    Panel->AplicarEscolha(
        *this, [this](const TConsultaFiltro &f) { return ModoLembrado(f); },
        [this](const TConsultaFiltro &f) { return ValorLembrado(f); });
}

void TfCns_GenericaTouch::SetLayout()
{
    Panel->Preencher(*this);
    const int indice = IndiceLembrado();
    Panel->CmbBox_FiltrarPor->setCurrentIndex(indice >= 0 && indice < vFiltros.size() ? indice : 0);
    CmbBox_FiltrarPorChange();
    setWindowTitle(QLatin1Char(' ') + vDefinicao.FormCaption);
    TPF_Interface::SetupInterface(this);
    RecriarCartoes();
    ConsultaAutomatica();
}

void TfCns_GenericaTouch::SetLayoutLazyLoad()
{
    RecriarCartoes();
    ConsultaAutomatica();
}

int TfCns_GenericaTouch::ExecutarModal() { return ShowModal(); }

void TfCns_GenericaTouch::ConsultaAutomatica()
{
    if (vFiltros.isEmpty())
        Panel->hide();
    if (!vFiltros.isEmpty() && !FConsultaAutomatico)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Pesquisar();
}

bool TfCns_GenericaTouch::Pesquisar()
{
    TValores v = Panel->Valores();
    v.Texto = v.Texto.toUpper();
    const int indice = Panel->Indice();
    const TCondicaoConsulta condicao = Condicao(indice, v, false);
    const bool linhas =
        TDialogoConsulta::Pesquisar(MontarSQLConsulta(vDefinicao, condicao.Texto(), QStringLiteral("\r\n")), condicao);
    if (linhas)
        GravarEscolhas(indice, v, {TpFltr_Inteiro, TpFltr_TextoComposto});
    FLayoutConsulta->Colunas = vColunas;
    CarregarCartoes();
    return linhas;
}

void TfCns_GenericaTouch::RecriarCartoes()
{
    FCartoes = new QWidget;
    FLayoutCartoes = new QVBoxLayout(FCartoes);
    FLayoutCartoes->setAlignment(Qt::AlignTop);
    ScrBox_ConsultaGenerica->setWidget(FCartoes); // frees the previous cards
}

void TfCns_GenericaTouch::CarregarCartoes()
{
    RecriarCartoes();
    nx::db::DataSet *ds = ConsultaDataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const int altura = FLayoutConsulta->AlturaCartao();
    const nx::db::DisabledControlsGuard semControles(*ds);
    int total = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        total += altura;
        if (total > kAlturaMaxima)
            throw TExceptionValidacao(QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
        auto *cartao = new QFrame(FCartoes);
        cartao->setObjectName(QStringLiteral("Cartao%1").arg(ds->RecNo()));
        cartao->setFixedSize(500, altura);
        FLayoutConsulta->PanelCreate(cartao, ds);
        FLayoutConsulta->PanelSet(cartao, ds);
        FLayoutCartoes->addWidget(cartao);
    }
    ds->First();
}

QList<QWidget *> TfCns_GenericaTouch::Cartoes() const
{
    QList<QWidget *> r;
    for (int i = 0; i < FLayoutCartoes->count(); ++i)
        if (QWidget *w = FLayoutCartoes->itemAt(i)->widget())
            r << w;
    return r;
}

void TfCns_GenericaTouch::PnGridClick(QWidget *pCartao)
{
    nx::db::DataSet *ds = ConsultaDataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    ds->setRecNo(pCartao->property("Tag").toInt());
    done(1);
}

void TfCns_GenericaTouch::FormShow(QObject *Sender)
{
    // Rows of an earlier search are not shown; those of the automatic
    // search that just ran are.
    if (FConsultaAutomatico)
        CarregarCartoes();
    else if (!vFiltros.isEmpty())
        RecriarCartoes();
    Panel->Limpar();
    if (!FConsultaAutomatico)
        for (QWidget *w : Panel->EditsDeValor())
            if (w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus();
                break;
            }
    TModal::FormShow(Sender);
}

bool TfCns_GenericaTouch::eventFilter(QObject *watched, QEvent *event) { return TModal::eventFilter(watched, event); }
