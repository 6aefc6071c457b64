#include "shell/forms/f_Login.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/IconFont.h"
#include "shell/Login.h"
#include "shell/forms/DM_LoadImages.h"
#include "shell/forms/LoginCredencialAutomatica.h"
#include "shell/forms/PesquisaIni.h"
#include "shell/forms/RecuperaSenha.h"
#include "shell/forms/SenhaUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/touch/Otr_NolvexRemoteUtils.h"
#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using nx::widgets::Edit;

namespace {

const QString kSecaoBase = QStringLiteral("BANCO_DADOS");
const QString kSecaoTipoLogin = QStringLiteral("TIPO_LOGIN");
const QString kChaveIndex = QStringLiteral("INDEX");
const QString kMsgFalhaUsuario = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");
const QString kMsgFalhaCodigo = QStringLiteral("Código inválido, ou usuário inativo !");
const QString kMsgEmailEnviado =
    QStringLiteral("Um email com codigo de recuperacao foi enviado. Verifique sua caixa de entrada.");
constexpr uint kIconeMarcado = 0xF205;
constexpr uint kIconeDesmarcado = 0xF204;

Edit *novoEdit(QWidget *pPai, const char *pNome, bool pMascarado, bool pMaiusculas)
{
    auto *e = new Edit(pPai);
    e->setObjectName(QLatin1String(pNome));
    if (pMascarado) {
        e->setEchoMode(QLineEdit::Password);
    }
    if (pMaiusculas)
        e->setCharCase(nx::widgets::ecUpperCase);
    e->setMinimumHeight(30);
    return e;
}

QPushButton *novoBotao(QWidget *pPai, const char *pNome, const QString &pTexto, bool pPrincipal = false)
{
    auto *b = new QPushButton(pTexto, pPai);
    b->setObjectName(QLatin1String(pNome));
    b->setAutoDefault(false);
    b->setMinimumHeight(pPrincipal ? 38 : 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *novoLink(QWidget *pPai, const char *pNome, const QString &pTexto)
{
    auto *b = novoBotao(pPai, pNome, pTexto);
    b->setFlat(true);
    // The form's font colour, underlined: it reads on every theme's form.
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; text-decoration: underline; }")
                         .arg(nx::widgets::toQColor(CoresSistemaAtual.CorFont).name()));
    return b;
}

QLabel *novoRotulo(QWidget *pPai, const QString &pTexto, const char *pNome = nullptr)
{
    auto *l = new QLabel(pTexto, pPai);
    if (pNome)
        l->setObjectName(QLatin1String(pNome));
    return l;
}

QLabel *titulo(QWidget *pPai, const QString &pTexto)
{
    auto *l = novoRotulo(pPai, pTexto);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Runs pAcao as an event of the dialog: an exception goes to the
// application's exception handler and the dialog stays.
template <class F>
auto acao(QObject *pDono, F pAcao)
{
    return TExcecaoAplicacao::Protegido(pDono, std::move(pAcao));
}

bool podeFocar(QWidget *w)
{
    return w && w->isEnabled() && w->isVisibleTo(w->window());
}

// The side panel: the theme's title colour with the theme's font for it
// (the title font, or the inverted font of the Dashboard2 family). A theme
// without a title colour gets a dark blue panel with white texts.
QColor corPainel()
{
    const QColor cor = nx::widgets::toQColor(CoresSistemaAtual.CorTitulo);
    return cor.isValid() && cor != Qt::black ? cor : QColor(0x1F, 0x4E, 0x79);
}

QString estiloTextoPainel(const char *pExtra = "")
{
    const bool temTitulo = corPainel() == nx::widgets::toQColor(CoresSistemaAtual.CorTitulo);
    const int fonte = CoresSistemaAtual.Tipo == TSysTheme_Dashboard2 ? CoresSistemaAtual.CorFontInvertida
                                                                      : CoresSistemaAtual.CorFontTitulo;
    const QColor cor = temTitulo ? nx::widgets::toQColor(fonte) : QColor(Qt::white);
    return QStringLiteral("color: %1;%2").arg(cor.name(), QLatin1String(pExtra));
}

} // namespace

// ---------------------------------------------------------------- hooks

std::function<QStringList()> &Tf_Login::ArgumentosLinhaComando()
{
    static std::function<QStringList()> f;
    return f;
}

std::function<void(int)> &Tf_Login::AntesDoLogin()
{
    static std::function<void(int)> f;
    return f;
}

void Tf_Login::Install()
{
    T_Login::Dialogo() = [](TLoginTipo pTipo, TLoginTipoPass pTipoPass) { return Executar(pTipo, pTipoPass); };
}

bool Tf_Login::Executar(TLoginTipo pTipo, TLoginTipoPass pTipoPass)
{
    std::unique_ptr<Tf_Login> dialogo(CoresSistemaAtual.Tipo == TSysTheme_Dashboard2
                                          ? static_cast<Tf_Login *>(new Tf_LoginDashboard2(nullptr))
                                          : new Tf_Login(nullptr));
    dialogo->vLoginTipo = pTipo;
    dialogo->vCarregaCores = true;
    dialogo->AbrirNoPainel(pTipoPass);
    return dialogo->ShowModal() == nx::widgets::mrOk;
}

// ---------------------------------------------------------------- creation

Tf_Login::Tf_Login(QWidget *pOwner)
    : Tf_Login(pOwner, TAparencia{false, QSize(660, 468), QStringLiteral("Login por Código"),
                                  QStringLiteral("Login por Usuário"), QStringLiteral("Código de Acesso"),
                                  QStringLiteral("Confirmação")})
{
}

Tf_LoginDashboard2::Tf_LoginDashboard2(QWidget *pOwner)
    : Tf_Login(pOwner, TAparencia{true, QSize(792, 524), QStringLiteral("Login por código"),
                                  QStringLiteral("Login por usuário"), QStringLiteral("Codigo"),
                                  QStringLiteral("Confirmar Senha")})
{
}

Tf_Login::Tf_Login(QWidget *pOwner, const TAparencia &pAparencia) : TModalEscurecer(pOwner), FAparencia(pAparencia)
{
    setObjectName(FAparencia.Dashboard2 ? QStringLiteral("f_LoginDashboard2") : QStringLiteral("f_Login"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    montar();
    preencherBases();
    FRecuperaSenha = new T_RecuperaSenha(this);
    if (!FAparencia.Dashboard2) {
        TPF_Interface::SetupInterface(this);
        // After the set-up pass, which leaves an untagged panel transparent.
        Pnl_Gradient->setColor(corPainel());
        for (QPushButton *b : findChildren<QPushButton *>()) {
            QFont f = b->font();
            f.setFamily(QStringLiteral("Segoe UI"));
            b->setFont(f);
        }
        QFont f = Btn_Confirmar->font();
        f.setPointSize(14);
        Btn_Confirmar->setFont(f);
    }
    PgCtrl_Principal->setCurrentWidget(TbSht_Login);
}

Tf_Login::~Tf_Login() = default;

void Tf_Login::montar()
{
    resize(FAparencia.Tamanho);
    auto *raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    Pnl_Gradient = new nx::widgets::Panel(this);
    Pnl_Gradient->setObjectName(QStringLiteral("Pnl_Gradient"));
    Pnl_Gradient->setFixedWidth(FAparencia.Tamanho.width() * 9 / 20);
    montarLateral(Pnl_Gradient);
    raiz->addWidget(Pnl_Gradient);

    auto *direita = new QWidget(this);
    auto *colunaDireita = new QVBoxLayout(direita);
    colunaDireita->setContentsMargins(24, 8, 8, 16);
    auto *topo = new QHBoxLayout;
    topo->addStretch();
    Btn_Fechar = novoBotao(direita, "Btn_Fechar", QStringLiteral("X"));
    Btn_Fechar->setFlat(true);
    Btn_Fechar->setFixedSize(32, 32);
    topo->addWidget(Btn_Fechar);
    colunaDireita->addLayout(topo);

    PgCtrl_Principal = new nx::widgets::PageControl(direita);
    PgCtrl_Principal->setObjectName(QStringLiteral("PgCtrl_Principal"));
    PgCtrl_Principal->tabBar()->hide();
    PgCtrl_Principal->setDocumentMode(true);
    auto pagina = [this](const char *pNome, QWidget *pConteudo) {
        auto *p = PgCtrl_Principal->AddPage(QString());
        p->setObjectName(QLatin1String(pNome));
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 16, 0);
        pConteudo->setParent(p);
        l->addWidget(pConteudo);
        return p;
    };
    TbSht_Login = pagina("TbSht_Login", montarPaginaLogin());
    TbSht_RecuperaSenha = pagina("TbSht_RecuperaSenha", montarPaginaRecupera());
    TbSht_RecuperaSenhaCodigo = pagina("TbSht_RecuperaSenhaCodigo", montarPaginaCodigo());
    TbSht_RecuperaSenhaRedefinir = pagina("TbSht_RecuperaSenhaRedefinir", montarPaginaRedefinir());
    colunaDireita->addWidget(PgCtrl_Principal, 1);
    raiz->addWidget(direita, 1);

    connect(Btn_Fechar, &QPushButton::clicked, this, acao(this, [this] { Fechar(); }));
    for (QWidget *e : {static_cast<QWidget *>(Ed_Senha), static_cast<QWidget *>(Ed_Codigo),
                       static_cast<QWidget *>(CmbBox_BaseDados)})
        e->installEventFilter(this);
}

void Tf_Login::montarLateral(QWidget *pLateral)
{
    Pnl_Gradient->setColor(corPainel());
    auto *l = new QVBoxLayout(pLateral);
    l->setContentsMargins(24, 24, 24, 24);
    auto *marca = novoRotulo(pLateral, QStringLiteral("Nolvex Sistemas"), "Lbl_Marca");
    QFont f = marca->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    marca->setFont(f);
    marca->setStyleSheet(estiloTextoPainel());
    l->addWidget(marca);
    Lbl_Sistema = novoRotulo(pLateral, QString(), "Lbl_Sistema");
    Lbl_Sistema->setStyleSheet(estiloTextoPainel());
    l->addWidget(Lbl_Sistema);
    l->addSpacing(12);

    auto *imagem = novoRotulo(pLateral, QString(), "Img_Propaganda");
    imagem->setAlignment(Qt::AlignCenter);
    int indice = T_Login::IndiceImagem();
    try {
        const TDM_LoadImages &imagens = TDM_LoadImages::Instancia();
        if (FAparencia.Dashboard2) {
            imagem->setPixmap(imagens.getPropagandaVertical(indice).scaled(
                Pnl_Gradient->width() - 48, FAparencia.Tamanho.height() - 140, Qt::KeepAspectRatio,
                Qt::SmoothTransformation));
        } else {
            // The classic look draws its advertisement for every dialog.
            indice = int(QRandomGenerator::global()->bounded(TDM_LoadImages::QuantidadePropagandas));
            imagem->setPixmap(imagens.getPropaganda4por3(indice).scaled(Pnl_Gradient->width() - 48, 400,
                                                                         Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation));
        }
    } catch (const nx::Exception &) {
        // Without the image module the dialog shows only the texts.
    }
    l->addWidget(imagem, 1);
    if (!FAparencia.Dashboard2) {
        auto *tituloProp = novoRotulo(pLateral, TDM_LoadImages::TituloPropaganda(indice), "Lbl_PropagandaTitulo");
        tituloProp->setStyleSheet(estiloTextoPainel(" font-weight: bold;"));
        tituloProp->setWordWrap(true);
        l->addWidget(tituloProp);
        auto *textoProp = novoRotulo(pLateral, TDM_LoadImages::TextoPropaganda(indice), "Lbl_PropagandaTexto");
        textoProp->setStyleSheet(estiloTextoPainel());
        textoProp->setWordWrap(true);
        l->addWidget(textoProp);
    }
}

QWidget *Tf_Login::montarPaginaLogin()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->setSpacing(6);

    Pnl_Login = new QWidget(pagina);
    Pnl_Login->setObjectName(QStringLiteral("Pnl_Login"));
    auto *login = new QVBoxLayout(Pnl_Login);
    login->setContentsMargins(0, 0, 0, 0);
    login->addWidget(titulo(Pnl_Login, QStringLiteral("Login")));
    login->addSpacing(8);

    CmbBox_BaseDados = new QComboBox(Pnl_Login);
    CmbBox_BaseDados->setObjectName(QStringLiteral("CmbBox_BaseDados"));
    CmbBox_BaseDados->setEditable(false);
    CmbBox_BaseDados->setEnabled(false);
    login->addWidget(CmbBox_BaseDados);
    Lbl_BaseDados = novoRotulo(Pnl_Login, QString(), "Lbl_BaseDados");
    Lbl_BaseDados->setVisible(false);
    login->addWidget(Lbl_BaseDados);

    Pnl_Usuario = new QWidget(Pnl_Login);
    Pnl_Usuario->setObjectName(QStringLiteral("Pnl_Usuario"));
    auto *usuario = new QVBoxLayout(Pnl_Usuario);
    usuario->setContentsMargins(0, 0, 0, 0);
    usuario->addWidget(novoRotulo(Pnl_Usuario, QStringLiteral("Usuário")));
    Ed_Nome = novoEdit(Pnl_Usuario, "Ed_Nome", false, true);
    usuario->addWidget(Ed_Nome);
    usuario->addWidget(novoRotulo(Pnl_Usuario, QStringLiteral("Senha")));
    Ed_Senha = novoEdit(Pnl_Usuario, "Ed_Senha", true, true);
    usuario->addWidget(Ed_Senha);
    login->addWidget(Pnl_Usuario);

    Pnl_Codigo = new QWidget(Pnl_Login);
    Pnl_Codigo->setObjectName(QStringLiteral("Pnl_Codigo"));
    auto *codigo = new QVBoxLayout(Pnl_Codigo);
    codigo->setContentsMargins(0, 0, 0, 0);
    codigo->addWidget(novoRotulo(Pnl_Codigo, FAparencia.RotuloCodigo));
    Ed_Codigo = novoEdit(Pnl_Codigo, "Ed_Codigo", true, FAparencia.Dashboard2);
    codigo->addWidget(Ed_Codigo);
    codigo->addStretch();
    Pnl_Codigo->setVisible(false);
    login->addWidget(Pnl_Codigo);

    auto *lembrar = new QHBoxLayout;
    Chk_LembrarSenha = novoRotulo(Pnl_Login, QString(), "Chk_LembrarSenha");
    Chk_LembrarSenha->setFont(nx::widgets::IconFont::font(16));
    Chk_LembrarSenha->setCursor(Qt::PointingHandCursor);
    Chk_LembrarSenha->installEventFilter(this);
    Lbl_LembrarSenha = novoRotulo(Pnl_Login, QStringLiteral("Lembrar Senha"), "Lbl_LembrarSenha");
    Lbl_LembrarSenha->setCursor(Qt::PointingHandCursor);
    Lbl_LembrarSenha->installEventFilter(this);
    lembrar->addWidget(Chk_LembrarSenha);
    lembrar->addWidget(Lbl_LembrarSenha);
    lembrar->addStretch();
    Btn_LoginChange = FAparencia.Dashboard2 ? novoLink(Pnl_Login, "Lbl_LoginChange", FAparencia.CaptionParaCodigo)
                                            : novoBotao(Pnl_Login, "Btn_LoginChange", FAparencia.CaptionParaCodigo);
    lembrar->addWidget(Btn_LoginChange);
    login->addLayout(lembrar);
    setLembrarSenha(false);

    login->addSpacing(8);
    Btn_Confirmar = novoBotao(Pnl_Login, "Btn_Confirmar", QStringLiteral("Confirmar"), true);
    login->addWidget(Btn_Confirmar);
    Btn_EsqueciSenha = FAparencia.Dashboard2 ? novoLink(Pnl_Login, "Lbl_EsqueciSenha", QStringLiteral("Esqueci minha senha"))
                                             : novoLink(Pnl_Login, "Btn_EsqueciSenha", QStringLiteral("Esqueci minha senha"));
    login->addWidget(Btn_EsqueciSenha, 0, Qt::AlignHCenter);
    login->addStretch();
    l->addWidget(Pnl_Login);

    Pnl_Logando = new QWidget(pagina);
    Pnl_Logando->setObjectName(QStringLiteral("Pnl_Logando"));
    auto *logando = new QVBoxLayout(Pnl_Logando);
    logando->addStretch();
    logando->addWidget(novoRotulo(Pnl_Logando, QStringLiteral("Realizando login automático...")), 0, Qt::AlignHCenter);
    auto *indicador = new QProgressBar(Pnl_Logando);
    indicador->setRange(0, 0);
    logando->addWidget(indicador);
    logando->addStretch();
    Pnl_Logando->setVisible(false);
    l->addWidget(Pnl_Logando);

    connect(Btn_Confirmar, &QPushButton::clicked, this, acao(this, [this] { Confirmar(); }));
    connect(Btn_LoginChange, &QPushButton::clicked, this, acao(this, [this] { TrocarPainel(); }));
    connect(Btn_EsqueciSenha, &QPushButton::clicked, this, acao(this, [this] { EsqueciSenha(); }));
    return pagina;
}

QWidget *Tf_Login::montarPaginaRecupera()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(titulo(pagina, QStringLiteral("Recuperação de senha")));
    l->addSpacing(8);
    l->addWidget(novoRotulo(pagina, QStringLiteral("Digite seu email, cpf, cnpj ou usuário")));
    Ed_DadoCadastro = novoEdit(pagina, "Ed_DadoCadastro", false, false);
    l->addWidget(Ed_DadoCadastro);
    Btn_ConfirmarRecuperacao = novoBotao(pagina, "Btn_ConfirmarRecuperacao", QStringLiteral("Confirmar"), true);
    l->addWidget(Btn_ConfirmarRecuperacao);
    Btn_VoltarRecuperacao = novoBotao(pagina, "Btn_VoltarRecuperacao", QStringLiteral("Voltar"));
    l->addWidget(Btn_VoltarRecuperacao);
    auto *enviando = new QHBoxLayout;
    Progress = new QProgressBar(pagina);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 0);
    Progress->setMaximumWidth(80);
    Lbl_Enviando = novoRotulo(pagina, QStringLiteral("Enviando email"), "Lbl_Enviando");
    enviando->addWidget(Progress);
    enviando->addWidget(Lbl_Enviando);
    enviando->addStretch();
    l->addLayout(enviando);
    l->addStretch();
    Progress->setVisible(false);
    Lbl_Enviando->setVisible(false);

    connect(Btn_ConfirmarRecuperacao, &QPushButton::clicked, this, acao(this, [this] { ConfirmarRecuperacao(); }));
    connect(Btn_VoltarRecuperacao, &QPushButton::clicked, this, acao(this, [this] { VoltarAoLogin(); }));
    return pagina;
}

