// The popcorn kitchen's touch down through the router: what a press on each
// station takes into the hand and how it is held, the lesson steps each row
// waits for, the popcorn maker's start, the mixed popcorn lifted off the slab
// or out of the freezer, a bag lifted with its layers drawn in order, a new
// paper bag set out, the brownie by the tray's own pieces, the counter
// coins, and the presses that take nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/popcorn/PopcornTouchFixture.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace popcorntest {
namespace {

using K = PopcornKitchenManager;
using Step = InGameBoardingIDs;

// Presses a finger on the popcorn kitchen and checks what that leaves in the hand, in the
// kitchen's flags and in the running lesson. A typical test opens the kitchen, prepares a station,
// presses at a world point and reads the hand while the finger is still down, because letting go
// sends the copy back. The pick fixture turns one enum value into a ready station and a press
// point, and both the table of held items and the table of lesson steps run on it. A test that
// picks several times in one kitchen must let the hand empty in between, since a press with
// something held takes nothing more.
class PopcornTouchDownTest : public PopcornTouchTest {};

// --- What a press takes -----------------------------------------------------------------------

enum class Pick {
  // The values count up from 0 in this order, and the lesson test traces a failing pick by that
  // number: 0 is Lime, 10 is Cola, 15 is Freezer. Inserting a value in the middle shifts the
  // numbers after it.
  Lime,
  Strawberry,
  Pineapple,
  Blueberry,
  Chocolate,
  Oreo,
  Pretzel,
  Umbrella,
  Menthe,
  Cassis,
  Cola,
  Bowl,
  Brownie,
  Bag,
  Slab,
  Freezer
};

// Ties each pick to its station in two steps: Source() prepares the station and returns the
// object, then Press() gives the point to touch. Source() must come first, because some stations
// hold nothing to take until it has filled them.
class PickFixture : public PopcornTouchDownTest {
 protected:
  // The touched object for the pick, set up as its station leaves it, and
  // where the finger goes down.
  engine::GameObject* Source(Pick p) {
    // Not a plain lookup: the cola, bowl, bag, slab and freezer cases change the scene as well.
    // Calling it again for the same pick sets the station up anew, which lets one kitchen be
    // pressed many times in a row.
    switch (p) {
      case Pick::Lime:
        return PickerAt(kitchen->limeSugarPicker);
      case Pick::Strawberry:
        return PickerAt(kitchen->strawberrySugarPicker);
      case Pick::Pineapple:
        return PickerAt(kitchen->pineappleSugarPicker);
      case Pick::Blueberry:
        return PickerAt(kitchen->blueberrySugarPicker);
      case Pick::Chocolate:
        return PickerAt(kitchen->chocolatePicker);
      case Pick::Oreo:
        return PickerAt(kitchen->oreoPicker);
      case Pick::Pretzel:
        return PickerAt(kitchen->pretzelPicker);
      case Pick::Umbrella:
        return PickerAt(kitchen->umbrellaPicker);
      case Pick::Menthe:
        return PickerAt(kitchen->mentheIceCreamPicker);
      case Pick::Cassis:
        return PickerAt(kitchen->cassisIceCreamPicker);
      case Pick::Cola:
        Machine(1)->SetActive(true);
        return Cup(1);
      case Pick::Bowl:
        return FilledBowl(1);
      case Pick::Brownie:
        return BrowniePiece(0);
      case Pick::Bag:
        // The bag needs contents as well as a place: a place whose bag has no sprite gives nothing
        // when pressed. The object returned is the bag on the place, not the place itself, since
        // the bag is what the kitchen remembers as the source.
        BagWith(1, {K::kPopcornId, K::kLimeSugarId}, 772);
        return PlateItem(1);
      case Pick::Slab:
        SlabWith({K::kPopcornId, K::kLimeSugarId});
        return Slab();
      case Pick::Freezer:
        StoredWith(1, {K::kPopcornId});
        return StoredBag(1);
    }
    return nullptr;
  }
  engine::Vector3 Press(Pick p, const engine::GameObject* source) const {
    // Three picks are not pressed at their source's own position. The brownie is taken by touching
    // the tray, which chooses the piece itself; the bag by a point 0.4 to the right of its place's
    // centre; the freezer bag by its storage point. Everything else is pressed where the source
    // stands, so the source must not be null there.
    switch (p) {
      case Pick::Brownie:
        return TrayPoint();
      case Pick::Bag:
        return At(Place(1)) + engine::Vector3{0.4f, 0, 0};
      case Pick::Freezer:
        return StoragePoint(1);
      default:
        return At(source);
    }
  }
  // Press `p` and tell whether something was taken; the hand is emptied again.
  bool Takes(Pick p) {
    // The station is prepared on each call, so a pick that comes back as refused was refused by
    // the press and not for want of something to take.
    engine::GameObject* source = Source(p);
    touch.DownWorld(Press(p, source));
    // Read before the finger lifts: after Up() the copy goes back and the hand empties, so a later
    // look could miss a pick that did happen.
    const bool took = Held() != nullptr;
    touch.Up();
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT can only be used in a function
    // returning void. The wait also protects the next call, which would take nothing if this copy
    // were still in the hand.
    EXPECT_TRUE(RunUntilHandEmpty());
    return took;
  }
};

// One station's expected hold. The three flags vary separately: a syrup or topping sets none, the
// bowl is remembered but neither lifted nor offered, the slab is lifted and remembered but cannot
// be served as it is, and ice cream, cola, brownie, bag and freezer bag set all three.
struct PickCase {
  const char* what;
  Pick pick;
  const char* heldName;
  bool sourceHeld;  // isItemSelected: the source lifted, to be shown again
  bool offered;     // canMatchWithCustomers: it may be served as it is
  bool remembered;  // itemSelected is the touched source
  SoundState sound;
};

class PickTest : public PickFixture, public kitchenkit::WithCase<PickCase> {};

KITCHEN_TEST_P(PickTest, APressTakesACopyOfTheStationsItem) {
  const PickCase& c = GetParam();
  Open();
  engine::GameObject* source = Source(c.pick);
  touch.DownWorld(Press(c.pick, source));

  engine::GameObject* held = Held();
  // Stops the test here when nothing was taken, as the checks below read through the held object.
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, source) << "a copy, never the station's own item";
  EXPECT_EQ(held->name(), c.heldName);
  EXPECT_TRUE(sound.Heard(c.sound)) << testing::PrintToString(sound.Played());
  EXPECT_EQ(kitchen->isItemSelected, c.sourceHeld);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.offered);
  // Compares two truths, not two pointers: for a syrup or topping it asks only that itemSelected
  // is not the touched picker, without requiring it to be empty.
  EXPECT_EQ(kitchen->itemSelected.get() == source, c.remembered);
  EXPECT_FALSE(kitchen->moved);
  EXPECT_TRUE(kitchen->wrongDelivery);
  const engine::Vector3 at = At(held);
  // The way home is the copy's own position at the moment of the press, so the expected point is
  // read from the copy rather than written down per station.
  EXPECT_NEAR(kitchen->destinationPos.x, at.x, 1e-4f) << "a refused copy flies back here";
  EXPECT_NEAR(kitchen->destinationPos.y, at.y, 1e-4f);
  // The same drawing order holds for every row of the table. Layers that belong on top of a held
  // copy must therefore be above 14, as the bowl's popcorn at 15 and the lifted bag's layers from
  // 19 up are.
  EXPECT_EQ(SortOrder(held), 14);
}

