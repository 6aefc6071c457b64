#pragma once
// A prepared SQL statement: prepare once, execute many times with new values.
//
// The text may use ":NAME" parameters (see SqlScript.h for the rules), plain
// "?" ones, or both; a name used twice binds every position it appears at.
// Parameter values are checked and converted to the parameter's SQL type as
// they are set, so a value that cannot fit (text longer than the column, an
// integer or NUMERIC out of range, a character outside the code page) raises
// at once with a message that names the parameter. BLOB values are written
// when the statement runs, in its transaction.
//
// Statements that return rows are run with openCursor() and fetch(); the
// others with execute(), which returns the number of rows affected. An
// EXECUTE PROCEDURE or an INSERT ... RETURNING leaves its single output row
// readable through value().

#include "platform/firebird/Attachment.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Value.h"

#include <QStringList>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
class ITransaction;
} // namespace Firebird

namespace nx::fb {

class Transaction;

enum class StatementType {
    Unknown,
    Select,
    Insert,
    Update,
    Delete,
    Ddl,
    GetSegment,
    PutSegment,
    ExecProcedure,
    StartTransaction,
    Commit,
    Rollback,
    SelectForUpdate,
    SetGenerator,
    Savepoint,
};

enum class SqlType { Unknown, Null, Boolean, SmallInt, Integer, BigInt, Float, Double, Date, Time, Timestamp, Char, VarChar, Blob };

// Description of one parameter or output column.
struct Column {
    QString name;     // field name; for a parameter, its :NAME (empty for "?")
    QString alias;    // output columns only
    QString relation; // table or view the column comes from, when any
    QString owner;
    SqlType type = SqlType::Unknown;
    unsigned sqlType = 0; // Firebird's SQL_xxx code, without the null flag
    int subType = 0;      // BLOB sub type (1 = text); for integers 1 = NUMERIC, 2 = DECIMAL
    int scale = 0;        // digits after the decimal point (NUMERIC(15,2) gives 2)
    unsigned length = 0;  // bytes the value takes in the message
    unsigned charLength = 0; // characters, for CHAR and VARCHAR
    unsigned charSet = 0;    // Firebird's character set id
    bool nullable = true;

    bool isText() const { return type == SqlType::Char || type == SqlType::VarChar; }
    bool isTextBlob() const { return type == SqlType::Blob && subType == 1; }
    bool isScaled() const { return scale > 0; }
};

class Statement : public AttachmentChild {
public:
    explicit Statement(Attachment &attachment);
    // Prepares `sql` at once.
    Statement(Transaction &transaction, const QString &sql);
    ~Statement() override;

    // Prepares (or re-prepares) the statement. The transaction must be active;
    // the statement may later run in any transaction of the same attachment.
    void prepare(Transaction &transaction, const QString &sql);
    bool isPrepared() const { return m_statement != nullptr; }
    // Closes the cursor and frees the server's statement.
    void unprepare();
    const QString &sql() const { return m_sql; }

    StatementType type() const { return m_type; }
    // True for SELECT, SELECT ... FOR UPDATE and EXECUTE BLOCK ... RETURNS
    // with SUSPEND: statements run with openCursor().
    bool returnsRows() const { return m_type == StatementType::Select || m_type == StatementType::SelectForUpdate; }

    // Parameters, by position.
    int paramCount() const { return int(m_in.size()); }
    const Column &param(int index) const { return m_in.at(std::size_t(index)).column; }
    // Distinct :NAMEs, in the order of their first use.
    QStringList paramNames() const { return m_parsed.names(); }
    bool hasParam(const QString &name) const;

    void setParam(int index, const Value &value);
    // Sets every position of that name; raises "Parâmetro não encontrado".
    void setParam(const QString &name, const Value &value);
    void setParamNull(int index) { setParam(index, Value()); }
    void setParamNull(const QString &name) { setParam(name, Value()); }
    // Every parameter back to null.
    void clearParams();

    // Runs a statement that returns no cursor; the number of rows inserted,
    // updated or deleted. An INSERT ... VALUES counts 1 without asking the
    // server. With RowCount::Skip the count is not asked for (a call to the
    // server saved) and 0 is returned.
    enum class RowCount { Read, Skip };
    quint64 execute(Transaction &transaction, RowCount count = RowCount::Read);
    // The rows changed by the last execute() (asks the server, except for
    // an INSERT ... VALUES).
    quint64 affectedRows();
    // Runs a statement of any kind for its effect, as scripts do: one that
    // returns rows is opened and closed unread.
    void run(Transaction &transaction);
    void openCursor(Transaction &transaction);
    // Moves to the next row; false (and the cursor closed) after the last one.
    bool fetch();
    void closeCursor();
    bool isCursorOpen() const { return m_cursor != nullptr; }
    // A row is available to value(): after a successful fetch(), or after
    // execute() of a statement with output values.
    bool hasRow() const { return m_hasRow; }

    int columnCount() const { return int(m_out.size()); }
    const Column &column(int index) const { return m_out.at(std::size_t(index)).column; }
    // Case-insensitive; aliases are searched before field names. -1 when absent.
    int columnIndex(const QString &name) const;

    bool isNull(int index) const;
    Value value(int index);
    // Raises "Campo não encontrado" for a name the statement does not return.
    Value value(const QString &name);

    Firebird::IStatement *handle() const { return m_statement; }

private:
    enum class Codec : unsigned char { Win1252, Utf8, Octets };
    struct Slot {
        Column column;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        Codec codec = Codec::Win1252;
    };

    void releaseHandles() noexcept override;
    void ensurePrepared(Transaction &transaction);
    void prepareText(Transaction &transaction);
    std::vector<Slot> describe(Firebird::IMessageMetadata *metadata, bool input);
    Codec codecFor(unsigned charSet) const;

    QString paramLabel(int index) const;
    void writeParam(int index, const Value &value);
    void writeText(const Slot &slot, int index, const Value &value, unsigned char *data);
    void writeBlobs(Transaction &transaction);

    QString readText(const Slot &slot, const unsigned char *data, unsigned size) const;
    QByteArray readBlob(const Slot &slot);

    [[noreturn]] void raise(const QString &context);
    void setRowTransaction(Firebird::ITransaction *transaction);

    mutable std::unique_ptr<detail::Status> m_status;
    QString m_sql;
    ParsedSql m_parsed;
    Firebird::IStatement *m_statement = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    // The transaction of the current row (held with a reference), where its
    // BLOBs are read.
    Firebird::ITransaction *m_rowTransaction = nullptr;
    StatementType m_type = StatementType::Unknown;
    std::vector<Slot> m_in;
    std::vector<Slot> m_out;
    std::vector<unsigned char> m_inBuffer;
    std::vector<unsigned char> m_outBuffer;
    std::vector<Value> m_blobParams; // values of BLOB parameters, written at execution
    bool m_hasBlobParams = false;
    bool m_singleRowInsert = false;
    bool m_hasRow = false;
};

// The text of an EXECUTE BLOCK that runs the prepared statement (an insert,
// update or delete) `rows` times in one call to the server: its parameters
// are the statement's, once per row, row after row. Empty when the statement
// does not fit in one: a parameter type or character set without a
// declaration here, a text with quotes, or a message past the server's size
// for `rows` rows. rowsPerExecuteBlock gives how many rows fit, at most
// `wanted`.
QString repeatedInExecuteBlock(const Statement &statement, int rows);
int rowsPerExecuteBlock(const Statement &statement, int wanted);

} // namespace nx::fb
