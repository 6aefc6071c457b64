#include "ui/dialogs/PF_GeralEntrada.h"

#include "common/DadosGerais.h"
#include "platform/widgets/Edits.h"
#include "ui/PF_Interface.h"
#include "ui/dialogs/InputQueryFMX.h"
#include "ui/touch/PF_InterfaceTouch.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The average character width and height of the dialog's font.
QSize unidades(const QWidget &pDialogo)
{
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics m(pDialogo.font());
    return {m.horizontalAdvance(letras) / 52, m.height()};
}

QDialog *novoDialogo(const QString &pCaption)
{
    auto *d = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setWindowTitle(pCaption);
    return d;
}

// The filter of numeric edits: keys through OnKeyPressNumeric, and the
// text cleared on leaving when it holds anything but digits.
class FiltroNumerico : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->text().size() == 1 && k->text().at(0).isPrint()) {
                QChar c = k->text().at(0);
                TPF_GeralEntrada::OnKeyPressNumeric(watched, c);
                return c.isNull();
            }
        } else if (event->type() == QEvent::FocusOut) {
            TPF_GeralEntrada::OnExitNumeric(watched);
        }
        return false;
    }
};

// Form set-up, the touch size, the modal run; true when confirmed.
bool mostrar(QDialog &pDialogo, bool pTamanhoTouch)
{
    TPF_Interface::SetupInterface(&pDialogo);
    if (pTamanhoTouch && DadosGerais && DadosGerais->TecladoTouch() && DadosGerais->SistemaTouch())
        pDialogo.resize(800, 600);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        pDialogo.move(tela->availableGeometry().center() - pDialogo.rect().center());
    return pDialogo.exec() == QDialog::Accepted;
}

QPushButton *botao(QDialog *pDialogo, const QString &pTexto, bool pOk)
{
    auto *b = new QPushButton(pTexto, pDialogo);
    b->setObjectName(pOk ? QStringLiteral("Btn_OK") : QStringLiteral("Btn_Cancelar"));
    b->setDefault(pOk);
    QObject::connect(b, &QPushButton::clicked, pDialogo, pOk ? &QDialog::accept : &QDialog::reject);
    return b;
}

} // namespace

int TPF_GeralEntrada::MulDiv(int n, int pUnidade, int d) { return int(std::lround(double(n) * pUnidade / d)); }

int TPF_GeralEntrada::DivisorLargura(int pTamanhoPrompt)
{
    if (pTamanhoPrompt <= 50)
        return 4;
    if (pTamanhoPrompt <= 150)
        return 3;
    if (pTamanhoPrompt <= 500)
        return 2;
    return 1;
}

bool TPF_GeralEntrada::InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                           bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                           const QString &pButtonCancel, int AMaxInputLength)
{
    std::unique_ptr<QDialog> d(novoDialogo(ACaption));
    const QSize u = unidades(*d);
    const int D = DivisorLargura(int(APrompt.size()));
    const int esquerda = MulDiv(8, u.width(), 4);
    auto *prompt = new QLabel(APrompt, d.get());
    prompt->setObjectName(QStringLiteral("Lbl_Prompt"));
    prompt->setWordWrap(true);
    prompt->setMaximumWidth(MulDiv(175, u.width(), D));
    prompt->move(esquerda, MulDiv(8, u.height(), 8));
    prompt->adjustSize();
    auto *edit = new nx::widgets::Edit(d.get());
    edit->setObjectName(QStringLiteral("Ed_Valor"));
    edit->setGeometry(esquerda, prompt->geometry().bottom() + 7, MulDiv(175, u.width(), D), edit->sizeHint().height());
    if (pUpperCase)
        edit->setCharCase(nx::widgets::ecUpperCase);
    if (pNumeric)
        edit->installEventFilter(new FiltroNumerico(edit));
    edit->setMaxLength(AMaxInputLength < 1 ? 255 : AMaxInputLength);
    edit->setText(Value);
    edit->selectAll();
    const int topo = edit->geometry().bottom() + 17;
    QPushButton *ok = botao(d.get(), pButtonOK.isEmpty() ? QStringLiteral("Gravar") : pButtonOK, true);
    QPushButton *cancelar = botao(d.get(), pButtonCancel.isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel, false);
    const QSize tamanhoBotao(MulDiv(54, u.width(), D), MulDiv(16, u.height(), 8));
    ok->setGeometry(QRect(QPoint(MulDiv(40, u.width(), D), topo), tamanhoBotao));
    cancelar->setGeometry(QRect(QPoint(MulDiv(94, u.width(), D), topo), tamanhoBotao));
    for (QPushButton *b : {ok, cancelar})
        b->setProperty("Tag", 1);
    d->setFixedSize(MulDiv(180, u.width(), D), cancelar->geometry().bottom() + 13);
    if (!mostrar(*d, true))
        return false;
    Value = edit->text();
    return true;
}

