// The lookup dialogs' rules that need no database: the find dialog and its
// grid link, the touch cards, the full-screen dialog's edits, the order-item
// filter, the notice countdown, the input dialogs and the additional
// fields' options text.

#include "../ui/DialogosTeste.h"

#include "common/Exceptions.h"
#include "data/AbsMemDataSet.h"
#include "lookup/dialogs/CadastroAviso.h"
#include "lookup/engine/fCns_GenericaTouch.h"
#include "lookup/engine/fCns_GenericaTouchFMX.h"
#include "lookup/engine/Frm_Localizar.h"
#include "lookup/engine/fCns_Localizar.h"
#include "lookup/registry/CamposAdicionais.h"
#include "lookup/registry/PDVJustificativa.h"
#include "lookup/registry/PedidoItemLocalizar.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "ui/dialogs/PF_GeralEntrada.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A memory dataset of items: (SEQUENCIA, LKP_CODIGO_BARRA, LKP_PRODUTO, LKP_REFERENCIA, RegSt).
std::unique_ptr<TAbsMemDataSet> itens()
{
    auto ds = std::make_unique<TAbsMemDataSet>();
    ds->FieldDefs().Add(QStringLiteral("SEQUENCIA"), nx::db::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("LKP_CODIGO_BARRA"), nx::db::ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("LKP_PRODUTO"), nx::db::ftString, 60);
    ds->FieldDefs().Add(QStringLiteral("LKP_REFERENCIA"), nx::db::ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("REGST"), nx::db::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("DATA"), nx::db::ftDate);
    ds->CreateDataSet();
    const struct {
        int seq;
        const char *barra, *produto, *ref;
        int regst;
    } linhas[] = {{1, "7891000100101", "CAFE TORRADO", "CF-1", 0},
                  {2, "7891000200202", "CHA D'AGUA", "CH-2", 0},
                  {3, "7891000100109", "CAFE APAGADO", "CF-9", 3},
                  {4, "1234", "ACUCAR", "AC-4", 0}};
    for (const auto &l : linhas) {
        ds->Append();
        ds->FieldByName(QStringLiteral("SEQUENCIA"))->setAsInteger(l.seq);
        ds->FieldByName(QStringLiteral("LKP_CODIGO_BARRA"))->setAsString(QLatin1String(l.barra));
        ds->FieldByName(QStringLiteral("LKP_PRODUTO"))->setAsString(QString::fromUtf8(l.produto));
        ds->FieldByName(QStringLiteral("LKP_REFERENCIA"))->setAsString(QLatin1String(l.ref));
        ds->FieldByName(QStringLiteral("REGST"))->setAsInteger(l.regst);
        ds->FieldByName(QStringLiteral("DATA"))->setAsDateTime(QDateTime(QDate(2024, 1, l.seq), QTime()));
        ds->Post();
    }
    ds->First();
    return ds;
}

class DialogosLookupTest : public teste::Sessao {};

// ---------------------------------------------------------------- find dialog

