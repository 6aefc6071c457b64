// The background tasks' work on a real database: the legal-basis batches,
// the holiday import and its clean-up, the alert reader, the agenda
// reminders and the generator correction of the error dialog, provoked by
// a real key violation.

#include "shell/tarefas/TarefasTeste.h"
#include "shell/tarefas/Trd_AgendaPendente.h"
#include "shell/tarefas/Trd_Alert.h"
#include "shell/tarefas/Trd_ImportarFeriados.h"
#include "shell/tarefas/Trd_LogsNolvex.h"
#include "shell/tarefas/Trd_NotificacaoCliente.h"
#include "support/DatabaseFixtures.h"
#include "ui/dialogs/ExceptionCorrecaoAut.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

class TarefasBancoTest : public nx::test::DefaultConnectionTest {
protected:
    static int valor(const QString &pSQL)
    {
        auto tr = Banco()->GetNewAbsTransaction();
        TAbsTransactionGuard nivel(*tr);
        auto q = tr->GetNewAbsQuery();
        q->SQL().setText(pSQL);
        q->Open();
        const int r = q->Eof() ? -1 : q->Fields(0).AsInteger();
        q->Close();
        nivel.Commit();
        return r;
    }
};

TEST_F(TarefasBancoTest, LegalBasisRowsGoInBatchesOfTenAndAreMarked)
{
    Executar(QStringLiteral("DELETE FROM SYS_BASE_LEGAL"));
    for (int i = 1; i <= 25; ++i)
        Executar(QStringLiteral("INSERT INTO SYS_BASE_LEGAL (ID, DESCRICAO, STATUS, ENVIADO) VALUES (?, ?, 1, 'N')"),
                 {i, QStringLiteral("  registro %1  ").arg(i)});
    // Tried three days ago: waits; another status: never.
    Executar(QStringLiteral("INSERT INTO SYS_BASE_LEGAL (ID, STATUS, ENVIADO, NOLVEX_ENVIADO_DATA_HORA) "
                            "VALUES (100, 1, 'N', DATEADD(-3 DAY TO CURRENT_TIMESTAMP))"));
    Executar(QStringLiteral("INSERT INTO SYS_BASE_LEGAL (ID, STATUS, ENVIADO) VALUES (101, 0, 'N')"));
    TTrd_LogsNolvex thread(Banco()->UltimaConexao(), 4321);
    thread.FEsperaRecusa = 0;
    tarefastest::TApiFalsa api;

    api.Aceitar = false;
    EXPECT_FALSE(thread.EnviarBatch(*Banco(), api));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SYS_BASE_LEGAL WHERE ENVIADO = 'S'")), 0)
        << "a refused batch stays unsent";

    api.Aceitar = true;
    api.Lotes.clear();
    QList<bool> fim;
    for (int i = 0; i < 4; ++i)
        fim << thread.EnviarBatch(*Banco(), api);
    EXPECT_EQ(fim, (QList<bool>{false, false, true, true}));
    ASSERT_EQ(api.Lotes.size(), 3);
    EXPECT_EQ(api.Lotes[0]["EMPRESA_BL"], "4321");
    EXPECT_EQ(api.Lotes[0]["DADOS_BL"].size(), 10u);
    EXPECT_EQ(api.Lotes[2]["DADOS_BL"].size(), 5u);
    const Json &linha = api.Lotes[0]["DADOS_BL"][0];
    EXPECT_TRUE(linha["ID"].is_number_integer());
    EXPECT_TRUE(linha["DESCRICAO"].get<std::string>().starts_with("registro "));
    EXPECT_TRUE(linha["NOLVEX_ENVIADO_DATA_HORA"].is_null());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SYS_BASE_LEGAL WHERE ENVIADO = 'S' "
                                   "AND NOLVEX_ENVIADO_DATA_HORA IS NOT NULL")),
              25);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SYS_BASE_LEGAL WHERE ENVIADO = 'N'")), 2);
}

