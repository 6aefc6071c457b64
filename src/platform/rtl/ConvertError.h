#pragma once
// The run-time's conversion error. Its messages keep the run-time's English
// wording ("'x' is not a valid integer value", "... is not a valid date"),
// because the exception dialogs recognise them by those fragments.

#include "platform/rtl/Exception.h"

namespace nx::rtl {

NX_DECLARE_EXCEPTION(EConvertError, nx::Exception)

} // namespace nx::rtl
