// What the lookup links open: the form maps of the three link labels, the
// preparation that refines a lookup's kind from the record, the
// super-administrator guard, and the quick-add link's click.

#include "ui/LinkDynamicLabel.h"

#include "common/ConfiguracaoTipos.h"
#include "common/Constante.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "data/BaseSistema.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/Format.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// ---- tables

const QHash<QString, QString> &mapaTabelas()
{
    static const QHash<QString, QString> m = [] {
        static const char *const pares[][2] = {
            {"TIPO_PEDIDO", "TfCfg_TipoPedido"}, {"PRODUTO_UNIDADE", "TfCad_Unidade"},
            {"PRODUTO_COR", "TfCad_ProdutoCor"}, {"PRODUTO_TAMANHO", "TfCad_ProdutoTamanho"},
            {"PRODUTO_GRADE", "TfCad_ProdutoGrade"}, {"PRODUTO_GRADE_DINAMIC_ID", "TfCad_ProdutoGrade"},
            {"BANCO", "TfCad_Banco"}, {"TIPO_PAGAMENTO", "TfCad_TipoPagamento"}, {"CARTAO", "TfCad_Cartao"},
            {"CADASTRO_DEPARTAMENTO", "TfCad_Departamento"}, {"TABELA_PRECO", "TfCad_TabelaPreco"},
            {"FATURA_PRAZO", "TfCad_FaturaPrazo"}, {"CADASTRO_RAMO_ATIVIDADE", "TfCad_Ramo_Atividade"},
            {"CADASTRO_FUNCAO", "TfCad_Funcao"}, {"SYS_USUARIO_PERFIL", "TfCad_UsuarioPerfil"},
            {"CADASTRO_GRUPO", "TfCad_EmpresasGrupo"}, {"CADASTRO_ESCOLA", "TfCad_Escola"},
            {"SYS_USUARIO", "TfCad_Usuario"}, {"LISTA_ESCOLAR_SERIE", "TfCad_Serie"},
            {"CADASTRO_GRUPO_VENDA", "TfCad_GrupoVenda"}, {"PRODUTO_DEPARTAMENTO", "TfCad_ProdutoDepartamento"},
            {"PRODUTO_ESPECIFICACAO", "TfCad_ProdutoEspecificacao"}, {"PRODUTO_MARCA", "TfCad_ProdutoMarca"},
            {"ICMS", "TfCad_ICMS"}, {"ICMS_RED_ST", "TfCad_ReducaoICMSST"}, {"BASE_LEGAL", "TfCad_BaseLegal"},
            {"OPERACAO_ST", "TfCad_Operacao_ST"}, {"FCP", "TfCad_FCP"}, {"CFOP", "TfCad_CFOp"}, {"CEST", "TfCad_CEST"},
            {"EMAIL", "TfCad_Email"}, {"SITUACAO_TRIB", "TfCad_SitTributaria"}, {"MOEDA", "TfCad_Moeda"},
            {"REGIAO", "TfCad_Regiao"}, {"CARTAO_CREDENCIADORA", "TfCad_CartaoCredenciadora"},
            {"FERIADO", "TfCad_Feriado"}, {"CLASSIFICACAO_FISCAL", "TfCad_ClassificacaoFiscal"},
            {"SYS_PRODUTO_UNIDADE", "TfCad_UnidadeFiscal"}, {"PEDIDO_SITUACAO", "TfCad_PedidoSituacao"},
            {"PRODUTO_CTL_EST", "TfCad_EstoqueUnificado"}, {"SYS_FIDELIDADE", "TfCad_Fidelidade"},
            {"LINGUAGEM", "TfCad_Linguagem"}, {"LISTA_SERVICO_NACIONAL", "TfCad_ProdutoServicoLista"},
            {"LISTA_SERVICO_MUNICIPAL", "TfCad_ProdutoServicoListaMunicipal"},
            {"LISTA_SERVICO", "TfCad_ListaServicoSubServico"}, {"MESA", "TfCad_Mesa"}, {"META", "TfCad_Meta"},
            {"MOBILE_NOTIFICACAO", "TfCad_NotificacaoMobile"}, {"OBSERVACAO", "TfCad_Observacao"},
            {"OBSERVACAO_FISCAL", "TfCad_ObservacaoFiscal"}, {"PEDIDO_DESCONTO", "TfCad_PedidoDesconto"},
            {"PEDIDO_PROMOCAO", "TfCad_PedidoPromocao"}, {"LAYOUT_HTML", "TfCad_LayoutHTML"},
            {"PRODUTO_FISCAL_GRUPO", "TfCad_ProdutoFiscalGrupo"}, {"CONTA_CORRENTE", "TfCad_ContaCorrente"},
            {"OPERACAO", "TfCad_OperacaoFinanceira"}, {"SYS_CONTROLE_ENTREGA_TIPO", "TfCad_ControleEntrega"},
            {"INTEGRACAO_WP_TEMPLATE", "TfCad_IntegracaoWPTemplate"},
            {"CONFIGURACAO_TOKEN_MOBILE", "TfCfg_ConfiguracaoTokenMobile"}, {"EMAIL_TEMPLATE", "TfCad_LayoutEmail"},
            {"SYS_CONFIG_PIX", "TfCfg_ConfiguracaoPix"}, {"ECF", "TfCad_ECF"}, {"NOTA_FISCAL", "TfMov_NotaFiscal"},
            {"REPN_HORARIO", "TfCad_REPNHorario"}, {"REPN_JUSTIFICATIVA_CATEGORIA", "TfCad_JustificativaCategoria"},
            {"CADASTRO_VEICULO", "TfCad_Veiculo"}, {"SAT_EQUIPAMENTO", "TfCad_SatEquipamento"},
            {"RTC_LISTA_SERVICO_NACIONAL", "TfCad_ListaServicoNacional"},
            {"PRODUTO_SUBGRUPO", "TfCad_ProdutoGrupoSubGrupo"}, {"IMPRESSORA_COZINHA", "TfCad_ImpressoraCozinha"},
        };
        QHash<QString, QString> h;
        for (const auto &p : pares)
            h.insert(QLatin1String(p[0]), QLatin1String(p[1]));
        return h;
    }();
    return m;
}

