#include "registry/products/Cad_ProdutoFiscal.h"

#include "common/TipoComumCadastro.h"
#include "common/TipoComumFiscal.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Fiscal.h"

#include <QDateTime>
#include <QScopeGuard>

using nx::db::ftFloat;
using nx::db::ftInteger;
using nx::db::ftString;

namespace {

QString L(const char *p) { return QLatin1String(p); }

// The stored framework of new rows.
constexpr int kEnquadramentoIPIPadrao = 126;

// CADASTRO_FISCAL.CRT of the Simples Nacional and of the MEI.
constexpr int TrbtCRT_SimplesNacional = 0;
constexpr int TrbtCRT_MEI = 3;

// A legal-basis link's values, as subselects over the description (and for
// the internal links the rates of the owner's classification in the
// company's state).
QString colunasDescricao(const char *pLink, const char *pAlias)
{
    const QString link = QStringLiteral("FS.") + QLatin1String(pLink);
    const QString a = QLatin1String(pAlias);
    return QStringLiteral("left join BASE_LEGAL_DESCRICAO %1D on %1D.ID = %2 "
                          "left join BASE_LEGAL %1B on %1B.ID = %1D.FK_BASE_LEGAL "
                          "left join OPERACAO_ST %1O on %1O.ID = %1B.FK_OPERACAO ")
        .arg(a, link);
}

QString taxaInterna(const char *pAlias, const char *pColuna, const QString &pClassificacao)
{
    return QStringLiteral("(select first 1 CF.%2 from BASE_LEGAL_DESCRICAO_CF CF where CF.FK_BASE_LEGAL_DESCRICAO = %1D.ID "
                          "and CF.FK_CLASSIFICACAO_FISCAL = %3 and CF.UF = EMP.UF)")
        .arg(QLatin1String(pAlias), QLatin1String(pColuna), pClassificacao);
}

QString selectFiscal(const QString &pTabela, const QString &pDono, const QString &pChave, const QString &pLookupDono)
{
    const QString ncm = QStringLiteral("DN.FK_CLASSIFICACAO_FISCAL");
    return QStringLiteral("select FS.*, DN.DESCRICAO ") + pLookupDono
         + QStringLiteral(", G.DESCRICAO LKP_GRUPO_FISCAL, EMP.FK_CADASTRO LKP_EMPRESA_ID, EMP.UF LKP_EMPRESA_UF, "
                          "I.DESCRICAO LKP_ICMS, F.DESCRICAO LKP_FCP, "
                          "cast(EQ.CODIGO || ' - ' || substring(EQ.DESCRICAO from 1 for 200) as varchar(210)) LKP_ENQUADRAMENTO_IPI, "
                          "RS.NOME LKP_REDUCAOST_NOME, "
                          "BID.DESCRICAO LKP_BsLglDescInt_Descricao, BID.IVA_ANTECIPACAO_ALIQUOTA LKP_BsLglDescInt_IVAAntecip, "
                          "BIO.DESCRICAO LKP_BsLglDescInt_OpDescricao, ")
         + taxaInterna("BI", "IVA", ncm) + QStringLiteral(" LKP_BsLglDescInt_IVA, ")
         + taxaInterna("BI", "ALIQUOTA_INTERNA", ncm) + QStringLiteral(" LKP_BsLglDescInt_AliqInterna, ")
         + taxaInterna("BI", "NEW_ALIQUOTA_INTERNA", ncm) + QStringLiteral(" LKP_NwBsLglDescInt_AliqInterna, ")
         + taxaInterna("BI", "NEW_IVA_ORIGINAL", ncm) + QStringLiteral(" LKP_NwBsLglDescInt_IVA, ")
         + taxaInterna("BI", "NEW_FCP_ST", ncm) + QStringLiteral(" LKP_NEWFCPST, ")
         + QStringLiteral("BED.DESCRICAO LKP_DESC_INTERESTADUAL, BEO.DESCRICAO LKP_OP_INTERESTADUAL, "
                          "PID.DESCRICAO LKP_PautaDescInt_Descricao, PIO.DESCRICAO LKP_PautaDescInt_OpDescricao, ")
         + taxaInterna("PI", "PAUTA", ncm) + QStringLiteral(" LKP_PautaDescInt_Pauta, ")
         + taxaInterna("PI", "ALIQUOTA_INTERNA", ncm) + QStringLiteral(" LKP_PautaDescInt_AliqInterna, ")
         + QStringLiteral("PED.DESCRICAO LKP_PT_DESC_INTERESTADUAL, PEO.DESCRICAO LKP_PT_OP_INTERESTADUAL from ") + pTabela
         + QStringLiteral(" FS inner join ") + pDono + QStringLiteral(" DN on DN.ID = FS.") + pChave
         + QStringLiteral(" inner join PRODUTO_FISCAL_GRUPO G on G.ID = FS.FK_PRODUTO_FISCAL_GRUPO and G.STATUS = 0 "
                          "left join (select CFI.FK_PRODUTO_FISCAL_GRUPO, min(CFI.FK_CADASTRO) FK_CADASTRO, min(EN.UF) UF "
                          "from CADASTRO_FISCAL CFI left join CADASTRO_ENDERECO EN on EN.FK_CADASTRO = CFI.FK_CADASTRO "
                          "and EN.TIPO_ENDERECO = 0 group by CFI.FK_PRODUTO_FISCAL_GRUPO) EMP "
                          "on EMP.FK_PRODUTO_FISCAL_GRUPO = FS.FK_PRODUTO_FISCAL_GRUPO "
                          "left join ICMS I on I.ID = FS.FK_ICMS left join FCP F on F.ID = FS.FK_FCP "
                          "left join CODIGO_ENQUADRAMENTO_IPI EQ on EQ.ID = FS.FK_CODIGO_ENQUADRAMENTO_IPI "
                          "left join ICMS_RED_ST RS on RS.ID = FS.FK_ICMS_RED_ST ")
         + colunasDescricao("FK_BL_DESC_INTERNO", "BI") + colunasDescricao("FK_BL_DESC_INTERESTADUAL", "BE")
         + colunasDescricao("FK_BL_PT_DESC_INTERNO", "PI") + colunasDescricao("FK_BL_PT_DESC_INTERESTADUAL", "PE")
         + QStringLiteral("where FS.") + pChave + QStringLiteral(" = :") + pChave + QStringLiteral(" order by FS.ID");
}

bool umDe(const QString &pValor, std::initializer_list<const char *> pCodigos)
{
    for (const char *c : pCodigos)
        if (pValor == QLatin1String(c))
            return true;
    return false;
}

void ligarCST(nx::db::Field *pCampo, TTributo pTributo)
{
    pCampo->OnGetText = [pTributo](nx::db::Field *f, QString &pTexto, bool) {
        pTexto = f->IsNull() ? QString() : TPF_Fiscal::SituacaoTributariaStrGet(pTributo, f->AsString());
    };
    pCampo->OnSetText = [](nx::db::Field *f, const QString &pTexto) { f->setAsString(pTexto.left(2)); };
}

void ligarCSOSN(nx::db::Field *pCampo)
{
    pCampo->OnGetText = [](nx::db::Field *f, QString &pTexto, bool) {
        pTexto.clear();
        if (f->IsNull())
            return;
        for (const auto &[codigo, titulo] : TProdutoTextos::CSOSN())
            if (codigo == f->AsString())
                pTexto = codigo + QStringLiteral(" - ") + titulo;
    };
    pCampo->OnSetText = [](nx::db::Field *f, const QString &pTexto) { f->setAsString(pTexto.left(3)); };
}

} // namespace

