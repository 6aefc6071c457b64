// The agenda service: which events and employees a search shows, the
// filters with their description, the dialog that edits them, and what a
// saved event carries (null links, defaults, the alert of a new event).

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "data/PF_DataBase.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Edits.h"
#include "registry/customers/CampoCodigo.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fOtr_FiltrosAgenda.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace clientes;

struct TAlerta {
    QList<int> Usuarios;
    QString Meta;
};

class AgendaTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        FAlertarAnterior = TOtr_Agenda::Alertar();
        FDialogoAnterior = TOtr_Agenda::DialogoFiltros();
        TOtr_Agenda::Alertar() = [this](const QList<int> &pUsuarios, const QString &pMeta) {
            FAlertas.push_back({pUsuarios, pMeta});
        };
        // Events: 7101 without employee, 7102 own employee, 7103 other
        // employee, 7104 other company, 7105 own employee for the second
        // customer.
        evento(7101, QVariant(), kEmpresa, kCliente, "Visita técnica", "Portaria", "2026-03-10 09:00");
        evento(7102, kFuncionarioProprio, kEmpresa, kCliente, "Instalação", "Sala O'Brien", "2026-03-11 10:00");
        evento(7103, kFuncionarioOutro, kEmpresa, kCliente, "Treinamento", "Auditório", "2026-03-12 14:00");
        evento(7104, kFuncionarioProprio, kOutraEmpresa, kCliente, "Visita filial", "Filial", "2026-03-13 08:00");
        evento(7105, kFuncionarioProprio, kEmpresa, kOutroCliente, "Cobrança", "Financeiro", "2026-04-01 16:00");
    }
    void TearDown() override
    {
        TOtr_Agenda::Alertar() = FAlertarAnterior;
        TOtr_Agenda::DialogoFiltros() = FDialogoAnterior;
        ClientesTeste::TearDown();
    }

    static void evento(int pId, const QVariant &pFuncionario, int pEmpresa, int pCliente, const char *pAssunto,
                       const char *pLocal, const char *pInicio)
    {
        const QDateTime inicio = QDateTime::fromString(QLatin1String(pInicio), QStringLiteral("yyyy-MM-dd HH:mm"));
        Executar(QStringLiteral("insert into AGENDA (ID, FK_FUNCIONARIO, FK_EMPRESA, FK_CADASTRO, CAPTION, LOCATION, START_AGE, "
                                "FINISH, OBSERVACAO) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {pId, pFuncionario, pEmpresa, pCliente, QString::fromUtf8(pAssunto), QString::fromUtf8(pLocal), inicio,
                  inicio.addSecs(3600), QStringLiteral("Mensagem do evento %1").arg(pId)});
    }

    static std::set<int> ids(nx::db::DataSource *pFonte, const char *pCampo = "ID")
    {
        std::set<int> r;
        nx::db::DataSet *d = pFonte->DataSet();
        for (d->First(); !d->Eof(); d->Next())
            r.insert(d->FieldByName(QLatin1String(pCampo))->AsInteger());
        return r;
    }
    static QStringList nomes(nx::db::DataSource *pFonte)
    {
        QStringList r;
        nx::db::DataSet *d = pFonte->DataSet();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        return r;
    }

    std::vector<TAlerta> FAlertas;
    std::function<void(const QList<int> &, const QString &)> FAlertarAnterior;
    std::function<bool(TAgendaFiltros &)> FDialogoAnterior;
};

TEST_F(AgendaTest, SearchShowsTheEmployeeEventsAndThoseWithoutEmployee)
{
    TOtr_Agenda agenda;
    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, 0, 0, false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101}));
    EXPECT_TRUE(nomes(agenda.FDtSrcTecn).isEmpty());

    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101, 7102, 7105}));
    EXPECT_EQ(nomes(agenda.FDtSrcTecn), QStringList({QStringLiteral("Ana Técnica")}));
    EXPECT_EQ(agenda.FEmpresa, kEmpresa);

    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, kOutroCliente, false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7105}));

    ASSERT_TRUE(agenda.Pesquisar(0, kFuncionarioProprio, kCliente, false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101, 7102, 7104}));
}

TEST_F(AgendaTest, ListSearchWithoutEmployeesShowsOneResourceForEveryone)
{
    TOtr_Agenda agenda;
    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, QList<int>(), false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101}));
    EXPECT_EQ(nomes(agenda.FDtSrcTecn), QStringList({QStringLiteral("TODOS")}));

    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, QList<int>({kFuncionarioProprio, kFuncionarioOutro}), false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7102, 7103, 7105}));
    QStringList tecnicos = nomes(agenda.FDtSrcTecn);
    tecnicos.sort();
    EXPECT_EQ(tecnicos, QStringList({QStringLiteral("Ana Técnica"), QStringLiteral("Bruno Técnico")}));

    // Without company the employee's events of every company.
    ASSERT_TRUE(agenda.Pesquisar(0, QList<int>({kFuncionarioProprio}), false));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7102, 7104, 7105}));
}