TEST_F(DialogosLookupTest, TheFindDialogBuildsTheRequestByColumnKind)
{
    const QList<TFieldInfo> campos = {{QStringLiteral("LKP_PRODUTO"), QStringLiteral("Produto"), nx::db::ftString, {}},
                                      {QStringLiteral("SEQUENCIA"), QStringLiteral("Seq"), nx::db::ftInteger, {}},
                                      {QStringLiteral("DATA"), QStringLiteral("Data"), nx::db::ftDate, QStringLiteral("99/99/9999")},
                                      {QStringLiteral("FOTO"), QStringLiteral("Foto"), nx::db::ftBlob, {}}};
    TfCns_Localizar naoExiste(nullptr, campos, QStringLiteral("Nenhuma"), TerminaCom, false);
    EXPECT_EQ(naoExiste.CmbBox_FiltrarPor->currentIndex(), 0);
    EXPECT_EQ(naoExiste.CmbBox_TextTipo->currentIndex(), int(TerminaCom));

    TfCns_Localizar d(nullptr, campos, QStringLiteral("Seq"), Contem, false);
    d.show();
    d.NumEd_IntValorCampo->setText(QStringLiteral("2"));
    int chamadas = 0;
    d.OnProximo = [&](QObject *, TResultLoc &r) {
        ++chamadas;
        EXPECT_EQ(r.Campo, QStringLiteral("SEQUENCIA"));
    };
    d.Btn_ProximoClick();
    d.Btn_ProximoClick();
    EXPECT_EQ(chamadas, 2);
    EXPECT_TRUE(d.isVisible());
    // A number column searches by equality whatever the hidden modes say.
    EXPECT_EQ(d.Resultado().Modo, IgualA);
    EXPECT_EQ(d.Resultado().Texto.toString(), QStringLiteral("2"));

    d.CmbBox_FiltrarPor->setCurrentIndex(2);
    d.MskEd_FiltroComMascara->setText(QStringLiteral("31/02/2024"));
    EXPECT_THROW(d.Btn_LocalizarClick(), TExceptionValidacao);
    d.CmbBox_FiltrarPor->setCurrentIndex(0);
    d.CmbBox_TextTipo->setCurrentIndex(IniciaCom);
    d.Ed_TextValorCampo->setText(QStringLiteral("CAF"));
    d.Btn_LocalizarClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.Resultado().Modo, IniciaCom);
    EXPECT_EQ(d.Resultado().Tipo, nx::db::ftString);

    const QSignalBlocker bloqueio(d.CmbBox_FiltrarPor);
    d.CmbBox_FiltrarPor->setCurrentIndex(3);
    EXPECT_THROW(d.CmbBox_FiltrarPorChange(), TExceptionErroInterno);
}

TEST_F(DialogosLookupTest, TheGridLinkFindsTheFirstAndTheNextMatch)
{
    auto ds = itens();
    const auto posicao = [&] { return ds->FieldByName(QStringLiteral("SEQUENCIA"))->AsInteger(); };
    TResultLoc r;
    r.Campo = QStringLiteral("LKP_PRODUTO");
    r.Tipo = nx::db::ftString;
    r.Modo = Contem;
    r.Texto = QStringLiteral("cafe");
    ASSERT_TRUE(T_LinkSearchGridDB::Localizar(ds.get(), r, false));
    EXPECT_EQ(posicao(), 1);
    ASSERT_TRUE(T_LinkSearchGridDB::Localizar(ds.get(), r, true));
    EXPECT_EQ(posicao(), 3);
    EXPECT_FALSE(T_LinkSearchGridDB::Localizar(ds.get(), r, true));
    EXPECT_EQ(posicao(), 3) << "no match leaves the cursor";
    r.Campo = QStringLiteral("SEQUENCIA");
    r.Tipo = nx::db::ftInteger;
    r.Texto = QStringLiteral("4");
    ASSERT_TRUE(T_LinkSearchGridDB::Localizar(ds.get(), r, false));
    EXPECT_EQ(posicao(), 4);
    r.Campo = QStringLiteral("DATA");
    r.Tipo = nx::db::ftDate;
    r.Texto = QStringLiteral("02/01/2024");
    ASSERT_TRUE(T_LinkSearchGridDB::Localizar(ds.get(), r, false));
    EXPECT_EQ(posicao(), 2);
    // The standard masks of the date kinds.
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(ds->FieldByName(QStringLiteral("DATA"))), QStringLiteral("99/99/9999"));
    ds->FieldByName(QStringLiteral("DATA"))->setEditMask(QStringLiteral("99/9999"));
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(ds->FieldByName(QStringLiteral("DATA"))), QStringLiteral("99/9999"));
    EXPECT_EQ(T_LocalizarUtils::GetDateMask(ds->FieldByName(QStringLiteral("SEQUENCIA"))), QString());
}

