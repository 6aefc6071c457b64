#include "ui/grids/MenuDinamico.h"

#include "platform/widgets/Control.h"
#include "platform/widgets/IconFont.h"
#include "ui/PF_Interface.h"
#include "util/PF_Geral.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

QColor cor(int pTColor)
{
    return nx::widgets::toQColor(pTColor);
}

QColor corCard()
{
    return cor(CoresSistemaAtual.CorCard);
}

QColor escurecida(const QColor &pCor)
{
    return nx::widgets::toQColor(TPF_Geral::EscureceCor(nx::widgets::toTColor(pCor), 20));
}

void pintarFundo(QWidget *w, const QColor &c)
{
    if (!w)
        return;
    w->setAutoFillBackground(c.isValid());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

void corDoTexto(QLabel *l, const QColor &c)
{
    if (!l)
        return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

QScreen *telaDe(QWidget *w)
{
    QScreen *s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

} // namespace

// ---------------------------------------------------------------- item

T_MenuDinamicoItem::T_MenuDinamicoItem(QObject *AOwner) : QObject(AOwner)
{
    FCorFont = cor(CoresSistemaAtual.CorFont);
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(150);
    connect(FTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    FTimerEnter = new QTimer(this);
    FTimerEnter->setSingleShot(true);
    FTimerEnter->setInterval(200);
    connect(FTimerEnter, &QTimer::timeout, this, [this] { OnTimerEnter(); });
}

QWidget *T_MenuDinamicoItem::form() const
{
    return MenuPrincipal ? MenuPrincipal->Form() : nullptr;
}

int T_MenuDinamicoItem::alturaItem() const
{
    return MenuPrincipal ? MenuPrincipal->AlturaItem() : 31;
}

T_MenuDinamicoItem *T_MenuDinamicoItem::hospedeiro()
{
    T_MenuDinamicoItem *h = this;
    while (h->FNivel > 2 && h->Parent)
        h = h->Parent;
    return h;
}

void T_MenuDinamicoItem::setCaption(const QString &pCaption)
{
    FCaption = pCaption;
    if (FTexto)
        FTexto->setText(pCaption);
}

void T_MenuDinamicoItem::setEnabled(bool pValue)
{
    FEnabled = pValue;
    if (FNivel < 2)
        return;
    const QColor c = pValue ? cor(CoresSistemaAtual.CorFont)
                            : cor(TPF_Geral::ClareiaCor(CoresSistemaAtual.CorFont, 40));
    for (QLabel *l : {FTexto, FIcone, FSeta})
        corDoTexto(l, c);
}

void T_MenuDinamicoItem::setVisible(bool pValue)
{
    FVisible = pValue;
    if (FPanelItens && FNivel > 0)
        FPanelItens->setVisible(pValue);
}

T_MenuDinamicoItem *T_MenuDinamicoItem::Find(const QString &pCaption) const
{
    return FItems.value(pCaption, nullptr);
}

bool T_MenuDinamicoItem::MenuAberto() const
{
    for (T_MenuDinamicoItem *f : FFilhos)
        if (f->FPanelItens && f->FPanelItens->isVisible())
            return true;
    return false;
}

void T_MenuDinamicoItem::criarDropDown()
{
    auto *dd = new QFrame(form());
    dd->setObjectName(QStringLiteral("DropDown_") + FCaption);
    dd->setFrameShape(QFrame::NoFrame);
    pintarFundo(dd, corCard());
    dd->resize(Largura, 0);
    dd->hide();
    dd->installEventFilter(this);
    FPanelItens = dd;
    FColunas.clear();
    FFirstPanel = true;
    novaColuna();
    FFirstPanel = true;
}

// A column of Largura pixels to the right of the others; the drop-down
// widens and, when it would pass the screen, opens to the left instead.
void T_MenuDinamicoItem::novaColuna()
{
    auto *coluna = new QFrame(FPanelItens);
    coluna->setObjectName(QStringLiteral("Coluna%1").arg(FColunas.size()));
    pintarFundo(coluna, corCard());
    const int left = FColunas.isEmpty() ? 4 : FColunas.last()->x() + FColunas.last()->width();
    coluna->setGeometry(left, 0, FColunas.isEmpty() ? Largura - 10 : Largura, FPanelItens->height());
    coluna->installEventFilter(this);
    if (!FColunas.isEmpty()) {
        coluna->hide();
        FPanelItens->resize(FPanelItens->width() + Largura, FPanelItens->height());
        FFirstPanel = false;
    }
    FColunas.append(coluna);
    FCurrentPanelItens = coluna;
}

void T_MenuDinamicoItem::posicionarDropDown()
{
    if (!FPanelItens || !FPanelPrincipal || !form())
        return;
    const QRect area = MenuPrincipal->AreaTrabalho();
    QPoint topo;
    if (FNivel == 1) {
        QWidget *barra = MenuPrincipal->PanelPrincipal();
        const QPoint origem = FPanelPrincipal->mapTo(form(), QPoint(0, 0));
        const int parentTop = barra && barra->parentWidget() ? barra->parentWidget()->mapTo(form(), QPoint(0, 0)).y() : 0;
        topo = QPoint(origem.x(), (barra ? barra->contentsRect().height() : 0) + parentTop + 4);
    } else {
        const QPoint origem = FPanelPrincipal->mapTo(form(), QPoint(FPanelPrincipal->width(), 0));
        topo = origem;
        if (topo.x() + FPanelItens->width() > area.width() - 50 && Parent && Parent->FPanelItens)
            topo.setX(Parent->FPanelItens->x() - FPanelItens->width());
    }
    if (!FFirstPanel && topo.x() + FPanelItens->width() > area.width() - 40 && Parent && Parent->FPanelItens)
        topo.setX(Parent->FPanelItens->x() - FPanelItens->width());
    FPanelItens->move(topo);
}

void T_MenuDinamicoItem::Add(T_MenuDinamicoItem *pItem)
{
    pItem->Tipo = Tipo;
    pItem->Largura = Largura;
    pItem->FontSize = FontSize;
    pItem->FontHeigth = FontHeigth;
    pItem->MenuPrincipal = MenuPrincipal;
    pItem->Alinhamento = Alinhamento;
    pItem->Parent = this;
    pItem->setParent(this);
    pItem->FCorFont = FCorFont;
    T_MenuDinamicoItem *h = hospedeiro();
    const int altura = alturaItem();

    if (FFilhos.isEmpty() && FNivel >= 1 && FNivel <= 2)
        criarDropDown();
    if (FNivel > 1 && h->FPanelItens && h->FCurrentPanelItens) {
        const int noColuna = h->FCurrentPanelItens->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size();
        const QRect area = MenuPrincipal->AreaTrabalho();
        if (h->FPanelItens->y() + noColuna * altura >= area.height() - 40 || noColuna > 19)
            h->novaColuna();
    }

    // The item's own panel, in the current column of its heading.
    QWidget *colunaAlvo = FNivel == 0 ? MenuPrincipal->PanelPrincipal() : h->FCurrentPanelItens.data();
    auto *painel = new QFrame(colunaAlvo);
    painel->setObjectName(QStringLiteral("Item_") + pItem->FCaption);
    painel->setFrameShape(QFrame::NoFrame);
    pItem->FPanelPrincipal = painel;
    pItem->FColuna = FNivel == 0 ? nullptr : h->FCurrentPanelItens.data();
    pItem->FNivel = FNivel + 1;
    const bool separador = pItem->FCaption == QLatin1String("-");

    pItem->FTexto = new QLabel(separador ? QString(7, QChar(0x2E3B)) : pItem->FCaption, painel);
    pItem->FTexto->setObjectName(QStringLiteral("Texto"));
    pItem->FTexto->setWordWrap(true);
    if (pItem->Icone) {
        pItem->FIcone = new QLabel(nx::widgets::IconFont::glyph(pItem->Icone), painel);
        pItem->FIcone->setObjectName(QStringLiteral("Icone"));
        pItem->FIcone->setFont(nx::widgets::IconFont::font(12));
        pItem->FIcone->setAlignment(Qt::AlignCenter);
        corDoTexto(pItem->FIcone, FCorFont);
        pItem->FIcone->hide();
    }
    if (FNivel == 0) {
        QFont f(QStringLiteral("Segoe UI"), 8);
        pItem->FTexto->setFont(f);
        pItem->FTexto->setAlignment(Qt::AlignCenter);
        pintarFundo(pItem->FTexto, cor(CoresSistemaAtual.CorTitulo));
        corDoTexto(pItem->FTexto, cor(CoresSistemaAtual.CorFontMenuPrincipal));
        QWidget *barra = MenuPrincipal->PanelPrincipal();
        if (Tipo == TTpMn_Simples) {
            pItem->FTexto->hide();
            painel->setGeometry(barra->contentsRect());
        } else {
            int x = 0;
            for (T_MenuDinamicoItem *irmao : FFilhos)
                x = qMax(x, irmao->FPanelPrincipal->x() + irmao->FPanelPrincipal->width());
            const int largura = qMax(60, pItem->FTexto->fontMetrics().horizontalAdvance(pItem->FCaption) + 10);
            painel->setGeometry(x, 0, largura, barra->height());
        }
        pItem->FTexto->setGeometry(painel->rect());
        painel->show();
    } else {
        QFont f(QStringLiteral("Segoe UI"));
        f.setPixelSize(qAbs(FontHeigth));
        pItem->FTexto->setFont(f);
        pItem->FTexto->setAlignment((Alinhamento == TAl_Direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        corDoTexto(pItem->FTexto, FCorFont);
        int y = 0;
        for (QFrame *outro : colunaAlvo->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
            if (outro != painel)
                y = qMax(y, outro->y() + outro->height());
        const int alturaPainel = separador ? 10 : altura;
        painel->setGeometry(0, y, colunaAlvo->width(), alturaPainel);
        int margem = 5;
        if (FNivel >= 3)
            margem += (5 + 10) * (FNivel - 2);
        const int iconeW = pItem->FIcone ? 25 : 0;
        if (pItem->FIcone)
            pItem->FIcone->setGeometry(Alinhamento == TAl_Direita ? painel->width() - 25 : 5, 0, 20, alturaPainel);
        pItem->FTexto->setGeometry(margem + (Alinhamento == TAl_Direita ? 0 : iconeW), 0,
                                   painel->width() - margem - iconeW - 10, alturaPainel);
        painel->hide();
        int total = 0;
        for (QFrame *outro : colunaAlvo->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
            total = qMax(total, outro->y() + outro->height());
        if (h->FFirstPanel && h->FPanelItens) {
            h->FPanelItens->resize(h->FPanelItens->width(), total + 4);
            colunaAlvo->resize(colunaAlvo->width(), total + 4);
        } else if (h->FPanelItens) {
            const int alto = qMax(h->FPanelItens->height(), total + 4);
            h->FPanelItens->resize(h->FPanelItens->width(), alto);
            for (QFrame *c : h->FColunas)
                c->resize(c->width(), alto);
        }
    }
    pintarFundo(painel, FNivel == 0 ? cor(CoresSistemaAtual.CorTitulo) : corCard());

    // A second-level item with children shows an arrow; deeper ones with
    // children become headings of their drop-down.
    if (FFilhos.isEmpty() && FNivel >= 2 && FPanelPrincipal) {
        if (FNivel == 2) {
            FSeta = new QLabel(nx::widgets::IconFont::glyph(Alinhamento == TAl_Direita ? 0xF104 : 0xF105),
                               FPanelPrincipal);
            FSeta->setObjectName(QStringLiteral("Seta"));
            FSeta->setFont(nx::widgets::IconFont::font(10));
            corDoTexto(FSeta, FCorFont);
            FSeta->setGeometry(FPanelPrincipal->width() - 10, 0, 5, FPanelPrincipal->height());
        } else {
            QFont negrito = FTexto->font();
            negrito.setBold(true);
            FTexto->setFont(negrito);
            if (FSeta)
                FSeta->hide();
        }
    }

    QString chave = pItem->FCaption;
    while (FItems.contains(chave))
        chave.prepend(QLatin1Char('+'));
    FItems.insert(chave, pItem);
    FFilhos.append(pItem);
    for (QWidget *w : {static_cast<QWidget *>(painel), static_cast<QWidget *>(pItem->FTexto),
                       static_cast<QWidget *>(pItem->FIcone)})
        if (w)
            w->installEventFilter(pItem);
}

void T_MenuDinamicoItem::pintar(const QColor &pFundo)
{
    pintarFundo(FPanelPrincipal, pFundo);
    for (QLabel *l : {FTexto, FIcone, FSeta})
        if (l && !(FNivel == 1 && l == FTexto))
            pintarFundo(l, pFundo);
}

void T_MenuDinamicoItem::OnMouseEnter(QObject *pSender)
{
    for (T_MenuDinamicoItem *i = this; i; i = i->Parent)
        i->FSelected = true;
    if (pSender != FPanelItens && FEnabled && (FNivel < 3 || FFilhos.isEmpty())) {
        const QColor base = FNivel == 1 ? cor(CoresSistemaAtual.CorTitulo) : corCard();
        pintar(escurecida(base));
        if (FNivel == 1)
            pintarFundo(FTexto, escurecida(base));
    }
    FTimer->stop();
    FTimerEnter->start();
}

void T_MenuDinamicoItem::OnMouseLeave()
{
    pintar(FNivel == 1 ? cor(CoresSistemaAtual.CorTitulo) : corCard());
    if (FNivel == 1)
        pintarFundo(FTexto, cor(CoresSistemaAtual.CorTitulo));
    for (T_MenuDinamicoItem *i = this; i && i->FNivel >= 1; i = i->Parent)
        i->FSelected = false;
    FTimerEnter->stop();
    FTimer->start();
}

void T_MenuDinamicoItem::mostrarDropDown(bool pMostrar)
{
    if (!FPanelItens)
        return;
    if (!pMostrar) {
        FPanelItens->hide();
        return;
    }
    posicionarDropDown();
    for (QFrame *c : std::as_const(FColunas)) {
        c->show();
        for (QFrame *p : c->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
            p->show();
        for (QLabel *l : c->findChildren<QLabel *>(QStringLiteral("Icone")))
            l->show();
    }
    FPanelItens->show();
    FPanelItens->raise();
}

void T_MenuDinamicoItem::OnTimerEnter()
{
    FTimerEnter->stop();
    if (FSelected && FPanelItens && FVisible)
        mostrarDropDown(true);
}

void T_MenuDinamicoItem::OnTimer()
{
    FTimer->stop();
    if (FSelected)
        return;
    mostrarDropDown(false);
    for (T_MenuDinamicoItem *i = Parent; i && i->FNivel >= 1; i = i->Parent)
        if (!i->FSelected)
            i->mostrarDropDown(false);
}

void T_MenuDinamicoItem::Click()
{
    if (!FEnabled)
        return;
    FSelected = false;
    OnMouseLeave();
    FTimer->stop();
    OnTimer();
    QApplication::processEvents();
    if (OnClick)
        OnClick(this);
}

bool T_MenuDinamicoItem::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter: OnMouseEnter(watched); break;
    case QEvent::Leave: OnMouseLeave(); break;
    case QEvent::MouseButtonRelease:
        if (watched != FPanelItens && !FColunas.contains(static_cast<QFrame *>(watched)) && OnClick) {
            Click();
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// ---------------------------------------------------------------- menu

T_MenuDinamico::T_MenuDinamico(QWidget *AOwner, QWidget *pPanel)
    : QObject(AOwner), FForm(AOwner), FPanelPrincipal(pPanel), FItems(new T_MenuDinamicoItem(this))
{
    FItems->MenuPrincipal = this;
    FItems->FNivel = 0;
    FItems->FPanelPrincipal = qobject_cast<QFrame *>(pPanel);
    FItems->FCaption = QStringLiteral("Root");
    const QRect tela = telaDe(AOwner)->geometry();
    FAlturaItem = tela.width() > 1700 && tela.height() > 900 ? 33 : 31;
    if (tela.height() <= 800) {
        FAlturaItem = 28;
        FItems->Largura = 180;
        FItems->FontHeigth = -10;
    }
}

QRect T_MenuDinamico::AreaTrabalho() const
{
    return FArea.isValid() ? FArea : telaDe(FForm)->availableGeometry();
}

void T_MenuDinamico::setAreaTrabalho(const QRect &pArea)
{
    FArea = pArea;
}

T_MenuDinamicoItem *T_MenuDinamico::AdicionarCaminho(const QStringList &pCaminho,
                                                     T_MenuDinamicoItem::TNotifyEvent pOnClick, uint pIcone)
{
    T_MenuDinamicoItem *atual = FItems;
    for (int i = 0; i < pCaminho.size(); ++i) {
        T_MenuDinamicoItem *filho = i + 1 < pCaminho.size() ? atual->Find(pCaminho.at(i)) : nullptr;
        if (!filho) {
            filho = new T_MenuDinamicoItem(atual);
            filho->setCaption(pCaminho.at(i));
            if (i + 1 == pCaminho.size()) {
                filho->OnClick = pOnClick;
                filho->Icone = pIcone;
            }
            atual->Add(filho);
        }
        atual = filho;
    }
    return atual;
}

QList<T_MenuDinamicoItem *> T_MenuDinamico::Todos() const
{
    QList<T_MenuDinamicoItem *> r;
    std::function<void(T_MenuDinamicoItem *)> visitar = [&](T_MenuDinamicoItem *i) {
        for (T_MenuDinamicoItem *f : i->Filhos()) {
            r.append(f);
            visitar(f);
        }
    };
    visitar(FItems);
    return r;
}

// ---------------------------------------------------------------- auto-hiding bars

namespace {
T_ConstruirMenuDinamico *GInstancia = nullptr;
}

std::function<int()> &T_MenuDinamicoGenerico::ModoUsuario()
{
    static std::function<int()> f;
    return f;
}

std::function<int()> &T_MenuDinamicoGenerico::AlturaMonitor()
{
    static std::function<int()> f;
    return f;
}

std::function<bool()> &T_MenuDinamicoGenerico::PesquisaAberta()
{
    static std::function<bool()> f;
    return f;
}

T_MenuDinamicoGenerico::T_MenuDinamicoGenerico(QWidget *pForm) : QObject(pForm), FForm(pForm) {}

T_MenuDinamicoGenerico::~T_MenuDinamicoGenerico()
{
    TPF_Interface::rmvOnMessageListening(this);
}

void T_MenuDinamicoGenerico::AtivaDesativaMenuDinamico()
{
    const int modo = ModoUsuario() ? ModoUsuario()() : 0;
    const int alturaMonitor = AlturaMonitor() ? AlturaMonitor()() : telaDe(FForm)->geometry().height();
    FAutoOcultar = modo == 1 || (modo == 0 && alturaMonitor <= 1079);
    TPF_Interface::rmvOnMessageListening(this);
    if (!FAutoOcultar) {
        if (FBarraPesquisa)
            FBarraPesquisa->show();
        atualizarAvisos();
        return;
    }
    const int superior = FBarraSuperior ? FBarraSuperior->height() : 0;
    const int menus = FBarraMenus ? FBarraMenus->height() : 0;
    const int pesquisa = FBarraPesquisa ? FBarraPesquisa->sizeHint().height() : 0;
    FAlturaAbrir = int((superior + menus) * 1.1);
    FAlturaFechar = int((superior + menus + pesquisa) * 1.3);
    TPF_Interface::AddOnMessageListening(this, [this](QObject *, QEvent *pEvento, bool &) {
        if (pEvento->type() == QEvent::MouseMove)
            MonitorarMouse(QCursor::pos().y());
    });
    if (FBarraPesquisa)
        FBarraPesquisa->hide();
    atualizarAvisos();
}

void T_MenuDinamicoGenerico::MonitorarMouse(int pY)
{
    if (!FAutoOcultar)
        return;
    FManteveOnTop = pY <= FAlturaAbrir;
    FManteveOnBotton = pY > FAlturaAbrir;
    const QDateTime agora = QDateTime::currentDateTime();
    const bool pesquisaVisivel = FBarraPesquisa && !FBarraPesquisa->isHidden();
    QPointer<T_MenuDinamicoGenerico> eu(this);
    if (pY < FAlturaAbrir && !pesquisaVisivel && (!FDataAbriu.isValid() || FDataAbriu.msecsTo(agora) > 700)) {
        FDataAbriu = agora;
        FManteveOnTop = true;
        QTimer::singleShot(700, this, [eu] {
            if (eu && eu->FManteveOnTop)
                eu->AbrirMenu();
        });
    } else if (pY > FAlturaFechar && pesquisaVisivel && !(PesquisaAberta() && PesquisaAberta()())
               && (!FDataFechou.isValid() || FDataFechou.msecsTo(agora) > 500)) {
        FDataFechou = agora;
        FManteveOnBotton = true;
        QTimer::singleShot(700, this, [eu] {
            if (eu && eu->FManteveOnBotton)
                eu->FecharMenu();
        });
    }
}

void T_MenuDinamicoGenerico::AbrirMenu()
{
    if (FForm)
        FForm->setUpdatesEnabled(false);
    if (FBarraPesquisa)
        FBarraPesquisa->show();
    if (FForm)
        FForm->setUpdatesEnabled(true);
    atualizarAvisos();
}

void T_MenuDinamicoGenerico::FecharMenu()
{
    if (FBarraPesquisa)
        FBarraPesquisa->hide();
    atualizarAvisos();
}

void T_MenuDinamicoGenerico::ShowAlertNotify(int pCount)
{
    FNumberOfNotify = pCount;
    atualizarAvisos();
}

void T_MenuDinamicoGenerico::atualizarAvisos()
{
    const bool barraOculta = FBarraPesquisa && FBarraPesquisa->isHidden();
    if (!FNotify && FBarraSuperior) {
        FNotify = new QLabel(nx::widgets::IconFont::glyph(0xF0F3), FBarraSuperior);
        FNotify->setObjectName(QStringLiteral("Lbl_Notify"));
        QFont f = nx::widgets::IconFont::font(10);
        f.setBold(true);
        FNotify->setFont(f);
        corDoTexto(FNotify, Qt::white);
        FNotify->move(170, 2);
    }
    if (FNotify)
        FNotify->setVisible(FNumberOfNotify >= 1 && barraOculta);
}

T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior,
                                                                        QWidget *pBarraMenus, QWidget *pBarraPesquisa)
{
    auto *m = new T_ConstruirMenuDinamico(pForm);
    m->FBarraSuperior = pBarraSuperior;
    m->FBarraMenus = pBarraMenus;
    m->FBarraPesquisa = pBarraPesquisa;
    GInstancia = m;
    connect(m, &QObject::destroyed, [m] {
        if (GInstancia == m)
            GInstancia = nullptr;
    });
    m->AtivaDesativaMenuDinamico();
    return m;
}

T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::getInstance()
{
    return GInstancia;
}

void T_ConstruirMenuDinamico::INICIALIZAR()
{
    GInstancia = nullptr;
}

void T_ConstruirMenuDinamico::ShowAlertFaturaVencida(bool pFaturaVencida)
{
    FExisteFaturaVencida = pFaturaVencida;
    atualizarAvisos();
}

void T_ConstruirMenuDinamico::ShowAlertFaturaAVencer(bool pFaturaAVencer)
{
    FExisteFaturaAVencer = pFaturaAVencer;
    atualizarAvisos();
}

void T_ConstruirMenuDinamico::atualizarAvisos()
{
    T_MenuDinamicoGenerico::atualizarAvisos();
    if (!FBarraSuperior)
        return;
    auto aviso = [this](QPointer<QLabel> &pLabel, const char *pNome, const QString &pTexto, int pTopo) {
        if (!pLabel) {
            pLabel = new QLabel(pTexto, FBarraSuperior);
            pLabel->setObjectName(QLatin1String(pNome));
            QFont f(QStringLiteral("Tahoma"), 10);
            f.setBold(true);
            pLabel->setFont(f);
            corDoTexto(pLabel, Qt::white);
            pLabel->move(190, pTopo);
        }
    };
    aviso(FFaturaVencida, "Lbl_FaturaVencida", QStringLiteral("Existem faturas vencidas!!!"), 0);
    aviso(FFaturaAVencer, "Lbl_FaturaAVencer", QStringLiteral("Existem Faturas próximas a vencer! "), 0);
    const bool barraOculta = FBarraPesquisa && FBarraPesquisa->isHidden();
    FFaturaVencida->setVisible(FExisteFaturaVencida && barraOculta);
    FFaturaAVencer->setVisible(FExisteFaturaAVencer && barraOculta);
}
