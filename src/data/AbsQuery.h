#pragma once
// Queries and statements of a transaction.
//
// TAbsQuery is what screens and business objects open and scroll: it runs
// its SQL text in its transaction (opening it when it returns rows,
// executing it otherwise) and reads the rows through FieldByName(...).
// Rows are fetched as the cursor moves; when the transaction ends, the
// rows not fetched yet are fetched first, so a query opened in a
// transaction stays readable after the Commit. In unidirectional mode only
// the current row is kept.
//
// TAbsSQL is the statement for single executions and single-row reads: it
// also runs the "/*<executar_antes> ... </executar_antes>*/" block of its
// text first, and Close() unprepares it.
//
// Both refuse to run outside a started transaction. Values go in as
// parameters: ParamByName("ID").AsInteger = 5, or setValue(...).

#include "platform/firebird/Statement.h"
#include "platform/firebird/Value.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TAbsDataBase;
class TAbsTransaction;
class TAbsQuery;

// The SQL text of a query. Every change closes and unprepares the query
// and drops its parameter values.
class TAbsSQLTextProxy {
public:
    explicit TAbsSQLTextProxy(TAbsQuery &pQuery) : FQuery(pQuery) {}
    TAbsSQLTextProxy(const TAbsSQLTextProxy &) = delete;

    QString Text() const;
    void setText(const QString &pText);
    TAbsSQLTextProxy &operator=(const QString &pText)
    {
        setText(pText);
        return *this;
    }
    TAbsSQLTextProxy &operator=(const TAbsSQLTextProxy &pOther)
    {
        Assign(pOther);
        return *this;
    }

    int Count() const { return int(FLines.size()); }
    QString Get(int pIndex) const { return FLines.at(pIndex); }
    QString operator[](int pIndex) const { return Get(pIndex); }
    const QStringList &Lines() const { return FLines; }

    void Put(int pIndex, const QString &pLine);
    int Add(const QString &pLine);
    void Insert(int pIndex, const QString &pLine);
    void Delete(int pIndex);
    void Clear();
    void Assign(const QStringList &pLines);
    void Assign(const TAbsSQLTextProxy &pOther);

private:
    void changing();
    static QStringList splitLines(const QString &pText);

    TAbsQuery &FQuery;
    QStringList FLines;
    mutable QString FText;
    mutable bool FTextValid = true;
};

// A column of the current row of a query (a light handle; valid while the
// query stays on that row).
class TAbsField {
public:
    TAbsField(const TAbsQuery *pQuery, int pIndex) : FQuery(pQuery), FIndex(pIndex) {}

    QString FieldName() const;
    int Index() const { return FIndex; }
    const nx::fb::Column &Column() const;
    const nx::fb::Value &Value() const;

    bool IsNull() const { return Value().isNull(); }
    // The text a screen shows (pt-BR numbers and dates); null gives "".
    QString AsString() const;
    int AsInteger() const { return Value().toInt(); }
    qint64 AsInt64() const { return Value().toInt64(); }
    double AsFloat() const { return Value().toDouble(); }
    nx::fb::Decimal AsDecimal() const { return Value().toDecimal(); }
    bool AsBoolean() const;
    QDateTime AsDateTime() const { return Value().toDateTime(); }
    QDate AsDate() const { return Value().toDate(); }
    QTime AsTime() const { return Value().toTime(); }
    QByteArray AsBytes() const { return Value().toBytes(); }
    QVariant AsVariant() const;

    // A BLOB writes its bytes; any other column its text as UTF-16 code
    // units (no byte-order mark), nothing when the text is empty.
    void SaveToStream(QIODevice &pStream) const;
    void SaveToFile(const QString &pFileName) const;

private:
    const TAbsQuery *FQuery;
    int FIndex;
};

// Assignable and readable view of one kind of a parameter's value.
template <typename T>
class TAbsParamAs {
public:
    explicit TAbsParamAs(nx::fb::Value *pSlot) : FSlot(pSlot) {}
    TAbsParamAs &operator=(const T &pValue)
    {
        *FSlot = nx::fb::Value(pValue);
        return *this;
    }
    TAbsParamAs &operator=(const TAbsParamAs &) = delete;

private:
    nx::fb::Value *FSlot;
};

// A parameter of a query (a light handle, valid until the text changes).
class TAbsParam {
public:
    TAbsParam(QString pName, nx::fb::Value *pSlot)
        : AsString(pSlot), AsInteger(pSlot), AsInt64(pSlot), AsFloat(pSlot), AsDecimal(pSlot), AsBoolean(pSlot),
          AsDateTime(pSlot), AsDate(pSlot), AsTime(pSlot), AsBytes(pSlot), FName(std::move(pName)), FSlot(pSlot)
    {
    }

    TAbsParamAs<QString> AsString;
    TAbsParamAs<int> AsInteger;
    TAbsParamAs<long long> AsInt64;
    TAbsParamAs<double> AsFloat;
    TAbsParamAs<nx::fb::Decimal> AsDecimal;
    TAbsParamAs<bool> AsBoolean;
    TAbsParamAs<QDateTime> AsDateTime;
    TAbsParamAs<QDate> AsDate;
    TAbsParamAs<QTime> AsTime;
    TAbsParamAs<QByteArray> AsBytes;

    const QString &Name() const { return FName; }
    const nx::fb::Value &Value() const { return *FSlot; }
    bool IsNull() const { return FSlot->isNull(); }
    void setValue(const QVariant &pValue);
    void setValue(const nx::fb::Value &pValue) { *FSlot = pValue; }
    void Clear() { *FSlot = nx::fb::Value(); }

