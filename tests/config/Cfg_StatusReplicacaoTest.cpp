// The replication status against a loopback service that publishes the
// zipped document, with a migrated store database as the default
// connection and a second one as the data centre.

#include "ReplicacaoTeste.h"
#include "support/DatabaseFixtures.h"

#include "config/Cfg_StatusReplicacao.h"
#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsMemDataSet.h"
#include "data/BaseDadosPadrao.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "support/ServidorLocal.h"
#include "util/PF_JSON.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace replicacaoteste;

class Cfg_StatusReplicacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTmp.isValid());
        FTmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTmp.path().toLocal8Bit());
        if (!DadosGerais) {
            TDadosGerais::INICIALIZAR();
            FCriouDadosGerais = true;
        }
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Geral()->CIEmpresaID = 42;
        status = std::make_unique<TCfg_StatusReplicacao>();
        status->setEsperaTentativaMs(10);
    }
    void TearDown() override
    {
        status.reset();
        TSysCfgGlobals::FINALIZAR();
        if (FCriouDadosGerais)
            TDadosGerais::FINALIZAR();
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).EraseSection(QStringLiteral("SERVICOS"));
        qputenv("TMPDIR", FTmpAnterior);
    }

    void publicar(const QList<nx::test::ServidorLocal::Resposta> &pRespostas)
    {
        servidor.responder(QStringLiteral("/status"), pRespostas);
        nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .WriteString(QStringLiteral("SERVICOS"), QLatin1String(TCfg_StatusReplicacao::ChaveUrl),
                         servidor.url(QStringLiteral("/status")));
    }
    static nx::test::ServidorLocal::Resposta zipDe(const QByteArray &pDocumento)
    {
        return {200, nx::test::Zipar(QStringLiteral("JsonTodosReplicadoresStatus.json"), pDocumento)};
    }

    template <typename F>
    static QString mensagemDe(F &&pChamada)
    {
        try {
            pChamada();
        } catch (const nx::Exception &e) {
            return QString::fromLatin1(e.className()) + QLatin1Char(':') + e.message();
        }
        return QStringLiteral("no error");
    }

    QString texto(const char *pCampo) const { return status->DataSet()->FieldByName(QLatin1String(pCampo))->DisplayText(); }

    nx::test::DataLayerDatabase base; // the installation settings and a store database
    QTemporaryDir FTmp;
    QByteArray FTmpAnterior;
    bool FCriouDadosGerais = false;
    nx::test::ServidorLocal servidor;
    std::unique_ptr<TCfg_StatusReplicacao> status;
};