TEST_F(DialogosLookupTest, TheViewersFindFrameHidesItsWindowAndTellsTheViewer)
{
    QWidget janela;
    auto *frame = new TFrm_Search(&janela);
    janela.show();
    QList<int> eventos;
    frame->OnWindowEvent = [&](int e) { eventos << e; };
    QTest::mouseClick(frame->Img_Close, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(eventos, QList<int>{0});
}

// ---------------------------------------------------------------- touch

TEST_F(DialogosLookupTest, TouchCardsGrowWithTheirColumns)
{
    QWidget form;
    TLyt_ConsultaGenericaTouch layout(&form);
    layout.Colunas = {{QStringLiteral("Código"), QStringLiteral("SEQUENCIA"), 50},
                      {QStringLiteral("Descrição1"), QStringLiteral("LKP_PRODUTO"), 50},
                      {QStringLiteral("Ref"), QStringLiteral("LKP_REFERENCIA"), 50}};
    EXPECT_EQ(layout.AlturaCartao(), 93);
    auto ds = itens();
    QWidget cartao(&form);
    cartao.setObjectName(QStringLiteral("C"));
    cartao.resize(500, 93);
    layout.PanelCreate(&cartao, ds.get());
    layout.PanelSet(&cartao, ds.get());
    auto *valor = cartao.findChild<QLabel *>(QStringLiteral("CLKP_PRODUTO"));
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->geometry().left(), 118); // the longest caption has 10 characters
    EXPECT_EQ(valor->text(), QStringLiteral("CAFE TORRADO"));
    EXPECT_EQ(cartao.findChild<QLabel *>(QStringLiteral("CLKP_PRODUTODesc"))->text(), QStringLiteral("Descrição1:"));
    EXPECT_THROW(layout.PanelCreate(&cartao, nullptr), TExceptionErroInterno);
    layout.Colunas.resize(1);
    EXPECT_EQ(layout.AlturaCartao(), 37);
}

TEST_F(DialogosLookupTest, TheFullScreenDialogCleansNumbersAndDates)
{
    const struct {
        const char *digitado;
        bool decimal;
        const char *fica;
    } numeros[] = {{"3.5", true, "3,5"}, {"1.234,5", true, "1,2345"}, {"12a3", false, "123"}, {"1,5", false, "15"}};
    for (const auto &n : numeros)
        EXPECT_EQ(TfCns_GenericaTouchFMX::LimparNumero(QLatin1String(n.digitado), n.decimal), QLatin1String(n.fica))
            << n.digitado;
    EXPECT_EQ(TfCns_GenericaTouchFMX::ChecarData(QStringLiteral("25122024")), QStringLiteral("25/12/2024"));
    EXPECT_EQ(TfCns_GenericaTouchFMX::ChecarData(QStringLiteral(" ")), QString());
    EXPECT_THROW(TfCns_GenericaTouchFMX::ChecarData(QStringLiteral("32122024")), TExceptionValidacao);
    EXPECT_EQ(TfCns_GenericaTouchFMX::LarguraExibicao({QStringLiteral("Id"), QStringLiteral("ID"), 100}), 120);
    EXPECT_GE(TfCns_GenericaTouchFMX::LarguraExibicao({QStringLiteral("Id"), QStringLiteral("ID"), 0}), 140);
}

// ---------------------------------------------------------------- order items

TEST_F(DialogosLookupTest, TheOrderItemFilterHidesDeletedItemsAndQuotesTheText)
{
    EXPECT_EQ(TfCns_PedidoItemLocalizar::TextoFiltro(0, QStringLiteral("  ")), QStringLiteral("(RegSt<>3)"));
    EXPECT_EQ(TfCns_PedidoItemLocalizar::TextoFiltro(1, QStringLiteral("D'A")),
              QStringLiteral("(LKP_PRODUTO like '%D''A%') and (RegSt<>3)"));
    auto ds = itens();
    TfCns_PedidoItemLocalizar f(nullptr, ds.get());
    const auto visiveis = [&] {
        QList<int> r;
        nx::db::DataSet *c = f.DtSetConsulta();
        for (c->First(); !c->Eof(); c->Next())
            r << c->FieldByName(QStringLiteral("SEQUENCIA"))->AsInteger();
        return r;
    };
    f.Filtrar();
    EXPECT_EQ(visiveis(), (QList<int>{1, 2, 4}));
    f.Ed_TextValorCampo->setText(QStringLiteral("7891000100"));
    f.Filtrar();
    EXPECT_EQ(visiveis(), QList<int>{1});
    f.CmbBox_FiltrarPor->setCurrentIndex(1);
    f.Ed_TextValorCampo->setText(QStringLiteral("D'AGUA"));
    f.Filtrar();
    EXPECT_EQ(visiveis(), QList<int>{2});
}

