// The tapas kitchen's drag and release through the router: the dust bin's
// lid, the plate a dragged fried item or topping would go on, the callouts
// and the customer a finished item would serve; then what the release does
// over a plate (one of calamari and chorizo, one of patatas bravas and
// padron peppers, each topping once), over a croquette portion, a
// food-warmer slot and a customer, and once the level's time is up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tapas/TapasTouchFixture.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;
using kitchenkit::Guest;

class TapasReleaseTest : public TapasTouchTest {
 protected:
  void SetUp() override {
    TapasTouchTest::SetUp();
    Open();
  }
  // Checks all kPlaces slabs against the kitchen's own stored plate scale, so one plate left
  // enlarged anywhere makes it false. The 1e-5 allowance absorbs float rounding.
  bool PlatesAtRest() const {
    for (int i = 0; i < kPlaces; ++i)
      if (std::abs(ScaleX(Place(i)) - kitchen->platesOrignalScale) > 1e-5f) return false;
    return true;
  }
  engine::GameObject* Lid(const char* name) const { return kitchen->dustbin->transform()->Find(name)->gameObject(); }
};

// --- The drag ---------------------------------------------------------------------------------

TEST_F(TapasReleaseTest, TheLidOpensOverTheBinAndTheReleaseClosesIt) {
  engine::GameObject* olive = Bowl("MarinatedOlive_");
  DragTo(At(olive), At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(Lid("open")));
  EXPECT_FALSE(Shown(Lid("close")));
  touch.DragToWorld(At(Place(0)));
  EXPECT_FALSE(Shown(Lid("open"))) << "over anything else it closes";
  // The lid is opened once more before the release. Without this move, the closed lid seen at the
  // end could be left over from the slab.
  touch.DragToWorld(At(kitchen->dustbin.get()));
  touch.Up();
  EXPECT_FALSE(Shown(Lid("open")));
  EXPECT_TRUE(Shown(Lid("close")));
}

// One drag over slab 1, where grows chooses between the enlarged and the rest scale. The field
// what becomes the test's name suffix, so it has to be unique and made of letters, digits or
// underscores.
struct HighlightCase {
  const char* what;
  const char* held;  // a fried item's name, or a bowl's stem
  int heldId;
  std::vector<int> onPlate;
  bool grows;
};

class PlateHighlightTest : public TapasReleaseTest, public kitchenkit::WithCase<HighlightCase> {};

KITCHEN_TEST_P(PlateHighlightTest, APlateGrowsUnderAnItemItCanStillTake) {
  const HighlightCase& c = GetParam();
  SetOut(1, c.onPlate);
  // The id decides where the item comes from: lemon and olive are picked from their bowls, the
  // rest are fried in pan 0. A case for another topping has to be added to this condition, or it
  // would be set up as a fried item.
  engine::GameObject* source =
      c.heldId == K::kLemonSliceId || c.heldId == K::kMarinatedOliveId ? Bowl(c.held) : FriedInPan(0, c.held, c.heldId);
  DragTo(At(source), At(Place(1)));
  EXPECT_NEAR(ScaleX(Place(1)), c.grows ? 1.125f : 1.0f, 1e-5f);
  // The hovered plate is remembered even when it cannot take the item and keeps its size, since
  // this also holds for the cases with grows false.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(1)->transform());
  touch.DragToWorld(kNowhere + engine::Vector3{3, 0, 0});
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(PlatesAtRest()) << "off the plates every plate rests";
  touch.Up();
}

