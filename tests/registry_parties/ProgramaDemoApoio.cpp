// The driver of the assembled program (prepared demo folder, the program's
// start-up, the user's steps) is the shell tests' own; this test program
// builds the same source, which finds the scripts and the database tool
// through NX_SOURCE_DIR and NX_BINARY_DIR.
#include "shell/forms/ProgramaDemo.cpp"
