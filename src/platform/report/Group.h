#pragma once
// Records that share a key (a field, or a callback) form a group, with a
// header before and a footer after them.

#include <QString>
#include <QVariant>

#include <functional>

namespace nx::report {

class Band;
class PrintContext;

class Group {
public:
    Group(QString field, Band *header, Band *footer);

    QString field() const { return m_field; }
    // Replaces the field as the key.
    std::function<QVariant(const PrintContext &ctx)> KeyFunction;
    QVariant key(const PrintContext &ctx) const;

    Band *header() const { return m_header; }
    Band *footer() const { return m_footer; }

    // The group's records print on one page when they fit on one: a group
    // that would break across pages starts on a new page instead.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool on) { m_keepTogether = on; }
    // Each group starts on a new page.
    bool startNewPage() const { return m_startNewPage; }
    void setStartNewPage(bool on) { m_startNewPage = on; }
    // A group starts on a new page when less than this height remains.
    double minSpace() const { return m_minSpace; }
    void setMinSpace(double mm) { m_minSpace = mm; }
    // The header prints again at the top of the pages the group continues on.
    bool reprintHeader() const { return m_reprintHeader; }
    void setReprintHeader(bool on) { m_reprintHeader = on; }

    // Index of the current group of records in this run (engine).
    int occurrence() const { return m_occurrence; }
    void setOccurrence(int n) { m_occurrence = n; }

private:
    QString m_field;
    Band *m_header;
    Band *m_footer;
    bool m_keepTogether = false;
    bool m_startNewPage = false;
    double m_minSpace = 0;
    bool m_reprintHeader = false;
    int m_occurrence = -1;
};

} // namespace nx::report
