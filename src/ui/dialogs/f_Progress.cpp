#include "ui/dialogs/f_Progress.h"

#include "ui/touch/ProgressFMX.h"

#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QColor kCinzaEscuro(81, 81, 81);
constexpr int kLargura = 530;
constexpr int kAlturaGeral = 225;
constexpr int kAlturaCancelar = 33;
constexpr int kSegmentos = 12;

// Theme colours are stored with red in the low byte.
QColor CorDoTema(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont Segoe(int pixelSize)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(pixelSize);
    return f;
}

void PintarFundo(QWidget *w, const QColor &cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

void CorDoTexto(QLabel *l, const QColor &cor)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
}

} // namespace

void ProcessarEventosUmaVez()
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------

TProgressAnel::TProgressAnel(QWidget *pParent) : QWidget(pParent), CorCaneta(kCinzaEscuro)
{
    setFont(Segoe(20));
}

void TProgressAnel::setMaximo(double pValor)
{
    FMaximo = pValor;
    update();
}

void TProgressAnel::setPosicao(double pValor)
{
    FPosicao = pValor;
    update();
}

QString TProgressAnel::Texto() const
{
    return QString::number(std::llround(FPosicao)) + u'%';
}

void TProgressAnel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), CorFundo);
    const int lado = std::min(width(), height()) - LarguraArco;
    const QRectF arco((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    p.setPen(QPen(CorFundo.darker(110), LarguraArco));
    p.drawEllipse(arco);
    const double fracao = FMaximo > 0 ? std::clamp(FPosicao / FMaximo, 0.0, 1.0) : 0.0;
    p.setPen(QPen(CorCaneta, LarguraArco, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arco, 90 * 16, -int(std::lround(fracao * 360 * 16)));
    p.setPen(CorCaneta);
    p.drawText(rect(), Qt::AlignCenter, Texto());
}

// ---------------------------------------------------------------------------

TProgressGiro::TProgressGiro(QWidget *pParent)
    : QWidget(pParent), CorSegmento(0xD0, 0xD0, 0xD0), CorProgresso(kCinzaEscuro), CorTransicao(0x90, 0x90, 0x90)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, [this] {
        FPasso = (FPasso + 1) % kSegmentos;
        update();
    });
}

bool TProgressGiro::Ativo() const
{
    return FTimer->isActive();
}

void TProgressGiro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FTimer->start();
}

void TProgressGiro::hideEvent(QHideEvent *event)
{
    FTimer->stop();
    QWidget::hideEvent(event);
}

void TProgressGiro::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const double raio = std::min(width(), height()) / 2.0;
    for (int i = 0; i < kSegmentos; ++i) {
        const int distancia = (i - FPasso + kSegmentos) % kSegmentos;
        const QColor cor = distancia == 0 ? CorProgresso : distancia == kSegmentos - 1 ? CorTransicao : CorSegmento;
        p.save();
        p.rotate(i * 360.0 / kSegmentos);
        p.setPen(QPen(cor, raio / 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -raio * 0.55), QPointF(0, -raio * 0.9));
        p.restore();
    }
}

// ---------------------------------------------------------------------------

