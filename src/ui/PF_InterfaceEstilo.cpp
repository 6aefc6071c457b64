// Styling of controls by visual family: the classic look, the additional
// behaviour every pass renews, and the "Dashboard2" look. The control's Tag
// chooses its variant.

#include "ui/PF_Interface.h"

#include "common/Exceptions.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "ui/grids/DBGridConfig.h"
#include "ui/links/ButtonMemoLink.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/IconFont.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/Otr_OnClickSecurity.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_InterfaceInterno.h"
#include "util/PF_Numeric.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

using nx::widgets::Tag;
using nx::widgets::toQColor;

namespace {

QColor cor(int tcolor)
{
    return toQColor(tcolor);
}

// Foreground roles of a widget; "the default font colour" is black or the
// application's default, never a colour the designer chose.
bool corFontePadrao(QWidget *w, QPalette::ColorRole role)
{
    const QColor atual = w->palette().color(role);
    return atual == QColor(Qt::black) || atual == QApplication::palette().color(role);
}

void setCor(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, role, c);
    w->setPalette(p);
}

void setCorFontePadrao(QWidget *w, QPalette::ColorRole role, int tcolor)
{
    if (corFontePadrao(w, role))
        setCor(w, role, cor(tcolor));
}

void setFonte(QWidget *w, const QString &nome, int tamanho = 0, int negrito = -1)
{
    QFont f = w->font();
    if (!nome.isEmpty())
        f.setFamily(nome);
    if (tamanho > 0)
        f.setPointSize(tamanho);
    if (negrito >= 0)
        f.setBold(negrito == 1);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    w->setFont(f);
}

void setFundo(QWidget *w, int tcolor)
{
    w->setAutoFillBackground(true);
    setCor(w, QPalette::Window, cor(tcolor));
}

bool ehBotao(QWidget *w)
{
    return qobject_cast<QPushButton *>(w) != nullptr;
}

// Colour role of a button by its tag: background, default font colour and
// whether the font size changes.
void corDoBotao(QWidget *b, const TCoresSistema &c, bool dashboard2)
{
    const int tag = Tag(b);
    int fundo = c.CorBotaoSecundario;
    int fonte = dashboard2 ? c.CorFonteBotaoSecundario : c.CorFont;
    int desabilitado = c.CorFonteBotaoSecundarioDesabilitado;
    switch (tag) {
    case 1:
        fundo = c.CorBotaoOutros;
        fonte = dashboard2 ? c.CorFonteBotaoOutros : c.CorFont;
        desabilitado = c.CorFonteBotaoOutrosDesabilitado;
        break;
    case 2:
        fundo = c.CorBotaoPrincipal;
        fonte = dashboard2 ? c.CorFonteBotaoPrincipal : c.CorFont;
        desabilitado = c.CorFonteBotaoPrincipalDesabilitado;
        break;
    case 3:
        fundo = c.CorBotaoPadrao;
        fonte = dashboard2 ? c.CorFonteBotaoPadrao : c.CorFont;
        desabilitado = c.CorFonteBotaoPadraoDesabilitado;
        break;
    case 4:
        fundo = c.CorTitulo;
        fonte = dashboard2 ? c.CorFontInvertida : c.CorFont;
        break;
    default: break;
    }
    if (tag < 0 || tag > 5) {
        if (tag != 998 && tag != 999)
            return;
    }
    setCor(b, QPalette::Button, cor(fundo));
    // In "Dashboard2" the classic pass's font colour counts as a default too.
    if (tag == 4 || corFontePadrao(b, QPalette::ButtonText)
        || (dashboard2 && b->palette().color(QPalette::ButtonText) == cor(c.CorFont)))
        setCor(b, QPalette::ButtonText, cor(fonte));
    if (dashboard2) {
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, cor(desabilitado));
        b->setPalette(p);
    }
    if (tag == 998)
        b->setFont(nx::widgets::IconFont::font(b->font().pointSize()));
    else
        setFonte(b, tag == 999 ? QStringLiteral("Segoe UI") : c.FontName, (tag <= 2 && !dashboard2) ? 8 : 0,
                 tag <= 2 ? 0 : -1);
    if (auto *push = qobject_cast<QPushButton *>(b))
        push->setFlat(c.Flat && !push->text().isEmpty() ? false : push->isFlat());
}

struct LayoutLabel {
    int tag;
    Qt::Alignment alinhamento;
    bool borda;
    int tamanho;
    bool negrito;
    int altura;
};