const QHash<int, QString> &mapaLayouts()
{
    static const QHash<int, QString> m = {
        {TpLk_LayoutNotaFiscal, QStringLiteral("TfCad_LayOutNotaFiscal")},
        {TpLk_LayoutPedido, QStringLiteral("TfCad_LayOutPedido")},
        {TpLk_LayoutMiniImpressora, QStringLiteral("TfCad_LayOutMiniImpr")},
        {TpLk_LayoutAutenticacao, QStringLiteral("TfCad_LayOutAutenticacao")},
        {TpLk_LayoutDuplicata, QStringLiteral("TfCad_LayOutDuplicata")},
        {TpLk_LayoutPacoteEntregaRecibo, QStringLiteral("TfCad_LayOutPacoteEntregaRecibo")},
        {TpLk_LayoutPedidoEntrega, QStringLiteral("TfCad_LayOutEntrega")},
        {TpLk_LayoutPedidoConferencia, QStringLiteral("TfCad_LayOutPedidoConferencia")},
        {TpLk_LayoutEtiqueta, QStringLiteral("TfCad_LayOutEtiqueta")},
        {TpLk_LayoutEtiquetaNFE, QStringLiteral("TfCad_LayOutEtiquetaNFE")},
        {TpLk_LayoutMovimentacaoCaixa, QStringLiteral("TfCad_LayOutMovimentacaoCaixa")},
        {TpLk_LayoutSangriaSuprimento, QStringLiteral("TfCad_LayOutSangriaSuprimento")},
        {TpLk_LayoutProcessoVendaSeparacao, QStringLiteral("TfCad_LayOutPedidoSeparacao")},
        {TpLk_LayoutProcessoVendaConfDevolucao, QStringLiteral("TfCad_LayOutPedidoConfDevolucao")},
        {TpLk_LayoutNolvexMobile, QStringLiteral("TFCad_LayoutNolvexMobile")},
        {TpLk_LayoutListaEscolar, QStringLiteral("TfCad_LayOutListaEscolar")},
        {TpLk_LayoutListaCasamento, QStringLiteral("TfCad_LayOutListaCasamento")},
        {TpLk_LayoutMovimentacaoCaixaMobile, QStringLiteral("TfCad_LayOutMovimentacaoCaixaMobile")},
        {TpLk_LayoutKiosk, QStringLiteral("TfCad_LayoutNolvexKiosk")},
        {TpLk_LayoutComandas, QStringLiteral("TfCad_LayOutComandas")},
    };
    return m;
}

// The forms of the filter links by kind; ValorTipo of the rows that set one
// (a text value comes from the edit).
struct TMapaRelDin {
    const char *Form;
    int ValorTipo = -1; // -1: none
};

