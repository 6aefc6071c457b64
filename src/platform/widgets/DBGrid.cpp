#include "platform/widgets/DBGrid.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace nx::widgets {

using nx::db::DataSetModel;

nx::db::Field *Column::Field() const
{
    if (!Grid || !Grid->DataSource() || !Grid->DataSource()->DataSet())
        return nullptr;
    return Grid->DataSource()->DataSet()->FindField(FieldName);
}

namespace {

// Titles carry the fonts, colours and alignment of the designed columns.
class TitleProxy : public QIdentityProxyModel {
public:
    TitleProxy(DBGrid *grid) : QIdentityProxyModel(grid), m_grid(grid) {}
    std::function<Column *(int)> columnAt;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && columnAt) {
            if (Column *c = columnAt(section)) {
                switch (role) {
                case Qt::DisplayRole:
                    if (!c->Title.Caption.isEmpty())
                        return c->Title.Caption;
                    break;
                case Qt::FontRole: return c->Title.Font;
                case Qt::ForegroundRole:
                    if (c->Title.Color.isValid())
                        return c->Title.Color;
                    break;
                case Qt::TextAlignmentRole: return QVariant::fromValue(c->Title.Alignment);
                default: break;
                }
            }
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && columnAt)
            if (Column *c = columnAt(index.column()))
                return QVariant::fromValue(c->Alignment);
        return QIdentityProxyModel::data(index, role);
    }

private:
    DBGrid *m_grid;
};

} // namespace

class DBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        Column *column = m_grid->columnAt(index.column());
        if (!column) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        int state = 0;
        if (option.state & QStyle::State_Selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        CellCanvas canvas;
        canvas.Painter = painter;
        canvas.Row = index.row();
        canvas.Font = option.font;
        canvas.Brush = (state & gdSelected) ? option.palette.color(QPalette::Highlight)
                                            : option.palette.color(QPalette::Base);
        canvas.FontColor = (state & gdSelected) ? option.palette.color(QPalette::HighlightedText)
                                                : option.palette.color(QPalette::Text);
        if (m_grid->OnDrawColumnCell) {
            // The handler reads the fields of the painted row.
            const nx::db::DataSet::ActiveRowScope scope(m_grid->m_source ? m_grid->m_source->DataSet() : nullptr,
                                                        index.row());
            m_grid->OnDrawColumnCell(m_grid, canvas, option.rect, index.column(), *column, state);
        } else {
            m_grid->DefaultDrawColumnCell(canvas, option.rect, index.column(), *column, state);
        }
    }

private:
    DBGrid *m_grid;
};

DBGrid::DBGrid(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new Delegate(this));
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (Column *c = columnAt(section))
            c->Width = size;
    });
    setOptions(TGridOptions(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs
                            | dgConfirmDelete | dgCancelOnExit | dgTitleClick));
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(nx::db::DataSource *source)
{
    if (source == m_source)
        return;
    m_source = source;
    QAbstractItemModel *old = model();
    if (!source) {
        setModel(nullptr);
        m_model = nullptr;
    } else {
        m_model = new DataSetModel(source, this);
        // Row changes of the model move the view's current index; only the
        // user's moves go back to the dataset. Connected before the views.
        auto mudando = [this] { ++m_modelChanging; };
        auto mudou = [this] { m_modelChanging = qMax(0, m_modelChanging - 1); };
        connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, mudando);
        connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, mudando);
        connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, mudando);
        connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, mudando);
        connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, mudando);
        auto *proxy = new TitleProxy(this);
        proxy->columnAt = [this](int section) { return columnAt(section); };
        proxy->setSourceModel(m_model);
        setModel(proxy);
        connect(m_model, &DataSetModel::currentRowChanged, this, &DBGrid::syncCurrentRow);
        // After the views, so the view has settled when the cursor is shown.
        for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_model, sinal, this, [this, mudou] {
                mudou();
                syncCurrentRow(m_model->currentRow());
            });
        connect(m_model, &QAbstractItemModel::rowsMoved, this, [this, mudou] {
            mudou();
            syncCurrentRow(m_model->currentRow());
        });
        connect(m_model, &QAbstractItemModel::modelReset, this, mudou);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, [this, mudou] {
            mudou();
            syncCurrentRow(m_model->currentRow());
        });
        connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyTitles);
        RefreshColumns();
    }
    if (old && old != model()) {
        if (auto *proxy = qobject_cast<QAbstractProxyModel *>(old))
            delete proxy->sourceModel();
        delete old;
    }
}

Column &DBGrid::AddColumn(const QString &caption, int width)
{
    auto column = std::make_unique<Column>();
    column->Title.Caption = caption;
    column->Title.Font = m_titleFont;
    column->Width = width;
    column->Grid = this;
    column->Index = int(m_columns.size());
    m_columns.push_back(std::move(column));
    return *m_columns.back();
}

