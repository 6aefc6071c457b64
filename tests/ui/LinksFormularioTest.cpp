// The companions the form services attach: lookup links that open the
// record behind them, the quick-add link, grid link buttons and memo
// buttons made once per form, and legend shapes linked once.

#include "data/AbsMemDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/MdiHost.h"
#include "platform/widgets/Shape.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_Interface.h"
#include "ui/grids/ButtonGridLink.h"
#include "ui/links/ButtonMemoLink.h"
#include "ui/links/ComponentesFormState.h"
#include "ui/links/LegendaConfig.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

class TfCad_Cliente : public nx::widgets::Form, public IRegisterForm {
    Q_OBJECT
    Q_CLASSINFO("IRegisterForm", "getRegistro")
public:
    Q_INVOKABLE explicit TfCad_Cliente(QWidget *AOwner = nullptr) : nx::widgets::Form(AOwner) {}
    void getRegistro(int pValue, const QVariant &pTipo) override { Pedidos.append({pValue, pTipo}); }
    QList<QPair<int, QVariant>> Pedidos;
};

class TfCad_Fornecedor : public TfCad_Cliente {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Fornecedor(QWidget *AOwner = nullptr) : TfCad_Cliente(AOwner) {}
};

namespace {

class MainComMenu : public nx::widgets::MdiHost, public IMainForm, public IMainFormMenus {
public:
    MainComMenu()
    {
        FRecs = {{&TfCad_Cliente::staticMetaObject, &FMenu1, &Cliente},
                 {&TfCad_Fornecedor::staticMetaObject, &FMenu2, &Fornecedor}};
        resize(800, 600);
        show();
    }
    void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) override
    {
        TPF_Interface::CreateForm(pFormClass, pFormVariavel, nx::widgets::wsMaximized, FSw_MdiChild);
    }
    QList<TMenuRec> MenuRecs() const override { return FRecs; }
    QPointer<QWidget> Cliente, Fornecedor;

private:
    QObject FMenu1, FMenu2;
    QList<TMenuRec> FRecs;
};

// An invoice's party: whether it is a supplier comes from the invoice row.
struct TNota {
    const char *entradaSaida;
    int tipoPedido;
    const char *form;
};

class LinkNotaFiscal : public ::testing::TestWithParam<TNota> {};

} // namespace

TEST_P(LinkNotaFiscal, TheInvoiceRowDecidesWhichPartyFormOpens)
{
    const TNota n = GetParam();
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("FK_CADASTRO"), nx::db::ftInteger);
    dados.FieldDefs().Add(QStringLiteral("ENTRADA_SAIDA"), nx::db::ftString, 1);
    dados.FieldDefs().Add(QStringLiteral("FK_TIPO_PEDIDO"), nx::db::ftInteger);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName(QStringLiteral("FK_CADASTRO"))->setAsInteger(42);
    dados.FieldByName(QStringLiteral("ENTRADA_SAIDA"))->setAsString(QLatin1String(n.entradaSaida));
    dados.FieldByName(QStringLiteral("FK_TIPO_PEDIDO"))->setAsInteger(n.tipoPedido);
    dados.Post();
    MainComMenu main;
    T_LinkDynamicLabel link;
    link.DataSet = &dados;
    link.FieldKey = QStringLiteral("FK_CADASTRO");
    link.TableLookup = QStringLiteral("CADASTRO C");
    link.LookupType = TpLk_NotaFiscal;
    link.LinkClick();
    auto *aberto = qobject_cast<TfCad_Cliente *>(QLatin1String(n.form) == QLatin1String("TfCad_Cliente")
                                                     ? main.Cliente.data()
                                                     : main.Fornecedor.data());
    ASSERT_TRUE(aberto) << n.form;
    EXPECT_EQ(QLatin1String(aberto->metaObject()->className()), QLatin1String(n.form));
    ASSERT_EQ(aberto->Pedidos.size(), 1);
    EXPECT_EQ(aberto->Pedidos[0].first, 42);
}

