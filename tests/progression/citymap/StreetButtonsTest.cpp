// How the street buttons look for the player's level, the street's unlock and
// its stars, and what a tap on a street leads to.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "CityMapTestSupport.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

// Builds the city map from a chosen player level, unlocks, stars and services, then reads back the
// button objects, the current screen and the counted sounds. Two tables drive the parameterised
// fixtures: a row carries both the input and the expected result, so one test body serves the
// whole table. What the buttons are drawn from is set before the map is entered, while flags that
// concern only a tap are set afterwards. The remaining tests cover the locked-street popup and
// sweep the citymap lookup functions over ids past both ends of the street range.
struct LookRow {
  const char* name;
  int playerLevel;
  int street;
  bool unlocked;
  // A zero entry is a level without stars and does not count as played: {3, 2, 1, 0, 3} reads as 9
  // stars and 4 levels.
  std::vector<int> stars;  // from the street's first level
  bool replayActive;
  // Expected.
  bool lockedShown;
  // Also true for unlocked streets other than street 0, whose parts keep this look although the
  // locked side is hidden.
  bool forSaleLook;
  // The street's full text, total included; empty for a street that shows no count, such as 21.
  const char* starsText;
  const char* levelsText;
};

class StreetLookTest : public CityMapTest, public kitchenkit::WithCase<LookRow> {};

// Everything the row describes has to be in place before BuildAndEnter, because the looks are
// compared straight after entering, with no further refresh.
KITCHEN_TEST_P(StreetLookTest, ButtonShowsLockSaleStarsAndLevels) {
  const LookRow& row = GetParam();
  PlayerExperience::set_PL(row.playerLevel);
  // The venue's first tour would take the map on entering.
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  if (row.unlocked) Unlock(row.street);
  SetStars(row.street, row.stars);
  // The fake is installed for every row but filled only for replay rows, so the other rows show
  // that an idle replay service leaves the texts alone.
  auto replay = std::make_shared<FakeReplay>();
  if (row.replayActive) {
    // Replay results are added to the street's own, and the totals grow by 30 stars and 10 levels.
    // For street 1 with {3}, 3 + 5 stars and 1 + 2 levels give "8/150" and "3/50".
    replay->street = row.street;
    replay->stars = 5;
    replay->progress = 2;
  }
  Install<contracts::LevelReplay>(replay);
  BuildAndEnter();

  // The fixture's button objects are indexed by street id, so a row's street must lie within that
  // list.
  const StreetObjects& o = streets[static_cast<size_t>(row.street)];
  EXPECT_EQ(Shown(o.locked), row.lockedShown);
  // Together with the line before, this demands that exactly one of the two sides is shown.
  EXPECT_EQ(Shown(o.unlocked), !row.lockedShown);
  // Street 0 is open from the start and has no sale look to check, so the forSaleLook value of its
  // row is not read.
  if (row.street != 0) {
    // activeSelf reads the object's own switch and ignores its parents, so the check also works
    // for unlocked streets, whose locked side is hidden.
    EXPECT_EQ(o.glow->activeSelf(), row.forSaleLook) << "glow";
    EXPECT_EQ(o.glowAnimator->enabled(), row.forSaleLook);
    EXPECT_EQ(o.forSale->activeSelf(), row.forSaleLook) << "for-sale caption";
    EXPECT_EQ(o.grey->activeSelf(), !row.forSaleLook) << "a street below its level keeps its grey veil";
    // Comparing the sprite test with the flag checks both directions: the lock sprite must be
    // there when expected and must be absent otherwise.
    EXPECT_EQ(o.lock->sprite() == lockSprite, row.forSaleLook);
    EXPECT_EQ(o.background->sprite() == colouredSprites[static_cast<size_t>(row.street)], row.forSaleLook);
  }
  EXPECT_EQ(o.stars->text(), row.starsText);
  EXPECT_EQ(o.levels->text(), row.levelsText);
}

