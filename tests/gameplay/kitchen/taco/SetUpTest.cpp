// The taco kitchen's life cycle, unlocking by level (and by the reference
// level in super-chef levels), the stations set up by upgrade level, the
// manual makers or the auto-cooker, the reset and the links other features
// reach it through.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/taco/TacoKitchenFixture.h"

namespace tacotest {
namespace {

// The tests share one pattern: they write the saves, the level number and the upgrade rows first,
// then call Start, which lays the kitchen out from them, then read the scene back. A value set
// after Start shows up only if the test calls a kitchen method that reads it again, such as
// CheckForItemUnlocking.
class TacoSetUpTest : public TacoKitchenTest {
 protected:
  // The index of the first shown object of `set`; nothing when none shows.
  static std::optional<int> ShownLevel(const std::vector<engine::Ref<engine::GameObject>>& set) {
    // The scan stops at the first shown object, so the result is the lowest shown index and does
    // not prove that no later object shows. Where the number of shown objects matters, the tests
    // count with ShownOf instead.
    for (size_t i = 0; i < set.size(); ++i)
      if (Shown(set[i])) return static_cast<int>(i);
    // An empty result keeps "nothing shows" apart from level 0: comparing it with 0 fails, so a
    // hidden station cannot pass for one at its lowest level.
    return std::nullopt;
  }
  int ShownPlaces() const {
    int shown = 0;
    for (int i = 0; i < kPlates; ++i) shown += Shown(Place(i)) ? 1 : 0;
    return shown;
  }
  int ShownChipsPlates() const {
    int shown = 0;
    for (int i = 0; i < kChipsPlates; ++i) shown += Shown(ChipsPlate(i)) ? 1 : 0;
    return shown;
  }
  static int ShownOf(const std::vector<engine::Ref<engine::GameObject>>& set) {
    int shown = 0;
    for (const auto& go : set) shown += Shown(go) ? 1 : 0;
    return shown;
  }
  TacoCooking* Maker(const engine::Ref<engine::GameObject>& go) const { return go->GetComponent<TacoCooking>(); }
  // A manual maker given a tortilla and started, so that its cooking ticks.
  static void StartCookingOn(TacoCooking* maker) {
    // The state is written directly, in place of a player laying a tortilla, and before
    // StartCooking so that the start finds the maker loaded.
    maker->cookerState = TacoCooking::e_cookerState::raw_ready;
    maker->StartCooking();
  }
};

// --- Life cycle ---------------------------------------------------------------------------

TEST_F(TacoSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  // Set to true first, so that the false read after Start must come from the kitchen's start and
  // not from the flag's earlier value.
  Global::isTapped = true;
  Start();
  ASSERT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  EXPECT_EQ(contracts::Get<contracts::TacoKitchen>().chipsManager(), chips);
  // The order matters: the second kitchen is tried while the first is alive, and the first is
  // destroyed last. After that the contract can still be fetched, but its chipsManager answers
  // null instead of pointing at a destroyed kitchen's part.
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::TacoKitchen>().chipsManager(), nullptr);
}

TEST_F(TacoSetUpTest, OffTheLevelScreenNothingIsUnlockedOrLaidOut) {
  UseScreen(StateID::MainMenuState);
  // Level 30 is well past the cheese's level 3 and the bowls' level 8, so the zeros in the saves
  // come from being on the menu screen and not from too low a level.
  Global::levelNumber = 30;
  Start();
  for (auto saved : kSaved) EXPECT_EQ(saved(), 0);
  EXPECT_EQ(ShownPlaces(), 0);
  EXPECT_TRUE(Shown(kitchen->tacoMaker_FryingPanParentObj)) << "the makers' parent shows from creation on";
}

// --- Unlocking ----------------------------------------------------------------------------

// Every item unlocks at its own level, saved once and counted once: a level
// start that finds it unlocked already does not count it again.
TEST_F(TacoSetUpTest, EachItemUnlocksAtItsLevelAndCountsOnlyItsFirstUnlock) {
  // The start runs at the same level as the first pass of the loop below, so it cannot unlock
  // anything that pass does not expect yet.
  Global::levelNumber = 0;
  Start();
  // The position in this list ties three tables together: index i reads the unlock level here, the
  // saved flag through kSaved and the kitchen's own field through kFields. A new item has to go in
  // at the same index in each of them, or one item's level is checked against another item's flag.
  const int levels[] = {kFlanUnlock,
                        kIngredientUnlock.at(K::kPlainTortillaEntry),
                        kIngredientUnlock.at(K::kGuacamoleEntry),
                        kIngredientUnlock.at(K::kCheeseEntry),
                        kIngredientUnlock.at(K::kSalsaEntry),
                        kIngredientUnlock.at(K::kMexicanRiceEntry),
                        kIngredientUnlock.at(K::kEmpanadaEntry),
                        kIngredientUnlock.at(K::kRefriedBeansEntry),
                        kApplianceUnlock.at(K::kHardShellTacoMakerEntry),
                        kApplianceUnlock.at(K::kTortillaChipMakerEntry),
                        kApplianceUnlock.at(K::kBowlTacoMakerEntry),
                        kApplianceUnlock.at(K::kMexicanRiceMakerEntry),
                        kApplianceUnlock.at(K::kEmpanadaOvenEntry),
                        kApplianceUnlock.at(K::kPlatesEntry)};
  // The levels must rise, because saves made on one pass stay for the next. With the cheese, which
  // unlocks at 3, the passes for levels 0 to 2 expect 0 and those from level 3 on expect 1.
  for (int level = 0; level <= kFlanUnlock; ++level) {
    // The second call at the same level meets flags that the first call has just saved. If it
    // counted them again, the running total would climb above the number reached.
    for (int again = 0; again < 2; ++again) kitchen->CheckForItemUnlocking(level);
    int reached = 0;
    for (size_t i = 0; i < std::size(levels); ++i) {
      const bool due = level >= levels[i];
      reached += due ? 1 : 0;
      EXPECT_EQ(kSaved[i](), due ? 1 : 0) << "item " << i << " at level " << level;
      EXPECT_EQ(kitchen->*kFields[i], due ? 1 : 0) << "item " << i << " at level " << level;
    }
    // The expected number is rebuilt from zero at each level by counting the items that are due,
    // while the Global total has been growing since the start. The two agree only if no item was
    // missed or counted twice on the way up.
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), reached) << "level " << level;
  }

  // Unlocked earlier (another device, customer support): loaded, not counted.
  Global::set_totalNumberOfItemsUnlocked(0);
  // The flan's field still holds 1 from the loop's last level, so finding 0 below shows that the
  // check loads the field from the save even when that lowers it.
  Global::set_TacoFlanUnlocked(0);
  Global::set_TacoBowlMakerUnlocked(1);
  // Level 1 is below the bowls' level 8, so the 1 expected for them can come only from the save.
  // The total was set to 0 above and has to stay there.
  kitchen->CheckForItemUnlocking(1);
  EXPECT_EQ(kitchen->tacoBowlMakerUnlocked, 1);
  EXPECT_EQ(kitchen->tacoFlanUnlocked, 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
}

