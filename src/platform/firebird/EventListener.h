#pragma once
// Listens for events posted with POST_EVENT on the database of an
// attachment.
//
// The callback runs in a thread of the Firebird client (the engine's event
// thread for a local database, the client's event thread for a server), never
// in the thread that created the listener: it must only hand the event over,
// e.g. with a queued call to the GUI thread. It receives the event's name and
// how many times it was posted since the last delivery; several posts
// committed together come as one call. Events posted before the listener was
// created are not delivered. Listening goes on until cancel(), the
// destruction of the listener or the attachment's detach.

#include "platform/firebird/Attachment.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace nx::fb {

class EventListener : public AttachmentChild {
public:
    using Callback = std::function<void(const QString &name, int count)>;

    EventListener(Attachment &attachment, const QStringList &names, Callback callback);
    ~EventListener() override;

    const QStringList &names() const { return m_names; }
    bool isListening() const;
    // Stops the deliveries; once it returns, the callback is not running and
    // will not run again.
    void cancel() noexcept;

private:
    class Block;
    void releaseHandles() noexcept override { cancel(); }

    QStringList m_names;
    Callback m_callback;
    std::vector<std::unique_ptr<Block>> m_blocks;
};

} // namespace nx::fb
