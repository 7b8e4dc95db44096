#pragma once
// Quoting outside input (a reply, a file, a name from a bundle) in a log line.
// Header-only, like Utf8.h, so the libraries below the core can use it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// At most `most` bytes of `text`, each byte outside printable ASCII written as
// \xNN (a backslash as \\), and "..." after the last byte when some were left
// out. The result is plain ASCII whatever the input held.
inline std::string LogQuote(std::string_view text, std::size_t most = 24) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string_view shown = text.substr(0, most);
  std::string out;
  out.reserve(shown.size() + 3);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  if (shown.size() < text.size()) out += "...";
  return out;
}

}  // namespace engine