Tf_ProgressVCL::Tf_ProgressVCL(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("f_ProgressVCL"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    PintarFundo(this, Qt::white);

    Pnl_GeralNovo = new QWidget(this);
    Pnl_GeralNovo->setObjectName(QStringLiteral("Pnl_GeralNovo"));
    Pnl_GeralNovo->setGeometry(0, 0, kLargura, kAlturaGeral);

    Lbl_Titulo = new QLabel(QStringLiteral("Aguarde"), Pnl_GeralNovo);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setGeometry(0, 0, kLargura, 37);
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Lbl_Titulo->setFont(Segoe(21));
    CorDoTexto(Lbl_Titulo, kCinzaEscuro);

    ProgressDinamico = new TProgressAnel(Pnl_GeralNovo);
    ProgressDinamico->setObjectName(QStringLiteral("ProgressDinamico"));
    ProgressDinamico->setGeometry(0, 43, kLargura, 126);

    ProgressFixo = new TProgressGiro(Pnl_GeralNovo);
    ProgressFixo->setObjectName(QStringLiteral("ProgressFixo"));
    ProgressFixo->setGeometry(205, 47, 120, 120);
    ProgressFixo->hide();

    Lbl_Status = new QLabel(Pnl_GeralNovo);
    Lbl_Status->setObjectName(QStringLiteral("Lbl_Status"));
    Lbl_Status->setGeometry(0, 167, kLargura, 52);
    Lbl_Status->setAlignment(Qt::AlignCenter);
    Lbl_Status->setWordWrap(true);
    Lbl_Status->setFont(Segoe(19));
    Lbl_Status->hide();

    Pnl_CancelarNovo = new QWidget(this);
    Pnl_CancelarNovo->setObjectName(QStringLiteral("Pnl_CancelarNovo"));
    Pnl_CancelarNovo->setGeometry(0, kAlturaGeral, kLargura, kAlturaCancelar);
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), Pnl_CancelarNovo);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setGeometry(210, 2, 110, kAlturaCancelar - 4);
    Btn_Cancelar->setAutoDefault(false);
    Pnl_CancelarNovo->hide();
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });

    AjustarAltura();
}

void Tf_ProgressVCL::AjustarAltura()
{
    resize(kLargura, Pnl_GeralNovo->height() + (FButtonCancelar ? Pnl_CancelarNovo->height() : 0));
}

QString Tf_ProgressVCL::Titulo() const
{
    return Lbl_Titulo->text();
}

void Tf_ProgressVCL::setTitulo(const QString &pTitulo)
{
    Lbl_Titulo->setText(pTitulo);
    Lbl_Titulo->setVisible(!pTitulo.isEmpty());
}

QString Tf_ProgressVCL::Mensagem() const
{
    return Lbl_Status->text();
}

void Tf_ProgressVCL::setMensagem(const QString &pMensagem)
{
    Lbl_Status->setText(pMensagem);
    Lbl_Status->setVisible(!pMensagem.isEmpty());
}

void Tf_ProgressVCL::setButtonCancelar(bool pValor)
{
    FButtonCancelar = pValor;
    Pnl_CancelarNovo->setVisible(pValor);
    AjustarAltura();
}

void Tf_ProgressVCL::setProgressBarVisivel(bool pValor)
{
    FProgressBarVisivel = pValor;
    ProgressDinamico->setVisible(pValor);
    ProgressFixo->setVisible(!pValor);
    AjustarAltura();
}

void Tf_ProgressVCL::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case ProgressOp_Atualizar: {
        ProgressDinamico->setMaximo(100);
        ProgressDinamico->setPosicao(PercentualProgresso(pPos, pMax));
        setMensagem(pMensagem);
        break;
    }
    case ProgressOp_Show:
        show();
        break;
    case ProgressOp_Hide:
        close();
        break;
    }
    ProcessarEventosUmaVez();
}

void Tf_ProgressVCL::Cancelar()
{
    if (FButtonCancelar && FCancelEvent)
        FCancelEvent(this);
}

void Tf_ProgressVCL::keyPressEvent(QKeyEvent *event)
{
    // Esc never closes the window and never reaches the screen behind it.
    if (event->key() == Qt::Key_Escape) {
        Cancelar();
        event->accept();
        return;
    }
    TModal::keyPressEvent(event);
}

void Tf_ProgressVCL::FormShow(QObject *Sender)
{
    Lbl_Titulo->setVisible(!Lbl_Titulo->text().isEmpty());
    if (const QWidget *principal = QApplication::activeWindow(); principal && principal != this)
        move(principal->geometry().center() - rect().center());
    else if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    const TCoresSistema cores = TFamiliaVisual::CoresSistema();
    QString estilo = QStringLiteral("QPushButton { border: none; background-color: %1;")
                         .arg(CorDoTema(cores.CorBotaoPrincipal).name());
    if (cores.Tipo == TSysTheme_Dashboard2) {
        estilo += QStringLiteral(" color: %1;").arg(CorDoTema(cores.CorFonteBotaoPrincipal).name());
        const QColor titulo = CorDoTema(cores.CorTitulo);
        const QColor cartao = CorDoTema(cores.CorCard);
        CorDoTexto(Lbl_Titulo, titulo);
        CorDoTexto(Lbl_Status, titulo);
        ProgressDinamico->CorFundo = cartao;
        ProgressDinamico->CorCaneta = titulo;
        ProgressFixo->CorSegmento = CorDoTema(cores.CorReadOnly);
        ProgressFixo->CorProgresso = cartao;
        ProgressFixo->CorTransicao = titulo;
        for (QWidget *painel : {static_cast<QWidget *>(this), Pnl_GeralNovo, Pnl_CancelarNovo})
            PintarFundo(painel, cartao);
    }
    Btn_Cancelar->setStyleSheet(estilo + QStringLiteral(" }"));
    TModal::FormShow(Sender);
}