// ---------------------------------------------------------------- company

bool TProdutoFiscalEmpresa::SimplesOuMei() const { return Regime == CadRegICMS_SIMPLES_NACIONAL || Regime == CadRegICMS_Mei; }

TProdutoFiscalEmpresa TCad_ProdutoFiscal::Empresa(const TBase *pObjeto, int pEmpresaId)
{
    TProdutoFiscalEmpresa e;
    const QVariantList linha = TProdutoSQL::Linha(
        pObjeto,
        QStringLiteral("select C.REGIME_APURACAO_ICMS, CF.CRT, CF.CHK_IMPORTADOR, CF.CHK_INDUSTRIAL from CADASTRO C "
                       "left join CADASTRO_FISCAL CF on CF.FK_CADASTRO = C.ID where C.ID = :ID"),
        {{L("ID"), pEmpresaId}});
    if (linha.isEmpty())
        return e;
    e.Regime = linha[0].isNull() ? -1 : linha[0].toInt();
    e.CRT = linha[1].isNull() ? -1 : linha[1].toInt();
    e.Importador = linha[2].toString() == QLatin1String("S");
    e.Industria = linha[3].toString() == QLatin1String("S");
    return e;
}

// ---------------------------------------------------------------- rates per state

QString TCns_BaseLegalAliquotas::RetornaSQL()
{
    // Imported goods travel at 4 % between states whatever the ICMS group.
    const bool importado = FOrigemMercadoria == 1 || FOrigemMercadoria == 2 || FOrigemMercadoria == 6 || FOrigemMercadoria == 7;
    const QString interestadual =
        importado ? QStringLiteral("4.00")
                  : QStringLiteral("coalesce((select first 1 IU.ICMS_PERCENTUAL from ICMS_UF IU where IU.FK_ICMS = :ICMS "
                                   "and IU.UF = CF.UF), 0)");
    return QStringLiteral("Select DISTINCT CF.UF, CF.IVA, CF.ALIQUOTA_INTERNA, CF.PAUTA, CF.NEW_IVA_ORIGINAL, "
                          "CF.NEW_ALIQUOTA_INTERNA, CF.NEW_FCP_ST, CF.NEW_ESPECIFICACAO_CALCULO, "
                          "(select AJ.ReturnProdutoIVAAjustado from SP_CALCULO_NOTA_GET_IVA_AJUST_4(CF.NEW_IVA_ORIGINAL, ")
         + interestadual
         + QStringLiteral(", CF.NEW_ALIQUOTA_INTERNA, CF.NEW_FCP_ST, CF.NEW_ESPECIFICACAO_CALCULO) AJ) IVA_AJUSTADO "
                          "from BASE_LEGAL_DESCRICAO_CF CF where ")
         + RetornaFiltro() + QStringLiteral(" Order By CF.UF");
}

QString TCns_BaseLegalAliquotas::RetornaFiltro()
{
    QString filtro = QStringLiteral("CF.FK_BASE_LEGAL_DESCRICAO = :DESCRICAO");
    if (FClassFiscalID != 0)
        filtro += QStringLiteral(" and CF.FK_CLASSIFICACAO_FISCAL = :CLASSIFICACAO");
    return filtro
         + QStringLiteral(" and current_date between coalesce(CF.DATA_EFEITO,   current_date) and "
                          "coalesce(CF.DATA_REVOGADO, current_date + 1)");
}

