// The Brazil kitchen's life cycle, unlocking by level, level start by upgrade
// level, the reset and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/brazil/BrazilKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace {

using braziltest::BrazilKitchenTest;
using K = BrazilKitchenManager;
using streetkitchen::ChildAt;

class BrazilSetUpTest : public BrazilKitchenTest {};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(BrazilSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj)) << "the pots' parent shows once the kitchen wakes";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::BrazilKitchen>().fejioadaLevel(), 0);
}

// Off the level screen the kitchen neither unlocks nor lays out anything.
TEST_F(BrazilSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 30;
  Start();
  EXPECT_EQ(Global::BrazilOrangeUnlocked(), 0);
  EXPECT_FALSE(Shown(kitchen->brothChunk));
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
}

// The pick-up scale a new selection gets on its first frame, by its name.
TEST_F(BrazilSetUpTest, ANewSelectionGetsItsPickUpScaleOnItsFirstFrame) {
  Start();
  ExpectPickUpScales({{"CookedFejioada", {2, 2, 2}},
                      {"Item", {2, 2, 2}},
                      {"Item(Clone)", {2, 2, 2}},
                      {"Crumpet", {1.15f, 1.15f, 1}},
                      {"SpecialItem2", {2, 2, 2}},
                      {"Main Beverage", {1, 1, 1}},
                      {"Salsa_0(Clone)", {2, 2, 2}}});
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* item;
  int level;
  int (*saved)();
  int K::*field;
};

const UnlockCase kUnlocks[] = {
    {"orange slices", 2, &Global::BrazilOrangeUnlocked, &K::brazilOrangeUnlocked},
    {"acaraje", 4, &Global::BrazilAcarajeUnlocked, &K::brazilAcarajeUnlocked},
    {"salsa", 6, &Global::BrazilSalsaUnlocked, &K::brazilSalsaUnlocked},
    {"chard", 8, &Global::BrazilChardUnlocked, &K::brazilChardUnlocked},
    {"one-pot shrimp", 10, &Global::BrazilOnePotShrimpUnlocked, &K::brazilOnePotShrimpUnlocked},
    {"papaya cream", 12, &Global::BrazilPapyaCreamUnlocked, &K::brazilPapyaCreamUnlocked},
    {"food warmer", BrazilKitchenTest::kFoodWarmerUnlock, &Global::BrazilFoodWarmerUnlocked,
     &K::brazilFoodWarmerUnlocked},
};

// Each of the seven items: one level short leaves it locked; its own level
// saves the flag, opens it in the kitchen and counts two unlocked items;
// replaying an earlier level keeps it open; nothing else opens with it.
TEST_F(BrazilSetUpTest, EachItemUnlocksAtItsOwnLevelAndCountsTwoItems) {
  Start();
  int counted = 0;
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    kitchen->CheckForItemUnlocking(c.level - 1);
    EXPECT_EQ(c.saved(), 0);
    EXPECT_EQ(kitchen->*c.field, 0);
    kitchen->CheckForItemUnlocking(c.level);
    counted += 2;
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(kitchen->*c.field, 1);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), counted);
    for (const UnlockCase& later : kUnlocks)
      if (later.level > c.level) {
        EXPECT_EQ(later.saved(), 0) << later.item << " opened too early";
      }
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(c.saved(), 1) << "a replayed earlier level keeps it";
    EXPECT_EQ(kitchen->*c.field, 1);
  }
}

// An item is counted once, when it is first reached: every later level start
// (each a new kitchen whose copies of the flags start at 0) counts nothing
// again, and the result screen's check for the next level neither.
TEST_F(BrazilSetUpTest, AnItemAlreadyUnlockedIsNotCountedAgainAtTheNextLevelStart) {
  Global::levelNumber = 5;
  Start();
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 4) << "orange slices and acaraje";
  kitchen->CheckForItemUnlocking(6);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 6) << "the result screen's check adds the salsa";
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step();

  Global::levelNumber = 7;
  Start();
  EXPECT_EQ(kitchen->brazilSalsaUnlocked, 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 6) << "nothing counted twice";
}

