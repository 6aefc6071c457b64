#pragma once
// The helper of remote-application installations. Such an installation
// keeps "App.Conf" beside the main configuration (section CONFIG, key
// COUNT; sections APP_1 .. APP_n with EXE_NAME and GUID), listing the
// published programs. When the user cancels the login of a listed program,
// its working configuration "Nolvex.ini" is moved aside to "Remote.Conf",
// so the program cannot be started again by its published name until the
// outside tool of the installation puts it back.
//
// The running executable itself is never renamed: on Linux the program
// file belongs to the installation (often read-only, or shared by every
// user), and renaming a running program would break updates and the
// process's own view of its file. Moving the configuration aside keeps the
// effect that matters: the next start stops at "Arquivo de configuração
// não localizado!".

#include <QObject>

class QTimer;

class TOtr_NolvexRemoteUtils : public QObject {
    Q_OBJECT
public:
    explicit TOtr_NolvexRemoteUtils(QObject *AOwner = nullptr);
    ~TOtr_NolvexRemoteUtils() override;

    // The one instance of the program; null before INICIALIZAR.
    static TOtr_NolvexRemoteUtils *Instance();
    static void INICIALIZAR();

    // After a successful login: nothing to do.
    void Execute() {}
    // After a cancelled login (and on the timer, which nothing starts):
    // moves the configuration aside when App.Conf lists this program.
    void RenameEXE(QObject *Sender);

    // The entry of App.Conf naming the program file pExe (compared without
    // regard to case); 0 when there is none or no App.Conf.
    static int EntradaDoPrograma(const QString &pAppConf, const QString &pExe);

    QTimer *Timer() const { return FTimer; }

private:
    QTimer *FTimer;
};
