#include "services/google/forms/fOtr_GoogleDriveSend.h"

#include "common/DadosGerais.h"
#include "platform/widgets/IconFont.h"
#include "services/google/Otr_GoogleAPI.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSemLogin = QStringLiteral("Não foi possível realizar o login no google");
constexpr uint kLigado = 0xF205;
constexpr uint kDesligado = 0xF204;

int usuarioAtual()
{
    return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
}

QWidget *topo(QWidget *pPai, const QString &pTitulo, QPushButton *&pFechar)
{
    auto *painel = new QWidget(pPai);
    painel->setObjectName(QStringLiteral("Pnl_Topo"));
    painel->setAutoFillBackground(true);
    auto *linha = new QHBoxLayout(painel);
    auto *titulo = new QLabel(pTitulo, painel);
    titulo->setFont(QFont(QStringLiteral("Roboto Lt"), 14));
    linha->addWidget(titulo, 1);
    pFechar = new QPushButton(QStringLiteral("X"), painel);
    pFechar->setObjectName(QStringLiteral("Btn_Fechar"));
    pFechar->setFlat(true);
    linha->addWidget(pFechar);
    return painel;
}

} // namespace

TfOtr_GoogleDriveSend::TfOtr_GoogleDriveSend(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_GoogleDriveSend"));
    setWindowTitle(QStringLiteral("Google Drive"));
    auto *layout = new QVBoxLayout(this);
    Pnl_Topo = topo(this, QStringLiteral("Google Drive"), Btn_Fechar);
    layout->addWidget(Pnl_Topo);

    Img_User = new QLabel(this);
    Img_User->setObjectName(QStringLiteral("Img_User"));
    Img_User->setFixedSize(64, 64);
    Img_User->setScaledContents(true);
    layout->addWidget(Img_User, 0, Qt::AlignHCenter);
    Lbl_Nome = new QLabel(QStringLiteral("Nome Teste"), this);
    Lbl_Nome->setObjectName(QStringLiteral("Lbl_Nome"));
    Lbl_Email = new QLabel(QStringLiteral("Email"), this);
    Lbl_Email->setObjectName(QStringLiteral("Lbl_Email"));
    for (QLabel *l : {Lbl_Nome, Lbl_Email}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }

    layout->addWidget(new QLabel(QStringLiteral("Arquivo"), this));
    Mm_Arquivo = new QPlainTextEdit(QStringLiteral("Arquivo.txt"), this);
    Mm_Arquivo->setObjectName(QStringLiteral("Mm_Arquivo"));
    Mm_Arquivo->setFrameShape(QFrame::NoFrame);
    Mm_Arquivo->setEnabled(false);
    Mm_Arquivo->installEventFilter(this);
    connect(Mm_Arquivo, &QPlainTextEdit::textChanged, this, [this] { ajustarAltura(); });
    layout->addWidget(Mm_Arquivo);

    auto *opcoes = new QHBoxLayout;
    Btn_RenomearArquivo = new QPushButton(QStringLiteral("Renomear"), this);
    Btn_RenomearArquivo->setObjectName(QStringLiteral("Btn_RenomearArquivo"));
    Btn_RenomearArquivo->setFlat(true);
    QFont sublinhado = Btn_RenomearArquivo->font();
    sublinhado.setUnderline(true);
    Btn_RenomearArquivo->setFont(sublinhado);
    opcoes->addWidget(Btn_RenomearArquivo);
    opcoes->addStretch();
    Chk_AbrirNavegador = new QPushButton(this);
    Chk_AbrirNavegador->setObjectName(QStringLiteral("Chk_AbrirNavegador"));
    Chk_AbrirNavegador->setFlat(true);
    Chk_AbrirNavegador->setFont(nx::widgets::IconFont::font(16));
    opcoes->addWidget(Chk_AbrirNavegador);
    opcoes->addWidget(new QLabel(QStringLiteral("Abrir o navegador ao finalizar"), this));
    layout->addLayout(opcoes);

    auto *botoes = new QHBoxLayout;
    Btn_AlterarConta = new QPushButton(QStringLiteral("Trocar Conta"), this);
    Btn_AlterarConta->setObjectName(QStringLiteral("Btn_AlterarConta"));
    Btn_Enviar = new QPushButton(QStringLiteral("Enviar"), this);
    Btn_Enviar->setObjectName(QStringLiteral("Btn_Enviar"));
    botoes->addWidget(Btn_AlterarConta);
    botoes->addWidget(Btn_Enviar);
    layout->addLayout(botoes);
    Pnl_Enviando = new QLabel(QStringLiteral("Enviando Arquivo..."), this);
    Pnl_Enviando->setObjectName(QStringLiteral("Pnl_Enviando"));
    Pnl_Enviando->setVisible(false);
    layout->addWidget(Pnl_Enviando);
    resize(380, 420);

    auto protegido = [this](auto f) { return TExcecaoAplicacao::Protegido(this, std::move(f)); };
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_RenomearArquivo, &QPushButton::clicked, this, protegido([this] { Renomear(); }));
    connect(Chk_AbrirNavegador, &QPushButton::clicked, this, [this] { setAbrirNavegador(!AbrirNavegador()); });
    connect(Btn_Enviar, &QPushButton::clicked, this, protegido([this] { Enviar(); }));
    connect(Btn_AlterarConta, &QPushButton::clicked, this, protegido([this] { TrocarConta(); }));
    setAbrirNavegador(true);
}

