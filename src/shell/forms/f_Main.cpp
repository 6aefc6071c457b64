#include "shell/forms/f_Main.h"
#include "shell/forms/ExtensoesPrograma.h"

#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Form.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/LigacoesMensageria.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/fCad_UsuarioSenha.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/tarefas/AnalyticsSender.h"
#include "shell/forms/frm_BarraModular.h"
#include "ui/ImagemTema.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

const QString kEmDesenvolvimento = QStringLiteral("Em Desenvolvimento");

// A value of the section [LINKS] of nolvex-install.ini; empty when absent.
QString configuracaoLink(const QString &pChave)
{
    try {
        return nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .ReadString(QStringLiteral("LINKS"), pChave)
            .trimmed();
    } catch (const nx::Exception &) {
        return {};
    }
}

// The public pages of the links menu; an installation may point them
// elsewhere in nolvex-install.ini, section [LINKS], key = the item's tag.
QString enderecoLink(int pTag)
{
    static const QHash<int, QString> padrao = {
        {0, QStringLiteral("https://www.nfe.fazenda.gov.br/portal/consultaRecaptcha.aspx?tipoConsulta=completa")},
        {1, QStringLiteral("https://portal.fazenda.sp.gov.br/servicos/nfp")},
        {2, QStringLiteral("http://www.sintegra.gov.br/")},
        {3, QStringLiteral("https://solucoes.receita.fazenda.gov.br/servicos/cnpjreva/cnpjreva_solicitacao.asp")},
        {4, QStringLiteral("https://servicos.receita.fazenda.gov.br/servicos/cpf/consultasituacao/consultapublica.asp")},
        {7, QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/aplicacoes.aspx?id=21")},
        {8, QStringLiteral("https://nfe.prefeitura.sp.gov.br/")},
        {9, QStringLiteral("https://cpom.prefeitura.sp.gov.br/")},
        {10, QStringLiteral("https://buscacepinter.correios.com.br/app/endereco/index.php")},
    };
    const QString configurado = configuracaoLink(QString::number(pTag));
    if (!configurado.isEmpty())
        return configurado;
    if (pTag == 12)
        return TOtr_MostraAtualizacoes::GetUrlUtimaVersao();
    return padrao.value(pTag);
}

QString tituloLink(int pTag)
{
    switch (pTag) {
    case 0: return QStringLiteral("Consulta Nfe (Validade Jurídica)");
    case 1: return QStringLiteral("Nota Fiscal Paulista");
    case 2: return QStringLiteral("Sintegra");
    case 3: return QStringLiteral("Consulta Nacional ao CNPJ");
    case 4: return QStringLiteral("Consulta ao CPF");
    case 7: return QStringLiteral("Consulta aos Optantes pelo Simples Nacional");
    case 8: return QStringLiteral("NFe de serviços - SP");
    case 9: return QStringLiteral("Prestadores de Serviços de Outros Municipios");
    case 10: return QStringLiteral("CEP");
    case 12: return QStringLiteral("Últimas Atualizações");
    default: return {};
    }
}

// A page in the program's browser window, or the desktop's browser while
// the program has none; nothing for an empty address.
void abrirNavegador(const QString &pTitulo, const QString &pEndereco)
{
    if (pEndereco.isEmpty())
        return;
    if (TfMain::Servicos().AbrirNavegador)
        TfMain::Servicos().AbrirNavegador(pTitulo, pEndereco);
    else
        QDesktopServices::openUrl(QUrl(pEndereco));
}

// The exempt viewer forms open without a test.
bool permitido(const QString &pClasse)
{
    return ModulosIsentos().contains(pClasse) || TPF_ControleUsuario::Permissao(pClasse, ModulosSistema());
}

QString programaUtil()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/NolvexUtil");
}

} // namespace

TfMain::TServicos &TfMain::Servicos()
{
    static TServicos s;
    return s;
}

std::function<void()> &TfMain::EncerrarProcesso()
{
    static std::function<void()> f = [] { QCoreApplication::exit(0); };
    return f;
}

