#include "ui/forms/SearchMenuCentral.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"
#include "ui/forms/NavegadorUI.h"
#include "ui/grids/MenuDinamico.h"
#include "util/PF_Geral.h"
#include "util/PF_String.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

TOtr_GlobalSearchMenu *GServico = nullptr;

QString semE(QString pTexto)
{
    return pTexto.remove(QLatin1Char('&'));
}

QColor corTema(int pTColor)
{
    return nx::widgets::toQColor(pTColor);
}

void fundo(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace

QString TEventos::CaminhoBusca() const
{
    QString caminho;
    for (const QString &a : FAncestrais)
        if (!a.trimmed().isEmpty())
            caminho += semE(a) + QStringLiteral(" ->");
    return TBuscaTelas::Normalizar(caminho + semE(FCaption));
}

QString TEventos::CaptionBusca() const
{
    return TPF_String::SemAcento(FCaption.trimmed()).toUpper();
}

QString TBuscaTelas::Normalizar(const QString &pTexto)
{
    return TPF_String::SemAcento(pTexto.trimmed()).toUpper();
}

QStringList TBuscaTelas::Palavras(const QString &pTexto)
{
    QString t = Normalizar(pTexto);
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    t.replace(QLatin1String("->"), QLatin1String(" "));
    return t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool TBuscaTelas::Corresponde(const TEventos &pEvento, const QString &pTexto)
{
    const QString caminho = pEvento.CaminhoBusca();
    if (caminho.contains(Normalizar(pTexto)))
        return true;
    const QStringList palavras = Palavras(pTexto);
    if (palavras.isEmpty())
        return false;
    for (const QString &p : palavras)
        if (!caminho.contains(p))
            return false;
    return true;
}

void TBuscaTelas::OrdenarPorNivel(QList<TEventos *> &pLista)
{
    bool trocou = true;
    while (trocou) {
        trocou = false;
        for (int i = 0; i + 1 < pLista.size(); ++i)
            if (pLista[i]->FNiveis > pLista[i + 1]->FNiveis) {
                pLista.swapItemsAt(i, i + 1);
                trocou = true;
            }
    }
}

void TBuscaTelas::PriorizarCaption(QList<TEventos *> &pLista, const QString &pTexto)
{
    const QString texto = Normalizar(pTexto);
    bool trocou = true;
    while (trocou) {
        trocou = false;
        for (int i = 0; i + 1 < pLista.size(); ++i)
            if (!pLista[i]->CaptionBusca().contains(texto) && pLista[i + 1]->CaptionBusca().contains(texto)) {
                pLista.swapItemsAt(i, i + 1);
                trocou = true;
            }
    }
}

// ---------------------------------------------------------------- popup

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(QWidget *AOwner, bool pDashboard2)
    : nx::widgets::Form(AOwner), FDashboard2(pDashboard2)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(pDashboard2 ? QStringLiteral("fOtr_SearchMenuCentralDashboard2")
                              : QStringLiteral("fOtr_SearchMenuCentral"));
    setKeyPreview(true);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Ed_Pesquisa = new QLineEdit(this);
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    raiz->addWidget(Ed_Pesquisa);
    auto *conteudo = new QHBoxLayout;
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    auto *lista = new QWidget(ScrollBox);
    auto *linhas = new QVBoxLayout(lista);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(0);
    const int quantas = pDashboard2 ? 10 : 30;
    for (int i = 0; i < quantas; ++i) {
        auto *linha = new QFrame(lista);
        linha->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        linha->setFixedHeight(alturaLinha());
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        for (int n = 1; n <= 4; ++n) {
            auto *nivel = new QLabel(linha);
            nivel->setObjectName(QStringLiteral("Nivel%1").arg(n));
            nivel->setFont(QFont(QStringLiteral("Segoe UI"), n == 4 ? 12 : 10));
            nivel->installEventFilter(this);
            h->addWidget(nivel);
        }
        h->addStretch();
        linha->installEventFilter(this);
        linha->hide();
        linhas->addWidget(linha);
        FListaPanels.append(linha);
    }
    linhas->addStretch();
    ScrollBox->setWidget(lista);
    conteudo->addWidget(ScrollBox, 1);
    Lbl_Manual = new QLabel(this);
    Lbl_Manual->setObjectName(QStringLiteral("RzPanel1"));
    Lbl_Manual->setWordWrap(true);
    Lbl_Manual->setCursor(Qt::PointingHandCursor);
    Lbl_Manual->installEventFilter(this);
    Lbl_Manual->hide();
    conteudo->addWidget(Lbl_Manual, 1);
    raiz->addLayout(conteudo, 1);
    Lbl_Exibicao = new QLabel(QStringLiteral("Exibindo as 10 telas mais acessadas"), this);
    Lbl_Exibicao->setObjectName(QStringLiteral("Lbl_Exibicao"));
    raiz->addWidget(Lbl_Exibicao);
    resize(800, pDashboard2 ? 600 : 420);

    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(400);
    connect(Ed_Pesquisa, &QLineEdit::textChanged, this, [this] {
        if (FFechar) {
            FFechar = false;
            return;
        }
        FTimer->start();
    });
    connect(FTimer, &QTimer::timeout, this, [this] {
        if (Ed_Pesquisa->text().isEmpty())
            MostrarTelasMaisAcessadas();
        else
            MostrarTelasPesquisadas();
        if (isVisible() && !Ed_Pesquisa->hasFocus())
            Ed_Pesquisa->setFocus();
    });
    OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            key = 0;
            close();
        } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
            teclaSetas(key);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int linha = LinhaDestacada();
            key = 0;
            if (linha >= 0)
                AbrirLinha(linha);
        }
    };
    if (!pDashboard2 && CoresSistemaAtual.Tipo == TSysTheme_Padrao)
        fundo(this, corTema(CoresSistemaAtual.CorNotificacao));
}

