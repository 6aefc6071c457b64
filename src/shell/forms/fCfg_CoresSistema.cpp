#include "shell/forms/fCfg_CoresSistema.h"

#include "common/DadosGerais.h"
#include "config/Cad_CoresSistema.h"
#include "config/Cfg_CoresSistema.h"
#include "config/Cfg_CoresSistemaEdicao.h"
#include "config/Cfg_Parametro.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "shell/Cad_Usuario.h"
#include "shell/forms/RegistroFormularios.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/forms/AcaoClique.h"
#include "util/PF_Imagem.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

[[maybe_unused]] const bool Registrado = (TRegistroFormularios::Registrar(&TfCfg_CoresSistema::staticMetaObject), true);

enum : int { PaginaTema = 0, PaginaGoogle = 1 };

constexpr TPaginaFormulario Paginas[] = {
    {"Tbs_Tema", "Tema", 2},
    {"Tbs_ContaGoogle", "Conta Google", 1},
};

constexpr TCampoFormulario CamposUsuario[] = {
    {.Campo = "NOME", .Rotulo = "Usuário:", .Tipo = TpCmp_Rotulo, .Extensao = 2, .Nome = "DBLbl_NomeUsuario"},
};

constexpr TCampoFormulario CamposMenu[] = {
    {.Campo = "MENU_DINAMICO", .Rotulo = "Menu Dinâmico", .Tipo = TpCmp_Combo, .Itens = "Automático|Sim|Não",
     .Nome = "RzDBCmb_MenuDinamico"},
};

// The eleven swatches, each bound to one colour column of the row.
constexpr TCampoFormulario Amostras[] = {
    {.Campo = "COR_TITULO", .Rotulo = "Título"},
    {.Campo = "COR_FUNDO", .Rotulo = "Fundo"},
    {.Campo = "COR_FONT_TITULO", .Rotulo = "Fonte do Título"},
    {.Campo = "COR_BOTAO_PRINCIPAL", .Rotulo = "Botão Principal"},
    {.Campo = "COR_BOTAO_SECUNDARIO", .Rotulo = "Botão Secundário"},
    {.Campo = "COR_BOTAO_OUTROS", .Rotulo = "Outros Botões"},
    {.Campo = "COR_BOTAO_PADRAO", .Rotulo = "Botões Padrão"},
    {.Campo = "COR_FONT", .Rotulo = "Fonte"},
    {.Campo = "COR_FONT_SECUNDARIA", .Rotulo = "Fonte Secundária"},
    {.Campo = "COR_NOTIFICACAO", .Rotulo = "Notificação"},
    {.Campo = "COR_DESTAQUE", .Rotulo = "Destaque"},
};

// A square of one colour.
class TAmostraCor : public QFrame {
public:
    explicit TAmostraCor(QWidget *pPai) : QFrame(pPai)
    {
        setFixedSize(40, 20);
        setFrameShape(QFrame::Box);
    }
    QColor Cor;

protected:
    void paintEvent(QPaintEvent *pEvento) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect().adjusted(1, 1, -1, -1), Cor);
        QFrame::paintEvent(pEvento);
    }
};

nx::widgets::Button *botao(QWidget *pPai, const char *pNome, const QString &pCaption)
{
    auto *b = new nx::widgets::Button(pCaption, pPai);
    b->setObjectName(QLatin1String(pNome));
    return b;
}

} // namespace

// ---------------------------------------------------------------- preview