KITCHEN_CASES(
    Items, PlateHighlightTest,
    kitchenkit::Cases(
        HighlightCase{"CalamariOnEmpty", "Calamari", K::kCalamariId, {}, true},
        HighlightCase{"CalamariOverPatatasBravas", "Calamari", K::kCalamariId, {K::kPatatasBravasId}, false},
        HighlightCase{"PatatasBravasOverCalamari", "PatatasBravas", K::kPatatasBravasId, {K::kCalamariId}, true},
        HighlightCase{
            "PadronPepperOverPatatasBravas", "PadronPepper", K::kPadronPepperId, {K::kPatatasBravasId}, false},
        HighlightCase{"ChorizoOverLemon", "Chorizo", K::kChorizoId, {K::kLemonSliceId}, true},
        HighlightCase{"LemonOverCalamari", "LemonSlice_", K::kLemonSliceId, {K::kCalamariId}, true},
        HighlightCase{"LemonOverLemon", "LemonSlice_", K::kLemonSliceId, {K::kLemonSliceId}, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasReleaseTest, ADishCarriedOffItsPlateGrowsNoPlate) {
  DishOn(0, 593, {K::kCalamariId});
  // This empty plate would grow under loose calamari, as the CalamariOnEmpty case shows. The
  // difference here is that a whole dish is carried.
  SetOut(1);
  DragTo(At(Place(0)), At(Place(1)));
  EXPECT_TRUE(PlatesAtRest());
  touch.Up();
}

struct GrowthCase {
  const char* what;
  int ordered;
  int carried;  // the carried dish's product, or the product's id
  bool dish;    // carried on a plate (a ProductManager), else a product
  float once;   // the callout after one drag frame over the customer
  float bound;  // after many
};

class CalloutGrowthTest : public TapasReleaseTest, public kitchenkit::WithCase<GrowthCase> {};

// Rest sizes: dishes 0.5, Frescas 0.6, croquettes 0.7, the cake 0.8.
KITCHEN_TEST_P(CalloutGrowthTest, TheCalloutAnItemWouldServeGrowsUpToItsKindsBound) {
  const GrowthCase& c = GetParam();
  Guest g = Order(0, {c.ordered});
  engine::GameObject* callout = CalloutFor(g, c.ordered);
  // The carried item is a bare object with just the component that holds its id. No touch is
  // involved, so each call of CheckProductDelivery stands for one drag frame.
  engine::GameObject* item = scene.Object("Carried");
  if (c.dish)
    item->AddComponent<ProductManager>()->productID = c.carried;
  else
    item->AddComponent<ProductDetails>()->ID = c.carried;
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, item);
  EXPECT_NEAR(ScaleX(callout), c.once, 1e-5f);
  // A first size above the rest size marks a case that expects a match. Otherwise the returned
  // record has to be empty, which tells the caller that nothing was enlarged.
  if (c.once > RestOf(c.ordered)) {
    EXPECT_EQ(record.objTransform.get(), callout->transform());
    EXPECT_TRUE(record.isScaleCustomer);
    // The record keeps the size from before the growth, because by now the callout's own scale no
    // longer shows it.
    EXPECT_FLOAT_EQ(record.originalScale, RestOf(c.ordered));
  } else {
    EXPECT_FALSE(record.objTransform);
  }
  // Six more calls make seven frames in all, so growth that went on with each frame would pass the
  // bound.
  for (int i = 0; i < 6; ++i) kitchen->CheckProductDelivery(g.figure, item);
  EXPECT_NEAR(ScaleX(callout), c.bound, 1e-5f);
}

KITCHEN_CASES(Kinds, CalloutGrowthTest,
              kitchenkit::Cases(GrowthCase{"Dish", 600, 600, true, 0.575f, 0.575f},
                                GrowthCase{"OtherDish", 600, 601, true, 0.5f, 0.5f},
                                GrowthCase{"CroquetteForCroquetteWithBechamel", 642, 641, true, 0.805f, 0.85f},
                                GrowthCase{"Fresca", 644, 644, false, 0.69f, 0.75f},
                                GrowthCase{"OtherFresca", 644, 645, false, 0.6f, 0.6f},
                                GrowthCase{"Cake", 647, 647, false, 0.85f, 0.85f}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasReleaseTest, TheCustomerWhoseCalloutGrowsGrowsWithItAndBothShrinkOffTheCustomer) {
  Guest g = Order(1, {593});
  DishOn(0, 593, {K::kCalamariId});
  DragTo(At(Place(0)), At(g.figure));
  EXPECT_NEAR(ScaleX(g.figure), 1.035f, 1e-5f);
  EXPECT_NEAR(ScaleX(CalloutFor(g, 593)), 0.575f, 1e-5f);
  touch.DragToWorld(kNowhere);
  touch.DragToWorld(At(Place(3)));
  EXPECT_NEAR(ScaleX(g.figure), 1.0f, 1e-5f);
  EXPECT_NEAR(ScaleX(CalloutFor(g, 593)), 0.5f, 1e-5f);
  EXPECT_FALSE(kitchen->scaledObj.objTransform);
  touch.Up();
}

// --- The release over a plate -----------------------------------------------------------------

struct FriedDropCase {
  const char* what;
  const char* name;
  int id;
  std::vector<int> onPlate;
  bool taken;
};

class FriedDropTest : public TapasReleaseTest, public kitchenkit::WithCase<FriedDropCase> {};

KITCHEN_TEST_P(FriedDropTest, APlateTakesAFriedItemOnlyBesideNoneOfItsKind) {
  const FriedDropCase& c = GetParam();
  SetOut(0, c.onPlate);
  engine::GameObject* fried = FriedInPan(3, c.name, c.id);
  // The pan's own piece is what travels, so its place is read before the drop.
  const engine::Vector3 home = At(fried);
  DropOn(fried, At(Place(0)));
  // A refused item needs some frames to fly home, so nothing is checked until the hand is empty.
  ASSERT_TRUE(RunUntilHandEmpty());

  std::vector<int> expected = c.onPlate;
  if (c.taken) expected.push_back(c.id);
  // The ids are compared element by element, so this sort holds the plate's record to ascending
  // ids, whatever order the items arrived in.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, expected);
  EXPECT_EQ(PanDetails(3)->isEmpty, c.taken) << "the pan is free only once the plate has it";
  EXPECT_EQ(At(fried), home) << "the pan's piece is back in its place either way";
  EXPECT_EQ(sound.Heard(SoundState::SFX_POUR_SAUCE), c.taken);
  EXPECT_EQ(SpriteNameOf(fried).empty(), c.taken) << "a pan that gave up its item shows none";
  EXPECT_FALSE(PlateRecord(0)->matched);
  EXPECT_TRUE(PlatesAtRest());
}

// Refusals are tried both ways round, calamari on chorizo and chorizo on calamari, so the answer
// cannot depend on which came first. Calamari joins patatas bravas because the two belong to
// different kinds.
KITCHEN_CASES(
    Plates, FriedDropTest,
    kitchenkit::Cases(
        FriedDropCase{"CalamariOnEmpty", "Calamari", K::kCalamariId, {}, true},
        FriedDropCase{"PatatasBravasOnEmpty", "PatatasBravas", K::kPatatasBravasId, {}, true},
        FriedDropCase{"CalamariBesidePatatasBravas", "Calamari", K::kCalamariId, {K::kPatatasBravasId}, true},
        FriedDropCase{"CalamariOnChorizo", "Calamari", K::kCalamariId, {K::kChorizoId}, false},
        FriedDropCase{"ChorizoOnCalamari", "Chorizo", K::kChorizoId, {K::kCalamariId}, false},
        FriedDropCase{"PatatasBravasOnPadronPepper", "PatatasBravas", K::kPatatasBravasId, {K::kPadronPepperId}, false},
        FriedDropCase{"PadronPepperOnPatatasBravas", "PadronPepper", K::kPadronPepperId, {K::kPatatasBravasId}, false},
        FriedDropCase{"SecondCalamari", "Calamari", K::kCalamariId, {K::kCalamariId}, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasReleaseTest, AFriedItemFromTheWarmerGoesOnAPlateAndFreesItsSlot) {
  SetOut(0, {K::kCalamariId});
  engine::GameObject* warm = FriedOnWarmer(2, "PatatasBravas", K::kPatatasBravasId);
  DropOn(warm, At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kPatatasBravasId));
  EXPECT_FALSE(Shown(warm));
  // A freed slot keeps its child object and returns it to a neutral state: hidden, under this name
  // and with id -1. The next stored item is shown by that child again.
  EXPECT_EQ(warm->name(), "Cooked Ingredients");
  EXPECT_EQ(warm->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_TRUE(Storage(2)->GetComponent<engine::BoxCollider>()->enabled()) << "the slot takes the next one";
}

TEST_F(TapasReleaseTest, AToppingIsUsedOnAPlateThatTakesItAndFliesHomeFromOneThatDoesNot) {
  const engine::Vector3 bowl = At(Bowl("ChilliAioli_"));
  // A plate laid out takes it: the copy is used up there.
  SetOut(0);
  DropOn(Bowl("ChilliAioli_"), At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kChilliAioliId));
  EXPECT_TRUE(Shown(Layer(0, "ChilliAioli")));

  // A plate that shows it already and a slab with no plate send it home.
  for (int place : {0, 2}) {
    SCOPED_TRACE(place);
    const size_t before = PlateRecord(place)->ingredientIDs.size();
    DropOn(Bowl("ChilliAioli_"), At(Place(place)));
    // The reference is taken while the copy is still in flight, because the hand is empty after
    // the landing. The later check accepts both an emptied reference and an object still waiting
    // to be destroyed.
    engine::Ref<engine::GameObject> copy(Held());
    ASSERT_TRUE(copy) << "flying home";
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(!copy || copy->pendingDestroy()) << "it lands and is gone";
    EXPECT_EQ(PlateRecord(place)->ingredientIDs.size(), before);
  }
  EXPECT_EQ(At(Bowl("ChilliAioli_")), bowl);
}

TEST_F(TapasReleaseTest, FinishedItemsAndBurntOnesNeverGoOnAPlate) {
  SetOut(1);
  DishOn(0, 593, {K::kCalamariId});
  engine::GameObject* cup = FilledFresca(0);
  engine::GameObject* burnt = FriedInPan(6, "Chorizo_Burnt", -1);
  const engine::Vector3 burntHome = At(burnt);
  for (engine::GameObject* source : {PlateItem(0), cup, burnt}) {
    SCOPED_TRACE(source->name());
    // A dish is picked up by its slab, while the cup and the burnt piece are dragged themselves,
    // hence the swap of PlateItem(0) for Place(0).
    DropOn(source == PlateItem(0) ? Place(0) : source, At(Place(1)));
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  }
  EXPECT_TRUE(Shown(PlateItem(0))) << "the dish is back on its plate";
  EXPECT_TRUE(SpriteOn(cup)) << "the cup is back in its machine";
  EXPECT_EQ(At(burnt), burntHome);
  EXPECT_FALSE(PanDetails(6)->isEmpty) << "a burnt item only goes to the bin";
}

// --- Croquettes, the food warmer --------------------------------------------------------------

TEST_F(TapasReleaseTest, BechamelGoesOnACroquettePortionAndOnNoOrdinaryPlate) {
  engine::GameObject* portion = ReadyCroquette(0);
  DropOn(Bowl("BechamelSauce_"), At(portion));
  EXPECT_FALSE(Held()) << "used up on the croquettes";
  ProductManager* croquettes = portion->GetComponent<ProductManager>();
  EXPECT_TRUE(croquettes->Contains(K::kBechamelSauceId));
  EXPECT_EQ(croquettes->productID, K::kCroquetteBechamelDishId);
  EXPECT_TRUE(Shown(portion->transform()->GetChild(0)->gameObject()));

  SetOut(0, {K::kCalamariId});
  DropOn(Bowl("BechamelSauce_"), At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kBechamelSauceId));

  // Nothing else goes on the croquettes.
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  DropOn(calamari, At(portion));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(croquettes->Contains(K::kCalamariId));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

TEST_F(TapasReleaseTest, AFreeWarmerSlotKeepsAFriedItemAndATakenSlotSendsTheNextHome) {
  engine::GameObject* slot = FreeWarmerSlot(1);
  engine::GameObject* chorizo = FriedInPan(7, "Chorizo", K::kChorizoId);
  const engine::Vector3 home = At(chorizo);
  DropOn(chorizo, At(slot));
  EXPECT_FALSE(Held());
  engine::GameObject* kept = slot->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Shown(kept));
  EXPECT_EQ(kept->name(), "Chorizo");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kChorizoId);
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->price, 1 + K::kChorizoEntry);
  EXPECT_EQ(SpriteNameOf(kept), "ChorizoLook");
  // With its own collider off the slot no longer answers as a free one; emptying it turns the
  // collider on again.
  EXPECT_FALSE(slot->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(PanDetails(7)->isEmpty);
  EXPECT_FALSE(Shown(chorizo));
  EXPECT_EQ(At(chorizo), home);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));

  // The slot now answers as its stored chorizo: a second one flies home.
  kept->AddComponent<engine::BoxCollider>();
  engine::GameObject* second = FriedInPan(6, "Chorizo", K::kChorizoId);
  DropOn(second, At(slot));
  ASSERT_TRUE(RunUntilHandEmpty());
  // Pan 6 staying full is what shows that the second chorizo came back, as the stored id would be
  // the same either way.
  EXPECT_FALSE(PanDetails(6)->isEmpty);
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kChorizoId);

  // A burnt item is not kept either.
  engine::GameObject* other = FreeWarmerSlot(3);
  FriedInPan(9, "PadronPepper_Burnt", -1);
  DropOn(Item(kitchen->fryingPan[9]), At(other));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Shown(other->transform()->GetChild(0)->gameObject()));
}

