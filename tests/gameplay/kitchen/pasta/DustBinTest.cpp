// The pasta street's dust bin: what a throw costs per kind of item, how the
// station it came from is reset, the discard counter, the pending deduction
// that GameManager settles at its next frame, the burnt-sauce lesson and the
// super-chef like.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pasta/ServeFixture.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace pastatest {
namespace {

// Throws items into the bin and checks coins, counters and the state of the station each item came
// from. A throw is either a full drag with DragServe, from a station to Bin(), or a direct call of
// HandleDustBin after selectedObject has been set by hand. Its effects are read from shared
// statics such as GameManager::coinsLost and the Global counters, and from the recorded calls
// behind Count. The helpers work on the kitchen's own pans, slots and objects, so the tests call
// Open() first. Coins themselves change only in the session tests, where a GameManager settles
// coinsLost at the next Step.
class DustBinTest : public ServeFixture {
 protected:
  engine::Vector3 Bin() const { return kitchen->dustbin->transform()->position(); }

  // A cooked (or burnt) sauce waiting in pan `pan` under the name `name`.
  engine::GameObject* SauceInPan(int pan, const std::string& name, int ingredientId) {
    // The record is switched off but can still be read and written. isEmpty starts as false so
    // that a throw which frees the pan shows up as a change to true.
    auto* details = Pan(pan)->AddComponent<FryingPanDetails>();
    details->set_enabled(false);
    details->isEmpty = false;
    engine::GameObject* content = PanContent(pan);
    content->SetActive(true);
    content->set_name(name);
    // Burnt sauces are passed with ID -1, so for them the ingredient can only be told from the
    // object's name.
    content->AddComponent<IngredientDetails>()->ID = ingredientId;
    return content;
  }

  // A sauce parked in food-warmer slot `slot` (its first child), the slot's
  // collider off as while it holds something.
  engine::GameObject* SauceInWarmer(int slot, const std::string& name, int ingredientId) {
    engine::GameObject* slotObject = kitchen->storage.at(static_cast<size_t>(slot))->gameObject();
    // The kind test later expects this collider to be on again, which proves something only
    // because it is turned off here.
    slotObject->GetComponent<engine::Collider>()->set_enabled(false);
    engine::GameObject* parked = slotObject->transform()->GetChild(0)->gameObject();
    parked->set_name(name);
    parked->AddComponent<engine::BoxCollider>()->set_size({0.8f, 0.6f, 1.0f});
    parked->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
    auto* details = parked->AddComponent<IngredientDetails>();
    details->ID = ingredientId;
    // This price is a decoy: the warmer case expects 23 from the ingredient row, not 7. It also
    // makes the reset to 0 visible.
    details->price = 7;
    Drawn(parked, "parkedSauce");
    return parked;
  }

