#include "registry/products/Cad_ProdutoPreco.h"

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/rtl/Format.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Numeric.h"

#include <QScopeGuard>

namespace {

QString L(const char *p) { return QLatin1String(p); }

QString selectPrecos(const char *pTabela, const char *pAlias, const char *pChave, const QString &pImposto)
{
    const QString a = QLatin1String(pAlias);
    return QStringLiteral("select %1.*, TP.DESCRICAO LKP_TABELA, TP.ID LKP_TABELAID, ").arg(a) + pImposto
         + QStringLiteral(" TOTAL_IMPOSTO from %1 %2 inner join TABELA_PRECO TP on (TP.ID = %2.FK_TABELA_PRECO and TP.STATUS = 0) "
                          "where %2.%3 = :%3 order by TP.ID")
               .arg(QLatin1String(pTabela), a, QLatin1String(pChave));
}

// The decimals of automatic prices, when usable (1 to 5).
int casasDecimais()
{
    const int d = GSysCfg() ? GSysCfg()->Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico : 0;
    return d >= 1 && d <= 5 ? d : -1;
}

} // namespace

double TCad_ProdutoPreco::Lucro(double pValor, double pCusto, TPercentualTipo pTipo)
{
    return TPF_Numeric::GetLucro(pValor, pCusto, pTipo);
}

double TCad_ProdutoPreco::Preco(double pCusto, double pLucro, TPercentualTipo pTipo)
{
    return TPF_Numeric::GetValorVenda(pCusto, pLucro, pTipo);
}

void TCad_ProdutoPreco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    if (GSysCfg()) {
        FEmpresa = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        FCliente = GSysCfg()->Geral()->CfgDefault()->ClienteId;
    }
    FTipoPedido = TProdutoSQL::Valor(this, QStringLiteral("select min(ID) from TIPO_PEDIDO where TIPO = 0")).toInt();
    FFinalidade = 1;
    DefinirTabela();
}

// The context values are integers of the configuration: they go into the
// select as numbers, the price as the row's own column.
void TCad_ProdutoPreco::DefinirTabela()
{
    Def().TableName = L("PRODUTO_PRECO");
    Def().Generator = L("GEN_PRODUTO_PRECO");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("FK_PRODUTO"), L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO");
    const QString imposto =
        QStringLiteral("(select R_TOTAL from GET_IMPOSTOS(%1, %2, %3, %4, PP.FK_PRODUTO, PP.VALOR, 1, 0, 0, 0, 0, 0, 0))")
            .arg(FEmpresa)
            .arg(FCliente)
            .arg(FTipoPedido)
            .arg(FFinalidade);
    Def().SQL_Select = selectPrecos("PRODUTO_PRECO", "PP", "FK_PRODUTO", imposto);
    AdicionaLookup(L("TABELA_PRECO"), L("ID"), L("DESCRICAO"), L("FK_TABELA_PRECO"), L("LKP_TABELA"), nx::db::ftString, 80);
    AdicionaLookup(L("TABELA_PRECO"), L("ID"), L("ID"), L("FK_TABELA_PRECO"), L("LKP_TABELAID"), nx::db::ftInteger, 0);
}

void TCad_ProdutoPreco::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *d) {
        d->FieldDefs().Add(QStringLiteral("TOTAL_IMPOSTO"), nx::db::ftFloat);
    };
}

void TCad_ProdutoPreco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("FK_TABELA_PRECO"))->setAsInteger(1);
        Campo(L("TOTAL_IMPOSTO"))->Clear();
    };
    d->BeforeInsert = [this](nx::db::DataSet *) {
        if (FBloqueiaInsert && TProdutoCampos::Navegando(this))
            nx::db::Abort();
    };
    d->BeforePost = [this](nx::db::DataSet *) {
        if (!TProdutoCampos::RegraAtiva(this))
            return;
        nx::db::Field *valor = Campo(L("VALOR"));
        if (!valor->IsNull() && valor->AsString().trimmed().isEmpty())
            valor->setAsInteger(0);
        if (valor->IsNull())
            throw TExceptionValidacao(QStringLiteral("Campo Valor não pode ser nulo !"));
        if (Campo(L("LUCRO"))->IsNull())
            throw TExceptionValidacao(QStringLiteral("Campo Lucro não pode ser nulo !"));
    };
    d->AfterPost = [this](nx::db::DataSet *) { DataSetAfterPost(); };
    for (const char *nome : {"LUCRO", "VALOR"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) {
            DtSet()->FieldOnChangeDefault(f);
            ValorLucroChange(f);
        };
    Campo(L("TOTAL_IMPOSTO"))->OnGetText = [this](nx::db::Field *f, QString &pTexto, bool) {
        if (f->IsNull() || (ZeroSemImposto() && f->AsFloat() == 0))
            pTexto = QStringLiteral("N/A");
        else
            pTexto = nx::rtl::FormatFloat(QStringLiteral("0.00000"), f->AsFloat());
    };
}

