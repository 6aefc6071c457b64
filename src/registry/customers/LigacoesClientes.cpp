// The customer windows of the assembled program: the agenda of customers
// with its filter dialog, opened from the "Cadastros" menu.

#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fOtr_AgendaClientes.h"
#include "registry/customers/fOtr_FiltrosAgenda.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"

namespace {

void abrir(const char *pClasse)
{
    if (TfMain *m = janelaPrincipal())
        m->ShowFormPorNome(QLatin1String(pClasse));
}

bool registrarMenus()
{
    const QString menu = QStringLiteral("Cadastros");
    TExtensoesPrograma::ItemMenu(
        {menu, QStringLiteral("Agenda de Clientes"), QStringLiteral("MnIt_AgendaClientes"), [] { abrir("TfOtr_AgendaClientes"); }});
    return true;
}

[[maybe_unused]] const bool Registrado = TExtensoesPrograma::Ligacao("TRegistroFormularios::TfOtr_AgendaClientes",
                                                                     [] {
                                                                         TRegistroFormularios::Registrar(
                                                                             &TfOtr_AgendaClientes::staticMetaObject);
                                                                         TOtr_Agenda::DialogoFiltros() =
                                                                             &TfOtr_FiltrosAgenda::Executar;
                                                                     })
                                         && registrarMenus();

} // namespace
