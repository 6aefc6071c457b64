#include "platform/report/FilteredSource.h"

namespace nx::report {

FilteredSource::FilteredSource(RecordSource &inner, Predicate accept) : m_inner(inner), m_accept(std::move(accept)) {}

void FilteredSource::skip()
{
    while (!m_inner.eof() && !m_accept(m_inner))
        m_inner.next();
}

void FilteredSource::first()
{
    m_inner.first();
    m_pos = 0;
    skip();
}

void FilteredSource::next()
{
    if (m_inner.eof())
        return;
    m_inner.next();
    ++m_pos;
    skip();
}

} // namespace nx::report
