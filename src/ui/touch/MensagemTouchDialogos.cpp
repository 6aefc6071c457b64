#include "ui/touch/MensagemTouchDialogos.h"

#include "common/Constante.h"
#include "ui/PF_Mensagem.h"
#include "common/Exceptions.h"
#include "platform/widgets/Control.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/MensagensErroConhecidas.h"
#include "ui/touch/FMXViews.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPointer<Tf_ExceptionFormTouch> g_exceptionTouch;
QPointer<Tf_MessageBoxTouch> g_messageBoxTouch;
QPointer<Tf_MessageBoxFMX> g_messageBoxFMX;
QPointer<Tf_ExceptionDashboard2FMX> g_exceptionFMX;

QFont Fonte(const QString &pFamilia, int pTamanho, bool pNegrito = false, bool pPixels = false)
{
    QFont f(pFamilia);
    if (pPixels)
        f.setPixelSize(pTamanho);
    else
        f.setPointSize(pTamanho);
    f.setBold(pNegrito);
    return f;
}

QPushButton *BotaoTouch(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFlat(true);
    b->setFixedSize(105, 86);
    b->setFont(Fonte(QStringLiteral("Tahoma"), 13, true, true));
    b->setAutoDefault(false);
    return b;
}

TFMXButtonView *BotaoCartao(QWidget *pai, const QString &texto, const char *nome, QSize tamanho, TAlphaColor fundo,
                            TAlphaColor textoCor, TAlphaColor borda = 0)
{
    auto *b = new TFMXButtonView(pai);
    b->setObjectName(QLatin1String(nome));
    b->SetText(texto);
    b->setFixedSize(tamanho);
    b->SetCornerRadius(8);
    b->SetBackgroundColor(fundo);
    b->SetTextColor(textoCor);
    b->setFont(Fonte(QStringLiteral("Segoe UI Semibold"), 14));
    if (borda) {
        b->SetBorderKind(TBrushKind::Solid);
        b->SetBorderColor(borda);
    }
    return b;
}

TFMXTextView *Texto(QWidget *pai, const char *nome, const QFont &fonte)
{
    auto *t = new TFMXTextView(pai);
    t->setObjectName(QLatin1String(nome));
    t->setFont(fonte);
    return t;
}

// The scroll view holding a message label.
TFMXVertScrollView *Rolagem(QWidget *pai, TFMXTextView *texto)
{
    auto *s = new TFMXVertScrollView(pai);
    s->setObjectName(QStringLiteral("VertScrollView1"));
    s->setWidgetResizable(false);
    s->setWidget(texto);
    return s;
}

QString Glifo(char32_t codigo)
{
    return QString::fromUcs4(&codigo, 1);
}

struct TClasseErro {
    QString titulo, subTitulo;
    bool traduzir = false;
};

// Title, subtitle and whether the known-message table applies, by class.
TClasseErro ClassificarErro(const std::exception &E, const QString &pNaoDisponivel)
{
    if (dynamic_cast<const TExceptionValidacao *>(&E))
        return {QStringLiteral("Validação"), QStringLiteral("Ocorreu um erro de validação")};
    if (dynamic_cast<const TExceptionErroInterno *>(&E))
        return {QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Nolvex Sistemas")};
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        return {QStringLiteral("Erro Interno:"), pNaoDisponivel};
    return {QStringLiteral("Erro não identificado:"),
            QStringLiteral("Ocorreu o seguinte erro: ") + TExcecaoAplicacao::ClassName(E), true};
}

bool DataInvalida(const QString &pMensagem)
{
    return pMensagem.mid(15, 20) == QLatin1String("is not a valid date");
}

} // namespace

// ---------------------------------------------------------------------------

