// User form layouts: the stored JSON of a form, what applying it does to a
// form, the edit session's operations and the popups of the editor.

#include "ui/layouts/LayoutTeste.h"
#include "support/DatabaseFixtures.h"
#include "ui/DialogosTeste.h"

#include "common/Exceptions.h"

#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "ui/grids/MultiSelect.h"
#include "ui/layouts/ManipulaLayout.h"
#include "ui/layouts/ManipulaLayoutPopups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace layoutteste;

// A report form as the users customise them: absolute controls and a panel
// whose controls a Qt layout arranges.
class TfRel_Exemplo : public nx::widgets::Form {
    Q_OBJECT
public:
    explicit TfRel_Exemplo(QWidget *parent = nullptr) : nx::widgets::Form(parent)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setObjectName(QStringLiteral("fRel_Exemplo"));
        resize(600, 400);
        Lbl_Nome = rotulo("Lbl_Nome", "Nome", {10, 10, 60, 20});
        Lbl_Vazio = rotulo("Lbl_Vazio", "", {10, 40, 60, 20});
        Ed_Nome = new nx::widgets::Edit(this);
        Ed_Nome->setObjectName(QStringLiteral("Ed_Nome"));
        Ed_Nome->setGeometry(80, 10, 200, 22);
        Ed_Cidade = new nx::widgets::Edit(this);
        Ed_Cidade->setObjectName(QStringLiteral("Ed_Cidade"));
        Ed_Cidade->setGeometry(80, 40, 200, 22);
        Cmb_Tipo = new QComboBox(this);
        Cmb_Tipo->setObjectName(QStringLiteral("Cmb_Tipo"));
        Cmb_Tipo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        Cmb_Tipo->setGeometry(80, 70, 100, 22);
        Btn_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
        Btn_Imprimir->setObjectName(QStringLiteral("Btn_Imprimir"));
        Btn_Imprimir->setGeometry(300, 10, 90, 25);
        connect(Btn_Imprimir, &QPushButton::clicked, this, [this] { ++Impressoes; });
        Pnl_Filtros = new QWidget(this);
        Pnl_Filtros->setObjectName(QStringLiteral("Pnl_Filtros"));
        Pnl_Filtros->setGeometry(10, 200, 400, 100);
        auto *coluna = new QVBoxLayout(Pnl_Filtros);
        Ed_Filtro = new nx::widgets::Edit(Pnl_Filtros);
        Ed_Filtro->setObjectName(QStringLiteral("Ed_Filtro"));
        Chk_Ativos = new QCheckBox(QStringLiteral("Ativos"), Pnl_Filtros);
        Chk_Ativos->setObjectName(QStringLiteral("Chk_Ativos"));
        coluna->addWidget(Ed_Filtro);
        coluna->addWidget(Chk_Ativos);
        Ms_Clientes = new TMultiSelect(this);
        Ms_Clientes->setObjectName(QStringLiteral("Ms_Clientes"));
        Ms_Clientes->setGeometry(10, 320, 450, 25);
        Ms_Clientes->edtOnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return)
                Ms_Clientes->Add(Ms_Clientes->EdPesquisa()->text(), Ms_Clientes->EdPesquisa()->text().toInt());
        };
    }
    QLabel *rotulo(const char *pNome, const char *pTexto, QRect pRect)
    {
        auto *l = new QLabel(QLatin1String(pTexto), this);
        l->setObjectName(QLatin1String(pNome));
        l->setGeometry(pRect);
        return l;
    }
    QLabel *Lbl_Nome, *Lbl_Vazio;
    nx::widgets::Edit *Ed_Nome, *Ed_Cidade, *Ed_Filtro;
    QComboBox *Cmb_Tipo;
    QPushButton *Btn_Imprimir;
    QWidget *Pnl_Filtros;
    QCheckBox *Chk_Ativos;
    TMultiSelect *Ms_Clientes;
    int Impressoes = 0;
};