QString TfOtr_SearchMenuCentral::EnderecoManual(const QString &pTexto)
{
    const QString host = TNavegadorUI::HostManual();
    if (host.isEmpty())
        return {};
    return QStringLiteral("https://") + host + QStringLiteral("/buscaManual.php#")
        + QStringLiteral("gsc.tab=0&gsc.q=[REPLACE]&gsc.sort=&gsc.page=0")
              .replace(QLatin1String("[REPLACE]"), QString::fromUtf8(QUrl::toPercentEncoding(pTexto)));
}

QList<TEventos *> TfOtr_SearchMenuCentral::Exibidos() const
{
    return FExibidos;
}

void TfOtr_SearchMenuCentral::limparLinhas()
{
    FExibidos.clear();
    for (int i = 0; i < FListaPanels.size(); ++i) {
        destacar(i, false);
        FListaPanels[i]->hide();
    }
}

void TfOtr_SearchMenuCentral::preencher(int pLinha, TEventos *pEvento)
{
    QWidget *linha = FListaPanels.at(pLinha);
    const QString texto = TBuscaTelas::Normalizar(Ed_Pesquisa->text());
    for (int n = 0; n < 4; ++n) {
        auto *l = linha->findChild<QLabel *>(QStringLiteral("Nivel%1").arg(n + 1));
        const QString caption = n < 3 ? pEvento->FAncestrais.value(n) : pEvento->FCaption;
        const bool vazio = caption.trimmed().isEmpty();
        l->setText(n < 3 && !vazio ? semE(caption) + QStringLiteral(" ->") : semE(caption));
        l->setVisible(!vazio);
        QFont f = l->font();
        f.setBold(FDashboard2 ? n == 3
                              : !texto.isEmpty() && TBuscaTelas::Normalizar(semE(caption)).contains(texto));
        l->setFont(f);
    }
    nx::widgets::setTag(linha, pLinha);
    linha->setToolTip(pEvento->CaminhoBusca());
    linha->show();
    FExibidos.append(pEvento);
}

