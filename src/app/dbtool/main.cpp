#include "platform/schema/DatabaseTool.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return nx::schema::DatabaseTool::run(app.arguments().mid(1), out, err);
}