// A super-chef level offers what its reference level reached, saves
// nothing, counts nothing and sells no flan.
struct SuperChefCase {
  // The level that decides the unlocking; the test keeps the ordinary level number at 1 in each
  // case.
  int reference;
  int cheese;  // tacoCheeseUnlocked expected (unlocks at 3)
  int bowls;   // tacoBowlMakerUnlocked expected (unlocks at 8)
};
class TacoSuperChefUnlockTest : public TacoSetUpTest, public kitchenkit::WithCase<SuperChefCase> {};

KITCHEN_TEST_P(TacoSuperChefUnlockTest, UnlocksByTheReferenceLevelWithoutSavingOrSellingFlan) {
  const SuperChefCase c = GetParam();
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = c.reference;
  // Level 1 is below the cheese's level 3, so cheese can be on offer only if the kitchen went by
  // the reference level.
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->tacoCheeseUnlocked, c.cheese);
  EXPECT_EQ(kitchen->tacoBowlMakerUnlocked, c.bowls);
  EXPECT_EQ(kitchen->tacoGuacamoleUnlocked, 1);
  EXPECT_EQ(kitchen->tacoFlanUnlocked, 0);
  // The kitchen's fields hold the unlocks while the saved flags stay 0, so a super-chef level
  // leaves the player's ordinary progress as it was.
  for (auto saved : kSaved) EXPECT_EQ(saved(), 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  // Two separate things are checked: the tray no longer takes touches, and the object that holds
  // the flan is hidden. Turning off one would not turn off the other.
  EXPECT_FALSE(kitchen->flanTray->enabled());
  EXPECT_FALSE(Shown(flan->transform()->parent()->gameObject())) << "the flan's tray hides";
}

