/*
 * Passes the command-line arguments, without the program name, to program::Main.
 */
#include <string>
#include <vector>

#include "program/Program.h"

int main(int argc, char** argv) { return program::Main(std::vector<std::string>(argv + 1, argv + argc)); }