const QHash<int, TMapaRelDin> &mapaRelDin()
{
    static const QHash<int, TMapaRelDin> m = {
        {RelDinTpLkp_Apuracao, {"TfMov_REPNApuracao"}}, {RelDinTpLkp_Bancos, {"TfCad_Banco"}},
        {RelDinTpLkp_CFOP, {"TfCad_CFOp"}}, {RelDinTpLkp_CentroCusto, {"TfCad_CentroCusto"}},
        {RelDinTpLkp_CentroCustoItem, {"TfCad_CentroCusto"}},
        {RelDinTpLkp_ClassificacaoFiscal, {"TfCad_ClassificacaoFiscal"}},
        {RelDinTpLkp_ClassificacaoFiscalID, {"TfCad_ClassificacaoFiscal", 1}},
        {RelDinTpLkp_Cliente, {"TfCad_Cliente"}}, {RelDinTpLkp_EnderecoEntrega, {"TfCad_Cliente", 0}},
        {RelDinTpLkp_ContaCorrente, {"TfCad_ContaCorrente"}}, {RelDinTpLkp_Departamento, {"TfCad_Departamento"}},
        {RelDinTpLkp_ECF, {"TfCad_ECF"}}, {RelDinTpLkp_Empresa, {"TfCad_Empresa"}},
        {RelDinTpLkp_EmpresaGrupo, {"TfCad_EmpresasGrupo"}}, {RelDinTpLkp_FCP, {"TfCad_FCP"}},
        {RelDinTpLkp_FaturaPrazo, {"TfCad_FaturaPrazo"}}, {RelDinTpLkp_Fornecedor, {"TfCad_Fornecedor"}},
        {RelDinTpLkp_Funcao, {"TfCad_Funcao"}}, {RelDinTpLkp_Funcionario, {"TfCad_Funcionario"}},
        {RelDinTpLkp_VendedorExterno, {"TfCad_Funcionario"}}, {RelDinTpLkp_VendedorInterno, {"TfCad_Funcionario"}},
        {RelDinTpLkp_Vendedor, {"TfCad_Funcionario"}}, {RelDinTpLkp_HorarioREP, {"TfCad_REPNHorario"}},
        {RelDinTpLkp_ICMS, {"TfCad_ICMS"}}, {RelDinTpLkp_Laboratorio, {"TfCad_Laboratorio"}},
        {RelDinTpLkp_Moeda, {"TfCad_Moeda"}}, {RelDinTpLkp_NotaFiscal, {"TfMov_NotaFiscal"}},
        {RelDinTpLkp_OperacaoFinanceira, {"TfCad_OperacaoFinanceira"}},
        {RelDinTpLkp_Operacao_ST, {"TfCad_Operacao_ST"}}, {RelDinTpLkp_PedidoSituacao, {"TfCad_PedidoSituacao"}},
        {RelDinTpLkp_Produto, {"TfCad_Produto"}}, {RelDinTpLkp_ProdutoCor, {"TfCad_ProdutoCor"}},
        {RelDinTpLkp_ProdutoEspecificacao, {"TfCad_ProdutoEspecificacao"}},
        {RelDinTpLkp_ProdutoFiscalGrupo, {"TfCad_ProdutoFiscalGrupo"}},
        {RelDinTpLkp_ProdutoGrade, {"TfCad_ProdutoGrade"}}, {RelDinTpLkp_ProdutoGrupo, {"TfCad_ProdutoGrupoSubGrupo", 0}},
        {RelDinTpLkp_ProdutoSubgrupo, {"TfCad_ProdutoGrupoSubGrupo"}}, {RelDinTpLkp_ProdutoMarca, {"TfCad_ProdutoMarca"}},
        {RelDinTpLkp_ProdutoTamanho, {"TfCad_ProdutoTamanho"}}, {RelDinTpLkp_RamoAtividade, {"TfCad_Ramo_Atividade"}},
        {RelDinTpLkp_Regiao, {"TfCad_Regiao"}}, {RelDinTpLkp_Servico, {"TfCad_Servico"}},
        {RelDinTpLkp_SituacaoTributaria, {"TfCad_ReducaoICMSST"}}, {RelDinTpLkp_TabelaPreco, {"TfCad_TabelaPreco"}},
        {RelDinTpLkp_TipoPagamento, {"TfCad_TipoPagamento"}}, {RelDinTpLkp_TipoPedido, {"TfCfg_TipoPedido"}},
        {RelDinTpLkp_Transportadora, {"TfCad_Transportadora"}}, {RelDinTpLkp_Usuario, {"TfCad_Usuario"}},
        {RelDinTpLkp_ProdutoDepartamento, {"TfCad_ProdutoDepartamento"}},
        {RelDinTpLkp_GrupoVenda, {"TfCad_GrupoVenda"}}, {RelDinTpLkp_PerfilUsuario, {"TfCad_UsuarioPerfil"}},
        {RelDinTpLkp_PedidoCompra, {"TfMov_CompraPedido"}}, {RelDinTpLkp_PedidoCompraNroPed, {"TfMov_CompraPedido", 0}},
        {RelDinTpLkp_CEST, {"TfCad_CEST"}}, {RelDinTpLkp_SATEquipamento, {"TfCad_SatEquipamento"}},
        {RelDinTpLkp_Escola, {"TfCad_Escola"}}, {RelDinTpLkp_SerieEscolar, {"TfCad_Serie"}},
        {RelDinTpLkp_ProdutoGradeDinamica, {"TfCad_ProdutoGradeDinamico"}},
        {RelDinTpLkp_LayoutEtiqueta, {"TfCad_LayOutEtiqueta"}}, {RelDinTpLkp_LayoutEtiquetaNFE, {"TfCad_LayOutEtiquetaNFE"}},
        {RelDinTpLkp_Balanca, {"TfCad_BalancaEletronica"}}, {RelDinTpLkp_ProdutoLista, {"TfMov_ListaVenda"}},
        {RelDinTpLkp_ProdutoListaEscolar, {"TfMov_ListaEscolar"}},
        {RelDinTpLkp_BoletoConfiguracoes, {"TfCad_ContaCorrenteBoleto"}},
        {RelDinTpLkp_PedidoPromocao, {"TfCad_PedidoPromocao"}}, {RelDinTpLkp_Cheque, {"TfMov_ChequeRecebido"}},
        {RelDinTpLkp_EstoqueGrupo, {"TfCad_CadastroGrupoEstoque"}}, {RelDinTpLkp_Representante, {"TfCad_Vendedor"}},
        {RelDinTpLkp_Motivo, {"TfCad_ClienteStatusMotivo"}}, {RelDinTpLkp_Email, {"TfCad_Email"}},
        {RelDinTpLkp_SubRegiao, {"TfCad_SubRegiao", 0}}, {RelDinTpLkp_SubRegiaoNivel3, {"TfCad_SubRegiao"}},
        {RelDinTpLkp_Contabilidade, {"TfCad_Contabilidade"}}, {RelDinTpLkp_MacroRegiao, {"TfCad_MacroRegiao"}},
        {RelDinTpLkp_REPMobile, {"TfCad_REPMobile"}}, {RelDinTpLkp_REP, {"TfCad_REP"}},
        {RelDinTpLkp_REPJustificativaCategoria, {"TfCad_JustificativaCategoria"}},
        {RelDinTpLkp_PedidoVenda, {"TfMov_VendaPedido"}},
    };
    return m;
}

