#pragma once
// UTF-8 helpers for text layout and typing: code point boundaries only; no
// normalisation, no grapheme clusters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine::ui::utf8 {

// Length in bytes of the sequence that starts with `lead` (1 for a stray byte).
inline size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The text split into code points (each a short UTF-8 string).
inline std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

inline size_t CodePointCount(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i))
    ++count;
  return count;
}

// The first `count` code points.
inline std::string Prefix(std::string_view s, size_t count) {
  size_t i = 0;
  for (size_t seen = 0; i < s.size() && seen < count; ++seen)
    i += std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
  return std::string(s.substr(0, i));
}

// Drops the last code point.
inline void PopBack(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

inline char32_t Decode(std::string_view s) {
  if (s.empty()) return 0;
  size_t i = 0;
  return engine::utf8::Next(s, i);
}

inline std::string Encode(char32_t cp) { return engine::utf8::Encode(cp); }

// Upper case for Latin (ASCII and Latin-1), Greek and Cyrillic letters; the
// game's titles are in those scripts or in ones without case.
inline char32_t ToUpper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  if (cp == 0xFF) return 0x178;
  if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;
  if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
  if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
  return cp;
}

inline std::string ToUpper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (auto& cp : Split(s)) {
    char32_t c = Decode(cp);
    char32_t u = ToUpper(c);
    out += u == c ? cp : Encode(u);
  }
  return out;
}

}  // namespace engine::ui::utf8
