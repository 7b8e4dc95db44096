// The fish-and-chips kitchen's set-up: the items unlocked by level (and the
// super-chef levels' items, never saved), the stations laid out for the
// bought levels, the pictures by level, saved levels past the art read as
// its last level, the held item's size on its first frame, the cider steam,
// the reset after a level, and the links through which the level screen,
// the result screen and the street's makers reach the kitchen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FishAndChipsKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/data/LevelData.h"
#include "state/global/Global.h"

namespace fishandchipstest {
namespace {

using K = FishAndChipsKitchenManager;

// Adds nothing to the shared kitchen fixture. The type of its own gives these tests their own
// suite name, and gtest wants every test of a suite to use the same fixture class.
class FishAndChipsSetUpTest : public FishAndChipsKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockRow {
  const char* item;
  // A pointer to the static getter, not a value read once. Each call reads the save as it stands
  // then, so one table serves both before and after an unlock.
  int (*saved)();
  // A pointer to member, applied with `kitchen->*row.flag`. The table can therefore be built
  // without a kitchen and works for whichever one the test started.
  int K::*flag;
  int unlockLevel;
};

// The levels come from a default-built `UnlockLevels`, not from the catalogue rows. A test may
// move the catalogue and these rows still hold the usual levels, which the super-chef test below
// relies on.
std::vector<UnlockRow> UnlockRows() {
  constexpr UnlockLevels at{};
  return {
      {"crumpet", &Global::FishAndChipsCrumpetUnlock, &K::fishNchipsCrumpetUnlocked, at.crumpet},
      {"cherry tart", &Global::FishAndChipsCherryTratUnlock, &K::fishNchipsCherryTratUnlocked, at.cherryTart},
      {"mustard", &Global::FishAndChipsMustardUnlock, &K::fishNchipsMustardUnlocked, at.mustard},
      {"mushy beans", &Global::FishAndChipsMushyBeansUnlock, &K::fishNchipsMushyBeansUnlocked, at.mushyBeans},
      {"hand-cut chips", &Global::FishAndChipsHandCutChipsUnlock, &K::fishNchipsHandCutChipsUnlocked, at.handCutChips},
      {"food warmer", &Global::FishAndChipsFoodWarmerUnlock, &K::fishNchipsFoodWarmerUnlocked, at.foodWarmer},
  };
}

// The case value is the level handed straight to `CheckForItemUnlocking`, not the level the
// kitchen starts on.
class UnlockTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<int> {};

// Calls the unlock check twice at the same level. The first call must save each item reached, copy
// it to the kitchen's flag and add 2 to the count; with three items reached the count is 6. The
// second call must leave it at 6, because only the change from locked to saved counts.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksFromItsLevelOnAndCountsTwiceOnlyOnce) {
  const int level = GetParam();
  // Starting at level 0 keeps the set-up from unlocking anything. The count asserted below is then
  // 0, and whatever is counted later comes from the direct calls alone.
  Global::levelNumber = 0;
  Start();
  ASSERT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  kitchen->CheckForItemUnlocking(level);
  int reached = 0;
  for (const UnlockRow& row : UnlockRows()) {
    SCOPED_TRACE(row.item);
    const int expected = level >= row.unlockLevel ? 1 : 0;
    EXPECT_EQ(row.saved(), expected);
    EXPECT_EQ(kitchen->*row.flag, expected) << "the kitchen plays what is saved";
    reached += expected;
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 2 * reached) << "each item reached raises the count by 2";
  kitchen->CheckForItemUnlocking(level);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 2 * reached) << "an item saved already is not counted again";
}

// Just below, at and past the items' own levels.
KITCHEN_CASES(Level, UnlockTest, kitchenkit::Cases(0, 2, 3, 5, 8, 9, 12, 13, 40));

// The save is written before the start, and level 1 is below mustard's own level. The kitchen must
// take the flag from the save and show the bottle, while the count stays at 0 because no item went
// from locked to saved during this run.
TEST_F(FishAndChipsSetUpTest, AnItemSavedOnAnotherDeviceIsPlayedButNotCounted) {
  Global::set_FishAndChipsMustardUnlock(1);
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->fishNchipsMustardUnlocked, 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_TRUE(ChunkShown(kitchen->mustardChunk, 0));
}

