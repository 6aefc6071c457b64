#include "platform/schema/DatabaseTool.h"

#include "platform/firebird/Attachment.h"
#include "platform/schema/SchemaUpdater.h"

#include <QFileInfo>

namespace nx::schema {

namespace {

struct Command {
    QString verb;
    bool demo = false;
    nx::fb::ConnectParams params;
};

Command parse(const QStringList &args)
{
    Command cmd;
    if (args.isEmpty())
        throw nx::Exception(DatabaseTool::usage());
    cmd.verb = args.first();
    static const QStringList verbs = {QStringLiteral("create"), QStringLiteral("upgrade"), QStringLiteral("demo"),
                                      QStringLiteral("version")};
    if (!verbs.contains(cmd.verb))
        throw nx::Exception(QStringLiteral("Comando desconhecido: %1\n%2").arg(cmd.verb, DatabaseTool::usage()));
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        auto next = [&]() -> QString {
            if (i + 1 >= args.size())
                throw nx::Exception(QStringLiteral("Falta o valor de %1").arg(a));
            return args[++i];
        };
        if (a == QStringLiteral("--demo") && cmd.verb == QStringLiteral("create")) {
            cmd.demo = true;
        } else if (a == QStringLiteral("--host")) {
            cmd.params.host = next();
        } else if (a == QStringLiteral("--port")) {
            bool ok = false;
            cmd.params.port = next().toInt(&ok);
            if (!ok || cmd.params.port <= 0)
                throw nx::Exception(QStringLiteral("Porta inválida: %1").arg(args[i]));
        } else if (a.startsWith(QStringLiteral("--"))) {
            throw nx::Exception(QStringLiteral("Opção desconhecida: %1\n%2").arg(a, DatabaseTool::usage()));
        } else if (cmd.params.database.isEmpty()) {
            cmd.params.database = a;
        } else {
            throw nx::Exception(QStringLiteral("Argumento a mais: %1").arg(a));
        }
    }
    if (cmd.params.database.trimmed().isEmpty())
        throw nx::Exception(QStringLiteral("Informe o caminho do banco de dados.\n%1").arg(DatabaseTool::usage()));
    cmd.params.user = qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
    cmd.params.password = qEnvironmentVariable("ISC_PASSWORD");
    if (cmd.params.isLocal())
        cmd.params.database = QFileInfo(cmd.params.database).absoluteFilePath();
    return cmd;
}

DatabaseTool::DemoFinisher &demoFinisher()
{
    static DatabaseTool::DemoFinisher finisher;
    return finisher;
}

void finishDemo(const nx::fb::ConnectParams &params, QTextStream &out)
{
    if (demoFinisher())
        demoFinisher()(params, out);
}

void printProgress(QTextStream &out, const Migration &m)
{
    out << "  " << m.name << '\n';
    out.flush();
}

int create(const Command &cmd, QTextStream &out)
{
    if (cmd.params.isLocal() && QFileInfo::exists(cmd.params.database))
        throw nx::Exception(QStringLiteral("O arquivo %1 já existe; nada foi alterado.").arg(cmd.params.database));
    // The migrations commit statement after statement: with forced writes
    // off they run without a synchronous write per commit, and the finished
    // database gets its forced writes back.
    nx::fb::Attachment attachment;
    nx::fb::CreateOptions options;
    options.forcedWrites = false;
    attachment.createDatabase(cmd.params, options);
    out << "Banco de dados criado: " << cmd.params.connectionString() << '\n';
    try {
        SchemaUpdater updater(attachment);
        const auto progress = [&](const Migration &m) { printProgress(out, m); };
        updater.upgrade(progress);
        if (cmd.demo)
            updater.loadDemoData(progress);
        attachment.setForcedWrites(true);
    } catch (...) {
        // A database this command created and could not finish is removed,
        // so that running it again starts clean.
        try {
            attachment.dropDatabase();
        } catch (...) {
        }
        throw;
    }
    attachment.detach();
    if (cmd.demo)
        finishDemo(cmd.params, out);
    return 0;
}

int upgradeOrDemo(const Command &cmd, QTextStream &out)
{
    nx::fb::Attachment attachment(cmd.params);
    SchemaUpdater updater(attachment);
    const auto progress = [&](const Migration &m) { printProgress(out, m); };
    const int applied = cmd.verb == QStringLiteral("demo") ? updater.loadDemoData(progress) : updater.upgrade(progress);
    out << applied << " script(s) aplicado(s); versão " << updater.currentVersion() << '\n';
    attachment.detach();
    if (cmd.verb == QStringLiteral("demo"))
        finishDemo(cmd.params, out);
    return 0;
}

int version(const Command &cmd, QTextStream &out)
{
    nx::fb::Attachment attachment(cmd.params);
    SchemaUpdater updater(attachment);
    const int current = updater.currentVersion();
    const auto scripts = bundledScripts(ScriptKind::Migration);
    const int latest = scripts.empty() ? 0 : scripts.back().version;
    out << "versão do banco: " << current << "; versão do programa: " << latest << '\n';
    attachment.detach();
    return current == latest ? 0 : 3;
}

} // namespace

void DatabaseTool::setDemoFinisher(DemoFinisher finisher)
{
    demoFinisher() = std::move(finisher);
}

QString DatabaseTool::usage()
{
    return QStringLiteral("Uso: nolvex-db create [--demo] | upgrade | demo | version  [--host HOST] [--port PORTA] CAMINHO\n"
                          "Usuário e senha: variáveis ISC_USER e ISC_PASSWORD.");
}

int DatabaseTool::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    try {
        const Command cmd = parse(arguments);
        if (cmd.verb == QStringLiteral("create"))
            return create(cmd, out);
        if (cmd.verb == QStringLiteral("version"))
            return version(cmd, out);
        return upgradeOrDemo(cmd, out);
    } catch (const nx::Exception &e) {
        err << e.message() << '\n';
        return 2;
    }
}

} // namespace nx::schema
