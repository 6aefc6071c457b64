#pragma once
// Where a band reads its data: the current record of a cursor. Datasets of
// the database layer, memory rows and callbacks all appear to the engine
// through this interface. Field names are matched without regard to case.

#include <QString>
#include <QVariant>

namespace nx::report {

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Value of a field of the current record; an invalid QVariant when the
    // source has no such field, a null one for a null value.
    virtual QVariant value(const QString &field) const = 0;
    virtual bool hasField(const QString &field) const = 0;
    // The field's display text, when the source formats its own values.
    virtual QString text(const QString &field) const { return value(field).toString(); }

    // Position of the current record, 0 for the first. moveTo returns to a
    // position seen before (the engine uses it to print group footers and to
    // restart a group that must be kept on one page).
    virtual int position() const = 0;
    virtual void moveTo(int position);
};

} // namespace nx::report
