#pragma once
// The data grid: a table view over a DataSetModel with designed columns
// (field, title, width, alignment), the original's grid options, a title
// click event for sorting, a per-cell draw hook that may change the cell's
// brush and font before the default drawing, and a key-down event.

#include "platform/db/DataSetModel.h"

#include <QFont>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace nx::widgets {

enum TGridOption {
    dgEditing = 0x1,
    dgTitles = 0x2,
    dgIndicator = 0x4,
    dgColumnResize = 0x8,
    dgColLines = 0x10,
    dgRowLines = 0x20,
    dgTabs = 0x40,
    dgRowSelect = 0x80,
    dgAlwaysShowSelection = 0x100,
    dgConfirmDelete = 0x200,
    dgCancelOnExit = 0x400,
    dgMultiSelect = 0x800,
    dgTitleClick = 0x1000,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)

class DBGrid;

struct ColumnTitle {
    QString Caption;
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor Color; // font colour; invalid: the grid's
};

struct Column {
    QString FieldName;
    ColumnTitle Title;
    int Width = 64;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool Visible = true;
    bool ReadOnly = false;
    DBGrid *Grid = nullptr;   // the grid the column belongs to
    int Index = 0;
    nx::db::Field *Field() const;
};

// The state of a painted cell and the canvas a draw handler may change.
enum TGridDrawState { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
struct CellCanvas {
    QPainter *Painter = nullptr;
    QColor Brush;     // cell background
    QColor FontColor;
    QFont Font;
    int Row = 0;      // model row being painted
};

class DBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(nx::db::DataSource *DataSource READ DataSource WRITE setDataSource)
public:
    using DrawColumnCellEvent
        = std::function<void(DBGrid *sender, CellCanvas &canvas, const QRect &rect, int dataCol, Column &column, int state)>;
    using TitleClickEvent = std::function<void(Column &column)>;
    using KeyEvent = std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)>;

    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    nx::db::DataSource *DataSource() const { return m_source; }
    void setDataSource(nx::db::DataSource *source);
    nx::db::DataSetModel *dataModel() const { return m_model; }

    // Designed columns; with none the grid shows every visible field.
    int ColumnCount() const { return int(m_columns.size()); }
    Column &Columns(int i) { return *m_columns[i]; }
    Column &AddColumn(const QString &caption = QString(), int width = 64);
    void ClearColumns();
    // Applies changes made to the columns (field names, titles, widths).
    void RefreshColumns();

    TGridOptions Options() const { return m_options; }
    void setOptions(TGridOptions options);
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v);
    const QString &Hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }
    QColor FixedColor() const { return m_fixedColor; }
    void setFixedColor(const QColor &c) { m_fixedColor = c; }
    QFont TitleFont() const { return m_titleFont; }
    void setTitleFont(const QFont &f);
    QColor TitleFontColor() const { return m_titleColor; }
    void setTitleFontColor(const QColor &c);

    // Draws the cell as the grid would, with the canvas given.
    void DefaultDrawColumnCell(CellCanvas &canvas, const QRect &rect, int dataCol, Column &column, int state);

    DrawColumnCellEvent OnDrawColumnCell;
    TitleClickEvent OnTitleClick;
    KeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    class Delegate;
    friend class Delegate;
    void titleClicked(int section);
    void syncCurrentRow(int row);
    void applyTitles();
    Column *columnAt(int section);

    QPointer<nx::db::DataSource> m_source;
    nx::db::DataSetModel *m_model = nullptr;
    std::vector<std::unique_ptr<Column>> m_columns;
    std::vector<std::unique_ptr<Column>> m_autoColumns;
    TGridOptions m_options;
    bool m_readOnly = false;
    bool m_syncing = false;
    int m_modelChanging = 0;
    QString m_hint;
    QColor m_fixedColor;
    QFont m_titleFont;
    QColor m_titleColor;
};

} // namespace nx::widgets

Q_DECLARE_OPERATORS_FOR_FLAGS(nx::widgets::TGridOptions)
