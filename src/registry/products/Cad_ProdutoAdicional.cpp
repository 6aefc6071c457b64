#include "registry/products/Cad_ProdutoAdicional.h"

#include "common/Exceptions.h"
#include "common/TipoComumCadastro.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"

namespace {

QString L(const char *p) { return QLatin1String(p); }

// The lookups of the garnish product, the description one apart.
QString colunasLookup(const QString &pDescricao)
{
    return QStringLiteral("pg.DESCRICAO %1, pg.VALOR_NUTRICIONAL LKP_VALOR_NUTRICIONAL, pg.PORCAO_POR_PESSOA "
                          "LKP_PORCAO_POR_PESSOA, pg.TEMPO_PREPARO LKP_TEMPO_PREPARO")
        .arg(pDescricao);
}

bool ehTipo(const nx::db::Field *f) { return f->FieldName().compare(L("TIPO"), Qt::CaseInsensitive) == 0; }

} // namespace

const QStringList &CaptionGuarnicaoTipo()
{
    static const QStringList t{QStringLiteral("Guarnição"), QStringLiteral("Adicional"), QStringLiteral("Montagem"),
                               QStringLiteral("Adicional de Pizza")};
    return t;
}

void TCad_Guarnicao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela(L("PRODUTO_GUARNICOES"), L("GEN_PRODUTO_GUARNICOES_ID"), L("FK_PRODUTO_PRINCIPAL"),
                  L("g.ID, g.FK_PRODUTO_PRINCIPAL, g.FK_PRODUTO_GUARNICAO, g.TIPO, g.VALOR"));
}

void TCad_Guarnicao::DefinirTabela(const QString &pTabela, const QString &pGerador, const QString &pChave,
                                   const QString &pColunas)
{
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), pChave});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = pChave;
    // The kind is the code's own ordinal.
    Def().SQL_Select = QStringLiteral("select %1, %2 from %3 g inner join PRODUTO pg on (pg.ID = g.FK_PRODUTO_GUARNICAO) "
                                      "left join PRODUTO_UNIDADE un on (un.ID = pg.FK_PRODUTO_UNIDADE) "
                                      "where g.%4 = :%4 and g.TIPO = %5 order by g.ID")
                           .arg(pColunas, colunasLookup(CampoDescricao()), pTabela, pChave)
                           .arg(TipoGuarnicao());
    LookupDescricao(PrTp_RevendaRefeicao);
    AdicionaLookup(L("PRODUTO"), L("ID"), L("VALOR_NUTRICIONAL"), L("FK_PRODUTO_GUARNICAO"), L("LKP_VALOR_NUTRICIONAL"),
                   nx::db::ftFloat, 0);
    AdicionaLookup(L("PRODUTO"), L("ID"), L("PORCAO_POR_PESSOA"), L("FK_PRODUTO_GUARNICAO"), L("LKP_PORCAO_POR_PESSOA"),
                   nx::db::ftInteger, 0);
    AdicionaLookup(L("PRODUTO"), L("ID"), L("TEMPO_PREPARO"), L("FK_PRODUTO_GUARNICAO"), L("LKP_TEMPO_PREPARO"),
                   nx::db::ftTime, 0);
}

void TCad_Guarnicao::LookupDescricao(int pTipoProduto)
{
    if (FTipoProdutoLookup >= 0)
        RemoveLookup(L("PRODUTO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO_GUARNICAO"), CampoDescricao());
    FTipoProdutoLookup = pTipoProduto;
    AdicionaLookup(L("PRODUTO"), L("ID"), L("DESCRICAO"), L("FK_PRODUTO_GUARNICAO"), CampoDescricao(), nx::db::ftString,
                   80, QStringLiteral("TIPO = %1").arg(pTipoProduto));
    if (DtSet() && DtSet()->Active())
        DtSet()->DefinirLookups(Def().FieldLookups);
}

void TCad_Guarnicao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    nx::db::Field *tipo = Campo(L("TIPO"));
    tipo->OnGetText = [this](nx::db::Field *f, QString &t, bool exibir) { FieldGetText(f, t, exibir); };
    tipo->OnSetText = [this](nx::db::Field *f, const QString &t) { FieldSetText(f, t); };
    tipo->OnChange = [this](nx::db::Field *f) {
        DtSet()->FieldOnChangeDefault(f);
        FieldChange(f);
    };
}

void TCad_Guarnicao::FieldChange(nx::db::Field *Sender)
{
    if (!ehTipo(Sender) || !TProdutoCampos::Navegando(this))
        return;
    LookupDescricao(Sender->AsInteger() == TpGrn_Guarnicao ? PrTp_RevendaRefeicao : PrTp_RefeicaoIngredientes);
}

