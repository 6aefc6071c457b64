// The windows of the regions and of the accountants (the latter opened by
// the "Consulta de Contabilidade" item of the main menu), and the menu items
// of the regions, the postal-code search and the Simples Nacional credit
// rates in the assembled program.

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "registry/parties/Cad_CadastroSimplesNacionalICMS.h"
#include "registry/parties/fCad_Contabilidade.h"
#include "registry/parties/fCad_Regiao.h"
#include "registry/parties/fCns_CEP.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "shell/forms/LigacoesUtilitarios.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Main.h"
#include "ui/PF_Mensagem.h"

#include <QDate>

namespace {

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
