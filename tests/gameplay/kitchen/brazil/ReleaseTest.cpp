// The Brazil kitchen's drag and release through the router: the lid over
// the bin, the plate a cooked pot or a topping would still go on, the
// customer and callout under an item it would serve, and what each release
// does with the held item: onto a plate place (and the lessons that allow
// only the first), into a food-warmer slot, to a customer, or home.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/brazil/BrazilTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"

namespace braziltest {
namespace {

using K = BrazilKitchenManager;
using kitchenkit::Guest;

// Moves items by touch and checks what the kitchen shows during a drag and what it does with the
// item at the release. DragTo() leaves the finger down so the state under way can be checked,
// touch.DragToWorld() carries the same item on and touch.Up() lets go; DragDrop() does it all in
// one. An item that is taken leaves the hand at once, while a refused one stays Held() until its
// flight home ends, so tests call RunUntilHandEmpty() before they look at its station or start
// another drag. Tables cover the plates' highlight, what a plate takes and what it refuses.
class BrazilReleaseTest : public BrazilTouchTest {
 protected:
  void SetUp() override {
    BrazilTouchTest::SetUp();
    Open();
  }
  // Every plate place at an odd size, so a place put back at rest shows.
  void OddPlateSizes() {
    // 2.0 is neither the resting size (0.86) nor the grown one (0.91), so a place still at 2.0 was
    // not touched at all.
    for (int i = 0; i < kPlaces; ++i) Place(i)->transform()->set_localScale({2.0f, 2.0f, 1});
  }
  // Measured against the kitchen's own resting scale, with a small tolerance for float rounding.
  bool Rests(int i) const { return std::abs(ScaleX(Place(i)) - kitchen->platesOrignalScale) < 1e-5f; }
  // The layer of place `i`'s dish that shows ingredient `id`, shown.
  bool LayerShown(int i, int id) const {
    // Layers without an ingredient record are passed over, and the first layer with the ID
    // decides. A dish that has no such layer counts as not showing it.
    engine::Transform* dish = PlateItem(i)->transform();
    for (int c = 0; c < dish->childCount(); ++c) {
      engine::GameObject* layer = dish->GetChild(c)->gameObject();
      auto* record = layer->GetComponent<IngredientDetails>();
      if (record != nullptr && record->ID == id) return Shown(layer);
    }
    return false;
  }
};

// --- The drag ---------------------------------------------------------------------------------

TEST_F(BrazilReleaseTest, TheLidOpensOverTheBinAndTheReleaseClosesIt) {
  engine::GameObject* open = kitchen->dustbin->transform()->Find("open")->gameObject();
  engine::GameObject* close = kitchen->dustbin->transform()->Find("close")->gameObject();
  DragTo(At(kitchen->chardChunk.get()), At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(open));
  EXPECT_FALSE(Shown(close));
  touch.DragToWorld(At(Place(1)));
  EXPECT_FALSE(Shown(open));
  EXPECT_TRUE(Shown(close));
  // Back over the bin, so the lid is open again when the finger lifts and the release has
  // something to close.
  touch.DragToWorld(At(kitchen->dustbin.get()));
  kitchen->inputType = InputType::None;  // the release then decides nothing, but closes the lid
  touch.Up();
  EXPECT_FALSE(Shown(open));
  EXPECT_TRUE(Shown(close));
}

// `resting` and `grows` are separate because a drag can do both at once. A topping over place 0
// without it grows that place to 0.91, puts place 3 back at 0.86 and leaves 1 and 2 at 2.0.
struct HighlightCase {
  const char* what;
  bool pot;                  // a cooked pot, else a chard copy
  int over;                  // the plate place dragged over
  std::vector<int> onPlate;  // what that plate holds
  std::vector<int> resting;  // the places put back at rest
  bool grows;                // the place dragged over grows
};

class PlateHighlightTest : public BrazilReleaseTest, public kitchenkit::WithCase<HighlightCase> {};

KITCHEN_TEST_P(PlateHighlightTest, APlateGrowsUnderAnItemItCanStillTake) {
  const HighlightCase& c = GetParam();
  PlateWith(c.over, c.onPlate);
  engine::GameObject* source = c.pot ? CookedPot(0) : kitchen->chardChunk.get();
  // Comes after the plate and the pot are set up and right before the drag, so any other size seen
  // below was set by the drag.
  OddPlateSizes();
  DragTo(At(source), At(Place(c.over)));
  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    const bool rests = std::find(c.resting.begin(), c.resting.end(), i) != c.resting.end();
    if (i == c.over) {
      // Growing wins over resting. When the place does not grow, it shows 0.86 if it is among
      // those put back and 2.0 if not: the pot over place 2 that has its feijoada leaves 2.0, the
      // chard over place 3 that has its chard leaves 0.86.
      EXPECT_NEAR(ScaleX(Place(i)), c.grows ? 0.91f : (rests ? 0.86f : 2.0f), 1e-5f);
    } else {
      EXPECT_NEAR(ScaleX(Place(i)), rests ? 0.86f : 2.0f, 1e-5f);
    }
  }
  // The place under the item is remembered even when it does not grow.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(c.over)->transform());
  touch.DragToWorld(kNowhere);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(c.over)->transform()) << "over nothing nothing changes";
  // The broth is neither a plate nor empty space. Moving onto it resets all places, also those the
  // drag had left at 2.0 until now.
  touch.DragToWorld(At(kitchen->brothChunk.get()));
  for (int i = 0; i < kPlaces; ++i) EXPECT_TRUE(Rests(i)) << "over anything else every plate rests: " << i;
  touch.Up();
}

