// The ice-cream kitchen's drag, release and flight home through the router:
// where a candy-floss cone, a topping, a finished cone, a glass and a cake
// pop may be let go of, the first lesson's drops, what the drag shows under
// the held item, and what the landing of a refused item gives back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"

namespace icecreamtest {
namespace {

using Boarding = InGameBoardingIDs;
using K = IcecreamKitchenManager;

// Base of the release tests, holding the drop helper and two readers. A drop that should be
// accepted is mostly made with plain DragDrop, so the hand can be checked right after the finger
// lifts. DropAndSettle is for drops that may be refused, where the state is final once the copy
// has flown home.
class IcecreamReleaseTest : public IcecreamKitchenTest {
 protected:
  // Drags from `from` to `to`, lets go there and runs frames until the hand
  // is empty (a refused item has landed back home).
  void DropAndSettle(engine::Vector3 from, engine::Vector3 to) {
    DragDrop(from, to);
    // Without this wait a refused item would still be in flight, and checks on its source would
    // read a half-finished state.
    RunUntilHandEmpty();
  }
  // Returns a copy of the list, so a value taken before a drop can be compared with the record
  // after it.
  static std::vector<int> Ids(engine::GameObject* holder) { return RecordOf(holder)->ingredientIDs; }
  // The object must carry a SpriteRenderer, as the pointer is used unchecked; the fixture's
  // RendererOn is the variant that answers false when there is none.
  static bool SpriteOn(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

// --- The candy-floss cone -----------------------------------------------------------------------

TEST_F(IcecreamReleaseTest, ACandyFlossConeStandsInAnEmptyQuietSlotAndUsesUpTheMakersCone) {
  // Slots count from 0, so index 2 is "Slot3" at x -4 + 2 * 2 = 0. The fixture builds it hidden,
  // and this test relies on the start with everything unlocked.
  StartWithEverything();
  // The drip is built hidden. Showing it first gives the later check meaning, since it would
  // otherwise pass even if the drop left the drip alone.
  maker->meltParticle[2]->gameObject()->SetActive(true);
  // The finger goes down on the floss, child 0 of the cone, because that part has the collider;
  // the cone around it is a plain object without one.
  DragDrop(At(FlossOf(0)), At(Slot(2)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Shown(Part(SlotCone(2), "WaffleCone")));
  EXPECT_TRUE(Shown(Part(Part(SlotCone(2), "WaffleCone"), "Floss")));
  EXPECT_EQ(Ids(SlotCone(2)), std::vector<int>{K::kCandyFlossConeId});
  EXPECT_FALSE(Shown(FlossCone(0))) << "used: the maker's cone is free for the next batch";
  // The active flag and the sprite's enabled flag are separate switches. The used cone is
  // inactive, yet both its sprites must be on again, or activating it for the next batch would
  // show nothing.
  EXPECT_TRUE(SpriteOn(FlossCone(0)));
  EXPECT_TRUE(SpriteOn(FlossOf(0)));
  EXPECT_FALSE(Shown(maker->meltParticle[2]->gameObject()));
  RunGameSeconds(0.5f);
  EXPECT_TRUE(Shown(Part(SlotCone(2), "WaffleCone"))) << "no flight undoes the drop";
}

TEST_F(IcecreamReleaseTest, ACandyFlossConeGoesIntoAnEmptyFridgeSlot) {
  StartWithEverything();
  // The start sets the fridge's upgradeLevel to 2, and entry 2 of its capacities {1, 2, 3, 3} is
  // 3, so indices 0 to 2 are open and index 1 is a valid target.
  DragDrop(At(FlossOf(2)), At(Fridge(1)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(Ids(FridgeCone(1)), std::vector<int>{K::kCandyFlossConeId});
  EXPECT_FALSE(Shown(FlossCone(2)));
}

// Places that must turn a candy-floss cone away. The first three have a cone holder whose record
// can be compared; the customer and the counter have none.
enum class Refusal { SlotWithACone, SlotUnderAPouringNozzle, FridgeSlotWithACone, Customer, TheCounter };

// One refusal place per run. Target both prepares the place and returns it, so it has to be called
// after the start, when the maker, fridge and customer handler exist.
class IcecreamConeRefusalTest : public IcecreamReleaseTest, public kitchenkit::WithCase<Refusal> {
 protected:
  // The place the cone is refused at, made so; its cone holder or null.
  engine::GameObject* Target(engine::GameObject*& holder) {
    holder = nullptr;
    switch (GetParam()) {
      case Refusal::SlotWithACone:
        holder = SlotCone(0);
        // With the cone's id alone no flavour is found, so ConeOn shows the waffle cone and leaves
        // the ice cream hidden: the slot is occupied by a bare cone.
        ConeOn(holder, {K::kCandyFlossConeId});
        return Slot(0);
      case Refusal::SlotUnderAPouringNozzle:
        holder = SlotCone(1);
        // The record stays empty here, so the running stream is the one thing that sets this slot
        // apart from a slot that would accept the cone.
        Stream(1)->gameObject()->SetActive(true);
        return Slot(1);
      case Refusal::FridgeSlotWithACone:
        holder = FridgeCone(0);
        ConeOn(holder, {K::kCandyFlossConeId});
        return Fridge(0);
      case Refusal::Customer:
        // The order is for id 400, not for the cone's own id.
        return Order(1, {400}).figure;
      case Refusal::TheCounter:
        // A collider at y -4.5, below the maker slots' row at y -3, so the finger is over
        // something touchable that is neither a slot nor a customer.
        return scene.Touchable("Counter", {-1, -4.5f, 0}, nullptr, nullptr, {2, 0.6f, 1});
    }
    // Reached just for a value outside the enum. The caller reads the target's position straight
    // away, so a new case needs its own branch above.
    return nullptr;
  }
};

KITCHEN_TEST_P(IcecreamConeRefusalTest, ARefusedCandyFlossConeFliesBackAndItsMakersConeShowsAgain) {
  StartWithEverything();
  engine::GameObject* holder = nullptr;
  engine::GameObject* target = Target(holder);
  // Taken after Target, which may have put a cone on the holder: the snapshot is {cone} for the
  // occupied places and empty for the slot under the stream.
  const std::vector<int> before = holder != nullptr ? Ids(holder) : std::vector<int>{};
  DropAndSettle(At(FlossOf(1)), At(target));
  EXPECT_TRUE(Shown(FlossCone(1)));
  EXPECT_TRUE(SpriteOn(FlossCone(1)));
  EXPECT_TRUE(SpriteOn(FlossOf(1)));
  // The customer and the counter have no record to compare, so for them the cone's return is the
  // whole check.
  if (holder != nullptr) {
    EXPECT_EQ(Ids(holder), before);
  }
}

KITCHEN_CASES(Targets, IcecreamConeRefusalTest,
              kitchenkit::Cases(Refusal::SlotWithACone, Refusal::SlotUnderAPouringNozzle, Refusal::FridgeSlotWithACone,
                                Refusal::Customer, Refusal::TheCounter));

// --- Toppings ---------------------------------------------------------------------------------------

struct ToppingCase {
  const char* label;
  // The ids already on the record, with the cone and any flavour included, not just toppings.
  std::vector<int> onCone;  // empty: no cone stands there
  bool overflowed;
  // An index, not an id: 0 sour patch, 1 toffee popcorn, 2 wafer cigar, 3 crystallised flower, 4
  // chocolate candy. PickerOf uses the same order, so a reordering of kToppings would break both.
  int topping;  // of K::kToppings
  bool taken;
};

class IcecreamToppingDropTest : public IcecreamReleaseTest, public kitchenkit::WithCase<ToppingCase> {};

// Each case runs on a maker slot and then on a fridge slot of the same kitchen, so the rule must
// be the same in both and the picker must be usable again after the first pass.
KITCHEN_TEST_P(IcecreamToppingDropTest, AConeTakesEachToppingOnceAndAtMostThreeUnlessItSpoilt) {
  const ToppingCase& c = GetParam();
  StartWithEverything();
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot == 0 ? "maker slot" : "fridge slot");
    // ConeOn writes the ids as given, so a lavender cone may stand in slot 3 although that slot's
    // own flavour is matcha.
    engine::GameObject* holder = slot == 0 ? SlotCone(3) : FridgeCone(2);
    engine::GameObject* target = slot == 0 ? Slot(3) : Fridge(2);
    // Skipped for an empty list because ConeOn shows the waffle cone whatever ids it gets, which
    // would spoil the case without a cone.
    if (!c.onCone.empty()) ConeOn(holder, c.onCone);
    RecordOf(holder)->didOverflowicecream = c.overflowed;
    const int id = K::kToppings[c.topping].id;
    DropAndSettle(At(PickerOf(c.topping, 0)), At(target));
    // Finding the id afterwards does not prove it was just added. For the same topping twice,
    // taken is false but hadIt is true, so the id is still expected on the record.
    const bool hadIt = std::ranges::count(c.onCone, id) > 0;
    EXPECT_EQ(RecordOf(holder)->Contains(id), c.taken || hadIt);
    // Catches a duplicate that Contains would miss: popcorn offered to {cone, lavender, popcorn}
    // must leave 3 entries, not 4.
    EXPECT_EQ(static_cast<int>(Ids(holder).size()), static_cast<int>(c.onCone.size()) + (c.taken ? 1 : 0));
    // Taken or refused, the picker must show again, as toppings are not used up by a pick.
    EXPECT_EQ(Shown(PickerOf(c.topping, 0)), true);
  }
}

constexpr int kCone = K::kCandyFlossConeId;
constexpr int kLavender = K::kLavenderId;
constexpr int kMatcha = K::kMatchaId;

// The limit counts toppings, not entries. {cone, lavender, sour patch, wafer cigar} has four
// entries and still takes a third topping, while {cone, sour patch, wafer cigar, popcorn} also has
// four and refuses a fourth. A limit on the list's size would fail one of the two.
KITCHEN_CASES(
    Rules, IcecreamToppingDropTest,
    kitchenkit::Cases(
        ToppingCase{"FirstOnAFlavour", {kCone, kLavender}, false, 0, true},
        ToppingCase{"ThirdOnAFlavour", {kCone, kLavender, K::kSourPatchId, K::kWaferCigarId}, false, 1, true},
        ToppingCase{"FourthOnAFlavour",
                    {kCone, kMatcha, K::kSourPatchId, K::kWaferCigarId, K::kToffeePopcornId},
                    false,
                    4,
                    false},
        ToppingCase{"ThirdOnABareCone", {kCone, K::kSourPatchId, K::kWaferCigarId}, false, 3, true},
        ToppingCase{
            "FourthOnABareCone", {kCone, K::kSourPatchId, K::kWaferCigarId, K::kToffeePopcornId}, false, 4, false},
        ToppingCase{"TheSameToppingTwice", {kCone, kLavender, K::kToffeePopcornId}, false, 1, false},
        ToppingCase{"OnASpoiltCone", {kCone, kLavender}, true, 0, false},
        ToppingCase{"WithoutACone", {}, false, 0, false}),
    [](const testing::TestParamInfo<ToppingCase>& p) { return std::string(p.param.label); });

TEST_F(IcecreamReleaseTest, APutToppingShowsOnTheConeAndItsCopyIsGone) {
  StartWithEverything();
  ConeOn(SlotCone(0), {kCone, kLavender});
  // No settling here: an accepted topping has to leave the hand within the release itself.
  DragDrop(At(PickerOf(2, 0)), At(Slot(0)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(kitchen->shouldMove);
  EXPECT_TRUE(Shown(Part(SlotCone(0), "WaferCigar")));
  // The vector comparison is ordered, so the new topping must be appended behind the cone and the
  // flavour.
  EXPECT_EQ(Ids(SlotCone(0)), (std::vector<int>{kCone, kLavender, K::kWaferCigarId}));
}

// --- Finished cones -----------------------------------------------------------------------------

TEST_F(IcecreamReleaseTest, AReadyConeMovedToAnEmptyFridgeSlotLeavesItsMakerSlotReadyForTheNext) {
  StartWithEverything();
  ConeOn(SlotCone(1), {kCone, K::kRaspberryId, K::kSourPatchId});
  // Non-zero values, so that the zeros checked below can come from nothing but the move. Both
  // timer arrays are static and outlive a test, which is why the fixture calls ResetForTests
  // before and after each one.
  IceCreamMaker::currentPreparationsTimeIcecreams[1] = 3.3f;
  IceCreamMaker::timerForIcecreaMmelt[1] = 4.5f;
  DragDrop(At(Slot(1)), At(Fridge(0)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(Ids(FridgeCone(0)), (std::vector<int>{kCone, K::kRaspberryId, K::kSourPatchId}));
  // An empty place is an active holder with its pieces hidden and its list empty. Leaving the
  // holder inactive would take the place itself away.
  EXPECT_TRUE(Shown(SlotCone(1)));
  EXPECT_TRUE(Ids(SlotCone(1)).empty());
  EXPECT_FALSE(Shown(Part(SlotCone(1), "IceCream")));
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[1], 0.0f);
  EXPECT_FLOAT_EQ(IceCreamMaker::timerForIcecreaMmelt[1], 0.0f);
  // An accepted move must forget its source as well, or the hand would be empty while the kitchen
  // still pointed at the old slot.
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
}

struct FridgeDropCase {
  const char* label;
  // Picks the ice cream's scale in ConeOn: (0.583, 0.593) for the ready look, (0.63, 0.3) for the
  // pouring look.
  bool readyLook;
  bool overflowed;
  bool taken;
};

class IcecreamFridgeDropTest : public IcecreamReleaseTest, public kitchenkit::WithCase<FridgeDropCase> {};

KITCHEN_TEST_P(IcecreamFridgeDropTest, TheFridgeTakesACupOnlyOncePouredAndUnspoilt) {
  const FridgeDropCase& c = GetParam();
  StartWithEverything();
  // The pouring case differs from the ready one in this scale alone: ids, overflow flag and stream
  // are the same. The fridge's refusal therefore depends on the ice cream's size, and changing the
  // ready scale affects this rule.
  ConeOn(SlotCone(0), {kCone, kLavender}, c.readyLook);
  RecordOf(SlotCone(0))->didOverflowicecream = c.overflowed;
  DropAndSettle(At(Slot(0)), At(Fridge(2)));
  // Read together with the next check: the ids must be in exactly one of the two places, so the
  // cone is neither copied nor lost.
  EXPECT_EQ(!Ids(FridgeCone(2)).empty(), c.taken);
  EXPECT_EQ(Ids(SlotCone(0)).empty(), c.taken);
  EXPECT_TRUE(Shown(SlotCone(0))) << "taken or come back, the slot shows its cone place";
}

KITCHEN_CASES(Looks, IcecreamFridgeDropTest,
              kitchenkit::Cases(FridgeDropCase{"Ready", true, false, true},
                                FridgeDropCase{"StillPouring", false, false, false},
                                FridgeDropCase{"Spoilt", true, true, false}),
              [](const testing::TestParamInfo<FridgeDropCase>& p) { return std::string(p.param.label); });

// The same fridge cone is tried twice, first under a running stream and then in a quiet slot, so
// the stream is what makes the difference.
TEST_F(IcecreamReleaseTest, ABareConeFromTheFridgeGoesIntoAQuietEmptySlotButNotUnderAPouringNozzle) {
  StartWithEverything();
  ConeOn(FridgeCone(0), {kCone});
  Stream(1)->gameObject()->SetActive(true);
  // The cone must have landed before the second drag, which picks it up from the same fridge slot.
  DropAndSettle(At(Fridge(0)), At(Slot(1)));
  EXPECT_EQ(Ids(FridgeCone(0)), std::vector<int>{kCone});
  EXPECT_TRUE(Ids(SlotCone(1)).empty());

  DragDrop(At(Fridge(0)), At(Slot(0)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(Ids(SlotCone(0)), std::vector<int>{kCone});
  EXPECT_TRUE(Ids(FridgeCone(0)).empty());
}

TEST_F(IcecreamReleaseTest, AConeWithIceCreamNeverGoesBackIntoTheMaker) {
  StartWithEverything();
  ConeOn(FridgeCone(1), {kCone, kLavender});
  // Slot 0 is empty and quiet, and lavender is its own flavour, so the ice cream on the cone is
  // the remaining reason to refuse it.
  DropAndSettle(At(Fridge(1)), At(Slot(0)));
  EXPECT_EQ(Ids(FridgeCone(1)), (std::vector<int>{kCone, kLavender}));
  EXPECT_TRUE(Shown(FridgeCone(1)));
  EXPECT_TRUE(Ids(SlotCone(0)).empty());
}

// --- Glasses and cake pops ------------------------------------------------------------------------

struct ReadyItemCase {
  const char* label;
  bool cakePop;
  // True aims at the fridge slot, false at the maker slot; both are empty, so the place is not
  // refusing because it is full.
  bool onFridge;
};

class IcecreamReadyItemDropTest : public IcecreamReleaseTest, public kitchenkit::WithCase<ReadyItemCase> {};

KITCHEN_TEST_P(IcecreamReadyItemDropTest, GlassesAndCakePopsGoOnlyToCustomersAndLandBackWhereTheyWere) {
  const ReadyItemCase& c = GetParam();
  StartWithEverything();
  engine::GameObject* source = c.cakePop ? CakePop(2) : Glass(0);
  engine::GameObject* target = c.onFridge ? Fridge(0) : Slot(0);
  // The cake pops share their tray's position, so the press is aimed at the tray; a glass is
  // pressed directly, as it stands in front of its dispenser.
  DropAndSettle(At(c.cakePop ? cakePopTray : Glass(0)), At(target));
  EXPECT_TRUE(Ids(c.onFridge ? FridgeCone(0) : SlotCone(0)).empty());
  // A glass or cake pop is hidden by turning its sprite off while the object stays active, so the
  // return is judged by both switches.
  EXPECT_TRUE(SpriteOn(source));
  EXPECT_TRUE(Shown(source));
  if (c.cakePop) {
    EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  } else {
    // The shadow is built hidden, so finding it shown means the kitchen turned it on.
    EXPECT_TRUE(Shown(Dispenser(0)->transform()->Find("Shadow")->gameObject()));
    EXPECT_GE(sound.Count(SoundState::SFX_GLASS_RETURN), 1);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  }
}

KITCHEN_CASES(Targets, IcecreamReadyItemDropTest,
              kitchenkit::Cases(ReadyItemCase{"GlassOnFridge", false, true},
                                ReadyItemCase{"GlassOnMakerSlot", false, false},
                                ReadyItemCase{"CakePopOnFridge", true, true},
                                ReadyItemCase{"CakePopOnMakerSlot", true, false}),
              [](const testing::TestParamInfo<ReadyItemCase>& p) { return std::string(p.param.label); });

// Both flags false means the customer stands at the counter; such a customer is given an order for
// another smoothie, so each case has a single reason to refuse.
struct CustomerCase {
  const char* label;
  bool coming;
  bool going;
};

class IcecreamWrongCustomerTest : public IcecreamReleaseTest, public kitchenkit::WithCase<CustomerCase> {};

KITCHEN_TEST_P(IcecreamWrongCustomerTest, ACustomerWhoCannotTakeTheGlassShakesAndTheGlassFliesBack) {
  const CustomerCase& c = GetParam();
  StartWithEverything();
  // The customer wants the glass only when it stands at the counter.
  kitchenkit::Guest g = Order(1, {c.coming || c.going ? K::kSpearmintSmoothieId : K::kRoseSmoothieId});
  // Set after seating, so the guest already has a place and a callout and differs from a waiting
  // customer by the flags alone.
  g.move->isComing = c.coming;
  g.move->isGoing = c.going;
  DropAndSettle(At(Glass(0)), At(g.figure));
  EXPECT_TRUE(log->Contains("WIGGLING"));
  // One dish was ordered, so the figure has its default children plus one callout. A served order
  // would bring the count down to the default.
  EXPECT_EQ(g.figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount + 1)
      << "the order is still there";
  EXPECT_TRUE(SpriteOn(Glass(0)));
  EXPECT_FALSE(kitchen->matched);
}

KITCHEN_CASES(Customers, IcecreamWrongCustomerTest,
              kitchenkit::Cases(CustomerCase{"WantsAnotherSmoothie", false, false},
                                CustomerCase{"StillWalkingIn", true, false},
                                CustomerCase{"AlreadyLeaving", false, true}),
              [](const testing::TestParamInfo<CustomerCase>& p) { return std::string(p.param.label); });

// --- Taps, the time's end and the drag ------------------------------------------------------------

TEST_F(IcecreamReleaseTest, ATappedConeShowsAgainAtOnceAndItsCopyIsGoneWithThePutDownSound) {
  StartWithEverything();
  ConeOn(SlotCone(0), {kCone, kLavender});
  Drawn(SlotCone(0), "coneHolder");  // a copy with a picture is put down with a sound
  TapAt(At(Slot(0)));
  // There is no settling step: a tap's copy must be gone as soon as the finger lifts.
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Shown(SlotCone(0)));
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(Ids(SlotCone(0)), (std::vector<int>{kCone, kLavender}));
  const std::vector<std::string> played = sound.Played();
  ASSERT_FALSE(played.empty());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  // Exactly one, so putting the cone back must not play the pick-up sound again.
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PICK_UP), 1);
  EXPECT_FALSE(kitchen->moved);
  // Expected true after a mere tap, although no customer is seated in this test.
  EXPECT_TRUE(kitchen->wrongDelivery);
}

TEST_F(IcecreamReleaseTest, AFingerThatStaysWhereItWentDownMakesATap) {
  StartWithEverything();
  touch.DownWorld(At(PickerOf(0, 0)));
  // An ASSERT, because the next line reads the held copy's position and would crash on an empty
  // hand.
  ASSERT_NE(Held(), nullptr);
  const engine::Vector3 before = At(Held());
  // A move event with no distance in it: it must neither set moved nor shift the copy.
  touch.DragToWorld(At(PickerOf(0, 0)));
  EXPECT_FALSE(kitchen->moved);
  EXPECT_FLOAT_EQ(At(Held()).x, before.x);
  touch.Up();
  EXPECT_EQ(Held(), nullptr) << "a tap's copy lands at once";
}

TEST_F(IcecreamReleaseTest, OnceTheTimeIsUpAnyDropFliesHomeAndTheTapStaysNoted) {
  StartWithEverything();
  ConeOn(SlotCone(0), {kCone, kLavender});
  touch.DownWorld(At(PickerOf(0, 0)));
  touch.DragToWorld(At(Slot(0)));
  // Created after the drag, so the pick itself happens with time left. With time left this drop
  // would be accepted too, as a sour patch is allowed on a lavender cone.
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->timeRemaining = 0;
  touch.Up();
  EXPECT_TRUE(Global::isTapped);
  // The copy is kept in a reference of its own, so its position can be read after the frames
  // whatever the hand holds by then.
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  ASSERT_TRUE(held);
  Step(60);
  // The picker is at x -5 and the slot at x -4. A tolerance of 0.5 accepts -5.5 to -4.5, so a copy
  // left at the slot fails.
  EXPECT_NEAR(At(held.get()).x, At(PickerOf(0, 0)).x, 0.5f) << "flown home";
  EXPECT_EQ(Ids(SlotCone(0)), (std::vector<int>{kCone, kLavender}));
}

TEST_F(IcecreamReleaseTest, TheDustBinsLidOpensOnlyOverTheBin) {
  StartWithEverything();
  engine::GameObject* open = kitchen->dustbin->transform()->Find("open")->gameObject();
  touch.DownWorld(At(PickerOf(0, 0)));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(open));
  // Closing the lid takes another touchable thing under the finger; the move to an empty point
  // further down leaves it open.
  touch.DragToWorld(At(Slot(0)));
  EXPECT_FALSE(Shown(open));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  touch.DragToWorld({6, -4, 0});  // over nothing the lid stays
  EXPECT_TRUE(Shown(open));
  // The lid is open at this moment, so the release has to close it by itself.
  touch.Up();
  EXPECT_FALSE(Shown(open));
}

TEST_F(IcecreamReleaseTest, DraggingAGlassOverACustomerWhoWantsItEnlargesTheCustomerAndOffItShrinksBack) {
  StartWithEverything();
  kitchenkit::Guest near = Order(1, {K::kSpearmintSmoothieId});
  kitchenkit::Guest far = Order(4, {K::kSpearmintSmoothieId});
  touch.DownWorld(At(Glass(0)));
  touch.DragToWorld(At(near.figure));
  // The growth is just 0.005 here and 0.015 at place 4, so the tolerance must stay far below that;
  // with 0.01 an unchanged customer would pass.
  EXPECT_NEAR(near.figure->transform()->localScale().x, 1.005f, 1e-5f);
  // Goes straight from one customer to the other: the first must shrink in the same move that
  // enlarges the second.
  touch.DragToWorld(At(far.figure));
  EXPECT_NEAR(near.figure->transform()->localScale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(far.figure->transform()->localScale().x, 1.015f, 1e-5f);
  touch.DragToWorld({6, -4, 0});
  // The shrink is checked once the finger is over the slot; nothing is asserted for the empty
  // point before it.
  touch.DragToWorld(At(Slot(0)));
  EXPECT_NEAR(far.figure->transform()->localScale().x, 1.0f, 1e-5f);
  EXPECT_EQ(kitchen->customerScaledObj.get(), nullptr);
}

TEST_F(IcecreamReleaseTest, DraggingAToppingOverACustomerEnlargesNothing) {
  StartWithEverything();
  kitchenkit::Guest g = Order(1, {400});
  touch.DownWorld(At(PickerOf(0, 0)));
  touch.DragToWorld(At(g.figure));
  EXPECT_NEAR(g.figure->transform()->localScale().x, 1.0f, 1e-5f);
  EXPECT_EQ(kitchen->scaledObj.objTransform.get(), nullptr);
}

// --- The first lesson -----------------------------------------------------------------------------

TEST_F(IcecreamReleaseTest, InTheFirstLessonTheConeGoesOnlyIntoTheLavenderSlotAndMovesTheLessonOn) {
  // The fixture's SetUp marks the lesson as done. It is reopened before the start so that the
  // kitchen wakes with the lesson still to do.
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  // The cone is taken at the step that asks for it, which moves the lesson to the drop.
  Lesson(Boarding::TapOnCandyFlossWafer);
  // Slot 1 is empty and quiet and would take this cone outside the lesson, so the refusal comes
  // from the lesson.
  DropAndSettle(At(FlossOf(0)), At(Slot(1)));
  EXPECT_TRUE(Ids(SlotCone(1)).empty());
  EXPECT_EQ(onBoarding->current, Boarding::TapOnCandyFlossWafer) << "the cone that came back sends it one step back";
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::DropTheWaferConeOnTheSlot));

  // The refused drop has already hidden this step once. Without clearing the record, the same
  // check after the second drop would pass on the old entry.
  onBoarding->hidden.clear();
  DragDrop(At(FlossOf(0)), At(Slot(0)));
  EXPECT_EQ(Ids(SlotCone(0)), std::vector<int>{kCone});
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::DropTheWaferConeOnTheSlot));
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::TapOnTheIceCreamMakerButtonStart));
}

TEST_F(IcecreamReleaseTest, InTheFirstLessonTheSourPatchGoesOnTheLavenderIceCreamAndTheServingStepFollows) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  ConeOn(SlotCone(0), {kCone, kLavender});
  // This cone has a flavour and no toppings, so it has room for the sour patch; the lesson is what
  // keeps it off.
  ConeOn(SlotCone(1), {kCone, K::kRaspberryId});
  Lesson(Boarding::PickTheSourPatch);
  DropAndSettle(At(PickerOf(0, 0)), At(Slot(1)));
  EXPECT_EQ(Ids(SlotCone(1)), (std::vector<int>{kCone, K::kRaspberryId}));
  EXPECT_EQ(onBoarding->current, Boarding::PickTheSourPatch) << "the sour patch that came back sends it one step back";

