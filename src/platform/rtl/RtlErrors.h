#pragma once
// Errors of the run-time that the program's code raises and catches by
// class: input/output failures, a missing interface on an object, and a
// foreign exception carried with its class name.

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

namespace nx::rtl {

// A file could not be opened, read or written (disk full, no rights,
// missing folder).
NX_DECLARE_EXCEPTION(EInOutError, nx::Exception)

// An object does not offer the interface a call needs.
NX_DECLARE_EXCEPTION(EIntfCastError, nx::Exception)

// An exception that is not one of the program's classes, carried to another
// thread with its class name; also what a non-standard exception becomes.
class EExcecaoExterna : public nx::Exception {
public:
    EExcecaoExterna(const QString &pMensagem, QByteArray pClasse)
        : nx::Exception(pMensagem), m_classe(std::move(pClasse)) {}
    const char *className() const noexcept override { return m_classe.constData(); }
    std::unique_ptr<nx::Exception> clone() const override { return std::make_unique<EExcecaoExterna>(*this); }
    [[noreturn]] void raise() const override { throw *this; }

private:
    QByteArray m_classe;
};

} // namespace nx::rtl
