#include "lookup/catalog/PF_Consulta.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "platform/db/Field.h"
#include "shell/forms/ExtensoesPrograma.h"

namespace {

// Stock modes of TConsultaSaldoEstoque.
enum : quint8 {
    TCSE_TodosExibeSaldo = 0,
    TCSE_TodosNaoExibeSaldo = 1,
    TCSE_ApenasComEstoqueExibeSaldo = 2,
    TCSE_ApenasComEstoqueNaoExibeSaldo = 3,
    TCSE_TodosExibeSaldoTodas = 4,
};

quint8 modoSaldo()
{
    TSysCfg *cfg = GSysCfg();
    return cfg ? cfg->Geral()->CfgDefault()->EstoqueSaldoConsultar : TCSE_TodosNaoExibeSaldo;
}

TLookupCondicao com(const TLookupCondicao &pWhere, const QString &pCondicao)
{
    return TLookupCondicao(JuntarCondicoes({pWhere.Texto, pCondicao}), pWhere.Valores);
}

int inteiro(QStringView pNome, const TLookupCondicao &pWhere = {}, const QVariantMap &pArgumentos = {})
{
    return TCatalogo::Inteiro(pNome, pWhere, pArgumentos);
}

QString texto(QStringView pNome, const TLookupCondicao &pWhere = {}, const QVariantMap &pArgumentos = {})
{
    return TCatalogo::Texto(pNome, pWhere, pArgumentos);
}

[[noreturn]] void descontinuada()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

// Operation of a unit conversion: "/" for 0, "*" for 1.
void textoOperacao(nx::db::Field *pCampo, QString &pTexto, bool)
{
    if (pCampo->IsNull())
        pTexto.clear();
    else if (pCampo->AsInteger() == 0)
        pTexto = QStringLiteral("/");
    else if (pCampo->AsInteger() == 1)
        pTexto = QStringLiteral("*");
    else
        pTexto.clear();
}

QString comGrade(bool pReferencia, int pTabelaPrecoId, const TLookupCondicao &pWhere, QVariantMap &pValores)
{
    const QString referencia = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND ");
    QString c = (pReferencia ? referencia : QString()) + QStringLiteral("Pr.STATUS = 0");
    if (TPF_Consulta::ApenasComEstoque())
        c += QStringLiteral("\rand ((select SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, Pr.ID)) > 0)");
    for (auto it = pWhere.Valores.cbegin(); it != pWhere.Valores.cend(); ++it)
        pValores.insert(it.key(), it.value());
    pValores.insert(QStringLiteral("TABELA_PRECO"), pTabelaPrecoId);
    return QStringLiteral(
               "select id, referencia, descricao, observacao, valor, MARCA, NRO_FABRICANTE, CODIGO_BARRA from "
               "(\rselect\r  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR, PM.DESCRICAO MARCA , "
               "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA\rfrom PRODUTO Pr\rinner join "
               "PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)\rinner join PRODUTO_PRECO        PP on  "
               "(PP.FK_PRODUTO = Pr.ID)\r                                   and (PP.FK_TABELA_PRECO = :TABELA_PRECO)\rleft "
               " join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)\rleft join PRODUTO_MARCA         PM on  "
               "(Pr.FK_PRODUTO_MARCA = Pm. ID)\rwhere (CB.COD_BAR_CAIXA <> 'S') and ")
         + JuntarCondicoes({pWhere.Texto, c})
         + QStringLiteral("\rGroup by 1,2,3,4,5,6\runion\rselect distinct\r      PG.id, PG.REFERENCIA, PG.DESCRICAO, "
                          "PG.OBSERVACAO, PP.VALOR,\r      PM.DESCRICAO MARCA , Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, "
                          "max(cast(Null as varchar(60))) CODIGO_BARRA\rfrom produto_grade pg \rinner join "
                          "PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)\rleft  join "
                          "PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)\rleft join PRODUTO_MARCA  "
                          "       PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)\rwhere (Pg.STATUS =0) and ")
         + (pReferencia ? QStringLiteral("referencia IS NOT NULL AND referencia <> '' and ") : QString())
         + QStringLiteral("(PP.FK_TABELA_PRECO = :TABELA_PRECO)\rGroup by 1,2,3,4,5,6)");
}

} // namespace

namespace {
bool inicializado = false;
} // namespace

