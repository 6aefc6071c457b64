// The agenda: the rules of an event (times of a new one, all-day, the
// suffix naming its order, invoice and account, the checks before saving),
// its editor, and the day and week lists.

#include "support/DatabaseFixtures.h"
#include "ui/agenda/AgendaEvento.h"
#include "ui/agenda/CustomEventEditor.h"
#include "ui/agenda/fOtr_MinhaAgenda.h"
#include "ui/DialogosTeste.h"
#include <QMessageBox>
#include <QPushButton>

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(AgendaRegrasTest, TheSuffixReplacesTheLastParenthesesAndSpacesCollapse)
{
    struct Caso {
        const char *Texto, *Sufixo, *Esperado;
    };
    const Caso casos[] = {
        {"Visita  técnica  (PED VENDA: 10)", "NT: 5", "Visita técnica (NT: 5)"},
        {"Visita técnica", "NT: 5", "Visita técnica (NT: 5)"},
        {"Ligar) para (cliente", "CT DOC: A1", "Ligar) para (cliente (CT DOC: A1)"},
        {"Entrega (PED VENDA: 10)", "", "Entrega"},
        {"", "NT: 7", " (NT: 7)"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TAgendaRegras::ComSufixo(QString::fromUtf8(c.Texto), QString::fromUtf8(c.Sufixo)),
                  QString::fromUtf8(c.Esperado))
            << c.Texto;
    EXPECT_EQ(TAgendaRegras::MaiusculasAZ(QStringLiteral("Orçamento de Venda")), QStringLiteral("ORçAMENTO DE VENDA"));
}

TEST(AgendaRegrasTest, NewEventTimesAndTheAllDayReading)
{
    const QDate hoje(2026, 12, 18);
    struct Caso {
        QDateTime Start, Finish, EsperadoStart, EsperadoFinish;
    };
    const Caso casos[] = {
        {{}, {}, {hoje, QTime(8, 0)}, {hoje, QTime(8, 30)}},
        {{QDate(2026, 5, 4), QTime(10, 0)}, {QDate(2026, 5, 4), QTime(10, 0)}, {QDate(2026, 5, 4), QTime(10, 0)},
         {QDate(2026, 5, 4), QTime(10, 30)}},
        {{QDate(2026, 5, 4), QTime(10, 0)}, {QDate(2026, 5, 4), QTime(11, 0)}, {QDate(2026, 5, 4), QTime(10, 0)},
         {QDate(2026, 5, 4), QTime(11, 0)}},
    };
    for (Caso c : casos) {
        TAgendaRegras::HorarioNovo(c.Start, c.Finish, hoje);
        EXPECT_EQ(c.Start, c.EsperadoStart);
        EXPECT_EQ(c.Finish, c.EsperadoFinish);
    }
    EXPECT_TRUE(TAgendaRegras::DiaInteiro({QDate(2026, 3, 5), QTime(0, 0)}, {QDate(2026, 3, 6), QTime(0, 0)}));
    EXPECT_FALSE(TAgendaRegras::DiaInteiro({QDate(2026, 3, 5), QTime(0, 0)}, {QDate(2026, 3, 7), QTime(0, 0)}));
    EXPECT_FALSE(TAgendaRegras::DiaInteiro({QDate(2026, 3, 5), QTime(8, 0)}, {QDate(2026, 3, 6), QTime(8, 0)}));
}

class AgendaTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("DELETE FROM AGENDA"));
        Executar(QStringLiteral("DELETE FROM AGENDA_CATEGORIA"));
        Executar(QStringLiteral("INSERT INTO AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) VALUES (1, 'Visita', 65280)"));
        Executar(QStringLiteral("DELETE FROM PEDIDO WHERE ID IN (901, 902)"));
        Executar(QStringLiteral("DELETE FROM TIPO_PEDIDO WHERE ID = 901"));
        Executar(QStringLiteral("INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, TIPO) VALUES (901, 'Orçamento', 8)"));
        Executar(QStringLiteral("INSERT INTO PEDIDO (ID, NRO_PEDIDO, FK_TIPO_PEDIDO) VALUES (901, 4512, 901)"));
        Executar(QStringLiteral("INSERT INTO PEDIDO (ID, NRO_PEDIDO, FK_TIPO_PEDIDO) VALUES (902, NULL, 901)"));
        Executar(QStringLiteral("DELETE FROM CONTA WHERE ID = 901"));
        Executar(QStringLiteral("INSERT INTO CONTA (ID, DOCUMENTO) VALUES (901, 'DUP-7')"));
    }
};

