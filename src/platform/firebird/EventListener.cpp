#include "platform/firebird/EventListener.h"

#include "platform/firebird/FbApi.h"
#include "platform/rtl/Exception.h"

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace nx::fb {

namespace {

// The server takes at most this many names in one request.
constexpr int kNamesPerBlock = 15;
constexpr unsigned char kEpbVersion1 = 1;

quint32 readCount(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

} // namespace

// One request to the server for up to kNamesPerBlock names. It re-queues
// itself from the client's thread after each delivery.
class EventListener::Block final : public Firebird::IEventCallbackImpl<Block, Firebird::CheckStatusWrapper> {
public:
    Block(Firebird::IAttachment *attachment, const QStringList &names, const std::vector<QByteArray> &encoded,
          const Callback &callback)
        : m_attachment(attachment), m_names(names), m_callback(callback)
    {
        // Event parameter block: version, then each name with its count.
        m_epb.push_back(kEpbVersion1);
        for (const QByteArray &name : encoded) {
            m_epb.push_back(static_cast<unsigned char>(name.size()));
            m_epb.insert(m_epb.end(), name.begin(), name.end());
            m_epb.insert(m_epb.end(), 4, 0);
        }
        m_attachment->addRef();
    }

    ~Block() override
    {
        cancel();
        m_attachment->release();
    }

    void start()
    {
        std::unique_lock lock(m_mutex);
        queue();
        if (m_status.failed())
            m_status.raise(QStringLiteral("Não foi possível registrar os eventos %1.").arg(m_names.join(QLatin1String(", "))));
        // The server answers a new request at once with its current counts.
        // Waiting for that answer makes every post committed after the
        // listener exists a delivery, never part of the baseline.
        m_baselineReady.wait_for(lock, std::chrono::seconds(10), [this] { return !m_first; });
    }

    bool isListening() const { return !m_cancelled.load(); }

    void cancel() noexcept
    {
        m_cancelled = true;
        Firebird::IEvents *events;
        {
            // Waits for a delivery in progress; none re-queues after this.
            std::lock_guard lock(m_mutex);
            events = m_events;
            m_events = nullptr;
        }
        if (events) {
            detail::Status st;
            events->cancel(st.get());
            if (st.failed())
                events->release();
        }
        while (m_inCallback.load() > 0)
            QThread::yieldCurrentThread();
    }

    // IEventCallback. The block is owned by its listener, not counted.
    void addRef() {}
    int release() { return 1; }

    void eventCallbackFunction(unsigned length, const unsigned char *updated)
    {
        ++m_inCallback;
        deliver(length, updated);
        --m_inCallback;
    }

private:
    void queue()
    {
        m_events = m_attachment->queEvents(m_status.get(), this, unsigned(m_epb.size()), m_epb.data());
        if (m_status.failed())
            m_events = nullptr;
    }

    void deliver(unsigned length, const unsigned char *updated)
    {
        // An empty call tells that a request ended without a post (it was
        // cancelled or released). The remote client makes it from inside
        // release() below, with the lock already held: return before locking.
        if (m_cancelled || !updated || length == 0)
            return;
        std::lock_guard lock(m_mutex);
        if (m_cancelled || length != m_epb.size())
            return;
        // The first answer gives the server's current counts: the baseline.
        const bool baseline = m_first;
        m_first = false;
        if (baseline)
            m_baselineReady.notify_all();
        std::size_t pos = 1;
        for (const QString &name : m_names) {
            const std::size_t countPos = pos + 1 + m_epb[pos];
            const quint32 before = readCount(&m_epb[countPos]);
            const quint32 after = readCount(updated + countPos);
            if (!baseline && after > before) {
                try {
                    m_callback(name, int(after - before));
                } catch (...) {
                    // Nothing may escape into the client's thread.
                    nx::logSwallowed("readCount");
                }
            }
            pos = countPos + 4;
        }
        std::copy(updated, updated + length, m_epb.begin());
        if (m_events) {
            m_events->release(); // the fired request is spent
            m_events = nullptr;
        }
        if (!m_cancelled)
            queue();
    }

    Firebird::IAttachment *m_attachment;
    QStringList m_names;
    const Callback &m_callback;
    std::vector<unsigned char> m_epb;
    std::mutex m_mutex;
    std::condition_variable m_baselineReady;
    detail::Status m_status;
    Firebird::IEvents *m_events = nullptr;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_inCallback{0};
    bool m_first = true;
};

EventListener::EventListener(Attachment &attachment, const QStringList &names, Callback callback)
    : AttachmentChild(attachment), m_names(names), m_callback(std::move(callback))
{
    Attachment &att = connectedAttachment();
    for (int start = 0; start < names.size(); start += kNamesPerBlock) {
        const QStringList part = names.mid(start, kNamesPerBlock);
        std::vector<QByteArray> encoded;
        for (const QString &name : part) {
            QByteArray bytes = att.encode(name);
            if (bytes.isEmpty() || bytes.size() > 255)
                throw DatabaseError(QStringLiteral("Nome de evento inválido: \"%1\".").arg(name));
            encoded.push_back(std::move(bytes));
        }
        m_blocks.push_back(std::make_unique<Block>(att.handle(), part, encoded, m_callback));
        m_blocks.back()->start();
    }
}

EventListener::~EventListener()
{
    cancel();
}

bool EventListener::isListening() const
{
    return !m_blocks.empty() && m_blocks.front()->isListening();
}

void EventListener::cancel() noexcept
{
    for (auto &block : m_blocks)
        block->cancel();
}

} // namespace nx::fb
