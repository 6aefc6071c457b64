// Copying a customer into a new registration and retiring the old one: the
// dialog's checks, what the copy and the old customer hold afterwards, the
// open business that moves, the undo of everything when a step fails, and
// the address copy.

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/customers/Cad_ClienteMensalidade.h"
#include "registry/customers/Otr_CopiaInativaCliente.h"
#include "registry/customers/fOtr_CopiaInativaCliente.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cad_ClienteInteresse.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace clientes;

constexpr int kNovoCodigo = 7990;

struct TOrigem {
    TCad_Cliente *Cliente;
    TCad_CadastroEnderecoFaturamento *Fatura;
    TCad_CadastroEnderecoCobranca *Cobranca;
    TCad_CadastroFiscal *Fiscal;
    TCad_ClienteInteresse *Interesse;
    TCad_ClienteMensalidade *Mensalidades;
};

class CopiaInativaClienteTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        for (const char *sql : {"delete from CONTA_PARCELA_MENSALIDADE", "delete from MENSALIDADE_LOTE_ITEM",
                                "delete from CADASTRO_STATUS_LOG", "delete from CADASTRO_FISCAL where FK_CADASTRO between 7000 and 7999",
                                "delete from CONTA where ID between 7000 and 7999",
                                "delete from CADASTRO where ID = 7990",
                                "update or insert into PAISES (ID, CODIGO, DESCRICAO) values (1058, '1058', 'BRASIL')",
                                "update or insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (3550308, "
                                "'SP', 'SAO PAULO', 3550308)"})
            Executar(QString::fromUtf8(sql));
        Executar(QStringLiteral("update or insert into CADASTRO_GRUPO (ID, DESCRICAO) values (7041, 'Grupo Paulista')"));
        FDono = std::make_unique<QObject>();
        FAntigo = criarCliente();
        Executar(QStringLiteral("insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, TIPO_CLIENTE, STATUS, VALOR) values (7801, ?, 0, "
                                "0, 99.9)"),
                 {FAntigo});
        Executar(QStringLiteral("insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, TIPO_CLIENTE, STATUS, VALOR) values (7802, ?, 0, "
                                "0, 49.9)"),
                 {FAntigo});
        Executar(QStringLiteral("insert into CONTA_PARCELA_MENSALIDADE (ID, FK_CADASTRO_MENSALIDADE) values (7811, 7801)"));
        Executar(QStringLiteral("insert into CONTA_PARCELA_MENSALIDADE (ID, FK_CADASTRO_MENSALIDADE) values (7812, 7802)"));
        Executar(QStringLiteral("insert into MENSALIDADE_LOTE_ITEM (ID, FK_CLIENTE) values (7821, ?)"), {FAntigo});
        Executar(QStringLiteral("insert into CONTA (ID, DOCUMENTO, FK_CADASTRO, TIPO, STATUS, VALOR) values (7831, 'A1', ?, 0, 0, 10)"),
                 {FAntigo});
        // A supplier holds the code 7021's neighbour.
        parte(7989, QStringLiteral("Fornecedor Qualquer"), QString());
        Executar(QStringLiteral("update CADASTRO set CHK_FORNECEDOR = 'S' where ID = 7989"));
    }
    void TearDown() override
    {
        FDono.reset();
        ClientesTeste::TearDown();
    }

    // A customer saved through its objects, with billing address and fiscal
    // data; its id.
    int criarCliente()
    {
        TOrigem o = objetos();
        o.Cliente->Incluir();
        o.Fatura->Incluir();
        const auto definir = [](TBaseSistema *b, const char *c, const QVariant &v) { b->Campo(QLatin1String(c))->setValue(v); };
        definir(o.Cliente, "RAZAO_SOCIAL", QStringLiteral("Ferragens Paulista Ltda"));
        definir(o.Cliente, "FANTASIA", QStringLiteral("Ferragens Paulista"));
        definir(o.Cliente, "CNPJ_CPF", QStringLiteral("11.444.777/0001-61"));
        definir(o.Cliente, "INSCRICAO_RG", QStringLiteral("110042490114"));
        definir(o.Cliente, "CONTRIBUINTE_ICMS", 1);
        definir(o.Cliente, "REGIME_APURACAO_ICMS", 2);
        definir(o.Cliente, "LIMITE_CREDITO", 5000);
        definir(o.Cliente, "FK_CADASTRO_GRUPO", 7041);
        definir(o.Fatura, "CEP", QStringLiteral("01310-100"));
        definir(o.Fatura, "LOGRADOURO", QStringLiteral("AVENIDA PAULISTA"));
        definir(o.Fatura, "NUMERO", QStringLiteral("1500"));
        definir(o.Fatura, "BAIRRO", QStringLiteral("BELA VISTA"));
        definir(o.Fatura, "UF", QStringLiteral("SP"));
        definir(o.Fatura, "CIDADE", QStringLiteral("Sao Paulo"));
        definir(o.Fatura, "FONE", QStringLiteral("(11) 3333-4444"));
        o.Fatura->Gravar();
        o.Fiscal->Incluir();
        o.Fiscal->Gravar();
        o.Cliente->Gravar();
        o.Cliente->SendToDB();
        return o.Cliente->Campo(QStringLiteral("ID"))->AsInteger();
    }
    TOrigem objetos()
    {
        TOrigem o{};
        o.Cliente = make<TCad_Cliente>(FDono.get(), Banco());
        o.Fatura = make<TCad_CadastroEnderecoFaturamento>(o.Cliente);
        o.Cobranca = make<TCad_CadastroEnderecoCobranca>(o.Cliente);
        o.Fiscal = make<TCad_CadastroFiscal>(o.Cliente);
        o.Interesse = make<TCad_ClienteInteresse>(o.Cliente);
        o.Mensalidades = make<TCad_ClienteMensalidade>(o.Cliente);
        return o;
    }
    std::unique_ptr<TfOtr_CopiaInativaCliente> dialogo()
    {
        FOrigem = objetos();
        FOrigem.Cliente->FValidaMensalidade = false;
        FOrigem.Cliente->LoadFromDBChildrens({FAntigo});
        auto d = std::make_unique<TfOtr_CopiaInativaCliente>(
            nullptr, FOrigem.Cliente, FOrigem.Fatura, FOrigem.Cobranca, FOrigem.Fiscal, FOrigem.Interesse,
            QList<TDetalheCopia>{{FOrigem.Mensalidades, [](QObject *o) -> TBaseSistema * { return make<TCad_ClienteMensalidade>(o); },
                                  TDetalheCopia::MensalidadeIndeterminada}});
        return d;
    }
    static void preencherNovo(TfOtr_CopiaInativaCliente &d)
    {
        TCad_Cliente *n = d.FExecute->Destino();
        n->Campo(QStringLiteral("ID"))->setAsInteger(kNovoCodigo);
        n->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral("11.222.333/0001-81"));
        n->Campo(QStringLiteral("INSCRICAO_RG"))->setAsString(QStringLiteral("110042490114"));
        n->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QStringLiteral("Ferragens Paulista Nova Ltda"));
        n->Campo(QStringLiteral("FANTASIA"))->setAsString(QStringLiteral("Ferragens Nova"));
        d.Mm_Justificativa->setPlainText(QStringLiteral("Mudança de CNPJ da empresa"));
    }
    static QString mensagem(TfOtr_CopiaInativaCliente &d)
    {
        try {
            d.Executar();
        } catch (const TExceptionValidacao &e) {
            return e.message();
        }
        return QStringLiteral("executou");
    }
    static QString linha(const QString &pSQL, const QVariantList &pValores = {}) { return consultar(pSQL, pValores).toString(); }

    std::unique_ptr<QObject> FDono;
    TOrigem FOrigem{};
    int FAntigo = 0;
};