// Checks that the items on offer depend on the reference level, not on level 40, which would reach
// all of them. The order matters: read the record to learn the reference level, shift the
// catalogue around it, forget what was read, then start the kitchen so that it has to find the
// level for itself.
TEST_F(FishAndChipsSetUpTest, SuperChefLevelsOfferTheReferenceLevelsItemsWithoutSavingThem) {
  Global::isSuperChefGameMode = true;
  Global::levelNumber = 40;
  // The challenge level's record names its reference level; the kitchen sets
  // its stations up before the level screen reads the record.
  ASSERT_TRUE(LevelData::ReadFromFile());
  // Kept in a local because the global is set back to 0 before the start.
  const int reference = Global::referenceLevelForSuperChef;
  // A reference level above mustard's makes the shift positive, so entries move up and none lands
  // on a lower level.
  ASSERT_GT(reference, kUnlockAt.mustard);
  // The catalogue moved so that mustard is reached at the reference level
  // and the items after it are not.
  const int shift = reference - kUnlockAt.mustard;
  // Every unlock entry moves by the same amount, so their order holds. If the reference level were
  // 20 and mustard's 5, the shift would be 15: mustard lands on 20 and is just reached, while an
  // item at 8 lands on 23 and is not.
  for (const int entry : {K::kMustardEntry, K::kMushyBeansEntry, K::kHandCutChipsEntry})
    IngredientRow(entry).unlockLevel += shift;
  for (const int entry : {K::kCrumpetProductEntry, K::kCherryTartProductEntry}) ProductRow(entry).unlockLevel += shift;
  ApplianceRow(K::kFoodWarmerEntry).unlockLevel += shift;
  // Undoes the read above, together with the next two lines. Without this the reference level
  // would already be in the global, and the test would pass even if the kitchen never fetched it.
  LevelData::ResetForTests();
  Global::levelGamedata.clear();
  Global::referenceLevelForSuperChef = 0;
  Global::set_FishAndChipsFoodWarmerUnlock(1);  // bought on the street, not reached at the reference level
  Start();
  for (const UnlockRow& row : UnlockRows()) {
    SCOPED_TRACE(row.item);
    // Comparing with mustard's unshifted level gives the same answer as comparing the reference
    // level with the shifted catalogue, since both sides moved by the same amount. The food warmer
    // is expected at 0 here although it is saved as 1.
    EXPECT_EQ(kitchen->*row.flag, kUnlockAt.mustard >= row.unlockLevel ? 1 : 0);
  }
  EXPECT_EQ(Global::FishAndChipsCrumpetUnlock(), 0) << "nothing is saved";
  EXPECT_EQ(Global::FishAndChipsMustardUnlock(), 0);
  EXPECT_EQ(Global::FishAndChipsFoodWarmerUnlock(), 1) << "nor taken away";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_FALSE(kitchen->cherryTratTray->enabled()) << "the tart tray's collider is left as the scene has it";
  EXPECT_FALSE(Shown(tartTray->transform()->parent()->gameObject())) << "no cherry tarts in super-chef levels";
  // The stations are expected at level 3 although this test sets no upgrade level. Comparing the
  // whole list also proves that no other level's bottle shows beside it.
  EXPECT_EQ(ChunkLevelsShown(kitchen->mustardChunk), std::vector<int>{3}) << "every station at level 3";
  EXPECT_EQ(SpriteNameOf(Pan(0)), "fryer_3");
  EXPECT_TRUE(Shown(Pan(3))) << "four fryers at level 3";
  EXPECT_FALSE(Shown(Storage(0))) << "the food warmer is not reached at the reference level";
}

struct TrayCase {
  const char* name;
  int unlocked;
  int tarts;
  bool open;
};

// Each case pairs the saved unlock with a saved tart count, since the tray's collider depends on
// both.
class TartTrayTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(TartTrayTest, TheTartTrayTakesTouchesOnlyWhenUnlockedWithTartsLeft) {
  Global::set_FishAndChipsCherryTratUnlock(GetParam().unlocked);
  Global::set_FishAndChipsCherryTratCount(GetParam().tarts);
  // The callback switches the collider on, so the two closed cases can pass only if the kitchen
  // itself switches it off. A collider that began disabled would prove nothing.
  Start([](K& k) { k.cherryTratTray->set_enabled(true); });
  EXPECT_EQ(kitchen->cherryTratTray->enabled(), GetParam().open);
}

