#include "services/mail/forms/fCad_Email.h"

#include "common/DadosGerais.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/ConsultaNomeada.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "services/mail/Cad_Email.h"
#include "services/mail/EMail.h"
#include "services/mail/Otr_EmailApiBase.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <std::size_t N>
nx::widgets::DBComboBox *combo(QWidget *pPai, const char *pNome, const char *const (&pCaptions)[N])
{
    auto *c = new nx::widgets::DBComboBox(pPai);
    c->setObjectName(QLatin1String(pNome));
    QStringList itens;
    QStringList valores;
    for (std::size_t i = 0; i < N; ++i) {
        itens << QString::fromUtf8(pCaptions[i]);
        valores << QString::number(i);
    }
    c->setItems(itens);
    c->setValues(valores);
    return c;
}

template <typename T>
T *controle(QWidget *pPai, const char *pNome)
{
    auto *c = new T(pPai);
    c->setObjectName(QLatin1String(pNome));
    return c;
}

int usuarioAtual()
{
    return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
}

} // namespace

TfCad_Email::TfCad_Email(QWidget *parent) : nx::widgets::Form(parent)
{
    setObjectName(QStringLiteral("fCad_Email"));
    setWindowTitle(QStringLiteral("Cadastro de E-Mails"));
    auto *raiz = new QHBoxLayout(this);
    Lst_Contas = controle<QListWidget>(this, "Lst_Contas");
    Lst_Contas->setMaximumWidth(280);
    raiz->addWidget(Lst_Contas);

    auto *direita = new QVBoxLayout;
    auto *campos = new QFormLayout;
    DBEd_Codigo = controle<nx::widgets::DBEdit>(this, "DBEd_Codigo");
    DBEd_Codigo->setReadOnly(true);
    DBEd_Nome = controle<nx::widgets::DBEdit>(this, "DBEd_Nome");
    DBEd_Email = controle<nx::widgets::DBEdit>(this, "DBEd_Email");
    DBEd_Servidor = controle<nx::widgets::DBEdit>(this, "DBEd_Servidor");
    DBEd_Porta = controle<nx::widgets::DBEdit>(this, "DBEd_Porta");
    DBEd_Usuario = controle<nx::widgets::DBEdit>(this, "DBEd_Usuario");
    Ed_Senha = controle<nx::widgets::Edit>(this, "Ed_Senha");
    Ed_Senha->setEchoMode(QLineEdit::Password);
    Ed_Senha->setPlaceholderText(QStringLiteral("(inalterada)"));
    DBChk_Autenticacao = controle<nx::widgets::DBCheckBox>(this, "DBChk_Autenticacao");
    DBChk_Autenticacao->setText(QStringLiteral("Com autenticação"));
    DBCmb_TipoAutenticacao = combo(this, "DBCmb_TipoAutenticacao", CaptionEmailAutenticacao);
    DBCmb_Formato = combo(this, "DBCmb_Formato", CaptionEmailFormato);
    DBCmb_Prioridade = combo(this, "DBCmb_Prioridade", CaptionEmailPrioridade);
    DBCmb_TipoOAuth = combo(this, "DBCmb_TipoOAuth", CaptionEmailProvedor);
    DBChk_CopiaEmpresa = controle<nx::widgets::DBCheckBox>(this, "DBChk_CopiaEmpresa");
    DBChk_CopiaEmpresa->setText(QStringLiteral("Cópia oculta para a empresa"));
    DBEd_Assunto = controle<nx::widgets::DBEdit>(this, "DBEd_Assunto");
    DBMm_Assinatura = controle<nx::widgets::DBMemo>(this, "DBMm_Assinatura");
    Chk_SomenteUsuario = controle<QCheckBox>(this, "Chk_SomenteUsuario");
    Chk_SomenteUsuario->setText(QStringLiteral("Somente para o meu usuário"));
    campos->addRow(QStringLiteral("Código"), DBEd_Codigo);
    campos->addRow(QStringLiteral("Nome"), DBEd_Nome);
    campos->addRow(QStringLiteral("E-Mail"), DBEd_Email);
    campos->addRow(QStringLiteral("Servidor SMTP"), DBEd_Servidor);
    campos->addRow(QStringLiteral("Porta"), DBEd_Porta);
    campos->addRow(QStringLiteral("Usuário"), DBEd_Usuario);
    campos->addRow(QStringLiteral("Senha"), Ed_Senha);
    campos->addRow(QString(), DBChk_Autenticacao);
    campos->addRow(QStringLiteral("Autenticação"), DBCmb_TipoAutenticacao);
    campos->addRow(QStringLiteral("Provedor OAuth2"), DBCmb_TipoOAuth);
    campos->addRow(QStringLiteral("Formato"), DBCmb_Formato);
    campos->addRow(QStringLiteral("Prioridade"), DBCmb_Prioridade);
    campos->addRow(QString(), DBChk_CopiaEmpresa);
    campos->addRow(QStringLiteral("Assunto padrão"), DBEd_Assunto);
    campos->addRow(QStringLiteral("Assinatura"), DBMm_Assinatura);
    campos->addRow(QString(), Chk_SomenteUsuario);
    direita->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](QPushButton *&pBotao, const char *pNome, const QString &pTexto) {
        pBotao = controle<QPushButton>(this, pNome);
        pBotao->setText(pTexto);
        pBotao->setAutoDefault(false);
        botoes->addWidget(pBotao);
    };
    botao(Btn_Novo, "Btn_Novo", QStringLiteral("Novo [F2]"));
    botao(Btn_Editar, "Btn_Editar", QStringLiteral("Editar [F3]"));
    botao(Btn_Excluir, "Btn_Excluir", QStringLiteral("Excluir"));
    botao(Btn_Gravar, "Btn_Gravar", QStringLiteral("Gravar [F10]"));
    botao(Btn_Cancelar, "Btn_Cancelar", QStringLiteral("Cancelar [F9]"));
    botao(Btn_Testar, "Btn_Testar", QStringLiteral("Testar Conexão"));
    botao(Btn_Vincular, "Btn_Vincular", QStringLiteral("Vincular Conta"));
    direita->addLayout(botoes);
    raiz->addLayout(direita, 1);

    FCad_Email = make<TCad_Email>(this);
    const auto ligar = [this](QObject *pControle, const char *pCampo) {
        TPF_Interface::SetField(FCad_Email->DataSource(), {QLatin1String(pCampo)}, pControle);
    };
    ligar(DBEd_Codigo, "ID");
    ligar(DBEd_Nome, "NOME");
    ligar(DBEd_Email, "EMAIL");
    ligar(DBEd_Servidor, "PROVEDOR");
    ligar(DBEd_Porta, "PORTA");
    ligar(DBEd_Usuario, "USUARIO");
    ligar(DBChk_Autenticacao, "COM_AUTENTICACAO");
    ligar(DBCmb_TipoAutenticacao, "TIPO_AUTENTICACAO");
    ligar(DBCmb_Formato, "FORMATO");
    ligar(DBCmb_Prioridade, "PRIORIDADE");
    ligar(DBCmb_TipoOAuth, "TIPO_OAUTH");
    ligar(DBChk_CopiaEmpresa, "COPIA_EMPRESA");
    ligar(DBEd_Assunto, "ASSUNTO");
    ligar(DBMm_Assinatura, "ASSINATURA");

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Novo, &QPushButton::clicked, this, protegido([this] { Novo(); }));
    connect(Btn_Editar, &QPushButton::clicked, this, protegido([this] { Editar(); }));
    connect(Btn_Gravar, &QPushButton::clicked, this, protegido([this] { Gravar(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, protegido([this] { Cancelar(); }));
    connect(Btn_Excluir, &QPushButton::clicked, this, protegido([this] { Excluir(); }));
    connect(Btn_Testar, &QPushButton::clicked, this, protegido([this] { TestarConexao(); }));
    connect(Btn_Vincular, &QPushButton::clicked, this, protegido([this] { VincularConta(); }));
    connect(Lst_Contas, &QListWidget::currentRowChanged, this, protegido([this](int pLinha) {
                if (pLinha >= 0 && !EmEdicao())
                    Carregar(Lst_Contas->item(pLinha)->data(Qt::UserRole).toInt());
            }));
    CarregarLista();
    if (Lst_Contas->count() > 0)
        Lst_Contas->setCurrentRow(0);
    else
        Carregar(0);
}

bool TfCad_Email::EmEdicao() const
{
    const nx::db::DataSetState estado = FCad_Email->DtSet()->State();
    return estado == nx::db::dsEdit || estado == nx::db::dsInsert;
}

void TfCad_Email::habilitar()
{
    const bool edicao = EmEdicao();
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Gravar, Btn_Cancelar, Ed_Senha, Chk_SomenteUsuario, Btn_Vincular})
        w->setEnabled(edicao);
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Novo, Btn_Editar, Btn_Excluir, Lst_Contas})
        w->setEnabled(!edicao);
    Btn_Editar->setEnabled(!edicao && !FCad_Email->DtSet()->IsEmpty());
    Btn_Excluir->setEnabled(Btn_Editar->isEnabled());
    if (!edicao)
        Ed_Senha->clear();
}

