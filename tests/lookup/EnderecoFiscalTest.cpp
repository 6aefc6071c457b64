// The invoice's pickup and delivery addresses and the freight labels on a
// database: the CEP and CNPJ/CPF as they are stored, the checks before a
// save in their order, the two kinds kept apart, and the label picture.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/PF_DataBase.h"
#include "lookup/registry/Cad_CadastroEnderecoFiscal.h"
#include "lookup/registry/Cad_FreteEtiqueta.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QImage>

namespace {

// The invoice the addresses hang on (the invoice's own object stands here).
class TNotaTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        Def().TableName = QStringLiteral("NOTA_FISCAL");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select * from NOTA_FISCAL where ID = :ID");
    }
};

class EnderecoFiscalTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from NOTA_FISCAL_ENDERECO"));
        Executar(QStringLiteral("update or insert into NOTA_FISCAL (ID, NRO_NOTA) values (1, 1)"));
        FNota = makeUnique<TNotaTeste>(Banco());
        FNota->LoadFromDB({1});
        Executar(QStringLiteral("delete from FRETE_ETIQUETA"));
        Executar(QStringLiteral("update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', 'BRASIL')"));
        Executar(QStringLiteral("update or insert into PAISES (ID, CODIGO, DESCRICAO) values (2496, '2496', 'ESTADOS UNIDOS')"));
        Executar(QStringLiteral("update or insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) "
                                "values (3550308, 'SP', 'SAO PAULO', 3550308)"));
    }

    void TearDown() override
    {
        FNota.reset();
        nx::test::DefaultConnectionTest::TearDown();
    }

    template <typename T>
    T *endereco()
    {
        return make<T>(FNota.get());
    }

    std::unique_ptr<TNotaTeste> FNota;

    static nx::db::Field *campo(TBaseSistema &b, const char *pNome) { return b.Campo(QString::fromLatin1(pNome)); }

    // An address that passes every check.
    static void preencher(TBaseSistema &e)
    {
        campo(e, "CEP")->setAsString(QStringLiteral("01310-100"));
        campo(e, "CNPJ_CPF")->setAsString(QStringLiteral("11222333000181"));
        campo(e, "LOGRADOURO")->setAsString(QStringLiteral("AV PAULISTA"));
        campo(e, "NUMERO")->setAsString(QStringLiteral("1000"));
        campo(e, "BAIRRO")->setAsString(QStringLiteral("BELA VISTA"));
        campo(e, "UF")->setAsString(QStringLiteral("SP"));
        campo(e, "FK_UF_MUNICIPIO_IBGE")->setAsInteger(3550308);
    }
};

TEST_F(EnderecoFiscalTest, CepAndDocumentAreStoredInTheirForm)
{
    struct Caso {
        const char *digitado;
        const char *guardado;
    };
    auto *e = endereco<TCad_FiscalEnderecoRetirada>();
    e->Incluir();
    for (const Caso &c : {Caso{"1234-567", "01234567"}, Caso{"01310-100", "01310100"}, Caso{"12.345-678", "12345678"},
                          Caso{"99", "00000099"}}) {
        campo(*e, "CEP")->setAsString(QString::fromLatin1(c.digitado));
        EXPECT_EQ(campo(*e, "CEP")->AsString(), QString::fromLatin1(c.guardado)) << c.digitado;
    }
    EXPECT_EQ(TCad_CadastroEnderecoFiscal::NormalizaCep(QStringLiteral("1234-567")), QStringLiteral("01234567"));
    campo(*e, "CNPJ_CPF")->setAsString(QStringLiteral("11222333000181"));
    EXPECT_EQ(campo(*e, "CNPJ_CPF")->AsString(), QStringLiteral("11.222.333/0001-81"));
    campo(*e, "CNPJ_CPF")->setAsString(QStringLiteral("  "));
    EXPECT_TRUE(campo(*e, "CNPJ_CPF")->IsNull());
    EXPECT_EQ(campo(*e, "TIPO_ENDERECO")->AsInteger(), int(EndFiscTp_Retirada));
    // Any state but abroad means Brazil; abroad empties the country.
    campo(*e, "UF")->setAsString(QStringLiteral("SP"));
    EXPECT_EQ(campo(*e, "FK_PAISES")->AsInteger(), 1058);
    campo(*e, "UF")->setAsString(QStringLiteral("EX"));
    EXPECT_TRUE(campo(*e, "FK_PAISES")->IsNull());
}

