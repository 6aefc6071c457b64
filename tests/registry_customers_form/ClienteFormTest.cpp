// The customer registration screen driven headless: opening a customer,
// editing and saving it with its revision stamps and status reasons, the
// refusals of a save, a new customer, the duplicate document
// and code.

#include "registry_customers/SuporteClientes.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "registry/customers/fCad_Cliente.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cns_Cadastro.h"
#include "registry/parties/fCad_MotivoInativar.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <gtest/gtest.h>


namespace {

using namespace clientes;

constexpr int kGrupo = 7091;
constexpr int kRevisar = 7501;     // inactive, never reviewed, with billing address
constexpr int kSemEmpresa = 7502;  // no company
constexpr int kSemEndereco = 7503; // no billing address
constexpr int kDocumento = 7504;   // holds the document typed in the duplicate check
const QString kCnpj = QStringLiteral("11.222.333/0001-81");

struct Motivo {
    int Vezes = 0;
    int Anterior = -1;
    int Novo = -1;
};

class ClienteFormTest : public ClientesTeste {
protected:
    void SetUp() override
    {
        ClientesTeste::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_STATUS_LOG"));
        Executar(QStringLiteral("delete from CADASTRO_STATUS_MOTIVO"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (1, 'Encerrou', 2)"));
        Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (2, 'Voltou', 1)"));
        Executar(QStringLiteral("delete from CADASTRO_GRUPO where ID = ?"), {kGrupo});
        Executar(QStringLiteral("insert into CADASTRO_GRUPO (ID, DESCRICAO) values (?, 'Grupo Teste')"), {kGrupo});
        cliente(kRevisar, "Revisar Sistemas Ltda", kEmpresa, QStringLiteral("22.333.444/0001-81"));
        cliente(kSemEmpresa, "Sem Empresa Ltda", QVariant(), QStringLiteral("33.444.555/0001-81"));
        cliente(kSemEndereco, "Sem Endereco Ltda", kEmpresa, QStringLiteral("44.555.666/0001-81"));
        cliente(kDocumento, "Documento Antigo Ltda", kEmpresa, kCnpj);
        int endereco = 7550;
        for (int id : {kRevisar, kSemEmpresa, kDocumento})
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, UF, CIDADE) values "
                                    "(?, ?, 0, 'RUA DOS SISTEMAS', 'SP', 'Campinas')"),
                     {++endereco, id});
        FMotivoAnterior = TfCad_Cliente::ExibirMotivo();
        FPermissaoAnterior = TfCad_Cliente::PermissaoStatus();
        TfCad_Cliente::PermissaoStatus() = [] { return true; };
        responderMotivo(false);
    }
    void TearDown() override
    {
        TfCad_Cliente::ExibirMotivo() = FMotivoAnterior;
        TfCad_Cliente::PermissaoStatus() = FPermissaoAnterior;
        ClientesTeste::TearDown();
    }

