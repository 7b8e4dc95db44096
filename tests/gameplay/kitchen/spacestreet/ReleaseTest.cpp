// The space-street kitchen's drag and release through the router: what the
// drag enlarges, what a plate, a food-warmer place, a customer and the dust
// bin take, what flies back, the lesson's steps and the plate checks the
// missions read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouchFixture.h"
#include "state/global/Global.h"

namespace {

using spacestreettouchtest::K;
using spacestreettouchtest::SpaceStreetTouchTest;
namespace st = spacestreettouchtest;
using Step = InGameBoardingIDs;

// Adds to the touch fixture a drag that stops before the release, so what the kitchen shows while
// the finger is down can be read. Tests that use it lift the finger themselves with touch.Up().
// The case tables below sit outside the class, so their functions can reach the public helpers of
// the base fixture but not the protected ones declared here.
class ReleaseTest : public SpaceStreetTouchTest {
 protected:
  // The finger pressed on `from` and moved onto `to`, still down.
  void DragOver(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    // The move goes in two events, first to the midpoint and then to the end: from x 0 to x 4 the
    // finger is at 2, then at 4. Whatever lies at the midpoint is therefore dragged over as well.
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  float ScaleX(const engine::GameObject* go) const { return go->transform()->localScale().x; }
  // The plate slots grown over their rest size.
  std::vector<int> SlotsGrown() const {
    // The slots come out in ascending order, so a test can compare with a literal such as {1, 3}.
    // The margin of 0.01 keeps rounding from counting as growth and lies far below the 0.125 a
    // slot gains under a dish it would take.
    std::vector<int> grown;
    for (int i = 0; i < kPlaces; ++i)
      if (ScaleX(Place(i)) > kitchen->platesOrignalScale + 0.01f) grown.push_back(i);
    return grown;
  }
};

// A parameterised googletest fixture has a single parameter type, so each case struct gets its own
// fixture class through this template. The aliases below give those classes the plain names the
// test macros need.
template <class Case>
class ReleaseCases : public ReleaseTest, public kitchenkit::WithCase<Case> {};

// A drop on a plate, by what is dropped and what plate 0 holds.
struct PlateDropCase {
  const char* what;
  // Runs before `dragged`, so the plate already stands in its slot when the source is made ready.
  std::function<void(ReleaseTest&)> plate;                   // plate 0 made ready
  std::function<engine::GameObject*(ReleaseTest&)> dragged;  // the object pressed
  // Compared as an ordered list. The burrito dropped on a plate that already held salad is
  // expected before the salad, so the order is not simply the order of the drops.
  std::vector<int> dishAfter;                                // plate 0's ids once all has settled
  // False means the item is still in selectedObject after the release, on its way home. It has to
  // be read before the flight ends, because afterwards the hand is empty in both cases.
  bool takenAtOnce;                                          // nothing in the hand right after the drop
};

// The third argument of LaidWith is the product the ids make up: 650 for the star steak alone, 651
// for the steak with rance sauce. Where a drop is refused, dishAfter equals what the plate held
// before, which is empty for a plate just laid or a slot without one.
const PlateDropCase kPlateDrops[] = {
    {"a star steak on a freshly laid plate",
     [](ReleaseTest& t) { t.TapAt(t.At(t.PlateStack())); },
     [](ReleaseTest& t) { return t.CookedOn(1, st::kSteak); },
     {K::kStarSteakId},
     true},
    {"a crab on a plate holding a star steak and sauce, a dish",
     [](ReleaseTest& t) {
       t.LaidWith(0, {K::kStarSteakId, K::kRanceSauceId}, 651);
     },
     [](ReleaseTest& t) { return t.CookedOn(5, st::kCrab); },
     {K::kStarSteakId, K::kRanceSauceId},
     false},
    {"a burrito on a plate holding only salad",
     [](ReleaseTest& t) { t.LaidWith(0, {K::kSpaceSaladId}); },
     [](ReleaseTest& t) { return t.CookedOn(9, st::kBurrito); },
     {K::kAstroBurritoId, K::kSpaceSaladId},
     true},
    {"a crab kept in the warmer on a fresh plate",
     [](ReleaseTest& t) { t.TapAt(t.At(t.PlateStack())); },
     [](ReleaseTest& t) { return t.KeptOn(0, st::kCrab); },
     {K::kGrilledSpaceCrabId},
     true},
    {"rance sauce on a star steak",
     [](ReleaseTest& t) { t.LaidWith(0, {K::kStarSteakId}, 650); },
     [](ReleaseTest& t) { return t.Topping(0); },
     {K::kStarSteakId, K::kRanceSauceId},
     true},
    {"rance sauce twice",
     [](ReleaseTest& t) {
       t.LaidWith(0, {K::kStarSteakId, K::kRanceSauceId}, 651);
     },
     [](ReleaseTest& t) { return t.Topping(0); },
     {K::kStarSteakId, K::kRanceSauceId},
     false},
    {"white rice on a slot with no plate laid",
     [](ReleaseTest&) {},
     [](ReleaseTest& t) { return t.Topping(2); },
     {},
     false},
    {"a burnt star steak",
     [](ReleaseTest& t) { t.TapAt(t.At(t.PlateStack())); },
     [](ReleaseTest& t) { return t.CookedOn(0, st::kSteak, true); },
     {},
     false},
    {"a neutron zing",
     [](ReleaseTest& t) { t.TapAt(t.At(t.PlateStack())); },
     [](ReleaseTest& t) { return t.Cup(0); },
     {},
     false},
    {"a plate's copy on another plate",
     [](ReleaseTest& t) { t.TapAt(t.At(t.PlateStack())); },
     [](ReleaseTest& t) {
       // The source plate is laid here and not in the first function, because that one prepares
       // plate 0, the target. The dish's copy is dragged from slot 3, and plate 0 has to stay
       // empty.
       t.LaidWith(3, {K::kStarSteakId}, 650);
       return t.Place(3);
     },
     {},
     false},
};

using PlateDropTest = ReleaseCases<PlateDropCase>;
// Each case runs in the same order: make plate 0 ready, make the source, drop it, look at the hand
// at once, then let any flight end before reading the plate. The source must be back at its
// station whether the plate took the item or not, and every slot must be at its rest size,
// including one that grew under the drag.
KITCHEN_TEST_P(PlateDropTest, APlateTakesWhatMakesItADishAndEverythingElseFliesHome) {
  const PlateDropCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  c.plate(*this);
  engine::GameObject* source = c.dragged(*this);
  // Read before the press, so that it is the rest position the source is compared with at the end.
  const engine::Vector3 home = At(source);
  DragDrop(home, At(Place(0)));
  EXPECT_EQ(!kitchen->selectedObject, c.takenAtOnce);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, c.dishAfter);
  EXPECT_FLOAT_EQ(At(source).x, home.x) << "the station's item is home again";
  EXPECT_FLOAT_EQ(At(source).y, home.y);
  EXPECT_FALSE(kitchen->itemSelected);
  for (int i = 0; i < kPlaces; ++i) EXPECT_FLOAT_EQ(ScaleX(Place(i)), kitchen->platesOrignalScale);
}
KITCHEN_CASES(Drops, PlateDropTest, kitchenkit::CasesIn(kPlateDrops));

TEST_F(ReleaseTest, AGrilledDishThePlateTakesIsUsedUpAtItsPan) {
  Open();
  TapAt(At(PlateStack()));
  engine::GameObject* steak = CookedOn(2, st::kSteak);
  // Empties the record of sounds after the setup, so a sound heard below can only come from the
  // drop.
  sound.Clear();
  DragDrop(At(steak), At(Place(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(PanDetails(2)->isEmpty) << "the pan is free for the next one";
  EXPECT_TRUE(Layer(0, "Ss")->activeSelf());
  EXPECT_FLOAT_EQ(At(steak).x, At(Pan(2)).x);
  EXPECT_EQ(SpriteNameOf(steak), "") << "the pan shows nothing once its dish is used";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_POUR_SAUCE));
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0);

  // A refused crab goes on cooking on its pan.
  engine::GameObject* crab = CookedOn(6, st::kCrab);
  // Plate 0 still holds the star steak from the first half, and that is why it refuses the crab.
  // No second plate has to be prepared.
  DragDrop(At(crab), At(Place(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  // Two flags describe the pan: isIngredientInHand is cleared once the dish has landed, while
  // isEmpty stays false throughout because the dish was never used. The steak above ended with
  // isEmpty true instead.
  EXPECT_FALSE(PanDetails(6)->isIngredientInHand) << "the pan has it again";
  EXPECT_FALSE(PanDetails(6)->isEmpty);
  EXPECT_EQ(crab->name(), "GrilledSpaceCrab");
  EXPECT_TRUE(crab->activeSelf());
}

// The lesson moves on when its star steak goes from the pan onto a plate.
TEST_F(ReleaseTest, AStarSteakFromItsPanMovesTheLessonToTheCustomer) {
  Open();
  // Two plates are needed, since the crab and the steak each go on one of their own. They are laid
  // before the lesson is switched on, so these taps are not made under a lesson step.
  TapAt(At(PlateStack()));
  TapAt(At(PlateStack()));
  onBoarding->playing = true;
  onBoarding->current = Step::dragStarSteakOnPlate;
  // The crab goes first on purpose. Once the steak has moved the lesson on, a crab that wrongly
  // moved it could no longer be told apart.
  DragDrop(At(CookedOn(st::kFirstPan[st::kCrab], st::kCrab)), At(Place(1)));
  EXPECT_FALSE(kitchen->selectedObject) << "the crab is used up";
  EXPECT_EQ(onBoarding->current, Step::dragStarSteakOnPlate) << "a crab does not move the lesson";
  DragDrop(At(CookedOn(0, st::kSteak)), At(Place(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(onBoarding->current, Step::dragStarSteakToCustomer);
}

// A drop on a free food-warmer place.
struct WarmerCase {
  const char* what;
  std::function<engine::GameObject*(ReleaseTest&)> dragged;
  bool kept;
};

// The two dishes that are kept come from different stations, a pan and another warmer place,
// because each station is freed in its own way. The three refused sources cover a burnt dish, a
// topping and a plate's copy.
const WarmerCase kWarmerDrops[] = {
    {"a cooked astro burrito from its pan", [](ReleaseTest& t) { return t.CookedOn(9, st::kBurrito); }, true},
    {"a star steak kept on the other place", [](ReleaseTest& t) { return t.KeptOn(0, st::kSteak); }, true},
    {"a burnt crab", [](ReleaseTest& t) { return t.CookedOn(5, st::kCrab, true); }, false},
    {"a topping", [](ReleaseTest& t) { return t.Topping(1); }, false},
    {"a plate's copy",
     [](ReleaseTest& t) {
       t.LaidWith(0, {K::kStarSteakId}, 650);
       return t.Place(0);
     },
     false},
};

using WarmerDropTest = ReleaseCases<WarmerCase>;
KITCHEN_TEST_P(WarmerDropTest, AFreeWarmerPlaceKeepsOnlyACookedDish) {
  const WarmerCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // Only the steak and the burrito need a level, as they are the two dishes a case expects to be
  // kept. The price of 10 checked below belongs to level 1.
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 1;  // kept at the bought price
  IngredientRow(K::kAstroBurritoEntry).upgradeLevel = 1;
  Open();
  engine::GameObject* source = c.dragged(*this);
  // Name and parent are taken before the drop. When a dish leaves a warmer place its holder there
  // is renamed "Cooked Ingredients" and its ID set to -1, so afterwards the source could no longer
  // say what it had been.
  const std::string name = source->name();
  engine::GameObject* from = engine::ParentOf(source);
  sound.Clear();
  DragDrop(At(source), At(Storage(2)));
  if (c.kept) {
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_TRUE(StorageFood(2)->activeSelf());
    EXPECT_EQ(StorageFood(2)->name(), name);
    auto* record = StorageFood(2)->GetComponent<IngredientDetails>();
    // Two names are enough while only a burrito and a steak are expected to be kept. A further
    // kept dish in the table needs its own id here, or it would be compared with the steak's.
    const int id = name == "AstroBurrito" ? K::kAstroBurritoId : K::kStarSteakId;
    EXPECT_EQ(record->ID, id);
    EXPECT_EQ(record->price, 10) << "the price at the level bought";
    EXPECT_EQ(record->XP, Ingredients::XPFor(id));
    EXPECT_FALSE(Storage(2)->GetComponent<engine::BoxCollider>()->enabled()) << "the place is taken";
    EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));
    EXPECT_FALSE(source->activeSelf());
    // The parent tells where the dish came from. A pan is freed through its isEmpty flag, a warmer
    // place by switching its collider back on, which is the same collider that is off while the
    // place is taken.
    if (auto* pan = from->GetComponent<FryingPanDetails>()) {
      EXPECT_TRUE(pan->isEmpty) << "the pan is free for the next one";
    } else {
      EXPECT_TRUE(from->GetComponent<engine::BoxCollider>()->enabled()) << "the place it left is free again";
      EXPECT_EQ(source->name(), "Cooked Ingredients");
      EXPECT_EQ(source->GetComponent<IngredientDetails>()->ID, -1);
    }
  } else {
    EXPECT_TRUE(kitchen->selectedObject) << "refused: it flies home";
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_FALSE(StorageFood(2)->activeSelf());
    EXPECT_TRUE(Storage(2)->GetComponent<engine::BoxCollider>()->enabled());
  }
}
KITCHEN_CASES(Warmer, WarmerDropTest, kitchenkit::CasesIn(kWarmerDrops));

// Place 0 is free and a cooked steak is something the warmer would otherwise keep, so the running
// lesson is the only reason for the refusal.
TEST_F(ReleaseTest, DuringTheLessonAWarmerPlaceIsADropOnNothing) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = Step::dragStarSteakOnPlate;
  engine::GameObject* steak = CookedOn(0, st::kSteak);
  DragDrop(At(steak), At(Storage(0)));
  EXPECT_TRUE(kitchen->selectedObject) << "it flies home";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(StorageFood(0)->activeSelf());
  EXPECT_FLOAT_EQ(At(steak).x, At(Pan(0)).x);
}

TEST_F(ReleaseTest, ACustomerTakesNoGrilledDishAndShakes) {
  Open();
  kitchenkit::Guest guest = Order(3, {K::kNeutronZingId});
  engine::GameObject* crab = CookedOn(4, st::kCrab);
  sound.Clear();
  DragDrop(At(crab), At(guest.figure));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_WRONG_DELIVERY)) << "the customer shakes";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  EXPECT_FLOAT_EQ(At(crab).x, At(Pan(4)).x) << "back on its pan";

  // The order is still open and the glass is the drink asked for, so isComing alone decides here.
  // The same drop is repeated below with just that flag changed, and then it is served: the open
  // items go from 1 to 0.
  guest.move->isComing = true;
  DragDrop(At(Cup(0)), At(guest.figure));
  EXPECT_TRUE(kitchen->selectedObject) << "a customer still walking in is not served";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled()) << "the glass is home again";

  guest.move->isComing = false;
  DragDrop(At(Cup(0)), At(guest.figure));
  EXPECT_FALSE(kitchen->selectedObject) << "a waiting customer takes it";
  EXPECT_EQ(guest.live->numberOfItemOrdered, 0);
  EXPECT_FALSE(kitchen->itemSelected);
}

TEST_F(ReleaseTest, TheFirstHandOverEndsTheStreetsLesson) {
  Global::set_IsSpaceStreetGamePlayBoardingDone(false);
  Open();
  kitchenkit::Guest guest = Order(3, {650});
  LaidWith(0, {K::kStarSteakId}, 650);
  onBoarding->playing = true;
  onBoarding->current = Step::dragStarSteakToCustomer;
  // Switched off by hand, so that finding it on again at the end proves that closing the lesson
  // gives the dust bin back to the player.
  kitchen->dustbin->GetComponent<engine::BoxCollider>()->set_enabled(false);
  DragDrop(At(Place(0)), At(guest.figure));
  EXPECT_EQ(guest.live->numberOfItemOrdered, 0);
  EXPECT_TRUE(Global::IsSpaceStreetGamePlayBoardingDone());
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(calls.Has("OnBoarding.Hide:dragStarSteakToCustomer"));
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(ReleaseTest, OnceTheTimeIsUpEveryReleaseSendsTheItemHome) {
  Open();
  TapAt(At(PlateStack()));
  engine::GameObject* steak = CookedOn(0, st::kSteak);
  touch.DownWorld(At(steak));
  touch.DragToWorld(At(Place(0)));
  // The session is created with the finger already down and the steak over the plate, so the press
  // and the drag happen as usual and only the release meets the end of the time.
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  session->timeRemaining = 0.0f;
  // Set by hand as a marker: if it is still true after the release, the release returned before
  // the part that clears it.
  Global::isTapped = true;
  touch.Up();
  EXPECT_TRUE(kitchen->selectedObject) << "exactly 0 seconds left is time up";
  EXPECT_TRUE(Global::isTapped) << "the release stopped at once";
  EXPECT_FALSE(kitchen->moved) << "its landing is no drop of its own";
  // This is the fixture's frame stepper, not the alias for the lesson's ids at the top. Inside a
  // test a plain Step finds the member function first, while in Step::name the lookup skips
  // functions and finds the type.
  Step(60);
  EXPECT_NEAR(At(steak).x, At(Pan(0)).x, 0.5f) << "flown home";
  EXPECT_NEAR(At(steak).y, At(Pan(0)).y, 0.5f);
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{}) << "nothing placed";
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

// Dropped on the dust bin, what is held is thrown away there: charged, its
// station freed, nothing flies home.
TEST_F(ReleaseTest, ADropOnTheDustBinThrowsTheItemAway) {
  // Three kinds of source share one check, each with its own way of being freed: a topping has
  // nothing to free, a pan becomes empty, and a plate becomes empty and loses its productID. Plate
  // 1 is laid up front for the last case.
  Open();
  LaidWith(1, {K::kStarSteakId}, 650);
  struct Case {
    const char* what;
    std::function<engine::GameObject*()> source;
    std::function<void()> freed;
  };
  const Case cases[] = {
      {"a topping", [this] { return Topping(0); }, [] {}},
      {"a star steak from its pan", [this] { return CookedOn(2, st::kSteak); },
       [this] { EXPECT_TRUE(PanDetails(2)->isEmpty); }},
      {"a plate's dish", [this] { return Place(1); },
       [this] {
         EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
         EXPECT_EQ(PlateRecord(1)->productID, -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter is static and adds up, so it is zeroed for each case; otherwise the charge for
    // the first drop would satisfy the later ones.
    GameManager::coinsLost = 0;
    DragDrop(At(c.source()), At(kitchen->dustbin.get()));
    EXPECT_FALSE(kitchen->selectedObject) << "nothing flies home";
    EXPECT_GT(GameManager::coinsLost, 0) << "charged";
    EXPECT_FALSE(kitchen->dustbin->transform()->Find("open")->gameObject()->activeSelf()) << "the lid closes";
    c.freed();
  }
}

// A dish made on a plate is recorded once for the dishes-made mission, and
// the table top counts when every plate holds another dish.
TEST_F(ReleaseTest, DishesMadeOnPlatesFeedTheMissions) {
  Open();
  // The list holds ids that are each followed by a bar. 666 is entered beforehand and also lies on
  // plate 2, so it must not be added twice. After the steak lands on plate 0 the plates add its id
  // and then 658 from plate 3, giving three entries; plate 1 has only sauce and adds none.
  K::set_itemIDSpaceStreet("666|");
  LaidWith(1, {K::kRanceSauceId});
  LaidWith(2, {K::kAstroBurritoId}, 666);
  LaidWith(3, {K::kGrilledSpaceCrabId}, 658);
  TapAt(At(PlateStack()));
  DragDrop(At(CookedOn(0, st::kSteak)), At(Place(0)));
  ASSERT_FALSE(kitchen->selectedObject);
  const int steak = PlateRecord(0)->productID;
  ASSERT_NE(steak, -1);
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  EXPECT_EQ(K::itemIDSpaceStreet(), "666|" + std::to_string(steak) + "|658|");
  EXPECT_EQ(Global::MakeEverySingleDish(), 3);
  EXPECT_FALSE(Global::isFillTheTabletopWithDifferentDishes) << "plate 1 holds no dish";

  // The steak joins the sauce on plate 1 and makes a product different from the plain steak on
  // plate 0. That adds a fourth entry to the list and leaves no two plates alike, which is what
  // the table-top flag asks for.
  DragDrop(At(CookedOn(1, st::kSteak)), At(Place(1)));
  const int steakWithSauce = PlateRecord(1)->productID;
  ASSERT_NE(steakWithSauce, steak);
  EXPECT_TRUE(Global::isFillTheTabletopWithDifferentDishes);
  EXPECT_EQ(Global::MakeEverySingleDish(), 4);
  EXPECT_TRUE(kitchen->CheckForAllPastaOnPlates());
}

TEST_F(ReleaseTest, WithTheChurrosUsedUpEveryReleaseShowsTheRefillButton) {
  Open();
  Global::set_TessaractChurrosCount(0);
  // Shown by hand, so its being hidden afterwards is the work of the release. The drop itself is
  // an ordinary topping let go over nothing, which shows that the check does not depend on the
  // item held.
  tray->shadowObj[0]->SetActive(true);
  DragDrop(At(Topping(0)), kNowhere);
  EXPECT_TRUE(kitchen->refillSpecialItem->activeSelf());
  EXPECT_FALSE(tray->shadowObj[0]->activeSelf());
}

// A churros piece let go of with a tap shows again with the shadow of its
// own slot, found by the tray's pieces as its taking found it.
TEST_F(ReleaseTest, AChurrosPieceTappedShowsItsOwnShadowAgain) {
  Open();
  // The numbers are chosen to tell two ways of finding the slot apart: 10 minus 5 would give slot
  // 5, while the pieces the tray really has lead to slot 3. Both shadows are checked after the
  // tap.
  Global::set_TessaractChurrosCount(5);
  Global::totalCakeSlices = 10;
  // All shadows start hidden, so one that is visible after the release was switched on by it.
  for (const auto& shadow : tray->shadowObj) shadow->SetActive(false);
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_EQ(kitchen->itemSelected.get(), ChurrosPiece(3));
  ASSERT_FALSE(tray->shadowObj[3]->activeSelf());
  sound.Clear();
  touch.Up();
  EXPECT_TRUE(tray->shadowObj[3]->activeSelf());
  EXPECT_FALSE(tray->shadowObj[5]->activeSelf()) << "not the slot a fixed count of pieces would name";
  EXPECT_TRUE(ChurrosPiece(3)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- The drag ----------------------------------------------------------------------------

// A drag over a plate slot grows it when the held dish or topping would go on it.
struct HighlightCase {
  const char* what;
  std::function<engine::GameObject*(ReleaseTest&)> held;
  std::vector<int> ids;  // slot 2's dish
  bool grows;
};

// Both the main dishes and the toppings are tried over a plate that lacks their kind and over one
// that has it already. The burnt crab meets an empty plate, so nothing but its being burnt can
// stop the growth.
const HighlightCase kHighlights[] = {
    {"a star steak over a plate of salad",
     [](ReleaseTest& t) { return t.CookedOn(0, st::kSteak); },
     {K::kSpaceSaladId},
     true},
    {"a burrito over a plate with a crab",
     [](ReleaseTest& t) { return t.CookedOn(8, st::kBurrito); },
     {K::kGrilledSpaceCrabId},
     false},
    {"salad over a plate without", [](ReleaseTest& t) { return t.Topping(1); }, {K::kStarSteakId}, true},
    {"salad over a plate with salad", [](ReleaseTest& t) { return t.Topping(1); }, {K::kSpaceSaladId}, false},
    {"a burnt crab", [](ReleaseTest& t) { return t.CookedOn(4, st::kCrab, true); }, {}, false},
};

using HighlightTest = ReleaseCases<HighlightCase>;
KITCHEN_TEST_P(HighlightTest, APlateGrowsUnderWhatItWouldTake) {
  const HighlightCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  LaidWith(2, c.ids);
  engine::GameObject* held = c.held(*this);
  // The finger stays down until the very end, since the growth belongs to the drag and a release
  // would set the slot back before it could be read.
  DragOver(At(held), At(Place(2)));
  EXPECT_EQ(SlotsGrown(), c.grows ? std::vector<int>{2} : std::vector<int>{});
  if (c.grows) {
    EXPECT_NEAR(ScaleX(Place(2)), kitchen->platesOrignalScale + 0.125f, 1e-5f);
  }
  // scaledPlatformPlate is recorded for every held item that takes part, even when the slot does
  // not grow: the burrito over a plate with a crab leaves the size alone but still sets it. Only
  // the burnt crab leaves it unset.
  const bool takesPart = held->name() != "GrilledSpaceCrab_Burnt";
  EXPECT_EQ(kitchen->scaledPlatformPlate.get() == Place(2)->transform(), takesPart);
  touch.Up();
}
KITCHEN_CASES(Slots, HighlightTest, kitchenkit::CasesIn(kHighlights));

TEST_F(ReleaseTest, EachDishSetsBackOnlyItsOwnRowOfPlates) {
  Open();
  // Salad on every plate means that each slot would take a steak or a crab, so a slot that is not
  // grown was set back or never passed over.
  for (int i = 0; i < kPlaces; ++i) LaidWith(i, {K::kSpaceSaladId});
  // A star steak sets back the near half (0 and 1): slot 3 stays grown.
  engine::GameObject* steak = CookedOn(0, st::kSteak);
  // Over slot 3 that slot grows. Moving on to slot 1 sets back 0 and 1 and then grows 1, which
  // leaves {1, 3}.
  DragOver(At(steak), At(Place(3)));
  touch.DragToWorld(At(Place(1)));
  EXPECT_EQ(SlotsGrown(), (std::vector<int>{1, 3}));
  touch.DragToWorld(kNowhere);
  EXPECT_EQ(SlotsGrown(), (std::vector<int>{1, 3})) << "over nothing nothing changes";
  touch.DragToWorld(At(RawTray(st::kCrab)));
  EXPECT_EQ(SlotsGrown(), std::vector<int>{}) << "over anything but a plate every slot rests";
  touch.Up();
  // The steak has to be home before the crab is pressed, since the hand holds one item at a time.
  ASSERT_TRUE(RunUntilHandEmpty());

  // A crab sets back slots 3 on: slot 1 stays grown.
  engine::GameObject* crab = CookedOn(4, st::kCrab);
  DragOver(At(crab), At(Place(1)));
  touch.DragToWorld(At(Place(3)));
  EXPECT_EQ(SlotsGrown(), (std::vector<int>{1, 3}));
  touch.Up();
}

TEST_F(ReleaseTest, ADragOverAPlateWithoutItsPictureGivesItThePlatesPicture) {
  Open();
  // The picture is removed by hand and no plate has been laid, so the drag has to restore the
  // picture although the slot takes nothing and does not grow.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  DragOver(At(Topping(0)), At(Place(1)));
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), SpriteNameOf(Place(1)));
  EXPECT_EQ(SlotsGrown(), std::vector<int>{});
  touch.Up();
}

TEST_F(ReleaseTest, APlatesCopyGrowsNoSlotButTheLidAndTheCustomerReact) {
  Open();
  LaidWith(0, {K::kStarSteakId}, 650);
  LaidWith(2, {K::kSpaceSaladId});
  kitchenkit::Guest guest = Order(3, {650, K::kNeutronZingId});
  engine::GameObject* callout = CalloutFor(guest, 650);
  DragOver(At(Place(0)), At(Place(2)));
  EXPECT_EQ(SlotsGrown(), std::vector<int>{});
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(kitchen->dustbin->transform()->Find("open")->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->dustbin->transform()->Find("close")->gameObject()->activeSelf());
  touch.DragToWorld(At(guest.figure));
  EXPECT_FALSE(kitchen->dustbin->transform()->Find("open")->gameObject()->activeSelf());
  EXPECT_NEAR(ScaleX(callout), 0.5f * 1.15f, 1e-5f) << "the dish's callout grows";
  EXPECT_FLOAT_EQ(ScaleX(CalloutFor(guest, K::kNeutronZingId)), 0.6f) << "the drink's stays";
  EXPECT_NEAR(ScaleX(guest.figure), 1.035f, 1e-5f) << "and the customer";
  // The small shifts make five more drag events over the same customer. If each one enlarged the
  // current size, the second would already give about 0.66; the callout stays at 0.575 because
  // growth starts from the rest size.
  for (int i = 0; i < 5; ++i) touch.DragToWorld(At(guest.figure) + engine::Vector3{0.01f * i, 0, 0});
  EXPECT_NEAR(ScaleX(callout), 0.5f * 1.15f, 1e-5f) << "never past its cap";
  touch.DragToWorld(At(RawTray(st::kCrab)));
  EXPECT_FLOAT_EQ(ScaleX(callout), 0.5f) << "off the customer it rests";
  EXPECT_FLOAT_EQ(ScaleX(guest.figure), 1.0f);
  touch.Up();
}

// Under a dragged drink its callout grows once per drag event by 1.15 of
// its rest size, at most 0.15 over it; 0.12 once a churros callout was met.
TEST_F(ReleaseTest, AProductsCalloutGrowsUpToItsCap) {
  Open();
  // With 0.9 the growth by 1.15 gives 1.035, which fits under the first cap of 0.9 + 0.15 = 1.05
  // but not under the later one of 0.9 + 0.12 = 1.02. One drink can thus show both caps.
  kitchen->deliveryItemOrignalScale[1] = 0.9f;  // 1.15 times would pass 0.9 + 0.12
  kitchenkit::Guest guest = Order(3, {K::kNeutronZingId, K::kSpaceKababId});
  engine::GameObject* drink = CalloutFor(guest, K::kNeutronZingId);
  DragOver(At(Cup(0)), At(guest.figure));
  for (int i = 0; i < 5; ++i) touch.DragToWorld(At(guest.figure) + engine::Vector3{0.01f * i, 0, 0});
  EXPECT_NEAR(ScaleX(drink), 0.9f * 1.15f, 1e-5f) << "set back and grown again at each event";
  EXPECT_FLOAT_EQ(ScaleX(CalloutFor(guest, K::kSpaceKababId)), 0.55f) << "the kabab's stays";
  // The finger leaves the customer before it is lifted, so the glass flies home and the drink's
  // callout is still there for the second half.
  touch.DragToWorld(At(RawTray(st::kCrab)));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  kitchenkit::Guest churrosGuest = Order(4, {650});
  SpecialOrder(churrosGuest, K::kTessaractChurrosId, true);
  DragOver(At(Cup(1)), At(churrosGuest.figure));
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f);
  // The drag returns to the first customer, who has no churros order, and the lower cap still
  // holds: it stays in the kitchen's field and is not worked out for each customer.
  touch.DragToWorld(At(guest.figure));
  EXPECT_NEAR(ScaleX(drink), 0.9f + 0.12f, 1e-5f) << "capped for good";
  touch.Up();
}

TEST_F(ReleaseTest, ADragDoesNothingOutsidePlay) {
  Open();
  engine::GameObject* steak = CookedOn(0, st::kSteak);
  touch.DownWorld(At(steak));
  // Switched off after the press, so the item is held and only the drag is blocked. The same move
  // is made again once the flag is back, which shows that nothing else held it up.
  GameManager::canGoInside = false;
  touch.DragToWorld(At(Place(1)));
  EXPECT_FALSE(kitchen->moved);
  EXPECT_FLOAT_EQ(At(steak).x, At(Pan(0)).x) << "the item stays at the finger's first point";
  GameManager::canGoInside = true;
  touch.DragToWorld(At(Place(1)));
  EXPECT_TRUE(kitchen->moved);
  EXPECT_TRUE(kitchen->shouldPlaySFX);
  touch.Up();
}

}  // namespace
