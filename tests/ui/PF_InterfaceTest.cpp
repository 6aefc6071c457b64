#include "FormularioExemplo.h"

#include "config/Cfg_CoresSistema.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_Versao.h"
#include "platform/widgets/MdiHost.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/MudaCor.h"
#include "ui/Otr_ScrollBar.h"
#include "ui/PFInterfaceSetupMarker.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using nx::widgets::toQColor;

namespace {

class TemaScope {
public:
    explicit TemaScope(TSysTheme tipo) : m_anterior(CoresSistemaAtual)
    {
        CoresSistemaAtual = TPF_Interface::TabelaTemas()[tipo == TSysTheme_Dashboard2 ? 13 : 0];
        CoresSistemaAtual.Flat = true;
    }
    ~TemaScope() { CoresSistemaAtual = m_anterior; }

private:
    TCoresSistema m_anterior;
};

bool mostrar(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Lets the batched repaint of the bindings finish.
void aguardarBinding() { QTest::qWait(150); }

class InicializarInterface : public ::testing::Environment {
public:
    void SetUp() override { TPF_Interface::INICIALIZAR(); }
};
const auto *const g_ambiente = ::testing::AddGlobalTestEnvironment(new InicializarInterface);

} // namespace

TEST(PF_InterfaceTest, AFormOpenedTwiceIsOneInstanceSetUpOnce)
{
    TemaScope tema(TSysTheme_Padrao);
    nx::widgets::MdiHost host;
    host.resize(900, 600);
    host.show();
    QPointer<TfCad_Exemplo> form;
    const int antes = TfCad_Exemplo::Construcoes;
    TPF_Interface::CreateForm(form, nx::widgets::wsMaximized, FSw_MdiChild);
    ASSERT_TRUE(form);
    TfCad_Exemplo *primeiro = form;
    TPF_Interface::CreateForm(form, nx::widgets::wsMaximized, FSw_MdiChild);
    TPF_Interface::SetupInterface(form.data());
    EXPECT_EQ(form.data(), primeiro);
    EXPECT_EQ(TfCad_Exemplo::Construcoes, antes + 1);
    EXPECT_EQ(host.area()->subWindowList().size(), 1);
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_EQ(form->findChildren<TPFInterfaceSetupMarker *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(form->findChildren<TOtr_ScrollBar *>().size(), 1);
    EXPECT_EQ(form->findChildren<TMudaCor *>().size(), 1);
    TPFInterfaceSetupMarker *marcador = TPFInterfaceSetupMarker::DoComponente(form);
    ASSERT_TRUE(marcador && marcador->Contexto());
    EXPECT_TRUE(marcador->Contexto()->ComponentesPercorridos.contains(form->Edt_Nome));
    EXPECT_TRUE(marcador->Contexto()->ComponentesPercorridos.contains(form->Btn_Novo))
        << "controls on panels are the form's components";
    // The calendar link of the date field is made once.
    EXPECT_EQ(form->findChildren<T_LinkCalendarLabel *>().size(), 1);
    TPF_Interface::SetField(form->DtSrc, {"NASCIMENTO"}, form->Edt_Nascimento);
    EXPECT_EQ(form->findChildren<T_LinkCalendarLabel *>().size(), 1);

    // Closing frees it and empties the form variable; the next open builds anew.
    form->Close();
    QTest::qWait(20);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    TPF_Interface::CreateForm(form, nx::widgets::wsMaximized, FSw_MdiChild);
    EXPECT_EQ(TfCad_Exemplo::Construcoes, antes + 2);
}

// The set-up tells the form it is ready through its own event queue: one
// key press with the code TeclaSetupConcluido, arriving after the set-up
// finished, and none for a set-up that finds the form already done.
TEST(PF_InterfaceTest, TheSetUpPostsTheReadyKeyToTheFormOnce)
{
    struct Espiao : QObject {
        QList<int> Teclas;
        bool ProntoAoChegar = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress) {
                auto *k = static_cast<QKeyEvent *>(e);
                Teclas << k->key();
                const TPFInterfaceSetupMarker *m = TPFInterfaceSetupMarker::DoComponente(o);
                ProntoAoChegar = k->nativeVirtualKey() == quint32(TPF_Interface::TeclaSetupConcluido) && m
                                 && m->Contexto();
            }
            return false;
        }
    } espiao;
    TemaScope tema(TSysTheme_Padrao);
    TfCad_Exemplo form; // sets itself up
    form.installEventFilter(&espiao);
    EXPECT_TRUE(espiao.Teclas.isEmpty()) << "posted, not sent";
    QCoreApplication::sendPostedEvents(&form);
    EXPECT_EQ(espiao.Teclas, QList<int>{TPF_Interface::TeclaSetupConcluido});
    EXPECT_TRUE(espiao.ProntoAoChegar);

