#pragma once
// The program driver moved to the shared test support.
#include "support/ProgramaDemo.h"