QString TPF_GeralEntrada::InputBoxStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                            bool pUpperCase)
{
    QString v = ADefault;
    return InputQueryStayOnTop(ACaption, APrompt, v, pUpperCase, false, {}, {}, 0) ? v : ADefault;
}

QString TPF_GeralEntrada::InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt,
                                                  const QString &ADefault, bool pUpperCase, bool pNumeric,
                                                  const QString &pOk, const QString &pCancel)
{
    QString v = ADefault;
    return InputQueryStayOnTop(ACaption, APrompt, v, pUpperCase, pNumeric, pOk, pCancel, 0) ? v : ADefault;
}

namespace {

// The date and date-time dialogs: a masked edit and the caller's exit check.
bool consultaData(const QString &pCaption, const QString &pPrompt, QString &Value,
                  const TPF_GeralEntrada::TNotifyEvent &pValidacao, bool pHora)
{
    std::unique_ptr<QDialog> d(novoDialogo(pCaption));
    const QSize u = unidades(*d);
    const int esquerda = TPF_GeralEntrada::MulDiv(8, u.width(), 4);
    const int largura = TPF_GeralEntrada::MulDiv(164, u.width(), 4);
    auto *prompt = new QLabel(pPrompt, d.get());
    prompt->setWordWrap(true);
    prompt->setMaximumWidth(largura);
    prompt->move(esquerda, TPF_GeralEntrada::MulDiv(8, u.height(), 8));
    prompt->adjustSize();
    auto *edit = new nx::widgets::MaskEdit(d.get());
    if (!pHora) {
        edit->setObjectName(QStringLiteral("Edt_Data"));
        edit->setCharCase(nx::widgets::ecUpperCase);
        edit->setMaxLength(255);
        edit->setText(Value);
        edit->setEditMask(QStringLiteral("99/99/9999;1; "));
    } else {
        edit->setEditMask(QStringLiteral("99/99/9999 99:99:99;1; "));
        edit->setText(Value);
    }
    edit->setGeometry(esquerda, prompt->geometry().bottom() + 5, largura, edit->sizeHint().height());
    if (pValidacao)
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, pValidacao] { pValidacao(edit); });
    const int topo = edit->geometry().bottom() + 15;
    QPushButton *ok = botao(d.get(), QStringLiteral("OK"), true);
    QPushButton *cancelar = botao(d.get(), QStringLiteral("Cancelar"), false);
    cancelar->setProperty("Tag", 1);
    const QSize tamanho(TPF_GeralEntrada::MulDiv(50, u.width(), 4), TPF_GeralEntrada::MulDiv(14, u.height(), 8));
    ok->setGeometry(QRect(QPoint(TPF_GeralEntrada::MulDiv(38, u.width(), 4), topo), tamanho));
    cancelar->setGeometry(QRect(QPoint(TPF_GeralEntrada::MulDiv(92, u.width(), 4), topo), tamanho));
    d->setFixedSize(TPF_GeralEntrada::MulDiv(180, u.width(), 4), cancelar->geometry().bottom() + (pHora ? 13 : 100));
    if (!mostrar(*d, false))
        return false;
    Value = edit->Text();
    return true;
}