// Reference 3 meets the cheese at exactly its level, which tests the "at or above" edge, and falls
// short of the bowls at 8. Reference 20 passes both.
KITCHEN_CASES(ReferenceLevels, TacoSuperChefUnlockTest,
              kitchenkit::Cases(SuperChefCase{3, 1, 0}, SuperChefCase{20, 1, 1}));

// The flan tray takes touches only with flan unlocked and in stock; with none
// left the refill button shows.
struct FlanTrayCase {
  int unlocked;
  int count;
  bool trayOn;
  bool refillShown;
};
class TacoFlanTrayTest : public TacoSetUpTest, public kitchenkit::WithCase<FlanTrayCase> {};

KITCHEN_TEST_P(TacoFlanTrayTest, OpensOnlyWithFlanUnlockedAndInStock) {
  const FlanTrayCase c = GetParam();
  // Both saves are written before Start, since the start decides from them whether the tray opens
  // and the refill button shows.
  Global::set_TacoFlanUnlocked(c.unlocked);
  Global::set_TacoFlanCount(c.count);
  Start();
  EXPECT_EQ(kitchen->flanTray->enabled(), c.trayOn);
  EXPECT_EQ(Shown(kitchen->refillSpecialItem), c.refillShown);
}

// Flan unlocked with 3 in stock opens the tray. Unlocked with 0 closes it and offers the refill.
// Locked with 3 in stock does neither, so stock alone is not enough.
KITCHEN_CASES(Stock, TacoFlanTrayTest,
              kitchenkit::Cases(FlanTrayCase{1, 3, true, false}, FlanTrayCase{1, 0, false, true},
                                FlanTrayCase{0, 3, false, false}));

// --- Level start by upgrade level ---------------------------------------------------------

// Every station shows the object and pictures of its own level, the plate
// places and chips plates up to their capacity; super-chef levels play
// every station at level 3.
struct LevelCase {
  // The upgrade level saved in every ingredient and appliance row. It equals the played level
  // except on super-chef levels, where a bought level 1 is still played at 3.
  int bought;
  bool superChef;
  int played;
};
class TacoStationLevelTest : public TacoSetUpTest, public kitchenkit::WithCase<LevelCase> {};

