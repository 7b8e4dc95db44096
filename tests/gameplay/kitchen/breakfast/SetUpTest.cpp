// The breakfast kitchen's set-up: the unlock table, the stations opened for
// the bought levels (or level 3 in super-chef levels), the auto-cooker in
// the pans' place, the plate layers' pictures, the held item's first frame,
// the egg-pan watch, the egg on the hot plate, the source item shown again,
// the dish checks, the reset after a level, the life cycle and the links
// other features reach the kitchen by.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"

namespace breakfasttest {
namespace {

// Adds nothing to the shared fixture and gives the plain tests one suite name. GoogleTest builds a
// new fixture object for each test, so nothing held in its members carries over from one test to
// the next.
class BreakfastSetUpTest : public BreakfastKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  // The level handed to CheckForItemUnlocking, compared with the unlock levels 2 to 6 that the
  // test writes into the catalogue.
  int level;
  std::vector<int> flags;  // pancakes, sausages, bacon, baked beans, danish pastry
  int items;               // Global::totalNumberOfItemsUnlocked
};

class UnlockTest : public BreakfastKitchenTest, public kitchenkit::WithCase<UnlockCase> {};

// Gathers the five flags in the order of UnlockCase::flags, so that one vector comparison covers
// them and a failure prints the whole set. Keep both orders the same when an item is added.
std::vector<int> UnlockFlags() {
  return {Global::PancakeUnlocked(), Global::SausageUnlocked(), Global::BaconUnlocked(), Global::BakedBeanUnlocked(),
          Global::BreakfastDanishPastryUnlock()};
}

// Gives the five items unlock levels 2, 3, 4, 5 and 6, so each step up in level opens exactly one
// more. The expected total weighs pancakes as two and the others as one each: at level 3 that is 2
// + 1 = 3, and from level 6 on it is 2 + 4 = 6.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsLevelSavedAndWeighted) {
  ProductRow(K::kPancakeEntry).unlockLevel = 2;
  IngredientRow(K::kSausage).unlockLevel = 3;
  IngredientRow(K::kBacon).unlockLevel = 4;
  IngredientRow(K::kBakedBeans).unlockLevel = 5;
  ProductRow(K::kDanishPastryEntry).unlockLevel = 6;
  // Below the lowest unlock level, so opening the kitchen counts nothing and the total starts at
  // 0. Without that baseline the expected totals would not hold.
  Global::levelNumber = 1;
  Start();
  ASSERT_EQ(Global::totalNumberOfItemsUnlocked(), 0);

  kitchen->CheckForItemUnlocking(GetParam().level);
  EXPECT_EQ(UnlockFlags(), GetParam().flags);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), GetParam().items);

  // Asking again counts nothing twice.
  kitchen->CheckForItemUnlocking(GetParam().level);
  // Items already unlocked must not add their weight a second time, or the total would grow each
  // time the check runs again for the same level.
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), GetParam().items);
}

KITCHEN_CASES(Level, UnlockTest,
              kitchenkit::Cases(UnlockCase{1, {0, 0, 0, 0, 0}, 0}, UnlockCase{2, {1, 0, 0, 0, 0}, 2},
                                UnlockCase{3, {1, 1, 0, 0, 0}, 3}, UnlockCase{4, {1, 1, 1, 0, 0}, 4},
                                UnlockCase{5, {1, 1, 1, 1, 0}, 5}, UnlockCase{6, {1, 1, 1, 1, 1}, 6},
                                UnlockCase{40, {1, 1, 1, 1, 1}, 6}));

// Bacon's row is removed before the kitchen opens. The check has to pass over the absent row,
// leave its flag at 0 and still reach the other items, which the sausage flag proves.
TEST_F(BreakfastSetUpTest, AnItemWithoutACatalogueRowStaysLocked) {
  upgrades->ingredients.erase({kStreet, K::kBacon});
  Start();
  kitchen->CheckForItemUnlocking(kLater);
  EXPECT_EQ(Global::BaconUnlocked(), 0);
  EXPECT_EQ(Global::SausageUnlocked(), 1);
}

// The tray is open only if both conditions hold: the pastry is unlocked and at least one piece is
// left. The cases cover each condition failing alone and the lowest count that opens it, 1.
struct TrayCase {
  bool unlocked;
  int count;
  bool open;
};

class PastryTrayTest : public BreakfastKitchenTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(PastryTrayTest, TheTrayTakesTouchesOnlyWhileUnlockedWithPiecesLeft) {
  Global::set_BreakfastDanishPastryUnlock(GetParam().unlocked ? 1 : 0);
  Global::set_BreakfastDanishPastryCount(GetParam().count);
  Start();
  // Puts the tray in the opposite state first. A check that left the collider untouched would then
  // fail in every case, whichever state is expected.
  kitchen->danishPastryTray->set_enabled(!GetParam().open);
  kitchen->CheckForItemUnlocking(Global::levelNumber);
  EXPECT_EQ(kitchen->danishPastryTray->enabled(), GetParam().open);
}

