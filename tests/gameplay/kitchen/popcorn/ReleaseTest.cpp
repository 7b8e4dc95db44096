// The popcorn kitchen's drag and release through the router: the freezer's
// panel and the bag places that grow under a copy they could still take,
// and what each release does by what lies under the copy: popcorn and one
// syrup (or the chocolate) into the mixing slab, the mixed popcorn and the
// toppings into a bag, a stored bag onto a free place, a bag into the
// freezer, a customer, nothing; with the lesson steps each moves on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/popcorn/PopcornTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace popcorntest {
namespace {

using K = PopcornKitchenManager;
using Step = InGameBoardingIDs;
using kitchenkit::Guest;

// Each test sets up bags, slab or freezer places, drags with a simulated touch, releases, and
// reads the result from the kitchen's own records and pictures. A drop has two outcomes here: the
// hand is empty at once because the target used the copy up, or the copy is still held and
// ExpectFliesHome waits for it to land. SetUp opens the kitchen first, so the tests start from a
// running one. Parts of a test often build on what an earlier drop left behind, so their order
// matters. Where lessons count, the level number and the lesson step are set before the release
// that should move them on.
class PopcornReleaseTest : public PopcornTouchTest {
 protected:
  void SetUp() override {
    PopcornTouchTest::SetUp();
    Open();
  }
  // Grown means an x scale of 1.125 within float rounding, so a partly grown place would count as
  // not grown.
  bool PlaceGrown(int i) const { return std::abs(ScaleX(Place(i)) - 1.125f) < 1e-5f; }
  const std::vector<int>& SlabHolds() const { return Slab()->GetComponent<ProductManager>()->ingredientIDs; }
  static bool Lists(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  // A drop that sends the copy home: it is still held, then lands.
  void ExpectFliesHome() {
    // This check has to come before the wait: a copy used up by the target also leaves the hand
    // empty, and RunUntilHandEmpty alone could not tell the two apart.
    EXPECT_TRUE(Held()) << "on its way home";
    EXPECT_TRUE(RunUntilHandEmpty());
  }
};

// --- The drag ---------------------------------------------------------------------------------

TEST_F(PopcornReleaseTest, ABagOverAFreeFreezerPlaceOpensThePanelOutsideTheLessons) {
  // The third argument is the bag's product id; a fourth, where given, is its price.
  BagWith(0, {K::kPopcornId, K::kLimeSugarId}, 772);
  // A shown freezer place whose stored bag is hidden counts as free, which is what lets the panel
  // open.
  StoragePlace(0)->SetActive(true);
  StoredBag(0)->SetActive(false);
  DragTo(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, StoragePoint(0));
  EXPECT_TRUE(PanelOpen());
  // The copy is taken away from the freezer before the release so that the bag is not stored; the
  // loop below drags the same bag again.
  touch.DragToWorld(kNowhere);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // The passes run in this order on purpose: the second one ends the lesson of the first, so that
  // the lock is then the one thing keeping the panel closed.
  for (const char* what : {"lesson", "locked"}) {
    SCOPED_TRACE(what);
    // The first drag opened the panel, so it is closed by hand; otherwise the check after the drag
    // would see the old state.
    CloseFreezerPanel();
    if (std::string(what) == "lesson") Lesson(Step::popcornServerToCustomer);
    if (std::string(what) == "locked") {
      onBoarding->playing = false;
      kitchen->PopcornFreezerUnlock = 0;
    }
    DragTo(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, StoragePoint(0));
    EXPECT_FALSE(PanelOpen());
    touch.Up();
    // An assertion and not an expectation, since the next pass can only pick the bag up once the
    // hand is empty.
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

struct HighlightCase {
  const char* what;
  bool mixed;                 // the mixed popcorn dragged, else an Oreo
  std::vector<int> bagHolds;  // the bag under it
  const char* bagPicture;     // its picture's name
  bool grows;
};

class PlaceHighlightTest : public PopcornReleaseTest, public kitchenkit::WithCase<HighlightCase> {};

// The drag is stopped over the place and checked while still held, because the growth belongs to
// the hover and not to the drop.
KITCHEN_TEST_P(PlaceHighlightTest, ABagPlaceGrowsUnderAToppingOrPopcornItCanStillTake) {
  const HighlightCase& c = GetParam();
  BagWith(1, c.bagHolds);
  // The picture is set after the bag is filled so that the two can disagree. A bag that holds just
  // popcorn but shows Bag_Pretzel_Oreo_Umbrella must not grow, so the ingredient list alone does
  // not decide.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(c.bagPicture));
  engine::Vector3 from = At(PickerAt(kitchen->oreoPicker));
  if (c.mixed) {
    // The slab needs popcorn before the drag starts, as its mixed popcorn is what gets picked up.
    SlabWith({K::kPopcornId});
    from = At(Slab());
  }
  DragTo(from, At(Place(1)));
  EXPECT_EQ(PlaceGrown(1), c.grows);
  // The kitchen also remembers which place it scaled. In the refusing cases that must not be place
  // 1, even if the size looks right.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get() == Place(1)->transform(), c.grows);
  // Leaving the places must shrink the grown one while the copy is still held, so this is checked
  // before the release.
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_FALSE(PlaceGrown(1)) << "off the places every place rests";
  touch.Up();
}

KITCHEN_CASES(Items, PlaceHighlightTest,
              kitchenkit::Cases(
                  HighlightCase{"OreoOverABagWithout", false, {K::kPopcornId}, "bag_plain", true},
                  HighlightCase{"OreoOverABagWithIt", false, {K::kPopcornId, K::kOreoId}, "bag_oreo", false},
                  HighlightCase{
                      "OreoOverABagShowingEveryTopping", false, {K::kPopcornId}, "Bag_Pretzel_Oreo_Umbrella", false},
                  HighlightCase{"PopcornOverABagWithout", true, {}, "bag_empty", true},
                  HighlightCase{"PopcornOverABagWithIt", true, {K::kPopcornId}, "bag_plain", false}),
              [](const auto& param) { return std::string(param.param.what); });

// --- The mixing slab --------------------------------------------------------------------------

enum class Poured { Bowl, Lime, Strawberry, Chocolate, Oreo };

// The field taken picks the half of the test that runs: used up and listed in the slab, or flown
// home with slabHolds unchanged.
struct SlabCase {
  const char* what;
  std::vector<int> slabHolds;
  Poured poured;
  bool taken;
};

class SlabFixture : public PopcornReleaseTest {
 protected:
  // Gives the object a drag starts from. The callers use the result without a null check, so a new
  // Poured value needs its own case here.
  engine::GameObject* Source(Poured p) {
    switch (p) {
      case Poured::Bowl:
        return FilledBowl(0);
      case Poured::Lime:
        return PickerAt(kitchen->limeSugarPicker);
      case Poured::Strawberry:
        return PickerAt(kitchen->strawberrySugarPicker);
      case Poured::Chocolate:
        return PickerAt(kitchen->chocolatePicker);
      case Poured::Oreo:
        return PickerAt(kitchen->oreoPicker);
    }
    return nullptr;
  }
};

class SlabDropTest : public SlabFixture, public kitchenkit::WithCase<SlabCase> {};

KITCHEN_TEST_P(SlabDropTest, TheSlabTakesPopcornThenOneSyrupAndTheChocolateOnce) {
  const SlabCase& c = GetParam();
  SlabWith(c.slabHolds);
  engine::GameObject* source = Source(c.poured);
  // Read before the drop, because a successful drop changes the source's record; the bowl's price,
  // for one, goes to 0.
  const int id = source->GetComponent<IngredientDetails>()->ID;
  engine::GameObject* bottle = kitchen->limeSugarChunk.at(0).obj.front().get();
  // The lime bottle's picture is switched off beforehand, so finding it on after a lime drop
  // proves that the drop refilled it.
  bottle->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  DragDrop(At(source), At(Slab()));
  if (!c.taken) {
    ExpectFliesHome();
    // The whole list is compared, so an extra entry, a lost one or a changed order would all show.
    EXPECT_EQ(SlabHolds(), c.slabHolds) << "the slab is as it was";
    return;
  }
  EXPECT_FALSE(Held()) << "used up in the slab";
  EXPECT_TRUE(Lists(SlabHolds(), id));
  if (c.poured == Poured::Bowl) {
    engine::GameObject* bowl = maker->popcornBowlStack[0].get();
    EXPECT_FALSE(Shown(bowl->transform()->GetChild(0)->gameObject())) << "the bowl is emptied";
    EXPECT_EQ(bowl->GetComponent<IngredientDetails>()->price, 0);
    EXPECT_FALSE(bowl->GetComponent<engine::BoxCollider>()->enabled());
  }
  if (c.poured == Poured::Lime) {
    EXPECT_TRUE(bottle->GetComponent<engine::SpriteRenderer>()->enabled()) << "the bottle is full again";
  }
}

// Lime and strawberry share one slot, while chocolate has its own. With popcorn and lime in the
// slab, strawberry is refused but chocolate is taken; a second chocolate is refused too.
KITCHEN_CASES(
    Drops, SlabDropTest,
    kitchenkit::Cases(SlabCase{"PopcornIntoTheEmptySlab", {}, Poured::Bowl, true},
                      SlabCase{"SyrupBeforeAnyPopcorn", {}, Poured::Lime, false},
                      SlabCase{"SyrupOnPopcorn", {K::kPopcornId}, Poured::Lime, true},
                      SlabCase{"ASecondSyrup", {K::kPopcornId, K::kLimeSugarId}, Poured::Strawberry, false},
                      SlabCase{"ChocolateAfterASyrup", {K::kPopcornId, K::kLimeSugarId}, Poured::Chocolate, true},
                      SlabCase{"ASecondChocolate", {K::kPopcornId, K::kChocolateId}, Poured::Chocolate, false},
                      SlabCase{"ATopping", {K::kPopcornId}, Poured::Oreo, false}),
    [](const auto& param) { return std::string(param.param.what); });

// The level is part of the case because the same step can lead to different ones: after the
// popcorn drop, level 1 asks for lime and level 15 for strawberry.
struct SlabLessonCase {
  const char* what;
  int level;
  Step step;
  std::vector<int> slabHolds;
  Poured poured;
  Step next;
};

class SlabLessonTest : public SlabFixture, public kitchenkit::WithCase<SlabLessonCase> {};

KITCHEN_TEST_P(SlabLessonTest, EachSlabLessonMovesOnWithItsDrop) {
  const SlabLessonCase& c = GetParam();
  Global::levelNumber = c.level;
  SlabWith(c.slabHolds);
  Lesson(c.step);
  DragDrop(At(Source(c.poured)), At(Slab()));
  EXPECT_FALSE(Held());
  EXPECT_EQ(onBoarding->current, c.next);
  // Calling back() on an empty vector is undefined, so the test stops here if no step was hidden.
  ASSERT_FALSE(onBoarding->hidden.empty());
  EXPECT_EQ(onBoarding->hidden.back(), c.step);
}

// The cases follow each level's chain, with slabHolds being what the earlier steps would have
// left. Level 15 goes popcorn, strawberry, chocolate, then the tap on the plate; level 1 goes
// popcorn, lime, then the same tap.
KITCHEN_CASES(
    Steps, SlabLessonTest,
    kitchenkit::Cases(
        SlabLessonCase{
            "PopcornLevel1", 1, Step::popcornDragPopcornToBowl, {}, Poured::Bowl, Step::popcornDragLimeSugarSyrup},
        SlabLessonCase{"PopcornLevel15",
                       15,
                       Step::popcornDragPopcornToBowl,
                       {},
                       Poured::Bowl,
                       Step::popcornDragStrawberrySyrupToBowl},
        SlabLessonCase{
            "Lime", 1, Step::popcornDragLimeSugarSyrup, {K::kPopcornId}, Poured::Lime, Step::popcornTapOnPopcornPlate},
        SlabLessonCase{"Strawberry",
                       15,
                       Step::popcornDragStrawberrySyrupToBowl,
                       {K::kPopcornId},
                       Poured::Strawberry,
                       Step::popcornDragChocolateGanacheToBowl},
        SlabLessonCase{"Chocolate",
                       15,
                       Step::popcornDragChocolateGanacheToBowl,
                       {K::kPopcornId, K::kStrawberrySugarId},
                       Poured::Chocolate,
                       Step::popcornTapOnPopcornPlate}),
    [](const auto& param) { return std::string(param.param.what); });

// --- Bag places -------------------------------------------------------------------------------

TEST_F(PopcornReleaseTest, AToppingGoesIntoABagWithPopcornThatLacksIt) {
  BagWith(0, {K::kPopcornId, K::kLimeSugarId});
  DragDrop(At(PickerAt(kitchen->pretzelPicker)), At(Place(0)));
  EXPECT_FALSE(Held()) << "used up in the bag";
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kPretzelId));
  // The record and the picture are separate, so both are checked: the id is listed and the bag's
  // pretzel layer is shown.
  EXPECT_TRUE(Shown(LayerOf(PlateItem(0), "Pretzel")));

  // The same topping again, a topping on a bag without popcorn, a popcorn
  // bowl and a syrup fly home and change no bag.
  BagWith(1, {});
  struct Refused {
    engine::GameObject* source;
    int place;
  };
  // The first entry relies on the pretzel dropped above already being in bag 0. The bowl and the
  // syrup are refused even over a bag, as they go through the slab first.
  for (const Refused& r : {Refused{PickerAt(kitchen->pretzelPicker), 0}, Refused{PickerAt(kitchen->oreoPicker), 1},
                           Refused{FilledBowl(0), 0}, Refused{PickerAt(kitchen->limeSugarPicker), 0}}) {
    SCOPED_TRACE(r.source->name());
    // A copy and not a reference; a reference would change along with the bag and the comparison
    // below would always hold.
    const std::vector<int> before = PlateRecord(r.place)->ingredientIDs;
    DragDrop(At(r.source), At(Place(r.place)));
    ExpectFliesHome();
    EXPECT_EQ(PlateRecord(r.place)->ingredientIDs, before);
  }
}

TEST_F(PopcornReleaseTest, TheMixedPopcornFillsABagAndTheSlabIsFreeAgain) {
  // The level decides the lesson after the bucket: a topping on level 1, serving on level 15, as
  // the next test shows.
  Global::levelNumber = 1;
  BagWith(0, {});
  SlabWith({K::kPopcornId, K::kLimeSugarId}, 15);
  Lesson(Step::popcornDragPopcornToBucket);
  DragDrop(At(Slab()), At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kPopcornId));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kLimeSugarId));
  EXPECT_TRUE(SlabHolds().empty()) << "the slab is emptied";
  EXPECT_TRUE(Shown(Slab()));
  EXPECT_TRUE(SpriteOn(Slab()));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(onBoarding->current, Step::popcornAddToppingOnPopcorn) << "the first level adds a topping next";

  // A second helping of popcorn for a bag that has it flies home.
  onBoarding->playing = false;
  // The first drop emptied the slab, so it is filled again. The lesson is off by now, so the
  // refusal comes from the popcorn already in the bag.
  SlabWith({K::kPopcornId});
  DragDrop(At(Slab()), At(Place(0)));
  ExpectFliesHome();
  EXPECT_EQ(SlabHolds(), std::vector<int>{K::kPopcornId});
  EXPECT_TRUE(Shown(LayerOf(Slab(), "PlainPopcorn"))) << "the slab shows its popcorn again";
}

