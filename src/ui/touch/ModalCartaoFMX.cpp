#include "ui/touch/ModalCartaoFMX.h"

#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPropertyAnimation *Animacao(QGraphicsOpacityEffect *alvo, double de, double ate, int ms, QObject *dono)
{
    auto *a = new QPropertyAnimation(alvo, "opacity", dono);
    a->setStartValue(de);
    a->setEndValue(ate);
    a->setDuration(ms);
    return a;
}

constexpr double kVeu = 0.46;

} // namespace

TModalCartaoFMX::TModalCartaoFMX(int pValorNegativo, QWidget *pOwner)
    : QDialog(pOwner), FResult(pValorNegativo), FValorNegativo(pValorNegativo)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    Vw_BlackBackground = new QWidget(this);
    Vw_BlackBackground->setObjectName(QStringLiteral("Vw_BlackBackground"));
    Vw_BlackBackground->setAutoFillBackground(true);
    QPalette p = Vw_BlackBackground->palette();
    p.setColor(QPalette::Window, Qt::black);
    Vw_BlackBackground->setPalette(p);
    FOpacidadeVeu = new QGraphicsOpacityEffect(Vw_BlackBackground);
    FOpacidadeVeu->setOpacity(0);
    Vw_BlackBackground->setGraphicsEffect(FOpacidadeVeu);

    Ll_Content = new TFMXView(this);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->SetBackgroundColor(0xFFFFFFFFu);
    Ll_Content->SetCornerRadius(14);
    FOpacidadeCartao = new QGraphicsOpacityEffect(Ll_Content);
    FOpacidadeCartao->setOpacity(0);
    Ll_Content->setGraphicsEffect(FOpacidadeCartao);
    FCartao = new QVBoxLayout(Ll_Content);
    FCartao->setContentsMargins(10, 10, 10, 10);

    Fa_BackGroundIn = Animacao(FOpacidadeVeu, 0, kVeu, 180, this);
    Fa_BackGroundOut = Animacao(FOpacidadeVeu, kVeu, 0, 160, this);
    Fa_ContentIn = Animacao(FOpacidadeCartao, 0, 1, 180, this);
    Fa_ContentOut = Animacao(FOpacidadeCartao, 1, 0, 160, this);
    connect(Fa_BackGroundOut, &QPropertyAnimation::finished, this, [this] { QDialog::done(FResult); });
}

TModalCartaoFMX::~TModalCartaoFMX() = default;

void TModalCartaoFMX::Posicionar()
{
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->geometry());
}

void TModalCartaoFMX::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Vw_BlackBackground->setGeometry(rect());
    Ll_Content->adjustSize();
    const QSize c = Ll_Content->size();
    Ll_Content->move((width() - c.width()) / 2, (height() - c.height()) / 2);
}

void TModalCartaoFMX::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Posicionar();
    FClosing = false;
    FResult = FValorNegativo;
    setResult(0);
    for (QPropertyAnimation *a : {Fa_BackGroundIn, Fa_BackGroundOut, Fa_ContentIn, Fa_ContentOut})
        a->stop();
    FOpacidadeVeu->setOpacity(0);
    FOpacidadeCartao->setOpacity(0);
    AoAbrir();
    DimensionarConteudo();
    resizeEvent(nullptr);
    Fa_BackGroundIn->start();
    Fa_ContentIn->start();
}

void TModalCartaoFMX::Fechar(int pValor)
{
    if (FClosing)
        return;
    FClosing = true;
    FResult = pValor;
    Fa_BackGroundIn->stop();
    Fa_ContentIn->stop();
    Fa_BackGroundOut->setStartValue(FOpacidadeVeu->opacity());
    Fa_ContentOut->setStartValue(FOpacidadeCartao->opacity());
    Fa_BackGroundOut->start();
    Fa_ContentOut->start();
}

void TModalCartaoFMX::reject()
{
    Fechar(FValorNegativo);
}

void TModalCartaoFMX::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Fechar(FValorNegativo);
}

void TModalCartaoFMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Fechar(FValorNegativo);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
