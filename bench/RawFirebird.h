#pragma once
// The Firebird client's C++ interfaces used directly: the raw side of the
// comparisons with our data layer. Only the attachment handle comes from our
// layer (both sides work on the same connection); transactions, statements
// and messages are the client's own. Text is encoded to WIN1252 inside the
// timed part, as any program that holds its text as QString must do.

#include "platform/rtl/Win1252.h"

#include <QByteArray>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace rawfb {

// A parameter value, made before the timed part: integers and scaled
// numerics (at the column's scale) in `number`, text in `text`, timestamps
// in `stamp`.
struct Param {
    enum Kind { Null, Number, Text, Stamp };
    Kind kind = Null;
    qint64 number = 0;
    QString text;
    ISC_TIMESTAMP stamp{};

    static Param of(qint64 v) { return {Number, v, {}, {}}; }
    static Param of(const QString &v) { return {Text, 0, v, {}}; }
    static Param of(const QDate &d, const QTime &t)
    {
        return {Stamp, 0, {}, {ISC_DATE(d.toJulianDay() - 2400001), ISC_TIME(t.msecsSinceStartOfDay()) * 10}};
    }
};

// Our statements name their parameters (":NAME"); the client takes "?". The
// names, in order, say which value goes where.
struct PositionalSql {
    QByteArray sql;
    QStringList names;

    explicit PositionalSql(const QString &named)
    {
        static const QRegularExpression param(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
        QString text = named;
        for (auto it = param.globalMatch(named); it.hasNext();)
            names << it.next().captured(1).toUpper();
        text.replace(param, QStringLiteral("?"));
        sql = text.toUtf8();
    }
};

// The text of a failed call of the client.
inline std::string message(const Firebird::FbException &e)
{
    char text[1024] = {};
    Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '\n', ' ');
    return lines;
}

// Runs a benchmark's body; a failed call of the client skips the benchmark
// with the client's message.
template <class F>
void guarded(benchmark::State &state, F &&body)
{
    try {
        body();
    } catch (const Firebird::FbException &e) {
        state.SkipWithError(message(e).c_str());
    }
}

class Client {
public:
    explicit Client(Firebird::IAttachment *attachment)
        : m_attachment(attachment), m_master(Firebird::fb_get_master_interface()), m_status(m_master->getStatus())
    {
    }
    ~Client() { m_status.dispose(); }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Read committed, record version, no wait, read-write: the parameters
    // of our own transactions.
    Firebird::ITransaction *start()
    {
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        return m_attachment->startTransaction(&m_status, sizeof tpb, tpb);
    }
    void commit(Firebird::ITransaction *tx) { tx->commit(&m_status); }

    Firebird::IAttachment *attachment() const { return m_attachment; }
    Firebird::ThrowStatusWrapper &status() { return m_status; }

private:
    Firebird::IAttachment *m_attachment;
    Firebird::IMaster *m_master;
    Firebird::ThrowStatusWrapper m_status;
};