    static void cliente(int pId, const char *pRazao, const QVariant &pEmpresa, const QVariant &pDocumento)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FISICA_JURIDICA, CHK_CLIENTE, CHK_EMPRESA, "
                                "CHK_SISTEMAS, CHK_COMERCIAL_EQUIP, CHK_COMERCIAL_VELMO, CHK_COMERCIAL_REVENDA, STATUS, "
                                "STATUS_SISTEMAS, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, TIPO_INFORMACAO, FK_EMPRESA, "
                                "FK_CADASTRO_GRUPO, CNPJ_CPF, NAO_VALIDAR) values (?, ?, ?, 'J', 'S', 'N', 'S', 'N', 'N', 'N', 1, 2, 9, 2, 0, "
                                "?, ?, ?, 'S')"),
                 {pId, QString::fromUtf8(pRazao), QString::fromUtf8(pRazao), pEmpresa, kGrupo, pDocumento});
    }

    // The reason dialog answered with a reason (true) or cancelled.
    void responderMotivo(bool pConfirmar)
    {
        TfCad_Cliente::ExibirMotivo() = [this, pConfirmar](TfCad_MotivoInativar &d) {
            ++FMotivo.Vezes;
            nx::db::DataSet *log = d.Ed_Motivo->DataSource()->DataSet();
            FMotivo.Anterior = log->FieldByName(QStringLiteral("STATUS_ATERIOR"))->AsInteger();
            FMotivo.Novo = log->FieldByName(QStringLiteral("STATUS_NOVO"))->AsInteger();
            if (!pConfirmar)
                return int(nx::widgets::mrCancel);
            const int motivo = FMotivo.Novo == 1 ? 2 : 1;
            d.Ed_Motivo->setText(QString::number(motivo));
            log->FieldByName(QStringLiteral("FK_MOTIVO"))->setAsInteger(motivo);
            log->FieldByName(QStringLiteral("OBS"))->setAsString(QStringLiteral("Mudança combinada com o cliente"));
            d.Mm_Observacao->setPlainText(QStringLiteral("Mudança combinada com o cliente"));
            return d.Confirmar() ? int(nx::widgets::mrOk) : int(nx::widgets::mrCancel);
        };
    }

    static QString linha(int pId, const char *pColunas)
    {
        return consultar(QStringLiteral("select %1 from CADASTRO where ID = :ID").arg(QLatin1String(pColunas)), {pId}).toString();
    }
    static int logs() { return consultar(QStringLiteral("select count(*) from CADASTRO_STATUS_LOG")).toInt(); }

    Motivo FMotivo;
    std::function<int(TfCad_MotivoInativar &)> FMotivoAnterior;
    std::function<bool()> FPermissaoAnterior;
};

TEST_F(ClienteFormTest, EditingStampsTheRevisionOnceAndLogsStatusChangesWithTheirReason)
{
    TfCad_Cliente form;
    const auto soltar = qScopeGuard([&] { if (form.EmEdicao()) form.FCadastro->Cancelar(); });
    form.GetCliente(kRevisar);
    ASSERT_FALSE(form.NaPesquisa());
    EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString(), QStringLiteral("Revisar Sistemas Ltda"));

    // The status unchanged: no reason asked, the revision stamped.
    form.Editar();
    ASSERT_TRUE(form.EmEdicao());
    form.FCadastro->Campo(QStringLiteral("FANTASIA"))->setAsString(QStringLiteral("Revisar"));
    form.Gravar();
    EXPECT_FALSE(form.EmEdicao());
    EXPECT_EQ(FMotivo.Vezes, 0);
    EXPECT_EQ(linha(kRevisar, "FANTASIA || '|' || TIPO_INFORMACAO || '|' || FK_USUARIO_REVISAO || '|' || FK_USUARIO_ULTIMA_ALTERACAO"),
              QStringLiteral("Revisar|1|%1|%1").arg(kUsuarioProprio));
    const QVariant revisao = consultar(QStringLiteral("select DATA_HORA_REVISAO from CADASTRO where ID = :ID"), {kRevisar});
    ASSERT_FALSE(revisao.isNull());

    // Activated, the reason dialog cancelled: saved with the old status.
    form.Editar();
    form.FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->setAsInteger(1);
    form.Gravar();
    EXPECT_FALSE(form.EmEdicao());
    EXPECT_EQ(FMotivo.Vezes, 1);
    EXPECT_EQ(linha(kRevisar, "STATUS_SISTEMAS"), QStringLiteral("2"));
    EXPECT_EQ(logs(), 0);

    // With a reason: the change and its log row in the same save; the
    // first revision stamp stays.
    responderMotivo(true);
    form.Editar();
    form.FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->setAsInteger(1);
    form.Gravar();
    EXPECT_EQ(FMotivo.Vezes, 2);
    EXPECT_EQ(linha(kRevisar, "STATUS_SISTEMAS"), QStringLiteral("1"));
    EXPECT_EQ(consultar(QStringLiteral("select STATUS_ATERIOR || '|' || STATUS_NOVO || '|' || FK_MOTIVO || '|' || FK_CADASTRO "
                                       "from CADASTRO_STATUS_LOG"))
                  .toString(),
              QStringLiteral("2|1|2|%1").arg(kRevisar));
    EXPECT_EQ(consultar(QStringLiteral("select DATA_HORA_REVISAO from CADASTRO where ID = :ID"), {kRevisar}), revisao);
    // The search holds the saved customer alone.
    EXPECT_EQ(form.Pesquisa()->ValorAtual(QStringLiteral("ID")).toInt(), kRevisar);
}

