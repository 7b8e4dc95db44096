// The fish-and-chips kitchen's drag, release and flight home through the
// router: what a plate takes and refuses, the cod kept in the food warmer,
// serving by a drop on a customer, what the drag enlarges, the sounds of an
// item come home, the tart tray's shadows, the first lesson's serve step,
// and the flights that end without their item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"

namespace fishandchipstest {
namespace {

using Boarding = InGameBoardingIDs;
using K = FishAndChipsKitchenManager;

// Runs each test on an opened kitchen whose dish templates are laid out, then drives it by touch
// alone and reads back plate records, renderers, colliders, sounds and customers. DropOn takes an
// object and a spot, and the tests read the settled result straight after it. DragDrop and TapAt
// take positions, and the tests that care about the flight home follow them with RunUntilHandEmpty
// or Step. The kitchen, the recorded sounds and the Global values are shared state, so a test sets
// its counts, level and time before the touch that depends on them.
class FishAndChipsReleaseTest : public FishAndChipsTouchTest {
 protected:
  void SetUp() override {
    FishAndChipsTouchTest::SetUp();
    Open();
    DishTemplatesOnTable();
  }

  // Food-warmer place `i` shown and free: its piece "Cooked Ingredients"
  // (IngredientDetails -1, no picture) waits for a cod.
  engine::GameObject* FreeWarmerPlace(int i) {
    // The tests find the piece again as the place's first child, so it has to be the first object
    // parented there.
    engine::GameObject* place = Storage(i);
    place->SetActive(true);
    auto* piece = Hidden(scene.Object("Cooked Ingredients", At(place), place));
    piece->AddComponent<IngredientDetails>()->ID = -1;
    Drawn(piece)->set_sprite(nullptr);
    return place;
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  // Compares with the scale the kitchen itself stored. An enlarged plate is 0.05 larger, far
  // outside the 1e-5 tolerance, so one plate left enlarged is enough to fail.
  bool PlatesAtRest() const {
    for (int i = 0; i < kPlaces; ++i)
      if (std::abs(ScaleX(Place(i)) - kitchen->platesOrignalScale) > 1e-5f) return false;
    return true;
  }
};

// --- What a plate takes -----------------------------------------------------------------------

enum class Topping { Ketchup, Mustard, MushyBeans, Chips, Cod };

// One topping: the source to press, the id expected in the plate's record and the name of the
// plate layer that must appear.
struct PutCase {
  const char* what;
  Topping topping;
  int id;
  const char* layer;
};

class PutOnPlateTest : public FishAndChipsReleaseTest, public kitchenkit::WithCase<PutCase> {
 protected:
  // What the finger presses for the case's topping.
  engine::GameObject* Source(Topping t) {
    // The indices tie in with the checks below: chips come from portion 1 and the cod from fryer
    // 1, so the tissue, the chips and the pan looked at afterwards must also be number 1.
    switch (t) {
      case Topping::Ketchup:
        return kitchen->ketchupChunk[0].obj[1].get();
      case Topping::Mustard:
        return kitchen->mustardChunk[0].obj[1].get();
      case Topping::MushyBeans:
        return kitchen->mushyBeansChunk[0].obj[1].get();
      case Topping::Chips:
        return ChipsPortion(1);
      case Topping::Cod:
        return CodInFryer(1);
    }
    // Reached only by a value outside the enum; it gives the function a result on that path too.
    return nullptr;
  }
};

KITCHEN_TEST_P(PutOnPlateTest, APlateSetOutTakesEachToppingOnceInAnyOrderAndTheStationIsFreed) {
  const PutCase& c = GetParam();
  // Something else went on first: the order of the toppings is free.
  SetOut(0, {c.id == K::kKetchupId ? K::kMustardId : K::kKetchupId});
  engine::GameObject* source = Source(c.topping);
  // Taken before the drag, because the cod case later compares the same object's position with it.
  const engine::Vector3 home = At(source);
  sound.Clear();
  DropOn(source, At(Place(0)));

  EXPECT_TRUE(PlateRecord(0)->Contains(c.id));
  // One topping was there and one was added. In the ketchup case the plate starts with mustard, in
  // the others with ketchup, so the dropped topping is new each time and the count is exactly 2.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs.size(), 2u);
  EXPECT_TRUE(Shown(Layer(0, c.layer)));
  EXPECT_FALSE(kitchen->selectedObject) << "used up on the plate";
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_TRUE(PlatesAtRest());
  // The plate's side is the same for each topping; what differs is how its station shows that it
  // is ready again or used up.
  switch (c.topping) {
    case Topping::Ketchup:
      EXPECT_TRUE(Shown(kitchen->kechupChunkShadow->transform()->GetChild(0)->gameObject()));
      EXPECT_TRUE(RendererOn(kitchen->ketchupChunk[0].obj[0].get()));
      break;
    case Topping::Mustard:
      EXPECT_TRUE(Shown(kitchen->mustardChunkShadow->transform()->GetChild(0)->gameObject()));
      break;
    case Topping::MushyBeans:
      EXPECT_TRUE(Shown(kitchen->mushybeansOnBowlSpoon));
      break;
    case Topping::Chips:
      EXPECT_FALSE(Shown(kitchen->handCutChipsTissue[1])) << "the portion and its paper are used";
      EXPECT_FALSE(Shown(chipsFryer->handCutChips[1]));
      break;
    // The fryer's piece is reused, not destroyed: it must stand exactly where it started, without
    // a picture, ready for another cod.
    case Topping::Cod:
      EXPECT_TRUE(PanDetails(1)->isEmpty) << "the fryer is free for the next cod";
      EXPECT_EQ(At(source), home) << "the fryer's piece is back in place";
      EXPECT_EQ(SpriteNameOf(source), "");
      EXPECT_TRUE(sound.Heard(SoundState::SFX_POUR_SAUCE));
      break;
  }
}

KITCHEN_CASES(Toppings, PutOnPlateTest,
              kitchenkit::Cases(PutCase{"Ketchup", Topping::Ketchup, K::kKetchupId, "Kp"},
                                PutCase{"Mustard", Topping::Mustard, K::kMustardId, "Md"},
                                PutCase{"MushyBeans", Topping::MushyBeans, K::kMushyBeansId, "Mbns"},
                                PutCase{"Chips", Topping::Chips, K::kHandCutChipsId, "Hcp"},
                                PutCase{"Cod", Topping::Cod, K::kCodId, "Cod"}),
              [](const testing::TestParamInfo<PutCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsReleaseTest, AFriedCodFromTheWarmerGoesOnAPlateAndFreesItsPlace) {
  SetOut(0);
  // The piece lying on warmer place 1, whose collider is checked below.
  engine::GameObject* cod = CodOnWarmer(1);
  DropOn(cod, At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kCodId));
  // A place's collider is its free sign: on means it takes a cod, off means it is occupied.
  EXPECT_TRUE(ColliderOn(Storage(1))) << "the place takes a cod again";
  EXPECT_EQ(cod->name(), "Cooked Ingredients");
  // Name, id and hidden state together return the piece to the waiting form that FreeWarmerPlace
  // builds; a leftover id would make the empty place look filled.
  EXPECT_EQ(cod->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_FALSE(Shown(cod));
}

// onPlate is both the starting content and the expected result, since a refusal changes nothing.
// With setOut false it has to stay empty, because SetOut is skipped and the list is never put on
// the plate.
struct RefusalCase {
  const char* what;
  bool setOut;
  std::vector<int> onPlate;
  bool burnt;  // the held cod is burnt
};

class RefusedOnPlateTest : public FishAndChipsReleaseTest, public kitchenkit::WithCase<RefusalCase> {};

KITCHEN_TEST_P(RefusedOnPlateTest, WhatThePlateDoesNotTakeFliesBackToItsFryer) {
  const RefusalCase& c = GetParam();
  if (c.setOut) SetOut(0, c.onPlate);
  engine::GameObject* cod = CodInFryer(0, c.burnt ? "Cod_Burnt" : "CodCooked");
  const engine::Vector3 home = At(cod);
  DropOn(cod, At(Place(0)));
  // Comparing the whole list also catches a second cod: the first case must end with one cod id,
  // not two.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, c.onPlate);
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the cod is still the fryer's";
  // A flight home may end slightly off its target, so 0.06 is allowed on each axis instead of the
  // exact match used when the cod is used up.
  EXPECT_NEAR(At(cod).x, home.x, 0.06f);
  EXPECT_NEAR(At(cod).y, home.y, 0.06f);
  EXPECT_TRUE(Shown(cod));
}

KITCHEN_CASES(Refusals, RefusedOnPlateTest,
              kitchenkit::Cases(RefusalCase{"CodAlreadyOnThePlate", true, {K::kCodId}, false},
                                RefusalCase{"PlateNotSetOut", false, {}, false},
                                RefusalCase{"BurntCod", true, {}, true}),
              [](const testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsReleaseTest, ADishDroppedOnAnotherPlateFliesBackToItsOwn) {
  SetOut(0, {K::kCodId});
  // Switched on by hand so that the plate shows a dish as well as recording one.
  Layer(0, "Cod")->SetActive(true);
  SetOut(1);
  DropOn(Place(0), At(Place(1)));
  // Neither plate's record may change: the target stays empty and the source keeps its single cod.
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_TRUE(Shown(PlateItem(0))) << "the dish is back on its plate";
  EXPECT_TRUE(RendererOn(Place(0)));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kCodId});
}

TEST_F(FishAndChipsReleaseTest, ASauceDroppedOnThePlateStackFliesBackAndItsStationShowsAgain) {
  engine::GameObject* stock = PlateStock();
  stock->SetActive(true);
  DropOn(kitchen->ketchupChunk[0].obj[1].get(), At(stock));
  EXPECT_TRUE(Shown(kitchen->kechupChunkShadow->transform()->GetChild(0)->gameObject()));
  // The drop on the stack must not count as a request for a plate, so place 0 stays empty.
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
}

// --- The food warmer --------------------------------------------------------------------------

TEST_F(FishAndChipsReleaseTest, AFriedCodIsKeptOnAFreeWarmerPlaceAtTheCodsPriceAndItsFryerIsFreed) {
  // Four different prices make the chosen entry visible: the check for 7 below passes only if the
  // first one is used. The row is changed before the drop, which is when the piece gets its price.
  IngredientRow(K::kCodEntry).price = {7, 10, 20, 30};
  engine::GameObject* place = FreeWarmerPlace(2);
  engine::GameObject* cod = CodInFryer(0);
  sound.Clear();
  DropOn(cod, At(place));
  // The cod is not moved into the warmer. The place's own piece takes over its name, id, price and
  // picture, while the fryer's piece is hidden and its pan emptied.
  engine::GameObject* piece = place->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Shown(piece));
  EXPECT_EQ(piece->name(), "CodCooked");
  EXPECT_EQ(piece->GetComponent<IngredientDetails>()->ID, K::kCodId);
  EXPECT_EQ(piece->GetComponent<IngredientDetails>()->price, 7);
  EXPECT_EQ(SpriteNameOf(piece), "CodCookedLook");
  EXPECT_FALSE(ColliderOn(place)) << "the place is taken";
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(Shown(cod));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));
}