// The names are matched in full, including the endings, which differ by station: most copies end
// in "(Clone)", the freezer's in "(CloneStorage)", and the cola and brownie have names without
// either. The last argument names each test after its row, so the labels must be unique and free
// of spaces and punctuation.
KITCHEN_CASES(
    Stations, PickTest,
    kitchenkit::Cases(
        PickCase{"Lime", Pick::Lime, "LimeSugarSyrupPicker_0(Clone)", false, false, false, SoundState::SFX_SYRUP_PICK},
        PickCase{"Strawberry", Pick::Strawberry, "StrawberrySugarSyrupPicker_0(Clone)", false, false, false,
                 SoundState::SFX_SYRUP_PICK},
        PickCase{"Pineapple", Pick::Pineapple, "PineappleSugarSyrupPicker_0(Clone)", false, false, false,
                 SoundState::SFX_SYRUP_PICK},
        PickCase{"Blueberry", Pick::Blueberry, "BlueberrySugarSyrupPicker_0(Clone)", false, false, false,
                 SoundState::SFX_SYRUP_PICK},
        PickCase{"Chocolate", Pick::Chocolate, "ChocolateGanachePicker_0(Clone)", false, false, false,
                 SoundState::SFX_SYRUP_PICK},
        PickCase{"Oreo", Pick::Oreo, "OreoPicker_0(Clone)", false, false, false, SoundState::SFX_TOPPING_PICK},
        PickCase{"Pretzel", Pick::Pretzel, "PretzelPicker_0(Clone)", false, false, false, SoundState::SFX_TOPPING_PICK},
        PickCase{"Umbrella", Pick::Umbrella, "UmbrellaPicker_0(Clone)", false, false, false,
                 SoundState::SFX_TOPPING_PICK},
        PickCase{"Menthe", Pick::Menthe, "MentheIceCreamPicker_0(Clone)", true, true, true,
                 SoundState::SFX_PICK_WAFFLE_ICECREAM},
        PickCase{"Cassis", Pick::Cassis, "CassisIceCreamPicker_0(Clone)", true, true, true,
                 SoundState::SFX_PICK_WAFFLE_ICECREAM},
        PickCase{"Cola", Pick::Cola, "Main Beverage", true, true, true, SoundState::SFX_MAIN_BEVERAGE_SELECT},
        PickCase{"Bowl", Pick::Bowl, "PopcornBowl_1(Clone)", false, false, true, SoundState::SFX_ASIAN_PLATE_PICK},
        PickCase{"Brownie", Pick::Brownie, "SpecialItem2", true, true, true, SoundState::SFX_SELECT_APPETIZER},
        PickCase{"Bag", Pick::Bag, "Item(Clone)", true, true, true, SoundState::SFX_PLATE_PICK_UP},
        PickCase{"Slab", Pick::Slab, "Slab(Clone)", true, false, true, SoundState::SFX_PICK_WAFFLE_ICECREAM},
        PickCase{"Freezer", Pick::Freezer, "Slab(CloneStorage)", true, true, true,
                 SoundState::SFX_PICK_WAFFLE_ICECREAM}),
    [](const auto& param) { return std::string(param.param.what); });

