#pragma once
// The program's exception classes. None adds data to its parent; the class
// itself carries the error policy (validation errors are shown only;
// internal errors are shown, logged and reported).

#include "platform/rtl/Exception.h"

NX_DECLARE_EXCEPTION(TExceptionValidacao, nx::Exception)
NX_DECLARE_EXCEPTION(TExceptionRecursoNaoDisponivel, nx::Exception)
NX_DECLARE_EXCEPTION(TExceptionPDVMsg, nx::Exception)
NX_DECLARE_EXCEPTION(TExceptionTravaVendaSemEstoque, nx::Exception)
NX_DECLARE_EXCEPTION(TExceptionTravaVendaSemEstoqueOnAgrupamento, TExceptionTravaVendaSemEstoque)

// An argument has a value the routine cannot take; the message says which.
NX_DECLARE_EXCEPTION(EArgumentException, nx::Exception)
// A required argument was not given; the message names the argument.
NX_DECLARE_EXCEPTION(EArgumentNilException, nx::Exception)

// Raised by the start-up task controller.
NX_DECLARE_EXCEPTION(EExceptionSingleton, nx::Exception)
NX_DECLARE_EXCEPTION(EExceptionValidation, nx::Exception)
NX_DECLARE_EXCEPTION(EExceptionInternalError, nx::Exception)

enum TErroInternoMsg {
    ErrIntMsg_ViolacaoSingleton,
    ErrIntMsg_RecursoNaoDisponivel,
    ErrIntMsg_FalhaDeDefinicaoDeClasse,
};

class TExceptionErroInterno : public nx::Exception {
public:
    using nx::Exception::Exception;
    static TExceptionErroInterno CreateErroInterno(TErroInternoMsg pErroInterno);
    const char *className() const noexcept override { return "TExceptionErroInterno"; }
    std::unique_ptr<nx::Exception> clone() const override { return std::make_unique<TExceptionErroInterno>(*this); }
    [[noreturn]] void raise() const override { throw *this; }
};
