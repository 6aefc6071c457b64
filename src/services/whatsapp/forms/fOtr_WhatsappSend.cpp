#include "services/whatsapp/forms/fOtr_WhatsappSend.h"

#include "common/DadosGerais.h"
#include "data/PF_DataBase.h"
#include "platform/widgets/Edits.h"
#include "services/consulta/PesquisaServicos.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/whatsapp/Otr_WhatsappSend.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "util/PF_String.h"
#include "util/PF_Validacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSelectWhatsapp = QStringLiteral(
    "SELECT * FROM (SELECT\r'N' GOOGLE,\rCad.STATUS,\rCad.ID, Cad.CNPJ_CPF, Cad.RAZAO_SOCIAL, Ce.WHATSAPP\r"
    "FROM CADASTRO Cad\rINNER JOIN CADASTRO_ENDERECO Ce ON  (Cad.ID = Ce.FK_CADASTRO)\rAND (Ce.TIPO_ENDERECO = 0)\r"
    "AND ((NOT(Ce.WHATSAPP IS NULL)) AND (TRIM(Ce.WHATSAPP) <> ''))\runion all\rselect\r'S' GOOGLE,\r1 AS STATUS,\r"
    "'G'||detalhe.ID ID,\r'' CNPJ_CPF,\rmaster.NOME RAZAO_SOCIAL,\rdetalhe.DADO WHATSAPP\r"
    "FROM EMAIL_GOOGLE_DETALHE detalhe\rinner join EMAIL_GOOGLE_MASTER master on master.ID = detalhe.FK_EMAIL_GOOGLE_MASTER\r"
    "where detalhe.tipo = 1 and detalhe.DADO is not null and TRIM(detalhe.DADO) <> ''\r"
    "and master.FK_USUARIO = :FK_USUARIO )");

bool teclaDeNumero(const QKeyEvent *pTecla)
{
    const QString texto = pTecla->text();
    if (texto.isEmpty() || pTecla->key() == Qt::Key_Backspace || !texto.at(0).isPrint())
        return true;
    const QChar c = texto.at(0);
    return c.isDigit() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('-');
}

} // namespace

TfOtr_WhatsappSend::TfOtr_WhatsappSend(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_WhatsappSend"));
    setWindowTitle(QStringLiteral("WhatsApp"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("WhatsApp"), this));
    BtnEd_Whatsapp = new nx::widgets::ButtonEdit(this);
    BtnEd_Whatsapp->setObjectName(QStringLiteral("BtnEd_Whatsapp"));
    layout->addWidget(BtnEd_Whatsapp);
    Lbl_Whatsapp = new QLabel(QStringLiteral("Se deixar em branco, você poderá escolher um contato da sua lista"), this);
    Lbl_Whatsapp->setObjectName(QStringLiteral("Lbl_Whatsapp"));
    layout->addWidget(Lbl_Whatsapp);
    layout->addWidget(new QLabel(QStringLiteral("Mensagem"), this));
    Mm_Mensagem = new QPlainTextEdit(this);
    Mm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    layout->addWidget(Mm_Mensagem, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    layout->addWidget(ProgressBar1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Enviar = new QPushButton(QStringLiteral("OK"), this);
    Btn_Enviar->setObjectName(QStringLiteral("Btn_Enviar"));
    Btn_Fechar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    for (QPushButton *b : {Btn_Enviar, Btn_Fechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    SetBotoesPadrao(nullptr, Btn_Fechar);
    resize(460, 360);

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Enviar, &QPushButton::clicked, this, protegido([this] { Enviar(); }));
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { close(); });
    BtnEd_Whatsapp->Button()->OnButtonClick = protegido([this] { PesquisarNumero(); });
    BtnEd_Whatsapp->installEventFilter(this);
    connect(Mm_Mensagem, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = Mm_Mensagem->toPlainText();
        if (isVisible() && texto.size() > TamanhoMensagem) {
            const QSignalBlocker bloqueio(Mm_Mensagem);
            Mm_Mensagem->setPlainText(texto.left(TamanhoMensagem));
            Mm_Mensagem->moveCursor(QTextCursor::End);
        }
    });

    FWhatsappSend = make<TOtr_WhatsappSend>(this);
    FWhatsappSend->FProgressBar = ProgressBar1;
}

bool TfOtr_WhatsappSend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BtnEd_Whatsapp) {
        if (event->type() == QEvent::KeyPress && !teclaDeNumero(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::FocusOut)
            SairNumero();
    }
    return TModalEscurecer::eventFilter(watched, event);
}

