// The postal-code search on a postal-code database of each layout, its
// dialog, and the address of one CEP from the database or, when the
// database does not know it, from the postal service's web API (a local
// HTTPS server playing it).

#include "support/DatabaseFixtures.h"
#include "support/ServidoresTeste.h"

#include "data/AbsMemDataSet.h"
#include "data/BaseDadosCEP.h"
#include "platform/db/Field.h"
#include "platform/settings/IniFile.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cns_CEP.h"
#include "registry/parties/fCad_CadastroAlterar.h"
#include "registry/parties/fCns_CEP.h"
#include "services/net/HttpCliente.h"
#include "ui/layouts/GroupBoxDinamico.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QStringList kBaseNova = {
    QStringLiteral("create table CEPS (UF char(2), CIDADE varchar(60), BAIRRO varchar(60), TIPO_LOGRADOURO "
                   "varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), CEP varchar(8), "
                   "COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(200))"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, LOGRADOURO_COMPLETO, CEP, "
                   "CHAVE_CONSULTA) values ('SP', 'SAO PAULO', 'SE', 'PRACA', 'DA SE', 'PRACA DA SE', '01001000', "
                   "'|PRACA|DA|SE|SAO|PAULO|SP|')"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, LOGRADOURO_COMPLETO, CEP, "
                   "CHAVE_CONSULTA) values ('PR', 'MARINGA', 'CENTRO', 'AVENIDA', 'BRASIL', 'AVENIDA BRASIL', "
                   "'87013000', '|AVENIDA|BRASIL|MARINGA|PR|')"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, LOGRADOURO_COMPLETO, CEP, "
                   "CHAVE_CONSULTA) values ('RS', 'GRAVATAI', 'CENTRO', 'RUA', 'D''AVILA', 'RUA D''AVILA', "
                   "'94010000', '|RUA|D''AVILA|GRAVATAI|RS|')"),
    QStringLiteral("insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, LOGRADOURO_COMPLETO, CEP, "
                   "CHAVE_CONSULTA) values ('SP', 'SAO PAULO', 'BELA VISTA', 'AVENIDA', 'BRASIL', 'AVENIDA BRASIL', "
                   "'01430000', '|AVENIDA|BRASIL|SAO|PAULO|SP|')"),
};

const QStringList kBaseAntiga = {
    QStringLiteral("create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))"),
    QStringLiteral("create table BAIRROS (LOCALIDADE integer, CODIGO integer, NOME varchar(60))"),
    QStringLiteral("create table TIPO (CODIGO integer, ABREV varchar(20))"),
    QStringLiteral("create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, "
                   "CODIGO_BAIRRO_INI integer, CODIGO_BAIRRO_FIM integer, CODIGO_TIPO integer)"),
    QStringLiteral("insert into LOCALIDADES values (1, 'Sao Jose dos Pinhais', 'PR')"),
    QStringLiteral("insert into LOCALIDADES values (2, 'Goiania', 'GO')"),
    QStringLiteral("insert into BAIRROS values (1, 3, 'Afonso Pena')"),
    QStringLiteral("insert into BAIRROS values (2, 1, 'Setor Oeste')"),
    QStringLiteral("insert into TIPO values (1, 'R')"),
    QStringLiteral("insert into MAIN values ('83045000', 'Rui Barbosa', 1, 2, 1, 1)"),
    QStringLiteral("insert into MAIN values ('74110010', 'Rua 1', 2, 1, 0, 1)"),
};

class ConsultaCepTest : public ::testing::Test {
protected:
    void SetUp() override { nx::test::useInstallFolder(); }
    void TearDown() override
    {
        // The next test's layout is asked again by a new connection.
        delete TBaseDadosCEP::BD();
        FBanco.reset();
    }

    void abrirBase(const QStringList &pComandos)
    {
        nx::test::TempDatabase::Options options;
        options.fileName = QStringLiteral("cep.fdb");
        options.afterCreate = [pComandos](nx::fb::Attachment &att) { nx::test::execute(att, pComandos); };
        FBanco = std::make_unique<nx::test::TempDatabase>(options);
        TConexao c;
        c.Alias = FBanco->path();
        c.User = QStringLiteral("SYSDBA");
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(c));
    }

    // The CEPs the search finds, in its order.
    static QStringList ceps(TCns_CEP &pConsulta)
    {
        pConsulta.Abrir();
        QStringList r;
        TAbsDataSetPaginado *d = pConsulta.DtSet();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(QStringLiteral("CEP"))->AsString();
        pConsulta.Fechar();
        return r;
    }

    std::unique_ptr<nx::test::TempDatabase> FBanco;
};

} // namespace