// Goes through four kinds of item in one open kitchen. Each part lifts the finger and waits for an
// empty hand before the next begins; without that wait the next press would find the hand full and
// take nothing.
TEST_F(PopcornTouchDownTest, EachCopyIsHeldAsItsKindAndItsSourceWaits) {
  Open();
  // A cola: leaning, drawn as the filled glass of its level, the cup and the
  // machine's shadow not drawn meanwhile.
  Machine(0)->SetActive(true);
  Machine(0)->transform()->Find("Shadow")->gameObject()->SetActive(true);
  touch.DownWorld(At(Cup(0)));
  EXPECT_EQ(SpriteNameOf(Held()), "cola_0");
  // A lean of 10 degrees the other way, -10, reads as 350 here.
  EXPECT_NEAR(Held()->transform()->rotation().eulerAngles().z, 350.0f, 1e-3f);
  EXPECT_FALSE(SpriteOn(Cup(0)));
  EXPECT_FALSE(Shown(Machine(0)->transform()->Find("Shadow")->gameObject()));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A brownie: the tray's piece by its own pieces as the stock goes down, its
  // copy small with the brownie's picture at the level bought.
  ProductRow(K::kBrownieEntry).upgradeLevel = 2;
  // The count decides which piece is taken: with three pieces and 2 in stock, 3 - 2 gives index 1.
  // That piece's shadow goes while it is held and the one at index 2 appears; the release swaps
  // them back.
  Global::set_CaramelPopcornBrownieCount(2);
  touch.DownWorld(TrayPoint());
  EXPECT_EQ(kitchen->itemSelected.get(), BrowniePiece(1)) << "three pieces, two left: the second";
  EXPECT_EQ(brownies->selectedPeace.get(), BrowniePiece(1));
  EXPECT_EQ(SpriteNameOf(Held()), "brownie_2");
  EXPECT_FLOAT_EQ(ScaleX(Held()), 0.4f);
  EXPECT_FALSE(SpriteOn(BrowniePiece(1)));
  EXPECT_FALSE(Shown(brownies->shadowObj[1]));
  EXPECT_TRUE(Shown(brownies->shadowObj[2])) << "the next piece's shadow";
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(BrowniePiece(1))) << "back on the tray";
  EXPECT_TRUE(Shown(brownies->shadowObj[1])) << "its shadow back by the same rule as its taking";
  EXPECT_FALSE(Shown(brownies->shadowObj[2])) << "a tap gives the tray back as the taking found it";

  // A popcorn bowl: opaque, the bowl and its popcorn not drawn meanwhile,
  // its popcorn over it.
  engine::GameObject* bowl = FilledBowl(0);
  // Half transparent on purpose: a copy that merely kept its source's colour would show 0.5, so
  // the expected 1.0 proves the press sets it.
  bowl->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.5f));
  touch.DownWorld(At(bowl));
  EXPECT_FLOAT_EQ(Held()->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(SpriteOn(bowl));
  EXPECT_FALSE(SpriteOn(bowl->transform()->GetChild(0)->gameObject()));
  EXPECT_EQ(SortOrder(Held()->transform()->GetChild(0)->gameObject()), 15);
  EXPECT_EQ(Held()->GetComponent<IngredientDetails>()->ID, K::kPopcornId);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A pineapple syrup starts at the pineapple picker of its own level.
  IngredientRow(K::kPineappleSugarEntry).upgradeLevel = 2;
  engine::GameObject* picker = PickerAt(kitchen->pineappleSugarPicker, 2);
  // The picker in play is the one whose index equals the bought level, so both sides move
  // together: the row goes to level 2, picker 2 is shown and picker 0 hidden.
  picker->SetActive(true);
  PickerAt(kitchen->pineappleSugarPicker, 0)->SetActive(false);
  touch.DownWorld(At(picker));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "PineappleSugarSyrupPicker_2(Clone)");
  touch.Up();
}