TEST_F(AgendaTest, EachFilterNarrowsTheEventsAndNamesItself)
{
    struct Caso {
        const char *Nome;
        std::function<void(TAgendaFiltros &)> Definir;
        std::set<int> Esperado;
        const char *Descricao;
    };
    const QDateTime mar10(QDate(2026, 3, 10), QTime(0, 0));
    const QDateTime mar11(QDate(2026, 3, 11), QTime(0, 0));
    const std::vector<Caso> casos = {
        {"subject", [](TAgendaFiltros &f) { f.FAssunto = QStringLiteral("Instala"); }, {7102}, "Filtros: Assunto (Instala)"},
        {"contact with a quote", [](TAgendaFiltros &f) { f.FContato = QStringLiteral("O'Brien"); }, {7102},
         "Filtros: Contato (O'Brien)"},
        {"customer", [](TAgendaFiltros &f) { f.FCliente = kOutroCliente; }, {7105}, "Filtros: Cliente (Cliente Segundo)"},
        {"employee", [](TAgendaFiltros &f) { f.FFuncionario = kFuncionarioProprio; }, {7102, 7105},
         "Filtros: Funcionário (Ana Técnica)"},
        {"period", [&](TAgendaFiltros &f) { f.FDataIni = mar10; f.FDataFim = mar11; }, {7101, 7102},
         "Filtros: Período (10/03/2026 a 11/03/2026)"},
        {"reversed period adds nothing", [&](TAgendaFiltros &f) { f.FDataIni = mar11; f.FDataFim = mar10; }, {7101, 7102, 7105}, ""},
        {"message", [](TAgendaFiltros &f) { f.FMensagem = QStringLiteral("evento 7105"); }, {7105},
         "Filtros: Observação (evento 7105)"},
        {"two filters", [](TAgendaFiltros &f) { f.FAssunto = QStringLiteral("a"); f.FCliente = kCliente; }, {7101, 7102},
         "Filtros: Assunto (a) | Cliente (Cliente O'Brien)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TOtr_Agenda agenda;
        c.Definir(agenda);
        ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
        EXPECT_EQ(ids(agenda.FDataSource), c.Esperado);
        EXPECT_EQ(agenda.FDescricaoFiltros, QString::fromUtf8(c.Descricao));
        // Filters stay for the next search until cleared.
        ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
        EXPECT_EQ(ids(agenda.FDataSource), c.Esperado);
        agenda.LimpaFiltros();
        ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
        EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101, 7102, 7105}));
    }
}

TEST_F(AgendaTest, CancelledFilterDialogChangesNothing)
{
    TOtr_Agenda agenda;
    agenda.FAssunto = QStringLiteral("Cobr");
    ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
    TOtr_Agenda::DialogoFiltros() = [](TAgendaFiltros &f) {
        f.FAssunto = QStringLiteral("outra coisa");
        return false;
    };
    EXPECT_FALSE(agenda.Pesquisar(kEmpresa, 0, 0, true));
    EXPECT_EQ(agenda.FAssunto, QStringLiteral("Cobr"));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7105}));
    EXPECT_EQ(agenda.AbreFiltros(), QStringLiteral("fechou"));

    TOtr_Agenda::DialogoFiltros() = [](TAgendaFiltros &f) {
        f.FAssunto = QStringLiteral("Visita");
        return true;
    };
    EXPECT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, true));
    EXPECT_EQ(ids(agenda.FDataSource), std::set<int>({7101}));
    EXPECT_EQ(agenda.FDescricaoFiltros, QStringLiteral("Filtros: Assunto (Visita)"));
}

TEST_F(AgendaTest, NewEventGetsItsDefaultsAndNullLinks)
{
    TOtr_Agenda agenda;
    ASSERT_TRUE(agenda.Pesquisar(kOutraEmpresa, kFuncionarioProprio, 0, false));
    TAgendaEvento e = agenda.NovoEvento();
    e.Caption = QStringLiteral("Retorno");
    e.Start = QDateTime(QDate(2026, 5, 2), QTime(9, 0));
    e.Finish = e.Start.addSecs(1800);
    e.FK_FUNCIONARIO = kFuncionarioProprio;
    e.FK_CADASTRO = 0;
    e.FK_PEDIDO = 0;
    e.FK_NOTA_FISCAL = 0;
    e.FK_CONTA = 0;
    agenda.Gravar(e);
    ASSERT_NE(e.ID, 0);
    const QString linha = QStringLiteral(
        "select coalesce(FK_CADASTRO, -1) || '|' || coalesce(FK_PEDIDO, -1) || '|' || coalesce(FK_NOTA_FISCAL, -1) || '|' || "
        "coalesce(FK_CONTA, -1) || '|' || STATUS || '|' || STATE || '|' || TIPO_OS || '|' || FK_USUARIO || '|' || FK_EMPRESA "
        "|| '|' || iif(DATA_HORA is null, 'sem data', 'com data') from AGENDA where ID = :ID");
    EXPECT_EQ(consultar(linha, {e.ID}).toString(),
              QStringLiteral("-1|-1|-1|-1|0|0|1|%1|%2|com data").arg(kUsuarioProprio).arg(kOutraEmpresa));
    // Committed at once and shown by the open search.
    EXPECT_TRUE(ids(agenda.FDataSource).count(e.ID));

    // Editing keeps the row and its creation data.
    e.Caption = QStringLiteral("Retorno confirmado");
    e.FK_CADASTRO = kCliente;
    agenda.Gravar(e);
    EXPECT_EQ(consultar(QStringLiteral("select CAPTION || '|' || FK_CADASTRO || '|' || FK_EMPRESA from AGENDA where ID = :ID"),
                        {e.ID})
                  .toString(),
              QStringLiteral("Retorno confirmado|%1|%2").arg(kCliente).arg(kOutraEmpresa));

    agenda.Excluir(e.ID);
    EXPECT_TRUE(consultar(QStringLiteral("select ID from AGENDA where ID = :ID"), {e.ID}).isNull());
    EXPECT_FALSE(ids(agenda.FDataSource).count(e.ID));
}

