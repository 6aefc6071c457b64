#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "WidgetTestUtil.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace nx::widgets;
using nx::db::dsBrowse;
using nx::db::dsEdit;

namespace {

struct Screen {
    std::unique_ptr<nx::db::DataSet> ds = test::customers();
    QWidget window;
    nx::db::DataSource source{ds.get(), nullptr};
    DBEdit *nome = new DBEdit(&window);
    DBEdit *nascimento = new DBEdit(&window);
    DBEdit *cpf = new DBEdit(&window);
    DBEdit *limite = new DBEdit(&window);
    DBComboBox *tipo = new DBComboBox(&window);
    DBCheckBox *ativo = new DBCheckBox(&window);
    DBMemo *obs = new DBMemo(&window);
    DBLabel *rotulo = new DBLabel(&window);
    QLineEdit *other = new QLineEdit(&window);

    Screen()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{nome, nascimento, cpf, limite, tipo, ativo, obs, rotulo, other})
            layout->addWidget(w);
        bind(nome, "NOME");
        bind(nascimento, "NASCIMENTO");
        bind(cpf, "CPF");
        bind(limite, "LIMITE");
        tipo->setItems({"Nenhum", "Pessoa física", "Pessoa jurídica"});
        tipo->setValues({"0", "1", "2"});
        tipo->setDataSource(&source);
        tipo->setDataField("TIPO");
        ativo->setDataSource(&source);
        ativo->setDataField("ATIVO");
        obs->setDataSource(&source);
        obs->setDataField("OBS");
        rotulo->setDataSource(&source);
        rotulo->setDataField("LIMITE");
        test::showActive(&window);
    }
    void bind(DBEdit *e, const char *field)
    {
        e->setDataSource(&source);
        e->setDataField(field);
    }
    void type(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    void leave() { other->setFocus(); }
};

} // namespace

TEST(DBControlsTest, ShowTheCurrentRowAndFollowTheCursor)
{
    Screen s;
    EXPECT_EQ(s.nome->text(), "Ana");
    EXPECT_EQ(s.limite->text(), "1.500,50");
    EXPECT_EQ(s.rotulo->text(), "1.500,50");
    EXPECT_EQ(s.nascimento->Text(), "01/03/1990");
    EXPECT_EQ(s.tipo->currentText(), "Pessoa física");
    EXPECT_TRUE(s.ativo->isChecked());
    s.ds->Next();
    EXPECT_EQ(s.nome->text(), "Bruno");
    EXPECT_EQ(s.tipo->currentText(), "Pessoa jurídica");
    EXPECT_FALSE(s.ativo->isChecked());
    s.ds->Next();
    EXPECT_EQ(s.nascimento->Text().trimmed(), "/  /");
}

TEST(DBControlsTest, TypingEditsTheDatasetAndCancelRestores)
{
    Screen s;
    s.nome->setFocus();
    s.nome->selectAll();
    QTest::keyClicks(s.nome, "Beatriz");
    EXPECT_EQ(s.ds->State(), dsEdit);
    s.leave();
    EXPECT_EQ(s.ds->FieldByName("NOME")->AsString(), "Beatriz");

    s.cpf->setFocus();
    s.cpf->home(false);
    QTest::keyClicks(s.cpf, "12345678901");
    s.nascimento->setFocus();
    s.nascimento->home(false);
    QTest::keyClicks(s.nascimento, "15081977");
    s.leave();
    EXPECT_EQ(s.ds->FieldByName("CPF")->AsString(), "12345678901");
    EXPECT_EQ(s.ds->FieldByName("NASCIMENTO")->AsDate(), QDate(1977, 8, 15));

    s.tipo->setFocus();
    s.tipo->setCurrentIndex(2);
    emit s.tipo->activated(2);
    s.ativo->setFocus();
    QTest::keyClick(s.ativo, Qt::Key_Space);
    EXPECT_EQ(s.ds->FieldByName("TIPO")->AsInteger(), 2);
    EXPECT_EQ(s.ds->FieldByName("ATIVO")->AsString(), "N");

    s.ds->Cancel();
    EXPECT_EQ(s.ds->State(), dsBrowse);
    EXPECT_EQ(s.nome->text(), "Ana");
    EXPECT_EQ(s.cpf->storedText(), "");
    EXPECT_EQ(s.nascimento->Text(), "01/03/1990");
    EXPECT_EQ(s.tipo->currentText(), "Pessoa física");
    EXPECT_TRUE(s.ativo->isChecked());
    EXPECT_EQ(s.ds->FieldByName("NOME")->AsString(), "Ana");
}

TEST(DBControlsTest, PostWritesTheEditThatStillHasTheFocus)
{
    Screen s;
    s.type(s.obs, "linha 1");
    s.nome->setFocus();
    s.nome->selectAll();
    QTest::keyClicks(s.nome, "Alice");
    ASSERT_TRUE(s.nome->hasFocus());
    s.ds->Post();
    EXPECT_EQ(s.ds->FieldByName("NOME")->AsString(), "Alice");
    EXPECT_EQ(s.ds->FieldByName("OBS")->AsString(), "linha 1");
}

TEST(DBControlsTest, AnInvalidValueFailsThePostAndIsReportedOnLeaving)
{
    Screen s;
    QStringList reported;
    setErrorHandler([&](QObject *, const std::exception &e) { reported << QString::fromUtf8(e.what()); });
    s.limite->setFocus();
    s.limite->selectAll();
    QTest::keyClicks(s.limite, "abc");
    EXPECT_THROW(s.ds->Post(), std::exception);
    EXPECT_EQ(s.ds->State(), dsEdit);

    s.leave();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(s.limite->hasFocus()) << "the control keeps the focus";
    setErrorHandler({});
    s.ds->Cancel();
    EXPECT_EQ(s.limite->text(), "1.500,50");
}

TEST(DBControlsTest, NoEditWithoutAutoEditOrOnReadOnlyFields)
{
    Screen s;
    s.source.setAutoEdit(false);
    s.type(s.nome, "x");
    EXPECT_TRUE(s.nome->isReadOnly());
    EXPECT_EQ(s.ds->State(), dsBrowse);
    EXPECT_EQ(s.nome->text(), "Ana");

    s.source.setAutoEdit(true);
    s.ds->FieldByName("NOME")->setReadOnly(true);
    s.ds->Next();
    EXPECT_TRUE(s.nome->isReadOnly());
    s.ds->Edit();
    EXPECT_TRUE(s.nome->isReadOnly());
    EXPECT_FALSE(s.limite->isReadOnly());
}

TEST(DBControlsTest, ControlsFollowTheDataSetBeingReplacedOrClosed)
{
    Screen s;
    auto other = test::customers();
    other->Last();
    s.source.setDataSet(other.get());
    EXPECT_EQ(s.nome->text(), "Carla");
    other->Close();
    EXPECT_EQ(s.nome->text(), "");
    EXPECT_TRUE(s.nome->isReadOnly());
}