// The fixed label layouts of tags 10 to 31.
const LayoutLabel kLayoutsLabel[] = {
    {11, Qt::AlignRight, true, 8, false, 21},   {12, Qt::AlignLeft, true, 8, false, 21},
    {13, Qt::AlignRight, true, 8, true, 21},    {14, Qt::AlignLeft, true, 8, true, 21},
    {15, Qt::AlignRight, true, 12, false, 21},  {16, Qt::AlignLeft, true, 12, false, 21},
    {17, Qt::AlignRight, true, 12, true, 21},   {18, Qt::AlignLeft, true, 12, true, 21},
    {19, Qt::AlignRight, true, 14, false, 21},  {20, Qt::AlignLeft, true, 14, false, 21},
    {21, Qt::AlignRight, true, 14, true, 21},   {22, Qt::AlignLeft, true, 14, true, 21},
    {26, Qt::AlignLeft, false, 8, false, 21},   {28, Qt::AlignLeft, true, 12, false, 27},
    {31, Qt::AlignRight, false, 8, false, 21},
};

void estiloLabel(QLabel *l, const TCoresSistema &c)
{
    const int tag = Tag(l);
    const bool dashboard2 = c.Tipo == TSysTheme_Dashboard2;
    setCorFontePadrao(l, QPalette::WindowText, c.CorFont);
    if (!qobject_cast<nx::widgets::Label *>(l)) {
        // A plain label.
        if (tag >= 0)
            setCor(l, QPalette::Window, cor(c.CorFundo));
        setFonte(l, c.FontName);
        return;
    }
    if (tag == -666) {
        setFonte(l, c.FontName);
        setCor(l, QPalette::WindowText, cor(c.CorFontSecundaria));
        l->setAutoFillBackground(false);
        return;
    }
    l->setFrameShape(QFrame::NoFrame);
    if (tag >= 0) {
        l->setAutoFillBackground(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setFonte(l, c.FontName);
    }
    for (const LayoutLabel &layout : kLayoutsLabel) {
        if (layout.tag != tag)
            continue;
        l->setAlignment(layout.alinhamento | Qt::AlignVCenter);
        l->setFrameShape(layout.borda ? QFrame::Box : QFrame::NoFrame);
        setFonte(l, QString(), layout.tamanho, layout.negrito);
        l->setFixedHeight(layout.altura);
        if (tag == 31) {
            setFundo(l, c.CorFundo);
        }
        return;
    }
    switch (tag) {
    case 10:
        l->setAlignment(Qt::AlignCenter);
        setFonte(l, QString(), 8, 0);
        l->setFixedHeight(21);
        l->adjustSize();
        break;
    case 25: l->setFrameShape(QFrame::Box); break;
    case 27: l->setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case 29:
        l->setAlignment(Qt::AlignCenter);
        setFonte(l, QString(), 8, 1);
        break;
    case 30:
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFrameShape(QFrame::Box);
        setFonte(l, QString(), 8, 0);
        l->setWordWrap(true);
        l->setFixedSize(300, 110);
        break;
    case -703:
        setCor(l, QPalette::WindowText, cor(dashboard2 ? c.CorFontLabelDestaque : c.CorFont));
        setFundo(l, dashboard2 ? c.CorReadOnly : c.CorFundo);
        break;
    case -702: setCor(l, QPalette::WindowText, cor(dashboard2 ? c.CorFontLabelDestaque : c.CorFont)); break;
    case -701: setCor(l, QPalette::WindowText, cor(c.CorFontInvertida)); break;
    case -667:
        setFonte(l, c.FontName);
        setCor(l, QPalette::WindowText, cor(c.CorFontSecundaria));
        setFundo(l, c.CorTitulo);
        break;
    case -99:
        l->setAutoFillBackground(false);
        l->setFrameShape(QFrame::Box);
        setCor(l, QPalette::WindowText, cor(c.CorTitulo));
        setFonte(l, c.FontName);
        break;
    default: break;
    }
}

void estiloPainel(nx::widgets::Panel *p, const TCoresSistema &c)
{
    if (c.Flat)
        p->setFrameShape(QFrame::NoFrame);
    p->setBorderColor(QColor());
    switch (Tag(p)) {
    case 0: p->setTransparent(); break;
    case 1:
        p->setColor(cor(c.CorCard));
        p->setFrameShape(QFrame::Box);
        break;
    case 666:
    case -99:
        p->setTransparent();
        p->setBorderColor(cor(c.CorTitulo));
        break;
    case -705: p->setColor(cor(0xF9F4F1)); break;
    case -702: p->setColor(cor(c.CorTitulo)); break;
    case -701:
        p->setColor(cor(c.CorCard));
        p->setBorderColor(cor(c.CorFundo));
        break;
    case -700: p->setColor(cor(c.CorCard)); break;
    case -3: p->setColor(cor(c.CorBotaoSecundario)); break;
    case -2: break;
    default: p->setColor(cor(c.CorTitulo)); break;
    }
    setFonte(p, c.FontName);
    setCorFontePadrao(p, QPalette::WindowText, c.CorFont);
}

void estiloGrade(nx::widgets::DBGrid *g, const TCoresSistema &c)
{
    if (Tag(g) == -1)
        return;
    g->setFrameShape(QFrame::NoFrame);
    if (g->Hint().isEmpty())
        g->setHint(QString::number(g->width()));
    QFont titulo(QStringLiteral("Segoe UI"));
    titulo.setPointSize(8);
    QFont fonte = g->font();
    fonte.setFamily(QStringLiteral("Segoe UI"));
    const TSetupContext *ctx = LocalizarContexto(g);
    if (ctx && ctx->SistemaTouch && ctx->LayoutPDVTouch) {
        titulo.setPointSize(int(titulo.pointSize() * 1.4));
        fonte.setPointSize(int(fonte.pointSize() * 1.4));
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->Columns(i).Width = int(g->Columns(i).Width * 1.2);
    }
    g->setFont(fonte);
    g->setTitleFont(titulo);
    if (Tag(g) != -700)
        for (int i = 0; i < g->ColumnCount(); ++i) {
            g->Columns(i).Title.Color = cor(c.CorFont);
            g->Columns(i).Title.Alignment = Qt::AlignCenter;
        }
    g->setTitleFontColor(cor(c.CorFont));
    g->RefreshColumns();
}

void criarLinkCalendario(QLineEdit *edit, const TCoresSistema &c, quint8 fase)
{
    TSetupContext *ctx = LocalizarContexto(edit);
    if (VerificarFase(edit, ctx, fase) || !edit->parentWidget())
        return;
    auto *link = new T_LinkCalendarLabel(edit->parentWidget());
    link->setObjectName(edit->objectName() + QStringLiteral("_CALENDAR"));
    link->setParentEdit(edit);
    link->ExibeBotaoParametros = Tag(edit) == -998;
    nx::widgets::setTag(link, -999);
    link->setGlyph(0xF073, edit->font().pointSize());
    if (c.Tipo == TSysTheme_Dashboard2)
        link->setFontColor(cor(c.CorFontLabelDestaque));
    link->setEnabled(true);
    PosicionarLinkNoEdit(link, edit);
    link->raise();
    RegistrarFase(edit, ctx, fase);
    if (ctx && ctx->Marcador)
        ctx->Marcador->RegistrarComponenteAuxiliar(link);
}

bool mascaraData(const QString &m)
{
    return m == QLatin1String("99/99/9999;1; ") || m == QLatin1String("!99/99/9999;1; ");
}

// Edits of the "Dashboard2" family: only a bottom line, which takes the
// title colour while the edit has the focus.
void estiloEditDashboard2(QWidget *w, const TCoresSistema &c)
{
    const bool escuro = Tag(w) == -700;
    const QString linha = QColor(cor(escuro ? c.CorTitulo : c.CorFont)).name();
    const QString foco = QColor(cor(c.CorTitulo)).name();
    const QString leitura = QColor(cor(c.CorReadOnly)).name();
    const char *classe = w->metaObject()->className();
    Q_UNUSED(classe);
    const QString tipo = qobject_cast<QPlainTextEdit *>(w) ? QStringLiteral("QPlainTextEdit")
        : qobject_cast<QComboBox *>(w)                     ? QStringLiteral("QComboBox")
                                                           : QStringLiteral("QLineEdit");
    const QString lados = Tag(w) == -1 && tipo == QLatin1String("QPlainTextEdit") ? QStringLiteral("0px")
                                                                                   : QStringLiteral("1px");
    w->setStyleSheet(QStringLiteral("%1 { border: 0px; border-bottom: %2 solid %3; background-color: palette(base); "
                                    "color: palette(text); padding: 1px 2px; }"
                                    "%1:focus { border-bottom: 2px solid %4; }"
                                    "%1[readOnly=\"true\"] { background-color: %5; }")
                         .arg(tipo, lados, linha, foco, leitura));
    setCor(w, QPalette::Base, cor(escuro ? c.CorFundo : c.CorFundoEdit));
    setCor(w, QPalette::Text, cor(c.CorFont));
    setFonte(w, c.FontName);
}

} // namespace

