// The assembled program in this process: a base folder with the settings,
// Nolvex.ini and a demo database made by the database tool, then the
// program's own initialisers and start-up sequence (TProgramaNolvex), with
// a driver that plays the user: it types into the login dialog, reads the
// messages the program shows, logs off and closes the main window.

#include <QTextStream>
#include "common/Exceptions.h"
#include "ui/forms/fCad_Base.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/PF_ControleUsuario.h"
#include "platform/widgets/DBGrid.h"
#include "platform/db/Field.h"
#include "platform/db/DataSet.h"
#include "lookup/engine/fCns_Generica.h"
#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "lookup/catalog/PF_Consulta.h"
#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "data/BaseDadosCEP.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Edits.h"
#include "shell/ModalVigia.h"
#include "support/ProgramaDemo.h"
#include "shell/forms/LigacoesPrograma.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "shell/forms/frm_BarraModular.h"
#include "common/Constante.h"
#include "services/alertas/Otr_GlobalAlert.h"
#include "shell/tarefas/ServicosTarefas.h"
#include "shell/tarefas/TrdBase.h"
#include "shell/tarefas/Trd_InternetStatus.h"
#include "shell/tarefas/Trd_LogsNolvex.h"
#include "shell/tarefas/Trd_EnviarRetiradaMatera.h"
#include "support/QtPrinters.h"
#include "data/VariantValue.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/ImagemTema.h"
#include "ui/Otr_MostraAtualizacoes.h"
#include "ui/PF_Interface.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using shelltest::TPasso;

class ProgramaMontadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenhaAdmin));
        // No arguments: the user types.
        Tf_Login::ArgumentosLinhaComando() = [] { return QStringList(); };
    }

    // A statement on the demo database from outside the program.
    void executar(const QString &pSQL, const QVariantList &pValores = {})
    {
        shelltest::ExecutarNoBanco(FBanco, pSQL, pValores);
    }

    // The first column of the first row of a select on the demo database,
    // from outside the program (invalid when no row).
    QVariant consultar(const QString &pSQL, const QVariantList &pValores)
    {
        nx::fb::ConnectParams p;
        p.database = FBanco;
        p.user = QStringLiteral("SYSDBA");
        p.password = GetTextoInternoLogin();
        nx::fb::Attachment a(p);
        nx::fb::Transaction tr(a, nx::fb::TransactionOptions::readOnlyCommitted());
        tr.start();
        nx::fb::Statement st(tr, pSQL);
        for (int i = 0; i < pValores.size(); ++i)
            st.setParam(i, VariantToValue(pValores.at(i)));
        st.openCursor(tr);
        const QVariant r = st.fetch() ? ValueToVariant(st.value(0)) : QVariant();
        st.closeCursor();
        tr.commit();
        return r;
    }

    // Runs the program with the steps; its exit code. Every message the
    // program shows is kept in FMensagens and closed.
    int rodar(QList<TPasso> pPassos)
    {
        int passo = 0;
        QTimer motorista;
        QObject::connect(&motorista, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && FTratarModal && FTratarModal(modal))
                return;
            if (modal && modal->isVisible() && !qobject_cast<Tf_Login *>(modal)) {
                if (FResponder && FResponder(modal))
                    return;
                if (const QString texto = shelltest::TextoDaMensagem(modal); !texto.isEmpty())
                    FMensagens << texto;
                modal->close();
                return;
            }
            if (passo < pPassos.size() && pPassos[passo]())
                ++passo;
        });
        motorista.start(50);
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limite.start(90000);
        TAplicacaoNolvex *app = static_cast<TAplicacaoNolvex *>(QCoreApplication::instance());
        const int codigo = TProgramaNolvex::Executar(*app);
        EXPECT_EQ(passo, pPassos.size()) << "steps not reached " << FMensagens.join(QLatin1Char('|')).toStdString();
        return codigo;
    }

    static Tf_Login *login()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *l = qobject_cast<Tf_Login *>(w); l && l->isVisible())
                return l;
        return nullptr;
    }

    static TfMain *principal()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<TfMain *>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    // Types a name and a password (or, with pCodigo, an access code) and
    // confirms.
    static TPasso digitar(const QString &pNome, const QString &pSenha, const QString &pCodigo = QString())
    {
        return [=] {
            Tf_Login *l = login();
            if (!l)
                return false;
            if (!pCodigo.isEmpty()) {
                l->AbrirNoPainel(TpPassCodigo);
                l->Ed_Codigo->setText(pCodigo);
            } else {
                l->AbrirNoPainel(TpPass_User);
                l->Ed_Nome->setText(pNome);
                l->Ed_Senha->setText(pSenha);
            }
            // Queued: the dialog's own messages open modal loops of their
            // own, and the driver must keep running meanwhile.
            QMetaObject::invokeMethod(l, [l] { l->Confirmar(); }, Qt::QueuedConnection);
            return true;
        };
    }

    TPasso mensagem(const QString &pTexto)
    {
        return [this, pTexto] { return FMensagens.contains(pTexto); };
    }

    static TPasso fecharLogin()
    {
        return [] {
            Tf_Login *l = login();
            if (!l)
                return false;
            l->reject();
            return true;
        };
    }

    static TPasso fecharPrincipal()
    {
        return [] {
            TfMain *m = principal();
            if (!m)
                return false;
            m->close();
            return true;
        };
    }

    int novoUsuario(const QString &pNome, const QString &pSenha, bool pLegado, const QString &pCodigo = QString())
    {
        static int id = 900;
        ++id;
        if (pLegado) {
            // The older form, computed here from the installation's byte.
            QByteArray b = TPF_Criptografia::ParaAnsi(pSenha);
            for (char &c : b)
                c = char(quint8(GetConstanteSubstituicao() - quint8(c)));
            executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, SENHA, FK_EMPRESA) "
                                    "VALUES (?, ?, 1, 0, ?, 1)"),
                     {id, pNome, TPF_Criptografia::DeAnsi(b)});
        } else {
            const QString salt = QStringLiteral("abc123def");
            executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_SALT, NEW_SENHA, "
                                    "NEW_CODIGO_VALIDACAO, NEW_TIPO_SENHA, FK_EMPRESA) VALUES (?, ?, 1, 0, ?, ?, ?, 1, 1)"),
                     {id, pNome, salt, TPF_Criptografia::CriptografarSenha(pSenha, salt),
                      pCodigo.isEmpty() ? QVariant()
                                        : QVariant(TPF_Criptografia::CriptografarSenha(pCodigo, GetTextoInternoUsuario()))});
        }
        return id;
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenhaAdmin;
    // A dialog the test fills in itself instead of closing it (true: handled).
    std::function<bool(QWidget *)> FTratarModal;
    QStringList FMensagens;
    // Answers a dialog the program shows (true: answered); the others are
    // read and closed.
    std::function<bool(QWidget *)> FResponder;
};

// Every hook the program relies on is set by its own start-up; the ones
// whose service is still missing are named.
TEST_F(ProgramaMontadoTest, TheStartUpSetsEveryHookOfItsTable)
{
    TProgramaNolvex::Preparar();
    EXPECT_EQ(TLigacoesPrograma::Desligadas(), QStringList());
    for (const auto &l : TLigacoesPrograma::Tabela())
        if (l.Ligar)
            EXPECT_TRUE(l.Ligada()) << l.Nome;
    EXPECT_FALSE(TLigacoesPrograma::Pendentes().contains(QStringLiteral("TAbsDataBase::SetReconectarAlertas")));
    // Qt's own dialogs speak Portuguese.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
}

