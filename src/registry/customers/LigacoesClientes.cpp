// The customer windows of the assembled program: the commercial customers'
// registration (its menu item is the main window's own) and, from the
// "Cadastros" menu, the agenda of customers with its filter dialog, and the
// analysis, the copy-and-inactivation and a new support task of a customer
// chosen in the customer lookup.

#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/PF_Consulta.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fCad_ClienteComercial.h"
#include "registry/customers/fOtr_AdicionarTarefaSuporte.h"
#include "registry/customers/fOtr_AnaliseCliente.h"
#include "registry/customers/fOtr_CopiaInativaCliente.h"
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
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Análise do Cliente"), QStringLiteral("MnIt_AnaliseCliente"), [] {
                                      if (const int cliente = TPF_Consulta::Cliente(); cliente != 0)
                                          TOtr_AnaliseCliente::ShowModal(janelaPrincipal(), cliente);
                                  }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Copiar e Inativar Cliente"), QStringLiteral("MnIt_CopiaInativaCliente"), [] {
                                      if (const int cliente = TPF_Consulta::Cliente(); cliente != 0)
                                          TfOtr_CopiaInativaCliente::CopiarInativar(janelaPrincipal(), cliente);
                                  }});
    // A support task for a customer outside the customer screen's service
    // changes.
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Abrir Nova Tarefa Suporte"), QStringLiteral("MnIt_TarefaSuporte"), [] {
                                      const int cliente = TPF_Consulta::Cliente();
                                      if (cliente == 0)
                                          return;
                                      TfOtr_AdicionarTarefaSuporte d(janelaPrincipal());
                                      d.setEmpresa(cliente);
                                      d.setGrupo(TBaseDadosPadrao::BD()
                                                     ->GetLookup(cliente, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                                                 QStringLiteral("FK_CADASTRO_GRUPO"), {}, nullptr, false)
                                                     .toInt());
                                      d.ShowModal();
                                  }});
    return true;
}

[[maybe_unused]] const bool Registrado = TExtensoesPrograma::Ligacao("TRegistroFormularios::TfOtr_AgendaClientes",
                                                                     [] {
                                                                         TRegistroFormularios::Registrar(
                                                                             &TfOtr_AgendaClientes::staticMetaObject);
                                                                         TRegistroFormularios::Registrar(
                                                                             &TfCad_ClienteComercial::staticMetaObject);
                                                                         TOtr_Agenda::DialogoFiltros() =
                                                                             &TfOtr_FiltrosAgenda::Executar;
                                                                     })
                                         && registrarMenus();

} // namespace
