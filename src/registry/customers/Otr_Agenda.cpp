#include "registry/customers/Otr_Agenda.h"

#include "common/DadosGerais.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "platform/db/DataSource.h"
#include "services/alertas/AlertTipos.h"
#include "services/alertas/Otr_GlobalAlert.h"
#include "ui/PFInterfaceQueryDataSet.h"

namespace {

const QString kFechou = QStringLiteral("fechou");

QVariant idOuNulo(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull() || pValor.toInt() == 0)
        return QVariant();
    return pValor.toInt();
}

// The text column pCampo of the row pId of pTabela; empty when none.
QString nomeDe(const QString &pTabela, const QString &pCampo, int pId)
{
    return TBaseDadosPadrao::BD()->GetLookup(pId, QStringLiteral("ID"), pTabela, pCampo, {}, nullptr, false).toString();
}

int usuarioAtual() { return DadosGerais ? DadosGerais->UsuarioAtual().ID : 0; }

int empresaAtual()
{
    if (DadosGerais && DadosGerais->EmpresaID() != 0)
        return DadosGerais->EmpresaID();
    return GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
}

} // namespace

const QString &TOtr_Agenda::FSQLEventos()
{
    static const QString s = QStringLiteral(
        "select AGE.*,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  (Cli.FANTASIA)LKP_CADASTRO,\r  (Tec.FANTASIA)LKP_TECNICO,\r"
        "  (Usu.NOME)LKP_USUARIO,\r  (Cat.DESCRICAO)LKP_CATEGORIA,\r  OS.OS_NRO\rfrom AGENDA AGE\r"
        "left join CADASTRO Emp on (Emp.ID = AGE.FK_EMPRESA)\rleft join CADASTRO Cli on (Cli.ID = AGE.FK_CADASTRO)\r"
        "left join CADASTRO Tec on (Tec.ID = AGE.FK_FUNCIONARIO)\rleft join SYS_USUARIO Usu on (Usu.ID = AGE.FK_USUARIO)\r"
        "left join AGENDA_CATEGORIA Cat on (Cat.ID = AGE.FK_CATEGORIA)\rleft join PEDIDO Ped on (Ped.ID = AGE.FK_PEDIDO)\r"
        "left join NOTA_FISCAL Nf on (Nf.ID = AGE.FK_NOTA_FISCAL)\rleft join CONTA Cta on (Cta.ID = AGE.FK_CONTA)\r"
        "left join OS on (OS.FK_AGENDA = AGE.ID)\r");
    return s;
}

const QString &TOtr_Agenda::FSQLTecnico()
{
    static const QString s =
        QStringLiteral("select Cad.ID, Cad.RAZAO_SOCIAL from CADASTRO Cad\rwhere Cad.STATUS = 1 and  Cad.CHK_FUNCIONARIO = 'S' ");
    return s;
}

std::function<bool(TAgendaFiltros &)> &TOtr_Agenda::DialogoFiltros()
{
    static std::function<bool(TAgendaFiltros &)> f;
    return f;
}

std::function<void(const QList<int> &, const QString &)> &TOtr_Agenda::Alertar()
{
    static std::function<void(const QList<int> &, const QString &)> f = [](const QList<int> &pUsuarios,
                                                                            const QString &pMetaData) {
        const TAlertTipoInfo &tipo = TAlertTipos::Info(TAlrTp_NovoAgendamento);
        TOtr_GlobalAlert::AddEvento(TAlrTp_NovoAgendamento, pUsuarios, QStringLiteral("Novo Agendamento"),
                                    QStringLiteral("Você possui um novo agendamento! Clique para ver"), pMetaData,
                                    tipo.Sistemas, 0, nullptr, 0);
    };
    return f;
}