// Rows come in pairs around a limit: street 1 is grey at level 3 and on sale at level 4. Sale
// levels do not follow the ids, since at level 10 street 14 is on sale while street 3 is not.
// Street 9 has an active replay but is locked, so its texts stay at "0/120" and "0/40".
KITCHEN_CASES(Rows, StreetLookTest,
              kitchenkit::Cases(
                  LookRow{"PastaWithStars", 1, 0, true, {3, 2, 1, 0, 3}, false, false, false, "9/120", "4/40"},
                  LookRow{"PizzaBelowLevel", 3, 1, false, {}, false, true, false, "0/120", "0/40"},
                  LookRow{"PizzaOnSaleAtFour", 4, 1, false, {}, false, true, true, "0/120", "0/40"},
                  LookRow{"BbqOnSaleAtFour", 4, 6, false, {}, false, true, true, "0/120", "0/40"},
                  LookRow{"SpaceOnSaleAtTenBeforeBakery", 10, 14, false, {}, false, true, true, "0/90", "0/30"},
                  LookRow{"BakeryNotYetAtTen", 10, 3, false, {}, false, true, false, "0/120", "0/40"},
                  LookRow{"UnlockedStreetOneStarCountsAsPlayed", 30, 2, true, {1}, false, false, true, "1/120", "1/40"},
                  LookRow{"SpaceWithReplayLevels", 12, 14, true, {2, 2}, true, false, true, "9/120", "4/40"},
                  LookRow{"ReplayLevelsCountOnlyWhenUnlocked", 12, 9, false, {}, true, true, false, "0/120", "0/40"},
                  LookRow{"PizzaWithReplayLevels", 12, 1, true, {3}, true, false, true, "8/150", "3/50"},
                  LookRow{"NeverOnSaleStreet", 999, 21, false, {}, false, true, false, "", ""}),
              [](const ::testing::TestParamInfo<LookRow>& p) { return std::string(p.param.name); });

// CalculateStarsAchieved returns the star sum and, as a side effect, writes the number of played
// levels into levelUnlockCount for that street.
TEST_F(CityMapTest, StarsOfAStreetWithoutStarsAreZeroAndNoLevelIsPlayed) {
  BuildAndEnter();
  // A leftover count that the call must overwrite; if it only added to the old value, the 7 would
  // survive.
  map->levelUnlockCount[4] = 7;
  EXPECT_EQ(map->CalculateStarsAchieved(4), 0);
  EXPECT_EQ(map->levelUnlockCount[4], 0);
  // Two of the three levels have stars, so the sum is 1 + 0 + 2 = 3 and the count is 2.
  SetStars(4, {1, 0, 2});
  EXPECT_EQ(map->CalculateStarsAchieved(4), 3);
  EXPECT_EQ(map->levelUnlockCount[4], 2);
}

TEST_F(CityMapTest, NewestStreetIsHighlighted) {
  Unlock(2);
  // Set before entering, because the highlight is given to the street stored here while the map is
  // being entered.
  Global::set_LatestUnlockedCityID(2);
  BuildAndEnter();
  EXPECT_TRUE(streets[2].highlight->activeSelf());
  EXPECT_FALSE(streets[0].highlight->activeSelf());
  // This global counts from one while street ids count from zero, so street 2 is stored as 3.
  EXPECT_EQ(Global::latestCityUnlocked, 3);
}

