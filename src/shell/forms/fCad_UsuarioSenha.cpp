#include "shell/forms/fCad_UsuarioSenha.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "shell/Cad_Usuario.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/SenhaUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

nx::widgets::Edit *senha(QWidget *pPai, const char *pNome)
{
    auto *e = new nx::widgets::Edit(pPai);
    e->setObjectName(QLatin1String(pNome));
    e->setEchoMode(QLineEdit::Password);
    e->setCharCase(nx::widgets::ecUpperCase);
    return e;
}

} // namespace

TfCad_UsuarioSenha::TfCad_UsuarioSenha(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fCad_UsuarioSenha"));
    setWindowTitle(QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(307, 168);

    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    DBEd_Codigo = new nx::widgets::DBEdit(this);
    DBEd_Codigo->setObjectName(QStringLiteral("DBEd_Codigo"));
    DBEd_Codigo->setReadOnly(true);
    DBEd_Nome = new nx::widgets::DBEdit(this);
    DBEd_Nome->setObjectName(QStringLiteral("DBEd_Nome"));
    DBEd_Nome->setCharCase(nx::widgets::ecUpperCase);
    DBEd_Nome->setEnabled(false);
    Ed_SenhaAntiga = senha(this, "Ed_SenhaAntiga");
    Ed_SenhaNova = senha(this, "Ed_SenhaNova");
    Ed_confirmacao = senha(this, "Ed_confirmacao");
    campos->addRow(QStringLiteral("Código "), DBEd_Codigo);
    campos->addRow(QStringLiteral("Usuário "), DBEd_Nome);
    campos->addRow(QStringLiteral("Antiga Senha "), Ed_SenhaAntiga);
    campos->addRow(QStringLiteral("Nova Senha "), Ed_SenhaNova);
    campos->addRow(QStringLiteral("Confirmação "), Ed_confirmacao);
    raiz->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    Btn_Editar = new QPushButton(QStringLiteral("Editar [F3]"), this);
    Btn_Editar->setObjectName(QStringLiteral("Btn_Editar"));
    Btn_Gravar = new QPushButton(QStringLiteral("Gravar [F10]"), this);
    Btn_Gravar->setObjectName(QStringLiteral("Btn_Gravar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar [F9]"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    for (QPushButton *b : {Btn_Editar, Btn_Gravar, Btn_Cancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    lbl_MsgPdvPAFNFce = new QLabel(QStringLiteral("[MENU FISCAL INACESSÍVEL NESTA TELA]"), this);
    lbl_MsgPdvPAFNFce->setObjectName(QStringLiteral("lbl_MsgPdvPAFNFce"));
    nx::widgets::setTag(lbl_MsgPdvPAFNFce, -999);
    lbl_MsgPdvPAFNFce->setVisible(false);
    raiz->addWidget(lbl_MsgPdvPAFNFce);

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Editar, &QPushButton::clicked, this, protegido([this] { Editar(); }));
    connect(Btn_Gravar, &QPushButton::clicked, this, protegido([this] { Gravar(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, protegido([this] { Cancelar(); }));

    FCad_Usuario = make<TCad_Usuario>(this);
    TPF_Interface::SetField(FCad_Usuario->DataSource(), {QStringLiteral("ID")}, DBEd_Codigo);
    TPF_Interface::SetField(FCad_Usuario->DataSource(), {QStringLiteral("NOME")}, DBEd_Nome);
    HabilitaForm(false);
    carregar();
    TPF_Interface::SetupInterface(this);
}

void TfCad_UsuarioSenha::INICIALIZAR()
{
    if (QCoreApplication::applicationName().toUpper() == QLatin1String("PDV"))
        TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_UsuarioSenha"), QStringLiteral("FuncUsuarioAlterarSenhaPDV"));
}

void TfCad_UsuarioSenha::carregar() { FCad_Usuario->LoadFromDB({DadosGerais->UsuarioAtual().OldID}); }

bool TfCad_UsuarioSenha::EmEdicao() const
{
    const nx::db::DataSetState estado = FCad_Usuario->DtSet()->State();
    return estado == nx::db::dsEdit || estado == nx::db::dsInsert;
}

void TfCad_UsuarioSenha::LimpaEdits()
{
    Ed_SenhaAntiga->clear();
    Ed_SenhaNova->clear();
    Ed_confirmacao->clear();
}

void TfCad_UsuarioSenha::HabilitaForm(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    for (QWidget *w : {static_cast<QWidget *>(Btn_Gravar), static_cast<QWidget *>(Btn_Cancelar),
                       static_cast<QWidget *>(Ed_SenhaAntiga), static_cast<QWidget *>(Ed_SenhaNova),
                       static_cast<QWidget *>(Ed_confirmacao)})
        w->setEnabled(pEnabled);
    DBEd_Nome->setEnabled(false);
    LimpaEdits();
}

void TfCad_UsuarioSenha::Editar()
{
    if (FCad_Usuario->DtSet()->IsEmpty())
        return;
    HabilitaForm(true);
    FCad_Usuario->Editar();
    Ed_SenhaAntiga->setFocus();
}

void TfCad_UsuarioSenha::Gravar()
{
    if (!Btn_Gravar->isEnabled())
        return;
    const auto campo = [this](const char *pNome) { return FCad_Usuario->Campo(QLatin1String(pNome))->AsVariant(); };
    if (!TSenhaUsuario::Confere(campo("NEW_TIPO_SENHA"), campo("NEW_SALT"), campo("NEW_SENHA"), campo("SENHA"),
                                Ed_SenhaAntiga->text())) {
        Ed_SenhaAntiga->setFocus();
        throw TExceptionValidacao(QStringLiteral("Senha Antiga não corresponde com a cadastrada !"));
    }
    const QString nova = Ed_SenhaNova->text();
    if (nova != Ed_confirmacao->text()) {
        Ed_SenhaNova->setFocus();
        throw TExceptionValidacao(QStringLiteral("Senha nova diferente da Confirmação !"));
    }
    const QString erro = TSenhaUsuario::ValidaNovaSenha(nova);
    if (!erro.isEmpty()) {
        Ed_SenhaNova->setFocus();
        throw TExceptionValidacao(erro);
    }
    FCad_Usuario->Editar();
    FCad_Usuario->Campo(QStringLiteral("NEW_SENHA"))->setText(nova);
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    carregar();
    HabilitaForm(false);
    TPF_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
}

void TfCad_UsuarioSenha::Cancelar()
{
    FCad_Usuario->Cancelar();
    carregar();
    HabilitaForm(false);
}

void TfCad_UsuarioSenha::keyPressEvent(QKeyEvent *event)
{
    auto protegido = [this](auto f) {
        TExcecaoAplicacao::Despachar(this, [&] {
            f();
            return true;
        });
    };
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F3:
        if (Btn_Editar->isEnabled())
            protegido([this] { Editar(); });
        return;
    case Qt::Key_F9:
        if (Btn_Cancelar->isEnabled())
            protegido([this] { Cancelar(); });
        return;
    case Qt::Key_F10:
        if (Btn_Gravar->isEnabled())
            protegido([this] { Gravar(); });
        return;
    default:
        TModalEscurecer::keyPressEvent(event);
    }
}

void TfCad_UsuarioSenha::done(int r)
{
    // Closing is refused while the password is being edited.
    if (EmEdicao())
        return;
    TModalEscurecer::done(r);
}
