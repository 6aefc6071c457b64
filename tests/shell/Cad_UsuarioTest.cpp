// The user business object on a migrated database.

#include "ShellTestSupport.h"

#include "common/Exceptions.h"
#include "data/ControleTBaseRegistro.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/Field.h"
#include "shell/Cad_Usuario.h"
#include "shell/forms/SenhaUsuario.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Validacao.h"

namespace {

using shelltest::ShellDbTest;

class Cad_UsuarioTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        T_ControleTBaseRegistro::INICIALIZAR();
        executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) "
                                "VALUES (10, 'Bruna Vendedora', 'S', 1)"));
        executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, CHK_CONTABILIDADE, STATUS) "
                                "VALUES (11, 'Contas Ltda', 'S', 2)"));
        executar(QStringLiteral("INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, STATUS) VALUES (12, 'Cliente Qualquer', 1)"));
        executar(QStringLiteral("INSERT INTO CADASTRO_GRUPO (ID, DESCRICAO) VALUES (5, 'Grupo Sul')"));
        executar(QStringLiteral("INSERT INTO SYS_USUARIO_PERFIL (ID, DESCRICAO) VALUES (3, 'Caixa')"));
        FUsuario = makeUnique<TCad_Usuario>(TBaseDadosPadrao::BD());
    }
    void TearDown() override
    {
        FUsuario.reset();
        T_ControleTBaseRegistro::FINALIZAR();
        ShellDbTest::TearDown();
    }

    nx::db::Field *campo(const char *pNome) { return FUsuario->Campo(QLatin1String(pNome)); }
    // A new user of the employee 10 (or of the group when pGrupo), posted
    // and saved.
    int gravarNovo(const QString &pNome, bool pGrupo = false)
    {
        FUsuario->Incluir();
        campo("NOME")->setAsString(pNome);
        if (pGrupo)
            campo("FK_CADASTRO_GRUPO")->setAsInteger(5);
        else
            campo("FK_FUNCIONARIO")->setAsInteger(10);
        FUsuario->Gravar();
        FUsuario->SendToDB();
        return campo("ID")->AsInteger();
    }
    QString erroDoPost()
    {
        try {
            FUsuario->Gravar();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QStringLiteral("(aceito)");
    }
    QString erroDoEnvio()
    {
        try {
            FUsuario->SendToDB();
        } catch (const nx::Exception &e) {
            return e.message();
        }
        return QStringLiteral("(gravado)");
    }

    std::unique_ptr<TCad_Usuario> FUsuario;
};

TEST_F(Cad_UsuarioTest, RowRulesBeforePosting)
{
    FUsuario->Incluir();
    EXPECT_EQ(campo("TIPO")->AsInteger(), 0);
    EXPECT_EQ(campo("TIPO")->DisplayText(), QStringLiteral("Usuário"));

    campo("NOME")->setAsString(QStringLiteral("BRUNA"));
    EXPECT_EQ(erroDoPost(), QString::fromUtf8(TCad_Usuario::MsgSemVinculo));
    campo("FK_FUNCIONARIO")->setAsInteger(10);
    campo("FK_CADASTRO_GRUPO")->setAsInteger(5);
    EXPECT_EQ(erroDoPost(), QString::fromUtf8(TCad_Usuario::MsgDoisVinculos));
    EXPECT_EQ(FUsuario->DtSet()->State(), nx::db::dsInsert); // stays in edit
    campo("FK_CADASTRO_GRUPO")->Clear();
    campo("NOME")->setAsString(QString());
    EXPECT_EQ(erroDoPost(), QString::fromUtf8(TCad_Usuario::MsgNomeVazio));
    campo("NOME")->Clear();
    EXPECT_EQ(erroDoPost(), QString::fromUtf8(TCad_Usuario::MsgNomeVazio));
    campo("NOME")->setAsString(QStringLiteral("BRUNA"));
    EXPECT_EQ(erroDoPost(), QStringLiteral("(aceito)"));

    // The lookups followed their keys.
    EXPECT_EQ(campo("LKP_FUNCIONARIO")->AsString(), QStringLiteral("Bruna Vendedora"));
    EXPECT_EQ(campo("CAD_STATUS")->DisplayText(), QStringLiteral("Ativo"));
}

