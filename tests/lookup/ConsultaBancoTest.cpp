// The lookup engine and the small registrations on a database: a fixture
// lookup filters, sorts and returns an id through the classic dialog; the
// dialog cache keeps sixteen per family; the simplified registration finds
// existing entries and numbers cost centres without races; observations.

#include "support/DatabaseFixtures.h"
#include "../ui/DialogosTeste.h"

#include "common/Constante.h"
#include "common/DadosGerais.h"
#include "lookup/engine/Cns_ConsultaGenerica.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "lookup/engine/fCns_Generica.h"
#include "lookup/engine/fCns_GenericaTouch.h"
#include "lookup/registry/CadastroGenericoSimples.h"
#include "lookup/registry/CadastroInfoSimplificado.h"
#include "lookup/registry/CamposAdicionais.h"
#include "lookup/registry/PDVJustificativa.h"
#include "lookup/engine/fCns_GenericaTouchFMX.h"
#include "ui/touch/NolvexTouchComboBox.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ConsultaBancoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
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
        DadosGerais->setSistemaTouchNew(false);
        SetCodigoProdutoExecutavel(3001);
        nx::test::DefaultConnectionTest::TearDown();
    }

    // The new touch interface exists only in the point-of-sale product.
    static void touchNovo()
    {
        SetCodigoProdutoExecutavel(CodigosProdutoSistema[TpMdlSis_PDV]);
        DadosGerais->setSistemaTouchNew(true);
        ASSERT_TRUE(DadosGerais->SistemaTouchNew());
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

    // With the automatic search the cards of its rows are there when it shows.
    TConsultaDeclarada automatica = regioes(QStringLiteral("Automática"));
    automatica.ConsultaAutomatico = true;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_GenericaTouch *>(w);
        cartoes = int(d->Cartoes().size());
        d->BtBtn_Fechar->click();
    });
    EXPECT_FALSE(TConsultaGenerica::Executar(automatica).isValid());
    EXPECT_EQ(cartoes, 4);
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

    // The touch form saves what was typed in its plain edit (the touch style
    // types upper case).
    touchNovo();
    TfCad_CadastroGenericoSimplesFMX touch(nullptr, ClasseBase<TCad_Observacao>(), QStringLiteral("Obs"),
                                           QStringLiteral("DESCRICAO"), {QStringLiteral("TIPO")}, {QStringLiteral("12")});
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCad_CadastroGenericoSimplesFMX *>(w);
        ASSERT_TRUE(f);
        f->Ed_Valor->setText(QStringLiteral("Geral"));
        f->Btn_Confirmar->click();
    });
    ASSERT_EQ(touch.ShowModal(), 1);
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("OBSERVACAO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID = %1").arg(touch.ID())),
              QStringList{QStringLiteral("GERAL")});
}

TEST_F(ConsultaBancoTest, TheFullScreenDialogRunsTheStockPreambleAndChoosesARow)
{
    Executar(QStringLiteral("execute block as begin if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = "
                            "'ESTOQUE_TEMP')) then execute statement 'create table ESTOQUE_TEMP (ID integer, FILTRO "
                            "varchar(200))'; end"));
    Executar(QStringLiteral("insert into ESTOQUE_TEMP (ID, FILTRO) values (99, 'velho')"));
    touchNovo();
    TConsultaDeclarada d = regioes();
    d.Definicao.SQLSelect = QStringLiteral("/*<executar_antes>insert into ESTOQUE_TEMP (ID, FILTRO) values (1, "
                                           "#OUTROS_FILTROS)</executar_antes>*/ select ID, DESCRICAO from REGIAO");
    d.ConsultaAutomatico = true;
    int linhasNaLista = 0;
    teste::NoProximoModal([&](QWidget *w) {
        auto *f = qobject_cast<TfCns_GenericaTouchFMX *>(w);
        ASSERT_TRUE(f);
        linhasNaLista = f->FAdapter->Count();
        f->LsVw_ConsultaItemClick(2);
    });
    EXPECT_EQ(TConsultaGenerica::Executar(d).toInt(), 3);
    EXPECT_EQ(linhasNaLista, 4);
    const QStringList filtros = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("ESTOQUE_TEMP"), QStringLiteral("FILTRO"),
                                                                QStringLiteral("1 = 1"));
    EXPECT_EQ(filtros, QStringList{QStringLiteral("1=1")}) << "emptied, then the stock condition as a text";
}

TEST_F(ConsultaBancoTest, AStoredFilterIndexOutsideTheListSearchesWithTheFixedConditionAlone)
{
    const TConsultaDef def = regioes().Definicao;
    TOtr_Consulta::SetIniStr(TOtr_Consulta::Secao(def), TOtr_Consulta::ChaveConfiguracao(def) + "_INDEX", QStringLiteral("7"));
    int escolhido = 0;
    QStringList todas;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        escolhido = d->Panel->CmbBox_FiltrarPor->currentIndex();
        d->Pesquisar();
        todas = linhas(d->ConsultaDataSet());
        d->done(2);
    });
    TConsultaGenerica::Executar(regioes());
    EXPECT_EQ(escolhido, -1);
    EXPECT_EQ(todas.size(), 4);

    // Without filters the rows come at once and the filter bar hides.
    TConsultaDeclarada semFiltros = regioes();
    semFiltros.Filtros.clear();
    bool barraOculta = false;
    teste::NoProximoModal([&](QWidget *w) {
        auto *d = qobject_cast<TfCns_Generica *>(w);
        barraOculta = d->Panel->isHidden();
        todas = linhas(d->ConsultaDataSet());
        d->done(2);
    });
    TConsultaGenerica::Executar(semFiltros);
    EXPECT_TRUE(barraOculta);
    EXPECT_EQ(todas.size(), 4);
}

