#pragma once
// The one way the program talks to the user: notices, yes/no questions,
// message boxes, toasts and internal-error messages. It keeps no state: at
// every call it reads the session's touch flags and the current theme and
// hands the call to the dialogs of the user's visual family (touch,
// "Dashboard2", or the classic boxes).
//
// Main thread only: the calls open windows and run modal loops. A worker
// reaches them through a queued call to the main thread.

#include "common/TipoComum.h"

#include <QString>
#include <QVariantList>
#include <QtCore/qnamespace.h>

class QObject;
class QWidget;

// Button ids and flags of the message boxes (the values callers store and
// compare with).
namespace MsgBox {
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
} // namespace MsgBox

class TPF_Mensagem {
public:
    TPF_Mensagem() = delete;

    // A message box; returns the id of the pressed button (MsgBox::IDOK ...).
    // In the touch family of classic forms the flags are ignored and the box
    // answers IDYES or IDNO. pForm is not used.
    static int MessageBox(const QString &Text, const QString &Caption, int Flags, QObject *pForm = nullptr);

    // A notification that closes by itself after pTimer milliseconds (0: the
    // default of 6000). Does not block and does not take the focus.
    static void Toast(const QString &Text, int pTimer = 0);

    // A notice titled "Aviso"; returns when the user closed it. pForm is not
    // used.
    static void Aviso(const QString &Text, QObject *pForm = nullptr);
    // A classic notice shown inside pParent, without accents. The touch
    // family refuses it ("Não Compativel com o Sistema Touch!").
    static void Aviso(const QString &Text, QWidget *pParent);

    // A long text in a scrollable window; the vertical scroll range grows to
    // pVertScrollRange times the number of lines when it is smaller.
    static void AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange);

    // A yes/no question; true when the user confirmed. pDefaultYes chooses
    // the preselected answer (touch dialogs have none).
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    // One of the standard questions; each "%s" of its text takes the next
    // argument.
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QVariantList &pArgumento, bool pDefaultYes = true);
    // A question built from a format text ("%s", "%d", "%%").
    static bool ConfirmacaoFmt(const QString &Text, const QVariantList &pArgumento, bool pDefaultYes = true);

    // An internal-error message; returns the pressed button's id.
    static int ErroInterno(const QString &Text, const QString &Caption);

    // Kept for the callers that trace with it: does nothing.
    static void Debug(QObject *o, const QString &Text, bool pDiag = false, QObject *pDataSet = nullptr,
                      bool pAppendToFile = false);

    // Key handler of the AvisoForm window.
    static void OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    // The format text with each directive replaced by the next argument:
    // "%s" the argument as text, "%d" as an integer, "%%" a percent sign.
    static QString Format(const QString &pFormato, const QVariantList &pArgumento);
};
