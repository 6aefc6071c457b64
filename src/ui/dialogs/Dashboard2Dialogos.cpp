#include "ui/dialogs/Dashboard2Dialogos.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/PF_MensagemTouch.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "ui/dialogs/MensagensErroConhecidas.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kLaranja(254, 153, 1);
const QColor kVermelho(255, 85, 85);
const QColor kCinza(192, 192, 192);
const QString kFonteIcones = QStringLiteral("Font Awesome 5 Pro Regular");

QColor CorDestaque()
{
    return QApplication::palette().color(QPalette::Highlight);
}

QString Glifo(char32_t codigo)
{
    return QString::fromUcs4(&codigo, 1);
}

void PintarFundo(QWidget *w, const QColor &cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

void PintarBotao(QPushButton *b, const QColor &fundo, const QColor &texto)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }").arg(fundo.name(), texto.name()));
}

QColor CorDoTema(int rgb)
{
    // Theme colours are stored with red in the low byte.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int ContarLinhas(const QString &normalizado)
{
    return int(normalizado.count(QStringLiteral("\r\n"))) + 1;
}

// Keeps the one live dialog of a class: the previous one is freed first.
template <typename T>
T *NovaInstancia(QPointer<T> &atual)
{
    delete atual.data();
    atual = new T(nullptr);
    return atual.data();
}

QPointer<Tf_ExceptionDashboard2> g_exception;
QPointer<Tf_ConfirmacaoDashboard2> g_confirmacao;
QPointer<Tf_TriConfirmacaoDashboard2> g_triConfirmacao;

} // namespace

QString NormalizarQuebrasDeLinha(const QString &pTexto)
{
    QString t = pTexto;
    t.remove(u'\n');
    t.replace(u'\r', QStringLiteral("\r\n"));
    return t;
}

void TLayoutDashboard2::Montar(QDialog *d, int pLargura, int pAltura, int pFonteTitulo, bool pComSubTitulo)
{
    d->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    d->resize(pLargura, pAltura);
    QFont fonte(QStringLiteral("Tahoma"));
    d->setFont(fonte);

    auto *raiz = new QHBoxLayout(d);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    Pnl_Cor = new QWidget(d);
    Pnl_Cor->setObjectName(QStringLiteral("Pnl_Cor"));
    Pnl_Cor->setFixedWidth(7);
    raiz->addWidget(Pnl_Cor);

    auto *principal = new QWidget(d);
    principal->setObjectName(QStringLiteral("Pnl_Principal"));
    raiz->addWidget(principal, 1);
    auto *col = new QVBoxLayout(principal);
    col->setContentsMargins(0, 0, 0, 0);

    auto *titulo = new QWidget(principal);
    titulo->setObjectName(QStringLiteral("Pnl_Titulo"));
    titulo->setFixedHeight(57);
    auto *linhaTitulo = new QHBoxLayout(titulo);
    Lbl_IconeTitulo = new QLabel(Glifo(0xF06A), titulo);
    Lbl_IconeTitulo->setObjectName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->setFixedWidth(45);
    Lbl_IconeTitulo->setAlignment(Qt::AlignCenter);
    QFont icone(kFonteIcones);
    icone.setPixelSize(45);
    Lbl_IconeTitulo->setFont(icone);
    Lbl_Titulo = new QLabel(titulo);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    QFont ft(QStringLiteral("Segoe UI"));
    ft.setPixelSize(pFonteTitulo);
    Lbl_Titulo->setFont(ft);
    Lbl_Titulo->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    linhaTitulo->addWidget(Lbl_IconeTitulo);
    linhaTitulo->addWidget(Lbl_Titulo, 1);
    col->addWidget(titulo);

    ScrollBox = new QScrollArea(principal);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    Lbl_Mensagem = new QLabel;
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Lbl_Mensagem->setContentsMargins(12, 8, 8, 8);
    QFont fm(QStringLiteral("Segoe UI"));
    fm.setPixelSize(21);
    Lbl_Mensagem->setFont(fm);
    ScrollBox->setWidget(Lbl_Mensagem);
    col->addWidget(ScrollBox, 1);

    Pnl_Bottom = new QWidget(principal);
    Pnl_Bottom->setObjectName(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->setFixedHeight(49);
    col->addWidget(Pnl_Bottom);
    if (pComSubTitulo) {
        Lbl_SubTitulo = new QLabel(Pnl_Bottom);
        Lbl_SubTitulo->setObjectName(QStringLiteral("Lbl_SubTitulo"));
        QFont fs(QStringLiteral("Segoe UI"));
        fs.setPixelSize(13);
        Lbl_SubTitulo->setFont(fs);
    }
}

void TLayoutDashboard2::SetCor(const QColor &pCor)
{
    PintarFundo(Pnl_Cor, pCor);
    QPalette p = Lbl_IconeTitulo->palette();
    p.setColor(QPalette::WindowText, pCor);
    Lbl_IconeTitulo->setPalette(p);
}

void TLayoutDashboard2::Preencher(QDialog *d, const QString &pTitulo, const QString &pSubTitulo,
                                  const QString &pMensagem)
{
    Mensagem = NormalizarQuebrasDeLinha(pMensagem);
    Lbl_Titulo->setText(pTitulo);
    if (Lbl_SubTitulo)
        Lbl_SubTitulo->setText(pSubTitulo);
    const int linhas = ContarLinhas(Mensagem);
    if (linhas > 3 || Mensagem.size() > 30) {
        QFont f = d->font();
        f.setPointSize(12);
        d->setFont(f);
    }
    if (linhas > 4 || Mensagem.size() > 70)
        d->resize(d->width(), 300);
    QString exibido = Mensagem;
    exibido.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Lbl_Mensagem->setText(exibido);
}

// ---------------------------------------------------------------------------

Tf_ExceptionDashboard2::Tf_ExceptionDashboard2(QWidget *pOwner) : TModal(pOwner)
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2"));
    L.Montar(this, 630, 200, 32, true);
    L.SetCor(kLaranja);
    auto *linha = new QHBoxLayout(L.Pnl_Bottom);
    auto *textos = new QVBoxLayout;
    textos->addWidget(L.Lbl_SubTitulo);
    Lbl_Copiar = new QLabel(QStringLiteral("Copiar para área de transferência"), L.Pnl_Bottom);
    Lbl_Copiar->setObjectName(QStringLiteral("Lbl_Copiar"));
    Lbl_Copiar->setCursor(Qt::PointingHandCursor);
    QFont fc = Lbl_Copiar->font();
    fc.setBold(true);
    fc.setPixelSize(11);
    Lbl_Copiar->setFont(fc);
    Lbl_Copiar->installEventFilter(this);
    textos->addWidget(Lbl_Copiar);
    linha->addLayout(textos, 1);
    Btn_CorrecaoAut = new QPushButton(QStringLiteral("Correção Automática"), L.Pnl_Bottom);
    Btn_CorrecaoAut->setObjectName(QStringLiteral("Btn_CorrecaoAut"));
    Btn_CorrecaoAut->setFixedSize(135, 43);
    Btn_CorrecaoAut->hide();
    Btn_Fechar = new QPushButton(QStringLiteral("Confirmar"), L.Pnl_Bottom);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setFixedSize(83, 43);
    linha->addWidget(Btn_CorrecaoAut);
    linha->addWidget(Btn_Fechar);
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
}

