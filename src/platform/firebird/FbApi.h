#pragma once
// Access to the Firebird client's interfaces, for the sources of this folder
// only: the master, the dispatcher and a reusable status object that turns a
// failed call into a DatabaseError.

#include "platform/firebird/DatabaseError.h"

#include <firebird/Interface.h>

namespace nx::fb::detail {

Firebird::IMaster *master();
Firebird::IUtil *util();
// The dispatcher routes an attachment to the embedded engine or the remote
// provider; one for the whole process.
Firebird::IProvider *dispatcher();

// One status per owner object, reused by every call it makes.
class Status {
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const { return (m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
    // Raises DatabaseError when the last call failed.
    void check(const QString &context = {}, const QString &sql = {})
    {
        if (failed())
            raise(context, sql);
    }
    [[noreturn]] void raise(const QString &context = {}, const QString &sql = {});

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Releases a reference-counted interface when it goes out of scope.
template <typename T>
struct Releaser {
    void operator()(T *p) const
    {
        if (p)
            p->release();
    }
};

} // namespace nx::fb::detail
