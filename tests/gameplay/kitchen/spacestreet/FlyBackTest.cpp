// The space-street kitchen's flight home and its landing: how an item flies,
// what shows again and which sound plays when it lands, where an item the
// player caught on its way lands, and the flights whose item is gone.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouchFixture.h"
#include "state/global/Global.h"

namespace {

using spacestreettouchtest::K;
using spacestreettouchtest::SpaceStreetTouchTest;
namespace st = spacestreettouchtest;

// Drives a flight in stages: SendFlying drops an item over empty space, CatchAt may then move it
// and its landing point elsewhere, and running the game lets it land. CatchAt needs a flight under
// way, so it comes after SendFlying. Both helpers use ASSERT, which leaves just the helper; the
// calling test runs on after such a failure.
class FlyBackTest : public SpaceStreetTouchTest {
 protected:
  // The item flying home caught by the player at `to`: there, with its
  // flight's end moved there, dragged.
  void CatchAt(engine::Vector3 to) {
    ASSERT_TRUE(kitchen->selectedObject);
    // Depth 0 is the plane items fly in, as the flight test below checks.
    kitchen->selectedObject->transform()->set_position({to.x, to.y, 0});
    // With the item already at its flight's end, the landing happens here instead of at home.
    // Moving the item alone would just let it fly on to its source.
    kitchen->destinationPos = {to.x, to.y};
    kitchen->moved = true;
  }
  // `source` dropped where nothing lies: it is flying home.
  void SendFlying(engine::GameObject* source) {
    // The release leaves the item in the hand until it lands, so a filled hand is the sign of a
    // flight and an empty one the sign that it is over.
    DragDrop(At(source), kNowhere);
    ASSERT_TRUE(kitchen->selectedObject) << "flying home";
  }
  // Measured in the plane, without depth, because a flight's destination has no z.
  float Distance(engine::Vector3 a, engine::Vector2 b) const { return std::hypot(a.x - b.x, a.y - b.y); }
};

// Joins the flight helpers to a table of cases. Each table names its own alias of this template,
// because googletest builds identifiers from the fixture's name and cannot do so from one with
// angle brackets.
template <class Case>
class FlyBackCases : public FlyBackTest, public kitchenkit::WithCase<Case> {};

TEST_F(FlyBackTest, AnItemFliesStraightHomeAtItsSpeedAndATapLandsAtOnce) {
  Open();
  touch.DownWorld(At(Topping(0)));
  touch.Up();
  EXPECT_FALSE(kitchen->selectedObject) << "a release within 0.5 of its press lands in that frame";

  SendFlying(Topping(0));
  // A Ref rather than a bare pointer, because the copy may be destroyed on landing and the last
  // check still has to ask about it.
  engine::Ref<engine::GameObject> held = kitchen->selectedObject.get();
  const engine::Vector2 home = kitchen->destinationPos;
  const float before = Distance(At(held.get()), home);
  Step(1, 0.1f);
  ASSERT_TRUE(kitchen->selectedObject);
  // One frame of 0.1 s must bring the item nearer by the full speed times 0.1. A curved path would
  // gain less, so this checks the direction as well as the speed. The ASSERT before it makes sure
  // the flight did not end within that frame.
  EXPECT_NEAR(before - Distance(At(held.get()), home), Global::traverseBackSpeed * 0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(At(held.get()).z, 0.0f);
  ASSERT_TRUE(RunUntilHandEmpty());
  // Either outcome counts: the copy is already gone, or it is marked to go.
  EXPECT_TRUE(!held || held->pendingDestroy()) << "a copy ends at home";
}

// A landing home: the source shows again and the item's own sound plays.
struct LandingCase {
  const char* what;
  // Runs after Open, because it looks up objects in the scene and may first cook or lay a dish.
  std::function<engine::GameObject*(FlyBackTest&)> source;
  // Each of these must be heard; other sounds are not ruled out.
  std::vector<SoundState> sounds;
  std::function<void(FlyBackTest&, engine::GameObject* source)> expect;
};

const LandingCase kLandings[] = {
    {"a neutron zing",
     [](FlyBackTest& t) { return t.Cup(1); },
     {SoundState::SFX_GLASS_RETURN, SoundState::SFX_MAIN_BEVERAGE_DELIVERY},
     [](FlyBackTest& t, engine::GameObject* cup) {
       EXPECT_TRUE(cup->GetComponent<engine::SpriteRenderer>()->enabled());
       EXPECT_TRUE(t.Machine(1)->transform()->Find("Shadow")->gameObject()->activeSelf()) << "its shadow again";
     }},
    {"a churros piece",
     [](FlyBackTest& t) { return t.tray->gameObject(); },
     {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER},
     [](FlyBackTest& t, engine::GameObject*) {
       EXPECT_TRUE(t.ChurrosPiece(0)->GetComponent<engine::SpriteRenderer>()->enabled());
       // The tray is what gets dragged, but slot 0 is what the flight came from, so the checks
       // look at that slot and its neighbour.
       EXPECT_TRUE(t.tray->shadowObj[0]->activeSelf());
       EXPECT_TRUE(t.tray->shadowObj[1]->activeSelf()) << "the next piece's shadow as the taking found it";
     }},
    {"a kabab portion",
     [](FlyBackTest& t) { return t.KababPortion(0); },
     {SoundState::SFX_PLATE_PUT_DOWN},
     [](FlyBackTest&, engine::GameObject* portion) {
       EXPECT_TRUE(portion->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a plate's dish",
     [](FlyBackTest& t) {
       t.LaidWith(1, {K::kStarSteakId}, 650);
       return t.Place(1);
     },
     {SoundState::SFX_PLATE_PUT_DOWN},
     [](FlyBackTest& t, engine::GameObject* place) {
       EXPECT_TRUE(t.PlateItem(1)->activeSelf());
       EXPECT_TRUE(place->GetComponent<engine::SpriteRenderer>()->enabled()) << "the slot's plate again";
       // The record keeps its dish through the flight; had the taking emptied it, the plate would
       // show food it no longer counts.
       EXPECT_EQ(t.PlateRecord(1)->productID, 650);
     }},
    {"a dragged topping",
     [](FlyBackTest& t) { return t.Topping(1); },
     {SoundState::SFX_PICK1},
     [](FlyBackTest&, engine::GameObject* source) { EXPECT_TRUE(source->activeSelf()); }},
    {"a star steak from its pan",
     [](FlyBackTest& t) { return t.CookedOn(1, st::kSteak); },
     {SoundState::SFX_MEX_COSTER},
     [](FlyBackTest& t, engine::GameObject* steak) {
       EXPECT_FLOAT_EQ(t.At(steak).x, t.At(t.Pan(1)).x) << "back at its pan";
       EXPECT_FALSE(t.PanDetails(1)->isIngredientInHand) << "the pan is told it came back";
       EXPECT_FALSE(t.PanDetails(1)->isEmpty);
     }},
    {"a crab kept in the warmer",
     [](FlyBackTest& t) { return t.KeptOn(1, st::kCrab); },
     {SoundState::SFX_MEX_COSTER},
     [](FlyBackTest& t, engine::GameObject* crab) {
       EXPECT_FLOAT_EQ(t.At(crab).x, t.At(t.Storage(1)).x);
       EXPECT_TRUE(crab->activeSelf());
     }},
};

using LandingTest = FlyBackCases<LandingCase>;
// Sounds are cleared once the item is flying, so those of picking it up cannot pass for landing
// sounds. The flags checked afterwards are the state the next touch starts from.
KITCHEN_TEST_P(LandingTest, ALandingShowsTheSourceAgainWithTheSoundOfItsKind) {
  const LandingCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  engine::GameObject* source = c.source(*this);
  SendFlying(source);
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  for (SoundState s : c.sounds) EXPECT_TRUE(sound.Heard(s)) << static_cast<int>(s);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_TRUE(kitchen->wrongDelivery);
  c.expect(*this, source);
}
KITCHEN_CASES(Landings, LandingTest, kitchenkit::CasesIn(kLandings));

// A churros piece that lands shows the shadow of its own slot, found by the
// tray's pieces as its taking found the piece.
TEST_F(FlyBackTest, AChurrosPieceLandsOnItsOwnSlotWhateverTheSlicesCount) {
  Open();
  Global::set_TessaractChurrosCount(5);
  // Makes a count based on slices give a different slot: 10 - 5 = 5, while the tray's eight pieces
  // give 8 - 5 = 3.
  Global::totalCakeSlices = 10;
  // With the shadows off beforehand, the next slot's must end up off again. In the landing table
  // it was on before the taking and must end up on, so together they show that the earlier state
  // is restored.
  for (const auto& shadow : tray->shadowObj) shadow->SetActive(false);
  SendFlying(tray->gameObject());
  ASSERT_EQ(kitchen->itemSelected.get(), ChurrosPiece(3));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(tray->shadowObj[3]->activeSelf());
  EXPECT_FALSE(tray->shadowObj[4]->activeSelf()) << "the next piece's shadow hides again";
  EXPECT_FALSE(tray->shadowObj[5]->activeSelf()) << "not the slot a fixed count of pieces would name";
  EXPECT_TRUE(ChurrosPiece(3)->GetComponent<engine::SpriteRenderer>()->enabled());
}

// A star steak caught on its way home and landing on a plate that takes it
// is used up at its pan: one steak, on the plate.
TEST_F(FlyBackTest, AStarSteakThatLandsOnAPlateIsNotLeftOnItsPanToo) {
  Open();
  // Puts an empty plate on place 0 for the steak to land on.
  TapAt(At(PlateStack()));
  engine::GameObject* steak = CookedOn(2, st::kSteak);
  SendFlying(steak);
  CatchAt(At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kStarSteakId});
  EXPECT_NE(PlateRecord(0)->productID, -1);
  // The steak object goes back to its pan for reuse, so its position alone does not tell whether
  // the steak was used. The empty flag and the missing sprite do.
  EXPECT_TRUE(PanDetails(2)->isEmpty) << "the pan holds no second steak";
  EXPECT_EQ(SpriteNameOf(steak), "") << "nor shows one";
  EXPECT_FLOAT_EQ(At(steak).x, At(Pan(2)).x);
  EXPECT_FALSE(PanDetails(2)->isIngredientInHand);
}

// Caught and landing on a plate that holds another grilled dish, a dish goes
// back where it was taken; the plate is as it was.
struct RefusedCase {
  const char* what;
  std::function<engine::GameObject*(FlyBackTest&)> dish;
  // The ingredients laid beforehand and, in the next field, the product they make together: steak
  // alone is 650, crab with rance sauce 659, burrito alone 666.
  std::vector<int> plate;
  int plateDish;
};

const RefusedCase kRefusals[] = {
    {"a star steak from its pan",
     [](FlyBackTest& t) { return t.CookedOn(1, st::kSteak); },
     {K::kGrilledSpaceCrabId, K::kRanceSauceId},
     659},
    {"a burrito from its pan", [](FlyBackTest& t) { return t.CookedOn(10, st::kBurrito); }, {K::kStarSteakId}, 650},
    {"a crab kept in the warmer", [](FlyBackTest& t) { return t.KeptOn(2, st::kCrab); }, {K::kAstroBurritoId}, 666},
};

using RefusedTest = FlyBackCases<RefusedCase>;
KITCHEN_TEST_P(RefusedTest, ADishTheLandingPlateRefusesGoesBackWhereItWasTaken) {
  const RefusedCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  LaidWith(0, c.plate, c.plateDish);
  engine::GameObject* dish = c.dish(*this);
  // Station and position are read before the flight, while the dish is still in its place.
  engine::GameObject* station = engine::ParentOf(dish);
  const engine::Vector3 home = At(dish);
  SendFlying(dish);
  CatchAt(At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, c.plate);
  EXPECT_FLOAT_EQ(At(dish).x, home.x);
  EXPECT_FLOAT_EQ(At(dish).y, home.y);
  EXPECT_TRUE(dish->activeSelf());
  // The opposite of the accepted steak, whose sprite is taken away when the plate uses it.
  EXPECT_NE(SpriteNameOf(dish), "") << "it still shows";
  // A warmer place has no pan record, so for the crab these two checks are skipped.
  if (auto* pan = station->GetComponent<FryingPanDetails>()) {
    EXPECT_FALSE(pan->isEmpty);
    EXPECT_FALSE(pan->isIngredientInHand);
  }
}
KITCHEN_CASES(Refused, RefusedTest, kitchenkit::CasesIn(kRefusals));

TEST_F(FlyBackTest, ACaughtToppingOrCopyOverAPlate) {
  Open();
  LaidWith(0, {K::kStarSteakId}, 650);
  SendFlying(Topping(0));
  CatchAt(At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  // The topping is added after the steak already there, and the order of the list is part of the
  // check.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{K::kStarSteakId, K::kRanceSauceId}));

  // A glass's copy over a plate goes home to its dispenser at once.
  SendFlying(Cup(0));
  CatchAt(At(Place(1)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  // A glass is no ingredient, so the plate's list stays empty.
  EXPECT_EQ(PlateRecord(1)->ingredientIDs, std::vector<int>{});
}

// Caught and landing on a food-warmer place.
struct WarmerLandingCase {
  const char* what;
  std::function<engine::GameObject*(FlyBackTest&)> dish;
  // True when the warmer place takes the dish. A case with this set must leave the next field
  // false, since keeping a dish ends the hold.
  bool kept;
  bool stillHeld;  // a burnt star steak stays in the hand until the next release
};

const WarmerLandingCase kWarmerLandings[] = {
    {"a cooked crab from its pan", [](FlyBackTest& t) { return t.CookedOn(5, st::kCrab); }, true, false},
    {"a star steak kept on another place", [](FlyBackTest& t) { return t.KeptOn(0, st::kSteak); }, true, false},
    {"a burnt burrito", [](FlyBackTest& t) { return t.CookedOn(9, st::kBurrito, true); }, false, false},
    {"a burnt star steak", [](FlyBackTest& t) { return t.CookedOn(3, st::kSteak, true); }, false, true},
};

using WarmerLandingTest = FlyBackCases<WarmerLandingCase>;
KITCHEN_TEST_P(WarmerLandingTest, AWarmerPlaceKeepsACookedDishThatLandsOnIt) {
  const WarmerLandingCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  engine::GameObject* dish = c.dish(*this);
  // Read before the landing, because a dish that came from another warmer place is that place's
  // own piece and is reset once it is moved on.
  const std::string name = dish->name();
  engine::GameObject* from = engine::ParentOf(dish);
  const engine::Vector3 home = At(dish);
  SendFlying(dish);
  CatchAt(At(Storage(2)));
  sound.Clear();
  // Runs for a fixed time instead of waiting for an empty hand, since the burnt star steak's hand
  // stays full and the wait would fail.
  RunGameSeconds(0.1f);
  EXPECT_EQ(static_cast<bool>(kitchen->selectedObject), c.stillHeld);
  if (c.kept) {
    EXPECT_TRUE(StorageFood(2)->activeSelf());
    EXPECT_EQ(StorageFood(2)->name(), name);
    EXPECT_FALSE(Storage(2)->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(dish->activeSelf());
    if (auto* pan = from->GetComponent<FryingPanDetails>()) {
      EXPECT_TRUE(pan->isEmpty);
      // An ordinary landing from a pan plays this sound, so hearing it would mean the dish had
      // gone home.
      EXPECT_FALSE(sound.Heard(SoundState::SFX_MEX_COSTER)) << "keeping it makes no sound at the end of a flight";
    } else {
      // Left closed, the place it came from would be lost for the level.
      EXPECT_TRUE(from->GetComponent<engine::BoxCollider>()->enabled()) << "the place it left is free again";
      EXPECT_EQ(dish->GetComponent<IngredientDetails>()->ID, -1);
    }
  } else {
    EXPECT_FALSE(StorageFood(2)->activeSelf());
    // A steak still in the hand has not gone back, so it has no home position to compare.
    if (!c.stillHeld) {
      EXPECT_FLOAT_EQ(At(dish).x, home.x) << "back on its pan";
    }
  }
}
KITCHEN_CASES(Warmer, WarmerLandingTest, kitchenkit::CasesIn(kWarmerLandings));

// The first guest ordered the drink itself, so the landing serves it and the open orders drop from
// 1 to 0. The second wants product 650, the steak on a plate; a bare steak does not match, so the
// order stays at 1 and the steak returns to its pan.
TEST_F(FlyBackTest, ACaughtItemLandingOnACustomerIsServedWhenOrdered) {
  Open();
  kitchenkit::Guest guest = Order(3, {K::kNeutronZingId});
  SendFlying(Cup(0));
  CatchAt(At(guest.figure));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(guest.live->numberOfItemOrdered, 0) << "served";
  EXPECT_FALSE(kitchen->matched);

  kitchenkit::Guest other = Order(4, {650});
  engine::GameObject* steak = CookedOn(0, st::kSteak);
  SendFlying(steak);
  CatchAt(At(other.figure));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(other.live->numberOfItemOrdered, 1);
  EXPECT_FLOAT_EQ(At(steak).x, At(Pan(0)).x) << "a grilled dish goes back to its pan";
}

TEST_F(FlyBackTest, ACaughtItemLandingOnTheDustBinIsThrownAway) {
  Open();
  engine::GameObject* steak = CookedOn(1, st::kSteak);
  SendFlying(steak);
  // Zeroed once the flight is under way, so that what is counted afterwards comes from the bin.
  // The check asks just for a loss above zero, because this fixture sets no prices of its own.
  GameManager::coinsLost = 0;
  CatchAt(At(kitchen->dustbin.get()));
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_GT(GameManager::coinsLost, 0);
  EXPECT_TRUE(PanDetails(1)->isEmpty) << "its pan is free";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

// The item of a flight is used up or taken away on the way: the flight ends
// with no landing, and nothing breaks.
TEST_F(FlyBackTest, AFlightWhoseItemOrSourceIsGoneEndsQuietly) {
  Open();
  SendFlying(Cup(0));
  // Destroys the flying copy itself, so there is nothing left to land.
  engine::Destroy(kitchen->selectedObject.get());
  sound.Clear();
  RunGameSeconds(1.0f);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_GLASS_RETURN)) << "no landing";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  // Landing is what ends a hold, and this flight had none, so the test ends it by hand before the
  // next item is taken.
  kitchen->itemSelected = nullptr;
  kitchen->isItemSelected = false;

  SendFlying(KababPortion(0));
  // This time the copy survives and the plate it came from goes. The flight still lands, and the
  // landing has to cope with a source that no longer exists.
  engine::Destroy(KababPlate(0));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected) << "the landing ends the hold with nothing to show again";
  EXPECT_FALSE(kitchen->isItemSelected);

  // A new item taken after a destroyed one flies on its own.
  SendFlying(Topping(0));
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(FlyBackTest, ALandingAfterTheLevelEndedOnlyShowsTheSourceAgain) {
  Open();
  LaidWith(0, {K::kStarSteakId}, 650);
  SendFlying(Place(0));
  // Stands for the end of the level while the dish is in the air. The hand then stays full, so the
  // test runs for a fixed second and does not wait for it to empty.
  GameManager::canGoInside = false;
  RunGameSeconds(1.0f);
  ASSERT_TRUE(kitchen->selectedObject) << "the reset takes it";
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the dish shows again";
  EXPECT_TRUE(Place(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(PlateRecord(0)->productID, 650);
}

}  // namespace
