#pragma once
// The textual filter of a dataset, compiled once against its fields and
// evaluated on row cells.
//
// Forms: comparisons (= <> != < <= > >=) between fields and literals
// (numbers with a decimal point, 'quoted text' with '' for a quote, dates
// as 'dd/mm/yyyy' text, TRUE, FALSE, NULL); AND, OR, NOT and parentheses;
// "X IS [NOT] NULL"; "X [NOT] LIKE 'a%b_'"; "X [NOT] IN (1, 2)"; UPPER,
// LOWER and TRIM. Keywords and field names ignore case; field names may be
// written [With Spaces] or "quoted". A comparison with a null value is
// neither true nor false (as in SQL), so such rows are left out.

#include "platform/db/DbTypes.h"
#include "platform/db/RowStore.h"

#include <QString>
#include <memory>
#include <vector>

namespace nx::db {

class DataSet;

class FilterExpression {
public:
    // Raises EDatabaseError naming the text when it cannot be parsed or
    // names a field the dataset lacks.
    FilterExpression(const QString &text, const DataSet &dataSet, FilterOptions options);
    ~FilterExpression();

    bool matches(const std::vector<Cell> &cells) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
    const Node *m_intCompare = nullptr; // the root, when it is a plain integer comparison
};

} // namespace nx::db
