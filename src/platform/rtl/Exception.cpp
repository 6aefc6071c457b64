#include "platform/rtl/Exception.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSwallowed, "nolvex.swallowed")

namespace nx {

void logSwallowed(const char *pWhere)
{
    QString reason;
    try {
        if (std::exception_ptr e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const Exception &e) {
        reason = QString::fromLatin1(e.className()) + QStringLiteral(": ") + e.message();
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown exception");
    }
    qCWarning(lcSwallowed).noquote() << "ignored in" << pWhere << '-' << reason;
}

} // namespace nx