void TPF_Consulta::INICIALIZAR()
{
    for (const TLinhaCatalogo *l : TCatalogo::Linhas())
        (void)TCatalogo::Declarar(*l);
    inicializado = true;
}

bool TPF_Consulta::Inicializado()
{
    return inicializado;
}

// ---- parties

int TPF_Consulta::Cadastro(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                           bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction,
                           bool pListarAtivoInativo, bool pDestacarNegativado)
{
    return TPF_ConsultaComum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction,
                                       pListarAtivoInativo, pDestacarNegativado);
}

int TPF_Consulta::Empresa(const TLookupCondicao &pWhere, bool pAddFiltro)
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), com(pWhere, QStringLiteral("Cad.CHK_EMPRESA = 'S'")),
                    pAddFiltro);
}

int TPF_Consulta::Empresas(const TLookupCondicao &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), com(pWhere, QStringLiteral("Cad.CHK_EMPRESA = 'S'")),
                    pAddFiltro, false, true, pTransaction);
}

int TPF_Consulta::Cliente(const TLookupCondicao &pWhere, bool pAtivo, bool pListarAtivoInativo,
                          bool pDestacarNegativado)
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), com(pWhere, QStringLiteral("Cad.CHK_CLIENTE = 'S'")), true,
                    false, pAtivo, nullptr, pListarAtivoInativo, pDestacarNegativado);
}

int TPF_Consulta::Fornecedor(const TLookupCondicao &pWhere, bool pAtivo)
{
    TLookupCondicao c = com(pWhere, QStringLiteral("Cad.CHK_FORNECEDOR = 'S'"));
    if (!pAtivo)
        c = com(c, QStringLiteral("Cad.Status = 2"));
    return Cadastro(QStringLiteral("Consulta de Fornecedor"), c, true, false, pAtivo);
}

int TPF_Consulta::Transportadora(const TLookupCondicao &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return Cadastro(QStringLiteral("Consulta de Transportadora"),
                    com(pWhere, QStringLiteral("Cad.CHK_TRANSPORTADORA = 'S'")), pAddFiltro, pConsultaAutomatica);
}

namespace {
int transportadora(QStringView pNome, const TLookupCondicao &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    if (!pAddFiltro)
        d.Filtros.clear();
    d.ConsultaAutomatico = pConsultaAutomatica;
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}
} // namespace

