#include "shell/forms/frm_BarraModular.h"

#include "common/CIDados.h"
#include "common/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/IconFont.h"
#include "shell/forms/PesquisaIni.h"
#include "shell/forms/f_Main.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

int indiceDe(const QTabBar *pAbas, const QString &pCaption, bool pUltima)
{
    int achado = -1;
    for (int i = 0; i < pAbas->count(); ++i)
        if (pAbas->tabText(i).trimmed() == pCaption.trimmed()) {
            achado = i;
            if (!pUltima)
                break;
        }
    return achado;
}

int indiceDe(const QComboBox *pLista, const QString &pCaption, bool pUltima)
{
    int achado = -1;
    for (int i = 0; i < pLista->count(); ++i)
        if (pLista->itemText(i).trimmed() == pCaption.trimmed()) {
            achado = i;
            if (!pUltima)
                break;
        }
    return achado;
}

// A submenu's caption for the favourites path ("Cadastros ->").
QString caminho(const QAction *pItem)
{
    QStringList partes;
    const QWidget *w = pItem->associatedObjects().isEmpty() ? nullptr
                                                            : qobject_cast<QWidget *>(pItem->associatedObjects().first());
    for (int nivel = 0; nivel < 2 && w; ++nivel) {
        const auto *menu = qobject_cast<const QMenu *>(w);
        if (!menu || !menu->menuAction())
            break;
        const QString titulo = menu->title().remove(QLatin1Char('&')).trimmed();
        if (!titulo.isEmpty())
            partes.prepend(titulo + QStringLiteral(" ->"));
        const QList<QObject *> acima = menu->menuAction()->associatedObjects();
        w = acima.isEmpty() ? nullptr : qobject_cast<QWidget *>(acima.first());
    }
    partes << pItem->text().remove(QLatin1Char('&'));
    return partes.join(QString());
}

} // namespace

