#pragma once
// Field definitions: the stored columns a dataset creates its fields from.

#include "platform/db/DbTypes.h"

#include <QString>
#include <vector>

namespace nx::db {

struct FieldDef {
    QString Name;
    FieldType DataType = ftUnknown;
    int Size = 0;       // characters of a string (0: no limit); places of a BCD
    int Precision = 0;  // total digits of a BCD (informative)
    bool Required = false;
    bool ReadOnly = false;
};

class FieldDefList {
public:
    // A name already defined (without regard to case) raises.
    FieldDef &Add(const QString &name, FieldType type, int size = 0, bool required = false);
    void Clear() { m_defs.clear(); }
    int Count() const { return int(m_defs.size()); }
    FieldDef &operator[](int i) { return m_defs[i]; }
    const FieldDef &operator[](int i) const { return m_defs[i]; }
    int IndexOf(const QString &name) const;
    const FieldDef *Find(const QString &name) const;
    auto begin() const { return m_defs.begin(); }
    auto end() const { return m_defs.end(); }

private:
    std::vector<FieldDef> m_defs;
};

} // namespace nx::db
