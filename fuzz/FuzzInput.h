#pragma once
// Helpers shared by the fuzz targets: the input as text, and the input cut in
// two at its first line break (a pattern and the text it is applied to), so
// the seed files stay readable.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// {before the first '\n', after it}; with no line break, {"", everything}.
inline std::pair<std::string_view, std::string_view> SplitAtLine(std::string_view text) {
  const std::size_t at = text.find('\n');
  if (at == std::string_view::npos) return {{}, text};
  return {text.substr(0, at), text.substr(at + 1)};
}

// A broken property is a fault like a crash: stop with the reason so libFuzzer
// keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
