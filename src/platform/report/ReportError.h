#pragma once
// Errors raised by the report engine: bad layouts, unreadable images, output
// files that cannot be written, barcodes the encoder rejects.

#include "platform/rtl/Exception.h"

namespace nx::report {

NX_DECLARE_EXCEPTION(ReportError, nx::Exception)

} // namespace nx::report
