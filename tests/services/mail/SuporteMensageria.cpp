#include "SuporteMensageria.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "services/google/Otr_GoogleAPI.h"
#include "services/mail/EMail.h"
#include "services/net/HttpCliente.h"
#include "services/oauth/CredenciaisOAuth.h"
#include "support/Migrations.h"
#include "util/PF_Criptografia.h"

#include <QFile>

namespace teste {

void ConfiguracaoTest::SetUp()
{
    ASSERT_TRUE(FPasta.isValid());
    nx::Paths::SetBaseFolder(FPasta.path());
    TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
    THttpCliente::ArquivoCA() = Certificado::Servidor().Arquivo;
    TCredenciaisOAuth::Google().Limpar();
    TCredenciaisOAuth::Microsoft().Limpar();
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    DadosGerais->setHomologacaoAPIUtil(false);
}

void ConfiguracaoTest::TearDown()
{
    THttpCliente::ArquivoCA().clear();
}

void MensageriaTest::SetUp()
{
    ConfiguracaoTest::SetUp();
    nx::test::TempDatabase::Options opcoes;
    opcoes.afterCreate = [](nx::fb::Attachment &a) {
        nx::test::applyMigrations(a);
        nx::test::applyMigrationsAndDemo(a);
    };
    FBanco = std::make_unique<nx::test::TempDatabase>(opcoes);
    DadosGerais->setEmpresaID(1);
    DadosGerais->UsuarioAtual() = TUsuarioVO();
    DadosGerais->UsuarioAtual().ID = 1;
    TConexao c;
    c.Alias = FBanco->path();
    c.User = QStringLiteral("SYSDBA");
    ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(c));
    T_EMail::ProgressEvent() = nullptr;
}

void MensageriaTest::TearDown()
{
    T_EMail::AguardarSegundoPlano();
    TOtr_GoogleAPI::FINALIZAR();
    TBaseDadosPadrao::Padrao()->Desconectar(true);
    ConfiguracaoTest::TearDown();
}

void Configurar(const QString &pSecao, const QString &pChave, const QString &pValor)
{
    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).WriteString(pSecao, pChave, pValor);
}

void MensageriaTest::Executar(const QString &pSQL, const QVariantList &pValores)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSQL, pValores);
}

QVariant MensageriaTest::Consultar(const QString &pSQL, const QVariantList &pValores)
{
    std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransactionGuard guarda(*tr);
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    q->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
    q->SQL().setText(pSQL);
    for (int i = 0; i < pValores.size(); ++i)
        q->Params(i).setValue(pValores.at(i));
    q->Open();
    const QVariant v = q->Eof() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).AsVariant();
    q->Close();
    guarda.Commit();
    return v;
}

QString ConfiguracaoTest::Arquivo(const QString &pNome, const QByteArray &pConteudo)
{
    const QString caminho = FPasta.filePath(pNome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(pConteudo);
    return caminho;
}

ApiUtilFalsa::ApiUtilFalsa()
{
    const QString chave = QStringLiteral("chave-das-credenciais-do-fabricante-0123456789");
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("HOST"), QStringLiteral("127.0.0.1:%1").arg(Servidor.Porta()));
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("CHAVE_CREDENCIAIS"), chave);
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("NOLVEX_USUARIO"), QStringLiteral("nolvex"));
    Configurar(QStringLiteral("API_UTIL"), QStringLiteral("NOLVEX_SENHA"), QStringLiteral("senha-nolvex"));
    const QByteArray id = TPF_Criptografia::CriptografarAES256(QStringLiteral("id-do-cliente"), chave).toUtf8();
    const QByteArray segredo = TPF_Criptografia::CriptografarAES256(QStringLiteral("segredo-do-cliente"), chave).toUtf8();
    Servidor.Responder([id, segredo](const RequisicaoHttp &r) {
        if (r.Caminho == QLatin1String("/api/v2/sys/login"))
            return RespostaHttp::Json(200, R"({"access_token":"portador"})");
        if (r.Caminho.startsWith(QLatin1String("/api/v1/tokens/")))
            return RespostaHttp::Json(200, "{\"client_id\":\"" + id + "\",\"client_secret\":\"" + segredo + "\"}");
        return RespostaHttp::Json(404, "{}");
    });
}

} // namespace teste