KITCHEN_CASES(Tray, PastryTrayTest,
              kitchenkit::Cases(TrayCase{false, 3, false}, TrayCase{true, 0, false}, TrayCase{true, 1, true},
                                TrayCase{true, 3, true}));

struct WarmerCase {
  int level;
  int places;
};

class HotPlateTest : public BreakfastKitchenTest, public kitchenkit::WithCase<WarmerCase> {};

// Upgrade level n gives n + 1 places, and the picture is named after the places, not the level. At
// level 2, places 0 to 2 show, place 3 stays hidden and the picture is "warmer3".
KITCHEN_TEST_P(HotPlateTest, TheHotPlateShowsItsCapacityInPlacesAndPicture) {
  ApplianceRow(K::kFoodWarmer).upgradeLevel = GetParam().level;
  Start();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(Storage(i)), i < GetParam().places) << "place " << i;
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite()->name(), "warmer" + std::to_string(GetParam().places));
}

KITCHEN_CASES(Level, HotPlateTest,
              kitchenkit::Cases(WarmerCase{0, 1}, WarmerCase{1, 2}, WarmerCase{2, 3}, WarmerCase{3, 4}));

// The picture is picked by the number of places, counted from one, so a capacity of 0 has no
// picture to match. The scene's own picture must then stay, with the four places hidden.
TEST_F(BreakfastSetUpTest, AHotPlateWithoutPlacesKeepsItsPictureRatherThanReadingBeforeTheFirst) {
  ApplianceRow(K::kFoodWarmer).capacity = {0, 0, 0, 0};
  Start();
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite()->name(), "warmerScene");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(Storage(i)));
}

// At pancake level 2, only raw picture 2 of the four shows. The station's level is separate and
// sets how many plates are usable: here plates 0 and 1.
TEST_F(BreakfastSetUpTest, UnlockedPancakesOpenTheStewPotTheRawPancakeOfTheirLevelAndTheUsablePlates) {
  Global::set_PancakeUnlocked(1);
  ProductRow(K::kPancakeEntry).upgradeLevel = 2;
  ApplianceRow(K::kPancakeStation).upgradeLevel = 1;  // two plates of four
  Start();
  EXPECT_TRUE(Shown(kitchen->stewPot));
  for (int level = 0; level < 4; ++level) EXPECT_EQ(Shown(kitchen->appetizerRaw[level]), level == 2);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* plate = kitchen->appetizerPlates[i].get();
    EXPECT_TRUE(Shown(plate));
    auto* sprite = plate->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sprite->enabled());
    // A plate beyond the capacity is still shown, but faded to an alpha of 100/255, about 0.39,
    // and its cover, child 0, lies over it. Usable plates are opaque and uncovered.
    EXPECT_FLOAT_EQ(sprite->color().a, i < 2 ? 1.0f : 100.0f / 255.0f);
    EXPECT_EQ(Shown(plate->transform()->GetChild(0)->gameObject()), i >= 2) << "the cover";
  }
}

TEST_F(BreakfastSetUpTest, LockedPancakesLeaveTheStewPotAsTheSceneHasIt) {
  Start();
  EXPECT_FALSE(Shown(kitchen->stewPot));
  for (const auto& raw : kitchen->appetizerRaw) EXPECT_FALSE(Shown(raw));
  for (const auto& plate : kitchen->appetizerPlates) EXPECT_FALSE(Shown(plate));
}

// --- Start of play ----------------------------------------------------------------------------

TEST_F(BreakfastSetUpTest, ThePlacesInUseShowOpaqueWithoutTheirLocks) {
  ApplianceRow(K::kPlatePlaces).upgradeLevel = 1;  // three places
  Start();
  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    const bool usable = i < 3;
    EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, usable ? 1.0f : 0.4f);
    EXPECT_EQ(Shown(kitchen->slabLock[i]), !usable);
  }
}

// One mix of unlocked kinds and station levels. A locked kind still gets a high level in some
// cases, such as bacon at 3 in "EggsOnly", to show that its level alone opens no pan.
struct PansCase {
  const char* what;
  bool bacon;
  bool sausage;
  int eggLevel, baconLevel, sausageLevel;
  std::vector<int> shown;  // pans shown
};

class PansTest : public BreakfastKitchenTest, public kitchenkit::WithCase<PansCase> {};