// A prepared statement with its input message.
class Statement {
public:
    Statement(Client &client, const QByteArray &sql) : m_client(client)
    {
        auto &st = client.status();
        Firebird::ITransaction *tx = client.start();
        m_statement = client.attachment()->prepare(&st, tx, 0, sql.constData(), 3,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        client.commit(tx);
        m_in = m_statement->getInputMetadata(&st);
        m_out = m_statement->getOutputMetadata(&st);
        m_inBuffer.assign(m_in->getMessageLength(&st), 0);
        m_outBuffer.assign(m_out->getMessageLength(&st), 0);
        for (unsigned i = 0; i < m_in->getCount(&st); ++i)
            m_params.push_back({m_in->getType(&st, i) & ~1u, m_in->getLength(&st, i), m_in->getOffset(&st, i),
                                m_in->getNullOffset(&st, i)});
    }
    ~Statement()
    {
        auto &st = m_client.status();
        m_in->release();
        m_out->release();
        m_statement->free(&st);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    std::size_t paramCount() const { return m_params.size(); }

    void bind(std::size_t index, const Param &value)
    {
        const Slot &slot = m_params.at(index);
        unsigned char *data = m_inBuffer.data() + slot.offset;
        const short null = value.kind == Param::Null ? -1 : 0;
        std::memcpy(m_inBuffer.data() + slot.nullOffset, &null, sizeof null);
        switch (value.kind) {
        case Param::Null: break;
        case Param::Number:
            if (slot.type == SQL_SHORT) {
                const qint16 v = qint16(value.number);
                std::memcpy(data, &v, sizeof v);
            } else if (slot.type == SQL_LONG) {
                const qint32 v = qint32(value.number);
                std::memcpy(data, &v, sizeof v);
            } else {
                std::memcpy(data, &value.number, sizeof value.number);
            }
            break;
        case Param::Stamp: std::memcpy(data, &value.stamp, sizeof value.stamp); break;
        case Param::Text: {
            const QByteArray bytes = nx::rtl::Win1252::encode(value.text);
            if (unsigned(bytes.size()) > slot.length)
                throw std::runtime_error("raw statement: text too long");
            if (slot.type == SQL_VARYING) {
                const ISC_USHORT size = ISC_USHORT(bytes.size());
                std::memcpy(data, &size, sizeof size);
                std::memcpy(data + sizeof size, bytes.constData(), size);
            } else {
                std::memcpy(data, bytes.constData(), std::size_t(bytes.size()));
                std::memset(data + bytes.size(), ' ', slot.length - unsigned(bytes.size()));
            }
            break;
        }
        }
    }

    void execute(Firebird::ITransaction *tx)
    {
        m_statement->execute(&m_client.status(), tx, m_in, m_inBuffer.data(), nullptr, nullptr);
    }

    // Opens the select, fetches every row into the output buffer and
    // returns how many there were.
    int fetchAll(Firebird::ITransaction *tx)
    {
        auto &st = m_client.status();
        Firebird::IResultSet *rs = m_statement->openCursor(&st, tx, m_in, m_inBuffer.data(), m_out, 0);
        int n = 0;
        while (rs->fetchNext(&st, m_outBuffer.data()) == Firebird::IStatus::RESULT_OK)
            ++n;
        rs->close(&st);
        return n;
    }

    // A singleton select whose first column is an integer (a generator).
    qint64 selectInteger(Firebird::ITransaction *tx)
    {
        auto &st = m_client.status();
        m_statement->execute(&st, tx, m_in, m_inBuffer.data(), m_out, m_outBuffer.data());
        qint64 v = 0;
        const unsigned offset = m_out->getOffset(&st, 0);
        if ((m_out->getType(&st, 0) & ~1u) == SQL_LONG) {
            qint32 v32;
            std::memcpy(&v32, m_outBuffer.data() + offset, sizeof v32);
            v = v32;
        } else {
            std::memcpy(&v, m_outBuffer.data() + offset, sizeof v);
        }
        return v;
    }

private:
    struct Slot {
        unsigned type, length, offset, nullOffset;
    };
    Client &m_client;
    Firebird::IStatement *m_statement = nullptr;
    Firebird::IMessageMetadata *m_in = nullptr;
    Firebird::IMessageMetadata *m_out = nullptr;
    std::vector<unsigned char> m_inBuffer, m_outBuffer;
    std::vector<Slot> m_params;
};

// A statement whose named parameters are bound from rows of values made in
// the order of the names.
class NamedStatement {
public:
    NamedStatement(Client &client, const QString &namedSql)
        : m_sql(namedSql), m_statement(client, m_sql.sql)
    {
    }
    const QStringList &names() const { return m_sql.names; }
    // `row` holds one value per name, in the order of names().
    void execute(Firebird::ITransaction *tx, const std::vector<Param> &row)
    {
        for (std::size_t i = 0; i < row.size(); ++i)
            m_statement.bind(i, row[i]);
        m_statement.execute(tx);
    }

private:
    PositionalSql m_sql;
    Statement m_statement;
};

} // namespace rawfb