TEST_F(ProgramaMontadoTest, TheSimplifiedRegistrationOpensFromTheMenuAndSaves)
{
    bool gravado = false;
    FTratarModal = [&gravado](QWidget *pModal) {
        if (pModal->objectName() != QStringLiteral("fCad_CadastroInfoSimplificado") || gravado)
            return false;
        pModal->findChild<QLineEdit *>(QStringLiteral("DBEd_Descricao"))->setText(QStringLiteral("CENTRO'OESTE"));
        auto *gravar = pModal->findChild<QPushButton *>(QStringLiteral("Btn_Gravar"));
        QMetaObject::invokeMethod(gravar, [gravar] { gravar->click(); }, Qt::QueuedConnection);
        gravado = true;
        return true;
    };
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [] {
            TfMain *m = principal();
            QAction *item = m ? m->findChild<QAction *>(QStringLiteral("MnIt_CadSimplificado1")) : nullptr;
            if (!item)
                return false;
            QMetaObject::invokeMethod(item, [item] { item->trigger(); }, Qt::QueuedConnection);
            return true;
        },
        [&gravado] { return gravado && !QApplication::activeModalWidget(); },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
    // The grids' "Localizar" action has its service.
    EXPECT_TRUE(bool(TPF_Interface::GridLocalizar));
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO = ?"), {QStringLiteral("CENTRO'OESTE")})
                  .toInt(),
              1);
}

// A party lookup of the catalogue from inside the logged-in program: its
// initialiser ran at start-up and the lookup lists the demo company.
TEST_F(ProgramaMontadoTest, TheCatalogueLookupsRunInTheLoggedInProgram)
{
    int escolhida = -1;
    QStringList empresas;
    bool consultou = false;
    FTratarModal = [&](QWidget *pModal) {
        auto *d = qobject_cast<TfCns_Generica *>(pModal);
        if (!d)
            return false;
        d->Panel->CmbBox_FiltrarPor->setCurrentIndex(0);
        d->Panel->Ed_TextValorCampo->setText(QStringLiteral("NOLVEX"));
        d->Panel->Ed_TextValorCampo->setFocus();
        QTest::keyClick(d->Panel->Ed_TextValorCampo, Qt::Key_Return);
        nx::db::DataSet *ds = d->ConsultaDataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            empresas << ds->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        ds->First();
        d->DBGrid->setFocus();
        QTest::keyClick(d->DBGrid, Qt::Key_Return);
        return true;
    };
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            if (!principal())
                return false;
            QMetaObject::invokeMethod(
                principal(),
                [&] {
                    escolhida = TPF_ConsultaComum::Empresa();
                    consultou = true;
                },
                Qt::QueuedConnection);
            return true;
        },
        [&] { return consultou; },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(TPF_Consulta::Inicializado());
    EXPECT_EQ(empresas, QStringList{QStringLiteral("Nolvex Demonstração Ltda")});
    EXPECT_EQ(escolhida, 1);
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramaMontadoTest, TheOrdersSalesProcessOpensFromTheMenu)
{
    bool visto = false;
    FTratarModal = [&visto](QWidget *pModal) {
        if (pModal->objectName() != QStringLiteral("fCns_ProcessoVendaPedido") || visto)
            return false;
        pModal->findChild<QLineEdit *>(QStringLiteral("Ed_Pedido"))->setText(QStringLiteral("1"));
        pModal->findChild<QPushButton *>(QStringLiteral("Btn_Consultar"))->click();
        // No steps configured: the start and the cancellation.
        auto *nome = pModal->findChild<QLabel *>(QStringLiteral("Lbl_Processo2"));
        visto = nome && nome->text() == QStringLiteral("Ped. Cancelado");
        QMetaObject::invokeMethod(pModal, [pModal] { pModal->close(); }, Qt::QueuedConnection);
        return true;
    };
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [] {
            TfMain *m = principal();
            QAction *item = m ? m->findChild<QAction *>(QStringLiteral("MnIt_ProcessoVendaPedido")) : nullptr;
            if (!item)
                return false;
            QMetaObject::invokeMethod(item, [item] { item->trigger(); }, Qt::QueuedConnection);
            return true;
        },
        [&visto] { return visto && !QApplication::activeModalWidget(); },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramaMontadoTest, LoginOutcomesThroughTheDialog)
{
    const QString invalido = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");
    novoUsuario(QStringLiteral("MARIA"), QStringLiteral("SEGREDO1"), false, QStringLiteral("4321"));
    const int legado = novoUsuario(QStringLiteral("ANTIGO"), QStringLiteral("VELHA99"), true);

    struct Caso {
        const char *nome;
        QList<TPasso> passos;
        bool entra;
    };
    const QList<Caso> casos = {
        // An unknown name and a wrong password get the same answer.
        {"unknown user", {digitar(QStringLiteral("NINGUEM"), QStringLiteral("QUALQUER")), mensagem(invalido), fecharLogin()}, false},
        {"wrong password", {digitar(QStringLiteral("MARIA"), QStringLiteral("ERRADA")), mensagem(invalido), fecharLogin()}, false},
        {"unknown code",
         {digitar({}, {}, QStringLiteral("9999")), mensagem(QStringLiteral("Código inválido, ou usuário inativo !")), fecharLogin()},
         false},
        {"access code", {digitar({}, {}, QStringLiteral("4321")), fecharPrincipal()}, true},
        {"legacy row", {digitar(QStringLiteral("ANTIGO"), QStringLiteral("VELHA99")), fecharPrincipal()}, true},
    };
    for (const Caso &c : casos) {
        FMensagens.clear();
        EXPECT_EQ(rodar(c.passos), 0) << c.nome;
        for (const QString &m : std::as_const(FMensagens))
            EXPECT_FALSE(m.contains(QStringLiteral("Recurso não Disponível"))) << c.nome << ": " << m.toStdString();
        EXPECT_EQ(DadosGerais->UsuarioAtual().ID, 0) << c.nome << ": the session ends with the program";
    }
    // The legacy row moved to the salted form at its login.
    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_TIPO_SENHA FROM SYS_USUARIO WHERE ID = ?"), {legado}).toInt(), 1);
}

