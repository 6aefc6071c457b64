// The calendar and telephone icons of edits: where the calendar opens,
// what a picked day or contact writes, the area code of the company, and
// the edits that ignore their icon.

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "support/DatabaseFixtures.h"
#include "ui/LinkDynamicLabel.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(LinkCalendarioTest, TheCalendarOpensWhereThereIsRoomForIt)
{
    struct Caso {
        const char *Nome;
        QSize Janela;
        QRect Painel;  // empty: the edit is on the window itself
        QRect Faixa;   // empty: no strip between the window and the panel
        QRect Edit;
        QPoint Esperado;
        int NivelHost; // 0 the edit's parent, 1 its grandparent, 2 above that
    };
    const Caso casos[] = {
        {"30 px from the bottom: above the edit", {600, 400}, {}, {}, {100, 348, 100, 22}, {200, 370 - 129}, 0},
        {"100 px from the right: ends at the edit's right", {600, 400}, {}, {}, {400, 100, 100, 22}, {500 - 143, 122}, 0},
        {"short window, right edge: left of the edit, top clamped", {600, 100}, {}, {}, {470, 10, 100, 22}, {470 - 143, 0}, 0},
        {"a panel on a tall window: one level up", {800, 600}, {50, 60, 400, 300}, {}, {10, 10, 100, 22}, {110, 60 + 10 + 22}, 1},
        {"a panel in a short strip: two levels up", {800, 600}, {10, 10, 300, 80}, {0, 500, 800, 100}, {5, 5, 100, 22},
         {105, 500 + 5 + 22}, 2},
    };
    for (const Caso &c : casos) {
        QWidget janela;
        janela.resize(c.Janela);
        QWidget *pai = &janela;
        if (!c.Faixa.isEmpty()) {
            pai = new QWidget(pai);
            pai->setGeometry(c.Faixa);
        }
        if (!c.Painel.isEmpty()) {
            pai = new QWidget(pai);
            pai->setGeometry(c.Painel);
        }
        auto *edit = new QLineEdit(pai);
        edit->setGeometry(c.Edit);
        const TLugarCalendario lugar = T_LinkCalendarLabel::LugarCalendario(edit);
        EXPECT_EQ(lugar.Pos, c.Esperado) << c.Nome;
        QWidget *host = edit->parentWidget();
        for (int i = 0; i < c.NivelHost; ++i)
            host = host->parentWidget();
        EXPECT_EQ(lugar.Host, host) << c.Nome;
    }
}

TEST(LinkCalendarioTest, APickedDayGoesIntoTheEditOrItsFieldAndAnEmptyBoundEditStartsAtToday)
{
    QWidget janela;
    janela.resize(600, 400);
    auto *simples = new QLineEdit(&janela);
    simples->setGeometry(10, 10, 100, 22);
    T_LinkCalendarLabel iconeSimples(&janela);
    iconeSimples.setParentEdit(simples);

    nx::db::DataSet dados;
    dados.FieldDefs().Add(QStringLiteral("ENTREGA"), nx::db::ftDate, 0);
    dados.CreateDataSet();
    dados.Append();
    dados.Post();
    nx::db::DataSource fonte;
    fonte.setDataSet(&dados);
    auto *ligado = new nx::widgets::DBEdit(&janela);
    ligado->setGeometry(10, 50, 100, 22);
    ligado->setDataSource(&fonte);
    ligado->setDataField(QStringLiteral("ENTREGA"));
    T_LinkCalendarLabel iconeLigado(&janela);
    iconeLigado.setParentEdit(ligado);
    janela.show();

    iconeLigado.AbrirCalendario();
    ASSERT_TRUE(iconeLigado.Calendario());
    EXPECT_TRUE(iconeLigado.Calendario()->isVisible());
    EXPECT_EQ(ligado->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(iconeLigado.Calendario()->selectedDate(), QDate::currentDate());
    iconeLigado.CalendarioClick(QDate(2026, 3, 5));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("ENTREGA"))->AsDate(), QDate(2026, 3, 5));
    EXPECT_FALSE(iconeLigado.Calendario()->isVisible());

    simples->setText(QStringLiteral("07/09/2025"));
    iconeSimples.AbrirCalendario();
    EXPECT_EQ(iconeSimples.Calendario()->selectedDate(), QDate(2025, 9, 7));
    iconeSimples.CalendarioClick(QDate(2025, 12, 24));
    EXPECT_EQ(simples->text(), QStringLiteral("24/12/2025"));

    // A text that is no date fails before the calendar opens; a read-only
    // edit ignores its icon.
    simples->setText(QStringLiteral("31/02/2025"));
    iconeSimples.Calendario()->hide();
    EXPECT_ANY_THROW(iconeSimples.AbrirCalendario());
    EXPECT_FALSE(iconeSimples.Calendario()->isVisible());
    simples->setText(QString());
    simples->setReadOnly(true);
    iconeSimples.AbrirCalendario();
    EXPECT_FALSE(iconeSimples.Calendario()->isVisible());
}