// The twelve pans form three blocks of four: 0 to 3 for eggs, 4 to 7 for bacon and 8 to 11 for
// sausages. Capacities differ by kind: level 1 opens three egg pans but two bacon pans. In
// "BaconNotSausage", eggs at level 0 open pans 0 and 1, and bacon at level 1 opens pans 4 and 5.
KITCHEN_TEST_P(PansTest, EachUnlockedKindOpensItsCapacityInPansWithThePictureOfItsLevel) {
  const PansCase& c = GetParam();
  Global::set_BaconUnlocked(c.bacon ? 1 : 0);
  Global::set_SausageUnlocked(c.sausage ? 1 : 0);
  ApplianceRow(K::kEggPans).upgradeLevel = c.eggLevel;
  ApplianceRow(K::kBaconPans).upgradeLevel = c.baconLevel;
  ApplianceRow(K::kSausagePans).upgradeLevel = c.sausageLevel;
  Start();
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj));
  EXPECT_FALSE(Shown(kitchen->autoCooker));
  for (int pan = 0; pan < 12; ++pan) {
    SCOPED_TRACE(pan);
    const bool shown = std::find(c.shown.begin(), c.shown.end(), pan) != c.shown.end();
    EXPECT_EQ(Shown(Pan(pan)), shown);
    const char* kind = pan < 4 ? "eggPan_" : pan < 8 ? "baconPan_" : "sausagePan_";
    const int level = pan < 4 ? c.eggLevel : pan < 8 ? c.baconLevel : c.sausageLevel;
    // A pan that stays closed must also keep the scene's picture. This catches a kitchen that
    // hides the pan but has already changed its sprite.
    EXPECT_EQ(SpriteNameOf(Pan(pan)), shown ? kind + std::to_string(level) : std::string("scenePan"));
  }
}

KITCHEN_CASES(Kinds, PansTest,
              kitchenkit::Cases(PansCase{"EggsOnly", false, false, 1, 3, 3, {0, 1, 2}},
                                PansCase{"BaconNotSausage", true, false, 0, 1, 3, {0, 1, 4, 5}},
                                PansCase{"AllThree", true, true, 2, 0, 3, {0, 1, 2, 3, 4, 8, 9, 10, 11}}),
              [](const testing::TestParamInfo<PansCase>& p) { return std::string(p.param.what); });

// The kinds lie side by side in one list, so a capacity of 6 counted from pan 0 would run into
// pans 4 and 5 of the bacon block. The count has to stop at the four pans of the kind.
TEST_F(BreakfastSetUpTest, ACatalogueAskingForMorePansThanAKindHasOpensNoPanOfTheNextKind) {
  ApplianceRow(K::kEggPans).capacity = {6, 6, 6, 6};
  Start();
  for (int pan = 0; pan < 4; ++pan) EXPECT_TRUE(Shown(Pan(pan)));
  EXPECT_FALSE(Shown(Pan(4))) << "a bacon pan is no egg pan";
}

// Builds an auto-cooker with one pan for each kind. The food picture is added as the pan's first
// child, because the test reads it through GetChild(0). Call it before Start(), so that the cooker
// is in the scene when the kitchen sets itself up.
AutoCookerManager* AddAutoCooker(kitchenkit::SceneBuilder& scene) {
  engine::ConstructionScope scope;
  auto* cooker = scene.Object("AutoCookerManager")->AddComponent<AutoCookerManager>();
  auto pan = [&](const std::string& name) {
    engine::GameObject* body = scene.Object(name, {}, cooker->gameObject());
    kitchenkit::Drawn(scene.Object("Cooking Ingredient", {}, body), "autoPiece");
    return body;
  };
  cooker->autoCookerPanBreakfaast.eggPan = pan("EggPan");
  cooker->autoCookerPanBreakfaast.baconPan = pan("BaconPan");
  cooker->autoCookerPanBreakfaast.sausagePan = pan("SausagePan");
  return cooker;
}

