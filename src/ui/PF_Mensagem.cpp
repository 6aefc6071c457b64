#include "ui/PF_Mensagem.h"

#include "common/Constante.h"

#include "ui/PF_Interface.h"
#include "ui/PF_MensagemTouch.h"
#include "ui/dialogs/Dashboard2Dialogos.h"
#include "ui/dialogs/ExceptionForm.h"
#include "ui/dialogs/FamiliaVisual.h"
#include "ui/dialogs/ModalEscurecer.h"
#include "ui/dialogs/Toast.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The platform's message box with the buttons, icon and default button of
// the flags.
int MessageBoxClassico(const QString &Text, const QString &Caption, int Flags)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBoxClassico"));
    box.setWindowTitle(Caption);
    box.setText(Text);
    struct Botao {
        QMessageBox::StandardButton botao;
        int id;
    };
    std::vector<Botao> botoes;
    switch (Flags & 0xF) {
    case MsgBox::MB_OKCANCEL: botoes = {{QMessageBox::Ok, MsgBox::IDOK}, {QMessageBox::Cancel, MsgBox::IDCANCEL}}; break;
    case MsgBox::MB_ABORTRETRYIGNORE:
        botoes = {{QMessageBox::Abort, MsgBox::IDABORT}, {QMessageBox::Retry, MsgBox::IDRETRY}, {QMessageBox::Ignore, MsgBox::IDIGNORE}};
        break;
    case MsgBox::MB_YESNOCANCEL:
        botoes = {{QMessageBox::Yes, MsgBox::IDYES}, {QMessageBox::No, MsgBox::IDNO}, {QMessageBox::Cancel, MsgBox::IDCANCEL}};
        break;
    case MsgBox::MB_YESNO: botoes = {{QMessageBox::Yes, MsgBox::IDYES}, {QMessageBox::No, MsgBox::IDNO}}; break;
    case MsgBox::MB_RETRYCANCEL: botoes = {{QMessageBox::Retry, MsgBox::IDRETRY}, {QMessageBox::Cancel, MsgBox::IDCANCEL}}; break;
    default: botoes = {{QMessageBox::Ok, MsgBox::IDOK}};
    }
    QMessageBox::StandardButtons conjunto;
    for (const Botao &b : botoes)
        conjunto |= b.botao;
    box.setStandardButtons(conjunto);
    switch (Flags & 0xF0) {
    case MsgBox::MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MsgBox::MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MsgBox::MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MsgBox::MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const std::size_t padrao = (Flags & MsgBox::MB_DEFBUTTON3) ? 2 : (Flags & MsgBox::MB_DEFBUTTON2) ? 1 : 0;
    box.setDefaultButton(botoes[std::min(padrao, botoes.size() - 1)].botao);
    // Closing the box answers as its last button (No, Cancel or OK).
    box.setEscapeButton(botoes.back().botao);
    box.exec();
    for (const Botao &b : botoes)
        if (box.clickedButton() == box.button(b.botao))
            return b.id;
    return botoes.back().id;
}

} // namespace

QString TPF_Mensagem::Format(const QString &pFormato, const QVariantList &pArgumento)
{
    QString out;
    out.reserve(pFormato.size());
    qsizetype arg = 0;
    for (qsizetype i = 0; i < pFormato.size(); ++i) {
        const QChar c = pFormato.at(i);
        if (c != u'%' || i + 1 >= pFormato.size()) {
            out.append(c);
            continue;
        }
        const QChar d = pFormato.at(i + 1);
        if (d == u'%') {
            out.append(u'%');
        } else if (d == u's' || d == u'd') {
            const QVariant v = arg < pArgumento.size() ? pArgumento.at(arg) : QVariant();
            ++arg;
            out.append(d == u'd' ? QString::number(v.toLongLong()) : v.toString());
        } else {
            out.append(c).append(d);
        }
        ++i;
    }
    return out;
}

int TPF_Mensagem::MessageBox(const QString &Text, const QString &Caption, int Flags, QObject *)
{
    if (TFamiliaVisual::SistemaTouch())
        return TPF_MensagemTouch::MessageBox(Text, Caption);
    return MessageBoxClassico(Text, Caption, Flags);
}