Tf_ExceptionFormTouch::Tf_ExceptionFormTouch(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("f_ExceptionFormTouch"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Atenção"));
    setFont(QFont(QStringLiteral("Tahoma")));
    resize(494, 364);
    auto *col = new QVBoxLayout(this);
    Lbl_Subtitulo = new QLabel(this);
    Lbl_Subtitulo->setObjectName(QStringLiteral("Lbl_Subtitulo"));
    Lbl_Subtitulo->setFixedHeight(27);
    Lbl_Subtitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl_Subtitulo->setFont(Fonte(QStringLiteral("Tahoma"), 16, true, true));
    Mm_Mensagem = new QPlainTextEdit(this);
    Mm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    Mm_Mensagem->setReadOnly(true);
    Mm_Mensagem->setFont(Fonte(QStringLiteral("Tahoma"), 16, false, true));
    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Pnl_Bottom"));
    rodape->setFixedHeight(104);
    auto *linha = new QHBoxLayout(rodape);
    Btn_Fechar = BotaoTouch(rodape, QStringLiteral("Fechar"), "Btn_Fechar");
    linha->addStretch(1);
    linha->addWidget(Btn_Fechar);
    col->addWidget(Lbl_Subtitulo);
    col->addWidget(Mm_Mensagem, 1);
    col->addWidget(rodape);
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    SetBotoesPadrao(nullptr, Btn_Fechar);
}

// Its one button answers Enter, like every one-button box.
void Tf_ExceptionFormTouch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Btn_Fechar->click();
        return;
    }
    TModal::keyPressEvent(event);
}

Tf_ExceptionFormTouch *Tf_ExceptionFormTouch::GetInstance()
{
    return NovaInstanciaFMX(g_exceptionTouch);
}

Tf_ExceptionFormTouch *Tf_ExceptionFormTouch::Instance()
{
    return g_exceptionTouch.data();
}