// The touch dialogs: a large prompt and edit, the two buttons below.
bool consultaTouch(const QString &pCaption, const QString &pPrompt, QString &Value, bool pNumerico)
{
    std::unique_ptr<QDialog> d(novoDialogo(pCaption));
    d->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *coluna = new QVBoxLayout(d.get());
    auto *prompt = new QLabel(pPrompt, d.get());
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(29);
    prompt->setFont(tahoma);
    coluna->addWidget(prompt);
    auto *edit = new nx::widgets::Edit(d.get());
    edit->setObjectName(QStringLiteral("Ed_Valor"));
    edit->setProperty("Tag", pNumerico ? 4 : 1);
    edit->setCharCase(nx::widgets::ecUpperCase);
    QFont leve(QStringLiteral("Segoe UI Light"));
    leve.setPixelSize(29);
    edit->setFont(leve);
    if (!pNumerico) {
        edit->setMaxLength(20);
        edit->setMinimumSize(538, 50);
    }
    edit->setText(Value);
    edit->selectAll();
    coluna->addWidget(edit);
    auto *linha = new QHBoxLayout;
    QPushButton *cancelar = botao(d.get(), QStringLiteral("Cancelar"), false);
    QPushButton *ok = botao(d.get(), pNumerico ? QStringLiteral("OK") : QStringLiteral("Confirmar"), true);
    for (QPushButton *b : {cancelar, ok})
        b->setMinimumSize(105, pNumerico ? 94 : 86);
    if (!pNumerico) {
        ok->setIcon(TPF_InterfaceTouch::GetKeyBoardIcons(ok, 3));
        cancelar->setIcon(TPF_InterfaceTouch::GetKeyBoardIcons(cancelar, 4));
    }
    linha->addWidget(pNumerico ? ok : cancelar);
    linha->addStretch();
    linha->addWidget(pNumerico ? cancelar : ok);
    coluna->addLayout(linha);
    d->setMinimumWidth(350);
    if (!mostrar(*d, true))
        return false;
    Value = edit->text();
    return true;
}

} // namespace

bool TPF_GeralEntrada::InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                               TNotifyEvent pValidacao)
{
    return consultaData(ACaption, APrompt, Value, pValidacao, false);
}

QString TPF_GeralEntrada::InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt,
                                                const QString &ADefault, TNotifyEvent pValidacao)
{
    QString v = ADefault;
    return InputQueryDataStayOnTop(ACaption, APrompt, v, std::move(pValidacao)) ? v : ADefault;
}

bool TPF_GeralEntrada::InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                                   TNotifyEvent pValidacao)
{
    return consultaData(ACaption, APrompt, Value, pValidacao, true);
}

bool TPF_GeralEntrada::InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    return consultaTouch(ACaption, APrompt, Value, false);
}

QString TPF_GeralEntrada::InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt,
                                                 const QString &ADefault)
{
    QString v = ADefault;
    return InputQueryStayOnTopTouch(ACaption, APrompt, v) ? v : ADefault;
}

bool TPF_GeralEntrada::InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    return consultaTouch(ACaption, APrompt, Value, true);
}

bool TPF_GeralEntrada::InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                                   bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                                   const QString &pButtonCancel, int AMaxInputLength)
{
    return T_InputQueryFMX::Execute(ACaption, APrompt, Value, pUpperCase, pNumeric, pButtonOK, pButtonCancel,
                                    AMaxInputLength);
}

QString TPF_GeralEntrada::InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt,
                                               const QString &ADefault, bool pUpperCase)
{
    QString v = ADefault;
    return InputQueryStayOnTopTouchNew(ACaption, APrompt, v, pUpperCase, false, {}, {}, 0) ? v : ADefault;
}

void TPF_GeralEntrada::OnKeyPressNumeric(QObject *, QChar &Key)
{
    if (Key != QChar(8) && !(Key >= u'0' && Key <= u'9'))
        Key = QChar();
}

void TPF_GeralEntrada::OnExitNumeric(QObject *Sender)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit)
        return;
    for (QChar c : edit->text())
        if (!(c >= u'0' && c <= u'9')) {
            edit->clear();
            return;
        }
}

void TPF_GeralEntrada::ConfirmarClick(QObject *Sender)
{
    if (auto *d = qobject_cast<QDialog *>(Sender ? Sender->parent() : nullptr))
        d->accept();
}

void TPF_GeralEntrada::CancelarClick(QObject *Sender)
{
    if (auto *d = qobject_cast<QDialog *>(Sender ? Sender->parent() : nullptr))
        d->reject();
}