QWidget *Tf_Login::montarPaginaCodigo()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(titulo(pagina, QStringLiteral("Recuperação de senha")));
    Lbl_EmailEnviado = novoRotulo(pagina, kMsgEmailEnviado, "Lbl_EmailEnviado");
    Lbl_EmailEnviado->setWordWrap(true);
    l->addWidget(Lbl_EmailEnviado);
    l->addSpacing(8);
    l->addWidget(novoRotulo(pagina, QStringLiteral("Digite o código enviado ao email")));
    Ed_RecuperacaoCodigo = novoEdit(pagina, "Ed_RecuperacaoCodigo", false, FAparencia.Dashboard2);
    l->addWidget(Ed_RecuperacaoCodigo);
    Btn_ConfirmarCodigoRecuperacao =
        novoBotao(pagina, "Btn_ConfirmarCodigoRecuperacao", QStringLiteral("Confirmar"), true);
    l->addWidget(Btn_ConfirmarCodigoRecuperacao);
    Btn_CancelarRecuperacao = novoBotao(pagina, "Btn_CancelarRecuperacao", QStringLiteral("Cancelar"));
    l->addWidget(Btn_CancelarRecuperacao);
    auto *reenviar = new QHBoxLayout;
    Lbl_Reenviar = novoLink(pagina, "Lbl_Reenviar", QStringLiteral("Reenviar"));
    Lbl_Reenviar->setVisible(FAparencia.Dashboard2);
    Progress2 = new QProgressBar(pagina);
    Progress2->setObjectName(QStringLiteral("Progress2"));
    Progress2->setRange(0, 0);
    Progress2->setMaximumWidth(80);
    Lbl_Enviando2 = novoRotulo(pagina, QStringLiteral("Enviando email"), "Lbl_Enviando2");
    reenviar->addWidget(Lbl_Reenviar);
    reenviar->addWidget(Progress2);
    reenviar->addWidget(Lbl_Enviando2);
    reenviar->addStretch();
    l->addLayout(reenviar);
    l->addStretch();
    Progress2->setVisible(false);
    Lbl_Enviando2->setVisible(false);

    connect(Btn_ConfirmarCodigoRecuperacao, &QPushButton::clicked, this,
            acao(this, [this] { ConfirmarCodigoRecuperacao(); }));
    connect(Btn_CancelarRecuperacao, &QPushButton::clicked, this, acao(this, [this] { VoltarAoLogin(); }));
    connect(Lbl_Reenviar, &QPushButton::clicked, this, acao(this, [this] {
                FRecuperaSenha->LocalizarCadastro(FDadoCadastro);
                Progress2->setVisible(true);
                Lbl_Enviando2->setVisible(true);
                enviarCodigo();
            }));
    return pagina;
}