TEST_F(ConsultaBancoTest, TheJustificationListsTheTypesObservationsAndReturnsTheChoice)
{
    Executar(QStringLiteral("delete from OBSERVACAO"));
    Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (5, ?, 9)"),
             {QString(50, u'x') + QStringLiteral("\r\n") + QString(30, u'y')});
    Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (6, 'CLIENTE DESISTIU', 9)"));
    Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (7, 'OUTRO TIPO', 10)"));
    const QStringList entradas = TJustificativaPDV::Entradas(ObsTp_PedidoVendaCancelado);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0], QStringLiteral("5 - ") + QString(50, u'x') + QStringLiteral(" ") + QString(5, u'y')
                               + QStringLiteral("..."));
    EXPECT_EQ(entradas[1], QStringLiteral("6 - CLIENTE DESISTIU"));

    int id = -1;
    QString texto = QStringLiteral("antes");
    teste::NoProximoModal([](QWidget *w) { static_cast<QDialog *>(w)->done(2); });
    EXPECT_FALSE(T_PDVCancelamento::Execute(id, texto, TJstTp_CancelamentoPedido));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(texto, QStringLiteral("antes"));

    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCad_PDVJustificativaCancelamento *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->CmbBox_Observacao->count(), 4); // two observations and the two special entries
        f->CarregarLista(6);
        f->Mm_Justificativa->setPlainText(QStringLiteral("O cliente desistiu da compra "));
        f->Btn_Gravar->click();
    });
    ASSERT_TRUE(T_PDVCancelamento::Execute(id, texto, TJstTp_CancelamentoPedido));
    EXPECT_EQ(id, 6);
    EXPECT_EQ(texto, QStringLiteral("O cliente desistiu da compra "));

    touchNovo();
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCad_PDVJustificativaCancelamentoFMX *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->CmbBox_Observacao->Count(), 3);
        f->Btn_Gravar->click(); // an item's removal takes an empty text
    });
    ASSERT_TRUE(T_PDVCancelamento::Execute(id, texto, TJstTp_ExclusaoItem));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(texto.isEmpty());
}

TEST_F(ConsultaBancoTest, AdditionalFieldsDefaultsAndChecks)
{
    auto *c = make<TCad_CamposAdicionais>(qApp);
    c->setValidarOrdem(false);
    c->Incluir();
    EXPECT_EQ(c->Campo(QStringLiteral("LARGURA"))->AsInteger(), 100);
    EXPECT_EQ(c->Campo(QStringLiteral("TIPO"))->DisplayText(), QStringLiteral("Inteiro"));
    EXPECT_EQ(c->Campo(QStringLiteral("CAMPO_OBRIGATORIO"))->DisplayText(), QStringLiteral("Não"));
    EXPECT_EQ(c->Campo(QStringLiteral("UUID"))->AsString().size(), 36);
    EXPECT_THROW(c->Gravar(), TExceptionValidacao); // blank caption
    c->Campo(QStringLiteral("CAMPO_DESCRICAO"))->setAsString(QStringLiteral("Cor"));
    c->Campo(QStringLiteral("TIPO"))->setText(QStringLiteral("Opcional"));
    c->Campo(QStringLiteral("D_ENUMERADO_VALOR"))->setAsString(QStringLiteral("{[Azul:0,Verde:1]}"));
    c->Campo(QStringLiteral("TIPO"))->setText(QStringLiteral("Texto"));
    EXPECT_TRUE(c->Campo(QStringLiteral("D_ENUMERADO_VALOR"))->AsString().isEmpty());
    c->Campo(QStringLiteral("LARGURA_TIPO"))->setText(QStringLiteral("Percentual"));
    const struct {
        int largura;
        const char *erro;
    } larguras[] = {{101, "Percentual de largura não pode ser maior que 100!"},
                    {0, "A largura do campo não pode ser igual a 0!"},
                    {100, nullptr}};
    for (const auto &l : larguras) {
        c->Campo(QStringLiteral("LARGURA"))->setAsInteger(l.largura);
        try {
            c->Gravar();
            EXPECT_EQ(l.erro, nullptr) << l.largura;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(l.erro)) << l.largura;
        }
    }
    c->SendToDB();
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("SYS_CAMPOS_ADICIONAIS"), QStringLiteral("CAMPO_DESCRICAO"),
                                              QStringLiteral("1 = 1")),
              QStringList{QStringLiteral("Cor")});
    delete c;
}

} // namespace
