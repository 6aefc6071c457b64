#include "platform/firebird/FbApi.h"

namespace nx::fb::detail {

Firebird::IMaster *master()
{
    static Firebird::IMaster *const m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil *util()
{
    static Firebird::IUtil *const u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider *dispatcher()
{
    // Kept for the life of the process: the client library shuts itself down
    // at exit and releasing the dispatcher earlier would unload providers that
    // attachments may still use.
    static Firebird::IProvider *const p = master()->getDispatcher();
    return p;
}

Status::Status() : m_status(master()->getStatus()), m_wrapper(m_status) {}

Status::~Status()
{
    m_status->dispose();
}

void Status::raise(const QString &context, const QString &sql)
{
    DatabaseError error = DatabaseError::fromStatus(m_status, context, sql);
    m_wrapper.init();
    throw error;
}

} // namespace nx::fb::detail
