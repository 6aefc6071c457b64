// Prepared inserts and a full fetch of 100,000 rows through the platform
// layer and through the raw Firebird interfaces, in the same run on the same
// embedded database. The counter "ratio" is layer time / raw time.

#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Win1252.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <firebird/Interface.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// CPU time of the calling thread: the embedded engine does the work in the
// caller's thread, and other processes on the machine do not count.
struct Clock {
    struct time_point {
        double seconds;
        double operator-(const time_point &o) const { return seconds - o.seconds; }
    };
    static time_point now()
    {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return {double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9};
    }
};
using nx::fb::Attachment;
using nx::fb::Decimal;
using nx::fb::Statement;
using nx::fb::Transaction;
using nx::fb::TransactionOptions;

constexpr int kRows = 100000;

struct Row {
    int id;
    QString name;
    qint64 cents;
    QDate date;
};

const std::vector<Row> &sourceRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        out.reserve(kRows);
        const QDate base(2020, 1, 1);
        for (int i = 0; i < kRows; ++i)
            out.push_back({i + 1, QStringLiteral("Produto nº %1 — descrição com acentuação").arg(i),
                           qint64(i) * 37 - 500000, base.addDays(i % 3000)});
        return out;
    }();
    return rows;
}

// What the fetch reads, folded so that nothing is optimised away.
struct Checksum {
    qint64 ids = 0;
    qint64 cents = 0;
    qint64 chars = 0;
    qint64 days = 0;
    bool operator==(const Checksum &o) const
    {
        return ids == o.ids && cents == o.cents && chars == o.chars && days == o.days;
    }
};

void recreateTable(Attachment &att, const QString &table)
{
    Transaction tx(att);
    tx.start();
    Statement(tx, QStringLiteral("recreate table %1 (ID integer not null, NAME varchar(60), "
                                 "PRICE numeric(15,2), SOLD_ON date)")
                      .arg(table))
        .execute(tx);
    tx.commit();
}

double layerInsert(Attachment &att)
{
    const auto start = Clock::now();
    Transaction tx(att);
    tx.start();
    Statement insert(tx, "insert into LAYER_T (ID, NAME, PRICE, SOLD_ON) values (:ID, :NAME, :PRICE, :SOLD_ON)");
    for (const Row &r : sourceRows()) {
        insert.setParam(0, r.id);
        insert.setParam(1, r.name);
        insert.setParam(2, Decimal{r.cents, 2});
        insert.setParam(3, r.date);
        insert.execute(tx);
    }
    tx.commit();
    return (Clock::now() - start);
}

double layerFetch(Attachment &att, Checksum &sum)
{
    const auto start = Clock::now();
    Transaction tx(att, TransactionOptions::readOnlyCommitted());
    tx.start();
    Statement select(tx, "select ID, NAME, PRICE, SOLD_ON from LAYER_T");
    select.openCursor(tx);
    while (select.fetch()) {
        sum.ids += select.value(0).toInt();
        sum.chars += select.value(1).toString().size();
        sum.cents += select.value(2).toDecimal(2).value;
        sum.days += select.value(3).toDate().toJulianDay();
    }
    tx.commit();
    return (Clock::now() - start);
}

// The same work written directly against the client's interfaces.
class Raw {
public:
    explicit Raw(Attachment &att) : m_att(att.handle()), m_master(Firebird::fb_get_master_interface()), m_status(m_master->getStatus()) {}
    ~Raw() { m_status.dispose(); }