TEST_F(Cad_UsuarioTest, LoadsTheRowWithTheNamesOfItsLinks)
{
    const int id = novoUsuario(QStringLiteral("CONTADOR"), 1, QStringLiteral("X"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 11, FK_USUARIO_PERFIL = 3, STATUS = 1 WHERE ID = ?"),
             {id});
    const int grupo = novoUsuario(QStringLiteral("GRUPO"), 0, QStringLiteral("X"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_CADASTRO_GRUPO = 5 WHERE ID = ?"), {grupo});

    FUsuario->LoadFromDB({id});
    ASSERT_EQ(FUsuario->DtSet()->RecordCount(), 1);
    EXPECT_EQ(campo("NOME")->AsString(), QStringLiteral("CONTADOR"));
    EXPECT_EQ(campo("LKP_FUNCIONARIO")->AsString(), QStringLiteral("Contas Ltda"));
    EXPECT_EQ(campo("LKP_PERFIL")->AsString(), QStringLiteral("Caixa"));
    EXPECT_EQ(campo("TIPO")->DisplayText(), QStringLiteral("Administrador"));
    EXPECT_EQ(campo("STATUS")->DisplayText(), QStringLiteral("Inativo"));
    EXPECT_EQ(campo("CAD_STATUS")->DisplayText(), QStringLiteral("Inativo"));
    EXPECT_TRUE(campo("DESCRICAO")->IsNull());

    FUsuario->LoadFromDB({grupo});
    EXPECT_EQ(campo("DESCRICAO")->AsString(), QStringLiteral("Grupo Sul"));
    EXPECT_TRUE(campo("LKP_FUNCIONARIO")->IsNull());
    EXPECT_EQ(campo("CAD_STATUS")->DisplayText(), QString()); // null shows nothing

    // A party that is neither employee nor accountant finds no name.
    FUsuario->Editar();
    campo("FK_CADASTRO_GRUPO")->Clear();
    campo("FK_FUNCIONARIO")->setAsInteger(12);
    EXPECT_TRUE(campo("LKP_FUNCIONARIO")->IsNull());
    EXPECT_EQ(campo("CAD_STATUS")->AsInteger(), 1);
    FUsuario->Cancelar();
}

TEST_F(Cad_UsuarioTest, CodedFieldsTakeTheTextsOfTheirTables)
{
    struct Caso {
        const char *campo;
        QVariant antes;
        QString texto;
        QVariant depois;
    };
    const Caso casos[] = {
        {"TIPO", 0, QStringLiteral("Administrador"), 1},
        {"TIPO", 1, QStringLiteral("Usuário"), 0},
        {"TIPO", 1, QStringLiteral("Gerente"), 1},
        {"TIPO", 1, QStringLiteral("administrador"), 1},
        {"TIPO", QVariant(), QString(), QVariant()},
        {"TIPO", 1, QString(), 1},
        {"STATUS", 0, QStringLiteral("Inativo"), 1},
        {"STATUS", QVariant(), QStringLiteral("Ativo"), 0},
        {"CAD_STATUS", 2, QStringLiteral("Indefinido"), 0},
        {"CAD_STATUS", 0, QStringLiteral("Inativo"), 2},
        {"CAD_STATUS", QVariant(), QString(), QVariant()},
    };
    FUsuario->Incluir();
    for (const Caso &c : casos) {
        nx::db::Field *f = campo(c.campo);
        f->setAsVariant(c.antes);
        f->setText(c.texto);
        EXPECT_EQ(f->AsVariant().isNull(), c.depois.isNull()) << c.campo << " " << c.texto.toStdString();
        if (!c.depois.isNull()) {
            EXPECT_EQ(f->AsInteger(), c.depois.toInt()) << c.campo << " " << c.texto.toStdString();
        }
    }
    campo("TIPO")->setAsInteger(7);
    EXPECT_EQ(campo("TIPO")->DisplayText(), QString());
}

TEST_F(Cad_UsuarioTest, NewPasswordIsStoredSaltedAndReusesTheSalt)
{
    const int id = novoUsuario(QStringLiteral("LEGADO"), 0, QStringLiteral("VELHA"));
    executar(QStringLiteral("UPDATE SYS_USUARIO SET FK_FUNCIONARIO = 10 WHERE ID = ?"), {id});
    FUsuario->LoadFromDB({id});
    FUsuario->Editar();
    campo("NEW_SENHA")->setText(QStringLiteral("NOVA123"));
    const QString salt = campo("NEW_SALT")->AsString();
    EXPECT_FALSE(salt.isEmpty());
    EXPECT_EQ(campo("NEW_TIPO_SENHA")->AsInteger(), 1);
    EXPECT_EQ(campo("NEW_SENHA")->AsString(), TPF_Criptografia::CriptografarSenha(QStringLiteral("NOVA123"), salt));
    campo("NEW_SENHA")->setText(QStringLiteral("OUTRA99"));
    EXPECT_EQ(campo("NEW_SALT")->AsString(), salt);
    FUsuario->Gravar();
    FUsuario->SendToDB();

    EXPECT_EQ(consultar(QStringLiteral("SELECT NEW_SALT FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(), salt);
    EXPECT_NE(consultar(QStringLiteral("SELECT NEW_SENHA FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(),
              QStringLiteral("OUTRA99"));
    EXPECT_TRUE(TSenhaUsuario::Confere(*TBaseDadosPadrao::BD(), id, QStringLiteral("OUTRA99")));
    EXPECT_FALSE(TSenhaUsuario::Confere(*TBaseDadosPadrao::BD(), id, QStringLiteral("VELHA")));

    // A record that lost its salt takes the stored one back.
    FUsuario->LoadFromDB({id});
    FUsuario->Editar();
    campo("NEW_SALT")->Clear();
    campo("NEW_SENHA")->setText(QStringLiteral("TERCEIRA"));
    EXPECT_EQ(campo("NEW_SALT")->AsString(), salt);
    FUsuario->Cancelar();

    // An empty text on an empty field changes nothing.
    FUsuario->Incluir();
    campo("NEW_SENHA")->setText(QString());
    EXPECT_TRUE(campo("NEW_SALT")->IsNull());
    EXPECT_TRUE(campo("NEW_SENHA")->IsNull());
}

TEST_F(Cad_UsuarioTest, SavingRecomputesTheCheckValueOfChangedRowsOnly)
{
    const int id = gravarNovo(QStringLiteral("ADM"));
    EXPECT_EQ(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(),
              TPF_Validacao::Modulo11Dig2(QStringLiteral("6568770")));

    FUsuario->LoadFromDB({id});
    FUsuario->Editar();
    campo("TIPO")->setText(QStringLiteral("Administrador"));
    FUsuario->Gravar();
    FUsuario->SendToDB();
    EXPECT_EQ(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(),
              TPF_Validacao::Modulo11Dig2(QStringLiteral("6568771")));

    // The legacy password enters the digits after the name.
    executar(QStringLiteral("UPDATE SYS_USUARIO SET SENHA = 'b', MODULO = 'XX' WHERE ID = ?"), {id});
    FUsuario->LoadFromDB({id});
    FUsuario->SendToDB(); // unchanged row: kept as stored
    EXPECT_EQ(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(),
              QStringLiteral("XX"));
    FUsuario->Editar();
    campo("STATUS")->setAsInteger(0);
    FUsuario->Gravar();
    FUsuario->SendToDB();
    EXPECT_EQ(consultar(QStringLiteral("SELECT MODULO FROM SYS_USUARIO WHERE ID = ?"), {id}).toString(),
              TPF_Validacao::Modulo11Dig2(QStringLiteral("656877981")));
}

TEST_F(Cad_UsuarioTest, UniqueIndexErrorsBecomeMessages)
{
    gravarNovo(QStringLiteral("PRIMEIRO"));
    gravarNovo(QStringLiteral("DO GRUPO"), true);

    FUsuario->Incluir();
    campo("NOME")->setAsString(QStringLiteral("PRIMEIRO"));
    campo("FK_FUNCIONARIO")->setAsInteger(11);
    FUsuario->Gravar();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("Esse Nome de usuário já existe."));
    // The failed row is still there, new, to be mended.
    EXPECT_EQ(FUsuario->DtSet()->RegStatus(), RegSt_Inserting);

    FUsuario->Editar();
    campo("NOME")->setAsString(QStringLiteral("SEGUNDO"));
    campo("FK_FUNCIONARIO")->setAsInteger(10);
    FUsuario->Gravar();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("Esse funcionário já possui um usuário."));

    FUsuario->Editar();
    campo("FK_FUNCIONARIO")->Clear();
    campo("FK_CADASTRO_GRUPO")->setAsInteger(5);
    FUsuario->Gravar();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("Esse grupo de empresa já possui um usuário."));

    FUsuario->Editar();
    campo("FK_CADASTRO_GRUPO")->Clear();
    campo("FK_FUNCIONARIO")->setAsInteger(11);
    FUsuario->Gravar();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("(gravado)"));
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_USUARIO")).toInt(), 4);
}

TEST_F(Cad_UsuarioTest, SavingAppliesTheProfileOfAStoredRow)
{
    executar(QStringLiteral("INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO) VALUES (900, 'TfTeste', 'TESTE')"));
    executar(QStringLiteral("INSERT INTO SYS_USUARIO_PERFIL_MODULO (ID, FK_USUARIO_PERFIL, FK_MODULO, PERMISSAO, "
                            "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) VALUES (1, 3, 900, 0, 1, 0, 1)"));
    const QString permissoes = QStringLiteral("SELECT LIST(PERMISSAO || PERMISSAO_NOVO || PERMISSAO_EDITAR || "
                                              "PERMISSAO_EXCLUIR) FROM SYS_USUARIO_MODULO WHERE FK_USUARIO = ?");

    FUsuario->Incluir();
    campo("NOME")->setAsString(QStringLiteral("CAIXA"));
    campo("FK_FUNCIONARIO")->setAsInteger(10);
    campo("FK_USUARIO_PERFIL")->setAsInteger(3);
    EXPECT_EQ(campo("LKP_PERFIL")->AsString(), QStringLiteral("Caixa"));
    FUsuario->Gravar();
    FUsuario->SendToDB();
    const int id = campo("ID")->AsInteger();
    EXPECT_EQ(consultar(permissoes, {id}).toString(), QStringLiteral("0101"));

    // A failed save gives no permissions: the row is not stored.
    FUsuario->Incluir();
    campo("NOME")->setAsString(QStringLiteral("CAIXA"));
    campo("FK_FUNCIONARIO")->setAsInteger(11);
    campo("FK_USUARIO_PERFIL")->setAsInteger(3);
    FUsuario->Gravar();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("Esse Nome de usuário já existe."));
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) FROM SYS_USUARIO_MODULO WHERE FK_USUARIO <> ?"), {id}).toInt(),
              0);
}

} // namespace
