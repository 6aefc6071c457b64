#include "ui/dialogs/Toast.h"

#include "ui/dialogs/FamiliaVisual.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {
int g_contador = 0;

QScreen *MonitorDaJanelaPrincipal()
{
    if (QWidget *w = QApplication::activeWindow())
        if (w->screen())
            return w->screen();
    return QGuiApplication::primaryScreen();
}

bool JanelaPrincipalMinimizada()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isMinimized())
            return true;
    return false;
}

QColor CorDoTema(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QString Glifo(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}
} // namespace

Tf_Toast::Tf_Toast(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("f_Toast"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(800, 40);
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(3, 3, 3, 3);
    Lbl_IconeTitulo = new QLabel(Glifo(0xF06A), this);
    Lbl_IconeTitulo->setObjectName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->setFixedWidth(70);
    Lbl_IconeTitulo->setAlignment(Qt::AlignCenter);
    QFont fi(QStringLiteral("Font Awesome 5 Pro Regular"));
    fi.setPixelSize(27);
    Lbl_IconeTitulo->setFont(fi);
    Lbl_Mensagem = new QLabel(this);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setAlignment(Qt::AlignCenter);
    Lbl_Mensagem->setWordWrap(true);
    QFont fm(QStringLiteral("Segoe UI"));
    fm.setPixelSize(16);
    Lbl_Mensagem->setFont(fm);
    Lbl_IconeFechar = new QLabel(Glifo(0xF410), this);
    Lbl_IconeFechar->setObjectName(QStringLiteral("Lbl_IconeFechar"));
    Lbl_IconeFechar->setFixedWidth(34);
    QFont ff(QStringLiteral("Font Awesome 5 Pro Solid"));
    ff.setPixelSize(27);
    Lbl_IconeFechar->setFont(ff);
    Lbl_IconeFechar->setCursor(Qt::PointingHandCursor);
    Lbl_IconeFechar->installEventFilter(this);
    linha->addWidget(Lbl_IconeTitulo);
    linha->addWidget(Lbl_Mensagem, 1);
    linha->addWidget(Lbl_IconeFechar);
    FTimer = new QTimer(this);
    FTimer->setInterval(6000);
    connect(FTimer, &QTimer::timeout, this, &Tf_Toast::TempoEsgotado);
}

Tf_Toast *Tf_Toast::GetInstance()
{
    ++g_contador;
    return new Tf_Toast(nullptr);
}

int Tf_Toast::Contador()
{
    return g_contador;
}

QRect Tf_Toast::Posicao(const QRect &M, int pContador)
{
    const int b = int(std::trunc(M.height() * 0.15));
    const int largura = int(std::trunc(M.width() * 0.7));
    int topo = M.top() + M.height() - b;
    if (pContador > 1)
        topo = topo - pContador * 50 + 50;
    const int esquerda = int(std::trunc(M.left() + (M.width() - largura) / 2.0));
    return QRect(esquerda, topo, largura, 40);
}

int Tf_Toast::TamanhoFonte(int pLarguraMonitor)
{
    if (pLarguraMonitor <= 1280)
        return 8;
    if (pLarguraMonitor <= 1600)
        return 10;
    return 0;
}

void Tf_Toast::SetAviso(const QString &pAviso, int pTimer)
{
    const QColor cor = CorDoTema(TFamiliaVisual::CoresSistema().CorNotificacao);
    const QString estilo = QStringLiteral("color: %1;").arg(cor.name());
    Lbl_IconeTitulo->setStyleSheet(estilo);
    Lbl_IconeFechar->setStyleSheet(estilo);
    setStyleSheet(QStringLiteral("Tf_Toast { border: 3px solid %1; }").arg(cor.name()));
    if (pTimer != 0)
        FTimer->setInterval(pTimer);
    QString texto = pAviso;
    texto.remove(u'\n');
    texto.replace(u'\r', u' ');
    Lbl_Mensagem->setText(texto);
    show();
}

void Tf_Toast::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (TFamiliaVisual::Dashboard2()) {
        Lbl_IconeTitulo->setAttribute(Qt::WA_TranslucentBackground);
        Lbl_Mensagem->setAttribute(Qt::WA_TranslucentBackground);
    }
    QScreen *monitor = MonitorDaJanelaPrincipal();
    if (monitor)
        setGeometry(Posicao(monitor->geometry(), g_contador));
    if (QScreen *proximo = screen())
        if (const int tamanho = TamanhoFonte(proximo->geometry().width())) {
            QFont f = Lbl_Mensagem->font();
            f.setPointSize(tamanho);
            Lbl_Mensagem->setFont(f);
        }
    FTimer->start();
    // Paints at once even when the caller goes on with long work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tf_Toast::TempoEsgotado()
{
    FTimer->stop();
    if (!JanelaPrincipalMinimizada()) {
        --g_contador;
        close();
        return;
    }
    g_contador = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<Tf_Toast *>(w))
            t->deleteLater();
}

bool Tf_Toast::eventFilter(QObject *watched, QEvent *event)
{
    // The close glyph hides the toast; its slot in the stack is given back
    // only when its time is over.
    if (watched == Lbl_IconeFechar && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