TEST_F(PopcornReleaseTest, TheBucketLessonsMoveOnOnceThePlaceCouldTakeTheCopy) {
  Global::levelNumber = 15;
  BagWith(0, {});
  SlabWith({K::kPopcornId, K::kStrawberrySugarId});
  Lesson(Step::popcornDragPopcornToBucket);
  DragDrop(At(Slab()), At(Place(0)));
  EXPECT_EQ(onBoarding->current, Step::popcornServerToCustomer) << "later levels serve next";

  // This drop needs the popcorn that the first one put into bag 0, since a bag without popcorn
  // takes no topping.
  Lesson(Step::popcornDragPretzelToBucket);
  DragDrop(At(PickerAt(kitchen->pretzelPicker)), At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kPretzelId));
  EXPECT_EQ(onBoarding->current, Step::popcornServerToCustomer);
}

TEST_F(PopcornReleaseTest, AStoredBagLandsOnlyOnAFreePlaceAsANewBag) {
  StoredWith(0, {K::kPopcornId, K::kLimeSugarId}, 772, 20);
  // With its picture removed the place shows no bag, so the bag_0 picture checked later must come
  // from the drop.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  DragDrop(StoragePoint(0), At(Place(1)));
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "bag_0") << "the paper bag of its level";
  EXPECT_TRUE(PlateRecord(1)->Contains(K::kPopcornId));
  EXPECT_TRUE(PlateRecord(1)->Contains(K::kLimeSugarId));
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(StoredBag(0)->GetComponent<ProductManager>()->ingredientIDs.empty()) << "the freezer place is free";

  // A place that shows a bag already takes none.
  StoredWith(1, {K::kPopcornId}, 770, 20);
  // Freezer place 0 was emptied by the first drop, so this half carries a bag from place 1 to a
  // counter place that is already taken.
  BagWith(0, {K::kPopcornId});
  DragDrop(StoragePoint(1), At(Place(0)));
  ExpectFliesHome();
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kPopcornId});
  EXPECT_TRUE(Shown(StoredBag(1))) << "the stored bag is back in its place";
}