void TfOtr_SearchMenuCentral::MostrarTelasMaisAcessadas()
{
    FTipoPesquisa = TpPsq_MaisAcessadas;
    limparLinhas();
    Lbl_Manual->hide();
    TOtr_GlobalSearchMenu *s = TOtr_GlobalSearchMenu::Instancia();
    if (s)
        for (int i = 0; i < s->FEventosMaisAcessadas.size() && i < 10; ++i)
            if (s->FEventosMaisAcessadas[i]->FAcessos > 0)
                preencher(int(FExibidos.size()), s->FEventosMaisAcessadas[i]);
    Lbl_Exibicao->setText(QStringLiteral("Exibindo as 10 telas mais acessadas"));
}

void TfOtr_SearchMenuCentral::MostrarTelasPesquisadas()
{
    FTipoPesquisa = TpPsq_Pesquisada;
    TOtr_GlobalSearchMenu *s = TOtr_GlobalSearchMenu::Instancia();
    const QString texto = Ed_Pesquisa->text();
    if (FDashboard2) {
        const QString endereco = EnderecoManual(texto);
        Lbl_Manual->setVisible(!endereco.isEmpty());
        Lbl_Manual->setText(QStringLiteral("Manual Online\n\nPesquisar \"%1\" no manual").arg(texto));
        Lbl_Manual->setToolTip(endereco);
    }
    limparLinhas();
    if (!s)
        return;
    const int limite = FDashboard2 ? 10 : 30;
    QList<TEventos *> lista;
    if (FDashboard2) {
        if (!FOrdenado) {
            TBuscaTelas::OrdenarPorNivel(s->FEventos);
            FOrdenado = true;
        }
        s->FEventosOrdenados = s->FEventos;
        const QString normal = TBuscaTelas::Normalizar(texto);
        int movidos = 0;
        for (int i = 0; i < s->FEventosOrdenados.size() && movidos <= 10; ++i)
            if (s->FEventosOrdenados[i]->CaptionBusca().contains(normal))
                s->FEventosOrdenados.move(i, movidos++);
        lista = s->FEventosOrdenados;
    } else {
        TBuscaTelas::OrdenarPorNivel(s->FEventos);
        TBuscaTelas::PriorizarCaption(s->FEventos, texto);
        lista = s->FEventos;
    }
    int marcados = 0;
    for (TEventos *e : std::as_const(lista)) {
        e->FEventoFiltrado = (!FDashboard2 || marcados < 11) && TBuscaTelas::Corresponde(*e, texto);
        marcados += e->FEventoFiltrado;
    }
    setUpdatesEnabled(false);
    for (TEventos *e : std::as_const(lista))
        if (e->FEventoFiltrado && FExibidos.size() < limite)
            preencher(int(FExibidos.size()), e);
    Lbl_Exibicao->setText(FDashboard2 ? QStringLiteral("Exibindo os 10 primeiros resultados")
                                      : QStringLiteral("Exibindo os 30 primeiros resultados"));
    setUpdatesEnabled(true);
}

void TfOtr_SearchMenuCentral::setEdPesquisaText(const QString &pText)
{
    Ed_Pesquisa->setText(pText);
    Ed_Pesquisa->setCursorPosition(int(pText.size()));
}

QString TfOtr_SearchMenuCentral::getPesquisaText() const
{
    return Ed_Pesquisa->text();
}

void TfOtr_SearchMenuCentral::destacar(int pLinha, bool pDestaque)
{
    QWidget *linha = FListaPanels.at(pLinha);
    linha->setProperty("destacada", pDestaque);
    if (pDestaque) {
        const int base = FDashboard2 ? CoresSistemaAtual.CorCard : CoresSistemaAtual.CorNotificacao;
        fundo(linha, corTema(FDashboard2 ? TPF_Geral::EscureceCor(base, 20) : TPF_Geral::ClareiaCor(base, 50)));
    } else {
        linha->setAutoFillBackground(FDashboard2);
        if (FDashboard2)
            fundo(linha, corTema(CoresSistemaAtual.CorCard));
    }
}

