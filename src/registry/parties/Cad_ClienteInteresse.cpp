#include "registry/parties/Cad_ClienteInteresse.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCampos.h"
#include "registry/parties/CadastroCodigos.h"

using nx::db::Field;

namespace {

// The values of pCampo in the stored rows of the dataset other than the one
// being edited, read on a copy of its cursor (with its filter) so that the
// current row does not move. The row being inserted is not among them.
QList<QVariant> outrasLinhas(TAbsDtSet *pDtSet, const QString &pCampo)
{
    QList<QVariant> valores;
    const int atual = pDtSet->State() == nx::db::dsEdit ? pDtSet->RecNo() : 0;
    nx::db::DataSet copia;
    copia.CloneCursor(pDtSet, true, true);
    for (copia.First(); !copia.Eof(); copia.Next())
        if (copia.RecNo() != atual)
            valores << copia.FieldByName(pCampo)->AsVariant();
    return valores;
}

} // namespace

std::span<const TOpcaoCodigo> TCad_ClienteInteresse::Tipos()
{
    static constexpr TOpcaoCodigo t[] = {{"0", "Grupo"}, {"1", "SubGrupo"}};
    return t;
}

void TCad_ClienteInteresse::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // A failing read means the database has no such column.
    try {
        TCad_CadastroCampos::ValorSQL(Transaction(),
                                      QStringLiteral("select first 1 ID_ECOMMERCE from CADASTRO_INTERESSES"), {});
        FTemIdEcommerce = true;
    } catch (const std::exception &) {
        FTemIdEcommerce = false;
    }
    Def().TableName = QStringLiteral("CADASTRO_INTERESSES");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_INTERESSES");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().SQL_Select = QStringLiteral("select CADINT.ID, CADINT.TIPO, CADINT.FK_PRODUTO_SUBGRUPO, CADINT.FK_PRODUTO_GRUPO,\r"
                                      "  CADINT.FK_CADASTRO,")
                       + (FTemIdEcommerce ? QStringLiteral(" CADINT.ID_ECOMMERCE,") : QString())
                       + QStringLiteral("\r  (PG.DESCRICAO) LKP_GRUPO, (PSG.DESCRICAO) LKP_SUBGRUPO\r"
                                        "from CADASTRO_INTERESSES CADINT\r"
                                        "inner join CADASTRO CAD on (CAD.ID = CADINT.FK_CADASTRO)\r"
                                        "left join PRODUTO_GRUPO PG on (PG.ID = CADINT.FK_PRODUTO_GRUPO)\r"
                                        "left join PRODUTO_SUBGRUPO PSG on (PSG.ID = CADINT.FK_PRODUTO_SUBGRUPO)\r"
                                        "where CADINT.FK_CADASTRO = :FK_CADASTRO");
    AdicionaLookup(QStringLiteral("PRODUTO_GRUPO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_PRODUTO_GRUPO"), QStringLiteral("LKP_GRUPO"), nx::db::ftString, 50);
    AdicionaLookup(QStringLiteral("PRODUTO_SUBGRUPO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_PRODUTO_SUBGRUPO"), QStringLiteral("LKP_SUBGRUPO"), nx::db::ftString, 50);
}

void TCad_ClienteInteresse::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TCadastroCodigos::Ligar(Campo(QStringLiteral("TIPO")), Tipos());
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    d->BeforePost = [this](nx::db::DataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_ClienteInteresse::DataSetNewRecord(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    Campo(QStringLiteral("FK_PRODUTO_SUBGRUPO"))->Clear();
    if (FTemIdEcommerce)
        Campo(QStringLiteral("ID_ECOMMERCE"))->Clear();
}

void TCad_ClienteInteresse::DataSetBeforePost(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    Field *tipo = Campo(QStringLiteral("TIPO"));
    if (tipo->IsNull())
        throw TExceptionValidacao(QStringLiteral("TIPO não foi infomado!"));
    if (tipo->AsInteger() == 1 && Campo(QStringLiteral("FK_PRODUTO_SUBGRUPO"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Por favor insira um SubGrupo."));
    if (tipo->AsInteger() == 0 && Campo(QStringLiteral("FK_PRODUTO_GRUPO"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Por favor insira um Grupo."));
    if (Duplicado())
        throw TExceptionValidacao(QStringLiteral("Registro já inserido!"));
}

bool TCad_ClienteInteresse::Duplicado()
{
    // A group interest is the same as another with the same group, a
    // subgroup interest as another with the same subgroup.
    const bool subgrupo = Campo(QStringLiteral("TIPO"))->AsInteger() == 1;
    const QString coluna = subgrupo ? QStringLiteral("FK_PRODUTO_SUBGRUPO") : QStringLiteral("FK_PRODUTO_GRUPO");
    const QVariant valor = Campo(coluna)->AsVariant();
    TAbsDtSet *d = DtSet();
    const QList<QVariant> tipos = outrasLinhas(d, QStringLiteral("TIPO"));
    const QList<QVariant> valores = outrasLinhas(d, coluna);
    for (qsizetype i = 0; i < valores.size(); ++i)
        if (!valores[i].isNull() && valores[i] == valor && tipos[i].toInt() == (subgrupo ? 1 : 0))
            return true;
    return false;
}

std::span<const TOpcaoCodigo> TCad_ClienteSerasaValor::Tipos()
{
    static constexpr TOpcaoCodigo t[] = {
        {"0", "Achei Recheque PF e PJ - Informações de cheque"},
        {"1", "Crednet TOP PF - Informações de dívidas e prostestos"},
        {"2", "Crednet TOP PJ - Informações de dívidas e protestos"},
        {"3", "Capacidade Mensal de Pagamento - Apresenta uma sugestão de limite de crédito"},
        {"4", "Limite de Crédito PJ - Apresenta sugestão de limite de crédito"},
        {"5", "Zoom PJ - Informações de inadimplência de CNPJ"},
        {"6", "Anotações SPC Sócio e Administradores - Dividas vencidas dos sócios e administradores"},
        {"7", "Recomenda Crédito PF - O crédito recomendado para o CPF"},
        {"8", "Serasa Score Positivo Empresas TOP Score - Apresenta a capacidade da empresa honrar seus compromissos"},
    };
    return t;
}

void TCad_ClienteSerasaValor::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_SERASA_VENDA");
    DefineChavePrimaria({QStringLiteral("FK_CADASTRO"), QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_SERASA_VENDA");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().SQL_Select = QStringLiteral("select * from CADASTRO_SERASA_VENDA where FK_CADASTRO = :FK_CADASTRO");
}

void TCad_ClienteSerasaValor::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TCadastroCodigos::Ligar(Campo(QStringLiteral("TIPO")), Tipos());
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    d->BeforePost = [this](nx::db::DataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_ClienteSerasaValor::DataSetNewRecord(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    Campo(QStringLiteral("TIPO"))->setAsInteger(0);
    Campo(QStringLiteral("VALOR"))->setAsInteger(0);
}

void TCad_ClienteSerasaValor::DataSetBeforePost(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    const QVariant tipo = Campo(QStringLiteral("TIPO"))->AsVariant();
    for (const QVariant &outro : outrasLinhas(DtSet(), QStringLiteral("TIPO")))
        if (!outro.isNull() && outro.toInt() == tipo.toInt())
            throw TExceptionValidacao(QStringLiteral("Tipo já cadastrado para esse cliente!"));
}