QWidget *Tf_Login::montarPaginaRedefinir()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(titulo(pagina, QStringLiteral("Recuperação de senha")));
    l->addSpacing(8);
    l->addWidget(novoRotulo(pagina, QStringLiteral("Nova Senha")));
    Ed_SenhaNova = novoEdit(pagina, "Ed_SenhaNova", true, true);
    l->addWidget(Ed_SenhaNova);
    l->addWidget(novoRotulo(pagina, FAparencia.RotuloConfirmacao));
    Ed_confirmacao = novoEdit(pagina, "Ed_confirmacao", true, true);
    l->addWidget(Ed_confirmacao);
    Btn_ConfirmaNovaSenha = novoBotao(pagina, "Btn_ConfirmaNovaSenha", QStringLiteral("Confirmar"), true);
    l->addWidget(Btn_ConfirmaNovaSenha);
    Btn_CancelaRecuperaNovaSenha = novoBotao(pagina, "Btn_CancelaRecuperaNovaSenha", QStringLiteral("Cancelar"));
    l->addWidget(Btn_CancelaRecuperaNovaSenha);
    l->addStretch();

    connect(Btn_ConfirmaNovaSenha, &QPushButton::clicked, this, acao(this, [this] { ConfirmarNovaSenha(); }));
    connect(Btn_CancelaRecuperaNovaSenha, &QPushButton::clicked, this, acao(this, [this] { VoltarAoLogin(); }));
    return pagina;
}

