#pragma once
// Root of every exception the system raises. Each class knows its own name,
// because the handlers, the error log and crash reports tell them apart by
// class; clone() and raise() let an exception caught in a worker thread be
// handed to the main thread and raised there with its class intact.

#include <QByteArray>
#include <QString>
#include <exception>
#include <memory>

namespace nx {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
    ~Exception() override = default;

    const QString &message() const noexcept { return m_message; }
    void setMessage(const QString &message)
    {
        m_message = message;
        m_what = message.toUtf8();
    }
    const char *what() const noexcept override { return m_what.constData(); }

    virtual const char *className() const noexcept { return "Exception"; }
    virtual std::unique_ptr<Exception> clone() const { return std::make_unique<Exception>(*this); }
    [[noreturn]] virtual void raise() const { throw *this; }

private:
    QString m_message;
    QByteArray m_what;
};

// Logs the exception being handled, for a catch (...) that must not let it
// go on: outside a destructor a swallowed exception is never silent. Call it
// only inside a catch block; pWhere names the function.
void logSwallowed(const char *pWhere);

} // namespace nx

// Declares an exception class that adds nothing but its name.
#define NX_DECLARE_EXCEPTION(Name, Parent)                                              \
    class Name : public Parent {                                                        \
    public:                                                                             \
        using NxBase = Parent;                                                          \
        using NxBase::NxBase;                                                           \
        const char *className() const noexcept override { return #Name; }              \
        std::unique_ptr<nx::Exception> clone() const override                           \
        {                                                                               \
            return std::make_unique<Name>(*this);                                       \
        }                                                                               \
        [[noreturn]] void raise() const override { throw *this; }                       \
    };