    TPF_Interface::SetupInterface(&form);
    QCoreApplication::sendPostedEvents(&form);
    EXPECT_EQ(espiao.Teclas.size(), 1);
}

TEST(PF_InterfaceTest, AComponentRemovedLeavesTheMarker)
{
    TfCad_Exemplo form;
    TPFInterfaceSetupMarker *m = TPFInterfaceSetupMarker::DoComponente(&form);
    ASSERT_TRUE(m);
    QObject *edit = form.Edt_Limite;
    ASSERT_TRUE(m->Estados().contains(edit));
    delete form.Edt_Limite;
    EXPECT_FALSE(m->Estados().contains(edit));
    EXPECT_FALSE(m->Contexto()->ComponentesPercorridos.contains(edit));
}

TEST(PF_InterfaceTest, ThemeKeyChangesRestyleButResourcesNeverRepeat)
{
    TemaScope tema(TSysTheme_Padrao);
    TfCad_Exemplo form;
    const TSetupContext *ctx = LocalizarContexto(&form);
    ASSERT_TRUE(ctx);
    TCoresSistema outro = CoresSistemaAtual;
    outro.CorBotaoPrincipal = 0x0000FF;
    TSetupContext novo(outro);
    EXPECT_NE(novo.Chave, ctx->Chave);
    EXPECT_EQ(novo.Chave.split('|').size(), 50);
    TPF_Interface::SetupInterface(form.Btn_Novo, outro);
    EXPECT_EQ(form.Btn_Novo->palette().color(QPalette::Button), toQColor(0x0000FF));
    // The date edit's calendar phase is keyless: a new key adds no link.
    TPF_Interface::SetupInterface(form.Edt_Nascimento, outro);
    EXPECT_EQ(form.findChildren<T_LinkCalendarLabel *>().size(), 1);
}

TEST(PF_InterfaceTest, AThemeWithoutStylingRaises)
{
    TemaScope tema(TSysTheme_Padrao);
    CoresSistemaAtual.Tipo = TSysTheme_AlphaControls;
    try {
        TfCad_Exemplo form;
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tema não disponivel!"));
    }
}

