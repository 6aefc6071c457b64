// The lookup engine and the small registrations on a database: a fixture
// lookup filters, sorts and returns an id through the classic dialog; the
// dialog cache keeps sixteen per family; the simplified registration finds
// existing entries and numbers cost centres without races; observations.

#include "../ui/BancoTeste.h"
#include "../ui/DialogosTeste.h"

#include "common/DadosGerais.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "lookup/engine/fCns_Generica.h"
#include "lookup/engine/fCns_GenericaTouch.h"
#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/CadastroInfoSimplificado.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"

#include <QComboBox>
#include <QTest>

namespace {

class ConsultaBancoTest : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        DadosGerais->setSistemaTouch(false);
        DadosGerais->setSistemaTouchNew(false);
        TConsultaGenerica::INICIALIZAR();
        Executar(QStringLiteral("delete from REGIAO"));
        Executar(QStringLiteral("alter sequence GEN_REGIAO restart with 100"));
        int id = 1;
        for (const char *r : {"NORTE", "NORDESTE", "SUL", "O'BRIEN & CIA"})
            Executar(QStringLiteral("insert into REGIAO (ID, DESCRICAO) values (?, ?)"), {id++, QString::fromUtf8(r)});
    }
    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        BancoTeste::TearDown();
    }

    static TConsultaDeclarada regioes(const QString &pCaption = QStringLiteral("Consulta de Regiões"))
    {
        TConsultaDeclarada d;
        d.Definicao.SQLSelect = QStringLiteral("select ID, DESCRICAO from REGIAO");
        d.Definicao.SQLFiltro = QStringLiteral("ID > :MINIMO");
        d.Definicao.SQLFiltroValores = {{QStringLiteral("MINIMO"), 0}};
        d.Definicao.SQLOrdem = QStringLiteral("ID");
        d.Definicao.FieldResult = QStringLiteral("ID");
        d.Definicao.FormCaption = pCaption;
        d.Colunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                     {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 200}};
        d.Filtros = {{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), TpFltr_Texto},
                     {QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro}};
        return d;
    }

    static QStringList linhas(nx::db::DataSet *pDs)
    {
        QStringList r;
        for (pDs->First(); !pDs->Eof(); pDs->Next())
            r << pDs->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        return r;
    }

    static void teclar(QWidget *pAlvo, Qt::Key pTecla)
    {
        pAlvo->setFocus();
        QTest::keyClick(pAlvo, pTecla);
    }
};

TEST_F(ConsultaBancoTest, AFixtureLookupFiltersSortsAndReturnsTheChosenId)
{
    QStringList filtradas, ordenadas;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        ASSERT_TRUE(d);
        d->Panel->CmbBox_FiltrarPor->setCurrentIndex(0);
        d->Panel->CmbBox_TextTipo->setCurrentIndex(Contem);
        d->Panel->Ed_TextValorCampo->setText(QStringLiteral("NOR"));
        teclar(d->Panel->Ed_TextValorCampo, Qt::Key_Return);
        filtradas = linhas(d->ConsultaDataSet());
        d->DBGridTitleClick(QStringLiteral("DESCRICAO"));
        d->DBGridTitleClick(QStringLiteral("DESCRICAO"));
        ordenadas = linhas(d->ConsultaDataSet());
        d->ConsultaDataSet()->First();
        teclar(d->DBGrid, Qt::Key_Return);
    });
    const QVariant id = TConsultaGenerica::Executar(regioes());
    EXPECT_EQ(filtradas, (QStringList{QStringLiteral("NORTE"), QStringLiteral("NORDESTE")}));
    EXPECT_EQ(ordenadas, (QStringList{QStringLiteral("NORTE"), QStringLiteral("NORDESTE")}));
    EXPECT_EQ(id.toInt(), 1);
    // The choice is remembered for the next time.
    const TConsultaDef def = regioes().Definicao;
    EXPECT_EQ(TOtr_Consulta::GetIniStr(TOtr_Consulta::Secao(def), TOtr_Consulta::ChaveConfiguracao(def) + "_INDEX", {}),
              QStringLiteral("0"));
}

