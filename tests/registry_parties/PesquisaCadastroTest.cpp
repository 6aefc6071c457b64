// The party and customer searches, the status log and the negativation
// history on a database: relevance order, the field criteria, the phone
// filter, the customer restrictions and the log texts.

#include "SuporteCadastro.h"

#include "registry/parties/Cad_CadastroStatusLog.h"
#include "registry/parties/Cns_Cadastro.h"

#include <QDateTime>

namespace partes {
namespace {

class PesquisaCadastroTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_AGENDA"));
        Executar(QStringLiteral("delete from CADASTRO_MENSALIDADE"));
        // id, name, trade name, document, systems status, customer
        struct Parte {
            int id;
            const char *razao;
            const char *fantasia;
            const char *doc;
            int status;
            const char *cliente;
        };
        const Parte partes[] = {
            {11, "Casa Azul Materiais", "Azulao", "11.444.777/0001-61", 1, "S"},
            {12, "Materiais Verde", "Casa Verde", "52998224725", 1, "S"},
            {13, "Padaria do Porto", "Porto Pao", "11.222.333/0001-81", 1, "N"},
            {14, "Casa Antiga Inativa", "Antiga", "", 2, "S"},
        };
        for (const Parte &p : partes)
            Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, STATUS_SISTEMAS, "
                                    "CHK_CLIENTE, CHK_SISTEMAS, TIPO_INFORMACAO) values (?, ?, ?, ?, ?, ?, ?, 'S', 0)"),
                     {p.id, QString::fromUtf8(p.razao), QString::fromUtf8(p.fantasia), QString::fromUtf8(p.doc), p.status,
                      p.status, QString::fromLatin1(p.cliente)});
        // Addresses: party 12 lives on "Rua Casa Branca"; party 13 has none.
        const struct {
            int id;
            const char *rua;
            const char *fone;
            const char *cidade;
        } enderecos[] = {{11, "Rua das Flores", "(11)3333-4444", "SAO PAULO"},
                         {12, "Rua Casa Branca", "(21)98888-7777", "RIO DE JANEIRO"},
                         {14, "Rua Velha", "", "SAO PAULO"}};
        for (const auto &e : enderecos)
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, "
                                    "NUMERO, BAIRRO, CIDADE, UF, FONE) values (?, ?, 0, 'RUA', ?, '10', 'CENTRO', ?, 'SP', ?)"),
                     {e.id, e.id, QString::fromUtf8(e.rua), QString::fromUtf8(e.cidade), QString::fromUtf8(e.fone)});
    }

    // The codes of the rows of an opened search, in order.
    static QList<int> codigos(TBasePesquisaPaginada &c)
    {
        QList<int> r;
        auto *d = c.DtSet();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FindField(QStringLiteral("ID"))->AsInteger();
        return r;
    }
};

TEST_F(PesquisaCadastroTest, WordsRankByRelevanceAndListOnlyActiveParties)
{
    auto *c = make<TCns_Cadastro>(FDono.get(), Banco());
    struct Caso {
        QStringList palavras;
        QList<int> esperado;
    };
    const Caso casos[] = {
        // Places count: the word further right in a key scores more, and an
        // address match adds to the party's.
        {{QStringLiteral("casa")}, {12, 11}},
        // A party matching one word is listed too, here behind the one
        // matching both.
        {{QStringLiteral("azul"), QStringLiteral("materiais")}, {11, 12}},
        {{QStringLiteral("porto")}, {13}},
        // Words are found in the billing address key (phone digits).
        {{QStringLiteral("988887777")}, {12}},
        // A quote in a word is only text.
        {{QStringLiteral("d'agua")}, {}},
        // The separators of groups are no words; nothing matches nothing.
        {{QStringLiteral("OU"), QStringLiteral(";"), QStringLiteral("antiga")}, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.palavras.join(QLatin1Char(',')).toStdString());
        c->ChaveConsulta = caso.palavras;
        c->Status = 255;
        c->Abrir();
        EXPECT_EQ(codigos(*c), caso.esperado);
        EXPECT_TRUE(c->ChaveConsulta.isEmpty()) << "criteria are consumed";
        c->Fechar();
    }
}

