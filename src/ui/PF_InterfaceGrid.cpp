// Sorting a grid by a click on a column title, whatever feeds it: a query
// (TPFInterfaceQueryDataSet) or a paged search reopens with its ORDER BY
// rewritten, a memory dataset gets an index. The
// sort column's title is bold. Also proportional column widths and text
// measuring.

#include "ui/PF_Interface.h"

#include "data/BasePesquisaPaginada.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"
#include "ui/PFInterfaceGridListener.h"
#include "ui/PFInterfaceQueryDataSet.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace {

// Marks the characters of the statement that are SQL text, as opposed to
// string literals, quoted names and comments.
QVector<bool> partesDeCodigo(const QString &sql)
{
    QVector<bool> codigo(sql.size(), true);
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        int fim = -1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            fim = i + 1;
            while (fim < n) {
                if (sql[fim] == c) {
                    if (fim + 1 < n && sql[fim + 1] == c) {
                        fim += 2;
                        continue;
                    }
                    break;
                }
                ++fim;
            }
            fim = qMin(fim + 1, n);
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int f = sql.indexOf(QLatin1String("*/"), i + 2);
            fim = f < 0 ? n : f + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const int f = sql.indexOf(QLatin1Char('\n'), i + 2);
            fim = f < 0 ? n : f;
        }
        if (fim < 0) {
            ++i;
            continue;
        }
        for (int k = i; k < fim; ++k)
            codigo[k] = false;
        i = fim;
    }
    return codigo;
}

bool letraDePalavra(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The last position of a keyword (a whole word) or symbol in the SQL text;
// -1 when it occurs only inside literals and comments.
int ultimaPosicao(const QString &sql, const QVector<bool> &codigo, const QString &termo)
{
    const bool palavra = letraDePalavra(termo.at(0));
    for (int p = sql.lastIndexOf(termo, -1, Qt::CaseInsensitive); p >= 0;
         p = p == 0 ? -1 : sql.lastIndexOf(termo, p - 1, Qt::CaseInsensitive)) {
        if (!codigo[p])
            continue;
        if (palavra) {
            const int depois = p + int(termo.size());
            if ((p > 0 && letraDePalavra(sql[p - 1])) || (depois < sql.size() && letraDePalavra(sql[depois])))
                continue;
        }
        return p;
    }
    return -1;
}

QString maiusculasForaDeLiterais(const QString &sql, const QVector<bool> &codigo)
{
    QString out = sql;
    for (int i = 0; i < out.size(); ++i)
        if (codigo[i] || out.mid(i, 2) == QLatin1String("/*"))
            out[i] = out[i].toUpper();
    // Markers inside comments are written upper case as well.
    static const QRegularExpression marcador(QStringLiteral("/\\*(_\\d+_(asc|desc)_|index_\\d+_)\\*/"),
                                             QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = marcador.globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        out.replace(m.capturedStart(), m.capturedLength(), m.captured().toUpper());
    }
    return out;
}

// Opens the query with another text; the parameter values stay (sorting
// adds no parameter).
void reabrir(TAbsQuery &pQuery, const QString &pSQL)
{
    std::vector<nx::fb::Value> valores;
    for (int i = 0; i < pQuery.ParamCount(); ++i)
        valores.push_back(pQuery.Params(i).Value());
    pQuery.SQL().setText(pSQL);
    for (int i = 0; i < pQuery.ParamCount() && i < int(valores.size()); ++i)
        pQuery.Params(i).setValue(valores[std::size_t(i)]);
    pQuery.Open();
}

} // namespace

QString TPF_Interface::OrdenarSQL(const QString &pSQL, int pPosicao)
{
    const QVector<bool> codigo = partesDeCodigo(pSQL);
    QString sql = maiusculasForaDeLiterais(pSQL, codigo);
    const QString n = QString::number(pPosicao);
    const bool estavaAsc = sql.contains(QStringLiteral("/*_") + n + QStringLiteral("_ASC_*/"));
    const int p = ultimaPosicao(sql, codigo, QStringLiteral("ORDER"));
    if (p > 0) {
        bool corta = true;
        for (const char *termo : {"FROM", "WHERE", "GROUP", "=", ">", "<"})
            if (ultimaPosicao(sql, codigo, QLatin1String(termo)) >= p)
                corta = false;
        if (corta)
            sql.truncate(p);
    }
    sql += QStringLiteral(" order by ") + n;
    sql += estavaAsc ? QStringLiteral(" DESC /*_") + n + QStringLiteral("_DESC_*/")
                     : QStringLiteral(" ASC /*_") + n + QStringLiteral("_ASC_*/");
    sql += QStringLiteral(" /*INDEX_") + n + QStringLiteral("_*/");
    return sql;
}