TEST_F(AgendaTest, TheSuffixNamesTheOrderKindAndNumberTheInvoiceAndTheAccount)
{
    EXPECT_EQ(TAgendaRegras::Sufixo(901, QVariant(), 901), QStringLiteral("PED ORçAMENTO DE VENDA: 4512 CT DOC: DUP-7"));
    EXPECT_EQ(TAgendaRegras::Sufixo(902, QVariant(), QVariant()), QString()) << "an order without number";
    EXPECT_EQ(TAgendaRegras::Sufixo(QVariant(), QVariant(), 999), QString()) << "an account that does not exist";
}

TEST_F(AgendaTest, SavingNeedsACategoryAStatusAndForAnOrderACustomer)
{
    TAgendaEvento e;
    e.State = 0;
    EXPECT_THROW(
        {
            try {
                TAgendaRegras::Validar(e);
            } catch (const TExceptionValidacao &x) {
                EXPECT_EQ(QString::fromUtf8(x.what()), QStringLiteral("É necessário selecionar a categoria!"));
                throw;
            }
        },
        TExceptionValidacao);
    e.FK_PEDIDO = 901;
    e.FK_CATEGORIA = 1;
    try {
        TAgendaRegras::Validar(e);
        ADD_FAILURE() << "an order without customer was accepted";
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), QStringLiteral("É necessário selecionar o cliente!"));
    }
    e.FK_PEDIDO = QVariant();
    e.State = QVariant();
    try {
        TAgendaRegras::Validar(e);
        ADD_FAILURE() << "no status was accepted";
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), QStringLiteral("Selecione o status!"));
    }
    e.State = 0;
    TAgendaRegras::Validar(e);
    EXPECT_EQ(e.LABELCOLOR.toInt(), 65280) << "the category's colour";
    EXPECT_EQ(e.OS_NRO.toInt(), 0);
    EXPECT_EQ(e.TIPO_OS.toInt(), 1);
}

TEST_F(AgendaTest, TheEditorOpensSavesAndProtectsFinishedEvents)
{
    // A new event with no date opens at today 08:00-08:30.
    TfCustomEventEditor novo(TAgendaEvento{});
    EXPECT_EQ(novo.deStart->date(), QDate::currentDate());
    EXPECT_EQ(novo.teStart->time(), QTime(8, 0));
    EXPECT_EQ(novo.teEnd->time(), QTime(8, 30));
    EXPECT_EQ(novo.icbShowTimeAs->currentText(), QStringLiteral("Programado"));
    novo.teSubject->setText(QStringLiteral("Visita"));
    EXPECT_THROW(novo.Aplicar(), TExceptionValidacao);
    novo.BtnEd_Categoria->setText(QStringLiteral("1"));
    novo.SairLink(novo.BtnEd_Categoria);
    EXPECT_EQ(novo.Lbl_Categoria->text(), QStringLiteral("Visita"));
    novo.BtnEd_Funcionario->setText(QStringLiteral("99999"));
    novo.SairLink(novo.BtnEd_Funcionario);
    EXPECT_TRUE(novo.BtnEd_Funcionario->text().isEmpty()) << "a mistyped id is removed";
    EXPECT_TRUE(novo.Lbl_Funcionario->text().startsWith(QStringLiteral("[se deixado em branco")));
    novo.Gravar();
    const int id = novo.Evento().ID;
    ASSERT_GT(id, 0);

    // An all-day event of an order: the suffix is added and the days shown.
    TAgendaEvento dia;
    dia.ID = id;
    dia.Caption = QStringLiteral("Entrega");
    dia.Start = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    dia.Finish = QDateTime(QDate(2026, 3, 6), QTime(0, 0));
    dia.State = 0;
    dia.FK_CATEGORIA = 1;
    dia.FK_PEDIDO = 901;
    TfCustomEventEditor editor(dia);
    EXPECT_TRUE(editor.cbAllDayEvent->isChecked());
    EXPECT_EQ(editor.deStart->date(), QDate(2026, 3, 5));
    EXPECT_EQ(editor.deEnd->date(), QDate(2026, 3, 5));
    EXPECT_EQ(editor.teSubject->text(), QStringLiteral("Entrega (PED ORçAMENTO DE VENDA: 4512)"));
    EXPECT_FALSE(editor.ReadOnly());

    const TAgendaEvento salvo = TAgendaRegras::Carregar(id);
    EXPECT_EQ(salvo.Caption, QStringLiteral("Visita"));
    EXPECT_EQ(salvo.FK_CATEGORIA.toInt(), 1);
    EXPECT_EQ(salvo.LABELCOLOR.toInt(), 65280);

    TAgendaEvento realizado = salvo;
    realizado.State = 1;
    TfCustomEventEditor fechado(realizado);
    EXPECT_TRUE(fechado.ReadOnly());
    EXPECT_FALSE(fechado.BtnEd_Cliente->isEnabled());
    EXPECT_FALSE(fechado.btnOk->isEnabled());
}