// --- The freezer ------------------------------------------------------------------------------

TEST_F(PopcornReleaseTest, AFreeFreezerPlaceKeepsABagWithPopcornAndItsProduct) {
  // All places are shown and two are filled, which leaves place 2 as the last free one; filling it
  // must then raise isAlldoomFilled.
  for (int i = 0; i < kStoragePlaces; ++i) StoragePlace(i)->SetActive(true);
  StoredWith(0, {K::kPopcornId});
  StoredWith(1, {K::kPopcornId});
  StoredBag(2)->SetActive(false);
  BagWith(0, {K::kPopcornId, K::kBlueberrySugarId}, 790, 18);
  PlateRecord(0)->XP = 4;
  DragDrop(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, StoragePoint(2));
  EXPECT_FALSE(Held());
  const ProductManager* kept = StoredBag(2)->GetComponent<ProductManager>();
  EXPECT_TRUE(Shown(StoredBag(2)));
  // Blueberry is looked for because the other two stored bags hold just popcorn, so it shows that
  // this very bag arrived.
  EXPECT_TRUE(kept->Contains(K::kBlueberrySugarId));
  EXPECT_EQ(kept->productID, 790);
  EXPECT_EQ(kept->productPrice, 18);
  EXPECT_EQ(kept->XP, 4);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty()) << "the bag's place is free";
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Global::isAlldoomFilled) << "the last free place was filled";
}

