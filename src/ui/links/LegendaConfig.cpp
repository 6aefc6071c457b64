#include "ui/links/LegendaConfig.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/CorPadrao.h"
#include "data/PF_Dados.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/LinkLabel.h"
#include "ui/dialogs/SeletorCorPadrao.h"
#include "ui/links/ComponentesFormState.h"
#include "util/PF_Criptografia.h"

#include <QTimer>

const QString T_LegendaConfig::NomeEstado = QStringLiteral("PFLegendaConfigState");
const QString T_LegendaConfig::NomeLink = QStringLiteral("PFLegendaConfigLink");

namespace {

constexpr int TagLegenda = -9999;

void coletar(QObject *pDono, QList<QObject *> &pShapes)
{
    for (QObject *c : pDono->children()) {
        auto *shape = qobject_cast<nx::widgets::Shape *>(c);
        if (shape && nx::widgets::Tag(shape) == TagLegenda)
            pShapes << shape;
        else if (!c->children().isEmpty())
            coletar(c, pShapes);
    }
}

const TServicoLotes &servico()
{
    static const TServicoLotes s{T_LegendaConfig::NomeEstado, 1000, 4, &T_LegendaConfig::Shapes,
                                 [](QObject *pAlvo) {
                                     T_LegendaConfig::CriarLink(qobject_cast<nx::widgets::Shape *>(pAlvo));
                                 }};
    return s;
}

} // namespace

// ---- the link of one shape

T_LegendaConfigLink::T_LegendaConfigLink(nx::widgets::Shape *pShape) : QObject(pShape), FShape(pShape)
{
    setObjectName(T_LegendaConfig::NomeLink);
    FShapeOnClick = pShape->OnClick;
    FShapeOnMouseEnter = pShape->OnMouseEnter;
    FShapeOnMouseLeave = pShape->OnMouseLeave;
    pShape->OnClick = [this](QObject *) { Clique(); };
    pShape->OnMouseEnter = [this](QObject *s) {
        Mostrar();
        if (FShapeOnMouseEnter)
            FShapeOnMouseEnter(s);
    };
    pShape->OnMouseLeave = [this](QObject *s) {
        Esconder();
        if (FShapeOnMouseLeave)
            FShapeOnMouseLeave(s);
    };
    FIcone = new nx::widgets::LinkLabel(pShape->parentWidget());
    FIcone->setObjectName(pShape->objectName() + QStringLiteral("_COR"));
    FIcone->setAlignment(Qt::AlignCenter);
    FIcone->setGlyph(0xF013, 6);
    FIcone->setFontColor(Qt::black);
    FIcone->setCursor(Qt::PointingHandCursor);
    FIcone->setToolTip(QStringLiteral("Configurar cor"));
    nx::widgets::setTag(FIcone, -700);
    FIcone->hide();
    FIcone->OnClick = [this](QObject *) { Clique(); };
    FIcone->installEventFilter(this);
    connect(pShape, &QObject::destroyed, FIcone, &QObject::deleteLater);
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &T_LegendaConfigLink::Tick);
    PosicionarIcone();
}

void T_LegendaConfigLink::PosicionarIcone()
{
    if (!FShape || !FShape->parentWidget())
        return;
    const QRect r = FShape->geometry();
    FIcone->setGeometry(r.x() + 2, r.y() + 2, qMax(1, r.width() - 4), qMax(1, r.height() - 4));
    FIcone->raise();
}

void T_LegendaConfigLink::Mostrar()
{
    FExibir = true;
    FTimer->start(180);
}

void T_LegendaConfigLink::Esconder()
{
    FExibir = false;
    FTimer->start(350);
}

void T_LegendaConfigLink::Tick()
{
    FTimer->stop();
    if (!FShape)
        return;
    if (FExibir) {
        PosicionarIcone();
        FIcone->setVisible(FShape->isVisible() && FShape->isEnabled());
    } else {
        FIcone->hide();
    }
}

void T_LegendaConfigLink::Clique()
{
    if (!FShape)
        return;
    if (FShapeOnClick)
        FShapeOnClick(FShape);
    if (T_LegendaConfig::clique())
        T_LegendaConfig::clique()(FShape);
}

// The icon shows while the mouse is on the shape or on the icon itself.
bool T_LegendaConfigLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FIcone && event->type() == QEvent::Enter)
        Mostrar();
    else if (watched == FIcone && event->type() == QEvent::Leave)
        Esconder();
    return false;
}

// ---- the service

T_LegendaConfig::TProcedimento &T_LegendaConfig::clique()
{
    static TProcedimento f;
    return f;
}

T_LegendaConfig::TProcedimento &T_LegendaConfig::aplicar()
{
    static TProcedimento f;
    return f;
}

