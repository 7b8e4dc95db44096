#include "program/ProgramOptions.h"

#include <charconv>

namespace program {

static bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      std::string v;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, o.frames) || o.frames < 0) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::string Usage() {
  return "usage: tarvello [--headless] [--frames N] [--scene NAME]\n"
         "  --headless    run without a window\n"
         "  --frames N    stop after N frames\n"
         "  --scene NAME  start in the named scene\n";
}

}  // namespace program