// Both ends are warmer places, so the source to free is place 0 and no fryer is involved. The
// piece left behind must return to its waiting name and id -1, or the place could not be told from
// a filled one.
TEST_F(FishAndChipsReleaseTest, ACodMovedBetweenWarmerPlacesFreesTheOneItLeft) {
  engine::GameObject* from = CodOnWarmer(0);
  engine::GameObject* to = FreeWarmerPlace(2);
  DropOn(from, At(to));
  EXPECT_EQ(to->transform()->GetChild(0)->gameObject()->name(), "CodCooked");
  EXPECT_TRUE(ColliderOn(Storage(0)));
  EXPECT_EQ(from->name(), "Cooked Ingredients");
  EXPECT_EQ(from->GetComponent<IngredientDetails>()->ID, -1);
}

TEST_F(FishAndChipsReleaseTest, AnythingButAFriedCodOnTheWarmerFliesBack) {
  engine::GameObject* place = FreeWarmerPlace(2);
  engine::GameObject* glass = Cider(0);
  DropOn(glass, At(place));
  // The waiting piece keeps its name, which shows that the glass was not stored under the cod's
  // rules.
  EXPECT_EQ(place->transform()->GetChild(0)->gameObject()->name(), "Cooked Ingredients");
  EXPECT_TRUE(RendererOn(glass)) << "the glass is back";
}

