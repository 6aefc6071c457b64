// The system parameters row through its business object on a migrated
// database: loading with descriptions, editing with the rules, refused
// posts and saving.

#include "support/DatabaseFixtures.h"

#include "config/Cfg_Parametro.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>

namespace {

class Cfg_ParametroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        base.Executar({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_TRANSPORTADORA, STATUS) "
                           "values (1, 'Loja Centro', 'S', 'N', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_TRANSPORTADORA, STATUS) "
                           "values (2, 'Rápido Fretes', 'N', 'S', 0)"),
            QStringLiteral("insert into EMAIL (ID, EMAIL) values (4, 'suporte@loja.com.br')"),
            QStringLiteral("insert into OS_SITUACAO (ID, DESCRICAO, OS_STATUS) values (5, 'Aberta', 0)"),
            QStringLiteral("insert into PEDIDO_SITUACAO (ID, DESCRICAO) values (6, 'Conferido')"),
            QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (7, 'Encomenda', 26)"),
            QStringLiteral("update PARAMETROS set FK_EMPRESA = 1, FK_EMAIL_PADRAO_SUPORTE = 4, "
                           "OS_FK_OS_SITUACAO_ABERTO = 5, FK_CONFPED_SITUACAO_ERRO = 6, CB_PESOTOTAL = '8,12', "
                           "CB_VALORTOTAL = null, PDV_TROCA_TIPO = 0, GERA_CREDITO_DEVOLUCAO_VENDA = 'S', "
                           "ENVIADO = 'S' where ID = 1"),
        });
        par = makeUnique<TCfg_Parametro>(TBaseDadosPadrao::BD());
        par->LoadFromDB({1});
    }
    void TearDown() override
    {
        par.reset();
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
    }

    nx::db::Field *f(const char *pNome) { return par->Campo(QString::fromLatin1(pNome)); }
    // The message of the refused post, empty when it went through.
    QString gravar()
    {
        try {
            par->Gravar();
            return {};
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
    }
    QString noBanco(const char *pColuna)
    {
        return base.Consultar(QStringLiteral("select %1 from PARAMETROS where ID = 1").arg(QLatin1String(pColuna)))
            .toString();
    }

    nx::test::DataLayerDatabase base;
    std::unique_ptr<TCfg_Parametro> par;
};

TEST_F(Cfg_ParametroTest, LoadsTheRowWithDescriptionsBarcodeHalvesAndTexts)
{
    ASSERT_EQ(par->DtSet()->RecordCount(), 1);
    const struct {
        const char *campo;
        const char *valor;
    } esperados[] = {
        {"LKP_NOME_EMPRESA", "Loja Centro"},
        {"LKP_EMAIL_PADRAO_SUPORTE", "suporte@loja.com.br"},
        {"LKP_OS_SITUACAO_ABERTO", "Aberta"},
        {"LKP_SituacaoErro", "Conferido"},
        {"LKP_TRANSPORTADORA", ""},
        {"CB_PESO_INI", "8"},
        {"CB_PESO_FIM", "12"},
        {"CB_VALOR_INI", "0"},
        {"CB_VALOR_FIM", "0"},
    };
    for (const auto &e : esperados)
        EXPECT_EQ(f(e.campo)->AsString(), QString::fromUtf8(e.valor)) << e.campo;
    // Coded columns show their texts and take them back.
    EXPECT_EQ(f("PDV_TROCA_TIPO")->DisplayText(), QStringLiteral("Completa"));
    par->Editar();
    f("UTILIZA_NRO_FICHA")->setText(QStringLiteral("Sim, Com comando específico para abrir ficha"));
    EXPECT_EQ(f("UTILIZA_NRO_FICHA")->AsInteger(), 1);
    par->Cancelar();
    EXPECT_EQ(par->DtSet()->RegStatus(), RegSt_Browsing);
}

