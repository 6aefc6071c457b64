#include "platform/firebird/EventListener.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/FirebirdServer.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QDeadlineTimer>
#include <QThread>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>

using namespace nx::fb;
using nx::test::TempDatabase;

namespace {

// Collects deliveries from the client's thread.
class Received {
public:
    EventListener::Callback callback()
    {
        return [this](const QString &name, int count) {
            std::lock_guard lock(m_mutex);
            m_counts[name] += count;
            m_threads.insert(QThread::currentThread());
            m_changed.notify_all();
        };
    }

    // Waits (at most 10 s) until `name` reached `count`; the counts then.
    std::map<QString, int> waitFor(const QString &name, int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_counts[name] >= count; });
        return m_counts;
    }

    std::map<QString, int> counts()
    {
        std::lock_guard lock(m_mutex);
        return m_counts;
    }

    bool deliveredOn(QThread *thread)
    {
        std::lock_guard lock(m_mutex);
        return m_threads.count(thread) > 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<QString, int> m_counts;
    std::set<QThread *> m_threads;
};

void postEvents(Attachment &att, const QStringList &names)
{
    Transaction tx(att);
    tx.start();
    Statement block(tx, "execute block (E1 varchar(60) = :E1, E2 varchar(60) = :E2) as\n"
                        "begin\n"
                        "  post_event :E1;\n"
                        "  if (:E2 is not null) then post_event :E2;\n"
                        "end");
    block.setParam("E1", names.value(0));
    block.setParam("E2", names.size() > 1 ? Value(names[1]) : Value());
    block.execute(tx);
    tx.commit();
}

void checkDelivery(Attachment &listening, Attachment &posting)
{
    Received received;
    {
        EventListener listener(listening, {"ALERTA_NOVO", "PEDIDO_ALTERADO", "NUNCA"}, received.callback());
        EXPECT_TRUE(listener.isListening());

        postEvents(posting, {"ALERTA_NOVO"});
        auto counts = received.waitFor("ALERTA_NOVO", 1);
        EXPECT_EQ(counts["ALERTA_NOVO"], 1);

        // Delivered again after the first delivery: the request was queued anew.
        postEvents(posting, {"ALERTA_NOVO", "PEDIDO_ALTERADO"});
        counts = received.waitFor("PEDIDO_ALTERADO", 1);
        received.waitFor("ALERTA_NOVO", 2);
        counts = received.counts();
        EXPECT_EQ(counts["ALERTA_NOVO"], 2);
        EXPECT_EQ(counts["PEDIDO_ALTERADO"], 1);
        EXPECT_EQ(counts.count("NUNCA"), 0u);
        EXPECT_FALSE(received.deliveredOn(QThread::currentThread()));

        // Uncommitted posts are never delivered.
        Transaction tx(posting);
        tx.start();
        Statement(tx, "execute block as begin post_event 'PEDIDO_ALTERADO'; end").execute(tx);
        tx.rollback();

        listener.cancel();
        EXPECT_FALSE(listener.isListening());
    }
    postEvents(posting, {"ALERTA_NOVO"});
    // A marker listener proves that the post above was delivered to whoever
    // still listened, before the counts of the cancelled one are checked.
    Received marker;
    EventListener after(listening, {"MARCA"}, marker.callback());
    postEvents(posting, {"MARCA"});
    EXPECT_EQ(marker.waitFor("MARCA", 1)["MARCA"], 1);
    const auto counts = received.counts();
    EXPECT_EQ(counts.at("ALERTA_NOVO"), 2);
    EXPECT_EQ(counts.at("PEDIDO_ALTERADO"), 1);
}

} // namespace

TEST(EventListener, EventPostedByAnotherAttachmentIsDelivered)
{
    TempDatabase db;
    auto posting = db.attach();
    checkDelivery(db.attachment(), *posting);
}

TEST(EventListener, ManyNamesAndDetach)
{
    TempDatabase db;
    auto listening = db.attach();
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("EVENTO_%1").arg(i);
    Received received;
    EventListener listener(*listening, names, received.callback());
    postEvents(db.attachment(), {"EVENTO_0", "EVENTO_39"});
    received.waitFor("EVENTO_39", 1);
    EXPECT_EQ(received.waitFor("EVENTO_0", 1)["EVENTO_0"], 1);
    EXPECT_EQ(received.counts()["EVENTO_39"], 1);

    listening->detach(); // cancels the listener's requests
    EXPECT_FALSE(listener.isListening());
}

TEST(EventListenerServer, EventPostedByAnotherAttachmentIsDelivered)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    const ConnectParams params = server.newDatabase("events");
    Attachment listening;
    listening.createDatabase(params);
    Attachment posting(params);
    checkDelivery(listening, posting);
    posting.detach();
    listening.dropDatabase();
}
