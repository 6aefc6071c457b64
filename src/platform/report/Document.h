#pragma once
// A prepared report: its pages, ready for preview and every output, plus the
// document information written into PDF files.

#include "platform/report/Page.h"

#include <QString>

#include <vector>

namespace nx::report {

class Document {
public:
    const std::vector<Page> &pages() const { return m_pages; }
    std::vector<Page> &pages() { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    bool isEmpty() const { return m_pages.empty(); }
    const Page &page(int index) const { return m_pages.at(size_t(index)); }

    // Pages of another document after these (reports printed as one job).
    void append(const Document &other);

    QString title() const { return m_title; }
    void setTitle(const QString &t) { m_title = t; }
    QString keywords() const { return m_keywords; }
    void setKeywords(const QString &k) { m_keywords = k; }
    QString creator() const { return m_creator; }
    void setCreator(const QString &c) { m_creator = c; }

    // All text of a page in reading order, one line per text run.
    QString pageText(int index) const;

private:
    std::vector<Page> m_pages;
    QString m_title;
    QString m_keywords;
    QString m_creator;
};

} // namespace nx::report