// The start-up tasks run at their events: the connectivity watcher before
// the login dialog, the session's threads after the login; closing the main
// window stops every one of them.
TEST_F(ProgramaMontadoTest, TheLoginStartsTheBackgroundTasksAndClosingStopsThem)
{
    bool vigiaNoLogin = false, tarefasNaSessao = false;
    const QList<TPasso> passos = {
        [&] {
            if (!login())
                return false;
            vigiaNoLogin = TTarefasSegundoPlano::Procurar<TTrd_InternetStatus>() != nullptr;
            return true;
        },
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            if (!principal())
                return false;
            tarefasNaSessao = TTarefasSegundoPlano::Procurar<TTrd_LogsNolvex>() != nullptr
                              && TTarefasSegundoPlano::Procurar<TTrd_EnviarRetiradaMatera>() != nullptr;
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(vigiaNoLogin);
    EXPECT_TRUE(tarefasNaSessao);
    EXPECT_EQ(TTarefasSegundoPlano::Ativas(), 0);
    // nor the module synchronisation the login started on its own connection
    EXPECT_TRUE(TPF_ControleUsuario::AguardarSincronizacao(0));
}

// "Fazer Logoff" keeps the process: the forms close, the connection goes,
// the login shows again and the same user logs in again.
TEST_F(ProgramaMontadoTest, LogOffAndOnAgain)
{
    // Every connection of the session's database is counted: work started
    // while the login shows may connect it again, so "released" is seen as a
    // new connection made after the log off, not as a moment without one.
    static int conexoes = 0;
    static const bool contando = (TBaseDadosPadrao::Padrao()->AddOnConectAfter([](TAbsDataBase *) { ++conexoes; }), true);
    (void)contando;
    int antes = -1;
    bool semUsuario = false;
    int janelas = 0;
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            TfMain *m = principal();
            if (!m)
                return false;
            ++janelas;
            antes = conexoes;
            QMetaObject::invokeMethod(m, [m] { m->ClickLogout(); }, Qt::QueuedConnection);
            return true;
        },
        [&] {
            if (!login() || principal())
                return false;
            semUsuario = DadosGerais->UsuarioAtual().ID == 0;
            return true;
        },
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            if (!principal())
                return false;
            ++janelas;
            EXPECT_TRUE(TBaseDadosPadrao::Padrao()->Connected());
            EXPECT_GT(conexoes, antes) << "the session's connection was kept across the log off";
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_TRUE(semUsuario);
    EXPECT_EQ(janelas, 2);
    EXPECT_FALSE(TBaseDadosPadrao::Padrao()->Connected());
}

