#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/BaseSistema.h"
#include "data/BaseSistemaDinamica.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"
#include "platform/firebird/Value.h"

#include <QBuffer>
#include <QImage>

using namespace nx::test;

namespace {

class TPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("PEDIDO");
        Def().Generator = QStringLiteral("GEN_PEDIDO");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select * from PEDIDO where ID = ?");
        TBaseSistema::CreateBefore();
    }
};

class TCamposAdicionaisPedido : public TBaseSistemaDinamica {
public:
    using TBaseSistemaDinamica::TBaseSistemaDinamica;
    QString Tabela = QStringLiteral("SYS_VALORES_ADICIONAIS");

protected:
    void DefineTabela() override
    {
        FTable = Tabela;
        FGenerator = QStringLiteral("GEN_SYS_VALORES_ADICIONAIS");
        FFieldKeyMaster = QStringLiteral("ID");
        FFieldKeyDetail = QStringLiteral("FK_PEDIDO");
        FSQL_Campos = QStringLiteral("select * from SYS_CAMPOS_ADICIONAIS where CATEGORIA = 1 order by ORDEM, ID");
        FSQL_Valores = QStringLiteral("select * from SYS_VALORES_ADICIONAIS where FK_PEDIDO = ? order by ID");
        FValue_UUID = QStringLiteral("UUID");
        FValue_Campo = QStringLiteral("CAMPO");
        FValue_Valor = QStringLiteral("VALOR");
        FField_UUID = QStringLiteral("UUID");
        FField_Descricao = QStringLiteral("CAMPO_DESCRICAO");
        FField_Enumerado = QStringLiteral("D_ENUMERADO_VALOR");
        FField_Tipo = QStringLiteral("TIPO");
        FField_Obrigatorio = QStringLiteral("CAMPO_OBRIGATORIO");
        FField_Largura = QStringLiteral("LARGURA");
        FField_LarguraTipo = QStringLiteral("LARGURA_TIPO");
        FField_CadastroTipo = QStringLiteral("CADASTRO_TIPO");
        FField_ValorPadrao = QStringLiteral("VALOR_PADRAO");
    }
};

class BaseSistemaDinamicaTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        T_ControleTBaseRegistro::INICIALIZAR();
        executarDeFora({
            QStringLiteral("create table PEDIDO (ID integer not null primary key, CLIENTE varchar(40))"),
            QStringLiteral("create generator GEN_PEDIDO"),
            QStringLiteral("create table SYS_CAMPOS_ADICIONAIS (ID integer not null primary key, CATEGORIA integer, "
                           "ORDEM integer, UUID varchar(40), CAMPO_DESCRICAO varchar(60), TIPO integer, "
                           "D_ENUMERADO_VALOR varchar(200), CAMPO_OBRIGATORIO integer, LARGURA integer, "
                           "LARGURA_TIPO integer, CADASTRO_TIPO integer, VALOR_PADRAO integer)"),
            QStringLiteral("create table SYS_VALORES_ADICIONAIS (ID integer not null primary key, FK_PEDIDO integer, "
                           "UUID varchar(40), CAMPO varchar(60), VALOR varchar(500), VALOR_BLOB blob)"),
            QStringLiteral("create generator GEN_SYS_VALORES_ADICIONAIS"),
            QStringLiteral("set generator GEN_SYS_VALORES_ADICIONAIS to 500"),
            campo(1, "C_QTDE", "Quantidade", 1, "null", "null"),
            campo(2, "C_OBS", "Observação", 2, "null", "null"),
            campo(3, "C_ATIVO", "Ativo", 4, "null", "1"),
            campo(4, "C_BLOQ", "Bloqueado", 4, "null", "0"),
            campo(5, "C_DATA", "Entrega", 3, "null", "null"),
            campo(6, "C_IMG", "Foto", 8, "null", "null"),
        });
    }
    void TearDown() override
    {
        T_ControleTBaseRegistro::FINALIZAR();
        DataTest::TearDown();
    }
    static QString campo(int pOrdem, const char *pUUID, const char *pDescricao, int pTipo, const char *pObrigatorio,
                         const char *pPadrao)
    {
        return QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS values (%1, 1, %1, '%2', '%3', %4, '', %5, null, "
                              "null, null, %6)")
            .arg(pOrdem)
            .arg(QLatin1String(pUUID), QString::fromUtf8(pDescricao))
            .arg(pTipo)
            .arg(QLatin1String(pObrigatorio), QLatin1String(pPadrao));
    }
    QString valores()
    {
        return deFora(QStringLiteral("select list(ID || ':' || FK_PEDIDO || ':' || UUID || '=' || coalesce(VALOR, "
                                     "'<null>'), ' ') from (select * from SYS_VALORES_ADICIONAIS where UUID <> 'C_IMG' "
                                     "order by ID)"))
            .toString();
    }
    nx::db::Field *f(TCamposAdicionaisPedido *d, const char *nome) { return d->DtSet()->FieldByName(QLatin1String(nome)); }
};

} // namespace