TEST_F(DialogosLookupTest, ChoosingAnItemMovesTheOrdersCursorUnlessItIsEditing)
{
    auto ds = itens();
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCns_PedidoItemLocalizar *>(w);
        f->CmbBox_FiltrarPor->setCurrentIndex(2);
        f->Ed_TextValorCampo->setText(QStringLiteral("AC-"));
        f->Btn_Pesquisar->click();
        f->done(1);
    });
    TCns_PedidoItemLocalizar::Executar(ds.get());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("SEQUENCIA"))->AsInteger(), 4);

    ds->First();
    ds->Edit();
    teste::NoProximoModal([](QWidget *w) {
        auto *f = qobject_cast<TfCns_PedidoItemLocalizar *>(w);
        f->Ed_TextValorCampo->setText(QStringLiteral("1234"));
        f->Btn_Pesquisar->click();
        f->done(1);
    });
    TCns_PedidoItemLocalizar::Executar(ds.get());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("SEQUENCIA"))->AsInteger(), 1);
    ds->Cancel();
}

// ---------------------------------------------------------------- notice

TEST_F(DialogosLookupTest, TheNoticeCountsDownOnItsButton)
{
    QPushButton botao;
    TContagemAviso contagem(&botao, nullptr);
    contagem.Definir(3);
    QStringList textos{botao.text()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(botao.isEnabled());
        contagem.Tick();
        textos << botao.text();
    }
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Aguarde... (3)"), QStringLiteral("Aguarde... (2)"),
                                   QStringLiteral("Aguarde... (1)"), QStringLiteral("Confirmar")}));
    EXPECT_TRUE(botao.isEnabled());
    // A count of 0 still keeps the classic button locked for one tick.
    contagem.Definir(0);
    EXPECT_FALSE(botao.isEnabled());
    contagem.Tick();
    EXPECT_TRUE(botao.isEnabled());

    TfOtr_CadastroAvisoFMX touch;
    touch.Definir(0);
    EXPECT_TRUE(touch.Btn_Confirmar->isEnabled());
    EXPECT_EQ(touch.Btn_Confirmar->text(), QStringLiteral("Confirmar"));
    touch.Definir(2);
    touch.show();
    touch.reject(); // Esc during the countdown does nothing
    EXPECT_FALSE(touch.ClosingWithAnimation());
}

TEST_F(DialogosLookupTest, ANoticeOfBlanksShowsNothing)
{
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            abriu = true;
            d->done(1);
        }
    });
    vigia.start(10);
    T_CadastroAviso::Execute(QStringLiteral("   \r\n "), 3);
    EXPECT_FALSE(abriu);
}

// ---------------------------------------------------------------- input dialogs

TEST_F(DialogosLookupTest, InputDialogsSizeFilterAndAnswer)
{
    const std::pair<int, int> divisores[] = {{40, 4}, {50, 4}, {51, 3}, {150, 3}, {151, 2}, {500, 2}, {501, 1}, {600, 1}};
    for (const auto &[tamanho, divisor] : divisores)
        EXPECT_EQ(TPF_GeralEntrada::DivisorLargura(tamanho), divisor) << tamanho;

    teste::NoProximoModal([](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("Ed_Valor"));
        EXPECT_EQ(e->maxLength(), 255);
        EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->text(), QStringLiteral("Gravar"));
        static_cast<QDialog *>(w)->reject();
    });
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTop(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("padrao"), false),
              QStringLiteral("padrao"));

    teste::NoProximoModal([](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("Ed_Valor"));
        EXPECT_EQ(e->maxLength(), 8);
        QTest::keyClicks(e, QStringLiteral("1a2"));
        EXPECT_EQ(e->text(), QStringLiteral("12"));
        static_cast<QDialog *>(w)->accept();
    });
    QString valor;
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryStayOnTop(QStringLiteral("T"), QStringLiteral("Número"), valor, false, true,
                                                      {}, {}, 8));
    EXPECT_EQ(valor, QStringLiteral("12"));

    QLineEdit colado;
    colado.setText(QStringLiteral("12a"));
    TPF_GeralEntrada::OnExitNumeric(&colado);
    EXPECT_TRUE(colado.text().isEmpty());

    teste::NoProximoModal([](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("Ed_Valor"));
        EXPECT_EQ(e->maxLength(), 20);
        QTest::keyClicks(e, QStringLiteral("abc"));
        static_cast<QDialog *>(w)->accept();
    });
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTopTouch(QStringLiteral("T"), QStringLiteral("P"), QString()),
              QStringLiteral("ABC"));
}

