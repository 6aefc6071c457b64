#pragma once
// String routines of the run-time that count characters from 1, for rules
// written with those positions.

#include <QString>

namespace nx::rtl {

// `count` characters from position `index` (1-based). An index below 1 reads
// from the first character, a count past the end stops at the end, an index
// past the end or a count below 1 gives "".
QString Copy(const QString &s, int index, int count);
// 1-based position of `sub` in `s`, 0 when absent or when `sub` is empty.
int Pos(const QString &sub, const QString &s);
// Same, searching from position `offset`; 0 when offset is below 1 or past the end.
int PosEx(const QString &sub, const QString &s, int offset = 1);

// Remove the characters up to and including the space (controls included)
// from the ends, as the run-time's Trim; other Unicode spaces stay.
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);

// The run-time's UpperCase/LowerCase change only the letters a-z/A-Z
// ("ação" -> "AçãO"); the Ansi forms change every letter.
QString UpperCase(const QString &s);
QString LowerCase(const QString &s);
QString AnsiUpperCase(const QString &s);
QString AnsiLowerCase(const QString &s);

} // namespace nx::rtl