namespace {

class ManipulaLayoutTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("DELETE FROM SYS_MANIPULA_CAMPOS"));
        T_ManipulaLayout::ReiniciarCache();
        T_ManipulaLayout::Permissao() = [this](const QString &pModulo) {
            return FPermitido && pModulo == QLatin1String("Func_ManipulaCampos");
        };
        T_ManipulaLayout::ModuloExiste() = [this](const QString &) { return FModulo; };
    }
    void TearDown() override
    {
        T_ManipulaLayout::Permissao() = nullptr;
        T_ManipulaLayout::ModuloExiste() = nullptr;
        DefaultConnectionTest::TearDown();
    }

    // A shown form with its editor, stored layout applied.
    std::unique_ptr<TfRel_Exemplo> abrir(T_ManipulaLayout *&pEditor, const QStringList &pObrigatorios = {})
    {
        auto form = std::make_unique<TfRel_Exemplo>();
        form->show();
        QApplication::processEvents();
        pEditor = new T_ManipulaLayout(form.get(), form.get(), pObrigatorios,
                                       T_ManipulaLayout::Identificador(form.get()), true);
        pEditor->Resetar();
        return form;
    }

    nlohmann::ordered_json gravado()
    {
        const QVariant v = Banco()->GetLookup(QStringLiteral("FS_TfRel_Exemplo"), QStringLiteral("IDENTIFICADOR_FORM"),
                                              QStringLiteral("SYS_MANIPULA_CAMPOS"), QStringLiteral("SCHEMAS"), {},
                                              nullptr, false);
        return v.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(v.toString().toStdString());
    }

    void gravarLayout(const char *pJson)
    {
        Executar(QStringLiteral("INSERT INTO SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) VALUES (1, "
                                "'FS_TfRel_Exemplo', ?)"),
                 {QString::fromUtf8(pJson)});
    }

    bool FPermitido = true;
    bool FModulo = true;
};

TEST_F(ManipulaLayoutTest, ASessionSavedIsWhatTheNextOpeningShows)
{
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    editor->EditarClick();
    ASSERT_TRUE(T_ManipulaLayout::EdicaoLayout());
    // Dragging the name edit 30 right and 15 down.
    arrastar(form->Ed_Nome, {5, 5}, {30, 15});
    EXPECT_EQ(form->Ed_Nome->pos(), QPoint(110, 25));
    // The filter edit lives in a Qt layout: it is freed from it when moved.
    const QPoint filtroAntes = form->Ed_Filtro->pos();
    arrastar(form->Ed_Filtro, {5, 5}, {0, 10});
    EXPECT_EQ(form->Ed_Filtro->pos(), filtroAntes + QPoint(0, 10));
    // The caption is removed, the combo gets an initial value and an order.
    mouse(form->Lbl_Nome, QEvent::MouseButtonPress, {2, 2});
    editor->Remover();
    EXPECT_TRUE(form->Lbl_Nome->isHidden());
    mouse(form->Cmb_Tipo, QEvent::MouseButtonPress, {2, 2});
    editor->EditModal()->setValorInicial(QStringLiteral("2"));
    editor->ExitValorInicial();
    editor->EditModal()->setTabOrder(0);
    editor->ExitTabOrder();
    editor->Gravar();
    EXPECT_FALSE(T_ManipulaLayout::EdicaoLayout());

    const auto json = gravado();
    ASSERT_TRUE(json.is_array());
    std::vector<std::string> nomes;
    for (const auto &el : json)
        nomes.push_back(el["NOME"].get<std::string>());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Lbl_Nome", "Ed_Nome", "Cmb_Tipo", "Ed_Filtro"}));
    std::vector<std::string> chaves;
    for (const auto &[k, v] : json[1].items())
        chaves.push_back(k);
    EXPECT_EQ(chaves, (std::vector<std::string>{"NOME", "WIDTH", "HEIGHT", "TOP", "LEFT", "VISIBLE", "DEFAULT_VALUE",
                                                "ENABLED", "TABORDER"}));
    EXPECT_FALSE(json[0].contains("TABORDER")) << "a caption takes no part in the tab order";
    EXPECT_EQ(json[0]["VISIBLE"], false);
    EXPECT_EQ(json[2]["DEFAULT_VALUE"], "2");

    T_ManipulaLayout *outro = nullptr;
    auto novo = abrir(outro);
    EXPECT_EQ(novo->Ed_Nome->geometry(), QRect(110, 25, 200, 22));
    EXPECT_EQ(novo->Ed_Filtro->pos(), form->Ed_Filtro->pos());
    EXPECT_TRUE(novo->Lbl_Nome->isHidden());
    EXPECT_EQ(novo->Cmb_Tipo->currentIndex(), 2);
    EXPECT_EQ(T_ManipulaLayout::TabOrder(novo->Cmb_Tipo), 0);
    EXPECT_EQ(outro->ListaInvisivel(), QList<QWidget *>{novo->Lbl_Nome});
}