TEST_F(AgendaTest, NewEventAlertsTheUserOfAnotherEmployeeOrEveryone)
{
    struct Caso {
        const char *Nome;
        QVariant Funcionario;
        bool Alerta;
        QList<int> Usuarios;
    };
    const std::vector<Caso> casos = {
        {"another employee", kFuncionarioOutro, true, {kUsuarioOutro}},
        {"own employee", kFuncionarioProprio, false, {}},
        {"no employee", QVariant(), true, {}},
        // An employee without a user alerts the user without employee.
        {"employee without user", kFuncionarioSemUsuario, true, {kUsuarioGeral}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        FAlertas.clear();
        TOtr_Agenda agenda;
        ASSERT_TRUE(agenda.Pesquisar(kEmpresa, kFuncionarioProprio, 0, false));
        TAgendaEvento e = agenda.NovoEvento();
        e.Caption = QStringLiteral("Alerta");
        e.Start = QDateTime(QDate(2026, 6, 1), QTime(8, 0));
        e.Finish = e.Start.addSecs(600);
        e.FK_FUNCIONARIO = c.Funcionario;
        agenda.Gravar(e);
        ASSERT_EQ(FAlertas.size(), c.Alerta ? 1u : 0u);
        if (c.Alerta) {
            EXPECT_EQ(FAlertas[0].Usuarios, c.Usuarios);
            EXPECT_EQ(FAlertas[0].Meta, QStringLiteral("{\"id\":\"%1\", \"empresa\":\"%2\"}").arg(e.ID).arg(kEmpresa));
        }
        // Editing raises no alert.
        FAlertas.clear();
        agenda.Gravar(e);
        EXPECT_TRUE(FAlertas.empty());
    }
}

TEST_F(AgendaTest, FilterDialogChecksThePeriodAndKeepsOnlyComplete)
{
    TAgendaFiltros inicial;
    inicial.FCliente = kCliente;
    inicial.FAssunto = QStringLiteral("Visita");
    inicial.FDataIni = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    TfOtr_FiltrosAgenda d;
    d.Carregar(inicial);
    // An incomplete period is not shown; the customer's name is.
    EXPECT_TRUE(d.Ed_DataIni->text().remove(QLatin1Char('/')).trimmed().isEmpty());
    EXPECT_EQ(d.Cliente->Label->text(), QStringLiteral("Cliente O'Brien"));

    d.Ed_DataIni->setText(QStringLiteral("20/03/2026"));
    d.Ed_DataFim->setText(QStringLiteral("10/03/2026"));
    EXPECT_THROW(d.Pesquisar(), TExceptionValidacao);
    EXPECT_EQ(d.ModalResult(), nx::widgets::mrNone);

    d.Ed_DataFim->clear();
    d.Funcionario->Edit->setText(QString::number(kCliente)); // not an employee
    d.Funcionario->Sair();
    EXPECT_TRUE(d.Funcionario->Edit->text().isEmpty());
    EXPECT_TRUE(d.Funcionario->Label->text().isEmpty());
    d.Pesquisar();
    EXPECT_EQ(d.ModalResult(), nx::widgets::mrOk);
    const TAgendaFiltros f = d.Filtros();
    EXPECT_EQ(f.FCliente, kCliente);
    EXPECT_EQ(f.FAssunto, QStringLiteral("Visita"));
    EXPECT_EQ(f.FFuncionario, 0);
    EXPECT_FALSE(f.FDataIni.isValid());
    EXPECT_FALSE(f.FDataFim.isValid());

    d.LimparPesquisa();
    d.Pesquisar();
    EXPECT_EQ(d.Filtros().FCliente, 0);
    EXPECT_TRUE(d.Filtros().FAssunto.isEmpty());
}

} // namespace