TEST_F(PopcornTouchDownTest, APickerOfAnotherLevelThanTheOneInPlayTakesNothing) {
  Open();
  // The row says level 1 while the press lands on picker 0, so the refusal comes from the mismatch
  // alone.
  IngredientRow(K::kOreoEntry).upgradeLevel = 1;
  TapAt(At(PickerAt(kitchen->oreoPicker, 0)));
  EXPECT_FALSE(Held());
}

TEST_F(PopcornTouchDownTest, ALiftedBagLeavesItsPlaceAndDrawsItsLayersInOrder) {
  Open();
  BagWith(0, {K::kPopcornId, K::kStrawberrySugarId, K::kChocolateId, K::kPretzelId, K::kOreoId, K::kUmbrellaId}, 790);
  // Taken before the press, because lifting the bag shifts it by 0.1 and the check below needs the
  // old position.
  const engine::Vector3 was = At(PlateItem(0));
  touch.DownWorld(At(Place(0)) + engine::Vector3{0.4f, 0, 0});
  engine::GameObject* copy = Held();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(Shown(PlateItem(0))) << "the bag hides while its copy is out";
  EXPECT_FALSE(SpriteOn(Place(0)));
  EXPECT_NEAR(At(PlateItem(0)).x, was.x + 0.1f, 1e-4f) << "and steps aside";
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  // Listed from back to front: plain popcorn lies lowest at 19 and the umbrella on top at 25. The
  // order is what matters to the eye; two layers swapped here would cover each other wrongly in
  // the hand.
  const std::vector<std::pair<const char*, int>> orders{
      {"PlainPopcorn", 19}, {"StrawberryCorn", 20}, {"ChocolateGanache", 21},
      {"Pretzel", 23},      {"Oreo", 24},           {"Umbrella", 25}};
  for (const auto& [layer, order] : orders) EXPECT_EQ(SortOrder(LayerOf(copy, layer)), order) << layer;
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A place whose bag shows nothing gives nothing.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  // The bag's missing picture marks the place as having nothing to lift. The place's own sprite
  // must stay drawn, unlike that of the place whose bag was lifted above.
  TapAt(At(Place(1)) + engine::Vector3{0.4f, 0, 0});
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(Place(1)));
}

