/*
 * Collects name/value pairs and encodes them afresh each time text or data is called, so a field
 * added later is missing from a body already taken.
 */
#include "engine/net/WebForm.h"

namespace engine {

void WebForm::AddField(std::string_view fieldName, std::string_view value) {
  fields_.emplace_back(std::string(fieldName), std::string(value));
}

void WebForm::AddField(std::string_view fieldName, int i) { AddField(fieldName, std::to_string(i)); }

std::string WebForm::text() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Even a field with an empty name and value writes "=", so a non-empty out means a field came
    // before: two such fields give "=&=".
    if (!out.empty()) out += '&';
    out += Escape(name);
    out += '=';
    out += Escape(value);
  }
  return out;
}

std::vector<std::uint8_t> WebForm::data() const {
  const std::string t = text();
  return std::vector<std::uint8_t>(t.begin(), t.end());
}

HttpHeaderList WebForm::headers() const { return {{"Content-Type", std::string(kContentType)}}; }

std::string WebForm::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // A plain char may be negative and would index outside kHex. As unsigned bytes, "é" (C3 A9)
    // becomes "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                      c == '-' || c == '.' || c == '_';
    if (keep) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace engine
