#pragma once
// When a live-ops feature unlocks for the player: a single number (a player
// level) or a point of progress, a level of a street. Remote records carry an
// EventTrigger (the piggy bank's unlockCondition, the campaigns'
// unlockTrigger); its TriggerOptions can also be written, read and ordered as
// a four-part version text "world.restaurant.level.condition":
//
//   TriggerOptions at(1, 2, 5, Condition::Complete);
//   at.ToString();                                  // "1.2.5.1"
//   TriggerOptions read;
//   TriggerOptions::TryParse("3.7", read);           // world 3, restaurant 7, level -1, condition -1

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace Corvane::LiveOps::Modals {

// Shared with the partner module's own copy of these classes.
enum class Condition : int { Reach = 0, Complete = 1 };

}  // namespace Corvane::LiveOps::Modals

namespace Corvane::Utility::UnlockCondition {

using ::Corvane::LiveOps::Modals::Condition;

class TriggerOptions {
 public:
  TRV_JSON_FIELDS(TriggerOptions, condition, world, restaurant, level)
  Condition condition = Condition::Reach;
  int world = 0;
  int restaurant = 0;  // the street id
  int level = 0;       // the level within the street, from 1

  TriggerOptions() = default;
  TriggerOptions(int world, int restaurant, int level, Condition condition);

  // "{world}.{restaurant}.{level}.{condition's number}".
  std::string ToString() const;
  // Both sides' texts compared as versions, part by part; an absent other is
  // the version 0.0. Negative, zero or positive.
  int CompareTo(const TriggerOptions* other) const;
  int CompareTo(const TriggerOptions& other) const { return CompareTo(&other); }

  // result starts all zero. False, leaving it so, unless text is two to four
  // non-negative whole numbers separated by points. Then world and restaurant
  // are the first two, level the third (-1 with two parts), condition the
  // fourth (1 for anything above 1; -1 with fewer than four parts).
  static bool TryParse(std::string_view text, TriggerOptions& result);
};

class EventTrigger {
 public:
  TRV_JSON_FIELDS(EventTrigger, isSingleTriggerValue, triggerValue, triggerOption)
  bool isSingleTriggerValue = false;
  int64_t triggerValue = 0;  // the player level to reach, when single-valued
  TriggerOptions triggerOption{0, 0, 4, Condition::Reach};

  // Met when the player level reaches triggerValue (single-valued), else when
  // the stars of level `level` of street `restaurant` are above 0, read at
  // restaurant x 40 + level - 1 of the stars of every street's levels; a slot
  // outside them has none. world and condition take no part.
  bool IsMet(int64_t playerLevel, std::span<const int> starsAchievedPerLevel) const;

  static constexpr int kLevelsPerStreet = 40;
};

}  // namespace Corvane::Utility::UnlockCondition
