#include "data/AbsQuery.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "data/VariantValue.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Exception.h"

#include <QFile>
#include <QRegularExpression>

// Out of line: the header only declares the database and the transaction.
TAbsDataBase *TAbsQuery::AbsDataBase() const
{
    return FAbsDataBase;
}

TAbsTransaction *TAbsQuery::AbsTransaction() const
{
    return FAbsTransaction;
}

// ---------------------------------------------------------------- SQL text

QStringList TAbsSQLTextProxy::splitLines(const QString &pText)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = pText.contains(QLatin1Char('\r')) ? pText.split(lineBreak) : pText.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString TAbsSQLTextProxy::Text() const
{
    if (!FTextValid) {
        FText = FLines.join(QLatin1Char('\n'));
        FTextValid = true;
    }
    return FText;
}

void TAbsSQLTextProxy::changing()
{
    FQuery.TextChanging();
    FTextValid = false;
}

void TAbsSQLTextProxy::setText(const QString &pText)
{
    QStringList lines = splitLines(pText);
    if (lines == FLines) {
        // The same text: the prepared statement stays, the values go.
        FQuery.SameTextSet();
        return;
    }
    changing();
    FLines = std::move(lines);
}

void TAbsSQLTextProxy::Put(int pIndex, const QString &pLine)
{
    changing();
    FLines[pIndex] = pLine;
}

int TAbsSQLTextProxy::Add(const QString &pLine)
{
    changing();
    FLines.append(pLine);
    return int(FLines.size()) - 1;
}

void TAbsSQLTextProxy::Insert(int pIndex, const QString &pLine)
{
    changing();
    FLines.insert(pIndex, pLine);
}

void TAbsSQLTextProxy::Delete(int pIndex)
{
    changing();
    FLines.removeAt(pIndex);
}

void TAbsSQLTextProxy::Clear()
{
    changing();
    FLines.clear();
}

void TAbsSQLTextProxy::Assign(const QStringList &pLines)
{
    changing();
    FLines = pLines;
}

void TAbsSQLTextProxy::Assign(const TAbsSQLTextProxy &pOther)
{
    if (&pOther == this)
        return;
    Assign(pOther.FLines);
}

// ---------------------------------------------------------------- fields

namespace {

const nx::fb::Value &nullValue()
{
    static const nx::fb::Value v;
    return v;
}

} // namespace

QString TAbsField::FieldName() const
{
    const nx::fb::Column &c = Column();
    return c.alias.isEmpty() ? c.name : c.alias;
}

const nx::fb::Column &TAbsField::Column() const
{
    return FQuery->FieldDef(FIndex);
}

const nx::fb::Value &TAbsField::Value() const
{
    return FQuery->CurrentValue(FIndex);
}

QString TAbsField::AsString() const
{
    return ValueToDisplayText(Value());
}

bool TAbsField::AsBoolean() const
{
    const nx::fb::Value &v = Value();
    if (v.type() == nx::fb::Value::Type::String) {
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1");
    }
    return v.toBool();
}

QVariant TAbsField::AsVariant() const
{
    return ValueToVariant(Value());
}

void TAbsField::SaveToStream(QIODevice &pStream) const
{
    const nx::fb::Value &v = Value();
    if (Column().type == nx::fb::SqlType::Blob && v.type() == nx::fb::Value::Type::Bytes) {
        pStream.write(v.toBytes());
        return;
    }
    const QString text = ValueToDisplayText(v);
    if (text.isEmpty())
        return;
    QByteArray units;
    units.reserve(text.size() * 2);
    for (QChar c : text) {
        units.append(char(c.unicode() & 0xFF));
        units.append(char(c.unicode() >> 8));
    }
    pStream.write(units);
}

void TAbsField::SaveToFile(const QString &pFileName) const
{
    QFile f(pFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(pFileName, f.errorString()));
    SaveToStream(f);
}

// ---------------------------------------------------------------- parameters

void TAbsParam::setValue(const QVariant &pValue)
{
    *FSlot = VariantToValue(pValue);
}

void TAbsParam::LoadFromStream(QIODevice &pStream)
{
    *FSlot = nx::fb::Value(pStream.readAll());
}

void TAbsParam::LoadFromFile(const QString &pFileName)
{
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(pFileName, f.errorString()));
    LoadFromStream(f);
}

// ---------------------------------------------------------------- query

