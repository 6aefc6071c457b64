#include "FormularioExemplo.h"