TFrm_PreVisualizarTema::TFrm_PreVisualizarTema(QWidget *pPai) : nx::widgets::Frame(pPai)
{
    setObjectName(QStringLiteral("Frm_PreVisualizarTema"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Pnl_Fundo = new nx::widgets::Panel(this);
    Pnl_Fundo->setObjectName(QStringLiteral("Pnl_Fundo"));
    raiz->addWidget(Pnl_Fundo);
    auto *fundo = new QVBoxLayout(Pnl_Fundo);
    Pnl_BarraDashboard = new nx::widgets::Panel(Pnl_Fundo);
    Pnl_BarraDashboard->setObjectName(QStringLiteral("Pnl_BarraDashboard"));
    Pnl_BarraDashboard->setFixedHeight(4);
    Lbl_Dashboard = new nx::widgets::Label(QStringLiteral("Dashboard"), Pnl_Fundo);
    Lbl_Dashboard->setObjectName(QStringLiteral("Lbl_Dashboard"));
    fundo->addWidget(Lbl_Dashboard);
    fundo->addWidget(Pnl_BarraDashboard);
    auto *grade = new QGridLayout;
    static const char *const Legendas[] = {"Vendas", "Clientes", "Produtos", "Financeiro",
                                           "Estoque", "Fiscal",   "Relatórios", "Configurações"};
    for (int i = 0; i < 8; ++i) {
        auto *b = new nx::widgets::Button(QString::fromUtf8(Legendas[i]), Pnl_Fundo);
        b->setObjectName(QStringLiteral("Btn_PreVisualizar%1").arg(i + 1));
        // Tags of the four button kinds of the theme, two of each.
        nx::widgets::setTag(b, 1 + i % 4);
        grade->addWidget(b, i / 4, i % 4);
        Botoes << b;
    }
    fundo->addLayout(grade);
    Ed_Conteudo = new nx::widgets::Edit(Pnl_Fundo);
    Ed_Conteudo->setObjectName(QStringLiteral("Ed_Conteudo"));
    Ed_Conteudo->setText(QStringLiteral("Conteúdo"));
    fundo->addWidget(Ed_Conteudo);
}

void TFrm_PreVisualizarTema::Mostrar(const TCoresSistema &pTema)
{
    for (nx::widgets::Button *b : Botoes) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }
    Ed_Conteudo->setFixedSize(90, 20);
    TPF_Interface::SetupInterface(this, pTema);
    const QColor destaque = nx::widgets::toQColor(pTema.CorDestaque);
    QPalette p = Lbl_Dashboard->palette();
    p.setColor(QPalette::WindowText, destaque);
    Lbl_Dashboard->setPalette(p);
    Pnl_BarraDashboard->setColor(destaque);
    Pnl_Fundo->setColor(nx::widgets::toQColor(pTema.CorFundo));
}

// ---------------------------------------------------------------- window

TContaGoogleServico &TfCfg_CoresSistema::ContaGoogle()
{
    static TContaGoogleServico servico;
    return servico;
}

TfCfg_CoresSistema::TfCfg_CoresSistema(QWidget *pOwner) : TfCfg_CoresSistema(pOwner, true) {}

TfCfg_CoresSistema::TfCfg_CoresSistema(QWidget *pOwner, bool pCfgUsuario)
    : TfCad_Base(pOwner), FCfgUsuario(pCfgUsuario)
{
    setObjectName(QStringLiteral("fCfg_CoresSistema"));
    setCaption(QStringLiteral("Tema do Sistema - [ESC] para Sair"));
    TBaseSistema *dono = nullptr;
    if (pCfgUsuario) {
        dono = make<TCad_Usuario>(this);
        dono->LoadFromDB({DadosGerais->UsuarioAtual().ID});
        FCadCores = make<TCad_CoresSistemaUsuario>(dono);
        FCadCores->LoadFromDB({DadosGerais->UsuarioAtual().ID});
    } else {
        dono = make<TCfg_Parametro>(this);
        dono->LoadFromDB({1});
        FCadCores = make<TCad_CoresSistemaParametros>(dono);
        FCadCores->LoadFromDB({}); // every row: the select has no parameter
    }
    // The window's module offers only access: its buttons answer to that.
    DispensarPermissaoPadrao();
    DefinirCadastro(dono);
    MontarPaginas(Paginas, {});
    if (pCfgUsuario) {
        MontarCampos(CamposUsuario, dono->DataSource());
        MontarCampos(CamposMenu, FCadCores->DataSource());
    }
    Botao(AcCad_Novo)->hide();
    Botao(AcCad_Editar)->hide();
    Botao(AcCad_Gravar)->setText(QStringLiteral("Salvar"));
    Botao(AcCad_Cancelar)->setText(QStringLiteral("Cancelar"));
    DefinirModoBotao(AcCad_Excluir, true);
    FEdicao = std::make_unique<TCfg_CoresSistemaEdicao>(*dono, *FCadCores, TPF_Interface::EdicaoGenerica());
    montarTema();
    montarGoogle();
    if (!pCfgUsuario)
        PgCtrl_Cadastro->setTabVisible(PaginaGoogle, false);

    FEdicao->Iniciar();
    {
        const QSignalBlocker bloqueio(RzCmb_Tema);
        RzCmb_Tema->setCurrentIndex(FEdicao->Posicao());
    }
    temaAlterado(FEdicao->Posicao());
    mostrarCores();
    mostrarImagem();
    TPF_Interface::SetupInterface(this);
}

TfCfg_CoresSistema::~TfCfg_CoresSistema() = default;

void TfCfg_CoresSistema::montarTema()
{
    QWidget *pagina = Pagina(PaginaTema);
    auto *layout = qobject_cast<QVBoxLayout *>(pagina->layout());

    auto *linhaTema = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Tema"), pagina);
    RzCmb_Tema = new nx::widgets::ComboBox(pagina);
    RzCmb_Tema->setObjectName(QStringLiteral("RzCmb_Tema"));
    RzCmb_Tema->addItems(FEdicao->Temas());
    rotulo->setBuddy(RzCmb_Tema);
    linhaTema->addWidget(rotulo);
    linhaTema->addWidget(RzCmb_Tema, 1);
    layout->addLayout(linhaTema);
    connect(RzCmb_Tema, &QComboBox::currentIndexChanged, this, [this](int pPosicao) { temaAlterado(pPosicao); });

    Pnl_Cores = new nx::widgets::Panel(pagina);
    Pnl_Cores->setObjectName(QStringLiteral("Pnl_Cores"));
    auto *cores = new QGridLayout(Pnl_Cores);
    int i = 0;
    for (const TCampoFormulario &a : Amostras) {
        const QString coluna = QString::fromLatin1(a.Campo);
        auto *amostra = new TAmostraCor(Pnl_Cores);
        AoClicar(amostra, [this, amostra, coluna] {
            const QColor escolhida = QColorDialog::getColor(amostra->Cor, this);
            if (escolhida.isValid())
                AplicarCor(coluna, escolhida);
        });
        amostra->setObjectName(QStringLiteral("Shp_") + coluna);
        auto *legenda = new QLabel(QString::fromUtf8(a.Rotulo), Pnl_Cores);
        cores->addWidget(legenda, i / 2, 2 * (i % 2));
        cores->addWidget(amostra, i / 2, 2 * (i % 2) + 1);
        FAmostras.append({coluna, amostra});
        ++i;
    }
    layout->addWidget(Pnl_Cores);

    Frm_PreVisualizar = new TFrm_PreVisualizarTema(pagina);
    Frm_PreVisualizar->hide();
    layout->addWidget(Frm_PreVisualizar);

    auto *linhaImagem = new QHBoxLayout;
    Img_Fundo = new QLabel(pagina);
    AoClicar(Img_Fundo, [this] { RzBtnCarregaImg->click(); });
    Img_Fundo->setObjectName(QStringLiteral("Img_Fundo"));
    Img_Fundo->setFixedSize(160, 90);
    Img_Fundo->setFrameShape(QFrame::Box);
    Img_Fundo->setAlignment(Qt::AlignCenter);
    RzBtnCarregaImg = botao(pagina, "RzBtnCarregaImg", QStringLiteral("Carregar Imagem"));
    RzBtnCarregaImg->OnClick = [this](QObject *) {
        const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Carregar Imagem"), QString(),
                                                             QStringLiteral("Imagens (*.jpg *.jpeg)"));
        if (!arquivo.isEmpty() && QFileInfo::exists(arquivo))
            CarregarImagem(arquivo);
    };
    linhaImagem->addWidget(Img_Fundo);
    linhaImagem->addWidget(RzBtnCarregaImg, 0, Qt::AlignBottom);
    linhaImagem->addStretch();
    layout->addLayout(linhaImagem);
    layout->addStretch();
}