  // The step is not set again: the refused sour patch has put the lesson back to picking, and this
  // second pick depends on that.
  DragDrop(At(PickerOf(0, 0)), At(Slot(0)));
  EXPECT_EQ(Ids(SlotCone(0)), (std::vector<int>{kCone, kLavender, K::kSourPatchId}));
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::ServeIceCreamToCustomer));
}

// --- The cake-pop refill button -----------------------------------------------------------------

// The button's press belongs to its own touch: let go of over the button, a
// tap or a press that slid a little opens the refill popup; a touch that
// started elsewhere opens nothing.
TEST_F(IcecreamReleaseTest, TheRefillButtonLetGoOfAfterItsOwnPressOpensThePopupEvenWhenTheFingerSlid) {
  // The callback runs at the end of the build, after the general unlocks and before the first
  // step, so the kitchen starts with cake pops unlocked and none left.
  StartWithEverything([](K&) {
    Global::set_CakePopUnlock(1);
    Global::set_CakePopCount(0);
  });
  auto* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
  screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
  engine::GameObject* button = kitchen->refillSpecialItem.get();
  // The button is built hidden, and it is shown by hand so that the finger can reach it.
  button->SetActive(true);
  const engine::Vector3 on = At(button);
  // A slide of 0.1 by 0.05 stays well inside the button's 0.6 by 0.6 collider, so the release is
  // still over the button.
  const engine::Vector3 nudge = on + engine::Vector3{0.1f, 0.05f, 0};

  touch.DownWorld(on);
  touch.DragToWorld(nudge);
  touch.Up();
  EXPECT_TRUE(engine::ShownSelf(screen->refillPopup.get()))
      << "the press slid a little and was let go of on the button";
  // The press mark must be cleared before the next touch, since the second half tests a touch that
  // did not begin on the button.
  EXPECT_FALSE(kitchen->isRefillButtonPressed);

  // Both are put back by hand: a popup still open would fail the last check, and the button has to
  // be there for the drop to land on.
  screen->refillPopup->SetActive(false);
  button->SetActive(true);
  DragDrop(At(PickerOf(0, 0)), on);
  // Waits until the topping is home, so a popup opened late, on landing, would be caught as well.
  RunUntilHandEmpty();
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get())) << "a touch from a picker opens nothing";
}

}  // namespace
}  // namespace icecreamtest
