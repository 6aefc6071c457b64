// Regions of three levels, and the interests and credit-bureau prices of a
// customer, on a database.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/CacheTBase.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_ClienteInteresse.h"
#include "registry/parties/Cad_Regiao.h"
#include "registry/parties/fCad_Regiao.h"
#include "data/AbsMemDataSet.h"

#include <optional>

namespace {

QString L(const char *p) { return QString::fromUtf8(p); }

std::optional<QString> gravar(TBaseSistema &b)
{
    try {
        b.Gravar();
        return std::nullopt;
    } catch (const nx::Exception &e) {
        return e.message();
    }
}

class TCadastroTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        Def().TableName = QStringLiteral("CADASTRO");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select * from CADASTRO where ID = :ID");
    }
};

class RegiaoTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from REGIAO"));
        Executar(QStringLiteral("alter sequence GEN_REGIAO restart with 100"));
        Executar(QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL) values (1, 'Sul', 1)"));
        Executar(QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (2, 'Norte do Paraná', 2, 1)"));
        Executar(QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (3, 'Maringá', 3, 2)"));
        Executar(QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (4, 'Londrina', 3, 2)"));
    }
};

} // namespace

TEST_F(RegiaoTest, ARegionLoadsWithItsParentsNameAndTheRegionsBelowIt)
{
    auto micro = makeUnique<TCad_MacroRegiao>(Banco());
    auto *abaixo = make<TCad_Regiao_Niv3>(micro.get());
    micro->LoadFromDBChildrens({2});
    EXPECT_EQ(micro->Campo(QStringLiteral("LKP_REGIAO"))->AsString(), QStringLiteral("Sul"));
    EXPECT_EQ(abaixo->DtSet()->RecordCount(), 2);

    auto macro = makeUnique<TCad_MacroRegiao>(Banco());
    macro->LoadFromDB({1});
    EXPECT_TRUE(macro->Campo(QStringLiteral("LKP_REGIAO"))->IsNull());
}

TEST_F(RegiaoTest, AnEmptyDescriptionIsRefused)
{
    auto macro = makeUnique<TCad_MacroRegiao>(Banco());
    macro->LoadFromDB({1});
    macro->Incluir();
    // The macro region's object sets no level of its own.
    EXPECT_EQ(macro->Campo(QStringLiteral("NIVEL"))->AsInteger(), 0);
    for (const QVariant &descricao : {QVariant(), QVariant(QString()), QVariant(QStringLiteral(""))}) {
        macro->Campo(QStringLiteral("DESCRICAO"))->setAsVariant(descricao);
        EXPECT_EQ(gravar(*macro).value_or(QString()), QStringLiteral("Campo Descrição não pode estar vazio!"));
        EXPECT_EQ(macro->DtSet()->State(), nx::db::dsInsert);
    }
    macro->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Nordeste"));
    EXPECT_EQ(gravar(*macro), std::nullopt);
    macro->SendToDB();
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("REGIAO"), QStringLiteral("ID"),
                                              QStringLiteral("DESCRICAO = 'Nordeste'"))
                  .size(),
              1);
}

TEST_F(RegiaoTest, ASubMicroRegionIsLevelThreeAndNeedsADescription)
{
    auto micro = makeUnique<TCad_MacroRegiao>(Banco());
    auto *abaixo = make<TCad_Regiao_Niv3>(micro.get());
    micro->LoadFromDBChildrens({2});
    micro->Editar();
    abaixo->Incluir();
    EXPECT_EQ(abaixo->Campo(QStringLiteral("NIVEL"))->AsInteger(), 3);
    // Browsing, the base check comes first.
    EXPECT_EQ(gravar(*abaixo).value_or(QString()), QStringLiteral("Campo Descrição não pode estar vazio!"));
    // Handled by code, the level's own check.
    abaixo->DtSet()->setStatus(DtSetSt_Handling);
    EXPECT_EQ(gravar(*abaixo).value_or(QString()), QStringLiteral("Informe uma SubMicro Região !"));
    abaixo->DtSet()->setStatus(DtSetSt_Browsing);

    abaixo->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Cianorte"));
    ASSERT_EQ(gravar(*abaixo), std::nullopt);
    micro->Gravar();
    micro->SendToDB();
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("REGIAO"), QStringLiteral("FK_GRUPO_SUPERIOR"),
                                              QStringLiteral("DESCRICAO = 'Cianorte' and NIVEL = 3"))
                  .value(0),
              QStringLiteral("2"));
}