TEST_F(EnderecoFiscalTest, TheChecksBeforeSavingComeInTheirOrder)
{
    struct Caso {
        const char *campo;
        QVariant valor;
        const char *mensagem;
    };
    const std::vector<Caso> casos = {
        {"UF", QStringLiteral("XX"), "UF do Endereço Invalido"},
        {"CEP", QStringLiteral("1"), nullptr}, // padded to eight digits: accepted
        {"E_MAIL", QStringLiteral("sem arroba"), "O E-Mail digitado é inválido!"},
        {"CNPJ_CPF", QStringLiteral(" "), "Por Favor Preencha o CNPJ/CPF!"},
        {"LOGRADOURO", QStringLiteral(""), "Por Favor Preencha o Endereço!"},
        {"CNPJ_CPF", QStringLiteral("11222333000182"), "CNPJ/CPF Inválido!"},
        {"NUMERO", QVariant(), "Por Favor Preencha o Numero!"},
        {"BAIRRO", QStringLiteral(""), "Por Favor Preencha o Bairro!"},
        {"FK_UF_MUNICIPIO_IBGE", QVariant(), "Por Favor Preencha a Cidade!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        auto *e = endereco<TCad_FiscalEnderecoLocalEntrega>();
        e->Incluir();
        preencher(*e);
        campo(*e, c.campo)->setValue(c.valor);
        try {
            e->Gravar();
            EXPECT_EQ(c.mensagem, nullptr);
        } catch (const TExceptionValidacao &erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), QString::fromUtf8(c.mensagem));
        }
    }
    // Abroad: no city, but a country.
    auto *e = endereco<TCad_FiscalEnderecoLocalEntrega>();
    e->Incluir();
    preencher(*e);
    campo(*e, "UF")->setAsString(QStringLiteral("EX"));
    campo(*e, "FK_UF_MUNICIPIO_IBGE")->Clear();
    EXPECT_THROW(e->Gravar(), TExceptionValidacao);
    campo(*e, "LKP_PAIS_CODIGO")->setAsString(QStringLiteral("2496"));
    EXPECT_EQ(campo(*e, "FK_PAISES")->AsInteger(), 2496);
    EXPECT_NO_THROW(e->Gravar());
}

TEST_F(EnderecoFiscalTest, PickupAndDeliveryOfAnInvoiceStayApart)
{
    auto *retirada = endereco<TCad_FiscalEnderecoRetirada>();
    auto *entrega = endereco<TCad_FiscalEnderecoLocalEntrega>();
    for (TCad_CadastroEnderecoFiscal *e : {static_cast<TCad_CadastroEnderecoFiscal *>(retirada),
                                           static_cast<TCad_CadastroEnderecoFiscal *>(entrega)}) {
        e->Incluir();
        preencher(*e);
        campo(*e, "LOGRADOURO")->setAsString(e == retirada ? QStringLiteral("RUA DA COLETA") : QStringLiteral("RUA DA ENTREGA"));
        e->Gravar();
    }
    FNota->SendToDB();
    FNota->LoadFromDBChildrens({1});
    ASSERT_EQ(retirada->DtSet()->RecordCount(), 1);
    EXPECT_EQ(campo(*retirada, "LOGRADOURO")->AsString(), QStringLiteral("RUA DA COLETA"));
    EXPECT_EQ(campo(*retirada, "CEP")->AsString(), QStringLiteral("01310100"));
    EXPECT_EQ(campo(*retirada, "LKP_MUNICIPIO")->AsString(), QStringLiteral("SAO PAULO"));
    ASSERT_EQ(entrega->DtSet()->RecordCount(), 1);
    EXPECT_EQ(campo(*entrega, "LOGRADOURO")->AsString(), QStringLiteral("RUA DA ENTREGA"));
    EXPECT_EQ(campo(*entrega, "TIPO_ENDERECO")->AsInteger(), int(EndFiscTp_LocalEntrega));
}

TEST_F(EnderecoFiscalTest, AFreightLabelNeedsItsNumberAndKeepsItsPicture)
{
    auto etq = makeUnique<TCad_FreteEtiqueta>(Banco());
    etq->Incluir();
    EXPECT_THROW(
        {
            try {
                etq->Gravar();
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Informe o número da etiqueta!"));
                throw;
            }
        },
        TExceptionValidacao);
    campo(*etq, "ETIQUETA")->setAsString(QStringLiteral("BR123456789"));
    campo(*etq, "ID")->setAsInteger(77);
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    etq->CarregaImagem(img);
    etq->Gravar();
    etq->SendToDB();
    EXPECT_FALSE(QFile::exists(TCad_FreteEtiqueta::ArquivoTemporario(0, 77))) << "the temporary picture is removed";
    EXPECT_NE(TCad_FreteEtiqueta::ArquivoTemporario(5, 77), TCad_FreteEtiqueta::ArquivoTemporario(5, 78));

    auto lida = makeUnique<TCad_FreteEtiqueta>(Banco());
    lida->LoadFromDB({77});
    ASSERT_EQ(lida->DtSet()->RecordCount(), 1);
    QImage gravada;
    ASSERT_TRUE(gravada.loadFromData(campo(*lida, "IMG_IMPRESSAO")->AsBytes()));
    EXPECT_EQ(gravada.size(), img.size());
    EXPECT_TRUE(campo(*lida, "STATUS")->DisplayText().isEmpty());
}

} // namespace
