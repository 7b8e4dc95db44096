// Every street's condition table on a fixture catalogue: nothing completes
// while everything is at zero, every row's mission completes once every
// measure is at its highest, and the rows the game words carefully behave as
// it words them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progression/missions/MissionConditions.h"
#include "progression/missions/MissionKeys.h"
#include "progression/missions/MissionTestSupport.h"

namespace missionstest {
namespace {

using missions::ItemKind;

// These two overloads win on an exact int or bool, so a per-level int becomes 1000, far above the
// small targets used here, and a bool becomes true.
void Highest(int& v) { v = 1000; }
void Highest(bool& v) { v = true; }
// A field of another type, such as a list or a float, lands here and keeps its value. The empty
// body lets the field list below be expanded without sorting its entries by type first.
template <class T>
void Highest(T&) {}

// Every name a table looks an item up by, so the fixture lists hold them.
const std::vector<std::string> kIngredientNames = {
    "Chocolate Syrup", "Strawberry Syrup", "Blueberry Syrup",  "Salsa",           "Orange slices",   "Chard",
    "Vatapa",          "Lime Sugar",       "Strawberry Sugar", "Pineapple Sugar", "Blueberry Sugar", "Sprinkles",
    "Marshmallow",     "Macaron"};
// These take positions 0 to 2 of the exterior list. The fish street's cases look up "plants" and
// "speakers" by name.
const std::vector<std::string> kExteriorNames = {"tables", "plants", "speakers"};
// The cases also use this as an expected value: pasta 16 and barbecue 19 must replace the data's
// target with the number of stations, which is 14 here. It equals the number of ingredient names,
// so "Sprinkles" at position 11 is a real item and no filler ingredient is added.
constexpr int kItems = 14;

// Call Start first, then Catalogue for the street, then change single items through the accessors,
// and run the check last. The catalogue lives in static UpgradeManager tables, so it is shared
// state and not part of the fixture object.
class MissionConditionsTest : public MissionsTest {
 public:
  // Lists of every kind for the street: at least 14 items, all at `level`
  // with max `max`, named so every name of the tables is there.
  void Catalogue(int street, int level, int max) {
    // Grows a table just enough to index the street and never shrinks it, so the entries of other
    // streets stay. For street 5 and an empty table the size becomes 6.
    auto grow = [street](auto& table) {
      if (static_cast<int>(table.size()) <= street) table.resize(static_cast<size_t>(street) + 1);
    };
    grow(UpgradeManager::applianceUpgradePerCity);
    grow(UpgradeManager::ingredientUpgardePerCity);
    grow(UpgradeManager::productUpgradePerCity);
    grow(UpgradeManager::exteriorUpgradePerCity);
    // emplace throws away any list the street already had and starts an empty one. Without that, a
    // second Catalogue call for the same street would append 14 more items and change the counts
    // that some rows use as targets. The references are taken after the resizing, which could have
    // moved the entries.
    auto& apps = UpgradeManager::applianceUpgradePerCity[street].applianceUpgrade.emplace();
    auto& ings = UpgradeManager::ingredientUpgardePerCity[street].ingredientUpgrade.emplace();
    auto& prods = UpgradeManager::productUpgradePerCity[street].productUpgrade.emplace();
    auto& exts = UpgradeManager::exteriorUpgradePerCity[street].interiorUpgrade.emplace();
    for (int k = 0; k < kItems; ++k) {
      ApplianceUpgrade a;
      a.applianceName = "appliance" + std::to_string(k);
      a.upgradeLevel = level, a.maxUpgradeLevel = max;
      apps.push_back(a);
      ProductUpgrade p;
      p.productName = "product" + std::to_string(k);
      p.upgradeLevel = level, p.maxUpgradeLevel = max;
      prods.push_back(p);
    }
    // The explicit int is needed because kItems is an int and size() is unsigned, so std::max
    // could not deduce one type. The larger of the two wins, so a name added to the list above
    // still gets an item.
    for (int k = 0; k < std::max<int>(kItems, kIngredientNames.size()); ++k) {
      IngredientUpgrade i;
      i.ingredientName = k < static_cast<int>(kIngredientNames.size()) ? kIngredientNames[k] : "ingredient";
      i.upgradeLevel = level, i.maxUpgradeLevel = max;
      ings.push_back(i);
    }
    // Positions 0 to 2 get the known names and 3 to 13 are all called "exterior", so a lookup by
    // that filler name would find just the first of them.
    for (int k = 0; k < std::max<int>(kItems, kExteriorNames.size()); ++k) {
      InteriorUpgrade e;
      e.name = k < static_cast<int>(kExteriorNames.size()) ? kExteriorNames[k] : "exterior";
      e.upgradeLevel = level, e.maxUpgradeLevel = max;
      e.tipValue = {0, 1, 1, 2};
      exts.push_back(e);
    }
  }
  // Neither the street nor the position is checked, so Catalogue must have run for the street. The
  // reference dies with the next Catalogue call for it, because the list is replaced.
  ApplianceUpgrade& App(int street, int k) {
    return (*UpgradeManager::applianceUpgradePerCity[street].applianceUpgrade)[k];
  }
  IngredientUpgrade& Ing(int street, int k) {
    return (*UpgradeManager::ingredientUpgardePerCity[street].ingredientUpgrade)[k];
  }
  ProductUpgrade& Prod(int street, int k) { return (*UpgradeManager::productUpgradePerCity[street].productUpgrade)[k]; }
  InteriorUpgrade& Ext(int street, int k) {
    return (*UpgradeManager::exteriorUpgradePerCity[street].interiorUpgrade)[k];
  }
  // Returns the first match. A name the fixture lacks throws, so the test fails loudly instead of
  // changing nothing and blaming the row.
  InteriorUpgrade& ExtNamed(int street, const std::string& name) {
    for (auto& e : *UpgradeManager::exteriorUpgradePerCity[street].interiorUpgrade)
      if (e.name == name) return e;
    throw std::runtime_error("no exterior " + name);
  }

