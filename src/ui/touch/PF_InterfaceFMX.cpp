#include "ui/touch/PF_InterfaceFMX.h"

#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/NolvexTouchComboBox.h"
#include "ui/touch/NolvexTouchComboDialog.h"
#include "ui/touch/PF_FMXBindContext.h"
#include "ui/touch/SlidePageControl.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

#include <optional>

namespace {

std::optional<std::vector<TCores>> g_cores;

template <typename T>
bool Exata(const QObject *o)
{
    return o->metaObject() == &T::staticMetaObject;
}

QString Argb(TAlphaColor c)
{
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

std::vector<TCores> MontarCores(const TCoresSistema &t)
{
    const bool dash = t.Tipo == TSysTheme_Dashboard2;
    const TAlphaColor titulo = TPF_Geral::ColorToAlphaColor(dash ? t.CorTitulo : t.CorDestaque);
    const TAlphaColor fundo =
        dash ? TPF_Geral::ColorToAlphaColor(t.CorFundo) : TPF_Geral::ClareiaAlphaColor(titulo, 95);
    return {
        {QStringLiteral("CorTitulo"), titulo},
        {QStringLiteral("CorFonteTitulo"), 0xFFFFFFFFu},
        {QStringLiteral("CorTituloEscuro"), TPF_Geral::EscureceAlphaColor(titulo, 30)},
        {QStringLiteral("CorBotaoPrincipal"), titulo},
        {QStringLiteral("CorBotaoInvertido"), 0xFFFFFFFFu},
        {QStringLiteral("CorBotaoSecundario"), 0xFFF3F3F3u},
        {QStringLiteral("CorFundo"), fundo},
        {QStringLiteral("CorFrente"), 0xFFFFFFFFu},
        {QStringLiteral("CorFonte"), 0xFF353535u},
        {QStringLiteral("CorFonteDestaque"), titulo},
        {QStringLiteral("CorBorda"), TPF_Geral::EscureceAlphaColor(fundo, 5)},
    };
}

// The window that owns the component: itself or its nearest window parent.
QWidget *FormDe(QObject *o)
{
    for (; o; o = o->parent())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
            return w;
    return nullptr;
}

// A style book among the children of o: "StyleBook1" at once, else the
// first met; direct children before the inside of each child.
TStyleBook *ProcurarStyleBook(QObject *o, TStyleBook *&primeiro)
{
    const QObjectList filhos = o->children();
    for (QObject *f : filhos)
        if (auto *b = qobject_cast<TStyleBook *>(f)) {
            if (b->objectName().compare(QLatin1String("StyleBook1"), Qt::CaseInsensitive) == 0)
                return b;
            if (!primeiro)
                primeiro = b;
        }
    for (QObject *f : filhos)
        if (!qobject_cast<TStyleBook *>(f))
            if (TStyleBook *b = ProcurarStyleBook(f, primeiro))
                return b;
    return nullptr;
}

void AcertarStyleBook(QObject *pComponent)
{
    QWidget *form = FormDe(pComponent);
    if (!form || form->property("StyleBook").value<QObject *>())
        return;
    TStyleBook *primeiro = nullptr;
    TStyleBook *livro = ProcurarStyleBook(form, primeiro);
    if (!livro)
        livro = primeiro;
    if (!livro)
        return;
    form->setProperty("StyleBook", QVariant::fromValue<QObject *>(livro));
    form->setStyleSheet(livro->StyleSheet);
}

void PrepararForm(QObject *pComponent)
{
    if (auto *w = qobject_cast<QWidget *>(pComponent); w && w->isWindow())
        TPF_FMXVCLModalOwnerHook::Attach(w);
    AcertarStyleBook(pComponent);
}

// ---- the light pass

void ColorirLeve(QObject *c, const TCoresSistema &t)
{
    const int tag = nx::widgets::Tag(c);
    const auto cor = [](int tc) { return TPF_Geral::ColorToAlphaColor(tc); };
    const auto fonte = [&](QWidget *w) {
        QFont f = w->font();
        f.setFamily(t.FontName);
        w->setFont(f);
    };
    if (auto *b = qobject_cast<TFMXButtonView *>(c)) {
        if (tag != -999)
            b->SetTextColor(cor(t.CorFont));
        if (tag == 0 && !t.FontName.isEmpty())
            fonte(b);
        if (tag == 1)
            b->SetTextColor(cor(t.CorFontTitulo));
    } else if (auto *tv = qobject_cast<TFMXTextView *>(c)) {
        tv->SetBackground({TBrushKind::None, tv->Background().Color});
        if (tag != -999)
            tv->SetTextColor(cor(t.CorFont));
        if (tag == 0 && !t.FontName.isEmpty())
            fonte(tv);
    } else if (auto *pv = qobject_cast<TFMXProgressView *>(c)) {
        if (tag != -999) {
            pv->SetBackground({TBrushKind::None, pv->Background().Color});
            pv->SetBar({TBrushKind::Solid, cor(t.CorTitulo)});
        }
    } else if (auto *sv = qobject_cast<TFMXVertScrollView *>(c)) {
        if (tag == 0)
            sv->SetBackground({TBrushKind::Solid, cor(t.CorFundo)});
    } else if (auto *v = qobject_cast<TFMXView *>(c)) {
        if (tag == 0)
            v->SetBackgroundColor(cor(t.CorFundo));
        else if (tag == 1)
            v->SetBackgroundColor(cor(t.CorCard));
    }
}

void PassarLeve(QObject *pComponent, const TCoresSistema &t)
{
    for (QObject *f : pComponent->children()) {
        if (qobject_cast<TFMXFrame *>(f)) {
            TPF_InterfaceFMX::SetupInterface(f, t);
            continue;
        }
        ColorirLeve(f, t);
        PassarLeve(f, t);
    }
}

// ---- the full pass

// Standard edits, memos, combos and list boxes: borders in CorBorda, the
// focus animating towards the accent colour K.
void Recolorir(QWidget *w, TAlphaColor k)
{
    const QString borda = Argb(TPF_InterfaceFMX::GetCor(QStringLiteral("CorBorda")));
    if (qobject_cast<QListWidget *>(w)) {
        w->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid %1; } QListWidget::item:selected { "
                                        "background: %2; border: 1px solid %1; }")
                             .arg(borda, Argb(TPF_Geral::ClareiaAlphaColor(k, 80))));
        return;
    }
    const char *classe = w->metaObject()->className();
    w->setStyleSheet(QStringLiteral("%1 { border: 1px solid %2; } %1:focus { border: 1px solid %3; }")
                         .arg(QLatin1String(classe), borda, Argb(k)));
}

