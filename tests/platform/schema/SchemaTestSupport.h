#pragma once
// Helpers of the schema tests: script folders and single values.

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <gtest/gtest.h>

namespace schematest {

inline void writeScript(const QString &folder, const QString &name, const QString &text)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The first column of the first row, as text; null without a row.
inline QVariant scalar(nx::fb::Attachment &db, const QString &sql)
{
    nx::fb::Transaction tr(db);
    tr.start();
    nx::fb::Statement st(tr, sql);
    st.openCursor(tr);
    if (!st.fetch())
        return {};
    const nx::fb::Value v = st.value(0);
    tr.commit();
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

inline void execute(nx::fb::Attachment &db, const QString &sql)
{
    nx::fb::Transaction tr(db);
    tr.start();
    nx::fb::Statement(tr, sql).run(tr);
    tr.commit();
}

// A script that fails half-way is completed by the next upgrade once what it
// needs exists; a script whose applied part changed meanwhile is refused.
void checkResume(nx::fb::Attachment &db, const QString &folder);

} // namespace schematest