void TfCad_Email::CarregarLista()
{
    Lst_Contas->clear();
    std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransactionGuard guarda(*tr);
    auto q = consultasql::Abrir(*tr, QStringLiteral("SELECT ID, NOME, EMAIL FROM EMAIL ORDER BY NOME"));
    for (; !q->Eof(); q->Next()) {
        auto *item = new QListWidgetItem(QStringLiteral("%1 - %2 <%3>")
                                             .arg(q->FieldByName(QStringLiteral("ID")).AsString(),
                                                  q->FieldByName(QStringLiteral("NOME")).AsString(),
                                                  q->FieldByName(QStringLiteral("EMAIL")).AsString()),
                                         Lst_Contas);
        item->setData(Qt::UserRole, q->FieldByName(QStringLiteral("ID")).AsInteger());
    }
    q->Close();
    guarda.Commit();
}

void TfCad_Email::Carregar(int pId)
{
    FCad_Email->LoadFromDB({pId});
    Chk_SomenteUsuario->setChecked(!FCad_Email->Campo(QStringLiteral("FK_SYS_USUARIO"))->IsNull());
    habilitar();
}

void TfCad_Email::Novo()
{
    Carregar(0);
    FCad_Email->Incluir();
    Chk_SomenteUsuario->setChecked(false);
    habilitar();
    DBEd_Nome->setFocus();
}

