#include "platform/firebird/Statement.h"

#include "platform/firebird/FbApi.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Win1252.h"

#include <cstring>
#include <limits>

namespace nx::fb {

namespace {

using Firebird::IStatus;

constexpr unsigned kCharSetNone = 0;
constexpr unsigned kCharSetOctets = 1;
constexpr unsigned kCharSetUnicodeFss = 3;
constexpr unsigned kCharSetUtf8 = 4;

// Days between the Julian day 0 and Firebird's day 0 (1858-11-17).
constexpr qint64 kIscDateOffset = 2400001;
constexpr unsigned kMaxSegment = 32768;

StatementType statementTypeOf(unsigned code)
{
    switch (code) {
    case isc_info_sql_stmt_select: return StatementType::Select;
    case isc_info_sql_stmt_insert: return StatementType::Insert;
    case isc_info_sql_stmt_update: return StatementType::Update;
    case isc_info_sql_stmt_delete: return StatementType::Delete;
    case isc_info_sql_stmt_ddl: return StatementType::Ddl;
    case isc_info_sql_stmt_get_segment: return StatementType::GetSegment;
    case isc_info_sql_stmt_put_segment: return StatementType::PutSegment;
    case isc_info_sql_stmt_exec_procedure: return StatementType::ExecProcedure;
    case isc_info_sql_stmt_start_trans: return StatementType::StartTransaction;
    case isc_info_sql_stmt_commit: return StatementType::Commit;
    case isc_info_sql_stmt_rollback: return StatementType::Rollback;
    case isc_info_sql_stmt_select_for_upd: return StatementType::SelectForUpdate;
    case isc_info_sql_stmt_set_generator: return StatementType::SetGenerator;
    case isc_info_sql_stmt_savepoint: return StatementType::Savepoint;
    default: return StatementType::Unknown;
    }
}

SqlType sqlTypeOf(unsigned code)
{
    switch (code) {
    case SQL_NULL: return SqlType::Null;
    case SQL_BOOLEAN: return SqlType::Boolean;
    case SQL_SHORT: return SqlType::SmallInt;
    case SQL_LONG: return SqlType::Integer;
    case SQL_INT64: return SqlType::BigInt;
    case SQL_FLOAT: return SqlType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return SqlType::Double;
    case SQL_TYPE_DATE: return SqlType::Date;
    case SQL_TYPE_TIME: return SqlType::Time;
    case SQL_TIMESTAMP: return SqlType::Timestamp;
    case SQL_TEXT: return SqlType::Char;
    case SQL_VARYING: return SqlType::VarChar;
    case SQL_BLOB: return SqlType::Blob;
    default: return SqlType::Unknown;
    }
}

QString sqlTypeName(const Column &c)
{
    switch (c.type) {
    case SqlType::SmallInt:
    case SqlType::Integer:
    case SqlType::BigInt:
        if (c.scale > 0)
            return QStringLiteral("NUMERIC com %1 decimais").arg(c.scale);
        return c.type == SqlType::SmallInt ? QStringLiteral("SMALLINT")
            : c.type == SqlType::Integer   ? QStringLiteral("INTEGER")
                                           : QStringLiteral("BIGINT");
    case SqlType::Char: return QStringLiteral("CHAR(%1)").arg(c.charLength);
    case SqlType::VarChar: return QStringLiteral("VARCHAR(%1)").arg(c.charLength);
    default: return QString();
    }
}

template <typename T>
T load(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

ISC_DATE encodeDate(const QDate &d)
{
    return ISC_DATE(d.toJulianDay() - kIscDateOffset);
}

ISC_TIME encodeTime(const QTime &t)
{
    return ISC_TIME(t.msecsSinceStartOfDay()) * (ISC_TIME_SECONDS_PRECISION / 1000);
}

QDate decodeDate(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + kIscDateOffset);
}

QTime decodeTime(ISC_TIME t)
{
    return QTime::fromMSecsSinceStartOfDay(int(t / (ISC_TIME_SECONDS_PRECISION / 1000)));
}

bool inDateRange(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

// Decodes the length of a clumplet value of an info buffer.
int infoInt(const unsigned char *p, int length)
{
    int v = 0;
    for (int i = 0; i < length; ++i)
        v |= int(p[i]) << (8 * i);
    return v;
}

unsigned utf8CodePoints(const QString &s)
{
    unsigned n = 0;
    for (QChar c : s)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

} // namespace

Statement::Statement(Attachment &attachment)
    : AttachmentChild(attachment), m_status(std::make_unique<detail::Status>())
{
}

namespace {

Attachment &attachmentOf(const Transaction &transaction)
{
    if (!transaction.attachment())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return *transaction.attachment();
}

} // namespace

Statement::Statement(Transaction &transaction, const QString &sql) : Statement(attachmentOf(transaction))
{
    prepare(transaction, sql);
}

Statement::~Statement()
{
    releaseHandles();
}

void Statement::releaseHandles() noexcept
{
    closeCursor();
    setRowTransaction(nullptr);
    m_hasRow = false;
    if (m_inMeta) {
        m_inMeta->release();
        m_inMeta = nullptr;
    }
    if (m_outMeta) {
        m_outMeta->release();
        m_outMeta = nullptr;
    }
    if (m_statement) {
        m_statement->free(m_status->get());
        if (m_status->failed())
            m_statement->release();
        m_statement = nullptr;
    }
}

void Statement::raise(const QString &context)
{
    m_status->raise(context.isEmpty() ? QString() : context, m_sql);
}

void Statement::setRowTransaction(Firebird::ITransaction *transaction)
{
    if (transaction == m_rowTransaction)
        return;
    if (transaction)
        transaction->addRef();
    if (m_rowTransaction)
        m_rowTransaction->release();
    m_rowTransaction = transaction;
}

void Statement::unprepare()
{
    releaseHandles();
    m_sql.clear();
    m_parsed = {};
    m_in.clear();
    m_out.clear();
    m_inBuffer.clear();
    m_outBuffer.clear();
    m_blobParams.clear();
    m_hasBlobParams = false;
    m_singleRowInsert = false;
    m_type = StatementType::Unknown;
}

void Statement::prepare(Transaction &transaction, const QString &sql)
{
    unprepare();
    m_sql = sql;
    m_parsed = parseParameters(sql);
    m_singleRowInsert = isSingleRowInsert(m_parsed.sql);
    try {
        prepareText(transaction);
    } catch (...) {
        releaseHandles();
        throw;
    }
}

void Statement::ensurePrepared(Transaction &transaction)
{
    if (m_statement)
        return;
    if (m_sql.isEmpty())
        throw DatabaseError(QStringLiteral("O comando não foi preparado."));
    // Prepared before a reconnect: prepare the same text again and keep the
    // parameter values when their layout did not change.
    std::vector<Slot> oldIn = std::move(m_in);
    std::vector<unsigned char> oldBuffer = std::move(m_inBuffer);
    std::vector<Value> oldBlobs = std::move(m_blobParams);
    prepareText(transaction);
    const bool sameLayout = oldIn.size() == m_in.size() && oldBuffer.size() == m_inBuffer.size()
        && std::equal(oldIn.begin(), oldIn.end(), m_in.begin(), [](const Slot &a, const Slot &b) {
               return a.offset == b.offset && a.nullOffset == b.nullOffset && a.column.sqlType == b.column.sqlType
                   && a.column.length == b.column.length && a.column.scale == b.column.scale;
           });
    if (sameLayout) {
        m_inBuffer = std::move(oldBuffer);
        m_blobParams = std::move(oldBlobs);
    }
}

void Statement::prepareText(Transaction &transaction)
{
    Attachment &att = connectedAttachment();
    QByteArray text;
    try {
        text = att.encode(m_parsed.sql);
    } catch (nx::rtl::EncodingError &e) {
        e.setMessage(QStringLiteral("Comando SQL: %1").arg(e.message()));
        throw;
    }
    auto *st = m_status->get();
    m_statement = att.handle()->prepare(st, transaction.activeHandle(), unsigned(text.size()), text.constData(), 3,
                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    if (m_status->failed()) {
        m_statement = nullptr;
        raise(QStringLiteral("Erro ao preparar o comando."));
    }
    m_type = statementTypeOf(m_statement->getType(st));
    m_inMeta = m_statement->getInputMetadata(st);
    m_status->check({}, m_sql);
    m_outMeta = m_statement->getOutputMetadata(st);
    m_status->check({}, m_sql);

    m_in = describe(m_inMeta, true);
    m_out = describe(m_outMeta, false);
    m_inBuffer.assign(m_inMeta->getMessageLength(st), 0);
    m_outBuffer.assign(m_outMeta->getMessageLength(st), 0);
    for (const Slot &slot : m_in)
        store<short>(m_inBuffer.data() + slot.nullOffset, -1);
    m_blobParams.assign(m_in.size(), Value());
    m_hasBlobParams = std::any_of(m_in.begin(), m_in.end(), [](const Slot &s) { return s.column.type == SqlType::Blob; });
}

Statement::Codec Statement::codecFor(unsigned charSet) const
{
    switch (charSet & 0xFF) {
    case kCharSetOctets: return Codec::Octets;
    case kCharSetUtf8:
    case kCharSetUnicodeFss: return Codec::Utf8;
    case kCharSetNone:
        return attachment() && attachment()->encoding() == TextEncoding::Utf8 ? Codec::Utf8 : Codec::Win1252;
    default: return Codec::Win1252;
    }
}

std::vector<Statement::Slot> Statement::describe(Firebird::IMessageMetadata *meta, bool input)
{
    auto *st = m_status->get();
    const unsigned count = meta->getCount(st);
    m_status->check({}, m_sql);
    if (input && count != unsigned(m_parsed.positions.size()))
        throw DatabaseError(QStringLiteral("O comando tem %1 parâmetros, mas o texto indica %2.\nComando: %3")
                                .arg(count)
                                .arg(m_parsed.positions.size())
                                .arg(m_sql));
    const Attachment *att = attachment();
    auto text = [att](const char *s) { return s ? att->decode(s, qsizetype(std::strlen(s))) : QString(); };
    std::vector<Slot> described(count);
    for (unsigned i = 0; i < count; ++i) {
        Slot &slot = described[i];
        Column &c = slot.column;
        c.sqlType = meta->getType(st, i) & ~1u;
        c.type = sqlTypeOf(c.sqlType);
        c.subType = meta->getSubType(st, i);
        c.scale = -meta->getScale(st, i);
        c.length = meta->getLength(st, i);
        c.charSet = meta->getCharSet(st, i) & 0xFF;
        c.nullable = meta->isNullable(st, i);
        slot.offset = meta->getOffset(st, i);
        slot.nullOffset = meta->getNullOffset(st, i);
        slot.codec = codecFor(c.charSet);
        if (c.isText()) {
            const unsigned bytesPerChar = c.charSet == kCharSetUtf8 ? 4 : c.charSet == kCharSetUnicodeFss ? 3 : 1;
            c.charLength = c.length / bytesPerChar;
        }
        if (c.type != SqlType::SmallInt && c.type != SqlType::Integer && c.type != SqlType::BigInt)
            c.scale = 0;
        if (input) {
            c.name = m_parsed.positions.value(int(i));
        } else {
            c.name = text(meta->getField(st, i));
            c.alias = text(meta->getAlias(st, i));
            c.relation = text(meta->getRelation(st, i));
            c.owner = text(meta->getOwner(st, i));
        }
        m_status->check({}, m_sql);
    }
    return described;
}

QString Statement::paramLabel(int index) const
{
    const QString &name = m_in[std::size_t(index)].column.name;
    return name.isEmpty() ? QStringLiteral("%1").arg(index + 1) : name;
}

bool Statement::hasParam(const QString &name) const
{
    return std::any_of(m_in.begin(), m_in.end(), [&name](const Slot &s) {
        return s.column.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void Statement::setParam(const QString &name, const Value &value)
{
    bool found = false;
    for (std::size_t i = 0; i < m_in.size(); ++i) {
        if (m_in[i].column.name.compare(name, Qt::CaseInsensitive) == 0) {
            writeParam(int(i), value);
            found = true;
        }
    }
    if (!found)
        throw DatabaseError(QStringLiteral("Parâmetro não encontrado: %1\nComando: %2").arg(name, m_sql));
}

void Statement::setParam(int index, const Value &value)
{
    if (index < 0 || index >= paramCount())
        throw DatabaseError(QStringLiteral("Parâmetro %1 fora do intervalo (o comando tem %2).\nComando: %3")
                                .arg(index + 1)
                                .arg(paramCount())
                                .arg(m_sql));
    writeParam(index, value);
}

void Statement::clearParams()
{
    for (std::size_t i = 0; i < m_in.size(); ++i) {
        store<short>(m_inBuffer.data() + m_in[i].nullOffset, -1);
        m_blobParams[i] = Value();
    }
}

void Statement::writeParam(int index, const Value &value)
{
    const Slot &slot = m_in[std::size_t(index)];
    const Column &c = slot.column;
    unsigned char *data = m_inBuffer.data() + slot.offset;
    if (value.isNull() || c.type == SqlType::Null) {
        store<short>(m_inBuffer.data() + slot.nullOffset, value.isNull() ? -1 : 0);
        if (c.type == SqlType::Blob)
            m_blobParams[std::size_t(index)] = Value();
        return;
    }
    // A value that fails leaves the parameter null, never half written.
    store<short>(m_inBuffer.data() + slot.nullOffset, -1);
    auto outOfRange = [&]() {
        throw DatabaseError(QStringLiteral("Parâmetro %1: o valor %2 está fora do intervalo de %3.\nComando: %4")
                                .arg(paramLabel(index), value.toString(), sqlTypeName(c), m_sql));
    };
    try {
        switch (c.type) {
        case SqlType::SmallInt:
        case SqlType::Integer:
        case SqlType::BigInt: {
            const qint64 v = c.scale > 0 ? value.toDecimal(c.scale).value : value.toInt64();
            if (c.type == SqlType::SmallInt) {
                if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
                    outOfRange();
                store<qint16>(data, qint16(v));
            } else if (c.type == SqlType::Integer) {
                if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
                    outOfRange();
                store<qint32>(data, qint32(v));
            } else {
                store<qint64>(data, v);
            }
            break;
        }
        case SqlType::Float: store<float>(data, float(value.toDouble())); break;
        case SqlType::Double: store<double>(data, value.toDouble()); break;
        case SqlType::Boolean: store<unsigned char>(data, value.toBool() ? 1 : 0); break;
        case SqlType::Date: {
            const QDate d = value.toDate();
            if (!inDateRange(d))
                outOfRange();
            store<ISC_DATE>(data, encodeDate(d));
            break;
        }
        case SqlType::Time: {
            const QTime t = value.toTime();
            if (!t.isValid())
                outOfRange();
            store<ISC_TIME>(data, encodeTime(t));
            break;
        }
        case SqlType::Timestamp: {
            const Timestamp ts = value.toTimestamp();
            if (!inDateRange(ts.date) || !ts.time.isValid())
                outOfRange();
            store<ISC_TIMESTAMP>(data, ISC_TIMESTAMP{encodeDate(ts.date), encodeTime(ts.time)});
            break;
        }
        case SqlType::Char:
        case SqlType::VarChar: writeText(slot, index, value, data); break;
        case SqlType::Blob: m_blobParams[std::size_t(index)] = value; break;
        default:
            throw DatabaseError(QStringLiteral("Parâmetro %1: tipo SQL %2 não suportado.\nComando: %3")
                                    .arg(paramLabel(index))
                                    .arg(c.sqlType)
                                    .arg(m_sql));
        }
    } catch (nx::rtl::EncodingError &e) {
        e.setMessage(QStringLiteral("Parâmetro %1: %2").arg(paramLabel(index), e.message()));
        throw;
    } catch (DatabaseError &e) {
        if (!e.message().startsWith(QStringLiteral("Parâmetro ")))
            e.setMessage(QStringLiteral("Parâmetro %1: %2\nComando: %3").arg(paramLabel(index), e.message(), m_sql));
        throw;
    }
    store<short>(m_inBuffer.data() + slot.nullOffset, 0);
}

void Statement::writeText(const Slot &slot, int index, const Value &value, unsigned char *data)
{
    const Column &c = slot.column;
    const bool varying = c.type == SqlType::VarChar;
    unsigned char *dst = varying ? data + sizeof(ISC_USHORT) : data;
    const unsigned capacity = c.length;
    auto tooLong = [&](qsizetype size) {
        throw DatabaseError(
            QStringLiteral("Parâmetro %1: o valor tem %2 caracteres e não cabe em %3.\nComando: %4")
                .arg(paramLabel(index))
                .arg(size)
                .arg(sqlTypeName(c), m_sql));
    };

    unsigned written = 0;
    if (slot.codec == Codec::Win1252 && value.type() == Value::Type::String) {
        // One byte per character: write straight into the message.
        const QString &text = *value.getIf<QString>();
        const qsizetype size = text.size();
        if (size > qsizetype(capacity))
            tooLong(size);
        const QChar *src = text.constData();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = src[i].unicode();
            if (u < 0x80) {
                dst[i] = static_cast<unsigned char>(u);
                continue;
            }
            const int b = nx::rtl::Win1252::byteFor(u);
            if (b < 0)
                nx::rtl::Win1252::encode(text); // raises the codec's own message
            dst[i] = static_cast<unsigned char>(b);
        }
        written = unsigned(size);
    } else {
        QByteArray bytes;
        if (slot.codec == Codec::Octets) {
            bytes = value.toBytes();
        } else {
            const QString text = value.toString();
            if (slot.codec == Codec::Utf8) {
                const unsigned chars = utf8CodePoints(text);
                if (c.charLength && chars > c.charLength)
                    tooLong(chars);
                bytes = text.toUtf8();
            } else {
                bytes = nx::rtl::Win1252::encode(text);
            }
        }
        if (bytes.size() > qsizetype(capacity))
            tooLong(slot.codec == Codec::Octets ? bytes.size() : value.toString().size());
        std::memcpy(dst, bytes.constData(), std::size_t(bytes.size()));
        written = unsigned(bytes.size());
    }
    if (varying) {
        store<ISC_USHORT>(data, ISC_USHORT(written));
    } else if (written < capacity) {
        std::memset(dst + written, slot.codec == Codec::Octets ? 0 : ' ', capacity - written);
    }
}

void Statement::writeBlobs(Transaction &transaction)
{
    if (!m_hasBlobParams)
        return;
    Attachment &att = connectedAttachment();
    auto *st = m_status->get();
    for (std::size_t i = 0; i < m_in.size(); ++i) {
        const Slot &slot = m_in[i];
        const Value &value = m_blobParams[i];
        if (slot.column.type != SqlType::Blob || value.isNull())
            continue;
        QByteArray bytes;
        if (value.type() == Value::Type::Bytes || slot.codec == Codec::Octets) {
            bytes = value.toBytes();
        } else {
            try {
                bytes = slot.codec == Codec::Utf8 ? value.toString().toUtf8() : nx::rtl::Win1252::encode(value.toString());
            } catch (nx::rtl::EncodingError &e) {
                e.setMessage(QStringLiteral("Parâmetro %1: %2").arg(paramLabel(int(i)), e.message()));
                throw;
            }
        }
        ISC_QUAD id{};
        Firebird::IBlob *blob = att.handle()->createBlob(st, transaction.activeHandle(), &id, 0, nullptr);
        if (m_status->failed())
            raise(QStringLiteral("Erro ao gravar o BLOB do parâmetro %1.").arg(paramLabel(int(i))));
        for (qsizetype pos = 0; pos < bytes.size(); pos += kMaxSegment) {
            const unsigned chunk = unsigned(std::min<qsizetype>(kMaxSegment, bytes.size() - pos));
            blob->putSegment(st, chunk, bytes.constData() + pos);
            if (m_status->failed()) {
                detail::Status cancelStatus;
                blob->cancel(cancelStatus.get());
                if (cancelStatus.failed())
                    blob->release();
                raise(QStringLiteral("Erro ao gravar o BLOB do parâmetro %1.").arg(paramLabel(int(i))));
            }
        }
        blob->close(st);
        if (m_status->failed()) {
            blob->release();
            raise(QStringLiteral("Erro ao gravar o BLOB do parâmetro %1.").arg(paramLabel(int(i))));
        }
        store<ISC_QUAD>(m_inBuffer.data() + slot.offset, id);
    }
}

void Statement::run(Transaction &transaction)
{
    if (returnsRows()) {
        openCursor(transaction);
        closeCursor();
    } else {
        execute(transaction);
    }
}

quint64 Statement::execute(Transaction &transaction, RowCount count)
{
    connectedAttachment();
    ensurePrepared(transaction);
    if (returnsRows())
        throw DatabaseError(QStringLiteral("O comando retorna linhas e deve ser aberto como cursor.\nComando: %1").arg(m_sql));
    if (m_type == StatementType::StartTransaction || m_type == StatementType::Commit
        || m_type == StatementType::Rollback)
        throw DatabaseError(
            QStringLiteral("Controle de transação por comando SQL não é permitido; use a transação.\nComando: %1")
                .arg(m_sql));
    closeCursor();
    m_hasRow = false;
    writeBlobs(transaction);
    auto *tx = transaction.activeHandle();
    const bool hasOutput = !m_out.empty();
    m_statement->execute(m_status->get(), tx, m_inMeta, m_inBuffer.data(), hasOutput ? m_outMeta : nullptr,
                         hasOutput ? m_outBuffer.data() : nullptr);
    if (m_status->failed())
        raise({});
    if (hasOutput) {
        setRowTransaction(tx);
        m_hasRow = true;
    }
    return count == RowCount::Read ? affectedRows() : 0;
}

quint64 Statement::affectedRows()
{
    if (m_singleRowInsert)
        return 1;
    switch (m_type) {
    case StatementType::Insert:
    case StatementType::Update:
    case StatementType::Delete:
    case StatementType::ExecProcedure: {
        const quint64 n = m_statement->getAffectedRecords(m_status->get());
        if (m_status->failed())
            raise({});
        return n;
    }
    default: return 0;
    }
}

void Statement::openCursor(Transaction &transaction)
{
    connectedAttachment();
    ensurePrepared(transaction);
    if (!returnsRows())
        throw DatabaseError(QStringLiteral("O comando não retorna linhas; use execute().\nComando: %1").arg(m_sql));
    closeCursor();
    m_hasRow = false;
    writeBlobs(transaction);
    auto *tx = transaction.activeHandle();
    m_cursor = m_statement->openCursor(m_status->get(), tx, m_inMeta, m_inBuffer.data(), m_outMeta, 0);
    if (m_status->failed()) {
        m_cursor = nullptr;
        raise({});
    }
    setRowTransaction(tx);
}

bool Statement::fetch()
{
    if (!m_cursor)
        throw DatabaseError(QStringLiteral("O cursor não está aberto.\nComando: %1").arg(m_sql));
    const int result = m_cursor->fetchNext(m_status->get(), m_outBuffer.data());
    if (result == IStatus::RESULT_OK) {
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    if (m_status->failed())
        raise({});
    closeCursor();
    return false;
}

void Statement::closeCursor()
{
    if (!m_cursor)
        return;
    m_cursor->close(m_status->get());
    if (m_status->failed())
        m_cursor->release(); // its transaction already ended
    m_cursor = nullptr;
}

int Statement::columnIndex(const QString &name) const
{
    for (std::size_t i = 0; i < m_out.size(); ++i)
        if (m_out[i].column.alias.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    for (std::size_t i = 0; i < m_out.size(); ++i)
        if (m_out[i].column.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool Statement::isNull(int index) const
{
    const Slot &slot = m_out.at(std::size_t(index));
    return load<short>(m_outBuffer.data() + slot.nullOffset) != 0;
}

Value Statement::value(const QString &name)
{
    const int index = columnIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Campo não encontrado: %1\nComando: %2").arg(name, m_sql));
    return value(index);
}

Value Statement::value(int index)
{
    if (index < 0 || index >= columnCount())
        throw DatabaseError(QStringLiteral("Coluna %1 fora do intervalo (o comando tem %2).\nComando: %3")
                                .arg(index + 1)
                                .arg(columnCount())
                                .arg(m_sql));
    if (!m_hasRow)
        throw DatabaseError(QStringLiteral("Não há linha corrente para ler.\nComando: %1").arg(m_sql));
    const Slot &slot = m_out[std::size_t(index)];
    const Column &c = slot.column;
    const unsigned char *data = m_outBuffer.data() + slot.offset;
    if (load<short>(m_outBuffer.data() + slot.nullOffset) != 0)
        return Value();
    switch (c.type) {
    case SqlType::SmallInt:
        return c.scale > 0 ? Value(Decimal{load<qint16>(data), c.scale}) : Value(load<qint16>(data));
    case SqlType::Integer:
        return c.scale > 0 ? Value(Decimal{load<qint32>(data), c.scale}) : Value(int(load<qint32>(data)));
    case SqlType::BigInt:
        return c.scale > 0 ? Value(Decimal{load<qint64>(data), c.scale}) : Value(qint64(load<qint64>(data)));
    case SqlType::Float: return Value(load<float>(data));
    case SqlType::Double: return Value(load<double>(data));
    case SqlType::Boolean: return Value(load<unsigned char>(data) != 0);
    case SqlType::Date: return Value(decodeDate(load<ISC_DATE>(data)));
    case SqlType::Time: return Value(decodeTime(load<ISC_TIME>(data)));
    case SqlType::Timestamp: {
        const auto ts = load<ISC_TIMESTAMP>(data);
        return Value(Timestamp{decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time)});
    }
    case SqlType::Char:
        if (slot.codec == Codec::Octets)
            return Value(QByteArray(reinterpret_cast<const char *>(data), c.length));
        return Value(readText(slot, data, c.length));
    case SqlType::VarChar: {
        const unsigned size = load<ISC_USHORT>(data);
        data += sizeof(ISC_USHORT);
        if (slot.codec == Codec::Octets)
            return Value(QByteArray(reinterpret_cast<const char *>(data), size));
        return Value(readText(slot, data, size));
    }
    case SqlType::Blob: {
        QByteArray bytes = readBlob(slot);
        if (!c.isTextBlob() || slot.codec == Codec::Octets)
            return Value(bytes);
        return Value(slot.codec == Codec::Utf8 ? QString::fromUtf8(bytes) : nx::rtl::Win1252::decode(bytes));
    }
    default:
        throw DatabaseError(QStringLiteral("Coluna %1: tipo SQL %2 não suportado.\nComando: %3")
                                .arg(c.alias)
                                .arg(c.sqlType)
                                .arg(m_sql));
    }
}

QString Statement::readText(const Slot &slot, const unsigned char *data, unsigned size) const
{
    const char *chars = reinterpret_cast<const char *>(data);
    if (slot.codec == Codec::Win1252)
        return nx::rtl::Win1252::decode(chars, size);
    QString text = QString::fromUtf8(chars, size);
    // A UTF8 CHAR(n) is padded to 4n bytes; keep its n characters.
    if (slot.column.type == SqlType::Char && slot.column.charLength && unsigned(text.size()) > slot.column.charLength) {
        qsizetype end = text.size();
        while (end > qsizetype(slot.column.charLength) && text[end - 1] == QLatin1Char(' '))
            --end;
        text.truncate(end);
    }
    return text;
}

QByteArray Statement::readBlob(const Slot &slot)
{
    Attachment &att = connectedAttachment();
    if (!m_rowTransaction)
        throw DatabaseError(QStringLiteral("BLOB sem transação.\nComando: %1").arg(m_sql));
    auto *st = m_status->get();
    ISC_QUAD id = load<ISC_QUAD>(m_outBuffer.data() + slot.offset);
    Firebird::IBlob *blob = att.handle()->openBlob(st, m_rowTransaction, &id, 0, nullptr);
    if (m_status->failed())
        raise(QStringLiteral("Erro ao ler o BLOB da coluna %1.").arg(slot.column.alias));

    QByteArray bytes;
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char info[32] = {};
    blob->getInfo(st, sizeof items, items, sizeof info, info);
    if (!m_status->failed() && info[0] == isc_info_blob_total_length) {
        const int length = infoInt(info + 1, 2);
        bytes.reserve(infoInt(info + 3, length));
    }
    char segment[kMaxSegment];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(st, sizeof segment, segment, &got);
        if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT) {
            bytes.append(segment, got);
            continue;
        }
        if (result == IStatus::RESULT_NO_DATA)
            break;
        blob->release();
        raise(QStringLiteral("Erro ao ler o BLOB da coluna %1.").arg(slot.column.alias));
    }
    blob->close(st);
    if (m_status->failed())
        blob->release();
    return bytes;
}

namespace {

QString charSetName(unsigned id)
{
    switch (id) {
    case kCharSetNone: return QStringLiteral("NONE");
    case kCharSetOctets: return QStringLiteral("OCTETS");
    case kCharSetUnicodeFss: return QStringLiteral("UNICODE_FSS");
    case kCharSetUtf8: return QStringLiteral("UTF8");
    case 53: return QStringLiteral("WIN1252");
    default: return {};
    }
}

// The declaration of a parameter of that column's type; empty when unknown.
QString declaration(const Column &c)
{
    const auto scaled = [&c](int precision, const char *plain) {
        return c.scale > 0 ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(c.scale) : QString::fromLatin1(plain);
    };
    switch (c.type) {
    case SqlType::Boolean: return QStringLiteral("BOOLEAN");
    case SqlType::SmallInt: return scaled(4, "SMALLINT");
    case SqlType::Integer: return scaled(9, "INTEGER");
    case SqlType::BigInt: return scaled(18, "BIGINT");
    case SqlType::Float: return QStringLiteral("FLOAT");
    case SqlType::Double: return QStringLiteral("DOUBLE PRECISION");
    case SqlType::Date: return QStringLiteral("DATE");
    case SqlType::Time: return QStringLiteral("TIME");
    case SqlType::Timestamp: return QStringLiteral("TIMESTAMP");
    case SqlType::Char:
    case SqlType::VarChar: {
        const QString cs = charSetName(c.charSet);
        if (cs.isEmpty() || c.charLength == 0)
            return {};
        return QStringLiteral("%1(%2) CHARACTER SET %3")
            .arg(c.type == SqlType::Char ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR"))
            .arg(c.charLength)
            .arg(cs);
    }
    default: return {};
    }
}

// Bytes a row of parameters takes in the message, with their null flags.
unsigned rowBytes(const Statement &st)
{
    unsigned bytes = 0;
    for (int i = 0; i < st.paramCount(); ++i)
        bytes += st.param(i).length + 2 + 8; // value, null flag, alignment
    return bytes;
}

constexpr unsigned kMaxMessage = 60000; // under the server's 64 KB

} // namespace

int rowsPerExecuteBlock(const Statement &statement, int wanted)
{
    const unsigned bytes = std::max(rowBytes(statement), 1u);
    return std::max(1, std::min(wanted, int(kMaxMessage / bytes)));
}

QString repeatedInExecuteBlock(const Statement &statement, int rows)
{
    const QString &sql = statement.sql();
    const bool dml = statement.type() == StatementType::Insert || statement.type() == StatementType::Update
        || statement.type() == StatementType::Delete;
    if (!dml || rows < 1 || statement.paramCount() == 0 || sql.contains(QLatin1Char('\''))
        || sql.contains(QLatin1Char('"')) || rowsPerExecuteBlock(statement, rows) < rows)
        return {};
    QStringList declarations;
    for (int i = 0; i < statement.paramCount(); ++i) {
        const QString type = declaration(statement.param(i));
        if (type.isEmpty())
            return {};
        declarations << type;
    }
    // The statement with its parameters as "?", in order.
    const QStringList pieces = parseParameters(sql).sql.split(QLatin1Char('?'));
    if (pieces.size() != statement.paramCount() + 1)
        return {};
    QStringList params;
    QString body;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < statement.paramCount(); ++i) {
            const QString name = QStringLiteral("P%1_%2").arg(row).arg(i);
            params << name + QLatin1Char(' ') + declarations[i] + QStringLiteral(" = ?");
            body += pieces[i] + QLatin1Char(':') + name;
        }
        body += pieces.last() + QStringLiteral(";\n");
    }
    return QStringLiteral("EXECUTE BLOCK (") + params.join(QStringLiteral(", ")) + QStringLiteral(") AS BEGIN\n") + body
        + QStringLiteral("END");
}

} // namespace nx::fb
