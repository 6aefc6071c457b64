#include "services/alertas/Otr_GlobalAlert.h"

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfg.h"
#include "data/AbsDataBase.h"
#include "data/AbsEvent.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "services/alertas/fOtr_Alert.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Sistema.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

TOtr_GlobalAlert *g_instancia = nullptr;

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Alerts read by the start: at most this many unshown ones pop up.
constexpr int kPendentesMaximo = 10;
constexpr int kHistoricoVisivel = 15;
constexpr int kIdResumo = -9999;

QString cortarMensagem(const QString &pMensagem)
{
    return pMensagem.size() <= 500 ? pMensagem : pMensagem.left(500);
}

} // namespace

TOtr_GlobalAlert *TOtr_GlobalAlert::getInstance()
{
    if (!g_instancia)
        g_instancia = new TOtr_GlobalAlert();
    return g_instancia;
}

bool TOtr_GlobalAlert::isEnabled()
{
    return g_instancia != nullptr;
}

void TOtr_GlobalAlert::INICIALIZAR()
{
    g_instancia = nullptr;
}

void TOtr_GlobalAlert::FINALIZAR()
{
    std::unique_ptr<TOtr_GlobalAlert> s(g_instancia);
    g_instancia = nullptr;
}

TOtr_GlobalAlert::TOtr_GlobalAlert()
{
    FSistemaAtual = GetCodigoProdutoExecutavel();
    FMaquinaSerial = TPF_Sistema::GetNroSerieFisicoHD(QString(TPF_Sistema::GetWindowsDrive()));
    FTimerDelete = new QTimer(this);
    FTimerDelete->setInterval(100000);
    connect(FTimerDelete, &QTimer::timeout, this, [this] { LimparOcultos(); });
}

TOtr_GlobalAlert::~TOtr_GlobalAlert()
{
    if (FDB && FDB->Event())
        FDB->Event()->OnEvent = nullptr;
    for (auto &[id, a] : FAlertList) {
        delete a.FPopup.data();
        delete a.FMainPanel.data();
    }
    delete FAlertCentral.data();
}

TAbsDataBase *TOtr_GlobalAlert::db() const
{
    return FDB ? FDB : TBaseDadosPadrao::BD();
}

QString TOtr_GlobalAlert::ChaveMD5(int pTipo, const QString &pAssunto, const QString &pMensagem,
                                   const QString &pMetaData)
{
    return TPF_Criptografia::CriptografarMD5(pMensagem + QLatin1Char('-') + pAssunto + QLatin1Char('-')
                                             + QString::number(pTipo) + QLatin1Char('-') + pMetaData);
}