int TfOtr_SearchMenuCentral::LinhaDestacada() const
{
    for (int i = 0; i < FListaPanels.size(); ++i)
        if (!FListaPanels[i]->isHidden() && FListaPanels[i]->property("destacada").toBool())
            return i;
    return -1;
}

void TfOtr_SearchMenuCentral::teclaSetas(int &pKey)
{
    int atual = -1;
    for (int i = 0; i < FListaPanels.size(); ++i)
        if (!FListaPanels[i]->isHidden() && FListaPanels[i]->property("destacada").toBool())
            atual = i;
    QScrollBar *barra = ScrollBox->verticalScrollBar();
    if (pKey == Qt::Key_Down) {
        atual = LinhaDestacada();
        if (atual < 0) {
            if (!FListaPanels.isEmpty() && !FListaPanels[0]->isHidden())
                destacar(0, true);
        } else if (atual + 1 < FListaPanels.size() && !FListaPanels[atual + 1]->isHidden()) {
            destacar(atual, false);
            destacar(atual + 1, true);
            const int novo = atual + 1;
            if (novo % 7 == 0 || barra->value() > FListaPanels[novo]->y())
                barra->setValue((novo - novo % 7) * alturaLinha());
        }
    } else if (atual > 0) {
        destacar(atual, false);
        destacar(atual - 1, true);
        if ((atual - 1) % 7 == 0 || FListaPanels[atual - 1]->y() < barra->value())
            barra->setValue(atual * alturaLinha() - 8 * alturaLinha());
    }
    pKey = 252;
}

void TfOtr_SearchMenuCentral::AbrirLinha(int pLinha)
{
    if (pLinha < 0 || pLinha >= FExibidos.size())
        return;
    TEventos *e = FExibidos.at(pLinha);
    close();
    if (e->FEvento)
        e->FEvento(e->FMenu);
}

void TfOtr_SearchMenuCentral::changeEvent(QEvent *event)
{
    nx::widgets::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()
        && QApplication::activeWindow() != nullptr) {
        FFechar = true;
        Ed_Pesquisa->clear();
        close();
    }
}

bool TfOtr_SearchMenuCentral::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_Manual) {
            const QString endereco = Lbl_Manual->toolTip();
            close();
            if (!endereco.isEmpty())
                TNavegadorUI::SetBrowserFormShowModal(QStringLiteral("Manual Online"), endereco);
            return true;
        }
        auto *w = qobject_cast<QWidget *>(watched);
        QWidget *linha = qobject_cast<QFrame *>(w) ? w : w->parentWidget();
        const int i = int(FListaPanels.indexOf(linha));
        if (i >= 0) {
            AbrirLinha(i);
            return true;
        }
    }
    if (FDashboard2 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const int i = int(FListaPanels.indexOf(qobject_cast<QWidget *>(watched)));
        if (i >= 0)
            destacar(i, event->type() == QEvent::Enter);
    }
    return nx::widgets::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- service

TOtr_GlobalSearchMenu::TOtr_GlobalSearchMenu(QWidget *pMain) : QObject(pMain), FMain(pMain)
{
    GServico = this;
}

TOtr_GlobalSearchMenu::~TOtr_GlobalSearchMenu()
{
    if (GServico == this)
        GServico = nullptr;
    delete FPopup.data();
}

TOtr_GlobalSearchMenu *TOtr_GlobalSearchMenu::Instancia()
{
    return GServico;
}

void TOtr_GlobalSearchMenu::INICIALIZAR()
{
    delete GServico;
}

void TOtr_GlobalSearchMenu::Limpar()
{
    FEventos.clear();
    FEventosOrdenados.clear();
    FEventosMaisAcessadas.clear();
    FDonos.clear();
}

