#include "app/StartWindow.h"

#include <QLabel>
#include <QVBoxLayout>

StartWindow::StartWindow(const QString &alias, const QString &connection, int schemaVersion,
                         const QString &serverVersion, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Nolvex - %1").arg(alias));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(QStringLiteral("<h2>Nolvex</h2>"), central);
    auto *info = new QLabel(QStringLiteral("Banco de dados aberto: <b>%1</b><br>%2<br>Versão do esquema: %3<br>Servidor: %4")
                                .arg(alias.toHtmlEscaped(), connection.toHtmlEscaped())
                                .arg(schemaVersion)
                                .arg(serverVersion.toHtmlEscaped()),
                            central);
    info->setObjectName(QStringLiteral("lblBancoDados"));
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *note = new QLabel(QStringLiteral("Este é o início do programa: a tela de login e o menu principal ainda não "
                                           "fazem parte desta versão."),
                            central);
    note->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(info);
    layout->addWidget(note);
    layout->addStretch();
    setCentralWidget(central);
    resize(640, 360);
}