TEST_F(PopcornReleaseTest, TheFreezerRefusesWhatItCannotKeep) {
  StoragePlace(0)->SetActive(true);
  StoragePlace(1)->SetActive(true);
  // Place 1 is full and place 0 is free, so in the three cases aimed at place 0 the refusal comes
  // from the case's own condition.
  StoredWith(1, {K::kPopcornId});
  struct Refusal {
    const char* what;
    std::function<void()> before;
    std::vector<int> bagHolds;
    int place;
  };
  // Locked stays last because nothing in the loop unlocks the freezer again; a case after it would
  // be refused for the wrong reason.
  const std::vector<Refusal> refusals{
      {"FullPlace", [] {}, {K::kPopcornId}, 1},
      {"BagWithoutPopcorn", [] {}, {K::kOreoId}, 0},
      {"DuringALesson", [this] { Lesson(Step::popcornServerToCustomer); }, {K::kPopcornId}, 0},
      {"Locked", [this] { kitchen->PopcornFreezerUnlock = 0; }, {K::kPopcornId}, 0}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    // Cleared first so that popcorn from the FullPlace pass cannot linger in the bag that
    // BagWithoutPopcorn needs to be without it.
    PlateRecord(0)->ingredientIDs.clear();
    BagWith(0, r.bagHolds);
    r.before();
    DragDrop(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, StoragePoint(r.place));
    ExpectFliesHome();
    EXPECT_EQ(PlateRecord(0)->ingredientIDs, r.bagHolds) << "the bag is back on its place";
    EXPECT_TRUE(Shown(PlateItem(0)));
    EXPECT_TRUE(StoredBag(0)->GetComponent<ProductManager>()->ingredientIDs.empty());
    // Ends the lesson DuringALesson started, so that Locked is refused by the lock and not by a
    // lesson still playing.
    onBoarding->playing = false;
  }
}