// Ramen is switched off and taco left on in the same service, so the taco street acts as the
// control for the normal locked look.
TEST_F(CityMapTest, ComingSoonSwitchHidesTheRamenStreet) {
  struct Off : contracts::Analytics {
    bool IsSwrveRunning() override { return true; }
    bool ramenEnabled() override { return false; }
    bool tacoEnabled() override { return true; }
    int iAP_Type() override { return 0; }
  };
  // Has to be in place before the map is entered, since entering is when the switches are applied
  // to the buttons.
  Install<contracts::Analytics>(std::make_shared<Off>());
  // Build alone leaves the map unentered, which gives the test room to attach the coming-soon
  // objects before the entry looks for them.
  Build();
  // Both objects start hidden, so finding the ramen one active later proves that the entry turned
  // it on.
  map->ramenComingSoonObject = Hidden(Child("RamenSoon", streets[15].root));
  map->tacoComingSoonObject = Hidden(Child("TacoSoon", streets[16].root));
  host->changeState(StateID::CitySelectionState, false);
  // Neither side of the ramen button may remain, or it would show together with its coming-soon
  // object.
  EXPECT_FALSE(streets[15].locked->activeSelf());
  EXPECT_FALSE(streets[15].unlocked->activeSelf());
  EXPECT_TRUE(map->ramenComingSoonObject->activeSelf());
  EXPECT_TRUE(streets[16].locked->activeSelf());
  EXPECT_FALSE(map->tacoComingSoonObject->activeSelf());
}

// --- Selection --------------------------------------------------------------------------------------------

enum class Outcome { LevelMap, LockedPopup, NotImplemented, Stays };

// One tap and what must follow from it. The members from levelUpPending on have defaults
// describing an ordinary tap with no sound, so a row names only what differs.
struct TapRow {
  const char* name;
  int street;
  bool unlocked;
  bool viaPlayButton;  // the stat screen's play button instead of a tap on the map
  bool levelUpPending = false;
  bool backDisabled = false;
  bool tutorialPlaying = false;
  // True by default because before the welcome tutorial a locked street refuses without opening
  // its popup.
  bool welcomingDone = true;
  bool superChef = false;
  bool pelbin = false;
  // Exactly one outcome is expected per row; Stays means that none of the three screens or popups
  // appeared.
  Outcome outcome = Outcome::Stays;
  // Expected sound counts: zero in both taps and refusals means the tap has to pass in silence.
  int taps = 0;
  int refusals = 0;
};

class StreetTapTest : public CityMapTest, public kitchenkit::WithCase<TapRow> {};

// The row's state is applied in two stages: level, unlock and welcome flag before the map is
// entered, and the blocking flags and game modes after it, so that they affect the tap and not the
// entry.
KITCHEN_TEST_P(StreetTapTest, TapLeadsWhereTheStreetAllows) {
  const TapRow& row = GetParam();
  // The same level for the whole table, so differences between rows come from the row's own
  // fields.
  PlayerExperience::set_PL(50);
  if (row.unlocked) Unlock(row.street);
  Global::set_isWelcomingOnBoardingDone(row.welcomingDone);
  BuildAndEnter();
  Global::set_isPlayerLevelUp(row.levelUpPending);
  MenuSystem::isBackDisabled = row.backDisabled;
  tutorial->playing = row.tutorialPlaying;
  Global::isSuperChefGameMode = row.superChef;
  Global::isPelbinEventGameMode = row.pelbin;
  // Drops whatever sounded while entering, so the counts below belong to the tap alone.
  ClearSounds();

  if (row.viaPlayButton) {
    // The play button takes no argument and works on the street in Global::cityID, whereas a tap
    // on the map passes its street directly.
    Global::cityID = row.street;
    map->OnClickStatPlayButton();
  } else {
    map->OnSelectCity(row.street);
  }

  // Each of these three lines compares two booleans, so a row also fails when an outcome it did
  // not ask for happens.
  EXPECT_EQ(Current() == StateID::LevelSelectionState, row.outcome == Outcome::LevelMap);
  EXPECT_EQ(Shown(map->cityUnlockInfoObjects.cityLockedPopUp), row.outcome == Outcome::LockedPopup);
  EXPECT_EQ(Shown(map->cityNotUnlockedPopUp), row.outcome == Outcome::NotImplemented);
  EXPECT_EQ(Taps(), row.taps);
  EXPECT_EQ(Refusals(), row.refusals);
  if (row.outcome == Outcome::LevelMap) {
    EXPECT_EQ(levelMap->entered, 1);
    EXPECT_EQ(levelMap->backID, StateID::CitySelectionState) << "the map is the level map's back target";
    // The two special modes enter the same screen but must leave this flag false.
    EXPECT_EQ(Global::loadLevelSelectionScreen, !row.superChef && !row.pelbin);
    // The street id doubles as the CityStateID value, so a plain cast gives the expected state.
    EXPECT_EQ(CitySelectionState::cityState, static_cast<CityStateID>(row.street));
  }
}

