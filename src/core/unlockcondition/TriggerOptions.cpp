/*
 * Turns unlock triggers into dotted version texts and back, orders them, and decides whether a
 * player has met one. Comparison works on the text ToString writes, read back by WrittenParts,
 * which accepts negative numbers. TryParse goes through the stricter VersionParts instead and
 * marks parts absent from the text with -1.
 */
#include "core/unlockcondition/TriggerOptions.h"

#include <charconv>
#include <vector>

namespace Corvane::Utility::UnlockCondition {

namespace {

// The parts of a version text of two to four non-negative whole numbers;
// nothing for any other text.
std::optional<std::vector<int>> VersionParts(std::string_view text) {
  std::vector<int> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars accepts a leading minus, so "-0" would pass as 0 without the sign test. The end
    // check refuses "3a", and a number too large for int sets error.
    if (error != std::errc() || end != part.data() + part.size() || part.front() == '-' || part.front() == '+')
      return std::nullopt;
    parts.push_back(value);
    if (parts.size() > 4) return std::nullopt;
    if (dot == std::string_view::npos) break;
    // After a trailing dot, start equals the text's length, so the next part is empty and "1.2."
    // is refused.
    start = dot + 1;
  }
  if (parts.size() < 2) return std::nullopt;
  return parts;
}

// The parts of a text this class wrote: any whole numbers, -1 among them
// (a parsed text's missing parts).
std::vector<long long> WrittenParts(const std::string& text) {
  std::vector<long long> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t dot = text.find('.', start);
    const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    long long value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    parts.push_back(value);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

TriggerOptions::TriggerOptions(int world, int restaurant, int level, Condition condition)
    : condition(condition), world(world), restaurant(restaurant), level(level) {}

std::string TriggerOptions::ToString() const {
  return std::to_string(world) + "." + std::to_string(restaurant) + "." + std::to_string(level) + "." +
         std::to_string(static_cast<int>(condition));
}

int TriggerOptions::CompareTo(const TriggerOptions* other) const {
  const std::vector<long long> mine = WrittenParts(ToString());
  // A version's missing part orders before any part it has (1.2 < 1.2.0).
  const std::vector<long long> theirs = other ? WrittenParts(other->ToString()) : std::vector<long long>{0, 0};
  for (size_t i = 0; i < 4; ++i) {
    const long long a = i < mine.size() ? mine[i] : -1;
    const long long b = i < theirs.size() ? theirs[i] : -1;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

bool TriggerOptions::TryParse(std::string_view text, TriggerOptions& result) {
  // Reset first, so a failed parse leaves a default object rather than the caller's old values.
  result = TriggerOptions();
  const std::optional<std::vector<int>> parts = VersionParts(text);
  if (!parts) return false;
  const std::vector<int>& p = *parts;
  result.world = p[0];
  result.restaurant = p[1];
  result.level = p.size() > 2 ? p[2] : -1;
  result.condition = static_cast<Condition>(p.size() > 3 ? (p[3] > 1 ? 1 : p[3]) : -1);
  return true;
}

bool EventTrigger::IsMet(int64_t playerLevel, std::span<const int> starsAchievedPerLevel) const {
  if (isSingleTriggerValue) return playerLevel >= triggerValue;
  // Restaurants count from 0 and levels from 1: restaurant 0, level 3 reads slot 2. The cast
  // widens before the multiplication, so a large restaurant number cannot overflow int.
  const long long slot = static_cast<long long>(triggerOption.restaurant) * kLevelsPerStreet + triggerOption.level - 1;
  // A level outside the star list counts as not met.
  if (slot < 0 || slot >= static_cast<long long>(starsAchievedPerLevel.size())) return false;
  return starsAchievedPerLevel[static_cast<size_t>(slot)] > 0;
}

}  // namespace Corvane::Utility::UnlockCondition
