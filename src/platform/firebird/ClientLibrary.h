#pragma once
// The Firebird client library's process-wide set-up.
//
// On the first attach of the process (successful or not) the client puts
// its own SIGINT and SIGTERM handlers in place. They replace the program's
// and, on a signal, shut the engine down from a thread of their own, while
// the program's handler (which they chain to) has the main thread detach
// its connections: the two then wait for each other and the process never
// ends. A program that handles these signals itself calls
// initializeClientLibrary() first and installs its handlers after it.

namespace nx::fb {

// Makes the client library do its one-time set-up now: an attach that
// fails at once (no file named, embedded engine only), so nothing is opened
// and no server is asked. Once per process; later calls return at once.
void initializeClientLibrary();

} // namespace nx::fb