TEST_F(TarefasBancoTest, HolidaysAreImportedOncePerYearAndNationalDaysWin)
{
    Executar(QStringLiteral("DELETE FROM FERIADO"));
    const QList<QVariantList> empresas = {
        {801, QStringLiteral("SP"), QStringLiteral("Santa Bárbara d'Oeste")},
        {802, QStringLiteral("EX"), QStringLiteral("Lisboa")},
        {803, QStringLiteral("MG"), QString()},
    };
    for (const QVariantList &e : empresas) {
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) VALUES (?, 'EMPRESA', 'S')"), {e[0]});
        Executar(QStringLiteral("INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) "
                                "VALUES (?, ?, 0, ?, ?)"),
                 {e[0], e[0], e[1], e[2].toString().isEmpty() ? QVariant() : e[2]});
        Executar(QStringLiteral("INSERT INTO PARAMETROS_IMPRESSO (FK_EMPRESA) VALUES (?)"), {e[0]});
    }
    tarefastest::TApiFalsa api;
    api.Calendario = Json::parse(R"({"NACIONAIS":[{"DESCRICAO":"Natal","DIA":25,"MES":12},
                                                  {"DESCRICAO":"Confraternização","DIA":1,"MES":1}],
                                     "MUNICIPAIS":[{"DESCRICAO":"Natal municipal","DIA":25,"MES":12},
                                                   {"DESCRICAO":"Aniversário da cidade","DIA":4,"MES":12}]})");
    TTrd_ImportarFeriados thread(Banco()->UltimaConexao());
    for (int vez = 0; vez < 2; ++vez) {
        thread.ImportarEmpresas(*Banco(), api);
        thread.RemoverDuplicados(*Banco());
        thread.RemoverSobreposicaoNacional(*Banco());
    }
    // The city loses what is not a plain letter, digit or blank; blanks
    // become underscores.
    EXPECT_EQ(api.Cidades, QStringList{QStringLiteral("SP/Santa_Brbara_dOeste")})
        << "once, only the company with a usable address";
    EXPECT_EQ(valor(QStringLiteral("SELECT FERIADO_ULTIMO_ANO_IMPORTADO FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = 801")),
              thread.FAno);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE DIA = 25 AND MES = 12")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO FROM FERIADO WHERE DIA = 25 AND MES = 12")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT FK_EMPRESA FROM FERIADO WHERE DIA = 4 AND MES = 12")), 801);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE DESCRICAO = 'CONFRATERNIZAÇÃO'")), 1);

    // A second import of the same year (the year forgotten) keeps one row a day.
    Executar(QStringLiteral("UPDATE PARAMETROS_IMPRESSO SET FERIADO_ULTIMO_ANO_IMPORTADO = NULL"));
    thread.ImportarEmpresas(*Banco(), api);
    thread.RemoverDuplicados(*Banco());
    thread.RemoverSobreposicaoNacional(*Banco());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 3);
    for (int id : {801, 802, 803}) {
        Executar(QStringLiteral("DELETE FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = ?"), {id});
        Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID = ?"), {id});
    }
}