TEST_F(Cfg_StatusReplicacaoTest, DownloadsLoadsTheCompanysReplicationsAndLeavesNoDocumentBehind)
{
    publicar({zipDe(documento(Json::array({
        replicador(1, "Servidor A", Json::array({replicacao(42, 1, 0, 1), replicacao(7, 0, 1, 1)})),
        replicador(2, "Servidor B", Json::array({replicacao(42, 8, 1, 1)})),
    })))});
    // whatever an earlier consultation left goes away
    QDir().mkpath(TCfg_StatusReplicacao::PastaTrabalho());
    QFile velho(QDir(TCfg_StatusReplicacao::PastaTrabalho()).filePath(QStringLiteral("velho.json")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    QList<std::pair<int, int>> progresso;
    status->SetOnProgrees([&](QObject *pSender, const QString &, int pPos, int pMax, TProgressOperacao) {
        EXPECT_EQ(pSender, status.get());
        progresso.append({pPos, pMax});
    });

    status->BaixarArquivoJSON();
    EXPECT_FALSE(velho.exists());
    ASSERT_TRUE(QFile::exists(TCfg_StatusReplicacao::ArquivoJson()));
    status->Abrir();

    EXPECT_EQ(servidor.pedidos(), 1);
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.constLast().first, progresso.constLast().second);
    EXPECT_GT(progresso.constLast().second, 0);
    EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoJson()));
    EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoZip()));

    TAbsMemDataSet &ds = *status->DataSet();
    EXPECT_EQ(ds.FieldNames(), QStringList({"EmpID", "UST", "Tipo", "Modo", "Ativa", "EnIP", "EnAlias", "EnUser",
                                            "EnPass", "EnOrigemID", "EnBaseID", "ReBaseID", "EnDescr", "Extra",
                                            "QTDE_NAOREPLICADO", "DATA_HORA_CONSULTA", "SERVIDOR", "SERVIDOR_ID"}));
    EXPECT_EQ(ds.FieldByName("UST")->DataType(), nx::db::ftFloat);
    EXPECT_EQ(ds.FieldByName("Ativa")->DataType(), nx::db::ftBoolean);
    EXPECT_EQ(ds.FieldByName("EnDescr")->DataType(), nx::db::ftString);
    EXPECT_EQ(ds.FieldByName("Extra")->DataType(), nx::db::ftString);
    EXPECT_EQ(ds.FieldByName("Extra")->Size(), 500);

    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(texto("UST"), QStringLiteral("Replicando"));
    EXPECT_EQ(texto("Tipo"), QStringLiteral("DataCenter -> Loja"));
    EXPECT_EQ(ds.FieldByName("SERVIDOR")->AsString(), QStringLiteral("\"Servidor A\""));
    EXPECT_EQ(ds.FieldByName("SERVIDOR_ID")->AsInteger(), 1);
    EXPECT_LT(qAbs(ds.FieldByName("DATA_HORA_CONSULTA")->AsDateTime().secsTo(QDateTime::currentDateTime())), 60);
    ds.Next();
    EXPECT_EQ(texto("UST"), QStringLiteral("B.D. Incompatível"));
    EXPECT_EQ(texto("Tipo"), QStringLiteral("Loja -> DataCenter"));
    EXPECT_EQ(ds.FieldByName("SERVIDOR_ID")->AsInteger(), 2);

    // closing and loading again gives the same rows, not twice as many
    status->Fechar();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_FALSE(ds.Filtered());
    status->BaixarArquivoJSON();
    status->Abrir();
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST_F(Cfg_StatusReplicacaoTest, TheServiceIsTriedSixTimesBeforeGivingUp)
{
    publicar({{500, "erro"}});
    EXPECT_EQ(mensagemDe([&] { status->BaixarArquivoJSON(); }),
              QStringLiteral("TExceptionValidacao:Não foi possivel consultar o status da replicação no webservice!\r"
                             "Por favor, espere alguns minutos e tente novamente."));
    EXPECT_EQ(servidor.pedidos(), 6);
    EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoZip()));

    // two failures, then the archive
    nx::test::ServidorLocal::Resposta ok = zipDe(documento(Json::array({replicador(1, "A", Json::array({replicacao(42, 6, 0, 1)}))})));
    publicar({{503, "ocupado"}, {404, "sumiu"}, ok});
    status->BaixarArquivoJSON();
    status->Abrir();
    EXPECT_EQ(servidor.pedidos(), 6 + 3);
    EXPECT_EQ(texto("UST"), QStringLiteral("Conectado"));

    // no address configured: the setting is named, no request is made
    nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8).EraseSection(QStringLiteral("SERVICOS"));
    EXPECT_TRUE(mensagemDe([&] { status->BaixarArquivoJSON(); }).contains(QLatin1String("STATUS_REPLICACAO_URL")));
    EXPECT_EQ(servidor.pedidos(), 9);
}