TEST_F(CopiaInativaClienteTest, DialogShowsTheOldBillingAddressAndChecksTheNewRegistration)
{
    auto d = dialogo();
    EXPECT_EQ(d->FExecute->DestinoFaturamento()->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("AVENIDA PAULISTA"));
    EXPECT_EQ(d->FExecute->DestinoFaturamento()->DtSet()->State(), nx::db::dsEdit);

    struct Caso {
        const char *Esperado;
        std::function<void(TfOtr_CopiaInativaCliente &)> Estragar;
    };
    const Caso casos[] = {
        {"Preencha o Código!", [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("ID"))->setAsInteger(0); }},
        {"Preencha o CNPJ!", [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("CNPJ_CPF"))->Clear(); }},
        {"Preencha a IE!", [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("INSCRICAO_RG"))->Clear(); }},
        {"Preencha a Razão Social!",
         [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("RAZAO_SOCIAL"))->Clear(); }},
        {"Preencha a Fantasia!", [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("FANTASIA"))->Clear(); }},
        {"Código já cadastrado!",
         [](TfOtr_CopiaInativaCliente &x) { x.FExecute->Destino()->Campo(QStringLiteral("ID"))->setAsInteger(7989); }},
        {"CNPJ/CPF já cadastrado!",
         [](TfOtr_CopiaInativaCliente &x) {
             x.FExecute->Destino()->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral("11.444.777/0001-61"));
         }},
        {"Preencha a Justificativa para Inativação", [](TfOtr_CopiaInativaCliente &x) { x.Mm_Justificativa->setPlainText(QStringLiteral("   ")); }},
        {"A Justificativa para Inativação deve conter no mínimo 15 caracteres",
         [](TfOtr_CopiaInativaCliente &x) { x.Mm_Justificativa->setPlainText(QStringLiteral("12345678901234")); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Esperado);
        preencherNovo(*d);
        c.Estragar(*d);
        EXPECT_EQ(mensagem(*d), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(d->FNovoID, 0);
    }
    EXPECT_EQ(linha(QStringLiteral("select count(*) from CADASTRO where ID = :ID"), {kNovoCodigo}), QStringLiteral("0"));
    EXPECT_EQ(linha(QStringLiteral("select STATUS_SISTEMAS from CADASTRO where ID = :ID"), {FAntigo}), QStringLiteral("1"));
}

