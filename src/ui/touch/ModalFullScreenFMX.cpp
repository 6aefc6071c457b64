#include "ui/touch/ModalFullScreenFMX.h"

#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/TecladoTouch.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>

#include <utility>

namespace {

const QString kSecao = QStringLiteral("TECLADO_TOUCH");
const QString kChave = QStringLiteral("UTILIZA");

QVariantAnimation *NovaAnimacao(QObject *dono, QEasingCurve::Type curva, int ms)
{
    auto *a = new QVariantAnimation(dono);
    a->setEasingCurve(curva);
    a->setDuration(ms);
    return a;
}

} // namespace

TModalFullScreenFMX::TModalFullScreenFMX(QWidget *AOwner) : QDialog(AOwner)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

TModalFullScreenFMX::~TModalFullScreenFMX()
{
    if (FOpenAnimationTimer)
        FOpenAnimationTimer->stop();
    for (QVariantAnimation *a : {FOpenAnimation, FCloseAnimation})
        if (a)
            a->stop();
}

void TModalFullScreenFMX::SetFill(quint32 pArgb)
{
    FFill = pArgb;
    update();
}

void TModalFullScreenFMX::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(FFill));
}

void TModalFullScreenFMX::GarantirHost()
{
    if (FAnimationHost)
        return;
    const QString nome = NomeConteudoAnimado();
    auto *conteudo = findChild<QWidget *>(nome);
    if (!conteudo)
        throw nx::Exception(QStringLiteral("Controle \"%1\" nao encontrado para animacao.").arg(nome));
    if (!conteudo->parentWidget())
        throw nx::Exception(QStringLiteral("O controle \"%1\" nao possui um Parent valido.").arg(nome));
    FAnimatedContent = conteudo;
    FAnimationHost = new QWidget(this);
    FAnimationHost->setObjectName(QString());
    FAnimationHost->setGeometry(conteudo->geometry());
    auto *l = new QVBoxLayout(FAnimationHost);
    l->setContentsMargins(0, 0, 0, 0);
    conteudo->setParent(FAnimationHost);
    l->addWidget(conteudo);
    conteudo->show();
    FAnimationHost->show();
    FAnimationHost->raise();

    FOpenAnimation = NovaAnimacao(this, QEasingCurve::OutQuad, 200);
    FCloseAnimation = NovaAnimacao(this, QEasingCurve::InQuad, 180);
    for (QVariantAnimation *a : {FOpenAnimation, FCloseAnimation})
        connect(a, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { FAnimationHost->move(int(v.toReal()), 0); });
    connect(FOpenAnimation, &QVariantAnimation::finished, this, [this] {
        FAnimationHost->move(0, 0);
        FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        EfeitosDesligados(false);
        AoConcluirAbertura();
    });
    connect(FCloseAnimation, &QVariantAnimation::finished, this, [this] {
        FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        EfeitosDesligados(false);
        SolicitarFechamento(FCloseModalResult);
    });
}

void TModalFullScreenFMX::TelaCheia()
{
    setWindowState(Qt::WindowNoState);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->geometry());
    GarantirHost();
    FAnimationHost->setGeometry(0, 0, width(), height());
    FAnimationHost->show();
    FAnimationHost->raise();
}

void TModalFullScreenFMX::EfeitosDesligados(bool pDesligar)
{
    if (pDesligar) {
        if (!FDisabledEffects.empty())
            return;
        for (QWidget *w : findChildren<QWidget *>())
            if (QGraphicsEffect *e = w->graphicsEffect(); e && e->isEnabled()) {
                e->setEnabled(false);
                FDisabledEffects.emplace_back(e);
            }
        return;
    }
    for (const QPointer<QGraphicsEffect> &e : FDisabledEffects)
        if (e)
            e->setEnabled(true);
    FDisabledEffects.clear();
}

int TModalFullScreenFMX::ShowModal()
{
    return FErroAoAbrir.Executar(*this);
}

void TModalFullScreenFMX::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    FErroAoAbrir.Abrir(
        this, [this] { FormShow(this); },
        [this] {
            FClosingWithAnimation = true;
            done(2);
        });
}