// Three different levels, 1, 2 and 0, make a mix-up between the kinds visible in the sprite names.
// Super-chef mode would play the manual stations at level 3, so "eggStage1_0" also proves that the
// bought level was used.
TEST_F(BreakfastSetUpTest, TheBoughtAutoCookerReplacesThePansWithRawPiecesOfTheLevelsBought) {
  Global::set_isAutoCookerEnabledForBreakfast(true);
  Global::set_BaconUnlocked(1);
  Global::set_SausageUnlocked(1);
  Global::isSuperChefGameMode = true;  // the auto-cooker keeps the bought levels all the same
  IngredientRow(K::kEgg).upgradeLevel = 1;
  IngredientRow(K::kBacon).upgradeLevel = 2;
  IngredientRow(K::kSausage).upgradeLevel = 0;
  AutoCookerManager* cooker = AddAutoCooker(scene);
  Start();
  EXPECT_FALSE(Shown(kitchen->fryingPanParentObj));
  for (const auto& raw : kitchen->ingredientCookable) EXPECT_FALSE(Shown(raw));
  EXPECT_TRUE(Shown(kitchen->autoCooker));
  const AutoCookerBreakgast& pans = cooker->autoCookerPanBreakfaast;
  EXPECT_EQ(SpriteNameOf(pans.eggPan->transform()->GetChild(0)->gameObject()), "eggStage1_0");
  EXPECT_EQ(SpriteNameOf(pans.baconPan->transform()->GetChild(0)->gameObject()), "baconStage2_0");
  EXPECT_EQ(SpriteNameOf(pans.sausagePan->transform()->GetChild(0)->gameObject()), "sausageStage0_0");
  // The manual pans must be neither shown nor given a level's picture, even though bacon and
  // sausages are unlocked here.
  for (int pan = 0; pan < 12; ++pan) {
    EXPECT_FALSE(Shown(Pan(pan))) << "no manual pan beside the auto-cooker";
    EXPECT_EQ(SpriteNameOf(Pan(pan)), "scenePan");
  }
}

TEST_F(BreakfastSetUpTest, TheJuiceDispensersInUseShow) {
  ApplianceRow(K::kJuiceDispensers).upgradeLevel = 1;  // two dispensers
  Start();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(Machine(i)), i < 2) << i;
}

// Each stock holds one object per level, and exactly the one for the current level may show. Bacon
// is unlocked and shows level 2, while the locked sausages and baked beans show none, hence the
// empty lists.
TEST_F(BreakfastSetUpTest, EachStockShowsItsLevelAndTheLockedOnesStayHidden) {
  ApplianceRow(K::kPlateLook).upgradeLevel = 3;
  IngredientRow(K::kEgg).upgradeLevel = 1;
  IngredientRow(K::kFriedTomatoes).upgradeLevel = 2;
  IngredientRow(K::kToast).upgradeLevel = 0;
  IngredientRow(K::kBacon).upgradeLevel = 2;
  Global::set_BaconUnlocked(1);
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->eggChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->friedTomatoesChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(kitchen->toastChunk), std::vector<int>{0});
  EXPECT_EQ(ChunkLevelsShown(kitchen->baconChunk), std::vector<int>{2});
  EXPECT_TRUE(ChunkLevelsShown(kitchen->sausageChunk).empty());
  EXPECT_TRUE(ChunkLevelsShown(kitchen->bakedbeanChunk).empty());
}

// The bought levels are left alone here, so the level 3 counts and pictures come from the mode
// itself. The pastry is unlocked first, so its hidden stand is the mode's doing and not that of a
// locked item.
TEST_F(BreakfastSetUpTest, ASuperChefLevelPlaysEveryStationAtLevel3AndHidesThePastry) {
  Global::isSuperChefGameMode = true;
  Global::set_BaconUnlocked(1);
  Global::set_BreakfastDanishPastryUnlock(1);
  Build();
  // The stand is the tray's parent. It is looked up between building the scene and running the
  // first frame, so the check afterwards works on an object found before the set-up ran.
  engine::GameObject* stand = pastryTray->transform()->parent()->gameObject();
  Step();
  for (int i = 0; i < kPlaces; ++i) EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_EQ(SpriteNameOf(Pan(0)), "eggPan_3");
  EXPECT_TRUE(Shown(Pan(3))) << "four egg pans at level 3";
  EXPECT_TRUE(Shown(Pan(7))) << "four bacon pans at level 3";
  EXPECT_TRUE(Shown(Machine(2))) << "three dispensers at level 3";
  EXPECT_EQ(ChunkLevelsShown(kitchen->eggChunk), std::vector<int>{3});
  EXPECT_FALSE(Shown(stand));
}

using kitchenkit::HoldHeightCase;

class HoldHeightTest : public BreakfastKitchenTest, public kitchenkit::WithCase<HoldHeightCase> {};

// Start() is passed as a callback, so the shared helper decides when the kitchen opens in relation
// to the screen it prepares for the case.
KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightInWholePixels) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Device, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// An unlock level of 0 is reached at any level number, so pancakes staying locked can only come
// from the screen state. The lock on place 0 and the closed first pan show that the stations were
// not opened either.
TEST_F(BreakfastSetUpTest, OffTheLevelScreenTheKitchenUnlocksAndOpensNothing) {
  screenHost->currentStateID = StateID::MainMenuState;
  ProductRow(K::kPancakeEntry).unlockLevel = 0;
  Start();
  EXPECT_EQ(Global::PancakeUnlocked(), 0);
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
  EXPECT_FALSE(Shown(Pan(0)));
}