const char *const kFormulariosProtegidos[] = {"TfCad_ClassificacaoFiscal", "TfCad_ProdutoServicoLista",
                                              "TfCad_CartaoCredenciadora", "TfCad_ListaServicoSubServico"};

// Meal types of the restaurant edition (stored order).
enum TTipoRefeicao {
    TpRf_Outros, TpRf_Refeicao, TpRf_Bebida, TpRf_Sobremesa, TpRf_Ingrediente, TpRf_Pizza, TpRf_Porcao,
    TpRf_Cortesia, TpRf_Combo, TpRf_RefeicaoMontagem, TpRf_Massa, TpRf_Borda, TpRf_PizzaDoce, TpRf_MassaDoce,
    TpRf_BordaDoce,
};
constexpr int SistemaRestaurante = 7;

// The product's form by its meal type in the restaurant edition; pAtual
// when the type keeps it. pComMassas: the pasta and crust forms count.
QString formRefeicao(const QVariant &pTipo, const QString &pAtual, bool pComMassas)
{
    if (pTipo.isNull() || !pTipo.isValid() || pTipo.toString().trimmed().isEmpty())
        return pAtual;
    switch (pTipo.toInt()) {
    case TpRf_Outros: case TpRf_Refeicao: case TpRf_Bebida: case TpRf_Sobremesa: case TpRf_RefeicaoMontagem:
        return QStringLiteral("TFCAD_PRODUTOSIMPLIFICADO");
    case TpRf_Ingrediente: return QStringLiteral("TFCAD_PRODUTOINGREDIENTE");
    case TpRf_Cortesia: return QStringLiteral("TFCAD_PRODUTOCORTESIA");
    case TpRf_Massa: case TpRf_Borda: case TpRf_MassaDoce: case TpRf_BordaDoce:
        return pComMassas ? QStringLiteral("TFCAD_PRODUTOMASSAEBORDA") : pAtual;
    default: return pAtual;
    }
}