TfMain::TfMain(QWidget *parent) : nx::widgets::MdiHost(parent)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QApplication::applicationDisplayName());
    setWindowFlag(Qt::FramelessWindowHint);

    // The bar's tabs stand for the MDI area's own tab bar.
    if (auto *abasInternas = area()->findChild<QTabBar *>())
        abasInternas->hide();
    area()->setTabsClosable(false);

    auto *topo = new QWidget(this);
    auto *coluna = new QVBoxLayout(topo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnTituloPrincipal = new nx::widgets::Panel(topo);
    pnTituloPrincipal->setObjectName(QStringLiteral("pnTituloPrincipal"));
    pnTituloPrincipal->setFixedHeight(22);
    pnTituloPrincipal->setColor(QColor(0x1F, 0x4E, 0x79));
    pnTituloPrincipal->installEventFilter(this);
    auto *titulo = new QHBoxLayout(pnTituloPrincipal);
    titulo->setContentsMargins(4, 0, 4, 0);
    auto *caption = new QLabel(QStringLiteral("   .:: Nolvex Sistemas ::."), pnTituloPrincipal);
    caption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    titulo->addWidget(caption);
    titulo->addStretch();
    lbl_Versao = new QLabel(pnTituloPrincipal);
    lbl_Versao->setObjectName(QStringLiteral("lbl_Versao"));
    lbl_Versao->setStyleSheet(QStringLiteral("color: white;"));
    lbl_Versao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titulo->addWidget(lbl_Versao);
    Btn_Minimizar = new QPushButton(QStringLiteral("Minimizar"), pnTituloPrincipal);
    Btn_Minimizar->setObjectName(QStringLiteral("Btn_Minimizar"));
    Btn_Finalizar = new QPushButton(QStringLiteral("Finalizar Sistema"), pnTituloPrincipal);
    Btn_Finalizar->setObjectName(QStringLiteral("Btn_Finalizar"));
    for (QPushButton *b : {Btn_Minimizar, Btn_Finalizar})
        titulo->addWidget(b);
    coluna->addWidget(pnTituloPrincipal);

    MainMenu = new QMenuBar(topo);
    MainMenu->setObjectName(QStringLiteral("jtbMenus"));
    MainMenu->setNativeMenuBar(false);
    coluna->addWidget(MainMenu);

    frm_BarraModular = new Tfrm_BarraModular(this);
    coluna->addWidget(frm_BarraModular);
    setMenuWidget(topo);
    montarMenu();

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Finalizar, &QPushButton::clicked, this, protegido([this] { Btn_FinalizarClick(); }));
    connect(Btn_Minimizar, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) { filhoAtivado(w); });

    if (const QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    TPF_Interface::SetupInterface(this);
    // The title panel keeps its own colours over the theme's, its buttons
    // too: white texts on its dark blue, whatever the theme's buttons are.
    pnTituloPrincipal->setColor(QColor(0x1F, 0x4E, 0x79));
    pnTituloPrincipal->setAutoFillBackground(true);
    pnTituloPrincipal->setStyleSheet(QStringLiteral(
        "nx--widgets--Panel { background-color: #1F4E79; } QLabel { color: white; }"
        "QPushButton { color: white; background-color: #2B5F8E; border: 1px solid #3D72A3; border-radius: 2px;"
        " padding: 1px 8px; } QPushButton:hover { background-color: #356C9E; }"));
}

TfMain::~TfMain() = default;

QAction *TfMain::item(QMenu *pMenu, const QString &pCaption, const char *pNome, std::function<void()> pEvento)
{
    QAction *a = pMenu->addAction(pCaption);
    a->setObjectName(QLatin1String(pNome));
    frm_BarraModular->RegistrarItem(a, std::move(pEvento));
    return a;
}

