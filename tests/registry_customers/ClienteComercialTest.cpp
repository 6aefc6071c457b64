// Commercial customers: the defaults and checks of the record, the search
// limited to commercial customers, and the registration screen's road
// (search, open, edit with a status change and its reason, save, new).

#include "SuporteClientes.h"
#include "support/QtPrinters.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/BasePesquisaPaginada.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "registry/customers/Cad_ClienteComercial.h"
#include "registry/customers/Frm_HistoricoVendas.h"
#include "registry/customers/Frm_Negativacao.h"
#include "registry/customers/Otr_Agenda.h"
#include "registry/customers/fCad_ClienteComercial.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/fCad_MotivoInativar.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace clientes;

constexpr int kEquip = 7401;    // active equipment buyer, keyword ALFA
constexpr int kVelmo = 7402;    // inactive payment-product client, account V-1
constexpr int kSemTipo = 7403;  // customer without a commercial flag
constexpr int kSoFlag = 7404;   // commercial flag but neither customer nor company
constexpr int kSemEndereco = 7405;

class ClienteComercialTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_STATUS_LOG"));
        Executar(QStringLiteral("delete from CADASTRO_STATUS_MOTIVO"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (1, 'Encerrou', 2)"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (2, 'Voltou a comprar', 1)"));
        comercial(kEquip, "Alfa Equipamentos Ltda", "S", "N", "S", 1, QString());
        comercial(kVelmo, "Beta Pagamentos Ltda", "N", "S", "S", 2, QStringLiteral("V-1"));
        comercial(kSemTipo, "Gama Sistemas Ltda", "N", "N", "S", 1, QString());
        comercial(kSoFlag, "Delta Fornecimentos Ltda", "S", "N", "N", 1, QString());
        Executar(QStringLiteral("update CADASTRO set STATUS_VELMO = 2 where ID = ?"), {kVelmo});
        int endereco = 7450;
        for (int id : {kEquip, kVelmo, kSemTipo, kSoFlag})
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, UF, CIDADE) values "
                                    "(?, ?, 0, 'RUA DAS ACACIAS', 'SP', 'Campinas')"),
                     {++endereco, id});
        comercial(kSemEndereco, "Epsilon Comercio Ltda", "S", "N", "S", 1, QString());
        FMotivoAnterior = TfCad_ClienteComercial::ExibirMotivo();
    }
    void TearDown() override
    {
        TfCad_ClienteComercial::ExibirMotivo() = FMotivoAnterior;
        ClientesTeste::TearDown();
    }

    static void comercial(int pId, const char *pRazao, const char *pEquip, const char *pVelmo, const char *pCliente, int pStatus,
                          const QString &pConta)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FISICA_JURIDICA, CHK_CLIENTE, CHK_EMPRESA, "
                                "CHK_COMERCIAL_EQUIP, CHK_COMERCIAL_VELMO, CHK_COMERCIAL_REVENDA, CHK_SISTEMAS, STATUS, "
                                "STATUS_SISTEMAS, STATUS_COMERCIAL, CODIGO_CLI_VELMO, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, "
                                "TIPO_INFORMACAO) values (?, ?, ?, 'J', ?, 'N', ?, ?, 'N', 'N', 1, 2, ?, ?, 1, 2, 0)"),
                 {pId, QString::fromUtf8(pRazao), QString::fromUtf8(pRazao), QString::fromLatin1(pCliente), QString::fromLatin1(pEquip),
                  QString::fromLatin1(pVelmo), pStatus, pConta.isEmpty() ? QVariant() : QVariant(pConta)});
    }
    static std::set<int> buscar(const std::function<void(TCns_ClienteComercial &)> &pCriterios)
    {
        auto c = makeUnique<TCns_ClienteComercial>(Banco());
        pCriterios(*c);
        c->Abrir();
        std::set<int> r;
        auto *d = c->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            if (const int id = d->FieldByName(QStringLiteral("ID"))->AsInteger(); id >= 7000 && id < 8000)
                r.insert(id);
        c->Fechar();
        return r;
    }

    std::function<int(TfCad_MotivoInativar &)> FMotivoAnterior;
};