KITCHEN_CASES(Tray, TartTrayTest,
              kitchenkit::Cases(TrayCase{"UnlockedWithTarts", 1, 3, true}, TrayCase{"UnlockedWithOne", 1, 1, true},
                                TrayCase{"UnlockedButEmpty", 1, 0, false}, TrayCase{"Locked", 0, 3, false}),
              [](const testing::TestParamInfo<TrayCase>& p) { return std::string(p.param.name); });

// Separates being shown from being usable. The fryer's object stays active while its renderer and
// collider are off, so a check of the active state alone would not tell a locked fryer from an
// unlocked one.
TEST_F(FishAndChipsSetUpTest, TheChipsFryerAndCrumpetPanShowAlwaysButWorkOnlyOnceUnlocked) {
  Global::levelNumber = kUnlockAt.crumpet;
  Start();
  engine::GameObject* fryer = kitchen->deepFryer.get();
  engine::GameObject* pan = kitchen->crumpetPan.get();
  // The pan takes touches through the collider on this child, not through the pan object, so the
  // child is the one to check.
  engine::GameObject* panButton = pan->transform()->Find("Crumpetpan")->gameObject();
  EXPECT_TRUE(Shown(fryer));
  EXPECT_FALSE(RendererOn(fryer));
  EXPECT_FALSE(ColliderOn(fryer)) << "chips are not unlocked yet";
  EXPECT_TRUE(Shown(pan));
  EXPECT_TRUE(RendererOn(pan));
  EXPECT_TRUE(ColliderOn(panButton));

  // Unlocking on a kitchen that is already running must switch the fryer on at once, with no
  // second start.
  kitchen->CheckForItemUnlocking(kUnlockAt.handCutChips);
  EXPECT_TRUE(RendererOn(fryer));
  EXPECT_TRUE(ColliderOn(fryer));
}

// Level 40 is past every item's unlock level, so the current screen is the one thing that can hold
// the set-up back. All locks stay shown and the fryers stay hidden, as the scene has them.
TEST_F(FishAndChipsSetUpTest, OffTheLevelScreenTheKitchenUnlocksAndLaysOutNothing) {
  screenHost->currentStateID = StateID::MainMenuState;
  Global::levelNumber = 40;
  Start();
  EXPECT_EQ(Global::FishAndChipsCrumpetUnlock(), 0);
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
  EXPECT_FALSE(Shown(Pan(0)));
  EXPECT_FALSE(Shown(kitchen->deepFryer));
}

// --- The stations by level --------------------------------------------------------------------

class StationLevelTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<int> {};

