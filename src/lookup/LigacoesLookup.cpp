// How the lookups join the assembled program: their class initialisers,
// the grids' "Localizar" action, the search settings file, and the menu
// items of the simplified registrations and the standard observations.

#include "data/PF_DataBase.h"
#include "lookup/dialogs/CadastroAviso.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "lookup/engine/fCns_Localizar.h"
#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/CadastroInfoSimplificado.h"
#include "lookup/registry/CamposAdicionais.h"
#include "lookup/registry/PDVJustificativa.h"
#include "lookup/registry/PedidoItemLocalizar.h"
#include "ui/dialogs/PF_GeralEntrada.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_Interface.h"

namespace {

void ligarLookups()
{
    TPF_Interface::GridLocalizar = &T_LinkSearchGridDB::Executar;
    // The quick-add links beside lookup edits open the simplified
    // registrations.
    T_DynamicLabelDbAdd::AbrirCadastroSimplificado() = [](int pTipo, QString *pCCusto) {
        return AbrirCadastroSimplificado(TCadSimpTipoLkp(pTipo), pCCusto);
    };
    TOtr_Consulta::CriaPesquisaIni();
}

void novaObservacao()
{
    TfCad_CadastroGenericoSimples::Execute(ClasseBase<TCad_Observacao>(), QStringLiteral("Cadastro de Observação"),
                                           QStringLiteral("DESCRICAO"),
                                           TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Observacao")),
                                           {QStringLiteral("TIPO")}, {QString::number(ObsTp_Geral)});
}

void justificativa(TJustificativaTipo pTipo)
{
    int id = 0;
    QString texto;
    T_PDVCancelamento::Execute(id, texto, pTipo);
}

void camposAdicionais(TCategoriaCampos pCategoria)
{
    TfCad_CamposAdicionaisModal f(nullptr);
    f.Categoria = pCategoria;
    f.ShowModal();
}

void localizarItemPedido()
{
    QString numero;
    if (TPF_GeralEntrada::InputQueryStayOnTop(QStringLiteral("Localizar Item"), QStringLiteral("Código do pedido:"), numero,
                                              false, true, QStringLiteral("OK"), QString(), 9)
        && numero.toInt() > 0)
        TCns_PedidoItemLocalizar::ExecutarPedido(numero.toInt());
}

// A party chosen with the lookup engine, then its notice with the countdown
// the orders and invoices use.
void avisoDoCadastro()
{
    TConsultaDeclarada d;
    d.Definicao.SQLSelect = QStringLiteral("select ID, RAZAO_SOCIAL from CADASTRO");
    d.Definicao.SQLFiltro = QStringLiteral("AVISO is not null");
    d.Definicao.SQLOrdem = QStringLiteral("RAZAO_SOCIAL");
    d.Definicao.FieldResult = QStringLiteral("ID");
    d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Cadastros com Aviso"));
    d.Definicao.Tabela = QStringLiteral("CADASTRO");
    d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                 {QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 320}};
    d.Filtros = {{QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"), TpFltr_Texto},
                 {QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro}};
    d.ConsultaAutomatico = true;
    const QVariant id = TConsultaGenerica::Executar(d);
    if (!id.isValid() || id.isNull())
        return;
    TSQLFiltro filtro;
    TPF_DataBase::Filtro(filtro, QStringLiteral("ID = ") + filtro.Parametro(id.toInt()));
    const QStringList aviso = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CADASTRO"), QStringLiteral("AVISO"), filtro);
    T_CadastroAviso::Execute(aviso.value(0), 5);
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
    for (int c = 0; c < TCamposAdicionaisTextos::Categorias().size(); ++c)
        TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros/Campos Adicionais"), TCamposAdicionaisTextos::Categorias()[c],
                                      QStringLiteral("MnIt_CamposAdicionais%1").arg(c),
                                      [c] { camposAdicionais(TCategoriaCampos(c)); }});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Cadastros"), QStringLiteral("Aviso do Cadastro"),
                                  QStringLiteral("MnIt_AvisoCadastro"), &avisoDoCadastro});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Vendas"), QStringLiteral("Localizar Item do Pedido"),
                                  QStringLiteral("MnIt_LocalizarItemPedido"), &localizarItemPedido});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Vendas/PDV"), QStringLiteral("Justificativa de Cancelamento"),
                                  QStringLiteral("MnIt_JustificativaCancelamento"),
                                  [] { justificativa(TJstTp_CancelamentoPedido); }});
    TExtensoesPrograma::ItemMenu({QStringLiteral("Vendas/PDV"), QStringLiteral("Justificativa de Exclusão de Item"),
                                  QStringLiteral("MnIt_JustificativaExclusaoItem"),
                                  [] { justificativa(TJstTp_ExclusaoItem); }});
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