void TOtr_GlobalAlert::AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
                                 const QString &pMensagem, const QString &pMetaData, const QList<int> &pSistemas,
                                 int pEmpresa, TAbsTransaction *pTransaction, int pRegistroId)
{
    const TAlertTipoInfo &info = TAlertTipos::Info(pTipo);
    const QString mensagem = cortarMensagem(pMensagem);
    const QString md5 = ChaveMD5(pTipo, pAssunto, mensagem, pMetaData);

    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = pTransaction;
    if (!tr) {
        propria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        tr = propria.get();
    }
    tr->StartTransaction();
    // Rows already written stay: the level is committed on every path.
    struct TConfirmar {
        TAbsTransaction &Tr;
        bool Feito = false;
        ~TConfirmar()
        {
            if (Feito)
                return;
            try {
                Tr.Commit();
            } catch (...) {
                nx::logSwallowed("TOtr_GlobalAlert::AddEvento");
            }
        }
    } confirmar{*tr};

    QString filtroSistema;
    if (!pSistemas.isEmpty()) {
        std::vector<int> codigos;
        for (int s : pSistemas)
            if (s >= 0 && s < int(CodigosProdutoSistema.size()))
                codigos.push_back(CodigosProdutoSistema[s]);
        TPF_DataBase::FiltraNros(filtroSistema, QStringLiteral("al.SISTEMA"), codigos);
    }
    QString sql = QStringLiteral("select * from ALRT_REGISTRO al\rinner join ALRT_REGISTRO_TOPICO alt on "
                                 "alt.FK_ALRT_REGISTRO =al.ID\r");
    sql += TAlertTipos::Obrigatorio(pTipo) ? QStringLiteral("where 1 = 1") : QStringLiteral("where al.STATUS = :STATUS");
    sql += QLatin1Char('\r');
    if (!filtroSistema.isEmpty())
        sql += QStringLiteral("and ") + filtroSistema;
    sql += QLatin1Char('\r');
    if (pEmpresa > 0)
        sql += QStringLiteral("and ((al.FK_EMPRESA = :EMPRESA) or (al.FK_EMPRESA is null))");
    sql += QStringLiteral("\rand alt.TIPO = :TIPO\rand alt.STATUS = :STATUS\rand alt.SILENCIADO = 'N'\r");
    if (pRegistroId > 0)
        sql += QStringLiteral("and al.ID = :REGISTRO");

    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(sql);
    q->ParamByName(QStringLiteral("STATUS")).setValue(QVariant(0));
    q->ParamByName(QStringLiteral("TIPO")).setValue(QVariant(int(pTipo)));
    if (pEmpresa > 0)
        q->ParamByName(QStringLiteral("EMPRESA")).setValue(QVariant(pEmpresa));
    if (pRegistroId > 0)
        q->ParamByName(QStringLiteral("REGISTRO")).setValue(QVariant(pRegistroId));
    q->Open();
    q->FetchAll();
    QList<int> registros;
    for (q->First(); !q->Eof(); q->Next()) {
        if (!pUsuarios.isEmpty() && !pUsuarios.contains(q->FieldByName(QStringLiteral("FK_SYS_USUARIO")).AsInteger()))
            continue;
        registros << q->FieldByName(QStringLiteral("ID")).AsInteger();
    }
    q->Close();

    TAbsDataBase *base = tr->AbsDataBase();
    for (int registro : registros) {
        if (pEmpresa > 0) {
            base->ExecuteSQL(tr, QStringLiteral("DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = "
                                                ":FK_ALRT_REGISTRO AND FK_EMPRESA = :FK_EMPRESA"),
                             {md5, registro, pEmpresa});
            base->ExecuteSQL(
                tr,
                QStringLiteral("INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,"
                               "EXIBIDO,CHAVE_ALERTA,FK_EMPRESA,MD5)\rVALUES ((SELECT RESULT FROM "
                               "SP_GET_GENERATOR('GEN_ALERTA')),\r:FK_ALRT_REGISTRO,\r:MENSAGEM,\r:ASSUNTO,\r:TIPO,"
                               "\r:METADATA,\rCURRENT_TIMESTAMP,\r'N',\r:CHAVE_ALERTA,\r:FK_EMPRESA,\r:MD5 );"),
                {registro, mensagem, pAssunto, int(pTipo), pMetaData, info.Chave, pEmpresa, md5});
        } else {
            base->ExecuteSQL(tr,
                             QStringLiteral("DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"),
                             {md5, registro});
            base->ExecuteSQL(
                tr,
                QStringLiteral("INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,"
                               "EXIBIDO,CHAVE_ALERTA,MD5)\rVALUES ((SELECT RESULT FROM "
                               "SP_GET_GENERATOR('GEN_ALERTA')),\r:FK_ALRT_REGISTRO,\r:MENSAGEM,\r:ASSUNTO,\r:TIPO,"
                               "\r:METADATA,\rCURRENT_TIMESTAMP,\r'N',\r:CHAVE_ALERTA,\r:MD5 );"),
                {registro, mensagem, pAssunto, int(pTipo), pMetaData, info.Chave, md5});
        }
        base->ExecuteSQL(tr, QStringLiteral("EXECUTE PROCEDURE EXECUTE_EVENT (:CHAVE_ALERTA); "), {info.Chave});
    }
    confirmar.Feito = true;
    tr->Commit();
}

void TOtr_GlobalAlert::Inicializa(QWidget *pMain)
{
    FIncluindo = false;
    if (pMain) {
        const auto filhos = pMain->findChildren<QWidget *>();
        for (QWidget *w : filhos) {
            const QString nome = w->objectName().toUpper();
            if (nome == QStringLiteral("FRM_BARRAMODULAR") || nome == QStringLiteral("FRM_BARRAMODULARMAINCONTROLLER")) {
                FBarraModular = true;
                break;
            }
        }
    }
    FEmpresaID = 0;
    try {
        if (!GSysCfg()->Geral()->MultiEmpresa)
            FEmpresaID = DadosGerais ? DadosGerais->EmpresaID() : 0;
    } catch (const std::exception &) {
        FEmpresaID = 0;
    }
    FDB = TBaseDadosPadrao::BD();
    auto tr = FDB->GetNewAbsTransaction();
    {
        TAbsTransactionGuard nivel(*tr);
        registrar(*tr);
        topicos(*tr);
        pendentes(*tr);
        historico(*tr);
        FSomAtivo = FDB->GetLookup(FRegistroId, QStringLiteral("ID"), QStringLiteral("ALRT_REGISTRO"),
                                   QStringLiteral("SOM_ATIVO"), {}, tr.get(), false)
                        .toString()
                    == S;
        nivel.Commit();
    }
    atualizarContador();
    if (IniciarLeitor)
        IniciarLeitor(FRegistroId);
    escutar();
    FTimerDelete->start();
}

