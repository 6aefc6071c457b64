// Every lookup of the catalogue prepares on a freshly migrated database,
// with each of its search filters applied at once, and the declarations
// carry what the screens rely on.

#include "support/DatabaseFixtures.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "config/SysCfgVenda.h"
#include "data/PF_DataBase.h"

#include <QRegularExpression>

namespace {

class CatalogoPreparaTest : public nx::test::DefaultConnectionTest {
protected:
    // The condition a search with every filter filled in gives.
    static TCondicaoConsulta buscaCompleta(const TConsultaDeclarada &pD)
    {
        TCondicaoConsulta c(pD.Definicao);
        for (const TConsultaFiltro &f : pD.Filtros) {
            switch (f.TipoFiltro) {
            case TpFltr_Texto:
                c.Texto(f.FieldSQL, QStringLiteral("A"), Contem);
                break;
            case TpFltr_TextoComposto:
                c.TextoComposto(f.FieldSQL, QStringLiteral("A"));
                break;
            case TpFltr_Inteiro:
                c.Inteiro(f.FieldSQL, QStringLiteral("1"));
                break;
            case TpFltr_Numero:
                c.Numero(f.FieldSQL, QStringLiteral("1,5"));
                break;
            case TpFltr_DataPeriodo:
                c.Periodo(f.FieldSQL, QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"), true);
                break;
            case TpFltr_ComMascara:
                c.ComMascara(f.FieldSQL, QStringLiteral("123.456.789-09"));
                break;
            case TpFltr_ComMascaraComposto:
                c.ComMascaraComposto(f.FieldSQL, QStringLiteral("123.456.789-09"));
                break;
            case TpFltr_Dictionary:
                break;
            }
        }
        return c;
    }

    // The error of preparing the declaration's statement; empty when it
    // prepares.
    static QString preparar(const TConsultaDeclarada &pD)
    {
        const TCondicaoConsulta c = buscaCompleta(pD);
        const QString sql = MontarSQLConsulta(pD.Definicao, c.Texto(), QStringLiteral("\r"));
        std::unique_ptr<TAbsTransaction> tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        TAbsQuery q;
        q.setAbsTransaction(tr.get());
        q.SQL().setText(sql);
        try {
            TAbsTransactionGuard guarda(*tr);
            q.Prepare();
            // Every :NAME of the statement has a value from the lookup.
            for (const QRegularExpressionMatch &m :
                 QRegularExpression(QStringLiteral(":([A-Z_][A-Z0-9_]*)")).globalMatch(sql)) {
                const QString nome = m.captured(1);
                if (!nome.startsWith(QLatin1String("PF")) && !pD.Definicao.SQLFiltroValores.contains(nome))
                    return QStringLiteral("sem valor para :%1").arg(nome);
            }
        } catch (const nx::Exception &e) {
            return e.message() + QStringLiteral("\n") + QString(sql).replace(u'\r', u'\n');
        }
        return {};
    }
};

TEST_F(CatalogoPreparaTest, EveryCatalogueStatementPreparesWithAllItsFilters)
{
    // Arguments of the rows' fixed conditions.
    const QVariantMap argumentos{{QStringLiteral("CADASTRO"), 1},   {QStringLiteral("TIPO_ENDERECO"), 0},
                                 {QStringLiteral("EMPRESA"), 1},    {QStringLiteral("PRODUTO"), 1},
                                 {QStringLiteral("FORNECEDOR"), 1}, {QStringLiteral("TABELA_PRECO"), 1},
                                 {QStringLiteral("GRADE"), 1},      {QStringLiteral("STATUS"), 0},
                                 {QStringLiteral("MES"), 1},        {QStringLiteral("ANO"), 2024},
                                 {QStringLiteral("CLIENTE"), 1},    {QStringLiteral("PEDIDO"), 1},
                                 {QStringLiteral("ATIVO"), 1},      {QStringLiteral("ATIVOS"), 1},
                                 {QStringLiteral("ORIGEM"), 0},     {QStringLiteral("CONTA_CORRENTE"), 1},
                                 {QStringLiteral("NOTA"), 1},       {QStringLiteral("FUNCIONARIO"), 1},
                                 {QStringLiteral("CLASSIFICACAO"), 1}, {QStringLiteral("SUPORTE"), 1},
                                 {QStringLiteral("TIPO"), QStringLiteral("[2]%")}};
    QStringList falhas;
    int preparadas = 0;
    for (const TLinhaCatalogo *l : TCatalogo::Linhas()) {
        if (!*l->Select)
            continue; // built by code: below
        TConsultaDeclarada d = TCatalogo::Declarar(*l, argumentos);
        const QString erro = preparar(d);
        if (!erro.isEmpty())
            falhas << QString::fromUtf8(l->Nome) + QStringLiteral(": ") + erro;
        ++preparadas;
    }
    EXPECT_GT(preparadas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " falhas\n" << falhas.join(QStringLiteral("\n\n")).toStdString();
}

// The caller's condition joined as the engine joins it.
TConsultaDeclarada comCondicao(TConsultaDeclarada pD, const TLookupCondicao &pWhere)
{
    if (!pWhere.Texto.isEmpty())
        TPF_DataBase::Filtro(pD.Definicao.SQLFiltro, pWhere.Texto);
    for (auto it = pWhere.Valores.cbegin(); it != pWhere.Valores.cend(); ++it)
        pD.Definicao.SQLFiltroValores.insert(it.key(), it.value());
    return pD;
}

TEST_F(CatalogoPreparaTest, StatementsBuiltFromTheArgumentsPrepareInEveryStockMode)
{
    // Two active companies, so the balance columns are made.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                     "values (9001, 'LOJA A', 'A', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                     "values (9002, 'LOJA B', 'B', 'S', 1)"));
    quint8 &modo = GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
    const quint8 antes = modo;
    const TLookupCondicao fornecedor(QStringLiteral("PF.FK_FORNECEDOR = :FORN"), {{QStringLiteral("FORN"), 3}});
    const TLookupCondicao tabela(QStringLiteral("(PP.FK_TABELA_PRECO = :TAB)"), {{QStringLiteral("TAB"), 1}});
    QStringList falhas;
    for (quint8 m = 0; m <= 4; ++m) {
        modo = m;
        const QList<std::pair<QString, TConsultaDeclarada>> casos{
            {QStringLiteral("ComSaldo"),
             comCondicao(TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoque", fornecedor, 9001, 1),
                         fornecedor)},
            {QStringLiteral("ComSaldoPadrao"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoquePrecoPadrao", {}, 9001, 0)},
            {QStringLiteral("ComSaldoReferencia"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoquePorReferencia", {}, 9002, 0)},
            {QStringLiteral("ComSaldoPreco"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPreco", {}, 9002, 1)},
            {QStringLiteral("ComSaldoPrecoTodas"),
             TPF_Consulta::DeclararComSaldo(u"TPF_Consulta.ProdutoEmpresaEstoqueProdutoPrecoTodas", {}, 9002, 0)},
            {QStringLiteral("PorReferenciaComGrade"), TPF_Consulta::DeclararPorReferenciaComGrade(tabela, 9001)},
            {QStringLiteral("PorReferenciaComGradeFornecedor"),
             TPF_Consulta::DeclararPorReferenciaComGrade(
                 TLookupCondicao(fornecedor.Texto + QStringLiteral(" and ") + tabela.Texto,
                                 {{QStringLiteral("FORN"), 3}, {QStringLiteral("TAB"), 1}}),
                 9001)},
            {QStringLiteral("ComGrade"), TPF_Consulta::DeclararComGrade(false, 1, fornecedor, 9001)},
            {QStringLiteral("ReferenciaComGrade"), TPF_Consulta::DeclararComGrade(true, 1, {}, 9001)},
            {QStringLiteral("CodigoBarra"),
             comCondicao(TPF_Consulta::DeclararProdutoPreco(u"TPF_Consulta.ProdutoCodigoBarra", 1, 9001), fornecedor)},
            {QStringLiteral("Preco"), TPF_Consulta::DeclararProdutoPreco(u"TPF_Consulta.ProdutoPreco", 1, 9001)},
            {QStringLiteral("Cadastro"), TPF_ConsultaComum::DeclararCadastro(QStringLiteral("X"), true, false, true, false, false)},
            {QStringLiteral("Pedido"),
             TPF_Consulta::DeclararPedido(QStringLiteral("X"), TLookupCondicao(QStringLiteral("TpPed.TIPO = 0 and Ped.STATUS = :S"),
                                                                               {{QStringLiteral("S"), 1}}),
                                          true, QString(), false, true)},
            {QStringLiteral("PedidoVendedor"),
             TPF_Consulta::DeclararPedidoVendedor(QStringLiteral("X"), {}, true, QStringLiteral("ID"))},
            {QStringLiteral("PedidoComodato"),
             TPF_Consulta::DeclararPedidoComodato(TLookupCondicao(QStringLiteral("Ped.FK_EMPRESA = :E"), {{QStringLiteral("E"), 1}}))},
            {QStringLiteral("CadastroNegativado"),
             TPF_ConsultaComum::DeclararCadastro(QStringLiteral("X"), true, false, false, true, true)},
        };
        // Balance columns: of the chosen company in modes 0 and 2, of every
        // company in mode 4, none in modes 1 and 3; modes 2 and 3 keep only
        // products with stock.
        QStringList saldos;
        for (const TConsultaColuna &c : casos.first().second.Colunas)
            if (c.Field.startsWith(QLatin1String("SaldoEmpresa")))
                saldos << c.Field + QLatin1Char('=') + c.Caption;
        const QStringList esperado = m == 4 ? QStringList{QStringLiteral("SaldoEmpresa9001=A"), QStringLiteral("SaldoEmpresa9002=B")}
                                     : (m == 0 || m == 2) ? QStringList{QStringLiteral("SaldoEmpresa9001=A")}
                                                          : QStringList{};
        EXPECT_EQ(saldos, esperado) << "modo " << int(m);
        EXPECT_EQ(casos.first().second.Definicao.SQLFiltro.contains(QLatin1String("SP_GET_PRODUTO_SALDO")), m == 2 || m == 3)
            << "modo " << int(m);
        for (const auto &[nome, d] : casos) {
            const QString erro = preparar(d);
            if (!erro.isEmpty())
                falhas << QStringLiteral("modo %1 %2: %3").arg(m).arg(nome, erro);
        }
    }
    modo = antes;
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n\n")).toStdString();
}

} // namespace

namespace {

TEST(CatalogoPedidosTest, SellerColumnsFollowTheConfiguration)
{
    TSysCfgGeralVenda *venda = GSysCfg()->Geral()->Venda();
    const bool externo = venda->VendedorExterno, obrigatorio = venda->VendedorObrigatorio;
    struct Caso {
        bool externo, obrigatorio;
        QStringList campos;
    };
    for (const Caso &c : {Caso{true, false, {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR_EXTERNO")}},
                          Caso{false, true, {QStringLiteral("VENDEDOR")}}, Caso{false, false, {}}}) {
        venda->VendedorExterno = c.externo;
        venda->VendedorObrigatorio = c.obrigatorio;
        QStringList campos;
        for (const TConsultaColuna &col : TPF_Consulta::ColunasVendedor())
            campos << col.Field;
        EXPECT_EQ(campos, c.campos) << c.externo << c.obrigatorio;
    }
    venda->VendedorExterno = externo;
    venda->VendedorObrigatorio = obrigatorio;
}

} // namespace