TEST_F(CopiaInativaClienteTest, CopyTakesOverTheBusinessAndRetiresTheOldCustomer)
{
    auto d = dialogo();
    preencherNovo(*d);
    // Exactly fifteen characters are enough.
    d->Mm_Justificativa->setPlainText(QStringLiteral("123456789012345"));
    d->FExecute->DestinoFaturamento()->Campo(QStringLiteral("NUMERO"))->setAsString(QStringLiteral("2000"));
    ASSERT_EQ(mensagem(*d), QStringLiteral("executou"));
    EXPECT_EQ(d->FNovoID, kNovoCodigo);
    EXPECT_EQ(d->ModalResult(), nx::widgets::mrOk);

    // The new registration: new identity, the rest copied, the corrected
    // address and the copied dependants.
    EXPECT_EQ(linha(QStringLiteral("select RAZAO_SOCIAL || '|' || CNPJ_CPF || '|' || LIMITE_CREDITO || '|' || CHK_CLIENTE from "
                                   "CADASTRO where ID = :ID"),
                    {kNovoCodigo}),
              QStringLiteral("Ferragens Paulista Nova Ltda|11.222.333/0001-81|5000.00|S"));
    EXPECT_EQ(linha(QStringLiteral("select LOGRADOURO || '|' || NUMERO || '|' || FONE from CADASTRO_ENDERECO where FK_CADASTRO = :ID "
                                   "and TIPO_ENDERECO = 0"),
                    {kNovoCodigo}),
              QStringLiteral("AVENIDA PAULISTA|2000|(11) 3333-4444"));
    EXPECT_EQ(linha(QStringLiteral("select count(*) from CADASTRO_FISCAL where FK_CADASTRO = :ID"), {kNovoCodigo}), QStringLiteral("1"));
    EXPECT_EQ(linha(QStringLiteral("select list(VALOR, ';') from (select VALOR from CADASTRO_MENSALIDADE where FK_CADASTRO = :ID "
                                   "and STATUS = 0 order by ID)"),
                    {kNovoCodigo}),
              QStringLiteral("99.90;49.90"));

    // The old customer: retired, logged, its observation telling why.
    EXPECT_EQ(linha(QStringLiteral("select STATUS_COMERCIAL || '|' || STATUS_SISTEMAS || '|' || OBSERVACAO from CADASTRO where ID = :ID"),
                    {FAntigo}),
              QStringLiteral("2|2|Justificativa para inativação: 123456789012345| Observação: "));
    EXPECT_EQ(linha(QStringLiteral("select STATUS_ATERIOR || '|' || STATUS_NOVO || '|' || OBS || '|' || FK_SYS_USUARIO from "
                                   "CADASTRO_STATUS_LOG where FK_CADASTRO = :ID"),
                    {FAntigo}),
              QStringLiteral("1|2|123456789012345|%1").arg(kUsuarioProprio));
    EXPECT_EQ(linha(QStringLiteral("select list(STATUS, ';') from (select STATUS from CADASTRO_MENSALIDADE where FK_CADASTRO = :ID "
                                   "order by ID)"),
                    {FAntigo}),
              QStringLiteral("1;1"));

    // The open business belongs to the new customer; each instalment
    // follows the copy of its own fee.
    EXPECT_EQ(linha(QStringLiteral("select FK_CADASTRO from CONTA where ID = 7831")), QString::number(kNovoCodigo));
    EXPECT_EQ(linha(QStringLiteral("select FK_CLIENTE from MENSALIDADE_LOTE_ITEM where ID = 7821")), QString::number(kNovoCodigo));
    EXPECT_EQ(linha(QStringLiteral("select cast(M.VALOR as varchar(20)) from CONTA_PARCELA_MENSALIDADE P join CADASTRO_MENSALIDADE M on M.ID = "
                                   "P.FK_CADASTRO_MENSALIDADE where P.ID = 7811 and M.FK_CADASTRO = :ID"),
                    {kNovoCodigo}),
              QStringLiteral("99.90"));
    EXPECT_EQ(linha(QStringLiteral("select cast(M.VALOR as varchar(20)) from CONTA_PARCELA_MENSALIDADE P join CADASTRO_MENSALIDADE M on M.ID = "
                                   "P.FK_CADASTRO_MENSALIDADE where P.ID = 7812 and M.FK_CADASTRO = :ID"),
                    {kNovoCodigo}),
              QStringLiteral("49.90"));
}