// --- Customers --------------------------------------------------------------------------------

TEST_F(FishAndChipsReleaseTest, ACiderDroppedOnACustomerWhoOrderedItIsServedAndTheGlassShowsAgain) {
  kitchenkit::Guest g = Order(3, {K::kCiderId});
  engine::GameObject* glass = Cider(0);
  // There is no wait for a flight after this drop: a served item leaves the hand at once, so both
  // hand fields are already clear.
  DragDrop(At(glass), At(g.figure));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(FishAndChipsReleaseTest, AToppingOnACustomerIsNotServedAndFliesBack) {
  kitchenkit::Guest g = Order(3, {K::kCiderId});
  DropOn(kitchen->ketchupChunk[0].obj[1].get(), At(g.figure));
  EXPECT_FALSE(g.live->isServed);
  // The order still counts its one item, so the refused topping did not use up part of it.
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
}

// --- What the drag enlarges -------------------------------------------------------------------

TEST_F(FishAndChipsReleaseTest, ADraggedCodEnlargesOnlyAPlateWithoutCod) {
  SetOut(0);
  SetOut(1, {K::kCodId});
  engine::GameObject* cod = CodInFryer(0);
  touch.DownWorld(At(cod));
  touch.DragToWorld(At(Place(0)));
  // A resting plate is 0.86 wide and the drag adds 0.05, giving 0.91.
  EXPECT_NEAR(ScaleX(Place(0)), 0.86f + 0.05f, 1e-5f);
  // The kitchen remembers the plate it enlarged; the next move has to shrink that one even though
  // the finger is already over another.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(0)->transform());
  touch.DragToWorld(At(Place(1)));
  EXPECT_NEAR(ScaleX(Place(0)), 0.86f, 1e-5f) << "the plate left shrinks back";
  EXPECT_NEAR(ScaleX(Place(1)), 0.86f, 1e-5f) << "it holds a cod already";
  // A spot over no plate, so the release sends the cod home instead of serving as a second test of
  // the plate.
  touch.DragToWorld({0, 0.2f, 0});
  touch.Up();
  RunUntilHandEmpty();
  EXPECT_TRUE(PlatesAtRest());
}

TEST_F(FishAndChipsReleaseTest, OnlyACustomerAtACounterPlaceGrowsUnderAnItemTheyOrdered) {
  kitchenkit::Guest g = Order(3, {K::kCiderId});
  engine::GameObject* glass = Cider(0);
  touch.DownWorld(At(glass));
  touch.DragToWorld(At(g.figure));
  // The customer stands at a counter place and ordered this cider, so the figure grows from 1 to
  // 1.035.
  EXPECT_NEAR(g.figure->transform()->localScale().x, 1.035f, 1e-5f);
  EXPECT_EQ(kitchen->customerScaledObj.get(), g.figure->transform());
  // The scale is put back by hand before the rename, so that growth seen after the next move can
  // only come from that move.
  g.figure->transform()->set_localScale({1, 1, 1});
  g.figure->set_name("CustomerAtTheDoor");
  // The finger shifts by 0.1 so that this is a real move and not a repeat of the last point. The
  // figure and its order are the same; only the name no longer matches a counter place.
  touch.DragToWorld(At(g.figure) + engine::Vector3{0.1f, 0, 0});
  EXPECT_NEAR(g.figure->transform()->localScale().x, 1.0f, 1e-5f) << "no counter place of that name";
  touch.DragToWorld({0, 0.2f, 0});
  touch.Up();
  RunUntilHandEmpty();
}

// --- Coming home ------------------------------------------------------------------------------

TEST_F(FishAndChipsReleaseTest, ATappedCiderComesHomeWithItsTwoSoundsAndTheGlassShowsAgain) {
  engine::GameObject* glass = Cider(0);
  sound.Clear();
  TapAt(At(glass));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(RendererOn(glass));
  EXPECT_TRUE(Shown(Machine(0)->transform()->Find("Shadow")->gameObject()));
  // Exact counts, not just heard: an arrival handled twice would play each sound twice.
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_GLASS_RETURN), 1);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->wrongDelivery);
}

