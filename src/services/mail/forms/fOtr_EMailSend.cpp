#include "services/mail/forms/fOtr_EMailSend.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/ConsultaNomeada.h"
#include "data/PF_DataBase.h"
#include "platform/widgets/Edits.h"
#include "services/consulta/PesquisaServicos.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/mail/Otr_EmailSend.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kContaPadrao = QStringLiteral("Caso não selecione nenhum, será usado um e-mail padrao");

// The select of the parties' and Google contacts' addresses; the three
// zeros are the contact-detail kind "e-mail".
const QString kSelectCadastroEmail = QStringLiteral(
    "SELECT distinct TEMP.*, (COALESCE(E_MAIL,'')||','||COALESCE(E_MAIL_ALTERNATIVO,'')) AS result_email FROM (SELECT\r"
    " cad.ID,\r'N' AS GOOGLE,\r cad.CNPJ_CPF,\r cad.RAZAO_SOCIAL,\r cad.E_MAIL,\r"
    " SUBSTRING(CAST(cad.E_MAIL_ALTERNATIVO AS VARCHAR(1000)) FROM 1 FOR 400) AS E_MAIL_ALTERNATIVO,\r cad.STATUS\r"
    " FROM cadastro cad\r UNION ALL\rSELECT\r'G'||ID,\r'S' AS GOOGLE,\r'' AS CNPJ_CPF,\rmaster.NOME AS RAZAO_SOCIAL,\r"
    "(SELECT FIRST 1 ed.DADO\r FROM EMAIL_GOOGLE_DETALHE ed\r WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID\r"
    "   AND ed.TIPO = 0\r ORDER BY ed.DADO) AS E_MAIL,\r(SELECT FIRST 1 SKIP 1 ed.DADO\r FROM EMAIL_GOOGLE_DETALHE ed\r"
    " WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID\r   AND ed.TIPO = 0\r ORDER BY ed.DADO) AS E_MAIL_ALTERNATIVO,\r"
    "1 AS STATUS\rFROM EMAIL_GOOGLE_MASTER master\rWHERE master.FK_USUARIO = :FK_USUARIO\r AND EXISTS (\rSELECT 1\rFROM EMAIL_GOOGLE_DETALHE ed\r"
    "WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID\r  AND ed.TIPO = 0\r)\r) AS temp");

nx::widgets::ButtonEdit *botaoEdicao(QWidget *pPai, const char *pNome)
{
    auto *e = new nx::widgets::ButtonEdit(pPai);
    e->setObjectName(QLatin1String(pNome));
    return e;
}

QVariant primeiro(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores)
{
    TAbsTransactionGuard guarda(pTr);
    auto q = consultasql::Abrir(pTr, pSQL, pValores);
    const QVariant r = q->Eof() ? QVariant() : consultasql::Valor(*q, q->FieldNames().value(0));
    q->Close();
    guarda.Commit();
    return r;
}

int usuarioAtual()
{
    return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
}


} // namespace

// ---------------------------------------------------------------- dialog

std::function<QString(QWidget *)> &TfOtr_EMailSend::EscolherArquivo()
{
    static std::function<QString(QWidget *)> escolher = [](QWidget *pPai) {
        return QFileDialog::getOpenFileName(pPai, QStringLiteral("Informe o Anexo que deseja adicionar ao e-mail"),
                                            QDir::homePath(), QStringLiteral("Todos arquivos (*.*) (*)"));
    };
    return escolher;
}

