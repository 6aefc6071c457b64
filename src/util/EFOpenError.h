#pragma once
// The run-time's file error: a file that is missing or cannot be opened.

#include "platform/rtl/Exception.h"

NX_DECLARE_EXCEPTION(EFOpenError, nx::Exception)