// One way of sending an item home, with pickSound telling whether SFX_PICK1 is expected.
struct HomeSoundCase {
  const char* what;
  bool sauce;  // a ketchup, else chips
  bool dragged;
  bool pickSound;
};

class HomeSoundTest : public FishAndChipsReleaseTest, public kitchenkit::WithCase<HomeSoundCase> {};

KITCHEN_TEST_P(HomeSoundTest, OnlyADraggedSauceClicksBackHome) {
  const HomeSoundCase& c = GetParam();
  engine::GameObject* source = c.sauce ? kitchen->ketchupChunk[0].obj[1].get() : ChipsPortion(0);
  // Cleared before the item is picked up, so the cases that expect silence cover the pick-up as
  // well as the arrival.
  sound.Clear();
  if (c.dragged)
    DragDrop(At(source), {0, 0.2f, 0});
  else
    TapAt(At(source));
  ASSERT_TRUE(RunUntilHandEmpty());
  // Compares both ways: the dragged sauce must click, while the tapped sauce and the dragged chips
  // must not.
  EXPECT_EQ(sound.Heard(SoundState::SFX_PICK1), c.pickSound);
  if (!c.sauce) {
    EXPECT_TRUE(Shown(kitchen->handCutChipsTissue[0]));
    EXPECT_TRUE(RendererOn(chipsFryer->handCutChips[0].get()));
  }
}