void Tf_Login::preencherBases()
{
    CmbBox_BaseDados->clear();
    for (const TCfcDatabase &base : std::as_const(ListaBaseDados))
        CmbBox_BaseDados->addItem(base.Alias);
    bool ok = false;
    const int indice = pesquisaini::Ler(kSecaoBase, kChaveIndex, QStringLiteral("0")).toInt(&ok);
    if (ok && indice >= 0 && indice < CmbBox_BaseDados->count())
        CmbBox_BaseDados->setCurrentIndex(indice);
    else
        CmbBox_BaseDados->setCurrentIndex(-1);
    if (CmbBox_BaseDados->currentIndex() < 0 && CmbBox_BaseDados->count() > 0) {
        CmbBox_BaseDados->setCurrentIndex(0);
        pesquisaini::Gravar(kSecaoBase, kChaveIndex, QStringLiteral("0"));
    }
}

// ---------------------------------------------------------------- panels

void Tf_Login::setLoginChangeCaption(const QString &pCaption)
{
    Btn_LoginChange->setText(pCaption);
}

bool Tf_Login::PainelCodigo() const
{
    return !Pnl_Codigo->isHidden();
}

void Tf_Login::setLembrarSenha(bool pMarcado)
{
    FLembrarSenha = pMarcado;
    Chk_LembrarSenha->setText(nx::widgets::IconFont::glyph(pMarcado ? kIconeMarcado : kIconeDesmarcado));
    Chk_LembrarSenha->setProperty("Hint", pMarcado ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tf_Login::AbrirNoPainel(TLoginTipoPass pTipoPass)
{
    if (pTipoPass == TpPassCodigo) {
        setLoginChangeCaption(FAparencia.CaptionParaUsuario);
        Pnl_Usuario->setVisible(false);
        Pnl_Codigo->setVisible(true);
        Ed_Nome->clear();
        Ed_Senha->clear();
    } else {
        setLoginChangeCaption(FAparencia.CaptionParaCodigo);
        Pnl_Usuario->setVisible(true);
        Pnl_Codigo->setVisible(false);
        Ed_Nome->clear();
    }
}

void Tf_Login::TrocarPainel()
{
    if (!PainelCodigo()) {
        setLoginChangeCaption(FAparencia.CaptionParaUsuario);
        Pnl_Usuario->setVisible(false);
        Pnl_Codigo->setVisible(true);
        Ed_Nome->clear();
        Ed_Senha->clear();
        if (FAparencia.Dashboard2)
            Ed_Codigo->clear();
        TPF_Interface::SetFocus(Ed_Codigo);
    } else {
        setLoginChangeCaption(FAparencia.CaptionParaCodigo);
        Pnl_Usuario->setVisible(true);
        Pnl_Codigo->setVisible(false);
        Ed_Nome->clear();
        if (FAparencia.Dashboard2) {
            Ed_Senha->clear();
            Ed_Codigo->clear();
        }
        TPF_Interface::SetFocus(Ed_Nome);
    }
}

void Tf_Login::abrirPagina(QWidget *pPagina)
{
    PgCtrl_Principal->setCurrentWidget(pPagina);
}

void Tf_Login::mostrarAlias()
{
    Lbl_BaseDados->setText(QStringLiteral("Alias: ") + CmbBox_BaseDados->currentText());
}

void Tf_Login::habilitarListaBases()
{
    CmbBox_BaseDados->setEnabled(true);
    if (FAparencia.Dashboard2) {
        CmbBox_BaseDados->setVisible(true);
        Lbl_BaseDados->setVisible(false);
    }
    CmbBox_BaseDados->setFocus();
}

// ---------------------------------------------------------------- showing

void Tf_Login::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    if (FMostrado)
        return;
    FMostrado = true;
    if (!FAparencia.Dashboard2) {
        setMinimumSize(FAparencia.Tamanho);
        resize(FAparencia.Tamanho);
    } else {
        setLoginChangeCaption(PainelCodigo() ? FAparencia.CaptionParaUsuario : FAparencia.CaptionParaCodigo);
        abrirPagina(TbSht_Login);
    }
    // The rest runs once the dialog is on the screen and its modal loop
    // runs, as the dialog's own first event.
    QTimer::singleShot(0, this, acao(this, [this] { aposMostrar(); }));
}

void Tf_Login::aposMostrar()
{
    if (podeFocar(Ed_Nome))
        Ed_Nome->setFocus();
    else
        Ed_Codigo->setFocus();
    QApplication::processEvents();

    const QStringList argumentos =
        ArgumentosLinhaComando() ? ArgumentosLinhaComando()() : QCoreApplication::arguments().mid(1);
    if (argumentos.size() >= 2) {
        // Set like a typed text: upper case, as the edits deliver it.
        Ed_Nome->setText(argumentos.at(0).toUpper());
        Ed_Senha->setText(argumentos.at(1).toUpper());
        Btn_Confirmar->click();
        if (!isVisible())
            return;
    }

    if (FAparencia.Dashboard2) {
        TPF_Interface::SetupInterface(this);
        Pnl_Gradient->setColor(corPainel());
        for (QPushButton *b : findChildren<QPushButton *>()) {
            QFont f = b->font();
            f.setFamily(QStringLiteral("Segoe UI"));
            f.setPointSize(14);
            b->setFont(f);
        }
        Lbl_Sistema->setText(QCoreApplication::applicationName());
        CmbBox_BaseDados->setVisible(false);
        Lbl_BaseDados->setVisible(true);
        mostrarAlias();
    }

    if (pesquisaini::Ler(kSecaoTipoLogin, kChaveIndex, QStringLiteral("0")) != QLatin1String("0"))
        TrocarPainel();

    if (TLoginCredencialAutomatica::CredencialExiste()) {
        if (FAparencia.Dashboard2) {
            Pnl_Login->setVisible(false);
            Pnl_Logando->setVisible(true);
        }
        QMetaObject::invokeMethod(
            this, acao(this, [this] { LoginAutomatico(); }), Qt::QueuedConnection);
    }
}

void Tf_Login::LoginAutomatico()
{
    hide();
    const int indice = CmbBox_BaseDados->currentIndex();
    if (AntesDoLogin())
        AntesDoLogin()(indice);
    if (TLoginCredencialAutomatica::LoginAuto(CmbBox_BaseDados->currentText(), indice)) {
        DadosGerais->setIndexBase(indice);
        done(nx::widgets::mrOk);
        return;
    }
    if (FAparencia.Dashboard2) {
        Pnl_Login->setVisible(true);
        Pnl_Logando->setVisible(false);
    }
    show();
}

// ---------------------------------------------------------------- login

void Tf_Login::Confirmar()
{
    const bool porCodigo = PainelCodigo();
    if (!porCodigo) {
        if (Ed_Nome->text().isEmpty()) {
            Ed_Nome->setFocus();
            return;
        }
        if (Ed_Senha->text().isEmpty()) {
            Ed_Senha->setFocus();
            return;
        }
    } else if (Ed_Codigo->text().isEmpty()) {
        Ed_Codigo->setFocus();
        return;
    }

    const QString nome = Ed_Nome->text();
    const QString senha = Ed_Senha->text();
    const QString codigo = Ed_Codigo->text();
    TUsuarioVO &usuario = DadosGerais->UsuarioAtual();
    usuario.ID = 0;
    usuario.Nome = nome;
    usuario.Senha = senha;
    usuario.Codigo = codigo;

    const int indice = CmbBox_BaseDados->currentIndex();
    const TLoginTipoPass tipoPass = porCodigo ? TpPassCodigo : TpPass_User;
    pesquisaini::Gravar(kSecaoTipoLogin, kChaveIndex, porCodigo ? QStringLiteral("1") : QStringLiteral("0"));
    if (AntesDoLogin())
        AntesDoLogin()(indice);
    if (T_Login::Login(tipoPass, vLoginTipo, nome, senha, indice)) {
        DadosGerais->setIndexBase(indice);
        // The touch forms take the colours the login loaded.
        TPF_InterfaceFMX::RecarregarCores();
        if (TOtr_NolvexRemoteUtils *remoto = TOtr_NolvexRemoteUtils::Instance())
            remoto->Execute();
        if (FLembrarSenha) {
            const QString alias = ListaBaseDados.value(indice).Alias;
            if (porCodigo)
                TLoginCredencialAutomatica::Salvar(alias, codigo, codigo, TpPassCodigo);
            else
                TLoginCredencialAutomatica::Salvar(alias, nome, senha, TpPass_User);
        }
        done(nx::widgets::mrOk);
        return;
    }

    Ed_Nome->clear();
    Ed_Senha->clear();
    Ed_Codigo->clear();
    if (porCodigo)
        Ed_Codigo->setFocus();
    else
        Ed_Nome->setFocus();
    TPF_Mensagem::Aviso(porCodigo ? kMsgFalhaCodigo : kMsgFalhaUsuario);
}

void Tf_Login::Fechar()
{
    if (TOtr_NolvexRemoteUtils *remoto = TOtr_NolvexRemoteUtils::Instance())
        remoto->RenameEXE(Btn_Fechar);
    done(nx::widgets::mrNo);
}

void Tf_Login::done(int r)
{
    if (r == nx::widgets::mrOk && CmbBox_BaseDados->currentIndex() >= 0)
        pesquisaini::Gravar(kSecaoBase, kChaveIndex, QString::number(CmbBox_BaseDados->currentIndex()));
    TModalEscurecer::done(r);
}

// ---------------------------------------------------------------- recovery

void Tf_Login::EsqueciSenha()
{
    const int indice = CmbBox_BaseDados->currentIndex();
    if (indice < 0 || indice >= ListaBaseDados.size())
        return;
    const QString senhaEntrada = ListaBaseDados.at(indice).Senha;
    if (AntesDoLogin())
        AntesDoLogin()(indice);
    if (!T_Login::ConexaoBD(indice, T_Login::UsuarioBanco(),
                            senhaEntrada.trimmed().isEmpty() ? GetTextoInternoLogin() : senhaEntrada))
        return;
    abrirPagina(TbSht_RecuperaSenha);
    Ed_DadoCadastro->clear();
    Ed_DadoCadastro->setFocus();
}

void Tf_Login::mostrarEnviando(bool pEnviando)
{
    Progress->setVisible(pEnviando);
    Lbl_Enviando->setVisible(pEnviando);
    Progress2->setVisible(false);
    Lbl_Enviando2->setVisible(false);
}

TEventosEmailsSegundoPlano Tf_Login::eventosEnvio()
{
    QPointer<Tf_Login> dialogo(this);
    auto naThreadPrincipal = [dialogo](std::function<void(Tf_Login *)> pAcao) {
        if (!dialogo)
            return;
        QMetaObject::invokeMethod(
            dialogo.data(),
            TExcecaoAplicacao::Protegido(dialogo.data(),
                                         [dialogo, pAcao] {
                                             if (dialogo)
                                                 pAcao(dialogo.data());
                                         }),
            Qt::QueuedConnection);
    };
    TEventosEmailsSegundoPlano eventos;
    eventos.FOnFinalizado = [naThreadPrincipal](QObject *, const QString &, TMensageTipo) {
        naThreadPrincipal([](Tf_Login *d) {
            d->mostrarEnviando(false);
            d->abrirPagina(d->TbSht_RecuperaSenhaCodigo);
            d->Ed_RecuperacaoCodigo->clear();
            d->Ed_RecuperacaoCodigo->setFocus();
            TPF_Mensagem::Aviso(kMsgEmailEnviado);
        });
    };
    eventos.FOnError = [naThreadPrincipal](QObject *, const QString &pErro, TMensageTipo) {
        naThreadPrincipal([pErro](Tf_Login *d) {
            d->mostrarEnviando(false);
            TPF_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao enviar o email:\r") + pErro);
        });
    };
    return eventos;
}

void Tf_Login::enviarCodigo()
{
    FRecuperaSenha->EnviarEmail(eventosEnvio());
}

void Tf_Login::ConfirmarRecuperacao()
{
    FDadoCadastro = Ed_DadoCadastro->text();
    FRecuperaSenha->LocalizarCadastro(FDadoCadastro);
    mostrarEnviando(true);
    enviarCodigo();
}

void Tf_Login::ConfirmarCodigoRecuperacao()
{
    if (!FRecuperaSenha->ValidaCodigo(Ed_RecuperacaoCodigo->text())) {
        Ed_RecuperacaoCodigo->setFocus();
        throw TExceptionValidacao(QStringLiteral("Código inválido!"));
    }
    abrirPagina(TbSht_RecuperaSenhaRedefinir);
    Ed_SenhaNova->clear();
    Ed_confirmacao->clear();
    Ed_SenhaNova->setFocus();
}

void Tf_Login::ConfirmarNovaSenha()
{
    const QString senha = Ed_SenhaNova->text();
    if (senha != Ed_confirmacao->text()) {
        Ed_SenhaNova->setFocus();
        throw TExceptionValidacao(QStringLiteral("Nova Senha diferente da Confirmação!"));
    }
    const QString erro = TSenhaUsuario::ValidaNovaSenha(senha);
    if (!erro.isEmpty()) {
        Ed_SenhaNova->setFocus();
        throw TExceptionValidacao(erro);
    }
    FRecuperaSenha->AlteraSenha(senha);
    abrirPagina(TbSht_Login);
    Ed_Nome->setFocus();
    TPF_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
}

void Tf_Login::VoltarAoLogin()
{
    mostrarEnviando(false);
    abrirPagina(TbSht_Login);
    if (podeFocar(Ed_Nome))
        Ed_Nome->setFocus();
}

// ---------------------------------------------------------------- keys

void Tf_Login::keyPressEvent(QKeyEvent *event)
{
    const bool ctrlAlt = (event->modifiers() & Qt::ControlModifier) && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F12 || (ctrlAlt && event->key() == Qt::Key_F)) {
        habilitarListaBases();
        return;
    }
    TModalEscurecer::keyPressEvent(event);
}

bool Tf_Login::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == Chk_LembrarSenha || watched == Lbl_LembrarSenha)) {
        setLembrarSenha(!FLembrarSenha);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && ((watched == Ed_Senha && !PainelCodigo()) || (watched == Ed_Codigo && PainelCodigo()))
            && !static_cast<QLineEdit *>(watched)->text().trimmed().isEmpty()) {
            Btn_Confirmar->click();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && watched == CmbBox_BaseDados && FAparencia.Dashboard2) {
        CmbBox_BaseDados->setVisible(false);
        Lbl_BaseDados->setVisible(true);
        mostrarAlias();
    }
    return TModalEscurecer::eventFilter(watched, event);
}
