// The permission test, the administrator authorisation, the required
// credentials of the two administrator roles, wrapped buttons (also those of
// a registration form on the form base) and the synchronisation of the
// registry with SYS_MODULO.

#include <QCoreApplication>
#include "data/AbsDataBase.h"
#include "ShellTestSupport.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/PermissaoPadrao.h"
#include "shell/ShellServicos.h"
#include "support/CadastroFuncao.h"

#include <QTest>

namespace {

using shelltest::ShellDbTest;

TSysModulo modulo(const char *pChave)
{
    TSysModulo m;
    m.MODULO = QString::fromLatin1(pChave);
    return m;
}

class PermissaoTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        avisos.clear();
        TShellServicos::Instancia().Aviso = [this](const QString &m) { avisos << m; };
        TShellServicos::Instancia().MessageBox = [this](const QString &m, int) { avisos << m; };
        TShellServicos::Instancia().LoginSecundario = [this](const TSysModulo &, const QString &c) {
            legendas << c;
            return autorizador;
        };
        admin = consultar(QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE NOME = 'ADMIN'")).toInt();
        usuario = novoUsuario(QStringLiteral("USUARIO"), 0, QStringLiteral("X"), QStringLiteral("111111111"));
        DadosGerais->UsuarioAtual().ID = usuario;
    }
    void TearDown() override
    {
        TShellServicos::Instancia() = TShellServicos();
        ShellDbTest::TearDown();
    }

    QStringList avisos;
    QStringList legendas;
    int autorizador = 0;
    int admin = 0;
    int usuario = 0;
};

TEST_F(PermissaoTest, MatrixOfStoredValuesKindsAndAdministrators)
{
    // Acesso, Novo, Editar, Excluir: Sim, Nao, NaoSeAplica, Nao
    permitir(usuario, QStringLiteral("TfCad_Cliente"), SysPerc_Sim, SysPerc_Nao, SysPerc_NaoSeAplica, SysPerc_Nao);
    permitir(usuario, QStringLiteral("TfCad_Produto"), SysPerc_Nao, SysPerc_Sim, SysPerc_Sim, SysPerc_Sim);
    // A module row without a permission row for the user.
    executar(QStringLiteral("INSERT INTO SYS_MODULO (ID, MODULO) VALUES (NEXT VALUE FOR GEN_SYS_MODULO, 'TfCad_Banco')"));
    novaArvoreConfiguracao();

    struct Caso {
        const char *modulo;
        TPermissaoTipo tipo;
        bool usuario;
    } casos[] = {
        {"TfCad_Cliente", TPrmssTp_Acesso, true},   {"TfCad_Cliente", TPrmssTp_Novo, false},
        {"tfcad_cliente", TPrmssTp_Editar, true},   {"TfCad_Cliente", TPrmssTp_Excluir, false},
        {"TfCad_Produto", TPrmssTp_Acesso, false},  {"TfCad_Produto", TPrmssTp_Excluir, true},
        {"TfCad_Banco", TPrmssTp_Acesso, false},    {"TfCad_Banco", TPrmssTp_Novo, false},
        {"TfCad_Inexistente", TPrmssTp_Acesso, false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_ControleUsuario::Permissao(usuario, modulo(c.modulo), true, false, c.tipo), c.usuario)
            << c.modulo << " " << int(c.tipo);
        // An administrator passes everything, also a module SYS_MODULO lacks.
        EXPECT_TRUE(TPF_ControleUsuario::Permissao(admin, modulo(c.modulo), true, false, c.tipo));
    }
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Modulo não encontrado na Base de Dados, contate a NOLVEX SISTEMAS")});
    EXPECT_EQ(TPermissaoUltima::getInstance()->FResult, SysPerc_Nao);
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(usuario, modulo("TfCad_Cliente"), TPrmssTp_Editar), SysPerc_NaoSeAplica);
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(admin, modulo("TfCad_Inexistente"), TPrmssTp_Novo), SysPerc_Sim);

    // The permissions loaded stay those of the login: a row added later is
    // not seen until the tree is loaded again.
    permitir(usuario, QStringLiteral("TfCad_Fornecedor"), SysPerc_Sim);
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(usuario, modulo("TfCad_Fornecedor")));

    // The test by key goes through the registry list.
    novaArvoreConfiguracao();
    avisos.clear();
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(QStringLiteral("TfCad_Fornecedor"), ModulosSistema()));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(QStringLiteral("TfCad_SemRegistro"), ModulosSistema()));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Modulo não encontrado na Lista, contate a NOLVEX SISTEMAS")});
}

