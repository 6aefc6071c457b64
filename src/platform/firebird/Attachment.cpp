#include "platform/firebird/Attachment.h"

#include "platform/firebird/FbApi.h"
#include "platform/rtl/Win1252.h"

#include <algorithm>
#include <cerrno>

namespace nx::fb {

namespace {

using Firebird::IXpbBuilder;

// The engine, when the last attachment of a database goes, releases its
// shared memory in a loop that also goes on while errno holds EINTR from
// before the call: after a signal had interrupted any system call of this
// thread (the event loop's poll, a sleep), the detach never returned. The
// stale value is cleared first.
void clearStaleErrno()
{
    errno = 0;
}

// Builds a DPB and frees the builder on every path.
class DpbBuilder {
public:
    explicit DpbBuilder(detail::Status &status) : m_status(status)
    {
        m_xpb = detail::util()->getXpbBuilder(m_status.get(), IXpbBuilder::DPB, nullptr, 0);
        m_status.check();
    }
    ~DpbBuilder() { m_xpb->dispose(); }
    void add(unsigned char tag, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        m_xpb->insertBytes(m_status.get(), tag, bytes.constData(), unsigned(bytes.size()));
        m_status.check();
    }
    void add(unsigned char tag, int value)
    {
        m_xpb->insertInt(m_status.get(), tag, value);
        m_status.check();
    }
    void addTag(unsigned char tag)
    {
        m_xpb->insertTag(m_status.get(), tag);
        m_status.check();
    }
    unsigned length() { return m_xpb->getBufferLength(m_status.get()); }
    const unsigned char *buffer() { return m_xpb->getBuffer(m_status.get()); }

private:
    detail::Status &m_status;
    IXpbBuilder *m_xpb;
};

QString normalizedCharSet(const QString &charSet)
{
    const QString cs = charSet.trimmed().toUpper();
    if (cs.isEmpty())
        return QStringLiteral("WIN1252");
    if (cs == QLatin1String("WIN1252") || cs == QLatin1String("UTF8") || cs == QLatin1String("NONE"))
        return cs;
    throw DatabaseError(QStringLiteral("Conjunto de caracteres não suportado na conexão: %1 (use WIN1252, UTF8 ou NONE).")
                            .arg(charSet));
}

} // namespace

QString ConnectParams::connectionString() const
{
    const QString h = host.trimmed();
    if (h.isEmpty())
        return database;
    QString s = h;
    if (port > 0 && !h.contains(QLatin1Char('/')))
        s += QLatin1Char('/') + QString::number(port);
    return s + QLatin1Char(':') + database;
}

AttachmentChild::AttachmentChild(Attachment &attachment) : m_attachment(&attachment)
{
    attachment.m_children.push_back(this);
}

AttachmentChild::~AttachmentChild()
{
    if (m_attachment) {
        auto &children = m_attachment->m_children;
        children.erase(std::remove(children.begin(), children.end(), this), children.end());
    }
}

Attachment &AttachmentChild::connectedAttachment() const
{
    if (!m_attachment || !m_attachment->isConnected())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return *m_attachment;
}

Attachment::Attachment() : m_status(std::make_unique<detail::Status>()) {}

Attachment::Attachment(const ConnectParams &params) : Attachment()
{
    attach(params);
}

Attachment::~Attachment()
{
    releaseChildren();
    for (AttachmentChild *child : m_children)
        child->m_attachment = nullptr;
    if (m_handle) {
        clearStaleErrno();
        m_handle->detach(m_status->get());
        if (m_status->failed())
            releaseHandle();
        m_handle = nullptr;
    }
}

void Attachment::attach(const ConnectParams &params)
{
    open(params, nullptr);
}

void Attachment::createDatabase(const ConnectParams &params, const CreateOptions &options)
{
    open(params, &options, options.forcedWrites ? 1 : 0);
}

void Attachment::setForcedWrites(bool on)
{
    if (!m_handle)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    setForcedWrites(m_params, on);
}

void Attachment::setForcedWrites(const ConnectParams &params, bool on)
{
    // The setting travels in the parameters of an attachment: a short one
    // of its own changes it for every attachment of the file.
    Attachment setter;
    setter.open(params, nullptr, on ? 1 : 0);
    setter.detach();
}

void Attachment::open(const ConnectParams &params, const CreateOptions *create, int forcedWrites)
{
    if (params.database.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Não foi informado o path de conexão a base de dados!"));
    const QString charSet = normalizedCharSet(params.charSet);
    if (m_handle)
        detach();

    detail::Status &st = *m_status;
    DpbBuilder dpb(st);
    dpb.addTag(isc_dpb_utf8_filename);
    dpb.add(isc_dpb_sql_dialect, 3);
    if (!params.user.isEmpty())
        dpb.add(isc_dpb_user_name, params.user);
    if (!params.password.isEmpty())
        dpb.add(isc_dpb_password, params.password);
    if (!params.role.isEmpty())
        dpb.add(isc_dpb_sql_role_name, params.role);
    dpb.add(isc_dpb_lc_ctype, charSet);
    // A local path must never end up on a server through the loopback
    // provider, nor a "host:path" be taken for a file name.
    dpb.add(isc_dpb_config, params.isLocal() ? QStringLiteral("Providers=Engine12")
                                             : QStringLiteral("Providers=Remote"));
    if (forcedWrites >= 0)
        dpb.add(isc_dpb_force_write, forcedWrites);
    if (create) {
        dpb.add(isc_dpb_page_size, create->pageSize);
        dpb.add(isc_dpb_set_db_charset, normalizedCharSet(create->defaultCharSet));
    }

    const QByteArray target = params.connectionString().toUtf8();
    auto *provider = detail::dispatcher();
    Firebird::IAttachment *handle = create
        ? provider->createDatabase(st.get(), target.constData(), dpb.length(), dpb.buffer())
        : provider->attachDatabase(st.get(), target.constData(), dpb.length(), dpb.buffer());
    if (st.failed()) {
        const QString where = params.isLocal() ? params.database : params.connectionString();
        st.raise(create ? QStringLiteral("Não foi possível criar o banco de dados %1.").arg(where)
                        : QStringLiteral("Não foi possível conectar ao banco de dados %1.").arg(where));
    }
    m_handle = handle;
    m_params = params;
    m_params.charSet = charSet;
    m_encoding = charSet == QLatin1String("UTF8") ? TextEncoding::Utf8 : TextEncoding::Win1252;
}

void Attachment::detach()
{
    releaseChildren();
    if (!m_handle)
        return;
    clearStaleErrno();
    m_handle->detach(m_status->get());
    if (m_status->failed()) {
        releaseHandle();
        m_status->raise(QStringLiteral("Erro ao desconectar do banco de dados."));
    }
    m_handle = nullptr; // a successful detach releases the interface
}

void Attachment::dropDatabase()
{
    releaseChildren();
    if (!m_handle)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    clearStaleErrno();
    m_handle->dropDatabase(m_status->get());
    if (m_status->failed())
        m_status->raise(QStringLiteral("Não foi possível excluir o banco de dados %1.").arg(m_params.database));
    m_handle = nullptr;
}

void Attachment::reconnect()
{
    const ConnectParams params = m_params;
    releaseChildren();
    if (m_handle) {
        clearStaleErrno();
        m_handle->detach(m_status->get());
        if (m_status->failed())
            releaseHandle();
        m_handle = nullptr;
    }
    attach(params);
}

bool Attachment::ping()
{
    if (!m_handle)
        return false;
    m_handle->ping(m_status->get());
    return !m_status->failed();
}

QString Attachment::serverVersion()
{
    if (!m_handle)
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    const unsigned char items[] = {isc_info_firebird_version, isc_info_end};
    unsigned char buffer[512] = {};
    m_handle->getInfo(m_status->get(), sizeof items, items, sizeof buffer, buffer);
    m_status->check(QStringLiteral("Erro ao consultar a versão do servidor."));
    // item, 2-byte length, count of lines, then each line as length + text.
    if (buffer[0] != isc_info_firebird_version)
        return {};
    const int lineLength = buffer[4];
    return QString::fromLatin1(reinterpret_cast<const char *>(buffer + 5), std::min(lineLength, int(sizeof buffer) - 5));
}

QByteArray Attachment::encode(const QString &text) const
{
    return m_encoding == TextEncoding::Utf8 ? text.toUtf8() : nx::rtl::Win1252::encode(text);
}

QString Attachment::decode(const char *data, qsizetype size) const
{
    return m_encoding == TextEncoding::Utf8 ? QString::fromUtf8(data, size) : nx::rtl::Win1252::decode(data, size);
}

void Attachment::releaseChildren() noexcept
{
    // A child may unregister others while releasing; iterate over a copy.
    const std::vector<AttachmentChild *> children = m_children;
    for (AttachmentChild *child : children)
        child->releaseHandles();
}

void Attachment::releaseHandle() noexcept
{
    if (m_handle) {
        m_handle->release();
        m_handle = nullptr;
    }
}

} // namespace nx::fb
