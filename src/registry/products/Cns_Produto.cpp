#include "registry/products/Cns_Produto.h"

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"

namespace {

const QString CR = QStringLiteral("\r");
QString L(const char *p) { return QLatin1String(p); }

constexpr int kSem = kSemCriterio;
const QString kMascaraMoeda = QStringLiteral(",0.00");
// How far the words of a keyword group are counted to find the rarest.
constexpr int kLimiteContagem = 200;

// The fixed columns, in order.
const char *const kColunas[] = {
    "Pr.ID",
    "Pr.REFERENCIA",
    "Pr.TIPO",
    "Pr.FK_PRODUTO_UNIDADE",
    "Pr.FK_PRODUTO_SUBGRUPO",
    "PrUn.DESCRICAO as UNIDADE",
    "PrUn2.DESCRICAO  as UNIDADE_CONVERCAO",
    "Pr.FK_PRODUTO_MARCA",
    "Pr.FK_PRODUTO_COR",
    "Pc.DESCRICAO as DESCRICAO_COR",
    "Pr.FK_PRODUTO_TAMANHO",
    "Pt.TAMANHO as DESCRICAO_TAMANHO",
    "Pr.DESCRICAO",
    "Pr.PESO_BRUTO",
    "Pr.PESO_LIQUIDO",
    "Pr.STATUS",
    "Pr.OBSERVACAO",
    "Pr.ITENS_CAIXA",
    "Pr.CUSTO",
    "PR.EMBALAGEM_QUANT_ITENS",
    "(Mar.Descricao)MARCA",
    "PE.ESTOQUE_MINIMO",
    "PE.LOCAL_ESTOQUE as Localizacao",
    "PsSub.DESCRICAO as SUBGRUPO",
    "PrGrp.DESCRICAO as GRUPO",
    "CF.CLASSIFICACAO CLASSIFICACAO_FISCAL",
    "PEsp.DESCRICAO ESPECIFICACAO",
    "Pr.SITE_UTILIZA",
    "Pr.STATUS_MOBILE",
    "Pr.REVISAO",
    "(prpc_param.VALOR)VALOR_TABELA_PADRAO",
    "Pr.CUSTO_DOLAR",
};

bool temCuringa(const QString &pTexto)
{
    return pTexto.contains(QLatin1Char('%')) || pTexto.contains(QLatin1Char('_'));
}

// A text comparison in a match mode. Equality and "begins with" without
// wildcards in the value are written so that an index on the column serves
// them; the rows are those of the LIKE pattern.
QString compara(TSQLFiltro &f, const QString &pCampo, const QString &pValor, int pModo)
{
    if (pModo == kSem || (pModo == IgualA && !temCuringa(pValor)))
        return pCampo + L(" = ") + f.Parametro(pValor);
    if (pModo == IniciaCom && !temCuringa(pValor))
        return pCampo + L(" STARTING WITH ") + f.Parametro(pValor);
    QString padrao = pValor;
    if (pModo == Contem || pModo == TerminaCom)
        padrao.prepend(QLatin1Char('%'));
    if (pModo == Contem || pModo == IniciaCom)
        padrao.append(QLatin1Char('%'));
    return pCampo + L(" LIKE ") + f.Parametro(padrao);
}

QString operadorNumerico(int pModo)
{
    static const char *const textos[] = {" > ", " >= ", " = ", " <= ", " < ", " <> "};
    return QLatin1String(pModo >= 0 && pModo < 6 ? textos[pModo] : " = ");
}

void condicao(TSQLFiltro &f, const QString &pTexto) { TPF_DataBase::Filtro(f, pTexto); }

// An ordinal of the code, written as a number.
void ordinal(TSQLFiltro &f, const QString &pCampo, int pValor, const QString &pOperador = QStringLiteral(" = "))
{
    condicao(f, pCampo + pOperador + QString::number(pValor));
}

int tabelaPrecoConfigurada()
{
    return GSysCfg() ? GSysCfg()->Geral()->Venda()->TabelaPrecoId : 0;
}

} // namespace

const QStringList &CaptionProdutoEstoque()
{
    static const QStringList t{QStringLiteral("Todos"),
                               QStringLiteral("Somente Positivos"),
                               QStringLiteral("Somente Negativos"),
                               QStringLiteral("Todos - Calcular Estoque"),
                               QStringLiteral("Somente Positivos - Calcular Estoque"),
                               QStringLiteral("Somente Negativos - Calcular Estoque")};
    return t;
}