// --- Pictures by level ------------------------------------------------------------------------

TEST_F(BreakfastSetUpTest, EveryPlateLayerShowsThePictureOfItsIngredientsLevel) {
  for (int entry = K::kEgg; entry <= K::kBakedBeans; ++entry) IngredientRow(entry).upgradeLevel = entry % 4;
  Start();
  // A layer with id 57, which matches none of the ingredients, is put on one plate. The picture
  // change has to skip it instead of failing or giving it some other ingredient's sprite.
  engine::GameObject* odd = scene.Object("Garnish", {}, PlateItem(1));
  odd->AddComponent<IngredientDetails>()->ID = 57;
  kitchenkit::Drawn(odd, "garnish");
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  const std::pair<const char*, std::string> expected[] = {{"E", "egg_0"},   {"Ft", "tomatoes_1"}, {"Tt", "toast_2"},
                                                          {"B", "bacon_3"}, {"Ss", "sausage_0"},  {"Bn", "beans_1"}};
  for (int place = 0; place < kPlaces; ++place)
    for (const auto& [layer, sprite] : expected) EXPECT_EQ(SpriteNameOf(Layer(place, layer)), sprite) << layer;
  EXPECT_EQ(SpriteNameOf(odd), "garnish") << "another id keeps its picture";
}

// A newly constructed kitchen must already have its picture lists at full length and its recipe
// table filled, before any scene data is bound. The last check looks the kitchen up by the
// sprite-binding type and must get the same live object.
TEST_F(BreakfastSetUpTest, TheSpriteBindingFindsTheKitchenWithRoomForEveryPicture) {
  Start();
  K fresh;
  EXPECT_EQ(fresh.fryingPanSprites.size(), 12u);
  EXPECT_EQ(fresh.foodWarmerSprites.size(), 4u);
  EXPECT_EQ(fresh.orangeJuiceDeliverySprite.size(), 4u);
  EXPECT_EQ(fresh.productIDsDictionary.size(), 12u);
  EXPECT_EQ(fresh.productIDsDictionary.at("4,5,6,"), 11);
  EXPECT_EQ(fresh.coinIndex, -1);
  EXPECT_EQ(engine::FindObjectOfType<BreakfastKitchenManagerSprites>(), kitchen);
}

// --- The held item's first frame --------------------------------------------------------------

struct SizeCase {
  const char* name;
  engine::Vector3 size;  // from (1, 0.5, 2)
};

class HeldSizeTest : public BreakfastKitchenTest, public kitchenkit::WithCase<SizeCase> {};

// Scaling is asked for through doScale, and the first frame both applies it and clears the flag.
// Were the flag left set, a factor of 1.75 would be applied again on each of the three further
// frames and the item would keep growing.
KITCHEN_TEST_P(HeldSizeTest, TheFirstFrameSizesTheHeldItemByItsNameOnce) {
  // Bacon's level is 2, the digit in "Bacon2Cooking", which keeps its size, while "Bacon1" grows
  // by 1.75.
  IngredientRow(K::kBacon).upgradeLevel = 2;
  Start();
  engine::GameObject* held = scene.Object(GetParam().name);
  held->transform()->set_localScale({1.0f, 0.5f, 2.0f});
  kitchen->selectedObject = held;
  kitchen->doScale = true;
  Step();
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().size.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().size.y);
  EXPECT_FLOAT_EQ(s.z, GetParam().size.z);
  EXPECT_FALSE(kitchen->doScale);
  Step(3);
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, GetParam().size.x) << "once per pick";
}

KITCHEN_CASES(Name, HeldSizeTest,
              kitchenkit::Cases(SizeCase{"Toast_1(Clone)", {1.75f, 0.875f, 2}}, SizeCase{"Eggs", {1.75f, 0.875f, 2}},
                                SizeCase{"Bacon1", {1.75f, 0.875f, 2}}, SizeCase{"Bacon2Cooking", {1.0f, 0.5f, 2}},
                                SizeCase{"Item(Clone)", {1.0f, 0.5f, 2}}, SizeCase{"Item", {1.0f, 0.5f, 2}},
                                SizeCase{"Main Beverage", {0.9f, 0.9f, 1}}, SizeCase{"Appetizer", {1.15f, 0.575f, 2}},
                                SizeCase{"SpecialItem2", {1.15f, 0.575f, 2}},
                                SizeCase{"AppetizerBeans", {2.5f, 1.25f, 2}}));

// --- The egg-pan watch ------------------------------------------------------------------------

