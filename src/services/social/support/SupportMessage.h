#pragma once
// A customer-support message and its checks. The text is pairs of fields
// separated by '|': a key (trimmed; "PUSH", "ENABLE" or "CLEAR", exactly),
// then its JSON value; every producer writes "<key>|<json>|". ReadMessage
// reads every pair and checks every value before anything is applied: a
// message with one value out of range is refused whole, so it is never
// applied in part.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social::support {

// The bounds a support message is held to.
inline constexpr int kFirstStreet = 0;
inline constexpr int kLastStreet = 23;
// More than any player holds; a bigger amount is taken for a typing error.
inline constexpr std::int64_t kMostCurrency = 10000000;
inline constexpr std::int64_t kMostExperience = 100000000;
inline constexpr int kMostPlayerLevel = 200;
// The most level slots a street has; counts above a street's own are held to
// it when applied, counts above this are refused.
inline constexpr int kMostLevelsPerStreet = 40;
inline constexpr int kMostLevelCount = 1000;

// One key and its value, as the message holds them (CustomerLostData).
struct CustomerLostData {
  std::string Key;
  std::string Value;
};

// The pairs of a message, in order; a pair whose trimmed key is empty is
// skipped, and a key with no value after it gets an empty value.
std::vector<CustomerLostData> SplitMessage(std::string_view message);

// "PUSH": currency, experience and street progress.
struct Push1 {
  std::int64_t gc = 0;
  std::int64_t pc = 0;
  std::vector<int> progressLocation;
  std::vector<int> progressLevel;
  int playerLevel = 0;
  std::int64_t xp = 0;
  std::vector<int> lrProgressLocation;
  std::vector<int> lrProgressLevel;
};

// "ENABLE": auto-cookers and event progress. Offer and Challenge are carried
// and do nothing.
struct Enable {
  std::vector<int> AutoCooker;
  int Offer = 0;
  int Challenge = 0;
  int challengeProgress = 0;
  int SeasonalEventLevelProgress = 0;
};

// One pair read and checked.
struct SupportStep {
  enum class Kind { Push, Enable, Clear, Other };
  Kind kind = Kind::Other;
  std::string key;
  Push1 push;
  Enable enable;
  // "CLEAR": the custom achievement ids to complete.
  std::vector<int> achievements;
};

struct SupportMessage {
  std::vector<SupportStep> steps;
  // Why the message is refused; empty when every value is in range.
  std::string refusal;
  bool refused() const { return !refusal.empty(); }
};

// What ReadMessage checks against that the message does not say.
struct SupportLimits {
  // The number of custom achievements: ids run from 0 below it.
  int achievementCount = 0;
};

// Reads and checks every pair. An unreadable "PUSH" or "ENABLE" value reads
// as an empty record (it grants nothing); a value of the wrong kind, a
// street outside 0 to 23, a negative or too large count or amount,
// level-replay lists of two lengths, an unreadable "CLEAR" or an achievement
// id outside the list refuses the message.
SupportMessage ReadMessage(std::string_view message, const SupportLimits& limits);

}  // namespace social::support
