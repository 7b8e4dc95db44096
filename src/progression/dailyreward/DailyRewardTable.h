#pragma once
// The daily login reward's table: one row per reward day, read from the text
// "DailyReward/DailyRewardData" ({"Daily reward":[{"Coins":..,"Gems":..,"KCash":..},...]}).
//
// A value may be a number or a string holding one ("150"); a missing key or
// null counts as 0. A table whose value is not a whole number from 0 to the
// 32-bit maximum, or which has no rows, does not read at all: paying from a
// half-read table would pay the wrong amounts, so the caller falls back to
// the packaged table instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dailyreward {

struct DailyRewardAmount {
  int32_t coins = 0;
  int32_t golds = 0;
  // Partner currency (D-Ized), credited by the partner wallet, never in-game.
  int32_t kCash = 0;
  bool operator==(const DailyRewardAmount&) const = default;
};

// The rows of the table text; nothing when it does not read, with the reason
// in *why.
std::optional<std::vector<DailyRewardAmount>> ParseDailyRewardDataLite(std::string_view text,
                                                                       std::string* why = nullptr);

}  // namespace dailyreward
