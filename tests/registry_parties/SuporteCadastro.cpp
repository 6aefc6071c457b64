#include "SuporteCadastro.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"

namespace partes {

void CadastroTeste::SetUp()
{
    nx::test::DefaultConnectionTest::SetUp();
    for (const char *sql :
         {"delete from CADASTRO_STATUS_LOG", "delete from CADASTRO_NEGATIVACAO", "delete from CADASTRO_ENDERECO",
          "delete from CADASTRO", "update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', 'BRASIL')",
          "update or insert into PAISES (ID, CODIGO, DESCRICAO) values (2496, '2496', 'ESTADOS UNIDOS')",
          "update or insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (3550308, 'SP', 'SAO "
          "PAULO', 3550308)",
          "update or insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (3304557, 'RJ', 'RIO DE "
          "JANEIRO', 3304557)"})
        Executar(QString::fromUtf8(sql));
    FDono = std::make_unique<QObject>();
}

void CadastroTeste::TearDown()
{
    FDono.reset();
    nx::test::DefaultConnectionTest::TearDown();
}

QVariant CadastroTeste::consultar(const QString &pSQL)
{
    std::unique_ptr<TAbsTransaction> tr = Banco()->GetNewAbsTransaction();
    TAbsTransactionGuard nivel(*tr);
    std::unique_ptr<TAbsQuery> q = tr->GetNewAbsQuery();
    q->SQL().setText(pSQL);
    q->Open();
    const QVariant v = q->Eof() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).AsVariant();
    q->Close();
    nivel.Commit();
    return v;
}

void CadastroTeste::preencherEmpresa(TBaseSistema &pCadastro, TBaseSistema *pEndereco)
{
    definir(pCadastro, "RAZAO_SOCIAL", QStringLiteral("Ferragens Paulista Ltda"));
    definir(pCadastro, "FANTASIA", QStringLiteral("Ferragens Paulista"));
    definir(pCadastro, "CNPJ_CPF", QStringLiteral("11.444.777/0001-61"));
    definir(pCadastro, "INSCRICAO_RG", QStringLiteral("110042490114"));
    definir(pCadastro, "CONTRIBUINTE_ICMS", 1);
    definir(pCadastro, "REGIME_APURACAO_ICMS", 2);
    if (!pEndereco)
        return;
    definir(*pEndereco, "CEP", QStringLiteral("01310-100"));
    definir(*pEndereco, "LOGRADOURO", QStringLiteral("AVENIDA PAULISTA"));
    definir(*pEndereco, "NUMERO", QStringLiteral("1500"));
    definir(*pEndereco, "BAIRRO", QStringLiteral("BELA VISTA"));
    definir(*pEndereco, "UF", QStringLiteral("SP"));
    definir(*pEndereco, "CIDADE", QStringLiteral("Sao Paulo"));
}

} // namespace partes