void TfMain::montarMenu()
{
    // Each item's tag picks the form class of its menu.
    auto abrir = [this](const char *pClasse) { return [this, pClasse] { ShowFormPorNome(QLatin1String(pClasse)); }; };

    QMenu *cadastros = MainMenu->addMenu(QStringLiteral("Cadastros"));
    cadastros->setObjectName(QStringLiteral("MnIt_Cadastros"));
    item(cadastros, QStringLiteral("Clientes Comerciais"), "MnIt_ClientesComerciais", abrir("TfCad_ClienteComercial"))
        ->setData(5);
    item(cadastros, QStringLiteral("Consulta de Clientes"), "MnIt_ConsultaClientes", abrir("TfCns_Cliente"))->setData(1);
    item(cadastros, QStringLiteral("Consulta de Produtos"), "MnIt_ConsultaProdutos", abrir("TfCns_ProdutoGenerico"))
        ->setData(4);
    item(cadastros, QStringLiteral("Consulta de Contabilidade"), "MnIt_ConsultaContabilidade",
         abrir("TfCad_Contabilidade"))
        ->setData(2);
    item(cadastros, QStringLiteral("Trocar Senha"), "MnIt_TrocarSenha", [this] { TrocarSenha(); })->setData(3);
    item(cadastros, QStringLiteral("E-mails"), "MnIt_CadastroEmail", abrir("TfCad_Email"))->setData(6);

    QMenu *vendas = MainMenu->addMenu(QStringLiteral("Vendas"));
    vendas->setObjectName(QStringLiteral("MnIt_Vendas"));
    item(vendas, QStringLiteral("Venda Cobranca"), "MnIt_VendaCobranca", abrir("TfMov_VendaCobranca"))->setData(1);

    QMenu *impressos = MainMenu->addMenu(QStringLiteral("Impressos"));
    impressos->setObjectName(QStringLiteral("MnIt_Impressos"));
    item(impressos, QStringLiteral("Catalogo de Produtos"), "MnIt_CatalogoProdutos", abrir("TfSel_ProdutoCatalogo"))
        ->setData(1);

    QMenu *outros = MainMenu->addMenu(QStringLiteral("Outros"));
    outros->setObjectName(QStringLiteral("MnIt_Outros"));
    item(outros, QStringLiteral("Envio de E-mails"), "MnIt_EnvioEmails", abrir("TfSel_Email"))->setData(1);
    item(outros, QStringLiteral("Enviar E-mail"), "MnIt_EnviarEmail", &AbrirEnvioEmail)->setData(2);
    item(outros, QStringLiteral("Enviar WhatsApp"), "MnIt_EnviarWhatsapp", &AbrirEnvioWhatsapp)->setData(3);
    item(outros, QStringLiteral("Enviar Arquivo ao Google Drive"), "MnIt_GoogleDrive", &EnviarArquivoGoogleDrive)
        ->setData(4);
    item(outros, QStringLiteral("Vincular Conta Google"), "MnIt_VincularGoogle", &VincularContaGoogle)->setData(5);
    item(outros, QStringLiteral("Minha Agenda"), "MnIt_Agenda", abrir("TfOtr_MinhaAgenda"))->setData(6);

    QMenu *utilitarios = MainMenu->addMenu(QStringLiteral("Utilitários"));
    utilitarios->setObjectName(QStringLiteral("MnIt_Utilitarios"));
    item(utilitarios, QStringLiteral("Navegador"), "MnIt_Navegador", abrir("Tf_Navegador"))->setData(1);
    item(utilitarios, QStringLiteral("Teste da Impressora Não Fiscal"), "MnIt_TesteImpressoraNaoFiscal",
         &TesteImpressoraNaoFiscal)
        ->setData(2);

    QMenu *relatorios = MainMenu->addMenu(QStringLiteral("Relatórios"));
    relatorios->setObjectName(QStringLiteral("MnIt_Relatorios"));
    QMenu *relCadastros = relatorios->addMenu(QStringLiteral("Cadastros"));
    relCadastros->setObjectName(QStringLiteral("MnIt_RelCadastros"));
    item(relCadastros, QStringLiteral("Cliente por Grupo com Serviços Utilizados"), "MnIt_ClienteServicoUtilizado",
         abrir("TfRel_ClienteServicoUtilizado"))
        ->setData(1);
    montarMenuExtensoes();
}

QMenu *TfMain::menuDeCaminho(const QString &pCaminho)
{
    QMenu *atual = nullptr;
    for (const QString &titulo : pCaminho.split(u'/')) {
        const QList<QAction *> acoes = atual ? atual->actions() : MainMenu->actions();
        QMenu *achado = nullptr;
        for (QAction *a : acoes)
            if (a->menu() && a->menu()->title() == titulo)
                achado = a->menu();
        if (!achado)
            achado = atual ? atual->addMenu(titulo) : MainMenu->addMenu(titulo);
        atual = achado;
    }
    return atual;
}

void TfMain::montarMenuExtensoes()
{
    for (const TExtensoesPrograma::TItemMenu &i : TExtensoesPrograma::ItensMenu()) {
        QAction *a = menuDeCaminho(i.Menu)->addAction(i.Caption);
        a->setObjectName(i.Nome);
        frm_BarraModular->RegistrarItem(a, [this, evento = i.Evento] { TExcecaoAplicacao::Protegido(this, evento)(); });
    }
}

// ---------------------------------------------------------------- showing

void TfMain::showEvent(QShowEvent *event)
{
    nx::widgets::MdiHost::showEvent(event);
    lbl_Versao->setText(QStringLiteral("Nolvex Vendas (%1)").arg(TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion())));
    // The user's theme picture fills the area behind the forms.
    const QImage fundo = TImagemTema::DoTema(CoresSistemaAtual);
    if (!fundo.isNull())
        area()->setBackground(QBrush(fundo));
}

