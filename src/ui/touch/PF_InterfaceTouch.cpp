#include "ui/touch/PF_InterfaceTouch.h"

#include "common/DadosGerais.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "ui/PF_Interface.h"
#include "ui/touch/TecladoPickers.h"
#include "ui/touch/TecladoTouch.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr QEvent::Type kMostrar = QEvent::Type(QEvent::User + 1);
constexpr QEvent::Type kOcultar = QEvent::Type(QEvent::User + 2);
const char *const kGancho = "PF_TouchHook";

class EventoAjuda : public QEvent {
public:
    EventoAjuda(QEvent::Type t, QWidget *c) : QEvent(t), Controle(c) {}
    QPointer<QWidget> Controle;
};

// The form's receiver of the show and hide requests, so the aid appears
// after the focus change has completed.
class TWndProcClass : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent *e) override
    {
        if (e->type() != kMostrar && e->type() != kOcultar)
            return QObject::event(e);
        QWidget *c = static_cast<EventoAjuda *>(e)->Controle;
        if (!c || (e->type() == kMostrar && FAtual == c))
            return true;
        try {
            if (e->type() == kMostrar) {
                FAtual = c;
                TPF_InterfaceTouch::Mostrar(c);
            } else {
                if (FAtual == c)
                    FAtual = nullptr;
                TPF_InterfaceTouch::Ocultar(c);
            }
        } catch (const std::exception &erro) {
            nx::widgets::reportError(c, erro);
        }
        return true;
    }

private:
    // The field whose aid is shown.
    QPointer<QWidget> FAtual;
};

bool LigadoAoToque()
{
    return DadosGerais && DadosGerais->TecladoTouch();
}

int Codigo(const QObject *c)
{
    return int(qint8(nx::widgets::Tag(c) & 0xFF));
}

int Razao(int v)
{
    return int(v * TPF_Interface::GetSizeRatio());
}

bool SemBorda(const QWidget *f)
{
    return f->windowFlags() & Qt::FramelessWindowHint;
}

void Postar(QWidget *c, QEvent::Type t)
{
    if (!c || !c->property(kGancho).toBool())
        return;
    QWidget *f = c->window();
    if (auto *gancho = f->findChild<TWndProcClass *>(QStringLiteral("WndProcDefault1"), Qt::FindDirectChildrenOnly))
        QCoreApplication::postEvent(gancho, new EventoAjuda(t, c));
}

QWidget *Painel(QWidget *f, const QString &nome, int icone, std::function<void()> acao)
{
    if (auto *p = f->findChild<QWidget *>(nome))
        return p;
    auto *p = new QWidget(f);
    p->setObjectName(nome);
    p->hide();
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    auto *b = new QPushButton(p);
    b->setObjectName(nome + QStringLiteral("_Botao"));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(TPF_InterfaceTouch::GetKeyBoardIcons(f, icone));
    b->setIconSize(QSize(48, 48));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    l->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, p, std::move(acao));
    return p;
}

void OcultarTeclado(QWidget *f)
{
    if (auto *k = f->findChild<TFrm_TecladoTouch *>())
        k->hide();
    for (QWidget *p : f->findChildren<QWidget *>())
        if (p->objectName() == QLatin1String("_Pn_Search") || p->objectName() == QLatin1String("_Pn_Close"))
            p->hide();
}

template <typename T>
void LiberarUltimo(QWidget *f)
{
    const QList<T *> pickers = f->findChildren<T *>(Qt::FindDirectChildrenOnly);
    if (!pickers.isEmpty())
        delete pickers.last();
}

// The field's height from the form's top, as the keyboard placement reads it.
int PosicaoVertical(QWidget *c, QWidget *f)
{
    if (c->parentWidget() == f)
        return c->y();
    int y = c->y() + c->height();
    for (QWidget *p = c->parentWidget(); p && p != f; p = p->parentWidget())
        y += p->y();
    return y;
}