// The two entrances differ for a locked street: a tap on the map opens the popup with a refusal
// sound, the play button opens it silently. The mode rows show the exceptions: super-chef opens
// street 5 but not street 3, and pelbin opens street 3 without a tap sound. Ids 21 and 30 lead to
// the not-implemented popup instead of the locked one.
KITCHEN_CASES(Rows, StreetTapTest,
              kitchenkit::Cases(TapRow{.name = "UnlockedStreetGoesToItsLevelMap",
                                       .street = 1,
                                       .unlocked = true,
                                       .viaPlayButton = false,
                                       .outcome = Outcome::LevelMap,
                                       .taps = 1},
                                TapRow{.name = "PastaAlwaysOpen",
                                       .street = 0,
                                       .unlocked = false,
                                       .viaPlayButton = false,
                                       .outcome = Outcome::LevelMap,
                                       .taps = 1},
                                TapRow{.name = "LockedStreetOpensItsPopupWithTheRefusalSound",
                                       .street = 2,
                                       .unlocked = false,
                                       .viaPlayButton = false,
                                       .outcome = Outcome::LockedPopup,
                                       .refusals = 1},
                                TapRow{.name = "LockedStreetBeforeTheWelcomeTutorialOnlyRefuses",
                                       .street = 2,
                                       .unlocked = false,
                                       .viaPlayButton = false,
                                       .welcomingDone = false,
                                       .outcome = Outcome::Stays,
                                       .refusals = 1},
                                TapRow{.name = "PendingLevelUpKeepsTheMap",
                                       .street = 1,
                                       .unlocked = true,
                                       .viaPlayButton = false,
                                       .levelUpPending = true,
                                       .outcome = Outcome::Stays,
                                       .refusals = 1},
                                TapRow{.name = "BlockedScreenChangesDropTheTapSilently",
                                       .street = 1,
                                       .unlocked = true,
                                       .viaPlayButton = false,
                                       .backDisabled = true,
                                       .outcome = Outcome::Stays},
                                TapRow{.name = "UnrelatedTutorialStepDropsTheTap",
                                       .street = 1,
                                       .unlocked = true,
                                       .viaPlayButton = false,
                                       .tutorialPlaying = true,
                                       .outcome = Outcome::Stays},
                                TapRow{.name = "PlayButtonOfUnlockedStreet",
                                       .street = 5,
                                       .unlocked = true,
                                       .viaPlayButton = true,
                                       .outcome = Outcome::LevelMap,
                                       .taps = 1},
                                TapRow{.name = "PlayButtonOfLockedStreetOpensItsPopup",
                                       .street = 5,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .outcome = Outcome::LockedPopup},
                                TapRow{.name = "SuperChefModeEntersALockedStreet",
                                       .street = 5,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .superChef = true,
                                       .outcome = Outcome::LevelMap,
                                       .taps = 1},
                                TapRow{.name = "SuperChefModeDoesNotOpenTheBakery",
                                       .street = 3,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .superChef = true,
                                       .outcome = Outcome::LockedPopup},
                                TapRow{.name = "BakeryInPelbinModeChangesScreenWithoutSound",
                                       .street = 3,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .pelbin = true,
                                       .outcome = Outcome::LevelMap},
                                TapRow{.name = "StreetPastTheBuiltOnesIsNotImplemented",
                                       .street = 21,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .outcome = Outcome::NotImplemented},
                                TapRow{.name = "IdPastTheFestivalIsNotImplemented",
                                       .street = 30,
                                       .unlocked = false,
                                       .viaPlayButton = true,
                                       .outcome = Outcome::NotImplemented}),
              [](const ::testing::TestParamInfo<TapRow>& p) { return std::string(p.param.name); });