namespace {

int acessos(const QString &pNome)
{
    const QString secao = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString texto = nx::IniFile(nx::Paths::SearchIniFile()).ReadString(secao, pNome, QStringLiteral("0"));
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw nx::Exception(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return n;
}

int profundidade(const QStringList &pAncestrais)
{
    int n = 1;
    for (const QString &a : pAncestrais)
        n += !a.trimmed().isEmpty();
    return n;
}

} // namespace

void TOtr_GlobalSearchMenu::adicionar(std::unique_ptr<TEventos> pEvento)
{
    pEvento->FNiveis = profundidade(pEvento->FAncestrais);
    FEventos.append(pEvento.get());
    FDonos.push_back(std::move(pEvento));
}

void TOtr_GlobalSearchMenu::AddListaSetEvento(QAction *pMenu, std::function<void(QObject *)> pEvento)
{
    if (!pMenu || !pEvento || !pMenu->isVisible())
        return;
    QStringList ancestrais;
    QMenu *pai = qobject_cast<QMenu *>(pMenu->parent());
    for (QMenu *m = pai; m && ancestrais.size() < 3; m = qobject_cast<QMenu *>(m->parent())) {
        if (m->menuAction() && !m->menuAction()->isVisible())
            return;
        ancestrais.prepend(m->title());
    }
    while (ancestrais.size() < 3)
        ancestrais.prepend(QString());
    auto e = std::make_unique<TEventos>();
    e->FEvento = std::move(pEvento);
    e->FMenu = pMenu;
    e->FNome = pMenu->objectName();
    e->FAncestrais = ancestrais;
    e->FCaption = pMenu->text();
    e->FAcessos = acessos(e->FNome);
    adicionar(std::move(e));
}

void TOtr_GlobalSearchMenu::AddListaSetEvento(T_MenuDinamicoItem *pMenu)
{
    if (!pMenu || !pMenu->OnClick || !pMenu->Visible() || (pMenu->Parent && !pMenu->Parent->Visible()))
        return;
    QStringList ancestrais;
    for (T_MenuDinamicoItem *p = pMenu->Parent; p && p->Nivel() >= 1 && ancestrais.size() < 3; p = p->Parent)
        ancestrais.prepend(p->Caption());
    while (ancestrais.size() < 3)
        ancestrais.prepend(QString());
    auto e = std::make_unique<TEventos>();
    e->FEvento = pMenu->OnClick;
    e->FMenu = pMenu;
    e->FNome = pMenu->objectName();
    e->FAncestrais = ancestrais;
    e->FCaption = pMenu->Caption();
    e->FAcessos = acessos(e->FNome);
    adicionar(std::move(e));
}

void TOtr_GlobalSearchMenu::Ordenar()
{
    std::stable_sort(FEventos.begin(), FEventos.end(),
                     [](const TEventos *a, const TEventos *b) { return a->FAcessos > b->FAcessos; });
    FEventosMaisAcessadas = FEventos.mid(0, 10);
}

bool TOtr_GlobalSearchMenu::PopupVisivel() const
{
    return FPopup && FPopup->isVisible();
}

TfOtr_SearchMenuCentral *TOtr_GlobalSearchMenu::Abrir(const QString &pTexto)
{
    const bool dashboard2 = CoresSistemaAtual.Tipo != TSysTheme_Padrao;
    if (FPopup && FPopup->Dashboard2() != dashboard2)
        delete FPopup.data();
    if (!FPopup) {
        FPopup = new TfOtr_SearchMenuCentral(FMain, dashboard2);
        TPF_Interface::SetupInterface(FPopup.data());
    }
    FPopup->setEdPesquisaText(pTexto);
    if (pTexto.isEmpty())
        FPopup->MostrarTelasMaisAcessadas();
    else
        FPopup->MostrarTelasPesquisadas();
    if (FMain) {
        const QRect r = FMain->geometry();
        FPopup->move(r.x() + (r.width() - FPopup->width()) / 2, r.y() + 80);
    }
    FPopup->show();
    FPopup->raise();
    FPopup->activateWindow();
    FPopup->Ed_Pesquisa->setFocus();
    return FPopup;
}