TAbsQuery::TAbsQuery(QObject *AOwner) : QObject(AOwner), FSQLProxy(*this)
{
    if (auto *tr = qobject_cast<TAbsTransaction *>(AOwner))
        setAbsTransaction(tr);
}

TAbsQuery::~TAbsQuery()
{
    registerCursor(false);
}

void TAbsQuery::setAbsDataBase(TAbsDataBase *pDataBase)
{
    FAbsDataBase = pDataBase;
}

void TAbsQuery::setAbsTransaction(TAbsTransaction *pTransaction)
{
    if (pTransaction == FAbsTransaction)
        return;
    Close();
    FAbsTransaction = pTransaction;
    if (pTransaction && pTransaction->AbsDataBase())
        FAbsDataBase = pTransaction->AbsDataBase();
}

void TAbsQuery::setParamBindMode(TParamBindMode pMode)
{
    if (pMode == FParamBindMode)
        return;
    FParamBindMode = pMode;
    FParams.clear();
    FParamsParsed = false;
}

void TAbsQuery::AddAfterOpen(TOnAfterOpen pOpenEvent)
{
    FListAfterOpen.push_back(std::move(pOpenEvent));
}

void TAbsQuery::TextChanging()
{
    FContagemPendente = false;
    Close();
    if (FStatement && FStatement->isPrepared())
        FStatement->unprepare();
    FStatement.reset();
    FParams.clear();
    FParamsParsed = false;
}

void TAbsQuery::SameTextSet()
{
    TAbsQuery::Close();
    for (ParamSlot &slot : FParams)
        slot.value = nx::fb::Value();
}

void TAbsQuery::RequireTransaction() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
}

void TAbsQuery::ensureParams()
{
    if (FParamsParsed)
        return;
    const nx::fb::ParsedSql parsed = nx::fb::parseParameters(FSQLProxy.Text());
    const QStringList names = FParamBindMode == TParamBindMode::ByName ? parsed.names() : parsed.positions;
    FParams.clear();
    FParams.reserve(std::size_t(names.size()));
    for (const QString &n : names)
        FParams.push_back({n, {}});
    FParamsParsed = true;
}

int TAbsQuery::ParamCount()
{
    ensureParams();
    return int(FParams.size());
}

TAbsParam TAbsQuery::Params(int pIndex)
{
    ensureParams();
    if (pIndex < 0 || pIndex >= int(FParams.size()))
        throw TExceptionErroInterno(
            QStringLiteral("Parâmetro %1 fora do intervalo (o comando tem %2).").arg(pIndex + 1).arg(FParams.size()));
    ParamSlot &slot = FParams.at(std::size_t(pIndex));
    return TAbsParam(slot.name, &slot.value);
}

bool TAbsQuery::HasParam(const QString &pName)
{
    ensureParams();
    return std::any_of(FParams.begin(), FParams.end(),
                       [&](const ParamSlot &s) { return s.name.compare(pName, Qt::CaseInsensitive) == 0; });
}

TAbsParam TAbsQuery::ParamByName(const QString &pName)
{
    ensureParams();
    for (ParamSlot &slot : FParams)
        if (slot.name.compare(pName, Qt::CaseInsensitive) == 0)
            return TAbsParam(slot.name, &slot.value);
    throw TExceptionErroInterno(QStringLiteral("Parâmetro não encontrado: %1").arg(pName));
}

nx::fb::Statement &TAbsQuery::statement() const
{
    if (!FStatement)
        throw TExceptionErroInterno(QStringLiteral("O comando não foi preparado."));
    return *FStatement;
}

void TAbsQuery::ensureStatement()
{
    TAbsDataBase *db = FAbsTransaction ? FAbsTransaction->AbsDataBase() : nullptr;
    if (!db)
        throw TExceptionErroInterno(QStringLiteral("Comando sem conexão com o banco de dados."));
    nx::fb::Attachment &att = db->Attachment();
    if (FStatement && FStatement->attachment() != &att)
        FStatement.reset();
    if (!FStatement)
        FStatement = std::make_unique<nx::fb::Statement>(att);
}

bool TAbsQuery::Prepared() const
{
    return FStatement && !FStatement->sql().isEmpty();
}

void TAbsQuery::Prepare()
{
    RequireTransaction();
    ensureStatement();
    if (!Prepared()) {
        const QString text = FSQLProxy.Text();
        FStatement->prepare(FAbsTransaction->InternalTransaction(), text);
    }
}

void TAbsQuery::Unprepare()
{
    FContagemPendente = false;
    TAbsQuery::Close();
    if (FStatement)
        FStatement->unprepare();
}