// Gives every station the same bought level and compares what shows with the capacities listed
// here. At level 1 that means three places, three fryers, two dispensers, two bowls and two warmer
// places.
KITCHEN_TEST_P(StationLevelTest, EveryStationShowsItsBoughtLevelAndCapacity) {
  const int level = GetParam();
  for (int entry : {K::kCiderEntry, K::kPlatesEntry, K::kPlatePlacesEntry, K::kCodFryersEntry, K::kBeerBatterEntry,
                    K::kFoodWarmerEntry})
    ApplianceRow(entry).upgradeLevel = level;
  for (int entry = K::kKetchupEntry; entry <= K::kMushyBeansEntry; ++entry) IngredientRow(entry).upgradeLevel = level;
  // High enough to unlock mustard, beans and the food warmer. While locked they stay hidden
  // whatever level was bought, and the checks below would fail.
  Global::levelNumber = 40;
  Start();
  // Capacity stops growing at level 2 for places, fryers, dispensers and the warmer, so levels 2
  // and 3 differ there in their pictures alone. Bowls go on growing, one for each level.
  const int places = std::vector<int>{2, 3, 4, 4}[static_cast<size_t>(level)];
  const int fryers = std::vector<int>{2, 3, 4, 4}[static_cast<size_t>(level)];
  const int dispensers = std::vector<int>{1, 2, 3, 3}[static_cast<size_t>(level)];
  const int bowls = level + 1;
  const int warmer = std::vector<int>{1, 2, 3, 3}[static_cast<size_t>(level)];

  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE("place " + std::to_string(i));
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), i >= places);
    const engine::Color tint = Place(i)->GetComponent<engine::SpriteRenderer>()->color();
    // A place not yet bought is still drawn, but faded to 0.4 under its lock.
    EXPECT_FLOAT_EQ(tint.a, i < places ? 1.0f : 0.4f);
  }
  for (int i = 0; i < kFryers; ++i) {
    SCOPED_TRACE("fryer " + std::to_string(i));
    EXPECT_EQ(Shown(Pan(i)), i < fryers);
    if (i < fryers) {
      EXPECT_EQ(SpriteNameOf(Pan(i)), "fryer_" + std::to_string(level));
    }
  }
  for (int i = 0; i < kDispensers; ++i) EXPECT_EQ(Shown(Machine(i)), i < dispensers) << "dispenser " << i;
  for (int i = 0; i < kBowls; ++i) {
    SCOPED_TRACE("bowl " + std::to_string(i));
    EXPECT_EQ(Shown(Bowl(i)), i < bowls);
    EXPECT_EQ(Shown(kitchen->beerBatterlock[static_cast<size_t>(i)]), i == 0 || i >= bowls)
        << "bowl 0's lock is the scene's";
    const std::string at = std::to_string(level) + "_" + std::to_string(i);
    // Bowl pictures carry both the level and the bowl's index, so bowl 2 at level 1 shows
    // `bowl1_2`. Hidden bowls are checked too, which means the pictures must be set for all of
    // them and not just for those in use.
    EXPECT_EQ(SpriteNameOf(Bowl(i)), "bowl" + at);
    EXPECT_EQ(SpriteNameOf(RawCod(i)), "rawCod" + at);
  }
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{level});
  EXPECT_EQ(ChunkLevelsShown(kitchen->codChunk), std::vector<int>{level});
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk), std::vector<int>{level});
  EXPECT_EQ(ChunkLevelsShown(kitchen->mustardChunk), std::vector<int>{level});
  EXPECT_EQ(ChunkLevelsShown(kitchen->mushyBeansChunk), std::vector<int>{level});
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(Shown(kitchen->kechupChunkShadow->transform()->GetChild(l)->gameObject()), l == level);
    EXPECT_EQ(Shown(kitchen->mustardChunkShadow->transform()->GetChild(l)->gameObject()), l == level);
  }
  for (int i = 0; i < kWarmerPlaces; ++i) {
    EXPECT_EQ(Shown(Storage(i)), i < warmer) << "warmer place " << i;
    // The warmer's body is one picture per capacity, not one per place. With two places, places 0
    // and 1 show but only body 1 does.
    EXPECT_EQ(Shown(kitchen->foodWarmerSprites[static_cast<size_t>(i)]), i == warmer - 1) << "warmer body " << i;
  }
  for (int i = 0; i < fryers; ++i) EXPECT_TRUE(PanDetails(i)->isUnlocked);
}

KITCHEN_CASES(Level, StationLevelTest, kitchenkit::Cases(0, 1, 2, 3));

// Level 1 is below the level of mustard, the beans and the warmer. An empty list means that none
// of a station's level variants shows, whereas ketchup, which has no unlock, shows its level 0
// variant.
TEST_F(FishAndChipsSetUpTest, LockedSaucesAndTheWarmerStayHidden) {
  Global::levelNumber = 1;
  Start();
  EXPECT_TRUE(ChunkLevelsShown(kitchen->mustardChunk).empty());
  EXPECT_TRUE(ChunkLevelsShown(kitchen->mushyBeansChunk).empty());
  EXPECT_FALSE(Shown(kitchen->mushybeansOnBowlSpoon)) << "the spoon goes with the beans";
  EXPECT_FALSE(Shown(kitchen->mushybeansShadow));
  EXPECT_FALSE(Shown(Storage(0)));
  EXPECT_FALSE(Shown(kitchen->foodWarmerSprites[0]));
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk), std::vector<int>{0}) << "ketchup is always there";
}

using kitchenkit::HoldHeightCase;

class HoldHeightTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightInWholePixels) {
  // The start is handed over as a callable, so the shared check decides when the kitchen is set up
  // in relation to the rest of its steps.
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Device, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// --- Pictures by level ------------------------------------------------------------------------

TEST_F(FishAndChipsSetUpTest, EveryPlateIngredientShowsThePictureOfItsLevel) {
  // Neighbouring entries get different levels, so a picture chosen by another entry's level would
  // show. From ketchup to the beans the levels come out as 1, 2, 3, 0 and 1; the two that share
  // level 1 still differ in their picture names.
  for (int entry = K::kKetchupEntry; entry <= K::kMushyBeansEntry; ++entry)
    IngredientRow(entry).upgradeLevel = (entry + 1) % 4;
  Start();
  // Added after the start, so the sprite change has to be called again by hand for it to be
  // visited. Its ID matches no plate ingredient, and its picture must survive that pass.
  engine::GameObject* odd = scene.Object("Garnish", {}, PlateItem(1));
  odd->AddComponent<IngredientDetails>()->ID = 90;
  kitchenkit::Drawn(odd, "garnish");
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  const std::pair<const char*, std::string> expected[] = {{"Kp", "ketchupOnPlate_1"},
                                                          {"Cod", "codOnPlate_2"},
                                                          {"Hcp", "chipsOnPlate_3"},
                                                          {"Md", "mustardOnPlate_0"},
                                                          {"Mbns", "mushyBeansOnPlate_1"}};
  for (int place = 0; place < kPlaces; ++place) {
    for (const auto& [layer, sprite] : expected) EXPECT_EQ(SpriteNameOf(Layer(place, layer)), sprite) << layer;
    // The cod's first child is its shadow, whose picture name has no level in it and so stays the
    // same while the cod above it changes.
    EXPECT_EQ(SpriteNameOf(Layer(place, "Cod")->transform()->GetChild(0)->gameObject()), "CODOnPlate_Shadow");
  }
  EXPECT_EQ(SpriteNameOf(odd), "garnish") << "another id keeps its picture";
}

TEST_F(FishAndChipsSetUpTest, TheKitchenNamesThePicturesItsStreetsSpriteBindingFills) {
  Start();
  using S = FishAndChipsKitchenManagerSprites;
  struct NameCase {
    // A reference to the static table, so the comparison reads the names as they stand after the
    // start. The expected list beside it is a copy owned by the case.
    const std::vector<std::string>& table;
    std::vector<std::string> expected;
  };
  const NameCase cases[] = {
      {S::fryingPanSpritesName, {"Skillet_0", "Skillet_1", "Skillet_2", "Skillet_3"}},
      // The sauces and beans on a plate and the served cider under the art
      // table's names (KitchenArt/Street11.json), when no scene named them.
      {S::ketchupDeliverySpriteName,
       {"Ketchup_OnPlate_0", "Ketchup_OnPlate_1", "Ketchup_OnPlate_2", "Ketchup_OnPlate_3"}},
      {S::mustaredDeliverySpritesName,
       {"Mustard_OnPlate_0", "Mustard_OnPlate_1", "Mustard_OnPlate_2", "Mustard_OnPlate_3"}},
      {S::mushyBeansDeliverySpritesName,
       {"MushyBeans_OnPlate_0", "MushyBeans_OnPlate_1", "MushyBeans_OnPlate_2", "MushyBeans_OnPlate_3"}},
      {S::ciderDeliverySpritesName, {"Cider_Delivery_0", "Cider_Delivery_1", "Cider_Delivery_2", "Cider_Delivery_3"}},
      {S::mustaredSpritesName, {"MustardSauce_0", "MustardSauce_1", "MustardSauce_2", "MustardSauce_3"}},
      {S::cherryTratDeliverySpriteName, {"CherryTart_0", "CherryTart_1", "CherryTart_2"}},
  };
  // Comparing whole vectors checks length and order as well as the names. The tart table has three
  // names where the others have four, which is why a tart at level 3 falls back to entry 2.
  for (const NameCase& c : cases) EXPECT_EQ(c.table, c.expected);
  EXPECT_EQ(S::codOnPlateShadowName, "CODOnPlate_Shadow");
  EXPECT_EQ(S::ciderShadowNameCallout, "CallOutGlassShadow");
}

// Saved levels come from the player's save and the catalogue; a level past
// the art's levels shows the last picture rather than none or a crash.
struct SavedLevelCase {
  const char* name;
  // May lie outside the art at either end: 9 is read as the last level and -2 as level 0.
  int level;
  const char* fryer;
  const char* tart;
};

class SavedLevelTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<SavedLevelCase> {};

// Each table is limited by its own length and not by a shared top level. At level 3 the fryer
// still has its own picture, `fryer_3`, while the tart, with three pictures, already falls back to
// `cherryTart_2`.
KITCHEN_TEST_P(SavedLevelTest, ALevelPastTheArtReadsItsLastLevel) {
  const SavedLevelCase& c = GetParam();
  ApplianceRow(K::kCodFryersEntry).upgradeLevel = c.level;
  ApplianceRow(K::kBeerBatterEntry).upgradeLevel = c.level;
  IngredientRow(K::kKetchupEntry).upgradeLevel = c.level;
  Start();
  EXPECT_EQ(SpriteNameOf(Pan(0)), c.fryer);
  EXPECT_EQ(kitchen->CherryTartDeliverySprite(c.level)->name(), c.tart);
  // Only the number is checked, since the level shown differs from the level saved in the cases
  // outside the art.
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk).size(), 1u) << "one ketchup stock shows";
}

