// The driver of the assembled program of the shell's tests, built into this
// test program too (it reads NX_SOURCE_DIR and NX_BINARY_DIR).
#include "shell/forms/ProgramaDemo.cpp"