void TAbsQuery::applyParams()
{
    ensureParams();
    nx::fb::Statement &st = *FStatement;
    if (FParamBindMode == TParamBindMode::ByNumber) {
        const int n = std::min<int>(int(FParams.size()), st.paramCount());
        for (int i = 0; i < n; ++i)
            st.setParam(i, FParams[std::size_t(i)].value);
        return;
    }
    for (const ParamSlot &slot : FParams)
        st.setParam(slot.name, slot.value);
}

void TAbsQuery::resetRows()
{
    FRows.clear();
    FActive = false;
    FEof = FBof = true;
    FRecNo = 0;
    FRowsFetched = 0;
}

void TAbsQuery::registerCursor(bool pOpen)
{
    if (FCursorTransaction)
        FCursorTransaction->removerCursor(this);
    FCursorTransaction = nullptr;
    if (pOpen && FAbsTransaction) {
        FCursorTransaction = FAbsTransaction;
        FAbsTransaction->registrarCursor(this);
    }
}

bool TAbsQuery::fetchOne()
{
    if (!FStatement || !FStatement->isCursorOpen())
        return false;
    if (!FStatement->fetch()) {
        registerCursor(false);
        return false;
    }
    if (FUniDirectional)
        FRows.clear();
    for (int i = 0; i < FColumns; ++i)
        FRows.push_back(FStatement->value(i));
    ++FRowsFetched;
    return true;
}

void TAbsQuery::Run(bool pOpen)
{
    RequireTransaction();
    Prepare();
    applyParams();
    if (FAbsDataBase && FAbsDataBase->RastreioAtivo())
        FAbsDataBase->RastrearSQL(this, FStatement->sql());
    resetRows();
    nx::fb::Transaction &tr = FAbsTransaction->InternalTransaction();
    FColumns = FStatement->columnCount();
    FRowsAffected = 0;
    FContagemPendente = false;
    if (FStatement->returnsRows()) {
        FStatement->openCursor(tr);
        if (!pOpen) {
            FStatement->closeCursor();
            return;
        }
        registerCursor(true);
        FActive = true;
        if (fetchOne()) {
            FRecNo = 1;
            FEof = false;
        }
        return;
    }
    FStatement->execute(tr, nx::fb::Statement::RowCount::Skip);
    FContagemPendente = true;
    if (pOpen && FColumns > 0 && FStatement->hasRow()) {
        for (int i = 0; i < FColumns; ++i)
            FRows.push_back(FStatement->value(i));
        FRowsFetched = 1;
        FRecNo = 1;
        FEof = false;
        FActive = true;
    }
}

quint64 TAbsQuery::RowsAffected() const
{
    if (FContagemPendente) {
        FContagemPendente = false;
        if (FStatement && FStatement->isPrepared())
            FRowsAffected = FStatement->affectedRows();
    }
    return FRowsAffected;
}

QStringList TAbsQuery::ParamNamesByPosition()
{
    Prepare();
    QStringList nomes;
    for (int i = 0; i < FStatement->paramCount(); ++i)
        nomes << FStatement->param(i).name;
    return nomes;
}

void TAbsQuery::ExecSQL(const nx::fb::Value *pValores)
{
    RequireTransaction();
    Prepare();
    if (FActive)
        Close();
    nx::fb::Statement &st = *FStatement;
    for (int i = 0; i < st.paramCount(); ++i)
        st.setParam(i, pValores[i]);
    if (FAbsDataBase && FAbsDataBase->RastreioAtivo())
        FAbsDataBase->RastrearSQL(this, st.sql());
    FRowsAffected = 0;
    st.execute(FAbsTransaction->InternalTransaction(), nx::fb::Statement::RowCount::Skip);
    FContagemPendente = true;
}

QString TAbsQuery::TextoEmBloco(int &pLinhas)
{
    Prepare();
    pLinhas = nx::fb::rowsPerExecuteBlock(*FStatement, pLinhas);
    return nx::fb::repeatedInExecuteBlock(*FStatement, pLinhas);
}

void TAbsQuery::Open()
{
    RequireTransaction();
    if (!FActive)
        Run(true);
    if (!FActive)
        return;
    for (const TOnAfterOpen &listener : FListAfterOpen) {
        try {
            if (listener)
                listener(this);
        } catch (...) {
            nx::logSwallowed("TAbsQuery::Open");
        }
    }
}

