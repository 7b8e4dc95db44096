#pragma once
// Shorthands the street tables are written in (MissionTablesEarly.cpp,
// MissionTablesLate.cpp); nothing else includes this.

#include <algorithm>
#include <utility>

#include "progression/missions/MissionConditions.h"
#include "state/global/Global.h"

namespace missions::rows {

using R = ProgressRule;
using enum ItemKind;

// Mission n, completing when the measure reaches the target.
inline MissionCondition Row(int n, Measure measure) {
  MissionCondition c;
  c.mission = M(n);
  c.measure = std::move(measure);
  return c;
}

// A yes/no mission: complete when the measure is at least 1 (a flag is set),
// progress shown as 0 until then.
inline MissionCondition YesNo(int n, Measure measure, R rule) {
  return Row(n, std::move(measure)).Bound(Fixed(1)).Shows(Zero()).Rule(rule);
}

inline Measure App(int k) { return Level(Appliance, k); }
inline Measure Ing(int k) { return Level(Ingredient, k); }
inline Measure Prod(int k) { return Level(Product, k); }
inline Measure Ext(int k) { return Level(Exterior, k); }
inline Measure CountAt1(ItemKind kind) { return CountAtLeast(kind, 1); }
inline Measure AtMax(ItemKind kind) { return CountAtMax(kind); }
inline Measure Count(ItemKind kind) { return ItemCount(kind); }

// The higher of the measures that read something; nothing when none does.
inline Measure Highest(Measure a, Measure b) {
  return [a = std::move(a), b = std::move(b)](const CheckContext& c) -> std::optional<int> {
    auto x = a(c);
    auto y = b(c);
    if (!x) return y;
    if (!y) return x;
    return std::max(*x, *y);
  };
}

inline Measure Lowest(Measure a, Measure b) {
  return [a = std::move(a), b = std::move(b)](const CheckContext& c) -> std::optional<int> {
    auto x = a(c);
    auto y = b(c);
    if (!x || !y) return std::nullopt;
    return std::min(*x, *y);
  };
}

// Kitchen items (appliances, ingredients, products) counted together.
inline Measure Kitchen(Measure (*of)(ItemKind)) { return Plus(Plus(of(Appliance), of(Ingredient)), of(Product)); }

}  // namespace missions::rows