// One column of one row by its ID (null on any failure).
QVariant ler(const QString &pTabela, const QString &pCampo, const QVariant &pId)
{
    try {
        return TBaseDadosPadrao::BD()->GetLookup(pId, QStringLiteral("ID"), pTabela, pCampo, {}, nullptr, false);
    } catch (const std::exception &) {
        return {};
    }
}

int indiceProduto(int pCodigo)
{
    for (int i = 0; i < int(CodigosProdutoSistema.size()); ++i)
        if (CodigosProdutoSistema[i] == pCodigo)
            return i;
    return 255;
}

nx::db::Field *campo(nx::db::DataSet *pDataSet, const QString &pNome)
{
    return pDataSet ? pDataSet->FieldByName(pNome) : throw nx::Exception(QStringLiteral("Sem dataset"));
}

} // namespace

// ---- the guard and the extension point

std::function<bool()> &T_Validacao::PermissaoAdministrador()
{
    static std::function<bool()> f;
    return f;
}

bool T_Validacao::ValidaSuperAdmin(const QString &pForm)
{
    for (const char *protegido : kFormulariosProtegidos)
        if (QString::fromLatin1(protegido).toUpper() == pForm) {
            if (!PermissaoAdministrador() || !PermissaoAdministrador()())
                throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar esta tela!"));
            break;
        }
    return true;
}

T_DynamicLabelOpEsp &T_DynamicLabelOpEsp::DynamicLabelOpEsp()
{
    static T_DynamicLabelOpEsp o;
    return o;
}

// ---- the link beside a looked-up field

T_LinkDynamicLabel::T_LinkDynamicLabel(QWidget *parent) : T_LinkLabelBase(parent)
{
    OnClick = [this](QObject *) { LinkClick(); };
}

void T_LinkDynamicLabel::SetSistema(int pIDSistema)
{
    Sistema = indiceProduto(pIDSistema);
}