void T_LegendaConfig::SetShapeOnClick(TProcedimento pHandler)
{
    clique() = std::move(pHandler);
}

void T_LegendaConfig::SetAplicarCor(TProcedimento pApplier)
{
    aplicar() = std::move(pApplier);
}

bool T_LegendaConfig::ShapeOnClickLigado()
{
    return bool(clique()) && bool(aplicar());
}

QList<QObject *> T_LegendaConfig::Shapes(QObject *pForm)
{
    QList<QObject *> shapes;
    if (pForm)
        coletar(pForm, shapes);
    return shapes;
}

void T_LegendaConfig::CreateComponentsTask(QObject *pForm)
{
    servico().CreateComponentsTask(pForm);
}

void T_LegendaConfig::ProcessarLote(QObject *pForm)
{
    servico().ProcessarLote(pForm);
}

void T_LegendaConfig::FinalizarComponentes(QObject *pForm)
{
    servico().FinalizarComponentes(pForm);
}

void T_LegendaConfig::CriarLink(nx::widgets::Shape *pShape)
{
    if (!pShape || !pShape->parentWidget() || pShape->findChild<QObject *>(NomeLink, Qt::FindDirectChildrenOnly))
        return;
    if (aplicar())
        aplicar()(pShape);
    new T_LegendaConfigLink(pShape);
}

// ---- stored colours

QWidget *TPF_CorPadrao::FormDoShape(QWidget *pShape)
{
    for (QWidget *w = pShape ? pShape->parentWidget() : nullptr; w; w = w->parentWidget())
        if (qobject_cast<nx::widgets::Form *>(w))
            return w;
    return nullptr;
}

QString TPF_CorPadrao::SubChave(QWidget *pForm, QWidget *pShape)
{
    if (!pForm)
        throw nx::Exception(QStringLiteral("Formulario deve ser informado."));
    if (!pShape)
        throw nx::Exception(QStringLiteral("Shape deve ser informado."));
    return (QStringLiteral("[XShp]") + pForm->objectName().trimmed() + QStringLiteral("|#|")
            + pShape->objectName().trimmed())
        .toUpper();
}

QString TPF_CorPadrao::Chave(QWidget *pForm, QWidget *pShape)
{
    return TPF_Criptografia::CriptografarMD5(SubChave(pForm, pShape).mid(6));
}

int TPF_CorPadrao::Get(QWidget *pForm, nx::widgets::Shape *pShape, int pCorPadrao, TAbsTransaction *)
{
    const QString chave = Chave(pForm, pShape);
    int cor = 0;
    return CacheCorPadraoGet(DadosGerais->UsuarioAtual().ID, chave, nullptr, cor) ? cor : pCorPadrao;
}

int TPF_CorPadrao::SetValor(QWidget *pForm, nx::widgets::Shape *pShape, TAbsTransaction *pTransaction)
{
    if (!pShape)
        throw nx::Exception(QStringLiteral("Shape deve ser informado."));
    return SetValor(pForm, pShape, pShape->BrushColor(), pTransaction);
}

int TPF_CorPadrao::SetValor(QWidget *pForm, nx::widgets::Shape *pShape, int pValor, TAbsTransaction *pTransaction)
{
    const QString subChave = SubChave(pForm, pShape);
    const QString chave = Chave(pForm, pShape);
    const int usuario = DadosGerais->UsuarioAtual().ID;
    int atual = 0;
    CacheCorPadraoGet(usuario, chave, nullptr, atual);
    const int id = TPF_DADOS::SetValor(chave, subChave, QString::number(pValor), usuario, pTransaction);
    CacheCorPadraoSet(usuario, chave, pValor);
    return id;
}

std::function<int(int)> &TPF_CorPadrao::SelecionarCor()
{
    static std::function<int(int)> f = &SelecionarCorPadrao;
    return f;
}

void TPF_CorPadrao::ShapeOnClick(nx::widgets::Shape *pShape)
{
    if (!pShape)
        return;
    const int atual = pShape->BrushColor();
    const int cor = SelecionarCor()(atual);
    if (nx::widgets::toQColor(cor).rgb() == nx::widgets::toQColor(atual).rgb())
        return;
    if (QWidget *form = FormDoShape(pShape)) {
        SetValor(form, pShape, cor, nullptr);
        pShape->setBrushColor(cor);
    }
}

void TPF_CorPadrao::AplicarCor(nx::widgets::Shape *pShape)
{
    if (!pShape || !DadosGerais || DadosGerais->UsuarioAtual().ID == 0)
        return;
    QWidget *form = FormDoShape(pShape);
    if (!form)
        return;
    try {
        pShape->setBrushColor(Get(form, pShape, pShape->BrushColor(), nullptr));
    } catch (const std::exception &) {
        // The designed colour stays.
    }
}
