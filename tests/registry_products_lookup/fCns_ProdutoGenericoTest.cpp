// The product query window headless: fields and match modes, the search
// with status and stock modes, one grid column per active price table, the
// details of the chosen product, ENTER keeping its barcode, the empty-value
// question, F4 clearing, and the remembered field and mode.

#include "ConsultaProdutoTeste.h"

#include "common/Notificador.h"
#include "platform/rtl/ConvertError.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cns_Produto.h"
#include "registry/products/Cns_ProdutoSaldo.h"
#include "registry/products/fCns_ProdutoGenerico.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace consultateste;

struct Respostas : INotificador {
    bool resposta = false;
    QStringList perguntas;
    void Aviso(const QString &) override {}
    bool Confirmacao(const QString &pTexto, bool) override
    {
        perguntas << pTexto;
        return resposta;
    }
    void Log(const QString &, const QString &) override {}
};

class fCns_ProdutoGenericoTest : public ConsultaProdutoTest {
protected:
    void SetUp() override
    {
        ConsultaProdutoTest::SetUp();
        nx::Paths::SetBaseFolder(pasta.path());
        anterior = TNotificador::Instalar(&respostas);
    }
    void TearDown() override
    {
        TNotificador::Instalar(anterior);
        ConsultaProdutoTest::TearDown();
    }

    QList<int> ids(TfCns_ProdutoGenerico &f)
    {
        QList<int> r;
        auto *d = f.Cns_Produtos()->DtSet();
        if (!d->Active())
            return r;
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(L("ID"))->AsInteger();
        return r;
    }
    void pesquisar(TfCns_ProdutoGenerico &f, int pCampo, const QString &pValor, int pModo = -1)
    {
        f.CmbBox_Campo->setCurrentIndex(pCampo);
        if (pModo >= 0)
            f.CmbBox_Filtro->setCurrentIndex(pModo);
        f.Ed_Valor->clear();
        QTest::keyClicks(f.Ed_Valor, pValor);
        QTest::mouseClick(f.Btn_Pesquisar, Qt::LeftButton);
    }

    QTemporaryDir pasta;
    Respostas respostas;
    INotificador *anterior = nullptr;
};

TEST_F(fCns_ProdutoGenericoTest, SearchesByEachFieldWithTheChosenModeStatusAndStock)
{
    TfCns_ProdutoGenerico f;
    f.show();
    // Eight fixed columns and the two active tables, captioned with their names.
    ASSERT_EQ(f.DBGrid_Produtos->ColumnCount(), 10);
    EXPECT_EQ(f.DBGrid_Produtos->Columns(8).Title.Caption, L("Varejo"));
    EXPECT_EQ(f.DBGrid_Produtos->Columns(9).FieldName, L("VALOR_TABELA1"));
    // No remembered mode yet: the first.
    EXPECT_EQ(f.CmbBox_Filtro->currentText(), L("Contendo:"));
    EXPECT_EQ(f.CmbBox_Status->currentText(), L("Ativo"));

    const struct {
        const char *caso;
        int campo;
        const char *valor;
        int modo;
        int status;
        int estoque;
        QList<int> esperado;
    } casos[] = {
        {"description typed in lower case", 0, "sextavad", Contem, 0, 0, {1, 3}},
        {"description equal", 0, "porca sextavada", IgualA, 0, 0, {3}},
        {"inactive", 0, "a", Contem, 1, 0, {4}},
        {"every status", 0, "ARRUELA", Contem, 2, 0, {4}},
        {"barcode", 1, "7892000000030", IgualA, 0, 0, {3}},
        {"manufacturer number keeps case", 2, "abc", Contem, 0, 0, {1}},
        {"code greater", 3, "4", Maior, 2, 0, {10, 9, 5}},
        {"reference with leading blanks", 4, "  ph-5", IgualA, 0, 0, {5}},
        {"positive stock only", 0, "S", Contem, 0, 1, {1}},
        {"grid parents are shown", 0, "GRADE", Contem, 0, 0, {9}},
    };
    for (const auto &c : casos) {
        f.CmbBox_Status->setCurrentIndex(c.status);
        f.CmbBox_Estoque->setCurrentIndex(c.estoque);
        pesquisar(f, c.campo, L(c.valor), c.modo);
        EXPECT_EQ(ids(f), c.esperado) << c.caso;
    }
}