    double insert()
    {
        const auto start = Clock::now();
        Firebird::ITransaction *tx = startTransaction(false);
        const char *sql = "insert into RAW_T (ID, NAME, PRICE, SOLD_ON) values (?, ?, ?, ?)";
        Firebird::IStatement *st = m_att->prepare(&m_status, tx, 0, sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *meta = st->getInputMetadata(&m_status);
        std::vector<unsigned char> buffer(meta->getMessageLength(&m_status));
        unsigned char *msg = buffer.data();
        const unsigned off[4] = {meta->getOffset(&m_status, 0), meta->getOffset(&m_status, 1),
                                 meta->getOffset(&m_status, 2), meta->getOffset(&m_status, 3)};
        for (unsigned i = 0; i < 4; ++i)
            std::memset(msg + meta->getNullOffset(&m_status, i), 0, sizeof(short));
        for (const Row &r : sourceRows()) {
            std::memcpy(msg + off[0], &r.id, 4);
            const QByteArray name = nx::rtl::Win1252::encode(r.name);
            const ISC_USHORT len = ISC_USHORT(name.size());
            std::memcpy(msg + off[1], &len, 2);
            std::memcpy(msg + off[1] + 2, name.constData(), len);
            std::memcpy(msg + off[2], &r.cents, 8);
            const ISC_DATE date = ISC_DATE(r.date.toJulianDay() - 2400001);
            std::memcpy(msg + off[3], &date, 4);
            st->execute(&m_status, tx, meta, msg, nullptr, nullptr);
        }
        meta->release();
        st->free(&m_status);
        tx->commit(&m_status);
        return (Clock::now() - start);
    }

    double fetch(Checksum &sum)
    {
        const auto start = Clock::now();
        Firebird::ITransaction *tx = startTransaction(true);
        Firebird::IStatement *st = m_att->prepare(&m_status, tx, 0, "select ID, NAME, PRICE, SOLD_ON from RAW_T", 3,
                                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *meta = st->getOutputMetadata(&m_status);
        std::vector<unsigned char> buffer(meta->getMessageLength(&m_status));
        const unsigned char *msg = buffer.data();
        unsigned off[4], nul[4];
        for (unsigned i = 0; i < 4; ++i) {
            off[i] = meta->getOffset(&m_status, i);
            nul[i] = meta->getNullOffset(&m_status, i);
        }
        Firebird::IResultSet *rs = st->openCursor(&m_status, tx, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&m_status, buffer.data()) == Firebird::IStatus::RESULT_OK) {
            short isNull;
            std::memcpy(&isNull, msg + nul[0], 2);
            if (!isNull) {
                int id;
                std::memcpy(&id, msg + off[0], 4);
                sum.ids += id;
            }
            std::memcpy(&isNull, msg + nul[1], 2);
            if (!isNull) {
                ISC_USHORT len;
                std::memcpy(&len, msg + off[1], 2);
                sum.chars += nx::rtl::Win1252::decode(reinterpret_cast<const char *>(msg + off[1] + 2), len).size();
            }
            std::memcpy(&isNull, msg + nul[2], 2);
            if (!isNull) {
                qint64 cents;
                std::memcpy(&cents, msg + off[2], 8);
                sum.cents += cents;
            }
            std::memcpy(&isNull, msg + nul[3], 2);
            if (!isNull) {
                ISC_DATE d;
                std::memcpy(&d, msg + off[3], 4);
                sum.days += QDate::fromJulianDay(qint64(d) + 2400001).toJulianDay();
            }
        }
        rs->close(&m_status);
        meta->release();
        st->free(&m_status);
        tx->commit(&m_status);
        return (Clock::now() - start);
    }

private:
    Firebird::ITransaction *startTransaction(bool readOnly)
    {
        const QByteArray tpb = (readOnly ? TransactionOptions::readOnlyCommitted() : TransactionOptions()).tpb();
        return m_att->startTransaction(&m_status, unsigned(tpb.size()),
                                       reinterpret_cast<const unsigned char *>(tpb.constData()));
    }

    Firebird::IAttachment *m_att;
    Firebird::IMaster *m_master;
    Firebird::ThrowStatusWrapper m_status;
};

void BM_Firebird_InsertFetch100k_LayerVsRaw(benchmark::State &state)
{
    QTemporaryDir dir;
    nx::fb::ConnectParams params;
    params.database = dir.filePath("bench.fdb");
    params.user = QStringLiteral("SYSDBA");
    Attachment att;
    att.createDatabase(params);
    Raw raw(att);
    sourceRows();

    // The fastest of the runs of each phase: the least disturbed by the rest
    // of the machine.
    double layerInsertTime = 1e9, layerFetchTime = 1e9, rawInsertTime = 1e9, rawFetchTime = 1e9;
    auto keepMin = [](double &best, double t) { best = std::min(best, t); };
    int run = 0;
    for (auto _ : state) {
        recreateTable(att, "LAYER_T");
        recreateTable(att, "RAW_T");
        Checksum layerSum, rawSum;
        // Alternate which goes first so that neither always meets a warmer cache.
        if (run++ % 2 == 0) {
            keepMin(layerInsertTime, layerInsert(att));
            keepMin(rawInsertTime, raw.insert());
            keepMin(layerFetchTime, layerFetch(att, layerSum));
            keepMin(rawFetchTime, raw.fetch(rawSum));
        } else {
            keepMin(rawInsertTime, raw.insert());
            keepMin(layerInsertTime, layerInsert(att));
            keepMin(rawFetchTime, raw.fetch(rawSum));
            keepMin(layerFetchTime, layerFetch(att, layerSum));
        }
        if (!(layerSum == rawSum))
            state.SkipWithError("the layer and the raw interfaces read different data");
        benchmark::DoNotOptimize(layerSum);
    }
    const double layer = layerInsertTime + layerFetchTime;
    const double rawTotal = rawInsertTime + rawFetchTime;
    state.counters["layer_s"] = benchmark::Counter(layer);
    state.counters["raw_s"] = benchmark::Counter(rawTotal);
    state.counters["ratio"] = benchmark::Counter(layer / rawTotal);
    state.counters["insert_ratio"] = benchmark::Counter(layerInsertTime / rawInsertTime);
    state.counters["fetch_ratio"] = benchmark::Counter(layerFetchTime / rawFetchTime);
    state.counters["rows"] = benchmark::Counter(kRows);
}

} // namespace

BENCHMARK(BM_Firebird_InsertFetch100k_LayerVsRaw)->Iterations(6)->Unit(benchmark::kMillisecond);