void TPF_Interface::GridTitleClick(nx::widgets::Column &Column)
{
    nx::db::Field *field = Column.Field();
    nx::widgets::DBGrid *grid = Column.Grid;
    if (!field || !field->DataSet() || !grid)
        return;
    nx::db::DataSet *ds = field->DataSet();
    TPFInterfaceGridListener *listener = TPFInterfaceGridListener::Para(ds, grid);
    if (auto *dq = qobject_cast<TPFInterfaceQueryDataSet *>(ds)) {
        TAbsQuery *q = dq->Query();
        const int coluna = q ? q->FieldIndex(field->FieldName()) : -1;
        if (!q || !q->AbsTransaction() || ds->IsEmpty() || coluna < 0)
            return;
        listener->OuvirConsulta(q);
        listener->CapturarFormatacao(ds);
        const QString anterior = q->SQL().Text();
        const QString novo = OrdenarSQL(anterior, coluna + 1);
        TAbsTransactionGuard nivel(*q->AbsTransaction());
        try {
            reabrir(*q, novo);
        } catch (const std::exception &) {
            // A statement the database refuses leaves the previous one open.
            reabrir(*q, anterior);
        }
        nivel.Commit();
        listener->RestaurarFormatacao(ds);
        return;
    }
    if (auto *pesquisa = qobject_cast<TBasePesquisaPaginada *>(ds->parent());
        pesquisa && ds == pesquisa->DtSet()) {
        const QString anterior = pesquisa->SQLPaginacaoBase();
        if (anterior.isEmpty() || !ds->FindField(field->FieldName()))
            return;
        listener->OuvirPesquisa(pesquisa);
        listener->CapturarFormatacao(ds);
        try {
            pesquisa->ReOpenOnTitleClick(OrdenarSQL(anterior, field->FieldNo()));
        } catch (const std::exception &) {
            pesquisa->Abrir();
        }
        listener->RestaurarFormatacao(ds);
        return;
    }
    const QString nome = QStringLiteral("ORD_CLIQUE_") + field->FieldName();
    const nx::db::IndexDef *atual = ds->FindIndex(nome);
    const bool descendente = ds->IndexName() == nome && atual && !(atual->Options & nx::db::ixDescending);
    try {
        ds->ClearIndexes();
        if (atual)
            ds->DeleteIndex(nome);
        ds->AddIndex(nome, field->FieldName(), descendente ? nx::db::IndexOptions(nx::db::ixDescending)
                                                           : nx::db::IndexOptions());
        ds->setIndexName(nome);
        ds->First();
    } catch (const std::exception &) {
        ds->ClearIndexes();
    }
    listener->IndexChange(ds);
}

void TPF_Interface::RedimensionamentoDBGrid(nx::widgets::DBGrid *pDBGrid)
{
    bool ok = false;
    const QString digitos = QString(pDBGrid->Hint()).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    int anterior = digitos.toInt(&ok);
    if (!ok || anterior <= 0) {
        pDBGrid->setHint(QString::number(pDBGrid->width()));
        return;
    }
    const int largura = pDBGrid->width();
    for (int i = 0; i < pDBGrid->ColumnCount(); ++i) {
        nx::widgets::Column &c = pDBGrid->Columns(i);
        c.Width = qRound(double(largura) * 100.0 / anterior / 100.0 * c.Width);
    }
    pDBGrid->RefreshColumns();
    pDBGrid->setHint(QString::number(largura));
}

void TPF_Interface::RedesenhaScroolbarDBGrid(nx::widgets::DBGrid *pDBGrid)
{
    pDBGrid->updateGeometry();
    pDBGrid->viewport()->update();
}

QSize TPF_Interface::MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth)
{
    if (pText.isEmpty())
        return QSize(0, 0);
    const QFontMetrics fm(pFont);
    const int flags = Qt::TextShowMnemonic * 0 | (pMaxWidth > 0 ? Qt::TextWordWrap : 0);
    const QRect r = fm.boundingRect(QRect(0, 0, pMaxWidth > 0 ? pMaxWidth : 32767, 100000), flags, pText);
    return QSize(r.width(), r.height() > 0 ? r.height() : fm.height());
}
