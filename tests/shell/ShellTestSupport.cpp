#include "ShellTestSupport.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgLoader.h"
#include "data/BaseDadosPadrao.h"
#include "data/VariantValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/schema/SchemaUpdater.h"
#include "platform/settings/Paths.h"
#include "support/Migrations.h"
#include "util/PF_Criptografia.h"

#include <QTemporaryDir>

namespace shelltest {

namespace {

std::vector<nx::schema::Migration> doShell(nx::schema::ScriptKind pTipo)
{
    // The schema up to the shell's own scripts; later subsystems' scripts
    // are left out.
    std::vector<nx::schema::Migration> r;
    for (nx::schema::Migration &m : nx::schema::bundledScripts(pTipo))
        if (m.version < 350)
            r.push_back(std::move(m));
    return r;
}

} // namespace

void prepararPastaBase()
{
    static QTemporaryDir pasta;
    static bool pronta = false;
    TPF_Criptografia::Config().ConstanteSubstituicao = [] { return kConstanteLegado; };
    if (pronta)
        return;
    nx::Paths::SetBaseFolder(pasta.path());
    TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
    pronta = true;
}

void aplicarMigracoesShell(nx::fb::Attachment &pAttachment)
{
    nx::schema::SchemaUpdater updater(pAttachment);
    updater.apply(doShell(nx::schema::ScriptKind::Migration));
    updater.apply(doShell(nx::schema::ScriptKind::Demo), nx::schema::ScriptKind::Demo);
}

void ShellDbTest::SetUp()
{
    prepararPastaBase();
    FBanco = std::make_unique<nx::test::TempDatabase>(
        nx::test::withSchema({QStringLiteral("shell"), aplicarMigracoesShell}));
    FFora = FBanco->attach();

    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    DadosGerais->UsuarioAtual() = TUsuarioVO();
    DadosGerais->setEmpresaID(1);
    TConexao c;
    c.Alias = FBanco->path();
    c.User = QStringLiteral("SYSDBA");
    ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(c));
    FBancoCfg = std::make_unique<TSysCfgBancoAbs>(*TBaseDadosPadrao::Padrao());
    TSysCfgGlobals::BancoPadrao() = [this] { return FBancoCfg.get(); };
    novaArvoreConfiguracao();
}

void ShellDbTest::TearDown()
{
    TBaseDadosPadrao::Padrao()->Desconectar(true);
    TSysCfgGlobals::FINALIZAR();
    TSysCfgGlobals::BancoPadrao() = nullptr;
    FBancoCfg.reset();
    FFora.reset();
    FBanco.reset();
}

void ShellDbTest::novaArvoreConfiguracao()
{
    shelltest::novaArvoreConfiguracao();
}

void novaArvoreConfiguracao()
{
    TSysCfgGlobals::FINALIZAR();
    TSysCfgGlobals::INICIALIZAR();
    TSysCfgLoader *loader = GSysCfgLoader();
    GSysCfg()->onLoadUsuario = [loader](TSysCfgAncestralLista &no, int id) {
        loader->LoadUsuario(static_cast<TSysCfgUsuarios &>(no), id);
    };
}

void ShellDbTest::executar(const QString &pSQL, const QVariantList &pValores)
{
    nx::fb::Transaction tr(*FFora);
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    for (int i = 0; i < pValores.size(); ++i)
        st.setParam(i, VariantToValue(pValores.at(i)));
    st.execute(tr);
    tr.commit();
}

QVariant ShellDbTest::consultar(const QString &pSQL, const QVariantList &pValores)
{
    nx::fb::Transaction tr(*FFora, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, pSQL);
    for (int i = 0; i < pValores.size(); ++i)
        st.setParam(i, VariantToValue(pValores.at(i)));
    st.openCursor(tr);
    QVariant v;
    if (st.fetch() && !st.value(0).isNull())
        v = ValueToVariant(st.value(0));
    st.closeCursor();
    tr.commit();
    return v;
}

int ShellDbTest::novoUsuario(const QString &pNome, int pTipo, const QString &pSenha, const QString &pSalt,
                             const QString &pCodigo, int pStatus)
{
    const int id = consultar(QStringLiteral("SELECT NEXT VALUE FOR GEN_SYS_USUARIO FROM RDB$DATABASE")).toInt();
    if (pSalt.isEmpty()) {
        executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, SENHA, CODIGO_VALIDACAO) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, pNome, pTipo, pStatus, pSenha.isNull() ? QVariant() : QVariant(TPF_Criptografia::Criptografar(pSenha)),
                  pCodigo.isEmpty() ? QVariant() : QVariant(pCodigo)});
    } else {
        const QVariant codigo = pCodigo.isEmpty()
                                    ? QVariant()
                                    : QVariant(TPF_Criptografia::CriptografarSenha(pCodigo, GetTextoInternoUsuario()));
        executar(QStringLiteral("INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_SALT, NEW_SENHA, "
                                "NEW_CODIGO_VALIDACAO, NEW_TIPO_SENHA) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                 {id, pNome, pTipo, pStatus, pSalt, TPF_Criptografia::CriptografarSenha(pSenha, pSalt), codigo});
    }
    return id;
}

void ShellDbTest::permitir(int pUsuario, const QString &pModulo, int pAcesso, int pNovo, int pEditar, int pExcluir)
{
    QVariant modulo = consultar(QStringLiteral("SELECT ID FROM SYS_MODULO WHERE MODULO = ?"), {pModulo});
    if (modulo.isNull()) {
        modulo = consultar(QStringLiteral("SELECT NEXT VALUE FOR GEN_SYS_MODULO FROM RDB$DATABASE"));
        executar(QStringLiteral("INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO) VALUES (?, ?, ?)"),
                 {modulo, pModulo, pModulo.toUpper()});
    }
    executar(QStringLiteral("INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) VALUES (NEXT VALUE FOR GEN_SYS_USUARIO_MODULO, ?, ?, "
                            "?, ?, ?, ?)"),
             {pUsuario, modulo, pAcesso, pNovo, pEditar, pExcluir});
}

} // namespace shelltest