// Four places: a pot rests the first half, a topping the places from 3 on.
KITCHEN_CASES(Items, PlateHighlightTest,
              kitchenkit::Cases(HighlightCase{"PotOverAPlateWithout", true, 3, {K::kChardId}, {0, 1}, true},
                                HighlightCase{"PotOverAPlateWithIt", true, 2, {K::kFejioadaId}, {0, 1}, false},
                                HighlightCase{"ToppingOverAPlateWithout", false, 0, {K::kFejioadaId}, {3}, true},
                                HighlightCase{"ToppingOverAPlateWithIt", false, 3, {K::kChardId}, {3}, false}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilReleaseTest, AnEmptyOrCompletePlateGrowsNothingAndOnlyPotsAndToppingsHighlight) {
  // A place whose dish draws nothing shows its plate under the item.
  engine::GameObject* bare = PlateItem(2);
  // Without a picture the dish counts as drawing nothing, which is the state the drag has to fill
  // in.
  bare->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  OddPlateSizes();
  DragTo(At(CookedPot(0)), At(Place(2)));
  EXPECT_EQ(SpriteNameOf(bare), "plate") << "the place's own picture";
  EXPECT_NEAR(ScaleX(Place(2)), 2.0f, 1e-5f);
  EXPECT_NEAR(ScaleX(Place(0)), 2.0f, 1e-5f) << "and nothing else changes";

  // A plate whose picture shows every side is complete: the plate grown last rests.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("Plate_CookedFejioada_Salsa_Chard_Oranges_"));
  // The same pot is still in the hand, so this goes on with the drag begun above.
  touch.DragToWorld(At(Place(3)));
  // Place 3 must really be the plate grown last, otherwise its return to rest below would prove
  // nothing.
  ASSERT_EQ(kitchen->scaledPlatformPlate.get(), Place(3)->transform());
  // Sets place 3 back to 2.0 as well, so that its 0.86 afterwards can only come from the move onto
  // the complete plate.
  OddPlateSizes();
  touch.DragToWorld(At(Place(1)));
  EXPECT_TRUE(Rests(3));
  EXPECT_NEAR(ScaleX(Place(1)), 2.0f, 1e-5f);
  // Unlike a plate that merely has the ingredient already, a complete one is not remembered as the
  // place under the item.
  EXPECT_FALSE(kitchen->scaledPlatformPlate);
  touch.Up();
  // The pot has to be home before the next item can be picked up.
  ASSERT_TRUE(RunUntilHandEmpty());

  // A burnt pot or a lemonade highlights no plate.
  for (engine::GameObject* source : {PotOnStove(1, "BurntFejioada"), FilledLemonade(0)}) {
    // Repeated for each item, so that one drag's sizes cannot hide what the next one does.
    OddPlateSizes();
    DragTo(At(source), At(Place(0)));
    EXPECT_NEAR(ScaleX(Place(0)), 2.0f, 1e-5f) << source->name();
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(BrazilReleaseTest, TheCustomerWhoseCalloutGrowsGrowsWithItAndBothShrinkOffTheCustomer) {
  Guest g = Order(1, {K::kLemonadeId});
  DragTo(At(FilledLemonade(0)), At(g.figure));
  // The figure grows by 3.5 percent from its resting 1.0. Its callout has a resting size that
  // depends on the product, so that one is compared with RestOf().
  EXPECT_NEAR(ScaleX(g.figure), 1.035f, 1e-5f);
  EXPECT_GT(ScaleX(CalloutFor(g, K::kLemonadeId)), RestOf(K::kLemonadeId));
  EXPECT_EQ(kitchen->customerScaledObj.get(), g.figure->transform());
  // A lemonade highlights no plate, so this move only takes the item off the customer.
  touch.DragToWorld(At(Place(3)));
  EXPECT_NEAR(ScaleX(g.figure), 1.0f, 1e-5f);
  EXPECT_NEAR(ScaleX(CalloutFor(g, K::kLemonadeId)), RestOf(K::kLemonadeId), 1e-5f);
  // Both handles are cleared along with the sizes, so nothing remains marked as grown.
  EXPECT_FALSE(kitchen->scaledObj.objTransform);
  EXPECT_FALSE(kitchen->customerScaledObj);
  touch.Up();
  // The same glass is filled again below and must be back on its dispenser first.
  ASSERT_TRUE(RunUntilHandEmpty());

  // A tenth counter place has no figure to grow; its callout still does.
  Guest far = Order(2, {K::kLemonadeId});
  // Only the name says ten; the guest still stands at place 2. The kitchen therefore goes by the
  // figure's name when it looks for the one to grow.
  far.figure->set_name("Customer10");
  DragTo(At(FilledLemonade(0)), At(far.figure));
  EXPECT_NEAR(ScaleX(far.figure), 1.0f, 1e-5f);
  EXPECT_GT(ScaleX(CalloutFor(far, K::kLemonadeId)), RestOf(K::kLemonadeId));
  touch.Up();
}

// --- The release over a plate place -----------------------------------------------------------

enum class Put { CookedPot, KeptFeijoada, Chard, Oranges, Salsa, Acaraje };

struct PutCase {
  const char* what;
  Put put;
  int ingredient;
  // Empty means that no sound is checked for this item, not that it must be silent.
  std::optional<SoundState> sound;
};

class PutOnPlateTest : public BrazilReleaseTest, public kitchenkit::WithCase<PutCase> {
 protected:
  engine::GameObject* Source(Put p) {
    // The slots chosen here are the ones the test's last switch looks at: pot 1, warmer slot 0 and
    // acaraje 1.
    switch (p) {
      case Put::CookedPot:
        return CookedPot(1);
      case Put::KeptFeijoada:
        return KeptFeijoada(0);
      case Put::Chard:
        return kitchen->chardChunk.get();
      case Put::Oranges:
        return kitchen->orangesChunk.get();
      case Put::Salsa:
        return kitchen->salsaChunk.get();
      case Put::Acaraje:
        return FriedAcaraje(1);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(PutOnPlateTest, AnIngredientThePlateTakesIsUsedUpThereAndItsStationIsFreed) {
  const PutCase& c = GetParam();
  engine::GameObject* source = Source(c.put);
  // Taken before the drag, because an emptied pot has to return to exactly this point.
  const engine::Vector3 home = At(source);
  DragDrop(home, At(Place(1)));

  // The record and the picture are separate: the ID in the list decides what the dish is, the
  // layer is what the player sees, and the drop has to change both.
  EXPECT_TRUE(PlateRecord(1)->Contains(c.ingredient));
  EXPECT_TRUE(LayerShown(1, c.ingredient)) << "the plate shows it";
  EXPECT_FALSE(Held()) << "used up, nothing flies home";
  if (c.sound) {
    EXPECT_TRUE(sound.Heard(*c.sound));
  }
  // This flag is static, so left up it would carry over into the next drop and even into the next
  // test.
  EXPECT_FALSE(ProductManager::added);
  EXPECT_FALSE(PlateRecord(1)->matched);
  switch (c.put) {
    case Put::CookedPot:
      EXPECT_TRUE(PanDetails(1)->isEmpty) << "the stove slot takes the next pot";
      // The pot object is not destroyed but emptied for reuse: renamed, moved back to its slot and
      // stripped of its picture.
      EXPECT_EQ(source->name(), "Raw_Ingredients");
      EXPECT_EQ(At(source), home);
      EXPECT_EQ(SpriteNameOf(source), "");
      EXPECT_FALSE(SpriteOn(Pan(1)));
      break;
    case Put::KeptFeijoada:
      // The collider is what makes a warmer slot free: it is off while a feijoada is kept there
      // and on again once the piece has left.
      EXPECT_TRUE(Storage(0)->GetComponent<engine::BoxCollider>()->enabled()) << "the warmer slot takes the next";
      EXPECT_EQ(source->name(), "Cooked Ingredient");
      EXPECT_EQ(source->GetComponent<IngredientDetails>()->ID, -1);
      EXPECT_FALSE(Shown(source));
      break;
    case Put::Acaraje:
      EXPECT_FALSE(Shown(Acaraje(1))) << "the fryer plate is free";
      EXPECT_FALSE(Shown(kitchen->cookedAcarajeObject.at(1)));
      break;
    default:
      // The hand held a copy of the portion, so the bin itself has nothing to give up.
      EXPECT_TRUE(Shown(source)) << "the bin stays";
      break;
  }
}

// The acaraje is expected with vatapa because FriedAcaraje() tops it unless told otherwise.
KITCHEN_CASES(Ingredients, PutOnPlateTest,
              kitchenkit::Cases(PutCase{"CookedPot", Put::CookedPot, K::kFejioadaId, SoundState::SFX_POUR_SAUCE},
                                PutCase{"KeptFeijoada", Put::KeptFeijoada, K::kFejioadaId, SoundState::SFX_POUR_SAUCE},
                                PutCase{"Chard", Put::Chard, K::kChardId, SoundState::SFX_PLATE_PUT_DOWN},
                                PutCase{"Oranges", Put::Oranges, K::kOrangeSliceId, SoundState::SFX_PLATE_PUT_DOWN},
                                PutCase{"Salsa", Put::Salsa, K::kSalsaId, SoundState::SFX_PLATE_PUT_DOWN},
                                PutCase{"Acaraje", Put::Acaraje, K::kAcarajeVatapaId, std::nullopt}),
              [](const auto& param) { return std::string(param.param.what); });

enum class Refusal { AlreadyOn, NoIngredients, BurntPot, Dish, Lemonade, Shrimp };

struct RefusalCase {
  const char* what;
  Refusal refusal;
};

class RefusedOnPlateTest : public BrazilReleaseTest, public kitchenkit::WithCase<RefusalCase> {};

KITCHEN_TEST_P(RefusedOnPlateTest, WhatThePlateDoesNotTakeFliesHomeAndNothingIsLost) {
  const RefusalCase& c = GetParam();
  engine::GameObject* source = nullptr;
  // Filled in by the dish's case, which is pressed at its place, or after the switch for all the
  // others.
  engine::Vector3 press{};
  switch (c.refusal) {
    case Refusal::AlreadyOn:
      // The plate starts with one chard, so a second one added by mistake would show up as a
      // longer list.
      PlateWith(0, {K::kChardId});
      source = kitchen->chardChunk.get();
      break;
    case Refusal::NoIngredients:
      // A cooked pot is something an empty plate would take, so only this flag can be the reason
      // for the refusal.
      PlateRecord(0)->canPutIngredients = false;
      source = CookedPot(0);
      break;
    case Refusal::BurntPot:
      source = PotOnStove(0, "BurntFejioada");
      break;
    case Refusal::Dish:
      // The dish starts on place 1 and is dropped on place 0, so it meets another plate and not
      // its own.
      PlateWith(1, {K::kFejioadaId}, 751);
      source = PlateItem(1);
      press = At(Place(1));
      break;
    case Refusal::Lemonade:
      source = FilledLemonade(0);
      break;
    case Refusal::Shrimp:
      source = ReadyShrimp(0);
      break;
  }
  if (c.refusal != Refusal::Dish) press = At(source);
  // A copy of the list, taken after the case has set up its plate and before the drop that must
  // not change it.
  const std::vector<int> before = PlateRecord(0)->ingredientIDs;
  DragDrop(press, At(Place(0)));
  EXPECT_TRUE(Held()) << "on its way home";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, before) << "the plate is unchanged";
  EXPECT_TRUE(Shown(source)) << "back where it was taken";
  // In these two cases the source is the pot on slot 0. The slot must count as filled, or a new
  // pot could come onto it, and its pot must no longer count as in the hand.
  if (c.refusal == Refusal::NoIngredients || c.refusal == Refusal::BurntPot) {
    EXPECT_FALSE(PanDetails(0)->isEmpty) << "the pot is still on its slot";
    EXPECT_FALSE(PanDetails(0)->isIngredientInHand);
  }
  EXPECT_FALSE(kitchen->isItemSelected);
}

KITCHEN_CASES(Cases, RefusedOnPlateTest,
              kitchenkit::Cases(RefusalCase{"AlreadyOnThePlate", Refusal::AlreadyOn},
                                RefusalCase{"APlateThatTakesNoIngredients", Refusal::NoIngredients},
                                RefusalCase{"ABurntPot", Refusal::BurntPot}, RefusalCase{"APlatedDish", Refusal::Dish},
                                RefusalCase{"ALemonade", Refusal::Lemonade},
                                RefusalCase{"AShrimpBowl", Refusal::Shrimp}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilReleaseTest, ThePlateLessonsTakeTheirItemOnTheFirstPlaceOnlyAndMoveOn) {
  // The pot's step: on the second place it flies home and the step stays.
  Lesson(InGameBoardingIDs::brazilStreetDragPotToPlate);
  DragDrop(At(CookedPot(0)), At(Place(1)));
  // The pot must have landed before CookedPot(0) sets up the same slot again.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PlateRecord(1)->Contains(K::kFejioadaId));
  // No new step was shown, so the lesson still waits for the pot on the first place.
  EXPECT_TRUE(onBoarding->displayed.empty());
  // On the first it goes on, and the orange step follows.
  DragDrop(At(CookedPot(0)), At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kFejioadaId));
  // Compares the whole list, so exactly one step followed the pot.
  EXPECT_EQ(onBoarding->displayed, std::vector<InGameBoardingIDs>{InGameBoardingIDs::brazilStreetDragOrangeToPlate});
  // The oranges likewise, and then the plate is to go to the customer.
  DragDrop(At(kitchen->orangesChunk.get()), At(Place(1)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PlateRecord(1)->Contains(K::kOrangeSliceId));
  DragDrop(At(kitchen->orangesChunk.get()), At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kOrangeSliceId));
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::brazilStreetDragPlateToCustomer);

  // During any other step no plate takes anything.
  engine::GameObject* pot = CookedPot(1);
  // The pot is picked up before the step changes, so that what is tested is the release during a
  // foreign step and not whether the pot can be taken.
  touch.DownWorld(At(pot));
  Lesson(InGameBoardingIDs::brazilStreetTapOnBroth);
  touch.DragToWorld(At(Place(1)));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PlateRecord(1)->Contains(K::kFejioadaId));
  // The refused pot still fills its stove slot, so the lesson costs the player nothing.
  EXPECT_FALSE(PanDetails(1)->isEmpty);
}

// --- The release over a food-warmer slot ------------------------------------------------------

TEST_F(BrazilReleaseTest, AFreeWarmerSlotKeepsACookedPotWithItsStewAndFreesTheStove) {
  engine::GameObject* pot = CookedPot(1);
  engine::GameObject* slot = Storage(1);
  DragDrop(At(pot), At(slot));

  EXPECT_FALSE(Held());
  // With its collider off, the slot is no longer found by a touch, which is how a second pot is
  // kept out.
  EXPECT_FALSE(slot->GetComponent<engine::BoxCollider>()->enabled()) << "a taken slot takes no more";
  EXPECT_TRUE(Shown(slot->transform()->GetChild(1)->gameObject())) << "its lid";
  // In a warmer slot child 1 is the lid and child 2 the piece that shows the feijoada. The pot
  // itself stays with the stove; its name, ID, price and pictures are carried over to this piece.
  engine::GameObject* kept = slot->transform()->GetChild(2)->gameObject();
  EXPECT_TRUE(Shown(kept));
  EXPECT_EQ(kept->name(), "CookedFejioada");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kFejioadaId);
  // 10 + 8 = 18, the price PotOnStove() wrote on the pot.
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->price, 10 + K::kFejioadaEntry);
  // PotOnStove() names its picture after the pot with "Look" added, so this is the pot's own
  // picture and not a general one.
  EXPECT_EQ(SpriteNameOf(kept), "CookedFejioadaLook");
  EXPECT_EQ(SortOrder(kept), 4);
  engine::GameObject* stew = kept->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(SpriteNameOf(stew), "stewLook");
  // One above the pot's 4, so the stew is drawn over the pot and not hidden behind it.
  EXPECT_EQ(SortOrder(stew), 5);
  EXPECT_TRUE(PanDetails(1)->isEmpty) << "the stove slot takes the next pot";
  EXPECT_EQ(pot->name(), "Raw_Ingredients");
  EXPECT_FALSE(Shown(pot));
  EXPECT_FALSE(SpriteOn(Pan(1)));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));

  // Moved on to another slot, it leaves the first free.
  engine::GameObject* other = Storage(0);
  // The kept piece has to be brought in front of its slot first, so that the press finds the
  // piece.
  DragDrop(At(InFront(kept)), At(other));
  EXPECT_FALSE(Held());
  EXPECT_EQ(other->transform()->GetChild(2)->gameObject()->name(), "CookedFejioada");
  EXPECT_EQ(SpriteNameOf(other->transform()->GetChild(2)->gameObject()->transform()->GetChild(0)->gameObject()),
            "stewLook");
  // The first slot is undone completely: collider on, piece renamed, its ID at -1 and hidden. Were
  // one of these left, the slot would look or act as if still taken.
  EXPECT_TRUE(slot->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(kept->name(), "Cooked Ingredient");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_FALSE(Shown(kept));
}

