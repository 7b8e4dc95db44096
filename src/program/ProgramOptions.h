#pragma once
// Command-line options of the tarvello program.

#include <optional>
#include <string>
#include <vector>

namespace program {

struct ProgramOptions {
  bool headless = false;   // --headless: no window even where a display exists
  int frames = -1;         // --frames N: stop after N frames (-1: until quit)
  std::string scene;       // --scene NAME: first scene to load
  bool help = false;
};

// Parses argv; on bad input returns nothing and fills error.
std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace program