TEST_F(PermissaoTest, LoginPermissionIsAuthorisedByAnotherUsersLogin)
{
    const int gerente = novoUsuario(QStringLiteral("GERENTE"), 0, QStringLiteral("G"), QStringLiteral("222222222"));
    const int colega = novoUsuario(QStringLiteral("COLEGA"), 0, QStringLiteral("C"), QStringLiteral("333333333"));
    const int adminInativo = novoUsuario(QStringLiteral("ADM2"), 1, QStringLiteral("A"), QStringLiteral("444444444"),
                                         QString(), 1);
    permitir(usuario, QStringLiteral("FuncDescontoAcima"), SysPerc_Login);
    permitir(gerente, QStringLiteral("FuncDescontoAcima"), SysPerc_Sim);
    permitir(colega, QStringLiteral("FuncDescontoAcima"), SysPerc_Login);
    novaArvoreConfiguracao();
    const TSysModulo m = modulo("FuncDescontoAcima");

    struct Caso {
        int autorizador;
        bool aceito;
    } casos[] = {{0, false}, {admin, true}, {gerente, true}, {colega, false}, {adminInativo, false}};
    for (const Caso &c : casos) {
        autorizador = c.autorizador;
        EXPECT_EQ(TPF_ControleUsuario::Permissao(m), c.aceito) << c.autorizador;
        EXPECT_EQ(TPermissaoUltima::getInstance()->FUserAdmin, c.aceito ? c.autorizador : 0);
        // An error during the authorisation (the inactive administrator) records a refusal.
        EXPECT_EQ(TPermissaoUltima::getInstance()->FResult, c.autorizador == adminInativo ? SysPerc_Nao : SysPerc_Login);
    }
    EXPECT_EQ(legendas.first(), QStringLiteral("Login: ADMINISTRADOR"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Usuário inativo!")});

    // Without asking: refused; as super administrator: allowed.
    legendas.clear();
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(usuario, m, false, false, TPrmssTp_Acesso));
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(usuario, m, false, true, TPrmssTp_Acesso));
    EXPECT_TRUE(legendas.isEmpty());
}

TEST_F(PermissaoTest, WrappedButtonsRunTheirActionOnlyWhenAllowed)
{
    permitir(usuario, QStringLiteral("TfCad_Cliente"), SysPerc_Sim, SysPerc_Sim, SysPerc_Nao, SysPerc_Nao);
    novaArvoreConfiguracao();
    const TListaModulos &modulos = ModulosSistema();
    const QStringList &isentos = ModulosIsentos();
    TPermissaoPadrao::CopiarModulos(&modulos, &isentos);

    QStringList cliques;
    QObject remetente;
    auto acao = [&](const char *nome) { return TPermissaoPadrao::TNotifyEvent([&cliques, nome](QObject *s) { cliques << QString::fromLatin1(nome); Q_UNUSED(s); }); };
    TPermissaoPadrao::TNotifyEvent novo = acao("novo"), editar = acao("editar"), excluir;
    QObject form;
    auto *p = new TPermissaoPadrao(&form, &novo, &editar, &excluir, QStringLiteral("TfCad_Cliente"));
    EXPECT_TRUE(p->Envolvido());
    novo(&remetente);
    editar(&remetente);
    excluir(&remetente); // no original handler: nothing runs, the test still refuses
    EXPECT_EQ(cliques, QStringList{QStringLiteral("novo")});
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("ACESSO RESTRITO!"), QStringLiteral("ACESSO RESTRITO!")}));

    // An exempt class and a class without a module are not wrapped.
    for (const char *classe : {"TfRel_Visualizador", "TfCad_SemRegistro"}) {
        cliques.clear();
        TPermissaoPadrao::TNotifyEvent n = acao("n");
        TPermissaoPadrao q(&form, &n, nullptr, nullptr, QString::fromLatin1(classe));
        EXPECT_FALSE(q.Envolvido());
        n(&remetente);
        EXPECT_EQ(cliques, QStringList{QStringLiteral("n")});
    }

    // An alias makes the form use another module's key.
    TPermissaoEspecial::SetInstance(QStringLiteral("TfMov_PedidoEntrega"), QStringLiteral("FuncControleEntrega"));
    TPermissaoEspecial::SetInstance(QStringLiteral("TfMov_PedidoEntrega"), QStringLiteral("Outro"));
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfMov_PedidoEntrega")),
              QStringLiteral("FuncControleEntrega"));
    EXPECT_TRUE(TPF_ControleUsuario::ModuloExiste(QStringLiteral("TfMov_PedidoEntrega"), modulos));
    TPermissaoPadrao::INICIALIZAR();
}