// The entry's postal-code database (CEP_PATH, a local file here) is
// connected by the login and released with the session; an entry without
// one leaves it unconnected.
TEST_F(ProgramaMontadoTest, TheLoginConnectsThePostalCodeDatabaseTheEntryNames)
{
    const QString cep = FPasta.filePath(QStringLiteral("CEP.FDB"));
    {
        nx::fb::ConnectParams p;
        p.database = cep;
        p.user = QStringLiteral("SYSDBA");
        nx::fb::Attachment a;
        a.createDatabase(p, {});
        for (const char *sql :
             {"create table CEPS (UF char(2), CIDADE varchar(60), BAIRRO varchar(60), TIPO_LOGRADOURO varchar(20), "
              "LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), CEP varchar(8), COMPLEMENTO varchar(60), "
              "NOME varchar(100), CHAVE_CONSULTA varchar(20))",
              "insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) "
              "values ('SP', 'Sao Paulo', 'Se', 'Praca', 'da Se', '01001000')"}) {
            nx::fb::Transaction tr(a);
            tr.start();
            nx::fb::Statement(tr, QString::fromLatin1(sql)).execute(tr);
            tr.commit();
        }
    }
    const QString iniSemCep = [] {
        QFile f(nx::Paths::MainConfigFile());
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    }();
    for (const bool comCep : {true, false}) {
        QFile ini(nx::Paths::MainConfigFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&ini) << iniSemCep << (comCep ? QStringLiteral("CEP_IP=\r\nCEP_PATH=") + cep + QStringLiteral("\r\n")
                                                  : QString());
        ini.close();
        bool conectado = !comCep;
        TEndereco endereco;
        const QList<TPasso> passos = {
            digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
            [&] {
                if (!principal())
                    return false;
                conectado = TBaseDadosCEP::BD()->Connected();
                if (conectado)
                    endereco = TBaseDadosCEP::BD()->RetornaEndereco(QStringLiteral("01001000"));
                return true;
            },
            fecharPrincipal(),
        };
        EXPECT_EQ(rodar(passos), 0) << comCep;
        EXPECT_EQ(conectado, comCep);
        if (comCep) {
            EXPECT_EQ(endereco.Endereco, QStringLiteral("da Se"));
            EXPECT_EQ(endereco.UF, QStringLiteral("SP"));
        }
        EXPECT_FALSE(TBaseDadosCEP::BD()->Connected()) << "released with the session";
    }
}

// The bar's start, after the window shows: the company number from the
// customer identification, the question about the version's news, and the
// maker's start page for that company unless the user chose to see the
// news or to be reminded later. (The global search's menu is not built.)
TEST_F(ProgramaMontadoTest, TheBarsStartOpensTheStartPageOfTheCompanyAfterTheNews)
{
    executar(QStringLiteral("UPDATE PARAMETROS SET CI = ?"), {QStringLiteral("0042ABCDEFGHIJKLMNOP0007")});
    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
        .WriteString(QStringLiteral("LINKS"), QStringLiteral("REDIRECIONAMENTO"), QStringLiteral("http://127.0.0.1:9"));
    const QString pagina = QStringLiteral("http://127.0.0.1:9/redirect/?dir=Inicial&obj=")
                         + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                         + QStringLiteral("&idempresa=70042");
    const QString versao = TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion());

    QList<QPair<QString, QString>> abertas;
    const auto navegador = TfMain::Servicos().AbrirNavegador;
    TfMain::Servicos().AbrirNavegador = [&](const QString &t, const QString &e) { abertas.append({t, e}); };
    struct Caso {
        const char *nome;
        QString respondida; // the answer kept from before ("" none)
        QString botao;      // the button pressed in the question
        bool pagina;
        QString guardada;
    } casos[] = {
        {"answered before", QStringLiteral("S"), QString(), true, QStringLiteral("S")},
        {"no", QString(), QStringLiteral("Não"), true, QStringLiteral("S")},
        {"remind me later", QString(), QStringLiteral("Lembrar Mais Tarde"), false, QStringLiteral("N")},
    };
    for (const Caso &c : casos) {
        nx::IniFile(nx::Paths::SearchIniFile()).WriteString(QLatin1String(TOtr_MostraAtualizacoes::Secao), versao,
                             c.respondida.isEmpty() ? QStringLiteral("N") : c.respondida);
        abertas.clear();
        bool perguntou = false;
        FResponder = [&](QWidget *m) {
            for (auto *b : m->findChildren<QAbstractButton *>())
                if (!c.botao.isEmpty() && b->text().remove(u'&') == c.botao) {
                    perguntou = true;
                    b->click();
                    return true;
                }
            return false;
        };
        const QList<TPasso> passos = {
            // After the start-up has connected the program's own browser.
            [&] {
                TfMain::Servicos().AbrirNavegador = [&](const QString &t, const QString &e) { abertas.append({t, e}); };
                return true;
            },
            digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
            [] {
                TfMain *m = principal();
                return m && !m->frm_BarraModular->FTimer->isActive();
            },
            fecharPrincipal(),
        };
        EXPECT_EQ(rodar(passos), 0) << c.nome;
        EXPECT_EQ(perguntou, !c.botao.isEmpty()) << c.nome;
        const QList<QPair<QString, QString>> esperadas =
            c.pagina ? QList<QPair<QString, QString>>{{QStringLiteral("Nolvex Sistemas"), pagina}}
                     : QList<QPair<QString, QString>>{};
        EXPECT_EQ(abertas, esperadas) << c.nome;
        EXPECT_EQ(nx::IniFile(nx::Paths::SearchIniFile()).ReadString(QLatin1String(TOtr_MostraAtualizacoes::Secao), versao),
                  c.guardada)
            << c.nome;
    }
    FResponder = nullptr;
    TfMain::Servicos().AbrirNavegador = navegador;
}