// ---- classic

void TPF_Interface::SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pCores)
{
    if (auto *w = qobject_cast<QWidget *>(pComp)) {
        SetarTControl(w, pCores);
        if (auto *mask = qobject_cast<nx::widgets::MaskEdit *>(w);
            mask && !qobject_cast<nx::widgets::DBEdit *>(w) && Tag(w) != -999 && mascaraData(mask->EditMaskText()))
            criarLinkCalendario(mask, pCores, 10);
        if ((qobject_cast<nx::widgets::DBMemo *>(w) || qobject_cast<QPlainTextEdit *>(w)) && Tag(w) != -1) {
            TSetupContext *ctx = LocalizarContexto(w);
            if (!VerificarFase(w, ctx, 13)) {
                T_ButtonMemoLink::CreateComponentsTask(nx::widgets::formOf(w));
                RegistrarFase(w, ctx, 13);
            }
        }
        if (auto *edit = qobject_cast<nx::widgets::Edit *>(w); edit && !qobject_cast<nx::widgets::DBEdit *>(w)) {
            setFonte(edit, pCores.FontName);
            TSetupContext *ctx = LocalizarContexto(w);
            if (Tag(w) == 13 && edit->parentWidget() && !VerificarFase(w, ctx, 11)) {
                auto *link = new T_IconListEdit(edit->parentWidget());
                link->setObjectName(edit->objectName() + QStringLiteral("_ICONLIST"));
                link->setParentEdit(edit);
                link->setGlyph(0xF4B2);
                nx::widgets::setTag(link, -703);
                const QRect r = edit->geometry();
                link->setGeometry(r.x() + r.width() - r.height(), r.y() + 1, r.height() - 2, r.height() - 2);
                link->raise();
                RegistrarFase(w, ctx, 11);
                ConfigurarComponenteTardio(link);
            }
        }
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(pComp)) {
        menu->setFont(QFont(pCores.FontName));
        return;
    }
}