struct LinkTelefoneTest : ::testing::Test {
    LinkTelefoneTest()
    {
        janela.resize(400, 200);
        edit = new QLineEdit(&janela);
        edit->setGeometry(10, 10, 150, 22);
        icone = new T_LinkPhoneLabel(&janela);
        icone->setParentEdit(edit);
        edit->installEventFilter(icone);
        janela.show();
        T_LinkPhoneLabel::PesquisarContato() = [this] {
            ++pesquisas;
            return escolhido;
        };
    }
    ~LinkTelefoneTest() override { T_LinkPhoneLabel::PesquisarContato() = antes; }

    std::function<QString()> antes = T_LinkPhoneLabel::PesquisarContato();
    QWidget janela;
    QLineEdit *edit;
    T_LinkPhoneLabel *icone;
    QString escolhido;
    int pesquisas = 0;
};

TEST_F(LinkTelefoneTest, APickedNumberIsWrittenInTheMaskAndNothingPickedChangesNothing)
{
    struct Caso {
        const char *Escolhido;
        const char *Esperado;
    };
    const Caso casos[] = {{"11987654321", "(11)98765-4321"}, {"1133334444", "(11) 3333-4444"}, {"", "(11) 3333-4444"}};
    for (const Caso &c : casos) {
        escolhido = QLatin1String(c.Escolhido);
        icone->TelefoneClick();
        EXPECT_EQ(edit->text(), QLatin1String(c.Esperado)) << c.Escolhido;
    }

    // F5 in the edit runs the same search.
    const int antesF5 = pesquisas;
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(edit, &f5);
    EXPECT_EQ(pesquisas, antesF5 + 1);

    // Without a default company a number without area code is refused.
    escolhido = QStringLiteral("987654321");
    try {
        icone->TelefoneClick();
        ADD_FAILURE() << "accepted a number without area code";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Telefone sem DDD."));
    }
    EXPECT_EQ(edit->text(), QStringLiteral("(11) 3333-4444"));

    // A disabled or read-only edit never searches.
    const int feitas = pesquisas;
    edit->setReadOnly(true);
    icone->TelefoneClick();
    edit->setReadOnly(false);
    edit->setEnabled(false);
    icone->TelefoneClick();
    EXPECT_EQ(pesquisas, feitas);
}

class CodigoAreaTest : public nx::test::DefaultConnectionTest {};

TEST_F(CodigoAreaTest, TheCompanysTelephoneGivesTheAreaCodeElseItsMobile)
{
    Executar(QStringLiteral("DELETE FROM CADASTRO_ENDERECO WHERE FK_CADASTRO IN (801, 802, 803)"));
    Executar(QStringLiteral("DELETE FROM CADASTRO WHERE ID IN (801, 802, 803)"));
    struct Caso {
        int Empresa;
        QVariant Fone, Celular;
        int TipoEndereco;
        const char *Esperado;
    };
    const Caso casos[] = {
        {801, QStringLiteral("(31) 3333-4444"), QStringLiteral("(21) 99999-0000"), 0, "31"},
        {802, QStringLiteral(""), QStringLiteral("(21) 99999-0000"), 0, "21"},
        {803, QStringLiteral("(41) 3333-4444"), QVariant(), 1, ""}, // only a delivery address
    };
    for (const Caso &c : casos) {
        Executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL) VALUES (?, 'Empresa')"), {c.Empresa});
        Executar(QStringLiteral("INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {c.Empresa, c.Empresa, c.TipoEndereco, c.Fone, c.Celular});
        EXPECT_EQ(T_LinkPhoneLabel::CodigoArea(c.Empresa), QLatin1String(c.Esperado)) << c.Empresa;
    }
    EXPECT_EQ(T_LinkPhoneLabel::CodigoArea(999999), QString());
}

} // namespace