KITCHEN_TEST_P(TacoStationLevelTest, EachStationShowsItsLevelsObjectsAndPictures) {
  {
    const LevelCase c = GetParam();
    UnlockEverything();
    Global::isSuperChefGameMode = c.superChef;
    Global::referenceLevelForSuperChef = 30;
    // Every row gets the same level, so one number describes the whole counter. Which row a
    // picture follows is told apart in the plated items test, where the rows differ.
    for (auto& [key, row] : upgrades->ingredients) row.upgradeLevel = c.bought;
    for (auto& [key, row] : upgrades->appliances) row.upgradeLevel = c.bought;
    Start();
    const int L = c.played;
    const std::string l = std::to_string(L);
    // Capacities indexed by level: the plate places grow from 2 at level 0 to 6 at level 3, while
    // the chips plates reach 3 at level 2 and stay there.
    const std::vector<int> places{2, 3, 4, 6};
    const std::vector<int> chipsPlates{1, 2, 3, 3};
    EXPECT_EQ(ShownPlaces(), places[static_cast<size_t>(L)]);
    EXPECT_FALSE(Shown(kitchen->slabLock[0]));
    EXPECT_EQ(ShownChipsPlates(), chipsPlates[static_cast<size_t>(L)]);
    EXPECT_EQ(ShownLevel(kitchen->appliance_ChipsMaker), L);
    EXPECT_EQ(SpriteNameOf(kitchen->appliance_ChipsMaker[L].get()), "chipsMaker_" + l);
    EXPECT_EQ(SpriteNameOf(NachoItem(0)), "chipsPlate_" + l) << "the chips machine's plates";
    EXPECT_EQ(ShownLevel(kitchen->appliance_EmpanadaOven), L);
    // The oven's pictures are found by child position, closed first and open second. Both take the
    // level's picture at the start, whichever of them is showing, so reordering the children would
    // swap them.
    EXPECT_EQ(SpriteNameOf(kitchen->appliance_EmpanadaOven[L]->transform()->GetChild(0)->gameObject()),
              "ovenClose_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->appliance_EmpanadaOven[L]->transform()->GetChild(1)->gameObject()),
              "ovenOpen_" + l);
    EXPECT_EQ(ShownLevel(kitchen->appliance_MexicanaRiceMaker), L);
    EXPECT_EQ(SpriteNameOf(kitchen->appliance_MexicanaRiceMaker[L].get()), "riceMakerOpen_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->mexicanaRice_Bowl[0]->transform()->GetChild(0)->gameObject()), "riceOnDish_" + l);
    // The cheese has one object per level, so the shown index is checked as well as the picture.
    // The guacamole, salsa, beans, tortilla and plate stack below are single objects whose picture
    // alone changes with the level.
    EXPECT_EQ(ShownLevel(kitchen->ingredient_Cheese_Chunk), L);
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Cheese_Chunk[L].get()), "cheese_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Cheese_Chunk[L]->transform()->GetChild(0)->gameObject()),
              "cheesePicker_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Guacamole_Chunk->transform()->GetChild(0)->gameObject()),
              "guacamole_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Salsa_Picker.get()), "salsaOnDish_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Refriedbeans_Picker.get()), "beansOnDish_" + l);
    EXPECT_TRUE(Shown(kitchen->ingredient_PlainTortilla_Chunk));
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_PlainTortilla_Chunk.get()), "tortilla_" + l);
    EXPECT_TRUE(Shown(kitchen->ingredient_Plate_Chunk));
    EXPECT_EQ(SpriteNameOf(kitchen->ingredient_Plate_Chunk->transform()->GetChild(1)->gameObject()), "plateStack_" + l);
    // Level 0 gives 1 maker and level 3 gives 4. The number holds for the hard shells and the
    // bowls separately, so level 3 shows eight makers in total.
    const int makers = L + 1;  // the makers' capacity {1, 2, 3, 4}
    EXPECT_EQ(ShownOf(kitchen->appliance_HardShellTacoMaker), makers);
    EXPECT_EQ(ShownOf(kitchen->appliance_BowlTacoMaker), makers);
    EXPECT_EQ(SpriteNameOf(kitchen->appliance_HardShellTacoMaker[0]->transform()->GetChild(0)->gameObject()),
              "hardShellMaker_" + l);
  }
}

KITCHEN_CASES(UpgradeLevels, TacoStationLevelTest,
              kitchenkit::Cases(LevelCase{0, false, 0}, LevelCase{1, false, 1}, LevelCase{2, false, 2},
                                LevelCase{3, false, 3}, LevelCase{1, true, 3}));

