#pragma once
// The assembled program in a test process: a base folder with the settings,
// Nolvex.ini and a demo database made by the database tool, the program's
// initialisers (once per process), and a driver that plays the user.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>

class QWidget;
class TfMain;

namespace shelltest {

// Prepares pPasta as the program's base folder; the demo database's path
// and the administrator's password. False after a failure (reported).
bool PrepararProgramaDemo(const QTemporaryDir &pPasta, QString &pBanco, QString &pSenhaAdmin);

// A statement on the demo database from outside the program; the i-th
// value is the i-th parameter. Consultar gives the first column of the
// first row (invalid when none).
void ExecutarNoBanco(const QString &pBanco, const QString &pSQL, const QVariantList &pValores = {});
QVariant ConsultarNoBanco(const QString &pBanco, const QString &pSQL, const QVariantList &pValores = {});

// One step of the user: true once it is done.
using TPasso = std::function<bool()>;

// Runs the program with the steps and returns its exit code (99 when it
// ran out of time). Every modal window the program shows is read into
// pMensagens and closed, unless pResponder answers it (returns true): the
// steps' own dialogs, the login.
int RodarPrograma(const QList<TPasso> &pPassos, QStringList &pMensagens,
                  const std::function<bool(QWidget *)> &pResponder = {});

// The visible main window of the running program; null before the login.
TfMain *Principal();

// A step that triggers the main menu's action of that object name (queued,
// so a modal window it opens does not block the driver).
TPasso Menu(const char *pItem);

} // namespace shelltest