TEST_F(ClienteComercialTest, NewRowIsAnActiveEquipmentBuyerAndAnInactiveSystemsCustomer)
{
    auto c = makeUnique<TCad_ClienteComercial>(Banco());
    c->Incluir();
    QStringList valores;
    for (const char *f : {"CHK_COMERCIAL_EQUIP", "CHK_COMERCIAL_VELMO", "CHK_COMERCIAL_REVENDA", "CHK_SISTEMAS", "STATUS_SISTEMAS",
                          "STATUS_COMERCIAL"})
        valores << c->Campo(QLatin1String(f))->AsVariant().toString();
    EXPECT_EQ(valores, QStringList({"S", "N", "N", "N", "2", "1"}));
    c->Cancelar();
}

TEST_F(ClienteComercialTest, ChecksBeforePostReplaceTheCustomerRules)
{
    struct Caso {
        const char *Nome;
        std::function<void(TBaseSistema &)> Preparar;
        const char *Esperado; // "" accepted
    };
    const auto campo = [](TBaseSistema &b, const char *c, const QVariant &v) { b.Campo(QLatin1String(c))->setValue(v); };
    const std::vector<Caso> casos = {
        {"accepted with only the defaults", [](TBaseSistema &) {}, ""},
        {"empty name", [&](TBaseSistema &b) { b.Campo(QStringLiteral("RAZAO_SOCIAL"))->Clear(); },
         "É Necessario que se informe a Razão Social"},
        {"short name", [&](TBaseSistema &b) { campo(b, "RAZAO_SOCIAL", QStringLiteral(" Ab ")); },
         "A razão social precisa conter mais do que 2 caracteres"},
        {"no commercial kind", [&](TBaseSistema &b) { campo(b, "CHK_COMERCIAL_EQUIP", QStringLiteral("N")); },
         "É necessário selecionar o tipo de Cliente Comercial (Venda Equipamento/ VelmoPay/ Revenda)!"},
        {"no regime", [&](TBaseSistema &b) { b.Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->Clear(); },
         "Informe o Regime de Apuração do ICMS!"},
        {"negative commission", [&](TBaseSistema &b) { campo(b, "COMISSAO_VENDEDOR", -1); },
         "Comissão do vendedor não pode ser negativa!"},
        {"negative discount", [&](TBaseSistema &b) { campo(b, "PEDIDO_DESCONTO", -0.5); },
         "Desconto no pedido não pode ser negativo!"},
        {"code of an existing party", [&](TBaseSistema &b) { campo(b, "ID", kSoFlag); },
         "O codigo digitado do cliente já existe cadastrado na base!"},
        // A physical person becomes a non-contributor, so a missing
        // contributor kind cannot stop it.
        {"physical person", [&](TBaseSistema &b) {
             campo(b, "FISICA_JURIDICA", QStringLiteral("F"));
             b.Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->Clear();
         },
         ""},
        // No company issues NF-e here: addresses are not checked.
        {"odd e-mail without NF-e", [&](TBaseSistema &b) { campo(b, "E_MAIL", QStringLiteral("nao-e-email")); }, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        auto cad = makeUnique<TCad_ClienteComercial>(Banco());
        cad->Incluir();
        campo(*cad, "RAZAO_SOCIAL", QStringLiteral("Zeta Comercial Ltda"));
        campo(*cad, "CONTRIBUINTE_ICMS", 1);
        campo(*cad, "REGIME_APURACAO_ICMS", 2);
        c.Preparar(*cad);
        QString obtido;
        try {
            cad->Gravar();
        } catch (const TExceptionValidacao &e) {
            obtido = e.message();
        }
        EXPECT_EQ(obtido, QString::fromUtf8(c.Esperado));
        if (obtido.isEmpty()) {
            EXPECT_EQ(cad->Campo(QStringLiteral("CHK_CLIENTE"))->AsString(), QStringLiteral("S"));
            if (QLatin1String(c.Nome) == QLatin1String("physical person"))
                EXPECT_EQ(cad->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->AsInteger(), 9);
        } else {
            cad->Cancelar();
        }
    }
    // A wrong person type is a notice and a silent stop.
    auto cad = makeUnique<TCad_ClienteComercial>(Banco());
    cad->Incluir();
    campo(*cad, "RAZAO_SOCIAL", QStringLiteral("Zeta Comercial Ltda"));
    campo(*cad, "FISICA_JURIDICA", QStringLiteral("X"));
    EXPECT_THROW(cad->Gravar(), nx::db::EAbort);
    EXPECT_EQ(FNotificador.Avisos, QStringList({QStringLiteral("Tipo(Fisica/Juridica) preenchido incorretamente")}));
    cad->Cancelar();
}

TEST_F(ClienteComercialTest, SearchListsOnlyCommercialCustomers)
{
    struct Caso {
        const char *Nome;
        std::function<void(TCns_ClienteComercial &)> Criterios;
        std::set<int> Esperado;
    };
    const std::vector<Caso> casos = {
        {"every status", [](TCns_ClienteComercial &) {}, {kEquip, kVelmo}},
        {"active", [](TCns_ClienteComercial &c) { c.Status = 1; }, {kEquip}},
        {"inactive", [](TCns_ClienteComercial &c) { c.Status = 2; }, {kVelmo}},
        {"account number", [](TCns_ClienteComercial &c) { c.FContaNroVelmo = QStringLiteral(" V-1 "); }, {kVelmo}},
        {"account status", [](TCns_ClienteComercial &c) { c.FStatusConta = 2; }, {kVelmo}},
        {"name starting", [](TCns_ClienteComercial &c) {
             c.Razao = QStringLiteral("Beta");
             c.RazaoTipo = IniciaCom;
         },
         {kVelmo}},
        {"keywords and active", [](TCns_ClienteComercial &c) {
             c.ChaveConsulta = {QStringLiteral("alfa")};
             c.Status = 1;
         },
         {kEquip}},
        {"keywords of an inactive one", [](TCns_ClienteComercial &c) {
             c.ChaveConsulta = {QStringLiteral("beta")};
             c.Status = 1;
         },
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(buscar(c.Criterios), c.Esperado);
    }
}

TEST_F(ClienteComercialTest, ScreenOpensEditsAndSavesWithTheStatusReason)
{
    TfCad_ClienteComercial form;
    form.GetCliente(kVelmo);
    ASSERT_FALSE(form.NaPesquisa());
    EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString(), QStringLiteral("Beta Pagamentos Ltda"));

    // Reactivated without a reason: saved, with the old status.
    int perguntas = 0;
    TfCad_ClienteComercial::ExibirMotivo() = [&](TfCad_MotivoInativar &) {
        ++perguntas;
        return int(nx::widgets::mrCancel);
    };
    form.Editar();
    ASSERT_TRUE(form.EmEdicao());
    form.FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->setAsInteger(1);
    form.Gravar();
    EXPECT_FALSE(form.EmEdicao());
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_COMERCIAL || '|' || TIPO_INFORMACAO || '|' || FK_USUARIO_REVISAO || '|' || "
                                       "FK_USUARIO_ULTIMA_ALTERACAO from CADASTRO where ID = :ID"),
                        {kVelmo})
                  .toString(),
              QStringLiteral("2|1|%1|%1").arg(kUsuarioProprio));
    EXPECT_EQ(consultar(QStringLiteral("select count(*) from CADASTRO_STATUS_LOG")).toInt(), 0);
    const QVariant revisao = consultar(QStringLiteral("select DATA_HORA_REVISAO from CADASTRO where ID = :ID"), {kVelmo});

    // With a reason: the change and its log row, in the same save; the
    // first revision stamp stays.
    TfCad_ClienteComercial::ExibirMotivo() = [&](TfCad_MotivoInativar &d) {
        ++perguntas;
        d.Ed_Motivo->setText(QStringLiteral("2"));
        nx::db::DataSource *fonte = d.Ed_Motivo->DataSource();
        fonte->DataSet()->FieldByName(QStringLiteral("FK_MOTIVO"))->setAsInteger(2);
        fonte->DataSet()->FieldByName(QStringLiteral("OBS"))->setAsString(QStringLiteral("Voltou a comprar conosco"));
        d.Mm_Observacao->setPlainText(QStringLiteral("Voltou a comprar conosco"));
        return d.Confirmar() ? int(nx::widgets::mrOk) : int(nx::widgets::mrCancel);
    };
    form.GetCliente(kVelmo);
    form.Editar();
    form.FCadastro->Campo(QStringLiteral("STATUS_COMERCIAL"))->setAsInteger(1);
    form.Gravar();
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_COMERCIAL from CADASTRO where ID = :ID"), {kVelmo}).toInt(), 1);
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_ATERIOR || '|' || STATUS_NOVO || '|' || FK_MOTIVO || '|' || FK_CADASTRO from "
                                       "CADASTRO_STATUS_LOG"))
                  .toString(),
              QStringLiteral("2|1|2|%1").arg(kVelmo));
    EXPECT_EQ(consultar(QStringLiteral("select DATA_HORA_REVISAO from CADASTRO where ID = :ID"), {kVelmo}), revisao);

    // An unchanged status asks nothing.
    form.Editar();
    form.FCadastro->Campo(QStringLiteral("FANTASIA"))->setAsString(QStringLiteral("Beta Pay"));
    form.Gravar();
    EXPECT_EQ(perguntas, 2);
}

