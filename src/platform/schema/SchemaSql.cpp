#include "platform/schema/SchemaSql.h"

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace nx::schema::sql {

namespace {

void bind(nx::fb::Statement &st, const Params &params)
{
    for (const auto &[name, value] : params)
        st.setParam(name, value);
}

} // namespace

void runCommitted(nx::fb::Attachment &attachment, const QString &sql, const Params &params,
                  const nx::fb::TransactionOptions &options)
{
    nx::fb::Transaction tr(attachment, options);
    tr.start();
    nx::fb::Statement st(tr, sql);
    bind(st, params);
    st.run(tr);
    tr.commit();
}

std::vector<nx::fb::Value> firstRow(nx::fb::Attachment &attachment, const QString &sql, const Params &params)
{
    nx::fb::Transaction tr(attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, sql);
    bind(st, params);
    st.openCursor(tr);
    std::vector<nx::fb::Value> row;
    if (st.fetch()) {
        for (int i = 0; i < st.columnCount(); ++i)
            row.push_back(st.value(i));
    }
    st.closeCursor();
    tr.commit();
    return row;
}

bool tableExists(nx::fb::Attachment &attachment, const QString &table)
{
    const auto row = firstRow(attachment,
                              QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME"),
                              {{QStringLiteral("NOME"), table}});
    return !row.empty() && row.front().toInt() > 0;
}

} // namespace nx::schema::sql
