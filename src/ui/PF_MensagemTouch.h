#pragma once
// The message helper of the two touch interfaces: the message service and
// the exception handler hand their calls here in touch sessions, and these
// entry points pick the dialogs of ui/touch (large buttons in the touch
// interface of classic forms, full-screen cards in the new one).

#include "common/TipoComum.h"

#include <QString>
#include <QVariantList>
#include <exception>

class QObject;

class TPF_MensagemTouch {
public:
    TPF_MensagemTouch() = delete;

    // Shows E; then, unless it is a validation error, writes the error log.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void ExceptionShowNew(QObject *Sender, const std::exception &E);
    // Classic-touch notice, or the "Dashboard2" notice when the theme is
    // "Dashboard2" or the new touch interface is on.
    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static void AvisoNew(const QString &Text, QObject *pForm, const QString &pTitulo);
    // A yes/no box without default button: 6 (Sim) or 7 (Não).
    static int MessageBox(const QString &Text, const QString &pCaption);
    static bool Confirmacao(const QString &Text);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento);
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento);
};
