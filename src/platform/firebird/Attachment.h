#pragma once
// One attachment (connection) to a Firebird database.
//
// A path with no host opens the file through the embedded engine inside this
// process; a host sends the attachment over TCP/IP ("host/port:path"). Text
// travels in the attachment's character set: WIN1252 (the default), UTF8 or
// NONE (bytes untouched by the server, read and written as WIN1252 here).
//
// Transactions, statements and event listeners made on an attachment are
// its children: when it detaches, reconnects or is destroyed they release
// their server handles (an active transaction is rolled back) and raise a
// clear error if used before being started or prepared again. An attachment
// and its children belong to one thread.

#include "platform/firebird/DatabaseError.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace nx::fb {

namespace detail {
class Status;
}

struct ConnectParams {
    QString host;     // empty: local file through the embedded engine
    int port = 0;     // 0 or less: the server's default; ignored when `host` holds "host/port"
    QString database; // path, or alias on the server
    QString user;
    QString password;
    QString role;
    QString charSet;  // empty means WIN1252

    bool isLocal() const { return host.trimmed().isEmpty(); }
    // The string the client library receives: "path" or "host[/port]:path".
    QString connectionString() const;
};

struct CreateOptions {
    int pageSize = 8192;
    QString defaultCharSet = QStringLiteral("WIN1252");
    // Off: pages reach the disk when the system writes them, not at each
    // commit; for filling a new database, switched on again with
    // Attachment::setForcedWrites once it is complete.
    bool forcedWrites = true;
};

// How the attachment's text is turned into bytes.
enum class TextEncoding { Win1252, Utf8 };

class Attachment;

// Base of the objects that hold server handles of an attachment.
class AttachmentChild {
public:
    AttachmentChild(const AttachmentChild &) = delete;
    AttachmentChild &operator=(const AttachmentChild &) = delete;

    // The attachment, or null once it was destroyed.
    Attachment *attachment() const { return m_attachment; }

protected:
    explicit AttachmentChild(Attachment &attachment);
    virtual ~AttachmentChild();
    // The attachment is detaching: release every server handle. Never throws.
    virtual void releaseHandles() noexcept = 0;
    // The attachment, raising when it is gone or not connected.
    Attachment &connectedAttachment() const;

private:
    friend class Attachment;
    Attachment *m_attachment;
};

class Attachment {
public:
    Attachment();
    explicit Attachment(const ConnectParams &params); // attaches at once
    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    void attach(const ConnectParams &params);
    // Creates the database file (dialect 3) and stays attached to it.
    void createDatabase(const ConnectParams &params, const CreateOptions &options = {});
    // Rolls back the children's active transactions and detaches. Raises
    // when the server refuses; the attachment is closed either way.
    void detach();
    // Drops the attached database (its file is deleted) and detaches.
    void dropDatabase();
    // Detaches whatever is left of the attachment, ignoring errors, and
    // attaches again with the parameters of the last attach().
    void reconnect();

    // Switches the database's forced (synchronous) writes on or off. It is
    // a setting of the database file, kept when the last attachment goes.
    void setForcedWrites(bool on);
    // The same through an attachment of its own, for a database nobody else
    // has open: the engine reopens the file to change the setting, which is
    // best done while no other attachment of the process writes to it.
    static void setForcedWrites(const ConnectParams &params, bool on);

    bool isConnected() const { return m_handle != nullptr; }
    // Asks the server for an answer; false when the attachment is lost.
    bool ping();
    // The server's version line, e.g. "LI-V3.0.11.33637 Firebird 3.0".
    QString serverVersion();

    const ConnectParams &params() const { return m_params; }
    TextEncoding encoding() const { return m_encoding; }
    // Text in the attachment's character set; WIN1252 raises
    // nx::rtl::EncodingError for characters it cannot hold.
    QByteArray encode(const QString &text) const;
    QString decode(const char *data, qsizetype size) const;

    Firebird::IAttachment *handle() const { return m_handle; }

private:
    friend class AttachmentChild;
    // `forcedWrites` -1 leaves the database's setting as it is.
    void open(const ConnectParams &params, const CreateOptions *create, int forcedWrites = -1);
    void releaseChildren() noexcept;
    void releaseHandle() noexcept;

    std::unique_ptr<detail::Status> m_status;
    Firebird::IAttachment *m_handle = nullptr;
    ConnectParams m_params;
    TextEncoding m_encoding = TextEncoding::Win1252;
    std::vector<AttachmentChild *> m_children;
};

} // namespace nx::fb
