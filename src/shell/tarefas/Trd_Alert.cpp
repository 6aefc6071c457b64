#include "shell/tarefas/Trd_Alert.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"

namespace {

std::atomic<TTrd_Alert *> g_instancia{nullptr};

} // namespace

TTrd_Alert::TTrd_Alert(const TConexao &pConexao, int pRegistroId) : TTrd_Base(pConexao), FRegistroId(pRegistroId)
{
    TTrd_Alert *nenhuma = nullptr;
    if (!g_instancia.compare_exchange_strong(nenhuma, this))
        throw nx::Exception(QStringLiteral("Violação do padrão singleton em TTrd_Alert"));
    // The event starts signalled: what was queued before the start is read
    // at once.
    Acordar();
}

TTrd_Alert::~TTrd_Alert()
{
    TTrd_Alert *eu = this;
    g_instancia.compare_exchange_strong(eu, nullptr);
}

void TTrd_Alert::INICIALIZAR()
{
    g_instancia = nullptr;
}

TTrd_Alert *TTrd_Alert::Instancia()
{
    return g_instancia;
}

void TTrd_Alert::AddLista(const QString &pEvento)
{
    {
        std::lock_guard trava(FTravaLista);
        FLista << pEvento;
    }
    Acordar();
}

QString TTrd_Alert::retirar()
{
    std::lock_guard trava(FTravaLista);
    return FLista.isEmpty() ? QString() : FLista.takeFirst();
}

void TTrd_Alert::EnviarAlertas(TAbsDataBase &pDB, int pTipo)
{
    auto tr = pDB.GetNewAbsTransaction();
    tr->StartTransaction();
    struct TDesfazer {
        TAbsTransaction &Tr;
        ~TDesfazer()
        {
            try {
                while (Tr.InTransaction())
                    Tr.Rollback();
            } catch (...) {
                nx::logSwallowed("TTrd_Alert::EnviarAlertas");
            }
        }
    } desfazer{*tr};
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT * FROM ALERTA WHERE TIPO = :TIPO AND EXIBIDO = :EXIBIDO AND "
                                    "FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
    q->ParamByName(QStringLiteral("TIPO")).setValue(QVariant(pTipo));
    q->ParamByName(QStringLiteral("EXIBIDO")).setValue(QVariant(QStringLiteral("N")));
    q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).setValue(QVariant(FRegistroId));
    q->Open();
    q->FetchAll();
    for (q->First(); !q->Eof() && !Terminated(); q->Next()) {
        TAlertaLido a;
        a.Id = q->FieldByName(QStringLiteral("ID")).AsInteger();
        a.Tipo = pTipo;
        a.Mensagem = q->FieldByName(QStringLiteral("MENSAGEM")).AsString();
        a.Assunto = q->FieldByName(QStringLiteral("ASSUNTO")).AsString();
        a.MetaData = q->FieldByName(QStringLiteral("METADATA")).AsString();
        a.DataHora = q->FieldByName(QStringLiteral("DATA_HORA")).AsDateTime();
        a.Empresa = q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger();
        Sincronizar([a] {
            // An alert that was not put on screen stays unshown.
            const auto &mostrar = TServicosTarefas::Instancia().ShowAlert;
            if (mostrar && mostrar(a))
                TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("UPDATE ALERTA SET EXIBIDO = ? where ID = ?"),
                                                   {QStringLiteral("S"), a.Id});
        });
    }
    q->Close();
}

void TTrd_Alert::Executar()
{
    while (AguardarSinal()) {
        try {
            TSessao sessao(*this, false, TSessao::FimMantemConexao);
            for (QString nome = retirar(); !nome.isEmpty() && !Terminated(); nome = retirar()) {
                const auto &tipoDe = TServicosTarefas::Instancia().TipoAlertaDoEvento;
                const int tipo = tipoDe ? tipoDe(nome) : -1;
                if (tipo >= 0)
                    EnviarAlertas(sessao.DB(), tipo);
            }
        } catch (const std::exception &e) {
            Reportar(e, true);
        }
    }
}
