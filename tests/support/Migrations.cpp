#include "support/Migrations.h"

#include "platform/schema/SchemaUpdater.h"

namespace nx::test {

void applyMigrations(nx::fb::Attachment &attachment)
{
    nx::schema::SchemaUpdater(attachment).upgrade();
}

void applyMigrationsAndDemo(nx::fb::Attachment &attachment)
{
    nx::schema::SchemaUpdater(attachment).loadDemoData();
}

} // namespace nx::test