TEST_F(ConsultaCepTest, TheFreeKeyFindsRowsHoldingEveryWordAndTheOtherFiltersNarrow)
{
    abrirBase(kBaseNova);
    auto consulta = makeUnique<TCns_CEP>(nullptr);
    struct Caso {
        const char *nome;
        const char *chave, *logradouro, *cidade, *uf;
        QStringList esperados; // in order
    };
    const Caso casos[] = {
        {"nothing set lists everything", "", "", "", "", {"01001000", "01430000", "87013000", "94010000"}},
        {"commas and blanks hold no words", " , ,, ", "", "", "", {"01001000", "01430000", "87013000", "94010000"}},
        {"two words must both occur", "brasil, maringa", "", "", "", {"87013000"}},
        {"one word", "BRASIL", "", "", "", {"01430000", "87013000"}},
        {"an apostrophe is text", "D'AVILA", "", "", "", {"94010000"}},
        {"an apostrophe cannot end the text", "x' or '1'='1", "", "", "", {}},
        {"street contains, city begins, state equals", "", "BRASIL", "SAO", "SP", {"01430000"}},
        {"state alone", "", "", "", "PR", {"87013000"}},
    };
    for (const Caso &c : casos) {
        consulta->ChaveConsulta = QString::fromUtf8(c.chave);
        consulta->Logradouro = QString::fromUtf8(c.logradouro);
        consulta->Cidade = QString::fromUtf8(c.cidade);
        consulta->UF = QString::fromUtf8(c.uf);
        EXPECT_EQ(ceps(*consulta), c.esperados) << c.nome;
        // The filters are consumed by the search.
        EXPECT_TRUE(consulta->ChaveConsulta.isEmpty() && consulta->UF.isEmpty() && consulta->Cidade.isEmpty()
                    && consulta->Logradouro.isEmpty())
            << c.nome;
    }
    consulta->ChaveConsulta = QStringLiteral("brasil");
    EXPECT_TRUE(consulta->RetornaSQL().contains(QStringLiteral(") CONSULTA,")));
    consulta->ChaveConsulta = QStringLiteral(" , ");
    EXPECT_FALSE(consulta->RetornaSQL().contains(QStringLiteral("CONSULTA,")));
    EXPECT_FALSE(consulta->RetornaSQL().contains(QStringLiteral("where")));
}

TEST_F(ConsultaCepTest, TheOlderLayoutSearchesByStreetCityAndState)
{
    abrirBase(kBaseAntiga);
    auto consulta = makeUnique<TCns_CEP>(nullptr);
    consulta->Logradouro = QStringLiteral("Rui");
    EXPECT_EQ(ceps(*consulta), QStringList{QStringLiteral("83045000")});
    consulta->UF = QStringLiteral("GO");
    consulta->Cidade = QStringLiteral("Goi");
    consulta->ChaveConsulta = QStringLiteral("Rui"); // not used by this layout
    consulta->Abrir();
    ASSERT_EQ(consulta->DtSet()->RecordCount(), 1);
    EXPECT_EQ(consulta->DtSet()->FieldByName(QStringLiteral("BAIRRO"))->AsString(), QStringLiteral("Setor Oeste"));
    EXPECT_EQ(consulta->DtSet()->FieldByName(QStringLiteral("LOGRADOURO_COMPLETO"))->AsString(), QStringLiteral("Rua 1"));
}