// ---------------------------------------------------------------- additional fields and justifications

TEST_F(DialogosLookupTest, TheOptionsTextSkipsBlankOptionsAndReadsBack)
{
    EXPECT_EQ(TCad_CamposAdicionais::TextoEnumerado({QStringLiteral("Azul"), QStringLiteral("  "), QStringLiteral("Verde")}),
              QStringLiteral("{[Azul:0,Verde:1]}"));
    EXPECT_EQ(TCad_CamposAdicionais::TextoEnumerado({QString()}), QString());
    EXPECT_EQ(TCad_CamposAdicionais::OpcoesEnumerado(QStringLiteral("{[Azul:0,Verde:1]}")),
              (QStringList{QStringLiteral("Azul"), QStringLiteral("Verde")}));
    EXPECT_TRUE(TCad_CamposAdicionais::OpcoesEnumerado(QStringLiteral("  ")).isEmpty());
    const QStringList cadastros = TCamposAdicionaisTextos::Cadastros();
    ASSERT_EQ(cadastros.size(), 125);
    EXPECT_EQ(cadastros.first(), QStringLiteral("Apuracao"));
    EXPECT_EQ(cadastros[int(RelDinTpLkp_CFOP)], QStringLiteral("CFOP"));
    EXPECT_EQ(cadastros.last(), QStringLiteral("Matera Taxas"));
    EXPECT_EQ(TCamposAdicionaisTextos::Obrigatorios(6).last(), QStringLiteral("Sim, maior que três"));
    EXPECT_TRUE(TCamposAdicionaisTextos::Padroes(9).isEmpty());
}

TEST_F(DialogosLookupTest, ACancellationJustificationNeeds15To299Characters)
{
    const struct {
        TJustificativaTipo tipo;
        QString texto;
        const char *erro;
    } casos[] = {
        {TJstTp_CancelamentoPedido, QStringLiteral("  ") + QString(14, u'a') + QStringLiteral("  "),
         "Digite uma justificativa de pelo menos 15 caracteres!"},
        {TJstTp_CancelamentoPedido, QString(15, u'a'), nullptr},
        {TJstTp_CancelamentoPedido, QString(299, u'a'), nullptr},
        {TJstTp_CancelamentoPedido, QString(300, u'a'), "Digite uma justificativa que 300 caracteres!"},
        {TJstTp_ExclusaoItem, QString(), nullptr},
    };
    for (const auto &c : casos) {
        try {
            TJustificativaPDV::Validar(c.tipo, c.texto);
            EXPECT_EQ(c.erro, nullptr) << c.texto.size();
        } catch (const TExceptionValidacao &e) {
            ASSERT_NE(c.erro, nullptr) << c.texto.size();
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.erro));
        }
    }
    EXPECT_EQ(TJustificativaPDV::TipoObservacao(TJstTp_ExclusaoItem, {}), ObsTp_PedidoVendaItemExcluido);
    EXPECT_THROW(TJustificativaPDV::TipoObservacao(7, QStringLiteral("x")), TExceptionErroInterno);
    EXPECT_EQ(TJustificativaPDV::IdDaEntrada(QStringLiteral("42 - TEXTO - MAIS")), 42);
    EXPECT_EQ(TJustificativaPDV::IdDaEntrada(TJustificativaPDV::IncluirNovo), 0);
}

} // namespace