void TfCfg_CoresSistema::montarGoogle()
{
    QWidget *pagina = Pagina(PaginaGoogle);
    auto *layout = qobject_cast<QVBoxLayout *>(pagina->layout());
    PgCtrl_Google = new QStackedWidget(pagina);
    PgCtrl_Google->setObjectName(QStringLiteral("PgCtrl_Google"));

    auto *entrar = new QWidget(PgCtrl_Google);
    entrar->setObjectName(QStringLiteral("Tbs_GoogleLogin"));
    auto *le = new QVBoxLayout(entrar);
    auto *vincular = botao(entrar, "Btn_VincularGoogle", QStringLiteral("Vincular sua conta Google"));
    vincular->OnClick = [this](QObject *) { VincularContaGoogle(); };
    le->addStretch();
    le->addWidget(vincular, 0, Qt::AlignCenter);
    le->addStretch();

    auto *conectado = new QWidget(PgCtrl_Google);
    conectado->setObjectName(QStringLiteral("Tbs_GoogleLogado"));
    auto *lc = new QVBoxLayout(conectado);
    Img_GoogleFoto = new QLabel(conectado);
    Img_GoogleFoto->setObjectName(QStringLiteral("Img_GoogleFoto"));
    Img_GoogleFoto->setFixedSize(64, 64);
    Lbl_GoogleNome = new QLabel(conectado);
    Lbl_GoogleNome->setObjectName(QStringLiteral("Lbl_GoogleNome"));
    Lbl_GoogleEmail = new QLabel(conectado);
    Lbl_GoogleEmail->setObjectName(QStringLiteral("Lbl_GoogleEmail"));
    auto *desconectar = botao(conectado, "Btn_Deslogar", QStringLiteral("Desconectar"));
    desconectar->OnClick = [this](QObject *) { DesconectarContaGoogle(); };
    auto *trocar = botao(conectado, "Btn_TrocarConta", QStringLiteral("Trocar Conta"));
    trocar->OnClick = [this](QObject *) { TrocarContaGoogle(); };
    lc->addWidget(Img_GoogleFoto, 0, Qt::AlignCenter);
    lc->addWidget(Lbl_GoogleNome, 0, Qt::AlignCenter);
    lc->addWidget(Lbl_GoogleEmail, 0, Qt::AlignCenter);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(desconectar);
    botoes->addWidget(trocar);
    lc->addLayout(botoes);
    lc->addStretch();

    PgCtrl_Google->addWidget(entrar);
    PgCtrl_Google->addWidget(conectado);
    layout->addWidget(PgCtrl_Google, 1);

    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this](int pIndice) {
        if (pIndice != PgCtrl_Cadastro->indexOf(Pagina(PaginaGoogle)))
            return;
        const TContaGoogleServico &g = ContaGoogle();
        if (g.UsuarioVinculado && g.UsuarioVinculado(DadosGerais->UsuarioAtual().ID))
            VincularContaGoogle();
        else
            PgCtrl_Google->setCurrentIndex(0);
    });
}