    // The bytes from the stream's position to its end (empty when none).
    void LoadFromStream(QIODevice &pStream);
    // Opens the file for reading and loads it as LoadFromStream does.
    void LoadFromFile(const QString &pFileName);

private:
    QString FName;
    nx::fb::Value *FSlot;
};

class TAbsQuery : public QObject {
    Q_OBJECT
public:
    using TOnAfterOpen = std::function<void(TAbsQuery *)>;
    enum class TParamBindMode { ByName, ByNumber };

    explicit TAbsQuery(QObject *AOwner = nullptr);
    ~TAbsQuery() override;

    TAbsDataBase *AbsDataBase() const;
    void setAbsDataBase(TAbsDataBase *pDataBase);
    TAbsTransaction *AbsTransaction() const;
    void setAbsTransaction(TAbsTransaction *pTransaction);

    TAbsSQLTextProxy &SQL() { return FSQLProxy; }
    const TAbsSQLTextProxy &SQL() const { return FSQLProxy; }

    bool UniDirectional() const { return FUniDirectional; }
    void setUniDirectional(bool pValue) { FUniDirectional = pValue; }
    // By name (the default) a parameter used twice is one value; by number
    // every position of the text is a parameter of its own.
    TParamBindMode ParamBindMode() const { return FParamBindMode; }
    void setParamBindMode(TParamBindMode pMode);

    // Runs the text: statements that return rows are opened, the others
    // executed (a procedure's output values become a single row). Then the
    // after-open listeners run; an exception of a listener is ignored.
    virtual void Open();
    // Runs the text without keeping a result.
    void ExecSQL();
    void Prepare();
    void Unprepare();
    bool Prepared() const;
    virtual void Close();
    bool Active() const { return FActive; }
    // Rows changed by the last execution, asked of the server only when
    // someone wants them.
    quint64 RowsAffected() const;
    // The statement's parameters by position, as its text names them (a
    // name used twice is there twice); prepares the statement.
    QStringList ParamNamesByPosition();
    // Executes the prepared statement, which returns no rows, with one value
    // per position of ParamNamesByPosition(), bypassing the parameter list
    // (Params() keeps its own values): the path of the dataset sends.
    void ExecSQL(const nx::fb::Value *pValores);
    // An EXECUTE BLOCK that runs this prepared insert, update or delete for
    // up to pLinhas rows in one call to the server (pLinhas receives how
    // many fit); empty when the statement does not go in one.
    QString TextoEmBloco(int &pLinhas);
    void AddAfterOpen(TOnAfterOpen pOpenEvent);

    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const { return FActive && FRecNo == 0; }
    void Next();
    void Prior();
    void First();
    void Last();
    // 1-based number of the current row; 0 when there is none.
    int RecNo() const { return FRecNo; }
    // Rows of the result: fetches them all first. Unidirectional: the rows
    // read so far.
    int RecordCount();
    void FetchAll();

    // Columns, known after Prepare or Open.
    int FieldCount() const;
    TAbsField Fields(int pIndex) const { return TAbsField(this, pIndex); }
    // Case-insensitive; raises for a column the text does not return.
    TAbsField FieldByName(const QString &pName) const;
    int FieldIndex(const QString &pName) const;
    QStringList FieldNames() const;
    const nx::fb::Column &FieldDef(int pIndex) const;
    // Value of a column of the current row; null when there is no row.
    const nx::fb::Value &CurrentValue(int pIndex) const;

    int ParamCount();
    TAbsParam Params(int pIndex);
    // Raises for a name the text does not have.
    TAbsParam ParamByName(const QString &pName);
    bool HasParam(const QString &pName);

protected:
    friend class TAbsSQLTextProxy;
    friend class TAbsTransaction;

    // "Não foi iniciado a transação!" unless the transaction is started.
    void RequireTransaction() const;
    void TextChanging();
    void SameTextSet();
    // Prepares when needed and runs; `pOpen` false discards a result.
    void Run(bool pOpen);
    // The transaction ends: fetch what the cursor still holds.
    void TransactionEnding(bool pCommit);

private:
    struct ParamSlot {
        QString name;
        nx::fb::Value value;
    };

    void ensureParams();
    void ensureStatement();
    void applyParams();
    void resetRows();
    bool fetchOne();
    void registerCursor(bool pOpen);
    nx::fb::Statement &statement() const;

    TAbsSQLTextProxy FSQLProxy;
    std::vector<TOnAfterOpen> FListAfterOpen;
    QPointer<TAbsDataBase> FAbsDataBase;
    QPointer<TAbsTransaction> FAbsTransaction;
    QPointer<TAbsTransaction> FCursorTransaction;
    std::unique_ptr<nx::fb::Statement> FStatement;
    std::vector<ParamSlot> FParams;
    bool FParamsParsed = false;
    TParamBindMode FParamBindMode = TParamBindMode::ByName;
    bool FUniDirectional = false;

    bool FActive = false;
    bool FEof = true;
    bool FBof = true;
    int FRecNo = 0;        // current row, 1-based
    int FRowsFetched = 0;  // rows read from the cursor
    int FColumns = 0;
    std::vector<nx::fb::Value> FRows; // row-major; one row when unidirectional
    mutable quint64 FRowsAffected = 0;
    mutable bool FContagemPendente = false; // the last execution's count not asked yet
};

class TAbsSQL : public TAbsQuery {
    Q_OBJECT
public:
    explicit TAbsSQL(QObject *AOwner = nullptr);

    // Runs the preamble block of the text when it has one, closes the
    // statement when active, then opens or executes it.
    void ExecQuery();
    void Open() override { ExecQuery(); }
    // Closes and unprepares.
    void Close() override;

    // The statement between "/*<executar_antes>" and
    // "</executar_antes>*/" (tags in any case); empty when there is none.
    static QString Preambulo(const QString &pSQL);
};