namespace {

class InteresseTest : public nx::test::DefaultConnectionTest {
protected:
    void SetUp() override
    {
        nx::test::DefaultConnectionTest::SetUp();
        Executar(QStringLiteral("delete from CADASTRO_INTERESSES"));
        Executar(QStringLiteral("delete from CADASTRO_SERASA_VENDA"));
        Executar(QStringLiteral("update or insert into CADASTRO (ID, RAZAO_SOCIAL) values (900, 'Cliente')"));
        Executar(QStringLiteral("update or insert into PRODUTO_GRUPO (ID, DESCRICAO) values (1, 'Bebidas')"));
        Executar(QStringLiteral("update or insert into PRODUTO_GRUPO (ID, DESCRICAO) values (2, 'Limpeza')"));
        Executar(QStringLiteral("update or insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (1, 'Sucos', 1)"));
        Executar(QStringLiteral("update or insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (2, 'Refrigerantes', 1)"));
        FCliente = makeUnique<TCadastroTeste>(Banco());
    }

    void TearDown() override
    {
        // A record left in edit would stay held for this program.
        if (FCliente->DtSet()->State() != nx::db::dsBrowse)
            FCliente->Cancelar();
        FCliente.reset();
        nx::test::DefaultConnectionTest::TearDown();
    }

    template <class T>
    T *detalhe()
    {
        auto *d = make<T>(FCliente.get());
        FCliente->LoadFromDBChildrens({900});
        FCliente->Editar();
        return d;
    }

    static std::optional<QString> interesse(TCad_ClienteInteresse &i, const QVariant &pTipo, const QVariant &pGrupo,
                                            const QVariant &pSubgrupo)
    {
        i.Incluir();
        i.Campo(QStringLiteral("TIPO"))->setAsVariant(pTipo);
        i.Campo(QStringLiteral("FK_PRODUTO_GRUPO"))->setAsVariant(pGrupo);
        i.Campo(QStringLiteral("FK_PRODUTO_SUBGRUPO"))->setAsVariant(pSubgrupo);
        const std::optional<QString> r = gravar(i);
        if (r)
            i.Cancelar();
        return r;
    }

    // What the connection learnt of the table before its column went.
    static void esquecerCatalogo()
    {
        TPF_DataBase::ClearMetadataCache(Banco());
        TCacheTBase::Of(*Banco()).Clear();
    }

    std::unique_ptr<TCadastroTeste> FCliente;
};

} // namespace