TEST_F(PopcornTouchDownTest, TheMixedPopcornLiftsOffTheSlabOrOutOfTheFreezer) {
  Open();
  // An empty slab gives nothing.
  TapAt(At(Slab()));
  EXPECT_FALSE(Held());

  // Filled only after the empty press, so the same spot is tried without and with contents.
  SlabWith({K::kPopcornId, K::kLimeSugarId});
  touch.DownWorld(At(Slab()));
  ASSERT_NE(Held(), nullptr);
  EXPECT_FLOAT_EQ(ScaleX(Held()), 0.9f);
  // The kitchen keeps the copy's scale beside the copy itself, and the two must agree.
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.9f);
  EXPECT_FALSE(SpriteOn(Slab())) << "the slab is drawn empty meanwhile";
  EXPECT_FALSE(Shown(LayerOf(Slab(), "PlainPopcorn")));
  EXPECT_TRUE(Shown(LayerOf(Held(), "LimeCorn"))) << "the copy carries what the slab held";
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // An empty freezer place gives nothing; a kept bag comes out with the panel open.
  StoragePlace(0)->SetActive(true);
  // The place is switched on but holds no bag, so the refusal is due to its being empty and not to
  // its being hidden.
  TapAt(StoragePoint(0));
  EXPECT_FALSE(Held());
  StoredWith(1, {K::kPopcornId, K::kBlueberrySugarId});
  touch.DownWorld(StoragePoint(1));
  ASSERT_NE(Held(), nullptr);
  EXPECT_FLOAT_EQ(ScaleX(Held()), 0.6f);
  EXPECT_FALSE(Shown(StoredBag(1)));
  EXPECT_TRUE(PanelOpen());
  EXPECT_FALSE(Shown(kitchen->storagePanelClose.at(0)));
  touch.Up();
}

TEST_F(PopcornTouchDownTest, TheBagStackSetsANewBagOutOnTheFirstFreePlace) {
  Open();
  // With place 0 taken, the first free place is 1, which is where the new bag is expected.
  BagWith(0, {K::kPopcornId});
  Lesson(Step::popcornTapOnPopcornPlate);
  TapAt(kBagStackAt);
  EXPECT_FALSE(Held()) << "a new bag is set out, not carried";
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "bagStackLook");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 5) << "the bags' preparation time at their level";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  EXPECT_EQ(onBoarding->current, Step::popcornDragPopcornToBucket);

  // Every place in use taken: no bag, but the lesson still moves on.
  sound.Clear();
  Lesson(Step::popcornTapOnPopcornPlate);
  TapAt(kBagStackAt);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "the third place is not in use at this level";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  EXPECT_EQ(onBoarding->current, Step::popcornDragPopcornToBucket);
}

// --- Lessons ----------------------------------------------------------------------------------

struct GateCase {
  // A row's step and the picks that answer during it. defaultID stands for no lesson at all, and
  // the brownie is left out of the lists because it is checked on its own.
  const char* what;
  Step step;
  std::vector<Pick> allowed;
};

class GateTest : public PickFixture, public kitchenkit::WithCase<GateCase> {};

KITCHEN_TEST_P(GateTest, DuringALessonOnlyItsOwnStepsPicksAnswer) {
  const GateCase& c = GetParam();
  Open();
  for (Pick p :
       {Pick::Lime, Pick::Strawberry, Pick::Pineapple, Pick::Blueberry, Pick::Chocolate, Pick::Oreo, Pick::Pretzel,
        Pick::Umbrella, Pick::Menthe, Pick::Cassis, Pick::Cola, Pick::Bowl, Pick::Bag, Pick::Slab, Pick::Freezer}) {
    SCOPED_TRACE(static_cast<int>(p));
    // Set again before each pick, so that whatever an earlier press did to the lesson cannot
    // decide the next one.
    if (c.step != Step::defaultID) Lesson(c.step);
    const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), p) != c.allowed.end();
    // Checks both directions: a lesson row with one allowed pick also proves that the other
    // fourteen are refused.
    EXPECT_EQ(Takes(p), allowed);
  }
  // The brownie answers whatever the lesson, while any is in stock.
  if (c.step != Step::defaultID) Lesson(c.step);
  EXPECT_TRUE(Takes(Pick::Brownie));
}

