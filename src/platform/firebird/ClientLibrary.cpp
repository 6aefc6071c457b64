#include "platform/firebird/ClientLibrary.h"

#include "platform/firebird/FbApi.h"

#include <mutex>

namespace nx::fb {

void initializeClientLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        detail::Status st;
        Firebird::IXpbBuilder *dpb = detail::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
        if (st.failed())
            return;
        static const char providers[] = "Providers=Engine12";
        dpb->insertString(st.get(), isc_dpb_config, providers);
        Firebird::IAttachment *att =
            detail::dispatcher()->attachDatabase(st.get(), "", dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
        dpb->dispose();
        // An empty name never opens a database; should it ever, let it go.
        if (att)
            att->detach(st.get());
    });
}

} // namespace nx::fb
