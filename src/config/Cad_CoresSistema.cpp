#include "config/Cad_CoresSistema.h"

#include "config/Cfg_CoresSistema.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"

namespace {

void conectar(TAbsDtSet *pDs, bool pMenuDinamico)
{
    for (const char *nome : {"TIPO", "MODELO_NAVEGACAO", "MENU_DINAMICO"}) {
        nx::db::Field *f = pDs->FindField(QString::fromLatin1(nome));
        if (!f)
            continue;
        f->OnGetText = [](nx::db::Field *s, QString &pTexto, bool) {
            pTexto = TCfg_CoresSistema::GetText(s->FieldName(), s->AsVariant());
        };
        f->OnSetText = [](nx::db::Field *s, const QString &pTexto) {
            s->setAsInteger(TCfg_CoresSistema::SetText(s->FieldName(), pTexto));
        };
    }
    pDs->OnNewRecord = [pMenuDinamico](nx::db::DataSet *d) {
        d->FieldByName(QStringLiteral("MODELO_NAVEGACAO"))->setAsInteger(0);
        d->FieldByName(QStringLiteral("TIPO"))->setAsInteger(0);
        d->FieldByName(QStringLiteral("NOME_TEMA_AVANCADO"))->setAsString(QStringLiteral("Windows"));
        if (pMenuDinamico)
            d->FieldByName(QStringLiteral("MENU_DINAMICO"))->setAsInteger(0);
    };
}

} // namespace

void TCad_CoresSistemaUsuario::CreateBefore()
{
    Def().TableName = QStringLiteral("SYS_CORES");
    Def().Generator = QStringLiteral("GEN_SYS_CORES_ID");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_USUARIO");
    Def().SQL_Select = QStringLiteral("select * from SYS_CORES where FK_USUARIO = :FK_USUARIO");
    TBaseSistema::CreateBefore();
}

void TCad_CoresSistemaUsuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    conectar(DtSet(), true);
}

void TCad_CoresSistemaParametros::CreateBefore()
{
    Def().TableName = QStringLiteral("SYS_CORES_PARAMETROS");
    Def().Generator = QStringLiteral("GEN_SYS_CORES_PARAMETROS_ID");
    Def().GeneratorField = QStringLiteral("ID");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_PARAMETROS");
    Def().SQL_Select = QStringLiteral("select * from SYS_CORES_PARAMETROS");
    TBaseSistema::CreateBefore();
}

void TCad_CoresSistemaParametros::CreateAfter()
{
    TBaseSistema::CreateAfter();
    conectar(DtSet(), false);
}