INSTANTIATE_TEST_SUITE_P(Casos, LinkNotaFiscal,
                         ::testing::Values(TNota{"S", 27, "TfCad_Fornecedor"}, TNota{"S", 5, "TfCad_Cliente"},
                                           TNota{"E", 5, "TfCad_Fornecedor"}));

TEST(LinksFormularioTest, FilterLinkMapsAndKindValues)
{
    nx::widgets::Form form;
    auto *edit = new nx::widgets::ButtonEdit(&form);
    T_DynamicLabel link(&form);
    link.setBtnEdit(edit);
    struct Caso {
        TRelDinamicoTipoLkp tipo;
        const char *form;
        QVariant valor;
    };
    const Caso casos[] = {
        {RelDinTpLkp_Funcao, "TFCAD_FUNCAO", QVariant()},
        {RelDinTpLkp_ClassificacaoFiscalID, "TFCAD_CLASSIFICACAOFISCAL", 1},
        {RelDinTpLkp_CentroCustoItem, "TFCAD_CENTROCUSTO", QStringLiteral("1.02")},
        {RelDinTpLkp_SubRegiao, "TFCAD_SUBREGIAO", 0},
        {RelDinTpLkp_CFOP_Codigo, "", QVariant()},
    };
    for (const Caso &c : casos) {
        link.TipoLookup = c.tipo;
        EXPECT_EQ(link.ObterNomeFormulario(QStringLiteral("1.02")), QLatin1String(c.form)) << c.form;
        EXPECT_EQ(link.ValorTipo, c.valor) << c.form;
    }
    // The party kinds ask the form's callback; without it nothing opens.
    link.TipoLookup = RelDinTpLkp_ClienteFornecedor;
    EXPECT_TRUE(link.ObterNomeFormulario(QStringLiteral("5")).isEmpty());
    link.OperacaoCadastro = [](int, TTipoCadastro &t) { t = TpCad_Fornecedor; };
    EXPECT_EQ(link.ObterNomeFormulario(QStringLiteral("5")), QStringLiteral("TFCAD_FORNECEDOR"));
    // The data-bound link has no such rows.
    T_DynamicLabelDb db(&form);
    db.TipoLookup = RelDinTpLkp_ClienteFornecedor;
    db.OperacaoCadastro = link.OperacaoCadastro;
    EXPECT_TRUE(db.ObterNomeFormulario(QStringLiteral("5")).isEmpty());
}

TEST(LinksFormularioTest, ProtectedFormsNeedTheSuperAdministrator)
{
    bool permitir = false;
    int perguntas = 0;
    T_Validacao::PermissaoAdministrador() = [&] {
        ++perguntas;
        return permitir;
    };
    EXPECT_THROW(T_Validacao::ValidaSuperAdmin(QStringLiteral("TFCAD_CARTAOCREDENCIADORA")), TExceptionValidacao);
    permitir = true;
    EXPECT_TRUE(T_Validacao::ValidaSuperAdmin(QStringLiteral("TFCAD_CARTAOCREDENCIADORA")));
    EXPECT_TRUE(T_Validacao::ValidaSuperAdmin(QStringLiteral("TFCAD_CLIENTE")));
    EXPECT_EQ(perguntas, 2) << "only the protected forms ask";
    T_Validacao::PermissaoAdministrador() = nullptr;
}

