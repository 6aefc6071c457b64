#include "ui/dialogs/InputQueryFMX.h"

#include "ui/touch/PF_InterfaceFMX.h"
#include "ui/touch/TecladoTouch.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {

QPointer<TfOtr_InputQueryFMX> g_inputQuery;

QFont Segoe(int pointSize, bool semiBold)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(pointSize);
    if (semiBold)
        f.setWeight(QFont::DemiBold);
    return f;
}

} // namespace

TfOtr_InputQueryFMX::TfOtr_InputQueryFMX(QWidget *pOwner) : TModalTecladoTouchRetratilFMX(pOwner)
{
    setObjectName(QStringLiteral("fOtr_InputQueryFMX"));
    resize(1280, 720);

    ScaledLayout1 = new QWidget(this);
    ScaledLayout1->setObjectName(QStringLiteral("ScaledLayout1"));
    ScaledLayout1->setGeometry(rect());
    auto *coluna = new QVBoxLayout(ScaledLayout1);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    Vw_Top = new QWidget(ScaledLayout1);
    Vw_Top->setObjectName(QStringLiteral("Vw_Top"));
    Vw_Top->setFixedHeight(52);
    auto *topo = new QVBoxLayout(Vw_Top);
    TxtVw_Titulo = new QLabel(Vw_Top);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->setFont(Segoe(24, true));
    TxtVw_SubTitulo = new QLabel(QStringLiteral("Informe o valor solicitado e confirme"), Vw_Top);
    TxtVw_SubTitulo->setObjectName(QStringLiteral("TxtVw_SubTitulo"));
    TxtVw_SubTitulo->setFont(Segoe(13, false));
    topo->addWidget(TxtVw_Titulo);
    topo->addWidget(TxtVw_SubTitulo);
    coluna->addWidget(Vw_Top);

    Vw_Content = new QWidget(ScaledLayout1);
    Vw_Content->setObjectName(QStringLiteral("Vw_Content"));
    Vw_Content->setAutoFillBackground(true);
    auto *conteudo = new QHBoxLayout(Vw_Content);
    conteudo->setContentsMargins(205, 15, 205, 15);
    Vw_Editor = new QWidget(Vw_Content);
    Vw_Editor->setObjectName(QStringLiteral("Vw_Editor"));
    auto *editor = new QVBoxLayout(Vw_Editor);
    TxtVw_Descricao = new QLabel(Vw_Editor);
    TxtVw_Descricao->setObjectName(QStringLiteral("TxtVw_Descricao"));
    TxtVw_Descricao->setFont(Segoe(19, true));
    TxtVw_Prompt = new QLabel(Vw_Editor);
    TxtVw_Prompt->setObjectName(QStringLiteral("TxtVw_Prompt"));
    Ed_Valor = new QLineEdit(Vw_Editor);
    Ed_Valor->setObjectName(QStringLiteral("Ed_Valor"));
    Ed_Valor->installEventFilter(this);
    editor->addWidget(TxtVw_Descricao);
    editor->addWidget(TxtVw_Prompt);
    editor->addWidget(Ed_Valor);
    editor->addStretch(1);
    conteudo->addWidget(Vw_Editor);
    coluna->addWidget(Vw_Content, 1);

    Vw_Bottom = new QWidget(ScaledLayout1);
    Vw_Bottom->setObjectName(QStringLiteral("Vw_Bottom"));
    Vw_Bottom->setFixedHeight(75);
    auto *rodape = new QHBoxLayout(Vw_Bottom);
    rodape->addStretch(1);
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), Vw_Bottom);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Confirmar = new QPushButton(QStringLiteral("Gravar"), Vw_Bottom);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    for (QPushButton *b : {Btn_Cancelar, Btn_Confirmar}) {
        b->setFixedSize(200, 65);
        b->setFont(Segoe(22, false));
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    coluna->addWidget(Vw_Bottom);

    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { FecharComAnimacao(1); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { FecharComAnimacao(2); });
    connect(Ed_Valor, &QLineEdit::textChanged, this, [this] { NormalizarTexto(); });
    g_inputQuery = this;
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    // The query's own rule decides the case of the text.
    TPF_FMXUppercaseEditHook::SetUppercaseEnabled(Ed_Valor, false);
    Loaded();
}

