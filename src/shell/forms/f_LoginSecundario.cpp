#include "shell/forms/f_LoginSecundario.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "shell/ShellServicos.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "util/PF_Criptografia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMsgFalha = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");

QPointer<Tf_LoginSecundario> &dialogoAberto()
{
    static QPointer<Tf_LoginSecundario> d;
    return d;
}

bool dashboard2()
{
    return CoresSistemaAtual.Tipo == TSysTheme_Dashboard2 || (DadosGerais && DadosGerais->SistemaTouchNew());
}

QVariant lookup(const QVariant &pChave, const QString &pCampoChave, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pCampoChave, QStringLiteral("SYS_USUARIO"), pCampo, {}, nullptr,
                                             false);
}

bool loginPorCodigoPadrao()
{
    try {
        return GSysCfg()->Geral()->LoginTipoPadrao == TCtrlUsu_Codigo;
    } catch (const nx::Exception &) {
        return false;
    }
}

nx::widgets::Edit *novoEdit(QWidget *pPai, const char *pNome, bool pMascarado, bool pMaiusculas)
{
    auto *e = new nx::widgets::Edit(pPai);
    e->setObjectName(QLatin1String(pNome));
    if (pMascarado)
        e->setEchoMode(QLineEdit::Password);
    if (pMaiusculas)
        e->setCharCase(nx::widgets::ecUpperCase);
    return e;
}

} // namespace