// ---------------------------------------------------------------------------

double PercentualProgresso(int pPos, int pMax)
{
    return std::clamp(pMax >= 1 ? double(pPos) * 100.0 / pMax : 0.0, 0.0, 100.0);
}

Tf_Progress::Tf_Progress(QObject *AOwner) : QObject(AOwner)
{
    FUsaFMX = TFamiliaVisual::SistemaTouchNew();
    if (FUsaFMX)
        FProgress = std::make_unique<Tf_ProgressFMX>();
    else
        FProgress.reset(TModalEscurecer::Create<Tf_ProgressVCL>(nullptr));
    FProgress->FCancelEvent = [this](QObject *) {
        if (OnCancel)
            OnCancel(this);
    };
}

Tf_Progress::~Tf_Progress() = default;

bool Tf_Progress::Encaminhar(std::function<void()> pAcao)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, std::move(pAcao), Qt::QueuedConnection);
    return true;
}

void Tf_Progress::Show()
{
    if (Encaminhar([this] { Show(); }))
        return;
    FProgress->Widget()->show();
    ProcessarEventosUmaVez();
}

void Tf_Progress::Hide()
{
    if (Encaminhar([this] { Hide(); }))
        return;
    FProgress->Widget()->hide();
    ProcessarEventosUmaVez();
}

void Tf_Progress::Close()
{
    if (Encaminhar([this] { Close(); }))
        return;
    FProgress->Widget()->close();
    ProcessarEventosUmaVez();
}

void Tf_Progress::Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                           TProgressOperacao pOperacao)
{
    if (Encaminhar([=, this] { Progress(pSender, pMensagem, pPos, pMax, pOperacao); }))
        return;
    FProgress->Progress(pSender, pMensagem, pPos, pMax, pOperacao);
}

TAbsProgressEvent Tf_Progress::ProgressEvent()
{
    return [this](QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao) {
        Progress(pSender, pMensagem, pPos, pMax, pOperacao);
    };
}

QString Tf_Progress::Titulo() const
{
    return FProgress->Titulo();
}

void Tf_Progress::setTitulo(const QString &pTitulo)
{
    if (!Encaminhar([=, this] { setTitulo(pTitulo); }))
        FProgress->setTitulo(pTitulo);
}

QString Tf_Progress::Mensagem() const
{
    return FProgress->Mensagem();
}

void Tf_Progress::setMensagem(const QString &pMensagem)
{
    if (!Encaminhar([=, this] { setMensagem(pMensagem); }))
        FProgress->setMensagem(pMensagem);
}

bool Tf_Progress::ButtonCancelar() const
{
    return FProgress->ButtonCancelar();
}

void Tf_Progress::setButtonCancelar(bool pValor)
{
    if (!Encaminhar([=, this] { setButtonCancelar(pValor); }))
        FProgress->setButtonCancelar(pValor);
}

bool Tf_Progress::ProgressBarVisivel() const
{
    return FProgress->ProgressBarVisivel();
}

void Tf_Progress::setProgressBarVisivel(bool pValor)
{
    if (!Encaminhar([=, this] { setProgressBarVisivel(pValor); }))
        FProgress->setProgressBarVisivel(pValor);
}

bool Tf_Progress::Visible() const
{
    return FProgress->Widget()->isVisible();
}

void Tf_Progress::setVisible(bool pValor)
{
    pValor ? Show() : Hide();
}

bool Tf_Progress::Showing() const
{
    return FProgress->Widget()->isVisible();
}