// Quick-add writes the registered id, or a cost centre's code, into the
// edited record; a record that is not being edited opens nothing.
TEST(LinksFormularioTest, QuickAddWritesTheNewEntryIntoTheEditedField)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("FK_REGIAO"), nx::db::ftInteger);
    dados.FieldDefs().Add(QStringLiteral("CENTRO"), nx::db::ftString, 20);
    dados.CreateDataSet();
    dados.Append();
    dados.Post();
    nx::db::DataSource fonte(&dados, nullptr);
    nx::widgets::Form form;
    auto *edit = new nx::widgets::DBButtonEdit(&form);
    edit->setDataSource(&fonte);
    edit->setDataField(QStringLiteral("FK_REGIAO"));
    T_DynamicLabelDbAdd link(&form);
    link.setBtnEdit(edit);
    link.TipoCadastro = 1;
    QList<int> pedidos;
    T_DynamicLabelDbAdd::AbrirCadastroSimplificado() = [&](int pTipo, QString *pCCusto) {
        pedidos << pTipo;
        *pCCusto = QStringLiteral("3.07");
        return 15;
    };
    link.LinkClick();
    EXPECT_TRUE(pedidos.isEmpty()) << "browse state: only the notice";
    dados.Edit();
    link.LinkClick();
    EXPECT_EQ(pedidos, QList<int>{1});
    EXPECT_EQ(dados.FieldByName(QStringLiteral("FK_REGIAO"))->AsInteger(), 15);
    edit->setDataField(QStringLiteral("CENTRO"));
    link.TipoCadastro = T_DynamicLabelDbAdd::TipoCentroCusto;
    link.LinkClick();
    EXPECT_EQ(dados.FieldByName(QStringLiteral("CENTRO"))->AsString(), QStringLiteral("3.07"));
    T_DynamicLabelDbAdd::AbrirCadastroSimplificado() = nullptr;
}

// Nine grids: every grid but the one with tag -1 gets its buttons once,
// "Localizar" leftmost, "Compartilhar" rightmost; an editable grid (tag 1)
// gets no configuration button.
TEST(LinksFormularioTest, GridButtonsAreMadeOnceInTheGridsCorner)
{
    nx::widgets::Form form;
    form.resize(900, 900);
    QList<nx::widgets::DBGrid *> grades;
    for (int i = 0; i < 9; ++i) {
        auto *g = new nx::widgets::DBGrid(&form);
        g->setObjectName(QStringLiteral("Grade%1").arg(i));
        g->setGeometry(0, i * 100, 400, 90);
        grades << g;
    }
    nx::widgets::setTag(grades[7], 1);
    nx::widgets::setTag(grades[8], -1);
    form.show();
    T_ButtonGridLink::CreateComponentsTask(&form);
    QTRY_VERIFY_WITH_TIMEOUT(TComponentesFormState::Do(&form, T_ButtonGridLink::NomeEstado)->Concluido, 5000);
    T_ButtonGridLink::FinalizarComponentes(&form);
    T_ButtonGridLink::CriarBotoes(grades[0]);
    for (int i = 0; i < 9; ++i) {
        const int esperados = i == 8 ? 0 : i == 7 ? 2 : 3;
        EXPECT_EQ(grades[i]->findChildren<T_ButtonGridLink *>().size(), esperados) << i;
    }
    auto *share = T_LinkShowExportGrid::getInstance(grades[0]);
    auto *config = T_LinkGridConfig::getInstance(grades[0]);
    auto *busca = T_LinkSearchGridLink::getInstance(grades[0]);
    ASSERT_TRUE(share && config && busca);
    const QRect cliente = grades[0]->contentsRect();
    EXPECT_EQ(share->geometry().right() + 1, cliente.right() + 1 - 3);
    EXPECT_EQ(share->geometry().bottom(), cliente.bottom());
    EXPECT_LT(busca->x(), config->x());
    EXPECT_LT(config->x(), share->x());
    grades[0]->resize(600, 90);
    EXPECT_EQ(share->geometry().right() + 1, grades[0]->contentsRect().right() + 1 - 3) << "the corner is kept";
}