// A catalogue without the row keeps the item locked rather than opening it
// at the first level.
TEST_F(BrazilSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  upgrades->ingredients.erase({kStreet, K::kChardEntry});
  Start();
  kitchen->CheckForItemUnlocking(99);
  EXPECT_EQ(Global::BrazilChardUnlocked(), 0);
  EXPECT_EQ(Global::BrazilSalsaUnlocked(), 1);
}

// Super-chef levels read the reference level whatever level is passed, save
// and count nothing, and put the papaya-cream tray away.
TEST_F(BrazilSetUpTest, SuperChefUnlocksByTheReferenceLevelWithoutSaving) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 9;
  Global::set_BrazilPapayaCreamCount(3);
  Global::levelNumber = 1;
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.saved(), 0) << "no saved flag changes";
    EXPECT_EQ(kitchen->*c.field, c.level <= 9 ? 1 : 0);
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_FALSE(Shown(engine::ParentOf(papaya->gameObject()))) << "the papaya-cream tray is put away";

  kitchen->CheckForItemUnlocking(40);
  EXPECT_EQ(kitchen->brazilPapyaCreamUnlocked, 0) << "still the reference level";
}

// The papaya-cream tray takes touches only with the cream unlocked and on
// the tray; an empty tray shows its refill button at the level start.
TEST_F(BrazilSetUpTest, ThePapayaTrayOpensOnlyWithTheCreamUnlockedAndInStock) {
  struct Case {
    int unlocked;
    int count;
    bool open;
  } cases[] = {{1, 3, true}, {1, 0, false}, {0, 3, false}};
  Global::set_BrazilPapayaCreamCount(0);
  Start();
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem)) << "no papaya cream left";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << "/" << c.count);
    Global::set_BrazilPapyaCreamUnlocked(c.unlocked);
    Global::set_BrazilPapayaCreamCount(c.count);
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(kitchen->papyaCreamTray->enabled(), c.open);
  }
}

