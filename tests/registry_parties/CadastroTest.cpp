// The party record on a database: defaults by role, the tree of a party and
// its addresses, the checks before a save with their messages, the document
// look-up and the completeness check.

#include "SuporteCadastro.h"

#include "common/Exceptions.h"
#include "data/BaseDadosCEP.h"
#include "platform/db/DbTypes.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_Cliente.h"
#include "shell/tarefas/Trd_InternetStatus.h"

#include <functional>

namespace partes {
namespace {

using nx::db::Field;

class CadastroTest : public CadastroTeste {};

// The outcome of a save: "" when it went through, else the message of the
// validation error or of the notice that aborted it.
QString gravar(TBaseSistema &b, NotificadorTeste &n)
{
    n.Avisos.clear();
    try {
        b.Gravar();
        return {};
    } catch (const TExceptionValidacao &e) {
        return QString::fromUtf8(e.what());
    } catch (const nx::db::EAbort &) {
        return n.Avisos.value(0, QStringLiteral("<abort sem aviso>"));
    }
}

TEST_F(CadastroTest, NewRecordsCarryTheDefaultsOfTheirRole)
{
    struct Caso {
        const char *papel;
        std::function<TCad_Cadastro *(QObject *)> criar;
        const char *flag;   // the role's flag, "S"
        bool contribuinte;  // CONTRIBUINTE_ICMS and REGIME_APURACAO_ICMS set (else null, the user chooses)
    };
    const Caso casos[] = {
        {"cadastro", [this](QObject *o) { return make<TCad_Cadastro>(o, Banco()); }, nullptr, true},
        {"cliente", [this](QObject *o) { return make<TCad_Cliente>(o, Banco()); }, "CHK_CLIENTE", false},
        {"fornecedor", [this](QObject *o) { return make<TCad_Fornecedor>(o, Banco()); }, "CHK_FORNECEDOR", false},
        {"transportadora", [this](QObject *o) { return make<TCad_Transportadora>(o, Banco()); }, "CHK_TRANSPORTADORA",
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.papel);
        TCad_Cadastro *cad = c.criar(FDono.get());
        cad->Incluir();
        EXPECT_EQ(campo(*cad, "STATUS")->AsInteger(), 1);
        EXPECT_EQ(campo(*cad, "STATUS_SISTEMAS")->AsInteger(), 1);
        EXPECT_EQ(campo(*cad, "STATUS_COMERCIAL")->AsInteger(), 2);
        EXPECT_EQ(campo(*cad, "FISICA_JURIDICA")->AsString(), QStringLiteral("J"));
        EXPECT_EQ(campo(*cad, "FISICA_JURIDICA")->Text(), QStringLiteral("Jurídico"));
        EXPECT_EQ(campo(*cad, "EMITE_NOTA")->AsString(), QStringLiteral("S"));
        EXPECT_FALSE(campo(*cad, "DATA_CADASTRO")->IsNull());
        for (const char *f : {"CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_EMPRESA", "NAO_VALIDAR"})
            EXPECT_EQ(campo(*cad, f)->AsString(),
                      c.flag && QLatin1String(f) == QLatin1String(c.flag) ? QStringLiteral("S") : QStringLiteral("N"))
                << f;
        EXPECT_EQ(campo(*cad, "CONTRIBUINTE_ICMS")->IsNull(), !c.contribuinte);
        EXPECT_EQ(campo(*cad, "REGIME_APURACAO_ICMS")->IsNull(), !c.contribuinte);
        if (c.contribuinte)
            EXPECT_EQ(campo(*cad, "CONTRIBUINTE_ICMS")->Text(), QStringLiteral("9 - Não Contribuinte ICMS"));
        cad->Cancelar();
    }
}

TEST_F(CadastroTest, CodedColumnsShowAndTakeTheirTexts)
{
    auto *cad = make<TCad_Cliente>(FDono.get(), Banco());
    cad->Incluir();
    struct Caso {
        const char *campo;
        const char *texto;
        QVariant guardado;
    };
    const Caso casos[] = {
        {"FISICA_JURIDICA", "Físico", QStringLiteral("F")},
        {"STATUS", "Inativo", 2},
        {"REGIME_APURACAO_ICMS", "MEI", 4},
        {"CONTRIBUINTE_ICMS", "2 - Contribuinte Isento", 2},
        {"EMITE_NOTA", "Não", QStringLiteral("N")},
        {"TIPO_BASE_DADOS", "Incluido em Base de Outro cliente", 1},
        {"STATUS_VELMO", "Bloqueado", 2},
        {"SITE_NEWSLETTER", "Sim", -1},
        {"SITE_STATUS", "Inativo", 0},
        {"MODO_GERACAO_FATURA", "Pix Cobrança", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        Field *f = campo(*cad, c.campo);
        f->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(f->AsVariant().toString(), c.guardado.toString());
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.texto));
        f->setText(QString());
        EXPECT_TRUE(f->IsNull());
        EXPECT_EQ(f->Text(), QString());
    }
}

TEST_F(CadastroTest, APartySavesAndLoadsWithItsAddresses)
{
    auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
    auto *fatura = make<TCad_CadastroEnderecoFaturamento>(cad);
    auto *entrega = make<TCad_CadastroEnderecoEntrega>(cad);
    cad->Incluir();
    fatura->Incluir();
    preencherEmpresa(*cad, fatura);
    definir(*cad, "CHK_FORNECEDOR", QStringLiteral("S"));
    fatura->Gravar();
    entrega->Incluir();
    definir(*entrega, "DESCRICAO", QStringLiteral("Depósito"));
    definir(*entrega, "LOGRADOURO", QStringLiteral("RUA DO PORTO"));
    definir(*entrega, "UF", QStringLiteral("RJ"));
    definir(*entrega, "CIDADE", QStringLiteral("Rio de Janeiro"));
    definir(*entrega, "CELULAR", QStringLiteral("21987654321"));
    entrega->Gravar();
    ASSERT_EQ(gravar(*cad, FNotificador), QString());
    cad->SendToDB();
    const int id = campo(*cad, "ID")->AsInteger();
    ASSERT_GT(id, 0);

    auto *lido = make<TCad_Cadastro>(FDono.get(), Banco());
    auto *lidoFatura = make<TCad_CadastroEnderecoFaturamento>(lido);
    auto *lidoEntrega = make<TCad_CadastroEnderecoEntrega>(lido);
    lido->LoadFromDBChildrens({id});
    EXPECT_EQ(campo(*lido, "RAZAO_SOCIAL")->AsString(), QStringLiteral("Ferragens Paulista Ltda"));
    EXPECT_EQ(campo(*lido, "CHK_FORNECEDOR")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(campo(*lido, "LKP_ESTADO")->AsString(), QStringLiteral("SP"));
    EXPECT_EQ(lidoFatura->DtSet()->RecordCount(), 1);
    EXPECT_EQ(campo(*lidoFatura, "CEP")->AsString(), QStringLiteral("01310100"));
    EXPECT_EQ(campo(*lidoFatura, "FK_UF_MUNICIPIO_IBGE")->AsInteger(), 3550308);
    EXPECT_EQ(campo(*lidoFatura, "LKP_MUNICIPIO")->AsString(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(campo(*lidoFatura, "FK_PAISES")->AsInteger(), 1058);
    EXPECT_EQ(lidoEntrega->DtSet()->RecordCount(), 1);
    EXPECT_EQ(campo(*lidoEntrega, "FK_UF_MUNICIPIO_IBGE")->AsInteger(), 3304557);
    // The mobile number stands in for an empty WhatsApp.
    EXPECT_EQ(campo(*lidoEntrega, "WHATSAPP")->AsString(), campo(*lidoEntrega, "CELULAR")->AsString());
    // The search keys hold the words between bars.
    const QString chave = consultar(QStringLiteral("select CHAVE_CONSULTA from CADASTRO where ID = %1").arg(id)).toString();
    EXPECT_TRUE(chave.contains(QStringLiteral("|FERRAGENS|"))) << chave.toStdString();
    EXPECT_TRUE(chave.contains(QStringLiteral("|11444777000161|"))) << chave.toStdString();
    const QString chaveEnd =
        consultar(QStringLiteral("select CHAVE_CONSULTA from CADASTRO_ENDERECO where FK_CADASTRO = %1 and TIPO_ENDERECO = 0")
                      .arg(id))
            .toString();
    EXPECT_TRUE(chaveEnd.contains(QStringLiteral("|PAULISTA|"))) << chaveEnd.toStdString();
}

TEST_F(CadastroTest, EveryCheckBeforeASaveHasItsMessage)
{
    struct Caso {
        const char *nome;
        std::function<void(TBaseSistema &cad, TBaseSistema &end)> preparar;
        const char *mensagem;
        std::function<TCad_Cadastro *(QObject *, TAbsDataBase *)> criar = {};
    };
    const auto cliente = [](QObject *o, TAbsDataBase *b) -> TCad_Cadastro * { return make<TCad_Cliente>(o, b); };
    const auto fornecedor = [](QObject *o, TAbsDataBase *b) -> TCad_Cadastro * { return make<TCad_Fornecedor>(o, b); };
    const std::vector<Caso> casos = {
        {"valido", [](TBaseSistema &, TBaseSistema &) {}, ""},
        {"razao", [](TBaseSistema &c, TBaseSistema &) { definir(c, "RAZAO_SOCIAL", QString()); },
         "É Necessario que se informe a Razão Social"},
        {"tipo pessoa", [](TBaseSistema &c, TBaseSistema &) { campo(c, "FISICA_JURIDICA")->Clear(); },
         "Tipo(Fisica/Juridica) preenchido incorretamente"},
        {"contribuinte sem IE",
         [](TBaseSistema &c, TBaseSistema &) { definir(c, "INSCRICAO_RG", QStringLiteral("ISENTO")); },
         "O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\rPreencha a Inscrição Estadual, "
         "ou altere o Tipo de Contribuinte ICMS. "},
        {"base de outro cliente", [](TBaseSistema &c, TBaseSistema &) { definir(c, "TIPO_BASE_DADOS", 1); },
         "Para o tipo de Base: \"Incluido em Base de Outro cliente\" \rÉ necessário preencher o campo \"Base de "
         "Dados\"!"},
        {"CNPJ invalido",
         [](TBaseSistema &c, TBaseSistema &) {
             definir(c, "NAO_VALIDAR", QStringLiteral("S"));
             definir(c, "CNPJ_CPF", QStringLiteral("11.444.777/0001-62"));
             definir(c, "NAO_VALIDAR", QStringLiteral("N"));
         },
         "CNPJ Inválido!"},
        {"CPF invalido",
         [](TBaseSistema &c, TBaseSistema &) {
             definir(c, "NAO_VALIDAR", QStringLiteral("S"));
             definir(c, "FISICA_JURIDICA", QStringLiteral("F"));
             definir(c, "CNPJ_CPF", QStringLiteral("123.456.789-00"));
             definir(c, "NAO_VALIDAR", QStringLiteral("N"));
         },
         "CPF Inválido!"},
        {"sem UF",
         [](TBaseSistema &, TBaseSistema &e) {
             static_cast<TCad_CadastroEndereco &>(e).FValidar = false;
             campo(e, "UF")->Clear();
         },
         "Informe o Estado para validar a inscrição estadual!"},
        {"IE de outro estado",
         [](TBaseSistema &c, TBaseSistema &) { definir(c, "INSCRICAO_RG", QStringLiteral("110042490115")); },
         "Inscrição Estadual inválida para o Estado SP!"},
        {"sem status", [](TBaseSistema &c, TBaseSistema &) { campo(c, "STATUS")->Clear(); },
         "Informe o Status do Cadastro!"},
        {"e-mail", [](TBaseSistema &c, TBaseSistema &) { definir(c, "E_MAIL", QStringLiteral("sem arroba")); },
         "O E-Mail digitado no campo  E-Mail é inválido!"},
        {"e-mail alternativo",
         [](TBaseSistema &c, TBaseSistema &) { definir(c, "E_MAIL_ALTERNATIVO", QStringLiteral("a@")); },
         "O E-Mail digitado no campo  E-Mail Alternativo é inválido!"},
        {"cliente curto", [](TBaseSistema &c, TBaseSistema &) { definir(c, "RAZAO_SOCIAL", QStringLiteral(" AB ")); },
         "A razão social precisa conter mais do que 2 caracteres", cliente},
        {"cliente sem tipo",
         [](TBaseSistema &c, TBaseSistema &) { definir(c, "CHK_SISTEMAS", QStringLiteral("N")); },
         "Defina o Tipo do Cliente!", cliente},
        {"cliente sem grupo", [](TBaseSistema &, TBaseSistema &) {}, "É necessário selecionar um Grupo de Empresa.",
         cliente},
        {"fornecedor sem contribuinte",
         [](TBaseSistema &c, TBaseSistema &) { campo(c, "CONTRIBUINTE_ICMS")->Clear(); },
         "Informe o campo Contribuinte ICMS!", fornecedor},
        {"fornecedor sem regime",
         [](TBaseSistema &c, TBaseSistema &) { campo(c, "REGIME_APURACAO_ICMS")->Clear(); },
         "Informe o Regime de Apuração do ICMS!", fornecedor},
        {"endereco sem UF valida", [](TBaseSistema &, TBaseSistema &e) { definir(e, "UF", QStringLiteral("XX")); },
         "UF do Endereço Invalido"},
        {"contato e-mail", [](TBaseSistema &, TBaseSistema &e) { definir(e, "CONTATO_EMAIL", QStringLiteral("x")); },
         "O E-Mail digitado no campo Contato E-Mail é inválido!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TCad_Cadastro *cad = c.criar ? c.criar(FDono.get(), Banco()) : make<TCad_Cadastro>(FDono.get(), Banco());
        auto *end = make<TCad_CadastroEnderecoFaturamento>(cad);
        cad->Incluir();
        end->Incluir();
        preencherEmpresa(*cad, end);
        c.preparar(*cad, *end);
        // The address is checked on its own post; the party's checks on the party's.
        QString msg = gravar(*end, FNotificador);
        if (msg.isEmpty())
            msg = gravar(*cad, FNotificador);
        EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(CadastroTest, ANaturalPersonIsNeverAnICMSContributorAndExemptIsStoredAsNull)
{
    auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
    cad->Incluir();
    preencherEmpresa(*cad, nullptr);
    definir(*cad, "FISICA_JURIDICA", QStringLiteral("F"));
    definir(*cad, "CNPJ_CPF", QStringLiteral("529.982.247-25"));
    definir(*cad, "CONTRIBUINTE_ICMS", 1);
    definir(*cad, "INSCRICAO_RG", QStringLiteral("isento"));
    ASSERT_EQ(gravar(*cad, FNotificador), QString());
    EXPECT_EQ(campo(*cad, "CONTRIBUINTE_ICMS")->AsInteger(), 9);
    EXPECT_TRUE(campo(*cad, "INSCRICAO_RG")->IsNull());
    EXPECT_EQ(campo(*cad, "CNPJ_CPF")->EditMask(), TCad_Cadastro::MascaraCPF());
}

TEST_F(CadastroTest, TheDocumentParameterDecidesWhetherAPartyMayHaveNone)
{
    for (const char *valor : {"S", "N"}) {
        SCOPED_TRACE(valor);
        Executar(QStringLiteral("update PARAMETROS set CPF_CNPJ_NULO = ?"), {QString::fromLatin1(valor)});
        auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
        cad->Incluir();
        preencherEmpresa(*cad, nullptr);
        definir(*cad, "CNPJ_CPF", QStringLiteral("  .   .   /    -  "));
        EXPECT_EQ(gravar(*cad, FNotificador),
                  QLatin1String(valor) == QLatin1String("N") ? QStringLiteral("É necessário que se informe o CNPJ/CPF")
                                                             : QString());
    }
    Executar(QStringLiteral("update PARAMETROS set CPF_CNPJ_NULO = 'S'"));
}

TEST_F(CadastroTest, TheDuplicateDocumentIsFoundByItsDigitsAndNeverIsTheRowItself)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF) values (501, 'A', '11.444.777/0001-61')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF) values (502, 'B', '52998224725')"));
    auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
    cad->Incluir();
    struct Caso {
        const char *doc;
        int id;
    };
    for (const Caso &c : {Caso{"11444777000161", 501}, Caso{"11.444.777/0001-61", 501}, Caso{"529.982.247-25", 502},
                          Caso{"11444777000162", 0}, Caso{".   .   /    -", 0}, Caso{"", 0}})
        EXPECT_EQ(cad->EncontraCNPJ_CPF(QString::fromLatin1(c.doc)), c.id) << c.doc;
    cad->Cancelar();
    cad->LoadFromDB({501});
    EXPECT_EQ(cad->EncontraCNPJ_CPF(QStringLiteral("11444777000161")), 0);
    EXPECT_EQ(cad->EncontraCodigo(QStringLiteral("502"), nx::db::dsBrowse), 502);
    EXPECT_EQ(cad->EncontraCodigo(QStringLiteral("502"), nx::db::dsEdit), 0);
    EXPECT_EQ(cad->EncontraCodigo(QStringLiteral("999"), nx::db::dsBrowse), 0);
}

TEST_F(CadastroTest, OnlyOnePartyOfACompanyGroupUpdatesTheFiscalData)
{
    Executar(QStringLiteral("update or insert into CADASTRO_GRUPO (ID, DESCRICAO) values (7, 'Grupo')"));
    auto *a = make<TCad_Cadastro>(FDono.get(), Banco());
    a->Incluir();
    preencherEmpresa(*a, nullptr);
    definir(*a, "FK_CADASTRO_GRUPO", 7);
    definir(*a, "ATUALIZA_FISCAL_ATIVO", QStringLiteral("S"));
    ASSERT_EQ(gravar(*a, FNotificador), QString());
    a->SendToDB();
    // Saving the same party again does not count against itself.
    a->Editar();
    EXPECT_EQ(gravar(*a, FNotificador), QString());
    auto *b = make<TCad_Cadastro>(FDono.get(), Banco());
    b->Incluir();
    preencherEmpresa(*b, nullptr);
    definir(*b, "CNPJ_CPF", QStringLiteral("11.222.333/0001-81"));
    definir(*b, "FK_CADASTRO_GRUPO", 7);
    definir(*b, "ATUALIZA_FISCAL_ATIVO", QStringLiteral("S"));
    EXPECT_EQ(gravar(*b, FNotificador), QStringLiteral("Já existe uma empresa deste grupo de empresas com Atualiza Fiscal Ativo."));
}

TEST_F(CadastroTest, AMicroRegionOutsideTheMacroRegionIsCleared)
{
    Executar(QStringLiteral("update or insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (1, 'Sul', 1, null)"));
    Executar(QStringLiteral("update or insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (2, 'Norte', 1, null)"));
    Executar(QStringLiteral("update or insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (3, 'Serra', 2, 1)"));
    auto *cad = make<TCad_Cadastro>(FDono.get(), Banco());
    cad->Incluir();
    definir(*cad, "FK_REGIAO_MACRO", 1);
    definir(*cad, "FK_REGIAO_MICRO", 3);
    EXPECT_EQ(campo(*cad, "FK_REGIAO_MICRO")->AsInteger(), 3);
    EXPECT_EQ(campo(*cad, "LKP_MICRO_DESCRICAO")->AsString(), QStringLiteral("Serra"));
    campo(*cad, "FK_REGIAO_MICRO")->Clear();
    definir(*cad, "FK_REGIAO_MACRO", 2);
    try {
        definir(*cad, "FK_REGIAO_MICRO", 3);
        ADD_FAILURE() << "a micro region of another macro region was taken";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Essa Micro Região não pertence a Macro Região selecionada ! "));
    }
    EXPECT_TRUE(campo(*cad, "FK_REGIAO_MICRO")->IsNull());
}

TEST_F(CadastroTest, TheCepFillsTheAddressFromTheDatabaseOrTheWebWhenOnline)
{
    auto &local = TCad_CadastroEndereco::BuscaCepLocal();
    auto &web = TCad_CadastroEndereco::BuscaCepWeb();
    const auto localOriginal = local;
    const auto webOriginal = web;
    QStringList consultas;
    const auto restaura = qScopeGuard([&] {
        local = localOriginal;
        web = webOriginal;
        SetGInternetStatus(true);
    });
    TEndereco conhecido;
    conhecido.Tipo = QStringLiteral("AVENIDA");
    conhecido.Endereco = QStringLiteral("PAULISTA");
    conhecido.Bairro = QStringLiteral("BELA VISTA");
    conhecido.Cidade = QStringLiteral("SAO PAULO");
    conhecido.UF = QStringLiteral("SP");
    local = [&](const QString &c) {
        consultas << QStringLiteral("local ") + c;
        return c == QLatin1String("01310100") ? conhecido : TEndereco{};
    };
    web = [&](const QString &c) {
        consultas << QStringLiteral("web ") + c;
        TEndereco e = conhecido;
        e.Endereco = QStringLiteral("RUA DA WEB");
        return e;
    };
    struct Caso {
        const char *cep;
        bool online;
        const char *logradouro; // "" untouched
        QStringList consultas;
    };
    const Caso casos[] = {
        {"01310-100", true, "PAULISTA", {QStringLiteral("local 01310100")}},
        {"2000-000", true, "RUA DA WEB", {QStringLiteral("local 02000000"), QStringLiteral("web 02000000")}},
        {"2000-000", false, "", {QStringLiteral("local 02000000")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cep);
        SetGInternetStatus(c.online);
        consultas.clear();
        auto *end = make<TCad_CadastroEnderecoFaturamento>(make<TCad_Cadastro>(FDono.get(), Banco()));
        end->Incluir();
        definir(*end, "NUMERO", QStringLiteral("42"));
        definir(*end, "CEP", QString::fromLatin1(c.cep));
        end->ColocaCep();
        EXPECT_EQ(consultas, c.consultas);
        EXPECT_EQ(campo(*end, "LOGRADOURO")->AsString(), QString::fromLatin1(c.logradouro));
        EXPECT_EQ(campo(*end, "NUMERO")->AsString(), QStringLiteral("42"));
        if (*c.logradouro) {
            EXPECT_EQ(campo(*end, "FK_UF_MUNICIPIO_IBGE")->AsInteger(), 3550308);
            EXPECT_EQ(campo(*end, "FK_PAISES")->AsInteger(), 1058);
        }
    }
    // A failure of the postal database passes on when the web cannot stand in.
    local = [](const QString &) -> TEndereco { throw TExceptionErroInterno(QStringLiteral("sem base")); };
    SetGInternetStatus(false);
    auto *end = make<TCad_CadastroEnderecoFaturamento>(make<TCad_Cadastro>(FDono.get(), Banco()));
    end->Incluir();
    definir(*end, "CEP", QStringLiteral("01310100"));
    EXPECT_THROW(end->ColocaCep(), TExceptionErroInterno);
    SetGInternetStatus(true);
    EXPECT_NO_THROW(end->ColocaCep());
}

TEST_F(CadastroTest, AbroadKeepsAForeignCountryAndAnyStateForcesBrazil)
{
    auto *end = make<TCad_CadastroEnderecoCobranca>(make<TCad_Cadastro>(FDono.get(), Banco()));
    end->Incluir();
    definir(*end, "FK_PAISES", 2496);
    definir(*end, "UF", QStringLiteral("EX"));
    EXPECT_EQ(campo(*end, "FK_PAISES")->AsInteger(), 2496);
    definir(*end, "UF", QStringLiteral("RJ"));
    EXPECT_EQ(campo(*end, "FK_PAISES")->AsInteger(), 1058);
    definir(*end, "UF", QStringLiteral("EX"));
    EXPECT_TRUE(campo(*end, "FK_PAISES")->IsNull());
    definir(*end, "CEP", QStringLiteral("1234-567"));
    EXPECT_EQ(campo(*end, "CEP")->AsString(), QStringLiteral("01234567"));
}

TEST_F(CadastroTest, TheCompletenessCheckReportsWhatAPartyLacks)
{
    Executar(QStringLiteral("update or insert into ICMS (ID) values (1)"));
    Executar(QStringLiteral("delete from ICMS_UF where FK_ICMS = 1 and UF = 'SP'"));
    Executar(QStringLiteral("insert into ICMS_UF (ID, FK_ICMS, UF) values ((select coalesce(max(ID), 0) + 1 from ICMS_UF), 1, 'SP')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CNPJ_CPF, INSCRICAO_RG, "
                            "REGIME_APURACAO_ICMS, E_MAIL, STATUS) values (601, 'Completa', 'J', '11444777000161', "
                            "'110042490114', 2, 'a@b.com.br', 1)"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, BAIRRO, "
                            "CIDADE, UF, FK_UF_MUNICIPIO_IBGE, FK_PAISES) values (601, 601, 0, 'RUA', '1', 'CENTRO', "
                            "'SAO PAULO', 'SP', 3550308, 1058)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS) values (602, 'Sem "
                            "endereco', 'J', 2)"));
    auto *v = new TOtr_CadastroValidar(FDono.get(), Banco());
    v->init();
    v->FCadastroID = 601;
    EXPECT_TRUE(v->Validar(true, true)) << v->FCadastroErros;
    Executar(QStringLiteral("update CADASTRO set E_MAIL = null, STATUS = 2, REGIME_APURACAO_ICMS = 0 where ID = 601"));
    EXPECT_FALSE(v->Validar(true, true));
    for (TCadastroErro e : {ceEmail, ceStatus, ceRegimeApuracao})
        EXPECT_TRUE(v->Possui(e)) << e;
    EXPECT_FALSE(v->Possui(ceCNPJ));
    EXPECT_FALSE(v->Validar(true, false));
    EXPECT_FALSE(v->Possui(ceEmail));
    // Without a billing address every check sees empty values.
    v->FCadastroID = 602;
    EXPECT_FALSE(v->Validar(true, true));
    for (TCadastroErro e : {ceRazaoSocial, ceEndereco, ceBairro, ceNumero, cePais, ceUF, ceCNPJ, ceCidade, ceEmail})
        EXPECT_TRUE(v->Possui(e)) << e;
    EXPECT_FALSE(v->Possui(ceStatus)) << "no row read";
}

} // namespace
} // namespace partes