TEST_F(TacoSetUpTest, LockedStationsStayHidden) {
  Global::levelNumber = 0;
  Start();
  // Two is also the capacity at upgrade level 0, so the lowest level adds no places to those shown
  // while the plates are locked.
  EXPECT_EQ(ShownPlaces(), 2) << "the table top's places are always in use";
  EXPECT_EQ(ShownChipsPlates(), 0);
  EXPECT_EQ(ShownLevel(kitchen->appliance_ChipsMaker), std::nullopt);
  EXPECT_EQ(ShownLevel(kitchen->appliance_EmpanadaOven), std::nullopt);
  EXPECT_EQ(ShownLevel(kitchen->appliance_MexicanaRiceMaker), std::nullopt);
  EXPECT_EQ(ShownLevel(kitchen->ingredient_Cheese_Chunk), std::nullopt);
  EXPECT_FALSE(Shown(kitchen->ingredient_Guacamole_Chunk));
  EXPECT_FALSE(Shown(kitchen->ingredient_Plate_Chunk));
  // The tortilla is checked at its parent, the object that hides while it is locked; the
  // auto-cooker test looks at the same parent.
  EXPECT_FALSE(Shown(kitchen->ingredient_PlainTortilla_Chunk->transform()->parent()->gameObject()));
  EXPECT_EQ(ShownOf(kitchen->appliance_HardShellTacoMaker), 0);
}

// The rice maker starts open: its green lamp on under the open anchor, the
// red one under the closed anchor, which is off.
TEST_F(TacoSetUpTest, TheRiceMakerStartsOpenWithItsGreenLampOn) {
  UnlockEverything();
  // The level picks the index into the four lamp lists, so the anchors read below are those at
  // index 2. It has to be set before Start, which places the lamps.
  ApplianceRow(K::kMexicanRiceMakerEntry).upgradeLevel = 2;
  Start();
  engine::GameObject* green = rice->greenLightForMexicanRiceOpen[2].get();
  engine::GameObject* redClosed = rice->redLightForMexicanRiceClose[2].get();
  EXPECT_TRUE(Shown(green));
  EXPECT_FALSE(Shown(rice->redLightForMexicanRiceOpen[2]));
  EXPECT_FALSE(Shown(redClosed));
  EXPECT_FALSE(Shown(rice->greenLightForMexicanRiceClose[2]));
  // A single child means the lamp was hung under its anchor once. This is an assertion because the
  // lines after it read child 0, and the zero local position puts the lamp exactly on the anchor.
  ASSERT_EQ(green->transform()->childCount(), 1);
  EXPECT_EQ(green->transform()->GetChild(0)->name(), "GreenLight");
  EXPECT_TRUE(Shown(green->transform()->GetChild(0)->gameObject()));
  EXPECT_EQ(green->transform()->GetChild(0)->localPosition(), (engine::Vector3{0, 0, 0}));
  // The red lamp is already in place under the closed anchor although that anchor is hidden, so
  // showing the anchor is enough to show the lamp.
  EXPECT_EQ(redClosed->transform()->GetChild(0)->name(), "RedLight");
}

// The bought auto-cooker makes the shells: no makers and no tortilla on the
// counter, the lanes' shells at the tortilla's level.
TEST_F(TacoSetUpTest, TheAutoCookerReplacesTheMakersAndTheTortilla) {
  UnlockEverything();
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  IngredientRow(K::kPlainTortillaEntry).upgradeLevel = 2;
  Start();
  EXPECT_FALSE(Shown(kitchen->tacoMaker_FryingPanParentObj));
  EXPECT_TRUE(Shown(kitchen->autoCooker));
  EXPECT_FALSE(Shown(kitchen->ingredient_PlainTortilla_Chunk->transform()->parent()->gameObject()));
  engine::Transform* cooker = kitchen->autoCooker->transform();
  // Lane 1 makes the bowls and lane 2 the hard shells, and the same numbers are used with
  // AutoCookerLane. Both shells follow the tortilla's row, here level 2.
  EXPECT_EQ(SpriteNameOf(cooker->GetChild(1)->GetChild(0)->gameObject()), "bowlShell_2");
  EXPECT_EQ(SpriteNameOf(cooker->GetChild(2)->GetChild(0)->gameObject()), "hardShell_2");
  // A lane reports that it is not manual, which is what tells it from a maker on the counter,
  // although both are TacoCooking components.
  EXPECT_FALSE(kitchen->AutoCookerLane(2)->Manual());
}

