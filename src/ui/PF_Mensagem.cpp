#include "ui/PF_Mensagem.h"

#include "config/Constante.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Caption);
    box.setText(Text);
    box.setStandardButtons((Flags & 0xF) == MsgBox::MB_YESNO ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MsgBox::IDYES
           : box.clickedButton() == box.button(QMessageBox::No) ? MsgBox::IDNO
                                                                : MsgBox::IDOK;
}

void TPF_Mensagem::Toast(const QString &Text, int) { Aviso(Text); }

void TPF_Mensagem::Aviso(const QString &Text, QObject *) { MessageBox(Text, QStringLiteral("Aviso"), 0); }

void TPF_Mensagem::Aviso(const QString &Text, QWidget *) { Aviso(Text, static_cast<QObject *>(nullptr)); }

void TPF_Mensagem::AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int)
{
    MessageBox(pLabelCaption, pFormCaption, 0);
}

bool TPF_Mensagem::Confirmacao(const QString &Text, bool pDefaultYes)
{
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
    return MessageBox(Text, Caption, MsgBox::MB_ICONERROR);
}

void TPF_Mensagem::Debug(QObject *, const QString &, bool, QObject *, bool) {}

void TPF_Mensagem::OnKeyDown(QObject *, int &, Qt::KeyboardModifiers) {}
