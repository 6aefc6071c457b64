// How the lookups join the assembled program: their class initialisers,
// the grids' "Localizar" action, the search settings file, and the menu
// items of the simplified registrations and the standard observations.

#include "lookup/engine/ConsultaGenerica.h"
#include "lookup/engine/fCns_Localizar.h"
#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/CadastroInfoSimplificado.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "ui/PF_Interface.h"

namespace {

void ligarLookups()
{
    TPF_Interface::GridLocalizar = &T_LinkSearchGridDB::Executar;
    TOtr_Consulta::CriaPesquisaIni();
}

void novaObservacao()
{
    TfCad_CadastroGenericoSimples::Execute(ClasseBase<TCad_Observacao>(), QStringLiteral("Cadastro de Observação"),
                                           QStringLiteral("DESCRICAO"),
                                           TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Observacao")),
                                           {QStringLiteral("TIPO")}, {QString::number(ObsTp_Geral)});
}

// Menu captions of the kinds, in the kinds' order.
const char *const kItensSimplificados[] = {
    "Ramo de Atividade", "Região",     "Grupo de Empresa",          "Função",
    "Escola",            "Série Escolar", "Subgrupo de Produto",    "Centro de Custo",
    "Operação Financeira", "Operação Financeira de Crédito", "Operação Financeira de Débito",
    "Tipo de Pagamento", "Situação de Pedido", "Grupo Fiscal",
};
static_assert(std::size(kItensSimplificados) == 14);

bool registrarMenus()
{
    for (int i = 0; i < int(std::size(kItensSimplificados)); ++i)
        TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros/Cadastro Simplificado"),
                                      QString::fromUtf8(kItensSimplificados[i]),
                                      QStringLiteral("MnIt_CadSimplificado%1").arg(i),
                                      [i] { AbrirCadastroSimplificado(TCadSimpTipoLkp(i)); }});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros"), QStringLiteral("Observações Padrão"),
                                  QStringLiteral("MnIt_ObservacaoPadrao"), &novaObservacao});
    return true;
}

const bool registrado = TExtensoesPrograma::Inicializador("TConsultaGenerica", &TConsultaGenerica::INICIALIZAR)
                     && TExtensoesPrograma::Inicializador("TTipoCadastroSimplificadoInitialization",
                                                          [] { (void)TTipoCadastroSimplificado::Quantidade(); })
                     && TExtensoesPrograma::Inicializador("TfCad_CadastroInfoSimplificado",
                                                          &TfCad_CadastroInfoSimplificado::INICIALIZAR)
                     && TExtensoesPrograma::Ligacao("TPF_Interface::GridLocalizar", &ligarLookups)
                     && registrarMenus();

} // namespace