QString T_LinkDynamicLabel::ObterNomeFormulario(const QString &pTableLookup, int pValue)
{
    QString resultado;
    QString tabela = pTableLookup.section(QLatin1Char(' '), 0, 0);
    if (auto &gancho = T_DynamicLabelOpEsp::DynamicLabelOpEsp().OnLinkDynamicLabel) {
        gancho(LookupType, tabela, pValue, resultado);
        if (!resultado.trimmed().isEmpty())
            return resultado;
    }
    const QString t = tabela.toUpper();
    if (auto it = mapaTabelas().constFind(t); it != mapaTabelas().constEnd())
        resultado = it->toUpper();
    else if (t == QLatin1String("PRODUTO_GRUPO")) {
        resultado = QStringLiteral("TFCAD_PRODUTOGRUPOSUBGRUPO");
        ValorTipo = 0;
    } else if (t == QLatin1String("LAYOUT")) {
        resultado = mapaLayouts().value(LookupType).toUpper();
    } else if (t == QLatin1String("PRODUTO")) {
        auto *objeto = DataSet ? qobject_cast<TBaseSistema *>(DataSet->parent()) : nullptr;
        if (LookupType == TpLk_Generico && objeto) {
            const int tipo = ler(QStringLiteral("PRODUTO"), QStringLiteral("TIPO"), campo(DataSet, FieldKey)->AsVariant()).toInt();
            resultado = tipo == PrTp_Servico ? QStringLiteral("TFCAD_SERVICO") : QStringLiteral("TFCAD_PRODUTO");
        } else {
            resultado = LookupType == TpLk_Servico ? QStringLiteral("TFCAD_SERVICO") : QStringLiteral("TFCAD_PRODUTO");
        }
    } else if (t == QLatin1String("PEDIDO")) {
        switch (campo(DataSet, QStringLiteral("LKP_TP_TIPO"))->AsInteger()) {
        case TpPedTp_Venda: resultado = QStringLiteral("TFMOV_VENDAPEDIDO"); break;
        case TpPedTp_Compra: case TpPedTp_Importacao: resultado = QStringLiteral("TFMOV_COMPRAPEDIDO"); break;
        case TpPedTp_DevCompra: resultado = QStringLiteral("TFMOV_COMPRADEVOLUCAO"); break;
        case TpPedTp_Transferencia: case TpPedTp_Remessa: resultado = QStringLiteral("TFMOV_REMESSAPEDIDO"); break;
        default: break;
        }
    } else if (t == QLatin1String("CONTA")) {
        if (LookupType == TpLk_ContaReceber)
            resultado = QStringLiteral("TFMOV_CONTARECEBER");
        else if (LookupType == TpLk_ContaPagar)
            resultado = QStringLiteral("TFMOV_CONTAPAGAR");
    } else if (t == QLatin1String("CADASTRO")) {
        switch (LookupType) {
        case TpLk_NotaFiscal: case TpLK_PedidoCadastro:
            resultado = FEntrada ? QStringLiteral("TFCAD_FORNECEDOR") : QStringLiteral("TFCAD_CLIENTE");
            break;
        case TpLk_NotaServico:
            resultado = FEntradaServico ? QStringLiteral("TFCAD_FORNECEDOR") : QStringLiteral("TFCAD_CLIENTE");
            break;
        case TpLk_Empresa: resultado = QStringLiteral("TFCAD_EMPRESA"); break;
        case TpLk_Cliente: resultado = QStringLiteral("TFCAD_CLIENTE"); break;
        case TpLk_Fornecedor: resultado = QStringLiteral("TFCAD_FORNECEDOR"); break;
        case TpLk_Transportadora: resultado = QStringLiteral("TFCAD_TRANSPORTADORA"); break;
        case TpLk_Contabilidade: resultado = QStringLiteral("TFCAD_CONTABILIDADE"); break;
        case TpLk_Vendedor: case TpLk_Funcionario: resultado = QStringLiteral("TFCAD_FUNCIONARIO"); break;
        case TpLk_Representante: resultado = QStringLiteral("TFCAD_VENDEDOR"); break;
        case TpLk_Colaborador:
            resultado = ValorTipo.toInt() != 0 ? QStringLiteral("TFCAD_FUNCIONARIO") : QStringLiteral("TFCAD_FORNECEDOR");
            break;
        default: break;
        }
    } else if (t == QLatin1String("CAD_CONTAS_ITEM") || t == QLatin1String("LISTA_SERVICO_ITEM")) {
        if (LookupType == TpLk_CentroCusto)
            resultado = QStringLiteral("TFCAD_CENTROCUSTO");
        else if (LookupType == TpLk_ServicoLista)
            resultado = QStringLiteral("TFCAD_LISTASERVICOSUBSERVICO");
        ValorTipo = campo(DataSet, FieldKey)->AsInteger();
    }
    if (indiceProduto(SistemaAtual) == SistemaRestaurante && t == QLatin1String("PRODUTO") && DataSet
        && qobject_cast<TBaseSistema *>(DataSet->parent()))
        resultado = formRefeicao(ler(QStringLiteral("PRODUTO"), QStringLiteral("TIPO_REFEICAO"), pValue), resultado, true);
    return resultado;
}

namespace {

// An id counts as an employee when it is 0 or its CHK_FUNCIONARIO is "S".
bool funcionario(int pId)
{
    return pId == 0 || ler(QStringLiteral("CADASTRO"), QStringLiteral("CHK_FUNCIONARIO"), pId).toString() == QLatin1String("S");
}

bool fornecedor(int pId)
{
    return ler(QStringLiteral("CADASTRO"), QStringLiteral("CHK_FORNECEDOR"), pId).toString() == QLatin1String("S");
}

} // namespace