void TOtr_GlobalAlert::registrar(TAbsTransaction &pTr)
{
    const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
    QString condicao = QStringLiteral("FK_SYS_USUARIO = :USUARIO AND SISTEMA = :SISTEMA");
    QVariantMap valores{{QStringLiteral("USUARIO"), usuario}, {QStringLiteral("SISTEMA"), FSistemaAtual}};
    if (FEmpresaID < 1) {
        condicao += QStringLiteral(" AND FK_EMPRESA IS NULL");
    } else {
        condicao += QStringLiteral(" AND FK_EMPRESA = :EMPRESA");
        valores.insert(QStringLiteral("EMPRESA"), FEmpresaID);
    }
    const QVariant id = FDB->GetLookup(FMaquinaSerial, QStringLiteral("MAQUINA"), QStringLiteral("ALRT_REGISTRO"),
                                       QStringLiteral("ID"), TLookupCondicao(condicao, valores), &pTr, false);
    if (!id.isNull()) {
        FRegistroId = id.toInt();
        return;
    }
    FRegistroId = FDB->GetAutoIncrement(QStringLiteral("GEN_ALRT_REGISTRO"), &pTr);
    if (FEmpresaID < 1)
        FDB->ExecuteSQL(&pTr,
                        QStringLiteral("INSERT INTO ALRT_REGISTRO (ID,MAQUINA,FK_SYS_USUARIO,SISTEMA,STATUS) VALUES "
                                       "(:ID,:MAQUINA,:FK_SYS_USUARIO,:SISTEMA,:STATUS)"),
                        {FRegistroId, FMaquinaSerial, usuario, FSistemaAtual, 0});
    else
        FDB->ExecuteSQL(&pTr,
                        QStringLiteral("INSERT INTO ALRT_REGISTRO (ID,MAQUINA,FK_SYS_USUARIO,SISTEMA,STATUS,FK_EMPRESA) "
                                       "VALUES (:ID,:MAQUINA,:FK_SYS_USUARIO,:SISTEMA,:STATUS,:FK_EMPRESA)"),
                        {FRegistroId, FMaquinaSerial, usuario, FSistemaAtual, 0, FEmpresaID});
    FIncluindo = true;
}