void TPF_Mensagem::Toast(const QString &Text, int pTimer)
{
    // The touch toast comes with the touch framework; both interfaces show
    // the classic one until then.
    Tf_Toast::GetInstance()->SetAviso(Text, pTimer);
}

void TPF_Mensagem::Aviso(const QString &Text, QObject *pForm)
{
    const QString titulo = QStringLiteral("Aviso");
    if (TFamiliaVisual::SistemaTouchNew())
        return TPF_MensagemTouch::AvisoNew(Text, pForm, titulo);
    if (TFamiliaVisual::SistemaTouch())
        return TPF_MensagemTouch::Aviso(Text, pForm, titulo);
    if (TFamiliaVisual::Dashboard2())
        return TPF_MensagemDashboard2::Aviso(Text, pForm, titulo);
    T_ExceptionForm form;
    form.SetAviso(Text);
}

void TPF_Mensagem::Aviso(const QString &Text, QWidget *pParent)
{
    if (TFamiliaVisual::SistemaTouch())
        throw nx::Exception(QStringLiteral("Não Compativel com o Sistema Touch!"));
    T_ExceptionForm form;
    form.SetParentForm(pParent);
    form.SetAviso(TPF_String::SemAcento(Text));
}

void TPF_Mensagem::AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange)
{
    TModalEscurecer janela;
    janela.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    janela.setObjectName(QStringLiteral("AvisoForm"));
    janela.setWindowTitle(pFormCaption);
    janela.resize(800, 200);
    auto *layout = new QVBoxLayout(&janela);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(&janela);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    auto *label = new QLabel(pLabelCaption);
    label->setObjectName(QStringLiteral("Label"));
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setWordWrap(true);
    QFont fonte(QStringLiteral("Segoe UI Light"));
    fonte.setPointSize(12);
    label->setFont(fonte);
    scroll->setWidget(label);
    layout->addWidget(scroll);

    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    const int linhas = int(pLabelCaption.split(quebra).size());
    const int range = pVertScrollRange * linhas;
    QScrollBar *barra = scroll->verticalScrollBar();
    if (range > barra->maximum()) {
        // The label is at least as tall as the wanted range.
        label->setMinimumHeight(range + scroll->viewport()->height());
        barra->setRange(0, range);
    }
    janela.setProperty("VertScrollRange", std::max(range, barra->maximum()));
    janela.ShowModal();
}

bool TPF_Mensagem::Confirmacao(const QString &Text, bool pDefaultYes)
{
    if (TFamiliaVisual::SistemaTouch())
        return TPF_MensagemTouch::Confirmacao(Text);
    if (TFamiliaVisual::Dashboard2())
        return TPF_MensagemDashboard2::Confirmacao(Text, pDefaultYes);
    const int flags = MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION | (pDefaultYes ? 0 : MsgBox::MB_DEFBUTTON2);
    return MessageBox(Text, QStringLiteral("Confirmação"), flags) == MsgBox::IDYES;
}

bool TPF_Mensagem::Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(MensagensConfirmacao.value(int(pConfirmacao)), pArgumento), pDefaultYes);
}

bool TPF_Mensagem::ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(Text, pArgumento), pDefaultYes);
}

int TPF_Mensagem::ErroInterno(const QString &Text, const QString &Caption)
{
    if (TFamiliaVisual::Dashboard2() && !TFamiliaVisual::SistemaTouch())
        return TPF_MensagemDashboard2::MessageError(Text, true);
    return MessageBox(TPF_String::SemAcento(Text), Caption, MsgBox::MB_ICONERROR);
}

void TPF_Mensagem::Debug(QObject *, const QString &, bool, QObject *, bool) {}

void TPF_Mensagem::OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (auto *dialogo = qobject_cast<TModalEscurecer *>(w ? w->window() : nullptr))
        dialogo->FormKeyDown(Sender, Key, Shift);
    else
        TPF_Interface::KeyDown(Sender, Key, Shift, true);
}
