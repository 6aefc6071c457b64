#pragma once
// Statements on a raw attachment, for tests that set up or look at a
// database below the data layer.

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Transaction.h"
#include "platform/firebird/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace nx::test {

using NamedParams = std::initializer_list<std::pair<const char *, nx::fb::Value>>;

// Runs statements on a raw attachment, each in a committed transaction of its
// own; the i-th value goes to the i-th parameter of every statement.
void execute(nx::fb::Attachment &attachment, const QStringList &statements,
             const QList<nx::fb::Value> &values = {});
// First column of the first row (null when none), in a read-only transaction
// of its own.
nx::fb::Value firstValue(nx::fb::Attachment &attachment, const QString &sql);
// One statement in the caller's transaction, with named parameters; the rows
// it affected.
quint64 execute(nx::fb::Transaction &transaction, const QString &sql, NamedParams params = {});
nx::fb::Value firstValue(nx::fb::Transaction &transaction, const QString &sql, NamedParams params = {});

} // namespace nx::test
