#include "registry/products/Cad_CodigoBeneficio.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Sistema.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

namespace {

QString L(const char *p) { return QLatin1String(p); }

// A text of the list stores its position, any other -1; empty stores null.
void ligarIndice(nx::db::Field *pCampo, const QStringList &pTextos)
{
    pCampo->OnGetText = [pTextos](nx::db::Field *f, QString &pTexto, bool) {
        pTexto = f->IsNull() ? QString() : pTextos.value(f->AsInteger());
    };
    pCampo->OnSetText = [pTextos](nx::db::Field *f, const QString &pTexto) {
        if (pTexto.isEmpty())
            f->Clear();
        else
            f->setAsInteger(int(pTextos.indexOf(pTexto)));
    };
}

} // namespace

void TCad_CodigoBeneficio::CreateBefore()
{
    TBaseSistemaTerceiroNivel::CreateBefore();
    DefinirTabela();
}

void TCad_CodigoBeneficio::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_CODIGO_BENEFICO"), L("GEN_PRODUTO_CODIGO_BENEFICO"), L("FK_PRODUTO"));
}

void TCad_CodigoBeneficioGrade::DefinirTabela()
{
    DefinirTabelaDe(L("PRODUTO_COD_BEN_GRADE"), L("GEN_PRODUTO_COD_BEN_GRADE"), L("FK_PRODUTO_GRADE"));
}

void TCad_CodigoBeneficio::DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pChaveDono)
{
    const QString chave = ChaveFiscal();
    Def().TableName = pTabela;
    Def().Generator = pGerador;
    Def().GeneratorField = L("ID");
    DefineChavePrimaria({chave, L("ID")});
    Def().FieldKeyMaster = L("ID");
    Def().FieldKeyDetail = chave;
    Def().SQL_Select = QStringLiteral("select CB.*, fis.%4 LKP_DONO from %1 CB inner join %2 fis on fis.ID = CB.%3 "
                                      "where fis.%4 = :%4 order by CB.ID")
                           .arg(pTabela, TabelaFiscal(), chave, pChaveDono);
}

void TCad_CodigoBeneficio::CreateAfter()
{
    TBaseSistemaTerceiroNivel::CreateAfter();
    DtSet()->BeforePost = [this](nx::db::DataSet *) { DataSetBeforePost(); };
    ligarIndice(Campo(L("TIPO")), TProdutoTextos::BeneficioTipo());
    // The tax engine reads the principal code as 'S'.
    TProdutoCampos::LigarSimNao(Campo(L("PRINCIPAL")));
    OnBeforeSendDB = [this](QObject *) { ProdutoDasLinhas(); };
}

void TCad_CodigoBeneficio::ProdutoDasLinhas()
{
    TBaseSistema *fiscal = Mestre();
    auto *produto = fiscal ? qobject_cast<TBaseSistema *>(fiscal->parent()) : nullptr;
    nx::db::Field *coluna = DtSet()->FindField(L("FK_PRODUTO"));
    if (!produto || !coluna)
        return;
    const QVariant id = produto->Campo(L("ID"))->AsVariant();
    TAbsDtSet *d = DtSet();
    const TDtSetStatus antes = d->Status();
    d->setStatus(DtSetSt_Handling);
    auto voltar = qScopeGuard([d, antes] { d->setStatus(antes); });
    for (d->First(); !d->Eof(); d->Next())
        if (coluna->IsNull()) {
            d->Edit();
            coluna->setAsVariant(id);
            d->Post();
        }
}

void TCad_CodigoBeneficio::DtSetNewRecord(nx::db::DataSet *pDataSet)
{
    TBaseSistemaTerceiroNivel::DtSetNewRecord(pDataSet);
    Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
}

void TCad_CodigoBeneficio::DataSetBeforePost()
{
    if (!TProdutoCampos::RegraAtiva(this))
        return;
    if (TProdutoCampos::Vazio(Campo(L("CBENEF"))))
        throw TExceptionValidacao(QStringLiteral("Preencha o código"));
    if (Campo(L("UUID"))->IsNull())
        Campo(L("UUID"))->setAsString(TPF_Sistema::GetUID(true));
}

void TCad_CodigoBeneficio::Validar(int pCadastroFiscalId)
{
    TAbsDtSet *d = DtSet();
    const QString filtro = d->Filter();
    const bool filtrado = d->Filtered();
    const nx::db::Bookmark posicao = d->GetBookmark();
    d->DisableControls();
    auto restaurar = qScopeGuard([=] {
        d->setFilter(filtro);
        d->setFiltered(filtrado);
        if (d->BookmarkValid(posicao))
            d->GotoBookmark(posicao);
        d->EnableControls();
    });
    const QString grupo =
        TProdutoSQL::Valor(this,
                           QStringLiteral("select G.DESCRICAO from %1 F join PRODUTO_FISCAL_GRUPO G on G.ID = "
                                          "F.FK_PRODUTO_FISCAL_GRUPO where F.ID = :ID")
                               .arg(TabelaFiscal()),
                           {{L("ID"), pCadastroFiscalId}})
            .toString();
    d->setFilter(QStringLiteral("(RegSt <> 3) AND %1 = %2").arg(ChaveFiscal()).arg(pCadastroFiscalId));
    d->setFiltered(true);
    const QStringList &tipos = TProdutoTextos::BeneficioTipo();
    const QString noGrupo = QStringLiteral(" no grupo fiscal ") + grupo;
    for (int tipo = 0; tipo < 3; ++tipo) {
        int linhas = 0, principais = 0;
        for (d->First(); !d->Eof(); d->Next())
            if (Campo(L("TIPO"))->AsInteger() == tipo) {
                ++linhas;
                principais += Campo(L("PRINCIPAL"))->AsString() == QLatin1String("S") ? 1 : 0;
            }
        if (linhas > 0 && principais == 0)
            throw TExceptionValidacao(QStringLiteral("É necessário existir um codigo principal para o tipo ") + tipos[tipo]
                                      + noGrupo);
        if (principais > 1)
            throw TExceptionValidacao(QStringLiteral("Só é possível marcar um código como principal para o tipo ") + tipos[tipo]
                                      + noGrupo);
    }
    QSet<QPair<QString, int>> vistos;
    for (d->First(); !d->Eof(); d->Next()) {
        const QPair<QString, int> par{Campo(L("CBENEF"))->AsString(), Campo(L("TIPO"))->AsInteger()};
        if (vistos.contains(par))
            throw TExceptionValidacao(QStringLiteral("Codigo ") + par.first + QStringLiteral(" duplicado para o tipo ")
                                      + tipos.value(par.second) + noGrupo);
        vistos.insert(par);
    }
}
