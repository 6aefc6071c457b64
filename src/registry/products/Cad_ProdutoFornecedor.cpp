#include "registry/products/Cad_ProdutoFornecedor.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Geral.h"
#include "util/PF_Sistema.h"

#include <QScopeGuard>

namespace {

using nx::rtl::Currency;
QString L(const char *p) { return QLatin1String(p); }

// The fields whose change recomputes the purchase price (IPI_VALOR works
// the other way round).
constexpr const char *kTermos[] = {"VALOR_BRUTO", "DESCONTO_PERCENTUAL_1", "DESCONTO_PERCENTUAL_2",
                                   "ACRESCIMO_PERCENTUAL", "IPI_PERCENTUAL", "ICMS_ST_UNITARIO", "FCP_ST_VALOR",
                                   "FRETE", "SEGURO", "CBS", "IBS_UF", "IBS_MUN", "ISEL"};

int casasGerais() { return DadosGerais ? DadosGerais->GeralCasasDecimais() : 2; }
int casasIPI() { return DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2; }

// pValor x pPercentual / 100 rounded to pCasas; 0 when either is 0.
Currency percentual(Currency pValor, Currency pPercentual, int pCasas)
{
    if (pValor.isZero() || pPercentual.isZero())
        return {};
    return pValor.mulDiv(pPercentual, Currency::fromDouble(100)).round(pCasas);
}

} // namespace

void TCad_ProdutoFornecedor::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela(L("PRODUTO_FORNECEDOR"), L("GEN_PRODUTO_FORNECEDOR"), L("FK_PRODUTO"), L("FANTASIA"),
                  L("(CHK_FORNECEDOR = 'S' OR CHK_EMPRESA='S') "));
}

void TCad_ProdutoFornecedor::DefinirTabela(const QString &pTabela, const QString &pGerador, const QString &pChave,
                                           const QString &pCampoNome, const QString &pCondicaoLookup)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), pChave});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = pChave;
    Def().SQL_Select = QStringLiteral("select pf.*, c.%1 LKP_FORNECEDOR from %2 pf inner join CADASTRO c on (c.ID = "
                                      "pf.FK_FORNECEDOR) where pf.%3 = :%3 order by pf.ID")
                           .arg(pCampoNome, pTabela, pChave);
    AdicionaLookup(L("CADASTRO"), L("ID"), pCampoNome, L("FK_FORNECEDOR"), L("LKP_FORNECEDOR"), nx::db::ftString, 50,
                   pCondicaoLookup);
}

void TCad_ProdutoFornecedor::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    for (const char *nome : kTermos)
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) {
            DtSet()->FieldOnChangeDefault(f);
            FieldChange(f);
        };
    Campo(L("IPI_VALOR"))->OnChange = [this](nx::db::Field *f) {
        DtSet()->FieldOnChangeDefault(f);
        FieldChange(f);
    };
    const int p = casasIPI();
    Campo(L("IPI_PERCENTUAL"))->setDisplayFormat(L(",0.") + QString(qMax(p, 0), QLatin1Char('0')));
    Campo(L("NRO_FCI"))->setEditMask(L("AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA;1; "));
}

void TCad_ProdutoFornecedor::FieldChange(nx::db::Field *Sender)
{
    if (!TProdutoCampos::Navegando(this))
        return;
    if (Sender->FieldName().compare(L("IPI_VALOR"), Qt::CaseInsensitive) == 0)
        SemTratador("IPI_PERCENTUAL", [this] { CalcularPercentualIPI(); });
    else
        SemTratador("IPI_VALOR", [this] { CalcularPrecoCompra(); });
}

void TCad_ProdutoFornecedor::SemTratador(const char *pCampo, const std::function<void()> &pCalculo)
{
    nx::db::Field *campo = Campo(L(pCampo));
    auto tratador = std::exchange(campo->OnChange, nullptr);
    auto religar = qScopeGuard([&] { campo->OnChange = std::move(tratador); });
    pCalculo();
}