// Each lesson row here allows exactly one pick, while the row without a lesson allows all fifteen.
KITCHEN_CASES(Steps, GateTest,
              kitchenkit::Cases(GateCase{"NoLesson",
                                         Step::defaultID,
                                         {Pick::Lime, Pick::Strawberry, Pick::Pineapple, Pick::Blueberry,
                                          Pick::Chocolate, Pick::Oreo, Pick::Pretzel, Pick::Umbrella, Pick::Menthe,
                                          Pick::Cassis, Pick::Cola, Pick::Bowl, Pick::Bag, Pick::Slab, Pick::Freezer}},
                                GateCase{"DragPopcornToBowl", Step::popcornDragPopcornToBowl, {Pick::Bowl}},
                                GateCase{"DragLimeSyrup", Step::popcornDragLimeSugarSyrup, {Pick::Lime}},
                                GateCase{
                                    "DragStrawberrySyrup", Step::popcornDragStrawberrySyrupToBowl, {Pick::Strawberry}},
                                GateCase{"DragChocolate", Step::popcornDragChocolateGanacheToBowl, {Pick::Chocolate}},
                                GateCase{"DragPopcornToBucket", Step::popcornDragPopcornToBucket, {Pick::Slab}},
                                GateCase{"DragPretzel", Step::popcornDragPretzelToBucket, {Pick::Pretzel}},
                                GateCase{"ServeToCustomer", Step::popcornServerToCustomer, {Pick::Bag}},
                                GateCase{"DragMenthe", Step::popcornDragMentheIceCreamToCustomer, {Pick::Menthe}}),
              [](const auto& param) { return std::string(param.param.what); });

// The popcorn maker starts on a tap at its own lesson steps or outside a
// lesson; at its step the tap hides the step.
struct MakerCase {
  const char* what;
  bool lesson;
  Step step;
  bool starts;
};

class MakerTapTest : public PopcornTouchDownTest, public kitchenkit::WithCase<MakerCase> {};

KITCHEN_TEST_P(MakerTapTest, TheMakerStartsOnlyAtItsStepsOrOutsideALesson) {
  const MakerCase& c = GetParam();
  Open();
  if (c.lesson) Lesson(c.step);
  TapAt(At(maker->gameObject()));
  // canStartPopcorn turns false once a batch is cooking, hence the negation.
  EXPECT_EQ(!maker->canStartPopcorn, c.starts) << "a batch cooks";
  EXPECT_FALSE(K::startPopcornMaker) << "the request is taken or never raised";
  const bool hidden = std::find(onBoarding->hidden.begin(), onBoarding->hidden.end(), Step::popcornTapOnPopcornMaker) !=
                      onBoarding->hidden.end();
  // Starting and hiding are separate: PrepareSomeWaffle_Level15 starts a batch but leaves the tap
  // step unhidden.
  EXPECT_EQ(hidden, c.lesson && c.step == Step::popcornTapOnPopcornMaker);
}

KITCHEN_CASES(Steps, MakerTapTest,
              kitchenkit::Cases(MakerCase{"NoLesson", false, Step::defaultID, true},
                                MakerCase{"TapOnMaker", true, Step::popcornTapOnPopcornMaker, true},
                                MakerCase{"PrepareLevel15", true, Step::PrepareSomeWaffle_Level15, true},
                                MakerCase{"OtherStep", true, Step::popcornDragPopcornToBowl, false},
                                MakerCase{"Lv15OwnTap", true, Step::popcornLv15TapOnPopcornMaker, false}),
              [](const auto& param) { return std::string(param.param.what); });

// --- Presses that take nothing ----------------------------------------------------------------

TEST_F(PopcornTouchDownTest, WithSomethingInTheHandAPressTakesNothingMore) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  engine::GameObject* coin = counter.Lay(*handler, 0);
  for (engine::Vector3 at : {At(maker->gameObject()), counter.At(coin), At(PickerAt(kitchen->pretzelPicker))}) {
    // Put in the hand directly, and afresh for each target, because the release at the end of each
    // round empties it.
    engine::GameObject* held = scene.Object("OreoPicker_0(Clone)", kNowhere);
    kitchen->selectedObject = held;
    touch.DownWorld(at);
    EXPECT_EQ(Held(), held) << "no second pick";
    EXPECT_TRUE(maker->canStartPopcorn) << "no batch";
    EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0) << "no coin";
    EXPECT_NEAR(kitchen->destinationPos.y, kNowhere.y, 1e-4f) << "the held copy's way home ends where it is";
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(PopcornTouchDownTest, WithInputNoneOrTheLevelNotRunningOnlyTheMakerAndCoinsAnswer) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  kitchen->inputType = InputType::None;
  TapAt(At(PickerAt(kitchen->oreoPicker)));
  EXPECT_FALSE(Held());
  TapAt(At(maker->gameObject()));
  EXPECT_FALSE(maker->canStartPopcorn) << "the maker answers in every input mode";
  TapAt(counter.At(counter.Lay(*handler, 0)));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);

  // Input is switched back on first, so that only canGoInside can be the cause of the next
  // refusal.
  kitchen->inputType = InputType::SelectAndPut;
  GameManager::canGoInside = false;
  TapAt(At(PickerAt(kitchen->oreoPicker)));
  EXPECT_FALSE(Held());
  TapAt(counter.At(counter.Lay(*handler, 1)));
  // Each coin pays 3, so the total goes from 3 to 6.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 6) << "only the coins, before and after the level runs";
}

