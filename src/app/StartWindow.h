#pragma once

#include <QMainWindow>

// The window the program opens while the login and the main menu are still
// to come: it tells which database was opened and says plainly that this is
// only the start of the program.
class StartWindow : public QMainWindow {
    Q_OBJECT
public:
    StartWindow(const QString &alias, const QString &connection, int schemaVersion, const QString &serverVersion,
                QWidget *parent = nullptr);
};