void TPF_Interface::SetarTControl(QWidget *pComp, const TCoresSistema &pCores)
{
    if (auto *l = qobject_cast<QLabel *>(pComp); l && !qobject_cast<nx::widgets::LinkLabel *>(pComp)
        && !qobject_cast<nx::widgets::DBImage *>(pComp)) {
        estiloLabel(l, pCores);
        return;
    }
    if (auto *link = qobject_cast<nx::widgets::LinkLabel *>(pComp)) {
        switch (Tag(link)) {
        case -703:
            link->setFontColor(cor(pCores.Tipo == TSysTheme_Padrao ? pCores.CorFont : pCores.CorFontTitulo));
            break;
        case -702: link->setFontColor(cor(pCores.CorFontInvertida)); break;
        case -701: link->setFontColor(cor(pCores.CorFont)); break;
        case -700: link->setFontColor(cor(pCores.CorFontTitulo)); break;
        default: break;
        }
        return;
    }
    SetarTWinControl(pComp, pCores);
}

void TPF_Interface::SetarTWinControl(QWidget *pComp, const TCoresSistema &pCores)
{
    const int tag = Tag(pComp);
    if (auto *p = qobject_cast<nx::widgets::Panel *>(pComp)) {
        estiloPainel(p, pCores);
    } else if (auto *g = qobject_cast<QGroupBox *>(pComp)) {
        setFundo(g, pCores.CorFundo);
        setFonte(g, pCores.FontName);
        setCorFontePadrao(g, QPalette::WindowText, pCores.CorFont);
    } else if (ehBotao(pComp)) {
        corDoBotao(pComp, pCores, false);
    } else if (qobject_cast<QCheckBox *>(pComp) || qobject_cast<QRadioButton *>(pComp)) {
        setCorFontePadrao(pComp, QPalette::WindowText, pCores.CorFont);
        setFonte(pComp, pCores.FontName);
    } else if (auto *g = qobject_cast<nx::widgets::DBGrid *>(pComp)) {
        estiloGrade(g, pCores);
    } else if (auto *pc = qobject_cast<QTabWidget *>(pComp)) {
        setFonte(pc, tag == 999 ? QStringLiteral("Segoe UI") : pCores.FontName);
        setFundo(pc, pCores.CorFundo);
        pc->tabBar()->setPalette(pc->palette());
    } else if (auto *combo = qobject_cast<QComboBox *>(pComp)) {
        if (tag == -666)
            return;
        const TSetupContext *ctx = LocalizarContexto(combo);
        const bool touchPadrao = ctx && ctx->SistemaTouch && ctx->SistemaTouchFontePadrao;
        setFonte(combo, touchPadrao && tag >= 0 ? QStringLiteral("Segoe UI Light")
                        : tag == 999             ? QStringLiteral("Segoe UI")
                                                 : pCores.FontName);
        combo->setMinimumHeight(21);
        if (auto *db = qobject_cast<nx::widgets::DBComboBox *>(combo); db && tag == 2 && db->parentWidget()) {
            TSetupContext *c2 = LocalizarContexto(db);
            if (!VerificarFase(db, c2, 12)) {
                auto *link = new T_EmptyComboboxLabel(db->parentWidget());
                link->setObjectName(db->objectName() + QStringLiteral("_CLEAR"));
                link->setAnchor(db);
                nx::widgets::setTag(link, -704);
                const QRect r = db->geometry();
                link->setGeometry(r.x() + r.width() - r.height() - 18, r.y() + 1, r.height() - 2, r.height() - 2);
                link->raise();
                RegistrarFase(db, c2, 12);
            }
        }
    } else if (qobject_cast<nx::widgets::Form *>(pComp)) {
        if (tag != 99)
            setFundo(pComp, pCores.CorFundo);
        setFonte(pComp, pCores.FontName);
    } else if (qobject_cast<nx::widgets::DBImage *>(pComp)) {
        setFundo(pComp, 0xFFFFFF);
    }
}