void TAbsQuery::ExecSQL()
{
    RequireTransaction();
    Close();
    Run(false);
}

void TAbsQuery::Close()
{
    registerCursor(false);
    if (FStatement)
        FStatement->closeCursor();
    resetRows();
}

void TAbsQuery::TransactionEnding(bool pCommit)
{
    if (FUniDirectional) {
        registerCursor(false);
        return;
    }
    if (pCommit) {
        FetchAll();
        return;
    }
    try {
        FetchAll();
    } catch (...) {
        registerCursor(false);
    }
}

void TAbsQuery::Next()
{
    if (!FActive || FEof)
        return;
    FBof = false;
    if (!FUniDirectional && FRecNo < FRowsFetched) {
        ++FRecNo;
        return;
    }
    if (fetchOne()) {
        ++FRecNo;
        return;
    }
    FEof = true;
}

void TAbsQuery::Prior()
{
    if (!FActive)
        return;
    if (FUniDirectional)
        throw TExceptionErroInterno(QStringLiteral("Operação não permitida em consulta unidirecional."));
    FEof = false;
    if (FRecNo > 1)
        --FRecNo;
    else
        FBof = true;
}

void TAbsQuery::First()
{
    if (!FActive)
        return;
    if (FUniDirectional) {
        if (FRecNo > 1)
            throw TExceptionErroInterno(QStringLiteral("Operação não permitida em consulta unidirecional."));
        return;
    }
    FBof = true;
    FEof = FRowsFetched == 0;
    FRecNo = FRowsFetched > 0 ? 1 : 0;
}

void TAbsQuery::Last()
{
    if (!FActive)
        return;
    if (FUniDirectional) {
        while (fetchOne())
            ++FRecNo;
    } else {
        FetchAll();
        FRecNo = FRowsFetched;
    }
    FEof = true;
    FBof = FRecNo <= 1;
}

void TAbsQuery::FetchAll()
{
    if (FUniDirectional)
        return;
    while (fetchOne()) {
    }
}

int TAbsQuery::RecordCount()
{
    FetchAll();
    return FRowsFetched;
}

int TAbsQuery::FieldCount() const
{
    return FStatement ? FStatement->columnCount() : 0;
}

int TAbsQuery::FieldIndex(const QString &pName) const
{
    return FStatement ? FStatement->columnIndex(pName) : -1;
}

TAbsField TAbsQuery::FieldByName(const QString &pName) const
{
    const int index = FieldIndex(pName);
    if (index < 0)
        throw TExceptionErroInterno(QStringLiteral("Campo não encontrado: %1").arg(pName));
    return TAbsField(this, index);
}

QStringList TAbsQuery::FieldNames() const
{
    QStringList names;
    for (int i = 0; i < FieldCount(); ++i)
        names << Fields(i).FieldName();
    return names;
}

const nx::fb::Column &TAbsQuery::FieldDef(int pIndex) const
{
    return statement().column(pIndex);
}

const nx::fb::Value &TAbsQuery::CurrentValue(int pIndex) const
{
    if (FRecNo == 0 || pIndex < 0 || pIndex >= FColumns)
        return nullValue();
    const std::size_t row = FUniDirectional ? 0 : std::size_t(FRecNo - 1);
    return FRows[row * std::size_t(FColumns) + std::size_t(pIndex)];
}

// ---------------------------------------------------------------- statement

TAbsSQL::TAbsSQL(QObject *AOwner) : TAbsQuery(AOwner) {}

QString TAbsSQL::Preambulo(const QString &pSQL)
{
    static const QString abre = QStringLiteral("/*<executar_antes>");
    static const QString fecha = QStringLiteral("</executar_antes>*/");
    const QString text = pSQL.trimmed();
    const qsizetype inicio = text.indexOf(abre, 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return {};
    const qsizetype corpo = inicio + abre.size();
    const qsizetype fim = text.indexOf(fecha, corpo, Qt::CaseInsensitive);
    if (fim < 0)
        return {};
    return text.mid(corpo, fim - corpo).trimmed();
}

void TAbsSQL::ExecQuery()
{
    RequireTransaction();
    const QString preambulo = Preambulo(SQL().Text());
    if (!preambulo.isEmpty())
        AbsTransaction()->AbsDataBase()->ExecuteSQL(AbsTransaction(), preambulo);
    if (Active())
        Close();
    Run(true);
}

void TAbsSQL::Close()
{
    TAbsQuery::Close();
    Unprepare();
}