bool T_LinkDynamicLabel::PrepararLink(int &pValue)
{
    bool ok = false;
    try {
        ok = !campo(DataSet, FieldKey)->AsString().trimmed().isEmpty();
    } catch (const std::exception &) {
        ok = false;
    }
    try {
        if (LookupType == TpLK_PedidoCadastro) {
            const int tipo = campo(DataSet, QStringLiteral("Lkp_Tipo_Pedido_Tipo"))->AsInteger();
            FEntrada = tipo == 1 || tipo == 3;
            ok = true;
        }
        if (LookupType == TpLk_NotaFiscal) {
            if (campo(DataSet, QStringLiteral("ENTRADA_SAIDA"))->AsString() == QLatin1String("E"))
                FEntrada = true;
            else {
                const int tipo = campo(DataSet, QStringLiteral("FK_TIPO_PEDIDO"))->AsInteger();
                FEntrada = tipo == 25 || tipo == 27;
            }
            ok = true;
        }
        if (LookupType == TpLk_NotaServico) {
            FEntradaServico = campo(DataSet, QStringLiteral("TIPO_EMISSAO"))->AsInteger() == 1;
            ok = true;
        }
        if (TableLookup == QLatin1String("ITEM_DESCRICAO")
            && !campo(DataSet, QStringLiteral("FK_PRODUTO"))->AsString().trimmed().isEmpty()) {
            FieldKey = QStringLiteral("FK_PRODUTO");
            TableLookup = QStringLiteral("PRODUTO");
            pValue = campo(DataSet, FieldKey)->AsInteger();
            ok = true;
        }
        if (TableLookup == QLatin1String("PRODUTO") || TableLookup == QLatin1String("PRODUTO_GRADE_DINAMIC_ID")) {
            if (DataSet && qobject_cast<TBaseSistema *>(DataSet->parent())) {
                if (ler(QStringLiteral("PRODUTO"), QStringLiteral("TIPO"), pValue).toInt() == PrTp_RevendaGrade) {
                    TableLookup = QStringLiteral("PRODUTO_GRADE_DINAMIC_ID");
                    ValorTipo = 9998;
                } else {
                    TableLookup = QStringLiteral("PRODUTO");
                    ValorTipo = QVariant();
                }
            }
            ok = true;
        }
    } catch (const std::exception &) {
        ok = false;
    }
    if (LookupType == TpLk_Funcionario && !funcionario(pValue))
        LookupType = TpLk_Contabilidade;
    if (LookupType == TpLk_Colaborador)
        ValorTipo = funcionario(pValue) ? 1 : 0;
    if (LookupType == TpLk_Cliente || LookupType == TpLk_Fornecedor)
        LookupType = fornecedor(pValue) ? TpLk_Fornecedor : TpLk_Cliente;
    return ok;
}

void T_LinkDynamicLabel::LinkClick()
{
    ValorTipo = QVariant();
    auto valor = [this] {
        try {
            return campo(DataSet, FieldKey)->AsInteger();
        } catch (const std::exception &) {
            return 0;
        }
    };
    int value = valor();
    if (!PrepararLink(value))
        return;
    if (value == 0)
        value = valor();
    const QString form = ObterNomeFormulario(TableLookup, value);
    T_Validacao::ValidaSuperAdmin(form);
    if (!form.isEmpty())
        TPF_Interface::OpenFormSetLink(form, value, ValorTipo);
}

// ---- the links beside code edits

T_DynamicLabel::T_DynamicLabel(QWidget *parent) : T_LinkLabelBase(parent)
{
    OnClick = [this](QObject *) { LinkClick(); };
}

T_DynamicLabelDb::T_DynamicLabelDb(QWidget *parent) : T_DynamicLabel(parent)
{
    FMapaCompleto = false;
}

QString T_DynamicLabel::BtnEditText() const
{
    if (auto *edit = qobject_cast<QLineEdit *>(BtnEdit()))
        return edit->text();
    return BtnEdit() ? BtnEdit()->property("text").toString() : QString();
}

