#pragma once
// Hooks for TempDatabase that bring a new database to the program's schema.

#include "platform/firebird/Attachment.h"

namespace nx::test {

// The bundled migrations.
void applyMigrations(nx::fb::Attachment &attachment);
// The migrations and the demo data.
void applyMigrationsAndDemo(nx::fb::Attachment &attachment);

} // namespace nx::test