TEST_F(ManipulaLayoutTest, OnlyChangedControlsGetAnElementAndExistingOnesKeepTheirKeyOrder)
{
    gravarLayout(R"([{"LEFT": 1, "NOME": "Ed_Cidade", "TOP": 2, "WIDTH": 150, "HEIGHT": 22, "EXTRA": "x"}])");
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    EXPECT_EQ(form->Ed_Cidade->geometry(), QRect(1, 2, 150, 22));
    editor->EditarClick();
    // Selecting alone changes nothing; moving forth and back does.
    mouse(form->Ed_Nome, QEvent::MouseButtonPress, {3, 3});
    mouse(form->Ed_Nome, QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton);
    arrastar(form->Btn_Imprimir, {3, 3}, {10, 0});
    arrastar(form->Btn_Imprimir, {3, 3}, {-10, 0});
    editor->Gravar();
    const auto json = gravado();
    ASSERT_EQ(json.size(), 2u);
    std::vector<std::string> chaves;
    for (const auto &[k, v] : json[0].items())
        chaves.push_back(k);
    EXPECT_EQ(chaves, (std::vector<std::string>{"LEFT", "NOME", "TOP", "WIDTH", "HEIGHT", "EXTRA", "VISIBLE",
                                                "DEFAULT_VALUE", "ENABLED", "TABORDER"}));
    EXPECT_EQ(json[1]["NOME"], "Btn_Imprimir");
    EXPECT_EQ(json[1]["LEFT"], 300);
}

TEST_F(ManipulaLayoutTest, StoredValuesNeverShowOrEnableWhatTheFormItselfHidOrDisabled)
{
    gravarLayout(R"([{"NOME": "Ed_Nome", "LEFT": 5, "TOP": 5, "WIDTH": 90, "HEIGHT": 22, "VISIBLE": true,
                      "ENABLED": true},
                     {"NOME": "Ed_Cidade", "LEFT": 5, "TOP": 40, "WIDTH": 90, "HEIGHT": 22, "VISIBLE": false,
                      "ENABLED": false},
                     {"NOME": "Inexistente", "LEFT": 1},
                     7])");
    auto form = std::make_unique<TfRel_Exemplo>();
    form->Ed_Nome->hide();
    form->Ed_Nome->setEnabled(false);
    form->show();
    auto *editor = new T_ManipulaLayout(form.get(), form.get(), {}, QStringLiteral("FS_TfRel_Exemplo"), false);
    editor->Resetar();
    EXPECT_TRUE(form->Ed_Nome->isHidden());
    EXPECT_FALSE(form->Ed_Nome->isEnabled());
    EXPECT_TRUE(form->Ed_Cidade->isHidden());
    EXPECT_FALSE(form->Ed_Cidade->isEnabled());
    EXPECT_EQ(form->Ed_Cidade->geometry(), QRect(5, 40, 90, 22));
}

TEST_F(ManipulaLayoutTest, InitialValuesTakeEachClassesFormAndBadOnesOnlyToast)
{
    gravarLayout(R"([{"NOME": "Ed_Cidade", "DEFAULT_VALUE": "Campinas", "LEFT": 80, "TOP": 40, "WIDTH": 200,
                      "HEIGHT": 22},
                     {"NOME": "Chk_Ativos", "DEFAULT_VALUE": "1", "LEFT": 1, "TOP": 1, "WIDTH": 80, "HEIGHT": 20},
                     {"NOME": "Ms_Clientes", "DEFAULT_VALUE": "4, 9", "LEFT": 10, "TOP": 320, "WIDTH": 450,
                      "HEIGHT": 25},
                     {"NOME": "Cmb_Tipo", "DEFAULT_VALUE": "x", "LEFT": 80, "TOP": 70, "WIDTH": 100, "HEIGHT": 22}
                    ])");
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    EXPECT_EQ(form->Ed_Cidade->text(), QStringLiteral("Campinas"));
    EXPECT_TRUE(form->Chk_Ativos->isChecked());
    EXPECT_EQ(form->Ms_Clientes->RetornarListaKey(), (QVariantList{4, 9}));
    EXPECT_EQ(form->Cmb_Tipo->currentIndex(), 0) << "a text that is no index leaves the combo alone";

    Executar(QStringLiteral("UPDATE SYS_MANIPULA_CAMPOS SET SCHEMAS = ?"),
             {QStringLiteral(R"([{"NOME": "Chk_Ativos", "DEFAULT_VALUE": "sim"}])")});
    T_ManipulaLayout *outro = nullptr;
    auto segundo = abrir(outro);
    EXPECT_TRUE(textoToast().contains(QStringLiteral("Ocorreu um erro ao preencher o componente:")))
        << textoToast().toStdString();
}