// --- Customers, the end of the level ----------------------------------------------------------

TEST_F(TapasReleaseTest, ACustomerAtTheCounterIsServedAndOneWalkingInShakes) {
  Guest walking = Order(3, {593});
  // Order and dish match, so this flag is what sets the customer apart from the one at the
  // counter, who is served below.
  walking.move->isComing = true;
  DishOn(0, 593, {K::kCalamariId});
  DropOn(Place(0), At(walking.figure));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(CalloutsFor(walking, 593), 1) << "no delivery to a customer walking in";
  EXPECT_TRUE(Shown(PlateItem(0))) << "the dish flew back to its plate";

  Guest waiting = Order(4, {593});
  // The dish refused above is the one served here, which shows that it came home whole.
  DropOn(Place(0), At(waiting.figure));
  EXPECT_FALSE(Held());
  EXPECT_EQ(CalloutsFor(waiting, 593), 0);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);

  // A fried item is never served on its own.
  Guest hungry = Order(3, {593});
  // The order is for 593, the finished plate made with calamari. The loose piece is not that dish,
  // so it returns to its pan.
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  DropOn(calamari, At(hungry.figure));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

TEST_F(TapasReleaseTest, OnceTheTimeIsUpAReleaseOverTheBinSendsTheItemHome) {
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  const engine::Vector3 home = At(calamari);
  DragTo(At(calamari), At(kitchen->dustbin.get()));
  // The time runs out while the item is already in the hand and over the bin, so it is the release
  // that has to look at the clock.
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_TRUE(Held()) << "not thrown away: on its way home";
  // The flight takes several frames, so the item is still held right after the release. Sixty
  // steps bring it within half a unit of its place.
  Step(60);
  EXPECT_NEAR(At(calamari).x, home.x, 0.5f);
  EXPECT_NEAR(At(calamari).y, home.y, 0.5f);
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_EQ(GameManager::coinsLost, 0);
}

}  // namespace
}  // namespace tapastest