Tfrm_BarraModular::Tfrm_BarraModular(TfMain *pOwner) : nx::widgets::Frame(pOwner), FMain(pOwner)
{
    setObjectName(QStringLiteral("frm_BarraModular"));
    setFixedHeight(50);
    setAutoFillBackground(true);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(4);

    TbCtrl_Forms = new QTabBar(this);
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setMovable(true);
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setDocumentMode(true);
    TbCtrl_Forms->setElideMode(Qt::ElideRight);
    TbCtrl_Forms->installEventFilter(this);
    l->addWidget(TbCtrl_Forms, 1);

    CmbBox_Forms = new QComboBox(this);
    CmbBox_Forms->setObjectName(QStringLiteral("CmbBox_Forms"));
    const QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    CmbBox_Forms->setFixedWidth(area.height() >= 602 && area.width() >= 802 ? 380 : 280);
    l->addWidget(CmbBox_Forms);
    Btn_Fechar = botao("Btn_Fechar", 0xF00D, QStringLiteral("Fechar"));
    Btn_Fechar->setText(QStringLiteral("Fechar"));
    Btn_Fechar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Btn_Fechar->setVisible(false);
    l->addWidget(Btn_Fechar);
    l->addStretch(0);

    Ed_Pesquisa = new QLineEdit(this);
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_Pesquisa->setFixedWidth(220);
    Ed_Pesquisa->installEventFilter(this);
    l->addWidget(Ed_Pesquisa);

    JvArwBtn_Alerta = botao("JvArwBtn_Alerta", 0xF0F3, QStringLiteral("Alertas"));
    Lbl_MessageCount = new QLabel(JvArwBtn_Alerta);
    Lbl_MessageCount->setObjectName(QStringLiteral("Lbl_MessageCount"));
    Lbl_MessageCount->setVisible(false);
    JvArwBtn_Link = botao("JvArwBtn_Link", 0xF0C1, QStringLiteral("Links Úteis"));
    JvArwBtn_Modulos = botao("JvArwBtn_Modulos", 0xF009, QStringLiteral("Módulos do Sistema"));
    JvArwBtn_Modulos->setVisible(false);
    JvArwBtn_Util = botao("JvArwBtn_Util", 0xF1C0, QStringLiteral("BackUp do Sistema"));
    JvArrBtn_MaisAcessados = botao("JvArrBtn_MaisAcessados", 0xF005, QStringLiteral("Favoritos (TOP 10)"));
    JvArwBtn_CorSistema = botao("JvArwBtn_CorSistema", 0xF1FC, QStringLiteral("Tema por Usuário"));
    JvArwBtn_MeuSistema = botao("JvArwBtn_MeuSistema", 0xF015, QStringLiteral("Meu Sistema"));
    JvArwBtn_ReplicacaoStatus = botao("JvArwBtn_ReplicacaoStatus", 0xF021, QStringLiteral("Status da Replicação"));
    JvArwBtn_Logout = botao("JvArwBtn_Logout", 0xF08B, QStringLiteral("Fazer Logoff"));
    for (QToolButton *b : {JvArwBtn_Alerta, JvArwBtn_Link, JvArwBtn_Modulos, JvArwBtn_Util, JvArrBtn_MaisAcessados,
                           JvArwBtn_CorSistema, JvArwBtn_MeuSistema, JvArwBtn_ReplicacaoStatus, JvArwBtn_Logout})
        l->addWidget(b);

    PopMn_MaisAcessados = new QMenu(this);
    PopMn_MaisAcessados->setObjectName(QStringLiteral("PopMn_MaisAcessados"));
    JvArrBtn_MaisAcessados->setMenu(PopMn_MaisAcessados);
    JvArrBtn_MaisAcessados->setPopupMode(QToolButton::InstantPopup);
    montarLinks();
    montarUtil();

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(TbCtrl_Forms, &QTabBar::currentChanged, this, protegido([this] {
                if (!FAtualizando)
                    mostrarSelecionada();
            }));
    connect(TbCtrl_Forms, &QTabBar::tabCloseRequested, this, protegido([this](int pIndice) {
                if (pIndice != TbCtrl_Forms->currentIndex())
                    TbCtrl_Forms->setCurrentIndex(pIndice);
                FMain->FecharClick(this);
            }));
    connect(CmbBox_Forms, &QComboBox::currentIndexChanged, this, protegido([this] {
                if (!FAtualizando && CmbBox_Forms->currentIndex() >= 0)
                    ShowActive(CmbBox_Forms->currentText());
            }));
    connect(Btn_Fechar, &QToolButton::clicked, this, protegido([this] { FMain->FecharClick(this); }));
    connect(JvArwBtn_MeuSistema, &QToolButton::clicked, this, protegido([this] {
                FAtualizando = true;
                TbCtrl_Forms->setCurrentIndex(-1);
                CmbBox_Forms->setCurrentIndex(-1);
                FAtualizando = false;
                Btn_Fechar->setVisible(false);
            }));
    connect(JvArwBtn_Logout, &QToolButton::clicked, this, protegido([this] { FMain->ClickLogout(); }));
    connect(JvArwBtn_CorSistema, &QToolButton::clicked, this, protegido([this] { FMain->JvArwBtn_CorSistemaClick(); }));
    connect(JvArwBtn_ReplicacaoStatus, &QToolButton::clicked, this,
            protegido([this] { FMain->ShowFormPorNome(QStringLiteral("TfCfg_StatusReplicacao")); }));
    connect(JvArwBtn_Alerta, &QToolButton::clicked, this, protegido([] {
                if (TfMain::Servicos().AbrirAlertas)
                    TfMain::Servicos().AbrirAlertas();
            }));

    AplicarNavegacao();
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, protegido([this] { TimerInicial(); }));
    FTimer->start();
}

Tfrm_BarraModular::~Tfrm_BarraModular()
{
    qDeleteAll(FEventos);
}

QToolButton *Tfrm_BarraModular::botao(const char *pNome, uint pGlifo, const QString &pDica)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(pNome));
    b->setToolTip(pDica);
    b->setIcon(nx::widgets::IconFont::icon(pGlifo, QColor(0x34, 0x3A, 0x40), 20));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFixedHeight(38);
    return b;
}

void Tfrm_BarraModular::montarLinks()
{
    PopMn_Links = new QMenu(this);
    PopMn_Links->setObjectName(QStringLiteral("PopMn_Links"));
    struct Link {
        int tag;
        const char *caption;
        const char *nome;
    };
    static const Link links[] = {
        {0, "Consulta Nfe (Validade Jurídica)", "MnIt_ConsultaNfe"},
        {1, "Nota Fiscal Paulista", "MnIt_NotaFiscalPaulista"},
        {2, "Sintegra - Cadastro de Inscrições Estaduais e CNPJ", "MnIt_Sintegra"},
        {3, "Consulta Nacional ao CNPJ", "MnIt_ConsultaCNPJ"},
        {4, "Consulta ao CPF", "MnIt_ConsultaCPF"},
        {7, "Consulta aos Optantes pelo Simples Nacional", "MnIt_SimplesNacional"},
        {8, "Acesso a Nfe da Prefeitura de S.P.", "MnIt_NfePrefeituraSP"},
        {9, "Prestadores de Serviços de Outros Municipios", "MnIt_CPOM"},
        {10, "Pesquisa de CEP e Endereços", "MnIt_CEP"},
        {12, "Nolvex Sistemas  - Ultimas Atualizações", "MnIt_UltimasAtualizacoes"},
    };
    for (const Link &link : links) {
        QAction *a = PopMn_Links->addAction(QString::fromUtf8(link.caption));
        a->setObjectName(QLatin1String(link.nome));
        const int tag = link.tag;
        RegistrarItem(a, [this, tag] { FMain->ShowLinks(tag); });
    }
    JvArwBtn_Link->setMenu(PopMn_Links);
    JvArwBtn_Link->setPopupMode(QToolButton::InstantPopup);
}

