#pragma once
// The shell's name for the named-parameter statement helpers of the data
// layer.

#include "data/ConsultaNomeada.h"

namespace shellsql = consultasql;