TEST_F(Cfg_StatusReplicacaoTest, BadDocumentsAndAbsentCompanies)
{
    const QString prefixo = QStringLiteral("TExceptionErroInterno:Ocorreu um erro ao consultar o status da replicação.\r\r");
    const QByteArray ruins[] = {
        "{\"Replicadores\": [",                                                          // truncated
        "{\"Outra\": []}",                                                               // no replicators
        documento(Json::array({replicador(1, "A", Json::array({replicacao(42, 1, 0, 1), // a member the first lacks
                                                              Json{{"EmpID", 42}, {"Novo", 1}}}))})),
    };
    for (const QByteArray &ruim : ruins) {
        publicar({zipDe(ruim)});
        status->BaixarArquivoJSON();
        const QString erro = mensagemDe([&] { status->Abrir(); });
        EXPECT_TRUE(erro.startsWith(prefixo)) << erro.toStdString();
        EXPECT_GT(erro.size(), prefixo.size()) << erro.toStdString();
        // the document holds passwords: it never stays on disk
        EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoJson()));
        status->Fechar();
    }

    // a company absent from the document, and no replication at all
    GSysCfg()->Geral()->CIEmpresaID = 77;
    const QByteArray documentos[] = {
        documento(Json::array({replicador(1, "A", Json::array({replicacao(42, 1, 0, 1), replicacao(7, 1, 0, 1)}))})),
        documento(Json::array({replicador(1, "A", Json::array())})),
    };
    for (const QByteArray &d : documentos) {
        status->Fechar();
        publicar({zipDe(d)});
        status->BaixarArquivoJSON();
        EXPECT_EQ(mensagemDe([&] { status->Abrir(); }),
                  QStringLiteral("TExceptionValidacao:Não foi encontrada a empresa 77 no servidor de Replicação."));
        EXPECT_FALSE(QFile::exists(TCfg_StatusReplicacao::ArquivoJson()));
    }

    // rows hidden by the filter of a failed load are emptied too
    GSysCfg()->Geral()->CIEmpresaID = 42;
    publicar({zipDe(documentos[0])});
    status->Fechar();
    status->BaixarArquivoJSON();
    status->Abrir();
    EXPECT_EQ(status->DataSet()->RecordCount(), 1);
}

TEST_F(Cfg_StatusReplicacaoTest, ArchiveEntriesCannotLeaveTheWorkingFolder)
{
    publicar({{200, nx::test::Zipar(QStringLiteral("../fora.json"), "{}")}});
    EXPECT_THROW(status->BaixarArquivoJSON(), TExceptionErroInterno);
    EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("fora.json"))));
}

TEST_F(Cfg_StatusReplicacaoTest, DisplayTextsOfStatusAndDirection)
{
    TAbsMemDataSet &ds = *status->DataSet();
    status->CriaCamposDataSet(replicacao(42, 0, 0, 1));
    struct Caso {
        Json ust, tipo, modo, origem, base;
        const char *textoUst, *textoTipo;
    } casos[] = {
        {0, 0, 1, 5, 9, "Em Erro!", "DataCenter -> Loja"},
        {3, 1, 1, 5, 9, "Auto-Correção", "Loja -> DataCenter"},
        {10, 2, 1, 5, 9, "Neg./Inativ.", "Replicação de Backup"},
        {11, 3, 1, 5, 9, "11", "3"},
        {nullptr, nullptr, 1, 5, 9, "", ""},
        {1, 0, 2, 5, 3, "Replicando", "Emp Orig: 5 -> Emp Dest: 9"},
        {1, 2, 2, 5, 3, "Replicando", "Emp Orig: 5 -> Emp Dest: 9"},
        {1, 1, 2, 5, 3, "Replicando", "Emp Orig: 3 -> Emp Dest: 9"},
        {1, 1, 2, 5, nullptr, "Replicando", "Emp Orig:  -> Emp Dest: 9"},
    };
    for (const Caso &k : casos) {
        Json r = replicacao(42, 0, 0, 1);
        r["UST"] = k.ust;
        r["Tipo"] = k.tipo;
        r["Modo"] = k.modo;
        r["EnOrigemID"] = k.origem;
        r["EnBaseID"] = k.base;
        TPF_JSON::JsonToDataSet(r, ds);
        ds.Post();
        EXPECT_EQ(texto("UST"), QString::fromUtf8(k.textoUst)) << r.dump();
        EXPECT_EQ(texto("Tipo"), QString::fromUtf8(k.textoTipo)) << r.dump();
    }
}

