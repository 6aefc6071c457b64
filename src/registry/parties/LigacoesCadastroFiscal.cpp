// The windows of the regions and of the accountants (the latter opened by
// the "Consulta de Contabilidade" item of the main menu), and the menu items
// of the regions, the postal-code search, the Simples Nacional credit rates,
// the completion and the approval check of a customer in the assembled
// program.

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "registry/parties/Cad_CadastroSimplesNacionalICMS.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "registry/parties/fCad_CadastroAlterar.h"
#include "registry/parties/fCad_Contabilidade.h"
#include "registry/parties/fOtr_ClientePreCadastroValida.h"
#include "registry/parties/fCad_Regiao.h"
#include "registry/parties/fCns_CEP.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"
#include "ui/PF_Mensagem.h"

#include <QDate>

namespace {

// No order behind the check.
constexpr int kSemOrigemPedido = 255;

bool registrarMenus()
{
    const QString menu = QStringLiteral("Cadastros");
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Regiões"), QStringLiteral("MnIt_Regioes"), [] {
                                      if (TfMain *m = janelaPrincipal())
                                          m->ShowFormPorNome(QStringLiteral("TfCad_Regiao"));
                                  }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Consulta CEP"), QStringLiteral("MnIt_ConsultaCep"), [] {
                                      const QString cep = TCns_CepLogradouro::Consulta();
                                      if (!cep.isEmpty())
                                          TPF_Mensagem::Aviso(QStringLiteral("CEP: ") + cep);
                                  }});
    // The rates the invoices of this month take (those of the month before).
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Crédito de ICMS p/ Simples Nacional"),
                                  QStringLiteral("MnIt_CreditoIcmsSimples"), [] {
                                      TCad_CadastroSimplesNacionalICMS::GetCreditoIcmsId(
                                          GSysCfg()->Geral()->CfgDefault()->EmpresaId, QDate::currentDate());
                                  }});
    // A customer chosen from the lookup goes through the checks a sale runs
    // on its customer.
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Completar Cadastro de Cliente"),
                                  QStringLiteral("MnIt_CompletarCadastro"), [] {
                                      if (const int cliente = TPF_ConsultaComum::Cliente(); cliente != 0)
                                          TCad_CadastroAlterar::Verificar(cliente, true, kSemOrigemPedido, false);
                                  }});
    TExtensoesPrograma::ItemMenu({menu, QStringLiteral("Aprovação de Cliente"), QStringLiteral("MnIt_AprovacaoCliente"),
                                  [] {
                                      if (const int cliente = TPF_ConsultaComum::Cliente(); cliente != 0)
                                          T_ClientePreCadastroValida::ExecuteConta(cliente, 0);
                                  }});
    return true;
}

[[maybe_unused]] const bool Registrado =
    TExtensoesPrograma::Ligacao("TRegistroFormularios::TfCad_Regiao",
                                [] {
                                    TRegistroFormularios::Registrar(&TfCad_Regiao::staticMetaObject);
                                    TRegistroFormularios::Registrar(&TfCad_Contabilidade::staticMetaObject);
                                })
    && registrarMenus();

} // namespace