TOtr_Agenda::TOtr_Agenda(QObject *AOwner) : QObject(AOwner)
{
    FTransaction = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    FQuery = new TAbsQuery(this);
    FQuery->setAbsTransaction(FTransaction.get());
    FQueryTecnico = new TAbsQuery(this);
    FQueryTecnico->setAbsTransaction(FTransaction.get());
    FDados = new TPFInterfaceQueryDataSet(FQuery, this);
    FDadosTecn = new TPFInterfaceQueryDataSet(FQueryTecnico, this);
    FDataSource = new nx::db::DataSource(this);
    FDataSource->setDataSet(FDados);
    FDtSrcTecn = new nx::db::DataSource(this);
    FDtSrcTecn->setDataSet(FDadosTecn);
    LimpaFiltros();
}

TOtr_Agenda::~TOtr_Agenda()
{
    try {
        FecharPesquisa();
    } catch (...) {
        nx::logSwallowed("TOtr_Agenda");
    }
}

void TOtr_Agenda::LimpaFiltros()
{
    static_cast<TAgendaFiltros &>(*this) = TAgendaFiltros();
    FDescricaoFiltros.clear();
}

void TOtr_Agenda::LimparPesquisa()
{
    FQuery->Close();
    FQueryTecnico->Close();
}

void TOtr_Agenda::commitTudo()
{
    while (FTransaction->InTransaction())
        FTransaction->Commit();
}

void TOtr_Agenda::FecharPesquisa()
{
    LimparPesquisa();
    commitTudo();
}

void TOtr_Agenda::MontaFiltros(TSQLFiltro &f)
{
    QStringList descricao;
    TPF_DataBase::Filtro(f, QStringLiteral("1=1"));
    const auto contem = [&](const QString &pCampo, const QString &pTexto, const QString &pNome) {
        if (pTexto.isEmpty())
            return;
        TPF_DataBase::FiltraStr(f, pCampo, pTexto, Contem);
        descricao << pNome + QStringLiteral(" (") + pTexto + QLatin1Char(')');
    };
    const auto igual = [&](const QString &pCampo, int pId, const QString &pNome, const QString &pDescricao) {
        if (pId == 0)
            return;
        TPF_DataBase::Filtro(f, pCampo + QStringLiteral(" = ") + f.Parametro(pId));
        descricao << pNome + QStringLiteral(" (") + pDescricao + QLatin1Char(')');
    };
    const QString cadastro = QStringLiteral("CADASTRO");
    const QString razao = QStringLiteral("RAZAO_SOCIAL");
    contem(QStringLiteral("AGE.CAPTION"), FAssunto, QStringLiteral("Assunto"));
    if (FCliente != 0)
        igual(QStringLiteral("AGE.FK_CADASTRO"), FCliente, QStringLiteral("Cliente"), nomeDe(cadastro, razao, FCliente));
    contem(QStringLiteral("AGE.LOCATION"), FContato, QStringLiteral("Contato"));
    if (FCategoria != 0)
        igual(QStringLiteral("AGE.FK_CATEGORIA"), FCategoria, QStringLiteral("Categoria"),
              nomeDe(QStringLiteral("AGENDA_CATEGORIA"), QStringLiteral("DESCRICAO"), FCategoria));
    if (FFuncionario != 0)
        igual(QStringLiteral("AGE.FK_FUNCIONARIO"), FFuncionario, QStringLiteral("Funcionário"),
              nomeDe(cadastro, razao, FFuncionario));
    if (FDataIni.isValid() && FDataFim.isValid() && FDataIni <= FDataFim) {
        TPF_DataBase::Filtro(f, QStringLiteral("CAST(AGE.START_AGE AS DATE) between ") + f.Parametro(FDataIni.date())
                                    + QStringLiteral(" and ") + f.Parametro(FDataFim.date()));
        descricao << QStringLiteral("Período (") + FDataIni.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                         + FDataFim.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(')');
    }
    if (FPedido != 0)
        igual(QStringLiteral("AGE.FK_PEDIDO"), FPedido, QStringLiteral("Pedido"),
              nomeDe(QStringLiteral("PEDIDO"), QStringLiteral("NRO_PEDIDO"), FPedido));
    if (FNota != 0)
        igual(QStringLiteral("AGE.FK_NOTA_FISCAL"), FNota, QStringLiteral("Nota"),
              nomeDe(QStringLiteral("NOTA_FISCAL"), QStringLiteral("NRO_NOTA"), FNota));
    if (FConta != 0)
        igual(QStringLiteral("AGE.FK_CONTA"), FConta, QStringLiteral("Conta"),
              nomeDe(QStringLiteral("CONTA"), QStringLiteral("DOCUMENTO"), FConta));
    contem(QStringLiteral("AGE.OBSERVACAO"), FMensagem, QStringLiteral("Observação"));
    FDescricaoFiltros = descricao.isEmpty() ? QString() : QStringLiteral("Filtros: ") + descricao.join(QStringLiteral(" | "));
}