TEST_F(BaseSistemaDinamicaTest, ExtraFieldsRoundTripWithTheirOwner)
{
    auto pedido = makeUnique<TPedido>(FDb.get());
    auto *extras = make<TCamposAdicionaisPedido>(pedido.get());
    ASSERT_EQ(extras->Config().size(), 6);
    EXPECT_EQ(extras->GetConfig(QStringLiteral("C_OBS"))->FLargura, 150);
    EXPECT_EQ(extras->GetConfig(QStringLiteral("C_OBS"))->FDescricao, QStringLiteral("Observação"));
    EXPECT_EQ(f(extras, "C_QTDE")->DisplayFormat(), QStringLiteral(",0.00"));

    pedido->Incluir();
    pedido->Campo(QStringLiteral("CLIENTE"))->setAsString(QStringLiteral("Ana"));
    EXPECT_EQ(f(extras, "C_ATIVO")->AsString(), QStringLiteral("S")); // default of a new row
    f(extras, "C_QTDE")->setAsFloat(12.5);
    f(extras, "C_OBS")->setAsString(QStringLiteral("entregar à tarde"));
    f(extras, "C_DATA")->setAsDate(QDate(2025, 3, 5));
    f(extras, "C_BLOQ")->Clear();
    pedido->Gravar();
    EXPECT_EQ(f(extras, "C_BLOQ")->AsString(), QStringLiteral("N")); // an empty yes/no takes its default
    pedido->SendToDB();
    EXPECT_EQ(valores(), QStringLiteral("501:1:C_QTDE=12,5 502:1:C_OBS=entregar à tarde 503:1:C_ATIVO=S "
                                        "504:1:C_BLOQ=N 505:1:C_DATA=05/03/2025"));

    // Saved again without a reload: the rows are updated, not repeated.
    pedido->Editar();
    f(extras, "C_OBS")->setAsString(QStringLiteral("manhã"));
    pedido->Gravar();
    pedido->SendToDB();
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from SYS_VALORES_ADICIONAIS")).toInt(), 6);
    EXPECT_EQ(deFora(QStringLiteral("select VALOR from SYS_VALORES_ADICIONAIS where ID = 502")).toString(),
              QStringLiteral("manhã"));

    auto outro = makeUnique<TPedido>(FDb.get());
    auto *lidos = make<TCamposAdicionaisPedido>(outro.get());
    outro->LoadFromDB({1});
    lidos->LoadFromDB({1});
    EXPECT_EQ(f(lidos, "C_QTDE")->AsFloat(), 12.5);
    EXPECT_EQ(f(lidos, "C_OBS")->AsString(), QStringLiteral("manhã"));
    EXPECT_EQ(f(lidos, "C_DATA")->AsDate(), QDate(2025, 3, 5));
    EXPECT_EQ(f(lidos, "C_ATIVO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(f(lidos, "C_OBS")->Tag(), 502);
    EXPECT_EQ(lidos->DtSet()->RecordCount(), 1);
    lidos->LoadFromDB({0});
    EXPECT_TRUE(lidos->DtSet()->IsEmpty());
}

TEST_F(BaseSistemaDinamicaTest, RequiredRulesAndConversions)
{
    executarDeFora({QStringLiteral("update SYS_CAMPOS_ADICIONAIS set CAMPO_OBRIGATORIO = 2 where UUID in ('C_QTDE', "
                                   "'C_OBS')")});
    auto pedido = makeUnique<TPedido>(FDb.get());
    auto *extras = make<TCamposAdicionaisPedido>(pedido.get());
    pedido->Incluir();
    f(extras, "C_QTDE")->setAsFloat(0);
    f(extras, "C_OBS")->setAsString(QStringLiteral("abcd"));
    try {
        pedido->Gravar();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Campo Quantidade deve ser preenchido com valor maior que zero!"));
    }
    extras->Editar();
    f(extras, "C_QTDE")->setAsFloat(1);
    f(extras, "C_OBS")->setAsString(QStringLiteral("abc"));
    try {
        extras->Gravar();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Campo Observação deve ser preenchido com mais de três caracteres!"));
    }
    extras->FValidaObrigatorio = false;
    extras->Gravar();

    // An owner without a key writes nothing.
    extras->SendToDB();
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from SYS_VALORES_ADICIONAIS")).toInt(), 0);
}

TEST_F(BaseSistemaDinamicaTest, ImagesMustBePictures)
{
    auto pedido = makeUnique<TPedido>(FDb.get());
    auto *extras = make<TCamposAdicionaisPedido>(pedido.get());
    pedido->Incluir();
    try {
        f(extras, "C_IMG")->setAsBytes(QByteArray("isto nao e uma imagem"));
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Imagem Inválida!"));
    }
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    f(extras, "C_IMG")->setAsBytes(png);
    const QImage bitmap = QImage::fromData(f(extras, "C_IMGBITMAP")->AsBytes(), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(4, 3));
}

TEST_F(BaseSistemaDinamicaTest, DefinitionErrors)
{
    auto pedido = makeUnique<TPedido>(FDb.get());
    struct TSemTabela : TCamposAdicionaisPedido {
        explicit TSemTabela(QObject *o) : TCamposAdicionaisPedido(o) { Tabela.clear(); }
    };
    try {
        make<TSemTabela>(pedido.get());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo FTable não definido em TBaseSistemaDinamica!"));
    }
    QObject semBase;
    EXPECT_THROW(make<TCamposAdicionaisPedido>(&semBase, FDb.get()), TExceptionErroInterno);
    executarDeFora({QStringLiteral("update SYS_CAMPOS_ADICIONAIS set TIPO = 11 where ORDEM = 1")});
    EXPECT_THROW(make<TCamposAdicionaisPedido>(pedido.get()), TExceptionValidacao);
}
