#include "support/Migrations.h"

#include "platform/schema/SchemaUpdater.h"

namespace nx::test {

void applyMigrations(nx::fb::Attachment &attachment)
{
    nx::schema::SchemaUpdater(attachment).upgrade();
}

void applyMigrationsUpTo(nx::fb::Attachment &attachment, int version)
{
    std::vector<nx::schema::Migration> scripts;
    for (nx::schema::Migration &m : nx::schema::bundledScripts(nx::schema::ScriptKind::Migration)) {
        if (m.version <= version)
            scripts.push_back(std::move(m));
    }
    nx::schema::SchemaUpdater(attachment).apply(scripts);
}

void applyBaseMigrations(nx::fb::Attachment &attachment)
{
    applyMigrationsUpTo(attachment, 2);
}

void applyMigrationsAndDemo(nx::fb::Attachment &attachment)
{
    nx::schema::SchemaUpdater(attachment).loadDemoData();
}

} // namespace nx::test

namespace nx::test {

TempDatabase::Schema migratedSchema()
{
    return {QStringLiteral("migrated"), applyMigrations};
}

TempDatabase::Schema schemaUpTo(int version)
{
    return {QStringLiteral("up-to-%1").arg(version),
            [version](nx::fb::Attachment &attachment) { applyMigrationsUpTo(attachment, version); }};
}

TempDatabase::Schema baseSchema()
{
    return schemaUpTo(2);
}

TempDatabase::Schema demoSchema()
{
    return {QStringLiteral("demo"), applyMigrationsAndDemo};
}

TempDatabase::Options withSchema(TempDatabase::Schema schema)
{
    TempDatabase::Options options;
    options.schema = std::move(schema);
    // The copy needs nothing more; no program-wide hook runs on it.
    options.afterCreate = [](nx::fb::Attachment &) {};
    return options;
}

} // namespace nx::test
