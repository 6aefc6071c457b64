#include "support/Sql.h"

#include "platform/firebird/Statement.h"

namespace nx::test {

namespace {

void bindAll(nx::fb::Statement &statement, NamedParams params)
{
    for (const auto &[name, value] : params)
        statement.setParam(QString::fromLatin1(name), value);
}

} // namespace

void execute(nx::fb::Attachment &attachment, const QStringList &statements, const QList<nx::fb::Value> &values)
{
    for (const QString &sql : statements) {
        nx::fb::Transaction tr(attachment);
        tr.start();
        nx::fb::Statement st(tr, sql);
        for (int i = 0; i < values.size(); ++i)
            st.setParam(i, values.at(i));
        st.run(tr);
        tr.commit();
    }
}

nx::fb::Value firstValue(nx::fb::Attachment &attachment, const QString &sql)
{
    nx::fb::Transaction tr(attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Value v = firstValue(tr, sql);
    tr.commit();
    return v;
}

quint64 execute(nx::fb::Transaction &transaction, const QString &sql, NamedParams params)
{
    nx::fb::Statement st(transaction, sql);
    bindAll(st, params);
    return st.execute(transaction);
}

nx::fb::Value firstValue(nx::fb::Transaction &transaction, const QString &sql, NamedParams params)
{
    nx::fb::Statement st(transaction, sql);
    bindAll(st, params);
    st.openCursor(transaction);
    if (!st.fetch())
        return {};
    nx::fb::Value v = st.value(0);
    st.closeCursor();
    return v;
}

} // namespace nx::test