// ---------------------------------------------------------------- price tables

TCns_TabelaPreco::TCns_TabelaPreco(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    // Read before every product search, with the same text.
    setManterPreparado(true);
    ExibirCaptions(L("STATUS"), {QStringLiteral("Ativo"), QStringLiteral("Inativo")});
}

void TCns_TabelaPreco::LimpaFiltro()
{
    FID = 0;
    FDescricao.clear();
    FStatus = -1;
    FPDVConfig = false;
    FFiltroPadrao.clear();
}

QString TCns_TabelaPreco::RetornaSQL()
{
    return Montar(L("select * from TABELA_PRECO"), L("where "),
                  FPDVConfig ? L("order by STATUS, ID") : L("order by ID"));
}

void TCns_TabelaPreco::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, L("ID"), FID);
    if (!FDescricao.isEmpty())
        condicao(f, L("DESCRICAO LIKE ") + f.Parametro(QLatin1Char('%') + FDescricao + QLatin1Char('%')));
    if (FStatus != -1)
        Ordinal(f, L("STATUS"), FStatus);
    const QString rapido = TCns_Produto::TextoFiltroPadrao(FFiltroPadrao);
    if (!rapido.isEmpty())
        condicao(f, L("(CAST(ID AS VARCHAR(2000)) LIKE ") + f.Parametro(rapido)
                        + L(") or (CAST(DESCRICAO AS VARCHAR(2000)) LIKE ")
                        + f.Parametro(QLatin1Char('%') + rapido + QLatin1Char('%')) + L(")"));
}

QList<TCns_TabelaPreco::TTabela> TCns_TabelaPreco::Ativas()
{
    setStatus(PrSt_Ativo);
    Abrir();
    QList<TTabela> tabelas;
    for (TAbsQuery *q = Query(); !q->Eof(); q->Next())
        tabelas.append({q->FieldByName(L("ID")).AsInteger(), q->FieldByName(L("DESCRICAO")).AsString()});
    Fechar(true);
    return tabelas;
}

// ---------------------------------------------------------------- products