TfOtr_EMailSend::TfOtr_EMailSend(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_EMailSend"));
    setWindowTitle(QStringLiteral("E-Mail"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    BtnEd_EMailDe = botaoEdicao(this, "BtnEd_EMailDe");
    Lbl_Email = new QLabel(QStringLiteral("Caso nao selecione nenhum, sera usado um e-mail padrao"), this);
    Lbl_Email->setObjectName(QStringLiteral("Lbl_Email"));
    auto *de = new QHBoxLayout;
    de->addWidget(BtnEd_EMailDe);
    de->addWidget(Lbl_Email, 1);
    campos->addRow(QStringLiteral("De"), de);
    BtnEd_EMailPara = botaoEdicao(this, "BtnEd_EMailPara");
    campos->addRow(QStringLiteral("Para"), BtnEd_EMailPara);
    Ed_Assunto = new nx::widgets::Edit(this);
    Ed_Assunto->setObjectName(QStringLiteral("Ed_Assunto"));
    campos->addRow(QStringLiteral("Assunto"), Ed_Assunto);
    BtnEd_CopiaPara = botaoEdicao(this, "BtnEd_CopiaPara");
    campos->addRow(QStringLiteral("Com Cópia"), BtnEd_CopiaPara);
    raiz->addLayout(campos);

    Pnl_Anexo = new QWidget(this);
    Pnl_Anexo->setObjectName(QStringLiteral("Pnl_Anexo"));
    Pnl_Anexo->setFixedHeight(48);
    auto *anexo = new QFormLayout(Pnl_Anexo);
    anexo->setContentsMargins(0, 0, 0, 0);
    BtnEd_Anexo = botaoEdicao(Pnl_Anexo, "BtnEd_Anexo");
    anexo->addRow(QStringLiteral("Anexo"), BtnEd_Anexo);
    raiz->addWidget(Pnl_Anexo);

    Pnl_Mensagem = new QWidget(this);
    Pnl_Mensagem->setObjectName(QStringLiteral("Pnl_Mensagem"));
    Pnl_Mensagem->setFixedHeight(220);
    auto *mensagem = new QVBoxLayout(Pnl_Mensagem);
    mensagem->setContentsMargins(0, 0, 0, 0);
    mensagem->addWidget(new QLabel(QStringLiteral("Mensagem"), Pnl_Mensagem));
    Mm_Mensagem = new QPlainTextEdit(Pnl_Mensagem);
    Mm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    mensagem->addWidget(Mm_Mensagem);
    raiz->addWidget(Pnl_Mensagem);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_1 = new QPushButton(QStringLiteral("Enviar"), this);
    Btn_1->setObjectName(QStringLiteral("Btn_1"));
    Btn_2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_2->setObjectName(QStringLiteral("Btn_2"));
    for (QPushButton *b : {Btn_1, Btn_2}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    SetBotoesPadrao(nullptr, Btn_2);
    resize(640, 470);

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_1, &QPushButton::clicked, this, protegido([this] { Enviar(); }));
    connect(Btn_2, &QPushButton::clicked, this, [this] { close(); });
    BtnEd_EMailDe->Button()->OnButtonClick = protegido([this] { escolherDe(); });
    BtnEd_EMailPara->Button()->OnButtonClick = protegido([this] { escolherPara(); });
    BtnEd_CopiaPara->Button()->OnButtonClick = protegido([this] { escolherCopia(); });
    BtnEd_Anexo->Button()->OnButtonClick = protegido([this] {
        const QString arquivo = EscolherArquivo()(this);
        if (!arquivo.isEmpty())
            BtnEd_Anexo->setText(arquivo);
    });
    BtnEd_EMailDe->installEventFilter(this);
    BtnEd_Anexo->installEventFilter(this);

    FEmailSend = make<TOtr_EmailSend>(this);
    FTrans = new TAbsTransaction(this);
    FTrans->setAbsDataBase(TBaseDadosPadrao::BD());
}

TfOtr_EMailSend::~TfOtr_EMailSend()
{
    try {
        if (FTrans->Active())
            FTrans->Commit();
    } catch (...) {
    }
}

bool TfOtr_EMailSend::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == BtnEd_EMailDe || watched == BtnEd_Anexo))
        TExcecaoAplicacao::Despachar(this, [&] {
            if (watched == BtnEd_EMailDe)
                SairEMailDe();
            else
                SairAnexo();
            return true;
        });
    return TModalEscurecer::eventFilter(watched, event);
}

void TfOtr_EMailSend::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    QVariant conta = primeiro(*FTrans, QStringLiteral("SELECT FIRST 1 ID FROM EMAIL WHERE FK_SYS_USUARIO = :USUARIO"),
                              {{QStringLiteral("USUARIO"), usuarioAtual()}});
    if (conta.isNull())
        conta = primeiro(*FTrans, QStringLiteral("SELECT FIRST 1 FK_EMAIL_PADRAO FROM PARAMETROS"), {});
    if (!conta.isNull()) {
        BtnEd_EMailDe->setText(conta.toString());
        SairEMailDe();
    }
    for (QWidget *painel : {Pnl_Anexo, Pnl_Mensagem})
        if (painel->isHidden())
            resize(width(), height() - painel->height());
}