TEST_F(fCns_ProdutoGenericoTest, CodeFieldTakesNumericModesAndRefusesText)
{
    TfCns_ProdutoGenerico f;
    f.show();
    f.CmbBox_Campo->setCurrentIndex(TfCns_ProdutoGenerico::CpCodInterno);
    EXPECT_EQ(f.CmbBox_Filtro->count(), 6);
    EXPECT_EQ(f.CmbBox_Filtro->currentText(), L("Igual"));
    f.Ed_Valor->setText(L("12a"));
    EXPECT_THROW(f.Btn_PesquisarClick(), nx::rtl::EConvertError);
    EXPECT_FALSE(f.Cns_Produtos()->DtSet()->Active());
    f.CmbBox_Campo->setCurrentIndex(TfCns_ProdutoGenerico::CpDescricao);
    EXPECT_EQ(f.CmbBox_Filtro->count(), 4);
    EXPECT_EQ(f.CmbBox_Filtro->currentText(), L("Igual a:"));
}

TEST_F(fCns_ProdutoGenericoTest, EmptyValueAsksFirstAndNoKeepsEverything)
{
    TfCns_ProdutoGenerico f;
    f.show();
    respostas.resposta = false;
    pesquisar(f, 0, QString());
    ASSERT_EQ(respostas.perguntas.size(), 1);
    EXPECT_TRUE(respostas.perguntas[0].startsWith(L("Não foi selecionado nenhum filtro")));
    EXPECT_FALSE(f.Cns_Produtos()->DtSet()->Active());
    respostas.resposta = true;
    f.CmbBox_Status->setCurrentIndex(2);
    QTest::mouseClick(f.Btn_Pesquisar, Qt::LeftButton);
    EXPECT_EQ(ids(f), (QList<int>{4, 10, 9, 5, 1, 2, 3}));
}

TEST_F(fCns_ProdutoGenericoTest, DetailsEnterAndClearingAndTheRememberedFieldAndMode)
{
    {
        TfCns_ProdutoGenerico f;
        f.show();
        pesquisar(f, 0, L("PARAFUSO SEXTAVADO"), IniciaCom);
        ASSERT_EQ(ids(f), QList<int>{1});
        // F1 opens the details of the current product.
        QTest::keyClick(&f, Qt::Key_F1);
        EXPECT_EQ(f.PgCtrl_Principal->ActivePageIndex(), TfCns_ProdutoGenerico::PgDetalhes);
        EXPECT_EQ(f.Cad_Produtos()->Campo(L("DESCRICAO"))->AsString(), L("PARAFUSO SEXTAVADO 10MM"));
        EXPECT_EQ(f.DBGrid_Preco->dataModel()->rowCount(), 2);
        EXPECT_EQ(f.DBGrid_Saldos->dataModel()->rowCount(), 2);
        EXPECT_EQ(f.DBGrid_CodigoBarras->dataModel()->rowCount(), 3);
        EXPECT_EQ(f.Lbl_Unidade->text(), L("UN"));
        // ESC goes back to the result; ENTER in the grid keeps the barcode.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.PgCtrl_Principal->ActivePageIndex(), TfCns_ProdutoGenerico::PgGeral);
        EXPECT_TRUE(f.ProdutoCodBarra().isNull());
        f.DBGrid_Produtos->setFocus();
        QTest::keyClick(f.DBGrid_Produtos, Qt::Key_Return);
        EXPECT_EQ(f.ProdutoCodBarra().toString(), L("7891000000028"));
        // A product without a barcode keeps an empty text.
        pesquisar(f, 0, L("ARRUELA"), Contem);
        f.CmbBox_Status->setCurrentIndex(2);
        QTest::mouseClick(f.Btn_Pesquisar, Qt::LeftButton);
        f.DBGrid_Produtos->setFocus();
        QTest::keyClick(f.DBGrid_Produtos, Qt::Key_Return);
        EXPECT_EQ(f.ProdutoCodBarra().toString(), QString());
        // F4 clears the search and the choices.
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_TRUE(f.Ed_Valor->text().isEmpty());
        EXPECT_EQ(f.CmbBox_Status->currentIndex(), 0);
        EXPECT_FALSE(f.Cns_Produtos()->DtSet()->Active());
    }
    // The last field and mode searched come back with the next window.
    {
        TfCns_ProdutoGenerico f;
        f.show();
        EXPECT_EQ(f.CmbBox_Campo->currentIndex(), 0);
        EXPECT_EQ(f.CmbBox_Filtro->currentIndex(), int(Contem));
    }
}

} // namespace