void Tfrm_BarraModular::montarUtil()
{
    PopMn_Util = new QMenu(this);
    PopMn_Util->setObjectName(QStringLiteral("PopMn_Util"));
    QAction *backup = PopMn_Util->addAction(QStringLiteral("Backup"));
    backup->setObjectName(QStringLiteral("MnIt_Backup"));
    RegistrarItem(backup, [this] { FMain->ShowUtil(0); });
    QAction *restaurar = PopMn_Util->addAction(QStringLiteral("Restaurar"));
    restaurar->setObjectName(QStringLiteral("MnIt_Restaurar"));
    RegistrarItem(restaurar, [this] { FMain->ShowUtil(1); });
    // "Upload" does nothing: no handler, so it is not counted either.
    PopMn_Util->addAction(QStringLiteral("Upload"))->setObjectName(QStringLiteral("MnIt_Upload"));
    JvArwBtn_Util->setMenu(PopMn_Util);
    JvArwBtn_Util->setPopupMode(QToolButton::InstantPopup);
}

void Tfrm_BarraModular::AplicarNavegacao()
{
    const bool lista = CoresSistemaAtual.ModeloNavegacao == TNav_Lista;
    TbCtrl_Forms->setVisible(!lista);
    CmbBox_Forms->setVisible(lista);
}

// ---------------------------------------------------------------- bookkeeping

void Tfrm_BarraModular::AddLista(const QString &pCaption)
{
    FAtualizando = true;
    if (indiceDe(CmbBox_Forms, pCaption, false) < 0) {
        // The list is sorted.
        int pos = 0;
        while (pos < CmbBox_Forms->count()
               && QString::localeAwareCompare(CmbBox_Forms->itemText(pos), pCaption) < 0)
            ++pos;
        CmbBox_Forms->insertItem(pos, pCaption);
        CmbBox_Forms->setCurrentIndex(pos);
    }
    if (indiceDe(TbCtrl_Forms, pCaption, false) < 0) {
        const int nova = TbCtrl_Forms->addTab(pCaption);
        TbCtrl_Forms->setCurrentIndex(nova);
    }
    FAtualizando = false;
}

void Tfrm_BarraModular::RemoveLista(const QString &pCaption)
{
    FAtualizando = true;
    const int naLista = indiceDe(CmbBox_Forms, pCaption, false);
    if (naLista >= 0)
        CmbBox_Forms->removeItem(naLista);
    if (CmbBox_Forms->count() == 0)
        Btn_Fechar->setVisible(false);
    const int aba = indiceDe(TbCtrl_Forms, pCaption, false);
    if (aba >= 0)
        TbCtrl_Forms->removeTab(aba);
    if (TbCtrl_Forms->count() == 0)
        TbCtrl_Forms->setCurrentIndex(-1);
    FAtualizando = false;
}

void Tfrm_BarraModular::SetActive(const QString &pCaption)
{
    FAtualizando = true;
    const int naLista = indiceDe(CmbBox_Forms, pCaption, true);
    if (naLista >= 0)
        CmbBox_Forms->setCurrentIndex(naLista);
    const int aba = indiceDe(TbCtrl_Forms, pCaption, true);
    if (aba >= 0)
        TbCtrl_Forms->setCurrentIndex(aba);
    FAtualizando = false;
}

void Tfrm_BarraModular::ShowActive(const QString &pCaption)
{
    FMain->FormsAtivoChange(pCaption);
    Btn_Fechar->setVisible(CoresSistemaAtual.ModeloNavegacao == TNav_Lista);
}

void Tfrm_BarraModular::mostrarSelecionada()
{
    if (TbCtrl_Forms->count() == 0)
        return;
    const int indice = TbCtrl_Forms->currentIndex() < 0 ? 0 : TbCtrl_Forms->currentIndex();
    ShowActive(TbCtrl_Forms->tabText(indice));
}