QString TOtr_Agenda::AbreFiltros()
{
    TAgendaFiltros copia = *this;
    if (!DialogoFiltros() || !DialogoFiltros()(copia))
        return kFechou;
    static_cast<TAgendaFiltros &>(*this) = copia;
    TSQLFiltro f;
    MontaFiltros(f);
    return f.Texto;
}

bool TOtr_Agenda::filtroDaPesquisa(bool pAbreFiltros, TSQLFiltro &pFiltro)
{
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
    if (pAbreFiltros) {
        TAgendaFiltros copia = *this;
        if (!DialogoFiltros() || !DialogoFiltros()(copia))
            return false;
        static_cast<TAgendaFiltros &>(*this) = copia;
    }
    MontaFiltros(pFiltro);
    return true;
}

void TOtr_Agenda::abrir(const QString &pEventos, const TSQLFiltro &pFiltro, const QString &pTecnicos,
                        const TSQLFiltro &pFiltroTecnicos, int pEmpresa)
{
    FUltimoEventos = pEventos;
    FUltimoTecnicos = pTecnicos;
    FUltimoFiltro = std::make_unique<TSQLFiltro>(pFiltro);
    FUltimoFiltroTecnicos = std::make_unique<TSQLFiltro>(pFiltroTecnicos);
    FEmpresa = pEmpresa;
    reabrir();
}

void TOtr_Agenda::reabrir()
{
    if (FUltimoEventos.isEmpty())
        return;
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
    LimparPesquisa();
    FQuery->SQL().setText(FUltimoEventos);
    FUltimoFiltro->AtribuirParametros(*FQuery);
    FQuery->Open();
    FQueryTecnico->SQL().setText(FUltimoTecnicos);
    FUltimoFiltroTecnicos->AtribuirParametros(*FQueryTecnico);
    FQueryTecnico->Open();
}

bool TOtr_Agenda::Pesquisar(int pEmpresa, int pFuncionario, int pCliente, bool pAbreFiltros)
{
    TSQLFiltro f;
    // The employee condition comes first in the text; its values go in the
    // same filter so the placeholders stay in order.
    QString w = pFuncionario != 0 ? QStringLiteral("((AGE.FK_FUNCIONARIO IS NULL) or (AGE.FK_FUNCIONARIO = %1))")
                                        .arg(f.Parametro(pFuncionario))
                                  : QStringLiteral("(AGE.FK_FUNCIONARIO IS NULL)");
    if (pEmpresa != 0)
        w += QStringLiteral(" and (AGE.FK_EMPRESA = ") + f.Parametro(pEmpresa) + QLatin1Char(')');
    if (pCliente != 0)
        w += QStringLiteral(" and (AGE.FK_CADASTRO = ") + f.Parametro(pCliente) + QLatin1Char(')');
    TSQLFiltro filtros;
    filtros.Valores = f.Valores;
    if (!filtroDaPesquisa(pAbreFiltros, filtros))
        return false;
    filtros.Texto = QStringLiteral("where (") + w + QStringLiteral(") and ") + filtros.Texto;
    TSQLFiltro t;
    const QString tecnicos = FSQLTecnico() + QStringLiteral(" and ((ID = ") + t.Parametro(pFuncionario) + QStringLiteral("))");
    abrir(FSQLEventos() + filtros.Texto, filtros, tecnicos, t, pEmpresa);
    return true;
}