TEST_F(ClienteComercialTest, ScreenSearchesAndCreates)
{
    TfCad_ClienteComercial form;
    form.show();
    // The simplified search lists active commercial customers only.
    form.Pesquisa()->ED_Consulta->setText(QStringLiteral("ltda"));
    form.Pesquisa()->Pesquisar(TMdPsq_Simplificada);
    std::set<int> achados;
    auto *resultado = form.FConsulta->DtSet();
    for (resultado->First(); !resultado->Eof(); resultado->Next())
        achados.insert(resultado->FieldByName(QStringLiteral("ID"))->AsInteger());
    EXPECT_TRUE(achados.count(kEquip));
    EXPECT_FALSE(achados.count(kVelmo));
    EXPECT_FALSE(achados.count(kSemTipo));

    form.Novo();
    ASSERT_TRUE(form.EmEdicao());
    const auto campo = [&](const char *c) { return form.FCadastro->Campo(QLatin1String(c)); };
    campo("RAZAO_SOCIAL")->setAsString(QStringLiteral("Omega Balancas Ltda"));
    campo("FANTASIA")->setAsString(QStringLiteral("Omega"));
    campo("CONTRIBUINTE_ICMS")->setAsInteger(1);
    campo("REGIME_APURACAO_ICMS")->setAsInteger(2);
    form.FEndereco->Campo(QStringLiteral("LOGRADOURO"))->setAsString(QStringLiteral("RUA DAS BALANCAS"));
    form.FEndereco->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
    form.Gravar();
    ASSERT_FALSE(form.EmEdicao());
    const int id = campo("ID")->AsInteger();
    EXPECT_EQ(consultar(QStringLiteral("select C.STATUS_COMERCIAL || '|' || C.STATUS_SISTEMAS || '|' || C.CHK_COMERCIAL_EQUIP || '|' || "
                                       "E.LOGRADOURO from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                                       "E.TIPO_ENDERECO = 0 where C.ID = :ID"),
                        {id})
                  .toString(),
              QStringLiteral("1|2|S|RUA DAS BALANCAS"));
    // The search shows the saved customer alone.
    EXPECT_EQ(form.FConsulta->DtSet()->RecordCount(), 1);
    EXPECT_EQ(form.Pesquisa()->ValorAtual(QStringLiteral("ID")).toInt(), id);

    // A customer without a billing address gets an empty one on saving.
    form.GetCliente(kSemEndereco);
    form.Editar();
    form.Gravar();
    EXPECT_FALSE(form.EmEdicao());
    EXPECT_EQ(consultar(QStringLiteral("select count(*) from CADASTRO_ENDERECO where FK_CADASTRO = :ID and TIPO_ENDERECO = 0"),
                        {kSemEndereco})
                  .toInt(),
              1);

    // The agenda page shows today's events of the user's employee.
    Executar(QStringLiteral("insert into AGENDA (ID, FK_FUNCIONARIO, FK_EMPRESA, CAPTION, START_AGE, FINISH) values (7481, ?, ?, "
                            "'Hoje', ?, ?)"),
             {kFuncionarioProprio, kEmpresa, QDateTime(QDate::currentDate(), QTime(9, 0)),
              QDateTime(QDate::currentDate(), QTime(10, 0))});
    form.AgendaHoje();
    EXPECT_EQ(form.FAgenda->FDataSource->DataSet()->RecordCount(), 1);
}

TEST_F(ClienteComercialTest, HistoryListsTheCustomerOrdersAndPrintsTheCurrentOne)
{
    const auto pedido = [](int pId, int pCliente, const char *pData) {
        Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, STATUS, DATA_EMISSAO, TOTAL_PEDIDO) "
                                "values (?, ?, ?, ?, 1, ?, 10)"),
                 {pId, QString::number(pId), int(kEmpresa), pCliente, QDate::fromString(QLatin1String(pData), Qt::ISODate)});
    };
    pedido(7491, kVelmo, "2026-01-01");
    pedido(7492, kVelmo, "2026-02-01");
    pedido(7493, kEquip, "2026-03-01");
    const TImpressaoPedidosVenda anterior = TImpressaoPedidosVenda::Instancia();
    QList<int> impressos;
    TImpressaoPedidosVenda::Instancia().Padrao = [&](int id) { impressos << id; };

    TfCad_ClienteComercial form;
    form.GetCliente(kSoFlag);
    try {
        form.ImprimirPedido();
        ADD_FAILURE() << "printed without orders";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não existe nenhum registro para ser impresso !"));
    }
    form.GetCliente(kVelmo);
    EXPECT_EQ(form.Frm_Historico->Pedidos(), QList<int>({7492, 7491}));
    // Marks do not matter: the current order is printed.
    form.Frm_Historico->MarcaDesmarca(1);
    form.ImprimirPedido();
    EXPECT_EQ(impressos, QList<int>({7492}));
    EXPECT_TRUE(form.Frm_Historico->DBGr_Pedidos->isEnabled());
    TImpressaoPedidosVenda::Instancia() = anterior;
}

