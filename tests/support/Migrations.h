#pragma once
// Hooks for TempDatabase that bring a new database to the program's schema,
// and the same as template schemas (a copy of a database built once).

#include "platform/firebird/Attachment.h"
#include "support/TempDatabase.h"

namespace nx::test {

// The bundled migrations.
void applyMigrations(nx::fb::Attachment &attachment);
// Only the migrations up to `version`, for tests that create tables of their
// own under names the later migrations also use.
void applyMigrationsUpTo(nx::fb::Attachment &attachment, int version);
// The domains and the base procedures of the data layer.
void applyBaseMigrations(nx::fb::Attachment &attachment);
// The migrations and the demo data.
void applyMigrationsAndDemo(nx::fb::Attachment &attachment);

// The same, copied from a template.
TempDatabase::Schema migratedSchema();
TempDatabase::Schema schemaUpTo(int version);
TempDatabase::Schema baseSchema();
TempDatabase::Schema demoSchema();

// Options of a database that starts as a copy of `schema`.
TempDatabase::Options withSchema(TempDatabase::Schema schema);

} // namespace nx::test
