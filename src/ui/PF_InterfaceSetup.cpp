// The set-up pass every form and frame runs once: the current theme, the
// walk over the form's components, the phase bookkeeping on the form's
// marker, and the module start-up that chooses the theme.

#include "ui/PF_Interface.h"

#include "config/Cfg_CoresSistema.h"
#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/IconFont.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/Otr_ScrollBar.h"
#include "ui/PFInterfaceSetupMarker.h"
#include "ui/PF_InterfaceInterno.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "ui/touch/PF_InterfaceTouch.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

TCoresSistema CoresSistemaAtual;

namespace {

constexpr int TemaDashboard2Padrao = 13;

struct VersaoCache {
    bool carregado = false;
    int sistema = 0;
    QString copyright;
};

VersaoCache &versao()
{
    static VersaoCache v;
    return v;
}

int &numeroTema()
{
    static int n = TemaDashboard2Padrao;
    return n;
}

void carregarVersao()
{
    VersaoCache &v = versao();
    if (v.carregado)
        return;
    try {
        const TVersaoExtendido info = TPF_Versao::GetCurrentVersionInformation();
        QString digitos;
        for (QChar c : info.InternalName)
            if (c.isDigit())
                digitos += c;
        bool ok = false;
        const int codigo = digitos.toInt(&ok);
        v.sistema = ok ? codigo : 2147483647;
        v.copyright = info.LegalCopyright;
    } catch (...) {
        v.sistema = 2147483647;
        v.copyright.clear();
    }
    v.carregado = true;
}

void escolherTema()
{
    numeroTema() = TemaDashboard2Padrao;
    carregarVersao();
    const bool compativel = TPF_Interface::Produtos().CompativeisDashboard2.contains(versao().sistema);
    if (!compativel || !TPF_Interface::EdicaoGenerica()) {
        CoresSistemaAtual.Tipo = TSysTheme_Padrao;
        return;
    }
    nx::IniFile ini(nx::Paths::ThemeIniFile());
    if (ini.ReadString(QStringLiteral("TEMA"), QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"))
        == QLatin1String("S")) {
        CoresSistemaAtual.Tipo = TSysTheme_Dashboard2;
        numeroTema() = ini.ReadInteger(QStringLiteral("TEMA"), QStringLiteral("TIPO"), TemaDashboard2Padrao);
    } else {
        CoresSistemaAtual.Tipo = TSysTheme_Padrao;
        numeroTema() = ini.ReadInteger(QStringLiteral("TEMA"), QStringLiteral("TIPO"), 0);
    }
    if (ini.ReadString(QStringLiteral("TEMA"), QStringLiteral("UTILIZA_TOUCH_NEW"), QStringLiteral("N"))
            == QLatin1String("S")
        && DadosGerais)
        DadosGerais->setSistemaTouchNew(true);
}

void copiarCoresDoTema()
{
    TCoresSistema &c = CoresSistemaAtual;
    c.Flat = true;
    c.ThemaAvancado.clear();
    c.ImagemInicial = nullptr;
    c.KeyboardSize = 100;
    const auto &tabela = TCfg_CoresSistema::Temas();
    auto entrada = [&](int n) -> const TCoresSistema * {
        return n >= 0 && n < int(tabela.size()) ? &tabela[n] : nullptr;
    };
    if (c.Tipo == TSysTheme_Dashboard2) {
        const TCoresSistema *t = entrada(numeroTema());
        if (!t || t->Tipo != TSysTheme_Dashboard2) {
            numeroTema() = TemaDashboard2Padrao;
            t = entrada(numeroTema());
        }
        if (!t)
            return;
        c.CorTitulo = t->CorTitulo;
        c.CorFundo = t->CorFundo;
        c.CorBotaoPrincipal = t->CorBotaoPrincipal;
        c.CorBotaoSecundario = t->CorBotaoSecundario;
        c.CorBotaoOutros = t->CorBotaoOutros;
        c.CorBotaoPadrao = t->CorBotaoPadrao;
        c.CorFont = t->CorFont;
        c.CorFontTitulo = t->CorFontTitulo;
        c.FontName = t->FontName;
        c.ModeloNavegacao = t->ModeloNavegacao;
        c.CorNotificacao = t->CorNotificacao;
        c.CorFonteBotaoPrincipal = t->CorFonteBotaoPrincipal;
        c.CorFonteBotaoSecundario = t->CorFonteBotaoSecundario;
        c.CorFonteBotaoOutros = t->CorFonteBotaoOutros;
        c.CorFonteBotaoPadrao = t->CorFonteBotaoPadrao;
        c.CorCard = t->CorCard;
        c.CorFonteBotaoPrincipalDesabilitado = t->CorFonteBotaoPrincipalDesabilitado;
        c.CorFonteBotaoSecundarioDesabilitado = t->CorFonteBotaoSecundarioDesabilitado;
        c.CorFonteBotaoOutrosDesabilitado = t->CorFonteBotaoOutrosDesabilitado;
        c.CorFonteBotaoPadraoDesabilitado = t->CorFonteBotaoPadraoDesabilitado;
        c.CorReadOnly = t->CorReadOnly;
        c.CorFontInvertida = t->CorFontInvertida;
        c.CorDestaque = t->CorDestaque;
        c.CorFundoEdit = t->CorFundoEdit;
        c.CorFonteTituloDesabilitado = t->CorFonteTituloDesabilitado;
        c.CorFontMenuPrincipal = t->CorFontMenuPrincipal;
        c.CorFontLabelDestaque = t->CorFontLabelDestaque;
        c.CorFocoEdit = t->CorFocoEdit;
    } else {
        const TCoresSistema *t = entrada(numeroTema());
        if (!t)
            t = entrada(0);
        if (!t)
            return;
        c.CorTitulo = t->CorTitulo;
        c.CorFundo = t->CorFundo;
        c.CorBotaoPrincipal = t->CorBotaoPrincipal;
        c.CorBotaoSecundario = t->CorBotaoSecundario;
        c.CorBotaoOutros = t->CorBotaoOutros;
        c.CorBotaoPadrao = t->CorBotaoPadrao;
        c.CorFont = t->CorFont;
        c.FontName = t->FontName;
        c.ModeloNavegacao = t->ModeloNavegacao;
        c.CorNotificacao = t->CorNotificacao;
        c.CorDestaque = t->CorDestaque;
        c.CorFontLabelDestaque = 0;
        c.CorCard = 0xFFFFFF;
    }
}

// ---- the walk

bool ehFormOuFrame(QObject *o)
{
    return qobject_cast<nx::widgets::Form *>(o) || qobject_cast<nx::widgets::Frame *>(o);
}

bool ehIgnorado(QObject *o)
{
    return qobject_cast<TPFInterfaceSetupMarker *>(o) || o->inherits("TPFInterfaceGridListener");
}

// Containers whose children the form owns, as the original's forms owned
// every control on their panels; the inner parts of ordinary controls are
// not components.
bool ehConteiner(QObject *o)
{
    return qobject_cast<nx::widgets::Panel *>(o) || qobject_cast<QGroupBox *>(o)
        || qobject_cast<nx::widgets::TabSheet *>(o) || qobject_cast<QSplitter *>(o)
        || o->metaObject() == &QWidget::staticMetaObject || o->metaObject() == &QFrame::staticMetaObject;
}

void coletar(QObject *o, QList<QObject *> &out)
{
    auto visitar = [&out](QObject *c) {
        if (c->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<nx::widgets::TabSheet *>(c))
            return;
        out.append(c);
        if (!ehFormOuFrame(c) && (ehConteiner(c) || qobject_cast<QTabWidget *>(c) || qobject_cast<QScrollArea *>(c)))
            coletar(c, out);
    };
    if (auto *tabs = qobject_cast<QTabWidget *>(o)) {
        for (int i = 0; i < tabs->count(); ++i)
            visitar(tabs->widget(i));
        return;
    }
    if (auto *scroll = qobject_cast<QScrollArea *>(o)) {
        if (scroll->widget())
            for (QObject *c : scroll->widget()->children())
                visitar(c);
        return;
    }
    for (QObject *c : o->children())
        if (!c->isWidgetType() || !static_cast<QWidget *>(c)->isWindow() || qobject_cast<QWidget *>(c)->parentWidget() == o)
            visitar(c);
}

void configurarComponente(QObject *c, TSetupContext *ctx, bool raiz)
{
    if (ehIgnorado(c))
        return;
    const TSetupDispatchInfo info = DispatchInfo(c->metaObject());
    if (EhLinkLabel(c) && ctx->Marcador)
        ctx->Marcador->RegistrarComponenteAuxiliar(c);
    if (info.ExecutarPadrao && !VerificarFase(c, ctx, 0)) {
        TPF_Interface::SetarInterfaceIndividual(c, ctx->Cores);
        RegistrarFase(c, ctx, 0);
    }
    if (!raiz && info.ExecutarAdicionais)
        TPF_Interface::SetarIndividualDadosAdicionais(c);
    if (ctx->Dashboard2 && info.ExecutarDashboard2 && !VerificarFase(c, ctx, 2)) {
        TPF_Interface::SetarInterfaceIndividualDashboard2(c, ctx->Cores);
        RegistrarFase(c, ctx, 2);
    }
}

void percorrerComponentes(QObject *raiz, TSetupContext *ctx)
{
    ctx->RegistrarComponente(raiz);
    configurarComponente(raiz, ctx, true);
    QList<QObject *> componentes;
    coletar(raiz, componentes);
    for (const QPointer<QObject> c : componentes) {
        if (!c || ehIgnorado(c))
            continue;
        if (qobject_cast<nx::widgets::Frame *>(c)) {
            percorrerComponentes(c, ctx);
            continue;
        }
        ctx->RegistrarComponente(c);
        configurarComponente(c, ctx, false);
    }
}

TSetupContext *&contextoAtual()
{
    static TSetupContext *ctx = nullptr;
    return ctx;
}

struct ContextoAtualScope {
    TSetupContext *anterior;
    explicit ContextoAtualScope(TSetupContext *ctx) : anterior(contextoAtual()) { contextoAtual() = ctx; }
    ~ContextoAtualScope() { contextoAtual() = anterior; }
};

void aplicarTema(QObject *c, TSetupContext *ctx)
{
    ContextoAtualScope scope(ctx);
    auto *form = qobject_cast<nx::widgets::Form *>(c);
    if (form && !form->isVisible()
        && (form->Position() == nx::widgets::poScreenCenter || form->Position() == nx::widgets::poDesktopCenter
            || form->Position() == nx::widgets::poOwnerFormCenter))
        form->setPosition(nx::widgets::poMainFormCenter);
    if (form && !form->findChild<QObject *>(QStringLiteral("FScrollMouse"), Qt::FindDirectChildrenOnly))
        (new TOtr_ScrollBar(form))->setObjectName(QStringLiteral("FScrollMouse"));
    switch (ctx->Cores.Tipo) {
    case TSysTheme_Padrao:
    case TSysTheme_Dashboard2:
        percorrerComponentes(c, ctx);
        break;
    case TSysTheme_Avancado: {
        // No advanced visual styles exist here; the pass falls back to the
        // standard theme, as the original did when a style failed to load.
        TCoresSistema padrao = ctx->Cores;
        padrao.Tipo = TSysTheme_Padrao;
        TSetupContext temporario(padrao);
        temporario.Marcador = ctx->Marcador;
        ContextoAtualScope inner(&temporario);
        percorrerComponentes(c, &temporario);
        ctx->ComponentesPercorridos = temporario.ComponentesPercorridos;
        break;
    }
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tema não disponivel!"));
    }
    if (ctx->SistemaTouch && (form || c->parent()))
        TPF_InterfaceTouch::SetTecladoTouch(c);
    if (ctx->SistemaTouch && form && form->Name() != QLatin1String("ifMain") && form->Name() != QLatin1String("fMain")
        && nx::widgets::Tag(form) == 1) {
        static const QStringList fechar = {QStringLiteral("BTN_FECHAR"), QStringLiteral("BTN_FECHARSISTEMA"),
                                           QStringLiteral("BTNFECHAR"), QStringLiteral("BTNFECHARSISTEMA")};
        bool temFechar = false;
        for (QObject *o : form->findChildren<QObject *>())
            temFechar = temFechar || fechar.contains(o->objectName().toUpper());
        if (!temFechar)
            form->setWindowFlags((form->windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) | Qt::WindowSystemMenuHint);
    }
}

TPFInterfaceSetupMarker *marcadorAcima(QObject *c)
{
    for (QObject *o = c; o; o = o->parent())
        if (TPFInterfaceSetupMarker *m = TPFInterfaceSetupMarker::DoComponente(o))
            return m;
    return nullptr;
}

bool &criandoForm()
{
    static bool flag = false;
    return flag;
}

// Alignment and painting stop while a form is styled, unless form creation
// already froze the whole client area.
struct BloqueioPintura {
    QWidget *w = nullptr;
    bool ativo = false;
    explicit BloqueioPintura(QObject *c) : w(qobject_cast<QWidget *>(c))
    {
        if (w && !criandoForm() && w->updatesEnabled()) {
            w->setUpdatesEnabled(false);
            ativo = true;
        }
    }
    ~BloqueioPintura()
    {
        if (ativo && w) {
            w->setUpdatesEnabled(true);
            w->update();
        }
    }
};

} // namespace

// ---- shared with the other parts of the framework

TSetupDispatchInfo DispatchInfo(const QMetaObject *pClass)
{
    static QHash<const QMetaObject *, TSetupDispatchInfo> cache;
    auto it = cache.constFind(pClass);
    if (it != cache.constEnd())
        return *it;
    TSetupDispatchInfo info;
    info.ExecutarPadrao = pClass->inherits(&QWidget::staticMetaObject) || pClass->inherits(&QMenu::staticMetaObject)
        || pClass->inherits(&QAction::staticMetaObject);
    info.ExecutarAdicionais = true;
    info.ExecutarDashboard2 = true;
    cache.insert(pClass, info);
    return info;
}

TSetupContext *ContextoAtual()
{
    return contextoAtual();
}

void SetCriandoForm(bool pCriando)
{
    criandoForm() = pCriando;
}

TSetupContext *LocalizarContexto(QObject *pComponent)
{
    if (contextoAtual())
        return contextoAtual();
    for (QObject *o = pComponent; o; o = o->parent())
        for (QObject *child : o->children())
            if (auto *m = qobject_cast<TPFInterfaceSetupMarker *>(child); m && m->Contexto())
                return m->Contexto();
    return nullptr;
}

bool VerificarFase(QObject *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    if (pFase == 1)
        return false;
    if (pFase < 10 && !pContexto)
        return false;
    const QString chave = pFase < 10 ? pContexto->Chave : QString();
    TPFInterfaceSetupMarker *m = pContexto && pContexto->Marcador ? pContexto->Marcador : marcadorAcima(pComponent);
    return m && m->FaseJaExecutada(pComponent, chave, pFase);
}

void RegistrarFase(QObject *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    if (pFase == 1 || (pFase < 10 && !pContexto))
        return;
    TPFInterfaceSetupMarker *m = pContexto && pContexto->Marcador ? pContexto->Marcador : marcadorAcima(pComponent);
    if (!m) {
        QObject *topo = pComponent;
        while (topo->parent())
            topo = topo->parent();
        m = new TPFInterfaceSetupMarker(topo);
    }
    m->MarcarFase(pComponent, pFase < 10 ? pContexto->Chave : QString(), pFase);
}

void ConfigurarComponenteTardio(QObject *pComponent)
{
    TSetupContext *ctx = LocalizarContexto(pComponent);
    if (!ctx) {
        TPF_Interface::SetupInterface(pComponent);
        return;
    }
    configurarComponente(pComponent, ctx, true);
    RegistrarFase(pComponent, ctx, 3);
    if (EhLinkLabel(pComponent) && ctx->Marcador)
        ctx->Marcador->RegistrarComponenteAuxiliar(pComponent);
}

// ---- TPF_Interface


void TPF_Interface::INICIALIZAR()
{
    versao() = VersaoCache();
    contextoAtual() = nullptr;
    criandoForm() = false;
    LimparCachesBinding();
    InstalarOuvinteMensagens();
    nx::widgets::setErrorHandler([](QObject *sender, const std::exception &e) { ExceptionShow(sender, e); });
    TFamiliaVisual::SetFonteCoresSistema([] { return CoresSistemaAtual; });
    try {
        // The icon font is registered for the session from its package.
        nx::widgets::IconFont::family();
        escolherTema();
    } catch (...) {
        versao().sistema = 2147483647;
        versao().copyright.clear();
        versao().carregado = true;
        CoresSistemaAtual.Tipo = TSysTheme_Dashboard2;
    }
    copiarCoresDoTema();
}

void TPF_Interface::SetupInterface(QObject *pComponent)
{
    if (!pComponent)
        return;
    if (!ehFormOuFrame(pComponent)) {
        SetupInterface(pComponent, CoresSistemaAtual);
        return;
    }
    TPFInterfaceSetupMarker *marcador = TPFInterfaceSetupMarker::DoComponente(pComponent);
    if (marcador && marcador->Contexto())
        return;
    const bool novo = !marcador;
    if (novo)
        marcador = new TPFInterfaceSetupMarker(pComponent);
    std::unique_ptr<TSetupContext> ctx;
    try {
        ctx = std::make_unique<TSetupContext>(CoresSistemaAtual);
    } catch (...) {
        if (novo)
            delete marcador;
        throw;
    }
    ctx->AssociarMarcador(marcador);
    try {
        BloqueioPintura bloqueio(pComponent);
        aplicarTema(pComponent, ctx.get());
        RegistrarFase(pComponent, ctx.get(), 3);
    } catch (...) {
        marcador->LimparEstados();
        if (novo)
            delete marcador;
        throw;
    }
    marcador->MapearComponentesAuxiliares(ctx->ComponentesPercorridos);
    marcador->AssumirContexto(std::move(ctx));
    // The set-up ends by telling the window, through its own event queue,
    // that it is ready: a key press with the code TeclaSetupConcluido.
    QCoreApplication::postEvent(pComponent, new QKeyEvent(QEvent::KeyPress, TeclaSetupConcluido, Qt::NoModifier,
                                                          TeclaSetupConcluido, TeclaSetupConcluido, 0));
    // The form options link, the grid link buttons and the legend colours
    // are services of their own that attach to a set-up form.
    if (auto *form = qobject_cast<nx::widgets::Form *>(pComponent))
        if (AposSetupForm())
            AposSetupForm()(form);
}

void TPF_Interface::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    std::unique_ptr<TSetupContext> proprio;
    TSetupContext *ctx = contextoAtual();
    if (!ctx) {
        proprio = std::make_unique<TSetupContext>(pCores);
        proprio->Marcador = marcadorAcima(pComponent);
        ctx = proprio.get();
    }
    if (VerificarFase(pComponent, ctx, 3))
        return;
    std::optional<BloqueioPintura> bloqueio;
    if (ehFormOuFrame(pComponent))
        bloqueio.emplace(pComponent);
    aplicarTema(pComponent, ctx);
    RegistrarFase(pComponent, ctx, 3);
}