void TfCfg_CoresSistema::showEvent(QShowEvent *event)
{
    TfCad_Base::showEvent(event);
    if (FMostradoTema || event->spontaneous())
        return;
    FMostradoTema = true;
    setWindowState(nx::widgets::wsNormal);
    resize(369, height());
    PgCtrl_Cadastro->setCurrentIndex(PaginaTema);
    PgCtrl_Google->setCurrentIndex(0);
}

// ---------------------------------------------------------------- theme

void TfCfg_CoresSistema::SelecionarTema(int pPosicao) { RzCmb_Tema->setCurrentIndex(pPosicao); }

void TfCfg_CoresSistema::temaAlterado(int pPosicao)
{
    FEdicao->TemaChange(pPosicao);
    const auto &temas = TCfg_CoresSistema::Temas();
    const bool interno = pPosicao >= 1 && pPosicao - 1 < int(temas.size());
    const bool dashboard = interno && temas[pPosicao - 1].Tipo == TSysTheme_Dashboard2;
    Pnl_Cores->setVisible(!dashboard);
    Botao(AcCad_Excluir)->setVisible(!dashboard);
    Frm_PreVisualizar->setVisible(dashboard);
    if (dashboard)
        Frm_PreVisualizar->Mostrar(temas[pPosicao - 1]);
    if (interno) {
        mostrarCores();
        mostrarImagem();
    }
}