  // Every counter of the statistics, unlocks and offers at 1000 and every
  // flag set; every per-level counter at 1000 and per-level flag set.
  static void EverythingAtItsHighest() {
    // Entries with custom accessors and entries of other groups keep their values. Flags and the
    // two int encodings are written through the entry's own setter; an entry with another encoding
    // passes both tests below untouched.
    for (const GlobalCatalogueEntry& e : Global::Catalogue()) {
      if (e.customAccessors) continue;
      if (e.group != GlobalGroup::Statistics && e.group != GlobalGroup::KitchenUnlocks &&
          e.group != GlobalGroup::Offers)
        continue;
      if (e.encoding == GlobalEncoding::Flag) e.set(GlobalValue(true));
      if (e.encoding == GlobalEncoding::PlainInt || e.encoding == GlobalEncoding::ScrambledInt)
        e.set(GlobalValue(int32_t{1000}));
    }
// The shared field list is expanded with this macro empty, so its plain fields produce no code and
// just the per-level ones reach Highest. Both macros are undefined afterwards so that they do not
// leak into later code.
#define GLOBAL_FIELD(...)
#define GLOBAL_LEVEL_FIELD(type, name, ...) Highest(Global::name);
#include "state/global/GlobalSession.def"
#undef GLOBAL_LEVEL_FIELD
#undef GLOBAL_FIELD
    // Here 1000 would not do: breakfast 12 wants exactly five seconds and refuses six. These lines
    // follow the bulk assignment so that it cannot overwrite them.
    Global::sausageKeepOnTableTimeInSec = 5;
    Global::levelNumber = 10;
    // The no-op overload would skip a container, so the stars are filled by hand with three, the
    // value the three-star rows count.
    for (int& stars : Global::starsAchievedPerLevel) stars = 3;
  }

  // The missions of the street that have a row.
  static std::vector<int> RowMissions(int street) {
    // Several rows may belong to one mission, and comparing with the last slot alone drops such
    // repeats when they are adjacent. The slots count from 0, while Mission() takes numbers from
    // 1.
    std::vector<int> slots;
    for (const auto& row : missions::MissionTableOf(street)->rows)
      if (slots.empty() || slots.back() != missions::Slot(row.mission)) slots.push_back(missions::Slot(row.mission));
    return slots;
  }