void TModalFullScreenFMX::FormShow(QObject *Sender)
{
    if (FOpenAnimationTimer)
        FOpenAnimationTimer->stop();
    if (FOpenAnimation) {
        FOpenAnimation->stop();
        FCloseAnimation->stop();
    }
    FClosingWithAnimation = false;
    FCloseModalResult = 0;
    TelaCheia();
    FAnimationHost->move(width(), 0);
    raise();
    activateWindow();
    if (!FOpenAnimationTimer) {
        FOpenAnimationTimer = new QTimer(this);
        FOpenAnimationTimer->setInterval(1);
        FOpenAnimationTimer->setSingleShot(true);
        connect(FOpenAnimationTimer, &QTimer::timeout, this, [this] { IniciarEntrada(); });
    }
    FOpenAnimationTimer->start();
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    if (OnShow)
        OnShow(Sender);
}

void TModalFullScreenFMX::IniciarEntrada()
{
    if (FClosingWithAnimation)
        return;
    GarantirHost();
    FOpenAnimation->stop();
    FCloseAnimation->stop();
    FOpenAnimation->setStartValue(qreal(FAnimationHost->x()));
    FOpenAnimation->setEndValue(qreal(0));
    EfeitosDesligados(true);
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FOpenAnimation->start();
}

void TModalFullScreenFMX::FecharComAnimacao(int AModalResult)
{
    if (FClosingWithAnimation)
        return;
    FClosingWithAnimation = true;
    FCloseModalResult = AModalResult;
    AoIniciarFechamento();
    if (FOpenAnimationTimer)
        FOpenAnimationTimer->stop();
    const int x = FAnimationHost ? FAnimationHost->x() : 0;
    if (FOpenAnimation)
        FOpenAnimation->stop();
    TelaCheia();
    FAnimationHost->move(x, 0);
    FCloseAnimation->stop();
    FCloseAnimation->setStartValue(qreal(x));
    FCloseAnimation->setEndValue(qreal(width()));
    EfeitosDesligados(true);
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FCloseAnimation->start();
}

void TModalFullScreenFMX::SolicitarFechamento(int AModalResult)
{
    if (OnCloseRequest)
        OnCloseRequest(this, AModalResult);
    else
        done(AModalResult);
}

void TModalFullScreenFMX::reject()
{
    FecharComAnimacao(2);
}