void TOtr_GlobalAlert::topicos(TAbsTransaction &pTr)
{
    QMap<int, int> ids, status;
    {
        auto q = pTr.GetNewAbsQuery();
        q->SQL().setText(QStringLiteral(
            "SELECT TIPO, STATUS, ID FROM ALRT_REGISTRO_TOPICO WHERE FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
        q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).setValue(QVariant(FRegistroId));
        q->Open();
        q->FetchAll();
        for (q->First(); !q->Eof(); q->Next()) {
            const int tipo = q->FieldByName(QStringLiteral("TIPO")).AsInteger();
            ids.insert(tipo, q->FieldByName(QStringLiteral("ID")).AsInteger());
            status.insert(tipo, q->FieldByName(QStringLiteral("STATUS")).AsInteger());
        }
        q->Close();
    }
    for (int tipo = 0; tipo < QuantidadeAlertTipos; ++tipo) {
        bool permitido = true;
        const QString &modulo = TAlertTipos::Info(tipo).Modulo;
        if (!modulo.isEmpty() && Permitido) {
            try {
                permitido = Permitido(modulo);
            } catch (const std::exception &) {
                permitido = false;
            }
        }
        const int st = permitido ? 0 : 1;
        if (!ids.contains(tipo)) {
            const int id = FDB->GetAutoIncrement(QStringLiteral("GEN_ALRT_REGISTRO_TOPICO"), &pTr);
            FDB->ExecuteSQL(&pTr,
                            QStringLiteral("INSERT INTO ALRT_REGISTRO_TOPICO (ID,FK_ALRT_REGISTRO,TIPO,SILENCIADO,STATUS) "
                                           "VALUES (:ID,:FK_ALRT_REGISTRO,:TIPO,:SILENCIADO,:STATUS)"),
                            {id, FRegistroId, tipo, N, st});
        } else if (status.value(tipo) != st) {
            FDB->ExecuteSQL(&pTr, QStringLiteral("UPDATE ALRT_REGISTRO_TOPICO SET STATUS = :STATUS WHERE ID = :ID"),
                            {st, ids.value(tipo)});
        }
    }
}

void TOtr_GlobalAlert::pendentes(TAbsTransaction &pTr)
{
    struct TLinha {
        int Id, Tipo, Empresa;
        QString Assunto, Mensagem, MetaData;
        QDateTime Data;
    };
    QList<TLinha> linhas;
    {
        auto q = pTr.GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT first %1 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO = "
                                        ":REGISTRO and DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY "
                                        "DATA_HORA DESC; ")
                             .arg(kPendentesMaximo));
        q->ParamByName(QStringLiteral("EXIBIDO")).setValue(QVariant(N));
        q->ParamByName(QStringLiteral("REGISTRO")).setValue(QVariant(FRegistroId));
        q->Open();
        q->FetchAll();
        for (q->First(); !q->Eof(); q->Next())
            linhas.append({q->FieldByName(QStringLiteral("ID")).AsInteger(),
                           q->FieldByName(QStringLiteral("TIPO")).AsInteger(),
                           q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger(),
                           q->FieldByName(QStringLiteral("ASSUNTO")).AsString(),
                           q->FieldByName(QStringLiteral("MENSAGEM")).AsString(),
                           q->FieldByName(QStringLiteral("METADATA")).AsString(),
                           q->FieldByName(QStringLiteral("DATA_HORA")).AsDateTime()});
        q->Close();
    }
    // Only the alerts put on screen become shown; the others wait for the
    // next start (older than a week they are cleared with the history).
    for (const TLinha &l : linhas)
        if (ShowAlert(l.Id, l.Tipo, l.Assunto, l.Mensagem, l.MetaData, l.Data, l.Empresa, true))
            FDB->ExecuteSQL(&pTr, QStringLiteral("UPDATE ALERTA SET EXIBIDO = :PARAM1 WHERE ID = :ID"), {S, l.Id});
}

void TOtr_GlobalAlert::historico(TAbsTransaction &pTr)
{
    auto q = pTr.GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT FIRST 100 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO = "
                                    ":REGISTRO AND DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY "
                                    "DATA_HORA DESC; "));
    q->ParamByName(QStringLiteral("EXIBIDO")).setValue(QVariant(S));
    q->ParamByName(QStringLiteral("REGISTRO")).setValue(QVariant(FRegistroId));
    q->Open();
    q->FetchAll();
    int contador = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int id = q->FieldByName(QStringLiteral("ID")).AsInteger();
        if (contador == kHistoricoVisivel) {
            const TAlertTipoInfo &resumo = TAlertTipos::Info(TAlrTp_NotificacoesPendentes);
            ShowAlert(kIdResumo, TAlrTp_NotificacoesPendentes, resumo.Titulo, resumo.Mensagem, QString(),
                      QDateTime::currentDateTime(), q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger(), false);
            contador = kHistoricoVisivel + 1;
        } else if (FAlertList.find(id) == FAlertList.end()) {
            if (contador < kHistoricoVisivel)
                ShowAlert(id, q->FieldByName(QStringLiteral("TIPO")).AsInteger(),
                          q->FieldByName(QStringLiteral("ASSUNTO")).AsString(),
                          q->FieldByName(QStringLiteral("MENSAGEM")).AsString(),
                          q->FieldByName(QStringLiteral("METADATA")).AsString(),
                          q->FieldByName(QStringLiteral("DATA_HORA")).AsDateTime(),
                          q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger(), false);
            ++contador;
        }
    }
    q->Close();
    if (contador > FAlertCount) {
        FAlertCount = contador;
        atualizarContador();
    }
    if (!FAlertList.empty()) {
        std::vector<int> naTela;
        for (const auto &[id, a] : FAlertList)
            naTela.push_back(id);
        QString filtro;
        TPF_DataBase::FiltraNros(filtro, QStringLiteral("ID NOT"), naTela);
        // Unshown alerts of the last week that did not fit on screen stay
        // for the next start.
        FDB->ExecuteSQL(&pTr,
                        QStringLiteral("DELETE FROM ALERTA AL WHERE FK_ALRT_REGISTRO = :REGISTRO AND NOT (EXIBIDO = 'N' "
                                       "AND DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP)) AND ")
                            + filtro,
                        {FRegistroId});
    }
}

