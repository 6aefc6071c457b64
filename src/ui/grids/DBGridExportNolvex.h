#pragma once
// The rows of a data grid written as CSV, HTML or XLSX. An export walks
// every row of the grid's dataset from the first (its controls frozen, the
// current row given back at the end) and writes the visible columns in the
// grid's order. A failure while walking marks the export as failed and
// nothing is written; its message is kept in LastExceptionMessage.
//
// Text files are WIN1252 with CR LF line ends and replace an existing file.
// CSV: the titles joined by the separator (no quotes), then per row each
// visible column's value followed by the separator; a value is quoted, its
// quotes doubled, when it holds the separator or QuoteEveryTime is set.
// HTML: a style line per visible column (named after its position among
// all columns), a header row, one table row per record, "&", "<" and ">"
// written as entities.

#include "platform/rtl/Exception.h"
#include "platform/widgets/DBGrid.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db

struct TRecordColumn {
    bool Visible = true;
    bool Exportable = false;
    QString ColumnName;
    int Posicao = 0;            // among all the grid's columns
    Qt::Alignment Alinhamento;  // of the column's values
    nx::db::Field *Field = nullptr;
};

// The grid's columns as they are shown: its designed columns, or one per
// visible field of its dataset when it has none.
std::vector<TRecordColumn> ColunasDaGrade(nx::widgets::DBGrid *pGrid);

NX_DECLARE_EXCEPTION(EJvExportDBGridException, nx::Exception)

class TJvCustomDBGridExport : public QObject {
    Q_OBJECT
public:
    using TProgresso = std::function<bool(int pMin, int pMax, int pPosicao, const QString &pTexto)>;

    explicit TJvCustomDBGridExport(QObject *pOwner = nullptr) : QObject(pOwner) {}

    nx::widgets::DBGrid *Grid() const { return FGrid; }
    void setGrid(nx::widgets::DBGrid *pGrid) { FGrid = pGrid; }
    QString Caption;
    QString FileName;
    TProgresso OnProgress;
    std::function<void(const QString &)> OnException;
    bool Silent = true;
    // Columns with a display-text handler export what it shows.
    bool UseFieldGetText = false;
    const QString &LastExceptionMessage() const { return FLastExceptionMessage; }

    // Snapshot of the columns, the format's export and, when it succeeds,
    // the save. False (and nothing written) on failure; raises only when
    // not Silent, or for a missing grid or dataset.
    bool ExportGrid();

protected:
    virtual bool DoExport() = 0;
    virtual void DoSave() = 0;
    virtual void DoClose() {}
    bool DoProgress(int pMin, int pMax, int pPosicao, const QString &pTexto);
    QString GetFieldValue(const TRecordColumn &pColuna) const;
    // Calls pLinha once per row, on that row, in the dataset's order.
    void PercorrerLinhas(const std::function<void()> &pLinha);
    // Writes the lines in WIN1252 joined and ended by CR LF.
    void GravarTexto(const QStringList &pLinhas) const;
    nx::db::DataSet *DataSet() const;

    std::vector<TRecordColumn> FRecordColumns;

private:
    QPointer<nx::widgets::DBGrid> FGrid;
    QString FLastExceptionMessage;
};

enum TExportSeparator { esTab, esSemiColon, esComma, esSpace, esPipe };
enum TExportDestination { edFile, edClipboard };

class TJvDBGridCSVExport : public TJvCustomDBGridExport {
    Q_OBJECT
public:
    explicit TJvDBGridCSVExport(QObject *pOwner = nullptr);
    QStringList Document;
    TExportDestination Destination = edFile;
    bool ShowColumnName = true;
    bool QuoteEveryTime = true;
    QString Separator = QStringLiteral("\t");
    void setExportSeparator(TExportSeparator pSeparador);

protected:
    bool DoExport() override;
    void DoSave() override;

private:
    QString Valor(const QString &pTexto) const;
};

class TJvDBGridHTMLExportNolvex : public TJvCustomDBGridExport {
    Q_OBJECT
public:
    explicit TJvDBGridHTMLExportNolvex(QObject *pOwner = nullptr);
    QStringList Document;
    QString DocTitle;
    QStringList Header;
    QStringList Footer;
    bool IncludeColumnHeader = true;
    // The document without saving it.
    QString GenerateHTMLText();

protected:
    bool DoExport() override;
    void DoSave() override;
};

class TJvDBGridXLSXExport : public TJvCustomDBGridExport {
    Q_OBJECT
public:
    using TJvCustomDBGridExport::TJvCustomDBGridExport;
    QString NomePlanilha = QStringLiteral("Dados");

protected:
    bool DoExport() override;
    void DoSave() override;

private:
    QStringList FTitulos;
    QList<QStringList> FLinhas;
};