// --- Customers and elsewhere ------------------------------------------------------------------

TEST_F(PopcornReleaseTest, ACustomerIsServedWhatTheyOrderedAndAWrongItemFliesHome) {
  // Two items are ordered so that serving the menthe leaves the cola open and does not complete
  // the customer.
  Guest g = Order(1, {K::kMentheIceCreamId, K::kColaId});
  DragDrop(At(PickerAt(kitchen->cassisIceCreamPicker)), At(g.figure));
  ExpectFliesHome();
  EXPECT_EQ(CalloutsFor(g, K::kMentheIceCreamId), 1);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->matched);

  engine::GameObject* menthe = PickerAt(kitchen->mentheIceCreamPicker);
  DragDrop(At(menthe), At(g.figure));
  EXPECT_FALSE(Held()) << "served, not flying home";
  EXPECT_EQ(CalloutsFor(g, K::kMentheIceCreamId), 0);
  EXPECT_TRUE(Shown(menthe));
  EXPECT_FALSE(kitchen->itemSelected);
  // matched is false after a served item as well as after a refused one, so it cannot tell them
  // apart here; the menthe callouts going from 1 to 0 do.
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(PopcornReleaseTest, ADropOverNothingSendsTheCopyHomeAndItsSourceShowsAgain) {
  BagWith(0, {K::kPopcornId}, 770);
  // Measured before the drag, to compare with where the bag ends up.
  const engine::Vector3 home = At(PlateItem(0));
  DragDrop(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, kNowhere);
  ExpectFliesHome();
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_TRUE(SpriteOn(Place(0)));
  EXPECT_NEAR(At(PlateItem(0)).x, home.x, 1e-4f) << "the bag is back at its place";
  EXPECT_EQ(PlateRecord(0)->productID, 770) << "nothing lost";
}

