#pragma once
// The order of a dataset view: index keys, then insertion order, then id,
// so every view is totally ordered and a row's place is found by binary
// search.

#include "platform/db/RowStore.h"

#include <vector>

namespace nx::db {

struct SortKey {
    int cell = 0;
    bool descending = false;
    bool caseInsensitive = false;
};

// Nulls come first; strings compare by code unit, or folded without regard
// to case.
int compareCells(const Cell &a, const Cell &b, bool caseInsensitive);

class RowOrder {
public:
    RowOrder() = default;
    explicit RowOrder(std::vector<SortKey> keys) : m_keys(std::move(keys)) {}
    const std::vector<SortKey> &keys() const { return m_keys; }
    bool isNatural() const { return m_keys.empty(); }

    int compareKeys(const std::vector<Cell> &a, const std::vector<Cell> &b) const
    {
        for (const SortKey &k : m_keys) {
            const int c = compareCells(a[k.cell], b[k.cell], k.caseInsensitive);
            if (c != 0)
                return k.descending ? -c : c;
        }
        return 0;
    }
    bool less(const Row *a, const Row *b) const
    {
        const int c = compareKeys(a->cells, b->cells);
        if (c != 0)
            return c < 0;
        if (a->order != b->order)
            return a->order < b->order;
        return a->id < b->id;
    }

private:
    std::vector<SortKey> m_keys;
};

} // namespace nx::db
