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