int TPF_Consulta::Transportadora2(const TLookupCondicao &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return transportadora(u"TPF_Consulta.Transportadora2", pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPF_Consulta::Transportadora3(const TLookupCondicao &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return transportadora(u"TPF_Consulta.Transportadora3", pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPF_Consulta::FornecedorExterno(const TLookupCondicao &pWhere)
{
    return inteiro(u"TPF_Consulta.FornecedorExterno", pWhere);
}

int TPF_Consulta::Funcionario(const TLookupCondicao &pWhere)
{
    return Cadastro(QStringLiteral("Consulta de Funcionario"), com(pWhere, QStringLiteral("CHK_FUNCIONARIO = 'S'")));
}

int TPF_Consulta::Tecnico(const TLookupCondicao &pWhere)
{
    return Funcionario(com(pWhere, QStringLiteral("CHK_TECNICO = 'S'")));
}

int TPF_Consulta::ClientePorContabilista(int pContabilista)
{
    TLookupCondicao c;
    if (pContabilista != 0)
        c = TLookupCondicao(QStringLiteral("FK_CONTABILISTA = :CONTABILISTA"),
                            {{QStringLiteral("CONTABILISTA"), pContabilista}});
    return Cadastro(QStringLiteral("Consulta de Empresas"), c);
}

int TPF_Consulta::Representante()
{
    return TPF_ConsultaComum::Vendedor(VendTp_Externo, 0);
}

int TPF_Consulta::Vendedor(int pTipoVendedor, int pEmpresa)
{
    return TPF_ConsultaComum::Vendedor(pTipoVendedor, pEmpresa);
}

int TPF_Consulta::VendedorInterno()
{
    return TPF_ConsultaComum::VendedorInterno(VendTp_Interno);
}

int TPF_Consulta::VendedorExterno()
{
    return TPF_ConsultaComum::VendedorExterno(VendTp_Externo);
}

QVariant TPF_Consulta::VendedorComLogin(int pEmpresa, const QString &pFieldResult)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.VendedorComLogin");
    d.Definicao.FieldResult = pFieldResult;
    TLookupCondicao c;
    if (pEmpresa != 0)
        c = TLookupCondicao(QStringLiteral("FK_EMPRESA is null or FK_Empresa = :EMPRESA"),
                            {{QStringLiteral("EMPRESA"), pEmpresa}});
    return TCatalogo::Executar(d, TResultadoConsulta::VarianteZero, c);
}

int TPF_Consulta::ClienteFornecedor(const TLookupCondicao &pWhere)
{
    return inteiro(u"TPF_Consulta.ClienteFornecedor", pWhere);
}

namespace {
int porEndereco(QStringView pNome, const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome);
    d.ConsultaAutomatico = pConsultaAutomatica;
    if (pConsultaAutomatica)
        d.Filtros.clear();
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}
} // namespace

int TPF_Consulta::ClientePorEndereco(const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    return porEndereco(u"TPF_Consulta.ClientePorEndereco", pWhere, pConsultaAutomatica);
}

int TPF_Consulta::ClientePorEnderecoMod2(const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    return porEndereco(u"TPF_Consulta.ClientePorEnderecoMod2", pWhere, pConsultaAutomatica);
}

QString TPF_Consulta::CNPJLiberado(int pCadastroID)
{
    return texto(u"TPF_Consulta.CNPJLiberado", {}, {{QStringLiteral("CADASTRO"), pCadastroID}});
}

int TPF_Consulta::EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd)
{
    return inteiro(u"TPF_Consulta.EnderecoCompleto", {},
                   {{QStringLiteral("CADASTRO"), pIdCliente}, {QStringLiteral("TIPO_ENDERECO"), int(pTipoEnd)}});
}

int TPF_Consulta::EnderecoEntrega(int pIdCliente)
{
    return inteiro(u"TPF_Consulta.EnderecoEntrega", {}, {{QStringLiteral("CADASTRO"), pIdCliente}});
}

// ---- products

int TPF_Consulta::Produto(const TLookupCondicao &pWhere)
{
    return inteiro(u"TPF_Consulta.Produto", pWhere);
}

int TPF_Consulta::Servico(const TLookupCondicao &pWhere)
{
    return Produto(com(pWhere, QStringLiteral("TIPO = 1")));
}

int TPF_Consulta::ProdutoTrocasPreco(int pTabelaPrecoPadrao)
{
    if (pTabelaPrecoPadrao != 0)
        return inteiro(u"TPF_Consulta.ProdutoTrocasPreco", {}, {{QStringLiteral("TABELA_PRECO"), pTabelaPrecoPadrao}});
    // Without a table: no price column, the price line and join left out.
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.ProdutoTrocasPreco");
    QString &s = d.Definicao.SQLSelect;
    s.replace(QStringLiteral("coalesce(pp.valor,0) VALOR_TABELA,"), QString());
    s.replace(QStringLiteral("left join produto_preco pp on (pp.fk_produto = op.id and pp.fk_tabela_preco = "
                             ":TABELA_PRECO )"),
              QString());
    d.Definicao.SQLAgrupamento = QStringLiteral("1,2,3,4");
    d.Colunas.removeLast();
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro).toInt();
}

QString TPF_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(int pFornecedor)
{
    TLookupCondicao c;
    if (pFornecedor != 0)
        c = TLookupCondicao(QStringLiteral("PF.FK_FORNECEDOR = :FORNECEDOR"), {{QStringLiteral("FORNECEDOR"), pFornecedor}});
    return texto(u"TPF_Consulta.ProdutoReferenciaSemPrecoPorFornecedor", c);
}

int TPF_Consulta::ProdutoFornecedor(int pIDFornecedor)
{
    return inteiro(u"TPF_Consulta.ProdutoFornecedor", {}, {{QStringLiteral("FORNECEDOR"), pIDFornecedor}});
}

int TPF_Consulta::ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa)
{
    return inteiro(u"TPF_Consulta.ProdutoFornecedorFiscal", {},
                   {{QStringLiteral("FORNECEDOR"), pIDFornecedor}, {QStringLiteral("EMPRESA"), pIDEmpresa}});
}

QString TPF_Consulta::ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa)
{
    return texto(u"TPF_Consulta.ProdutoFornecedorEstoqueMinimo", {},
                 {{QStringLiteral("FORNECEDOR"), pIDFornecedor}, {QStringLiteral("EMPRESA"), pIDEmpresa}});
}