TEST_F(ConsultaCepTest, TheDialogGivesTheChosenCepBackAndNothingWhenLeftEmpty)
{
    abrirBase(kBaseNova);
    const auto noDialogo = [](std::function<void(TfCns_CEP *)> pPasso) {
        QTimer::singleShot(0, [pPasso] {
            auto *d = qobject_cast<TfCns_CEP *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            pPasso(d);
        });
    };

    noDialogo([](TfCns_CEP *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Consulta CEP - (ESC) para sair"));
        EXPECT_EQ(d->Grp_Simplificada->title(), QStringLiteral("- Pesquisa Simplificada"));
        EXPECT_EQ(d->Grp_Avancada->title(), QStringLiteral("+ Pesquisa Avançada"));
        d->Edt_Consulta->setText(QStringLiteral("nada, disso"));
        d->PesquisarSimplificada();
        // Enter on an empty result does not close.
        d->Grd_Cep->setFocus();
        QTest::keyClick(d->Grd_Cep, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(TCns_CepLogradouro::Consulta(), QString());

    noDialogo([](TfCns_CEP *d) {
        d->Grp_Avancada->setAberto(true);
        EXPECT_FALSE(d->Grp_Simplificada->Aberto());
        d->Cmb_UF->setCurrentText(QStringLiteral("PR"));
        d->PesquisarAvancada();
        QTest::keyClick(d->Grd_Cep, Qt::Key_Return);
    });
    EXPECT_EQ(TCns_CepLogradouro::Consulta(), QStringLiteral("87013000"));

    noDialogo([](TfCns_CEP *d) {
        d->Edt_Consulta->setText(QStringLiteral("brasil"));
        d->PesquisarSimplificada();
        // A second search with blank edits lists without restriction.
        d->LimparPesquisa(true);
        d->PesquisarSimplificada();
        EXPECT_EQ(d->Consulta()->DtSet()->RecordCount(), 4);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(TCns_CepLogradouro::Consulta(), QString());
}

namespace {

// A party's billing address filled from its CEP through the program's own
// lookups: the postal-code database, then the postal service's web API.
class EnderecoCepTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        THttpCliente::ArquivoCA() = teste::Certificado::Servidor().Arquivo;
        nx::IniFile ini(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8);
        ini.WriteString(QStringLiteral("CEP_CORREIOS"), QStringLiteral("URL"), FServidor.Base() + QStringLiteral("/api/"));
        ini.WriteString(QStringLiteral("CEP_CORREIOS"), QStringLiteral("CREDENCIAL"), QStringLiteral("dTpz"));
        ini.WriteString(QStringLiteral("CEP_CORREIOS"), QStringLiteral("CONTRATO"), QStringLiteral("9912345678"));
        FServidor.Responder([](const teste::RequisicaoHttp &r) {
            if (r.Caminho.endsWith(QLatin1String("/contrato")))
                return teste::RespostaHttp::Json(201, R"({"token":"tk"})");
            if (r.Caminho.endsWith(QLatin1String("/99999999")))
                return teste::RespostaHttp::Json(200, R"({"tipoLogradouro":"Rua","nomeLogradouro":"Nova",)"
                                                      R"("bairro":"Jardim","localidade":"Maringá","uf":"PR"})");
            return teste::RespostaHttp::Json(404, "{}");
        });
        nx::test::TempDatabase::Options options;
        options.fileName = QStringLiteral("cep.fdb");
        options.afterCreate = [](nx::fb::Attachment &att) { nx::test::execute(att, kBaseNova); };
        FCep = std::make_unique<nx::test::TempDatabase>(options);
        TConexao c;
        c.Alias = FCep->path();
        c.User = QStringLiteral("SYSDBA");
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(c));
    }
    void TearDown() override
    {
        THttpCliente::ArquivoCA().clear();
        delete TBaseDadosCEP::BD();
        FCep.reset();
        nx::test::DefaultConnectionTest::TearDown();
    }

    // The billing address of a new party after typing pCep.
    TEndereco preencher(const QString &pCep)
    {
        auto cadastro = makeUnique<TCad_Cadastro>(Banco());
        auto *endereco = make<TCad_CadastroEnderecoFaturamento>(cadastro.get());
        cadastro->LoadFromDBChildrens({0});
        cadastro->Incluir();
        endereco->Incluir();
        endereco->Campo(QStringLiteral("CEP"))->setAsString(pCep);
        endereco->ColocaCep();
        TEndereco e;
        e.Tipo = endereco->Campo(QStringLiteral("TIPO"))->AsString();
        e.Endereco = endereco->Campo(QStringLiteral("LOGRADOURO"))->AsString();
        e.Bairro = endereco->Campo(QStringLiteral("BAIRRO"))->AsString();
        e.Cidade = endereco->Campo(QStringLiteral("CIDADE"))->AsString();
        e.UF = endereco->Campo(QStringLiteral("UF"))->AsString();
        endereco->Cancelar();
        cadastro->Cancelar();
        return e;
    }

    teste::ServidorHttp FServidor{&teste::Certificado::Servidor()};
    std::unique_ptr<nx::test::TempDatabase> FCep;
};

} // namespace

TEST_F(EnderecoCepTest, TheDatabaseAnswersFirstAndTheWebServiceWhatItDoesNotKnow)
{
    const TEndereco local = preencher(QStringLiteral("87013-000"));
    EXPECT_EQ(local.Endereco, QStringLiteral("BRASIL"));
    EXPECT_EQ(local.Cidade, QStringLiteral("MARINGA"));
    EXPECT_TRUE(FServidor.Requisicoes().isEmpty());

    const TEndereco web = preencher(QStringLiteral("99999-999"));
    EXPECT_EQ(web.Tipo, QStringLiteral("RUA"));
    EXPECT_EQ(web.Endereco, QStringLiteral("NOVA"));
    EXPECT_EQ(web.Bairro, QStringLiteral("JARDIM"));
    EXPECT_EQ(web.Cidade, QStringLiteral("MARINGA"));
    EXPECT_EQ(web.UF, QStringLiteral("PR"));
    EXPECT_EQ(FServidor.Em(QStringLiteral("/api/cep/v2/enderecos/")).size(), 1);

    // Known by neither: nothing is filled.
    EXPECT_TRUE(preencher(QStringLiteral("11111111")).Endereco.isEmpty());
}

TEST_F(EnderecoCepTest, LeavingTheCepOfTheCompletionDialogFillsTheAddress)
{
    TfCad_CadastroAlterar dialogo;
    dialogo.Cadastro()->LoadFromDBChildrens({0});
    dialogo.Cadastro()->Incluir();
    dialogo.EndFaturamento()->Incluir();
    auto *cep = qobject_cast<nx::widgets::DBEdit *>(dialogo.Controle(QStringLiteral("CEP")));
    ASSERT_NE(cep, nullptr);
    dialogo.EndFaturamento()->Campo(QStringLiteral("CEP"))->setAsString(QStringLiteral("87013000"));
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(cep, &saida);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogo.EndFaturamento()->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("BRASIL"));
    EXPECT_EQ(dialogo.EndFaturamento()->Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("PR"));
    dialogo.EndFaturamento()->Cancelar();
    dialogo.Cadastro()->Cancelar();
}
