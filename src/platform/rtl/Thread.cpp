#include "platform/rtl/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace nx::rtl {

qint64 CurrentThreadId()
{
    return qint64(::syscall(SYS_gettid));
}

} // namespace nx::rtl