QString TPF_Consulta::ProdutoAllNroLotes(int pEmpresaID, int pProdutoID)
{
    return texto(u"TPF_Consulta.ProdutoAllNroLotes", {},
                 {{QStringLiteral("EMPRESA"), pEmpresaID}, {QStringLiteral("PRODUTO"), pProdutoID}});
}

QString TPF_Consulta::ProdutoNroLotes(int pEmpresaID, int pProdutoID)
{
    return texto(u"TPF_Consulta.ProdutoNroLotes", {},
                 {{QStringLiteral("EMPRESA"), pEmpresaID}, {QStringLiteral("PRODUTO"), pProdutoID}});
}

int TPF_Consulta::ProdutoNroLote(int pEmpresaID, const TLookupCondicao &pWhere)
{
    return inteiro(u"TPF_Consulta.ProdutoNroLote", pWhere, {{QStringLiteral("EMPRESA"), pEmpresaID}});
}

int TPF_Consulta::ProdutoUnidadeConversaoSigla(int pProdutoId)
{
    TConsultaGenerica c;
    c.Preencher(TCatalogo::Declarar(u"TPF_Consulta.ProdutoUnidadeConversaoSigla", {{QStringLiteral("PRODUTO"), pProdutoId}}));
    c.AddGetText(QStringLiteral("LKP_OPERACAO"), &textoOperacao);
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

int TPF_Consulta::ProdutoMarca(const QString &pTitulo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.ProdutoMarca");
    if (!pTitulo.trimmed().isEmpty())
        d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro).toInt();
}

int TPF_Consulta::Marca(const QString &pTitulo)
{
    return ProdutoMarca(pTitulo);
}

int TPF_Consulta::ValePresenteLote(const TLookupCondicao &)
{
    return 0;
}

int TPF_Consulta::ProdutoSubgrupo(const TLookupCondicao &pWhere)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.ProdutoSubgrupo");
    TSysCfg *cfg = GSysCfg();
    if (cfg && cfg->Geral()->DepartamentoUtiliza) {
        d.Colunas.prepend({QStringLiteral("Departamento"), QStringLiteral("DepartamentoDescricao"), 200});
        d.Colunas.prepend({QStringLiteral("Cód. Departamento"), QStringLiteral("DepartamentoID"), 102});
        d.Filtros.last().FieldSQL += QStringLiteral("|| Coalesce(Dp.DESCRICAO, '')");
    }
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

int TPF_Consulta::ProdutoGradeItem(const TLookupCondicao &pWhere, int pIdGrade, int pProdutoStatus)
{
    return inteiro(u"TPF_Consulta.ProdutoGradeItem", pWhere,
                   {{QStringLiteral("STATUS"), pProdutoStatus}, {QStringLiteral("GRADE"), pIdGrade}});
}

int TPF_Consulta::MovimentacaoFiscalProduto(bool pIndustria, int pProdutoID, int pMes, int pAno)
{
    return inteiro(pIndustria ? u"TPF_Consulta.MovimentacaoFiscalProdutoIndustriaMensal"
                              : u"TPF_Consulta.MovimentacaoFiscalProdutoComercioMensal",
                   {},
                   {{QStringLiteral("PRODUTO"), pProdutoID}, {QStringLiteral("MES"), pMes}, {QStringLiteral("ANO"), pAno}});
}

int TPF_Consulta::FornecedorPorProduto(int pIDProduto)
{
    return inteiro(u"TPF_Consulta.FornecedorPorProduto", {}, {{QStringLiteral("PRODUTO"), pIDProduto}});
}

int TPF_Consulta::PrincipioAtivo()
{
    descontinuada();
}

int TPF_Consulta::DCB()
{
    descontinuada();
}

int TPF_Consulta::Laboratorio()
{
    descontinuada();
}

// ---- products with price and stock

TConsultaDeclarada TPF_Consulta::DeclararComGrade(bool pReferencia, int pTabelaPrecoId, const TLookupCondicao &pWhere,
                                                  int pEmpresaSaldo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pReferencia ? u"TPF_Consulta.ProdutoReferenciaComGrade"
                                                           : u"TPF_Consulta.ProdutoComGrade");
    QVariantMap v;
    d.Definicao.SQLSelect = comGrade(pReferencia, pTabelaPrecoId, pWhere, v);
    if (ApenasComEstoque())
        v.insert(QStringLiteral("EMPRESA"), pEmpresaSaldo);
    d.Definicao.SQLFiltroValores = v;
    return d;
}

