#pragma once
// Hooks for TempDatabase that bring a new database to the program's schema.

#include "platform/firebird/Attachment.h"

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

} // namespace nx::test