// One popup serves all streets, so it is opened for street 2 and then for street 1 to show that
// nothing of the first visit is left behind.
TEST_F(CityMapTest, LockedStreetPopupShowsPricesLevelAndDownloadSize) {
  // Street 2 needs level 10, so level 5 brings up the greyed button and the text naming the level.
  PlayerExperience::set_PL(5);
  Global::set_isWelcomingOnBoardingDone(true);
  BuildAndEnter();
  map->OnSelectCity(2);

  CityUnlockInfoObjects& p = map->cityUnlockInfoObjects;
  EXPECT_TRUE(Shown(p.cityLockedPopUp));
  EXPECT_FALSE(Shown(mapCanvas)) << "the map canvas hides under the popup";
  EXPECT_EQ(p.coinsForUnlock->text(), "10000");
  EXPECT_EQ(p.gemsForUnlock->text(), "20");
  EXPECT_EQ(p.downloadingText->text(), "Download size: 5.6 MB");
  EXPECT_TRUE(p.bGIngredientImages[2]->activeSelf());
  EXPECT_TRUE(p.dishImages[2]->activeSelf());
  EXPECT_FALSE(p.dishImages[3]->activeSelf());
  // Below the street's level the unlock button is greyed and the level is named.
  EXPECT_TRUE(p.unlockGray->activeSelf());
  EXPECT_FALSE(p.unlockGreen->activeSelf());
  // Searches for the number only, leaving the wording around it free.
  EXPECT_NE(p.unlockInfoText->text().find("10"), std::string::npos) << p.unlockInfoText->text();

  // Closing must also bring back the map canvas that opening had hidden.
  map->OnClickCloseCityNotUnlockedPopUp();
  EXPECT_FALSE(Shown(p.cityLockedPopUp));
  EXPECT_TRUE(Shown(mapCanvas));

  // At the level the green button is offered; rows another popup hid come back.
  PlayerExperience::set_PL(10);
  // Hides the parent of the coin text rather than the text itself, so the popup has to switch the
  // whole row back on.
  p.coinsForUnlock->gameObject()->transform()->parent()->gameObject()->SetActive(false);
  p.downloadingText->gameObject()->SetActive(false);
  map->OnSelectCity(1);
  EXPECT_TRUE(p.unlockGreen->activeSelf());
  EXPECT_FALSE(p.unlockGray->activeSelf());
  // activeInHierarchy also takes the parents into account; the text's own switch was never off, so
  // activeSelf would pass even with the row still hidden.
  EXPECT_TRUE(p.coinsForUnlock->gameObject()->activeInHierarchy());
  EXPECT_TRUE(p.downloadingText->gameObject()->activeInHierarchy());
  // The first visit had written "Download size: 5.6 MB" here, so the stored line must be put back
  // and not merely left untouched.
  EXPECT_EQ(p.downloadingText->text(), "stored text") << "the packaged streets show their line as stored";
  EXPECT_FALSE(p.dishImages[2]->activeSelf()) << "only the street on display keeps its pictures";
}