void PosicionarPicker(QWidget *p, QWidget *c, QWidget *f)
{
    p->resize(p->width(), Razao(280));
    const int esquerda = f->x() + (f->width() - p->width() - 20) / 2;
    const int limite = (SemBorda(f) ? 350 : 300) + 50;
    int topoAbsoluto = f->y();
    for (QWidget *w = f->parentWidget(); w; w = w->parentWidget())
        topoAbsoluto += w->y();
    int topo = f->height() - c->y() < limite
                   ? topoAbsoluto
                   : topoAbsoluto + f->height() - p->height() - 20 - (SemBorda(f) ? 60 : 0);
    if (f->parentWidget())
        topo += 115;
    p->move(esquerda, topo);
}

void MostrarTeclado(QWidget *c, QWidget *f, int codigo)
{
    TFrm_TecladoTouch *k = TPF_InterfaceTouch::GetKeyBoard(f);
    int largura = k->width();
    if (codigo == 0 || codigo == 3) {
        k->ShowLettersLayout();
        largura = Razao(780);
    } else if (codigo == 1 || codigo == 4) {
        k->ShowNumericLayout();
        largura = Razao(400);
    }
    // No pending events run here: a hide request queued behind this show
    // would run before the keyboard appears and leave it on screen.
    // The keys are laid out for 400 of height: less would cut the bottom row.
    const int altura = std::max(Razao(250), 400);
    const int limite = qobject_cast<QMdiSubWindow *>(f->parentWidget()) ? 385 : SemBorda(f) ? 350 : 300;
    const int topo = f->height() - PosicaoVertical(c, f) < limite
                         ? 0
                         : f->height() - altura - 50 + (SemBorda(f) ? 40 : 0);
    k->setGeometry((f->width() - largura - 100) / 2, topo, largura, altura);
    k->show();
    k->raise();
    QWidget *fechar = TPF_InterfaceTouch::GetPanelCloseButton(f);
    fechar->setGeometry(k->x() + k->width() + 2, k->y(), 89, 73);
    fechar->show();
    fechar->raise();
    if (codigo == 3 || codigo == 4 || qobject_cast<nx::widgets::ButtonEdit *>(c)
        || qobject_cast<nx::widgets::DBButtonEdit *>(c)) {
        QWidget *busca = TPF_InterfaceTouch::GetPanelSearchButton(f);
        busca->setGeometry(k->x() + k->width() + 2, k->y() + 75, 89, 73);
        busca->show();
        busca->raise();
    }
}

} // namespace

void TPF_InterfaceTouch::INICIALIZAR()
{
    static QMetaObject::Connection conexao;
    if (conexao || !qApp)
        return;
    // A window losing the activation (novo null) keeps its focused field:
    // its aid stays, and comes back once, not twice, with the activation.
    conexao = QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *antigo, QWidget *novo) {
        if (!novo)
            return;
        Postar(antigo, kOcultar);
        Postar(novo, kMostrar);
    });
}

QWidget *TPF_InterfaceTouch::GetForm(QObject *pSender)
{
    for (QObject *o = pSender; o; o = o->parent())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
            return w;
    throw nx::Exception(QStringLiteral("Erro Interno: Não foi possivel encontrar o Form Principal"));
}

bool TPF_InterfaceTouch::Qualifica(QObject *c)
{
    if (nx::widgets::Tag(c) < 0)
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return !e->isReadOnly();
    if (auto *m = qobject_cast<QPlainTextEdit *>(c))
        return !m->isReadOnly();
    return qobject_cast<QComboBox *>(c) != nullptr;
}

void TPF_InterfaceTouch::SetEventoTouchComponent(QObject *pComponent)
{
    if (!DadosGerais || !DadosGerais->SistemaTouch() || !pComponent)
        return;
    QWidget *f = GetForm(pComponent);
    if (!f->findChild<TWndProcClass *>(QStringLiteral("WndProcDefault1"), Qt::FindDirectChildrenOnly)) {
        auto *gancho = new TWndProcClass(f);
        gancho->setObjectName(QStringLiteral("WndProcDefault1"));
    }
    if (Qualifica(pComponent))
        pComponent->setProperty(kGancho, true);
}