bool TPF_Consulta::ApenasComEstoque()
{
    const quint8 m = modoSaldo();
    return m == TCSE_ApenasComEstoqueExibeSaldo || m == TCSE_ApenasComEstoqueNaoExibeSaldo;
}

bool TPF_Consulta::ExibeSaldo()
{
    const quint8 m = modoSaldo();
    return m == TCSE_TodosExibeSaldo || m == TCSE_ApenasComEstoqueExibeSaldo || m == TCSE_TodosExibeSaldoTodas;
}

TArrayOfConsultaColuna TPF_Consulta::ColunasSaldo(int pEmpresaSaldo, QString &pExpressoes)
{
    TArrayOfConsultaColuna r;
    pExpressoes.clear();
    if (!ExibeSaldo())
        return r;
    TSQLFiltro f;
    TPF_DataBase::Filtro(f, QStringLiteral("CHK_EMPRESA = 'S' and STATUS = 1"));
    if (pEmpresaSaldo != 0 && modoSaldo() != TCSE_TodosExibeSaldoTodas)
        TPF_DataBase::Filtro(f, QStringLiteral("ID = ") + f.Parametro(pEmpresaSaldo));
    for (const QString &id : TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CADASTRO"), QStringLiteral("ID"), f)) {
        const int empresa = id.toInt();
        if (empresa <= 0)
            continue;
        const QString fantasia = TBaseDadosPadrao::BD()
                                     ->GetLookup(empresa, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                                 QStringLiteral("FANTASIA"))
                                     .toString();
        // The id comes from the database as a number: it is not user text.
        pExpressoes += QStringLiteral("\r,(select SALDO from SP_GET_PRODUTO_SALDO(%1 , Pr.ID)) SaldoEmpresa%1").arg(empresa);
        r << TConsultaColuna{fantasia, QStringLiteral("SaldoEmpresa%1").arg(empresa), 100};
    }
    return r;
}

TConsultaDeclarada TPF_Consulta::DeclararProdutoPreco(QStringView pNome, int pTabelaPrecoId, int pEmpresaSaldo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(
        pNome, {{QStringLiteral("TABELA_PRECO"), pTabelaPrecoId}, {QStringLiteral("EMPRESA"), pEmpresaSaldo}});
    if (ApenasComEstoque()) {
        const bool derivada = d.Definicao.SQLSelect.contains(QStringLiteral(") Saldo on"));
        d.Definicao.SQLFiltro += derivada ? QStringLiteral("\rand (Saldo.ESTOQUE > 0)")
                                          : QStringLiteral("\rand ((select SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, Pr.ID)) > 0)");
    }
    // Parameters the statement does not hold are not sent.
    for (const QString &k : d.Definicao.SQLFiltroValores.keys())
        if (!d.Definicao.SQLSelect.contains(QLatin1Char(':') + k) && !d.Definicao.SQLFiltro.contains(QLatin1Char(':') + k))
            d.Definicao.SQLFiltroValores.remove(k);
    return d;
}

TConsultaDeclarada TPF_Consulta::DeclararComSaldo(QStringView pNome, const TLookupCondicao &pWhere, int pEmpresaSaldo,
                                                  int pTabelaPrecoID)
{
    TConsultaDeclarada d = DeclararProdutoPreco(pNome, pTabelaPrecoID, pEmpresaSaldo);
    QString expressoes;
    d.Colunas << ColunasSaldo(pEmpresaSaldo, expressoes);
    QString &s = d.Definicao.SQLSelect;
    qsizetype at = s.indexOf(QStringLiteral("\r  from produto pr"), 0, Qt::CaseInsensitive);
    if (at < 0)
        at = s.indexOf(QStringLiteral("\rfrom PRODUTO Pr"));
    s.insert(at, expressoes);
    if (pWhere.Texto.contains(QStringLiteral("FK_FORNECEDOR"), Qt::CaseInsensitive)
        && !s.contains(QStringLiteral("PRODUTO_FORNECEDOR")))
        s += QStringLiteral("\r  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)");
    return d;
}

namespace {

QString comSaldo(QStringView pNome, const TLookupCondicao &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    return TCatalogo::Executar(TPF_Consulta::DeclararComSaldo(pNome, pWhere, pEmpresaSaldo, pTabelaPrecoID),
                               TCatalogo::Linha(pNome).Tipo, pWhere)
        .toString();
}

} // namespace

