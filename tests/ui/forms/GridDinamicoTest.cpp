// Panel grids: pages of cards over a query of their own and over an open
// dataset, the "+" panel, the width that fills a row, cards kept and
// refilled, and the values a screen keeps per card.

#include "ui/DialogosTeste.h"
#include "ui/grids/GridDinamico.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Form.h"
#include "support/DatabaseFixtures.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The texts of a message dialog.
QString textoDe(QWidget *pDialogo)
{
    QStringList r;
    for (auto *l : pDialogo->findChildren<QLabel *>())
        r << l->text();
    for (auto *t : pDialogo->findChildren<QPlainTextEdit *>())
        r << t->toPlainText();
    return r.join(QLatin1Char('\n'));
}

class GridManualTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        // One database serves the suite.
        static bool criada = false;
        if (!std::exchange(criada, true))
            Executar(QStringLiteral("CREATE TABLE TESTE_CARTAO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        Executar(QStringLiteral("DELETE FROM TESTE_CARTAO"));
        rolagem = new nx::widgets::ScrollBox(&form);
        rolagem->setObjectName(QStringLiteral("Sb_Cartoes"));
        rolagem->setGeometry(0, 0, 1000, 600);
        form.resize(1000, 600);
        form.show();
    }
    void linhas(int pQuantas)
    {
        Executar(QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN "
                                "WHILE (I <= N) DO BEGIN INSERT INTO TESTE_CARTAO (ID, NOME) VALUES (:I, 'C' || :I); "
                                "I = I + 1; END END"),
                 {pQuantas});
    }
    std::unique_ptr<TGridManualDinamico> grade()
    {
        auto g = std::make_unique<TGridManualDinamico>(&form);
        g->setMainParent(rolagem);
        g->setPaginacao(true);
        g->setSQLText(QStringLiteral("select ID, NOME from TESTE_CARTAO order by ID"));
        g->IncrementoObjeto = [this](TGridManualDinamico *, QWidget *pPainel, TAbsQuery *) {
            auto *l = new QLabel(pPainel);
            l->setObjectName(QStringLiteral("Lbl_Nome"));
            ++criados;
        };
        g->IncrementoDados = [](TGridManualDinamico *, QWidget *pPainel, TAbsQuery *pQuery, const QString &pTag) {
            pPainel->findChild<QLabel *>(QStringLiteral("Lbl_Nome"))->setText(pQuery->FieldByName(pTag).AsString());
        };
        g->Instanciar();
        return g;
    }
    // The card texts shown, in panel order.
    QStringList mostrados(TGridManualDinamico &pGrade)
    {
        QStringList r;
        for (QWidget *p : pGrade.ObjectList())
            if (!p->isHidden())
                r << p->findChild<QLabel *>(QStringLiteral("Lbl_Nome"))->text();
        return r;
    }

    nx::widgets::Form form;
    nx::widgets::ScrollBox *rolagem = nullptr;
    int criados = 0;
};

TEST_F(GridManualTest, PagesOfTheRangeUntilNoMoreRecordsAreLeft)
{
    struct Caso {
        int Registros;
        QList<int> Paginas; // cards shown after each "+"; -1: the message
    };
    const Caso casos[] = {{101, {50, 100, 101, -1}}, {100, {50, 100, -1}}, {0, {0, -1}}};
    for (const Caso &c : casos) {
        Executar(QStringLiteral("DELETE FROM TESTE_CARTAO"));
        linhas(c.Registros);
        auto g = grade();
        g->Consultar(TpCns_Limpar);
        for (int i = 0; i < c.Paginas.size(); ++i) {
            if (i > 0) {
                if (c.Paginas[i] < 0) {
                    QString mensagem;
                    teste::NoProximoModal([&](QWidget *pAviso) {
                        mensagem = textoDe(pAviso);
                        pAviso->close();
                    });
                    g->ButtonPaginacao()->click();
                    EXPECT_TRUE(mensagem.contains(QStringLiteral("Nenhum registro adicional encontrado!")))
                        << c.Registros << ": " << mensagem.toStdString();
                    EXPECT_EQ(g->RecordCount(), c.Paginas[i - 1]) << "the grid stays as it was";
                    continue;
                }
                g->ButtonPaginacao()->click();
            }
            EXPECT_EQ(g->RecordCount(), c.Paginas[i]) << c.Registros << " page " << i;
        }
        EXPECT_EQ(g->EmptyDataSet(), c.Registros == 0);
        if (c.Registros == 101) {
            const QStringList textos = mostrados(*g);
            EXPECT_EQ(textos.first(), QStringLiteral("1"));
            EXPECT_EQ(textos.last(), QStringLiteral("101"));
            EXPECT_EQ(g->ObjectList().first()->objectName(), QStringLiteral("Sb_Cartoes_panel0"));
            EXPECT_EQ(g->PanelPaginacao()->objectName(), QStringLiteral("Sb_Cartoes_panelPag"));
            EXPECT_GT(g->PanelPaginacao()->y(), g->ObjectList().last()->y()) << "the \"+\" comes after the cards";
        }
    }
}

