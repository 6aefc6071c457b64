#include "registry/parties/Cad_CadastroStatusLog.h"

#include "common/DadosGerais.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCodigos.h"

#include <QDateTime>

using nx::db::Field;

void TCad_Cadastro_Status_Log::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    Def().TableName = QStringLiteral("CADASTRO_STATUS_LOG");
    Def().Generator = QStringLiteral("GEN_CADASTRO_STATUS_LOG");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select \r    CSL.*\r   ,CSM.DESCRICAO LKP_MOTIVO\r   ,Cast(CSL.DATAHORA as "
                                      "DATE)DATA\r   ,Cast(substring(CSL.OBS from 1 for 200) as "
                                      "varchar(200))OBS_RESUMIDO\r   ,USU.NOME USUARIO\rfrom CADASTRO_STATUS_LOG "
                                      "CSL\rleft join CADASTRO_STATUS_MOTIVO CSM on (CSM.ID = CSL.FK_MOTIVO)\rleft join "
                                      "SYS_USUARIO            USU on (USU.ID = CSL.FK_SYS_USUARIO)\rwhere "
                                      "CSL.FK_CADASTRO = :FK_CADASTRO");
    AdicionaLookup(QStringLiteral("CADASTRO_STATUS_MOTIVO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_MOTIVO"), QStringLiteral("LKP_MOTIVO"), nx::db::ftString, 80);
    AdicionaLookup(QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                   QStringLiteral("FK_SYS_USUARIO"), QStringLiteral("USUARIO"), nx::db::ftString, 30);
}

void TCad_Cadastro_Status_Log::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](nx::db::DataSet *pDs) {
        pDs->FieldDefs().Add(QStringLiteral("OBS_RESUMIDO"), nx::db::ftString, 200);
        pDs->FieldDefs().Add(QStringLiteral("DATA"), nx::db::ftDate);
    };
}

void TCad_Cadastro_Status_Log::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this, anterior = d->OnNewRecord](nx::db::DataSet *pDs) {
        if (anterior)
            anterior(pDs);
        DataSetNewRecord(pDs);
    };
    // The log validates nothing of its own.
    LoadFromDB({0});
    for (const char *nome : {"STATUS_ATERIOR", "STATUS_NOVO"}) {
        Field *f = Campo(QString::fromLatin1(nome));
        f->OnGetText = [this](Field *s, QString &t, bool d) { FieldGetText(s, t, d); };
        f->OnSetText = [this](Field *s, const QString &t) { FieldSetText(s, t); };
    }
}

void TCad_Cadastro_Status_Log::DataSetNewRecord(nx::db::DataSet *)
{
    Campo(QStringLiteral("FK_SYS_USUARIO"))->setAsInteger(DadosGerais ? DadosGerais->UsuarioAtual().ID : 0);
    Campo(QStringLiteral("DATAHORA"))->setAsDateTime(QDateTime::currentDateTime());
}

void TCad_Cadastro_Status_Log::FieldGetText(Field *Sender, QString &Text, bool)
{
    // A missing status reads as the first of the list.
    const int valor = Sender->IsNull() ? 0 : Sender->AsInteger();
    Text = TCadastroCodigos::Status().value(valor);
}

void TCad_Cadastro_Status_Log::FieldSetText(Field *Sender, const QString &Text)
{
    if (Text.isEmpty())
        Sender->Clear();
    else
        Sender->setAsInteger(int(TCadastroCodigos::Status().indexOf(Text)));
}

// ---------------------------------------------------------------------------

QString TCns_MotivoInativar::RetornaSQL()
{
    QString sql = QStringLiteral("Select\r CS.ID,\r CS.DATAHORA,\r CS.STATUS_ATERIOR,\r CS.STATUS_NOVO,\r "
                                 "(CSM.DESCRICAO)MOTIVO,\r Cast(CS.DATAHORA as DATE)DATA,\r Cast(substring(CS.OBS from 1 "
                                 "for 200) as varchar(200))OBS,\r USU.NOME USUARIO\rfrom CADASTRO_STATUS_LOG CS\rleft "
                                 "join CADASTRO_STATUS_MOTIVO CSM on (CSM.ID = CS.FK_MOTIVO)\rleft join SYS_USUARIO     "
                                 "       USU on (USU.ID = CS.FK_SYS_USUARIO)\r");
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rWhere ") + filtro;
    return sql + QStringLiteral("\rOrder By CS.DATAHORA DESC, CS.ID DESC");
}

QString TCns_MotivoInativar::RetornaFiltro()
{
    FFiltro = TSQLFiltro{};
    if (Cadastro != 0)
        TPF_DataBase::Filtro(FFiltro, QStringLiteral("CS.FK_CADASTRO = ") + FFiltro.Parametro(Cadastro));
    return FFiltro.Texto;
}

void TCns_MotivoInativar::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    for (const char *nome : {"STATUS_ATERIOR", "STATUS_NOVO"})
        if (Field *f = DtSet()->FindField(QString::fromLatin1(nome)))
            f->OnGetText = [](Field *s, QString &t, bool) {
                t = s->IsNull() ? QString() : TCadastroCodigos::Status().value(s->AsInteger());
            };
}

// ---------------------------------------------------------------------------

QString TCns_CadNegativacao::RetornaSQL()
{
    // The operation's text is trimmed: a CASE of literals pads the shorter
    // one with a blank.
    QString sql = QStringLiteral("select Neg.*,\r trim(case when Neg.OPERACAO = 0\r    then 'NEGATIVAÇÃO'\r    else  case when "
                                 "Neg.OPERACAO = 1\r            then 'REATIVAÇÃO'\r          end\r  end) "
                                 "DESC_OPERACAO,\r  "
                                 "CAST(substring (Neg.OBSERVACAO from 1 for 30) as varchar (30)) OBS,\r  Usr.NOME from "
                                 "CADASTRO_NEGATIVACAO Neg\r left join SYS_USUARIO Usr on (Usr.ID = Neg.FK_USUARIO)");
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    return sql + QStringLiteral("\rorder by DATA_HORA desc, Neg.ID desc");
}

QString TCns_CadNegativacao::RetornaFiltro()
{
    FFiltro = TSQLFiltro{};
    if (Fk_Cadastro != 0)
        TPF_DataBase::Filtro(FFiltro, QStringLiteral("FK_CADASTRO = ") + FFiltro.Parametro(Fk_Cadastro));
    return FFiltro.Texto;
}

int TCns_CadNegativacao::CnsID()
{
    Field *f = DtSet() ? DtSet()->FindField(QStringLiteral("ID")) : nullptr;
    return f && !DtSet()->IsEmpty() && !f->IsNull() ? f->AsInteger() : 0;
}

QVariant TCns_CadNegativacao::UltimaOperacao()
{
    if (!DtSet() || DtSet()->IsEmpty())
        return {};
    DtSet()->First();
    Field *f = DtSet()->FindField(QStringLiteral("OPERACAO"));
    return f && !f->IsNull() ? QVariant(f->AsInteger()) : QVariant();
}