bool TOtr_Agenda::Pesquisar(int pEmpresa, const QList<int> &Lista, bool pAbreFiltros)
{
    TSQLFiltro f;
    QStringList partes;
    for (int id : Lista)
        partes << QStringLiteral("(AGE.FK_FUNCIONARIO = ") + f.Parametro(id) + QLatin1Char(')');
    QString w = partes.isEmpty() ? QStringLiteral("(AGE.FK_FUNCIONARIO is NULL)") : partes.join(QStringLiteral(" or \r"));
    if (pEmpresa != 0)
        w = QLatin1Char('(') + w + QStringLiteral(") and (AGE.FK_EMPRESA = ") + f.Parametro(pEmpresa) + QLatin1Char(')');
    TSQLFiltro filtros;
    filtros.Valores = f.Valores;
    if (!filtroDaPesquisa(pAbreFiltros, filtros))
        return false;
    filtros.Texto = QStringLiteral("where (") + w + QStringLiteral(") and ") + filtros.Texto;
    TSQLFiltro t;
    QString tecnicos;
    if (Lista.isEmpty()) {
        tecnicos = QStringLiteral("select NULL ID, 'TODOS' RAZAO_SOCIAL FROM RDB$DATABASE");
    } else {
        QStringList ids;
        for (int id : Lista)
            ids << QStringLiteral("(ID = ") + t.Parametro(id) + QLatin1Char(')');
        tecnicos = FSQLTecnico() + QStringLiteral("\rand (") + ids.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    abrir(FSQLEventos() + filtros.Texto, filtros, tecnicos, t, pEmpresa);
    return true;
}

TAgendaEvento TOtr_Agenda::NovoEvento() const
{
    TAgendaEvento e;
    e.State = 0;
    e.TIPO_OS = 1;
    return e;
}

void TOtr_Agenda::Gravar(TAgendaEvento &e)
{
    const bool novo = e.ID == 0;
    e.FK_CADASTRO = idOuNulo(e.FK_CADASTRO);
    e.FK_FUNCIONARIO = idOuNulo(e.FK_FUNCIONARIO);
    e.FK_PEDIDO = idOuNulo(e.FK_PEDIDO);
    e.FK_NOTA_FISCAL = idOuNulo(e.FK_NOTA_FISCAL);
    e.FK_CONTA = idOuNulo(e.FK_CONTA);
    const int empresa = FEmpresa != 0 ? FEmpresa : empresaAtual();
    {
        TAbsTransactionGuard nivel(*FTransaction);
        std::unique_ptr<TAbsSQL> q = FTransaction->GetNewAbsSQL();
        const QString colunas = QStringLiteral(
            "CAPTION = :CAPTION, LOCATION = :LOCATION, START_AGE = :START_AGE, FINISH = :FINISH, STATE = :STATE, "
            "OBSERVACAO = :OBSERVACAO, FK_CADASTRO = :FK_CADASTRO, FK_CATEGORIA = :FK_CATEGORIA, FK_FUNCIONARIO = "
            ":FK_FUNCIONARIO, FK_PEDIDO = :FK_PEDIDO, FK_NOTA_FISCAL = :FK_NOTA_FISCAL, FK_CONTA = :FK_CONTA, TIPO_OS = "
            ":TIPO_OS, LABELCOLOR = :LABELCOLOR");
        if (novo) {
            e.ID = FTransaction->AbsDataBase()->GetAutoIncrement(QStringLiteral("GEN_AGENDA"), FTransaction.get());
            q->SQL().setText(QStringLiteral(
                "insert into AGENDA (ID, CAPTION, LOCATION, START_AGE, FINISH, STATE, OBSERVACAO, FK_CADASTRO, FK_CATEGORIA, "
                "FK_FUNCIONARIO, FK_PEDIDO, FK_NOTA_FISCAL, FK_CONTA, TIPO_OS, LABELCOLOR, STATUS, FK_USUARIO, DATA_HORA, "
                "FK_EMPRESA) values (:ID, :CAPTION, :LOCATION, :START_AGE, :FINISH, :STATE, :OBSERVACAO, :FK_CADASTRO, "
                ":FK_CATEGORIA, :FK_FUNCIONARIO, :FK_PEDIDO, :FK_NOTA_FISCAL, :FK_CONTA, :TIPO_OS, :LABELCOLOR, 0, "
                ":FK_USUARIO, :DATA_HORA, :FK_EMPRESA)"));
            q->ParamByName(QStringLiteral("FK_USUARIO")).setValue(usuarioAtual() != 0 ? QVariant(usuarioAtual()) : QVariant());
            q->ParamByName(QStringLiteral("DATA_HORA")).setValue(QVariant(QDateTime::currentDateTime()));
            q->ParamByName(QStringLiteral("FK_EMPRESA")).setValue(empresa != 0 ? QVariant(empresa) : QVariant());
            if (!e.TIPO_OS.isValid() || e.TIPO_OS.isNull())
                e.TIPO_OS = 1;
        } else {
            q->SQL().setText(QStringLiteral("update AGENDA set ") + colunas + QStringLiteral(" where ID = :ID"));
        }
        const std::pair<const char *, QVariant> valores[] = {
            {"ID", e.ID},
            {"CAPTION", e.Caption},
            {"LOCATION", e.Location},
            {"START_AGE", e.Start},
            {"FINISH", e.Finish},
            {"STATE", e.State},
            {"OBSERVACAO", e.Observacao},
            {"FK_CADASTRO", e.FK_CADASTRO},
            {"FK_CATEGORIA", idOuNulo(e.FK_CATEGORIA)},
            {"FK_FUNCIONARIO", e.FK_FUNCIONARIO},
            {"FK_PEDIDO", e.FK_PEDIDO},
            {"FK_NOTA_FISCAL", e.FK_NOTA_FISCAL},
            {"FK_CONTA", e.FK_CONTA},
            {"TIPO_OS", e.TIPO_OS},
            {"LABELCOLOR", e.LABELCOLOR},
        };
        for (const auto &[nome, v] : valores)
            q->ParamByName(QLatin1String(nome)).setValue(v);
        q->ExecQuery();
        nivel.Commit();
    }
    if (novo)
        alertarNovo(e, empresa);
    commitTudo();
    reabrir();
}

void TOtr_Agenda::Excluir(int pID)
{
    {
        TAbsTransactionGuard nivel(*FTransaction);
        std::unique_ptr<TAbsSQL> q = FTransaction->GetNewAbsSQL();
        q->SQL().setText(QStringLiteral("delete from AGENDA\rwhere ID = :OLD_ID"));
        q->ParamByName(QStringLiteral("OLD_ID")).setValue(QVariant(pID));
        q->ExecQuery();
        nivel.Commit();
    }
    commitTudo();
    reabrir();
}

void TOtr_Agenda::alertarNovo(const TAgendaEvento &e, int pEmpresa)
{
    if (!Alertar())
        return;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    QVariant usuario;
    if (!e.FK_FUNCIONARIO.isNull())
        usuario = bd->GetLookup(e.FK_FUNCIONARIO, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"),
                                QStringLiteral("ID"), {}, nullptr, false);
    if (usuario.isNull() || !usuario.isValid()) {
        TSQLFiltro f;
        TPF_DataBase::Filtro(f, QStringLiteral("FK_FUNCIONARIO IS NULL"));
        usuario = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), f).value(0);
    }
    if (usuario.isNull() || !usuario.isValid() || usuario.toString().isEmpty())
        return;
    const QString meta = QStringLiteral("{\"id\":\"") + QString::number(e.ID) + QStringLiteral("\", \"empresa\":\"")
                       + (pEmpresa != 0 ? QString::number(pEmpresa) : QString()) + QStringLiteral("\"}");
    const int proprio = DadosGerais ? DadosGerais->UsuarioAtual().FuncionarioInt : 0;
    if (e.FK_FUNCIONARIO.isNull())
        Alertar()({}, meta);
    else if (e.FK_FUNCIONARIO.toInt() != proprio)
        Alertar()({usuario.toInt()}, meta);
}
