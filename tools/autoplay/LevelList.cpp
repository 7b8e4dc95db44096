/*
 * Reads a comma-separated list of levels into LevelChoice entries in the order written, and writes
 * an entry back as text. ParseLevelList cuts the text at its commas, trims each piece and passes
 * numbers through LevelNumber, so single levels and both range ends obey the same limits. The
 * first bad item ends the parse: the entries gathered so far are dropped and `error` is filled. On
 * success `error` is left as it was.
 */
#include "autoplay/LevelList.h"

#include <charconv>

namespace autoplay {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A level number 1..kLastLevel written with digits only.
std::optional<int> LevelNumber(std::string_view s) {
  int value = 0;
  // from_chars stops at the first character that is no digit, so `end` must reach the end of the
  // text: "7x" reads 7 but is refused. A number too big for int comes back through `ec`.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || s.front() == '+')
    return std::nullopt;
  if (value < 1 || value > kLastLevel) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<LevelChoice>> ParseLevelList(std::string_view text, std::string& error) {
  std::vector<LevelChoice> levels;
  const std::string expected = "demo, a level 1 to " + std::to_string(kLastLevel) + " or a range N-M";
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view item = Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (item.empty()) {
      error = "--autoplay: an empty item in '" + std::string(text) + "' (each item is " + expected + ")";
      return std::nullopt;
    }
    if (item == "demo") {
      levels.push_back({true, 0});
    } else if (const size_t dash = item.find('-'); dash != std::string_view::npos && dash > 0) {
      // "2-4" has its dash at 1 and gives 2, 3, 4. "1-2-3" is cut at the first dash and fails on
      // "2-3"; "3-" fails on its empty right side.
      const std::optional<int> from = LevelNumber(Trim(item.substr(0, dash)));
      const std::optional<int> to = LevelNumber(Trim(item.substr(dash + 1)));
      if (!from || !to || *from > *to) {
        error = "--autoplay: '" + std::string(item) + "' is not a range N-M of levels 1 to " +
                std::to_string(kLastLevel) + " with N <= M";
        return std::nullopt;
      }
      for (int l = *from; l <= *to; ++l) levels.push_back({false, l});
    } else if (const std::optional<int> level = LevelNumber(item)) {
      levels.push_back({false, *level});
    } else {
      error = "--autoplay: '" + std::string(item) + "' is not a level (each item is " + expected + ")";
      return std::nullopt;
    }
    if (comma == std::string_view::npos) break;
    // After a trailing comma `start` equals the text's size, which substr allows: "1," then yields
    // an empty item and is refused.
    start = comma + 1;
  }
  return levels;
}

std::string Name(const LevelChoice& level) { return level.demo ? "demo" : std::to_string(level.level); }

}  // namespace autoplay
