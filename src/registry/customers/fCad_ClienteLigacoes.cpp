// The customer registration in the assembled program: its form class is
// known to the form-opening service and the "Cadastros" menu opens it.

#include "registry/customers/fCad_Cliente.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"

namespace {

bool registrarMenu()
{
    TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros"), QStringLiteral("Cadastro de Clientes"),
                                  QStringLiteral("MnIt_CadastroClientes"), [] {
                                      if (TfMain *m = janelaPrincipal())
                                          m->ShowFormPorNome(QStringLiteral("TfCad_Cliente"));
                                  }});
    return true;
}

[[maybe_unused]] const bool Registrado =
    TExtensoesPrograma::Ligacao("TRegistroFormularios::TfCad_Cliente",
                                [] { TRegistroFormularios::Registrar(&TfCad_Cliente::staticMetaObject); })
    && registrarMenu();

} // namespace