TEST_F(TarefasBancoTest, NotificationsBecomeAlertsOnce)
{
    Executar(QStringLiteral("DELETE FROM ALERTA_NOLVEX"));
    Executar(QStringLiteral("UPDATE PARAMETROS SET CI = ?"), {QStringLiteral("0042ABCDEFGHIJKLMNOP0007")});
    // The identification is read when the connection connects.
    const TConexao conexao = Banco()->UltimaConexao();
    Banco()->Desconectar(true);
    ASSERT_TRUE(Banco()->Conectar(conexao));
    QList<TAlertaTarefa> alertas;
    TServicosTarefas::Instancia().AddEvento = [&](const TAlertaTarefa &a, TAbsTransaction *) { alertas << a; };
    tarefastest::TApiFalsa api;
    api.Notificacoes = Json::parse(R"([
        {"uuid":"u1","tipo":1,"assunto":"Promo\u00c3\u00a7\u00c3\u00a3o","mensagem":"m1","imagem":"img.png","data_hora":"10.03.2026 08:00:00"},
        {"uuid":"u2","tipo":2,"assunto":"a2","mensagem":"m2","link":"https://exemplo/","data_hora":"11.03.2026 08:00:00"},
        {"uuid":"u3","tipo":0,"assunto":"a3","mensagem":"m3","data_hora":"12.03.2026 08:00:00"}])");
    TTrd_NotificacaoCliente thread(Banco()->UltimaConexao());
    thread.FCodigoProduto = QStringLiteral("101");
    thread.Passo(*Banco(), api);
    thread.Passo(*Banco(), api);
    TServicosTarefas::Instancia().AddEvento = nullptr;
    ASSERT_EQ(alertas.size(), 3) << "a notification already recorded is not an alert again";
    EXPECT_EQ(alertas[0].Tipo, TAlertaTarefa::TAlrTp_NolvexCliente);
    EXPECT_EQ(alertas[0].Assunto, QStringLiteral("Promoção"));
    const Json m1 = Json::parse(alertas[0].MetaData.toStdString());
    const Json m3 = Json::parse(alertas[2].MetaData.toStdString());
    EXPECT_EQ(m1["dados"], "img.png");
    EXPECT_EQ(Json::parse(alertas[1].MetaData.toStdString())["dados"], "https://exemplo/");
    EXPECT_FALSE(m3.contains("dados"));
    ASSERT_EQ(api.Desde.size(), 2);
    EXPECT_EQ(api.Desde[0], QDateTime(QDate(2023, 1, 1), QTime(10, 59, 46)));
    EXPECT_EQ(api.Desde[1], QDateTime(QDate(2026, 3, 12), QTime(8, 0)));

    // Another product gets none and ends.
    thread.FCodigoProduto = QStringLiteral("3001");
    thread.Passo(*Banco(), api);
    EXPECT_TRUE(thread.Terminated());
    EXPECT_EQ(api.Desde.size(), 2);
}

TEST_F(TarefasBancoTest, AgendaRemindersCancelAndAlert)
{
    Executar(QStringLiteral("DELETE FROM AGENDA"));
    const QDateTime agora = QDateTime::currentDateTime();
    struct Linha {
        int id;
        QDateTime inicio, fim;
        QVariant funcionario;
    };
    const QList<Linha> linhas = {
        {1, agora.addSecs(600), agora.addSecs(3600), {}},             // in ten minutes: alert, everyone
        {2, agora.addSecs(1200), agora.addSecs(3600), {}},            // in twenty: not yet
        {3, agora.addDays(-5), agora.addDays(-4), {}},                // ended four days ago: cancelled
        {4, agora.addSecs(-600), agora.addSecs(600), 77},             // another employee: not read
        {5, agora.addSecs(-60), agora.addSecs(600), {}},              // collection, settled: closed
    };
    for (const Linha &l : linhas)
        Executar(QStringLiteral("INSERT INTO AGENDA (ID, START_AGE, FINISH, STATE, CAPTION, FK_FUNCIONARIO) "
                                "VALUES (?, ?, ?, 0, ?, ?)"),
                 {l.id, l.inicio, l.fim, QStringLiteral("compromisso %1").arg(l.id), l.funcionario});
    Executar(QStringLiteral("INSERT INTO CONTA_PARCELA (ID, STATUS) VALUES (1, 2)"));
    Executar(QStringLiteral("INSERT INTO CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) VALUES (1, 5, 1)"));
    QList<TAlertaTarefa> alertas;
    TServicosTarefas::Instancia().AddEvento = [&](const TAlertaTarefa &a, TAbsTransaction *) { alertas << a; };
    TTrd_AgendaPendente thread(Banco()->UltimaConexao(), 0);
    thread.Passo(*Banco());
    TServicosTarefas::Instancia().AddEvento = nullptr;
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(alertas[0].Assunto, QStringLiteral("compromisso 1"));
    EXPECT_EQ(alertas[0].Usuario, 0);
    EXPECT_EQ(Json::parse(alertas[0].MetaData.toStdString())["id"], "1");
    EXPECT_EQ(valor(QStringLiteral("SELECT STATE FROM AGENDA WHERE ID = 3")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT STATE FROM AGENDA WHERE ID = 5")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT STATE FROM AGENDA WHERE ID = 1")), 0);
    Executar(QStringLiteral("DELETE FROM CADASTRO_AGENDA_CONTA"));
    Executar(QStringLiteral("DELETE FROM CONTA_PARCELA"));
}