  // CheckMissions takes no street and works on the current one, so cityID has to be set first.
  void Check(int street) {
    Global::cityID = street;
    missions->CheckMissions();
  }
};

// Every mission is saved as it stands: a load reads back its progress and its
// lock. A mission still at nothing stays unwritten (a missing slot reads the
// same); the waffle street's fifth, one up, is written.
TEST_F(MissionConditionsTest, WithEverythingAtZeroNoStreetsMissionCompletesAndEveryMissionReadsBackAsSaved) {
  for (int street = 0; street <= 20; ++street) {
    Start(FullCatalogueText(5));
    Catalogue(street, 0, 3);
    Check(street);
    for (int n = 1; n <= 24; ++n) {
      EXPECT_FALSE(Mission(street, n).isUnlocked) << "street " << street << " mission " << n;
      // The waffle street's fifth shows one above its station's level.
      EXPECT_EQ(Mission(street, n).currentProgress, street == 8 && n == 5 ? 1 : 0)
          << "street " << street << " mission " << n;
      // The key is built from the slot, n - 1. GetInt(0) gives 0 both for a stored 0 and for a
      // missing key, so Has() is needed below to tell whether anything was written.
      const SavedKeyName progress =
          Global::CatalogueKey(missions::MissionKey(missions::MissionValue::Progress, street, n - 1));
      EXPECT_EQ(progress.GetInt(0), Mission(street, n).currentProgress) << "street " << street << " mission " << n;
      EXPECT_EQ(progress.Has(), Mission(street, n).currentProgress != 0) << "street " << street << " mission " << n;
      EXPECT_FALSE(
          Global::CatalogueKey(missions::MissionKey(missions::MissionValue::Unlocked, street, n - 1)).GetFlag())
          << "street " << street << " mission " << n;
    }
  }
}

TEST_F(MissionConditionsTest, WithEverythingAtItsHighestEveryRowsMissionCompletesOnEveryStreet) {
  // Set once for all 21 streets, so the test relies on these values outliving each Start and
  // Catalogue in the loop.
  EverythingAtItsHighest();
  for (int street = 0; street <= 20; ++street) {
    Start(FullCatalogueText(1));
    Catalogue(street, 3, 3);
    Check(street);
    for (int slot : RowMissions(street)) {
      const MissionUI& m = Mission(street, slot + 1);
      EXPECT_TRUE(m.isUnlocked) << "street " << street << " mission " << slot + 1;
      // The counters stand at 1000 while the data's target is 1, so equality shows that completing
      // a mission brings its progress to the target and not to the raw measure.
      EXPECT_EQ(m.currentProgress, m.targetProgress) << "street " << street << " mission " << slot + 1;
      // Saved at once, the donut street's too.
      EXPECT_EQ(engine::PlayerPrefs::GetInt(missions::MissionKey(missions::MissionValue::Unlocked, street, slot)), 1)
          << "street " << street << " mission " << slot + 1;
    }
  }
  EXPECT_TRUE(Global::BrazilStreetTipMissionCleared());
}

TEST_F(MissionConditionsTest, OnlyThePastaStreetAndTheNamedRowsAskForTheMissionsTutorial) {
  struct Row {
    int street, mission;
    bool asks;
  };
  // Streets 6 and 16 appear with both answers, which shows that the choice is made per row there
  // and not per street.
  const Row rows[] = {{0, 1, true},   {1, 7, false}, {6, 5, true},  {6, 4, false},  {9, 23, true},  {10, 19, true},
                      {11, 19, true}, {13, 6, true}, {16, 8, true}, {16, 18, true}, {16, 1, false}, {17, 18, false}};
  EverythingAtItsHighest();
  for (const Row& r : rows) {
    Start(FullCatalogueText(1));
    Catalogue(r.street, 3, 3);
    // A completed row that asks leaves the flag true. Without this reset, pizza 7 would inherit
    // the answer of pasta 1 and fail.
    Global::set_showOnBoardingForMissions(false);
    Global::cityID = r.street;
    missions->core().CheckOneMission(r.street, r.mission - 1);
    // Checked first, because a mission that did not complete would also leave the flag false and a
    // row expecting false would pass for the wrong reason.
    ASSERT_TRUE(Mission(r.street, r.mission).isUnlocked) << r.street << "/" << r.mission;
    EXPECT_EQ(Global::showOnBoardingForMissions(), r.asks) << r.street << "/" << r.mission;
  }
}

// One case: a catalogue and counters, then one check of one mission.
struct Case {
  const char* name;
  // The mission counts from 1. The target goes into the generated game data, and progressBefore is
  // what the mission already shows when the check begins.
  int street, mission, target, progressBefore;
  // Runs after the catalogue and the progress are in place, so it can override either.
  std::function<void(MissionConditionsTest&)> setup;
  bool complete;
  std::optional<int> progress = std::nullopt;  // after the check, when incomplete
  // Left empty, the target is not compared. It is given where a row is expected to replace the
  // data's target or to keep it.
  std::optional<int> targetAfter = std::nullopt;
};

class MissionRowCases : public MissionConditionsTest {
 protected:
  void Run(const Case& c) {
    // Cases must not see each other's stored state: one oriental 7 case unlocks the pudding and
    // the next expects it locked. The wipe comes before Start so that loading finds no progress or
    // unlock from the previous case.
    engine::PlayerPrefs::DeleteAll();
    Start(FullCatalogueText(c.target));
    // Everything starts at level 0 of 3, so whatever completes or moves the mission comes from the
    // case's own setup.
    Catalogue(c.street, 0, 3);
    Global::cityID = c.street;
    Mission(c.street, c.mission).currentProgress = c.progressBefore;
    c.setup(*this);
    missions->core().CheckOneMission(c.street, c.mission - 1);
    const MissionUI& m = Mission(c.street, c.mission);
    EXPECT_EQ(m.isUnlocked, c.complete) << c.name;
    if (c.progress) {
      EXPECT_EQ(m.currentProgress, *c.progress) << c.name;
    }
    if (c.targetAfter) {
      EXPECT_EQ(m.targetProgress, *c.targetAfter) << c.name;
    }
  }
};

TEST_F(MissionRowCases, TheCarefullyWordedRows) {
  using T = MissionConditionsTest;
  // Reading one case: pasta 14 has target 3 with stations 0 and 4 at levels 2 and 1. Neither
  // reaches 3, and the progress ends at 1, not 2, because the later station's value replaces the
  // earlier one. With station 4 at 3 the mission completes. Targets such as 9, 20 or 50 are set
  // out of reach on purpose, to show that a row compares with something else.
  const std::vector<Case> cases = {
      {"pasta 14: either station, the second's progress stands", 0, 14, 3, 0,
       [](T& t) { t.App(0, 0).upgradeLevel = 2, t.App(0, 4).upgradeLevel = 1; }, false, 1},
      {"pasta 14: the second station reaches the target", 0, 14, 3, 0,
       [](T& t) { t.App(0, 0).upgradeLevel = 2, t.App(0, 4).upgradeLevel = 3; }, true, std::nullopt},
      {"pasta 4: the station's max is the target", 0, 4, 9, 0, [](T& t) { t.App(0, 1).upgradeLevel = 3; }, true,
       std::nullopt, 3},
      {"pasta 16: the number of stations is the target", 0, 16, 2, 0, [](T& t) { t.App(0, 0).upgradeLevel = 1; }, false,
       1, kItems},
      {"pizza 13: the station's max, whatever the target", 1, 13, 10, 0, [](T& t) { t.App(1, 0).upgradeLevel = 3; },
       true},
      {"bakery 3: level 2 whatever the target", 3, 3, 9, 0, [](T& t) { t.App(3, 4).upgradeLevel = 2; }, true},
      {"oriental 7: the level plus one", 5, 7, 3, 0, [](T& t) { t.Prod(5, 2).upgradeLevel = 2; }, true},
      {"oriental 7: shown while the pudding is unlocked", 5, 7, 3, 0,
       [](T& t) { t.Prod(5, 2).upgradeLevel = 1, Global::set_AsianPuddingUnlocked(1); }, false, 1},
      {"oriental 7: not shown while it is locked", 5, 7, 3, 0, [](T& t) { t.Prod(5, 2).upgradeLevel = 1; }, false, 0},
      {"oriental 10: fifteen, whatever the target", 5, 10, 20, 0, [](T&) { Global::set_MakeEverySingleAsianDish(15); },
       true},
      {"oriental 14: the ingredients alone fully upgraded", 5, 14, 1, 0,
       [](T& t) {
         // Stations, dishes and decorations stay at 0, so a row that also needed them would not
         // complete.
         for (auto& i : *UpgradeManager::ingredientUpgardePerCity[5].ingredientUpgrade) i.upgradeLevel = 3;
       },
       true},
      {"waffle 5: shown one above the level", 8, 5, 5, 0,
       [](T& t) { t.App(8, 3).upgradeLevel = 2, t.App(8, 3).maxUpgradeLevel = 4; }, false, 3},
      {"waffle 5: the max whatever the target", 8, 5, 5, 0,
       [](T& t) { t.App(8, 3).upgradeLevel = 4, t.App(8, 3).maxUpgradeLevel = 4; }, true},
      {"waffle 3: level 9 is not level 10", 8, 3, 1, 0,
       [](T&) { Global::isLevelCompleteUsingOneTableTop = true, Global::levelNumber = 9; }, false, 0},
      {"waffle 3: level 10 on one counter", 8, 3, 1, 0,
       [](T&) { Global::isLevelCompleteUsingOneTableTop = true, Global::levelNumber = 10; }, true},
      {"breakfast 12: six seconds is not five", 7, 12, 5, 0, [](T&) { Global::sausageKeepOnTableTimeInSec = 6; }, false,
       0},
      {"breakfast 12: exactly five", 7, 12, 9, 0, [](T&) { Global::sausageKeepOnTableTimeInSec = 5; }, true},
      {"bubble tea 1: ingredients 0 and 5 do not count", 10, 1, 3, 0,
       [](T& t) { t.Ing(10, 0).upgradeLevel = 1, t.Ing(10, 5).upgradeLevel = 1; }, false, 0},
      {"bubble tea 1: one flavour is enough", 10, 1, 3, 0, [](T& t) { t.Ing(10, 2).upgradeLevel = 1; }, true},
      {"bubble tea 19 keeps the data's target", 10, 19, 20, 0, [](T&) {}, false, 0, 20},
      {"barbecue 19 takes the number of stations", 6, 19, 20, 0, [](T&) {}, false, 0, kItems},
      {"fish 7: the plants at the target are not enough", 11, 7, 2, 0,
       [](T& t) { t.ExtNamed(11, "plants").upgradeLevel = 2; }, false, 0},
      {"fish 7: one level more", 11, 7, 2, 0, [](T& t) { t.ExtNamed(11, "plants").upgradeLevel = 3; }, true},
      {"fish 5: speakers at the target", 11, 5, 2, 0, [](T& t) { t.ExtNamed(11, "speakers").upgradeLevel = 2; }, true},
      {"fish 19: shown while at most 5", 11, 19, 8, 5,
       [](T& t) {
         // Seven stations at their top are one short of the target 8. The progress shown before is
         // 5, which still allows an update, so it moves to 7.
         for (int k = 0; k < 7; ++k) t.App(11, k).upgradeLevel = 3;
       },
       false, 7},
      {"fish 19: not above 5", 11, 19, 8, 6,
       [](T& t) {
         // The same seven stations, but 6 was shown before, so the progress stays at 6. The limit
         // applies to the progress already shown, not to the new count.
         for (int k = 0; k < 7; ++k) t.App(11, k).upgradeLevel = 3;
       },
       false, 6},
      {"space 9: exactly one shows 1", 14, 9, 5, 0, [](T& t) { t.Ing(14, 2).upgradeLevel = 1; }, false, 1},
      {"space 9: neither leaves the progress", 14, 9, 5, 4, [](T&) {}, false, 4},
      {"space 9: both complete it", 14, 9, 5, 0,
       [](T& t) { t.Ing(14, 1).upgradeLevel = 1, t.Ing(14, 2).upgradeLevel = 1; }, true},
      {"alpine 10 shows the station's max as its target", 12, 10, 9, 0, [](T&) {}, false, 0, 3},
      {"taco 19: every decoration up and at max, whatever the target", 16, 19, 50, 0,
       [](T& t) {
         // All 14 decorations could never make a count of 50, so completing proves that the target
         // is not used. The next case empties the list, and "all of them" then holds with nothing
         // to test.
         for (auto& e : *UpgradeManager::exteriorUpgradePerCity[16].interiorUpgrade) e.upgradeLevel = 3;
       },
       true},
      {"taco 19: a street without decorations completes at once", 16, 19, 50, 0,
       [](T&) { UpgradeManager::exteriorUpgradePerCity[16].interiorUpgrade->clear(); }, true},
      {"taco 1 (rule B) keeps a progress above the target", 16, 1, 5, 7, [](T& t) { t.App(16, 0).upgradeLevel = 2; },
       false, 7},
      {"taco 2 (rule C) shows the counter below the target", 16, 2, 5, 7,
       [](T&) { Global::set_NoOfHardShellserved(3); }, false, 3},
      {"tandoor 14 shows 0 while the halwa is locked", 17, 14, 5, 0, [](T&) {}, false, 0},
      {"tandoor 14 completes once it is unlocked", 17, 14, 5, 0, [](T&) { Global::set_tandoorHalwaUnlocked(true); },
       true},
      {"brazil 14 compares with four", 18, 14, 9, 0,
       [](T& t) {
         // Positions 3 to 6 are Salsa, Orange slices, Chard and Vatapa. Four raised ingredients
         // complete the mission although the data asks for 9, and the target shown becomes 4.
         for (int k = 3; k <= 6; ++k) t.Ing(18, k).upgradeLevel = 2;
       },
       true, std::nullopt, 4},
      {"three stars: a level beyond the target and one of two stars do not count", 13, 17, 3, 0,
       [](T&) {
         // The stars of all streets lie in one flat list, and street 13 begins after 13 blocks of
         // its own level count.
         const int first = 13 * Global::totalLevelsPerCity[13];
         Global::starsAchievedPerLevel[first] = 3, Global::starsAchievedPerLevel[first + 1] = 2;
         // With target 3 just the first three levels are looked at. They hold 3, 2 and 3 stars,
         // which counts 2; the fourth level's three stars fall outside.
         Global::starsAchievedPerLevel[first + 2] = 3, Global::starsAchievedPerLevel[first + 3] = 3;
       },
       false, 2},
      {"popcorn 2: the popcorn machine is station 1", 19, 2, 2, 0, [](T& t) { t.App(19, 1).upgradeLevel = 2; }, true},
      {"popcorn 8: the cola machine is station 0", 19, 8, 2, 0, [](T& t) { t.App(19, 0).upgradeLevel = 2; }, true},
      {"popcorn 17: either ice cream, a dish", 19, 17, 3, 0, [](T& t) { t.Prod(19, 2).upgradeLevel = 3; }, true},
      {"popcorn 4: not a station", 19, 4, 2, 0, [](T& t) { t.App(19, 4).upgradeLevel = 3; }, false},
      {"donut 1: below the target shows the counter whatever was shown", 20, 1, 9, 8,
       [](T&) { Global::set_totalNoOfSmoothiesServed(3); }, false, 3},
      {"donut 19 counts decorations from level 3 only", 20, 19, 3, 0,
       [](T& t) { t.Ext(20, 0).upgradeLevel = 2, t.Ext(20, 1).upgradeLevel = 3; }, false, 1},
  };
  // Run uses EXPECT checks, so a failing case prints its name and the remaining ones still run.
  for (const Case& c : cases) Run(c);
}

TEST_F(MissionConditionsTest, TheDonutStreetsCountsCountANameOnceAndNeverGoDownWhileTheRunLasts) {
  // A target of 3 keeps the missions open with one item counted, so the progress read below is the
  // count itself and not a completed mission's target.
  Start(FullCatalogueText(3));
  Catalogue(20, 0, 3);
  Global::cityID = 20;
  Ing(20, 11).upgradeLevel = 1;  // Sprinkles
  missions->CheckMissions();
  // The second check sees the same level again and must not add a second point for the same name.
  missions->CheckMissions();
  EXPECT_EQ(Mission(20, 11).currentProgress, 1) << "Sprinkles counted once";
  // Falling back to level 0 does not take the point away, since a name once counted stays counted.
  Ing(20, 11).upgradeLevel = 0;
  missions->CheckMissions();
  EXPECT_EQ(Mission(20, 11).currentProgress, 1);
  // Two appliances of one name count once.
  App(20, 0).applianceName = App(20, 1).applianceName = "twin";
  // Both are raised, yet they share a name, so the progress is 1 where two different names would
  // be two.
  App(20, 0).upgradeLevel = App(20, 1).upgradeLevel = 2;
  missions->CheckMissions();
  EXPECT_EQ(Mission(20, 20).currentProgress, 1);
}

TEST_F(MissionConditionsTest, AStreetBeyondTheTablesIsNeitherCheckedNorSaved) {
  Start(FullCatalogueText(1));
  EverythingAtItsHighest();
  // The tables end at street 20. The counters are at their highest, so a check that ran on some
  // other street by mistake could complete a mission and leave a key behind.
  Global::cityID = 24;
  missions->CheckMissions();
  for (int street = 0; street <= 20; ++street)
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(missions::MissionKey(missions::MissionValue::Unlocked, street, 0)));
}

TEST_F(MissionConditionsTest, TheDonutKitchensOwnCheckActsOnlyOnTheCurrentDonutStreet) {
  Start(FullCatalogueText(2));
  Global::noOfCustomerServedIn5SecondsInDonut = 2;
  Global::cityID = 19;
  // The slot comes first here and the street second, the reverse of CheckOneMission. Slot 3 is the
  // mission that Mission() calls 4.
  missions->CheckForMission(3, 20);
  EXPECT_FALSE(Mission(20, 4).isUnlocked);
  // Just the current street changes; the counter already equalled the target of 2. So the street
  // alone held the first call back.
  Global::cityID = 20;
  missions->CheckForMission(3, 20);
  EXPECT_TRUE(Mission(20, 4).isUnlocked);
}

}  // namespace
}  // namespace missionstest