TEST_F(ClienteComercialTest, NegativationPanelNegativatesAndReactivates)
{
    Executar(QStringLiteral("delete from CADASTRO_NEGATIVACAO"));
    const auto permissaoAnterior = TFrm_Negativacao::Permissao();
    bool permitido = false;
    TFrm_Negativacao::Permissao() = [&] { return permitido; };
    TfCad_ClienteComercial form;
    TFrm_Negativacao *n = form.Frm_Negativacao;
    EXPECT_FALSE(n->Btn_Negativar->isEnabled());
    form.GetCliente(kEquip);
    EXPECT_EQ(n->Lbl_StatusAtual->text(), QStringLiteral("Normal"));
    EXPECT_EQ(n->Btn_Negativar->text(), QStringLiteral("Negativar Cliente"));

    const auto operacoes = [] {
        return consultar(QStringLiteral("select list(OPERACAO, ',') from (select OPERACAO from CADASTRO_NEGATIVACAO where "
                                        "FK_CADASTRO = :ID order by ID)"),
                         {kEquip})
            .toString();
    };
    n->Ed_Observacao->setText(QStringLiteral("Não pagou as duplicatas"));
    n->Executar(); // without the permission nothing happens
    EXPECT_EQ(operacoes(), QString());
    permitido = true;
    n->Ed_Observacao->setText(QStringLiteral("12345678901234"));
    EXPECT_THROW(n->Executar(), TExceptionValidacao);
    n->Ed_Observacao->setText(QStringLiteral("123456789012345"));
    n->Executar();
    EXPECT_EQ(operacoes(), QStringLiteral("0"));
    EXPECT_EQ(n->Lbl_StatusAtual->text(), QStringLiteral("Negativado"));
    EXPECT_EQ(n->Btn_Negativar->text(), QStringLiteral("Reativar Cliente"));
    EXPECT_TRUE(n->Ed_Observacao->text().isEmpty());
    // A declined question writes nothing.
    FNotificador.Resposta = false;
    n->Ed_Observacao->setText(QStringLiteral("Acordo fechado com o cliente"));
    n->Executar();
    EXPECT_EQ(operacoes(), QStringLiteral("0"));
    FNotificador.Resposta = true;
    n->Ed_Observacao->setText(QStringLiteral("Acordo fechado com o cliente"));
    n->Executar();
    EXPECT_EQ(operacoes(), QStringLiteral("0,1"));
    EXPECT_EQ(n->Lbl_StatusAtual->text(), QStringLiteral("Reativado"));
    TFrm_Negativacao::Permissao() = permissaoAnterior;
}

} // namespace