void TCns_BaseLegalAliquotas::LimpaFiltro()
{
    FBaseLegalDescricaoID = 0;
    FClassFiscalID = 0;
}

void TCns_BaseLegalAliquotas::Abrir()
{
    // The filter stays for the grid that shows the rows; the base clears it.
    const int descricao = FBaseLegalDescricaoID, classificacao = FClassFiscalID;
    TBasePesquisaPaginada::Abrir();
    FBaseLegalDescricaoID = descricao;
    FClassFiscalID = classificacao;
}

void TCns_BaseLegalAliquotas::AtribuirParametros(TAbsQuery &pQuery)
{
    pQuery.ParamByName(L("DESCRICAO")).AsInteger = FBaseLegalDescricaoID;
    if (FClassFiscalID != 0)
        pQuery.ParamByName(L("CLASSIFICACAO")).AsInteger = FClassFiscalID;
    const bool importado = FOrigemMercadoria == 1 || FOrigemMercadoria == 2 || FOrigemMercadoria == 6 || FOrigemMercadoria == 7;
    if (!importado)
        pQuery.ParamByName(L("ICMS")).AsInteger = FICMSID;
}

// ---------------------------------------------------------------- fiscal rows

void TCad_ProdutoFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FValidar = true;
    FChange = true;
    DefinirTabela();
}

void TCad_ProdutoFiscal::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_FISCAL"), L("GEN_PRODUTO_FISCAL"), L("LKP_PRODUTO"));
}

void TCad_ProdutoFiscal::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pCampoLookupDono)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), ChaveDono()});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = ChaveDono();
    Def().SQL_Select = selectFiscal(pTabela, TabelaDono(), ChaveDono(), pCampoLookupDono);
    ClearLookups();
    AdicionaLookup(TabelaDono(), L("ID"), L("DESCRICAO"), ChaveDono(), pCampoLookupDono, ftString, 80);
    AdicionaLookup(L("PRODUTO_FISCAL_GRUPO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO_FISCAL_GRUPO"), L("LKP_GRUPO_FISCAL"),
                   ftString, 80, L("STATUS = 0"));
    AdicionaLookup(L("CADASTRO_FISCAL"), L("FK_PRODUTO_FISCAL_GRUPO"), L("Min(FK_CADASTRO)"), L("FK_PRODUTO_FISCAL_GRUPO"),
                   L("LKP_EMPRESA_ID"), ftInteger, 0);
    AdicionaLookup(L("CADASTRO_ENDERECO"), L("FK_CADASTRO"), L("UF"), L("LKP_EMPRESA_ID"), L("LKP_EMPRESA_UF"), ftString, 2,
                   L("TIPO_ENDERECO = 0"));
    AdicionaLookup(L("ICMS"), L("ID"), L("DESCRICAO"), L("FK_ICMS"), L("LKP_ICMS"), ftString, 80);
    AdicionaLookup(L("FCP"), L("ID"), L("DESCRICAO"), L("FK_FCP"), L("LKP_FCP"), ftString, 80);
    const QString enquadramento = QStringLiteral("cast(CODIGO || ' - ' || substring(DESCRICAO from 1 for 200) as varchar(210))");
    AdicionaLookup(L("CODIGO_ENQUADRAMENTO_IPI"), L("ID"), enquadramento, L("FK_CODIGO_ENQUADRAMENTO_IPI"),
                   L("LKP_ENQUADRAMENTO_IPI"), ftString, 210);
    AdicionaLookup(L("CODIGO_ENQUADRAMENTO_IPI"), enquadramento, L("ID"), L("LKP_ENQUADRAMENTO_IPI"),
                   L("FK_CODIGO_ENQUADRAMENTO_IPI"), ftInteger, 0);
    AdicionaLookup(L("ICMS_RED_ST"), L("ID"), L("NOME"), L("FK_ICMS_RED_ST"), L("LKP_REDUCAOST_NOME"), ftString, 80);
}

void TCad_ProdutoGradeFiscal::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_GRADE_FISCAL"), L("GEN_PRODUTO_GRADE_FISCAL"), L("LKP_PRODUTO_GRADE"));
}

// Values of the legal-basis links that are no columns of the table: the
// load query fills them, the field rules refill them.
void TCad_ProdutoFiscal::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *d) {
        static const struct {
            const char *Nome;
            nx::db::FieldType Tipo;
            int Tamanho;
        } extras[] = {
            {"Lkp_UltCompra", ftFloat, 0},
            {"LKP_BsLglDescInt_Descricao", nx::db::ftMemo, 0},
            {"LKP_BsLglDescInt_IVAAntecip", ftFloat, 0},
            {"LKP_BsLglDescInt_OpDescricao", ftString, 80},
            {"LKP_BsLglDescInt_IVA", ftFloat, 0},
            {"LKP_BsLglDescInt_AliqInterna", ftFloat, 0},
            {"LKP_NwBsLglDescInt_AliqInterna", ftFloat, 0},
            {"LKP_NwBsLglDescInt_IVA", ftFloat, 0},
            {"LKP_NEWFCPST", ftFloat, 0},
            {"LKP_DESC_INTERESTADUAL", nx::db::ftMemo, 0},
            {"LKP_OP_INTERESTADUAL", ftString, 80},
            {"LKP_PautaDescInt_Descricao", nx::db::ftMemo, 0},
            {"LKP_PautaDescInt_OpDescricao", ftString, 80},
            {"LKP_PautaDescInt_Pauta", ftFloat, 0},
            {"LKP_PautaDescInt_AliqInterna", ftFloat, 0},
            {"LKP_PT_DESC_INTERESTADUAL", nx::db::ftMemo, 0},
            {"LKP_PT_OP_INTERESTADUAL", ftString, 80},
        };
        for (const auto &e : extras) {
            const QString nome = QString::fromLatin1(e.Nome).toUpper();
            if (d->FieldDefs().IndexOf(nome) < 0)
                d->FieldDefs().Add(nome, e.Tipo, e.Tamanho);
        }
    };
}