bool TfOtr_GoogleDriveSend::AbrirNavegador() const
{
    return Chk_AbrirNavegador->toolTip() == QLatin1String("1");
}

void TfOtr_GoogleDriveSend::setAbrirNavegador(bool pValor)
{
    Chk_AbrirNavegador->setToolTip(pValor ? QStringLiteral("1") : QStringLiteral("0"));
    Chk_AbrirNavegador->setText(nx::widgets::IconFont::glyph(pValor ? kLigado : kDesligado));
}

bool TfOtr_GoogleDriveSend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Mm_Arquivo && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            return true;
    }
    return TModal::eventFilter(watched, event);
}

void TfOtr_GoogleDriveSend::ajustarAltura()
{
    Mm_Arquivo->setFixedHeight(qMax(1, Mm_Arquivo->document()->blockCount()) * 25);
}

bool TfOtr_GoogleDriveSend::mostrarConta()
{
    TOtr_GoogleAPI *google = TOtr_GoogleAPI::getInstance();
    if (!google->LoadPerfil())
        return false;
    QPalette paleta = Pnl_Topo->palette();
    paleta.setColor(QPalette::Window, QColor(251, 251, 251));
    Pnl_Topo->setPalette(paleta);
    if (QWidget *janela = window()) {
        janela->raise();
        janela->activateWindow();
    }
    Lbl_Nome->setText(google->Name());
    Lbl_Email->setText(google->Email());
    Img_User->setPixmap(QPixmap::fromImage(google->Picture()));
    Btn_Enviar->setFocus();
    return true;
}

void TfOtr_GoogleDriveSend::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    Pnl_Enviando->setVisible(false);
    setAbrirNavegador(true);
    TOtr_GoogleAPI *google = TOtr_GoogleAPI::getInstance();
    google->ExibirProgress = true;
    if (google->Autenticar(usuarioAtual()) && mostrarConta()) {
        Mm_Arquivo->setPlainText(QFileInfo(ArquivoPath).fileName());
        return;
    }
    TPF_Mensagem::Aviso(kSemLogin);
    QTimer::singleShot(0, this, &QDialog::reject);
}

void TfOtr_GoogleDriveSend::Renomear()
{
    if (!Mm_Arquivo->isEnabled()) {
        const QString nome = Mm_Arquivo->toPlainText();
        const QString extensao = QFileInfo(nome).suffix();
        FExtensaoArquivo = extensao.isEmpty() ? QString() : QLatin1Char('.') + extensao;
        Mm_Arquivo->setPlainText(nome.left(nome.size() - FExtensaoArquivo.size()));
        Mm_Arquivo->setEnabled(true);
        Mm_Arquivo->selectAll();
        Mm_Arquivo->setFocus();
        Btn_RenomearArquivo->setText(QStringLiteral("Gravar"));
        return;
    }
    Mm_Arquivo->setEnabled(false);
    Mm_Arquivo->setPlainText(Mm_Arquivo->toPlainText() + FExtensaoArquivo);
    Btn_RenomearArquivo->setText(QStringLiteral("Renomear"));
}

void TfOtr_GoogleDriveSend::Enviar()
{
    TOtr_GoogleAPI *google = TOtr_GoogleAPI::getInstance();
    Btn_AlterarConta->setVisible(false);
    Btn_Enviar->setVisible(false);
    Pnl_Enviando->setVisible(true);
    google->ExibirProgress = false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    struct TDepois {
        TfOtr_GoogleDriveSend *D;
        TOtr_GoogleAPI *G;
        ~TDepois()
        {
            G->ExibirProgress = true;
            D->Pnl_Enviando->setVisible(false);
            D->Btn_AlterarConta->setVisible(true);
            D->Btn_Enviar->setVisible(true);
        }
    } depois{this, google};
    google->SendFile(ArquivoPath, Mm_Arquivo->toPlainText(), AbrirNavegador());
}

void TfOtr_GoogleDriveSend::TrocarConta()
{
    if (!TOtr_GoogleAPI::getInstance()->TrocarConta()) {
        reject();
        return;
    }
    if (!mostrarConta()) {
        TPF_Mensagem::Aviso(kSemLogin);
        reject();
    }
}

void TfOtr_GoogleDriveSendClass::SendArquivo(const QString &pArquivoPath)
{
    TfOtr_GoogleDriveSend dialogo(QApplication::activeWindow());
    dialogo.ArquivoPath = pArquivoPath;
    dialogo.ShowModal();
}

// ---------------------------------------------------------------- contacts login

TfOtr_GoogleContactsLogin::TfOtr_GoogleContactsLogin(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("fOtr_GoogleContactsLogin"));
    setWindowTitle(QStringLiteral("Google Drive"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(topo(this, QStringLiteral("Google Contacts"), Btn_Fechar));
    for (const QString &texto : {QStringLiteral("Vincule sua conta Google para sincronizar números\ndiretamente da sua lista de contatos!"),
                                 QStringLiteral("Não foi possível acessar os\ncontatos do seu celular!")}) {
        auto *l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    Btn_Logar = new QPushButton(QStringLiteral("Vincular conta Google"), this);
    Btn_Logar->setObjectName(QStringLiteral("Btn_Logar"));
    layout->addWidget(Btn_Logar);
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Logar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Logar(); }));
    resize(360, 240);
}

void TfOtr_GoogleContactsLogin::Logar()
{
    if (TOtr_GoogleAPI::getInstance()->Autenticar(usuarioAtual()))
        accept();
}