TEST_F(GridManualTest, TheTextOfAPageGetsFirstAndSkipUnlessItHasThemOrPagingIsOff)
{
    struct Caso {
        const char *Texto;
        bool Paginacao;
        int RangeCount;
        const char *Esperado;
    };
    const Caso casos[] = {
        {"select ID from T", true, 0, "select first 50 skip 0 ID from T"},
        {"SELECT ID from T", true, 2, "select first 50 skip 100 ID from T"},
        {"select ID from T", false, 2, "select ID from T"},
        {"select first 5 ID from T", true, 1, "select first 5 ID from T"},
        {"select ID, (select first 1 X from U) from T", true, 1, "select first 50 skip 50 ID, (select first 1 X from U) from T"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TGridManualDinamico::TextoPagina(QString::fromLatin1(c.Texto), c.Paginacao, 50, c.RangeCount),
                  QString::fromLatin1(c.Esperado));
}

TEST_F(GridManualTest, RefillingKeepsTheCardsAndHidesTheSurplusAndCardValuesAreFoundFromInside)
{
    linhas(5);
    auto g = grade();
    g->SetAtualizacao(TpAt_Atualizar);
    g->Consultar(TpCns_Limpar);
    ASSERT_EQ(g->RecordCount(), 5);
    QWidget *terceiro = g->ObjectList().at(2);
    QLabel *rotulo = terceiro->findChild<QLabel *>(QStringLiteral("Lbl_Nome"));
    g->SetDados(rotulo, QStringLiteral("ESCOLHIDO"), true);
    EXPECT_EQ(g->getDados(terceiro, QStringLiteral("ESCOLHIDO")), QVariant(true));
    EXPECT_TRUE(g->getDados(g->ObjectList().at(1), QStringLiteral("ESCOLHIDO")).isNull());
    EXPECT_THROW(g->getDados(&form, QStringLiteral("ESCOLHIDO")), TExceptionRecursoNaoDisponivel);

    Executar(QStringLiteral("DELETE FROM TESTE_CARTAO WHERE ID > 3"));
    Executar(QStringLiteral("UPDATE TESTE_CARTAO SET ID = ID + 10"));
    g->Consultar(TpCns_Limpar);
    EXPECT_EQ(criados, 5) << "no card is created again";
    EXPECT_EQ(g->ObjectList().size(), 5) << "surplus cards are hidden, not freed";
    EXPECT_EQ(mostrados(*g), (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(g->ObjectList().at(2), terceiro);

    // Creating anew frees the cards of the last query.
    g->SetAtualizacao(TpAt_Criar);
    g->Consultar(TpCns_Limpar);
    EXPECT_EQ(criados, 8);
    EXPECT_EQ(g->ObjectList().size(), 3);
}

TEST_F(GridManualTest, AWallOfCardsOverADataSetFillsTheRowAndWrapsAndTheOwnerMustBeAForm)
{
    auto *parede = new QWidget(&form);
    parede->setObjectName(QStringLiteral("Pnl_Parede"));
    parede->setGeometry(0, 0, 1000, 800);
    nx::db::DataSet dados;
    dados.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger, 0);
    dados.CreateDataSet();
    for (int i = 1; i <= 7; ++i) {
        dados.Append();
        dados.FieldByName(QStringLiteral("ID"))->setAsInteger(i);
        dados.Post();
    }
    nx::db::DataSource fonte;
    fonte.setDataSet(&dados);
    TGridDinamicoDataSet grade(&form, Banco());
    grade.setMainParent(parede);
    grade.setDataSource(&fonte);
    grade.setPanelAlign(alNone);
    grade.setPanelWidth(300);
    grade.setRange(4);
    QStringList dadosVistos;
    grade.IncrementoDados = [&](QWidget *, nx::db::DataSet *pDtSet, const QString &pTag) {
        dadosVistos << pDtSet->FieldByName(pTag)->AsString();
    };
    grade.Consultar(TpCns_Limpar);
    EXPECT_EQ(grade.PanelWidth(), 313) << "(1000 - 900 - 60) div 3 + 300";
    QList<QPoint> lugares;
    for (QWidget *p : grade.ObjectList())
        lugares << p->pos();
    EXPECT_EQ(lugares, (QList<QPoint>{{0, 0}, {313, 0}, {626, 0}, {0, 101}})) << "three a row";
    EXPECT_EQ(grade.PanelPaginacao()->pos(), QPoint(313, 101));
    grade.ButtonPaginacao()->click();
    EXPECT_EQ(dadosVistos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_EQ(grade.ObjectList().size(), 7);

    QWidget semForm;
    auto *filho = new QWidget(&semForm);
    EXPECT_THROW(TGridDinamicoDataSet(filho, Banco()), TExceptionRecursoNaoDisponivel);
}

} // namespace
