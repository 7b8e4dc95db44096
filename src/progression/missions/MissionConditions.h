#pragma once
// The completion conditions of every street's missions, as rows of data that
// one checker walks (MissionConditions.cpp). A row names its mission and reads
// one measure; the mission completes when the measure reaches the bound (the
// mission's target unless the row names another), and while it is not
// complete its progress is refreshed by the row's rule:
//   A  P := v when P <= bound      B  P := v when P < bound
//   C  P := v when v < T           D  P := v always
// where the bound of A and B is T unless the row names another. A row may
// first write a target of its own into T (in memory only: the mission data's
// target is back after the next read), and may do one more thing when it
// completes its mission. A measure that finds no catalogue element to read
// leaves the mission as it is.
//
// The tables: MissionTablesEarly.cpp (streets 0 to 10) and
// MissionTablesLate.cpp (streets 11 to 20).

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "progression/missions/MissionTypes.h"

namespace missions {

// What the measures of one row read, kept when a check asks for it (the data
// checks of the shipped tables): whether they read the catalogue or the
// player's saved and session counts, the names of the rows read by position,
// and each catalogue position or name asked for that the street's rows lack.
struct MeasureReads {
  bool catalogue = false;
  bool state = false;
  std::vector<std::string> rows;
  std::vector<std::string> missing;
};

// What a measure may need besides Global and the upgrade catalogue: the
// street checked, the mission's target, and the names a cumulative count
// has already counted for this mission (the donut street's counts never go
// down while the run lasts); `reads`, when set, gathers what was read.
struct CheckContext {
  int street = 0;
  const MissionUI& mission;
  std::set<std::string>& counted;
  MeasureReads* reads = nullptr;
};

using Measure = std::function<std::optional<int>(const CheckContext&)>;

enum class Compare { AtLeast, Greater, Equal };
enum class ProgressRule { None, A, B, C, D };
enum class OnCompletion { Nothing, AskMissionsTutorial, BrazilTipMissionCleared };

struct MissionCondition {
  Mission mission = Mission::Mission1;
  Measure measure;
  Compare compare = Compare::AtLeast;
  // Empty: the mission's target.
  Measure bound;
  ProgressRule rule = ProgressRule::None;
  // Empty: the measure itself. A value of nothing leaves P as it is.
  Measure progress;
  // The bound of rules A and B; empty: the target.
  Measure progressBound;
  // T := this before the test; empty: T stays.
  Measure target;
  OnCompletion then = OnCompletion::Nothing;

  MissionCondition& Rule(ProgressRule r) { return rule = r, *this; }
  MissionCondition& Rule(ProgressRule r, Measure bound_) {
    progressBound = std::move(bound_);
    return Rule(r);
  }
  MissionCondition& Shows(Measure value) { return progress = std::move(value), *this; }
  MissionCondition& Bound(Measure b) { return bound = std::move(b), *this; }
  MissionCondition& Target(Measure t) { return target = std::move(t), *this; }
  MissionCondition& Then(OnCompletion what) { return then = what, *this; }
  MissionCondition& Comparing(Compare c) { return compare = c, *this; }
};

struct StreetMissionTable {
  int street = 0;
  // The pasta street completes through the call that also asks for the
  // missions tutorial; the others do not.
  bool completionAsksTutorial = false;
  std::vector<MissionCondition> rows;
};

// The table of a street 0 to 20; null for any other street.
const StreetMissionTable* MissionTableOf(int street);
// Every table, streets 0 to 20.
const std::vector<StreetMissionTable>& AllMissionTables();

// --- Measures ------------------------------------------------------------------

// The kinds of item of the upgrade catalogue.
enum class ItemKind { Appliance, Ingredient, Product, Exterior };
const char* KindName(ItemKind kind);

Measure Fixed(int value);
Measure Zero();
Measure Counter(int (*saved)());
Measure Counter(const int* session);
Measure Flag(bool (*saved)());
Measure Flag(const bool* session);
// Level and max of item k; nothing when the list is shorter.
Measure Level(ItemKind kind, int k, int street = -1);
Measure MaxOf(ItemKind kind, int k, int street = -1);
// Items of the list; nothing when the street has no list at all.
Measure ItemCount(ItemKind kind, int street = -1);
// Items at level >= minLevel.
Measure CountAtLeast(ItemKind kind, int minLevel, int street = -1);
// Items at level >= their max (and >= minLevel).
Measure CountAtMax(ItemKind kind, int minLevel = 0, int street = -1);
// 1 when every item is at level >= minLevel (an empty list passes), else 0.
Measure AllAtLeast(ItemKind kind, int minLevel);
Measure SumLevels(std::vector<ItemKind> kinds, int street = -1);
// Named positions: how many of them are at level >= minLevel / at max;
// nothing when one of them is missing.
Measure PositionsAtLeast(ItemKind kind, std::vector<int> positions, int minLevel);
Measure PositionsAtMax(ItemKind kind, std::vector<int> positions);
Measure SumPositions(ItemKind kind, std::vector<int> positions);
// Items whose name is one of `names` at level >= minLevel (at max as well
// with atMax).
Measure NamedAtLeast(ItemKind kind, std::vector<std::string> names, int minLevel, bool atMax = false);
// The highest level among the items of those names (-1 when none is there).
Measure HighestNamedLevel(ItemKind kind, std::vector<std::string> names);
// For every exterior item at level >= 1, the entries of its tipValue that
// are at least 1, added up.
Measure TipCount(int street = -1);
// The first T level slots of the street with three stars.
Measure ThreeStarCount();
// The donut street's counts: names counted once at the level, never again.
Measure CumulativeNamed(ItemKind kind, std::vector<std::string> names, int minLevel);
// Sum of two measures; nothing when either is nothing.
Measure Plus(Measure a, Measure b);

}  // namespace missions