void TfOtr_EMailSend::SairEMailDe()
{
    bool numero = false;
    const int id = BtnEd_EMailDe->text().trimmed().toInt(&numero);
    QVariantList linha;
    if (numero) {
        TAbsTransactionGuard guarda(*FTrans);
        auto q = consultasql::Abrir(*FTrans,
                                    QStringLiteral("SELECT EMAIL, ASSUNTO, ASSINATURA FROM EMAIL WHERE ID = :ID AND "
                                                   "((FK_SYS_USUARIO = :USUARIO)  or  (FK_SYS_USUARIO is null))"),
                                    {{QStringLiteral("ID"), id}, {QStringLiteral("USUARIO"), usuarioAtual()}});
        if (!q->Eof())
            for (const char *campo : {"EMAIL", "ASSUNTO", "ASSINATURA"})
                linha << consultasql::Valor(*q, QLatin1String(campo));
        q->Close();
        guarda.Commit();
    }
    if (linha.isEmpty()) {
        Lbl_Email->setText(kContaPadrao);
        BtnEd_EMailDe->clear();
        return;
    }
    Lbl_Email->setText(linha[0].toString());
    if (!linha[1].isNull() && !FEnviaEmailHTML)
        Ed_Assunto->setText(linha[1].toString());
    const QString assinatura = linha[2].toString();
    if (Mm_Mensagem->toPlainText().isEmpty() || Mm_Mensagem->toPlainText() == FAssinatura)
        Mm_Mensagem->setPlainText(assinatura);
    FAssinatura = assinatura;
}

void TfOtr_EMailSend::SairAnexo()
{
    const QString caminho = BtnEd_Anexo->text();
    if (FMultAnexo || caminho.isEmpty() || QFileInfo::exists(caminho))
        return;
    BtnEd_Anexo->clear();
    throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
}

void TfOtr_EMailSend::escolherDe()
{
    const int id = TOtr_EMailSendClass::PesquisaEMail();
    if (id != 0)
        TPF_Interface::SetValue(BtnEd_EMailDe, id);
    SairEMailDe();
}

void TfOtr_EMailSend::escolherPara()
{
    const TEmailRecord r = TOtr_EMailSendClass::PesquisaCadastroEMail();
    TPF_Interface::SetValue(BtnEd_EMailPara, r.Email);
    if (!r.EmailAlternativo.isEmpty())
        TPF_Interface::SetValue(BtnEd_CopiaPara, r.EmailAlternativo);
}

void TfOtr_EMailSend::escolherCopia()
{
    TPF_Interface::SetValue(BtnEd_CopiaPara, TOtr_EMailSendClass::PesquisaCadastroEMail().Email);
}

void TfOtr_EMailSend::Enviar()
{
    if (BtnEd_EMailPara->text().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o Campo \"Para\""));
    if (Ed_Assunto->text().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o \"Assunto\""));
    if (Pnl_Anexo->isVisible() && BtnEd_Anexo->text().isEmpty()
        && !TPF_Mensagem::Confirmacao(QStringLiteral("Deseja enviar email sem anexo?")))
        return;
    if (Mm_Mensagem->toPlainText().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o corpo da mensagem"));
    FEmailSend->EMailDeId = BtnEd_EMailDe->text().trimmed().toInt();
    FEmailSend->EMailPara = BtnEd_EMailPara->text();
    FEmailSend->CopiaPara = BtnEd_CopiaPara->text();
    FEmailSend->Assunto = Ed_Assunto->text();
    FEmailSend->Mensagem = Mm_Mensagem->toPlainText();
    if (FEnviaEmailHTML)
        FEmailSend->Formato = EmailFor_TEXTO_HTML;
    if (!FMensagemHTML.trimmed().isEmpty()) {
        FEmailSend->Formato = EmailFor_TEXTO_HTML;
        FEmailSend->Mensagem = QString(FMensagemHTML).replace(QLatin1String("{{Mensagem}}"), Mm_Mensagem->toPlainText());
    }
    FEmailSend->Anexo.clear();
    if (FMultAnexo)
        FEmailSend->Anexo = BtnEd_Anexo->text().split(QLatin1Char(','));
    else if (!BtnEd_Anexo->text().isEmpty())
        FEmailSend->Anexo << BtnEd_Anexo->text();
    if (FEmailSend->Execute()) {
        TPF_Mensagem::Aviso(QStringLiteral("Email Enviado!"));
        accept();
    }
}

// ---------------------------------------------------------------- class methods

void TOtr_EMailSendClass::SendEmail(const QString &pAnexo, const QString &pDestinatario, const QString &pMensagemHtml)
{
    if (!QFileInfo::exists(pAnexo))
        throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    TfOtr_EMailSend dialogo(QApplication::activeWindow());
    dialogo.BtnEd_Anexo->setText(pAnexo);
    dialogo.BtnEd_Anexo->setEnabled(false);
    if (!pDestinatario.isEmpty())
        dialogo.BtnEd_EMailPara->setText(pDestinatario);
    if (!pMensagemHtml.isEmpty())
        dialogo.FMensagemHTML = pMensagemHtml;
    dialogo.ShowModal();
}

