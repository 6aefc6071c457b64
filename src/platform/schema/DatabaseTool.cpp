#include "platform/schema/DatabaseTool.h"

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Exception.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/SchemaSql.h"
#include "platform/schema/SchemaUpdater.h"
#include "platform/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace nx::schema {

namespace {

const QString kCreate = QStringLiteral("create");
const QString kUpgrade = QStringLiteral("upgrade");
const QString kDemo = QStringLiteral("demo");
const QString kVersion = QStringLiteral("version");
const QString kAccount = QStringLiteral("conta");

struct Command {
    QString verb;
    bool demo = false;
    QString account; // conta: --usuario
    QString iniFile; // conta: --ini
    QString alias;   // conta: --alias
    nx::fb::ConnectParams params;
};

DatabaseTool::Installation &installation()
{
    static DatabaseTool::Installation i;
    return i;
}

Command parse(const QStringList &args)
{
    Command cmd;
    if (args.isEmpty())
        throw nx::Exception(DatabaseTool::usage());
    cmd.verb = args.first();
    if (!QStringList{kCreate, kUpgrade, kDemo, kVersion, kAccount}.contains(cmd.verb))
        throw nx::Exception(QStringLiteral("Comando desconhecido: %1\n%2").arg(cmd.verb, DatabaseTool::usage()));
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        auto next = [&]() -> QString {
            if (i + 1 >= args.size())
                throw nx::Exception(QStringLiteral("Falta o valor de %1").arg(a));
            return args[++i];
        };
        if (a == QStringLiteral("--demo") && cmd.verb == kCreate) {
            cmd.demo = true;
        } else if (a == QStringLiteral("--usuario") && cmd.verb == kAccount) {
            cmd.account = next();
        } else if (a == QStringLiteral("--ini") && cmd.verb == kAccount) {
            cmd.iniFile = QFileInfo(next()).absoluteFilePath();
        } else if (a == QStringLiteral("--alias") && cmd.verb == kAccount) {
            cmd.alias = next();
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
    else if (cmd.params.password.isEmpty())
        throw nx::Exception(QStringLiteral("Informe a senha do usuário %1 do servidor na variável ISC_PASSWORD.")
                                .arg(cmd.params.user));
    return cmd;
}

void require(const std::function<void()> &check)
{
    if (check)
        check();
}

void printProgress(QTextStream &out, const Migration &m)
{
    out << "  " << m.name << '\n';
    out.flush();
}

// ---------------------------------------------------------------- create

void checkCreate(const Command &cmd)
{
    if (cmd.params.isLocal()) {
        const QFileInfo file(cmd.params.database);
        if (file.exists())
            throw nx::Exception(QStringLiteral("O arquivo %1 já existe; nada foi alterado.").arg(cmd.params.database));
        const QFileInfo folder(file.absolutePath());
        if (!folder.isDir() || !folder.isWritable())
            throw nx::Exception(QStringLiteral("A pasta %1 não existe ou não permite gravar; nada foi criado.")
                                    .arg(folder.absoluteFilePath()));
    }
    // A script that cannot be read must stop the command before the database exists.
    bundledScripts(ScriptKind::Migration);
    if (cmd.demo) {
        bundledScripts(ScriptKind::Demo);
        require(installation().checkDemo);
    }
}

int create(const Command &cmd, QTextStream &out)
{
    checkCreate(cmd);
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
        attachment.detach();
        nx::fb::Attachment::setForcedWrites(cmd.params, true);
        if (cmd.demo && installation().finishDemo)
            installation().finishDemo(cmd.params, out);
    } catch (...) {
        // A database this command created and could not finish is removed,
        // so that running it again starts clean.
        try {
            if (!attachment.isConnected())
                attachment.attach(cmd.params);
            attachment.dropDatabase();
        } catch (...) {
            nx::logSwallowed("create");
        }
        throw;
    }
    return 0;
}

// ---------------------------------------------------------------- upgrade, demo, version

int upgradeOrDemo(const Command &cmd, QTextStream &out)
{
    if (cmd.verb == kDemo)
        require(installation().checkDemo);
    nx::fb::Attachment attachment(cmd.params);
    SchemaUpdater updater(attachment);
    const auto progress = [&](const Migration &m) { printProgress(out, m); };
    const int applied = cmd.verb == kDemo ? updater.loadDemoData(progress) : updater.upgrade(progress);
    out << applied << " script(s) aplicado(s); versão " << updater.currentVersion() << '\n';
    attachment.detach();
    if (cmd.verb == kDemo && installation().finishDemo)
        installation().finishDemo(cmd.params, out);
    return 0;
}

int version(const Command &cmd, QTextStream &out)
{
    nx::fb::Attachment attachment(cmd.params);
    SchemaUpdater updater(attachment);
    const auto scripts = bundledScripts(ScriptKind::Migration);
    const int current = updater.currentVersion();
    const int latest = scripts.empty() ? 0 : scripts.back().version;
    const std::size_t missing = updater.pending(scripts).size();
    out << "versão do banco: " << current << "; versão do programa: " << latest;
    if (missing > 0)
        out << "; " << missing << " script(s) pendente(s)";
    out << '\n';
    attachment.detach();
    return missing == 0 ? 0 : 3;
}

// ---------------------------------------------------------------- conta

// A password nobody types: 24 random bytes from the system's source.
QString randomPassword()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString accountName(const Command &cmd)
{
    QString name = cmd.account;
    if (name.trimmed().isEmpty() && installation().account)
        name = installation().account();
    if (name.trimmed().isEmpty())
        name = QStringLiteral("NOLVEX");
    name = plainIdentifier(name, QStringLiteral("Nome de conta"));
    if (name == QLatin1String("SYSDBA"))
        throw nx::Exception(QStringLiteral("A conta técnica não pode ser SYSDBA: ela só trabalha com o papel %1.")
                                .arg(QLatin1String(kAppRole)));
    return name;
}

void checkAccount(const Command &cmd)
{
    if (cmd.params.isLocal())
        throw nx::Exception(QStringLiteral("Contas do banco de dados só valem num servidor: informe --host "
                                           "(o banco local não confere usuário nem senha)."));
    if (!installation().encipher)
        throw nx::Exception(QStringLiteral("Esta ferramenta não sabe cifrar senhas do Nolvex.ini."));
    require(installation().checkAccount);
    if (!cmd.iniFile.isEmpty()) {
        const QFileInfo file(cmd.iniFile);
        const QFileInfo folder(file.absolutePath());
        if (file.exists() ? !file.isWritable() : !(folder.isDir() && folder.isWritable()))
            throw nx::Exception(QStringLiteral("Não é possível gravar %1; nada foi alterado.").arg(cmd.iniFile));
    }
}

void checkAdministrator(nx::fb::Attachment &attachment, const Command &cmd)
{
    const AccountInfo who = inspectAccount(attachment);
    if (!who.mayChangeSchema())
        throw nx::Exception(QStringLiteral("A conta %1 não administra este banco de dados; use SYSDBA ou o dono "
                                           "do banco (ISC_USER e ISC_PASSWORD).")
                                .arg(who.user));
    const auto role = sql::firstRow(attachment, QStringLiteral("SELECT COUNT(*) FROM RDB$ROLES WHERE RDB$ROLE_NAME = :R"),
                                    {{QStringLiteral("R"), QString::fromLatin1(kAppRole)}});
    if (role.empty() || role.front().toInt() == 0)
        throw nx::Exception(QStringLiteral("O banco de dados ainda não tem o papel %1; atualize-o antes com:\n%2")
                                .arg(QLatin1String(kAppRole), toolCommand(kUpgrade, cmd.params)));
}

void createAccount(nx::fb::Attachment &attachment, const QString &name, const QString &password)
{
    nx::fb::Transaction tr(attachment);
    tr.start();
    // The password never becomes part of the statement's text: the block
    // receives it as a parameter and quotes it for the server's DDL.
    nx::fb::Statement user(tr, QStringLiteral("EXECUTE BLOCK (NOME VARCHAR(31) = :NOME, SENHA VARCHAR(255) = :SENHA) AS\n"
                                              "BEGIN\n"
                                              "  EXECUTE STATEMENT 'CREATE OR ALTER USER ' || NOME || ' PASSWORD ''' "
                                              "|| REPLACE(SENHA, '''', '''''') || '''';\n"
                                              "END"));
    user.setParam(QStringLiteral("NOME"), name);
    user.setParam(QStringLiteral("SENHA"), password);
    user.execute(tr);
    nx::fb::Statement grant(tr, QStringLiteral("GRANT %1 TO USER %2").arg(QLatin1String(kAppRole), name));
    grant.run(tr);
    tr.commit();
}

// The keys of a BASE_nn section for the server database.
QList<QPair<QString, QString>> sectionKeys(const Command &cmd, const QString &cipher, bool withAlias)
{
    QList<QPair<QString, QString>> keys;
    if (withAlias)
        keys << qMakePair(QStringLiteral("DADOS_ALIAS"),
                          cmd.alias.isEmpty() ? QFileInfo(cmd.params.database).completeBaseName() : cmd.alias);
    keys << qMakePair(QStringLiteral("DADOS_IP"), cmd.params.host.trimmed());
    if (cmd.params.port > 0)
        keys << qMakePair(QStringLiteral("FIREBIRD_PORTA"), QString::number(cmd.params.port));
    keys << qMakePair(QStringLiteral("DADOS_PATH"), cmd.params.database);
    keys << qMakePair(QStringLiteral("FIREBIRD_CRYPTO_AES"), cipher);
    return keys;
}

QString sectionName(int number)
{
    return QStringLiteral("BASE_%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Replaces the section of the same server and path, or appends one; the
// older password forms are removed so the clear one cannot win.
QString writeSection(const Command &cmd, const QString &cipher)
{
    nx::IniFile ini(cmd.iniFile, nx::IniEncoding::Win1252, nx::IniFile::Mode::Buffered);
    const QString geral = QStringLiteral("GERAL");
    const int count = ini.SectionExists(geral) ? ini.ReadInteger(geral, QStringLiteral("QTDE_BASE"), 1) : 0;
    int number = 0;
    for (int i = 1; i <= count && number == 0; ++i) {
        const QString s = sectionName(i);
        if (ini.ReadString(s, QStringLiteral("DADOS_IP")).trimmed().compare(cmd.params.host.trimmed(), Qt::CaseInsensitive) == 0
            && ini.ReadString(s, QStringLiteral("DADOS_PATH")).trimmed() == cmd.params.database)
            number = i;
    }
    const bool isNew = number == 0;
    if (isNew) {
        number = count + 1;
        ini.WriteInteger(geral, QStringLiteral("QTDE_BASE"), number);
    }
    const QString section = sectionName(number);
    for (const auto &[key, value] : sectionKeys(cmd, cipher, isNew || !cmd.alias.isEmpty()))
        ini.WriteString(section, key, value);
    ini.DeleteKey(section, QStringLiteral("FIREBIRD_CRYPTO"));
    ini.DeleteKey(section, QStringLiteral("FIREBIRD_OPCAO"));
    ini.UpdateFile();
    return section;
}

int account(const Command &cmd, QTextStream &out)
{
    checkAccount(cmd);
    const QString name = accountName(cmd);
    nx::fb::Attachment attachment(cmd.params);
    checkAdministrator(attachment, cmd);
    const QString password = randomPassword();
    const QString cipher = installation().encipher(password);
    createAccount(attachment, name, password);
    attachment.detach();
    if (installation().recordAccount)
        installation().recordAccount(name);

    out << "Conta " << name << " pronta, com o papel " << kAppRole << ".\n";
    if (!cmd.iniFile.isEmpty()) {
        out << "Seção [" << writeSection(cmd, cipher) << "] gravada em " << cmd.iniFile << ".\n";
    } else {
        out << "Acrescente ao Nolvex.ini de cada estação (renumere a seção e ajuste QTDE_BASE):\n\n"
            << '[' << sectionName(1) << "]\n";
        for (const auto &[key, value] : sectionKeys(cmd, cipher, true))
            out << key << '=' << value << '\n';
        out << '\n';
    }
    out << "Cada estação usa USUARIO_BANCO=" << name
        << " na seção [SEGREDOS] do nolvex-install.ini, com a mesma chave de criptografia desta instalação.\n";
    return 0;
}

} // namespace

void DatabaseTool::setInstallation(Installation i)
{
    installation() = std::move(i);
}

QString DatabaseTool::usage()
{
    return QStringLiteral("Uso: nolvex-db create [--demo] | upgrade | demo | version  [--host HOST] [--port PORTA] CAMINHO\n"
                          "     nolvex-db conta [--usuario NOME] [--ini NOLVEX.INI] [--alias TEXTO] --host HOST "
                          "[--port PORTA] CAMINHO\n"
                          "Usuário e senha: variáveis ISC_USER e ISC_PASSWORD.");
}

int DatabaseTool::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    try {
        const Command cmd = parse(arguments);
        if (cmd.verb == kCreate)
            return create(cmd, out);
        if (cmd.verb == kVersion)
            return version(cmd, out);
        if (cmd.verb == kAccount)
            return account(cmd, out);
        return upgradeOrDemo(cmd, out);
    } catch (const nx::Exception &e) {
        err << e.message() << '\n';
        return 2;
    }
}

} // namespace nx::schema
