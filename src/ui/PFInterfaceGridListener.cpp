#include "ui/PFInterfaceGridListener.h"

#include "data/BasePesquisaPaginada.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"

TPFInterfaceGridListener::TPFInterfaceGridListener(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid)
    : QObject(pDataSet), m_dataSet(pDataSet), m_grid(pGrid)
{
}

nx::widgets::DBGrid *TPFInterfaceGridListener::Grid() const
{
    return m_grid;
}

bool TPFInterfaceGridListener::EhDaGrid(nx::widgets::DBGrid *pGrid) const
{
    return m_grid == pGrid;
}

TPFInterfaceGridListener *TPFInterfaceGridListener::Para(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid)
{
    for (auto *l : pDataSet->findChildren<TPFInterfaceGridListener *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->EhDaGrid(pGrid))
            return l;
    return new TPFInterfaceGridListener(pDataSet, pGrid);
}

void TPFInterfaceGridListener::CapturarFormatacao(nx::db::DataSet *pQuery)
{
    m_getText.clear();
    m_displayFormat.clear();
    for (int i = 0; i < pQuery->FieldCount(); ++i) {
        nx::db::Field *f = pQuery->Fields(i);
        if (f->OnGetText)
            m_getText.insert(f->FieldName(), f->OnGetText);
        if (nx::db::isNumericType(f->DataType()) && !f->DisplayFormat().trimmed().isEmpty())
            m_displayFormat.insert(f->FieldName(), f->DisplayFormat());
    }
}

void TPFInterfaceGridListener::RestaurarFormatacao(nx::db::DataSet *pQuery)
{
    for (auto it = m_getText.cbegin(); it != m_getText.cend(); ++it)
        if (nx::db::Field *f = pQuery->FindField(it.key()))
            f->OnGetText = it.value();
    for (auto it = m_displayFormat.cbegin(); it != m_displayFormat.cend(); ++it)
        if (nx::db::Field *f = pQuery->FindField(it.key()))
            f->setDisplayFormat(it.value());
}

void TPFInterfaceGridListener::OuvirConsulta(TAbsQuery *pQuery)
{
    if (m_consultaOuvida == pQuery)
        return;
    m_consultaOuvida = pQuery;
    QPointer<TPFInterfaceGridListener> eu(this);
    pQuery->AddAfterOpen([eu](TAbsQuery *q) {
        if (eu && eu->m_consultaOuvida == q)
            eu->QueryAfterOpen(q);
    });
}

void TPFInterfaceGridListener::MarcarTitulos(const QString &pSQL, const std::function<int(const QString &)> &pPosicao)
{
    if (!m_grid)
        return;
    for (int i = 0; i < m_grid->ColumnCount(); ++i) {
        nx::widgets::Column &c = m_grid->Columns(i);
        const int posicao = c.FieldName.isEmpty() ? -1 : pPosicao(c.FieldName);
        c.Title.Font.setBold(posicao >= 0 && pSQL.contains(QStringLiteral("/*INDEX_%1_*/").arg(posicao + 1)));
    }
    m_grid->RefreshColumns();
}

void TPFInterfaceGridListener::QueryAfterOpen(TAbsQuery *pQuery)
{
    MarcarTitulos(pQuery->SQL().Text(), [pQuery](const QString &campo) { return pQuery->FieldIndex(campo); });
}

void TPFInterfaceGridListener::OuvirPesquisa(TBasePesquisaPaginada *pPesquisa)
{
    if (m_pesquisaOuvida == pPesquisa)
        return;
    m_pesquisaOuvida = pPesquisa;
    QPointer<TPFInterfaceGridListener> eu(this);
    pPesquisa->OnAfterFirstOpen = [eu, pPesquisa, anterior = pPesquisa->OnAfterFirstOpen](QObject *Sender) {
        if (anterior)
            anterior(Sender);
        if (eu && eu->m_pesquisaOuvida == pPesquisa)
            eu->DtPaginadoAfterOpen(pPesquisa);
    };
}

void TPFInterfaceGridListener::DtPaginadoAfterOpen(TBasePesquisaPaginada *pPesquisa)
{
    nx::db::DataSet *ds = pPesquisa->DtSet();
    MarcarTitulos(pPesquisa->SQLPaginacaoBase(), [ds](const QString &campo) {
        const nx::db::Field *f = ds->FindField(campo);
        return f ? f->FieldNo() - 1 : -1;
    });
}

void TPFInterfaceGridListener::IndexChange(nx::db::DataSet *pDataSet)
{
    if (!m_grid)
        return;
    QStringList campos;
    if (const nx::db::IndexDef *def = pDataSet->FindIndex(pDataSet->IndexName()))
        campos = def->Fields.split(QLatin1Char(';'));
    else
        campos = pDataSet->IndexFieldNames().split(QLatin1Char(';'));
    for (QString &c : campos)
        c = c.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
    for (int i = 0; i < m_grid->ColumnCount(); ++i) {
        nx::widgets::Column &c = m_grid->Columns(i);
        c.Title.Font.setBold(campos.contains(c.FieldName.toUpper()));
    }
    m_grid->RefreshColumns();
}
