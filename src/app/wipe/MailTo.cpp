/*
 * Builds the whole address with one byte-wise encoder and writes the separators itself, so a
 * separator inside a part comes out encoded.
 */
#include "app/wipe/MailTo.h"

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string Encode(std::string_view text, std::string_view alsoKept) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, because a UTF-8 byte held in a negative char would give a negative index into
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || alsoKept.find(ch) != std::string_view::npos) {
      out += ch;
    } else {
      out += '%';
      // High four bits first: a line feed, 0x0A, becomes "%0A".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string MailTo::PercentEncode(std::string_view text) { return Encode(text, {}); }

std::string MailTo::Build(std::string_view address, std::string_view subject, std::string_view body) {
  return "mailto:" + Encode(address, "@+") + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}
