#pragma once
// Tests on optional values.

#include <QVariant>

class TPF_Variant {
public:
    TPF_Variant() = delete;

    // True for an unassigned or Null value (also a null object pointer) and
    // for an empty text; a blank is a value.
    static bool IsEmptyOrNull(const QVariant &pValue);
    static bool IsNotEmptyOrNotNull(const QVariant &pValue);
};