Tf_ExceptionDashboard2 *Tf_ExceptionDashboard2::GetInstance()
{
    return NovaInstancia(g_exception);
}

Tf_ExceptionDashboard2 *Tf_ExceptionDashboard2::Instance()
{
    return g_exception.data();
}

void Tf_ExceptionDashboard2::Exibir(const QString &pTitulo, const QString &pSubTitulo, const QString &pMensagem,
                                    const QColor &pCor)
{
    L.SetCor(pCor);
    L.Preencher(this, pTitulo, pSubTitulo, pMensagem);
    PintarBotao(Btn_Fechar, pCor, Qt::white);
    PintarBotao(Btn_CorrecaoAut, pCor, Qt::white);
    if (TFamiliaVisual::SistemaTouch()) {
        L.Pnl_Bottom->setFixedHeight(60);
        Btn_Fechar->setFixedWidth(90);
    }
    ShowModal();
}

void Tf_ExceptionDashboard2::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    L.Lbl_IconeTitulo->setText(Glifo(0xF06A));
    Exibir(pTitulo, QString(), pAviso, CorDestaque());
}

void Tf_ExceptionDashboard2::SetError(const QString &pAviso, const QString &pTitulo)
{
    L.Lbl_IconeTitulo->setText(Glifo(0xF05A));
    Exibir(pTitulo, QString(), pAviso, kVermelho);
}