TPercentualTipo TCad_ProdutoPreco::GetPercentualTipo()
{
    const QVariant v = TProdutoSQL::Valor(this, QStringLiteral("select first 1 FORMULA_PERCENTUAL from PARAMETROS"));
    return v.isValid() && v.toInt() == 1 ? PerTp_BaseadoPrecoVenda : PerTp_Normal;
}

bool TCad_ProdutoPreco::CustoDoDono(double &pCusto) const
{
    const auto *produto = qobject_cast<const TCad_Produto *>(parent());
    if (!produto)
        return false;
    pCusto = const_cast<TCad_Produto *>(produto)->Campo(L("CUSTO"))->AsFloat();
    return true;
}

double TCad_ProdutoPreco::TotalImposto(int pProdutoId, double pPreco)
{
    return TProdutoSQL::Valor(this,
                              QStringLiteral("select R_TOTAL from GET_IMPOSTOS(:EMPRESA, :CLIENTE, :TIPO_PEDIDO, :FINALIDADE, "
                                             ":PRODUTO, :PRECO, 1, 0, 0, 0, 0, 0, 0)"),
                              {{L("EMPRESA"), FEmpresa},
                               {L("CLIENTE"), FCliente},
                               {L("TIPO_PEDIDO"), FTipoPedido},
                               {L("FINALIDADE"), FFinalidade},
                               {L("PRODUTO"), pProdutoId},
                               {L("PRECO"), pPreco}})
        .toDouble();
}

void TCad_ProdutoPreco::ValorLucroChange(nx::db::Field *Sender)
{
    if (FCalculando || !TProdutoCampos::Navegando(this))
        return;
    Recalcular(Sender->FieldName().compare(L("LUCRO"), Qt::CaseInsensitive) == 0);
}

void TCad_ProdutoPreco::Recalcular(bool pPeloLucro)
{
    double custo = 0;
    if (!CustoDoDono(custo))
        return;
    FCalculando = true;
    auto religar = qScopeGuard([this] { FCalculando = false; });
    const int casas = ArredondaValor() ? casasDecimais() : -1;
    nx::db::Field *valor = Campo(L("VALOR"));
    nx::db::Field *lucro = Campo(L("LUCRO"));
    if (pPeloLucro) {
        if (custo == 0 || lucro->AsFloat() == 0)
            return;
        double preco = Preco(custo, lucro->AsFloat(), GetPercentualTipo());
        if (casas > 0)
            preco = TPF_Numeric::Arredondar(preco, casas, true);
        valor->setAsCurrency(nx::rtl::Currency::fromDouble(preco));
        return;
    }
    if (casas > 0)
        valor->setAsCurrency(nx::rtl::Currency::fromDouble(TPF_Numeric::Arredondar(valor->AsFloat(), casas, true)));
    const double preco = valor->AsFloat();
    if (custo <= 0 && preco > 0)
        lucro->setAsInteger(100);
    else if (custo > 0 && preco > 0)
        lucro->setAsFloat(Lucro(preco, custo, GetPercentualTipo()));
    const int dono = Campo(CampoDono())->AsInteger();
    Campo(L("TOTAL_IMPOSTO"))->setAsFloat(TotalImposto(dono, preco));
}

void TCad_ProdutoPreco::LoadDefault()
{
    FBloqueiaInsert = false;
    auto fim = qScopeGuard([this] {
        DtSet()->First();
        FBloqueiaInsert = true;
    });
    const QList<QVariantList> tabelas =
        TProdutoSQL::Linhas(this, QStringLiteral("SELECT ID FROM TABELA_PRECO WHERE STATUS = 0 ORDER BY ID"));
    for (const QVariantList &t : tabelas) {
        if (DtSet()->Locate(L("FK_TABELA_PRECO"), t.value(0)))
            continue;
        Incluir();
        Campo(L("FK_TABELA_PRECO"))->setAsInteger(t.value(0).toInt());
        Gravar();
    }
}

void TCad_ProdutoPreco::AtualizaValores()
{
    nx::db::DisabledControlsGuard controles(*DtSet());
    DtSet()->First();
    double custo = 0;
    if (!CustoDoDono(custo))
        return;
    const QVariant atualiza = TProdutoSQL::Valor(this, QStringLiteral("select first 1 ATUALIZA_CUSTO from PARAMETROS"));
    const bool mantemLucro = atualiza.isValid() && atualiza.toInt() == 1;
    for (; !DtSet()->Eof(); DtSet()->Next()) {
        TProdutoCampos::GarantirEdicao(this);
        Recalcular(mantemLucro);
        const nx::db::Bookmark marca = DtSet()->GetBookmark();
        DtSet()->Post();
        DtSet()->GotoBookmark(marca);
    }
    DtSet()->First();
}