TEST_F(InteresseTest, AGroupOrASubgroupIsTakenOnceAndEachKindNeedsItsKey)
{
    auto *i = detalhe<TCad_ClienteInteresse>();
    struct Caso {
        const char *nome;
        QVariant tipo, grupo, subgrupo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"no kind", QVariant(), 1, QVariant(), "TIPO não foi infomado!"},
        {"group without group", 0, QVariant(), QVariant(), "Por favor insira um Grupo."},
        {"subgroup without subgroup", 1, 1, QVariant(), "Por favor insira um SubGrupo."},
        {"first group", 0, 1, QVariant(), ""},
        {"same group again", 0, 1, QVariant(), "Registro já inserido!"},
        {"another group", 0, 2, QVariant(), ""},
        {"a subgroup of a group already taken", 1, 1, 1, ""},
        {"same subgroup again", 1, 1, 1, "Registro já inserido!"},
        {"another subgroup of that group", 1, 1, 2, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(interesse(*i, c.tipo, c.grupo, c.subgrupo).value_or(QString()), L(c.mensagem)) << c.nome;

    // Editing a row without changing its key is no duplicate; taking
    // another row's key is.
    ASSERT_TRUE(i->DtSet()->Locate(QStringLiteral("FK_PRODUTO_GRUPO;TIPO"), QVariantList{2, 0}));
    i->Editar();
    EXPECT_EQ(gravar(*i), std::nullopt);
    i->Editar();
    i->Campo(QStringLiteral("FK_PRODUTO_GRUPO"))->setAsInteger(1);
    EXPECT_EQ(gravar(*i).value_or(QString()), QStringLiteral("Registro já inserido!"));
    i->Cancelar();

    FCliente->Gravar();
    FCliente->SendToDB();
    auto *relido = detalhe<TCad_ClienteInteresse>();
    EXPECT_EQ(relido->DtSet()->RecordCount(), 4);
    EXPECT_EQ(relido->Campo(QStringLiteral("TIPO"))->Text().isEmpty(), false);
}

TEST_F(InteresseTest, WithoutTheECommerceColumnInterestsStillLoadAndSave)
{
    Executar(QStringLiteral("alter table CADASTRO_INTERESSES drop ID_ECOMMERCE"));
    esquecerCatalogo();
    auto *i = detalhe<TCad_ClienteInteresse>();
    EXPECT_FALSE(i->TemIdEcommerce());
    EXPECT_EQ(interesse(*i, 0, 2, QVariant()), std::nullopt);
    FCliente->Gravar();
    FCliente->SendToDB();
    auto *relido = detalhe<TCad_ClienteInteresse>();
    EXPECT_EQ(relido->DtSet()->RecordCount(), 1);
    EXPECT_EQ(relido->Campo(QStringLiteral("LKP_GRUPO"))->AsString(), QStringLiteral("Limpeza"));
    Executar(QStringLiteral("alter table CADASTRO_INTERESSES add ID_ECOMMERCE integer"));
    esquecerCatalogo();
}

TEST_F(InteresseTest, OnePricePerQueryKind)
{
    auto *s = detalhe<TCad_ClienteSerasaValor>();
    s->Incluir();
    EXPECT_EQ(s->Campo(QStringLiteral("TIPO"))->AsInteger(), 0);
    EXPECT_EQ(s->Campo(QStringLiteral("VALOR"))->AsInteger(), 0);
    s->Campo(QStringLiteral("VALOR"))->setAsVariant(12.5);
    ASSERT_EQ(gravar(*s), std::nullopt);

    s->Incluir();
    s->Campo(QStringLiteral("TIPO"))->setText(QString::fromUtf8(TCad_ClienteSerasaValor::Tipos()[5].Texto));
    ASSERT_EQ(gravar(*s), std::nullopt);
    EXPECT_EQ(s->Campo(QStringLiteral("TIPO"))->AsInteger(), 5);

    s->Incluir();
    EXPECT_EQ(gravar(*s).value_or(QString()), QStringLiteral("Tipo já cadastrado para esse cliente!"));
    s->Cancelar();

    // A price edited without changing its kind is accepted.
    s->DtSet()->First();
    s->Editar();
    s->Campo(QStringLiteral("VALOR"))->setAsVariant(15);
    EXPECT_EQ(gravar(*s), std::nullopt);
    s->Editar();
    s->Campo(QStringLiteral("TIPO"))->setAsInteger(5);
    EXPECT_EQ(gravar(*s).value_or(QString()), QStringLiteral("Tipo já cadastrado para esse cliente!"));
    s->Cancelar();

    FCliente->Gravar();
    FCliente->SendToDB();
    auto *relido = detalhe<TCad_ClienteSerasaValor>();
    EXPECT_EQ(relido->DtSet()->RecordCount(), 2);
}

TEST_F(RegiaoTest, TheWindowAsksForTheParentOfALevelAndListsTheRegionsBelow)
{
    TfCad_Regiao janela;
    janela.show();
    janela.Consulta()->Nivel = 3;
    janela.Pesquisa()->Pesquisar(TMdPsq_Avancada);
    EXPECT_EQ(janela.Consulta()->DtSet()->RecordCount(), 4); // the window's own criteria: every level

    janela.Novo();
    EXPECT_EQ(janela.Regiao()->Campo(QStringLiteral("NIVEL"))->Text(), QStringLiteral("Macro Região"));
    janela.Regiao()->Campo(QStringLiteral("NIVEL"))->setText(QStringLiteral("Micro Região"));
    janela.Regiao()->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Oeste"));
    EXPECT_THROW(janela.Gravar(), TExceptionValidacao);
    janela.Regiao()->Campo(QStringLiteral("FK_GRUPO_SUPERIOR"))->setAsInteger(1);
    EXPECT_EQ(janela.Regiao()->Campo(QStringLiteral("LKP_REGIAO"))->AsString(), QStringLiteral("Sul"));
    janela.Inferiores()->Incluir();
    EXPECT_EQ(janela.Inferiores()->Campo(QStringLiteral("NIVEL"))->AsInteger(), 3);
    janela.Inferiores()->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Cascavel"));
    janela.Inferiores()->Gravar();
    janela.Gravar();
    EXPECT_FALSE(janela.EmEdicao());
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("REGIAO"), QStringLiteral("NIVEL"),
                                              QStringLiteral("DESCRICAO = 'Cascavel'"))
                  .value(0),
              QStringLiteral("3"));

    // The search by words and by level.
    auto consulta = makeUnique<TCns_Regiao>(Banco());
    consulta->Nivel = 3;
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->RecordCount(), 3);
    consulta->Fechar();
    consulta->Chaves = {QStringLiteral("cas")};
    consulta->Abrir();
    ASSERT_EQ(consulta->DtSet()->RecordCount(), 1);
    EXPECT_EQ(consulta->DtSet()->FieldByName(QStringLiteral("SUPERIOR"))->AsString(), QStringLiteral("Oeste"));
}