void Tf_ExceptionDashboard2::SetException(const std::exception &E)
{
    L.Lbl_IconeTitulo->setText(Glifo(0xF06A));
    Btn_CorrecaoAut->hide();

    QString titulo, subTitulo, mensagem = TExcecaoAplicacao::Mensagem(E);
    QColor cor;
    bool usouTabela = false;
    if (dynamic_cast<const TExceptionValidacao *>(&E)) {
        titulo = QStringLiteral("Validação");
        subTitulo = QStringLiteral("Ocorreu um erro de validação");
        cor = kLaranja;
    } else {
        L.Lbl_IconeTitulo->setText(Glifo(0xF057));
        if (dynamic_cast<const TExceptionErroInterno *>(&E)) {
            titulo = QStringLiteral("Erro Interno:");
            subTitulo = QStringLiteral("Informe a Nolvex Sistemas");
            cor = kVermelho;
        } else if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E)) {
            titulo = QStringLiteral("Erro Interno:");
            subTitulo = QStringLiteral("Informe a Nolvex Sistemas - Recurso não disponivel!");
            cor = kLaranja;
        } else {
            titulo = QStringLiteral("Erro não identificado:");
            subTitulo = QStringLiteral("Ocorreu o seguinte erro: ") + TExcecaoAplicacao::ClassName(E);
            cor = kCinza;
            mensagem = TMensagensErroConhecidas::Traduzir(mensagem, &usouTabela);
        }
    }
    if (mensagem.mid(15, 20) == QLatin1String("is not a valid date")) {
        mensagem = QStringLiteral("Data Inválida!");
        // The error log written after the dialog shows the same text.
        if (!usouTabela)
            if (auto *nx = dynamic_cast<const nx::Exception *>(&E))
                const_cast<nx::Exception *>(nx)->setMessage(mensagem);
    }
    Exibir(titulo, subTitulo, mensagem, cor);
}

QString Tf_ExceptionDashboard2::TextoCopia() const
{
    QString texto = L.Lbl_Titulo->text() + u'\r' + L.Mensagem;
    if (!L.Lbl_SubTitulo->text().isEmpty())
        texto += u'\r' + L.Lbl_SubTitulo->text();
    return texto;
}

void Tf_ExceptionDashboard2::Copiar()
{
    QApplication::clipboard()->setText(TextoCopia());
    Lbl_Copiar->setText(QStringLiteral("Copiado!"));
}

void Tf_ExceptionDashboard2::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        Copiar();
        return;
    }
    // The one button answers Enter wherever the focus is; the shared key
    // table would only move the focus on.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Btn_Fechar->isVisible()
        && Btn_Fechar->isEnabled()) {
        Btn_Fechar->click();
        return;
    }
    TModal::keyPressEvent(event); // Esc closes
}

bool Tf_ExceptionDashboard2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lbl_Copiar && event->type() == QEvent::MouseButtonRelease) {
        Copiar();
        return true;
    }
    return TModal::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

namespace {
QPushButton *BotaoRodape(QWidget *pai, const QString &texto, const QString &nome, int w, int h)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setFixedSize(w, h);
    b->setAutoDefault(false);
    return b;
}

void PintarBotoesNeutros(std::initializer_list<QPushButton *> botoes)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor fonte = CorDoTema(TFamiliaVisual::CoresSistema().CorFont);
    for (auto *b : botoes)
        PintarBotao(b, face, fonte);
}
} // namespace

Tf_ConfirmacaoDashboard2::Tf_ConfirmacaoDashboard2(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("f_ConfirmacaoDashboard2"));
    L.Montar(this, 630, 200, 32, false);
    L.Lbl_IconeTitulo->setText(Glifo(0xF059));
    auto *linha = new QHBoxLayout(L.Pnl_Bottom);
    linha->addStretch(1);
    Btn_Fechar = BotaoRodape(L.Pnl_Bottom, QStringLiteral("Confirmar"), QStringLiteral("Btn_Fechar"), 83, 43);
    Btn_Cancelar = BotaoRodape(L.Pnl_Bottom, QStringLiteral("Cancelar"), QStringLiteral("Btn_Cancelar"), 83, 43);
    linha->addWidget(Btn_Fechar);
    linha->addWidget(Btn_Cancelar);
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { done(1); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { done(2); });
    SetBotoesPadrao(nullptr, Btn_Cancelar);
}

Tf_ConfirmacaoDashboard2 *Tf_ConfirmacaoDashboard2::GetInstance()
{
    return NovaInstancia(g_confirmacao);
}

Tf_ConfirmacaoDashboard2 *Tf_ConfirmacaoDashboard2::Instance()
{
    return g_confirmacao.data();
}

bool Tf_ConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    const QColor cor = CorDestaque();
    L.SetCor(cor);
    FDefaultYes = pDefaultYes;
    L.Preencher(this, pTitulo, QString(), pConfirmacao);
    PintarBotao(Btn_Fechar, cor, Qt::white);
    PintarBotoesNeutros({Btn_Cancelar});
    if (TFamiliaVisual::SistemaTouch()) {
        L.Pnl_Bottom->setFixedHeight(60);
        Btn_Fechar->setFixedWidth(90);
        Btn_Cancelar->setFixedWidth(90);
    }
    QPushButton *foco = pDefaultYes ? Btn_Fechar : Btn_Cancelar;
    foco->setDefault(true);
    foco->setFocus();
    return ShowModal() == 1;
}