void TModalFullScreenFMX::closeEvent(QCloseEvent *event)
{
    if (isVisible() && !FClosingWithAnimation) {
        event->ignore();
        FecharComAnimacao(2);
        return;
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------

TModalTecladoTouchRetratilFMX::TModalTecladoTouchRetratilFMX(QWidget *AOwner) : TModalFullScreenFMX(AOwner) {}

void TModalTecladoTouchRetratilFMX::AoConcluirAbertura()
{
    TModalFullScreenFMX::AoConcluirAbertura();
    SetFill(0xFFFFFFFFu);
}

void TModalTecladoTouchRetratilFMX::AoIniciarFechamento()
{
    SetFill(0x1E000000u);
    TModalFullScreenFMX::AoIniciarFechamento();
}

void TModalTecladoTouchRetratilFMX::Loaded()
{
    if (FTecladoInicializado)
        return;
    QWidget *container = GetTecladoContainer();
    QWidget *card = GetEditorCard();
    if (!container)
        throw nx::Exception(QStringLiteral("Container do teclado touch nao informado."));
    if (!card)
        throw nx::Exception(QStringLiteral("Card editor do teclado touch nao informado."));
    auto *layout = qobject_cast<QBoxLayout *>(container->layout());
    if (card->parentWidget() != container || !layout || layout->indexOf(card) < 0)
        throw nx::Exception(QStringLiteral("O card editor deve ser filho direto do container do teclado touch."));
    FTecladoContainer = container;
    FEditorCard = card;
    const int i = layout->indexOf(card);

    FVw_Teclado = new TFMXViewGroup(container);
    FVw_Teclado->setObjectName(QStringLiteral("Vw_TecladoRetratil"));
    SetStyleName(FVw_Teclado, QStringLiteral("CorFrente"));
    FVw_Teclado->SetBackgroundColor(0xFFFFFFFFu);
    FVw_Teclado->SetBorderKind(TBrushKind::Solid);
    FVw_Teclado->SetBorderColor(0xFFE7EEF4u);
    FVw_Teclado->SetBorderStyle(TBorderStyle::LineLeft);
    FVw_Teclado->setFixedWidth(400);
    auto *painel = new QVBoxLayout(FVw_Teclado);
    painel->setContentsMargins(1, 0, 0, 0);
    FVw_TecladoCabecalho = new TFMXViewGroup(FVw_Teclado);
    FVw_TecladoCabecalho->setObjectName(QStringLiteral("Vw_TecladoRetratilCabecalho"));
    SetStyleName(FVw_TecladoCabecalho, QStringLiteral("CorFrente"));
    FVw_TecladoCabecalho->SetBackgroundColor(0xFFFFFFFFu);
    FVw_TecladoCabecalho->SetBorderColor(0xFFE7EEF4u);
    FVw_TecladoCabecalho->setFixedHeight(52);
    auto *cabecalho = new QHBoxLayout(FVw_TecladoCabecalho);
    cabecalho->setContentsMargins(5, 5, 5, 5);
    cabecalho->addStretch(1);
    FBtn_OcultarTeclado = new TFMXButtonView(FVw_TecladoCabecalho);
    FBtn_OcultarTeclado->setObjectName(QStringLiteral("Btn_OcultarTecladoRetratil"));
    SetStyleName(FBtn_OcultarTeclado, QStringLiteral("CorBotaoInvertido"));
    FBtn_OcultarTeclado->setFixedSize(42, 42);
    FBtn_OcultarTeclado->SetCornerRadius(9);
    FBtn_OcultarTeclado->SetBackgroundColor(0xFFFFFFFFu);
    FBtn_OcultarTeclado->SetBackground({TBrushKind::Solid, 0xFFF4F7FAu}, TViewState::Hovered);
    FBtn_OcultarTeclado->SetBorderColor(0xFFE7EEF4u);
    FBtn_OcultarTeclado->setToolTip(QStringLiteral("Ocultar teclado touch"));
    const char32_t chevron = 0xF054, teclado = 0xF11C;
    FBtn_OcultarTeclado->SetText(QString::fromUcs4(&chevron, 1));
    FBtn_OcultarTeclado->setFont(QFont(QStringLiteral("Font Awesome 7 Pro"), 18));
    FBtn_OcultarTeclado->SetTextColor(0xFF3066A9u);
    FBtn_OcultarTeclado->setFocusPolicy(Qt::NoFocus);
    cabecalho->addWidget(FBtn_OcultarTeclado);
    FKeyboardFrame = new TFrm_TecladoTouch(FVw_Teclado);
    FKeyboardFrame->setObjectName(QStringLiteral("Frm_TecladoRetratil"));
    FKeyboardFrame->setFixedSize(400, 400);
    painel->addWidget(FVw_TecladoCabecalho);
    painel->addStretch(1);
    painel->addWidget(FKeyboardFrame, 0, Qt::AlignCenter);
    painel->addStretch(1);

    FVw_AbaTeclado = new TFMXViewGroup(container);
    FVw_AbaTeclado->setObjectName(QStringLiteral("Vw_AbaTecladoRetratil"));
    SetStyleName(FVw_AbaTeclado, QStringLiteral("CorFundo"));
    FVw_AbaTeclado->SetBackgroundColor(0xFFF3F3F3u);
    FVw_AbaTeclado->setFixedWidth(40);
    FVw_AbaTeclado->hide();
    auto *aba = new QVBoxLayout(FVw_AbaTeclado);
    aba->setContentsMargins(0, 0, 0, 0);
    FBtn_ExibirTeclado = new TFMXButtonView(FVw_AbaTeclado);
    FBtn_ExibirTeclado->setObjectName(QStringLiteral("Btn_ExibirTecladoRetratil"));
    SetStyleName(FBtn_ExibirTeclado, QStringLiteral("CorFrente"));
    FBtn_ExibirTeclado->setFixedSize(39, 138);
    FBtn_ExibirTeclado->SetCornerRadius(12, Canto(Qt::TopLeftCorner) | Canto(Qt::BottomLeftCorner));
    FBtn_ExibirTeclado->SetBackgroundColor(0xFFFFFFFFu);
    FBtn_ExibirTeclado->SetBackground({TBrushKind::Solid, 0xFF25568Fu}, TViewState::Hovered);
    FBtn_ExibirTeclado->setToolTip(QStringLiteral("Exibir teclado touch"));
    FBtn_ExibirTeclado->SetText(QString::fromUcs4(&teclado, 1));
    FBtn_ExibirTeclado->setFont(QFont(QStringLiteral("Font Awesome 7 Pro"), 28));
    FBtn_ExibirTeclado->SetTextColor(0xFF5B5B5Bu);
    FBtn_ExibirTeclado->setFocusPolicy(Qt::NoFocus);
    aba->addWidget(FBtn_ExibirTeclado, 0, Qt::AlignCenter);

    layout->insertWidget(i + 1, FVw_Teclado);
    layout->insertWidget(i + 2, FVw_AbaTeclado);
    connect(FBtn_OcultarTeclado, &TFMXButtonView::clicked, this, [this] { RetrairTeclado(); });
    connect(FBtn_ExibirTeclado, &TFMXButtonView::clicked, this, [this] { ExpandirTeclado(); });
    FTecladoDisponivel = true;
    FTecladoInicializado = true;
    AplicarVisibilidadeTeclado(LerPreferenciaTeclado());
}

void TModalTecladoTouchRetratilFMX::AplicarVisibilidadeTeclado(bool AVisivel)
{
    if (!FTecladoInicializado)
        return;
    FTecladoVisivel = FTecladoDisponivel && AVisivel;
    FVw_Teclado->setVisible(FTecladoVisivel);
    FVw_AbaTeclado->setVisible(FTecladoDisponivel && !AVisivel);
    QMargins m = FTecladoContainer->layout()->contentsMargins();
    const bool retraido = FTecladoDisponivel && !AVisivel;
    m.setLeft(retraido ? 140 : 5);
    m.setRight(retraido ? 100 : 5);
    FTecladoContainer->layout()->setContentsMargins(m);
}

void TModalTecladoTouchRetratilFMX::DefinirTecladoDisponivel(bool ADisponivel)
{
    if (!FTecladoInicializado)
        return;
    FTecladoDisponivel = ADisponivel;
    AplicarVisibilidadeTeclado(ADisponivel && LerPreferenciaTeclado());
}

void TModalTecladoTouchRetratilFMX::ExpandirTeclado()
{
    AplicarVisibilidadeTeclado(true);
    GravarPreferenciaTeclado(true);
}

void TModalTecladoTouchRetratilFMX::RetrairTeclado()
{
    AplicarVisibilidadeTeclado(false);
    GravarPreferenciaTeclado(false);
}

QString TModalTecladoTouchRetratilFMX::CaminhoPreferenciaTeclado()
{
    const QString base = nx::Paths::BaseFolder().trimmed();
    return base.isEmpty() ? QString() : nx::Paths::Join(base, QStringLiteral("UtilizaTecladoTouch.ini"));
}

bool TModalTecladoTouchRetratilFMX::LerPreferenciaTeclado()
{
    const QString arquivo = CaminhoPreferenciaTeclado();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return true;
    try {
        return nx::IniFile(arquivo).ReadBool(kSecao, kChave, true);
    } catch (const std::exception &) {
        return true;
    }
}

void TModalTecladoTouchRetratilFMX::GravarPreferenciaTeclado(bool AUtiliza)
{
    const QString arquivo = CaminhoPreferenciaTeclado();
    if (arquivo.isEmpty() || !QDir().mkpath(QFileInfo(arquivo).absolutePath()))
        return;
    try {
        nx::IniFile ini(arquivo);
        ini.WriteBool(kSecao, kChave, AUtiliza);
    } catch (const std::exception &) {
        // The preference is optional: the visibility changed all the same.
    }
}