TEST_F(PermissaoTest, RequiredCredentialsMatchTrimmedAndRegardlessOfCase)
{
    nx::IniFile ini(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8);
    const QString secao = QString::fromLatin1(TConfiguracaoInstalacao::Secao);
    ini.WriteString(secao, QLatin1String(TPF_ControleUsuario::ChaveSuperAdminUsuario), QStringLiteral("Suporte"));
    ini.WriteString(secao, QLatin1String(TPF_ControleUsuario::ChaveSuperAdminSenha), QStringLiteral("Chave9x"));
    QString usuarioDigitado;
    QString senhaDigitada;
    QStringList legendasLogin;
    TShellServicos::Instancia().LoginCredenciais = [&](const QString &pCaption, QString &pUsuario, QString &pSenha) {
        legendasLogin << pCaption;
        pUsuario = usuarioDigitado;
        pSenha = senhaDigitada;
        return true;
    };
    struct Caso {
        const char *usuario;
        const char *senha;
        bool aceito;
    } casos[] = {
        {"Suporte", "Chave9x", true},   {"  SUPORTE ", "CHAVE9X  ", true}, {"suporte", " chave9x", true},
        {"Suporte", "Chave9", false},   {"Suport", "Chave9x", false},      {"", "", false},
        {"Suporte", "Chave 9x", false},
    };
    for (const Caso &c : casos) {
        usuarioDigitado = QString::fromUtf8(c.usuario);
        senhaDigitada = QString::fromUtf8(c.senha);
        EXPECT_EQ(TPF_ControleUsuario::PermissaoAdministrador(), c.aceito) << c.usuario << "/" << c.senha;
    }
    EXPECT_EQ(legendasLogin.first(), QStringLiteral("Login: Super Administrador"));

    // A role whose required name is blank in the settings admits nobody.
    ini.WriteString(secao, QLatin1String(TPF_ControleUsuario::ChaveSuperAdminUsuario), QStringLiteral("   "));
    usuarioDigitado = QStringLiteral("   ");
    senhaDigitada = QStringLiteral("Chave9x");
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoAdministrador());
    ini.DeleteKey(secao, QLatin1String(TPF_ControleUsuario::ChaveSuperAdminUsuario));
    ini.DeleteKey(secao, QLatin1String(TPF_ControleUsuario::ChaveSuperAdminSenha));
}

class PermissaoCadastroTest : public PermissaoTest {
protected:
    void SetUp() override
    {
        PermissaoTest::SetUp();
        executar(QStringLiteral("INSERT INTO CADASTRO_FUNCAO (ID, DESCRICAO) VALUES (1, 'Vendedor')"));
        // The form answers to the module of the registration of functions.
        TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_FuncaoSimples"), QStringLiteral("TfCad_Funcao"));
    }
    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        PermissaoTest::TearDown();
    }
    std::unique_ptr<TfCad_FuncaoSimples> abrir()
    {
        auto form = std::make_unique<TfCad_FuncaoSimples>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        // The binding holds the data source's signals back for a moment.
        QTest::qWait(200);
        form->getRegistro(1, QVariant());
        return form;
    }
    static void cancelarEdicao(TfCad_FuncaoSimples &pForm)
    {
        if (pForm.EmEdicao())
            pForm.Cadastro()->Cancelar();
    }
};