void Tf_ExceptionFormTouch::Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem)
{
    setWindowTitle(pTitulo);
    Lbl_Subtitulo->setText(pSubTitulo);
    nx::widgets::setTag(this, 0);
    Mm_Mensagem->setPlainText(QString(NormalizarQuebrasDeLinha(pMensagem)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ShowModal();
}

void Tf_ExceptionFormTouch::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    Exibir(pTitulo, QString(), pAviso);
}

void Tf_ExceptionFormTouch::SetException(const std::exception &E)
{
    TClasseErro classe = ClassificarErro(E, QStringLiteral("Informe a Nolvex Sistemas - Recurso não disponivel!"));
    QColor cor(192, 192, 192);
    if (dynamic_cast<const TExceptionValidacao *>(&E))
        cor = QColor(192, 220, 192);
    else if (dynamic_cast<const TExceptionErroInterno *>(&E))
        cor = QColor(254, 171, 186);
    else if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        cor = QColor(251, 249, 168);
    QPalette p = Mm_Mensagem->palette();
    p.setColor(QPalette::Base, cor);
    Mm_Mensagem->setPalette(p);

    QString mensagem = TExcecaoAplicacao::Mensagem(E);
    bool usouTabela = false;
    if (classe.traduzir)
        mensagem = TMensagensErroConhecidas::Traduzir(mensagem, &usouTabela);
    if (DataInvalida(mensagem)) {
        mensagem = QStringLiteral("Data Inválida!");
        // The error log written after the dialog shows the same text.
        if (!usouTabela)
            if (auto *nx = dynamic_cast<const nx::Exception *>(&E))
                const_cast<nx::Exception *>(nx)->setMessage(mensagem);
    }
    Exibir(classe.titulo, classe.subTitulo, mensagem);
}

// ---------------------------------------------------------------------------

Tf_MessageBoxTouch::Tf_MessageBoxTouch(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("f_MessageBoxTouch"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Mensagem"));
    resize(446, 188);
    auto *col = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    Img_Icone = new QLabel(this);
    Img_Icone->setObjectName(QStringLiteral("Img_Icone"));
    Img_Icone->setFixedSize(64, 64);
    Img_Icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(64, 64));
    Lbl_Mensagem = new QLabel(this);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setFont(Fonte(QStringLiteral("Tahoma"), 16, false, true));
    topo->addWidget(Img_Icone, 0, Qt::AlignTop);
    topo->addWidget(Lbl_Mensagem, 1);
    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Pnl_Bottom"));
    rodape->setFixedHeight(85);
    Btn_Nao = BotaoTouch(rodape, QStringLiteral("Não"), "Btn_Nao");
    Btn_Sim = BotaoTouch(rodape, QStringLiteral("Sim"), "Btn_Sim");
    Btn_Nao->move(112, 0);
    Btn_Sim->move(231, 0);
    col->addLayout(topo, 1);
    col->addWidget(rodape);
    connect(Btn_Sim, &QPushButton::clicked, this, [this] { done(MsgBox::IDYES); });
    connect(Btn_Nao, &QPushButton::clicked, this, [this] { done(MsgBox::IDNO); });
    // Esc and closing the window answer "Não".
    SetBotoesPadrao(nullptr, Btn_Nao);
}

Tf_MessageBoxTouch *Tf_MessageBoxTouch::GetInstance()
{
    if (!g_messageBoxTouch)
        g_messageBoxTouch = new Tf_MessageBoxTouch(nullptr);
    return g_messageBoxTouch.data();
}

int Tf_MessageBoxTouch::SetMessageBox(const QString &pText, const QString &pCaption)
{
    setWindowTitle(pCaption);
    Lbl_Mensagem->setText(pText);
    const int n = int(pText.size()) / 42;
    if (n > 2)
        resize(width(), std::max(height(), n * 20 + 148));
    const int r = ShowModal();
    return r == MsgBox::IDYES ? MsgBox::IDYES : MsgBox::IDNO;
}

// ---------------------------------------------------------------------------

Tf_MessageBoxFMX::Tf_MessageBoxFMX(QWidget *pOwner) : TModalCartaoFMX(MsgBox::IDNO, pOwner)
{
    setObjectName(QStringLiteral("f_MessageBoxFMX"));
    Ll_Content->setMinimumWidth(480);
    Ll_Content->setMaximumWidth(640);
    Ll_Content->setMaximumHeight(620);
    TxtVw_Titulo = Texto(Ll_Content, "TxtVw_Titulo", Fonte(QStringLiteral("Segoe UI Semibold"), 26));
    SetStyleName(TxtVw_Titulo, QStringLiteral("CorFonteDestaque"));
    TxtVw_Conteudo = Texto(nullptr, "TxtVw_Conteudo", Fonte(QStringLiteral("Segoe UI"), 22));
    SetStyleName(TxtVw_Conteudo, QStringLiteral("CorFonte"));
    VertScrollView1 = Rolagem(Ll_Content, TxtVw_Conteudo);
    auto *linha = new QHBoxLayout;
    Btn_Nao = BotaoCartao(Ll_Content, QStringLiteral("Não"), "Btn_Nao", {128, 49}, 0xFFFFFFFFu, 0xFF2F80EDu,
                          0xFFD7DDE6u);
    Btn_Sim = BotaoCartao(Ll_Content, QStringLiteral("Sim"), "Btn_Sim", {128, 49}, 0xFF2F80EDu, 0xFFFFFFFFu);
    linha->addStretch(1);
    linha->addWidget(Btn_Nao);
    linha->addWidget(Btn_Sim);
    Cartao()->addWidget(TxtVw_Titulo);
    Cartao()->addWidget(VertScrollView1);
    Cartao()->addLayout(linha);
    connect(Btn_Sim, &TFMXButtonView::clicked, this, [this] { Fechar(MsgBox::IDYES); });
    connect(Btn_Nao, &TFMXButtonView::clicked, this, [this] { Fechar(MsgBox::IDNO); });
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

Tf_MessageBoxFMX *Tf_MessageBoxFMX::GetInstance()
{
    return NovaInstanciaFMX(g_messageBoxFMX);
}

Tf_MessageBoxFMX *Tf_MessageBoxFMX::Instance()
{
    return g_messageBoxFMX.data();
}

int Tf_MessageBoxFMX::SetMessageBox(const QString &pText, const QString &pCaption)
{
    setWindowTitle(pCaption);
    TxtVw_Titulo->SetText(pCaption);
    TxtVw_Conteudo->SetText(pText);
    return exec();
}

void Tf_MessageBoxFMX::DimensionarConteudo()
{
    const int n = int(TxtVw_Conteudo->Text().size()) / 42;
    const int h = n < 3 ? 86 : n * 22 - 44 + 86;
    TxtVw_Conteudo->setFixedSize(560, h);
    VertScrollView1->setFixedHeight(std::min(h, 430));
}

void Tf_MessageBoxFMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Fechar(MsgBox::IDYES);
        return;
    }
    TModalCartaoFMX::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

Tf_ExceptionDashboard2FMX::Tf_ExceptionDashboard2FMX(QWidget *pOwner) : TModalCartaoFMX(MsgBox::IDOK, pOwner)
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2FMX"));
    Ll_Content->setMinimumWidth(580);
    Ll_Content->setMaximumWidth(780);
    Ll_Content->setMaximumHeight(650);
    auto *titulo = new QHBoxLayout;
    TxtVw_Icone = Texto(Ll_Content, "TxtVw_Icone", Fonte(QStringLiteral("Font Awesome 7 Pro Light"), 38));
    TxtVw_Icone->setFixedSize(69, 63);
    TxtVw_Icone->SetCornerRadius(31);
    TxtVw_Icone->SetGravity(Qt::AlignCenter);
    auto *textos = new QVBoxLayout;
    TxtVw_Titulo = Texto(Ll_Content, "TxtVw_Titulo", Fonte(QStringLiteral("Segoe UI Semibold"), 32));
    TxtVw_SubTitulo = Texto(Ll_Content, "TxtVw_SubTitulo", Fonte(QStringLiteral("Segoe UI"), 16));
    textos->addWidget(TxtVw_Titulo);
    textos->addWidget(TxtVw_SubTitulo);
    titulo->addWidget(TxtVw_Icone);
    titulo->addLayout(textos, 1);
    TxtVw_Mensagem = Texto(nullptr, "TxtVw_Mensagem", Fonte(QStringLiteral("Segoe UI"), 22));
    VertScrollView1 = Rolagem(Ll_Content, TxtVw_Mensagem);
    auto *rodape = new TFMXView(Ll_Content);
    rodape->setObjectName(QStringLiteral("Vw_Rodape"));
    rodape->SetBorderKind(TBrushKind::Solid);
    rodape->SetBorderColor(0xFFA3A3A3u);
    auto *linha = new QHBoxLayout(rodape);
    TxtVw_Copiar = new TFMXButtonView(rodape);
    TxtVw_Copiar->setObjectName(QStringLiteral("TxtVw_Copiar"));
    TxtVw_Copiar->SetText(QStringLiteral("Copiar a mensagem para área de transferência"));
    TxtVw_Copiar->setFont(Fonte(QStringLiteral("Segoe UI"), 16));
    Btn_CorrecaoAut = BotaoCartao(rodape, QStringLiteral("Correção automática"), "Btn_CorrecaoAut", {210, 55},
                                  0xFF2F80EDu, 0xFFFFFFFFu);
    Btn_CorrecaoAut->hide();
    Btn_Fechar = BotaoCartao(rodape, QStringLiteral("Confirmar"), "Btn_Fechar", {130, 55}, 0xFF2F80EDu, 0xFFFFFFFFu);
    linha->addWidget(TxtVw_Copiar, 1);
    linha->addWidget(Btn_CorrecaoAut);
    linha->addWidget(Btn_Fechar);
    Cartao()->addLayout(titulo);
    Cartao()->addWidget(VertScrollView1);
    Cartao()->addWidget(rodape);
    connect(Btn_Fechar, &TFMXButtonView::clicked, this, [this] { Fechar(MsgBox::IDOK); });
    connect(TxtVw_Copiar, &TFMXButtonView::clicked, this, [this] { Copiar(); });
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

Tf_ExceptionDashboard2FMX *Tf_ExceptionDashboard2FMX::GetInstance()
{
    return NovaInstanciaFMX(g_exceptionFMX);
}

Tf_ExceptionDashboard2FMX *Tf_ExceptionDashboard2FMX::Instance()
{
    return g_exceptionFMX.data();
}

void Tf_ExceptionDashboard2FMX::AoAbrir()
{
    TxtVw_Icone->SetTextColor(FCorDestaque);
    TxtVw_Icone->SetBackgroundColor(TPF_Geral::ClareiaAlphaColor(FCorDestaque, 70));
    for (TFMXButtonView *b : {Btn_CorrecaoAut, Btn_Fechar}) {
        b->SetBackgroundColor(FCorDestaque);
        b->SetBorderColor(FCorDestaque);
    }
}

void Tf_ExceptionDashboard2FMX::DimensionarConteudo()
{
    const int linhas = std::max(1, int(FMensagem.count(QLatin1String("\r\n"))) + 1);
    const int c = int(FMensagem.size()) / 52;
    const int h = std::max(std::max(linhas, c + 1) * 30 + 12, 72);
    TxtVw_Mensagem->setFixedSize(700, h);
    VertScrollView1->setFixedHeight(std::min(h, 400));
}

void Tf_ExceptionDashboard2FMX::Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem,
                                       char32_t pGlifo, TAlphaColor pCor)
{
    FCorDestaque = pCor;
    TxtVw_Icone->SetText(Glifo(pGlifo));
    setWindowTitle(pTitulo);
    TxtVw_Titulo->SetText(pTitulo);
    TxtVw_SubTitulo->SetText(pSubTitulo);
    TxtVw_SubTitulo->setVisible(!pSubTitulo.trimmed().isEmpty());
    FMensagem = NormalizarQuebrasDeLinha(pMensagem);
    TxtVw_Mensagem->SetText(QString(FMensagem).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    exec();
}

void Tf_ExceptionDashboard2FMX::SetAviso(const QString &AAviso, const QString &ATitulo)
{
    Btn_CorrecaoAut->hide();
    Exibir(ATitulo, QString(), AAviso, 0xF129, 0xFF2F80EDu);
}

void Tf_ExceptionDashboard2FMX::SetError(const QString &AErro, const QString &ATitulo)
{
    Btn_CorrecaoAut->hide();
    Exibir(ATitulo, QString(), AErro, 0xF071, 0xFFFF5555u);
}

void Tf_ExceptionDashboard2FMX::SetException(const std::exception &E)
{
    const TClasseErro classe = ClassificarErro(E, QStringLiteral("Informe a Nolvex Sistemas - Recurso não disponível!"));
    TAlphaColor cor = 0xFFC0C0C0u;
    if (dynamic_cast<const TExceptionValidacao *>(&E) || dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        cor = 0xFFFF9901u;
    else if (dynamic_cast<const TExceptionErroInterno *>(&E))
        cor = 0xFFFF5555u;
    QString mensagem = TExcecaoAplicacao::Mensagem(E);
    if (classe.traduzir)
        mensagem = TMensagensErroConhecidas::Traduzir(mensagem);
    if (DataInvalida(mensagem))
        mensagem = QStringLiteral("Data Inválida!");
    // The automatic correction has no check in this program yet: the button
    // stays hidden.
    Btn_CorrecaoAut->hide();
    Exibir(classe.titulo, classe.subTitulo, mensagem, 0xF071, cor);
}

QString Tf_ExceptionDashboard2FMX::TextoCopia() const
{
    QString texto = TxtVw_Titulo->Text() + QLatin1String("\r\n") + FMensagem;
    if (!TxtVw_SubTitulo->Text().isEmpty())
        texto += QLatin1String("\r\n") + TxtVw_SubTitulo->Text();
    return texto;
}

void Tf_ExceptionDashboard2FMX::Copiar()
{
    if (QClipboard *c = QGuiApplication::clipboard()) {
        c->setText(TextoCopia());
        TxtVw_Copiar->SetText(QStringLiteral("Copiado!"));
    }
}

void Tf_ExceptionDashboard2FMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        Fechar(MsgBox::IDOK);
        event->accept();
        return;
    }
    TModalCartaoFMX::keyPressEvent(event);
}
