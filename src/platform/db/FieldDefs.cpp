#include "platform/db/FieldDefs.h"

namespace nx::db {

FieldDef &FieldDefList::Add(const QString &name, FieldType type, int size, bool required)
{
    if (IndexOf(name) >= 0)
        throw EDatabaseError(QString::fromUtf8(msg::DuplicateField).arg(name));
    FieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    m_defs.push_back(def);
    return m_defs.back();
}

int FieldDefList::IndexOf(const QString &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldDef *FieldDefList::Find(const QString &name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &m_defs[i];
}

} // namespace nx::db