void TOtr_GlobalAlert::escutar()
{
    QStringList eventos;
    {
        auto tr = FDB->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT * FROM ALRT_REGISTRO_TOPICO WHERE STATUS = :STATUS AND SILENCIADO = "
                                        ":SILENCIADO AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
        q->ParamByName(QStringLiteral("STATUS")).setValue(QVariant(0));
        q->ParamByName(QStringLiteral("SILENCIADO")).setValue(QVariant(N));
        q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).setValue(QVariant(FRegistroId));
        q->Open();
        q->FetchAll();
        for (q->First(); !q->Eof(); q->Next()) {
            const int tipo = q->FieldByName(QStringLiteral("TIPO")).AsInteger();
            if (TAlertTipos::Valido(tipo))
                eventos << TAlertTipos::Info(tipo).Chave;
        }
        q->Close();
        nivel.Commit();
    }
    TAbsEvent *ev = FDB->Event();
    ev->setMonitoring(false);
    ev->setDB(FDB);
    ev->setEvents(eventos);
    ev->OnEvent = [this](const QString &pEvento) {
        if (AoEvento) {
            AoEvento(pEvento);
            return;
        }
        const int tipo = TAlertTipos::TipoDaChave(pEvento);
        if (tipo >= 0)
            CarregarTipo(tipo);
    };
    ev->setMonitoring(!eventos.isEmpty());
}

void TOtr_GlobalAlert::Reconectar()
{
    FDB = TBaseDadosPadrao::BD();
    if (FRegistroId <= 0)
        return;
    FDB->Event()->setMonitoring(false);
    escutar();
    auto tr = FDB->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    pendentes(*tr);
    nivel.Commit();
}

void TOtr_GlobalAlert::CarregarTipo(int pTipo)
{
    struct TLinha {
        int Id, Empresa;
        QString Assunto, Mensagem, MetaData;
        QDateTime Data;
    };
    QList<TLinha> linhas;
    auto tr = db()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    {
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT * FROM ALERTA WHERE TIPO = :TIPO AND EXIBIDO = :EXIBIDO AND "
                                        "FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
        q->ParamByName(QStringLiteral("TIPO")).setValue(QVariant(pTipo));
        q->ParamByName(QStringLiteral("EXIBIDO")).setValue(QVariant(N));
        q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).setValue(QVariant(FRegistroId));
        q->Open();
        q->FetchAll();
        for (q->First(); !q->Eof(); q->Next())
            linhas.append({q->FieldByName(QStringLiteral("ID")).AsInteger(),
                           q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger(),
                           q->FieldByName(QStringLiteral("ASSUNTO")).AsString(),
                           q->FieldByName(QStringLiteral("MENSAGEM")).AsString(),
                           q->FieldByName(QStringLiteral("METADATA")).AsString(),
                           q->FieldByName(QStringLiteral("DATA_HORA")).AsDateTime()});
        q->Close();
    }
    nivel.Commit();
    for (const TLinha &l : linhas)
        if (ShowAlert(l.Id, pTipo, l.Assunto, l.Mensagem, l.MetaData, l.Data, l.Empresa, true))
            db()->ExecuteSQL(nullptr, QStringLiteral("UPDATE ALERTA SET EXIBIDO = ? where ID = ?"), {S, l.Id});
}