double TPF_Interface::GetSizeRatio()
{
    return CoresSistemaAtual.KeyboardSize / 100.0;
}

const std::vector<TCoresSistema> &TPF_Interface::TabelaTemas()
{
    return TCfg_CoresSistema::Temas();
}

int TPF_Interface::NumeroTema()
{
    return numeroTema();
}

TPFInterfaceProdutos &TPF_Interface::Produtos()
{
    static TPFInterfaceProdutos produtos = [] {
        TPFInterfaceProdutos p;
        p.CompativeisDashboard2 = {3001};
        p.ComLinks = {3001};
        p.SemOpcoesForm = {9999};
        p.SemControleEdicao = {CodigosProdutoSistema[TpMdlSis_PDV], CodigosProdutoSistema[TpMdlSis_Kiosk]};
        return p;
    }();
    return produtos;
}

int TPF_Interface::SistemaAtual()
{
    carregarVersao();
    return versao().sistema;
}

QString TPF_Interface::CopyrightAtual()
{
    carregarVersao();
    return versao().copyright;
}

void TPF_Interface::DefinirVersao(int pSistemaAtual, const QString &pCopyrightAtual)
{
    versao().sistema = pSistemaAtual;
    versao().copyright = pCopyrightAtual;
    versao().carregado = true;
}

bool TPF_Interface::EdicaoGenerica()
{
    return CopyrightAtual() == Produtos().CopyrightGenerico;
}

bool TPF_Interface::CriandoForm()
{
    return criandoForm();
}