KITCHEN_CASES(Level, SavedLevelTest,
              kitchenkit::Cases(SavedLevelCase{"Bought2", 2, "fryer_2", "cherryTart_2"},
                                SavedLevelCase{"TopLevelPastTheTartArt", 3, "fryer_3", "cherryTart_2"},
                                SavedLevelCase{"PastTheTables", 9, "fryer_3", "cherryTart_2"},
                                SavedLevelCase{"BelowZero", -2, "fryer_0", "cherryTart_0"}),
              [](const testing::TestParamInfo<SavedLevelCase>& p) { return std::string(p.param.name); });

// Falling back must leave a trace in the log. Three entries are numbered 0 to 2, so level 3 is the
// first one outside; the returned sprite is of no interest here and is dropped.
TEST_F(FishAndChipsSetUpTest, ALevelPastTheArtIsLogged) {
  Start();
  (void)kitchen->CherryTartDeliverySprite(3);
  EXPECT_TRUE(log->Contains("level 3 is outside cherryTratDeliverySprite (3 entries)"));
}

// --- The held item's size ----------------------------------------------------------------------

struct PickUpCase {
  const char* name;
  float scale;  // after the first frame; the scale picked up is 0.8
};

class PickUpScaleTest : public FishAndChipsKitchenTest, public kitchenkit::WithCase<PickUpCase> {};

// The item is put into the hand directly, without a touch, so only the frame update can change its
// size. The object's name decides the result: a crumpet ends at 0.5, which is half of full size
// and not half of the 0.8 it was picked up at.
KITCHEN_TEST_P(PickUpScaleTest, OnItsFirstFrameInTheHandACrumpetHalvesAndAGlassTakesItsOwnSize) {
  Start();
  engine::GameObject* held = scene.Object(GetParam().name);
  held->transform()->set_localScale({0.8f, 0.8f, 0.8f});
  kitchen->selectedObject = held;
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, GetParam().scale);
  EXPECT_FALSE(kitchen->doScale) << "once per pick-up";
  // Putting the 0.8 back makes a second resize visible. Without this a crumpet already at 0.5
  // would look the same whether or not it was set again.
  held->transform()->set_localScale({0.8f, 0.8f, 0.8f});
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.8f) << "not again on the next frame";
}

KITCHEN_CASES(Held, PickUpScaleTest,
              kitchenkit::Cases(PickUpCase{"Crumpet", 0.5f}, PickUpCase{"Main Beverage", 1.0f},
                                PickUpCase{"CodCooked", 0.8f}, PickUpCase{"Item(Clone)", 0.8f},
                                PickUpCase{"SpecialItem2", 0.8f}, PickUpCase{"Ketchup_0(Clone)", 0.8f}),
              [](const testing::TestParamInfo<PickUpCase>& p) {
                // gtest allows only letters, digits and underscores in a case's name, so the rest
                // is dropped: `Item(Clone)` becomes `ItemClone`. The cast to unsigned char is
                // needed because `isalnum` is undefined for negative values.
                std::string name;
                for (char ch : std::string(p.param.name))
                  if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                return name;
              });

// --- Cider steam ------------------------------------------------------------------------------

