#include "shell/tarefas/Trd_AgendaPendente.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Exception.h"

namespace {

constexpr int kProgramado = 0;
constexpr int kCancelado = 2;

// The pending appointments; the employee and the time limit are bound.
const char *const kPendentes =
    "select  CadAg.ID,\r"
    "        CadAg.START_AGE,\r"
    "        CadAg.FINISH,\r"
    "        CadAg.FK_FUNCIONARIO,\r"
    "        SUBSTRING(CadAg.OBSERVACAO FROM 1 FOR 80) OBSERVACAO,\r"
    "       (Cad.ID)Cad_ID,\r"
    "       case when exists( select id from cadastro_agenda_conta c where c.FK_AGENDA = CadAg.Id) then 1 else 0 end "
    "IS_COBRANCA, \r"
    "       coalesce(Cad.RAZAO_SOCIAL,'SEM CLIENTE VINCULADO')Cad_RAZAO_SOCIAL,\r"
    "       (case when coalesce(CEnd.CONTATO, '') <> '' then 'Contato: ' || CEnd.CONTATO || ', ' else '' end ||\r"
    "        case when coalesce(CEnd.FONE, '') <> '' then ' Fone: ' || CEnd.FONE else '' end ||\r"
    "        case when coalesce(CEnd.FONE2, '') <> '' then ' ' || CEnd.FONE2 else '' end ||\r"
    "        case when coalesce(CEnd.FAX, '') <> '' then ' Fax: ' || CEnd.FAX else '' end ||\r"
    "        case when coalesce(CEnd.CELULAR, '') <> '' then ' Cel.: ' || CEnd.CELULAR else '' end) Contato,\r"
    "         SUBSTRING(CadAg.CAPTION FROM 1 FOR 50) CAPTION\r"
    "from AGENDA CadAg\r"
    "left  join CADASTRO             Cad  on (Cad.ID = CadAg.FK_CADASTRO)\r"
    "left  join CADASTRO_ENDERECO    CEnd on ((CEnd.FK_CADASTRO = Cad.ID) and (CEnd.TIPO_ENDERECO = 0))\r"
    "Where\r"
    "(CadAg.FK_FUNCIONARIO is NULL or CadAg.FK_FUNCIONARIO = :FUNCIONARIO)\r"
    "and (CadAg.STATE = :PROGRAMADO)\r"
    "and (CadAg.START_AGE < :LIMITE)\r"
    "order by CadAg.DATA_HORA asc";

} // namespace

TTrd_AgendaPendente::TTrd_AgendaPendente(const TConexao &pConexao, int pUsuario)
    : TTrd_Base(pConexao), FUsuario(pUsuario)
{
    FFuncionario = TBaseDadosPadrao::BD()
                       ->GetLookup(pUsuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                   QStringLiteral("FK_FUNCIONARIO"), {}, nullptr, false)
                       .toInt();
}

void TTrd_AgendaPendente::AtualizarEstado(TAbsDataBase &pDB, TAbsTransaction &pTr, int pId, int pEstado)
{
    pDB.ExecuteSQL(&pTr, QStringLiteral("Update AGENDA set STATE = :STATUS Where ID = :ID"), {pEstado, pId});
}

bool TTrd_AgendaPendente::SemParcelaAberta(TAbsTransaction &pTr, int pId)
{
    auto q = pTr.GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT CadAg.* from AGENDA CadAg\r"
                                    "inner join CADASTRO_AGENDA_CONTA CadAgCt on (CadAg.ID = CadAgCt.FK_AGENDA)\r"
                                    "inner join CONTA_PARCELA CP on (CP.ID = CadAgCt.FK_CONTA_PARCELA)\r"
                                    "where CP.STATUS in (:Aberto, :Parcial) and (CadAg.ID = :ID)"));
    q->ParamByName(QStringLiteral("Aberto")).setValue(QVariant(0));
    q->ParamByName(QStringLiteral("Parcial")).setValue(QVariant(1));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pId));
    q->Open();
    const bool nenhuma = q->Eof();
    q->Close();
    return nenhuma;
}

void TTrd_AgendaPendente::Passo(TAbsDataBase &pDB)
{
    auto tr = pDB.GetNewAbsTransaction();
    {
        tr->StartTransaction();
        try {
            pDB.ExecuteSQL(tr.get(),
                           QStringLiteral("UPDATE AGENDA SET STATE = ? WHERE STATE = ? AND "
                                          "CAST(FINISH AS DATE) < CURRENT_DATE - 3;"),
                           {kCancelado, kProgramado});
        } catch (const std::exception &) {
            // The clean-up is retried at the next pass.
        }
        tr->Commit();
    }
    tr->StartTransaction();
    struct TCommitSempre {
        TAbsTransaction &Tr;
        ~TCommitSempre()
        {
            try {
                if (Tr.InTransaction())
                    Tr.Commit();
            } catch (...) {
                nx::logSwallowed("TTrd_AgendaPendente");
            }
        }
    } commit{*tr};
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QLatin1String(kPendentes));
    q->ParamByName(QStringLiteral("FUNCIONARIO")).setValue(QVariant(FFuncionario));
    q->ParamByName(QStringLiteral("PROGRAMADO")).setValue(QVariant(kProgramado));
    q->ParamByName(QStringLiteral("LIMITE")).setValue(QVariant(QDateTime::currentDateTime().addSecs(15 * 60)));
    q->Open();
    for (; !q->Eof() && !Terminated(); q->Next()) {
        const int id = q->FieldByName(QStringLiteral("ID")).AsInteger();
        if (q->FieldByName(QStringLiteral("IS_COBRANCA")).AsInteger() == 1 && SemParcelaAberta(*tr, id)) {
            AtualizarEstado(pDB, *tr, id, kCancelado);
            continue;
        }
        TAlertaTarefa alerta;
        alerta.Tipo = TAlertaTarefa::TAlrTp_Agenda;
        alerta.Usuario = q->FieldByName(QStringLiteral("FK_FUNCIONARIO")).AsInteger() != 0 ? FUsuario : 0;
        alerta.Assunto = q->FieldByName(QStringLiteral("CAPTION")).AsString();
        alerta.Mensagem = q->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
        alerta.MetaData = QString::fromStdString(nlohmann::ordered_json{{"id", std::to_string(id)}}.dump());
        Sincronizar([alerta] { TServicosTarefas::Instancia().AddEvento(alerta, nullptr); });
    }
    q->Close();
}

void TTrd_AgendaPendente::Executar()
{
    while (!Terminated()) {
        try {
            TSessao sessao(*this, false, TSessao::FimNormal);
            Passo(sessao.DB());
        } catch (const std::exception &e) {
            Reportar(e);
        }
        if (!Esperar(FIntervalo))
            break;
    }
}