void TfOtr_WhatsappSend::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    BtnEd_Whatsapp->setFocus();
    const QString texto = Mm_Mensagem->toPlainText();
    if (texto.size() > TamanhoMensagem - 1)
        Mm_Mensagem->setPlainText(texto.left(TamanhoMensagem - 1));
}

void TfOtr_WhatsappSend::SairNumero()
{
    if (!BtnEd_Whatsapp->text().trimmed().isEmpty())
        BtnEd_Whatsapp->setText(TPF_Validacao::FoneSetMask(BtnEd_Whatsapp->text()));
}

void TfOtr_WhatsappSend::PesquisarNumero()
{
    const QString numero = TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    TPF_Interface::SetValue(BtnEd_Whatsapp, numero);
    if (BtnEd_Whatsapp->hasFocus())
        focusNextChild();
}

void TfOtr_WhatsappSend::Enviar()
{
    QString texto = Mm_Mensagem->toPlainText();
    if (!FMensagemAMais.trimmed().isEmpty())
        texto += QLatin1Char('\r') + FMensagemAMais;
    FWhatsappSend->Numero = TPF_String::GetNumber(BtnEd_Whatsapp->text());
    FWhatsappSend->Mensagem = texto;
    Btn_Enviar->setEnabled(false);
    Btn_Fechar->setEnabled(false);
    struct TReabilitar {
        TfOtr_WhatsappSend *D;
        ~TReabilitar()
        {
            D->Btn_Enviar->setEnabled(true);
            D->Btn_Fechar->setEnabled(true);
        }
    } reabilitar{this};
    FWhatsappSend->Execute();
    accept();
}

// ---------------------------------------------------------------- class methods

QString TOtr_WhatsAppSendClass::NormalizarTexto(const QString &pTexto)
{
    QString texto = pTexto;
    while (texto.contains(QLatin1String("  ")))
        texto.replace(QLatin1String("  "), QLatin1String(" "));
    texto.remove(QLatin1Char('\n'));
    texto.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    return texto;
}

void TOtr_WhatsAppSendClass::SendWhatsapp(const nx::report::Document &pRelatorio, const QString &pRelatorioNome,
                                          const QString &pMensagemAMais)
{
    TfOtr_WhatsappSend dialogo(QApplication::activeWindow());
    dialogo.FWhatsappSend->Anexos << TOtr_WhatsappSend::TppViewerToPdf(pRelatorio);
    dialogo.Mm_Mensagem->appendPlainText(QStringLiteral("Visualize o relatório: ") + pRelatorioNome);
    if (!pMensagemAMais.isEmpty())
        dialogo.FMensagemAMais = pMensagemAMais;
    dialogo.ShowModal();
}

void TOtr_WhatsAppSendClass::SendWhatsappArquivos(const QString &pMensagem, const QStringList &pAnexos,
                                                  const QString &pNumeroWhats)
{
    TfOtr_WhatsappSend dialogo(QApplication::activeWindow());
    dialogo.FWhatsappSend->Anexos = pAnexos;
    dialogo.BtnEd_Whatsapp->setText(pNumeroWhats);
    dialogo.SairNumero();
    dialogo.Mm_Mensagem->setPlainText(NormalizarTexto(pMensagem));
    dialogo.ShowModal();
}

QString TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp(const QString &pWhere)
{
    TOtr_GoogleAPI::getInstance()->SincronizarSeVinculado(DadosGerais ? DadosGerais->UsuarioAtual().ID : 0);
    QString condicao = pWhere;
    TPF_DataBase::FiltraNro(condicao, QStringLiteral("STATUS"), 1, Igual);
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta de WhatsApp de Cadastros");
    d.Select = kSelectWhatsapp;
    // Only the current user's Google contacts.
    d.Condicao = TLookupCondicao(condicao, {{QStringLiteral("FK_USUARIO"), DadosGerais ? DadosGerais->UsuarioAtual().ID : 0}});
    d.Ordem = QStringLiteral("RAZAO_SOCIAL");
    d.CampoResultado = QStringLiteral("WHATSAPP");
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                 {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110},
                 {QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260},
                 {QStringLiteral("WhatsApp"), QStringLiteral("WHATSAPP"), 100}};
    d.Filtros = {{QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL")},
                 {QStringLiteral("Código"), QStringLiteral("ID")},
                 {QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), false, QStringLiteral("999.999.999-99;1; ")},
                 {QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), false, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ")}};
    d.DestacarEmailGoogle = true;
    return TPesquisaServicos::Executar(d).toString();
}
