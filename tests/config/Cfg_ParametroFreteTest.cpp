// A company's freight configuration as a tree of business objects on a
// migrated database: parameter row, carriers and their services.

#include "support/DatabaseFixtures.h"

#include "config/Cfg_ParametroFrete.h"
#include "config/Cfg_ParametroFreteRegras.h"
#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

struct Arvore {
    std::unique_ptr<TCfg_ParametroFrete> parametro;
    TCfg_ParametroFreteTransporte *transportes = nullptr;
    TCfg_ParametroFreteTransporteServico *servicos = nullptr;

    explicit Arvore(TAbsDataBase *pDb)
        : parametro(makeUnique<TCfg_ParametroFrete>(pDb)),
          transportes(make<TCfg_ParametroFreteTransporte>(parametro.get())),
          servicos(make<TCfg_ParametroFreteTransporteServico>(transportes))
    {
    }
};

void set(TBaseSistema &pObj, const char *pCampo, const QString &pTexto)
{
    pObj.Campo(QLatin1String(pCampo))->setAsString(pTexto);
}

// The message of the refused post, empty when it went through.
QString gravar(TBaseSistema &pObj)
{
    try {
        pObj.Gravar();
        return {};
    } catch (const TExceptionValidacao &e) {
        return e.message();
    }
}

class Cfg_ParametroFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        base.Executar({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_TRANSPORTADORA) "
                           "values (1, 'Loja Centro Ltda', 'Loja Centro', 'S', 'N')"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_TRANSPORTADORA) "
                           "values (2, 'Correios', 'ECT', 'N', 'S')"),
            QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
                           "values (10, 3, 'Etiqueta 10x15', 35)"),
        });
    }
    void TearDown() override
    {
        TCfg_ParametroFreteRegras::AbrirGeradorLayout() = nullptr;
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
    }
    int contar(const char *pTabela)
    {
        return base.Consultar(QStringLiteral("select count(*) from %1").arg(QLatin1String(pTabela))).toInt();
    }

    nx::test::DataLayerDatabase base;
};

TEST_F(Cfg_ParametroFreteTest, ATreeIsValidatedSavedAndLoadedBack)
{
    QVariant id;
    {
        Arvore a(TBaseDadosPadrao::BD());
        a.parametro->Incluir();
        EXPECT_EQ(gravar(*a.parametro), QStringLiteral("Selecione a empresa!"));
        a.parametro->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(1);
        EXPECT_EQ(a.parametro->Campo(QStringLiteral("LKP_EMPRESA"))->AsString(), QStringLiteral("Loja Centro"));
        a.parametro->Campo(QStringLiteral("FRETE_GERACAO"))->setText(QStringLiteral("Baixa do Pedido"));
        ASSERT_EQ(gravar(*a.parametro), QString());

        a.transportes->Incluir();
        // The defaults of a new carrier, shown as texts.
        EXPECT_EQ(a.transportes->Campo(QStringLiteral("MAO_PROPRIA"))->DisplayText(), QStringLiteral("Não"));
        EXPECT_EQ(a.transportes->Campo(QStringLiteral("MODO"))->DisplayText(), QStringLiteral("Ambos"));
        EXPECT_EQ(gravar(*a.transportes), QStringLiteral("Digite a descrição!"));
        set(*a.transportes, "DESCRICAO", QStringLiteral("Correios contrato"));
        a.transportes->Campo(QStringLiteral("TIPO"))->setText(QStringLiteral("Intelipost"));
        EXPECT_EQ(gravar(*a.transportes), QStringLiteral("Digite a API-KEY!"));
        set(*a.transportes, "API_KEY_INTELIPOST", QStringLiteral("k-123"));
        a.transportes->Campo(QStringLiteral("FK_TRANSPORTADORA"))->setAsInteger(2);
        EXPECT_EQ(a.transportes->Campo(QStringLiteral("LKP_TRANSPORTADORA"))->AsString(), QStringLiteral("ECT"));
        ASSERT_EQ(gravar(*a.transportes), QString());

        a.servicos->Incluir();
        set(*a.servicos, "COD_SERVICO", QStringLiteral("  "));
        EXPECT_EQ(gravar(*a.servicos), QStringLiteral("Digite o código do serviço!"));
        set(*a.servicos, "COD_SERVICO", QStringLiteral("03220"));
        set(*a.servicos, "SERVICO", QStringLiteral("SEDEX"));
        ASSERT_EQ(gravar(*a.servicos), QString());

        a.parametro->SendToDB();
        id = a.parametro->Campo(QStringLiteral("ID"))->AsVariant();
    }
    EXPECT_EQ(contar("PARAMETROS_FRETE_SERVICO"), 1);

    Arvore b(TBaseDadosPadrao::BD());
    b.parametro->LoadFromDBChildrens({id});
    EXPECT_EQ(b.parametro->Campo(QStringLiteral("FRETE_GERACAO"))->AsInteger(), 2);
    EXPECT_EQ(b.parametro->Campo(QStringLiteral("LKP_EMPRESA"))->AsString(), QStringLiteral("Loja Centro"));
    ASSERT_EQ(b.transportes->DtSet()->RecordCount(), 1);
    EXPECT_EQ(b.transportes->Campo(QStringLiteral("TIPO"))->DisplayText(), QStringLiteral("Intelipost"));
    EXPECT_EQ(b.transportes->Campo(QStringLiteral("UTILIZA_SEGURO"))->AsInteger(), 1);
    EXPECT_EQ(b.transportes->Campo(QStringLiteral("LKP_TRANSPORTADORA"))->AsString(), QStringLiteral("ECT"));
    ASSERT_EQ(b.servicos->DtSet()->RecordCount(), 1);
    EXPECT_EQ(b.servicos->Campo(QStringLiteral("SERVICO"))->AsString(), QStringLiteral("SEDEX"));
    EXPECT_EQ(b.servicos->Campo(QStringLiteral("FK_PARAMETROS_FRETE_TRANSP"))->AsVariant(),
              b.transportes->Campo(QStringLiteral("ID"))->AsVariant());
}