TEST_F(ClienteFormTest, NewCustomerAsksTheReasonOnlyWhenSavedActive)
{
    struct Caso {
        const char *Nome;
        int Status;
        int Vezes;   // reason dialogs shown
        int Logs;    // log rows saved
    };
    const Caso casos[] = {
        {"saved active: old and new both active", 1, 1, 1},
        {"saved inactive: nothing to log", 2, 0, 0},
    };
    responderMotivo(true);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from CADASTRO_STATUS_LOG"));
        FMotivo = {};
        TfCad_Cliente form;
        form.Novo();
        ASSERT_TRUE(form.EmEdicao());
        auto *codigo = qobject_cast<QLineEdit *>(form.Controle(QStringLiteral("ID")));
        ASSERT_NE(codigo, nullptr);
        EXPECT_FALSE(codigo->isReadOnly());
        const auto campo = [&](const char *n) { return form.FCadastro->Campo(QLatin1String(n)); };
        campo("RAZAO_SOCIAL")->setAsString(QStringLiteral("Novo Cliente %1 Ltda").arg(c.Status));
        campo("CONTRIBUINTE_ICMS")->setAsInteger(9);
        campo("REGIME_APURACAO_ICMS")->setAsInteger(2);
        campo("FK_EMPRESA")->setAsInteger(kEmpresa);
        campo("FK_CADASTRO_GRUPO")->setAsInteger(kGrupo);
        campo("STATUS_SISTEMAS")->setAsInteger(c.Status);
        campo("CNPJ_CPF")->setAsString(c.Status == 1 ? QStringLiteral("55.666.777/0001-81") : QStringLiteral("66.777.888/0001-81"));
        form.FEndereco->Campo(QStringLiteral("LOGRADOURO"))->setAsString(QStringLiteral("RUA NOVA"));
        form.FEndereco->Campo(QStringLiteral("UF"))->setAsString(QStringLiteral("SP"));
        form.Gravar();
        ASSERT_FALSE(form.EmEdicao()) << FNotificador.Avisos.join(QLatin1Char('|')).toStdString();
        const int id = campo("ID")->AsInteger();
        EXPECT_EQ(FMotivo.Vezes, c.Vezes);
        if (c.Vezes)
            EXPECT_EQ(QStringLiteral("%1|%2").arg(FMotivo.Anterior).arg(FMotivo.Novo), QStringLiteral("1|1"));
        EXPECT_EQ(logs(), c.Logs);
        EXPECT_EQ(consultar(QStringLiteral("select C.STATUS_SISTEMAS || '|' || C.TIPO_INFORMACAO || '|' || E.LOGRADOURO from "
                                           "CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0 "
                                           "where C.ID = :ID"),
                            {id})
                      .toString(),
                  QStringLiteral("%1|1|RUA NOVA").arg(c.Status));
    }
}

TEST_F(ClienteFormTest, SaveIsRefusedWithoutCompanyOrWithUndefinedStatus)
{
    struct Caso {
        const char *Nome;
        int Cliente;
        std::function<void(TfCad_Cliente &)> Alterar;
        const char *Mensagem;
    };
    const std::vector<Caso> casos = {
        {"no company", kSemEmpresa, [](TfCad_Cliente &) {}, "Selecione uma empresa!"},
        {"company zero", kRevisar, [](TfCad_Cliente &f) { f.FCadastro->Campo(QStringLiteral("FK_EMPRESA"))->setAsInteger(0); },
         "Selecione uma empresa!"},
        {"undefined status", kRevisar,
         [](TfCad_Cliente &f) { f.FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->setAsInteger(0); },
         "Nao é mais possivel selecionar a opção Indefinido! Selecione outra opção!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString antes = linha(c.Cliente, "coalesce(FK_EMPRESA, 0) || '|' || STATUS_SISTEMAS || '|' || TIPO_INFORMACAO");
        TfCad_Cliente form;
        form.GetCliente(c.Cliente);
        form.Editar();
        c.Alterar(form);
        QString obtido;
        try {
            form.Gravar();
        } catch (const TExceptionValidacao &e) {
            obtido = e.message();
        }
        EXPECT_EQ(obtido, QString::fromUtf8(c.Mensagem));
        // Still in edit with its changes; nothing reached the database.
        EXPECT_TRUE(form.EmEdicao());
        EXPECT_EQ(linha(c.Cliente, "coalesce(FK_EMPRESA, 0) || '|' || STATUS_SISTEMAS || '|' || TIPO_INFORMACAO"), antes);
        EXPECT_EQ(FMotivo.Vezes, 0);
        form.FCadastro->Cancelar();
    }
}

TEST_F(ClienteFormTest, OpeningAnotherCustomerWhileEditingIsRefused)
{
    TfCad_Cliente form;
    form.GetCliente(kRevisar);
    form.Editar();
    form.FCadastro->Campo(QStringLiteral("FANTASIA"))->setAsString(QStringLiteral("Pendente"));
    for (const auto &abrir : {std::function<void()>([&] { form.GetCliente(kDocumento); }),
                              std::function<void()>([&] { form.GetClienteAgenda(kDocumento); })}) {
        QString obtido;
        try {
            abrir();
        } catch (const TExceptionValidacao &e) {
            obtido = e.message();
        }
        EXPECT_EQ(obtido, QStringLiteral("Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido "
                                         "ou editado"));
        EXPECT_TRUE(form.EmEdicao());
        EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("ID"))->AsInteger(), kRevisar);
        EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("FANTASIA"))->AsString(), QStringLiteral("Pendente"));
    }
    form.FCadastro->Cancelar();
}