void TCad_ProdutoFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FBaseLegal = make<TCns_BaseLegalAliquotas>(this);
    FPauta = make<TCns_BaseLegalAliquotas>(this);
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    for (const char *nome : {"LKP_EMPRESA_ID", "FK_BL_DESC_INTERNO", "FK_BL_DESC_INTERESTADUAL", "FK_BL_PT_DESC_INTERNO",
                             "FK_BL_PT_DESC_INTERESTADUAL"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
    TProdutoCampos::LigarLista(Campo(L("ORIGEM_MERCADORIA")), TProdutoTextos::MercadoriaOrigem());
    TProdutoCampos::LigarLista(Campo(L("TIPO_ST_RESTITUICAO")), TProdutoTextos::TipoSTRestituicao());
    ligarCST(Campo(L("ICMS_CST_INTERNO")), Trbt_ICMS);
    ligarCST(Campo(L("ICMS_CST_INTERESTADUAL")), Trbt_ICMS);
    ligarCST(Campo(L("IPI_CST")), Trbt_IPI);
    ligarCST(Campo(L("PIS_CST")), Trbt_PIS);
    ligarCST(Campo(L("COFINS_CST")), Trbt_COFINS);
    ligarCSOSN(Campo(L("CSOSN_PADRAO")));
    for (const char *aliquota : {"LKP_BSLGLDESCINT_ALIQINTERNA", "LKP_PAUTADESCINT_ALIQINTERNA", "LKP_NWBSLGLDESCINT_ALIQINTERNA"})
        if (nx::db::Field *f = DtSet()->FindField(L(aliquota)))
            f->setDisplayFormat(QStringLiteral(",0.00"));
}

TBaseSistema *TCad_ProdutoFiscal::Dono() const { return qobject_cast<TBaseSistema *>(parent()); }

nx::db::Field *TCad_ProdutoFiscal::CampoDono(const char *pNome) const
{
    TBaseSistema *dono = Dono();
    return dono && dono->DtSet() ? dono->DtSet()->FindField(L(pNome)) : nullptr;
}

bool TCad_ProdutoFiscal::Servico() const
{
    const nx::db::Field *tipo = CampoDono("TIPO");
    return tipo && !tipo->IsNull() && tipo->AsInteger() == PrTp_Servico;
}

void TCad_ProdutoFiscal::DataSetNewRecord()
{
    FChange = false;
    auto religar = qScopeGuard([this] { FChange = true; });
    Campo(L("FK_BL_DESC_INTERNO"))->Clear();
    Campo(L("FK_BL_PT_DESC_INTERNO"))->Clear();
    Campo(L("ORIGEM_MERCADORIA"))->setAsInteger(0);
    Campo(L("ICMS_CST_INTERNO"))->setAsString(L("00"));
    Campo(L("ICMS_CST_INTERESTADUAL"))->setAsString(L("00"));
    Campo(L("IPI_PERCENTUAL"))->setAsInteger(0);
    Campo(L("FK_CODIGO_ENQUADRAMENTO_IPI"))->setAsInteger(kEnquadramentoIPIPadrao);
    FBaseLegal->Fechar();
    FPauta->Fechar();
}

void TCad_ProdutoFiscal::FieldChange(nx::db::Field *Sender)
{
    if (!FChange)
        return;
    DtSet()->FieldOnChangeDefault(Sender);
    const QString nome = Sender->FieldName().toUpper();
    if (Dono()) {
        if (nome == QLatin1String("FK_BL_DESC_INTERESTADUAL"))
            AbrirAliquotasBaseLegal(Sender->IsNull() ? 0 : Sender->AsInteger());
        else if (nome == QLatin1String("FK_BL_PT_DESC_INTERESTADUAL"))
            AbrirAliquotasPautaFiscal(Sender->IsNull() ? 0 : Sender->AsInteger());
    }
    if (!TProdutoCampos::Navegando(this))
        return;
    if (nome == QLatin1String("LKP_EMPRESA_ID") && !Sender->IsNull()) {
        RegimePadrao(Empresa(this, Sender->AsInteger()));
        DtSet()->FieldOnChangeDefault(Sender);
    }
    nx::db::Field *ncm = CampoDono("FK_CLASSIFICACAO_FISCAL");
    if (FValidar && (!ncm || ncm->IsNull()))
        TProdutoCampos::Recusar(ncm, QStringLiteral("Class. fiscal não preenchida, ou com valor inválido!"));
    if (nome == QLatin1String("FK_BL_DESC_INTERESTADUAL"))
        DescricaoInterestadual(Sender, false);
    else if (nome == QLatin1String("FK_BL_PT_DESC_INTERESTADUAL"))
        DescricaoInterestadual(Sender, true);
    else if (nome == QLatin1String("FK_BL_DESC_INTERNO"))
        DescricaoInterna(Sender, false);
    else if (nome == QLatin1String("FK_BL_PT_DESC_INTERNO"))
        DescricaoInterna(Sender, true);
}

void TCad_ProdutoFiscal::RegimePadrao(const TProdutoFiscalEmpresa &pEmpresa)
{
    const auto seNulo = [this](const char *pCampo, const QString &pValor) {
        if (Campo(L(pCampo))->IsNull())
            Campo(L(pCampo))->setAsString(pValor);
    };
    if (pEmpresa.SimplesOuMei()) {
        seNulo("PIS_CST", L("49"));
        seNulo("COFINS_CST", L("49"));
        QVariant icms = TProdutoSQL::Valor(
            this, QStringLiteral("select first 1 I.ID from ICMS I where not exists (select 1 from ICMS_UF U where U.FK_ICMS = I.ID "
                                 "and U.ICMS_PERCENTUAL > 0) order by I.ID"));
        if (!icms.isValid())
            icms = TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from ICMS order by ID"));
        Campo(L("FK_ICMS"))->setAsVariant(icms);
        Campo(L("IPI_CST"))->setAsString(pEmpresa.Comercio() ? L("53") : L("99"));
        Campo(L("IPI_PERCENTUAL"))->setAsInteger(0);
        return;
    }
    const QVariantList tipo = TProdutoSQL::Linha(
        this, QStringLiteral("select first 1 PIS_CST, COFINS_CST from TIPO_PEDIDO where TIPO = 0 order by ID"));
    if (!tipo.isEmpty()) {
        seNulo("PIS_CST", tipo[0].toString());
        seNulo("COFINS_CST", tipo[1].toString());
    }
    Campo(L("FK_ICMS"))->setAsVariant(TProdutoSQL::Valor(this, QStringLiteral("select first 1 ID from ICMS order by ID")));
}

void TCad_ProdutoFiscal::DescricaoInterestadual(nx::db::Field *Sender, bool pPauta)
{
    nx::db::Field *descricao = Campo(pPauta ? L("LKP_PT_DESC_INTERESTADUAL") : L("LKP_DESC_INTERESTADUAL"));
    nx::db::Field *operacao = Campo(pPauta ? L("LKP_PT_OP_INTERESTADUAL") : L("LKP_OP_INTERESTADUAL"));
    const auto limpar = [&] {
        FChange = false;
        auto religar = qScopeGuard([this] { FChange = true; });
        Sender->Clear();
        if (pPauta)
            descricao->Clear();
        else
            descricao->setAsString(QStringLiteral(" "));
        operacao->Clear();
    };
    if (Sender->IsNull())
        return;
    const QVariantMap valores{{L("ID"), Sender->AsInteger()}, {L("UF"), Campo(L("LKP_EMPRESA_UF"))->AsString()}};
    const QVariant texto = TProdutoSQL::Valor(
        this, QStringLiteral("select D.DESCRICAO from BASE_LEGAL_DESCRICAO D join BASE_LEGAL BS on BS.ID = D.FK_BASE_LEGAL "
                             "where D.ID = :ID and BS.UF_ORIGEM = :UF"),
        valores);
    if (!texto.isValid()) {
        limpar();
        return;
    }
    descricao->setAsString(texto.toString());
    const QVariant op = TProdutoSQL::Valor(
        this, QStringLiteral("select O.DESCRICAO from BASE_LEGAL_DESCRICAO D join BASE_LEGAL BS on BS.ID = D.FK_BASE_LEGAL "
                             "join OPERACAO_ST O on O.ID = BS.FK_OPERACAO where D.ID = :ID and BS.DESTINO = 1"),
        {{L("ID"), Sender->AsInteger()}});
    if (!op.isValid()) {
        limpar();
        return;
    }
    operacao->setAsString(op.toString());
}

void TCad_ProdutoFiscal::DescricaoInterna(nx::db::Field *Sender, bool pPauta)
{
    // Result fields in the order of the query's columns.
    static const char *const camposBaseLegal[] = {"LKP_BsLglDescInt_Descricao",     "LKP_BsLglDescInt_IVAAntecip",
                                                  "LKP_BsLglDescInt_OpDescricao",   "LKP_BsLglDescInt_IVA",
                                                  "LKP_BsLglDescInt_AliqInterna",   "LKP_NwBsLglDescInt_IVA",
                                                  "LKP_NwBsLglDescInt_AliqInterna", "LKP_NEWFCPST"};
    static const char *const camposPauta[] = {"LKP_PautaDescInt_Descricao", nullptr, "LKP_PautaDescInt_OpDescricao",
                                              "LKP_PautaDescInt_Pauta", "LKP_PautaDescInt_AliqInterna"};
    const auto campos = pPauta ? QList<const char *>(std::begin(camposPauta), std::end(camposPauta))
                               : QList<const char *>(std::begin(camposBaseLegal), std::end(camposBaseLegal));
    nx::db::Field *ncm = CampoDono("FK_CLASSIFICACAO_FISCAL");
    QVariantList linha;
    if (ncm && !ncm->IsNull() && !Sender->IsNull()) {
        const QString taxas = pPauta ? QStringLiteral("BsLglDescCF.PAUTA, BsLglDescCF.ALIQUOTA_INTERNA")
                                     : QStringLiteral("BsLglDescCF.IVA, BsLglDescCF.ALIQUOTA_INTERNA, "
                                                      "BsLglDescCF.NEW_IVA_ORIGINAL, BsLglDescCF.NEW_ALIQUOTA_INTERNA, "
                                                      "BsLglDescCF.NEW_FCP_ST");
        linha = TProdutoSQL::Linha(
            this,
            QStringLiteral("select first 1 D.DESCRICAO, D.IVA_ANTECIPACAO_ALIQUOTA, O.DESCRICAO, ") + taxas
                + QStringLiteral(" from BASE_LEGAL_DESCRICAO D join BASE_LEGAL BsLgl on BsLgl.ID = D.FK_BASE_LEGAL "
                                 "left join OPERACAO_ST O on O.ID = BsLgl.FK_OPERACAO "
                                 "join BASE_LEGAL_DESCRICAO_CF BsLglDescCF on BsLglDescCF.FK_BASE_LEGAL_DESCRICAO = D.ID "
                                 "where D.ID = :ID and BsLglDescCF.FK_CLASSIFICACAO_FISCAL = :NCM and BsLglDescCF.UF = :UF "
                                 "and BsLgl.UF_ORIGEM = :UF"),
            {{L("ID"), Sender->AsInteger()}, {L("NCM"), ncm->AsInteger()}, {L("UF"), Campo(L("LKP_EMPRESA_UF"))->AsString()}});
        if (linha.isEmpty()) {
            FChange = false;
            auto religar = qScopeGuard([this] { FChange = true; });
            Sender->Clear();
        }
    }
    for (int i = 0; i < campos.size(); ++i) {
        if (!campos[i])
            continue;
        nx::db::Field *f = Campo(L(campos[i]));
        const QVariant v = linha.value(i);
        if (f->DataType() == ftString || f->DataType() == nx::db::ftMemo)
            f->setAsString(v.toString());
        else
            f->setAsFloat(v.toDouble());
    }
}

void TCad_ProdutoFiscal::LoadsDefault()
{
    FValidar = false;
    auto religar = qScopeGuard([this] { FValidar = true; });
    const QList<QVariantList> grupos = TProdutoSQL::Linhas(
        this, QStringLiteral("select distinct CF.FK_PRODUTO_FISCAL_GRUPO from CADASTRO_FISCAL CF join PRODUTO_FISCAL_GRUPO G "
                             "on G.ID = CF.FK_PRODUTO_FISCAL_GRUPO and G.STATUS = 0 where CF.FK_CADASTRO is not null "
                             "order by 1"));
    for (const QVariantList &g : grupos) {
        if (DtSet()->Locate(L("FK_PRODUTO_FISCAL_GRUPO"), g.value(0)))
            continue;
        Incluir();
        Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->setAsInteger(g.value(0).toInt());
        Gravar();
    }
}

void TCad_ProdutoFiscal::LoadValoresDefault()
{
    TAbsDtSet *d = DtSet();
    const TDtSetStatus antes = d->Status();
    d->setStatus(DtSetSt_Handling);
    auto voltar = qScopeGuard([d, antes] { d->setStatus(antes); });
    nx::db::Field *ncm = CampoDono("FK_CLASSIFICACAO_FISCAL");
    nx::db::Field *ipi = CampoDono("FK_CLASSIFICACAO_IPI");
    for (d->First(); !d->Eof(); d->Next()) {
        Editar();
        const TProdutoFiscalEmpresa empresa = Empresa(this, Campo(L("LKP_EMPRESA_ID"))->AsInteger());
        if (empresa.SimplesOuMei()) {
            for (const char *cst : {"PIS_CST", "COFINS_CST"})
                Campo(L(cst))->setAsString(L("49"));
            Campo(L("PIS_PERCENTUAL"))->setAsInteger(0);
            Campo(L("COFINS_PERCENTUAL"))->setAsInteger(0);
            Campo(L("IPI_CST"))->setAsString(empresa.Comercio() ? L("53") : L("99"));
            Campo(L("IPI_PERCENTUAL"))->setAsInteger(0);
        } else {
            if (ncm && !ncm->IsNull()) {
                const QVariantList pc = TProdutoSQL::Linha(
                    this,
                    QStringLiteral("select first 1 CST_PIS, CST_PIS_PERCENTUAL, CST_COFINS, CST_COFINS_PERCENTUAL "
                                   "from CLASSIFICACAO_PIS_COFINS where FK_CLASSIFICACAO_FISCAL = :NCM and TIPO = :TIPO "
                                   "and INICIO_ESCRITURACAO <= :DATA and TERMINO_ESCRITURACAO IS NULL"),
                    {{L("NCM"), ncm->AsInteger()}, {L("TIPO"), empresa.Comercio() ? 1 : 0}, {L("DATA"), QDateTime::currentDateTime()}});
                if (!pc.isEmpty()) {
                    Campo(L("PIS_CST"))->setAsVariant(pc[0]);
                    Campo(L("PIS_PERCENTUAL"))->setAsVariant(pc[1]);
                    Campo(L("COFINS_CST"))->setAsVariant(pc[2]);
                    Campo(L("COFINS_PERCENTUAL"))->setAsVariant(pc[3]);
                }
            }
            if (ipi && !ipi->IsNull()) {
                if (empresa.Comercio()) {
                    Campo(L("IPI_CST"))->setAsString(L("53"));
                    Campo(L("IPI_PERCENTUAL"))->setAsInteger(0);
                } else {
                    const QVariantList cl = TProdutoSQL::Linha(
                        this, QStringLiteral("select CST_IPI_SAIDA, PERCENTUAL_IPI from CLASSIFICACAO_FISCAL_IPI where ID = :ID"),
                        {{L("ID"), ipi->AsInteger()}});
                    if (!cl.isEmpty()) {
                        Campo(L("IPI_CST"))->setAsVariant(cl[0]);
                        Campo(L("IPI_PERCENTUAL"))->setAsVariant(cl[1]);
                    }
                }
            }
        }
        Gravar();
    }
}

void TCad_ProdutoFiscal::DataSetBeforePost()
{
    if (TProdutoCampos::RegraAtiva(this) && FValidar)
        ValidarDaDos();
}

void TCad_ProdutoFiscal::ValidarTodos()
{
    for (DtSet()->First(); !DtSet()->Eof(); DtSet()->Next())
        ValidarDaDos();
}

void TCad_ProdutoFiscal::ValidarDaDos()
{
    const auto campo = [this](const char *n) { return Campo(L(n)); };
    const auto texto = [&](const char *n) { return campo(n)->AsString(); };
    if (campo("LKP_EMPRESA_ID")->IsNull())
        throw TExceptionValidacao(
            QStringLiteral("Não existe empresa anexado a este grupo fiscal, para executar a validação dos dados!"));
    if (campo("PIS_CST")->IsNull())
        TProdutoCampos::Recusar(campo("PIS_CST"), QStringLiteral("Por favor coloque o PIS CST!"));
    if (campo("COFINS_CST")->IsNull())
        TProdutoCampos::Recusar(campo("COFINS_CST"), QStringLiteral("Por favor coloque o CONFINS CST!"));
    for (const char *taxa : {"IPI_PERCENTUAL", "COFINS_PERCENTUAL", "PIS_PERCENTUAL"})
        if (campo(taxa)->IsNull())
            campo(taxa)->setAsInteger(0);

    const double ipi = campo("IPI_PERCENTUAL")->AsFloat();
    if (ipi <= 0 && texto("IPI_CST") == QLatin1String("50"))
        throw TExceptionValidacao(QStringLiteral("Para CST IPI 50 o percentual de IPI deve ser maior que 0 !"));
    if (ipi > 0)
        for (const char *cst : {"54", "53", "52", "51"})
            if (texto("IPI_CST") == QLatin1String(cst))
                throw TExceptionValidacao(QStringLiteral("Para CST IPI %1 o percentual de IPI deve ser 0 !").arg(QLatin1String(cst)));
    if (campo("PIS_PERCENTUAL")->AsFloat() <= 0 && texto("PIS_CST") == QLatin1String("01"))
        throw TExceptionValidacao(QStringLiteral("Para CST PIS 01 o percentual de PIS deve ser maior que 0 !"));
    if (campo("COFINS_PERCENTUAL")->AsFloat() <= 0 && texto("COFINS_CST") == QLatin1String("01"))
        throw TExceptionValidacao(QStringLiteral("Para CST COFINS 01 o percentual de COFINS deve ser maior que 0 !"));

    if (campo("ORIGEM_MERCADORIA")->IsNull())
        TProdutoCampos::Recusar(campo("ORIGEM_MERCADORIA"),
                                QStringLiteral("O campo \"Origem da mercadoria\" não pode estar em branco!"));
    if (campo("ICMS_DIF_PERCENTUAL")->IsNull())
        TProdutoCampos::Recusar(campo("ICMS_DIF_PERCENTUAL"), QStringLiteral("Por favor coloque o Percentual de diferimento!"));
    const int origem = campo("ORIGEM_MERCADORIA")->AsInteger();
    const nx::db::Field *semSimilar = CampoDono("FK_CLASSIFICACAO_SEM_SIMILAR");
    if (semSimilar && !semSimilar->IsNull() && TabelaDono() == QLatin1String("PRODUTO") && origem != 6 && origem != 7)
        throw TExceptionValidacao(QStringLiteral("Quando o produto se encontrar na Lista de Sem Similar Nacional (CAMEX), a "
                                                 "Origem da Mercadoria deve ser 6 ou 7"));
    const TProdutoFiscalEmpresa empresa = Empresa(this, campo("LKP_EMPRESA_ID")->AsInteger());
    if ((origem == 1 || origem == 6) && !empresa.Importador)
        TProdutoCampos::Recusar(campo("ORIGEM_MERCADORIA"),
                                QStringLiteral("Para \"ORIGEM DA MERCADORIA\" 1 ou 6 o ramo de atividade da empresa deve ser "
                                               "importador"));

    if (!Servico()) {
        if (campo("FK_ICMS")->IsNull())
            TProdutoCampos::Recusar(campo("FK_ICMS"), QStringLiteral("O ICMS não pode ser nulo!"));
        const bool simples = (empresa.Regime == CadRegICMS_SIMPLES_NACIONAL && empresa.CRT == TrbtCRT_SimplesNacional)
                          || (empresa.Regime == CadRegICMS_Mei && empresa.CRT == TrbtCRT_MEI);
        if (simples
            && TProdutoSQL::Valor(this,
                                  QStringLiteral("select first 1 1 from ICMS_UF where FK_ICMS = :ICMS and ICMS_PERCENTUAL > 0"),
                                  {{L("ICMS"), campo("FK_ICMS")->AsInteger()}})
                   .isValid())
            TProdutoCampos::Recusar(campo("FK_ICMS"),
                                    QStringLiteral("Empresas que pertencem ao Simples Nacional, não podem possuir produtos com ICMS "
                                                   "acima de zero! Por Favor Altere o ICMS!"));
        if (campo("ICMS_CST_INTERNO")->IsNull())
            TProdutoCampos::Recusar(campo("ICMS_CST_INTERNO"),
                                    QStringLiteral("O campo \"CTS, vendas no estado\" não pode estar em branco!"));
        const QString interno = texto("ICMS_CST_INTERNO");
        if (interno == QLatin1String("61") && campo("ADREMICMSRET")->AsFloat() <= 0)
            throw TExceptionValidacao(QStringLiteral("Para tributação Monofásica, CST 61, a alíquota ad rem do imposto retido "
                                                     "anteriormente, deve estar preenchida!"));
        const bool linkInterno = !campo("FK_BL_DESC_INTERNO")->IsNull() || !campo("FK_BL_PT_DESC_INTERNO")->IsNull();
        if (!empresa.Comercio()) {
            if (linkInterno && !umDe(interno, {"10", "30", "60", "70"}))
                throw TExceptionValidacao(
                    QStringLiteral("Produtos que possuem Base Legal ou Pauta fiscal Interno, o CST ICMS deve ser 10,30,60 ou 70!"));
        } else {
            if (umDe(interno, {"10", "30", "70"}))
                throw TExceptionValidacao(QStringLiteral("Para sua empresa, não é permitido os CST ICMS interno igual a 10,30,70!"));
            if (linkInterno && interno != QLatin1String("60"))
                throw TExceptionValidacao(QStringLiteral("Para este produto, não é permitido os CST ICMS interno diferente de 60!"));
        }
        if (campo("ICMS_CST_INTERESTADUAL")->IsNull())
            throw TExceptionValidacao(QStringLiteral("O campo \"CTS, vendas interestaduais\" não pode estar em branco!"));
        const QString inter = texto("ICMS_CST_INTERESTADUAL");
        const bool linkInter = !campo("FK_BL_DESC_INTERESTADUAL")->IsNull() || !campo("FK_BL_PT_DESC_INTERESTADUAL")->IsNull();
        if (linkInter && !umDe(inter, {"10", "30", "70"}))
            throw TExceptionValidacao(
                QStringLiteral("Para sua empresa, não é permitido os CST ICMS interestadual diferente de 10,30,70!"));
        if (!linkInter && umDe(inter, {"10", "30", "70"}))
            throw TExceptionValidacao(
                QStringLiteral("CST interestadual igual a 10, 30 ou 70 é obrigatório selecionar a base legal ou a pauta fiscal!"));
    }

    if (!campo("FK_CODIGO_ENQUADRAMENTO_IPI")->IsNull()) {
        const QVariant tipo = TProdutoSQL::Valor(this, QStringLiteral("select TIPO from CODIGO_ENQUADRAMENTO_IPI where ID = :ID"),
                                                 {{L("ID"), campo("FK_CODIGO_ENQUADRAMENTO_IPI")->AsInteger()}});
        // The framework's kind fixes the IPI code: immunity, suspension, exemption.
        static const struct {
            int Tipo;
            const char *Nome;
            int Cst;
        } exigidos[] = {{0, "Imunidade", 54}, {1, "Suspensão", 55}, {2, "Isenção", 52}};
        for (const auto &e : exigidos) {
            bool numero = false;
            const int cst = texto("IPI_CST").toInt(&numero);
            if (tipo.isValid() && tipo.toInt() == e.Tipo && (numero ? cst : 0) != e.Cst)
                TProdutoCampos::Recusar(campo("LKP_ENQUADRAMENTO_IPI"),
                                        QStringLiteral("Para \"ENQUADRAMENTO IPI\" de \"GRUPO CST\" do tipo ")
                                            + QString::fromUtf8(e.Nome) + QStringLiteral(", o \"IPI CST\" deve ser ")
                                            + QString::number(e.Cst) + QLatin1Char('.'));
        }
    }
    if (ValidaCodigoBeneficio)
        ValidaCodigoBeneficio(campo("ID")->AsInteger());
}

// ---------------------------------------------------------------- interstate cursors

void TCad_ProdutoFiscal::AbrirAliquotas(TCns_BaseLegalAliquotas *pCursor, int pDescricaoId)
{
    if (pDescricaoId == 0) {
        pCursor->Fechar();
        return;
    }
    const nx::db::Field *ncm = CampoDono("FK_CLASSIFICACAO_FISCAL");
    pCursor->Fechar();
    pCursor->FBaseLegalDescricaoID = pDescricaoId;
    pCursor->FClassFiscalID = ncm && !ncm->IsNull() ? ncm->AsInteger() : 0;
    pCursor->FICMSID = Campo(L("FK_ICMS"))->AsInteger();
    pCursor->FOrigemMercadoria = Campo(L("ORIGEM_MERCADORIA"))->AsInteger();
    pCursor->Abrir();
}

void TCad_ProdutoFiscal::AbrirAliquotasBaseLegal(int pDescricaoId) { AbrirAliquotas(FBaseLegal, pDescricaoId); }
void TCad_ProdutoFiscal::AbrirAliquotasPautaFiscal(int pDescricaoId) { AbrirAliquotas(FPauta, pDescricaoId); }

void TCad_ProdutoFiscal::CarregarPesquisaBaseLegalInterEstadual()
{
    AbrirAliquotasBaseLegal(Campo(L("FK_BL_DESC_INTERESTADUAL"))->AsInteger());
}

void TCad_ProdutoFiscal::CarregarPesquisaPautaFiscalInterEstadual()
{
    AbrirAliquotasPautaFiscal(Campo(L("FK_BL_PT_DESC_INTERESTADUAL"))->AsInteger());
}