KITCHEN_CASES(Sounds, HomeSoundTest,
              kitchenkit::Cases(HomeSoundCase{"DraggedSauce", true, true, true},
                                HomeSoundCase{"TappedSauce", true, false, false},
                                HomeSoundCase{"DraggedChips", false, true, false}),
              [](const testing::TestParamInfo<HomeSoundCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsReleaseTest, OnceTheTimeIsUpAReleaseOnlySendsTheItemHome) {
  kitchenkit::Guest g = Order(3, {K::kCiderId});
  engine::GameObject* glass = Cider(0);
  touch.DownWorld(At(glass));
  touch.DragToWorld(At(g.figure));
  // The time runs out only after the cider is held over its customer; otherwise the drop would be
  // an ordinary serve. The order of these steps is what the test is about.
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->timeRemaining = 0;
  // Set by hand as a marker: if it is still true after the release, the release did not run
  // through to its usual end.
  Global::isTapped = true;
  touch.Up();
  EXPECT_FALSE(g.live->isServed);
  EXPECT_TRUE(Global::isTapped) << "the release stopped at once";
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  ASSERT_TRUE(held);
  // Steps a fixed number of times instead of waiting for the hand to empty, because the held item
  // itself is read afterwards and must still exist.
  Step(60);
  EXPECT_NEAR(At(held.get()).x, At(glass).x, 0.06f) << "flown home";
  EXPECT_NEAR(At(held.get()).y, At(glass).y, 0.06f);
}

// A tray of three tarts with one left hands out its last piece; coming
// home, tapped or dragged off and flown back, it shows that piece's shadow
// again, counted by the tray's own pieces (counted by a tray of eight, the
// shadow would be one the tray does not have).
class TartHomeTest : public FishAndChipsReleaseTest, public kitchenkit::WithCase<bool> {};

KITCHEN_TEST_P(TartHomeTest, ATartComingHomeShowsTheShadowOfThePieceItCameFrom) {
  const bool dragged = GetParam();
  Global::set_FishAndChipsCherryTratCount(1);
  // Pieces go from the front, so with one of three left the last is index 3 - 1 = 2. Counted by a
  // tray of eight it would be 8 - 1 = 7, beyond the tray's indices 0 to 2.
  for (int i = 0; i < kTarts; ++i) TartShadow(i)->SetActive(i == 2);
  // Pressing the tray's edge rather than a tart leaves the choice of piece to the kitchen, which
  // the next line checks.
  touch.DownWorld(TrayEdge());
  ASSERT_EQ(kitchen->itemSelected.get(), Tart(2));
  EXPECT_FALSE(Shown(TartShadow(2)));
  if (dragged) touch.DragToWorld({0, 0.2f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(TartShadow(2)));
  // The shadows of the pieces already gone must stay hidden, so showing the whole tray again would
  // fail here.
  EXPECT_FALSE(Shown(TartShadow(0)));
  EXPECT_FALSE(Shown(TartShadow(1)));
  EXPECT_TRUE(RendererOn(Tart(2)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Global::FishAndChipsCherryTratCount(), 1) << "nothing used up";
}

KITCHEN_CASES(Ways, TartHomeTest, kitchenkit::Cases(false, true),
              [](const testing::TestParamInfo<bool>& p) { return p.param ? "Dragged" : "Tapped"; });

TEST_F(FishAndChipsReleaseTest, WithTheTartsUsedUpEveryReleaseShowsTheRefillButton) {
  Global::set_FishAndChipsCherryTratCount(0);
  // The tap lands on the bin with nothing in the hand, so the button must come from the release
  // itself and not from a tart being used.
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
}

// --- The first lesson -------------------------------------------------------------------------

// "Drag the cod onto the plate and the plate to the customer": the plate
// taking the cod is the step's first half, and the lesson holds the level on
// until the plate reaches the customer.
TEST_F(FishAndChipsReleaseTest, TheFirstLessonsServeStepGoesOnPastThePlateAndEndsWithTheServe) {
  Global::levelNumber = 1;
  Global::set_Islevel_1_FishAndOnboardingDone(false);
  onBoarding->playing = true;
  onBoarding->timerDisabled = true;
  onBoarding->current = Boarding::DragCodToPlateAndServeItToCustomer;
  // The bin starts shut, so the later check that its collider is on proves that the end of the
  // lesson opened it.
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(3, {K::kFirstCodDishId});
  SetOut(0);
  DropOn(CodInFryer(0), At(Place(0)));
  ASSERT_TRUE(PlateRecord(0)->Contains(K::kCodId));
  // onBoarding collects the steps that were hidden; an empty list means that the plate taking the
  // cod closed nothing.
  EXPECT_TRUE(onBoarding->hidden.empty()) << "the step still shows, its hint now on the customer";
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->timerDisabled);
  EXPECT_FALSE(Global::Islevel_1_FishAndOnboardingDone());
  EXPECT_FALSE(ColliderOn(kitchen->dustbin.get())) << "the bin stays shut while the lesson plays";

  // The second half of the step: the plate itself is dragged, carrying the cod put on it above.
  DropOn(Place(0), At(g.figure));
  ASSERT_TRUE(g.live->isServed) << "the plate was not served";
  // The list must hold this step exactly once, so hiding it twice or hiding another step also
  // fails.
  EXPECT_EQ(onBoarding->hidden, std::vector<Boarding>{Boarding::DragCodToPlateAndServeItToCustomer});
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(Global::Islevel_1_FishAndOnboardingDone());
  EXPECT_TRUE(ColliderOn(kitchen->dustbin.get()));
}

// The serve ends only the first level's lesson at its serve step: another
// level's cod dish, or one served at another step, leaves the lesson alone.
struct OutsideCase {
  const char* what;
  int level;
  Boarding step;
};

// Each case breaks one condition only: level 2 at the right step, then level 1 at the wrong step.
// Together they show that both level and step are needed to end the lesson.
class ServedOutsideTheServeStepTest : public FishAndChipsReleaseTest, public kitchenkit::WithCase<OutsideCase> {};

KITCHEN_TEST_P(ServedOutsideTheServeStepTest, ACodDishServedEndsNoLesson) {
  const OutsideCase& c = GetParam();
  Global::levelNumber = c.level;
  Global::set_Islevel_1_FishAndOnboardingDone(false);
  onBoarding->playing = true;
  onBoarding->current = c.step;
  kitchenkit::Guest g = Order(3, {K::kFirstCodDishId});
  SetOut(0);
  DropOn(CodInFryer(0), At(Place(0)));
  DropOn(Place(0), At(g.figure));
  // The serve has to succeed first; otherwise an untouched lesson would prove nothing.
  ASSERT_TRUE(g.live->isServed);
  EXPECT_TRUE(onBoarding->hidden.empty());
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_FALSE(Global::Islevel_1_FishAndOnboardingDone());
}

KITCHEN_CASES(Moments, ServedOutsideTheServeStepTest,
              kitchenkit::Cases(OutsideCase{"ServeStepOfLevel2", 2, Boarding::DragCodToPlateAndServeItToCustomer},
                                OutsideCase{"PlateStepOfLevel1", 1, Boarding::TapOnPlateFishAndChips}),
              [](const testing::TestParamInfo<OutsideCase>& p) { return std::string(p.param.what); });

// --- Flights that lose their item -------------------------------------------------------------

TEST_F(FishAndChipsReleaseTest, AFlightWhoseItemIsGoneEndsQuietly) {
  engine::GameObject* glass = Cider(0);
  DragDrop(At(glass), {0, 0.2f, 0});
  ASSERT_TRUE(kitchen->selectedObject) << "on its way home";
  // An arrival turns doScale on, as the toppings test expects, so clearing it here makes it a
  // marker for whether one ran.
  kitchen->doScale = false;
  sound.Clear();
  engine::Destroy(kitchen->selectedObject.get());
  // The same 60 steps are enough for a cider's flight home in the test of the time running out, so
  // an arrival would have happened by now.
  Step(60);
  EXPECT_FALSE(kitchen->doScale) << "no arrival ran";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_GLASS_RETURN));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
}

TEST_F(FishAndChipsReleaseTest, AFlightWhoseSourceIsGoneArrivesAndUsesUpItsCopy) {
  engine::GameObject* glass = Cider(0);
  DragDrop(At(glass), {0, 0.2f, 0});
  // Held as a Ref so that the copy can still be asked about after the kitchen has let go of it.
  engine::Ref<engine::GameObject> copy = kitchen->selectedObject;
  ASSERT_TRUE(copy);
  // The machine goes while the copy is in the air, so the arrival has no glass to show again and
  // must still empty the hand.
  engine::Destroy(Machine(0));
  ASSERT_TRUE(RunUntilHandEmpty());
  // Either state counts as used up: the reference already reads as empty, or the copy is marked
  // and waits for its removal.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

}  // namespace
}  // namespace fishandchipstest
