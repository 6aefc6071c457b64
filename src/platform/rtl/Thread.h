#pragma once
// The id under which the per-thread registries (connections, configuration
// trees) key the calling thread. One function serves all of them, so a
// worker that registers its connection and its configuration finds both
// under the same key.

#include <QtGlobal>

namespace nx::rtl {

// The kernel's id of the calling thread: unique among the live threads of
// the process, stable for the thread's life.
qint64 CurrentThreadId();

} // namespace nx::rtl