TEST(PF_InterfaceTest, TypingAndTheKeysDriveTheBusinessObject)
{
    TemaScope tema(TSysTheme_Padrao);
    TfCad_Exemplo form;
    form.setKeyPreview(true); // as CreateForm sets it
    ASSERT_TRUE(mostrar(&form));
    aguardarBinding();
    nx::db::DataSet *ds = form.FCliente->DataSet();
    EXPECT_EQ(form.Edt_Nome->text(), "Ana");

    // F3 edits, typing changes the fields, F9 restores them.
    form.Edt_Nome->setFocus();
    QTest::keyClick(form.Edt_Nome, Qt::Key_F3);
    EXPECT_EQ(ds->State(), nx::db::dsEdit);
    form.Edt_Nome->selectAll();
    QTest::keyClicks(form.Edt_Nome, "Ana Maria");
    QTest::keyClick(form.Edt_Nome, Qt::Key_Return);
    EXPECT_TRUE(form.Edt_Limite->hasFocus()) << "Enter moves to the next field";
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Ana Maria");
    form.Edt_Limite->selectAll();
    QTest::keyClicks(form.Edt_Limite, "99,9");
    QTest::keyClick(form.Edt_Limite, Qt::Key_F9);
    EXPECT_EQ(ds->State(), nx::db::dsBrowse);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Ana");
    EXPECT_EQ(form.Edt_Nome->text(), "Ana");
    EXPECT_EQ(form.Edt_Limite->text(), "1.500,50");

    // F2 inserts, F10 saves through the button, with the focused edit's text.
    QTest::keyClick(form.Edt_Limite, Qt::Key_F2);
    EXPECT_EQ(ds->State(), nx::db::dsInsert);
    ASSERT_TRUE(form.Edt_Nome->hasFocus());
    QTest::keyClicks(form.Edt_Nome, "Carla");
    QTest::keyClick(form.Edt_Nome, Qt::Key_F10);
    EXPECT_EQ(form.FCliente->Gravacoes, 1);
    EXPECT_EQ(ds->State(), nx::db::dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Carla");

    // A disabled Save button ignores F10.
    form.Btn_Editar->click();
    form.Btn_Gravar->setEnabled(false);
    QTest::keyClick(form.Edt_Nome, Qt::Key_F10);
    EXPECT_EQ(form.FCliente->Gravacoes, 1);
    EXPECT_EQ(ds->State(), nx::db::dsEdit);
    form.Btn_Cancelar->click();
}

TEST(PF_InterfaceTest, TheCloseKeyAsksBeforeDroppingUnsavedEdits)
{
    TemaScope tema(TSysTheme_Padrao);
    auto anterior = TPF_Interface::ConfirmarDescarte;
    int perguntas = 0;
    bool resposta = false;
    TPF_Interface::ConfirmarDescarte = [&](QWidget *) {
        ++perguntas;
        return resposta;
    };
    QPointer<TfCad_Exemplo> form;
    TPF_Interface::CreateForm(form);
    ASSERT_TRUE(mostrar(form));
    aguardarBinding();
    form->Edt_Nome->setFocus();
    form->Edt_Nome->selectAll();
    QTest::keyClicks(form->Edt_Nome, "Outro nome");
    QTest::keyClick(form->Edt_Nome, Qt::Key_Escape);
    EXPECT_EQ(perguntas, 1);
    ASSERT_TRUE(form && form->isVisible()) << "refused: the form and its data stay";
    EXPECT_EQ(form->FCliente->DataSet()->State(), nx::db::dsEdit);

    resposta = true;
    QTest::keyClick(form->Edt_Nome, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(form->FCliente->Descartes, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    TPF_Interface::ConfirmarDescarte = anterior;

    // Nothing pending: it closes without asking.
    QPointer<TfCad_Exemplo> limpo;
    TPF_Interface::CreateForm(limpo);
    ASSERT_TRUE(mostrar(limpo));
    QTest::keyClick(limpo, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(limpo);
}

TEST(PF_InterfaceTest, ClickingAGridTitleSortsAMemoryDataSet)
{
    TfCad_Exemplo form;
    ASSERT_TRUE(mostrar(&form));
    aguardarBinding();
    nx::db::DataSet *ds = form.FCliente->DataSet();
    QHeaderView *titulos = form.Grd_Clientes->horizontalHeader();
    auto clicar = [&](int coluna) {
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
    };
    clicar(2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Bruno");
    EXPECT_TRUE(form.Grd_Clientes->Columns(2).Title.Font.bold());
    EXPECT_FALSE(form.Grd_Clientes->Columns(1).Title.Font.bold());
    clicar(2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Ana") << "second click: descending";
    clicar(1);
    EXPECT_TRUE(form.Grd_Clientes->Columns(1).Title.Font.bold());
    EXPECT_FALSE(form.Grd_Clientes->Columns(2).Title.Font.bold());
}

TEST(PF_InterfaceTest, OrderByRewriteLeavesLiteralsAlone)
{
    const struct {
        const char *sql;
        int n;
        const char *esperado;
    } casos[] = {
        {"SELECT A, B FROM T ORDER BY A", 2, "SELECT A, B FROM T  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
        {"SELECT A, B FROM T  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/", 2,
         "SELECT A, B FROM T   order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/"},
        {"select a from t where nome = 'Pedido order by data' order by a", 1,
         "SELECT A FROM T WHERE NOME = 'Pedido order by data'  order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
        {"select a from t where x = 'a''b' and \"Coluna\" > 0", 1,
         "SELECT A FROM T WHERE X = 'a''b' AND \"Coluna\" > 0 order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
        // An ORDER BY of a sub-select followed by an outer WHERE stays.
        {"select * from (select a from t order by a) x where x.a > 1", 1,
         "SELECT * FROM (SELECT A FROM T ORDER BY A) X WHERE X.A > 1 order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
        {"select id from orders", 1, "SELECT ID FROM ORDERS order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TPF_Interface::OrdenarSQL(QString::fromUtf8(c.sql), c.n), QString::fromUtf8(c.esperado)) << c.sql;
}

TEST(PF_InterfaceTest, SetFieldErrors)
{
    TfCad_Exemplo form;
    nx::widgets::DBGrid grade(&form);
    grade.AddColumn("A");
    grade.AddColumn("B");
    grade.AddColumn("C");
    try {
        TPF_Interface::SetField(form.DtSrc, {"ID", "NOME"}, &grade);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().endsWith("Problema na Atribuição de Campo no TDBGrid"));
    }
    QPushButton botao;
    try {
        TPF_Interface::SetField(form.DtSrc, {"ID"}, &botao);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), "Erro Interno: Contate A Nolvex Sistemas.\rClasse de componente: 'QPushButton'\r"
                               "Não Cadastrada no Sistema.");
    }
}

TEST(PF_InterfaceTest, SetValueWritesOnlyWhatChanged)
{
    TfCad_Exemplo form;
    nx::db::DataSet *ds = form.FCliente->DataSet();
    TPF_Interface::SetValue(ds->FieldByName("NOME"), QString("Ana"));
    EXPECT_EQ(ds->State(), nx::db::dsEdit);
    EXPECT_FALSE(ds->Modified());
    TPF_Interface::SetValue(ds->FieldByName("NASCIMENTO"), QString());
    EXPECT_TRUE(ds->FieldByName("NASCIMENTO")->IsNull());
    TPF_Interface::SetValue(ds->FieldByName("LIMITE"), 10);
    EXPECT_TRUE(ds->Modified());
    QObject outro;
    EXPECT_THROW(TPF_Interface::SetValue(&outro, 1), TExceptionErroInterno);
}

TEST(PF_InterfaceTest, ExitValidators)
{
    nx::widgets::MaskEdit inicio, fim;
    inicio.setEditMask("99/99/9999;1; ");
    fim.setEditMask("99/99/9999;1; ");
    EXPECT_NO_THROW(TPF_Interface::ExitDateValid(&inicio)) << "an empty date mask passes";
    for (const char *invalida : {"31/02/2024", "01/01/1899"}) {
        inicio.setText(invalida);
        try {
            TPF_Interface::ExitDateValid(&inicio);
            FAIL() << invalida;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), "Data invalida!");
        }
    }
    inicio.setText("10/05/2024");
    fim.setText("09/05/2024");
    EXPECT_THROW(TPF_Interface::ExitValidarPeriodo(&inicio, &fim), TExceptionValidacao);
    EXPECT_EQ(fim.Text().trimmed(), "/  /");
    fim.setText("10/05/2024");
    EXPECT_NO_THROW(TPF_Interface::ExitValidarPeriodo(&inicio, &fim));
    QObject naoEdit;
    EXPECT_THROW(TPF_Interface::ExitValidarPeriodo(&naoEdit, &fim), TExceptionErroInterno);
}

TEST(PF_InterfaceTest, ThePeriodValidatorClearsTheDateItRefuses)
{
    const struct {
        const char *inicio, *fim;
        const char *erro;                     // empty: accepted
        const char *inicioDepois, *fimDepois; // Text() trimmed
    } casos[] = {
        // The end is checked first: an invalid end is cleared, the start stays.
        {"10/05/2024", "31/02/2024", "Data invalida!", "10/05/2024", "/  /"},
        {"45/13/2024", "31/02/2024", "Data invalida!", "45/13/2024", "/  /"},
        {"45/13/2024", "11/05/2024", "Data invalida!", "/  /", "11/05/2024"},
        {"12/05/2024", "11/05/2024", "Data de início deve ser menor ou igual a data final!", "12/05/2024", "/  /"},
        // An open end accepts any start.
        {"12/05/2024", "", "", "12/05/2024", "/  /"},
        {"11/05/2024", "11/05/2024", "", "11/05/2024", "11/05/2024"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim);
        nx::widgets::MaskEdit inicio, fim;
        inicio.setEditMask("99/99/9999;1; ");
        fim.setEditMask("99/99/9999;1; ");
        inicio.setText(c.inicio);
        fim.setText(c.fim);
        try {
            TPF_Interface::ExitValidarPeriodo(&inicio, &fim);
            EXPECT_STREQ(c.erro, "");
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.erro));
        }
        EXPECT_EQ(inicio.Text().trimmed(), QString::fromUtf8(c.inicioDepois));
        EXPECT_EQ(fim.Text().trimmed(), QString::fromUtf8(c.fimDepois));
    }
}

TEST(PF_InterfaceTest, TheSetUpContextReadsTheCompanyLayoutAndTheGridPermission)
{
    TSysCfgEmpresa *empresa = GSysCfg()->Empresa(DadosGerais ? DadosGerais->EmpresaID() : 0);
    TSysCfgGeralDefault *padrao = GSysCfg()->Geral()->CfgDefault();
    const TModeloLayoutPDV layout = empresa->LayoutPDV;
    const TConfiguraGrid grade = padrao->ParametroConfiguraGrid;
    empresa->LayoutPDV = TML_PDV_Classico;
    padrao->ParametroConfiguraGrid = TPorUsuarioConfiguraGrid;
    const TSetupContext antes(CoresSistemaAtual);
    empresa->LayoutPDV = TML_PDV_Touch;
    padrao->ParametroConfiguraGrid = TNaoConfiguraGrid;
    const TSetupContext depois(CoresSistemaAtual);
    empresa->LayoutPDV = layout;
    padrao->ParametroConfiguraGrid = grade;
    EXPECT_FALSE(antes.LayoutPDVTouch);
    EXPECT_TRUE(antes.PermiteConfigurarGrid);
    EXPECT_TRUE(depois.LayoutPDVTouch);
    EXPECT_FALSE(depois.PermiteConfigurarGrid);
    EXPECT_NE(antes.Chave, depois.Chave) << "forms are styled again under the new key";
}

TEST(PF_InterfaceTest, TheStartUpTakesItsThemeFromTheBuiltInTable)
{
    const TCoresSistema anterior = CoresSistemaAtual;
    const QString copyright = TPF_Interface::Produtos().CopyrightGenerico;
    QTemporaryDir pasta;
    nx::Paths::SetBaseFolder(pasta.path());
    // The test program counts as the generic edition of a dashboard product.
    TPF_Interface::Produtos().CopyrightGenerico = TPF_Versao::GetCurrentVersionInformation().LegalCopyright;
    const auto &temas = TCfg_CoresSistema::Temas();
    const struct {
        const char *dashboard;
        int tipo;
        TSysTheme esperado;
        int numero;
    } casos[] = {
        {"S", 14, TSysTheme_Dashboard2, 14},
        {"S", 2, TSysTheme_Dashboard2, 13}, // a classic entry: the default "Dashboard2" theme
        {"S", 99, TSysTheme_Dashboard2, 13},
        {"N", 5, TSysTheme_Padrao, 5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        nx::IniFile ini(nx::Paths::ThemeIniFile());
        ini.WriteString("TEMA", "UTILIZA_DASHBOARD_2", c.dashboard);
        ini.WriteString("TEMA", "TIPO", QString::number(c.tipo));
        ini.UpdateFile();
        TPF_Interface::INICIALIZAR();
        EXPECT_EQ(CoresSistemaAtual.Tipo, c.esperado);
        ASSERT_EQ(TPF_Interface::NumeroTema(), c.numero);
        const TCoresSistema &t = temas[std::size_t(c.numero)];
        EXPECT_EQ(CoresSistemaAtual.CorTitulo, t.CorTitulo);
        EXPECT_EQ(CoresSistemaAtual.CorBotaoPrincipal, t.CorBotaoPrincipal);
        if (c.esperado == TSysTheme_Dashboard2) {
            EXPECT_EQ(CoresSistemaAtual.CorFocoEdit, t.CorFocoEdit);
            EXPECT_EQ(CoresSistemaAtual.CorCard, t.CorCard);
        } else {
            EXPECT_EQ(CoresSistemaAtual.CorCard, 0xFFFFFF);
            EXPECT_EQ(CoresSistemaAtual.CorFontLabelDestaque, 0);
        }
    }
    TPF_Interface::Produtos().CopyrightGenerico = copyright;
    nx::Paths::SetBaseFolder(QString());
    TPF_Interface::INICIALIZAR();
    CoresSistemaAtual = anterior;
}

TEST(PF_InterfaceTest, KeyPressFilters)
{
    nx::widgets::Edit edit;
    edit.setText("1,5");
    const struct {
        void (*filtro)(QObject *, QChar &);
        char entrada;
        char saida;
    } casos[] = {
        {&TPF_Interface::KeyPressNumeric, '5', '5'},        {&TPF_Interface::KeyPressNumeric, 'a', 0},
        {&TPF_Interface::KeyPressNumericAndLetters, 'z', 'z'}, {&TPF_Interface::KeyPressNumericAndLetters, '-', 0},
        {&TPF_Interface::KeyPressNumericWithDots, '.', '.'}, {&TPF_Interface::KeyPressNumericWithPlus, '+', '+'},
        {&TPF_Interface::KeyPressNumericWithPlus, '.', 0},   {&TPF_Interface::KeyPressDecimal, '.', ','},
        {&TPF_Interface::KeyPressFloat, ',', 0},             {&TPF_Interface::KeyPressFloat, '7', '7'},
    };
    for (const auto &c : casos) {
        QChar k = QLatin1Char(c.entrada);
        c.filtro(&edit, k);
        EXPECT_EQ(k, QChar(c.saida)) << c.entrada;
    }
    edit.setText("15");
    QChar virgula(',');
    TPF_Interface::KeyPressFloat(&edit, virgula);
    EXPECT_EQ(virgula, QChar(','));
}

TEST(PF_InterfaceTest, ControlKeysNeverSwitchChildWindowsAndGridsDeleteNothing)
{
    bool tratado = false;
    QKeyEvent ctrlF6(QEvent::KeyPress, Qt::Key_F6, Qt::ControlModifier);
    TPF_Interface::ApplicationEventsMessage(nullptr, &ctrlF6, tratado);
    EXPECT_TRUE(tratado);
    tratado = false;
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    TPF_Interface::ApplicationEventsMessage(nullptr, &f6, tratado);
    EXPECT_FALSE(tratado);
    int key = Qt::Key_Delete;
    TPF_Interface::OnDBGridKeyDown(nullptr, key, Qt::ControlModifier);
    EXPECT_EQ(key, 0);

    int chamadas = 0;
    int dono = 0;
    for (int i = 0; i < 2; ++i)
        TPF_Interface::AddOnMessageListening(&dono, [&](QObject *, QEvent *e, bool &) {
            if (e->type() == QEvent::User)
                ++chamadas;
        });
    QWidget w;
    QEvent e(QEvent::User);
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(chamadas, 1) << "a listener added twice runs once";
    TPF_Interface::rmvOnMessageListening(&dono);
}