  // A topping copy in the hand, as the touch down makes it.
  engine::GameObject* HoldTopping(const std::string& name, int ingredientId) {
    // The copy is created at the bin and put straight into selectedObject, so HandleDustBin can be
    // called without any touch or drag before it.
    auto* copy = scene.Object(name, Bin());
    copy->AddComponent<IngredientDetails>()->ID = ingredientId;
    Drawn(copy, "topping");
    kitchen->selectedObject = copy;
    kitchen->scaleX = 1;
    kitchen->scaleY = 1;
    return copy;
  }
};

// --- What each kind costs and which station it frees -----------------------------------------

class DustBinKindTest;

struct BinCase {
  // Doubles as the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  // Builds the item at its station; returns where to touch it.
  std::function<engine::Vector3(DustBinKindTest&)> station;
  // The expected coinsLost after one throw, and also the number shown after the minus sign on the
  // deduction label.
  int cost;
  // Runs after the checks common to all kinds and looks only at the place the item was taken from.
  std::function<void(DustBinKindTest&)> stationReset;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as raw bytes, since the struct has no stream operator.
void PrintTo(const BinCase& c, std::ostream* out) { *out << c.name; }

class DustBinKindTest : public DustBinTest, public kitchenkit::WithCase<BinCase> {
 public:
  // A member of the fixture, so that the lambdas inside may use the protected helpers through a
  // DustBinKindTest reference. It is public because the case list is instantiated at namespace
  // scope.
  static std::vector<BinCase> Cases();
};

std::vector<BinCase> DustBinKindTest::Cases() {
  using T = DustBinKindTest;
  // The table is built without a running fixture. All work on the scene therefore stays inside the
  // lambdas, which receive the live test as `t`.
  return {
      {"CookedRedSauceFromAPan",
       [](T& t) {
         // The name reads the red sauce's level; the price its stored level.
         t.IngredientRow(1).upgradeLevel = 1;
         // Four different prices make the cost tell which level was used: stored level 1 picks
         // price[1], which is 12.
         t.IngredientRow(1).price = {11, 12, 13, 14};
         return t.SauceInPan(0, "Ingredient1_Cooked1", 1)->transform()->position();
       },
       12,
       [](T& t) {
         EXPECT_TRUE(t.Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
         // The drag carries the pan's own sauce object, not a copy. It must be hidden and moved
         // back instead of destroyed, or the pan would have nothing to show for its next sauce.
         EXPECT_FALSE(t.PanContent(0)->activeSelf());
         EXPECT_FLOAT_EQ(t.PanContent(0)->transform()->position().x, t.Pan(0)->transform()->position().x)
             << "the sauce object goes back to its pan";
       }},
      {"BurntRedSauceFromAPan",
       [](T& t) {
         // With ID -1 on the sauce, a cost of 11 can only come from row 1 through the
         // "Ingredient1" in the name. No stored level is set here, and price[0] applies.
         t.IngredientRow(1).price = {11, 12, 13, 14};
         return t.SauceInPan(1, "Ingredient1_Burn0", -1)->transform()->position();
       },
       11, [](T& t) { EXPECT_TRUE(t.Pan(1)->GetComponent<FryingPanDetails>()->isEmpty); }},
      {"WhiteSauceFromTheFoodWarmer",
       [](T& t) {
         t.IngredientRow(5).upgradeLevel = 2;
         // Stored level 2 picks price[2], which is 23. The 7 written on the parked sauce plays no
         // part.
         t.IngredientRow(5).price = {21, 22, 23, 24};
         return t.SauceInWarmer(0, "Ingredient5_Cooked2_0", 5)->transform()->position();
       },
       23,
       [](T& t) {
         engine::GameObject* slot = t.kitchen->storage[0]->gameObject();
         // The parked child outlives the throw. It is wiped in place, with its name, ID, price,
         // sprite and active flag all put back, so the slot can use the same object again.
         engine::GameObject* parked = slot->transform()->GetChild(0)->gameObject();
         EXPECT_TRUE(slot->GetComponent<engine::Collider>()->enabled()) << "the slot takes a sauce again";
         EXPECT_EQ(parked->name(), "Cooked Ingredients");
         EXPECT_EQ(parked->GetComponent<IngredientDetails>()->ID, -1);
         EXPECT_EQ(parked->GetComponent<IngredientDetails>()->price, 0);
         EXPECT_FALSE(parked->activeSelf());
         EXPECT_EQ(SpriteOf(parked), nullptr);
       }},
      {"CheeseTopping",
       [](T& t) {
         // The cost is price[0]. The touch lifts a copy of the topping, which is why the piece on
         // the tray is still active afterwards.
         t.IngredientRow(2).price = {5, 6, 7, 8};
         engine::GameObject* piece = t.kitchen->sandwichCheeseChunk[0].obj[0].get();
         EXPECT_TRUE(piece->activeInHierarchy()) << "cheese is unlocked at level 0";
         return piece->transform()->position();
       },
       5,
       [](T& t) { EXPECT_TRUE(t.kitchen->sandwichCheeseChunk[0].obj[0]->activeSelf()) << "the tray's piece stays"; }},
      {"Coffee", [](T& t) { return t.Coffee(6, 2)->transform()->position(); }, 6,
       [](T& t) {
         // ID -1 marks the dispenser's record as holding no finished drink.
         EXPECT_EQ(t.drinks->productDetails[0]->ID, -1) << "the dispenser fills again";
         EXPECT_TRUE(t.drinks->colaTransform[0]->activeSelf());
       }},
      {"GarlicBread", [](T& t) { return t.GarlicBread(9, 2)->transform()->position(); }, 9,
       [](T& t) {
         // The bin frees the bread machine through the same reset that follows a right delivery,
         // so the recorded call carries the delivery's name.
         EXPECT_EQ(t.calls.Count("Appetizer.ResetAfterRightDelivery:GarlicBreadMachine"), 1);
         engine::GameObject* portion = t.links->machines[t.breadMachine][0];
         EXPECT_FALSE(portion->activeSelf());
         EXPECT_TRUE(portion->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());
       }},
      {"CheeseCake",
       [](T& t) {
         // The stock starts at 3, so one thrown piece must leave the 2 checked below.
         engine::GameObject* trayObject = t.CheeseCakeTray(3);
         t.Step();
         return trayObject->transform()->position();
       },
       5, [](T&) { EXPECT_EQ(Global::SI_2_Count(), 2) << "a thrown piece leaves the stock like a served one"; }},
      {"PlateDish",
       [](T& t) {
         t.Dish(0, 0, 20, 3);
         return t.PlateObject(0)->transform()->position();
       },
       20,
       [](T& t) {
         EXPECT_EQ(t.PlateRecord(0)->productID, -1);
         EXPECT_TRUE(t.PlateObject(0)->GetComponent<PlateDetails>()->isEmpty);
         // The dish object stays active and only its renderer goes off. An emptied plate is
         // therefore recognised by productID -1 and isEmpty, not by activeSelf.
         EXPECT_TRUE(t.PlateItem(0)->activeSelf());
         EXPECT_FALSE(t.PlateItem(0)->GetComponent<engine::SpriteRenderer>()->enabled());
         EXPECT_TRUE(t.PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled());
       }},
  };
}

// Runs the whole path for one kind: build the item at its station, drag it to the bin, check what
// all throws share, then check the station. The order matters at the start, because the station
// needs the opened kitchen, and sounds are cleared after it so that the dump sound can only come
// from the drag.
KITCHEN_TEST_P(DustBinKindTest, CostsItsValueAndFreesItsStation) {
  const BinCase& c = GetParam();
  Open();
  const engine::Vector3 from = c.station(*this);
  sound.Clear();

  DragServe(from, Bin());

  EXPECT_EQ(GameManager::coinsLost, c.cost);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.cost));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  // No coin collected yet in this level.
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  // Check 7 belongs to a throw made with no coins collected; with coins in hand it is not called.
  // Check 29 runs even when the hand is empty.
  EXPECT_EQ(Count("GP.Check:7"), 1);
  EXPECT_EQ(Count("GP.Check:29"), 1);
  EXPECT_EQ(Count("Custom.Check:29"), 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // A throw must leave the hand as if nothing had been picked up. A leftover selection or
  // wrongDelivery flag would carry over into the next touch.
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_TRUE(kitchen->doScale);
  c.stationReset(*this);
}

KITCHEN_CASES(Kinds, DustBinKindTest, kitchenkit::CasesIn(DustBinKindTest::Cases()),
              [](const testing::TestParamInfo<BinCase>& p) { return p.param.name; });

TEST_F(DustBinTest, ABruschettaPieceLeavesItsTray) {
  Open();
  Global::set_SI_1_Count(3);
  auto* trayObject = scene.Object("BruschettaTray");
  auto* piece = scene.Object("SpecialItem1", {}, trayObject);
  Drawn(piece, "bruschetta");
  // The hand holds a copy while itemSelected points at the tray's piece, whose renderer is off.
  // The throw must turn the renderer on again and deactivate the object instead, so that
  // activating the piece later is enough to show it.
  piece->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  auto* bruschetta = trayObject->AddComponent<SpecialItem1>();
  bruschetta->selectedPeace = piece;
  auto* copy = scene.Object("SpecialItem1", Bin());
  copy->AddComponent<ProductDetails>()->price = 8;
  kitchen->selectedObject = copy;
  kitchen->itemSelected = piece;
  kitchen->isItemSelected = true;

  kitchen->HandleDustBin();

  // The cost is the price on the copy in the hand, while the stock falls from 3 to 2.
  EXPECT_EQ(GameManager::coinsLost, 8);
  EXPECT_EQ(Global::SI_1_Count(), 2);
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_TRUE(piece->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
}

// --- What every throw does, or does not --------------------------------------------------------

TEST_F(DustBinTest, AnEmptyHandOnlyChecksTheAchievements) {
  Open();
  sound.Clear();
  // Nothing is selected, so the call must get through a null selectedObject. It still checks
  // achievement 29, but makes no sound and counts no throw.
  kitchen->HandleDustBin();
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(Count("GP.Check:29"), 1);
  EXPECT_EQ(Count("Custom.Check:29"), 1);
  EXPECT_EQ(Count("GP.Check:7"), 0);
}

TEST_F(DustBinTest, AnItemOfNoKnownKindStaysInTheHand) {
  Open();
  auto* held = scene.Object("Mystery", Bin());
  kitchen->selectedObject = held;
  sound.Clear();
  kitchen->HandleDustBin();
  EXPECT_TRUE(kitchen->selectedObject == held);
  // Destroying an object may only mark it until later, so being alive is not enough; the pending
  // flag has to be clear too.
  EXPECT_TRUE(engine::IsAlive(held) && !held->pendingDestroy());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  // The sound does not depend on the item being accepted: it plays here although nothing is
  // charged, counted or removed.
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(DustBinTest, WithCoinsCollectedAThrowIsNoZeroEarningsDump) {
  Open();
  // Five coins are enough to rule out the zero-earnings dump. The throw itself is still counted.
  LevelEarnings::OfThisRun().SetOutright(5);
  HoldTopping("Ingredient2_0", 2);
  kitchen->HandleDustBin();
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(Count("GP.Check:7"), 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
}

TEST_F(DustBinTest, SuperChefLevelsPriceAtTheStoredLevelAndNameAtLevelThree) {
  Global::isSuperChefGameMode = true;
  IngredientRow(1).upgradeLevel = 1;
  IngredientRow(1).price = {11, 12, 13, 14};
  Open();
  // The name ends in level 3, whose price would be 14. The expected 12 is price[1], so the stored
  // level sets the cost even in this mode.
  engine::GameObject* sauce = SauceInPan(0, "Ingredient1_Burn3", -1);
  DragServe(sauce->transform()->position(), Bin());
  EXPECT_EQ(GameManager::coinsLost, 12);
}

// --- The deduction, settled by GameManager at its next frame -----------------------------------------

class DustBinSessionTest : public DustBinTest {
 protected:
  // The GameManager must exist before Open() so that both start in one frame. Coins and time are
  // set afterwards, so nothing done during that start can overwrite them.
  void StartSession(int coins) {
    session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Open();  // the session's Start runs in the same first frame
    LevelEarnings::OfThisRun().SetOutright(coins);
    session->timeRemaining = 60.0f;
  }
  GameManager* session = nullptr;
};

TEST_F(DustBinSessionTest, TwoThrowsBeforeTheNextFrameAreBothDeducted) {
  IngredientRow(2).price = {5, 6, 7, 8};
  IngredientRow(3).price = {9, 9, 9, 9};
  StartSession(30);

  HoldTopping("Ingredient2_0", 2);
  kitchen->HandleDustBin();
  HoldTopping("Ingredient3_0", 3);
  kitchen->HandleDustBin();
  // coinsLost adds up over throws, 5 + 9 = 14, while the label is overwritten each time.
  EXPECT_EQ(GameManager::coinsLost, 14);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-9") << "the label shows the last throw";

  Step();
  // One frame settles the whole sum, 30 - 14 = 16, and clears coinsLost so that the next frame
  // does not deduct it again.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 16);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
}

TEST_F(DustBinSessionTest, ADeductionAboveTheCoinsLeavesZeroNotLess) {
  IngredientRow(2).price = {12, 12, 12, 12};
  StartSession(10);
  Global::tipEarnedInCurrentLevel = 4;
  HoldTopping("Ingredient2_0", 2);
  kitchen->HandleDustBin();
  Step();
  // 10 - 12 would be -2, so the coins stop at 0. The tips of 4 earned in the level are wiped along
  // with them.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
}

TEST_F(DustBinSessionTest, ABadNegativePriceDeductsNothing) {
  IngredientRow(2).price = {-5, -5, -5, -5};
  StartSession(10);
  HoldTopping("Ingredient2_0", 2);
  kitchen->HandleDustBin();
  // Taken as it stands, a price of -5 would turn the deduction into a gain and leave 15 coins.
  // coinsLost stays 0 instead, and the 10 coins are untouched.
  EXPECT_EQ(GameManager::coinsLost, 0);
  Step();
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 10);
}

// --- The auto-cooker --------------------------------------------------------------------------------------------

struct AutoCookerCase {
  std::string name;
  // The sauce object's name, which is the only thing that differs between the cooked and the burnt
  // setup.
  std::string sauce;
  bool restarts;
};

void PrintTo(const AutoCookerCase& c, std::ostream* out) { *out << c.name; }

class DustBinAutoCookerTest : public DustBinTest, public kitchenkit::WithCase<AutoCookerCase> {};

KITCHEN_TEST_P(DustBinAutoCookerTest, OnlyACookedSauceRestartsItsPan) {
  const AutoCookerCase& c = GetParam();
  Global::set_isAutoCookerEnabledForPasta(true);
  Open();
  auto* cookerObject = scene.Object("AutoCooker", {-2.0f, 0.0f, 0});
  auto* cooker = cookerObject->AddComponent<AutoCookerManager>();
  // The sauce hangs below the pan and the pan below the cooker, and the cooker also refers to the
  // pan directly. The thrown sauce can thus be matched to the machine that made it.
  auto* pan = scene.Object("WhiteSaucePan", {-2.0f, 0.0f, 0}, cookerObject);
  cooker->autoCookerPan.whiteSaucePan = pan;
  auto* sauce = scene.Touchable(c.sauce, {-2.0f, 0.0f, 0}, pan, nullptr, {0.8f, 0.6f, 1.0f});
  // Both cases carry ID 5, so the ID cannot tell cooked from burnt here.
  sauce->AddComponent<IngredientDetails>()->ID = 5;
  Drawn(sauce, "whiteSauce");

  DragServe(sauce->transform()->position(), Bin());

  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  if (c.restarts) {
    EXPECT_EQ(sauce->name(), "Cooking Ingredient") << "the pan starts its next sauce";
  } else {
    EXPECT_EQ(sauce->name(), c.sauce) << "a burnt sauce leaves the auto-cooker alone";
  }
}

KITCHEN_CASES(Sauces, DustBinAutoCookerTest,
              kitchenkit::Cases(AutoCookerCase{"Cooked", "Ingredient5_Cooked0_0", true},
                                AutoCookerCase{"Burnt", "Ingredient5_Burn0_0", false}),
              [](const testing::TestParamInfo<AutoCookerCase>& p) { return p.param.name; });

// --- The burnt-sauce lesson and the super-chef like ---------------------------------------------------------------

TEST_F(DustBinTest, ThrowingTheBurntSauceEndsItsLessonAndGivesTheClockItsTime) {
  Open();
  // Lets the clock run past timeBefore, so that the lesson has lasted a positive time when it
  // ends.
  RunGameSeconds(10.0f);
  handler->startTime = 1.0f;
  onBoarding->playing = true;
  onBoarding->burnedPasta = true;
  onBoarding->timerDisabled = true;
  onBoarding->timeBefore = 4.0f;
  engine::GameObject* sauce = SauceInPan(0, "Ingredient1_Burn0", -1);
  const float before = engine::Time::time();
  kitchen->selectedObject = sauce;
  kitchen->scaleX = kitchen->scaleY = 1;

  kitchen->HandleDustBin();

  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropSauceInDustbinMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->burnedPasta);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(Global::isBurnedPastaOnBoardingDone());
  // The start time moves forward by the length of the lesson. If the clock reads 10, the lesson
  // that began at 4 took 6 seconds, and startTime goes from 1 to 7. No frame runs between reading
  // `before` and the throw, so both see the same time.
  EXPECT_FLOAT_EQ(handler->startTime, 1.0f + before - 4.0f);
  EXPECT_TRUE(Global::IsFTUENonLinear_SauceBurntCompleted());
  EXPECT_EQ(Count("Analytics:55"), 1);
}

TEST_F(DustBinTest, TheBurntSauceLessonReportsItsEndOnce) {
  // With the completion flag already set, the analytics event must not be sent again, yet the
  // lesson is still marked as done.
  Global::set_IsFTUENonLinear_SauceBurntCompleted(true);
  Open();
  onBoarding->playing = true;
  onBoarding->burnedPasta = true;
  kitchen->selectedObject = SauceInPan(0, "Ingredient1_Burn0", -1);
  kitchen->HandleDustBin();
  EXPECT_EQ(Count("Analytics:55"), 0);
  EXPECT_TRUE(Global::isBurnedPastaOnBoardingDone());
}

struct LikeCase {
  int mode;
  int likesLost;
};

void PrintTo(const LikeCase& c, std::ostream* out) { *out << "mode " << c.mode; }

class DustBinSuperChefTest : public DustBinTest, public kitchenkit::WithCase<LikeCase> {};

// Modes 0 to 2 take one like, 5 to 4. Mode 3 takes none, but the decrease is still called once
// with 0 and the animation still runs.
KITCHEN_TEST_P(DustBinSuperChefTest, EveryThrowCostsALikeInTheKnownModes) {
  const LikeCase& c = GetParam();
  Global::isSuperChefGameMode = true;
  Open();
  links->superChefMode = c.mode;
  Global::SuperChefLikesCollectedInLevel = 5;
  // Even an item of no known kind, which stays in the hand.
  kitchen->selectedObject = scene.Object("Mystery", Bin());
  kitchen->HandleDustBin();
  EXPECT_EQ(Count("SuperChef.DecreaseLikeForFoodItemsThrown:" + std::to_string(c.likesLost)), 1);
  EXPECT_EQ(Count("SuperChef.EnableMinusLikesAnim"), 1);
  EXPECT_EQ(Global::SuperChefLikesCollectedInLevel, 5 - c.likesLost);
}

KITCHEN_CASES(Modes, DustBinSuperChefTest,
              kitchenkit::Cases(LikeCase{0, 1}, LikeCase{1, 1}, LikeCase{2, 1}, LikeCase{3, 0}));

TEST_F(DustBinTest, OutsideSuperChefNoLikeIsTouched) {
  Open();
  HoldTopping("Ingredient2_0", 2);
  kitchen->HandleDustBin();
  // The prefix covers every recorded super-chef call, so the animation is ruled out as well as the
  // loss of a like.
  EXPECT_TRUE(calls.WithPrefix("SuperChef.").empty());
}

// --- On the pasta street's own scene ----------------------------------------------------------------------------

TEST_F(DustBinTest, FullSceneCoffeeThrownAwayCostsItsPriceAndRefillsTheCup) {
  OpenFullScene();
  engine::GameObject* cup = street.coffeeCups.at(0);
  street.beverages->StartNow(0);
  // Waits for the machine itself to finish the drink; the cup gets this name only when it can be
  // lifted.
  ASSERT_TRUE(RunUntil([&] { return cup->name() == "Main Beverage"; }, 3000));
  // Read before the throw, because the throw resets the cup for its next filling.
  const int price = cup->GetComponent<ProductDetails>()->price;

  DragServe(cup, street.dustBin);

  EXPECT_EQ(GameManager::coinsLost, price);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_NE(cup->name(), "Main Beverage") << "the cup fills again";
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(DustBinTest, FullSceneDishThrownAwayEmptiesItsPlate) {
  OpenFullScene();
  // Uses plate 1 with a dish worth 24, so a reset that always went to the first plate would fail
  // here.
  Dish(1, 1, 24, 4);

  DragServe(PlateObject(1), street.dustBin);

  EXPECT_EQ(GameManager::coinsLost, 24);
  EXPECT_EQ(street.plateRecords[1]->productID, -1);
  EXPECT_TRUE(PlateObject(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_FALSE(kitchen->selectedObject);
}

}  // namespace
}  // namespace pastatest
