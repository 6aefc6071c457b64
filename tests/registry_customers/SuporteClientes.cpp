#include "SuporteClientes.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

namespace clientes {

void ClientesTeste::SetUp()
{
    nx::test::DefaultConnectionTest::SetUp();
    FCriouDadosGerais = !DadosGerais;
    if (FCriouDadosGerais)
        TDadosGerais::INICIALIZAR();
    FUsuarioAnterior = DadosGerais->UsuarioAtual();
    FEmpresaAnterior = DadosGerais->EmpresaID();
    DadosGerais->UsuarioAtual().ID = kUsuarioProprio;
    DadosGerais->UsuarioAtual().FuncionarioInt = kFuncionarioProprio;
    DadosGerais->setEmpresaID(kEmpresa);

    for (const char *tabela : {"AGENDA", "TAREFA_SUPORTE", "CADASTRO_MENSALIDADE", "CADASTRO_NEGATIVACAO", "CADASTRO_AGENDA",
                               "CADASTRO_ENDERECO"})
        Executar(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
    Executar(QStringLiteral("delete from PEDIDO where ID between 7000 and 7999"));
    Executar(QStringLiteral("delete from SYS_USUARIO where ID between 7000 and 7999"));
    Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = -1 where FK_FUNCIONARIO is null"));
    Executar(QStringLiteral("delete from CADASTRO_FUNCIONARIO where FK_CADASTRO between 7000 and 7999"));
    Executar(QStringLiteral("delete from CADASTRO where ID between 7000 and 7999"));
    parte(kEmpresa, QStringLiteral("Empresa Matriz"), QStringLiteral("E"));
    parte(kOutraEmpresa, QStringLiteral("Empresa Filial"), QStringLiteral("E"));
    parte(kFuncionarioProprio, QStringLiteral("Ana Técnica"), QStringLiteral("F"));
    parte(kFuncionarioOutro, QStringLiteral("Bruno Técnico"), QStringLiteral("F"));
    parte(kFuncionarioSemUsuario, QStringLiteral("Carla Técnica"), QStringLiteral("F"));
    parte(kCliente, QStringLiteral("Cliente O'Brien"), QStringLiteral("C"));
    parte(kOutroCliente, QStringLiteral("Cliente Segundo"), QStringLiteral("C"));
    const auto usuario = [](int pId, const QVariant &pFuncionario) {
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (?, ?, ?)"),
                 {pId, QStringLiteral("USUARIO %1").arg(pId), pFuncionario});
    };
    usuario(kUsuarioProprio, kFuncionarioProprio);
    usuario(kUsuarioOutro, kFuncionarioOutro);
    usuario(kUsuarioGeral, QVariant());
}

void ClientesTeste::TearDown()
{
    DadosGerais->UsuarioAtual() = FUsuarioAnterior;
    DadosGerais->setEmpresaID(FEmpresaAnterior);
    // The assembled program's start-up makes its own.
    if (FCriouDadosGerais)
        TDadosGerais::FINALIZAR();
    nx::test::DefaultConnectionTest::TearDown();
}

QVariant ClientesTeste::consultar(const QString &pSQL, const QVariantList &pValores)
{
    std::unique_ptr<TAbsTransaction> tr = Banco()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(pSQL);
    const QStringList nomes = q->ParamNamesByPosition();
    for (int i = 0; i < pValores.size() && i < nomes.size(); ++i)
        q->ParamByName(nomes.at(i)).setValue(pValores.at(i));
    q->Open();
    const QVariant v = q->Eof() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).AsVariant();
    q->Close();
    nivel.Commit();
    return v;
}

// pFlags: E company, F employee, C customer.
void ClientesTeste::parte(int pId, const QString &pRazao, const QString &pFlags, int pStatus)
{
    const auto flag = [&](QChar c) { return pFlags.contains(c) ? QStringLiteral("S") : QStringLiteral("N"); };
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_FUNCIONARIO, CHK_CLIENTE, "
                            "STATUS, CHK_COMERCIAL_VELMO, CHK_COMERCIAL_REVENDA, EMITE_NOTA) values (?, ?, ?, ?, ?, ?, ?, "
                            "'N', 'N', 'S')"),
             {pId, pRazao, pRazao, flag(QLatin1Char('E')), flag(QLatin1Char('F')), flag(QLatin1Char('C')), pStatus});
}

} // namespace clientes
