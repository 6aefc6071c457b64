#include "services/utilitarios/Otr_GlobalSearchMenu.h"

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "ui/PF_Interface.h"
#include "util/PF_String.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace {

TOtr_GlobalSearchMenu *g_instancia = nullptr;

QString secao()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The menu text without its accelerator marks, for showing and matching.
QString textoDoItem(const QAction *a)
{
    QString t = a->text();
    t.remove(QLatin1Char('&'));
    return t;
}


QString semAcentoMaiusculo(const QString &s)
{
    return TPF_String::SemAcento(s).toUpper();
}

int niveis(const QAction *a)
{
    int n = 0;
    for (QObject *p = a->parent(); p; p = p->parent())
        if (qobject_cast<QMenu *>(p))
            ++n;
    return n;
}

} // namespace

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(QWidget *pOwner, TOtr_GlobalSearchMenu *pServico)
    : TAlertCommon(pOwner), FServico(pServico)
{
    setObjectName(QStringLiteral("fOtr_SearchMenuCentral"));
    setWindowTitle(QStringLiteral("Pesquisar Telas"));
    setModal(false);
    FCentral = true;
    auto *v = new QVBoxLayout(this);
    Ed_Pesquisa = new QLineEdit(this);
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Pesquisar..."));
    Lst_Telas = new QListWidget(this);
    Lst_Telas->setObjectName(QStringLiteral("Lst_Telas"));
    v->addWidget(Ed_Pesquisa);
    v->addWidget(Lst_Telas, 1);
    resize(400, 420);
    connect(Ed_Pesquisa, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            MostrarTelasMaisAcessadas();
        else
            MostrarTelasPesquisadas();
    });
    connect(Lst_Telas, &QListWidget::itemActivated, this, [this](QListWidgetItem *pItem) {
        auto *acao = pItem->data(Qt::UserRole).value<QAction *>();
        if (!acao)
            return;
        Animation(true);
        acao->trigger();
    });
}

void TfOtr_SearchMenuCentral::AddListaSetEvento(QAction *pMenu, const nx::IniFile &pIniFile)
{
    auto *e = new TEventos;
    e->FMenuItem = pMenu;
    e->FAcessos = pIniFile.ReadString(secao(), pMenu->objectName(), QStringLiteral("0")).toInt();
    e->FNiveis = niveis(pMenu);
    FServico->FEventos().append(e);
}

void TfOtr_SearchMenuCentral::mostrar(const QList<TEventos *> &pLista)
{
    Lst_Telas->clear();
    for (TEventos *e : pLista) {
        if (!e->FMenuItem)
            continue;
        auto *item = new QListWidgetItem(textoDoItem(e->FMenuItem), Lst_Telas);
        item->setData(Qt::UserRole, QVariant::fromValue(e->FMenuItem.data()));
    }
}

void TfOtr_SearchMenuCentral::MostrarTelasMaisAcessadas()
{
    mostrar(FServico->FEventosMaisAcessadas);
}

void TfOtr_SearchMenuCentral::MostrarTelasPesquisadas()
{
    const QStringList palavras = semAcentoMaiusculo(getPesquisaText()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FServico->FEventosOrdenados.clear();
    for (TEventos *e : FServico->FEventos()) {
        const QString texto = e->FMenuItem ? semAcentoMaiusculo(textoDoItem(e->FMenuItem)) : QString();
        e->FEventoFiltrado = !palavras.isEmpty();
        for (const QString &p : palavras)
            e->FEventoFiltrado = e->FEventoFiltrado && texto.contains(p);
        if (e->FEventoFiltrado)
            FServico->FEventosOrdenados.append(e);
    }
    mostrar(FServico->FEventosOrdenados);
}

void TfOtr_SearchMenuCentral::setEdPesquisaText(const QString &pText)
{
    Ed_Pesquisa->setText(pText);
}

QString TfOtr_SearchMenuCentral::getPesquisaText() const
{
    return Ed_Pesquisa->text();
}

TfOtr_SearchMenuCentralDashboard2::TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner, TOtr_GlobalSearchMenu *pServico)
    : TfOtr_SearchMenuCentral(pOwner, pServico)
{
    setObjectName(QStringLiteral("fOtr_SearchMenuCentralDashboard2"));
    setStyleSheet(QStringLiteral("QListWidget { font-size: 11pt; }"));
}

