// The field binding of the touch forms: dates, times and numbers typed and
// checked, the keyboard driven as the focus moves, password fields, wrong
// calls, and a list bound to a dataset.

#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/FieldLink.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/PF_FMXBindContext.h"
#include "ui/touch/TecladoTouch.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using nx::db::DataSet;

// A keyboard without the keyboard interfaces: the context calls its
// methods by name.
class TecladoPorNome : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void ShowNumericLayout() { chamadas << QStringLiteral("numerico"); }
    Q_INVOKABLE void ShowTextLayout(int m) { chamadas << QStringLiteral("texto %1").arg(m); }
    Q_INVOKABLE void SetPredictionEnabled(bool b) { predicao = b; }
    Q_INVOKABLE void SetText(const QString &t) { textos << t; }
    Q_INVOKABLE void LearnActiveWord() { chamadas << QStringLiteral("aprender"); }
    QStringList chamadas, textos;
    bool predicao = true;
};

class BindContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        dados.FieldDefs().Add(QStringLiteral("DATA"), nx::db::ftDate);
        dados.FieldDefs().Add(QStringLiteral("HORA"), nx::db::ftTime);
        dados.FieldDefs().Add(QStringLiteral("VALOR"), nx::db::ftFloat);
        dados.FieldDefs().Add(QStringLiteral("QTDE"), nx::db::ftInteger);
        dados.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 40);
        dados.CreateDataSet();
        dados.Append();
        dados.Post();
        dados.FieldByName(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("#,##0.00"));
        fonte.setDataSet(&dados);
        auto *l = new QVBoxLayout(&janela);
        for (QLineEdit **e : {&data, &hora, &valor, &qtde, &nome, &senha}) {
            *e = new QLineEdit(&janela);
            l->addWidget(*e);
        }
        senha->setEchoMode(QLineEdit::Password);
        contexto = new TPF_FMXBindContext(&janela);
        contexto->SetField(&fonte, {QStringLiteral("DATA")}, false, data);
        contexto->SetField(&fonte, {QStringLiteral("HORA")}, false, hora);
        contexto->SetField(&fonte, {QStringLiteral("VALOR")}, false, valor);
        contexto->SetField(&fonte, {QStringLiteral("QTDE")}, false, qtde);
        contexto->SetField(&fonte, {QStringLiteral("NOME")}, false, nome);
        contexto->SetInputKind(senha, fmxikTextLower);
        janela.show();
        QApplication::setActiveWindow(&janela);
        nx::widgets::setErrorHandler([this](QObject *, const std::exception &e) {
            erros << QString::fromUtf8(e.what());
        });
    }
    void TearDown() override
    {
        nx::widgets::setErrorHandler({});
        QLocale::setDefault(QLocale::c());
    }
    void Focar(QWidget *w)
    {
        w->setFocus();
        for (int i = 0; i < 50 && !w->hasFocus(); ++i)
            QTest::qWait(5);
        ASSERT_TRUE(w->hasFocus());
    }
    // Types into the field and leaves it.
    void Digitar(QLineEdit *e, const QString &texto)
    {
        Focar(e);
        e->clear();
        QTest::keyClicks(e, texto);
        Focar(nome == e ? qtde : nome);
        QTest::qWait(5);
    }

    DataSet dados;
    nx::db::DataSource fonte;
    QWidget janela;
    QLineEdit *data, *hora, *valor, *qtde, *nome, *senha;
    TPF_FMXBindContext *contexto = nullptr;
    QStringList erros;
};