// A super-chef level cooks by hand even with the auto-cooker switched on:
// the makers and the tortilla are on the counter and the makers cook, and
// the reset stops those makers, not the idle lanes.
TEST_F(TacoSetUpTest, ASuperChefLevelWithTheAutoCookerOnCooksInTheMakers) {
  UnlockEverything();
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 30;
  Start();
  EXPECT_TRUE(Shown(kitchen->tacoMaker_FryingPanParentObj));
  EXPECT_FALSE(Shown(kitchen->autoCooker));
  EXPECT_TRUE(Shown(kitchen->ingredient_PlainTortilla_Chunk));
  // Index 3 is the fourth maker. It shows without any upgrade being bought in this test, because
  // super-chef levels play every station at level 3.
  EXPECT_TRUE(Shown(kitchen->appliance_HardShellTacoMaker[3]));
  TacoCooking* maker = Maker(kitchen->appliance_HardShellTacoMaker[0]);
  ASSERT_TRUE(maker->Manual());
  StartCookingOn(maker);
  EXPECT_TRUE(maker->CookingTicking()) << "a tortilla in a maker cooks";
  // The auto-cooker switch is still on here. A reset that went by the switch alone would stop the
  // lanes and leave this maker ticking.
  kitchen->ResetProgress();
  EXPECT_FALSE(maker->CookingTicking());
}

// --- Pictures of the items on the plates --------------------------------------------------

TEST_F(TacoSetUpTest, PlatedItemsTakeTheirIngredientsLevelsAndChipsFollowTheGuacamole) {
  UnlockEverything();
  // The rows get different levels on purpose, so that the number at the end of a picture's name
  // tells which row it came from.
  IngredientRow(K::kPlainTortillaEntry).upgradeLevel = 1;
  IngredientRow(K::kGuacamoleEntry).upgradeLevel = 2;
  IngredientRow(K::kCheeseEntry).upgradeLevel = 3;
  IngredientRow(K::kMexicanRiceEntry).upgradeLevel = 1;
  ApplianceRow(K::kTortillaChipMakerEntry).upgradeLevel = 3;
  Start();
  // Both shells follow the tortilla's level 1. The beans' row is not changed above, so their
  // picture ends in 0.
  const std::vector<std::pair<const char*, const char*>> onPlate{
      {"HardShellTaco", "hardShell_1"}, {"BowlTaco", "bowlShell_1"},     {"Guacamole", "guacamoleOnDish_2"},
      {"Cheese", "cheeseOnDish_3"},     {"MexicanRice", "riceOnDish_1"}, {"RefridBeans", "beansOnDish_0"}};
  for (const auto& [piece, picture] : onPlate) EXPECT_EQ(SpriteNameOf(Layer(0, piece)), picture) << piece;
  EXPECT_EQ(SpriteNameOf(Piece(NachoItem(0), "Nacho")), "chips_2") << "the guacamole's level, not the maker's";
  EXPECT_EQ(SpriteNameOf(Piece(NachoItem(0), "Guacamole")), "guacamoleOnDish_2");
  // The cheese's row is at 3, so a piece that followed it would show cheeseOnDish_3. The name
  // found here carries no level, which shows that the start does not give this piece a level's
  // picture.
  EXPECT_EQ(SpriteNameOf(Piece(NachoItem(0), "Cheese")), "pieceCheese") << "no cheese on chips";
}

// A saved level outside the four level sets is read as the nearest.
TEST_F(TacoSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearest) {
  UnlockEverything();
  // One value lies past each end: 9 is read as 3 and -2 as 0. Used directly as an index, either
  // would fall outside the four objects, and the log has to record that the level was out of
  // range.
  ApplianceRow(K::kEmpanadaOvenEntry).upgradeLevel = 9;
  IngredientRow(K::kCheeseEntry).upgradeLevel = -2;
  Start();
  EXPECT_EQ(ShownLevel(kitchen->appliance_EmpanadaOven), 3);
  EXPECT_EQ(ShownLevel(kitchen->ingredient_Cheese_Chunk), 0);
  EXPECT_TRUE(log->Contains("is outside 0 to 3"));
}

