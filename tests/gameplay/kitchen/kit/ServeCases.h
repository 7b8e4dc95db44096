#pragma once
// The serve cases every counter street's kitchen answers alike, written by
// the station an item comes from, so that one table runs for each street:
// the street's serve fixture names its own product for each (ServeSteps);
// and the held item's height by screen. The checks that run them are
// CounterKitchenTest's. Header only.

#include <functional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"

namespace kitchenkit {

// Where a served item comes from.
enum class Serving {
  kPlateDish,  // a dish on a plate place, price 12 and xp 3
  kDrink,      // a dispenser's cup, price 3 and xp 1
  kAppetizer,  // the appetizer station's portion, price 4 and xp 2
};

// How a street's serve fixture serves: its product for each station, and
// that item made ready on place `place` and handed over.
struct ServeSteps {
  std::function<int(Serving)> product;
  std::function<engine::Transform*(int product, int place)> ready;
};

struct BillCase {
  const char* what;
  Serving item;
  bool superChef;
  int price;
  int xp;
};
// Every item is billed at its price and xp, and at nothing in super-chef levels.
inline std::vector<BillCase> BillCases() {
  return {{"PlateDish", Serving::kPlateDish, false, 12, 3},  {"Drink", Serving::kDrink, false, 3, 1},
          {"Appetizer", Serving::kAppetizer, false, 4, 2},   {"PlateDishInSuperChef", Serving::kPlateDish, true, 0, 0},
          {"DrinkInSuperChef", Serving::kDrink, true, 0, 0}, {"AppetizerInSuperChef", Serving::kAppetizer, true, 0, 0}};
}

struct PatienceCase {
  std::vector<Serving> order;
  float left;                // of 40 seconds
  std::vector<float> after;  // patience left after each serve but the last
};
// A partial serve gives patience back by the items still open, capped at the full.
inline std::vector<PatienceCase> PatienceCases() {
  return {{{Serving::kPlateDish, Serving::kDrink}, 12, {22}},
          {{Serving::kPlateDish, Serving::kDrink}, 35, {40}},
          {{Serving::kDrink, Serving::kPlateDish}, 35, {40}},
          {{Serving::kPlateDish, Serving::kAppetizer, Serving::kDrink}, 5, {20, 30}}};
}

struct TipCase {
  float left;
  float full;
  int tip;
};
// More than half the patience left earns four coins; half or less, none.
inline std::vector<TipCase> TipCases() {
  return {{24, 40, 4}, {20, 40, 0}, {20.5f, 40, 4}, {15, 30, 0}, {15.1f, 30, 4}, {29, 30, 4}};
}

// The height a held item rides above the finger: a share of the screen's
// height (less on a tablet), in whole pixels.
struct HoldHeightCase {
  bool tablet;
  int width, height;
  float offset;
};
inline std::vector<HoldHeightCase> HoldHeightCases() {
  return {
      {false, 1920, 1080, 75.0f}, {true, 1920, 1080, 37.0f}, {false, 1080, 1920, 134.0f}, {true, 1080, 1536, 53.0f}};
}

// A callout of `product` resting at `rest` grows to `grown` under one hover
// of the matching dragged item, and never past `bound`.
struct GrowCase {
  const char* what;
  int product;
  float rest;
  float grown;
  float bound;
};

// A special item handed over while the customer's request for it is not
// open.
struct ClosedSpecialCase {
  const char* what;
  bool isOrdered;
  bool isTimeOver;
};
inline std::vector<ClosedSpecialCase> ClosedSpecialCases() {
  return {{"NotAskedFor", false, false}, {"TimedOut", true, true}};
}

// The counter coins lying on the counter after a serve (`done`: the lesson
// was shown before); the lesson starts only at the street's own count.
struct CoinLessonCase {
  int coins;
  bool done;
};
// For a street whose lesson starts at three coins.
inline std::vector<CoinLessonCase> CoinLessonCases() { return {{2, false}, {3, false}, {4, false}, {3, true}}; }

// The quest event a serve reports, as the recording quests log it.
inline std::string QuestEvent(contracts::e_QUEST_TYPE type, int value = -1) {
  return "Quests.OnEventForQuest:" + Args(static_cast<int>(type), 0, value, -1);
}

// A quest counter's step, as the recording quests log it.
inline std::string QuestIncrement(contracts::KitchenQuestCounter counter) {
  return "Quests.Increment:" + Args(static_cast<int>(counter));
}

}  // namespace kitchenkit