TEST_F(FishAndChipsSetUpTest, SteamRisesOnlyOverDispensersHoldingTheMainDrink) {
  Start();
  drinks->productDetails[0]->ID = 4;  // a poured main drink
  drinks->productDetails[1]->ID = 4;
  // This dispenser still has the main drink's ID but its glass is not drawn. Steam needs both, so
  // the ID alone must not be enough.
  drinks->spriteRanderer[1]->set_enabled(false);  // taken away
  kitchen->EnablePlateParticle();
  EXPECT_TRUE(Shown(drinks->steamParticle[0]->gameObject()));
  EXPECT_FALSE(Shown(drinks->steamParticle[1]->gameObject())) << "an empty dispenser has no steam";
  EXPECT_FALSE(Shown(drinks->steamParticle[2]->gameObject())) << "nor one of another drink";
  kitchen->DisableAllParticles();
  for (int i = 0; i < kDispensers; ++i)
    EXPECT_FALSE(Shown(drinks->steamParticle[static_cast<size_t>(i)]->gameObject()));
}

TEST_F(FishAndChipsSetUpTest, StopParticleRunsForOneSecondOfGameTime) {
  Start();
  engine::Coroutine pause = kitchen->StartCoroutine(kitchen->StopParticle(0));
  // The two runs bracket the second: still waiting after 0.9, finished after 1.1 in total. The
  // margin keeps the test from depending on the exact frame in which the pause ends.
  RunGameSeconds(0.9f);
  EXPECT_TRUE(pause.IsRunning());
  RunGameSeconds(0.2f);
  EXPECT_FALSE(pause.IsRunning());
}

// --- The end of a level -----------------------------------------------------------------------

TEST_F(FishAndChipsSetUpTest, ResetProgressEmptiesEveryStationAndDropsTheCarriedCopy) {
  // Unlocks the crumpet pan and the chips fryer. The reset passes over the crumpets of a locked
  // pan, as the next test shows, so at a low level the crumpet checks below would fail.
  Global::levelNumber = 40;
  ApplianceRow(K::kBeerBatterEntry).upgradeLevel = 2;
  Start();
  DishOnPlate(0, 540);
  PlateItem(0)->GetComponent<ProductManager>()->spriteName = "dish";
  Layer(0, "Cod")->SetActive(true);
  for (int i = 0; i < 3; ++i) RawCod(i)->SetActive(true);
  FryerCod(0)->SetActive(true);
  for (int i = 0; i < 2; ++i) Crumpet(i)->SetActive(true);
  for (int i = 0; i < 3; ++i) {
    chipsFryer->handCutChips[static_cast<size_t>(i)]->SetActive(true);
    kitchen->handCutChipsTissue[static_cast<size_t>(i)]->SetActive(true);
  }
  Cup(0)->SetActive(true);
  drinks->colaDrop[0]->gameObject()->SetActive(true);
  drinks->shadow[0]->SetActive(true);
  drinks->steamParticle[0]->gameObject()->SetActive(true);
  kitchenkit::Guest g = Order(0, {531});
  Place(0)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.5f));
  HandOver(PlateItem(0));
  // An engine reference rather than a raw pointer, because it turns false once its object is
  // destroyed. A raw pointer would go on looking valid.
  engine::Ref<engine::GameObject> carried = copy;

  kitchen->ResetProgress();
  // One frame runs before the checks, so they see the state after any work that was left to the
  // frame.
  Step();
  ProductManager* record = PlateRecord(0);
  EXPECT_EQ(record->productID, -1);
  EXPECT_EQ(record->productPrice, 0);
  EXPECT_EQ(record->XP, 0);
  EXPECT_TRUE(record->ingredientIDs.empty());
  EXPECT_EQ(record->spriteName, "");
  EXPECT_EQ(SpriteNameOf(PlateItem(0)), "");
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_FLOAT_EQ(Place(0)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(RawCod(i))) << "raw cod " << i;
  EXPECT_FALSE(Shown(FryerCod(0)));
  // The reset locks every fryer, including those the player has bought. A start unlocks them again
  // up to the bought capacity.
  for (int i = 0; i < kFryers; ++i) EXPECT_FALSE(PanDetails(i)->isUnlocked);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Shown(Crumpet(i)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(chipsFryer->handCutChips[static_cast<size_t>(i)]));
    EXPECT_FALSE(Shown(kitchen->handCutChipsTissue[static_cast<size_t>(i)]));
  }
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(Shown(drinks->colaDrop[0]->gameObject()));
  EXPECT_FALSE(Shown(drinks->shadow[0]));
  EXPECT_FALSE(Shown(drinks->steamParticle[0]->gameObject()));
  EXPECT_FALSE(Shown(g.figure));
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(carried) << "the carried copy is destroyed";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  // Set again so that the next item picked up gets its first-frame size; the flag is cleared once
  // that has been done.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
}

