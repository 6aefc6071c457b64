#include "registry/products/Cad_ProdutoKit.h"

#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "data/AbsDataBase.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"
#include "registry/products/Cad_ProdutoCodigoBarra.h"
#include "registry/products/ProdutoComum.h"

#include <QScopeGuard>

using nx::db::ftFloat;
using nx::db::ftInteger;
using nx::db::ftString;

namespace {

QString L(const char *p) { return QLatin1String(p); }

const QString &mensagemItemSite()
{
    static const QString m = QStringLiteral("Para utilizar na Loja Virtual os itens também devem estar Habilitados como "
                                            "'Utiliza na Loja Virtual'.");
    return m;
}

const QString &mensagemJaKit()
{
    static const QString m = QStringLiteral("Produto já cadastrado como Kit.");
    return m;
}

bool produtoNoSite(const TBase *pObjeto, int pProduto)
{
    return TProdutoSQL::Valor(pObjeto, QStringLiteral("select SITE_UTILIZA from PRODUTO where ID = :ID"), {{L("ID"), pProduto}})
               .toString()
        == QLatin1String("S");
}

} // namespace

// ---------------------------------------------------------------- kit

void TCad_ProdutoKit::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_KIT");
    Def().Generator = L("GEN_PRODUTO_KIT");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().SQL_Select = QStringLiteral(
        "select KIT.ID, KIT.DESCRICAO, KIT.FK_PRODUTO, KIT.SITE_UTILIZA, KIT.VALOR_UNITARIO, PROD.DESCRICAO LKP_DESCRICAO, "
        "CB.CODIGO_BARRA LKP_CODIGO_BARRA from PRODUTO_KIT KIT "
        "left join PRODUTO PROD on PROD.ID = KIT.FK_PRODUTO and PROD.TIPO not in (6, 16) "
        "left join (select FK_PRODUTO, max(CODIGO_BARRA) CODIGO_BARRA from PRODUTO_CODIGO_BARRA group by FK_PRODUTO) CB "
        "on CB.FK_PRODUTO = KIT.FK_PRODUTO where KIT.ID = :ID");
    AdicionaLookup(L("PRODUTO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO"), L("LKP_DESCRICAO"), ftString, 150,
                   L("NOT TIPO IN(6,16)"));
    AdicionaLookup(L("PRODUTO_CODIGO_BARRA"), L("FK_PRODUTO"), L("Max(CODIGO_BARRA)"), L("FK_PRODUTO"), L("LKP_CODIGO_BARRA"),
                   ftString, 50);
}

void TCad_ProdutoKit::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) { Campo(L("SITE_UTILIZA"))->setAsString(L("N")); };
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    Campo(L("FK_PRODUTO"))->OnChange = [this](nx::db::Field *f) { DtSet()->FieldOnChangeDefault(f); };
    TProdutoCampos::LigarSimNao(Campo(L("SITE_UTILIZA")));
}

void TCad_ProdutoKit::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    if (TProdutoCampos::Vazio(Campo(L("FK_PRODUTO"))))
        TProdutoCampos::Recusar(Campo(L("FK_PRODUTO")), QStringLiteral("Selecione o Produto que será cadastrado!"));
    if (TProdutoCampos::Vazio(Campo(L("DESCRICAO"))))
        TProdutoCampos::Recusar(Campo(L("DESCRICAO")), QStringLiteral("Digite a Descrição!"));
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 1 from PRODUTO_KIT where DESCRICAO = :DESCRICAO and ID <> :ID"),
                           {{L("DESCRICAO"), Campo(L("DESCRICAO"))->AsString()}, {L("ID"), Campo(L("ID"))->AsInteger()}})
            .isValid())
        throw TExceptionValidacao(QStringLiteral("Descrição já cadastrada!"));
    if (Campo(L("SITE_UTILIZA"))->AsString() == QLatin1String("S"))
        ValidarLojaVirtual();
}