TEST_F(BreakfastSetUpTest, EggPansEmptyFromTheStartRaiseTheFlagAtTheSixthCheckAndItStays) {
  Start();
  Global::isBreakfastEggPanEmptyFor6Sec = true;  // left from an earlier level
  kitchen->StartPreparingMainBeverage();
  EXPECT_FALSE(Global::isBreakfastEggPanEmptyFor6Sec);
  RunGameSeconds(6.9f);
  EXPECT_FALSE(Global::isBreakfastEggPanEmptyFor6Sec) << "five checks by 6 s";
  RunGameSeconds(0.2f);
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec) << "the sixth, 7 s after the start";
  // An egg placed after the flag went up must not lower it again. The three further seconds would
  // be enough for three more checks if the watch were still running.
  PanPiece(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("egg"));
  RunGameSeconds(3.0f);
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec) << "the watch has ended";
}

// The checks at 2, 3, 4 and 5 s find no egg and count to 4. The one at 6 s sees an egg and sets
// the count back to 0. From 7 to 11 s there are five empty checks, and the sixth, at 12 s, raises
// the flag.
TEST_F(BreakfastSetUpTest, AnEggSeenByACheckStartsTheCountAgain) {
  Start();
  kitchen->StartPreparingMainBeverage();
  RunGameSeconds(5.5f);  // four empty checks
  EXPECT_EQ(kitchen->counterForEmptyGrill, 4);
  PanPiece(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("egg"));
  RunGameSeconds(1.0f);
  EXPECT_EQ(kitchen->counterForEmptyGrill, 0);
  // A pan counts as empty when its piece has no sprite, so clearing the sprite is enough to take
  // the egg out again.
  PanPiece(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  RunGameSeconds(5.0f);
  EXPECT_FALSE(Global::isBreakfastEggPanEmptyFor6Sec) << "five empty checks since the egg";
  RunGameSeconds(1.0f);
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec);
}

// Pan 2 is the third egg pan and not in use, so its egg must be ignored. The check is called six
// times directly, which reaches the limit without running the clock.
TEST_F(BreakfastSetUpTest, AnEggInAPanOutOfUseDoesNotCount) {
  Start();  // two egg pans in use
  PanPiece(2)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("egg"));
  for (int i = 0; i < 6; ++i) kitchen->CheckItemEggPan();
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec);
}

// --- The egg on the hot plate -----------------------------------------------------------------

TEST_F(BreakfastSetUpTest, AnEggPutOnTheHotPlateTakesItsHotPlateLookAMomentLater) {
  Start();
  engine::GameObject* egg = Storage(0)->transform()->GetChild(0)->gameObject();
  kitchen->StartCoroutine(kitchen->ChangeEggOnHotPlate(egg));
  EXPECT_EQ(SpriteNameOf(egg), "");
  RunGameSeconds(0.05f);
  EXPECT_EQ(SpriteNameOf(egg), "eggOnHotPlate");
}

// The egg is destroyed while the routine is still waiting. When the routine resumes it has to
// notice that its object is gone and stop, instead of setting a sprite on it.
TEST_F(BreakfastSetUpTest, AnEggThrownAwayBeforeItsLookChangesEndsTheRoutineQuietly) {
  Start();
  engine::GameObject* egg = scene.Object("Eggs");
  Drawn(egg);
  kitchen->StartCoroutine(kitchen->ChangeEggOnHotPlate(egg));
  engine::Destroy(egg);
  EXPECT_TRUE(RunGameSeconds(0.05f));
}

// --- The source item shown again --------------------------------------------------------------