Tf_LoginSecundario::Tf_LoginSecundario(QWidget *pOwner, bool pDashboard2)
    : TModalEscurecer(pOwner), FDashboard2(pDashboard2)
{
    setObjectName(pDashboard2 ? QStringLiteral("f_LoginSecundarioDashboard2") : QStringLiteral("f_LoginSecundario"));
    setWindowTitle(QStringLiteral("Login "));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint
                   | (pDashboard2 ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    resize(pDashboard2 ? QSize(792, 524) : QSize(392, 315));
    setStyleSheet(QStringLiteral("Tf_LoginSecundario { background: white; }"));

    auto *raiz = new QVBoxLayout(this);
    Lbl_Permissao = new QLabel(this);
    Lbl_Permissao->setObjectName(QStringLiteral("Lbl_Permissao"));
    Lbl_Permissao->setWordWrap(true);
    raiz->addWidget(Lbl_Permissao);

    Pnl_Usuario = new QWidget(this);
    Pnl_Usuario->setObjectName(QStringLiteral("Pnl_Usuario"));
    auto *usuario = new QVBoxLayout(Pnl_Usuario);
    usuario->addWidget(new QLabel(pDashboard2 ? QStringLiteral("Usuário") : QStringLiteral("Nome do Usuário:"), Pnl_Usuario));
    Ed_Nome = novoEdit(Pnl_Usuario, "Ed_Nome", false, true);
    usuario->addWidget(Ed_Nome);
    usuario->addWidget(new QLabel(pDashboard2 ? QStringLiteral("Senha") : QStringLiteral("Senha de Acesso:"), Pnl_Usuario));
    Ed_Senha = novoEdit(Pnl_Usuario, "Ed_Senha", true, true);
    usuario->addWidget(Ed_Senha);
    raiz->addWidget(Pnl_Usuario);

    Pnl_Codigo = new QWidget(this);
    Pnl_Codigo->setObjectName(QStringLiteral("Pnl_Codigo"));
    auto *codigo = new QVBoxLayout(Pnl_Codigo);
    codigo->addWidget(new QLabel(pDashboard2 ? QStringLiteral("Codigo") : QStringLiteral("Código de Acesso:"), Pnl_Codigo));
    Ed_Codigo = novoEdit(Pnl_Codigo, "Ed_Codigo", true, true);
    codigo->addWidget(Ed_Codigo);
    Pnl_Codigo->setVisible(false);
    raiz->addWidget(Pnl_Codigo);

    Btn_LoginChange = new QPushButton(pDashboard2 ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"), this);
    Btn_LoginChange->setObjectName(pDashboard2 ? QStringLiteral("Lbl_LoginChange") : QStringLiteral("Btn_LoginChange"));
    raiz->addWidget(Btn_LoginChange);
    auto *botoes = new QHBoxLayout;
    Btn_Confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Cancelar = new QPushButton(pDashboard2 ? QStringLiteral("X") : QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    for (QPushButton *b : {Btn_LoginChange, Btn_Confirmar, Btn_Cancelar})
        b->setAutoDefault(false);
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Cancelar);
    raiz->addLayout(botoes);
    raiz->addStretch();

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Confirmar, &QPushButton::clicked, this, protegido([this] { Confirmar(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { done(nx::widgets::mrCancel); });
    connect(Btn_LoginChange, &QPushButton::clicked, this, protegido([this] { TrocarRota(); }));
    Ed_Senha->installEventFilter(this);
    Ed_Codigo->installEventFilter(this);
}

void Tf_LoginSecundario::setPermissao(const QString &pTexto)
{
    Lbl_Permissao->setText(pTexto);
    Lbl_Permissao->setVisible(!pTexto.isEmpty());
}

bool Tf_LoginSecundario::RotaCodigo() const
{
    return !Pnl_Codigo->isHidden();
}

void Tf_LoginSecundario::mostrarRota(bool pCodigo, bool pLimparTudo)
{
    Pnl_Usuario->setVisible(!pCodigo);
    Pnl_Codigo->setVisible(pCodigo);
    if (pCodigo)
        Btn_LoginChange->setText(FDashboard2 ? QStringLiteral("Login por usuário") : QStringLiteral("Login por Usuário"));
    else
        Btn_LoginChange->setText(FDashboard2 ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"));
    if (pCodigo || pLimparTudo) {
        Ed_Nome->clear();
        Ed_Senha->clear();
    } else {
        Ed_Nome->clear();
    }
    if (pLimparTudo)
        Ed_Codigo->clear();
    (pCodigo ? Ed_Codigo : Ed_Nome)->setFocus();
}

void Tf_LoginSecundario::TrocarRota()
{
    mostrarRota(!RotaCodigo(), FDashboard2);
}

void Tf_LoginSecundario::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    TPF_Interface::SetupInterface(this);
    const bool exigido = !FUsuario.trimmed().isEmpty();
    if (exigido)
        Btn_LoginChange->setVisible(false);
    if (FDashboard2) {
        if (exigido)
            Pnl_Codigo->setVisible(false);
        mostrarRota(!exigido && loginPorCodigoPadrao(), true);
        return;
    }
    if (!exigido && loginPorCodigoPadrao()) {
        mostrarRota(true, false);
        return;
    }
    (Ed_Nome->text().isEmpty() ? Ed_Nome : Ed_Senha)->setFocus();
}

void Tf_LoginSecundario::Confirmar()
{
    const bool codigo = RotaCodigo();
    bool aceito = false;
    auto igual = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    switch (FModo) {
    case TModo::BaseDados: {
        const QString nome = Ed_Nome->text();
        const QVariant salt = lookup(nome, QStringLiteral("NOME"), QStringLiteral("NEW_SALT"));
        QVariant id;
        if (!codigo && !nome.trimmed().isEmpty() && !salt.isNull()) {
            const QVariantList r = TBaseDadosPadrao::BD()->GetLookup(
                nome, QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                QStringList{QStringLiteral("ID"), QStringLiteral("NEW_SENHA")}, {}, nullptr, false);
            if (!r.value(0).isNull()
                && r.value(1).toString() == TPF_Criptografia::CriptografarSenha(Ed_Senha->text(), salt.toString()))
                id = r.value(0);
        } else if (!Ed_Codigo->text().trimmed().isEmpty()) {
            id = lookup(TPF_Criptografia::CriptografarSenha(Ed_Codigo->text(), GetTextoInternoUsuario()),
                        QStringLiteral("NEW_CODIGO_VALIDACAO"), QStringLiteral("ID"));
        }
        // An inactive user authorises nothing, as he cannot log in either.
        if (!id.isNull() && lookup(id, QStringLiteral("ID"), QStringLiteral("STATUS")).toInt() != 0)
            id = QVariant();
        if (!id.isNull()) {
            FIDUsuario = id.toInt();
            aceito = true;
        }
        break;
    }
    case TModo::Requerido:
        aceito = codigo ? !FCodigo.trimmed().isEmpty() && igual(Ed_Codigo->text(), FCodigo)
                        : igual(Ed_Senha->text(), FSenha) && igual(Ed_Nome->text(), FUsuario);
        break;
    case TModo::Digitado:
        aceito = !codigo && !Ed_Nome->text().trimmed().isEmpty() && !Ed_Senha->text().isEmpty();
        break;
    }
    if (aceito) {
        done(nx::widgets::mrOk);
        return;
    }
    Ed_Nome->clear();
    Ed_Senha->clear();
    (codigo ? Ed_Codigo : Ed_Nome)->setFocus();
    TPF_Mensagem::Aviso(kMsgFalha);
}

bool Tf_LoginSecundario::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && ((watched == Ed_Senha && !RotaCodigo()) || (watched == Ed_Codigo && RotaCodigo()))
            && !static_cast<QLineEdit *>(watched)->text().trimmed().isEmpty()) {
            Btn_Confirmar->click();
            return true;
        }
    }
    return TModalEscurecer::eventFilter(watched, event);
}

// ---------------------------------------------------------------- entry points

QString T_LoginSecundario::CodigoVerificacao(const QString &pModulo)
{
    QByteArray bytes = pModulo.toLatin1();
    for (char &c : bytes)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return QStringLiteral("%1").arg(TPF_Criptografia::CRC32(bytes), 8, 16, QLatin1Char('0')).toUpper();
}

QString T_LoginSecundario::TextoPermissao(const QString &pPrefixo, const TSysModulo &pModulo)
{
    const QString descricao = pModulo.DESCRICAO.left(qMax(0, 91 - int(pPrefixo.size())));
    return pPrefixo + descricao + QStringLiteral(" - ") + CodigoVerificacao(pModulo.MODULO);
}

namespace {

std::unique_ptr<Tf_LoginSecundario> novoDialogo(const QString &pCaption)
{
    auto d = std::make_unique<Tf_LoginSecundario>(QApplication::activeWindow(), dashboard2());
    if (!pCaption.isEmpty())
        d->setWindowTitle(pCaption);
    return d;
}

int executarBaseDados(Tf_LoginSecundario &pDialogo, const QString &pUsuario)
{
    pDialogo.FModo = Tf_LoginSecundario::TModo::BaseDados;
    if (!pUsuario.isEmpty())
        pDialogo.Ed_Nome->setText(pUsuario.toUpper());
    dialogoAberto() = &pDialogo;
    const int r = pDialogo.ShowModal();
    return r == nx::widgets::mrOk ? pDialogo.FIDUsuario : 0;
}

} // namespace

int T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuario)
{
    auto d = novoDialogo(pCaption);
    d->setPermissao(dashboard2() ? QStringLiteral("Login\rAdministrador") : QString());
    return executarBaseDados(*d, pUsuario);
}

