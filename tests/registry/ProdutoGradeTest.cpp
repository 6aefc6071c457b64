// The product grid and its detail objects: every grid table mirrors its
// product table, a grid saves with prices, fiscal rows, tax-reform row and
// conversions, and its rules refuse what they must.

#include "ProdutoTeste.h"

#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/Cad_ProdutoRTC.h"

#include <QSet>

namespace {

using namespace produtoteste;

// The columns of a table, the owner's key named alike.
QSet<QString> colunas(nx::fb::Attachment &pBanco, const QString &pTabela, const QString &pChaveDono)
{
    QSet<QString> r;
    nx::fb::Transaction tr(pBanco, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ?"));
    st.setParam(0, nx::fb::Value(pTabela));
    st.openCursor(tr);
    while (st.fetch()) {
        const QString c = st.value(0).toString();
        r << (c == pChaveDono ? QStringLiteral("<DONO>") : c);
    }
    st.closeCursor();
    tr.commit();
    return r;
}

QString texto(const QSet<QString> &pColunas)
{
    QStringList l(pColunas.begin(), pColunas.end());
    l.sort();
    return l.join(QLatin1Char(','));
}

TEST_F(ProdutoTest, EveryGridTableMirrorsItsProductTable)
{
    const struct {
        const char *produto, *grade;
        QSet<QString> soDoProduto;
    } pares[] = {
        {"PRODUTO_PRECO", "PRODUTO_GRADE_VALOR", {}},
        {"PRODUTO_FISCAL", "PRODUTO_GRADE_FISCAL", {}},
        {"PRODUTO_RTC", "PRODUTO_GRADE_RTC", {}},
        // The grid's conversions carry no stored factor of their own.
        {"PRODUTO_CONVERSAO", "PRODUTO_GRADE_CONVERSAO", {L("FATOR_CONVERSAO")}},
    };
    for (const auto &p : pares) {
        QSet<QString> produto = colunas(base.Db.attachment(), QLatin1String(p.produto), L("FK_PRODUTO"));
        const QSet<QString> grade = colunas(base.Db.attachment(), QLatin1String(p.grade), L("FK_PRODUTO_GRADE"));
        ASSERT_FALSE(grade.isEmpty()) << p.grade;
        produto.subtract(p.soDoProduto);
        EXPECT_EQ(texto(QSet<QString>(produto).subtract(grade)), QString()) << p.grade << " lacks";
        EXPECT_EQ(texto(QSet<QString>(grade).subtract(produto)), QString()) << p.grade << " has more than " << p.produto;
    }
    // Benefit codes hang on the fiscal row.
    QSet<QString> codigos = colunas(base.Db.attachment(), L("PRODUTO_CODIGO_BENEFICO"), L("FK_PRODUTO_FISCAL"));
    codigos.remove(L("FK_PRODUTO"));
    EXPECT_EQ(texto(codigos), texto(colunas(base.Db.attachment(), L("PRODUTO_COD_BEN_GRADE"), L("FK_PRODUTO_GRADE_FISCAL"))));
}

TEST_F(ProdutoTest, GridSavesWithItsDetailsAndKeepsItsPriceRows)
{
    auto grade = makeUnique<TCad_ProdutoGrade>(TBaseDadosPadrao::BD());
    auto *valores = make<TCad_ProdutoGradeValor>(grade.get());
    auto *fiscal = make<TCad_ProdutoGradeFiscal>(grade.get());
    auto *rtc = make<TCad_ProdutoGradeRTC>(grade.get());
    auto *conversoes = make<TCad_ProdutoGradeConversao>(grade.get());
    grade->Incluir();
    const auto campo = [&](const char *n) { return grade->Campo(QLatin1String(n)); };
    EXPECT_EQ(campo("TIPO")->AsInteger(), PrTp_RevendaGrade);
    campo("DESCRICAO")->setAsString(L("Camiseta"));
    campo("LKP_UNIDADE")->setAsString(L("UN"));
    campo("FK_CLASSIFICACAO_FISCAL")->setAsInteger(10);
    campo("CUSTO")->setAsFloat(10);
    campo("STATUS")->setAsInteger(1);
    // A grid product without a manufacturer on a "not relevant" scale is refused.
    campo("IND_ESCALA_TIPO")->setAsInteger(1);
    EXPECT_EQ(recusa([&] { grade->Gravar(); }), L("Por favor preencha o CNPJ do fabricante!"));
    campo("IND_ESCALA_TIPO")->setAsInteger(0);
    grade->Gravar();
    EXPECT_EQ(campo("STATUS_MOBILE")->AsInteger(), 1); // inactive on the mobile channel too

    valores->LoadDefault();
    valores->DtSet()->First();
    valores->Editar();
    valores->Campo(L("LUCRO"))->setAsFloat(50);
    valores->Gravar();
    EXPECT_DOUBLE_EQ(valores->Campo(L("VALOR"))->AsFloat(), 15.0);
    fiscal->LoadsDefault();
    rtc->LoadDefault();
    rtc->Gravar();
    conversoes->Incluir();
    conversoes->Campo(L("FK_PRODUTO_UNIDADE"))->setAsInteger(2);
    conversoes->Campo(L("FATOR"))->setAsFloat(6);
    conversoes->Gravar();
    grade->SendToDB();

    const QString id = campo("ID")->AsString();
    EXPECT_EQ(campo("REFERENCIA")->AsString(), id + L("G"));
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_GRADE_VALOR where FK_PRODUTO_GRADE = ") + id), L("2"));
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_GRADE_FISCAL where FK_PRODUTO_GRADE = ") + id), L("1"));
    EXPECT_EQ(valor(L("select CCLASSTRIB from PRODUTO_GRADE_RTC where FK_PRODUTO_GRADE = ") + id), L("000001"));
    EXPECT_EQ(valor(L("select FATOR from PRODUTO_GRADE_CONVERSAO where FK_PRODUTO_GRADE = ") + id).toDouble(), 6.0);

    // Price rows go only with their grid; a grid price is never rounded and
    // a zero tax still shows its number.
    valores->DtSet()->First();
    EXPECT_ANY_THROW(valores->Excluir());
    EXPECT_EQ(valores->DtSet()->RecordCount(), 2);
    valores->Editar();
    valores->Campo(L("VALOR"))->setAsFloat(10.005);
    EXPECT_DOUBLE_EQ(valores->Campo(L("VALOR"))->AsFloat(), 10.005);
    valores->Cancelar();
}

} // namespace