TEST_F(AgendaTest, AStoredEditableEventCanBeDeletedAfterTheUserConfirms)
{
    TAgendaEvento ev;
    ev.Caption = QStringLiteral("Visita");
    ev.Start = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    ev.Finish = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    ev.State = 0;
    ev.FK_CATEGORIA = 1;
    const int id = TAgendaRegras::Gravar(ev);
    const auto existe = [id] { return !TAgendaRegras::Lookup(QStringLiteral("AGENDA"), QStringLiteral("ID"), id).isNull(); };
    ASSERT_TRUE(existe());

    // only a stored event that can still be edited offers "Excluir"
    TfCustomEventEditor novo(TAgendaEvento{});
    novo.show();
    EXPECT_FALSE(novo.btnDelete->isVisible());
    TAgendaEvento realizado = ev;
    realizado.State = 1;
    TfCustomEventEditor fechado(realizado);
    fechado.show();
    EXPECT_FALSE(fechado.btnDelete->isVisible());

    const auto responder = [](QMessageBox::StandardButton pBotao) {
        teste::NoProximoModal([pBotao](QWidget *w) {
            auto *caixa = qobject_cast<QMessageBox *>(w);
            ASSERT_TRUE(caixa && caixa->button(pBotao)) << w->metaObject()->className();
            caixa->button(pBotao)->click();
        });
    };
    TfCustomEventEditor editor(ev);
    editor.show();
    ASSERT_TRUE(editor.btnDelete->isVisible());
    responder(QMessageBox::No);
    editor.btnDelete->click();
    EXPECT_TRUE(existe()) << "kept when the user says no";
    EXPECT_TRUE(editor.isVisible());
    responder(QMessageBox::Yes);
    editor.btnDelete->click();
    EXPECT_FALSE(existe());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(AgendaTest, TheMapPageCarriesThePositionAndTheListsShowTheirPeriod)
{
    TAgendaEvento e;
    e.Latitude = QStringLiteral("-23.55");
    e.Longitude = QStringLiteral("-46.63");
    QTemporaryDir pasta;
    const QString arquivo = TAgendaRegras::PaginaMapa(e, pasta.filePath(QStringLiteral("nolvex")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pagina = f.readAll();
    EXPECT_TRUE(pagina.contains("/maps?q=-23.55,-46.63&hl=es;z=14&amp;output=embed")) << pagina.constData();
    EXPECT_TRUE(pagina.contains("\r\n"));

    const QDate segunda(2026, 3, 2);
    for (int i = 0; i < 9; ++i) {
        TAgendaEvento ev;
        ev.Caption = QStringLiteral("E%1").arg(i);
        ev.Start = QDateTime(segunda.addDays(i), QTime(9, 0));
        ev.Finish = QDateTime(segunda.addDays(i), QTime(10, 0));
        ev.State = 0;
        TAgendaRegras::Gravar(ev);
    }
    TfOtr_MinhaAgenda agenda;
    agenda.setData(segunda.addDays(2));
    EXPECT_EQ(agenda.Inicio(), segunda);
    EXPECT_EQ(agenda.Lista->topLevelItemCount(), 7) << "Monday to Sunday";
    agenda.Btn_Dia->click();
    EXPECT_EQ(agenda.Lista->topLevelItemCount(), 1);
    EXPECT_EQ(agenda.Lista->topLevelItem(0)->text(2), QStringLiteral("E2"));
    agenda.Btn_Proximo->click();
    EXPECT_EQ(agenda.Lista->topLevelItem(0)->text(2), QStringLiteral("E3"));
}

} // namespace