// ---- behaviour renewed on every pass

void TPF_Interface::SetarIndividualDadosAdicionais(QObject *pCompItem)
{
    try {
        auto *w = qobject_cast<QWidget *>(pCompItem);
        if (!w)
            return;
        const int tag = Tag(w);
        if (auto *g = qobject_cast<nx::widgets::DBGrid *>(w); g && tag != -1) {
            using namespace nx::widgets;
            if (!g->OnKeyDown)
                g->OnKeyDown = &TPF_Interface::OnDBGridKeyDown;
            TGridOptions o = dgTitles | dgIndicator | dgColLines | dgTabs | dgCancelOnExit | dgTitleClick;
            bool somenteLeitura = true;
            switch (tag) {
            case 0: case 2: case 5: case 8: o |= dgColumnResize | dgRowSelect | dgAlwaysShowSelection; break;
            case 1: case 4: case 6: o |= dgEditing | dgColumnResize; somenteLeitura = false; break;
            case 3: o |= dgColumnResize | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect; break;
            case 7: o = (o & ~TGridOptions(dgCancelOnExit)) | dgColumnResize | dgRowSelect | dgAlwaysShowSelection; break;
            case 9: o |= dgRowSelect | dgAlwaysShowSelection; break;
            case 10: o |= dgEditing | dgColumnResize; break;
            case 11: o |= dgEditing | dgColumnResize; somenteLeitura = g->ReadOnly(); break;
            default: somenteLeitura = g->ReadOnly(); break;
            }
            if (tag == 6)
                g->OnKeyDown = nullptr;
            g->setOptions(o);
            g->setReadOnly(somenteLeitura);
            if (!g->findChild<QObject *>(QStringLiteral("PFInterfaceGridAdicional"), Qt::FindDirectChildrenOnly)) {
                auto *marca = new QObject(g);
                marca->setObjectName(QStringLiteral("PFInterfaceGridAdicional"));
                g->setContextMenuPolicy(Qt::ActionsContextMenu);
                if (!g->actions().isEmpty()) {
                    auto *sep = new QAction(g);
                    sep->setSeparator(true);
                    g->addAction(sep);
                }
                auto acao = [g](const QString &texto, std::function<void()> fn) {
                    auto *a = new QAction(texto, g);
                    QObject::connect(a, &QAction::triggered, g, [fn] { fn(); });
                    g->addAction(a);
                };
                acao(QStringLiteral("Localizar"), [g] { T_DBGridConfig::LocalizarDBGridClick(g); });
                const TSetupContext *ctx = LocalizarContexto(g);
                if ((tag == 0 || tag == 2 || tag == 3 || tag == 8 || tag == 9 || tag == -700)
                    && (!ctx || ctx->PermiteConfigurarGrid))
                    acao(QStringLiteral("Configurar"), [g] { T_DBGridConfig::MenuItemConfiguraDBGridClick(g); });
                acao(QStringLiteral("Exportar Dados"), [g] { T_DBGridConfig::MenuItemExportaDBGridClick(g); });
                acao(QStringLiteral("Copiar para área de transferência"), [g] { T_DBGridConfig::GridCopy(g); });
                // The stored column schema, once per grid of a new form.
                T_DBGridConfig::CarregaConfigGrid(g);
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && tag == 1) {
            combo->setEditable(true);
        } else if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        const TSetupContext *ctx = LocalizarContexto(w);
        if (!ctx || !ctx->SistemaTouch)
            return;
        // Touch screens: taps guarded against repetition, upper case, larger
        // fonts.
        if (!w->findChild<QObject *>(QStringLiteral("ClickSecurty"), Qt::FindDirectChildrenOnly)
            && (qobject_cast<QAbstractButton *>(w) || qobject_cast<nx::widgets::Panel *>(w)
                || qobject_cast<QLabel *>(w)))
            TOtr_OnClickSecurity::Guardar(w);
        if (auto *edit = qobject_cast<nx::widgets::Edit *>(w); edit && tag != 457)
            edit->setCharCase(nx::widgets::ecUpperCase);
        if (tag >= 0 && ctx->SistemaTouchFontePadrao) {
            const int minimo = qobject_cast<QComboBox *>(w) ? 11 : ehBotao(w) ? 10 : 12;
            if (w->font().pointSize() < minimo)
                setFonte(w, QStringLiteral("Segoe UI Light"), minimo);
        }
    } catch (const std::exception &e) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("%1 : %2 Erro:%3")
                            .arg(pCompItem->objectName(), QString::fromLatin1(pCompItem->metaObject()->className()),
                                 QString::fromUtf8(e.what())));
    }
}