TEST_F(BindContextTest, DatesTakeTheirSeparatorsAsTheDigitsAreTyped)
{
    Focar(data);
    QTest::keyClicks(data, QStringLiteral("31"));
    EXPECT_EQ(data->text(), QStringLiteral("31/"));
    QTest::keyClick(data, Qt::Key_Backspace);
    EXPECT_EQ(data->text(), QStringLiteral("3"));
    QTest::keyClicks(data, QStringLiteral("1122024"));
    EXPECT_EQ(data->text(), QStringLiteral("31/12/2024"));
    Focar(nome);
    EXPECT_EQ(dados.FieldByName(QStringLiteral("DATA"))->AsDateTime().date(), QDate(2024, 12, 31));
    EXPECT_TRUE(erros.isEmpty());

    const struct {
        QLineEdit *edit;
        const char *digitos;
        const char *erro;
    } casos[] = {
        {hora, "2359", nullptr},
        {data, "29022023", "Data invalida!"},
        {data, "01011899", "Data invalida!"},
        {hora, "2400", "Hora invalida!"},
    };
    for (const auto &c : casos) {
        erros.clear();
        Digitar(c.edit, QLatin1String(c.digitos));
        QTest::qWait(20);
        EXPECT_EQ(erros, c.erro ? QStringList{QLatin1String(c.erro)} : QStringList()) << c.digitos;
        if (!c.erro)
            continue;
        // A wrong value leaves the field as it was and the focus comes back.
        EXPECT_TRUE(c.edit->hasFocus()) << c.digitos;
        c.edit->setText(c.edit == data ? QStringLiteral("31/12/2024") : QStringLiteral("23:59"));
        Focar(nome);
    }
    EXPECT_EQ(dados.FieldByName(QStringLiteral("DATA"))->AsDateTime().date(), QDate(2024, 12, 31));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("HORA"))->AsDateTime().time(), QTime(23, 59));
}

TEST_F(BindContextTest, NumbersKeepTheirDecimalPlacesAndAnySeparator)
{
    struct Caso {
        QLineEdit *edit;
        const char *digitado;
        const char *mostrado;
    };
    const Caso casos[] = {
        {valor, "12,345", "12,34"},   // a third decimal is refused
        {valor, "1,2,3", "1,23"},     // so is a second separator
        {valor, "1.5", "1,5"},        // the point becomes the user's separator
        {valor, "-3-", "-3"},         // "-" only first
        {qtde, "7,5", "75"},          // no separator at scale 0
    };
    for (const Caso &c : casos) {
        Focar(c.edit);
        c.edit->clear();
        QTest::keyClicks(c.edit, QLatin1String(c.digitado));
        EXPECT_EQ(c.edit->text(), QLatin1String(c.mostrado)) << c.digitado;
    }
    Focar(nome);
    EXPECT_EQ(qtde->text(), QStringLiteral("75"));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("QTDE"))->AsInteger(), 75);

    for (const auto &[texto, numero] : {std::pair{"1.234,56", 1234.56}, std::pair{"1,234.56", 1234.56},
                                        std::pair{"12 345", 12345.0}, std::pair{"7", 7.0}})
        EXPECT_DOUBLE_EQ(TPF_FMXBindContext::LerNumero(QLatin1String(texto)), numero) << texto;
    EXPECT_THROW(TPF_FMXBindContext::LerNumero(QStringLiteral("doze")), TExceptionValidacao);

    // Leaving the field normalises a pasted text and writes the number.
    Focar(valor);
    valor->setText(QStringLiteral("1.234,5"));
    Focar(nome);
    EXPECT_EQ(valor->text(), QStringLiteral("1234,50"));
    EXPECT_DOUBLE_EQ(dados.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1234.5);
}

TEST_F(BindContextTest, TheKeyboardFollowsTheFocusAndNeverSeesAPassword)
{
    auto *teclado = new TecladoPorNome;
    contexto->SetKeyboardFrame(teclado);
    Focar(valor);
    EXPECT_EQ(teclado->chamadas.last(), QStringLiteral("numerico"));
    Focar(nome);
    EXPECT_EQ(teclado->chamadas.last(), QStringLiteral("texto 1"));
    EXPECT_TRUE(teclado->predicao);
    QTest::keyClicks(nome, QStringLiteral("Caf"));
    // The text field is upper case: the keyboard sees what the edit holds.
    EXPECT_EQ(teclado->textos.last(), QStringLiteral("CAF"));

    teclado->textos.clear();
    Focar(senha);
    EXPECT_EQ(teclado->chamadas.filter(QStringLiteral("aprender")).size(), 1) << "leaving the text field learns";
    EXPECT_FALSE(teclado->predicao);
    QTest::keyClicks(senha, QStringLiteral("segredo"));
    EXPECT_FALSE(teclado->predicao);
    EXPECT_TRUE(teclado->textos.isEmpty());
    EXPECT_EQ(senha->text(), QStringLiteral("segredo")) << "lower-case input keeps its case";

    // A keyboard that goes away leaves the context working without one.
    delete teclado;
    Focar(nome);
    QTest::keyClicks(nome, QStringLiteral("e"));
    EXPECT_EQ(nome->text(), QStringLiteral("CAFE"));

    // The real keyboard through its interfaces.
    TFrm_TecladoTouch frame(&janela);
    contexto->SetKeyboardFrame(&frame);
    Focar(qtde);
    EXPECT_EQ(frame.Mode(), kfmNumeric);
    Focar(nome);
    EXPECT_EQ(frame.Mode(), kfmLetters);
}