Tf_TriConfirmacaoDashboard2::Tf_TriConfirmacaoDashboard2(QWidget *pOwner) : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("f_TriConfirmacaoDashboard2"));
    L.Montar(this, 584, 180, 29, false);
    L.Pnl_Bottom->setFixedHeight(35);
    auto *linha = new QHBoxLayout(L.Pnl_Bottom);
    linha->setContentsMargins(0, 3, 6, 3);
    linha->addStretch(1);
    Btn_Repetir = BotaoRodape(L.Pnl_Bottom, QStringLiteral("Repetir"), QStringLiteral("Btn_Repetir"), 83, 29);
    Btn_Ignorar = BotaoRodape(L.Pnl_Bottom, QStringLiteral("Ignorar"), QStringLiteral("Btn_Ignorar"), 83, 29);
    Btn_Cancelar = BotaoRodape(L.Pnl_Bottom, QStringLiteral("Cancelar"), QStringLiteral("Btn_Cancelar"), 83, 29);
    for (auto *b : {Btn_Repetir, Btn_Ignorar, Btn_Cancelar})
        linha->addWidget(b);
    const auto escolher = [this](int r) {
        FResult = r;
        done(r);
    };
    connect(Btn_Repetir, &QPushButton::clicked, this, [escolher] { escolher(4); });
    connect(Btn_Ignorar, &QPushButton::clicked, this, [escolher] { escolher(5); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [escolher] { escolher(2); });
    SetBotoesPadrao(nullptr, Btn_Cancelar);
}

Tf_TriConfirmacaoDashboard2 *Tf_TriConfirmacaoDashboard2::GetInstance()
{
    return NovaInstancia(g_triConfirmacao);
}

Tf_TriConfirmacaoDashboard2 *Tf_TriConfirmacaoDashboard2::Instance()
{
    return g_triConfirmacao.data();
}

int Tf_TriConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    const QColor cor = CorDestaque();
    L.SetCor(cor);
    FDefaultYes = pDefaultYes;
    FResult = 2;
    L.Preencher(this, pTitulo, QString(), pConfirmacao);
    PintarBotao(Btn_Repetir, cor, Qt::white);
    PintarBotoesNeutros({Btn_Ignorar, Btn_Cancelar});
    // The focus ends one button after the preselected one (Repetir when
    // default yes, else Cancelar), wrapping.
    QPushButton *foco = pDefaultYes ? Btn_Ignorar : Btn_Repetir;
    foco->setDefault(true);
    foco->setFocus();
    ShowModal();
    return FResult;
}

// ---------------------------------------------------------------------------

void TPF_MensagemDashboard2::ExceptionShow(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2::GetInstance()->SetException(E);
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPF_Interface::ExceptionSave(Sender, E);
}

void TPF_MensagemDashboard2::Aviso(const QString &Text, QObject *, const QString &pTitulo)
{
    Tf_ExceptionDashboard2::GetInstance()->SetAviso(Text, pTitulo);
}

int TPF_MensagemDashboard2::MessageError(const QString &Text, bool)
{
    Tf_ExceptionDashboard2::GetInstance()->SetError(Text, QStringLiteral("Erro Interno"));
    return MsgBox::IDOK;
}

bool TPF_MensagemDashboard2::Confirmacao(const QString &Text, bool pDefaultYes)
{
    return Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(Text, QStringLiteral("Confirmação"), pDefaultYes);
}

bool TPF_MensagemDashboard2::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento,
                                         bool pDefaultYes)
{
    return Confirmacao(TPF_Mensagem::Format(MensagensConfirmacao.value(int(pConfirmacao)), pArgumento), pDefaultYes);
}

bool TPF_MensagemDashboard2::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento)
{
    return Confirmacao(TPF_Mensagem::Format(Text, pArgumento), true);
}

int TPF_MensagemDashboard2::TriConfirmacao(const QString &Text, bool pDefaultYes)
{
    return Tf_TriConfirmacaoDashboard2::GetInstance()->Confirmacao(Text, QStringLiteral("Confirmação"), pDefaultYes);
}

int TPF_MensagemDashboard2::MessageBox(const QString &Text, const QString &pCaption)
{
    return TPF_MensagemTouch::MessageBox(Text, pCaption);
}