// ---- "Dashboard2"

void TPF_Interface::SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pCores)
{
    auto *w = qobject_cast<QWidget *>(pComp);
    if (!w)
        return;
    const int tag = Tag(w);
    if (ehBotao(w)) {
        corDoBotao(w, pCores, true);
        if (auto *b = qobject_cast<QPushButton *>(w))
            b->setFlat(pCores.Flat);
        QPalette p = w->palette();
        w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; "
                                        "border-radius: 3px; padding: 4px 10px; }"
                                        "QPushButton:disabled { color: %4; }")
                             .arg(p.color(QPalette::Button).name(), p.color(QPalette::ButtonText).name(),
                                  p.color(QPalette::Button).lighter(101).name(),
                                  p.color(QPalette::Disabled, QPalette::ButtonText).name()));
    } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
        estiloEditDashboard2(w, pCores);
        w->resize(w->width() - 1, w->height() - 1);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (tag != -666)
            estiloEditDashboard2(combo, pCores);
    } else if (auto *l = qobject_cast<nx::widgets::Label *>(w)) {
        if (!l->isEnabled()) {
            setCor(l, QPalette::WindowText, cor(pCores.CorFontLabelDestaque));
            setFundo(l, pCores.CorReadOnly);
        }
    } else if (auto *l2 = qobject_cast<QLabel *>(w); l2 && !qobject_cast<nx::widgets::LinkLabel *>(w) && tag != -666) {
        setCorFontePadrao(l2, QPalette::WindowText, pCores.CorFont);
    } else if (auto *pc = qobject_cast<QTabWidget *>(w)) {
        const int fundo = tag == -700 ? pCores.CorCard : pCores.CorFundo;
        pc->setStyleSheet(QStringLiteral("QTabBar::tab { color: %1; background: %2; padding: 6px 14px; border: 0px; "
                                         "font-size: 10pt; }"
                                         "QTabBar::tab:selected { font-weight: bold; border-bottom: 2px solid %1; }")
                              .arg(cor(pCores.CorFontTitulo).name(), cor(fundo).darker(103).name()));
    } else if (auto *p = qobject_cast<nx::widgets::Panel *>(w)) {
        switch (tag) {
        case -703: case -704: case 1: p->setColor(cor(pCores.CorCard)); p->setFrameShape(QFrame::Box); break;
        case -705: p->setColor(cor(0xF9F4F1)); break;
        default: p->setFrameShape(QFrame::NoFrame); break;
        }
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        setCor(g, QPalette::WindowText, cor(pCores.CorFontTitulo));
    } else if (auto *grid = qobject_cast<nx::widgets::DBGrid *>(w); grid && tag != -1) {
        setCor(grid, QPalette::Base, cor(pCores.CorFundo));
        setCor(grid, QPalette::Text, cor(pCores.CorFont));
        if (tag == -700)
            grid->setOptions(grid->Options() | nx::widgets::dgRowSelect);
        if (!grid->OnDrawColumnCell)
            grid->OnDrawColumnCell = &TPF_Interface::DrawColumnCellDefault;
    }
}