void TCad_ProdutoKit::ValidarLojaVirtual()
{
    if (!GSysCfg() || !GSysCfg()->Geral()->Venda()->LancarItensKitVenda)
        throw TExceptionValidacao(QStringLiteral("Necessário Habilitar o parametro:\r\n"
                                                 "Geral > Pedido de Venda > 33 - Lançar itens do Kit"));
    const int produto = Campo(L("FK_PRODUTO"))->AsInteger();
    const QVariantMap valores{{L("PRODUTO"), produto}, {L("ID"), Campo(L("ID"))->AsInteger()}};
    if (!produtoNoSite(this, produto))
        throw TExceptionValidacao(mensagemItemSite());
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 1 from PRODUTO_KIT where FK_PRODUTO = :PRODUTO and ID <> :ID"),
                           valores)
            .isValid())
        throw TExceptionValidacao(mensagemJaKit());
    if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 1 from PRODUTO_KIT_ITEM where FK_PRODUTO = :PRODUTO"), valores)
            .isValid())
        throw TExceptionValidacao(QStringLiteral("Produto já cadastrado como item de Kit."));
    if (TProdutoSQL::Valor(this,
                           QStringLiteral("select first 1 1 from RDB$DATABASE where exists (select 1 from PRODUTO_CTL_EST "
                                          "where FK_PRODUTO_MASTER = :PRODUTO) or exists (select 1 from PRODUTO_CTL_EST_ITEM "
                                          "where FK_PRODUTO = :PRODUTO)"),
                           valores)
            .isValid())
        throw TExceptionValidacao(QStringLiteral("Para utilizar na Loja Virtual o produto não pode ter estoque unificado."));
    for (QObject *filho : children()) {
        auto *itens = qobject_cast<TCad_ProdutoKitItem *>(filho);
        if (!itens)
            continue;
        TAbsDtSet *d = itens->DtSet();
        nx::db::DisabledControlsGuard controles(*d);
        for (d->First(); !d->Eof(); d->Next()) {
            const int item = itens->Campo(L("FK_PRODUTO"))->AsInteger();
            if (!produtoNoSite(this, item))
                throw TExceptionValidacao(mensagemItemSite());
            if (TProdutoSQL::Valor(this, QStringLiteral("select first 1 1 from PRODUTO_KIT where FK_PRODUTO = :PRODUTO"),
                                   {{L("PRODUTO"), item}})
                    .isValid())
                throw TExceptionValidacao(mensagemJaKit());
        }
    }
}

// ---------------------------------------------------------------- items

void TCad_ProdutoKitItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = L("PRODUTO_KIT_ITEM");
    Def().Generator = L("GEN_PRODUTO_KIT_ITEM");
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = L("FK_PRODUTO_KIT");
    Def().SQL_Select = QStringLiteral(
        "select KIT.*, PROD.DESCRICAO LKP_PRODUTO, CB.CODIGO_BARRA LKP_CODIGO_BARRA, "
        "(KIT.QUANTIDADE * KIT.VALOR_UNITARIO) VALOR_PRODUTO, PROD.STATUS LKP_PRODUTO_STATUS from PRODUTO_KIT_ITEM KIT "
        "inner join PRODUTO PROD on PROD.ID = KIT.FK_PRODUTO "
        "left join (select FK_PRODUTO, max(CODIGO_BARRA) CODIGO_BARRA from PRODUTO_CODIGO_BARRA group by FK_PRODUTO) CB "
        "on CB.FK_PRODUTO = KIT.FK_PRODUTO where KIT.FK_PRODUTO_KIT = :FK_PRODUTO_KIT order by KIT.ID");
    AdicionaLookup(L("PRODUTO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO"), L("LKP_PRODUTO"), ftString, 150);
    AdicionaLookup(L("PRODUTO"), L("ID"), L("STATUS"), L("FK_PRODUTO"), L("LKP_PRODUTO_STATUS"), ftInteger, 0);
    AdicionaLookup(L("PRODUTO_CODIGO_BARRA"), L("CODIGO_BARRA"), L("FK_PRODUTO"), L("LKP_CODIGO_BARRA"), L("FK_PRODUTO"),
                   ftInteger, 0);
}

void TCad_ProdutoKitItem::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *d) {
        if (d->FieldDefs().IndexOf(QStringLiteral("VALOR_PRODUTO")) < 0)
            d->FieldDefs().Add(QStringLiteral("VALOR_PRODUTO"), ftFloat);
        if (d->FieldDefs().IndexOf(QStringLiteral("LKP_CODIGO_BARRA")) < 0)
            d->FieldDefs().Add(QStringLiteral("LKP_CODIGO_BARRA"), ftString, 50);
    };
}

void TCad_ProdutoKitItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    d->OnCalcReg = [this](TOperadorMatematico pOperador) { TotalDoKit(pOperador); };
    for (const char *nome : {"FK_PRODUTO", "LKP_CODIGO_BARRA", "QUANTIDADE", "VALOR_UNITARIO"})
        Campo(L(nome))->OnChange = [this](nx::db::Field *f) { FieldChange(f); };
}

TCad_ProdutoKit *TCad_ProdutoKitItem::Kit() const { return qobject_cast<TCad_ProdutoKit *>(parent()); }

