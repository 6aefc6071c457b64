// The demo-program driver of the shell's tests (it reads NX_SOURCE_DIR and
// NX_BINARY_DIR), built into this program for its run of the assembled
// program.
#include "shell/forms/ProgramaDemo.cpp"