// --- The reset ------------------------------------------------------------------------------

TEST_F(TacoSetUpTest, TheResetEmptiesThePlatesAndStopsTheMakersInUse) {
  UnlockEverything();
  Start();
  // The plate is filled by hand with values that differ from those of an empty one, so each field
  // checked after the reset must have been changed by it.
  ProductManager* dish = PlateRecord(0);
  dish->productID = 708;
  dish->productPrice = 12;
  dish->XP = 3;
  dish->ingredientIDs = {K::kHardShellTacoId, K::kSalsaId, K::kMexicanRiceId};
  streetkitchen::Tint(Place(0), {1, 1, 1, 0.3f});
  Global::noOfCustomersGaveTipInALevel = 4;
  TacoCooking* hardShell = Maker(kitchen->appliance_HardShellTacoMaker[0]);
  TacoCooking* bowl = Maker(kitchen->appliance_BowlTacoMaker[0]);
  StartCookingOn(hardShell);
  StartCookingOn(bowl);
  // Both makers must be ticking before the reset; otherwise finding them stopped afterwards would
  // prove nothing.
  ASSERT_TRUE(hardShell->CookingTicking() && bowl->CookingTicking());

  kitchen->ResetProgress();
  // A product ID of -1 marks a plate with no dish, while the price and XP go back to 0. The
  // place's alpha also returns from 0.3 to 1, so a faded plate does not stay faded.
  EXPECT_EQ(dish->productID, -1);
  EXPECT_EQ(dish->productPrice, 0);
  EXPECT_EQ(dish->XP, 0);
  EXPECT_TRUE(dish->ingredientIDs.empty());
  EXPECT_EQ(SpriteNameOf(PlateItem(0)), "");
  EXPECT_EQ(Place(0)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 0);
  EXPECT_FALSE(hardShell->CookingTicking());
  EXPECT_FALSE(bowl->CookingTicking());
  EXPECT_TRUE(Shown(Place(0))) << "the stations stay";
}

// --- Links to other features --------------------------------------------------------------

// The appetizer stations, the composer and the pause screen reach the live
// kitchen through the taco kitchen's contract.
TEST_F(TacoSetUpTest, TheStationsReachTheKitchenThroughItsContract) {
  UnlockEverything();
  Start();
  contracts::TacoKitchen& taco = contracts::Get<contracts::TacoKitchen>();
  EXPECT_EQ(taco.empanadaManager(), empanada);
  EXPECT_EQ(taco.mexicanRiceManager(), rice);
  EXPECT_EQ(taco.appliance_EmpanadaOven(2), kitchen->appliance_EmpanadaOven[2].get());
  EXPECT_EQ(taco.appliance_ChipsMaker(1), kitchen->appliance_ChipsMaker[1].get());
  EXPECT_EQ(taco.appliance_MexicanaRiceMaker(3), kitchen->appliance_MexicanaRiceMaker[3].get());
  // Each station has four objects, indexes 0 to 3. An index past them answers null rather than
  // reading beyond the list, so callers have to allow for null.
  EXPECT_EQ(taco.appliance_ChipsMaker(7), nullptr);
  kitchen->itemSelected = NachoItem(1);
  EXPECT_EQ(taco.itemSelected(), NachoItem(1));
  // Only the bowl animator is set, so the two answers show that each getter reads its own field
  // and that an unset animator comes back as null.
  kitchen->autocookerAnimatorBowl = scene.Object("BowlAnimator")->AddComponent<engine::Animator>();
  EXPECT_EQ(taco.autocookerAnimatorBowl(), kitchen->autocookerAnimatorBowl.get());
  EXPECT_EQ(taco.autocookerAnimatorHardShell(), nullptr);
  // Each pair joins a contract setter with the kitchen's static flag it must write. The flags are
  // static, so the second half is a plain pointer that is read without a kitchen object.
  for (auto [set, get] : {std::pair{&contracts::TacoKitchen::set_startChipsMaker, &K::startChipsMaker},
                          std::pair{&contracts::TacoKitchen::set_startEmpanadaOven, &K::startEmpanadaOven},
                          std::pair{&contracts::TacoKitchen::set_startMexicanRiceCooker, &K::startMexicanRiceCooker}}) {
    (taco.*set)(true);
    EXPECT_TRUE(*get);
  }

  PlateRecord(1)->productID = 704;
  taco.ResetProgress();
  EXPECT_EQ(PlateRecord(1)->productID, -1) << "the pause screen's exit resets the kitchen";
}