TEST_F(PesquisaCadastroTest, FieldCriteriaFilterAndOrder)
{
    auto *c = make<TCns_Cadastro>(FDono.get(), Banco());
    struct Caso {
        const char *nome;
        std::function<void(TCns_Cadastro &)> criterios;
        QList<int> esperado;
    };
    const std::vector<Caso> casos = {
        {"sem filtro", [](TCns_Cadastro &) {}, {14, 11, 12, 13}},
        {"por codigo", [](TCns_Cadastro &x) { x.Ordem = 1; }, {11, 12, 13, 14}},
        {"ID", [](TCns_Cadastro &x) { x.ID = 12; }, {12}},
        {"razao contem", [](TCns_Cadastro &x) { x.Razao = QStringLiteral("Materiais"); }, {11, 12}},
        {"razao inicia",
         [](TCns_Cadastro &x) {
             x.Razao = QStringLiteral("Materiais");
             x.RazaoTipo = IniciaCom;
         },
         {12}},
        {"razao termina",
         [](TCns_Cadastro &x) {
             x.Razao = QStringLiteral("Materiais");
             x.RazaoTipo = TerminaCom;
         },
         {11}},
        {"razao igual com aspas",
         [](TCns_Cadastro &x) {
             x.Razao = QStringLiteral("x' or '1'='1");
             x.RazaoTipo = IgualA;
         },
         {}},
        {"fantasia", [](TCns_Cadastro &x) { x.Fantasia = QStringLiteral("Casa"); }, {12}},
        {"documento", [](TCns_Cadastro &x) { x.CNPJ_CPF = QStringLiteral("444.777"); }, {11}},
        {"cidade", [](TCns_Cadastro &x) { x.Cidade = QStringLiteral("RIO"); }, {12}},
        {"inativos", [](TCns_Cadastro &x) { x.Status = 2; }, {14}},
        {"ativos", [](TCns_Cadastro &x) { x.Status = 1; }, {11, 12, 13}},
        {"telefone", [](TCns_Cadastro &x) { x.Telefone = QStringLiteral("33334444"); }, {11}},
        {"telefone com mascara", [](TCns_Cadastro &x) { x.Telefone = QStringLiteral("(11)3333"); }, {}},
        {"palavra e telefone",
         [](TCns_Cadastro &x) {
             x.ChaveConsulta = {QStringLiteral("casa")};
             x.Telefone = QStringLiteral("98888");
         },
         {12}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.criterios(*c);
        c->Abrir();
        EXPECT_EQ(codigos(*c), caso.esperado);
        c->Fechar();
    }
}

TEST_F(PesquisaCadastroTest, TheCustomerSearchNeedsABillingAddressAndShowsNegativation)
{
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (1, 11, 0, "
                            "'2026-01-01 10:00')"));
    Executar(QStringLiteral("insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, TIPO_CLIENTE, STATUS) values (1, 12, 0, 0)"));
    Executar(QStringLiteral("insert into CADASTRO_AGENDA (ID, FK_CADASTRO, DATA_HORA) values (1, 12, '2026-03-01 09:00')"));
    Executar(QStringLiteral("insert into CADASTRO_AGENDA (ID, FK_CADASTRO, DATA_HORA) values (2, 12, '2026-03-02 09:00')"));
    Executar(QStringLiteral("update CADASTRO_ENDERECO set COMPLEMENTO = 'SALA 2' where FK_CADASTRO = 11"));
    auto *c = make<TCns_Cliente>(FDono.get(), Banco());
    c->Abrir();
    // 13 is no customer and has no address; 14 is inactive but a customer.
    EXPECT_EQ(codigos(*c), (QList<int>{14, 11, 12}));
    auto *d = c->DtSet();
    ASSERT_TRUE(d->Locate(QStringLiteral("ID"), 11, {}));
    EXPECT_EQ(d->FindField(QStringLiteral("LKP_OPERACAO"))->DisplayText(), QStringLiteral("SIM"));
    EXPECT_EQ(d->FindField(QStringLiteral("COD_NEGATIVACAO"))->AsInteger(), 0);
    EXPECT_EQ(d->FindField(QStringLiteral("MENSALIDADE_CADASTRADA"))->AsString(), QStringLiteral("N"));
    EXPECT_EQ(d->FindField(QStringLiteral("ENDERECO"))->AsString(), QStringLiteral("RUA Rua das Flores, 10, SALA 2 - CENTRO"));
    ASSERT_TRUE(d->Locate(QStringLiteral("ID"), 12, {}));
    EXPECT_EQ(d->FindField(QStringLiteral("LKP_OPERACAO"))->DisplayText(), QStringLiteral("NAO"));
    EXPECT_TRUE(d->FindField(QStringLiteral("COD_NEGATIVACAO"))->IsNull());
    EXPECT_EQ(d->FindField(QStringLiteral("MENSALIDADE_CADASTRADA"))->AsString(), QStringLiteral("S"));
    EXPECT_EQ(d->FindField(QStringLiteral("ENDERECO"))->AsString(), QStringLiteral("RUA Rua Casa Branca, 10 - CENTRO"));
    c->Fechar();

    // Two agenda rows in the range: listed once. Only the end date: that date.
    c->FDataAgendaIni = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    c->FDataAgendaFim = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    c->Abrir();
    EXPECT_EQ(codigos(*c), QList<int>{12});
    c->Fechar();
    c->FDataAgendaFim = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    c->Abrir();
    EXPECT_EQ(codigos(*c), QList<int>{12});
    c->Fechar();
    c->FTipoInformacao = 1;
    c->Abrir();
    EXPECT_TRUE(codigos(*c).isEmpty());
    c->Fechar();
    // The sales-group restriction with a user without employee lists nothing.
    c->FiltraGrupoVenda = true;
    c->Abrir();
    EXPECT_TRUE(codigos(*c).isEmpty());
    c->Fechar();
    c->CNPJ_CPF = QStringLiteral("0001-61");
    c->Abrir();
    EXPECT_EQ(codigos(*c), QList<int>{11});
}