TEST_F(PopcornReleaseTest, OnceTheTimeIsUpAReleaseOverTheSlabSendsThePopcornHome) {
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject* bowl = FilledBowl(0);
  DragTo(At(bowl), At(Slab()));
  // The time runs out only once the popcorn is held over the slab, so the drag itself starts
  // normally and the release alone meets the end of the level.
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_TRUE(Held()) << "not put into the slab: on its way home";
  Step(60);
  // The copy is expected to be still in the hand but close to the bowl, hence the wide bound of
  // 0.5. The test stops if the hand is empty, since the next lines read the copy's position.
  ASSERT_TRUE(Held());
  EXPECT_NEAR(At(Held()).x, At(bowl).x, 0.5f);
  EXPECT_NEAR(At(Held()).y, At(bowl).y, 0.5f);
  EXPECT_TRUE(SlabHolds().empty());
  EXPECT_EQ(maker->popcornBowlStack[0]->GetComponent<IngredientDetails>()->ID, K::kPopcornId) << "the bowl keeps it";
}

TEST_F(PopcornReleaseTest, WithNoBrownieLeftTheReleaseShowsTheRefillButton) {
  Global::set_CaramelPopcornBrownieCount(0);
  // Hidden beforehand so that seeing it afterwards proves the release showed it. The tap is on the
  // Oreo picker, so the empty brownie count brings the button up without a brownie being touched.
  kitchen->refillSpecialItem->SetActive(false);
  TapAt(At(PickerAt(kitchen->oreoPicker)));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
}

}  // namespace
}  // namespace popcorntest