// The size each street's card tells before its art is downloaded, in every
// language; the packaged streets (0, 1 and 6) and those beyond tell none.
TEST_F(CityMapTest, EveryStreetTellsTheDownloadSizeOfItsOwnArt) {
  // A street missing from this list is expected to give an empty string.
  const std::map<int, std::string> sizes = {
      {2, "5.6 MB"},  {3, "3.5 MB"},  {4, "3.0 MB"},  {5, "3.2 MB"},   {7, "2.7 MB"},   {8, "2.8 MB"},
      {9, "4.3 MB"},  {10, "3.5 MB"}, {11, "3.2 MB"}, {12, "3.1 MB"},  {13, "2.5 MB"},  {14, "2.5 MB"},
      {15, "3.8 MB"}, {16, "2.5 MB"}, {17, "2.5 MB"}, {18, "12.5 MB"}, {19, "13.5 MB"}, {20, "2.5 MB"}};
  // Starts below the first id and runs past the last listed one, so out-of-range ids must give an
  // empty text as well.
  for (int street = -1; street <= 24; ++street) {
    for (bool arabic : {false, true}) {
      // Adds the street and language to any failure message, which the shared check line could not
      // tell by itself.
      SCOPED_TRACE("street " + std::to_string(street) + (arabic ? " in Arabic" : ""));
      auto found = sizes.find(street);
      std::string expected = found != sizes.end() ? found->second : "";
      // The one size that depends on the language; for the other ids both passes expect the same
      // text.
      if (street == 16 && arabic) expected = "3.8 MB";
      EXPECT_EQ(citymap::DownloadSizeOf(street, arabic), expected);
    }
  }
}

// Which locked street each game mode lets the player into: the first street
// always, the super-chef streets in that mode, the bakery in the event's.
TEST_F(CityMapTest, EachModeOpensItsOwnLockedStreets) {
  // Street 3 is left out, and so is everything from 17 up.
  const std::set<int> superChef = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (int street = -1; street <= 24; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    // Clears the saved unlocks on each pass, so that only the game mode can let the player in.
    std::fill(Global::citiesUnlocked.begin(), Global::citiesUnlocked.end(), false);
    Global::isSuperChefGameMode = false;
    Global::isPelbinEventGameMode = false;
    // The no-mode baseline: with nothing unlocked, only street 0 may be entered.
    EXPECT_EQ(citymap::MayEnterStreet(street), street == 0);
    Global::isSuperChefGameMode = true;
    EXPECT_EQ(citymap::MayEnterStreet(street), superChef.contains(street));
    // The modes are tried one at a time; with both on, a street opened by one would hide a refusal
    // by the other.
    Global::isSuperChefGameMode = false;
    Global::isPelbinEventGameMode = true;
    EXPECT_EQ(citymap::MayEnterStreet(street), street == 0 || street == 3);
    Global::isPelbinEventGameMode = false;
  }
}

// Where the street grid starts for the last played street: the first
// eight streets' page, the next five's, the space street's own place, and
// the last page for every later or unknown street.
TEST_F(CityMapTest, TheGridOpensOnThePageOfTheLastPlayedStreet) {
  for (int street = -2; street <= 25; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    // Read from left to right, the first match wins: 7 gives 800, 8 to 12 give 86 and 14 gives
    // 170, while 13 and 15 both fall through to -800. Negative ids land on the first page.
    const float expected = street <= 7 ? 800.0f : street <= 12 ? 86.0f : street == 14 ? 170.0f : -800.0f;
    EXPECT_FLOAT_EQ(citymap::GridXFor(street), expected);
  }
}

TEST_F(CityMapTest, TacoStreetDownloadSizeFollowsTheLanguage) {
  EXPECT_EQ(citymap::DownloadSizeOf(16, false), "2.5 MB");
  EXPECT_EQ(citymap::DownloadSizeOf(16, true), "3.8 MB");
  EXPECT_EQ(citymap::DownloadSizeOf(6, false), "");
  // Scene names count from one, so id 0 is "City1" and id 23 is "City24"; id 24 leaves the pattern
  // and has a name of its own.
  EXPECT_EQ(citymap::SceneNameOf(0), "City1");
  EXPECT_EQ(citymap::SceneNameOf(23), "City24");
  EXPECT_EQ(citymap::SceneNameOf(24), "RVF1");
}

}  // namespace
}  // namespace citymap_test