TEST_F(BreakfastSetUpTest, APlateShownAgainSwitchesItsPlaceBackOn) {
  Start();
  PlateItem(0)->SetActive(false);
  Place(0)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  kitchen->EnableItem();
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_TRUE(Place(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(BreakfastSetUpTest, AJuiceCupShownAgainShowsItsShadow) {
  Start();
  Cup(0)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = Cup(0);
  kitchen->EnableItem();
  // The shadow belongs to the dispenser, not to the cup, so it has to be found through the machine
  // the cup stands in.
  EXPECT_TRUE(Shown(Machine(0)->transform()->Find("Shadow")->gameObject()));
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(BreakfastSetUpTest, APastryShownAgainShowsTheShadowOfTheTraysNextPieceCountedByItsPieces) {
  // Four pieces on the tray, three left: the next one handed out is piece 1,
  // the same count the taking goes by.
  Global::set_BreakfastDanishPastryCount(3);
  Start();
  // The piece index is the number of pieces on the tray less the number left: 4 - 3 = 1. Only
  // shadow 1 may show, so an index taken from the count itself, 3, would fail here.
  kitchen->itemSelected = PastryPiece(1);
  kitchen->EnableItem();
  EXPECT_TRUE(Shown(PastryShadow(1)));
  for (int i : {0, 2, 3}) EXPECT_FALSE(Shown(PastryShadow(i))) << i;
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
}

// The taking flag can be set with no item behind it. EnableItem must then clear the flag without
// touching an item or playing the pick sound.
TEST_F(BreakfastSetUpTest, WithNothingHeldEnableItemOnlyEndsTheTaking) {
  Start();
  kitchen->isItemSelected = true;
  kitchen->EnableItem();
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK1));
}

// --- Dish checks ------------------------------------------------------------------------------

struct TableTopCase {
  const char* what;
  std::vector<int> dishes;  // per place, -1 empty
  bool different;
  bool all;
};

class TableTopTest : public BreakfastKitchenTest, public kitchenkit::WithCase<TableTopCase> {};

// The two checks differ on repeated dishes. Five full plates with 246 twice pass the "all on
// plates" check but fail the "different dishes" one, and a single empty place fails both.
KITCHEN_TEST_P(TableTopTest, TheTableTopAndLevelEndChecksReadEveryPlate) {
  Start();
  for (int i = 0; i < kPlaces; ++i)
    if (GetParam().dishes[i] != -1) DishOnPlate(i, GetParam().dishes[i]);
  EXPECT_EQ(kitchen->CheckTableTopForDifferentDishes(), GetParam().different);
  EXPECT_EQ(kitchen->CheckForAllPastaOnPlates(), GetParam().all);
}

KITCHEN_CASES(Plates, TableTopTest,
              kitchenkit::Cases(TableTopCase{"AllDifferent", {245, 246, 247, 250, 264}, true, true},
                                TableTopCase{"OneEmpty", {245, 246, -1, 250, 264}, false, false},
                                TableTopCase{"TwoTheSame", {245, 246, 246, 250, 264}, false, true}),
              [](const testing::TestParamInfo<TableTopCase>& p) { return std::string(p.param.what); });

// Where the one piece of leftover food is put. The two pan values differ only in whether the pan
// around the piece is shown.
enum class Left { Nothing, Plate, Juice, HiddenPanPiece, ShownPanPiece, HotPlateItem };

struct RemainCase {
  const char* what;
  Left left;
  bool remains;
};

class DishRemainsTest : public BreakfastKitchenTest, public kitchenkit::WithCase<RemainCase> {};

KITCHEN_TEST_P(DishRemainsTest, FoodLeftAnywhereIsFoundAtTheLevelsEnd) {
  Start();
  // The scene's pan pieces are hidden first, so that only the food placed by the case can be
  // found. The juice entry likewise starts with id -1, which counts as no juice.
  for (int i = 0; i < 12; ++i) PanPiece(i)->SetActive(false);
  engine::GameObject* juice = scene.Object("JuiceLeft");
  juice->AddComponent<ProductDetails>()->ID = -1;
  kitchen->smoothiesForCheckMission.push_back(juice);
  switch (GetParam().left) {
    case Left::Nothing:
      break;
    case Left::Plate:
      DishOnPlate(2, 247);
      break;
    case Left::Juice:
      juice->GetComponent<ProductDetails>()->ID = K::kOrangeJuiceId;
      break;
    // The piece itself is active but its pan is not. The level-end check has to look at the pan
    // too, or a leftover in a closed pan would count as food.
    case Left::HiddenPanPiece:
      Pan(9)->SetActive(false);
      PanPiece(9)->SetActive(true);
      break;
    case Left::ShownPanPiece:
      Pan(1)->SetActive(true);
      PanPiece(1)->SetActive(true);
      break;
    case Left::HotPlateItem:
      Storage(2)->transform()->GetChild(0)->GetComponent<IngredientDetails>()->ID = K::kBaconId;
      break;
  }
  EXPECT_EQ(kitchen->CheckForDishRemainAtLevelEnd(), GetParam().remains);
}

KITCHEN_CASES(Where, DishRemainsTest,
              kitchenkit::Cases(RemainCase{"Nothing", Left::Nothing, false}, RemainCase{"APlate", Left::Plate, true},
                                RemainCase{"AJuice", Left::Juice, true},
                                RemainCase{"APieceInAPanOutOfUse", Left::HiddenPanPiece, false},
                                RemainCase{"APieceInAPanInUse", Left::ShownPanPiece, true},
                                RemainCase{"AnItemOnTheHotPlate", Left::HotPlateItem, true}),
              [](const testing::TestParamInfo<RemainCase>& p) { return std::string(p.param.what); });

// --- The reset after a level ------------------------------------------------------------------

TEST_F(BreakfastSetUpTest, ResetProgressEmptiesThePlatesThePansTheHandAndTheOrders) {
  Global::set_PancakeUnlocked(1);
  Start();
  DishOnPlate(0, 250);
  PlateRecord(0)->spriteName = "0,1,";
  PlateRecord(0)->ingredientContains = std::vector<int>{51, 52};
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
  Pan(2)->SetActive(true);
  engine::Ref<engine::GameObject> copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({1.3f, 1.3f, 1});
  kitchen->selectedObject = copy;
  // These hold the item's scale from before it was enlarged. The reset must put 1.0 back in place
  // of 1.3 and then zero the stored values, ready for the next pick.
  kitchen->scaleX = 1.0f;
  kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  kitchenkit::Guest g = Order(0, {250});
  kitchen->appetizerPlates[0]->transform()->GetChild(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(
      Sprite("pancake"));
  Machine(0)->SetActive(true);

  kitchen->ResetProgress();
  // Read before the next frame, because the reset also destroys this copy and its transform may be
  // gone after Step().
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1.0f) << "its scale back before it goes";
  Step();

  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    ProductManager* record = PlateRecord(i);
    EXPECT_EQ(record->productID, -1);
    EXPECT_TRUE(record->ingredientIDs.empty());
    EXPECT_EQ(record->spriteName, "");
    EXPECT_FALSE(record->ingredientContains.has_value());
    EXPECT_EQ(record->productPrice, 0);
    EXPECT_EQ(record->XP, 0);
    EXPECT_EQ(SpriteNameOf(PlateItem(i)), "");
    EXPECT_FALSE(Shown(PlateItem(i)));
    EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  }
  for (int pan = 0; pan < 12; ++pan) EXPECT_FALSE(Shown(PanPiece(pan)));
  EXPECT_FALSE(kitchen->selectedObject);
  // The reference turns false once the object is destroyed, and the short circuit then keeps
  // pendingDestroy() from being called on it. Either state proves that the copy is on its way out.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  // Set again so that the next item picked up gets its first-frame size.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0);
  EXPECT_FALSE(Shown(g.figure));
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
  EXPECT_EQ(SpriteNameOf(kitchen->appetizerPlates[0]->transform()->GetChild(1)->gameObject()), "")
      << "the street's own pancakes are cleared, whatever another street unlocked";
  EXPECT_FALSE(Shown(Cup(0)));
}

// --- Life cycle and links ---------------------------------------------------------------------

TEST_F(BreakfastSetUpTest, TheLiveKitchenAnswersTheStreetKitchenAndUnlockLinks) {
  IngredientRow(K::kBakedBeans).unlockLevel = 2;
  Global::levelNumber = 1;
  Global::isTapped = true;
  Start();
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  DishOnPlate(0, 245);
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.ResetProgress();
  EXPECT_EQ(PlateRecord(0)->productID, -1) << "the result screen's reset reaches the kitchen";
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BreakfastKitchenManager), kitchen->dustbin.get());
  // The bin is asked for by kitchen id. With the breakfast kitchen live, another kitchen's id must
  // give null and not the breakfast bin.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::AsianKitchenManager), nullptr);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->danishPastryTray->enabled()) << "a bought refill opens the tray";
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  // Baked beans unlock at level 2 and play is at level 1, so asking for the next level has to open
  // them. This goes through the contract, the way a caller outside the kitchen would ask.
  unlock->CheckForItemUnlocking(Global::levelNumber + 1);
  EXPECT_EQ(Global::BakedBeanUnlocked(), 1);
}

// Play is started through the contract, not on the kitchen directly. The sixth empty check comes 7
// s after the start, so the flag at 7.1 s proves that the call also started the watch.
TEST_F(BreakfastSetUpTest, TheLevelScreensStartOfPlayReachesTheDispensersAndTheWatch) {
  Start();
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  RunGameSeconds(7.1f);
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec) << "the kitchen's own start, with its egg-pan watch";
}

TEST_F(BreakfastSetUpTest, AGoneKitchenTakesItsLinksAndTouchesWithIt) {
  Start();
  DestroyKitchenAndExpectItsLinksGone();
  // The contract can still be asked after the kitchen is destroyed, but it has to answer null and
  // not hand out an object of the old kitchen.
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), nullptr);
}

// A second kitchen must not take over the links while the first one is still there, or callers
// would be sent to a kitchen the player is not using.
TEST_F(BreakfastSetUpTest, ASecondKitchenInTheSceneLeavesTheFirstLive) {
  Start();
  AddSecondKitchenAndExpectTheFirstLive();
}

}  // namespace
}  // namespace breakfasttest