QString TPF_Consulta::ProdutoCodigoBarra(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararProdutoPreco(u"TPF_Consulta.ProdutoCodigoBarra", pTabelaPrecoId, pEmpresaSaldo),
                               TResultadoConsulta::Texto, pWhere)
        .toString();
}

QString TPF_Consulta::ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const TLookupCondicao &pWhere)
{
    return texto(u"TPF_Consulta.ProdutoCodigoBarraporFornecedor", pWhere, {{QStringLiteral("FORNECEDOR"), pIDFornecedor}});
}

QString TPF_Consulta::ProdutoPreco(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararProdutoPreco(u"TPF_Consulta.ProdutoPreco", pTabelaPrecoId, pEmpresaSaldo),
                               TResultadoConsulta::Texto, pWhere)
        .toString();
}

QString TPF_Consulta::ProdutoReferencia(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararProdutoPreco(u"TPF_Consulta.ProdutoReferencia", pTabelaPrecoId, pEmpresaSaldo),
                               TResultadoConsulta::Texto, pWhere)
        .toString();
}

QString TPF_Consulta::ProdutoReferenciaComGrade(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararComGrade(true, pTabelaPrecoId, pWhere, pEmpresaSaldo), TResultadoConsulta::Texto)
        .toString();
}

QString TPF_Consulta::ProdutoComGrade(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararComGrade(false, pTabelaPrecoId, pWhere, pEmpresaSaldo), TResultadoConsulta::Texto)
        .toString();
}

QString TPF_Consulta::ProdutoCodigoBarraTodos(int pTabelaPrecoId, const TLookupCondicao &pWhere)
{
    return texto(u"TPF_Consulta.ProdutoCodigoBarraTodos", pWhere, {{QStringLiteral("TABELA_PRECO"), pTabelaPrecoId}});
}

QString TPF_Consulta::ProdutoBalancaTodos(int pTabelaPrecoId, const TLookupCondicao &pWhere)
{
    return texto(u"TPF_Consulta.ProdutoBalancaTodos", pWhere, {{QStringLiteral("TABELA_PRECO"), pTabelaPrecoId}});
}

int TPF_Consulta::ProdutoRefeicao(const TLookupCondicao &pWhere)
{
    return inteiro(u"TPF_Consulta.ProdutoRefeicao", pWhere);
}

QString TPF_Consulta::ProdutoDescricao(int pTabelaPrecoId, const TLookupCondicao &pWhere)
{
    return texto(u"TPF_Consulta.ProdutoDescricao", pWhere, {{QStringLiteral("TABELA_PRECO"), pTabelaPrecoId}});
}

QString TPF_Consulta::ProdutoEmpresaEstoque(const TLookupCondicao &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    const bool tabela = pTabelaPrecoID != 0;
    TLookupCondicao w = pWhere;
    QString nome = QStringLiteral("TPF_Consulta.ProdutoEmpresaEstoque");
    if (!tabela)
        nome += QStringLiteral("PrecoPadrao");
    return comSaldo(nome, w, pEmpresaSaldo, pTabelaPrecoID);
}

QString TPF_Consulta::ProdutoEmpresaEstoquePorReferencia(const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return comSaldo(u"TPF_Consulta.ProdutoEmpresaEstoquePorReferencia", pWhere, pEmpresaSaldo, 0);
}

QString TPF_Consulta::ProdutoEmpresaEstoqueProdutoPreco(const TLookupCondicao &pWhere, int pEmpresaSaldo,
                                                        int pTabelaPrecoID)
{
    return comSaldo(pTabelaPrecoID != 0 ? u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPreco"
                                        : u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPrecoTodas",
                    pWhere, pEmpresaSaldo, pTabelaPrecoID);
}