// A new player below every unlock level: the deep fryer and the induction
// pan are put away, the warmer slots and topping bins keep what the scene
// gives them, and the broth, beans and pork bins are out.
TEST_F(BrazilSetUpTest, ANewPlayerGetsOnlyTheFeijoadaBins) {
  Global::levelNumber = 1;
  Start();
  EXPECT_FALSE(Shown(kitchen->deepFryer));
  EXPECT_FALSE(kitchen->deepFryer->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->deepFryer->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(Shown(kitchen->onePotShrimpPan));
  EXPECT_FALSE(Shown(Storage(0)));
  for (const auto* bin : {&kitchen->chardChunk, &kitchen->orangesChunk, &kitchen->salsaChunk})
    EXPECT_FALSE(Shown(*bin));
  for (const auto* bin : {&kitchen->brothChunk, &kitchen->beansChunk, &kitchen->porkChunk}) EXPECT_TRUE(Shown(*bin));
  EXPECT_FALSE(Shown(kitchen->vatapaChunk[0]));
  EXPECT_FALSE(Shown(kitchen->AcarajePlates[0]));
}

// --- Level start ------------------------------------------------------------------------------

// The stations in use follow the catalogue's capacities at the levels
// played, and their pictures those levels (3 in super-chef levels); the prep
// slots, the bins' pictures and a plate's base price keep the levels bought.
struct LayoutCase {
  const char* name;
  int level;
  bool superChef;
  int places;     // plate places in use (tabletop)
  int pots;       // pots on the stove
  int prepSlots;  // prep slots open (bought prep table)
  int acaraje;    // fryer plates
  int warmer;     // warmer slots
  int dispensers;
  int pictureLevel;  // appliances' pictures
  int binLevel;      // the bins' pictures
  int platePrice;
};

const LayoutCase kLayouts[] = {
    {"level0", 0, false, 2, 2, 2, 2, 2, 1, 0, 0, 5},
    {"level1", 1, false, 3, 2, 2, 2, 2, 2, 1, 1, 6},
    {"level2", 2, false, 4, 3, 3, 3, 3, 2, 2, 2, 7},
    {"superChefAtLevel0", 0, true, 4, 3, 2, 3, 3, 2, 3, 0, 5},
    {"superChefAtLevel1", 1, true, 4, 3, 2, 3, 3, 2, 3, 1, 6},
};

class BrazilLayoutTest : public BrazilSetUpTest, public kitchenkit::WithCase<LayoutCase> {};

KITCHEN_TEST_P(BrazilLayoutTest, StationsInUseAndTheirPicturesFollowTheUpgradeLevels) {
  const LayoutCase& c = GetParam();
  for (auto& [key, row] : upgrades->appliances) row.upgradeLevel = c.level;
  for (auto& [key, row] : upgrades->ingredients) row.upgradeLevel = c.level;
  for (auto& [key, row] : upgrades->products) row.upgradeLevel = c.level;
  Global::isSuperChefGameMode = c.superChef;
  Global::referenceLevelForSuperChef = 40;
  Global::levelNumber = 40;
  UnlockEverything();
  Start();
  const std::string picture = "_" + std::to_string(c.pictureLevel);
  const std::string bin = "_" + std::to_string(c.binLevel);

  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    const bool inUse = i < c.places;
    EXPECT_EQ(Shown(PlateItem(i)), inUse);
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !inUse) << "a place not in use keeps its cover";
    if (inUse) {
      EXPECT_EQ(SpriteNameOf(PlateItem(i)), "plate" + picture);
      EXPECT_TRUE(PlateRecord(i)->canPutIngredients);
      EXPECT_EQ(PlateRecord(i)->productPrice, c.platePrice);
    }
  }
  for (int i = 0; i < kPots; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PanDetails(i)->isUnlocked, i < c.pots);
    if (i < c.pots) {
      EXPECT_EQ(SpriteNameOf(Pan(i)), "prepPan" + picture);
      EXPECT_EQ(SpriteNameOf(Pot(i)), "prepPan" + picture);
      EXPECT_EQ(Shown(Pan(i)->transform()->GetChild(1)->gameObject()), i == 0) << "only the first pot's flame";
    }
  }
  for (int i = 0; i < kPrepPans; ++i) EXPECT_EQ(Shown(kitchen->prepPanLock[static_cast<size_t>(i)]), i >= c.prepSlots);
  for (int i = 0; i < kAcarajePlates; ++i) {
    EXPECT_EQ(Shown(kitchen->AcarajePlates[static_cast<size_t>(i)]), i < c.acaraje);
    EXPECT_EQ(Shown(kitchen->AcarajePlatesLock[static_cast<size_t>(i)]), i >= c.acaraje);
  }
  for (int i = 0; i < kWarmerSlots; ++i) {
    EXPECT_EQ(Shown(Storage(i)), i < c.warmer);
    if (i < c.warmer) {
      EXPECT_EQ(SpriteNameOf(Storage(i)), "warmer" + picture);
    }
  }
  for (int i = 0; i < kDispensers; ++i) EXPECT_EQ(Shown(Machine(i)), i < c.dispensers);
  EXPECT_EQ(kitchen->stove->sprite()->name(), "stove" + picture);
  for (int level = 0; level < 4; ++level)
    EXPECT_EQ(Shown(kitchen->vatapaChunk[static_cast<size_t>(level)]), level == c.pictureLevel);
  EXPECT_EQ(SpriteNameOf(kitchen->brothChunk.get()), "brothBin" + bin);
  EXPECT_EQ(SpriteNameOf(kitchen->beansChunk.get()), "beansBin" + bin);
  EXPECT_EQ(SpriteNameOf(kitchen->porkChunk.get()), "porkBin" + bin);
  EXPECT_EQ(SpriteNameOf(kitchen->chardChunk.get()), "chardBin" + bin);
  EXPECT_EQ(SpriteNameOf(ChildAt(kitchen->chardChunk.get(), 0)), "chardOnPlate" + bin);
  EXPECT_EQ(SpriteNameOf(kitchen->orangesChunk.get()), "orangesBin" + bin);
  EXPECT_EQ(SpriteNameOf(ChildAt(kitchen->orangesChunk.get(), 0)), "orangesOnPlate" + bin);
  EXPECT_EQ(SpriteNameOf(kitchen->salsaChunk.get()), "salsaBin" + bin);
  EXPECT_EQ(SpriteNameOf(ChildAt(kitchen->salsaChunk.get(), 0)), "salsaOnPlate" + bin);
  EXPECT_TRUE(Shown(kitchen->deepFryer));
  EXPECT_TRUE(Shown(kitchen->onePotShrimpPan));
  EXPECT_EQ(kitchen->fejioadaLevel, c.pictureLevel);
  EXPECT_EQ(Shown(engine::ParentOf(papaya->gameObject())), !c.superChef);
}