TEST_F(BindContextTest, WrongCallsSayWhatIsMissing)
{
    const struct {
        std::function<void()> chamada;
        const char *linha;
    } casos[] = {
        {[&] { contexto->SetField(&fonte, {}, false, nome); }, "Campo nao informado para binding FMX."},
        {[&] { contexto->SetField(nullptr, {QStringLiteral("NOME")}, false, nome); },
         "DataSource nao informado para binding FMX."},
        {[&] { contexto->SetField(&fonte, {QStringLiteral("NOME")}, false, nullptr); },
         "Componente nao informado para binding FMX."},
        {[&] { contexto->SetField(&fonte, {QStringLiteral("NOME")}, QStringLiteral(" "), nome); },
         "Propriedade do componente nao informada para binding FMX."},
        {[&] { contexto->SetField(&fonte, {QStringLiteral("NOME")}, nullptr, 40, TFrameClass{}, {QStringLiteral("L")},
                                  nullptr); },
         "ListView nao informado para binding FMX."},
    };
    for (const auto &c : casos) {
        try {
            c.chamada();
            ADD_FAILURE() << c.linha;
        } catch (const nx::Exception &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Erro Interno: Contate A Nolvex Sistemas.\r") + QLatin1String(c.linha));
        }
    }
    // A property shows the field's value.
    QLabel rotulo;
    dados.Edit();
    dados.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Maria"));
    dados.Post();
    contexto->SetField(&fonte, {QStringLiteral("NOME")}, QStringLiteral("text"), &rotulo);
    EXPECT_EQ(rotulo.text(), QStringLiteral("Maria"));
}

TEST_F(BindContextTest, ABoundListSelectsTheTappedRow)
{
    DataSet linhas;
    linhas.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 20);
    linhas.CreateDataSet();
    for (const char *n : {"Ana", "Bia", "Caio"}) {
        linhas.Append();
        linhas.FieldByName(QStringLiteral("NOME"))->setAsString(QLatin1String(n));
        linhas.Post();
    }
    linhas.First();
    nx::db::DataSource origem(&linhas, nullptr);
    TNolvexFMXListView lista;
    lista.resize(300, 300);
    const TFrameClass classe{"QLabel", [](QWidget *p) {
                                 auto *l = new QLabel(p);
                                 l->setObjectName(QStringLiteral("Lbl_Nome"));
                                 return l;
                             }};
    QList<int> anteriores;
    lista.OnItemClick() = [&](QObject *, int i, QWidget *) { anteriores << i; };
    TAdapterListViewExDataSet *a = contexto->SetField(&origem, {QStringLiteral("NOME")}, nullptr, 40, classe,
                                                      {QStringLiteral("Lbl_Nome")}, &lista);
    lista.show();
    QTest::qWait(10);
    EXPECT_EQ(qobject_cast<QLabel *>(a->VisibleFrame(2))->text(), QStringLiteral("Caio"));
    lista.OnItemClick()(&lista, 2, lista.ItemView(2));
    EXPECT_EQ(linhas.RecNo(), 3);
    EXPECT_EQ(a->SelectedIndex(), 2);
    EXPECT_EQ(anteriores, QList<int>{2}) << "the list's own handler still runs";
}

} // namespace

#include "BindContextTest.moc"