TEST_F(PesquisaCadastroTest, TheStatusLogShowsItsTextsNewestFirst)
{
    Executar(QStringLiteral("delete from CADASTRO_STATUS_MOTIVO"));
    Executar(QStringLiteral("insert into CADASTRO_STATUS_MOTIVO (ID, DESCRICAO, STATUS) values (1, 'Fechou', 2)"));
    Executar(QStringLiteral("insert into CADASTRO_STATUS_LOG (ID, FK_CADASTRO, STATUS_ATERIOR, STATUS_NOVO, DATAHORA, OBS, "
                            "FK_MOTIVO) values (1, 11, 1, 2, '2026-01-01 08:00', 'primeira mudanca', 1)"));
    Executar(QStringLiteral("insert into CADASTRO_STATUS_LOG (ID, FK_CADASTRO, STATUS_ATERIOR, STATUS_NOVO, DATAHORA, OBS) "
                            "values (2, 11, 2, null, '2026-02-01 08:00', 'sem status novo')"));
    Executar(QStringLiteral("insert into CADASTRO_STATUS_LOG (ID, FK_CADASTRO, STATUS_ATERIOR, STATUS_NOVO, DATAHORA, OBS) "
                            "values (3, 12, 0, 1, '2026-03-01 08:00', 'outro cadastro')"));
    auto *c = make<TCns_MotivoInativar>(FDono.get(), Banco());
    c->Cadastro = 11;
    c->Abrir();
    EXPECT_EQ(c->Cadastro, 0);
    EXPECT_EQ(codigos(*c), (QList<int>{2, 1}));
    auto *d = c->DtSet();
    d->First();
    EXPECT_EQ(d->FindField(QStringLiteral("STATUS_ATERIOR"))->DisplayText(), QStringLiteral("Inativo"));
    EXPECT_EQ(d->FindField(QStringLiteral("STATUS_NOVO"))->DisplayText(), QString());
    d->Next();
    EXPECT_EQ(d->FindField(QStringLiteral("MOTIVO"))->AsString(), QStringLiteral("Fechou"));
    EXPECT_EQ(d->FindField(QStringLiteral("STATUS_NOVO"))->DisplayText(), QStringLiteral("Inativo"));
    c->Fechar();
    c->Abrir();
    EXPECT_EQ(codigos(*c), (QList<int>{3, 2, 1}));

    // The log object reads a missing new status as "Indefinido".
    auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
    auto *log = make<TCad_Cadastro_Status_Log>(cad);
    cad->LoadFromDBChildrens({11});
    ASSERT_EQ(log->DtSet()->RecordCount(), 2);
    ASSERT_TRUE(log->DtSet()->Locate(QStringLiteral("ID"), 2, {}));
    EXPECT_EQ(campo(*log, "STATUS_NOVO")->DisplayText(), QStringLiteral("Indefinido"));
    EXPECT_EQ(campo(*log, "OBS_RESUMIDO")->AsString(), QStringLiteral("sem status novo"));
    log->Editar();
    campo(*log, "STATUS_NOVO")->setText(QStringLiteral("Ativo"));
    EXPECT_EQ(campo(*log, "STATUS_NOVO")->AsInteger(), 1);
    campo(*log, "STATUS_NOVO")->setText(QStringLiteral("Outro"));
    EXPECT_EQ(campo(*log, "STATUS_NOVO")->AsInteger(), -1);
    log->Cancelar();
}

TEST_F(PesquisaCadastroTest, TheNegativationHistoryGivesTheLatestOperation)
{
    auto *c = make<TCns_CadNegativacao>(FDono.get(), Banco());
    c->Fk_Cadastro = 11;
    c->Abrir();
    EXPECT_TRUE(c->UltimaOperacao().isNull());
    EXPECT_EQ(c->CnsID(), 0);
    c->Fechar();
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA, OBSERVACAO) values "
                            "(10, 11, 0, '2026-01-01 10:00', ?)"),
             {QString(100, QLatin1Char('x'))});
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (11, 11, 1, "
                            "'2026-02-01 10:00')"));
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (12, 12, 0, "
                            "'2026-03-01 10:00')"));
    c->Fk_Cadastro = 11;
    c->Abrir();
    EXPECT_EQ(c->Fk_Cadastro, 0);
    EXPECT_EQ(codigos(*c), (QList<int>{11, 10}));
    EXPECT_EQ(c->UltimaOperacao(), QVariant(1));
    EXPECT_EQ(c->CnsID(), 11);
    EXPECT_EQ(c->DtSet()->FindField(QStringLiteral("DESC_OPERACAO"))->AsString(), QStringLiteral("REATIVAÇÃO"));
    c->DtSet()->Next();
    EXPECT_EQ(c->DtSet()->FindField(QStringLiteral("OBS"))->AsString(), QString(30, QLatin1Char('x')));
    EXPECT_EQ(c->DtSet()->FindField(QStringLiteral("DESC_OPERACAO"))->AsString(), QStringLiteral("NEGATIVAÇÃO"));
    c->Fechar();
    c->Abrir();
    EXPECT_EQ(codigos(*c), (QList<int>{12, 11, 10}));
}

} // namespace
} // namespace partes