bool TOtr_GlobalAlert::ShowAlert(int pId, int pAlert, const QString &pAssunto, const QString &pMensagem,
                                 const QString &pMetaData, const QDateTime &pData, int pEmpresa, bool pExibePopUp)
{
    if (!FBarraModular)
        return false;
    if (pAlert == TAlrTp_NovoLayout || !TAlertTipos::Valido(pAlert)) {
        apagarLinha(pId);
        return false;
    }
    const bool aplica = TAlertTipos::Info(pAlert).Sistemas.contains(FSistemaAtual);
    if (!aplica || !(TAlertTipos::Obrigatorio(pAlert) || (GetConfig(pAlert) && GetConfigGeral()))) {
        apagarLinha(pId);
        return false;
    }
    ++FAlertCount;
    auto anterior = FAlertList.find(pId);
    if (anterior != FAlertList.end()) {
        removerDaTela(anterior->second);
        FAlertList.erase(anterior);
    }
    TAlert a;
    a.ID = pId;
    a.FTipo = pAlert;
    a.FTitulo = pAssunto;
    a.FMensagem = pMensagem;
    a.FMetaData = pMetaData;
    a.FData = pData;
    a.FEmpresa = pEmpresa;
    try {
        a.FEvent = getEvent(pAlert);
    } catch (const std::exception &e) {
        a.FMensagem = QString::fromUtf8(e.what());
    }
    if (!FAlertCentral)
        FAlertCentral = new TfOtr_AlertCentral(this);
    a.FMainPanel = FAlertCentral->AdicionarPainel(a);
    if (pExibePopUp) {
        a.FPopup = new TfOtr_AlertPopup(this, a);
        if (FSomAtivo && Som)
            Som();
    }
    FAlertList.emplace(pId, a);
    atualizarContador();
    return true;
}

void TOtr_GlobalAlert::apagarLinha(int pId)
{
    if (pId > 0)
        db()->ExecuteSQL(nullptr, QStringLiteral("DELETE FROM ALERTA WHERE ID = :ID"), {pId});
}

void TOtr_GlobalAlert::removerDaTela(TAlert &pAlert)
{
    if (pAlert.FPopup) {
        pAlert.FPopup->SetInvisible();
        pAlert.FPopup->deleteLater();
    }
    if (pAlert.FMainPanel) {
        pAlert.FMainPanel->setToolTip(QStringLiteral("DELETAR"));
        pAlert.FMainPanel->hide();
    }
}

void TOtr_GlobalAlert::OpenCentral()
{
    if (!FAlertCentral)
        FAlertCentral = new TfOtr_AlertCentral(this);
    FAlertCentral->CheckAlerts();
    if (!FAlertCentral->isVisible())
        FAlertCentral->show();
    FAlertCentral->Animation(false);
    for (auto &[id, a] : FAlertList)
        if (a.FPopup && a.FPopup->isVisible())
            a.FPopup->SetInvisible();
}

void TOtr_GlobalAlert::LoadCentral()
{
    if (FLoaded)
        return;
    for (int t = 0; t < QuantidadeAlertTipos; ++t)
        FAlertListAll.insert(t, {t, TAlertTipos::Info(t).Caption, getEvent(t)});
    FLoaded = true;
}

void TOtr_GlobalAlert::OpenDialog(const TAlert &pAlert)
{
    T_AlertWindow::Execute(pAlert.FTipo, pAlert.FTitulo, pAlert.FMensagem);
}

void TOtr_GlobalAlert::AbrirAlerta(int pId)
{
    auto it = FAlertList.find(pId);
    if (it == FAlertList.end())
        return;
    TAlert a = it->second;
    removerDaTela(it->second);
    if (a.FEvent)
        a.FEvent(a.FMetaData);
    else
        OpenDialog(a);
    apagarLinha(pId);
    FAlertList.erase(pId);
    FAlertCount = int(FAlertList.size());
    if (FAlertCentral)
        FAlertCentral->CheckAlerts();
    atualizarContador();
}

void TOtr_GlobalAlert::FecharAlerta(int pId)
{
    auto it = FAlertList.find(pId);
    if (it == FAlertList.end())
        return;
    removerDaTela(it->second);
    try {
        apagarLinha(pId);
        FAlertList.erase(pId);
        FAlertCount = int(FAlertList.size());
        if (FAlertCentral)
            FAlertCentral->CheckAlerts();
        atualizarContador();
    } catch (const std::exception &) {
        // The row goes with the next start's clean-up.
    }
}

void TOtr_GlobalAlert::Silenciar(int pId)
{
    auto it = FAlertList.find(pId);
    if (it == FAlertList.end())
        return;
    if (TAlertTipos::Obrigatorio(it->second.FTipo))
        throw TExceptionValidacao(QStringLiteral("Esse alerta não pode ser desativado!"));
    SetConfig(it->second.FTipo, false);
    FecharAlerta(pId);
}

void TOtr_GlobalAlert::ClearAll()
{
    FAlertCount = 0;
    for (auto &[id, a] : FAlertList) {
        removerDaTela(a);
        apagarLinha(id);
    }
    FAlertList.clear();
    FShowingList.clear();
    if (FAlertCentral)
        FAlertCentral->CheckAlerts();
    atualizarContador();
}