void DBGrid::ClearColumns()
{
    m_columns.clear();
    RefreshColumns();
}

void DBGrid::RefreshColumns()
{
    if (!m_model)
        return;
    QList<DataSetModel::Column> list;
    for (const auto &c : m_columns)
        if (c->Visible && !c->FieldName.isEmpty())
            list.push_back({c->FieldName, c->Title.Caption});
    m_model->setColumns(list);
    applyTitles();
}

Column *DBGrid::columnAt(int section)
{
    if (!m_model)
        return nullptr;
    int seen = 0;
    for (const auto &c : m_columns) {
        if (!c->Visible || c->FieldName.isEmpty())
            continue;
        if (seen++ == section)
            return c.get();
    }
    if (!m_columns.empty())
        return nullptr;
    // Without designed columns each field gets a column made on demand.
    nx::db::Field *f = m_model->fieldAt(section);
    if (!f)
        return nullptr;
    while (int(m_autoColumns.size()) <= section)
        m_autoColumns.push_back(std::make_unique<Column>());
    Column *c = m_autoColumns[section].get();
    if (c->FieldName != f->FieldName()) {
        *c = Column();
        c->FieldName = f->FieldName();
        c->Title.Font = m_titleFont;
        c->Alignment = f->Alignment() ? f->Alignment() | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    }
    c->Grid = this;
    c->Index = section;
    return c;
}

void DBGrid::applyTitles()
{
    if (!m_model)
        return;
    int section = 0;
    for (const auto &c : m_columns) {
        if (!c->Visible || c->FieldName.isEmpty())
            continue;
        setColumnWidth(section++, c->Width);
    }
    if (model())
        emit model()->headerDataChanged(Qt::Horizontal, 0, qMax(0, model()->columnCount() - 1));
    syncCurrentRow(m_model->currentRow());
}

void DBGrid::setOptions(TGridOptions options)
{
    m_options = options;
    horizontalHeader()->setVisible(options & dgTitles);
    verticalHeader()->setVisible(options & dgIndicator);
    horizontalHeader()->setSectionResizeMode((options & dgColumnResize) ? QHeaderView::Interactive
                                                                       : QHeaderView::Fixed);
    setShowGrid(options & (dgColLines | dgRowLines));
    setSelectionBehavior((options & dgRowSelect) ? SelectRows : SelectItems);
    setSelectionMode((options & dgMultiSelect) ? ExtendedSelection : SingleSelection);
    setTabKeyNavigation(options & dgTabs);
    setReadOnly(m_readOnly);
}

void DBGrid::setReadOnly(bool v)
{
    m_readOnly = v;
    setEditTriggers(!v && (m_options & dgEditing)
                        ? QAbstractItemView::EditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed)
                        : QAbstractItemView::EditTriggers(NoEditTriggers));
}

void DBGrid::setTitleFont(const QFont &f)
{
    m_titleFont = f;
    for (auto &c : m_columns)
        c->Title.Font = f;
    for (auto &c : m_autoColumns)
        c->Title.Font = f;
    horizontalHeader()->setFont(f);
    applyTitles();
}

void DBGrid::setTitleFontColor(const QColor &c)
{
    m_titleColor = c;
    QPalette p = horizontalHeader()->palette();
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    horizontalHeader()->setPalette(p);
}

void DBGrid::DefaultDrawColumnCell(CellCanvas &canvas, const QRect &rect, int dataCol, Column &column, int state)
{
    QPainter *p = canvas.Painter;
    p->save();
    p->fillRect(rect, canvas.Brush);
    p->setFont(canvas.Font);
    p->setPen(canvas.FontColor);
    const QString text = model() ? model()->index(canvas.Row, dataCol).data(Qt::DisplayRole).toString() : QString();
    p->drawText(rect.adjusted(2, 0, -2, 0), int(column.Alignment), text);
    p->restore();
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    if (OnKeyDown) {
        int key = event->key();
        OnKeyDown(this, key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || m_modelChanging || !m_model || !current.isValid() || current.row() == previous.row()
        || current.row() == m_model->currentRow())
        return;
    m_syncing = true;
    m_model->setCurrentRow(current.row());
    m_syncing = false;
}

void DBGrid::syncCurrentRow(int row)
{
    if (m_syncing || !model())
        return;
    m_syncing = true;
    const int col = qMax(0, currentIndex().column());
    if (row >= 0 && row < model()->rowCount())
        setCurrentIndex(model()->index(row, col));
    m_syncing = false;
}

void DBGrid::titleClicked(int section)
{
    if (!(m_options & dgTitleClick) || !OnTitleClick)
        return;
    if (Column *c = columnAt(section))
        OnTitleClick(*c);
}

} // namespace nx::widgets