TEST_F(BrazilReleaseTest, AWarmerSlotKeepsNoBurntPotAndNoCopy) {
  // Both are refused for different reasons: the burnt pot is a pot but not cooked feijoada, and
  // the chard is only a copy of a side.
  for (engine::GameObject* source : {PotOnStove(0, "BurntFejioada"), kitchen->chardChunk.get()}) {
    SCOPED_TRACE(source->name());
    DragDrop(At(source), At(Storage(1)));
    ASSERT_TRUE(RunUntilHandEmpty());
    // An enabled collider and a hidden piece together show that the slot is still free, so the
    // second item meets the same empty slot as the first.
    EXPECT_TRUE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(Shown(Storage(1)->transform()->GetChild(2)->gameObject()));
  }
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the burnt pot is back on its slot";
}

// --- Customers, nowhere, the end of the level -------------------------------------------------

TEST_F(BrazilReleaseTest, ACustomerAtTheCounterIsServedAndOneWalkingInShakes) {
  Guest walking = Order(3, {K::kLemonadeId});
  // Set before the drag, so the guest counts as walking in when the glass is let go over the
  // figure.
  walking.move->isComing = true;
  DragDrop(At(FilledLemonade(0)), At(walking.figure));
  // The same glass is used for the next guest and must have flown back by then.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(CalloutsFor(walking, K::kLemonadeId), 1) << "no delivery to a customer walking in";
  EXPECT_TRUE(SpriteOn(Cup(0))) << "the glass flew back";

  Guest waiting = Order(0, {K::kLemonadeId});
  DragDrop(At(FilledLemonade(0)), At(waiting.figure));
  // No wait is needed here: a served item leaves the hand at the release, without a flight.
  EXPECT_FALSE(Held());
  // The callout goes with the delivery, so none is left for the lemonade.
  EXPECT_EQ(CalloutsFor(waiting, K::kLemonadeId), 0);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);

  // A topping is never served on its own.
  Guest hungry = Order(1, {751});
  DragDrop(At(kitchen->salsaChunk.get()), At(hungry.figure));
  EXPECT_TRUE(Held()) << "on its way home";
  ASSERT_TRUE(RunUntilHandEmpty());
  // The order is still open, as the refused topping took nothing off it.
  EXPECT_EQ(CalloutsFor(hungry, 751), 1);
}

