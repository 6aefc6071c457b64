#include "platform/db/RowOrder.h"

namespace nx::db {

int compareCells(const Cell &a, const Cell &b, bool caseInsensitive)
{
    const size_t ia = a.index(), ib = b.index();
    if (ia != ib)
        return ia < ib ? -1 : 1; // null (0) first
    switch (ia) {
    case 1: {
        const qint64 x = *std::get_if<qint64>(&a), y = *std::get_if<qint64>(&b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 2: {
        const double x = *std::get_if<double>(&a), y = *std::get_if<double>(&b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 3: {
        const int c = std::get_if<QString>(&a)->compare(*std::get_if<QString>(&b),
                                                         caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case 4: {
        const int c = std::get_if<QByteArray>(&a)->compare(*std::get_if<QByteArray>(&b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    default:
        return 0;
    }
}

} // namespace nx::db
