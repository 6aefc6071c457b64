#include "registry/customers/Cad_ClienteMensalidade.h"

void TCad_ClienteMensalidade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().TableName = QStringLiteral("CADASTRO_MENSALIDADE");
    Def().Generator = QStringLiteral("GEN_CADASTRO_MENSALIDADE");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().SQL_Select = QStringLiteral("select * from CADASTRO_MENSALIDADE where FK_CADASTRO = :ID order by ID");
}