TEST_F(ManipulaLayoutTest, ObligatoryControlsMoveButAreNeitherRemovedNorDisabled)
{
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor, {QStringLiteral("Ed_Nome")});
    editor->EditarClick();
    arrastar(form->Ed_Nome, {2, 2}, {0, 40});
    editor->Remover();
    editor->Habilitado(false);
    EXPECT_FALSE(form->Ed_Nome->isHidden());
    EXPECT_TRUE(editor->Registro(form->Ed_Nome)->NewEnabled);
    mouse(form->Ed_Cidade, QEvent::MouseButtonPress, {2, 2});
    editor->Habilitado(false);
    editor->Gravar();
    const auto json = gravado();
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["TOP"], 50);
    EXPECT_EQ(json[1]["ENABLED"], false);
    EXPECT_TRUE(form->Ed_Cidade->isEnabled()) << "the open form keeps the state it had";
}

TEST_F(ManipulaLayoutTest, InAnEditSessionButtonsDoNotActAndCancelPutsEverythingBack)
{
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    editor->EditarClick();
    QTest::mouseClick(form->Btn_Imprimir, Qt::LeftButton);
    EXPECT_EQ(form->Impressoes, 0);
    EXPECT_TRUE(form->Ed_Nome->isReadOnly());
    arrastar(form->Ed_Nome, {2, 2}, {25, 25});
    mouse(form->Ed_Cidade, QEvent::MouseButtonPress, {2, 2});
    editor->Remover();
    editor->Cancelar();
    EXPECT_EQ(form->Ed_Nome->geometry(), QRect(80, 10, 200, 22));
    EXPECT_FALSE(form->Ed_Cidade->isHidden());
    EXPECT_FALSE(form->Ed_Nome->isReadOnly());
    QTest::mouseClick(form->Btn_Imprimir, Qt::LeftButton);
    EXPECT_EQ(form->Impressoes, 1);
    EXPECT_TRUE(gravado().is_null());
}

TEST_F(ManipulaLayoutTest, RemovedControlShownAgainIsWrittenVisible)
{
    gravarLayout(R"([{"NOME": "Lbl_Vazio", "VISIBLE": false, "LEFT": 10, "TOP": 40, "WIDTH": 60, "HEIGHT": 20}])");
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    ASSERT_TRUE(form->Lbl_Vazio->isHidden());
    editor->EditarClick();
    editor->ListaRemove();
    auto *lista = editor->ListaRemoveForm();
    auto *nome = lista->Pnl_Geral->findChild<QLabel *>(QStringLiteral("Nome"));
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->text(), QStringLiteral("Lbl_Vazio")) << "an empty caption is listed by its name";
    lista->Pnl_Geral->findChild<QPushButton *>(QStringLiteral("Exibir"))->click();
    EXPECT_FALSE(form->Lbl_Vazio->isHidden());
    editor->Gravar();
    EXPECT_EQ(gravado()[0]["VISIBLE"], true);
}

TEST_F(ManipulaLayoutTest, RestoringDeletesTheLayoutForTheWholeProcess)
{
    gravarLayout(R"([{"NOME": "Ed_Nome", "LEFT": 5, "TOP": 5, "WIDTH": 90, "HEIGHT": 22}])");
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    editor->EditarClick();
    teste::NoProximoModal([](QWidget *pAviso) { pAviso->close(); });
    editor->Restaurar();
    EXPECT_TRUE(gravado().is_null());
    T_ManipulaLayout *outro = nullptr;
    auto novo = abrir(outro);
    EXPECT_EQ(novo->Ed_Nome->geometry(), QRect(80, 10, 200, 22));
}

