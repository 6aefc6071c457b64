// The customer registration in the assembled program: its real start-up
// and login over a demo database; the user opens it from the "Cadastros"
// menu and saves a new customer.

#include "support/ProgramaDemo.h"

#include "platform/db/Field.h"
#include "platform/settings/Paths.h"
#include "registry/customers/fCad_Cliente.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_Cliente.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TfCad_Cliente *janela()
{
    if (TfMain *m = shelltest::Principal())
        for (QWidget *f : m->Filhos())
            if (auto *j = qobject_cast<TfCad_Cliente *>(f))
                return j;
    return nullptr;
}

TEST(ClienteFormPrograma, OpensFromTheMenuAndSavesACustomer)
{
    QTemporaryDir pasta;
    QString banco, senha;
    ASSERT_TRUE(shelltest::PrepararProgramaDemo(pasta, banco, senha));
    Tf_Login::ArgumentosLinhaComando() = [&] { return QStringList({QStringLiteral("admin"), senha}); };
    const int empresa = shelltest::ConsultarNoBanco(banco, QStringLiteral("select min(ID) from CADASTRO where CHK_EMPRESA = 'S'")).toInt();
    ASSERT_NE(empresa, 0);
    QStringList mensagens;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_CadastroClientes"),
            [] { return janela() != nullptr; },
            [empresa] {
                TfCad_Cliente *j = janela();
                j->Novo();
                const auto campo = [j](const char *c) { return j->FCadastro->Campo(QLatin1String(c)); };
                campo("RAZAO_SOCIAL")->setAsString(QStringLiteral("Cliente do Programa Ltda"));
                campo("CNPJ_CPF")->setAsString(QStringLiteral("77.888.999/0001-81"));
                campo("CONTRIBUINTE_ICMS")->setAsInteger(9);
                campo("REGIME_APURACAO_ICMS")->setAsInteger(2);
                campo("FK_EMPRESA")->setAsInteger(empresa);
                campo("STATUS_SISTEMAS")->setAsInteger(2);
                j->FEndereco->Campo(QStringLiteral("LOGRADOURO"))->setAsString(QStringLiteral("RUA DO PROGRAMA"));
                j->FEndereco->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
                j->Gravar();
                return !j->EmEdicao();
            },
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        mensagens);
    EXPECT_EQ(codigo, 0) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shelltest::ConsultarNoBanco(banco, QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL = ?"),
                                          {QStringLiteral("Cliente do Programa Ltda")})
                  .toInt(),
              1);
    Tf_Login::ArgumentosLinhaComando() = nullptr;
    nx::Paths::SetBaseFolder(QString());
}

} // namespace