// ---- cell drawing

void TPF_Interface::DrawColumnCellDefault(nx::widgets::DBGrid *Sender, nx::widgets::CellCanvas &Canvas,
                                          const QRect &Rect, int DataCol, nx::widgets::Column &Column, int State)
{
    if (State & nx::widgets::gdSelected) {
        Canvas.FontColor = cor(CoresSistemaAtual.CorFontLabelDestaque);
        Canvas.Brush = cor(CoresSistemaAtual.CorReadOnly);
    }
    Sender->DefaultDrawColumnCell(Canvas, Rect, DataCol, Column, State);
}

void TPF_Interface::GradePautada(nx::widgets::DBGrid *Sender, nx::widgets::CellCanvas &Canvas, const QRect &Rect,
                                 int DataCol, nx::widgets::Column &Column, int State)
{
    int recNo = Canvas.Row + 1;
    if (Sender->DataSource() && Sender->DataSource()->DataSet())
        recNo = Sender->DataSource()->DataSet()->RecNo();
    Canvas.Brush = cor(TPF_Numeric::VerificarParidade(recNo) ? 0xF0FBFF : 0xFFFFFF);
    Canvas.FontColor = Qt::black;
    Sender->DefaultDrawColumnCell(Canvas, Rect, DataCol, Column, State);
}

std::function<QPixmap()> TPF_Interface::ImagemAdd;

void TPF_Interface::DrawComboBoxItemAdd(QWidget *Control, int Index, const QRect &Rect, QPainter &Canvas,
                                        bool pSelecionado, bool pNaLista)
{
    auto *combo = qobject_cast<nx::widgets::ComboBox *>(Control);
    if (!combo)
        throw TExceptionValidacao(QStringLiteral("Componente inválido!"));
    const int incluir = combo->count() - 2;
    const int atualizar = combo->count() - 1;
    const bool destaque = Index == incluir || Index == atualizar;
    if (Index == atualizar && !pNaLista)
        return;
    const TCoresSistema &c = CoresSistemaAtual;
    QColor fundo = pSelecionado ? combo->palette().color(QPalette::Highlight) : combo->palette().color(QPalette::Base);
    QColor fonte = !combo->isEnabled() ? cor(0x6D6D6D)
                   : pSelecionado     ? combo->palette().color(QPalette::HighlightedText)
                                      : cor(c.CorFont);
    QFont letra = combo->font();
    if (destaque) {
        const bool dashboard2 = c.Tipo == TSysTheme_Dashboard2;
        fundo = dashboard2 ? cor(c.CorReadOnly) : cor(0xC0DCC0).darker(125); // 20 % darker
        fonte = dashboard2 ? cor(c.CorFontLabelDestaque) : QColor(Qt::black);
        letra.setBold(true);
    }
    Canvas.save();
    Canvas.fillRect(Rect, fundo);
    Canvas.setPen(fonte);
    Canvas.setFont(letra);
    QString texto = combo->itemText(Index);
    if (Index == incluir) {
        texto = texto.trimmed();
        const QPixmap imagem = ImagemAdd ? ImagemAdd() : QPixmap();
        if (pNaLista && !imagem.isNull())
            Canvas.drawPixmap(Rect.right() - 2 - imagem.width(), Rect.top() + (Rect.height() - imagem.height()) / 2,
                              imagem);
    }
    const QRect area = Rect.adjusted(2, 1, 0, 0);
    Canvas.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto);
    Canvas.restore();
}

std::function<void(nx::widgets::DBGrid *)> TPF_Interface::GridLocalizar;