TEST_F(ClienteFormTest, DuplicateDocumentOrCodeOpensThatParty)
{
    struct Caso {
        const char *Nome;
        bool Resposta;
        std::function<void(TfCad_Cliente &)> Digitar;
        int Esperado; // the party in edit afterwards; 0: still the new one
        const char *Pergunta;
        const char *SistemasStatus; // CHK_SISTEMAS|STATUS_SISTEMAS of the opened party
    };
    const std::vector<Caso> casos = {
        {"document confirmed", true,
         [](TfCad_Cliente &f) {
             f.FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(kCnpj);
             f.VerificarDocumento();
         },
         kDocumento, "Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?", "S|1"},
        {"document declined", false,
         [](TfCad_Cliente &f) {
             f.FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(kCnpj);
             f.VerificarDocumento();
         },
         0, "Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?", ""},
        {"code confirmed", true,
         [](TfCad_Cliente &f) {
             qobject_cast<QLineEdit *>(f.Controle(QStringLiteral("ID")))->setText(QString::number(kSemEndereco));
             f.VerificarCodigo();
         },
         kSemEndereco, "Foi encontrado um registro com o mesmo ID, deseja abri-lo?", "S|2"},
        {"bare mask asks nothing", true,
         [](TfCad_Cliente &f) {
             f.FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->setAsString(QStringLiteral(".   .   /    -"));
             f.VerificarDocumento();
         },
         0, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TfCad_Cliente form;
        form.Novo();
        form.FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->setAsString(QStringLiteral("Digitado Agora"));
        FNotificador.Perguntas.clear();
        FNotificador.Resposta = c.Resposta;
        c.Digitar(form);
        EXPECT_EQ(FNotificador.Perguntas.join(QLatin1Char('|')), QString::fromUtf8(c.Pergunta));
        ASSERT_TRUE(form.EmEdicao());
        if (c.Esperado == 0) {
            EXPECT_EQ(form.FCadastro->DtSet()->State(), nx::db::dsInsert);
            EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString(), QStringLiteral("Digitado Agora"));
        } else {
            EXPECT_EQ(form.FCadastro->DtSet()->State(), nx::db::dsEdit);
            EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("ID"))->AsInteger(), c.Esperado);
            EXPECT_EQ(form.FCadastro->Campo(QStringLiteral("CHK_SISTEMAS"))->AsString() + QLatin1Char('|')
                          + form.FCadastro->Campo(QStringLiteral("STATUS_SISTEMAS"))->AsString(),
                      QString::fromUtf8(c.SistemasStatus));
        }
        FNotificador.Resposta = true;
        form.FCadastro->Cancelar();
    }
    // Nothing of the typed customer was saved.
    EXPECT_TRUE(consultar(QStringLiteral("select ID from CADASTRO where RAZAO_SOCIAL = 'Digitado Agora'")).isNull());
}

} // namespace
