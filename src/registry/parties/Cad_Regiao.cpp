#include "registry/parties/Cad_Regiao.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"

using nx::db::Field;

void TCad_MacroRegiao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("REGIAO");
    Def().Generator = QStringLiteral("GEN_REGIAO");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select r1.*, (r2.DESCRICAO)LKP_REGIAO from REGIAO r1\r"
                                      "left join REGIAO r2 on (r1.fk_grupo_superior = r2.ID)\r"
                                      "Where r1.ID = :id");
    AdicionaLookup(QStringLiteral("REGIAO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_GRUPO_SUPERIOR"), QStringLiteral("LKP_REGIAO"), nx::db::ftString, 80);
}

void TCad_MacroRegiao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](nx::db::DataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    d->BeforePost = [this](nx::db::DataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_MacroRegiao::DataSetNewRecord(nx::db::DataSet *pDataSet) { Q_UNUSED(pDataSet); }

void TCad_MacroRegiao::DataSetBeforePost(nx::db::DataSet *pDataSet)
{
    Q_UNUSED(pDataSet);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Field *descricao = Campo(QStringLiteral("DESCRICAO"));
    if (descricao->IsNull() || descricao->AsString().isEmpty()) {
        descricao->FocusControl();
        throw TExceptionValidacao(QStringLiteral("Campo Descrição não pode estar vazio!"));
    }
}

void TCad_Regiao_Niv3::CreateBefore()
{
    TCad_MacroRegiao::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("REGIAO");
    Def().Generator = QStringLiteral("GEN_REGIAO");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_GRUPO_SUPERIOR");
    Def().SQL_Select = QStringLiteral("select r1.*, (r2.descricao)LKP_REGIAO ,(r2.id)LKP_ID from REGIAO r1\r"
                                      "left join REGIAO r2 on (r2.fk_grupo_superior = r1.id)\r"
                                      "Where r1.FK_GRUPO_SUPERIOR = :ID");
}

void TCad_Regiao_Niv3::DataSetNewRecord(nx::db::DataSet *pDataSet)
{
    TCad_MacroRegiao::DataSetNewRecord(pDataSet);
    Campo(QStringLiteral("NIVEL"))->setAsInteger(3);
}

void TCad_Regiao_Niv3::DataSetBeforePost(nx::db::DataSet *pDataSet)
{
    TCad_MacroRegiao::DataSetBeforePost(pDataSet);
    // A new row gets its key from the generator only when it is sent.
    const bool semChave = Campo(QStringLiteral("ID"))->IsNull() && DtSet()->RegStatus() != RegSt_Inserting
                          && DtSet()->State() != nx::db::dsInsert;
    if (Campo(QStringLiteral("DESCRICAO"))->IsNull() || semChave)
        throw TExceptionValidacao(QStringLiteral("Informe uma SubMicro Região !"));
}