TEST_F(CopiaInativaClienteTest, AFailingStepUndoesEverything)
{
    // The status log refuses the row: the party is already saved by then.
    Executar(QStringLiteral("create exception E_TESTE_LOG 'log recusado'"));
    Executar(QStringLiteral("create trigger TR_TESTE_LOG for CADASTRO_STATUS_LOG before insert as begin exception E_TESTE_LOG; end"));
    auto d = dialogo();
    preencherNovo(*d);
    const QString m = mensagem(*d);
    Executar(QStringLiteral("drop trigger TR_TESTE_LOG"));
    Executar(QStringLiteral("drop exception E_TESTE_LOG"));
    EXPECT_TRUE(m.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << m.toStdString();
    EXPECT_EQ(d->FNovoID, 0);
    EXPECT_EQ(linha(QStringLiteral("select count(*) from CADASTRO where ID = :ID"), {kNovoCodigo}), QStringLiteral("0"));
    EXPECT_EQ(linha(QStringLiteral("select count(*) from CADASTRO_ENDERECO where FK_CADASTRO = :ID"), {kNovoCodigo}),
              QStringLiteral("0"));
    EXPECT_EQ(linha(QStringLiteral("select STATUS_SISTEMAS || '|' || coalesce(OBSERVACAO, '') from CADASTRO where ID = :ID"), {FAntigo}),
              QStringLiteral("1|"));
    EXPECT_EQ(linha(QStringLiteral("select FK_CADASTRO from CONTA where ID = 7831")), QString::number(FAntigo));
}

TEST_F(CopiaInativaClienteTest, MissingSourcesAreNamed)
{
    TOrigem o = objetos();
    auto copia = makeUnique<TOtr_CopiaInativaCliente>(Banco());
    try {
        copia->SetOrigem(o.Cliente, o.Fatura, nullptr, o.Fiscal, o.Interesse);
        ADD_FAILURE() << "accepted";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("TCad_CadastroEnderecoCobranca não intanciada em TfOtr_CopiaInativaCliente!"));
    }
    EXPECT_THROW(copia->SetOrigem(nullptr, o.Fatura, o.Cobranca, o.Fiscal, o.Interesse), TExceptionErroInterno);
}

TEST_F(CopiaInativaClienteTest, AddressCopyAddsADeliveryAddressInsteadOfOverwriting)
{
    TOrigem o = objetos();
    auto *entrega = make<TCad_CadastroEnderecoEntrega>(o.Cliente);
    o.Cliente->LoadFromDBChildrens({FAntigo});
    entrega->Incluir();
    entrega->Campo(QStringLiteral("LOGRADOURO"))->setAsString(QStringLiteral("RUA DO DEPOSITO"));
    entrega->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
    entrega->Campo(QStringLiteral("CIDADE"))->setAsString(QStringLiteral("Sao Paulo"));
    entrega->Campo(QStringLiteral("CELULAR"))->setAsString(QStringLiteral("11987654321"));
    entrega->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Depósito"));
    entrega->Gravar();
    TOtr_CopiaEndereco copia;
    EXPECT_THROW(copia.SetOrigem(o.Cobranca), TExceptionValidacao); // no collection address
    copia.SetOrigem(o.Fatura);
    copia.setCad_EnderecoDestino(o.Fatura);
    EXPECT_THROW(copia.Executar(), TExceptionValidacao);
    copia.setCad_EnderecoDestino(entrega);
    copia.Executar();
    // Saving is the caller's: a delivery address names itself.
    entrega->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Matriz"));
    entrega->Gravar();
    ASSERT_EQ(entrega->DtSet()->RecordCount(), 2);
    QStringList ruas;
    for (entrega->DtSet()->First(); !entrega->DtSet()->Eof(); entrega->DtSet()->Next())
        ruas << entrega->Campo(QStringLiteral("LOGRADOURO"))->AsString() + QLatin1Char('/')
                    + entrega->Campo(QStringLiteral("TIPO_ENDERECO"))->AsString();
    EXPECT_EQ(ruas, QStringList({QStringLiteral("RUA DO DEPOSITO/2"), QStringLiteral("AVENIDA PAULISTA/2")}));
}

} // namespace