void TOtr_EMailSendClass::SendEmailMultAnexo(const QStringList &pAnexo, const QString &pDestinatario)
{
    for (const QString &a : pAnexo)
        if (!QFileInfo::exists(a))
            throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!"));
    TfOtr_EMailSend dialogo(QApplication::activeWindow());
    dialogo.FMultAnexo = true;
    dialogo.BtnEd_Anexo->setText(pAnexo.join(QLatin1Char(',')));
    dialogo.BtnEd_Anexo->setEnabled(false);
    if (!pDestinatario.isEmpty())
        dialogo.BtnEd_EMailPara->setText(pDestinatario);
    dialogo.ShowModal();
}

void TOtr_EMailSendClass::SendEmailHTML(const QString &pDestinatario, const QString &pAssunto,
                                        const QString &pLayoutHTML, bool pExibeAnexo, bool pExibeMensagem)
{
    TfOtr_EMailSend dialogo(QApplication::activeWindow());
    dialogo.FEnviaEmailHTML = true;
    dialogo.Pnl_Anexo->setVisible(pExibeAnexo);
    dialogo.Pnl_Mensagem->setVisible(pExibeMensagem);
    if (!pDestinatario.isEmpty())
        dialogo.BtnEd_EMailPara->setText(pDestinatario);
    if (!pAssunto.isEmpty())
        dialogo.Ed_Assunto->setText(pAssunto);
    if (!pLayoutHTML.isEmpty())
        dialogo.Mm_Mensagem->setPlainText(pLayoutHTML);
    dialogo.ShowModal();
}

void TOtr_EMailSendClass::NovoEmail()
{
    TfOtr_EMailSend dialogo(QApplication::activeWindow());
    dialogo.ShowModal();
}

int TOtr_EMailSendClass::PesquisaEMail()
{
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta de E-Mails");
    d.Select = QStringLiteral("select * from EMAIL");
    d.Condicao = TLookupCondicao(QStringLiteral("(( FK_SYS_USUARIO = :USUARIO )  or  ( FK_SYS_USUARIO is null ))"),
                                 {{QStringLiteral("USUARIO"), usuarioAtual()}});
    d.Ordem = QStringLiteral("NOME");
    d.CampoResultado = QStringLiteral("ID");
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 50},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), 200},
                 {QStringLiteral("E-Mail"), QStringLiteral("EMAIL"), 260}};
    d.Filtros = {{QStringLiteral("Nome"), QStringLiteral("NOME")}, {QStringLiteral("Código"), QStringLiteral("ID"), true}};
    return TPesquisaServicos::Executar(d).toInt();
}

TEmailRecord TOtr_EMailSendClass::PesquisaCadastroEMail(const QString &pWhere)
{
    TOtr_GoogleAPI::getInstance()->SincronizarSeVinculado(usuarioAtual());
    QString condicao = pWhere;
    TPF_DataBase::FiltraNro(condicao, QStringLiteral("temp.STATUS"), 1, Igual);
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta");
    d.Select = kSelectCadastroEmail;
    // Only the current user's Google contacts.
    d.Condicao = TLookupCondicao(condicao, {{QStringLiteral("FK_USUARIO"), usuarioAtual()}});
    d.Ordem = QStringLiteral("RAZAO_SOCIAL");
    d.CampoResultado = QStringLiteral("result_email");
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                 {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110},
                 {QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260},
                 {QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), 260},
                 {QStringLiteral("E-Mail Alt"), QStringLiteral("E_MAIL_ALTERNATIVO"), 260}};
    d.Filtros = {{QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL")},
                 {QStringLiteral("E-Mail"), QStringLiteral("E_MAIL")},
                 {QStringLiteral("Código"), QStringLiteral("ID")},
                 {QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), false, QStringLiteral("999.999.999-99;1; ")},
                 {QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), false, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ")}};
    d.DestacarEmailGoogle = true;
    const QString resultado = TPesquisaServicos::Executar(d).toString();
    TEmailRecord r;
    if (resultado.trimmed().isEmpty())
        return r;
    const QStringList partes = resultado.split(QLatin1Char(','));
    r.Email = partes.value(0);
    if (partes.size() >= 2)
        r.EmailAlternativo = partes.value(1);
    return r;
}
