// The lookups of the extra fields of a record (TLayoutSistemaDinamico): each
// lookup kind of the dynamic reports opens its lookup of the catalogue, or
// the parties' lookups for customers, suppliers and companies.

#include "common/Exceptions.h"
#include "common/TipoComumImpressao.h"
#include "data/BaseSistemaDinamica.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "shell/forms/ExtensoesPrograma.h"
#include "ui/layouts/LayoutSistemaDinamico.h"

#include <functional>

namespace {

struct TLookupPorNome {
    TRelDinamicoTipoLkp Tipo;
    const char *Nome;
};

const TLookupPorNome kPorNome[] = {
    {RelDinTpLkp_Apuracao, "TPF_Consulta.Apuracao"},
    {RelDinTpLkp_Bancos, "TPF_Consulta.Bancos"},
    {RelDinTpLkp_BaseLegalDescricao, "TPF_Consulta.BaseLegalDescricao"},
    {RelDinTpLkp_CFOP, "TPF_Consulta.CFOP"},
    {RelDinTpLkp_ClienteFornecedor, "TPF_Consulta.ClienteFornecedor"},
    {RelDinTpLkp_CodigoCredenciadora, "TPF_Consulta.CodigoCredenciadora"},
    {RelDinTpLkp_Credenciadora, "TPF_Consulta.Credenciadora"},
    {RelDinTpLkp_Departamento, "TPF_Consulta.Departamento"},
    {RelDinTpLkp_ECF, "TPF_Consulta.ECF"},
    {RelDinTpLkp_ECFEquipamento, "TPF_Consulta.ECFEquipamento"},
    {RelDinTpLkp_EmpresaGrupo, "TPF_Consulta.EmpresaGrupo"},
    {RelDinTpLkp_Estado, "TPF_Consulta.Estado"},
    {RelDinTpLkp_FCP, "TPF_Consulta.FCP"},
    {RelDinTpLkp_FaturaPrazo, "TPF_Consulta.FaturaPrazo"},
    {RelDinTpLkp_Funcao, "TPF_Consulta.Funcao"},
    {RelDinTpLkp_HorarioREP, "TPF_Consulta.HorarioREP"},
    {RelDinTpLkp_ICMS, "TPF_Consulta.ICMS"},
    {RelDinTpLkp_ListaServicoMunicipal, "TPF_Consulta.ListaServicoMunicipal"},
    {RelDinTpLkp_ListaServicoNacional, "TPF_Consulta.ListaServicoNacional"},
    {RelDinTpLkp_Moeda, "TPF_Consulta.Moeda"},
    {RelDinTpLkp_OperacaoBaseLegal, "TPF_Consulta.OperacaoBaseLegal"},
    {RelDinTpLkp_OperacaoFinanceira, "TPF_Consulta.OperacaoFinanceira"},
    {RelDinTpLkp_Operacao_ST, "TPF_Consulta.Operacao_ST"},
    {RelDinTpLkp_PedidoSituacao, "TPF_Consulta.PedidoSituacao"},
    {RelDinTpLkp_Produto, "TPF_Consulta.Produto"},
    {RelDinTpLkp_ProdutoColecao, "TPF_Consulta.ProdutoColecao"},
    {RelDinTpLkp_ProdutoCor, "TPF_Consulta.ProdutoCor"},
    {RelDinTpLkp_ProdutoFiscalGrupo, "TPF_ConsultaComum.ProdutoFiscalGrupo"},
    {RelDinTpLkp_ProdutoGrade, "TPF_Consulta.ProdutoGrade"},
    {RelDinTpLkp_ProdutoGrupo, "TPF_Consulta.ProdutoGrupo"},
    {RelDinTpLkp_ProdutoIngrediente, "TPF_Consulta.ProdutoIngrediente"},
    {RelDinTpLkp_ProdutoKit, "TPF_Consulta.ProdutoKit"},
    {RelDinTpLkp_ProdutoLaboratorio, "TPF_Consulta.ProdutoLaboratorio"},
    {RelDinTpLkp_ProdutoListaImpressao, "TPF_Consulta.ProdutoListaImpressao"},
    {RelDinTpLkp_ProdutoMarca, "TPF_Consulta.ProdutoMarca"},
    {RelDinTpLkp_ProdutoRefeicao, "TPF_Consulta.ProdutoRefeicao"},
    {RelDinTpLkp_ProdutoSubgrupo, "TPF_Consulta.ProdutoSubgrupo"},
    {RelDinTpLkp_ProdutoTamanho, "TPF_Consulta.ProdutoTamanho"},
    {RelDinTpLkp_RamoAtividade, "TPF_Consulta.RamoAtividade"},
    {RelDinTpLkp_Regiao, "TPF_Consulta.Regiao"},
    {RelDinTpLkp_SituacaoTributaria, "TPF_Consulta.SituacaoTributaria"},
    {RelDinTpLkp_TabelaPreco, "TPF_Consulta.TabelaPreco"},
    {RelDinTpLkp_Terminal, "TPF_Consulta.Terminal"},
    {RelDinTpLkp_TerminalNumero, "TPF_Consulta.TerminalNumero"},
    {RelDinTpLkp_TipoPagamento, "TPF_Consulta.TipoPagamento"},
    {RelDinTpLkp_TipoPedido, "TPF_Consulta.TipoPedido"},
    {RelDinTpLkp_TransportadoraPlaca, "TPF_Consulta.TransportadoraPlaca"},
    {RelDinTpLkp_Usuario, "TPF_Consulta.Usuario"},
    {RelDinTpLkp_Versao, "TPF_ConsultaEspecifica.Versao"},
    {RelDinTpLkp_Sistema, "TPF_Consulta.Sistema"},
    {RelDinTpLkp_ProdutoDepartamento, "TPF_Consulta.ProdutoDepartamento"},
    {RelDinTpLkp_PerfilUsuario, "TPF_Consulta.PerfilUsuario"},
    {RelDinTpLkp_TipoEntrega, "TPF_Consulta.TipoEntrega"},
    {RelDinTpLkp_Escola, "TPF_Consulta.Escola"},
    {RelDinTpLkp_EnderecoEntrega, "TPF_Consulta.EnderecoEntrega"},
    {RelDinTpLkp_PedidoPromocao, "TPF_ConsultaComum.PedidoPromocao"},
    {RelDinTpLkp_Motivo, "TPF_ConsultaEspecifica.Motivo"},
    {RelDinTpLkp_REPMobile, "TPF_Consulta.REPMobile"},
    {RelDinTpLkp_Projeto, "TPF_ConsultaEspecifica.Projeto"},
    {RelDinTpLkp_Evento, "TPF_ConsultaEspecifica.Evento"},
};

struct TLookupPorFuncao {
    TRelDinamicoTipoLkp Tipo;
    int (*Consultar)();
};

const TLookupPorFuncao kPorFuncao[] = {
    {RelDinTpLkp_Cliente, [] { return TPF_Consulta::Cliente(); }},
    {RelDinTpLkp_Fornecedor, [] { return TPF_Consulta::Fornecedor(); }},
    {RelDinTpLkp_Empresa, [] { return TPF_Consulta::Empresa(); }},
};

QString consultar(const TConfigDinamica &pConfig)
{
    for (const TLookupPorNome &l : kPorNome)
        if (l.Tipo == pConfig.FLookupTipo) {
            const QVariant v = TCatalogo::Executar(QString::fromLatin1(l.Nome));
            return v.isValid() && !v.isNull() ? v.toString() : QString();
        }
    for (const TLookupPorFuncao &l : kPorFuncao)
        if (l.Tipo == pConfig.FLookupTipo)
            return QString::number(l.Consultar());
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta não disponível para este campo."));
}

void ligar()
{
    TLayoutSistemaDinamico::ConsultarLookup() = &consultar;
}

const bool registrado = TExtensoesPrograma::Ligacao("TLayoutSistemaDinamico::ConsultarLookup", &ligar);

} // namespace
