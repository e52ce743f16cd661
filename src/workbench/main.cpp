/*
 * Passes the arguments after the program's name to RunProgram() and returns its result.
 */
#include "workbench/program.h"

#include <iostream>

int main(int argc, char** argv) { return workbench::RunProgram({argv + 1, argv + argc}, std::cout, std::cerr); }