void Tfrm_BarraModular::FecharAbaDoMeio(int pIndice)
{
    FMain->setUpdatesEnabled(false);
    const int selecionada = TbCtrl_Forms->currentIndex();
    const int total = TbCtrl_Forms->count();
    try {
        TbCtrl_Forms->setCurrentIndex(pIndice);
        mostrarSelecionada();
        FMain->FecharClick(this);
        int nova = selecionada;
        if (pIndice < selecionada || (pIndice == selecionada && selecionada == total - 1))
            nova = selecionada - 1;
        if (nova >= 0 && nova < TbCtrl_Forms->count()) {
            TbCtrl_Forms->setCurrentIndex(nova);
            mostrarSelecionada();
        }
    } catch (...) {
        FMain->setUpdatesEnabled(true);
        throw;
    }
    FMain->setUpdatesEnabled(true);
}

bool Tfrm_BarraModular::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TbCtrl_Forms && event->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::MiddleButton) {
            const int indice = TbCtrl_Forms->tabAt(m->position().toPoint());
            if (indice >= 0)
                TExcecaoAplicacao::Despachar(this, [&] {
                    FecharAbaDoMeio(indice);
                    return true;
                });
            return true;
        }
    }
    if (watched == Ed_Pesquisa && event->type() == QEvent::MouseButtonPress && TfMain::Servicos().AbrirPesquisaGlobal)
        TfMain::Servicos().AbrirPesquisaGlobal(Ed_Pesquisa);
    return nx::widgets::Frame::eventFilter(watched, event);
}

// ---------------------------------------------------------------- counted items

QString Tfrm_BarraModular::secaoContagem()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void Tfrm_BarraModular::RegistrarItem(QAction *pItem, std::function<void()> pEvento)
{
    FItens.append({pItem, pEvento});
    connect(pItem, &QAction::triggered, this, TExcecaoAplicacao::Protegido(this, [this, pItem, pEvento] {
                if (FIniciado)
                    MenuItemClick(pItem);
                else
                    pEvento();
            }));
}

void Tfrm_BarraModular::TimerInicial()
{
    if (!QFile::exists(nx::Paths::SearchIniFile()))
        pesquisaini::Gravar(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
    if (!FMain->isVisible())
        return;
    FTimer->stop();
    if (FIniciado)
        return;
    FMain->MenuDinamico();
    const QString secao = secaoContagem();
    for (const auto &[item, evento] : std::as_const(FItens)) {
        if (!item || !evento)
            continue;
        auto *e = new TEnventos;
        e->FEnvento = evento;
        e->FMenu = item;
        e->FAcessos = pesquisaini::Ler(secao, item->objectName(), QStringLiteral("0")).toInt();
        FEventos.append(e);
    }
    FIniciado = true;
    MontaMaisAcessados();
    if (TfMain::Servicos().IniciarAlertas)
        TfMain::Servicos().IniciarAlertas(FMain, Lbl_MessageCount);
    // The news of the version; declined, the maker's start page for this
    // customer. The global search builds its own menu when it is opened.
    const int empresa = TCIDados::NumeroCliente(TBaseDadosPadrao::BD()->DadosCI().GetCI()).value_or(0);
    if (TOtr_MostraAtualizacoes::ShowAtualizacoes() == MsgBox::IDNO)
        FMain->AbrirPaginaInicial(empresa);
}

void Tfrm_BarraModular::MenuItemClick(QAction *pItem)
{
    for (TEnventos *e : std::as_const(FEventos)) {
        if (e->FMenu != pItem || !e->FEnvento)
            continue;
        e->FEnvento();
        ++e->FAcessos;
        pesquisaini::Gravar(secaoContagem(), pItem->objectName(), QString::number(e->FAcessos));
        return;
    }
}

void Tfrm_BarraModular::MontaMaisAcessados()
{
    // Neighbour swaps keep the order of equal counts.
    bool trocou = true;
    while (trocou) {
        trocou = false;
        for (int i = 0; i + 1 < FEventos.size(); ++i)
            if (FEventos[i]->FAcessos < FEventos[i + 1]->FAcessos) {
                FEventos.swapItemsAt(i, i + 1);
                trocou = true;
            }
    }
    PopMn_MaisAcessados->clear();
    for (int i = 0; i < FEventos.size() && i < 10; ++i) {
        TEnventos *e = FEventos[i];
        if (e->FAcessos <= 0 || !e->FMenu)
            continue;
        QAction *favorito = PopMn_MaisAcessados->addAction(caminho(e->FMenu));
        favorito->setData(i);
        connect(favorito, &QAction::triggered, this, TExcecaoAplicacao::Protegido(this, [this, i] {
                    if (i < FEventos.size() && FEventos[i]->FMenu)
                        MenuItemClick(FEventos[i]->FMenu);
                }));
    }
}