TEST_F(BrazilReleaseTest, ADropOverNothingSendsTheItemHome) {
  engine::GameObject* pot = CookedPot(0);
  const engine::Vector3 home = At(pot);
  DragDrop(home, kNowhere);
  EXPECT_TRUE(Held()) << "on its way home, not left hanging where it was let go";
  ASSERT_TRUE(RunUntilHandEmpty());
  // Only x and y are compared, within 0.06, so the pot's depth plays no part.
  EXPECT_NEAR(At(pot).x, home.x, 0.06f);
  EXPECT_NEAR(At(pot).y, home.y, 0.06f);
  EXPECT_FALSE(PanDetails(0)->isIngredientInHand);
}

TEST_F(BrazilReleaseTest, OnceTheTimeIsUpAReleaseOverAPlateSendsThePotHome) {
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject* pot = CookedPot(0);
  const engine::Vector3 home = At(pot);
  // The pot is over the plate before the time runs out, so the end of the level falls into a drag
  // already under way.
  DragTo(home, At(Place(0)));
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_TRUE(Held()) << "not put on the plate: on its way home";
  // Runs a fixed number of steps, enough for the flight, and then goes by where the pot is.
  Step(60);
  EXPECT_NEAR(At(pot).x, home.x, 0.06f);
  EXPECT_NEAR(At(pot).y, home.y, 0.06f);
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kFejioadaId));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

TEST_F(BrazilReleaseTest, WithNoPapayaCreamLeftTheReleaseShowsTheRefillButton) {
  Global::set_BrazilPapayaCreamCount(0);
  // Running out does not show the button by itself; it takes the release below.
  ASSERT_FALSE(Shown(kitchen->refillSpecialItem));
  // The broth has nothing to do with papaya cream, so a release elsewhere in the kitchen is enough
  // to bring the button up.
  TapAt(At(kitchen->brothChunk.get()));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
}

}  // namespace
}  // namespace braziltest
