#pragma once
// Small statement helpers of the schema folder.

#include "platform/firebird/Transaction.h"
#include "platform/firebird/Value.h"

#include <QString>
#include <utility>
#include <vector>

namespace nx::schema::sql {

using Params = std::vector<std::pair<QString, nx::fb::Value>>;

// One statement in a read-write transaction of its own, committed.
void runCommitted(nx::fb::Attachment &attachment, const QString &sql, const Params &params = {},
                  const nx::fb::TransactionOptions &options = {});
// The first row of a query in a read-only transaction; empty without rows.
std::vector<nx::fb::Value> firstRow(nx::fb::Attachment &attachment, const QString &sql, const Params &params = {});
bool tableExists(nx::fb::Attachment &attachment, const QString &table);

} // namespace nx::schema::sql
