#pragma once
// The enumerations the type-choice presets return, with their description
// lists. They live in the domain headers of src/common; this header gathers
// them for older includes.

#include "common/ConfiguracaoTipos.h"
#include "common/TipoComum.h"
