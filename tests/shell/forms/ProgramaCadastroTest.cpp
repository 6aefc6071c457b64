// The registration-form base and the two configuration windows inside the
// assembled program: its own start-up sequence runs in this process (the
// class initialisers, Nolvex.ini, the login from the command line, the
// configuration, the module registry, the main window and its event loop)
// over a demo database made by the database tool, and a script drives the
// main window once it shows.
//
// The registration form under test is a small one of the family on the
// form base, registered like every screen and answering to the module of
// the function registration.

#include "shell/ModalVigia.h"

#include "config/ReplicacaoTeste.h"
#include "config/SysCfgGlobals.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/PermissaoPadrao.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/fCfg_CoresSistema.h"
#include "shell/forms/fCfg_StatusReplicacao.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "shell/forms/frm_BarraModular.h"
#include "support/ServidorLocal.h"
#include "support/CadastroFuncao.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "ui/forms/SearchMenuCentral.h"
#include "ui/agenda/CustomEventEditor.h"
#include "ui/agenda/fOtr_MinhaAgenda.h"
#include "ui/links/OptionsFormLink.h"
#include "services/browser/f_Navegador.h"
#include "ui/forms/fCad_Base.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "ui/LinkDynamicLabel.h"
#include "ui/PF_InterfaceInterno.h"
#include "ui/grids/ButtonGridLink.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kBin = QStringLiteral(NX_BINARY_DIR "/bin");

// A base folder as `make run` prepares it: the installation settings, a
// Nolvex.ini naming the demo database, and the demo database.
class ProgramaCadastroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        qputenv("NOLVEX_HOME", pasta.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("config")).toLocal8Bit());
        nx::Paths::SetBaseFolder(QString());
        QProcess segredos;
        segredos.start(QStringLiteral("bash"),
                       {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), pasta.path()});
        ASSERT_TRUE(segredos.waitForFinished(30000));
        ASSERT_EQ(segredos.exitCode(), 0);
        QFile ini(pasta.filePath(QStringLiteral("Nolvex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                          << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH=" << banco() << "\r\nEMPRESA_DEFAULT=1\r\n";
        ini.close();
        QProcess ferramenta;
        ferramenta.start(kBin + QStringLiteral("/nolvex-db"), {QStringLiteral("create"), QStringLiteral("--demo"), banco()});
        ASSERT_TRUE(ferramenta.waitForFinished(120000));
        ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        executar(QStringLiteral("INSERT INTO CADASTRO_FUNCAO (ID, DESCRICAO) VALUES (1, 'Vendedor')"));
    }

    QString banco() const { return pasta.filePath(QStringLiteral("DEMO.FDB")); }

    // A statement on the demo database, in a transaction of its own.
    QVariant executar(const QString &pSQL, const QList<nx::fb::Value> &pValores = {}, bool pConsulta = false)
    {
        nx::fb::ConnectParams p;
        p.database = banco();
        p.user = QStringLiteral("SYSDBA");
        nx::fb::Attachment att(p);
        nx::fb::Transaction tr(att);
        tr.start();
        nx::fb::Statement st(tr, pSQL);
        for (int i = 0; i < pValores.size(); ++i)
            st.setParam(i, pValores.at(i));
        QVariant resultado;
        if (pConsulta) {
            st.openCursor(tr);
            if (st.fetch())
                resultado = st.value(0).toString();
            st.closeCursor();
        } else {
            st.execute(tr);
        }
        tr.commit();
        return resultado;
    }
    int modulo(const char *pChave)
    {
        return executar(QStringLiteral("SELECT ID FROM SYS_MODULO WHERE UPPER(MODULO) = UPPER(?)"),
                        {nx::fb::Value(QString::fromLatin1(pChave))}, true)
            .toInt();
    }
    // A user with the program's access and the given rights on the
    // registration of functions; its password is SENHA1.
    void novoUsuario(const QString &pNome, int pNovo, int pEditar, int pExcluir)
    {
        const int id = executar(QStringLiteral("SELECT NEXT VALUE FOR GEN_SYS_USUARIO FROM RDB$DATABASE"), {}, true).toInt();
        // Every user is one employee of the company.
        const int funcionario = 100 + id;
        executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA, CHK_FUNCIONARIO) VALUES (?, ?, 1, 'S')"),
                 {nx::fb::Value(funcionario), nx::fb::Value(pNome)});
        const QString sal = QStringLiteral("738291045");
        executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, FK_EMPRESA, NEW_SALT, "
                                "NEW_SENHA, NEW_TIPO_SENHA) VALUES (?, ?, 0, 0, ?, 1, ?, ?, 1)"),
                 {nx::fb::Value(id), nx::fb::Value(pNome), nx::fb::Value(funcionario), nx::fb::Value(sal),
                  nx::fb::Value(TPF_Criptografia::CriptografarSenha(QStringLiteral("SENHA1"), sal))});
        const QString permissao = QStringLiteral("INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, "
                                                 "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) VALUES (NEXT VALUE "
                                                 "FOR GEN_SYS_USUARIO_MODULO, ?, ?, 0, ?, ?, ?)");
        executar(permissao, {nx::fb::Value(id), nx::fb::Value(modulo("NolvexVendas.exe")), nx::fb::Value(1),
                             nx::fb::Value(1), nx::fb::Value(1)});
        executar(permissao, {nx::fb::Value(id), nx::fb::Value(modulo("TfCad_Funcao")), nx::fb::Value(pNovo),
                             nx::fb::Value(pEditar), nx::fb::Value(pExcluir)});
    }
    QString senhaDemo() const
    {
        return nx::IniFile(pasta.filePath(QStringLiteral("nolvex-install.ini")), nx::IniEncoding::Utf8)
            .ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));
    }

    // Runs the program's start-up with the login on the command line; the
    // script gets the main window once it shows, and closes it at the end.
    int programa(const QStringList &pLogin, const std::function<void(TfMain *)> &pRoteiro)
    {
        Tf_Login::ArgumentosLinhaComando() = [pLogin] { return pLogin; };
        // The news of this version were already seen.
        nx::IniFile(nx::Paths::SearchIniFile())
            .WriteString(QLatin1String(TOtr_MostraAtualizacoes::Secao),
                         TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()), QStringLiteral("S"));
        bool rodou = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *main = qobject_cast<TfMain *>(w); main && main->isVisible() && !rodou) {
                    rodou = true;
                    vigia.stop();
                    QTest::qWait(300); // the main window's own start timer
                    pRoteiro(main);
                    main->close();
                    return;
                }
        });
        vigia.start(50);
        TProgramaNolvex::InicializarSistema();
        const int codigo = TProgramaNolvex::Executar(*qApp);
        EXPECT_TRUE(rodou) << "the main window never showed";
        return codigo;
    }

    QTemporaryDir pasta;
};