bool T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuarioRequerido,
                                const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    auto d = novoDialogo(pCaption);
    QString texto;
    if (dashboard2()) {
        if (pCaption == QLatin1String("Login: Super Administrador"))
            texto = QStringLiteral("Login\rSuper Administrador");
        else if (pCaption == QLatin1String("Login: Administrador de Conflitos"))
            texto = QStringLiteral("Login\rAdministrador de Conflitos");
        else
            texto = QStringLiteral("Login\rAdministrador");
    }
    d->setPermissao(texto);
    d->FModo = Tf_LoginSecundario::TModo::Requerido;
    d->FUsuario = pUsuarioRequerido;
    d->FSenha = pSenhaRequerida;
    d->FCodigo = pCodigoRequerido;
    return d->ShowModal() == nx::widgets::mrOk;
}

int T_LoginSecundario::Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    if (dashboard2() && dialogoAberto() && dialogoAberto()->isVisible())
        return 0;
    auto d = novoDialogo(pCaption);
    d->setPermissao(dashboard2() ? TextoPermissao(QStringLiteral("Permissão:\r"), pModulo)
                                 : TextoPermissao(QStringLiteral("Permissão: "), pModulo));
    return executarBaseDados(*d, pUsuario);
}

void T_LoginSecundario::Install()
{
    TShellServicos &s = TShellServicos::Instancia();
    s.LoginSecundario = [](const TSysModulo &pModulo, const QString &pCaption) {
        return Execute(pModulo, pCaption, QString());
    };
    s.LoginCredenciais = [](const QString &pCaption, QString &pUsuario, QString &pSenha) {
        auto d = novoDialogo(pCaption);
        d->FModo = Tf_LoginSecundario::TModo::Digitado;
        d->Btn_LoginChange->setVisible(false);
        if (d->ShowModal() != nx::widgets::mrOk)
            return false;
        pUsuario = d->Ed_Nome->text();
        pSenha = d->Ed_Senha->text();
        return true;
    };
}