TEST_F(ConsultaBancoTest, TypedQuotesAndSqlSearchAsPlainText)
{
    QStringList achadas;
    QString sql;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        d->Panel->CmbBox_FiltrarPor->setCurrentIndex(0);
        d->Panel->CmbBox_TextTipo->setCurrentIndex(Contem);
        d->Panel->Ed_TextValorCampo->setText(QStringLiteral("O'BRIEN & CIA"));
        d->Pesquisar();
        achadas = linhas(d->ConsultaDataSet());
        d->Panel->Ed_TextValorCampo->setText(QStringLiteral("X') OR (1=1"));
        d->Pesquisar();
        achadas << linhas(d->ConsultaDataSet());
        sql = d->SQL();
        d->done(2);
    });
    const QVariant nada = TConsultaGenerica::Executar(regioes());
    EXPECT_EQ(achadas, QStringList{QStringLiteral("O'BRIEN & CIA")});
    EXPECT_FALSE(sql.contains(QStringLiteral("1=1")));
    EXPECT_FALSE(nada.isValid()); // left without choosing
}

TEST_F(ConsultaBancoTest, TheSeventeenthDefinitionEvictsTheFirst)
{
    auto fechar = [] { teste::NoProximoModal([](QWidget *w) { static_cast<QDialog *>(w)->done(2); }); };
    QPointer<QWidget> primeiro;
    for (int i = 1; i <= 17; ++i) {
        fechar();
        TConsultaGenerica::Executar(regioes(QStringLiteral("Regiões %1").arg(i)));
        if (i == 1)
            primeiro = TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Classica).first()->Janela();
        EXPECT_EQ(TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Classica).size(), qMin(i, 16));
    }
    EXPECT_TRUE(primeiro.isNull());
    const auto cache = TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Classica);
    EXPECT_EQ(cache.first()->vDefinicao.FormCaption, QStringLiteral("Regiões 2"));

    // The same definition again reuses its dialog.
    TDialogoConsulta *ultimo = cache.last();
    QWidget *mostrado = nullptr;
    teste::NoProximoModal([&](QWidget *w) {
        mostrado = w;
        static_cast<QDialog *>(w)->done(2);
    });
    TConsultaGenerica::Executar(regioes(QStringLiteral("Regiões 17")));
    EXPECT_EQ(mostrado, ultimo->Janela());
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Classica).size(), 16);
}

TEST_F(ConsultaBancoTest, DisplayTextHandlersAndTheTouchFamily)
{
    // With a display-text handler the dialog is built for the run only.
    TConsultaGenerica c;
    c.Preencher(regioes());
    c.setConsultaAutomatico(true);
    c.AddGetText(QStringLiteral("DESCRICAO"), [](nx::db::Field *f, QString &t, bool) { t = f->AsString().toLower(); });
    QString mostrado;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        mostrado = d->ConsultaDataSet()->FieldByName(QStringLiteral("DESCRICAO"))->DisplayText();
        teclar(d->DBGrid, Qt::Key_Return);
    });
    EXPECT_EQ(c.Execute().toInt(), 1);
    EXPECT_EQ(mostrado, QStringLiteral("norte"));
    EXPECT_TRUE(TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Classica).isEmpty());

    // The touch family: a card per row, touching one chooses it.
    DadosGerais->setSistemaTouch(true);
    int cartoes = 0;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_GenericaTouch *>(w);
        ASSERT_TRUE(d);
        d->Panel->CmbBox_FiltrarPor->setCurrentIndex(1);
        d->Panel->NumEd_IntValorCampo->setText(QStringLiteral("3"));
        d->Btn_Pesquisar->click();
        cartoes = int(d->Cartoes().size());
        QTest::mouseClick(d->Cartoes().first(), Qt::LeftButton);
    });
    EXPECT_EQ(TConsultaGenerica::Executar(regioes()).toInt(), 3);
    EXPECT_EQ(cartoes, 1);
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(TFamiliaConsulta::Touch).size(), 1);
}

