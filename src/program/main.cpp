#include <cstdio>
#include <string>
#include <vector>

#include "program/Program.h"
#include "program/ProgramOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = program::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tarvello: %s\n%s", error.c_str(), program::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", program::Usage().c_str());
    return 0;
  }
  return program::Run(*options);
}