void TPF_InterfaceTouch::SetTecladoTouch(QObject *pComponent)
{
    if (!DadosGerais || !DadosGerais->SistemaTouch() || !pComponent)
        return;
    SetEventoTouchComponent(pComponent);
    for (QWidget *w : pComponent->findChildren<QWidget *>())
        SetEventoTouchComponent(w);
}

TFrm_TecladoTouch *TPF_InterfaceTouch::GetKeyBoard(QWidget *pSender)
{
    if (auto *k = pSender->findChild<TFrm_TecladoTouch *>())
        return k;
    auto *k = new TFrm_TecladoTouch(pSender);
    k->hide();
    return k;
}

QWidget *TPF_InterfaceTouch::GetPanelCloseButton(QWidget *pSender)
{
    return Painel(pSender, QStringLiteral("_Pn_Close"), 2, [pSender] {
        if (LigadoAoToque())
            OcultarTeclado(pSender);
    });
}

QWidget *TPF_InterfaceTouch::GetPanelSearchButton(QWidget *pSender)
{
    return Painel(pSender, QStringLiteral("_Pn_Search"), 0, [] { SimulaDigitarTecla(Qt::Key_F5); });
}

QPixmap TPF_InterfaceTouch::GetKeyBoardIcons(QWidget *pSender, int pIndex)
{
    const QStyle::StandardPixmap icone =
        pIndex == 2 ? QStyle::SP_DialogCloseButton : QStyle::SP_FileDialogContentsView;
    return pSender->style()->standardIcon(icone).pixmap(48, 48);
}

void TPF_InterfaceTouch::SetSizeForm(QWidget *pForm)
{
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        pForm->resize(tela->availableGeometry().width() - 50, tela->availableGeometry().height() - 50);
}

void TPF_InterfaceTouch::SimulaDigitarTecla(int pTeclaCodigo)
{
    QWidget *alvo = QApplication::focusWidget();
    if (!alvo)
        return;
    QKeyEvent baixo(QEvent::KeyPress, pTeclaCodigo, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, pTeclaCodigo, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &cima);
}

void TPF_InterfaceTouch::AtivarTecladoTouch()
{
    if (DadosGerais)
        DadosGerais->setTecladoTouch(true);
}

void TPF_InterfaceTouch::Mostrar(QWidget *c)
{
    if (!LigadoAoToque())
        return;
    QWidget *f = GetForm(c);
    if (!f->parentWidget()) {
        f->resize(std::max(f->width(), Razao(910)), std::max(f->height(), 605));
    }
    const int codigo = Codigo(c);
    if (qobject_cast<QComboBox *>(c)) {
        auto *p = new TfOtr_TecladoComboBox(f, c);
        PosicionarPicker(p, c, f);
        p->show();
        p->raise();
    } else if (codigo == 5) {
        auto *p = new TfOtr_TecladoCalendario(f, c);
        PosicionarPicker(p, c, f);
        p->show();
        p->raise();
    } else if (codigo == 6) {
        throw nx::Exception(QStringLiteral("Teclado de Horário não implementado!"));
    } else {
        MostrarTeclado(c, f, codigo);
    }
    if (!f->parentWidget())
        if (const QScreen *tela = f->screen()) {
            const QRect area = tela->availableGeometry();
            f->move((area.width() - f->width()) / 2, std::max(0, (area.height() - f->height()) / 2));
        }
}

void TPF_InterfaceTouch::Ocultar(QWidget *c)
{
    if (!LigadoAoToque())
        return;
    QWidget *f = GetForm(c);
    const int codigo = Codigo(c);
    if (qobject_cast<QComboBox *>(c)) {
        for (QWidget *p : f->findChildren<QWidget *>(QStringLiteral("_Pn_Next")))
            p->hide();
        LiberarUltimo<TfOtr_TecladoComboBox>(f);
    } else if (codigo == 5) {
        LiberarUltimo<TfOtr_TecladoCalendario>(f);
    } else if (codigo != 6) {
        OcultarTeclado(f);
        QApplication::processEvents();
    }
}