void TfCad_Email::Editar()
{
    FCad_Email->Editar();
    habilitar();
    DBEd_Nome->setFocus();
}

void TfCad_Email::Gravar()
{
    if (!Ed_Senha->text().isEmpty())
        FCad_Email->DefinirSenha(Ed_Senha->text());
    nx::db::Field *dono = FCad_Email->Campo(QStringLiteral("FK_SYS_USUARIO"));
    if (Chk_SomenteUsuario->isChecked())
        dono->setAsInteger(usuarioAtual());
    else
        dono->Clear();
    FCad_Email->Gravar();
    FCad_Email->SendToDB();
    const int id = FCad_Email->Campo(QStringLiteral("ID"))->AsInteger();
    CarregarLista();
    Carregar(id);
}

void TfCad_Email::Cancelar()
{
    FCad_Email->Cancelar();
    habilitar();
}

void TfCad_Email::Excluir()
{
    if (FCad_Email->DtSet()->IsEmpty()
        || !TPF_Mensagem::Confirmacao(QStringLiteral("Deseja excluir o e-mail \"%1\"?")
                                          .arg(FCad_Email->Campo(QStringLiteral("NOME"))->AsString())))
        return;
    FCad_Email->Excluir();
    FCad_Email->SendToDB();
    CarregarLista();
    Carregar(0);
}

void TfCad_Email::TestarConexao()
{
    TEMailConfig config = FCad_Email->ConfigAtual();
    if (!Ed_Senha->text().isEmpty())
        config.Senha = T_EMail::getControlerC(Ed_Senha->text());
    if (T_EMail::TestarConexao(config))
        TPF_Mensagem::Aviso(QStringLiteral("Conexão realizada com sucesso!"));
}

void TfCad_Email::VincularConta()
{
    const TEMailConfig config = FCad_Email->ConfigAtual();
    const std::unique_ptr<TOtr_EmailApiBase> cliente = TOtr_EmailApiBase::getInstance(config.TipoOAuth);
    cliente->ExibirProgress = true;
    QString acesso;
    QString renovacao;
    if (!cliente->Autenticar(acesso, renovacao))
        return;
    FCad_Email->DefinirTokens(acesso, renovacao);
    FCad_Email->Campo(QStringLiteral("TIPO_AUTENTICACAO"))->setAsInteger(EmailAut_Oauth2);
    if (FCad_Email->Campo(QStringLiteral("EMAIL"))->AsString().trimmed().isEmpty())
        FCad_Email->Campo(QStringLiteral("EMAIL"))->setAsString(cliente->getEmail(acesso, renovacao));
    TPF_Mensagem::Aviso(QStringLiteral("Conta vinculada. Grave o cadastro para guardar o vínculo."));
}

void TfCad_Email::keyPressEvent(QKeyEvent *event)
{
    QPushButton *botao = nullptr;
    switch (event->key()) {
    case Qt::Key_F2: botao = Btn_Novo; break;
    case Qt::Key_F3: botao = Btn_Editar; break;
    case Qt::Key_F10: botao = Btn_Gravar; break;
    case Qt::Key_F9: botao = Btn_Cancelar; break;
    default: break;
    }
    if (botao && botao->isEnabled()) {
        botao->click();
        return;
    }
    nx::widgets::Form::keyPressEvent(event);
}