KITCHEN_CASES(Upgrade, BrazilLayoutTest, kitchenkit::CasesIn(kLayouts),
              [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// The feijoada is drawn at the highest level of its broth, beans and pork;
// the pans and the callouts read that level through the kitchen's contract.
TEST_F(BrazilSetUpTest, TheFeijoadaLevelIsTheHighestOfItsThreeIngredients) {
  struct Case {
    int broth, beans, pork, level;
  } cases[] = {{1, 3, 2, 3}, {0, 0, 0, 0}, {2, 0, 1, 2}, {0, 1, 0, 1}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.broth << c.beans << c.pork);
    IngredientRow(K::kBrothEntry).upgradeLevel = c.broth;
    IngredientRow(K::kBeansEntry).upgradeLevel = c.beans;
    IngredientRow(K::kPorkEntry).upgradeLevel = c.pork;
    kitchen->StartGameplay();
    EXPECT_EQ(kitchen->fejioadaLevel, c.level);
    EXPECT_EQ(contracts::Get<contracts::BrazilKitchen>().fejioadaLevel(), c.level);
  }
  EXPECT_EQ(K::GetMaxValue(-1, 7, 2), 7);
}

// Every topping already on a plate is drawn at its level: oranges, salsa
// and chard by their own, the feijoada at the feijoada level, the acaraje
// by the vatapa's.
TEST_F(BrazilSetUpTest, ToppingsOnThePlatesAreDrawnAtTheirLevels) {
  IngredientRow(K::kOrangesEntry).upgradeLevel = 1;
  IngredientRow(K::kSalsaEntry).upgradeLevel = 2;
  IngredientRow(K::kChardEntry).upgradeLevel = 3;
  IngredientRow(K::kVatapaEntry).upgradeLevel = 2;
  IngredientRow(K::kBeansEntry).upgradeLevel = 1;
  Start();
  EXPECT_EQ(SpriteNameOf(Layer(3, "Oranges")), "orangesOnPlate_1");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Salsa")), "salsaOnPlate_2");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Chard")), "chardOnPlate_3");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Feijoada")), "feijoadaOnPlate_1");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Acaraje")), "acarajeOnPlate_2");
}

class BrazilHoldHeightTest : public BrazilSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(BrazilHoldHeightTest, TheCarriedItemFloatsByTheScreensHeight) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

std::vector<kitchenkit::HoldHeightCase> BrazilHoldHeights() {
  std::vector<kitchenkit::HoldHeightCase> cases = kitchenkit::HoldHeightCases();
  cases.push_back({true, 1536, 2048, 71.0f});
  return cases;
}

KITCHEN_CASES(Device, BrazilHoldHeightTest, kitchenkit::CasesIn(BrazilHoldHeights()));

// A damaged save's level outside 0 to 3 is read as the nearest level, with
// a warning, instead of reading past the station tables.
TEST_F(BrazilSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearest) {
  UnlockEverything();
  ApplianceRow(K::kPlatesEntry).upgradeLevel = 9;
  ApplianceRow(K::kStoveEntry).upgradeLevel = -4;
  IngredientRow(K::kBrothEntry).upgradeLevel = 12;
  IngredientRow(K::kVatapaEntry).upgradeLevel = 5;
  Start();
  EXPECT_EQ(SpriteNameOf(PlateItem(0)), "plate_3");
  EXPECT_EQ(kitchen->stove->sprite()->name(), "stove_0");
  EXPECT_EQ(SpriteNameOf(kitchen->brothChunk.get()), "brothBin_3");
  EXPECT_EQ(kitchen->fejioadaLevel, 3);
  EXPECT_TRUE(Shown(kitchen->vatapaChunk[3]));
  EXPECT_TRUE(log->Contains("is outside 0 to 3"));
}