void TCad_Guarnicao::FieldGetText(nx::db::Field *Sender, QString &Text, bool)
{
    Text = Sender->IsNull() ? QString() : CaptionGuarnicaoTipo().value(Sender->AsInteger());
}

void TCad_Guarnicao::FieldSetText(nx::db::Field *Sender, const QString &Text)
{
    Sender->setAsInteger(int(CaptionGuarnicaoTipo().indexOf(Text)));
}

void TCad_Guarnicao::DataSetNewRecord() { Campo(L("TIPO"))->setAsInteger(TipoGuarnicao()); }

void TCad_Guarnicao::ExigirGuarnicao()
{
    nx::db::Field *guarnicao = Campo(L("FK_PRODUTO_GUARNICAO"));
    if (guarnicao->IsNull())
        TProdutoCampos::Recusar(guarnicao, QStringLiteral("Indique uma guarnição/adicional !"));
}

void TCad_Guarnicao::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    ExigirGuarnicao();
    // The other rows, read through a clone so the row being posted keeps
    // its buffer; a row being inserted is not among them yet.
    TAbsDtSet *d = DtSet();
    const bool inserindo = d->State() == nx::db::dsInsert;
    const int guarnicao = Campo(L("FK_PRODUTO_GUARNICAO"))->AsInteger();
    const nx::db::Bookmark atual = d->GetBookmark();
    nx::db::DataSet outros;
    outros.CloneCursor(d, true);
    for (outros.First(); !outros.Eof(); outros.Next()) {
        if (!inserindo && outros.GetBookmark() == atual)
            continue;
        const nx::db::Field *g = outros.FieldByName(L("FK_PRODUTO_GUARNICAO"));
        if (!g->IsNull() && g->AsInteger() == guarnicao)
            throw TExceptionValidacao(
                QStringLiteral("Um produto não pode ter a mesma guarnição cadastrada duas ou mais vezes!"));
    }
}

// ---------------------------------------------------------------- grid

void TCad_ProdutoGradeGuarnicao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela(L("PRODUTO_GRADE_GUARNICAO"), L("GEN_PRODUTO_GRADE_GUARNICAO"), L("FK_PRODUTO_GRADE_PRINCIPAL"),
                  L("g.*"));
}

void TCad_ProdutoGradeGuarnicao::CreateAfter()
{
    TCad_Guarnicao::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *) { DataSetNewRecordGrade(); };
    nx::db::Field *atualiza = Campo(L("ATUALIZA_VALOR"));
    atualiza->OnGetText = [this](nx::db::Field *f, QString &t, bool exibir) { FieldGetText(f, t, exibir); };
    atualiza->OnSetText = [this](nx::db::Field *f, const QString &t) { FieldSetText(f, t); };
}

void TCad_ProdutoGradeGuarnicao::DataSetNewRecordGrade()
{
    DataSetNewRecord();
    Campo(L("ATUALIZA_VALOR"))->setAsString(L("N"));
}

void TCad_ProdutoGradeGuarnicao::FieldGetText(nx::db::Field *Sender, QString &Text, bool DisplayText)
{
    if (ehTipo(Sender))
        TCad_Guarnicao::FieldGetText(Sender, Text, DisplayText);
    else
        Text = Sender->AsString() == QLatin1String("S") ? QStringLiteral("Sim")
            : Sender->AsString() == QLatin1String("N") ? QStringLiteral("Não")
                                                       : Sender->AsString();
}

void TCad_ProdutoGradeGuarnicao::FieldSetText(nx::db::Field *Sender, const QString &Text)
{
    if (ehTipo(Sender))
        TCad_Guarnicao::FieldSetText(Sender, Text);
    else if (Text == QStringLiteral("Sim"))
        Sender->setAsString(L("S"));
    else if (Text == QStringLiteral("Não"))
        Sender->setAsString(L("N"));
}

void TCad_ProdutoGradeGuarnicao::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    const TBaseSistema *dono = Mestre();
    const nx::db::Field *refeicao = dono ? dono->DtSet()->FindField(L("TIPO_REFEICAO")) : nullptr;
    const bool pizza = refeicao && !refeicao->IsNull()
        && (refeicao->AsInteger() == TpRf_Pizza || refeicao->AsInteger() == TpRf_PizzaDoce);
    if (pizza && Campo(L("TIPO"))->AsInteger() == TpGrn_Guarnicao)
        TProdutoCampos::Recusar(Campo(L("TIPO")), QStringLiteral("Não pode ser adicionado guarnição para pizza!"));
    ExigirGuarnicao();
}
