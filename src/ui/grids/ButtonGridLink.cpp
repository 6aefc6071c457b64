#include "ui/grids/ButtonGridLink.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_Interface.h"
#include "ui/grids/DBGridConfig.h"
#include "ui/links/ComponentesFormState.h"

const QString T_ButtonGridLink::NomeEstado = QStringLiteral("PFGridLinkState");
const QString T_LinkShowExportGrid::Sufixo = QStringLiteral("_SHARE");
const QString T_LinkGridConfig::Sufixo = QStringLiteral("_CONFIG");
const QString T_LinkSearchGridLink::Sufixo = QStringLiteral("_SEARCH");

namespace {

const TServicoLotes &servico()
{
    static const TServicoLotes s{T_ButtonGridLink::NomeEstado, 1000, 4,
                                 [](QObject *pForm) {
                                     QList<QObject *> grades;
                                     for (nx::widgets::DBGrid *g : pForm->findChildren<nx::widgets::DBGrid *>())
                                         grades << g;
                                     return grades;
                                 },
                                 [](QObject *pAlvo) {
                                     T_ButtonGridLink::CriarBotoes(qobject_cast<nx::widgets::DBGrid *>(pAlvo));
                                 }};
    return s;
}

bool configuravel(nx::widgets::DBGrid *pGrid)
{
    static const QList<int> tags = {0, 2, 3, 8, 9, -700};
    if (!tags.contains(nx::widgets::Tag(pGrid)))
        return false;
    const TSetupContext *ctx = LocalizarContexto(pGrid);
    return !ctx || ctx->PermiteConfigurarGrid;
}

QObject *estadoDoDono(nx::widgets::DBGrid *pGrid)
{
    QWidget *dono = T_DBGridConfig::DonoDaGrade(pGrid);
    return TComponentesFormState::Do(dono, T_ButtonGridLink::NomeEstado);
}

} // namespace

T_ButtonGridLink::T_ButtonGridLink(nx::widgets::DBGrid *pGrid, uint pGlifo, const QString &pHint,
                                   const QString &pSufixo)
    : nx::widgets::LinkLabel(pGrid), FGrid(pGrid)
{
    setObjectName(pGrid->objectName() + pSufixo);
    setGlyph(pGlifo, 12);
    setToolTip(pHint);
    nx::widgets::setTag(this, -703);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(19, 17);
    raise();
    setPosicao();
    setAnchor(pGrid);
    setVisible(pGrid->isVisibleTo(pGrid->parentWidget() ? pGrid->parentWidget() : pGrid));
    static_cast<TComponentesFormState *>(estadoDoDono(pGrid))->Registrar(objectName(), this);
    ConfigurarComponenteTardio(this);
}

// Existing buttons do not move: the new one goes left of them all.
void T_ButtonGridLink::setPosicao()
{
    int adicional = 0;
    for (const QString &sufixo : {T_LinkShowExportGrid::Sufixo, T_LinkGridConfig::Sufixo, T_LinkSearchGridLink::Sufixo})
        if (T_ButtonGridLink *b = getInstanceNativo(FGrid, sufixo); b && b != this)
            adicional += b->width() + 3;
    adicional += width() + 3;
    FDistanciaDireita = adicional;
    anchorGeometryChanged();
}

void T_ButtonGridLink::anchorGeometryChanged()
{
    if (!FGrid)
        return;
    const QRect cliente = FGrid->contentsRect();
    move(cliente.right() + 1 - FDistanciaDireita, cliente.bottom() + 1 - height());
}

T_ButtonGridLink *T_ButtonGridLink::getInstanceNativo(nx::widgets::DBGrid *pGrid, const QString &pSufixo)
{
    if (!pGrid)
        return nullptr;
    const QString nome = pGrid->objectName() + pSufixo;
    auto *estado = static_cast<TComponentesFormState *>(estadoDoDono(pGrid));
    if (auto *b = qobject_cast<T_ButtonGridLink *>(estado->Obter(nome)))
        return b;
    auto *b = pGrid->findChild<T_ButtonGridLink *>(nome, Qt::FindDirectChildrenOnly);
    estado->Registrar(nome, b);
    return b;
}

void T_ButtonGridLink::CriarBotoes(nx::widgets::DBGrid *pGrid)
{
    if (!pGrid || nx::widgets::Tag(pGrid) == -1)
        return;
    if (!T_LinkShowExportGrid::getInstance(pGrid))
        new T_LinkShowExportGrid(pGrid);
    if (configuravel(pGrid) && !T_LinkGridConfig::getInstance(pGrid))
        new T_LinkGridConfig(pGrid);
    if (!T_LinkSearchGridLink::getInstance(pGrid))
        new T_LinkSearchGridLink(pGrid);
}

void T_ButtonGridLink::CreateComponentsTask(QObject *pForm)
{
    servico().CreateComponentsTask(pForm);
}

void T_ButtonGridLink::FinalizarComponentes(QObject *pForm)
{
    servico().FinalizarComponentes(pForm);
}

T_LinkShowExportGrid::T_LinkShowExportGrid(nx::widgets::DBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF1E0, QStringLiteral("Compartilhar"), Sufixo)
{
    OnClick = [this](QObject *) { T_DBGridConfig::MenuItemExportaDBGridClick(Grid()); };
}

T_LinkGridConfig::T_LinkGridConfig(nx::widgets::DBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF013, QStringLiteral("Configuração"), Sufixo)
{
    OnClick = [this](QObject *) { T_DBGridConfig::MenuItemConfiguraDBGridClick(Grid()); };
}

T_LinkSearchGridLink::T_LinkSearchGridLink(nx::widgets::DBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF865, QStringLiteral("Localizar"), Sufixo)
{
    OnClick = [this](QObject *) { T_DBGridConfig::LocalizarDBGridClick(Grid()); };
}
