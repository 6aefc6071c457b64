#pragma once
// The message helper of the two touch interfaces. The touch dialogs of
// their own (large buttons, full-screen FireMonkey-style cards) come with
// the touch framework; until then these entry points show the nearest
// dialogs of the other families, with the touch answers (6 Sim, 7 Não) and
// the same logging rule, so that the message service and its callers do not
// change when the touch dialogs arrive.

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