// The colours and picture of the user's theme row reach the session theme
// that the forms style themselves from, and the main window shows the
// picture.
TEST_F(ProgramaMontadoTest, TheUsersThemeReachesAForm)
{
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    imagem.save(&buffer, "JPEG");
    executar(QStringLiteral("INSERT INTO SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, COR_TITULO, COR_FUNDO, COR_FONT, "
                            "COR_BOTAO_PRINCIPAL, IMAGEM_FUNDO) SELECT NEXT VALUE FOR GEN_SYS_CORES_ID, ID, 0, 2, ?, ?, ?, ?, ? "
                            "FROM SYS_USUARIO WHERE NOME = 'ADMIN'"),
             {0x112233, 0xF0F0F0, 0x202020, 0x445566, jpeg});
    TCoresSistema visto;
    bool imagemVista = false;
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [&] {
            TfMain *m = principal();
            if (!m)
                return false;
            // The theme every screen styles itself from, and the picture
            // behind the main window's forms.
            visto = CoresSistemaAtual;
            imagemVista = !TImagemTema::DoTema(visto).isNull()
                          && !m->findChild<QMdiArea *>()->background().textureImage().isNull();
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_EQ(visto.CorTitulo, 0x112233);
    EXPECT_EQ(visto.CorFundo, 0xF0F0F0);
    EXPECT_EQ(visto.CorFont, 0x202020);
    EXPECT_EQ(visto.CorBotaoPrincipal, 0x445566);
    EXPECT_TRUE(imagemVista);
}

// The alert centre starts with the session: an alert posted through the
// background tasks' hook arrives by its database event, pops up, and the
// modular bar's button opens the centre with it. The program stands for the
// sales product here (this program's own code is in no alert type's list).
TEST_F(ProgramaMontadoTest, AnAlertPostedInTheSessionPopsUpAndTheBarOpensTheCentre)
{
    const int codigo = GetCodigoProdutoExecutavel();
    SetCodigoProdutoExecutavel(101);
    bool abriu = false, popup = false;
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [] { return TOtr_GlobalAlert::isEnabled() && TOtr_GlobalAlert::getInstance()->Iniciado(); },
        [] {
            TAlertaTarefa a;
            a.Tipo = 29;
            a.Assunto = QStringLiteral("Aviso de teste");
            a.Mensagem = QStringLiteral("Chegou pela central");
            TServicosTarefas::Instancia().AddEvento(a, nullptr);
            return true;
        },
        [&popup] {
            for (const auto &[id, a] : TOtr_GlobalAlert::getInstance()->AlertList())
                popup = popup || (a.FTitulo == QStringLiteral("Aviso de teste") && a.FPopup && a.FPopup->isVisible());
            return popup;
        },
        [&abriu] {
            TfMain *m = principal();
            m->frm_BarraModular->JvArwBtn_Alerta->click();
            TfOtr_AlertCentral *c = TOtr_GlobalAlert::getInstance()->AlertCentral();
            abriu = c && c->isVisible() && c->Lbl_SemNotificacao->isHidden();
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    SetCodigoProdutoExecutavel(codigo);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(consultar(QStringLiteral("SELECT EXIBIDO FROM ALERTA WHERE ASSUNTO = ?"), {QStringLiteral("Aviso de teste")})
                  .toString(),
              QStringLiteral("S"));
    // The session's end takes the centre with it.
    EXPECT_FALSE(TOtr_GlobalAlert::isEnabled());
}

// The product registration of the running program: opened from the
// "Cadastros" menu, a new product gets its price rows, its fiscal row and
// its tax-reform row at once and is saved with them.
TEST_F(ProgramaMontadoTest, TheProductRegistrationOpensFromTheMenuAndSavesAProductWithItsDetails)
{
    const auto formulario = [] {
        const QMetaObject *classe = TRegistroFormularios::Classe(QStringLiteral("TfCad_Produto"));
        return classe ? qobject_cast<TfCad_Base *>(TRegistroFormularios::Variavel(classe).data()) : nullptr;
    };
    QString falha = QStringLiteral("not reached");
    const QList<TPasso> passos = {
        digitar(QStringLiteral("ADMIN"), FSenhaAdmin),
        [] {
            TfMain *m = principal();
            QAction *item = m ? m->findChild<QAction *>(QStringLiteral("MnIt_CadProduto")) : nullptr;
            if (!item)
                return false;
            QMetaObject::invokeMethod(item, [item] { item->trigger(); }, Qt::QueuedConnection);
            return true;
        },
        [&] {
            TfCad_Base *f = formulario();
            if (!f || !f->isVisible())
                return false;
            try {
                f->Novo();
                TBaseSistema *produto = f->Cadastro();
                produto->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Chá Mate 250g"));
                produto->Campo(QStringLiteral("LKP_UNIDADE"))->setAsString(QStringLiteral("UN"));
                produto->Campo(QStringLiteral("LKP_CF"))->setAsString(QStringLiteral("09012100"));
                produto->Campo(QStringLiteral("CUSTO"))->setAsFloat(8);
                for (QObject *filho : produto->children())
                    if (QLatin1String(filho->metaObject()->className()) == QLatin1String("TCad_ProdutoFiscal")) {
                        auto *fiscal = static_cast<TBaseSistema *>(filho);
                        fiscal->Editar();
                        fiscal->Campo(QStringLiteral("PIS_CST"))->setAsString(QStringLiteral("49"));
                        fiscal->Campo(QStringLiteral("COFINS_CST"))->setAsString(QStringLiteral("49"));
                        fiscal->Campo(QStringLiteral("ICMS_DIF_PERCENTUAL"))->setAsInteger(0);
                        fiscal->Gravar();
                    }
                f->Gravar();
                falha = f->EmEdicao() ? QStringLiteral("still editing") : QString();
            } catch (const nx::Exception &e) {
                falha = e.message();
            }
            f->close();
            return true;
        },
        fecharPrincipal(),
    };
    EXPECT_EQ(rodar(passos), 0);
    EXPECT_EQ(falha, QString());
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
    const QVariant id = consultar(QStringLiteral("SELECT ID FROM PRODUTO WHERE DESCRICAO = ?"), {QStringLiteral("Chá Mate 250g")});
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM PRODUTO_PRECO WHERE FK_PRODUTO = ?"), {id}).toInt(), 2);
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM PRODUTO_FISCAL WHERE FK_PRODUTO = ?"), {id}).toInt(), 1);
    EXPECT_EQ(consultar(QStringLiteral("SELECT CCLASSTRIB FROM PRODUTO_RTC WHERE FK_PRODUTO = ?"), {id}).toString(),
              QStringLiteral("000001"));
}

} // namespace
