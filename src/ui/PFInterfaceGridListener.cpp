#include "ui/PFInterfaceGridListener.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"

TPFInterfaceConsultaSQL::TPFInterfaceConsultaSQL(nx::db::DataSet *pDataSet) : QObject(pDataSet)
{
    setObjectName(QStringLiteral("PFInterfaceConsultaSQL"));
}

TPFInterfaceConsultaSQL *TPFInterfaceConsultaSQL::Do(nx::db::DataSet *pDataSet)
{
    return pDataSet ? pDataSet->findChild<TPFInterfaceConsultaSQL *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TPFInterfaceConsultaSQL::Reabrir(const QString &pSQL)
{
    if (AbrirSQL)
        AbrirSQL(pSQL);
    emit aposAbrir();
}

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

void TPFInterfaceGridListener::OuvirConsulta(TPFInterfaceConsultaSQL *pConsulta)
{
    if (m_ouvindo)
        return;
    m_ouvindo = true;
    connect(pConsulta, &TPFInterfaceConsultaSQL::aposAbrir, this, [this, pConsulta] { QueryAfterOpen(pConsulta); });
}

void TPFInterfaceGridListener::QueryAfterOpen(TPFInterfaceConsultaSQL *pConsulta)
{
    if (!m_grid || !pConsulta->SQL)
        return;
    const QString sql = pConsulta->SQL();
    for (int i = 0; i < m_grid->ColumnCount(); ++i) {
        nx::widgets::Column &c = m_grid->Columns(i);
        nx::db::Field *f = m_dataSet->FindField(c.FieldName);
        c.Title.Font.setBold(f && sql.contains(QStringLiteral("/*INDEX_%1_*/").arg(f->FieldNo())));
    }
    m_grid->RefreshColumns();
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