// The pan is not unlocked here. A crumpet shown by hand must outlast the reset, which clears
// crumpets only for a pan in use.
TEST_F(FishAndChipsSetUpTest, ResetProgressLeavesTheCrumpetsOfALockedPan) {
  Start();
  Crumpet(0)->SetActive(true);
  kitchen->ResetProgress();
  EXPECT_TRUE(Shown(Crumpet(0)));
}

// --- Life cycle and links ---------------------------------------------------------------------

TEST_F(FishAndChipsSetUpTest, AtCreationTheKitchenShowsItsFryersAndForgetsAnEarlierTap) {
  Global::isTapped = true;
  Start();
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj->gameObject()));
  EXPECT_FALSE(Global::isTapped);
}

// Compares what the contracts return with the live kitchen's own members, by pointer, so a link to
// a copy or to another kitchen would fail.
TEST_F(FishAndChipsSetUpTest, TheLiveKitchenAnswersTheStreetsLinks) {
  Global::levelNumber = 1;
  // Level 1 gives two dispensers, so the third stays hidden and can show that a hidden one is not
  // started.
  ApplianceRow(K::kCiderEntry).upgradeLevel = 1;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::FishAndChipsKitchenManager), kitchen->dustbin.get());
  // The kitchen answers only for its own ID; asking for another street's dustbin gives null and
  // not this one.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::AlpineKitchenManager), nullptr);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->cherryTratTray->enabled()) << "a refill in the level opens the tart tray";
  street.DisableDustBinCollider();
  EXPECT_FALSE(ColliderOn(kitchen->dustbin.get()));
  street.EnableDustBinCollider();
  EXPECT_TRUE(ColliderOn(kitchen->dustbin.get()));

  // The level screen starts the cider dispensers that are shown.
  street.StartPreparingMainBeverage();
  EXPECT_TRUE(Shown(drinks->colaDrop[0]->gameObject()));
  EXPECT_TRUE(Shown(drinks->colaDrop[1]->gameObject()));
  EXPECT_FALSE(Shown(drinks->colaDrop[2]->gameObject())) << "a hidden dispenser stays idle";

  DishOnPlate(0, 531);
  street.ResetProgress();
  EXPECT_EQ(PlateRecord(0)->productID, -1) << "the result screen's reset reaches the kitchen";

  contracts::FishAndChipsKitchen& fish = contracts::Get<contracts::FishAndChipsKitchen>();
  EXPECT_EQ(fish.handCutChipsTissue(2), kitchen->handCutChipsTissue[2].get());
  // The index is checked at both ends: 2 is the last paper, while 3 and -1 give null and do not
  // read outside the array. The beverage knobs below follow the same rule at `kDispensers`.
  EXPECT_EQ(fish.handCutChipsTissue(3), nullptr);
  EXPECT_EQ(fish.handCutChipsTissue(-1), nullptr);
  EXPECT_EQ(fish.nobOffBeverage(1), kitchen->nobOffBeverage[1].get());
  EXPECT_EQ(fish.nobOnBeverage(0), kitchen->nobOnBeverage[0].get());
  EXPECT_EQ(fish.nobOnBeverage(kDispensers), nullptr);

  // This lookup returns a pointer that can be null, unlike `Get` above, so it is asserted before
  // use. The call through it must save the crumpet, which level 1 had left locked.
  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(kUnlockAt.crumpet);
  EXPECT_EQ(Global::FishAndChipsCrumpetUnlock(), 1);
}

TEST_F(FishAndChipsSetUpTest, ASecondKitchenLeavesTheFirstLive) {
  Start();
  AddSecondKitchenAndExpectTheFirstLive();
}

TEST_F(FishAndChipsSetUpTest, AGoneKitchenAnswersNoMore) {
  Start();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::FishAndChipsKitchen>().handCutChipsTissue(0), nullptr);
  // Nothing is expected of this call beyond its return: a reset sent after the kitchen is gone
  // must do nothing and not reach a destroyed object.
  contracts::Get<contracts::StreetKitchen>().ResetProgress();
}

}  // namespace
}  // namespace fishandchipstest