TEST_F(TarefasBancoTest, TheAlertReaderShowsEachUnshownAlertOfItsRegistrationOnce)
{
    Executar(QStringLiteral("DELETE FROM ALERTA"));
    for (const QVariantList &a : QList<QVariantList>{{1, 48, 7}, {2, 48, 7}, {3, 48, 8}, {4, 0, 7}})
        Executar(QStringLiteral("INSERT INTO ALERTA (ID, TIPO, EXIBIDO, FK_ALRT_REGISTRO, MENSAGEM) VALUES (?, ?, 'N', ?, 'm')"),
                 a);
    QList<int> mostrados;
    // Alert 2 is not put on screen (as the centre does for a type this
    // program does not show): it must stay unshown.
    TServicosTarefas::Instancia().ShowAlert = [&](const TAlertaLido &a) {
        mostrados << a.Id;
        return a.Id != 2;
    };
    TServicosTarefas::Instancia().TipoAlertaDoEvento = [](const QString &e) {
        return e == QLatin1String("AgendaPendente") ? 48 : -1;
    };
    TTrd_Alert::INICIALIZAR();
    auto *thread = static_cast<TTrd_Alert *>(TTarefasSegundoPlano::Iniciar(std::make_unique<TTrd_Alert>(Banco()->UltimaConexao(), 7)));
    EXPECT_THROW(TTrd_Alert(Banco()->UltimaConexao(), 7), nx::Exception);
    thread->AddLista(QStringLiteral("AgendaPendente"));
    thread->AddLista(QStringLiteral("Desconhecido"));
    thread->AddLista(QStringLiteral("AgendaPendente"));
    const QDeadlineTimer prazo(20000);
    while (mostrados.size() < 2 && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QDeadlineTimer calma(500);
    while (!calma.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(TTarefasSegundoPlano::PararTodas(5000), 0);
    TServicosTarefas::Instancia().ShowAlert = nullptr;
    TServicosTarefas::Instancia().TipoAlertaDoEvento = nullptr;
    std::sort(mostrados.begin(), mostrados.end());
    // The second event offers the alert left unshown again.
    EXPECT_EQ(mostrados, (QList<int>{1, 2, 2}));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID FROM ALERTA WHERE EXIBIDO = 'S'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE EXIBIDO = 'S'")), 1);
}

TEST_F(TarefasBancoTest, AKeyViolationAdvancesOnlyALaggingGenerator)
{
    Executar(QStringLiteral("DELETE FROM ALERTA_NOLVEX"));
    Executar(QStringLiteral("ALTER SEQUENCE GEN_ALERTA_NOLVEX RESTART WITH 0"));
    Executar(QStringLiteral("INSERT INTO ALERTA_NOLVEX (ID, UUID) VALUES (5, 'x')"));
    QString erro;
    try {
        Executar(QStringLiteral("INSERT INTO ALERTA_NOLVEX (ID, UUID) VALUES (GEN_ID(GEN_ALERTA_NOLVEX, 5), 'y')"));
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    ASSERT_TRUE(erro.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint"))) << erro.toStdString();
    TTpException tipo = TTpExcpt_InvalidSchema;
    ASSERT_TRUE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(erro.toLower(), tipo)) << "compared without case";
    EXPECT_EQ(tipo, TTpExcpt_Generator);
    bool reiniciar = true;
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(tipo, erro, nullptr, reiniciar);
    EXPECT_FALSE(reiniciar);
    EXPECT_EQ(valor(QStringLiteral("SELECT GEN_ID(GEN_ALERTA_NOLVEX, 0) FROM RDB$DATABASE")), 5);
    // Never moved back.
    Executar(QStringLiteral("ALTER SEQUENCE GEN_ALERTA_NOLVEX RESTART WITH 50"));
    EXPECT_EQ(T_ExceptionCorrecaoAut::ResetaGeradores(*Banco(), erro), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT GEN_ID(GEN_ALERTA_NOLVEX, 0) FROM RDB$DATABASE")), 50);
    // The faults whose correction would download files are not offered.
    for (const char *texto : {"This element is not expected", "Nenhum arquivo de Schema", "Schema inválido"})
        EXPECT_FALSE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(QString::fromUtf8(texto), tipo)) << texto;
}

} // namespace