TfOtr_InputQueryFMX::~TfOtr_InputQueryFMX() = default;

TfOtr_InputQueryFMX *TfOtr_InputQueryFMX::Instance()
{
    return g_inputQuery.data();
}

void TfOtr_InputQueryFMX::NormalizarTexto()
{
    if (FAtualizandoTexto)
        return;
    const QString texto = Ed_Valor->text();
    const int cursor = Ed_Valor->cursorPosition();
    QString novo = texto;
    int novaPosicao = cursor;
    if (FNumeric) {
        novo.clear();
        novaPosicao = 0;
        for (int i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c >= u'0' && c <= u'9') {
                novo += c;
                if (i < cursor)
                    ++novaPosicao;
            }
        }
    } else if (FUpperCase) {
        novo = QLocale().toUpper(texto);
    }
    if (novo == texto)
        return;
    FAtualizandoTexto = true;
    Ed_Valor->setText(novo);
    FAtualizandoTexto = false;
    Ed_Valor->setCursorPosition(std::min(novaPosicao, int(novo.size())));
}

bool TfOtr_InputQueryFMX::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_Valor && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Btn_Confirmar->click();
            return true;
        }
        if (FNumeric && !(k->modifiers() & Qt::ControlModifier) && k->key() != Qt::Key_Backspace) {
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0) >= u'0' && t.at(0) <= u'9'))
                return true;
        }
    }
    return TModalTecladoTouchRetratilFMX::eventFilter(watched, event);
}

void TfOtr_InputQueryFMX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Btn_Cancelar->click();
        return;
    }
    if (event->key() == Qt::Key_F10) {
        Btn_Confirmar->click();
        return;
    }
    int key = event->key();
    TPF_InterfaceFMX::KeyDown(this, key, event->modifiers(), Btn_Cancelar, Btn_Confirmar, nullptr, nullptr, nullptr);
    if (key != 0)
        TModalTecladoTouchRetratilFMX::keyPressEvent(event);
}

void TfOtr_InputQueryFMX::FormShow(QObject *Sender)
{
    TModalTecladoTouchRetratilFMX::FormShow(Sender);
    if (Ed_Valor->isEnabled()) {
        Ed_Valor->setFocus();
        Ed_Valor->selectAll();
    }
    if (IPF_FMXKeyboardFrame *teclado = KeyboardFrame()) {
        if (FNumeric)
            teclado->ShowNumericLayout();
        else
            teclado->ShowLettersLayout();
    }
}

bool T_InputQueryFMX::Execute(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase,
                              bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
                              int AMaxInputLength)
{
    auto form = std::make_unique<TfOtr_InputQueryFMX>();
    form->setWindowTitle(ACaption);
    form->TxtVw_Titulo->setText(ACaption);
    form->TxtVw_Descricao->setText(ACaption);
    form->TxtVw_Prompt->setText(APrompt);
    form->Btn_Confirmar->setText(pButtonOK.trimmed().isEmpty() ? QStringLiteral("Gravar") : pButtonOK);
    form->Btn_Cancelar->setText(pButtonCancel.trimmed().isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel);
    form->Ed_Valor->setMaxLength(AMaxInputLength < 1 ? 255 : AMaxInputLength);
    form->Ed_Valor->setInputMethodHints(pNumeric ? Qt::ImhDigitsOnly : Qt::ImhNone);
    form->FUpperCase = pUpperCase;
    form->FNumeric = pNumeric;
    form->Ed_Valor->setText(Value);
    form->NormalizarTexto();
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        form->setGeometry(tela->availableGeometry());

    if (form->ShowModal() != 1)
        return false;
    Value = form->Ed_Valor->text();
    return true;
}