void TCad_ProdutoKitItem::TotalDoKit(int pOperador)
{
    TCad_ProdutoKit *kit = Kit();
    if (!kit)
        return;
    if (pOperador != Soma && pOperador != Subtrai)
        throw TExceptionErroInterno::CreateErroInterno(ErrIntMsg_RecursoNaoDisponivel);
    TProdutoCampos::GarantirEdicao(kit);
    const nx::rtl::Currency item = Campo(L("VALOR_PRODUTO"))->AsCurrency();
    if (item == nx::rtl::Currency())
        return;
    nx::db::Field *total = kit->Campo(L("VALOR_UNITARIO"));
    total->setAsCurrency(pOperador == Soma ? total->AsCurrency() + item : total->AsCurrency() - item);
}

void TCad_ProdutoKitItem::DataSetNewRecord()
{
    if (TCad_ProdutoKit *kit = Kit(); kit && TProdutoCampos::Vazio(kit->Campo(L("FK_PRODUTO"))))
        TProdutoCampos::Recusar(kit->Campo(L("FK_PRODUTO")), QStringLiteral("Insira o produto do Kit!"));
}

void TCad_ProdutoKitItem::FieldChange(nx::db::Field *Sender)
{
    if (!TProdutoCampos::Navegando(this))
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == QLatin1String("FK_PRODUTO")) {
        DtSet()->FieldOnChangeDefault(Sender);
        nx::db::Field *barras = Campo(L("LKP_CODIGO_BARRA"));
        const auto evento = barras->OnChange;
        barras->OnChange = nullptr;
        auto religar = qScopeGuard([barras, evento] { barras->OnChange = evento; });
        if (TProdutoCampos::Vazio(barras) && !Sender->IsNull())
            barras->setAsVariant(TProdutoSQL::Valor(this,
                                                    QStringLiteral("select First 1 CODIGO_BARRA from PRODUTO_CODIGO_BARRA "
                                                                   "where FK_PRODUTO = :ID and COD_BAR_CAIXA = 'N' order by ID"),
                                                    {{L("ID"), Sender->AsInteger()}}));
        if (!Sender->IsNull())
            Campo(L("VALOR_UNITARIO"))
                ->setAsVariant(TProdutoSQL::Valor(this, QStringLiteral("select CUSTO from PRODUTO where ID = :ID"),
                                                  {{L("ID"), Sender->AsInteger()}}));
    } else if (nome == QLatin1String("LKP_CODIGO_BARRA")) {
        DtSet()->FieldOnChangeDefault(Sender);
    } else {
        const nx::rtl::Currency valor = Campo(L("VALOR_UNITARIO"))->AsCurrency();
        const double quantidade = Campo(L("QUANTIDADE"))->AsFloat();
        Campo(L("VALOR_PRODUTO"))
            ->setAsCurrency(quantidade != 0 && valor != nx::rtl::Currency() ? valor.mul(nx::rtl::Currency::fromDouble(quantidade), nx::rtl::RoundingMode::HalfAwayFromZero) : nx::rtl::Currency());
    }
}

void TCad_ProdutoKitItem::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    if (TProdutoCampos::Vazio(Campo(L("FK_PRODUTO"))))
        TProdutoCampos::Recusar(Campo(L("FK_PRODUTO")), QStringLiteral("Selecione o Produto que será cadastrado nos itens!"));
    if (GSysCfg() && GSysCfg()->Geral()->Venda()->UtilizaCodigoPacote) {
        const T_ProdutoCaixaResult caixa = T_ProdutoCaixaUtil::Execute(Campo(L("LKP_CODIGO_BARRA"))->AsString(),
                                                                        DefTabela().DataBase);
        if (!caixa.FCodigoBarra.isEmpty()) {
            Campo(L("LKP_CODIGO_BARRA"))->setAsString(caixa.FCodigoBarra);
            const double quantidade = Campo(L("QUANTIDADE"))->AsFloat();
            if (quantidade > 0)
                Campo(L("QUANTIDADE"))->setAsFloat(T_ProdutoCaixaUtil::Quantidade(caixa, quantidade));
        }
    }
    if (Campo(L("QUANTIDADE"))->IsNull() || Campo(L("QUANTIDADE"))->AsFloat() <= 0)
        TProdutoCampos::Recusar(Campo(L("QUANTIDADE")), QStringLiteral("Digite pelo menos 1 na Quantidade!"));
    if (TCad_ProdutoKit *kit = Kit(); kit && kit->Campo(L("FK_PRODUTO"))->AsInteger() == Campo(L("FK_PRODUTO"))->AsInteger())
        TProdutoCampos::Recusar(Campo(L("FK_PRODUTO")), QStringLiteral("O produto do Itens deve ser diferente do Kit!"));
}