void TCad_ProdutoFornecedor::CalcularPrecoCompra()
{
    const int d = casasGerais();
    const auto v = [this](const char *c) { return Campo(L(c))->AsCurrency(); };
    const Currency bruto = v("VALOR_BRUTO");
    const Currency d1 = percentual(bruto, v("DESCONTO_PERCENTUAL_1"), d);
    const Currency d2 = percentual(bruto - d1, v("DESCONTO_PERCENTUAL_2"), d);
    const Currency acrescimo = percentual(bruto, v("ACRESCIMO_PERCENTUAL"), d);
    // The second discount does not reduce the IPI base.
    const Currency baseIPI = bruto + acrescimo - d1 + v("FRETE") + v("SEGURO");
    const Currency ipi = percentual(baseIPI, v("IPI_PERCENTUAL"), d);
    TProdutoCampos::GarantirEdicao(this);
    Campo(L("IPI_VALOR"))->setAsCurrency(ipi);
    Currency preco = bruto - d1 - d2 + acrescimo + ipi + v("ICMS_ST_UNITARIO") + v("FCP_ST_VALOR") + v("FRETE")
        + v("SEGURO");
    if (TPF_Geral::isEnabledRtc_fase2027())
        preco += v("CBS") + v("IBS_UF") + v("IBS_MUN") + v("ISEL");
    Campo(L("PRECO_COMPRA"))->setAsCurrency(preco);
}

void TCad_ProdutoFornecedor::CalcularPercentualIPI()
{
    const int d = casasGerais();
    const auto v = [this](const char *c) { return Campo(L(c))->AsCurrency(); };
    const Currency bruto = v("VALOR_BRUTO");
    const Currency d1 = percentual(bruto, v("DESCONTO_PERCENTUAL_1"), d);
    const Currency acrescimo = percentual(bruto, v("ACRESCIMO_PERCENTUAL"), d);
    const Currency base = (bruto + acrescimo - d1 + v("FRETE") + v("SEGURO")).round(d);
    const Currency ipi = v("IPI_VALOR");
    // Without a base no rate follows from the amount.
    const Currency taxa = base.isZero() || ipi.isZero()
        ? Currency()
        : ipi.mulDiv(Currency::fromDouble(100), base).round(casasIPI());
    TProdutoCampos::GarantirEdicao(this);
    Campo(L("IPI_PERCENTUAL"))->setAsCurrency(taxa);
}

void TCad_ProdutoFornecedor::DataSetNewRecord()
{
    // The row being inserted is not counted yet.
    Campo(L("PRINCIPAL"))->setAsString(DtSet()->RecordCount() == 0 ? L("S") : L("N"));
}

void TCad_ProdutoFornecedor::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    nx::db::Field *fornecedor = Campo(L("FK_FORNECEDOR"));
    if (fornecedor->IsNull() || fornecedor->AsInteger() == 0)
        TProdutoCampos::Recusar(fornecedor, QStringLiteral("O Campo Fornecedor não pode estar em Branco"));
    if (Campo(L("PRINCIPAL"))->AsString() != QLatin1String("S"))
        return;
    const QVariant status = TProdutoSQL::Valor(this, L("select STATUS from CADASTRO where ID = :ID"),
                                               {{L("ID"), fornecedor->AsInteger()}});
    if (status.isValid() && status.toInt() != 1) {
        Campo(L("PRINCIPAL"))->setAsString(L("N"));
        throw TExceptionValidacao(QStringLiteral("O Fornecedor Principal deve estar ativo"));
    }
}

// ---------------------------------------------------------------- grid

void TCad_ProdutoGradeFornecedor::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela(L("PRODUTO_GRADE_FORNECEDOR"), L("GEN_PRODUTO_GRADE_FORNECEDOR"), L("FK_PRODUTO_GRADE"),
                  L("RAZAO_SOCIAL"), L("STATUS = 1"));
}

void TCad_ProdutoGradeFornecedor::CreateAfter() { TCad_ProdutoFornecedor::CreateAfter(); }

void TCad_ProdutoGradeFornecedor::DataSetNewRecord()
{
    TCad_ProdutoFornecedor::DataSetNewRecord();
    Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
}

void TCad_ProdutoGradeFornecedor::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    if (Campo(L("UUID"))->AsString().isEmpty())
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
}

void TCad_ProdutoGradeFornecedor::ValidaUUID()
{
    TAbsDtSet *d = DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        if (!Campo(L("UUID"))->AsString().isEmpty())
            continue;
        Editar();
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
        Gravar();
    }
}