TOtr_GlobalSearchMenu *TOtr_GlobalSearchMenu::getInstance()
{
    if (!g_instancia)
        g_instancia = new TOtr_GlobalSearchMenu();
    return g_instancia;
}

void TOtr_GlobalSearchMenu::INICIALIZAR()
{
    g_instancia = nullptr;
}

void TOtr_GlobalSearchMenu::FINALIZAR()
{
    delete g_instancia;
    g_instancia = nullptr;
}

TOtr_GlobalSearchMenu::~TOtr_GlobalSearchMenu()
{
    FreeAndNilSearchMenu();
    limpar();
}

void TOtr_GlobalSearchMenu::limpar()
{
    FEventosOrdenados.clear();
    FEventosMaisAcessadas.clear();
    qDeleteAll(FEventosLista);
    FEventosLista.clear();
}

TfOtr_SearchMenuCentral *TOtr_GlobalSearchMenu::MenuCentral()
{
    if (!FMenuCentral) {
        QWidget *dono = Main ? Main.data() : QApplication::activeWindow();
        if (CoresSistemaAtual.Tipo == TSysTheme_Padrao)
            FMenuCentral = new TfOtr_SearchMenuCentral(dono, this);
        else
            FMenuCentral = new TfOtr_SearchMenuCentralDashboard2(dono, this);
    }
    return FMenuCentral;
}

QList<TEventos *> TOtr_GlobalSearchMenu::MaisAcessadas(QList<TEventos *> pEventos)
{
    std::stable_sort(pEventos.begin(), pEventos.end(),
                     [](const TEventos *a, const TEventos *b) { return a->FAcessos > b->FAcessos; });
    return pEventos.mid(0, 10);
}

void TOtr_GlobalSearchMenu::SetMenuItens(QWidget *pMain)
{
    if (pMain)
        Main = pMain;
    const QString arquivo = nx::Paths::SearchIniFile();
    if (!QFile::exists(arquivo))
        QFile(arquivo).open(QIODevice::WriteOnly);
    const nx::IniFile ini(arquivo);
    TfOtr_SearchMenuCentral *popup = MenuCentral();
    limpar();
    if (!Main)
        return;
    const auto acoes = Main->findChildren<QAction *>();
    for (QAction *a : acoes) {
        if (!a->isEnabled() || a->isSeparator() || a->menu() || a->objectName().isEmpty() || a->text().isEmpty())
            continue;
        if (a->objectName() == QStringLiteral("Mn_MaisAcessadas")
            || a->objectName() == QStringLiteral("Mn_UsuarioPainelAviso"))
            continue;
        popup->AddListaSetEvento(a, ini);
    }
    FEventosMaisAcessadas = MaisAcessadas(FEventosLista);
}

void TOtr_GlobalSearchMenu::OpenCentral(const QString &pTexto)
{
    if (FEventosLista.isEmpty())
        SetMenuItens(Main ? Main.data() : QApplication::activeWindow());
    TfOtr_SearchMenuCentral *popup = MenuCentral();
    if (!pTexto.isEmpty())
        popup->setEdPesquisaText(pTexto);
    if (!popup->getPesquisaText().isEmpty())
        popup->MostrarTelasPesquisadas();
    else
        popup->MostrarTelasMaisAcessadas();
    if (!popup->isVisible())
        popup->show();
    popup->Animation(false);
}

void TOtr_GlobalSearchMenu::FreeAndNilSearchMenu()
{
    delete FMenuCentral.data();
}
