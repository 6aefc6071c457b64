#pragma once
// What a grid sort needs from the dataset behind it. A query dataset owns a
// TPFInterfaceConsultaSQL that gives its statement and reopens it with
// another; TPFInterfaceGridListener (one per dataset and grid) keeps the
// fields' text handlers and display formats across the reopening and makes
// the sort column's title bold.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db
namespace nx::widgets {
class DBGrid;
}

class TPFInterfaceConsultaSQL : public QObject {
    Q_OBJECT
public:
    explicit TPFInterfaceConsultaSQL(nx::db::DataSet *pDataSet);
    static TPFInterfaceConsultaSQL *Do(nx::db::DataSet *pDataSet);

    std::function<QString()> SQL;
    // Sets the statement and opens the query with it; raises when the
    // database refuses it.
    std::function<void(const QString &)> AbrirSQL;
    void Reabrir(const QString &pSQL);

signals:
    void aposAbrir();
};

class TPFInterfaceGridListener : public QObject {
    Q_OBJECT
public:
    TPFInterfaceGridListener(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid);
    // The listener of this grid among those the dataset owns, made on first use.
    static TPFInterfaceGridListener *Para(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid);

    nx::widgets::DBGrid *Grid() const;
    bool EhDaGrid(nx::widgets::DBGrid *pGrid) const;
    void CapturarFormatacao(nx::db::DataSet *pQuery);
    void RestaurarFormatacao(nx::db::DataSet *pQuery);
    void OuvirConsulta(TPFInterfaceConsultaSQL *pConsulta);
    void QueryAfterOpen(TPFInterfaceConsultaSQL *pConsulta);
    void IndexChange(nx::db::DataSet *pDataSet);

private:
    nx::db::DataSet *m_dataSet;
    QPointer<nx::widgets::DBGrid> m_grid;
    QHash<QString, std::function<void(nx::db::Field *, QString &, bool)>> m_getText;
    QHash<QString, QString> m_displayFormat;
    bool m_ouvindo = false;
};