class Cfg_StatusReplicacaoContagemTest : public Cfg_StatusReplicacaoTest {
protected:
    void SetUp() override
    {
        Cfg_StatusReplicacaoTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        base.Executar({"insert into CHANGE_SATELITE (ID, TABELA) values (1, 'PRODUTO')",
                       "insert into CHANGE_SATELITE (ID, TABELA) values (2, 'CADASTRO')",
                       "insert into CHANGE_SATELITE (ID, TABELA) values (3, 'CADASTRO')"});
        for (int i = 1; i <= 7; ++i) {
            // BASE 9 from 5: ids 1, 2, 3; BASE 9 from 6: 4; BASE 3 from 5: 5, 6, 7
            const int destino = i <= 4 ? 9 : 3;
            const int origem = i == 4 ? 6 : 5;
            nx::test::execute(central.attachment(), {"insert into CHANGE_CENTRAL (ID, BASE, BASE_ORIGEM) values (?, ?, ?)"},
                            {nx::fb::Value(qint64(i)), nx::fb::Value(destino), nx::fb::Value(origem)});
        }
    }
    void TearDown() override
    {
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        Cfg_StatusReplicacaoTest::TearDown();
    }
    QString quantidade() const { return status->DataSet()->FieldByName("QTDE_NAOREPLICADO")->AsString(); }

    nx::test::TempDatabase central{nx::test::withSchema(nx::test::migratedSchema())};
};

TEST_F(Cfg_StatusReplicacaoContagemTest, CountsWaitingRowsByDirection)
{
    struct Caso {
        int tipo, modo;
        Json base;
        const char *esperado;
    } casos[] = {
        {0, 1, 9, "Registros não replicados: 7"},
        {0, 2, 9, "Registros não replicados: 3"}, // BASE 9 from 5
        {0, 2, 3, "Registros não replicados: 3"}, // BASE 3 from 5
        {1, 1, 9, "Registros não replicados: 3"},
        {2, 1, 9, "Registros não replicados: 10"},
        {2, 2, 9, "Registros não replicados: 6"},
        {2, 2, nullptr, ""}, // the data-centre count does not come back: nothing changes
        {0, 2, nullptr, ""},
    };
    Json replicacoes = Json::array();
    for (const Caso &k : casos) {
        Json r = replicacao(42, 1, k.tipo, k.modo, central.path());
        r["EnBaseID"] = k.base;
        replicacoes.push_back(r);
    }
    publicar({zipDe(documento(Json::array({replicador(1, "A", replicacoes)})))});
    status->BaixarArquivoJSON();
    status->Abrir();
    ASSERT_EQ(status->DataSet()->RecordCount(), int(std::size(casos)));
    status->DataSet()->First();
    for (const Caso &k : casos) {
        status->ContaNaoReplicado();
        EXPECT_EQ(quantidade(), QString::fromUtf8(k.esperado)) << k.tipo << ' ' << k.modo;
        EXPECT_EQ(status->DataSet()->State(), nx::db::dsBrowse);
        status->DataSet()->Next();
    }
}

TEST_F(Cfg_StatusReplicacaoContagemTest, CountingErrorsReachTheUser)
{
    Json outroTipo = replicacao(42, 1, 4, 1, central.path());
    Json semBase = replicacao(42, 1, 0, 1, QDir(base.Db.folder()).filePath(QStringLiteral("nao-existe.fdb")));
    publicar({zipDe(documento(Json::array({replicador(1, "A", Json::array({outroTipo, semBase}))})))});
    status->BaixarArquivoJSON();
    status->Abrir();
    const QString prefixo =
        QStringLiteral("TExceptionErroInterno:Nao foi possível consultar os registros nao replicados.\r\r");
    status->DataSet()->First();
    EXPECT_EQ(mensagemDe([&] { status->ContaNaoReplicado(); }),
              prefixo + QStringLiteral("Tipo nao previsto no Case. Função Btn_QtdeNaoReplicadoClick. Unit "
                                       "TfCfg_StatusReplicacao.\r\rPor favor, entre em contato com a Nolvex Sistemas."));
    status->DataSet()->Next();
    const QString erro = mensagemDe([&] { status->ContaNaoReplicado(); });
    EXPECT_TRUE(erro.startsWith(prefixo)) << erro.toStdString();
    EXPECT_TRUE(quantidade().isEmpty());
    EXPECT_EQ(status->DataSet()->State(), nx::db::dsBrowse);
}

} // namespace