bool TfMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnTituloPrincipal && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        ajustarAoMonitor();
        return true;
    }
    return nx::widgets::MdiHost::eventFilter(watched, event);
}

void TfMain::ajustarAoMonitor()
{
    const QScreen *tela = QGuiApplication::screenAt(geometry().center());
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    setGeometry(tela->availableGeometry());
    if (width() < 1000)
        MainMenu->setFixedHeight(46);
}

// ---------------------------------------------------------------- forms

void TfMain::ShowFormPorNome(const QString &pClasse)
{
    if (const QMetaObject *classe = TRegistroFormularios::Classe(pClasse)) {
        ShowForm(TRegistroFormularios::Variavel(classe), classe);
        return;
    }
    if (!permitido(pClasse)) {
        TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    TPF_Mensagem::Aviso(kEmDesenvolvimento);
}

void TfMain::ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass)
{
    if (!permitido(QString::fromLatin1(pFormClass->className()))) {
        TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    const bool novo = pFormVariavel.isNull();
    TPF_Interface::CreateForm(pFormClass, pFormVariavel, nx::widgets::wsMaximized, FSw_MdiChild);
    if (!pFormVariavel)
        return;
    if (!subWindowOf(pFormVariavel))
        addForm(pFormVariavel);
    if (novo) {
        SetActiveClose(pFormVariavel);
        AddFormLista(pFormVariavel);
        TAnalyticsSender::SendTela(QString::fromLatin1(pFormClass->className()), pFormVariavel->windowTitle());
    }
    frm_BarraModular->SetActive(pFormVariavel->windowTitle());
}

void TfMain::CreateForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass, TFormShow pFormShow,
                        QWidget *pParent)
{
    if (pFormShow == FSw_Modal || pParent) {
        TPF_Interface::CreateForm(pFormClass, pFormVariavel, nx::widgets::wsNormal, pFormShow, pParent);
        return;
    }
    ShowForm(pFormVariavel, pFormClass);
}

void TfMain::SetActiveClose(QWidget *pFormVariavel)
{
    // Closing frees the window (its sub-window deletes itself and the form
    // with it); the bar forgets its caption when the form is gone.
    const QString caption = pFormVariavel->windowTitle();
    if (QMdiSubWindow *janela = subWindowOf(pFormVariavel))
        janela->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Tfrm_BarraModular> barra(frm_BarraModular);
    connect(pFormVariavel, &QObject::destroyed, this, [barra, caption] {
        if (barra)
            barra->RemoveLista(caption);
    });
}

void TfMain::AddFormLista(QWidget *pFormVariavel)
{
    frm_BarraModular->AddLista(pFormVariavel->windowTitle());
}

void TfMain::filhoAtivado(QMdiSubWindow *pJanela)
{
    if (pJanela && pJanela->widget())
        frm_BarraModular->SetActive(pJanela->widget()->windowTitle());
}

void TfMain::FecharClick(QObject *)
{
    QMdiSubWindow *ativa = area()->activeSubWindow();
    if (!ativa)
        return;
    const QString caption = ativa->widget() ? ativa->widget()->windowTitle() : QString();
    // The window is freed later; the bar forgets it now, so whoever closed
    // it sees the remaining tabs at once.
    if (ativa->close() && !caption.isNull())
        frm_BarraModular->RemoveLista(caption);
}

void TfMain::FormsAtivoChange(const QString &pCaption)
{
    for (QMdiSubWindow *janela : area()->subWindowList())
        if (janela->widget() && janela->widget()->windowTitle() == pCaption) {
            area()->setActiveSubWindow(janela);
            janela->showMaximized();
            return;
        }
}

void TfMain::ShowModuloChines(QObject *) {}

void TfMain::MenuDinamico()
{
    if (Servicos().MenuDinamico)
        Servicos().MenuDinamico(this);
}

QList<QWidget *> TfMain::Filhos() const
{
    return forms();
}

void TfMain::HabilitaControles(bool pEnabled)
{
    frm_BarraModular->CmbBox_Forms->setEnabled(pEnabled);
    frm_BarraModular->TbCtrl_Forms->setEnabled(pEnabled);
    frm_BarraModular->Btn_Fechar->setEnabled(pEnabled);
    Btn_Finalizar->setEnabled(pEnabled);
}

// ---------------------------------------------------------------- menu actions