TEST_F(Cfg_ParametroFreteTest, TheCarrierEditsItsLabelLayoutThroughACopyAndRevertsIt)
{
    QStringList aberto;
    TCfg_ParametroFreteRegras::AbrirGeradorLayout() = [&](const QString &d, int p, int m) {
        aberto << QStringLiteral("%1|%2|%3").arg(d).arg(p).arg(m);
    };
    Arvore a(TBaseDadosPadrao::BD());
    a.parametro->Incluir();
    a.parametro->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(1);
    a.parametro->Gravar();
    a.transportes->Incluir();
    a.transportes->Campo(QStringLiteral("FK_SIGEP_IMP_DINAMICO"))->setAsInteger(10);
    EXPECT_EQ(a.transportes->Campo(QStringLiteral("LKP_RDFrete"))->AsString(), QStringLiteral("Etiqueta 10x15"));

    a.transportes->EditarLayoutDinamico(QStringLiteral("FK_SIGEP_IMP_DINAMICO"));
    const int copia = a.transportes->Campo(QStringLiteral("FK_SIGEP_IMP_DINAMICO"))->AsInteger();
    EXPECT_LT(copia, 0);
    EXPECT_EQ(aberto, QStringList{QStringLiteral("** CUSTOMIZADO ** (10) Etiqueta 10x15|3|35")});

    a.transportes->ReverterLayoutCustom(QStringLiteral("FK_SIGEP_IMP_DINAMICO"));
    EXPECT_EQ(a.transportes->Campo(QStringLiteral("FK_SIGEP_IMP_DINAMICO"))->AsInteger(), 10);
    EXPECT_EQ(contar("SYS_RELATORIO_ITEM"), 1);
    a.parametro->Cancelar();
}

TEST_F(Cfg_ParametroFreteTest, TheLogoIsStoredReducedAndAFileThatIsNoPictureIsRefused)
{
    QTemporaryDir pasta;
    QImage img(1000, 1000, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString logo = pasta.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(img.save(logo));
    QVariant id;
    {
        Arvore a(TBaseDadosPadrao::BD());
        a.parametro->Incluir();
        a.parametro->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(1);
        EXPECT_THROW(a.parametro->CarregaImagemLogo(pasta.filePath(QStringLiteral("falta.png"))), TExceptionValidacao);
        a.parametro->CarregaImagemLogo(logo);
        ASSERT_EQ(gravar(*a.parametro), QString());
        a.parametro->SendToDB();
        id = a.parametro->Campo(QStringLiteral("ID"))->AsVariant();
    }
    QByteArray dados =
        base.Consultar(QStringLiteral("select LOGO from PARAMETROS_FRETE where ID = %1").arg(id.toInt())).toBytes();
    QBuffer buffer(&dados);
    QImageReader leitor(&buffer);
    EXPECT_EQ(leitor.format(), "png");
    EXPECT_EQ(leitor.size(), QSize(600, 600));
}

} // namespace