TEST_F(PermissaoCadastroTest, ANewEditOrDeleteNeedsItsOwnPermission)
{
    const TListaModulos &modulos = ModulosSistema();
    const QStringList &isentos = ModulosIsentos();
    TPermissaoPadrao::CopiarModulos(&modulos, &isentos);

    // Access, New, Edit, Delete of each user; what F2 and F3 lead to.
    struct Caso {
        const char *nome;
        int novo, editar;
        bool inclui, edita;
    } casos[] = {
        {"SOACESSO", SysPerc_Nao, SysPerc_Nao, false, false},
        {"EDITOR", SysPerc_Nao, SysPerc_Sim, false, true},
        {"INCLUI", SysPerc_Sim, SysPerc_Nao, true, false},
    };
    for (const Caso &c : casos) {
        const int id = novoUsuario(QString::fromLatin1(c.nome), 0, QStringLiteral("X"), QStringLiteral("555555555"));
        permitir(id, QStringLiteral("TfCad_Funcao"), SysPerc_Sim, c.novo, c.editar, SysPerc_Nao);
        DadosGerais->UsuarioAtual().ID = id;
        novaArvoreConfiguracao();
        avisos.clear();

        auto form = abrir();
        QTest::keyClick(form.get(), Qt::Key_F3);
        EXPECT_EQ(form->EmEdicao(), c.edita) << c.nome;
        EXPECT_EQ(form->Controle(QStringLiteral("DESCRICAO"))->isEnabled(), c.edita) << c.nome;
        cancelarEdicao(*form);
        QTest::keyClick(form.get(), Qt::Key_F2);
        EXPECT_EQ(form->EmEdicao(), c.inclui) << c.nome;
        cancelarEdicao(*form);
        // The mouse goes through the same guard as the keys.
        QTest::mouseClick(form->Botao(AcCad_Excluir), Qt::LeftButton);
        EXPECT_FALSE(form->EmEdicao());

        const int recusas = int(!c.edita) + int(!c.inclui) + 1;
        EXPECT_EQ(avisos, QStringList(recusas, QStringLiteral("ACESSO RESTRITO!"))) << c.nome;
        EXPECT_EQ(consultar(QStringLiteral("SELECT DESCRICAO FROM CADASTRO_FUNCAO WHERE ID = 1")).toString(),
                  QStringLiteral("Vendedor"));
        // One guard per form, however many keys it saw.
        EXPECT_EQ(form->findChildren<TPermissaoPadrao *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // Before the registry is handed over no form is guarded.
    TPermissaoPadrao::INICIALIZAR();
    avisos.clear();
    auto form = abrir();
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_TRUE(form->EmEdicao());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(form->findChildren<TPermissaoPadrao *>().isEmpty());
    cancelarEdicao(*form);
}

class SincronizaModulosTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        executar(QStringLiteral("DELETE FROM SYS_MODULO"));
        // Counts every row written to SYS_MODULO.
        executar(QStringLiteral("CREATE SEQUENCE GEN_TESTE_ESCRITAS"));
        executar(QStringLiteral("CREATE TRIGGER TESTE_SYS_MODULO FOR SYS_MODULO AFTER INSERT OR UPDATE AS "
                                "DECLARE VARIABLE X BIGINT; BEGIN X = GEN_ID(GEN_TESTE_ESCRITAS, 1); END"));
    }
    int escritas() { return consultar(QStringLiteral("SELECT GEN_ID(GEN_TESTE_ESCRITAS, 0) FROM RDB$DATABASE")).toInt(); }
    QString coluna(const char *pColuna, const char *pModulo)
    {
        return consultar(QStringLiteral("SELECT %1 FROM SYS_MODULO WHERE MODULO = ?").arg(QString::fromLatin1(pColuna)),
                         {QString::fromLatin1(pModulo)})
            .toString();
    }
};

TEST_F(SincronizaModulosTest, BackgroundSynchronisationFillsAnEmptyTableOnceAndIsIdempotent)
{
    ASSERT_TRUE(TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    TPF_ControleUsuario::AguardarSincronizacao();
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_MODULO")).toInt(), 714);
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(DISTINCT UPPER(MODULO)) FROM SYS_MODULO")).toInt(), 714);
    EXPECT_EQ(escritas(), 714);
    for (const TSysModulo &m : ModulosSistema()) {
        const QString sistema =
            consultar(QStringLiteral("SELECT SISTEMA FROM SYS_MODULO WHERE MODULO = ?"), {m.MODULO}).toString();
        ASSERT_EQ(sistema, QStringLiteral("[%1]").arg(int(m.SISTEMA))) << m.MODULO.toStdString();
    }
    EXPECT_EQ(coluna("DESCRICAO", "NolvexVendas.exe"), QStringLiteral("ACESSO AO SISTEMA - NOLVEX VENDAS"));
    EXPECT_TRUE(consultar(QStringLiteral("SELECT PERMISSOES_REFERENCIADAS FROM SYS_MODULO WHERE MODULO = 'TfCad_Cliente'"))
                    .isNull());

    // Twice in a row: the second run writes nothing, in the foreground too.
    ASSERT_TRUE(TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    TPF_ControleUsuario::AguardarSincronizacao();
    EXPECT_TRUE(TPF_ControleUsuario::VerificaModulos(ModulosSistema(), false));
    EXPECT_EQ(escritas(), 714);
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_MODULO")).toInt(), 714);
}

TEST_F(SincronizaModulosTest, DynamicReportsBecomeModulesAndAFailingSynchronisationDoesNotHoldTheWaitingMainThread)
{
    // the table of the dynamic reports as the full schema has it
    executar(QStringLiteral("CREATE TABLE SYS_RELATORIO (ID INTEGER NOT NULL PRIMARY KEY, NAVEGACAO_MENU VARCHAR(500), "
                            "PERMICAO_MODULO VARCHAR(100), PERMICAO_DESCRICAO VARCHAR(200), PERMICAO_TIPO SMALLINT, "
                            "PERMICAO_GRUPO SMALLINT, PERMICAO_SUBGRUPO SMALLINT, PERMICAO_SISTEMA SMALLINT)"));
    executar(QStringLiteral("INSERT INTO SYS_RELATORIO (ID, NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, "
                            "PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO) "
                            "VALUES (1, 'Relatórios', '  RelVendasMes ', 'VENDAS DO MÊS', 1, 2, 0)"));
    ASSERT_TRUE(TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    ASSERT_TRUE(TPF_ControleUsuario::AguardarSincronizacao(30000));
    EXPECT_EQ(coluna("DESCRICAO", "RelVendasMes"), QStringLiteral("VENDAS DO MÊS"));

    // The program's error handler hands a background error to the main
    // thread and waits for it: the main thread's wait must take it.
    executar(QStringLiteral("ALTER TABLE SYS_RELATORIO DROP PERMICAO_DESCRICAO"));
    QStringList erros;
    TAbsDataBase::SetErroNaoPropagado([&erros](const std::exception &pErro) {
        const QString texto = QString::fromUtf8(pErro.what());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&erros, texto] { erros << texto; },
                                  Qt::BlockingQueuedConnection);
    });
    ASSERT_TRUE(TPF_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    EXPECT_TRUE(TPF_ControleUsuario::AguardarSincronizacao(20000));
    TAbsDataBase::SetErroNaoPropagado(nullptr);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("PERMICAO_DESCRICAO"))) << erros.first().toStdString();
}