// ---------------------------------------------------------------- registrations

TEST_F(ConsultaBancoTest, ASimplifiedRegistrationReusesAnExistingDescription)
{
    auto *cad = make<TCad_CadastroInfoSimplificado>(qApp, TpLkp_Regiao);
    cad->Incluir();
    cad->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral(" NORTE "));
    EXPECT_EQ(cad->Validar(), 1);
    cad->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("CENTRO"));
    EXPECT_EQ(cad->Validar(), 0);
    cad->GravarEnviar();
    EXPECT_GT(cad->IDGerado(), 0);
    cad->Incluir();
    cad->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("   "));
    EXPECT_THROW(cad->Gravar(), TExceptionValidacao);
    delete cad;
}

TEST_F(ConsultaBancoTest, CostCentresTakeTheNextCodeOfTheirPlanEvenWhenRacing)
{
    Executar(QStringLiteral("delete from CAD_CONTAS_ITEM"));
    for (int codigo = 1; codigo <= 6; ++codigo)
        Executar(QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, FK_CAD_CONTAS, CODIGO) values (?, ?, 3, ?)"),
                 {100 + codigo, QStringLiteral("C%1").arg(codigo), codigo});
    auto novo = [](int pPlano, const QString &pNome) {
        auto *cad = make<TCad_CadastroInfoSimplificado>(qApp, TpLkp_CentroCusto);
        cad->Incluir();
        cad->Campo(QStringLiteral("FK_CAD_CONTAS"))->setAsInteger(pPlano);
        cad->Campo(QStringLiteral("NOME"))->setAsString(pNome);
        return cad;
    };
    auto *a = novo(3, QStringLiteral("SETIMO"));
    a->GravarEnviar();
    EXPECT_EQ(a->CCusto(), QStringLiteral("3.07"));
    auto *vazio = novo(4, QStringLiteral("PRIMEIRO"));
    vazio->GravarEnviar();
    EXPECT_EQ(vazio->CCusto(), QStringLiteral("4.01"));

    // Another workstation takes code 8 between the post and the send.
    auto *b = novo(3, QStringLiteral("OITAVO"));
    b->Gravar();
    Executar(QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, FK_CAD_CONTAS, CODIGO) values (200, 'OUTRO', 3, 8)"));
    b->Enviar();
    EXPECT_EQ(b->CCusto(), QStringLiteral("3.09"));
    for (auto *o : {a, vazio, b})
        delete o;
}

TEST_F(ConsultaBancoTest, ObservationsKeepTheirTypeAndDropBlankLines)
{
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCad_CadastroGenericoSimples *>(w);
        ASSERT_TRUE(f);
        f->DBEd_Descricao->setText(QStringLiteral("Primeira linha\r\n\r\n   \r\nSegunda"));
        f->Btn_Gravar->click();
    });
    TfCad_CadastroGenericoSimples dialogo(nullptr, ClasseBase<TCad_Observacao>(), QStringLiteral("DESCRICAO"),
                                          {QStringLiteral("TIPO")}, {QStringLiteral("9")});
    ASSERT_EQ(dialogo.ShowModal(), 1);
    const int id = dialogo.Cadastro()->Campo(QStringLiteral("ID"))->AsInteger();
    ASSERT_GT(id, 0);
    const QStringList tipo = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("OBSERVACAO"), QStringLiteral("TIPO"),
                                                             QStringLiteral("ID = %1").arg(id));
    const QStringList texto = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("OBSERVACAO"), QStringLiteral("DESCRICAO"),
                                                              QStringLiteral("ID = %1").arg(id));
    EXPECT_EQ(tipo, QStringList{QString::number(ObsTp_PedidoVendaCancelado)});
    EXPECT_EQ(texto, QStringList{QStringLiteral("Primeira linha\r\nSegunda")});
}

} // namespace