// What F2 (new), F3 (edit) and a click on "Excluir" lead to for a user
// with the program's access and these rights on the function registration.
struct TDireitos {
    const char *usuario;
    int novo, editar, excluir;
    bool inclui, edita;
};

void PrintTo(const TDireitos &pDireitos, std::ostream *pSaida) { *pSaida << pDireitos.usuario; }

class PermissaoNoProgramaTest : public ProgramaCadastroTest, public ::testing::WithParamInterface<TDireitos> {};

TEST_P(PermissaoNoProgramaTest, ARegistrationFormOnTheBaseAnswersToTheLoggedInUsersRights)
{
    const TDireitos d = GetParam();
    novoUsuario(QString::fromLatin1(d.usuario), d.novo, d.editar, d.excluir);
    TRegistroFormularios::Registrar(&TfCad_FuncaoSimples::staticMetaObject);
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_FuncaoSimples"), QStringLiteral("TfCad_Funcao"));

    bool editou = false;
    bool incluiu = false;
    bool campoLiberado = false;
    int guardas = -1;
    QStringList avisos;
    const int codigo = programa({QString::fromLatin1(d.usuario), QStringLiteral("SENHA1")}, [&](TfMain *main) {
        shelltest::ModalVigia vigia(nullptr);
        main->ShowFormPorNome(QStringLiteral("TfCad_FuncaoSimples"));
        auto *form = qobject_cast<TfCad_FuncaoSimples *>(
            TRegistroFormularios::Variavel(&TfCad_FuncaoSimples::staticMetaObject).data());
        ASSERT_TRUE(form) << "the main window did not open the form";
        QTest::qWait(200);
        form->getRegistro(1, QVariant());
        QTest::keyClick(form, Qt::Key_F3);
        QTest::qWait(100);
        editou = form->EmEdicao();
        campoLiberado = form->Controle(QStringLiteral("DESCRICAO"))->isEnabled();
        if (form->EmEdicao())
            form->Cadastro()->Cancelar();
        QTest::keyClick(form, Qt::Key_F2);
        QTest::qWait(100);
        incluiu = form->EmEdicao();
        if (form->EmEdicao())
            form->Cadastro()->Cancelar();
        QTest::mouseClick(form->Botao(AcCad_Excluir), Qt::LeftButton);
        QTest::qWait(100);
        guardas = form->findChildren<TPermissaoPadrao *>(QString(), Qt::FindDirectChildrenOnly).size();
        avisos = vigia.Mensagens;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(guardas, 1) << "the program hands the registry over and the form gets its guard";
    EXPECT_EQ(editou, d.edita);
    EXPECT_EQ(campoLiberado, d.edita);
    EXPECT_EQ(incluiu, d.inclui);
    const int recusas = int(!d.edita) + int(!d.inclui) + int(d.excluir != 0);
    EXPECT_EQ(avisos.filter(QStringLiteral("ACESSO RESTRITO!")).size(), recusas) << avisos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(executar(QStringLiteral("SELECT DESCRICAO FROM CADASTRO_FUNCAO WHERE ID = 1"), {}, true).toString(),
              QStringLiteral("Vendedor"));
}

INSTANTIATE_TEST_SUITE_P(Direitos, PermissaoNoProgramaTest,
                         ::testing::Values(TDireitos{"SOACESSO", 1, 1, 1, false, false},
                                           TDireitos{"EDITOR", 1, 0, 1, false, true}),
                         [](const ::testing::TestParamInfo<TDireitos> &i) { return std::string(i.param.usuario); });

// A screenshot of a window into the build folder, for people to look at;
// returns it.
QImage capturar(QWidget *pJanela, const char *pNome)
{
    const QImage imagem = pJanela->grab().toImage();
    imagem.save(QDir(QStringLiteral(NX_BINARY_DIR)).filePath(QLatin1String(pNome)));
    return imagem;
}

int cores(const QImage &pImagem)
{
    QSet<QRgb> c;
    for (int y = 0; y < pImagem.height(); y += 3)
        for (int x = 0; x < pImagem.width(); x += 3)
            c.insert(pImagem.pixel(x, y));
    return int(c.size());
}

TEST_F(ProgramaCadastroTest, BothConfigurationWindowsOpenFromTheModularBar)
{
    nx::test::ServidorLocal servidor;
    nx::IniFile(pasta.filePath(QStringLiteral("nolvex-install.ini")), nx::IniEncoding::Utf8)
        .WriteString(QStringLiteral("SERVICOS"), QLatin1String(TCfg_StatusReplicacao::ChaveUrl),
                     servidor.url(QStringLiteral("/status")));
    QString tituloReplicacao;
    int paineis = -1;
    QImage imagemReplicacao;
    QImage imagemTema;
    QString temaAtual;
    bool temaFechado = false;
    const int codigo = programa({QStringLiteral("ADMIN"), senhaDemo()}, [&](TfMain *main) {
        using namespace replicacaoteste;
        const int empresa = GSysCfg()->Geral()->CIEmpresaID;
        Json local = replicacao(empresa, 1, 0, 1);
        local["EnDescr"] = "Loja Demonstração";
        servidor.responder(QStringLiteral("/status"),
                           {{200, nx::test::Zipar(QStringLiteral("JsonTodosReplicadoresStatus.json"),
                                                  documento(Json::array({replicador(1, "Servidor", Json::array({local}))})))}});

        main->frm_BarraModular->JvArwBtn_ReplicacaoStatus->click();
        auto *status = qobject_cast<TfCfg_StatusReplicacao *>(
            TRegistroFormularios::Variavel(&TfCfg_StatusReplicacao::staticMetaObject).data());
        ASSERT_TRUE(status) << "the bar did not open the replication status";
        QTRY_VERIFY_WITH_TIMEOUT(status->Btn_Atualizar->isEnabled(), 30000);
        tituloReplicacao = status->Caption();
        paineis = status->findChildren<QWidget *>(QStringLiteral("Pnl_Replicacao1")).size();
        imagemReplicacao = capturar(main, "screenshot-status-replicacao.png");

        // The theme window is modal: the script goes on from inside its loop.
        QTimer::singleShot(500, [&] {
            auto *tema = qobject_cast<TfCfg_CoresSistema *>(QApplication::activeModalWidget());
            if (!tema)
                return;
            temaAtual = tema->RzCmb_Tema->currentText();
            imagemTema = capturar(tema, "screenshot-tema.png");
            QTest::keyClick(tema, Qt::Key_Escape);
        });
        main->frm_BarraModular->JvArwBtn_CorSistema->click();
        temaFechado = !qobject_cast<TfCfg_CoresSistema *>(QApplication::activeModalWidget());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(tituloReplicacao, QStringLiteral("Status da Replicação"));
    EXPECT_EQ(paineis, 1);
    EXPECT_GT(cores(imagemReplicacao), 20);
    ASSERT_FALSE(imagemTema.isNull()) << "the bar did not open the theme window";
    EXPECT_GT(cores(imagemTema), 10);
    EXPECT_FALSE(temaAtual.isEmpty());
    EXPECT_TRUE(temaFechado) << "Esc closes the theme window";
}

// Inside the assembled program: a form opened from the main window has the
// link buttons of its grids once its creation ends (the set-up hook and
// form creation are the program's), and a link opens the registration
// behind it through the main window's menu, positioned on the record.
TEST_F(ProgramaCadastroTest, FormServicesAttachAndALinkOpensTheRecordBehindIt)
{
    TRegistroFormularios::Registrar(&TfCad_FuncaoSimples::staticMetaObject);
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_FuncaoSimples"), QStringLiteral("TfCad_Funcao"));
    int grades = -1;
    int gradesComBotoes = -1;
    bool ganchoLigado = false;
    QString descricao;
    const int codigo = programa({QStringLiteral("ADMIN"), senhaDemo()}, [&](TfMain *main) {
        ganchoLigado = bool(AposSetupForm());
        main->ShowFormPorNome(QStringLiteral("TfCad_FuncaoSimples"));
        auto *form = qobject_cast<TfCad_FuncaoSimples *>(
            TRegistroFormularios::Variavel(&TfCad_FuncaoSimples::staticMetaObject).data());
        ASSERT_TRUE(form);
        const auto lista = form->findChildren<nx::widgets::DBGrid *>();
        grades = int(lista.size());
        gradesComBotoes = int(std::count_if(lista.begin(), lista.end(), [](nx::widgets::DBGrid *g) {
            return nx::widgets::Tag(g) == -1 || T_LinkShowExportGrid::getInstance(g);
        }));
        form->close();
        QTest::qWait(100);

        // A filter link whose form a module decides through the extension point.
        auto &op = T_DynamicLabelOpEsp::DynamicLabelOpEsp();
        op.OnDynamicLabel = [](TRelDinamicoTipoLkp &, QString &, int &, QString &pForm) {
            pForm = QStringLiteral("TFCAD_FUNCAOSIMPLES");
        };
        nx::widgets::Form filtro;
        auto *edit = new nx::widgets::ButtonEdit(&filtro);
        edit->setText(QStringLiteral("1"));
        T_DynamicLabel link(&filtro);
        link.setBtnEdit(edit);
        link.TipoLookup = RelDinTpLkp_Funcao;
        link.LinkClick();
        op.OnDynamicLabel = nullptr;
        auto *aberto = qobject_cast<TfCad_FuncaoSimples *>(
            TRegistroFormularios::Variavel(&TfCad_FuncaoSimples::staticMetaObject).data());
        ASSERT_TRUE(aberto) << "the link did not open the registration";
        QTest::qWait(100);
        descricao = aberto->Cadastro()->Campo(QStringLiteral("DESCRICAO"))->AsString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(ganchoLigado);
    EXPECT_EQ(gradesComBotoes, grades);
    EXPECT_EQ(descricao, QStringLiteral("Vendedor"));
}

} // namespace


// Inside the assembled program: the search box of the modular bar lists the
// screens of the menus, choosing one opens it, and a document window gets
// the options icons whose menu closes the other windows.
TEST_F(ProgramaCadastroTest, TheScreenSearchOpensAScreenAndDocumentWindowsCarryTheirOptions)
{
    QStringList achadas;
    bool navegadorAberto = false, opcoesNoStatus = false, opcoesNoNavegador = true, navegadorFechado = false;
    const int codigo = programa({QStringLiteral("ADMIN"), senhaDemo()}, [&](TfMain *main) {
        // The bar counts its screens once its start timer ran.
        QTRY_VERIFY_WITH_TIMEOUT(!main->frm_BarraModular->Eventos().isEmpty(), 10000);
        QLineEdit *busca = main->frm_BarraModular->Ed_Pesquisa;
        QTest::mouseClick(busca, Qt::LeftButton);
        TOtr_GlobalSearchMenu *servico = TOtr_GlobalSearchMenu::Instancia();
        ASSERT_TRUE(servico && servico->PopupVisivel()) << "the search box did not open the screen search";
        TfOtr_SearchMenuCentral *popup = servico->Popup();
        popup->setEdPesquisaText(QStringLiteral("utilitarios navegador"));
        popup->MostrarTelasPesquisadas();
        for (TEventos *e : popup->Exibidos())
            achadas << e->FCaption;
        const qsizetype linha = achadas.indexOf(QStringLiteral("Navegador"));
        ASSERT_GE(linha, 0);
        popup->AbrirLinha(int(linha));
        QTRY_VERIFY_WITH_TIMEOUT(TRegistroFormularios::Variavel(&Tf_Navegador::staticMetaObject), 10000);
        QWidget *navegador = TRegistroFormularios::Variavel(&Tf_Navegador::staticMetaObject).data();
        navegadorAberto = navegador->isVisible();
        opcoesNoNavegador = navegador->findChild<TOptionsFormLink *>() != nullptr;

        main->frm_BarraModular->JvArwBtn_ReplicacaoStatus->click();
        QWidget *status = TRegistroFormularios::Variavel(&TfCfg_StatusReplicacao::staticMetaObject).data();
        ASSERT_TRUE(status);
        auto *opcoes = status->findChild<TOptionsFormLink *>();
        opcoesNoStatus = opcoes && status->findChild<T_CloneFormLink *>();
        if (opcoes) {
            QPointer<QWidget> vigiado(navegador);
            opcoes->FecharTodasClick();
            QTRY_VERIFY_WITH_TIMEOUT(!vigiado || !vigiado->isVisible(), 5000);
            navegadorFechado = true;
        }
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(achadas, QStringList{QStringLiteral("Navegador")});
    EXPECT_TRUE(navegadorAberto);
    EXPECT_FALSE(opcoesNoNavegador) << "the browser window has no options icons";
    EXPECT_TRUE(opcoesNoStatus);
    EXPECT_TRUE(navegadorFechado) << "\"Fechar todas\" closes the other windows";
}

// Inside the assembled program: the agenda opens from its menu with the
// events of the week, and a new event opens its editor.
TEST_F(ProgramaCadastroTest, TheAgendaOpensFromTheMenuAndANewEventOpensTheEditor)
{
    bool agendaAberta = false;
    QString tituloEditor;
    const int codigo = programa({QStringLiteral("ADMIN"), senhaDemo()}, [&](TfMain *main) {
        auto *acao = main->MainMenu->findChild<QAction *>(QStringLiteral("MnIt_Agenda"));
        ASSERT_TRUE(acao);
        // A message instead of the window is recorded and closed.
        QStringList mensagens;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !qobject_cast<TfCustomEventEditor *>(modal)) {
                mensagens << modal->windowTitle();
                modal->close();
            }
        });
        vigia.start(200);
        acao->trigger();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
        QTRY_VERIFY_WITH_TIMEOUT(TRegistroFormularios::Variavel(&TfOtr_MinhaAgenda::staticMetaObject), 10000);
        auto *agenda = qobject_cast<TfOtr_MinhaAgenda *>(TRegistroFormularios::Variavel(&TfOtr_MinhaAgenda::staticMetaObject).data());
        ASSERT_TRUE(agenda);
        agendaAberta = agenda->isVisible();
        QTimer::singleShot(300, [&] {
            if (auto *editor = qobject_cast<TfCustomEventEditor *>(QApplication::activeModalWidget())) {
                tituloEditor = editor->windowTitle();
                editor->reject();
            }
        });
        EXPECT_FALSE(agenda->NovoEvento());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(agendaAberta);
    EXPECT_EQ(tituloEditor, QStringLiteral("Agendamento"));
}
