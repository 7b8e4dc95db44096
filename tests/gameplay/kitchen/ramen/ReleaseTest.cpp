// The ramen kitchen's drag and release through the router: the dish and
// callout highlight under a dragged item, the drops onto bowls, trays and
// plates by the street's composer (what each dish takes and refuses, and
// what then flies home), a tea glass on a gyoza plate, finished items on
// dishes and customers, the nine-pan mission and the lesson's step after a
// release.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/ramen/RamenTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace ramentest {
namespace {

using kitchenkit::Guest;
using Step = InGameBoardingIDs;
using K = RamenStreetKitchenManager;

// Plays real touches against an opened kitchen and checks what the release leaves behind. A test
// opens the level, prepares dishes and pans, presses at an item's own position, drags it over a
// target and lets go. Results are then read from the dish's record, the source's details and the
// scales of what was highlighted. A refused item needs time to fly home, so the hand must be empty
// before its source is checked or grabbed again. ProductManager::added is static and outlives a
// single dish, so preparation that goes through the composer has to clear it before the drop under
// test.
class RamenReleaseTest : public RamenTouchTest {
 protected:
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool Has(const ProductManager* record, int id) {
    return std::find(record->ingredientIDs.begin(), record->ingredientIDs.end(), id) != record->ingredientIDs.end();
  }
  // Bowl `i` with broth and noodles, making a noodle bowl.
  void NoodleBowl(int i) {
    // The broth has to come first: a bowl without it refuses noodles, so the next call would leave
    // no noodle bowl.
    PourBroth(i);
    // Calls the composer directly, without a touch. This leaves the bowl's own `matched` set, a
    // state the refusal tests depend on.
    PlateComposition::SetPlateItemsForRamenStreet(*PlateRecord(i), K::kNoodlesId);
    ProductManager::added = false;
  }
  // Drags the item held from where it was pressed to `to`, releases it
  // there and lets any flight home land.
  void DropOn(engine::Vector3 from, engine::Vector3 to) {
    // `from` must be the item's position before the press; callers that compare positions
    // afterwards save it first.
    DragDrop(from, Below(to));
    // A failed ASSERT here returns from this helper only; the calling test still runs its own
    // checks.
    ASSERT_TRUE(RunUntilHandEmpty());
  }
};

// --- The drag -----------------------------------------------------------------------------------

TEST_F(RamenReleaseTest, CookedNoodlesEnlargeABowlWithBrothThatLacksNoodlesOnly) {
  Open();
  // Bowl 0 has broth only and can take the noodles; bowl 1 already holds noodles and cannot. The
  // drag visits both.
  PourBroth(0);
  NoodleBowl(1);
  engine::GameObject* noodles = CookNoodles(0);
  touch.DownWorld(At(noodles));
  touch.DragToWorld(Below(Place(0)));
  // The resting size is 0.78 and the highlight adds 0.125, giving 0.905.
  EXPECT_FLOAT_EQ(ScaleX(Place(0)), 0.78f + 0.125f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(0)->transform());
  EXPECT_GT(noodles->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 0);

  touch.DragToWorld(Below(Place(1)));
  EXPECT_FLOAT_EQ(ScaleX(Place(1)), 0.78f) << "a bowl that shows noodles does not grow";
  EXPECT_FLOAT_EQ(ScaleX(Place(0)), 0.78f) << "the first half of the bowls rests again";
  // The reference follows the bowl under the item, not the growth: bowl 1 is recorded although it
  // stayed at 0.78.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(1)->transform());

  // Bowl 0 is enlarged once more, so that leaving for the dustbin has a highlight to undo when the
  // loop checks every bowl.
  touch.DragToWorld(Below(Place(0)));
  touch.DragToWorld(Below(kitchen->dustbin.get()));
  for (int i = 0; i < kBowls; ++i) EXPECT_FLOAT_EQ(ScaleX(Place(i)), 0.78f) << "off the bowls every bowl rests";
  // Lets go away from the bowls, so the noodles return home and the test ends with an empty hand.
  touch.DragToWorld({0, 4.5f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(RamenReleaseTest, ATeaGlassEnlargesAnyGyozaPlateAndTheReleaseRestsEveryDish) {
  Open();
  // The highlight does not ask what the plate holds: this empty plate still grows from 1.2 to 1.35
  // under the glass.
  ShowPlate(GyozaPlate(0), true);  // no gyoza on it yet
  touch.DownWorld(At(Cup(0)));
  touch.DragToWorld(Below(GyozaPlate(0)));
  EXPECT_FLOAT_EQ(ScaleX(GyozaPlate(0)), 1.2f + 0.15f);
  touch.DragToWorld(Below(kitchen->dustbin.get()));
  EXPECT_FLOAT_EQ(ScaleX(GyozaPlate(0)), 1.2f);
  touch.DragToWorld(Below(GyozaPlate(0)));
  touch.DragToWorld({-1.5f, 4.5f, 0});
  touch.Up();
  EXPECT_FLOAT_EQ(ScaleX(GyozaPlate(0)), 1.2f);
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(RamenReleaseTest, AFinishedDishOverItsCustomerGrowsItsCalloutAndTheFigureUntilItLeaves) {
  Open();
  // Two dishes are ordered so that the matching callout can be told from the one that must not
  // react.
  Guest g = Order(0, {675, 676});
  NoodleBowl(0);
  touch.DownWorld(At(Place(0)));
  touch.DragToWorld(Below(g.figure));
  engine::GameObject* bowlCallout = CalloutFor(g, 675);
  // The callout grows by a factor of its own resting size, while the figure below grows by a fixed
  // 0.035.
  EXPECT_FLOAT_EQ(ScaleX(bowlCallout), RestOf(675) * 1.15f);
  EXPECT_FLOAT_EQ(ScaleX(CalloutFor(g, 676)), RestOf(676)) << "the other dish's callout stays at rest";
  EXPECT_FLOAT_EQ(ScaleX(g.figure), 1.0f + 0.035f);
  EXPECT_EQ(kitchen->scaledObj.objTransform.get(), bowlCallout->transform());

  touch.DragToWorld(Below(kitchen->dustbin.get()));
  EXPECT_FLOAT_EQ(ScaleX(bowlCallout), RestOf(675));
  EXPECT_FLOAT_EQ(ScaleX(g.figure), 1.0f);
  // The remembered transform is cleared once the highlight is undone, so no callout counts as
  // enlarged after the item leaves.
  EXPECT_EQ(kitchen->scaledObj.objTransform.get(), nullptr);
  touch.DragToWorld({0, 4.5f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(RamenReleaseTest, ASingleItemsCalloutGrowsToItsCapAndTheFirstLevelPlushiesRestLarger) {
  Open();
  Guest g = Order(0, {K::kKawaiiPlushiesId});
  touch.DownWorld(At(kitchen->kawaiiPlushiesChunk[0].obj[0].get()));
  // The x offset alternates between 0 and 0.05, so each pass is a real movement. Six of them would
  // carry a growth without a cap past the limit checked below.
  for (int i = 0; i < 6; ++i) touch.DragToWorld(Below(g.figure) + engine::Vector3{0.05f * (i % 2), 0, 0});
  // The plushies of level 0 rest at their entry + 0.2 and grow at most 0.15 above that.
  EXPECT_FLOAT_EQ(ScaleX(CalloutFor(g, K::kKawaiiPlushiesId)), 0.9f + 0.2f + 0.15f);
  touch.DragToWorld({0, 4.5f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(RamenReleaseTest, WithoutSelectAndPutADragMovesNothing) {
  // The lambda changes the manager as part of opening the level, so the input type is already None
  // at the first touch.
  Open([](K& k) { k.inputType = InputType::None; });
  engine::GameObject* noodles = CookNoodles(0);
  const engine::Vector3 before = At(noodles);
  // Puts the noodles in the hand directly, since the press below lands away from them. Without a
  // held item the drag would have nothing to move and the test would prove nothing.
  kitchen->selectedObject = noodles;
  touch.DownWorld({0, 4.5f, 0});
  touch.DragToWorld(Below(Place(0)));
  EXPECT_FALSE(kitchen->moved);
  EXPECT_FLOAT_EQ(At(noodles).x, before.x);
  touch.Up();
  // Undoes the assignment made by hand; no flight home is started here that would empty the hand.
  kitchen->selectedObject = nullptr;
}

// --- Drops onto dishes --------------------------------------------------------------------------

TEST_F(RamenReleaseTest, CookedNoodlesInABowlWithBrothLeaveTheirPanForTheBowl) {
  Open();
  PourBroth(0);
  engine::GameObject* noodles = CookNoodles(0);
  // Saved before the press because it serves twice: as the point to grab and as the place where
  // the pan's piece must be afterwards.
  const engine::Vector3 inPan = At(noodles);
  DropOn(inPan, At(Place(0)));
  EXPECT_TRUE(Piece(PlateItem(0), "Noodles")->activeSelf());
  EXPECT_TRUE(Has(PlateRecord(0), K::kNoodlesId));
  EXPECT_EQ(PlateRecord(0)->productID, 675);
  EXPECT_FALSE(PlateRecord(0)->matched) << "the placement used up the product check";
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "the pan is free again";
  EXPECT_FLOAT_EQ(At(noodles).x, inPan.x);
  EXPECT_EQ(SpriteNameOf(noodles), "") << "the pan's piece is left without a picture";
  EXPECT_FALSE(ProductManager::added);
}

TEST_F(RamenReleaseTest, NoodlesOnABowlWithoutBrothFlyBackToTheirPan) {
  Open();
  // An inactive plate item is what a bowl without broth looks like.
  PlateItem(0)->SetActive(false);
  engine::GameObject* noodles = CookNoodles(1);
  const engine::Vector3 inPan = At(noodles);
  DropOn(inPan, At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_FALSE(PanDetails(1)->isEmpty) << "the noodles are still the pan's";
  // Both pan flags matter: the pan still holds its noodles, and they no longer count as being in
  // the hand.
  EXPECT_FALSE(PanDetails(1)->isIngredientInHand);
  EXPECT_FLOAT_EQ(At(noodles).x, inPan.x);
  EXPECT_FLOAT_EQ(At(noodles).y, inPan.y);
  EXPECT_TRUE(noodles->activeSelf());
}

// A bowl's product check stays set from its own noodles: the refused
// noodles must not be taken off their pan as if the bowl had taken them.
TEST_F(RamenReleaseTest, NoodlesAFullBowlRefusesGoBackToTheirPan) {
  Open();
  NoodleBowl(0);
  // Guards the setup: with `matched` unset, the test would pass without exercising the leftover
  // check.
  ASSERT_TRUE(PlateRecord(0)->matched) << "the bowl's product check is left set";
  engine::GameObject* noodles = CookNoodles(1);
  const engine::Vector3 inPan = At(noodles);
  DropOn(inPan, At(Place(0)));
  // Compares the whole list, so noodles added a second time would fail as well.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kNoodlesId});
  EXPECT_FALSE(PanDetails(1)->isEmpty) << "the noodles are still the pan's";
  EXPECT_FLOAT_EQ(At(noodles).x, inPan.x);
  EXPECT_FLOAT_EQ(At(noodles).y, inPan.y);
  EXPECT_NE(SpriteNameOf(noodles), "") << "not emptied as if they had gone into the bowl";
}

// One drop of a stock piece on a prepared dish, with the expected answer.
struct ToppingCase {
  const char* what;
  // A pointer to member, resolved against the kitchen at the moment of the drop.
  std::vector<IngredientChunk> K::*stock;
  int ingredient;
  // The dish the piece is dropped on, made ready by the test.
  std::function<engine::GameObject*()> dish;
  // A function rather than a pointer, so the record is looked up after `dish` has prepared it and
  // the drop is done.
  std::function<ProductManager*()> record;
  bool taken;
};

TEST_F(RamenReleaseTest, EachDishTakesOnlyItsOwnToppingsAndAPieceItRefusesFliesHome) {
  Open();
  // The cases share one kitchen and run in order, so each uses a dish of its own: tray 0, bowls 0,
  // 1 and 2, and takoyaki plate 0. Reusing one would carry toppings into the next case.
  const ToppingCase cases[] = {
      {"soy sauce alone on an empty tray", &K::soySauceChunk, K::kSoySauceId,
       [this] {
         TrayItem(0)->SetActive(true);
         return Tray(0);
       },
       [this] { return TrayRecord(0); }, true},
      {"katsu in a bowl with broth but no noodles", &K::katsuChunk, K::kKatsuId,
       [this] {
         PourBroth(0);
         return Place(0);
       },
       [this] { return PlateRecord(0); }, true},
      {"a boiled egg in a bowl with nori", &K::boiledEggChunk, K::kBoiledEggId,
       [this] {
         NoodleBowl(1);
         PlateComposition::SetPlateItemsForRamenStreet(*PlateRecord(1), K::kNoriId);
         return Place(1);
       },
       [this] { return PlateRecord(1); }, false},
      {"onigiri in a bowl", &K::onigiriChunk, K::kOnigiriId,
       [this] {
         PourBroth(2);
         return Place(2);
       },
       [this] { return PlateRecord(2); }, false},
      {"nori on a takoyaki plate with takoyaki", &K::noriChunk, K::kNoriId,
       [this] {
         FillPlate(TakoyakiPlate(0), K::kTakoyakiIngredientId);
         return TakoyakiPlate(0);
       },
       [this] { return TakoyakiPlate(0)->GetComponent<ProductManager>(); }, true},
  };
  for (const ToppingCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* dish = c.dish();
    // Must come after `c.dish()`, whose composer calls can set the flag; the nori added to bowl 1
    // does not clear it itself.
    ProductManager::added = false;
    DropOn(At(StockPiece(kitchen->*c.stock)), At(dish));
    EXPECT_EQ(Has(c.record(), c.ingredient), c.taken);
    EXPECT_EQ(Held(), nullptr) << "taken, the piece is used up; refused, it flew home and went";
  }
  EXPECT_TRUE(TakoyakiPlate(0)->transform()->GetChild(0)->gameObject()->activeSelf()) << "the nori shows";
}

TEST_F(RamenReleaseTest, ATeaGlassOnAGyozaPlateWithGyozaIsTakenAndItsDispenserStartsANewTea) {
  Open();
  FillPlate(GyozaPlate(0), K::kGyozaIngredientId);
  DropOn(At(Cup(0)), At(GyozaPlate(0)));
  ProductManager* record = GyozaPlate(0)->GetComponent<ProductManager>();
  // Gyoza joined by the tea becomes product 691 on the plate's record.
  EXPECT_EQ(record->productID, 691);
  EXPECT_TRUE(GyozaPlate(0)->transform()->GetChild(0)->gameObject()->activeSelf()) << "the glass stands on the plate";
  EXPECT_NE(Cup(0)->GetComponent<ProductDetails>()->ID, K::kKombuchaTeaId) << "the dispenser fills a new tea";
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

TEST_F(RamenReleaseTest, ATeaAGyozaPlateRefusesFliesBackToItsDispenserEvenWithThePlatesCheckLeftSet) {
  Open();
  // The plate already holds its tea; its product check is still set.
  FillPlate(GyozaPlate(0), K::kGyozaIngredientId);
  PlateComposition::SetPlateItemsForRamenStreet(*GyozaPlate(0)->GetComponent<ProductManager>(),
                                                K::kKombuchaTeaIngredientId);
  ASSERT_TRUE(GyozaPlate(0)->GetComponent<ProductManager>()->matched);
  // Forgets the sounds of the setup, so the glass-return sound checked at the end must come from
  // this drop.
  sound.Clear();
  DropOn(At(Cup(1)), At(GyozaPlate(0)));
  EXPECT_EQ(Cup(1)->GetComponent<ProductDetails>()->ID, K::kKombuchaTeaId) << "the tea is still the dispenser's";
  EXPECT_TRUE(Cup(1)->activeSelf());
  EXPECT_TRUE(Cup(1)->GetComponent<engine::SpriteRenderer>()->enabled()) << "and shows there again";
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_GLASS_RETURN));
}

TEST_F(RamenReleaseTest, AFinishedBowlOrPlateDroppedOnAnyDishFliesBackToItsPlace) {
  Open();
  NoodleBowl(0);
  // Bowl 1 has broth and would accept loose noodles, so the refusal is due to the finished bowl
  // being dropped.
  PourBroth(1);
  DropOn(At(Place(0)), At(Place(1)));
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the bowl's contents show on their bowl again";
  EXPECT_EQ(PlateRecord(0)->productID, 675);
  // Broth is not listed as an ingredient, so an untouched bowl with broth still has an empty list.
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());

  FillPlate(TakoyakiPlate(0), K::kTakoyakiIngredientId);
  DropOn(At(TakoyakiPlate(0)), At(Tray(0)));
  EXPECT_TRUE(TakoyakiPlate(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(TrayRecord(0)->ingredientIDs.empty());
}

// --- Drops on customers and the counter ---------------------------------------------------------

TEST_F(RamenReleaseTest, ACustomerStillWalkingInOrNoodlesOnTheirOwnAreNoDelivery) {
  Open();
  // The order matches the bowl served below, which leaves `isComing` as the reason for the
  // refusal.
  Guest g = Order(0, {675});
  g.move->isComing = true;
  NoodleBowl(0);
  DropOn(At(Place(0)), At(g.figure));
  EXPECT_EQ(CalloutsFor(g, 675), 1) << "no delivery attempt";
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the bowl flew back";

  // The customer has now arrived, so the second refusal is due to the bare noodles and not to the
  // walk.
  g.move->isComing = false;
  engine::GameObject* noodles = CookNoodles(0);
  const engine::Vector3 inPan = At(noodles);
  DropOn(inPan, At(g.figure));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_FLOAT_EQ(At(noodles).y, inPan.y) << "the noodles went back to their pan";
}

TEST_F(RamenReleaseTest, NinePansFilledAtAReleaseClearTheNinePanMission) {
  Open([&](K& k) {
    // Adds pans from index kPans up to 8, making nine; each needs its own FryingPanDetails because
    // the loop below sets its state.
    for (int i = kPans; i < 9; ++i) {
      auto* pan = scene.Object("ExtraPan" + std::to_string(i), {0, 6, 0});
      pan->AddComponent<FryingPanDetails>();
      k.fryingPan.emplace_back(pan->transform());
    }
  });
  for (int i = 0; i < 9; ++i) {
    Pan(i)->SetActive(true);
    // Pans 0 to 7 are filled and pan 8 is empty, one short of the goal.
    PanDetails(i)->isEmpty = i == 8;
  }
  // A tap on the counter delivers nothing; its release is enough to have the pans counted.
  TapAt(At(counter));
  EXPECT_FALSE(Global::IsAsianNinePanAreUsedOnce()) << "eight are not enough";
  EXPECT_FALSE(calls.Has("Missions.CheckMissions"));
  PanDetails(8)->isEmpty = false;
  TapAt(At(counter));
  EXPECT_TRUE(Global::IsAsianNinePanAreUsedOnce());
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// --- The lesson after a release -----------------------------------------------------------------

TEST_F(RamenReleaseTest, TheLessonMovesToTheServeWhenTheNoodlesLandInTheBowlAndBackWhenTheyMiss) {
  Open();
  PourBroth(0);
  Lesson(Step::dragNoodles);
  DragDrop(At(CookNoodles(0)), {0, 4.5f, 0});
  // Grabbing had already moved the lesson on to the release step, so that is the step a miss has
  // to hide.
  EXPECT_EQ(onBoarding->hidden.back(), Step::releaseNoodles);
  EXPECT_EQ(onBoarding->displayed.back(), Step::dragNoodles) << "a miss shows the grab step again";
  EXPECT_EQ(onBoarding->previous, Step::defaultID);
  // The noodles must be back in their pan before they can be grabbed again below.
  ASSERT_TRUE(RunUntilHandEmpty());

  // Uses the same noodles, still cooked after the miss, and this time they land in the bowl with
  // broth.
  DragDrop(At(PanNoodles(0)), Below(Place(0)));
  EXPECT_EQ(onBoarding->displayed.back(), Step::serveRamenToCustomer);
  EXPECT_FALSE(K::ingredientSetOnPlate);
}

}  // namespace
}  // namespace ramentest