TEST_F(PopcornTouchDownTest, TheBrownieTrayWithNoneInStockGivesNothing) {
  Open();
  Global::set_CaramelPopcornBrownieCount(0);
  TapAt(TrayPoint());
  EXPECT_FALSE(Held());
}

// --- Counter coins ----------------------------------------------------------------------------

TEST_F(PopcornTouchDownTest, ACoinIsCreditedOnceAndOnlyFromACounterPlace) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  engine::GameObject* coin = counter.Lay(*handler, 0);
  // The coin must pay even when its place names a customer without a record.
  counter.spawn->placeDetails[0].customerID = 7;  // no such customer record
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
  EXPECT_FALSE(Shown(coin));
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "a collected coin pays once";

  // A coin stack lying on no counter place pays nothing and stays.
  engine::GameObject* stray = scene.Touchable("Coin_Gold", {5, kCoinRow, 0}, nullptr, nullptr, {1, 1, 1});
  // Had the stray stack been paid, the total would read 7 instead of 3.
  stray->AddComponent<CoinValue>()->amount = 4;
  TapAt(At(stray));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
  EXPECT_TRUE(Shown(stray));
}

TEST_F(PopcornTouchDownTest, TheFirstEarningLessonEndsWithItsCoinAndKeepsTheCustomersClock) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  engine::GameObject* coin = counter.Lay(*handler, 0);
  // Another step lets no coin be collected.
  Lesson(Step::popcornServerToCustomer);
  TapAt(counter.At(coin));
  EXPECT_TRUE(Shown(coin));

  // The level began at 100 s; the lesson held it from 110 s to now.
  RunGameSeconds(0.5f);
  handler->startTime = 100.0f;
  onBoarding->timeBefore = 110.0f;
  // Read just before the tap; the tolerance of 0.05 below leaves room for time passing during it.
  const float now = engine::Time::time();
  Lesson(Step::firstEarningMsg);
  TapAt(counter.At(coin));
  EXPECT_FALSE(Shown(coin));
  EXPECT_FALSE(onBoarding->playing) << "collecting ends the lesson";
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // With a current time of 115, for example, the start moves to 100 + (115 - 110 - 2) = 103.
  EXPECT_NEAR(handler->startTime, 100.0f + (now - 110.0f - 2.0f), 0.05f)
      << "the clock moves on by the lesson's time, it is not set back to the run's start";
}

// --- Customers --------------------------------------------------------------------------------

TEST_F(PopcornTouchDownTest, APressOnACustomerWithAHeldSourceOffersItOrShowsItAgain) {
  Open();
  // The guest orders the very ice cream that is marked as held, so a wrong dish cannot be the
  // reason it is not served.
  kitchenkit::Guest g = Order(1, {K::kCassisIceCreamId});
  // An ice cream's copy was let go of while its source is still marked held.
  engine::GameObject* cassis = PickerAt(kitchen->cassisIceCreamPicker);
  kitchen->itemSelected = cassis;
  kitchen->isItemSelected = true;
  // Selected but not to be offered: the press has to clear the selection and draw the source
  // again, or the picker would stay invisible.
  kitchen->canMatchWithCustomers = false;
  cassis->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  TapAt(At(g.figure));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(SpriteOn(cassis)) << "not served: the source shows again";
  EXPECT_FALSE(kitchen->matched);
}

}  // namespace
}  // namespace popcorntest