QString T_DynamicLabel::ObterNomeFormulario(const QString &pTexto)
{
    ValorTipo = QVariant();
    bool numero = false;
    int valor = pTexto.trimmed().toInt(&numero);
    if (!numero)
        valor = 0;
    QString resultado;
    if (FMapaCompleto) {
        if (auto &gancho = T_DynamicLabelOpEsp::DynamicLabelOpEsp().OnDynamicLabel) {
            QString texto = pTexto;
            gancho(TipoLookup, texto, valor, resultado);
            if (!resultado.trimmed().isEmpty())
                return resultado;
        }
        switch (TipoLookup) {
        case RelDinTpLkp_ClienteFornecedor: case RelDinTpLkp_Cadastros: case RelDinTpLkp_EmpresaClienteFornecedor:
        case RelDinTpLkp_EmpresaTransportadora: {
            if (!OperacaoCadastro)
                return {};
            const bool transportadora = TipoLookup == RelDinTpLkp_EmpresaTransportadora;
            TTipoCadastro tipo = transportadora ? TpCad_Transportadora : TpCad_Cliente;
            OperacaoCadastro(FID, tipo);
            static const QHash<int, const char *> formas = {
                {TpCad_Empresa, "TfCad_Empresa"}, {TpCad_Cliente, "TfCad_Cliente"},
                {TpCad_Fornecedor, "TfCad_Fornecedor"}, {TpCad_Transportadora, "TfCad_Transportadora"},
                {TpCad_Contabilidade, "TfCad_Contabilidade"}, {TpCad_Vendedor, "TfCad_Funcionario"},
                {TpCad_Funcionario, "TfCad_Funcionario"}};
            if (transportadora && tipo != TpCad_Empresa && tipo != TpCad_Transportadora)
                return {};
            return QString::fromLatin1(formas.value(tipo, "")).toUpper();
        }
        case RelDinTpLkp_ProdutoGradeProduto: {
            if (!OperacaoProduto)
                return {};
            TTipoProduto tipo = TpProd_Produto;
            OperacaoProduto(FID, tipo);
            if (tipo == TpProd_ProdutoGrade) {
                ValorTipo = 9998;
                return QStringLiteral("TFCAD_PRODUTOGRADE");
            }
            return QStringLiteral("TFCAD_PRODUTO");
        }
        case RelDinTpLkp_ServicoProduto: {
            if (!OperacaoProdutoTipo)
                return {};
            TProdutoTipo tipo = PrTp_Servico;
            OperacaoProdutoTipo(FID, tipo);
            return tipo == PrTp_Servico ? QStringLiteral("TFCAD_SERVICO") : QStringLiteral("TFCAD_PRODUTO");
        }
        case RelDinTpLkp_TerminalNumero:
            if (auto *rotulo = qobject_cast<QLabel *>(LLabel()))
                ValorTipo = rotulo->text();
            return QStringLiteral("TFCAD_TERMINALPDV");
        case RelDinTpLkp_TipoEntrega:
            if (ValidaCadastro)
                ValidaCadastro();
            return QStringLiteral("TFCAD_CONTROLEENTREGA");
        default: break;
        }
    }
    if (auto it = mapaRelDin().constFind(TipoLookup); it != mapaRelDin().constEnd()) {
        resultado = QString::fromLatin1(it->Form).toUpper();
        if (TipoLookup == RelDinTpLkp_CentroCustoItem)
            ValorTipo = pTexto;
        else if (it->ValorTipo >= 0)
            ValorTipo = it->ValorTipo;
    }
    if (FMapaCompleto && indiceProduto(SistemaAtual) == SistemaRestaurante && TipoLookup == RelDinTpLkp_Produto)
        resultado = formRefeicao(ler(QStringLiteral("PRODUTO"), QStringLiteral("TIPO_REFEICAO"), pTexto), resultado, false);
    return resultado;
}

void T_DynamicLabel::LinkClick()
{
    const QString texto = BtnEditText();
    bool numero = false;
    FID = texto.trimmed().toInt(&numero);
    if (!numero)
        FID = 0;
    if (FMapaCompleto && texto.isEmpty())
        return;
    const QString form = ObterNomeFormulario(texto);
    T_Validacao::ValidaSuperAdmin(form);
    if (form.isEmpty())
        return;
    // The fiscal classification and CEST forms take their code as the kind value.
    if ((form == QLatin1String("TFCAD_CEST") || form == QLatin1String("TFCAD_CLASSIFICACAOFISCAL"))
        && !(form == QLatin1String("TFCAD_CLASSIFICACAOFISCAL") && ValorTipo == QVariant(1))) {
        TPF_Interface::OpenFormSetLink(form, 0, texto);
        return;
    }
    // A text that is no whole number reaches the form as the platform's
    // conversion error, after it opened.
    TPF_Interface::OpenFormSetLink(form, nx::rtl::StrToInt(texto), ValorTipo);
}

// ---- the quick-add link

T_DynamicLabelDbAdd::T_DynamicLabelDbAdd(QWidget *parent) : T_LinkLabelBase(parent)
{
    OnClick = [this](QObject *) { LinkClick(); };
}

std::function<int(int, QString *)> &T_DynamicLabelDbAdd::AbrirCadastroSimplificado()
{
    static std::function<int(int, QString *)> f;
    return f;
}

void T_DynamicLabelDbAdd::LinkClick()
{
    auto *edit = qobject_cast<nx::widgets::DBButtonEdit *>(BtnEdit());
    nx::db::DataSet *ds = edit && edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
    if (!ds || (ds->State() != nx::db::dsEdit && ds->State() != nx::db::dsInsert)) {
        TPF_Mensagem::Toast(QStringLiteral(
            "Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"));
        return;
    }
    if (!AbrirCadastroSimplificado())
        return;
    QString centroCusto;
    const int id = AbrirCadastroSimplificado()(TipoCadastro, &centroCusto);
    if (id == 0 || !edit->DataSource() || !edit->DataSource()->DataSet() || !edit->Field())
        return;
    if (TipoCadastro == TipoCentroCusto)
        edit->Field()->setAsString(centroCusto);
    else
        edit->Field()->setAsInteger(id);
}