// A tap's start flag reaches the chips maker's appliance, which takes it.
TEST_F(TacoSetUpTest, TheChipsMakerStartsOnTheKitchensFlag) {
  UnlockEverything();
  ApplianceRow(K::kTortillaChipMakerEntry).upgradeLevel = 1;
  Start();
  // The flag is raised before StartNow, which reads it and lowers it again, so one raised flag
  // gives one start.
  K::startChipsMaker = true;
  chips->StartNow();
  EXPECT_FALSE(K::startChipsMaker) << "the maker takes the start";
  // Index 1 matches the upgrade level set above. With its collider off, the busy maker takes no
  // further taps.
  EXPECT_FALSE(kitchen->appliance_ChipsMaker[1]->GetComponent<engine::BoxCollider>()->enabled())
      << "the maker of the bought level is busy";
}

// The level screen and the result screen reach it as the street's kitchen.
TEST_F(TacoSetUpTest, TheLevelAndResultScreensReachItAsTheStreetsKitchen) {
  UnlockEverything();
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  Start();
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  // With the auto-cooker on and no super-chef level, this one call sets both lanes ticking, and
  // the stop call below halts both.
  street.StartTacoCookers();
  TacoCooking* hardShellLane = kitchen->AutoCookerLane(2);
  TacoCooking* bowlLane = kitchen->AutoCookerLane(1);
  EXPECT_TRUE(hardShellLane->CookingTicking());
  EXPECT_TRUE(bowlLane->CookingTicking());
  street.StopTacoAutoCookerTimers();
  EXPECT_FALSE(hardShellLane->CookingTicking());
  EXPECT_FALSE(bowlLane->CookingTicking());

  // The street contract asks by kitchen ID: the taco kitchen's own ID gives its dustbin, and
  // another kitchen's ID gives null.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TacoKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::RamenStreetKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.flanCaramelSprite(2), kitchen->product_FlanCaramel_SpriteDetails[2].sprite);
  EXPECT_EQ(street.flanCaramelSprite(9), nullptr);
  // Turned off by hand first, so that finding the tray enabled afterwards must be the work of the
  // call. The dustbin's collider is likewise switched off before it is switched on.
  kitchen->flanTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->flanTray->enabled());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  // The save is cleared so that the check has something to record. The level to check is passed in
  // as 4, so the unlocks can be saved for a level other than the one just played.
  Global::set_TacoSalsaUnlocked(0);
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(4);
  EXPECT_EQ(Global::TacoSalsaUnlocked(), 1) << "the result screen records the next level's unlocks";
}

TEST_F(TacoSetUpTest, TheResultScreenStopsEachManualMaker) {
  UnlockEverything();
  Start();
  TacoCooking* hardShell = Maker(kitchen->appliance_HardShellTacoMaker[1]);
  TacoCooking* bowl = Maker(kitchen->appliance_BowlTacoMaker[1]);
  StartCookingOn(hardShell);
  StartCookingOn(bowl);
  // One index stops the hard shell maker and the bowl maker at that position together, so a caller
  // goes through the positions and not through the two lists.
  contracts::Get<contracts::StreetKitchen>().StopTacoMakerTimers(1);
  EXPECT_FALSE(hardShell->CookingTicking());
  EXPECT_FALSE(bowl->CookingTicking());
  contracts::Get<contracts::StreetKitchen>().StopTacoMakerTimers(9);  // past the makers: nothing
}

}  // namespace
}  // namespace tacotest