void TCad_ProdutoPreco::DataSetAfterPost()
{
    if (FAtualizandoDerivadas || !qobject_cast<TCad_Produto *>(parent()))
        return;
    FAtualizandoDerivadas = true;
    auto religar = qScopeGuard([this] { FAtualizandoDerivadas = false; });
    TOtr_ProdutoPrecoAtualiza atualiza(this);
    atualiza.AtualizaProdutoPreco(this);
}

// ---------------------------------------------------------------- grid prices

void TCad_ProdutoGradeValor::DefinirTabela()
{
    Def().TableName = L("PRODUTO_GRADE_VALOR");
    Def().Generator = L("GEN_PRODUTO_GRADE_VALOR");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("FK_PRODUTO_GRADE"), L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO_GRADE");
    const QString imposto =
        QStringLiteral("(select R_TOTAL from GET_IMPOSTOS(%1, %2, %3, %4, GV.FK_PRODUTO_GRADE, GV.VALOR, 1, 0, 0, 0, 0, 0, 0))")
            .arg(FEmpresa)
            .arg(FCliente)
            .arg(FTipoPedido)
            .arg(FFinalidade);
    Def().SQL_Select = selectPrecos("PRODUTO_GRADE_VALOR", "GV", "FK_PRODUTO_GRADE", imposto);
    AdicionaLookup(L("TABELA_PRECO"), L("ID"), L("DESCRICAO"), L("FK_TABELA_PRECO"), L("LKP_TABELA"), nx::db::ftString, 80);
    AdicionaLookup(L("TABELA_PRECO"), L("ID"), L("ID"), L("FK_TABELA_PRECO"), L("LKP_TABELAID"), nx::db::ftInteger, 0);
}

void TCad_ProdutoGradeValor::CreateAfter()
{
    TCad_ProdutoPreco::CreateAfter();
    DtSet()->BeforeDelete = [this](nx::db::DataSet *) {
        if (TProdutoCampos::Navegando(this))
            nx::db::Abort();
    };
}

bool TCad_ProdutoGradeValor::CustoDoDono(double &pCusto) const
{
    const auto *grade = qobject_cast<const TCad_ProdutoGrade *>(parent());
    if (!grade)
        return false;
    pCusto = const_cast<TCad_ProdutoGrade *>(grade)->Campo(L("CUSTO"))->AsFloat();
    return true;
}

// ---------------------------------------------------------------- derived tables

void TOtr_ProdutoPrecoAtualiza::AtualizaProdutoPreco(TCad_ProdutoPreco *pProdutoPreco)
{
    if (!GSysCfg() || !TProdutoCampos::Navegando(pProdutoPreco))
        return;
    TAbsDtSet *d = pProdutoPreco->DtSet();
    const int origem = pProdutoPreco->Campo(L("FK_TABELA_PRECO"))->AsInteger();
    const double precoOrigem = pProdutoPreco->Campo(L("VALOR"))->AsFloat();
    const auto *produto = qobject_cast<TCad_Produto *>(pProdutoPreco->parent());
    const double custo = produto ? const_cast<TCad_Produto *>(produto)->Campo(L("CUSTO"))->AsFloat() : 0;
    const TPercentualTipo formula = pProdutoPreco->GetPercentualTipo();
    const nx::db::Bookmark marca = d->GetBookmark();
    auto voltar = qScopeGuard([d, marca] {
        if (d->BookmarkValid(marca))
            d->GotoBookmark(marca);
    });
    for (const auto &regra : GSysCfg()->ValorVendaList()) {
        if (regra->TabelaOrigemID != origem || regra->TabelaDestinoID == origem)
            continue;
        if (!d->Locate(L("FK_TABELA_PRECO"), regra->TabelaDestinoID))
            continue;
        d->Edit();
        const auto preco = nx::rtl::Currency::fromDouble(precoOrigem * (1 + regra->Percentual / 100));
        pProdutoPreco->Campo(L("VALOR"))->setAsCurrency(preco);
        if (custo <= 0 && preco > nx::rtl::Currency())
            pProdutoPreco->Campo(L("LUCRO"))->setAsInteger(100);
        else if (custo > 0 && preco > nx::rtl::Currency())
            pProdutoPreco->Campo(L("LUCRO"))->setAsFloat(TCad_ProdutoPreco::Lucro(preco.toDouble(), custo, formula));
        d->Post();
    }
}