void TfMain::TrocarSenha()
{
    std::unique_ptr<TfCad_UsuarioSenha> dialogo(new TfCad_UsuarioSenha(this));
    dialogo->ShowModal();
}

void TfMain::JvArwBtn_CorSistemaClick()
{
    const TSysModulo modulo = TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCfg_CoresSistema"), ModulosSistema());
    if (!TPF_ControleUsuario::Permissao(modulo))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    const QMetaObject *classe = TRegistroFormularios::Classe(QStringLiteral("TfCfg_CoresSistema"));
    if (!classe) {
        TPF_Mensagem::Aviso(kEmDesenvolvimento);
        return;
    }
    QPointer<QWidget> dialogo;
    TPF_Interface::CreateForm(classe, dialogo, nx::widgets::wsNormal, FSw_Modal, nullptr);
    delete dialogo.data();
}

void TfMain::ShowLinks(int pTag)
{
    abrirNavegador(tituloLink(pTag), enderecoLink(pTag));
}

QString TfMain::EnderecoPaginaInicial(int pNumeroEmpresa)
{
    const QString redirecionamento = configuracaoLink(QStringLiteral("REDIRECIONAMENTO"));
    if (redirecionamento.isEmpty())
        return {};
    return redirecionamento + QStringLiteral("/redirect/?dir=Inicial&obj=")
         + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
         + QStringLiteral("&idempresa=") + QString::number(pNumeroEmpresa);
}

void TfMain::AbrirPaginaInicial(int pNumeroEmpresa)
{
    abrirNavegador(QStringLiteral("Nolvex Sistemas"), EnderecoPaginaInicial(pNumeroEmpresa));
}

void TfMain::ShowUtil(int pTag)
{
    if (pTag != 0 && pTag != 1)
        return;
    if (!QFile::exists(programaUtil()))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral(
            "Não foi possivel executar!.Pois o sistema Nolvex Util não está instalado no seu Computador"));
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Para executar este sistema será necessario fechar o programa "
                                                  "atual.\rDeseja fechar o programa Atual ?"),
                                   false))
        return;
    QProcess::startDetached(programaUtil(), {pTag == 0 ? QStringLiteral("BACKUP") : QStringLiteral("RESTAURE")});
    close();
}

namespace {
bool GLogoff = false;
}

bool TfMain::ConsumirLogoff()
{
    return std::exchange(GLogoff, false);
}

void TfMain::ClickLogout()
{
    // The same process logs in again once the window and its forms closed
    // and the connection was released; a second copy of the program would
    // find the database still held by this one.
    GLogoff = true;
    if (!close())
        GLogoff = false;
}

// ---------------------------------------------------------------- finishing

bool TfMain::fecharFilhos(bool pDoUltimo)
{
    QList<QMdiSubWindow *> janelas = area()->subWindowList(QMdiArea::CreationOrder);
    if (pDoUltimo)
        std::reverse(janelas.begin(), janelas.end());
    for (QMdiSubWindow *janela : janelas) {
        QPointer<QMdiSubWindow> viva(janela);
        if (pDoUltimo) {
            area()->setActiveSubWindow(janela);
            QApplication::processEvents();
        }
        if (viva)
            viva->close();
        QApplication::processEvents();
    }
    return area()->subWindowList().isEmpty();
}

void TfMain::Btn_FinalizarClick()
{
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?"), true))
        return;
    if (fecharFilhos(true)) {
        close();
        return;
    }
    TPF_Mensagem::Aviso(QStringLiteral("\rConclua as %1 tarefas pendentes e tente novamente.")
                            .arg(area()->subWindowList().size()));
}

void TfMain::closeEvent(QCloseEvent *event)
{
    if (!fecharFilhos(false)) {
        event->ignore();
        TExcecaoAplicacao::Despachar(this, []() -> bool {
            throw TExceptionValidacao(QStringLiteral("Não foi possivel fechar alguns dos formularios"));
        });
        return;
    }
    event->accept();
    TExcecaoAplicacao::SetTerminando(true);
    if (EncerrarProcesso())
        EncerrarProcesso()();
}

QList<TMenuRec> TfMain::MenuRecs() const
{
    QList<TMenuRec> recs;
    for (const QMetaObject *classe : TRegistroFormularios::Classes()) {
        TMenuRec rec;
        rec.FormClass = classe;
        rec.Menu = MainMenu ? MainMenu->findChild<QAction *>(QString::fromLatin1(classe->className())) : nullptr;
        rec.FormVariavel = &TRegistroFormularios::Variavel(classe);
        recs << rec;
    }
    return recs;
}