void TOtr_GlobalAlert::SetConfig(int pTipo, bool pAtivo)
{
    db()->ExecuteSQL(nullptr,
                     QStringLiteral("UPDATE ALRT_REGISTRO_TOPICO set SILENCIADO = :SILENCIADO where FK_ALRT_REGISTRO "
                                    "= :FK_ALRT_REGISTRO and TIPO = :TIPO;"),
                     {pAtivo ? N : S, FRegistroId, pTipo});
}

bool TOtr_GlobalAlert::GetConfig(int pTipo)
{
    const QVariant v = db()->GetLookup(
        FRegistroId, QStringLiteral("FK_ALRT_REGISTRO"), QStringLiteral("ALRT_REGISTRO_TOPICO"),
        QStringLiteral("SILENCIADO"),
        TLookupCondicao(QStringLiteral("STATUS = 0 AND TIPO = :TIPO"), {{QStringLiteral("TIPO"), pTipo}}), nullptr,
        false);
    return !v.isNull() && v.toString() != S;
}

void TOtr_GlobalAlert::SetConfigGeral(bool pAtivo)
{
    db()->ExecuteSQL(nullptr, QStringLiteral("UPDATE ALRT_REGISTRO set STATUS = :STATUS where ID = :ID;"),
                     {pAtivo ? 0 : 1, FRegistroId});
}

bool TOtr_GlobalAlert::GetConfigGeral()
{
    const QVariant v = db()->GetLookup(FRegistroId, QStringLiteral("ID"), QStringLiteral("ALRT_REGISTRO"),
                                       QStringLiteral("STATUS"), {}, nullptr, false);
    return !v.isNull() && v.toInt() != 1;
}

void TOtr_GlobalAlert::setSomAtivo(bool pValue)
{
    FSomAtivo = pValue;
    db()->ExecuteSQL(nullptr, QStringLiteral("UPDATE ALRT_REGISTRO set SOM_ATIVO = :SOM_ATIVO where ID = :ID;"),
                     {pValue ? S : N, FRegistroId});
}

void TOtr_GlobalAlert::AddAlertClass(int pTipo, TEvento pEvento)
{
    FAlertListClass.insert(pTipo, std::move(pEvento));
}

TOtr_GlobalAlert::TEvento TOtr_GlobalAlert::getEvent(int pTipo) const
{
    const auto eventos = FAlertListClass.values(pTipo);
    // values() lists the last inserted first.
    return eventos.isEmpty() ? TEvento() : eventos.last();
}

int TOtr_GlobalAlert::GetFreePosition() const
{
    if (FShowingList.isEmpty())
        return 1;
    QList<int> ordenada = FShowingList;
    std::sort(ordenada.begin(), ordenada.end());
    int esperado = 1;
    for (int p : ordenada) {
        if (p > esperado)
            return esperado;
        esperado = p + 1;
    }
    return esperado;
}

void TOtr_GlobalAlert::OcuparPosicao(int pPosicao)
{
    FShowingList << pPosicao;
}

void TOtr_GlobalAlert::LiberarPosicao(int pPosicao)
{
    FShowingList.removeOne(pPosicao);
}

void TOtr_GlobalAlert::SetDisplay(QLabel *pLabel, QWidget *pShape)
{
    FLabel = pLabel;
    FShape = pShape;
    atualizarContador();
}

void TOtr_GlobalAlert::atualizarContador()
{
    if (!FLabel)
        return;
    const bool visivel = FAlertCount > 0;
    const int largura = FAlertCount < 10 ? 10 : FAlertCount < 100 ? 11 : 13;
    FLabel->setText(visivel ? QString::number(FAlertCount) : QString());
    FLabel->setVisible(visivel);
    FLabel->setFixedWidth(largura);
    if (FShape) {
        FShape->setVisible(visivel);
        FShape->setFixedWidth(largura);
    }
    FLabel->raise();
}

void TOtr_GlobalAlert::LimparOcultos()
{
    try {
        for (auto &[id, a] : FAlertList)
            if (a.FPopup && !a.FPopup->isVisible())
                a.FPopup->deleteLater();
        if (FAlertCentral)
            FAlertCentral->LimparPaineis();
    } catch (const std::exception &) {
        // A failed clean-up is tried again on the next tick.
    }
}