void TfCfg_CoresSistema::mostrarCores()
{
    for (const auto &[coluna, w] : FAmostras) {
        auto *amostra = static_cast<TAmostraCor *>(w);
        const nx::db::Field *f = FCadCores->DtSet()->FindField(coluna);
        amostra->Cor = f && !f->IsNull() ? nx::widgets::toQColor(f->AsInteger()) : QColor();
        amostra->update();
    }
}

void TfCfg_CoresSistema::mostrarImagem()
{
    const nx::db::Field *f = FCadCores->DtSet()->FindField(QStringLiteral("IMAGEM_FUNDO"));
    QPixmap imagem;
    if (f && !f->IsNull())
        imagem.loadFromData(f->AsBytes());
    Img_Fundo->setPixmap(imagem.isNull() ? QPixmap()
                                         : imagem.scaled(Img_Fundo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfCfg_CoresSistema::mostrarCustomizado()
{
    const QSignalBlocker bloqueio(RzCmb_Tema);
    RzCmb_Tema->setCurrentIndex(0);
}

void TfCfg_CoresSistema::AplicarCor(const QString &pColuna, const QColor &pCor)
{
    FEdicao->CorEscolhida(pColuna, nx::widgets::toTColor(pCor));
    mostrarCustomizado();
    mostrarCores();
}

void TfCfg_CoresSistema::CarregarImagem(const QString &pArquivo)
{
    TPF_Imagem::JPEGSaveToDB(pArquivo, FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO")));
    FEdicao->TemaChange(0);
    mostrarCustomizado();
    mostrarImagem();
}

// ---------------------------------------------------------------- saving

void TfCfg_CoresSistema::Gravar()
{
    FEdicao->Salvar();
    Close();
}

void TfCfg_CoresSistema::Cancelar()
{
    FEdicao->Cancelar();
    Close();
}

void TfCfg_CoresSistema::Excluir()
{
    if (!FEdicao->Excluir())
        return;
    if (EmEdicao())
        Cadastro()->Cancelar();
    Close();
}

// ---------------------------------------------------------------- Google account

void TfCfg_CoresSistema::VincularContaGoogle()
{
    const TContaGoogleServico &g = ContaGoogle();
    const int usuario = DadosGerais->UsuarioAtual().ID;
    QString nome;
    QString email;
    QPixmap foto;
    if (g.Autenticar && g.LoadPerfil && g.Autenticar(usuario) && g.LoadPerfil(usuario, nome, email, foto)) {
        Lbl_GoogleNome->setText(nome);
        Lbl_GoogleEmail->setText(email);
        Img_GoogleFoto->setPixmap(foto.scaled(Img_GoogleFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        PgCtrl_Google->setCurrentIndex(1);
        activateWindow();
        return;
    }
    TPF_Mensagem::Aviso(QStringLiteral("Não foi possível realizar o login no google"));
    PgCtrl_Google->setCurrentIndex(0);
}

void TfCfg_CoresSistema::DesconectarContaGoogle()
{
    const TContaGoogleServico &g = ContaGoogle();
    if (g.Deslogar)
        g.Deslogar(DadosGerais->UsuarioAtual().ID);
    PgCtrl_Google->setCurrentIndex(0);
}

void TfCfg_CoresSistema::TrocarContaGoogle()
{
    DesconectarContaGoogle();
    VincularContaGoogle();
}
