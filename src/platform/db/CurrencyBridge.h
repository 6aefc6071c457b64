#pragma once
// The money type of currency fields. Fields keep currency as a count of
// ten-thousandths; these two functions are the only crossing to the type
// callers see.

#include <QtGlobal>

namespace nx::db {

struct Currency {
    qint64 scaled = 0; // ten-thousandths
    friend bool operator==(Currency a, Currency b) { return a.scaled == b.scaled; }
};

inline Currency currencyFromScaled(qint64 tenThousandths) { return Currency{tenThousandths}; }
inline qint64 currencyToScaled(Currency value) { return value.scaled; }

} // namespace nx::db
