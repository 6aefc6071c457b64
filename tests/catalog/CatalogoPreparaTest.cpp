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
                                 {QStringLiteral("MES"), 1},        {QStringLiteral("ANO"), 2024}};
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

} // namespace
