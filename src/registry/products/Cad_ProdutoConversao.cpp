#include "registry/products/Cad_ProdutoConversao.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Sistema.h"

#include <QScopeGuard>

namespace {

QString L(const char *p) { return QLatin1String(p); }

} // namespace

void TCad_ProdutoConversao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela();
}

void TCad_ProdutoConversao::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_CONVERSAO"), L("GEN_PRODUTO_CONVERSAO"), L("pc.FATOR_CONVERSAO, "));
}

void TCad_ProdutoGradeConversao::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_GRADE_CONVERSAO"), L("GEN_PRODUTO_GRADE_CONVERSAO"), QString());
}

void TCad_ProdutoConversao::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pColunas)
{
    const QString chave = ChaveDono();
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({L("ID"), chave});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = chave;
    Def().SQL_Select = QStringLiteral("select pc.ID, pc.%1, pc.FK_PRODUTO_UNIDADE, pu.SIGLA LKP_PRODUTO_UNIDADE, pc.OPERACAO, "
                                      "pc.FATOR, %2pc.UUID from %3 pc left join PRODUTO_UNIDADE pu on pu.ID = pc.FK_PRODUTO_UNIDADE "
                                      "where pc.%1 = :%1 order by pc.ID")
                           .arg(chave, pColunas, pTabela);
    AdicionaLookup(L("PRODUTO_UNIDADE"), L("ID"), L("SIGLA"), L("FK_PRODUTO_UNIDADE"), L("LKP_PRODUTO_UNIDADE"),
                   nx::db::ftString, 6);
    AdicionaLookup(L("PRODUTO_UNIDADE"), L("SIGLA"), L("ID"), L("LKP_PRODUTO_UNIDADE"), L("FK_PRODUTO_UNIDADE"),
                   nx::db::ftInteger, 0);
}

void TCad_ProdutoConversao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *) {
        Campo(L("FATOR"))->setAsInteger(1);
        Campo(L("OPERACAO"))->setAsInteger(TpFatorMultiplicacao);
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
    };
    d->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    TProdutoCampos::LigarLista(Campo(L("OPERACAO")), TProdutoTextos::FatorConversao());
}

int TCad_ProdutoConversao::GetUnidade(const QString &pUn)
{
    const QVariant id =
        TProdutoSQL::Valor(this, QStringLiteral("select ID from PRODUTO_UNIDADE where SIGLA = :SIGLA"), {{L("SIGLA"), pUn}});
    if (id.isValid())
        return id.toInt();
    const int novo = int(DefTabela().DataBase->GetAutoIncrement(L("GEN_PRODUTO_UNIDADE_ID"), Transaction()));
    TProdutoSQL::Executar(this, QStringLiteral("INSERT INTO PRODUTO_UNIDADE (ID,DESCRICAO,SIGLA) VALUES (:ID,:DESCRICAO,:SIGLA)"),
                          {{L("ID"), novo}, {L("DESCRICAO"), pUn}, {L("SIGLA"), pUn}});
    return novo;
}

int TCad_ProdutoGradeConversao::OutrasGravadas(int pUnidade, int pId)
{
    TBaseSistema *dono = Mestre();
    if (!dono)
        return 0;
    return TProdutoSQL::Valor(this,
                              QStringLiteral("select COUNT(ID) from PRODUTO_GRADE_CONVERSAO where FK_PRODUTO_GRADE = :GRADE "
                                             "and FK_PRODUTO_UNIDADE = :UNIDADE and ID <> :ID"),
                              {{L("GRADE"), dono->Campo(L("ID"))->AsInteger()}, {L("UNIDADE"), pUnidade}, {L("ID"), pId}})
        .toInt();
}

void TCad_ProdutoConversao::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    TAbsDtSet *d = DtSet();
    if (Campo(L("UUID"))->IsNull())
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
    if (Campo(L("FATOR"))->AsFloat() <= 0)
        throw TExceptionValidacao(QStringLiteral("Fator deve ser maior do que 0!"));
    if (Campo(L("FK_PRODUTO_UNIDADE"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Unidade deve ser preenchida!"));
    const int unidade = Campo(L("FK_PRODUTO_UNIDADE"))->AsInteger();
    const QString repetida = QStringLiteral("Já existe uma conversão para esta unidade!");
    if (TBaseSistema *dono = Mestre()) {
        const nx::db::Field *segunda = dono->DtSet()->FindField(L("FK_PRODUTO_UNIDADE_2"));
        if (segunda && !segunda->IsNull() && segunda->AsInteger() == unidade)
            throw TExceptionValidacao(repetida);
    }
    // The other listed rows, read through a clone so the row being posted
    // keeps its buffer; a row being inserted is not among them yet.
    const bool inserindo = d->State() == nx::db::dsInsert;
    const nx::db::Bookmark atual = d->GetBookmark();
    int iguais = 0;
    nx::db::DataSet outros;
    outros.CloneCursor(d, true);
    for (outros.First(); !outros.Eof(); outros.Next()) {
        if (!inserindo && outros.GetBookmark() == atual)
            continue;
        const nx::db::Field *u = outros.FieldByName(L("FK_PRODUTO_UNIDADE"));
        if (!u->IsNull() && u->AsInteger() == unidade)
            ++iguais;
    }
    if (iguais > 0 || OutrasGravadas(unidade, Campo(L("ID"))->AsInteger()) > 0)
        throw TExceptionValidacao(repetida);
}