void Opacidade(QWidget *w, bool pSomenteLeitura)
{
    if (!pSomenteLeitura)
        return;
    auto *efeito = new QGraphicsOpacityEffect(w);
    efeito->setOpacity(0.5);
    w->setGraphicsEffect(efeito);
}

void FonteSemibold(QWidget *w)
{
    QFont f = w->font();
    f.setFamily(QStringLiteral("Segoe UI Semibold"));
    w->setFont(f);
}

// The visible, enabled, focusable sibling with the smallest tab order
// above pControle's.
void FocarProximoIrmao(QWidget *pControle)
{
    QWidget *pai = pControle->parentWidget();
    if (!pai)
        return;
    const QList<QWidget *> cadeia = pai->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QWidget *w = pControle->nextInFocusChain();
    for (int guarda = 0; w && w != pControle && guarda < 1000; w = w->nextInFocusChain(), ++guarda)
        if (cadeia.contains(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void EstilizarBotao(TFMXButtonView *b)
{
    const QString nome = StyleNameDe(b);
    b->setFocusPolicy(Qt::NoFocus);
    const auto cor = &TPF_InterfaceFMX::GetCor;
    if (nome == QLatin1String("CorBotaoPrincipal")) {
        b->SetBackgroundColor(cor(QStringLiteral("CorBotaoPrincipal")));
        b->SetTextColor(cor(QStringLiteral("CorFonteTitulo")));
    } else if (nome == QLatin1String("CorBotaoInvertido")) {
        b->SetBorderKind(TBrushKind::Solid);
        b->SetBorderColor(cor(QStringLiteral("CorBorda")));
        b->SetBackgroundColor(cor(QStringLiteral("CorBotaoInvertido")));
        b->SetTextColor(cor(QStringLiteral("CorFonte")));
    } else if (nome == QLatin1String("CorBotaoSecundario")) {
        b->SetBackgroundColor(cor(QStringLiteral("CorBotaoSecundario")));
        b->SetTextColor(cor(QStringLiteral("CorFonte")));
    }
    b->SetBorderStyle(TBorderStyle::RectBorder);
    const TAlphaColor escura = TPF_Geral::EscureceAlphaColor(b->Background().Color, 15);
    b->SetBackground({TBrushKind::Solid, escura}, TViewState::Focused);
    b->SetBackground({TBrushKind::Solid, escura}, TViewState::Hovered);
    for (TViewState s : {TViewState::Pressed, TViewState::Selected, TViewState::Checked, TViewState::Enabled,
                         TViewState::Activated})
        b->SetBackground({TBrushKind::None, 0}, s);
}

void EstilizarCombo(TNolvexTouchComboBox *combo)
{
    combo->SetDialog(std::make_unique<TPF_NolvexTouchComboDialog>(QStringLiteral("Selecione uma Opção")));
    combo->OnAfterSelect = [combo](QObject *) { FocarProximoIrmao(combo); };
    combo->TextView()->setContentsMargins(5, 0, 0, 0);
    combo->TextView()->SetTextColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonte")));
    QFont f = combo->TextView()->font();
    f.setPointSize(14);
    combo->TextView()->setFont(f);
    combo->SetFocusedBorderColor(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")));
}

void Estilizar(QObject *c)
{
    const auto cor = &TPF_InterfaceFMX::GetCor;
    auto *w = qobject_cast<QWidget *>(c);
    if (!w)
        return;
    const TAlphaColor propria = cor(StyleNameDe(c));
    const int tag = nx::widgets::Tag(c);
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w))
        Recolorir(w, cor(QStringLiteral("CorTitulo")));
    TPF_FMXUppercaseEditHook::Install(c);

    if (auto *lv = qobject_cast<TNolvexFMXListView *>(w); lv && Exata<TNolvexFMXListView>(w)) {
        if (propria == 0)
            return;
        lv->SetBackgroundColor(propria);
        lv->SetDividerColor(cor(QStringLiteral("CorFundo")));
        lv->SetBorderColor(cor(QStringLiteral("CorBorda")));
        lv->SetShowScrollBars(false);
        lv->setFocusPolicy(Qt::NoFocus);
        lv->SetDragScroll(true);
    } else if (Exata<TFMXTextView>(w)) {
        auto *tv = static_cast<TFMXTextView *>(w);
        if (propria == 0)
            return;
        if (tag == 10) {
            tv->SetBorderKind(TBrushKind::None);
            tv->SetBorderStyle(TBorderStyle::RectBorder);
            tv->SetBorderWidth(1);
            tv->SetBorderColor(propria);
            tv->SetCornerRadius(7);
            tv->setContentsMargins(5, 0, 0, 0);
        }
        tv->SetTextColor(propria);
        tv->SetBackgroundColor(TPF_Geral::ClareiaAlphaColor(propria, 90));
    } else if (Exata<QLabel>(w)) {
        if (propria == 0)
            return;
        w->setStyleSheet(QString());
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, CorArgb(propria));
        w->setPalette(p);
    } else if (Exata<TFMXView>(w) || Exata<TFMXViewGroup>(w) || Exata<TFMXLinearLayout>(w)) {
        if (propria == 0)
            return;
        auto *v = static_cast<TFMXView *>(w);
        v->SetBackgroundColor(propria);
        v->SetBorderColor(cor(QStringLiteral("CorBorda")));
    } else if (Exata<TFMXEditView>(w)) {
        if (propria == 0)
            return;
        auto *e = static_cast<TFMXEditView *>(w);
        e->SetBackgroundColor(propria);
        e->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
        e->SetTextColor(cor(QStringLiteral("CorFonte")));
        e->SetBorderColor(cor(QStringLiteral("CorBorda")));
        if (tag == 0) {
            e->SetFocusedBorderColor(cor(QStringLiteral("CorTitulo")));
            e->SetBorderKind(TBrushKind::Solid);
            e->SetBorderStyle(TBorderStyle::LineBottom);
            e->SetBorderWidth(1);
        }
    } else if (Exata<TFMXButtonView>(w)) {
        EstilizarBotao(static_cast<TFMXButtonView *>(w));
    } else if (Exata<TFMXImageView>(w)) {
        if (propria != 0)
            static_cast<TFMXImageView *>(w)->SetImageColor(propria);
    } else if (Exata<QComboBox>(w)) {
        auto *cb = static_cast<QComboBox *>(w);
        cb->setMaxVisibleItems(5);
        if (cb->property("StyleLookup").toString().isEmpty())
            cb->setProperty("StyleLookup", QStringLiteral("St_ComboBoxWhite"));
    } else if (Exata<QListWidget>(w)) {
        auto *lb = static_cast<QListWidget *>(w);
        for (int i = 0; i < lb->count(); ++i) {
            QListWidgetItem *it = lb->item(i);
            it->setForeground(CorArgb(cor(QStringLiteral("CorFonte"))));
            QFont f = it->font();
            f.setPointSize(20);
            f.setBold(true);
            it->setFont(f);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    } else if (Exata<TFMXSwitch>(w)) {
        auto *s = static_cast<TFMXSwitch *>(w);
        const TAlphaColor titulo = cor(QStringLiteral("CorTitulo")), frente = cor(QStringLiteral("CorFrente"));
        if (tag != 0)
            s->SetFills(titulo, frente);
        else
            s->SetFills(frente, titulo);
    } else if (auto *combo = qobject_cast<TNolvexTouchComboBox *>(w)) {
        EstilizarCombo(combo);
    } else if (Exata<QLineEdit>(w)) {
        FonteSemibold(w);
        Opacidade(w, static_cast<QLineEdit *>(w)->isReadOnly());
    } else if (Exata<QPlainTextEdit>(w) || Exata<QTextEdit>(w)) {
        FonteSemibold(w);
        Opacidade(w, w->property("readOnly").toBool());
    } else if (Exata<TSlidePageControl>(w)) {
        auto *sp = static_cast<TSlidePageControl *>(w);
        sp->SetActiveTabTextColor(propria);
        sp->SetIndicatorColor(propria);
        sp->setFocusPolicy(Qt::NoFocus);
    } else if (Exata<QScrollArea>(w)) {
        auto *sa = static_cast<QScrollArea *>(w);
        sa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (Exata<TFMXCircle>(w)) {
        if (propria != 0)
            static_cast<TFMXCircle *>(w)->SetFillColor(propria);
    }
}

void PassarCompleto(QObject *pComponent)
{
    for (QObject *f : pComponent->children()) {
        if (qobject_cast<TFMXFrame *>(f)) {
            TPF_InterfaceFMX::SetupInterfacePDV(f);
            continue;
        }
        Estilizar(f);
        PassarCompleto(f);
    }
}

} // namespace

void TPF_InterfaceFMX::SetupInterface(QObject *pComponent)
{
    SetupInterface(pComponent, CoresSistemaAtual);
}

void TPF_InterfaceFMX::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    PrepararForm(pComponent);
    PassarLeve(pComponent, pCores);
}

void TPF_InterfaceFMX::SetupInterfacePDV(QObject *pComponent)
{
    SetupInterfacePDV(pComponent, CoresSistemaAtual);
}

void TPF_InterfaceFMX::SetupInterfacePDV(QObject *pComponent, const TCoresSistema &)
{
    // The full pass reads the colour table, which follows the current theme
    // (RecarregarCores after a theme change).
    if (!pComponent)
        return;
    PrepararForm(pComponent);
    Estilizar(pComponent);
    PassarCompleto(pComponent);
}

const std::vector<TCores> &TPF_InterfaceFMX::Cores()
{
    if (!g_cores)
        g_cores = MontarCores(CoresSistemaAtual);
    return *g_cores;
}

TAlphaColor TPF_InterfaceFMX::GetCor(const QString &pStyleName)
{
    for (const TCores &c : Cores())
        if (c.StyleName == pStyleName)
            return c.StyleColor;
    return 0;
}

void TPF_InterfaceFMX::RecarregarCores()
{
    g_cores = MontarCores(CoresSistemaAtual);
}

QWidget *TPF_InterfaceFMX::RetornaFormParent(QObject *pFilho)
{
    return pFilho ? FormDe(pFilho->parent()) : nullptr;
}

void TPF_InterfaceFMX::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    TPF_Interface::KeyDown(Sender, Key, Shift, pInactiveReturn);
}

