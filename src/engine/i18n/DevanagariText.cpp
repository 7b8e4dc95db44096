/*
 * Decodes the text to code points, moves each short-i sign to the front of the cluster that
 * ClusterStart finds by scanning backwards, and encodes the result again.
 */
#include "engine/i18n/DevanagariText.h"

#include <vector>

#include "engine/i18n/IcuUtf8.h"

namespace engine {

namespace {
constexpr char32_t kShortI = 0x093F;
constexpr char32_t kNukta = 0x093C;
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kZwj = 0x200D;
constexpr char32_t kZwnj = 0x200C;

bool IsConsonant(char32_t c) {
  return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) || (c >= 0x0978 && c <= 0x097F);
}

// Where the consonant cluster ending just before `end` starts, or `end` when
// there is none: C (nukta) [virama (ZWJ|ZWNJ) C (nukta)]...
size_t ClusterStart(const std::vector<char32_t>& cp, size_t end) {
  size_t k = end;
  if (k > 0 && cp[k - 1] == kNukta) --k;
  // Returning end leaves a sign without a consonant before it where it is.
  if (k == 0 || !IsConsonant(cp[k - 1])) return end;
  --k;
  while (true) {
    size_t j = k;
    if (j > 0 && (cp[j - 1] == kZwj || cp[j - 1] == kZwnj)) --j;
    if (j == 0 || cp[j - 1] != kVirama) break;
    --j;
    if (j > 0 && cp[j - 1] == kNukta) --j;
    // A virama with no consonant before it joins nothing, so k keeps the last complete start.
    if (j == 0 || !IsConsonant(cp[j - 1])) break;
    k = j - 1;
  }
  return k;
}
}  // namespace

std::string DevanagariText::Fix(std::string_view utf8) {
  std::vector<char32_t> cp;
  i18n_internal::Utf8Reader reader(utf8);
  for (UChar32 c; reader.Next(c);) cp.push_back(static_cast<char32_t>(c));
  for (size_t k = 0; k < cp.size(); ++k) {
    if (cp[k] != kShortI) continue;
    size_t start = ClusterStart(cp, k);
    // Shifts the cluster right by one and puts the sign in the gap: U+0915 U+094D U+0937 U+093F
    // becomes U+093F U+0915 U+094D U+0937.
    for (size_t m = k; m > start; --m) cp[m] = cp[m - 1];
    cp[start] = kShortI;
  }
  std::string out;
  for (char32_t c : cp) i18n_internal::AppendUtf8(out, static_cast<UChar32>(c));
  return out;
}

}  // namespace engine
