#include "platform/report/RecordSource.h"

namespace nx::report {

void RecordSource::moveTo(int target)
{
    if (target < position() || eof())
        first();
    while (!eof() && position() < target)
        next();
}

} // namespace nx::report