void TPF_InterfaceFMX::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Cancelar,
                               QObject *pBtn_Gravar, QObject *pBtn_Excluir, QObject *pBtn_Editar, QObject *pBtn_Novo)
{
    TPF_Interface::KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
}

void TPF_InterfaceFMX::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_LimparPesquisa,
                               QObject *pBtn_Cancelar, QObject *pBtn_Gravar, QObject *pBtn_Excluir,
                               QObject *pBtn_Editar, QObject *pBtn_Novo)
{
    TPF_Interface::KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar,
                           pBtn_LimparPesquisa);
}


void TPF_InterfaceFMX::INICIALIZAR()
{
    TPF_FMXBindContext::RegistrarConversores();
}

// ---------------------------------------------------------------------------

TPF_FMXUppercaseEditHook::TPF_FMXUppercaseEditHook(QLineEdit *pEdit) : QObject(pEdit), FEdit(pEdit)
{
    setObjectName(QStringLiteral("PF_FMXUppercaseEditHook"));
    connect(pEdit, &QLineEdit::textChanged, this, [this] { Aplicar(); });
}

TPF_FMXUppercaseEditHook *TPF_FMXUppercaseEditHook::Of(QObject *AComponent)
{
    return AComponent ? AComponent->findChild<TPF_FMXUppercaseEditHook *>(QStringLiteral("PF_FMXUppercaseEditHook"),
                                                                          Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void TPF_FMXUppercaseEditHook::Install(QObject *AComponent)
{
    auto *edit = qobject_cast<QLineEdit *>(AComponent);
    if (edit && !Of(edit))
        new TPF_FMXUppercaseEditHook(edit);
}

void TPF_FMXUppercaseEditHook::SetUppercaseEnabled(QObject *AComponent, bool AEnabled)
{
    if (!qobject_cast<QLineEdit *>(AComponent))
        return;
    Install(AComponent);
    Of(AComponent)->FUppercaseEnabled = AEnabled;
}

void TPF_FMXUppercaseEditHook::Aplicar()
{
    if (FUpdating || !FEdit || !FUppercaseEnabled || nx::widgets::Tag(FEdit) == 457
        || FEdit->echoMode() != QLineEdit::Normal)
        return;
    const QString texto = FEdit->text();
    const QString maiusculo = QLocale().toUpper(texto);
    if (maiusculo == texto)
        return;
    const int inicio = FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
    const int tamanho = int(FEdit->selectedText().size());
    FUpdating = true;
    FEdit->setText(maiusculo);
    FUpdating = false;
    const int n = int(maiusculo.size());
    const int s = std::clamp(inicio, 0, n);
    if (tamanho > 0)
        FEdit->setSelection(s, std::clamp(tamanho, 0, n - s));
    else
        FEdit->setCursorPosition(s);
}

void TPF_FMXVCLModalOwnerHook::Attach(QWidget *AForm)
{
    if (!AForm || AForm->findChild<TPF_FMXVCLModalOwnerHook *>(QStringLiteral("PF_FMXVCLModalOwnerHook"),
                                                                Qt::FindDirectChildrenOnly))
        return;
    auto *hook = new TPF_FMXVCLModalOwnerHook(AForm);
    hook->setObjectName(QStringLiteral("PF_FMXVCLModalOwnerHook"));
}