TEST(LinksFormularioTest, MemoButtonsByTagMadeOnceWithTheFocusKept)
{
    nx::widgets::Form form;
    form.resize(600, 400);
    auto memo = [&](const char *nome, int tag, int y) {
        auto *m = new QPlainTextEdit(&form);
        m->setObjectName(QLatin1String(nome));
        m->setGeometry(10, y, 300, 80);
        nx::widgets::setTag(m, tag);
        return m;
    };
    QPlainTextEdit *nenhum = memo("MemoNenhum", -1, 0);
    QPlainTextEdit *expandir = memo("MemoExpandir", 77, 100);
    QPlainTextEdit *lista = memo("MemoLista", 13, 200);
    auto *edit = new nx::widgets::Edit(&form);
    edit->setGeometry(10, 300, 100, 20);
    form.show();
    edit->setFocus();
    T_ButtonMemoLink::CreateComponentsTask(&form);
    QTRY_VERIFY_WITH_TIMEOUT(TComponentesFormState::Do(&form, T_ButtonMemoLink::NomeEstado)->Concluido, 5000);
    T_ButtonMemoLink::FinalizarComponentes(&form);
    T_ButtonMemoLink::CreateComponents(&form);
    EXPECT_EQ(form.findChildren<T_ButtonMemoLink *>().size(), 4);
    EXPECT_FALSE(T_LinkShowMemoDB::getInstance(nenhum));
    EXPECT_TRUE(T_LinkShowMemoDB::getInstance(expandir));
    EXPECT_FALSE(T_LinkSearchMemoDB::getInstance(expandir));
    auto *show = T_LinkShowMemoDB::getInstance(lista);
    auto *busca = T_LinkSearchMemoDB::getInstance(lista);
    auto *lst = T_LinkListMemoDB::getInstance(lista);
    ASSERT_TRUE(show && busca && lst);
    EXPECT_LT(lst->x(), busca->x());
    EXPECT_LT(busca->x(), show->x());
    EXPECT_EQ(busca->x() - lst->x(), lst->width() + 3);
    EXPECT_TRUE(edit->hasFocus());
    // F5 in the memo runs the search and never reaches the memo.
    int buscas = 0;
    T_ButtonMemoLink::OnPesquisarMemo() = [&](QPlainTextEdit *, QObject *) { ++buscas; };
    QTest::keyClick(lista, Qt::Key_F5);
    EXPECT_EQ(buscas, 1);
    T_ButtonMemoLink::OnPesquisarMemo() = nullptr;
}

TEST(LinksFormularioTest, LegendShapesAreFoundThroughOwnedContainersAndLinkedOnce)
{
    nx::widgets::Form form;
    auto *frame = new nx::widgets::Frame(&form);
    auto *painel = new QWidget(frame);
    auto *legenda = new nx::widgets::Shape(painel);
    legenda->setObjectName(QStringLiteral("Shp_Cancelado"));
    nx::widgets::setTag(legenda, -9999);
    auto *outra = new nx::widgets::Shape(&form);
    nx::widgets::setTag(outra, -9998);
    int aplicados = 0;
    T_LegendaConfig::SetAplicarCor([&](nx::widgets::Shape *) { ++aplicados; });
    EXPECT_EQ(T_LegendaConfig::Shapes(&form), QList<QObject *>{legenda});
    T_LegendaConfig::FinalizarComponentes(&form);
    T_LegendaConfig::CriarLink(legenda);
    EXPECT_EQ(aplicados, 1);
    EXPECT_EQ(legenda->findChildren<T_LegendaConfigLink *>().size(), 1);
    EXPECT_TRUE(outra->findChildren<T_LegendaConfigLink *>().isEmpty());
    int cliques = 0;
    T_LegendaConfig::SetShapeOnClick([&](nx::widgets::Shape *s) { cliques += s == legenda; });
    legenda->findChild<T_LegendaConfigLink *>()->Clique();
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(TPF_CorPadrao::SubChave(&form, legenda), QStringLiteral("[XSHP]|#|SHP_CANCELADO"));
    form.setObjectName(QStringLiteral("fMov_VendaPedido"));
    EXPECT_EQ(TPF_CorPadrao::SubChave(&form, legenda), QStringLiteral("[XSHP]FMOV_VENDAPEDIDO|#|SHP_CANCELADO"));
    T_LegendaConfig::SetAplicarCor(nullptr);
    T_LegendaConfig::SetShapeOnClick(nullptr);
}

#include "LinksFormularioTest.moc"