TEST_F(SincronizaModulosTest, ChangedRowsAreWrittenBackAndForeignRowsKept)
{
    TAbsDataBase &db = *TBaseDadosPadrao::BD();
    ASSERT_TRUE(TPF_ControleUsuario::SincronizaModulos(db, ModulosSistema()));
    executar(QStringLiteral("UPDATE SYS_MODULO SET SISTEMA = '[0]' WHERE MODULO = 'TfCns_Cliente'"));
    executar(QStringLiteral("UPDATE SYS_MODULO SET DESCRICAO = 'velha', MODULO = ' tfcad_cliente ' WHERE MODULO = 'TfCad_Cliente'"));
    executar(QStringLiteral("UPDATE SYS_MODULO SET PERMISSOES_REFERENCIADAS = '' WHERE MODULO = 'FuncDescontoPorItem'"));
    executar(QStringLiteral("INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO) VALUES (-1, 'ModuloDeOutroProduto', 'X')"));
    const int antes = escritas();

    ASSERT_TRUE(TPF_ControleUsuario::SincronizaModulos(db, ModulosSistema()));
    EXPECT_EQ(escritas(), antes + 3);
    EXPECT_EQ(coluna("SISTEMA", "TfCns_Cliente"), QStringLiteral("[0][16]"));
    EXPECT_EQ(coluna("DESCRICAO", " tfcad_cliente "), QStringLiteral("CADASTRO - CLIENTE"));
    EXPECT_EQ(coluna("PERMISSOES_REFERENCIADAS", "FuncDescontoPorItem"), QStringLiteral("TfMov_VendaPedido"));
    EXPECT_EQ(coluna("DESCRICAO", "ModuloDeOutroProduto"), QStringLiteral("X"));
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_MODULO")).toInt(), 715);

    // [0][16] stays so.
    ASSERT_TRUE(TPF_ControleUsuario::SincronizaModulos(db, ModulosSistema()));
    EXPECT_EQ(escritas(), antes + 3);
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncDescontoPorItem")).REFERENTE,
              QStringLiteral("TfMov_VendaPedido"));
}

TEST_F(SincronizaModulosTest, FailureNamesTheModuleAndRollsBack)
{
    TSysModulo longo;
    longo.MODULO = QStringLiteral("FuncPrimeiro");
    longo.DESCRICAO = QStringLiteral("PRIMEIRO");
    TSysModulo ruim;
    ruim.MODULO = QStringLiteral("FuncDescricaoLonga");
    ruim.DESCRICAO = QString(200, QLatin1Char('X'));
    try {
        TPF_ControleUsuario::SincronizaModulos(*TBaseDadosPadrao::BD(), {longo, ruim});
        ADD_FAILURE() << "no exception";
    } catch (const nx::Exception &e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\rModulo: FuncDescricaoLonga"))) << e.message().toStdString();
    }
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_MODULO")).toInt(), 0);
}

} // namespace