// --- Drinks and particles ---------------------------------------------------------------------

// Every shown lemonade dispenser starts its drink once the goals were shown;
// a hidden one stays idle.
TEST_F(BrazilSetUpTest, TheShownDispensersStartTheirLemonade) {
  Start();
  ASSERT_TRUE(Shown(Machine(0)));
  ASSERT_FALSE(Shown(Machine(1)));
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  EXPECT_EQ(drinks->productDetails[0]->ID, -1) << "the cup is emptied for its lemonade";
  EXPECT_EQ(drinks->productDetails[1]->ID, K::kLemonadeId) << "a hidden dispenser stays idle";
}

// The lemonade is no hot drink: no steam shows over it, and the reset of the
// result hand-over hides any.
TEST_F(BrazilSetUpTest, NoSteamShowsOverTheLemonade) {
  Start();
  kitchen->EnablePlateParticle();
  EXPECT_FALSE(Shown(drinks->steamParticle[0]->gameObject()));
  drinks->steamParticle[1]->gameObject()->SetActive(true);
  contracts::Get<contracts::StreetKitchen>().DisableAllParticles();
  EXPECT_FALSE(Shown(drinks->steamParticle[1]->gameObject()));
}

// --- The end of a level -----------------------------------------------------------------------

// The reset empties every plate, puts the customers, pots, shrimp bowls and
// dispensers away, drops the hand and forgets the orders.
TEST_F(BrazilSetUpTest, TheResetEmptiesTheKitchen) {
  UnlockEverything();
  Global::levelNumber = 40;
  Start();
  engine::GameObject* figure = Order(0, {753}).figure;
  PlateRecord(1)->productID = 753;
  PlateRecord(1)->productPrice = 20;
  PlateRecord(1)->ingredientIDs = {K::kFejioadaId, K::kAcarajeVatapaId};
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  Pot(0)->SetActive(true);
  ShrimpBowl(0)->SetActive(true);
  ShrimpBowl(2)->SetActive(true);
  auto* held = scene.Object("Main Beverage(Clone)");
  held->transform()->set_localScale({1.5f, 1.5f, 1});
  kitchen->selectedObject = held;
  kitchen->scaleX = kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  K::selectedSlab = 2;

  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_EQ(PlateRecord(1)->productPrice, 0);
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "");
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(Shown(figure));
  EXPECT_FALSE(Shown(Pot(0)));
  EXPECT_FALSE(PanDetails(0)->isUnlocked);
  EXPECT_FALSE(Shown(ShrimpBowl(0)));
  EXPECT_TRUE(Shown(ShrimpBowl(2))) << "only the bowls the cooker uses";
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(held->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// --- Links to other features ------------------------------------------------------------------

// The level screen, the customers, the trays and the result screen reach it
// as the street's kitchen.
TEST_F(BrazilSetUpTest, TheLevelScreenReachesItAsTheStreetsKitchen) {
  UnlockEverything();
  Start();
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BrazilKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TandoorKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  kitchen->papyaCreamTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->papyaCreamTray->enabled());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  kitchen->itemSelected = Cup(0);
  EXPECT_EQ(street.itemSelected(), Cup(0));

  Global::set_BrazilChardUnlocked(0);
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(8);
  EXPECT_EQ(Global::BrazilChardUnlocked(), 1) << "the result screen records the next level's unlocks";
}

// The customers reset the callouts of the Brazil kitchen only by its own id.
TEST_F(BrazilSetUpTest, TheCustomersResetItsCalloutsByItsOwnId) {
  Start();
  kitchenkit::Guest g = Order(0, {751});
  engine::Transform* callout = CalloutFor(g, 751)->transform();
  callout->set_localScale({2, 2, 1});
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.ResetCustomerOrderScale(contracts::StreetKitchenId::TacoKitchenManager, 0);
  EXPECT_FLOAT_EQ(callout->localScale().x, 2.0f);
  street.ResetCustomerOrderScale(contracts::StreetKitchenId::BrazilKitchenManager, 0);
  EXPECT_FLOAT_EQ(callout->localScale().x, 0.5f);
}

}  // namespace