TEST_F(ManipulaLayoutTest, WithoutTheFunctionNoSessionStarts)
{
    FPermitido = false;
    T_ManipulaLayout *editor = nullptr;
    auto form = abrir(editor);
    try {
        editor->EditarClick();
        FAIL() << "no permission error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Usuário sem permissão!"));
    }
    EXPECT_FALSE(T_ManipulaLayout::EdicaoLayout());
}

TEST_F(ManipulaLayoutTest, InvalidStoredTextLeavesTheFormAsDesigned)
{
    gravarLayout("{nao e json");
    auto form = std::make_unique<TfRel_Exemplo>();
    auto *editor = new T_ManipulaLayout(form.get(), form.get(), {}, QStringLiteral("FS_TfRel_Exemplo"), false);
    EXPECT_THROW(editor->Resetar(), std::exception);
    EXPECT_EQ(form->Ed_Nome->geometry(), QRect(80, 10, 200, 22));
}

TEST_F(ManipulaLayoutTest, WhichFormsOfferEditing)
{
    struct Caso {
        const char *nome;
        bool modulo;
        bool esperado;
    };
    const Caso casos[] = {
        {"fRel_Qualquer", true, true},
        {"fRel_Qualquer", false, false},
        {"fRel_VendasGeral", false, true},
    };
    for (const Caso &c : casos) {
        FModulo = c.modulo;
        TfRel_Exemplo form;
        form.setObjectName(QLatin1String(c.nome));
        EXPECT_EQ(T_ManipulaLayout::HabilitaEditar(&form), c.esperado) << c.nome << " modulo " << c.modulo;
    }
    FModulo = true;
    nx::widgets::Form comum;
    EXPECT_FALSE(T_ManipulaLayout::HabilitaEditar(&comum));
    nx::widgets::Form dinamico;
    dinamico.setObjectName(QStringLiteral("ifSysRelatorio_12"));
    EXPECT_TRUE(T_ManipulaLayout::HabilitaEditar(&dinamico));
    T_ManipulaLayout::InicializarForm(&dinamico);
    auto *editor = dinamico.findChild<T_ManipulaLayout *>(QStringLiteral("Manpl_Layout"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->FileName(), QStringLiteral("FS_ifSysRelatorio_12"));
    EXPECT_FALSE(T_ManipulaLayout::HabilitaEditar(&dinamico)) << "a form with an editor gets no second";
    EXPECT_EQ(T_ManipulaLayout::Identificador(QString(60, QLatin1Char('X'))).size(), 50);
}

TEST(ManipulaLayoutPopups, HeightsTextsAndLeavingTheWindow)
{
    TfOtr_ManipulaLayoutBotoes com(nullptr, true);
    TfOtr_ManipulaLayoutBotoes sem(nullptr, false);
    EXPECT_EQ(com.height(), 286);
    EXPECT_EQ(sem.height(), 222);
    EXPECT_EQ(sem.width(), 197);
    EXPECT_TRUE(sem.Pnl_ValorPadrao->isHidden());
    com.MostrarAjuda(true);
    EXPECT_EQ(com.width(), 442);
    com.SetComponentName(QStringLiteral("Ed_Nome"));
    EXPECT_EQ(com.Caption(), QStringLiteral("Edição - Ed_Nome"));
    com.SetComponentName(QString());
    EXPECT_EQ(com.Caption(), QStringLiteral("Edição"));
    com.Ed_TabOrder->setText(QString());
    EXPECT_THROW(com.getTabOrder(), std::exception);
    QLabel comTexto(QStringLiteral("Cidade"));
    comTexto.setObjectName(QStringLiteral("Lbl_Cidade"));
    QLineEdit campo;
    campo.setObjectName(QStringLiteral("Ed_Cidade"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TextoDoItem(&comTexto), QStringLiteral("Cidade"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TipoDoItem(&comTexto), QStringLiteral("Texto"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TipoDoItem(&campo), QStringLiteral("Campo"));
}

} // namespace

#include "ManipulaLayoutTest.moc"