TConsultaDeclarada TPF_Consulta::DeclararPorReferenciaComGrade(const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.ProdutoEmpresaEstoquePorReferenciaComGrade");
    QString expressoes;
    const TArrayOfConsultaColuna saldos = ColunasSaldo(pEmpresaSaldo, expressoes);
    d.Colunas << saldos;
    QString nomes, zeros;
    for (const TConsultaColuna &c : saldos) {
        nomes += QLatin1Char(',') + c.Field;
        zeros += QStringLiteral("\r,(0) ") + c.Field;
    }
    const bool fornecedor = pWhere.Texto.contains(QStringLiteral("PF.FK_FORNECEDOR"), Qt::CaseInsensitive);
    QString c = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0");
    QVariantMap valores = pWhere.Valores;
    if (ApenasComEstoque()) {
        c += QStringLiteral("\rand ((select SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, Pr.ID)) > 0)");
        valores.insert(QStringLiteral("EMPRESA"), pEmpresaSaldo);
    }
    QString s = QStringLiteral("select ID, REFERENCIA, CODIGO_BARRA, OBSERVACAO, DESCRICAO, MARCA, VALOR_VENDA") + nomes
                + QStringLiteral(" FROM (\r select pr.id ID\r       ,Pr.referencia REFERENCIA\r       ,Pr.observacao "
                                 "OBSERVACAO\r       ,ProdCb.codigo_barra CODIGO_BARRA\r       ,pr.descricao "
                                 "DESCRICAO\r       ,pm.descricao MARCA\r       ,pp.valor VALOR_VENDA\r")
                + expressoes
                + QStringLiteral("\r  from produto pr\r  left join  (Select MAx(CB.codigo_barra)codigo_barra, "
                                 "CB.fk_produto from PRODUTO_CODIGO_BARRA CB where COD_BAR_CAIXA <> 'S' group by 2) "
                                 "ProdCB on (ProdCB.fk_produto = pr.ID)\r  left join PRODUTO_PRECO  PP on "
                                 "(PP.FK_PRODUTO = Pr.ID)\r   left join PRODUTO_MARCA  PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)");
    if (fornecedor)
        s += QStringLiteral("\r  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)");
    s += QStringLiteral("\rwhere ") + JuntarCondicoes({pWhere.Texto, c});
    s += QStringLiteral("\r\runion\rselect distinct\r      PG.id, PG.REFERENCIA,(Null) CODIGO_BARRA, PG.OBSERVACAO, "
                        "PG.DESCRICAO, PM.DESCRICAO MARCA, PP.VALOR VALOR_VENDA\r")
         + zeros
         + QStringLiteral("\rfrom produto_grade pg\rinner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = "
                          "Pg.ID)\rleft join  PRODUTO_MARCA       PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)");
    if (fornecedor)
        s += QStringLiteral("\r  left join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)");
    s += QStringLiteral("\rwhere referencia IS NOT NULL AND referencia <> '' AND Pg.STATUS =0");
    // The variants are priced by the caller's own price-table condition.
    const qsizetype at = pWhere.Texto.toUpper().indexOf(QStringLiteral("(PP.FK_TABELA_PRECO ="));
    if (at >= 0) {
        const qsizetype fim = pWhere.Texto.indexOf(QLatin1Char(')'), at);
        if (fim > at)
            s += QStringLiteral("\r and ") + pWhere.Texto.mid(at, fim - at + 1);
    }
    s += QStringLiteral("\r)");
    d.Definicao.SQLSelect = s;
    d.Definicao.SQLFiltroValores = valores;
    return d;
}

QString TPF_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const TLookupCondicao &pWhere, int pEmpresaSaldo)
{
    return TCatalogo::Executar(DeclararPorReferenciaComGrade(pWhere, pEmpresaSaldo), TResultadoConsulta::Texto)
        .toString();
}

QString TPF_Consulta::ProdutoCodigoBarraSemPreco(const TLookupCondicao &pWhere)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPreco(pWhere);
}

QString TPF_Consulta::ProdutoReferenciaSemPreco(const TLookupCondicao &pWhere)
{
    return TPF_ConsultaComum::ProdutoReferenciaSemPreco(pWhere);
}

QString TPF_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const TLookupCondicao &pWhere)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

QString TPF_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(int pFornecedor)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pFornecedor);
}

int TPF_Consulta::ServidorReplicador(int pTpReplicacao)
{
    return inteiro(u"TPF_Consulta.ServidorReplicador", {},
                   {{QStringLiteral("TIPO"), QStringLiteral("[%1]%").arg(pTpReplicacao)}});
}

int TPF_Consulta::ClasseTerapeuta()
{
    descontinuada();
}

namespace {
const bool registrado = TExtensoesPrograma::Inicializador("TPF_Consulta", &TPF_Consulta::INICIALIZAR);
} // namespace