TEST_F(Cfg_ParametroTest, EditingRunsTheRulesAndTheLookupsAndSavesTheRow)
{
    par->Editar();
    f("PDV_TROCA_TIPO")->setAsInteger(1);
    EXPECT_EQ(f("GERA_CREDITO_DEVOLUCAO_VENDA")->AsString(), QStringLiteral("N"));
    f("TAXA_SERVICO")->setAsInteger(-10);
    EXPECT_EQ(f("TAXA_SERVICO")->AsInteger(), 10);
    // A key column fetches its description under the lookup's condition.
    f("FK_TRANSPORTADORA")->setAsInteger(2);
    EXPECT_EQ(f("LKP_TRANSPORTADORA")->AsString(), QStringLiteral("Rápido Fretes"));
    f("CB_VALOR_INI")->setAsInteger(3);
    f("CB_VALOR_FIM")->setAsInteger(9);
    ASSERT_EQ(gravar(), QString());
    par->SendToDB();

    EXPECT_EQ(noBanco("PDV_TROCA_TIPO"), QStringLiteral("1"));
    EXPECT_EQ(noBanco("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("N"));
    EXPECT_EQ(noBanco("FK_TRANSPORTADORA"), QStringLiteral("2"));
    EXPECT_EQ(noBanco("CB_VALORTOTAL"), QStringLiteral("3,9"));
    EXPECT_EQ(noBanco("CB_PESOTOTAL"), QStringLiteral("8,12"));
    EXPECT_EQ(noBanco("ENVIADO"), QStringLiteral("N"));
    EXPECT_EQ(base.Consultar(QStringLiteral("select TAXA_SERVICO from PARAMETROS where ID = 1")).toDouble(), 10.0);
}

TEST_F(Cfg_ParametroTest, AnInconsistentRowIsRefusedAndNothingIsSent)
{
    par->Editar();
    f("FK_TIPO_PEDIDO_ENCOMENDA")->setAsInteger(7);
    EXPECT_EQ(f("LKP_TPP_ENCOMENDA")->AsString(), QString()); // not a stock-out type: no description
    EXPECT_EQ(gravar(), QStringLiteral("O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"));
    EXPECT_EQ(par->DtSet()->State(), nx::db::dsEdit);
    f("FK_TIPO_PEDIDO_ENCOMENDA")->Clear();
    base.Executar({QStringLiteral("update CADASTRO set STATUS = 2 where ID = 1")});
    EXPECT_EQ(gravar(), QStringLiteral("Empresa padrão selecionada está inativa!"));
    par->Cancelar();
    par->SendToDB();
    EXPECT_EQ(noBanco("ENVIADO"), QStringLiteral("S"));
    EXPECT_EQ(noBanco("FK_TIPO_PEDIDO_ENCOMENDA"), QString());
}

TEST_F(Cfg_ParametroTest, ANewRowStartsWithTheDefaults)
{
    par->Incluir();
    EXPECT_EQ(f("PDV_TROCA_TIPO")->AsInteger(), 0);
    EXPECT_EQ(f("UTILIZA_NRO_FICHA")->AsInteger(), 0);
    EXPECT_EQ(f("CONTROLE_CAIXA")->DisplayText(), QStringLiteral("Não"));
    par->Cancelar();
}

QString salvarImagem(const QTemporaryDir &pPasta, const QString &pNome, int pLargura, int pAltura)
{
    QImage img(pLargura, pAltura, QImage::Format_RGB32);
    img.fill(QColor(0x33, 0x66, 0x99));
    const QString caminho = pPasta.filePath(pNome);
    img.save(caminho);
    return caminho;
}

// The format and size of a picture held in a blob.
QPair<QByteArray, QSize> formatoDe(QByteArray pDados)
{
    QBuffer buffer(&pDados);
    QImageReader leitor(&buffer);
    return {leitor.format(), leitor.size()};
}

TEST_F(Cfg_ParametroTest, PictureFilesGoIntoTheirColumnsAndOtherFilesAreRefused)
{
    QTemporaryDir pasta;
    struct Caso {
        std::function<void(TCfg_Parametro &, const QString &)> carregar;
        QString arquivo;
        const char *coluna;
        QByteArray formato;
        QSize tamanho;
    } casos[] = {
        {[](TCfg_Parametro &p, const QString &a) { p.CarregaImagemLogo(a); },
         salvarImagem(pasta, QStringLiteral("logo.jpg"), 1600, 1200), "LOGO", "jpeg", {800, 600}},
        {[](TCfg_Parametro &p, const QString &a) { p.CarregaImagemPrefeitura(a); },
         salvarImagem(pasta, QStringLiteral("prefeitura.png"), 200, 100), "LOGO_NFSE", "jpeg", {200, 100}},
        {[](TCfg_Parametro &p, const QString &a) { p.CarregaImagemBanner(a); },
         salvarImagem(pasta, QStringLiteral("banner.bmp"), 900, 120), "LOGO_BANNER", "jpeg", {900, 120}},
    };
    par->Editar();
    for (const Caso &c : casos)
        c.carregar(*par, c.arquivo);
    // A text file named as a picture changes nothing and names itself.
    QFile texto(pasta.filePath(QStringLiteral("leiame.png")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("apenas texto");
    texto.close();
    for (const auto &carregar : {casos[0].carregar, casos[1].carregar}) {
        try {
            carregar(*par, texto.fileName());
            ADD_FAILURE() << "a text file was stored";
        } catch (const TExceptionValidacao &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"leiame.png\""))) << e.message().toStdString();
        }
    }
    ASSERT_EQ(gravar(), QString());
    par->SendToDB();
    for (const Caso &c : casos) {
        const auto [formato, tamanho] =
            formatoDe(base.Consultar(QStringLiteral("select %1 from PARAMETROS where ID = 1").arg(QLatin1String(c.coluna))).toBytes());
        EXPECT_EQ(formato, c.formato) << c.coluna;
        EXPECT_EQ(tamanho, c.tamanho) << c.coluna;
    }
}

} // namespace
