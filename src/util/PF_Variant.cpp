#include "util/PF_Variant.h"

#include <QString>

bool TPF_Variant::IsEmptyOrNull(const QVariant &pValue)
{
    if (pValue.isNull())
        return true;
    switch (pValue.typeId()) {
    case QMetaType::QString:
        return pValue.toString().isEmpty();
    case QMetaType::QByteArray:
        return pValue.toByteArray().isEmpty();
    default:
        return false;
    }
}

bool TPF_Variant::IsNotEmptyOrNotNull(const QVariant &pValue)
{
    return !IsEmptyOrNull(pValue);
}