TCns_Produto::TCns_Produto(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaPaginada(AOwner, pBase)
{
    FCns_TabelaPreco = make<TCns_TabelaPreco>(this);
    (void)pBase;
    // A lookup runs the same few texts search after search, only its values
    // change: preparing the wide statement again would cost more than
    // running it.
    setManterPreparado(true);
}

int TCns_Produto::QuantidadeRegistros()
{
    // A closed search counts what its filter selects now, not the text it
    // kept prepared.
    if (SQLPaginacaoBase().isEmpty())
        Query()->SQL().Clear();
    return TBasePesquisaPaginada::QuantidadeRegistros();
}

TCns_Produto::~TCns_Produto() = default;

void TCns_Produto::LimpaFiltro()
{
    FID = 0;
    FReferencia.clear();
    FCodigoBarras.clear();
    FChaveConsulta.clear();
    FDescricao.clear();
    FRestaurante = false;
    FStatus = kSem;
    FStatusTablet = kSem;
    FFornecedor = 0;
    FFornPrincipal = TFltrFrnPrncpl_Todos;
    FNroFabricante.clear();
    FOrdem = CnsProOrdem_Descricao;
    FClassFiscal.clear();
    FProdutoSubGrupo = 0;
    FProdutoGrupo = 0;
    FProdutoTipo.clear();
    FTipo = kSem;
    FDiferenteTipo = kSem;
    FMarca = 0;
    FCor = 0;
    FTamanho = 0;
    FPreco = 0;
    FNroLote.clear();
    FNroSerie.clear();
    FBalanca = 0;
    FFiltro = kSem;
    FFiltroReferencia = kSem;
    FFiltroCodBarras = kSem;
    FFiltroNumerico = kSem;
    FCodigoPeso = 0;
    FOrigem = PrOr_Todos;
    FEstoque = PrEst_Todos;
    FTipoRefeicao = kSem;
    FEspecificacao = 0;
    FFiltraGrade = true;
    FFiltraMedicamento = true;
    FDataCad = QDate();
    FStatusProducao = kSem;
    FRevisao = kSem;
    FNotaID = 0;
    FPedidoID = 0;
    FIgnoraEstUnif = false;
    FDescricaoENolvex.clear();
    FUtilizaLojaVirtual.clear();
    FEanEcommerce.clear();
    FSiteMercadoStatus = kSem;
    FKitProduto = TKtPrdt_Todos;
    FFiltroPadrao.clear();
    FEmpresa = 0;
    FObservacao.clear();
}

int TCns_Produto::CnsID()
{
    if (!DtSet()->Active() || DtSet()->IsEmpty())
        return 0;
    return DtSet()->FieldByName(L("ID"))->AsInteger();
}

QList<QStringList> TCns_Produto::GruposChave(const QStringList &pChaves)
{
    QList<QStringList> grupos;
    QStringList atual;
    const auto fecha = [&] {
        if (!atual.isEmpty())
            grupos.append(atual);
        atual.clear();
    };
    for (const QString &entrada : pChaves) {
        const QString palavra = entrada.trimmed();
        if (palavra.isEmpty())
            continue;
        if (palavra.compare(L("OU"), Qt::CaseInsensitive) == 0 || palavra == QLatin1String(";"))
            fecha();
        else
            atual.append(palavra);
    }
    fecha();
    return grupos;
}

QString TCns_Produto::TextoFiltroPadrao(const QString &pTexto)
{
    QString t = pTexto;
    for (QChar &c : t) {
        const char16_t u = c.unicode();
        const bool aceito = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' '
            || u == 8;
        if (!aceito)
            c = QLatin1Char('_');
    }
    return t.trimmed();
}

int TCns_Produto::ProdutosComPalavra(const QString &pPalavra, int pLimite)
{
    // Counted only up to a bound: every entry read costs a record visit.
    // The count keeps its statement prepared from one search to the next.
    TAbsTransaction &tr = *Transaction();
    if (!FContagemPalavra)
        FContagemPalavra = tr.GetNewAbsQuery();
    TAbsQuery &q = *FContagemPalavra;
    TAbsTransactionGuard nivel(tr);
    q.SQL().setText(L("select count(*) from (select first :LIMITE 1 as N from PRODUTO_CHAVECONSULTA "
                      "where PALAVRA starting with :PALAVRA)"));
    q.ParamByName(L("LIMITE")).setValue(QVariant(pLimite));
    q.ParamByName(L("PALAVRA")).setValue(QVariant(pPalavra));
    q.Open();
    const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    nivel.Commit();
    return n;
}

QString TCns_Produto::JuncaoRelevancia(const QList<QStringList> &pGrupos)
{
    TSQLFiltro &f = FParametros;
    QStringList pontos;
    QStringList condicoes;
    QStringList candidatos;
    for (const QStringList &grupo : pGrupos) {
        QStringList todas;
        // The rarest word leads; past the bound, the longest. Each count
        // stops where the rarest so far did.
        QString guia;
        int menor = kLimiteContagem + 1;
        for (const QString &p : grupo) {
            const QString palavra = p.toUpper();
            const int n = ProdutosComPalavra(palavra, menor);
            if (guia.isEmpty() || n < menor || (n == menor && palavra.size() > guia.size())) {
                guia = palavra;
                menor = n;
            }
            pontos << L("(CASE WHEN POSITION(CAST(") + f.Parametro(QLatin1Char('|') + palavra + QLatin1Char('|'))
                          + L(" AS VARCHAR(124)) IN r.CHAVECONSULTA) > 0 THEN 100000 WHEN POSITION(CAST(")
                          + f.Parametro(palavra) + L(" AS VARCHAR(124)) IN r.CHAVECONSULTA) > 0 THEN 10 ELSE 0 END)");
            todas << L("r.CHAVECONSULTA CONTAINING CAST(") + f.Parametro(palavra) + L(" AS VARCHAR(124))");
        }
        condicoes << L("( ") + todas.join(L(" and ")) + L(" )");
        candidatos << L("SELECT k.FK_PRODUTO FROM PRODUTO_CHAVECONSULTA k WHERE k.PALAVRA STARTING WITH ")
                          + f.Parametro(guia);
    }
    const QString origem = candidatos.size() == 1
        ? candidatos.first().replace(L("SELECT k.FK_PRODUTO"), L("SELECT DISTINCT k.FK_PRODUTO"))
        : candidatos.join(L(" UNION "));
    return L("INNER JOIN ( SELECT FIRST 500 r.VW_PRODUTO_ID, ( ") + pontos.join(L(" + "))
        + L(" - (CHAR_LENGTH(r.CHAVECONSULTA) / 10) ) AS ordem FROM (") + origem
        + L(") c INNER JOIN VW_PRODUTO_CHAVECONSULTA r ON (r.VW_PRODUTO_ID = c.FK_PRODUTO) WHERE ")
        + condicoes.join(L(" or ")) + L(" ORDER BY 2 DESC) VPC ON (VPC.VW_PRODUTO_ID = Pr.ID)");
}

QString TCns_Produto::ColunaFornecedor(TSQLFiltro &f, const QString &pExpressao)
{
    // The product's supplier rows, or those matching the supplier filters.
    QString onde = L(" from PRODUTO_FORNECEDOR PFr where PFr.FK_PRODUTO = Pr.ID");
    const bool filtrado = FFornecedor != 0 || !FNroFabricante.isEmpty();
    if (FFornecedor != 0)
        onde += L(" and PFr.FK_FORNECEDOR = ") + f.Parametro(FFornecedor);
    if (!FNroFabricante.isEmpty())
        onde += L(" and UPPER(PFr.NRO_FABRICANTE) like ")
            + f.Parametro(QLatin1Char('%') + FNroFabricante.toUpper() + QLatin1Char('%'));
    if (filtrado && FFornPrincipal == TFltrFrnPrncpl_SomentePrincipal)
        onde += L(" and PFr.PRINCIPAL = 'S'");
    return L("(select ") + pExpressao + onde + L(")");
}

QString TCns_Produto::RetornaSQL()
{
    FParametros = TSQLFiltro();
    FCampos.clear();
    for (const char *c : kColunas)
        FCampos << QLatin1String(c);

    FTabelas = FCns_TabelaPreco->Ativas();
    const int configurada = tabelaPrecoConfigurada();
    int colunaPreco = 0;
    QStringList juncoesPreco;
    for (int i = 0; i < FTabelas.size(); ++i) {
        const QString n = QString::number(i);
        FCampos << L("Coalesce(PrPc") + n + L(".VALOR,0)VALOR_TABELA") + n;
        juncoesPreco << L("Left Join PRODUTO_PRECO PrPc") + n + L(" on (Pr.ID = PrPc") + n + L(".FK_PRODUTO and PrPc") + n
                + L(".FK_TABELA_PRECO = ") + FParametros.Parametro(FTabelas[i].ID) + L(")");
        if (FTabelas[i].ID == configurada)
            colunaPreco = i;
    }

    QString sql = L("select") + CR;
    for (const QString &c : FCampos)
        sql += c + L(",") + CR;
    if (FEstoque != PrEst_Todos)
        sql += L("(coalesce((select SALDO from SP_GET_PRODUTO_SALDO(") + FParametros.Parametro(FEmpresa)
            + L(", Pr.ID, 0, 0)),0))Estoque,") + CR;
    else
        sql += L("(0)Estoque,") + CR;
    const QString barras = L("(select MAX(PCB.CODIGO_BARRA) from PRODUTO_CODIGO_BARRA PCB where PCB.FK_PRODUTO = Pr.ID "
                             "and (coalesce(PCB.COD_BAR_CAIXA, 'N') <> 'S')");
    if (!FCodigoBarras.isEmpty() && FFiltroCodBarras != kSem) {
        TSQLFiltro &f = FParametros;
        sql += L("coalesce(") + barras + L(" and (") + compara(f, L("PCB.CODIGO_BARRA"), FCodigoBarras, FFiltroCodBarras)
            + L(")), ") + barras + L(")) CODIGO_BARRA,") + CR;
    } else {
        sql += barras + L(") CODIGO_BARRA,") + CR;
    }
    sql += L("(select Frn.RAZAO_SOCIAL from CADASTRO Frn where Frn.ID = ") + ColunaFornecedor(FParametros, L("Max(PFr.FK_FORNECEDOR)"))
        + L(")FORNECEDOR,") + CR;
    sql += ColunaFornecedor(FParametros, L("Max(PFr.NRO_FABRICANTE)")) + L("NRO_FABRICANTE,") + CR;
    sql += L("(PLucr.LUCRO)PROD_LUCRO,") + CR + L("(PsSub.DESCRICAO)LKP_SUBGRUPO,") + CR + L("(Mar.DESCRICAO)LKP_MARCA,") + CR;
    sql += ColunaFornecedor(FParametros, L("Max(PFr.PRECO_COMPRA)")) + L("LKP_PRECO_COMPRA") + CR;
    sql += L("from PRODUTO Pr") + CR;

    const QList<QStringList> grupos = GruposChave(FChaveConsulta);
    if (!grupos.isEmpty())
        sql += JuncaoRelevancia(grupos) + CR;
    if (const QString j = JuncaoCodigoBarras(); !j.isEmpty())
        sql += j + CR;

    const QString empresa = FParametros.Parametro(FEmpresa);
    sql += L("left join CLASSIFICACAO_FISCAL CF on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL)") + CR
        + L("left join PRODUTO_MARCA Mar on (Mar.ID = Pr.FK_PRODUTO_MARCA)") + CR
        + L("left join PRODUTO_SUBGRUPO PsSub on (PsSub.ID = Pr.FK_PRODUTO_SUBGRUPO)") + CR
        + L("left join PRODUTO_GRUPO PrGrp on (PrGrp.ID = PsSub.FK_PRODUTO_GRUPO)") + CR
        + L("left join PRODUTO_COR PC on (PC.ID = Pr.FK_PRODUTO_COR)") + CR
        + L("left join PRODUTO_TAMANHO PT on (PT.ID = Pr.FK_PRODUTO_TAMANHO)") + CR
        + L("left join PRODUTO_ESTOQUE PE on (Pr.ID = PE.FK_PRODUTO and PE.FK_EMPRESA = ") + empresa + L(")") + CR
        + L("left join PRODUTO_UNIDADE PrUn on (PrUn.ID = pr.FK_PRODUTO_UNIDADE)") + CR
        + L("left join PRODUTO_UNIDADE PrUn2 on (PrUn2.ID = pr.FK_PRODUTO_UNIDADE_2)") + CR
        + L("left join PRODUTO_ESPECIFICACAO PEsp on (PEsp.ID = Pr.FK_PRODUTO_ESPECIFICACAO)") + CR
        + L("left join PRODUTO_INFO_ADICIONAIS PrInf on (PrInf.FK_PRODUTO = Pr.ID)") + CR
        + L("left join PRODUTO_PRECO prpc_param on (pr.ID = prpc_param.FK_PRODUTO and prpc_param.FK_TABELA_PRECO = "
            "(select first 1 prpc_param_1.FK_TABELA_PRECO from PARAMETROS prpc_param_1))")
        + CR + L("left join PRODUTO_PRECO PLucr on (PLucr.FK_PRODUTO = Pr.ID and PLucr.FK_TABELA_PRECO = ")
        + FParametros.Parametro(configurada) + L(")") + CR;
    for (const QString &j : juncoesPreco)
        sql += j + CR;
    if (!FAdicionar.isEmpty())
        sql += FAdicionar + CR;

    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += L("where ") + CR + filtro + CR;

    const bool umProduto = FID != 0 && (FFiltroNumerico == kSem || FFiltroNumerico == Igual);
    if (!grupos.isEmpty()) {
        sql += L("order by VPC.ordem desc, Pr.DESCRICAO, Pr.ID");
    } else if (umProduto) {
        // At most one row: ordered through the key it is read by, not by
        // walking the whole description index.
        sql += L("order by Pr.ID");
    } else {
        switch (FOrdem) {
        case CnsProOrdem_Descricao: sql += L("order by Pr.DESCRICAO, Pr.ID"); break;
        case CnsProOrdem_ID: sql += L("order by Pr.ID"); break;
        case CnsProOrdem_CodBarra: sql += L("order by CODIGO_BARRA, Pr.ID"); break;
        case cnsProOrdem_Referencia: sql += L("order by Pr.REFERENCIA, Pr.ID"); break;
        case CnsProOrdem_MenorPreco:
        case CnsProOrdem_MaiorPreco:
            if (!FTabelas.isEmpty())
                sql += L("order by VALOR_TABELA") + QString::number(colunaPreco)
                    + (FOrdem == CnsProOrdem_MaiorPreco ? L(" desc") : QString()) + L(", Pr.ID");
            break;
        }
    }

    switch (FEstoque) {
    case PrEst_SomentePositivos:
    case PrEst_SomentePositivosCalc:
        OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ESTOQUE")).AsFloat() > 0; };
        break;
    case PrEst_SomenteNegativos:
    case PrEst_SomenteNegativosCalc:
        OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ESTOQUE")).AsFloat() < 0; };
        break;
    default: OnFiltroDinamico = nullptr; break;
    }
    return sql;
}

QString TCns_Produto::JuncaoCodigoBarras()
{
    // The products carrying the barcode, read through the barcode index.
    if (FCodigoBarras.isEmpty())
        return {};
    const int modo = FFiltro == kSem ? FFiltroCodBarras : FFiltro;
    return L("inner join (select distinct cb.FK_PRODUTO from PRODUTO_CODIGO_BARRA cb where ")
        + compara(FParametros, L("cb.CODIGO_BARRA"), FCodigoBarras, modo) + L(") CBF on (CBF.FK_PRODUTO = Pr.ID)");
}

void TCns_Produto::CondicoesTexto(TSQLFiltro &f)
{
    const auto texto = [&](const QString &pCampo, const QString &pValor, int pModo) {
        if (!pValor.isEmpty())
            condicao(f, compara(f, pCampo, pValor, pModo));
    };
    if (FFiltro == kSem) {
        texto(L("Pr.REFERENCIA"), FReferencia, FFiltroReferencia);
        texto(L("Pr.DESCRICAO"), FDescricao, Contem);
        for (const QString &peca : FObservacao.split(QLatin1Char(','))) {
            const QString p = peca.trimmed();
            if (!p.isEmpty())
                condicao(f, L("upper(Pr.OBSERVACAO) like ") + f.Parametro(QLatin1Char('%') + p.toUpper() + QLatin1Char('%')));
        }
        texto(L("upper(PrInf.DESCRICAO_ENOLVEX)"), FDescricaoENolvex, Contem);
        if (!FEanEcommerce.isEmpty())
            condicao(f, L("Exists (select ID from PRODUTO_INFO_ADICIONAIS pia where pia.FK_PRODUTO = pr.ID and "
                          "pia.codigo_barra like ")
                            + f.Parametro(QLatin1Char('%') + FEanEcommerce + QLatin1Char('%')) + L(")"));
        const QString pertence = L("Exists (select 1 from PRODUTO_KIT pk left join PRODUTO_KIT_ITEM pki on pk.id = "
                                   "pki.FK_PRODUTO_KIT where pk.FK_PRODUTO = pr.ID OR pki.FK_PRODUTO = pr.ID)");
        switch (FKitProduto) {
        case TKtPrdt_ProdutoPrincipal:
            condicao(f, L("Exists (select 1 from PRODUTO_KIT pk where pk.FK_PRODUTO = pr.ID)"));
            break;
        case TKtPrdt_ProdutoPertencente: condicao(f, pertence); break;
        case TKtPrdt_TodosExcetoPrincipal:
            condicao(f, L("Exists (select 1 from PRODUTO_KIT_ITEM pki where pki.FK_PRODUTO = pr.ID)"));
            break;
        case TKtPrdt_NaoPertencente: condicao(f, L("Not ") + pertence); break;
        case TKtPrdt_Todos: break;
        }
    } else {
        texto(L("Pr.REFERENCIA"), FReferencia, FFiltro);
        texto(L("Pr.DESCRICAO"), FDescricao, FFiltro);
        texto(L("upper(Pr.OBSERVACAO)"), FObservacao, FFiltro);
        texto(L("upper(PrInf.DESCRICAO_ENOLVEX)"), FDescricaoENolvex, FFiltro);
    }
}

QString TCns_Produto::RetornaFiltro()
{
    // The statement's values so far (its joins) stay; the conditions are
    // written afresh.
    TSQLFiltro f;
    f.Valores = FParametros.Valores;
    if (!FProdutoTipo.isEmpty())
        ordinal(f, L("Pr.Tipo"), CaptionProdutoTipo.indexOf(FProdutoTipo));
    if (FTipo != kSem)
        ordinal(f, L("Pr.Tipo"), FTipo);
    if (FTipoRefeicao != kSem)
        ordinal(f, L("Pr.TIPO_REFEICAO"), FTipoRefeicao);
    if (FDiferenteTipo != kSem)
        ordinal(f, L("Pr.Tipo"), FDiferenteTipo, L(" <> "));
    if (FOrigem == PrOr_Geral)
        condicao(f, L("Pr.SITE_UTILIZA = 'N'"));
    else if (FOrigem == PrOr_ECommerce)
        condicao(f, L("Pr.SITE_UTILIZA = 'S'"));
    if (FEspecificacao != 0)
        condicao(f, L("PEsp.ID = ") + f.Parametro(FEspecificacao));
    if (FFiltraGrade) {
        ordinal(f, L("Pr.TIPO"), PrTp_RevendaGrade, L(" <> "));
        ordinal(f, L("Pr.TIPO"), PrTp_AcabadoGrade, L(" <> "));
    }
    if (!FRestaurante)
        ordinal(f, L("Pr.TIPO"), PrTp_RevendaRefeicao, L(" <> "));
    if (FFiltraMedicamento)
        ordinal(f, L("Pr.TIPO"), PrTp_RevendaMedicamento, L(" <> "));
    ordinal(f, L("Pr.TIPO"), PrTp_Servico, L(" <> "));
    if (FID != 0)
        condicao(f, L("Pr.ID") + operadorNumerico(FFiltroNumerico == kSem ? Igual : FFiltroNumerico) + f.Parametro(FID));
    CondicoesTexto(f);
    if (FStatus == PrSt_Ativo || FStatus == PrSt_Inativo)
        ordinal(f, L("pr.status"), FStatus);
    if (FStatusTablet == PrSt_Ativo || FStatusTablet == PrSt_Inativo)
        ordinal(f, L("pr.status_mobile"), FStatusTablet);
    if (FFornecedor != 0 || !FNroFabricante.isEmpty())
        condicao(f, L("exists ") + ColunaFornecedor(f, L("1")));
    if (FProdutoSubGrupo != 0)
        condicao(f, L("Pr.FK_PRODUTO_SUBGRUPO = ") + f.Parametro(FProdutoSubGrupo));
    if (FProdutoGrupo != 0)
        condicao(f, L("PsSub.FK_PRODUTO_GRUPO = ") + f.Parametro(FProdutoGrupo));
    if (!FClassFiscal.trimmed().isEmpty())
        condicao(f, L("CF.CLASSIFICACAO STARTING WITH ") + f.Parametro(FClassFiscal));
    if (FMarca != 0)
        condicao(f, L("Pr.FK_PRODUTO_MARCA = ") + f.Parametro(FMarca));
    if (FCor != 0)
        condicao(f, L("Pr.FK_PRODUTO_COR = ") + f.Parametro(FCor));
    if (FTamanho != 0)
        condicao(f, L("Pr.FK_PRODUTO_TAMANHO = ") + f.Parametro(FTamanho));
    if (FBalanca != 0)
        condicao(f, L("Pr.CODIGO_PESO = ") + f.Parametro(FBalanca));
    if (FPreco != 0)
        condicao(f, L("EXISTS(SELECT PP.ID FROM PRODUTO_PRECO PP INNER JOIN TABELA_PRECO TBP ON (TBP.ID = "
                      "PP.FK_TABELA_PRECO) WHERE PP.FK_PRODUTO = PR.ID AND TBP.STATUS = 0 AND PP.VALOR = ")
                        + f.Parametro(FPreco) + L(")"));
    if (const QString lote = FNroLote.trimmed(); !lote.isEmpty())
        condicao(f, L("(EXISTS(SELECT 1 FROM PEDIDO PED INNER JOIN PEDIDO_ITEM PEDIT ON PED.ID = PEDIT.FK_PEDIDO "
                      "INNER JOIN PEDIDO_ITEM_LOTE PIL ON PEDIT.ID = PIL.FK_PEDIDO_ITEM INNER JOIN PRODUTO_LOTE PL ON "
                      "PIL.FK_PRODUTO_LOTE = PL.ID WHERE PED.DATA_CANCELAMENTO IS NULL AND PL.FK_PRODUTO = PR.ID AND "
                      "PL.NRO_LOTE = ")
                        + f.Parametro(lote)
                        + L(")\rOR EXISTS(SELECT 1 FROM PEDIDO PED INNER JOIN PEDIDO_ITEM PEDIT ON PED.ID = "
                            "PEDIT.FK_PEDIDO INNER JOIN PEDIDO_ITEM_GARANTIA PIG ON PEDIT.ID = PIG.FK_PEDIDO_ITEM INNER "
                            "JOIN PRODUTO_NRO_SERIE PNS ON PIG.FK_PRODUTO_NRO_SERIE = PNS.ID WHERE "
                            "PED.DATA_CANCELAMENTO IS NULL AND PNS.FK_PRODUTO = PR.ID AND PNS.NRO_LOTE = ")
                        + f.Parametro(lote) + L("))"));
    if (const QString serie = FNroSerie.trimmed(); !serie.isEmpty())
        condicao(f, L("EXISTS(SELECT * FROM PRODUTO_NRO_SERIE PNS WHERE PNS.FK_PRODUTO = PR.ID AND PNS.NRO_SERIE = ")
                        + f.Parametro(serie) + L(")"));
    if (FCodigoPeso != 0)
        condicao(f, L("PR.CODIGO_PESO IS NOT NULL"));
    if (FDataCad.isValid())
        condicao(f, L("CAST(PR.DATA_CADASTRO AS DATE) = ") + f.Parametro(FDataCad));
    if (FStatusProducao != kSem)
        ordinal(f, L("Pr.PRODUCAO_STATUS"), FStatusProducao);
    if (FRevisao != kSem)
        condicao(f, FRevisao == tSim ? L("Pr.REVISAO LIKE 'S'") : L("Pr.REVISAO LIKE 'N'"));
    if (FNotaID != 0)
        condicao(f, L("EXISTS(SELECT ID FROM NOTA_FISCAL_ITEM WHERE FK_NOTA_FISCAL=") + f.Parametro(FNotaID)
                        + L(" AND FK_PRODUTO=PR.ID)"));
    if (FPedidoID != 0)
        condicao(f, L("EXISTS(SELECT ID FROM PEDIDO_ITEM WHERE FK_PEDIDO=") + f.Parametro(FPedidoID)
                        + L(" AND FK_PRODUTO=PR.ID)"));
    if (FIgnoraEstUnif)
        condicao(f, L("NOT EXISTS(SELECT ID FROM PRODUTO_CTL_EST_ITEM WHERE FK_PRODUTO=PR.ID)"));
    if (!FUtilizaLojaVirtual.isEmpty())
        condicao(f, L("PR.SITE_UTILIZA = ") + f.Parametro(FUtilizaLojaVirtual));
    if (FSiteMercadoStatus >= 0 && FSiteMercadoStatus < 3)
        ordinal(f, L("Pr.SITEMERCADO_STATUS"), FSiteMercadoStatus);
    if (const QString rapido = TextoFiltroPadrao(FFiltroPadrao); !rapido.isEmpty()) {
        if (!f.Texto.isEmpty())
            f.Texto = L("(") + f.Texto + L(")");
        condicao(f, L("(CAST(Pr.ID AS VARCHAR(2000)) LIKE ") + f.Parametro(rapido)
                        + L(") or (CAST(Pr.DESCRICAO AS VARCHAR(2000)) LIKE ")
                        + f.Parametro(QLatin1Char('%') + rapido + QLatin1Char('%')) + L(")"));
    }
    FParametros = f;
    return f.Texto;
}

void TCns_Produto::AtribuirParametros(TAbsQuery &pQuery)
{
    for (auto it = FParametros.Valores.cbegin(); it != FParametros.Valores.cend(); ++it)
        if (pQuery.HasParam(it.key()))
            pQuery.ParamByName(it.key()).setValue(it.value());
}

void TCns_Produto::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    if (!DtSet()->Active())
        return;
    if (nx::db::Field *custo = DtSet()->FindField(L("CUSTO")))
        custo->setDisplayFormat(kMascaraMoeda);
    for (int i = 0; i < FTabelas.size(); ++i)
        if (nx::db::Field *preco = DtSet()->FindField(L("VALOR_TABELA") + QString::number(i)))
            preco->setDisplayFormat(kMascaraMoeda);
    for (const char *nome : {"STATUS", "STATUS_MOBILE", "TIPO"})
        if (nx::db::Field *campo = DtSet()->FindField(QLatin1String(nome)))
            campo->OnGetText = [this](nx::db::Field *pSender, QString &pText, bool pDisplayText) {
                CampoGetText(pSender, pText, pDisplayText);
            };
}

void TCns_Produto::CampoGetText(nx::db::Field *pSender, QString &pText, bool)
{
    if (pSender->IsNull()) {
        pText.clear();
        return;
    }
    const int valor = pSender->AsInteger();
    if (pSender->FieldName().compare(L("TIPO"), Qt::CaseInsensitive) == 0)
        pText = CaptionProdutoTipo.value(valor);
    else
        pText = TProdutoTextos::Status().value(valor);
}
