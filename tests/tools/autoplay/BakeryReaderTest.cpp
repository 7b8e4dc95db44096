// The bot's reading of the bakery street, against the built scene "City4"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and the oven show them): for a
// customer's order, and for each step of the street's cake lessons, it picks
// the gesture a quick player picks, found under the names the scene gives
// its stations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

using autoplaytest::Child;
using autoplaytest::Collider;
using autoplaytest::Named;

// Square cakes: butter cream (SBc), glazed (SBcG); a round one with butter
// cream (RBc); the side items.
constexpr int kSBc = 66, kSBcG = 67, kRBc = 98, kBakeryHotChocolate = 130, kWaffle = 131, kDonut = 132;

class BakeryReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    BuildBakery({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought.
    for (GameObject* lock : bakery.slabLock) lock->SetActive(false);
    for (auto* list :
         {&bakery.squareCakeBase, &bakery.roundCakeBase, &bakery.butterCream, &bakery.glaze, &bakery.appetizerRaw})
      (*list)[0]->SetActive(true);
    for (engine::Transform* slot : bakery.pizzaOven) {
      Named(slot->gameObject(), "Locked")->SetActive(false);
      Collider(slot->gameObject(), true);
    }
    for (GameObject* plate : bakery.appetizerPlates) plate->SetActive(true);
  }

  // A cake on a worktop (slab index; 0-2 square, 3-5 round) with the named
  // dressings ("ButterCream", "Glaze", ...) shown.
  GameObject* OnWorktop(int worktop, const std::vector<const char*>& dressings) {
    return Dress(Child(bakery.slab[static_cast<size_t>(worktop)]->gameObject(), 0), worktop < 3, dressings);
  }
  // A cake in an oven slot: baking, or ready (taking a touch), or burnt.
  enum class Bake { Baking, Ready, Burnt };
  GameObject* InOven(int slot, const std::vector<const char*>& dressings, Bake bake) {
    GameObject* slotObject = bakery.pizzaOven[static_cast<size_t>(slot)]->gameObject();
    Collider(slotObject, false);
    GameObject* item = Dress(Child(slotObject, 0), true, dressings);
    Collider(item, bake != Bake::Baking);
    if (bake == Bake::Burnt)
      Named(item, "SquareCakeBase")
          ->GetComponent<engine::SpriteRenderer>()
          ->set_sprite(engine::Sprite::Placeholder("SquareCakeBase_Burnt", 8, 8));
    return item;
  }
  GameObject* Dress(GameObject* item, bool square, const std::vector<const char*>& dressings) {
    item->SetActive(true);
    GameObject* holder = Named(item, square ? "SquareCakeBase" : "RoundCakeBase");
    holder->SetActive(true);
    for (const char* d : dressings) Named(holder, d)->SetActive(true);
    return item;
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kDonut);
    c.customers.push_back({bakery.customers[0], std::move(wants), 1.0f});
    return c;
  }

  std::string Choose(const autoplay::Counter& counter) {
    return autoplaytest::ChooseOn(bakerystreet::kStreet, counter);
  }
  std::string Lesson(InGameBoardingIDs step, const autoplay::Counter& counter) {
    auto reader = autoplay::ReaderFor(bakerystreet::kStreet);
    EXPECT_TRUE(reader->LessonAsks(step));
    reader->See();
    return autoplaytest::Say(reader->Lesson(step, counter));
  }
};

TEST_F(BakeryReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a square cake from nothing: a square base", {kSBc}, [] {}, "tap Ingredient_CakeBaseSquare_0"},
      {"a round cake from nothing: a round base", {kRBc}, [] {}, "tap Ingredient_CakeBaseRound_0"},
      {"a bare base: butter cream first",
       {kSBcG},
       [this] { OnWorktop(1, {}); },
       "drag ButterCream_0 (ButterCreamBowl) -> Plate2"},
      {"butter cream on: the glaze next",
       {kSBcG},
       [this] { OnWorktop(0, {"ButterCream"}); },
       "drag Glaze_0 (GlazeBowl) -> Plate1"},
      {"dressed in full: into a free oven slot",
       {kSBc},
       [this] { OnWorktop(0, {"ButterCream"}); },
       "drag Item (Plate1) -> Slot0"},
      {"the first slot busy: the next free one",
       {kSBc, kSBc},
       [this] {
         InOven(0, {"ButterCream"}, Bake::Baking);
         OnWorktop(2, {"ButterCream"});
       },
       "drag Item (Plate3) -> Slot1"},
      {"the cake baking: nothing to do", {kSBc}, [this] { InOven(0, {"ButterCream"}, Bake::Baking); }, "none"},
      {"the cake baked: from its slot to the customer",
       {kSBc},
       [this] { InOven(2, {"ButterCream"}, Bake::Ready); },
       "drag Item (Slot2) -> Customer1"},
      {"a baked cake of another dressing is not served",
       {kSBcG},
       [this] { InOven(0, {"ButterCream"}, Bake::Ready); },
       "tap Ingredient_CakeBaseSquare_0"},
      {"a burnt cake: into the bin first",
       {kSBc},
       [this] { InOven(1, {"ButterCream"}, Bake::Burnt); },
       "drag Item (Slot1) -> DustBin"},
      {"two square worktops taken by unwanted cakes: the third takes a base",
       {kSBc},
       [this] {
         for (int w = 0; w < 2; ++w) OnWorktop(w, {"ButterCream", "Glaze"});
       },
       "tap Ingredient_CakeBaseSquare_0"},
      {"every square worktop taken by unwanted cakes: one into the bin",
       {kSBc},
       [this] {
         for (int w = 0; w < 3; ++w) OnWorktop(w, {"ButterCream", "Glaze"});
       },
       "drag Item (Plate1) -> DustBin"},
      {"hot chocolate ready",
       {kBakeryHotChocolate},
       [this] { autoplaytest::DrinkReady(bakery.hotChocolateCups[0]); },
       "drag Main Beverage (HotChocolateMachine0) -> Customer1"},
      {"a waffle wanted, none ready: the maker starts", {kWaffle}, [] {}, "tap Appetizer_Raw"},
      {"a waffle ready",
       {kWaffle},
       [this] { autoplaytest::PortionReady(bakery.wafflePieces[0]); },
       "drag AppetizerPiece0 (WafflePlate0) -> Customer1"},
      {"donuts on the tray: the tray gives one",
       {kDonut},
       [this] { autoplaytest::TrayStocked(bakery.donutTray, bakery.donutPieces[0]); },
       "drag Donut Parent (DonutStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Choose(Wanting(c.wants)), c.gesture);
  }
}

TEST_F(BakeryReaderTest, EachStepOfTheCakeLessonsAsksForItsGesture) {
  using Step = InGameBoardingIDs;
  struct Case {
    Step step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {Step::TapOnSquareBaseCake, [] {}, "tap Ingredient_CakeBaseSquare_0"},
      {Step::TapOnButterCream, [this] { OnWorktop(0, {}); }, "drag ButterCream_0 (ButterCreamBowl) -> Plate1"},
      {Step::TapOnGlaze, [this] { OnWorktop(0, {"ButterCream"}); }, "drag Glaze_0 (GlazeBowl) -> Plate1"},
      {Step::DragOnBakersOvenAgain,
       [this] {
         OnWorktop(0, {"ButterCream", "Glaze"});
       },
       "drag Item (Plate1) -> Slot0"},
      {Step::SelectCakeFromOven, [this] { InOven(0, {"ButterCream"}, Bake::Ready); }, "drag Item (Slot0) -> Customer1"},
      {Step::TapHereToMakeWaffels, [] {}, "tap Appetizer_Raw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Lesson(c.step, Wanting({kSBc})), c.gesture);
  }
  // The lessons' waits ask for time, not a gesture.
  EXPECT_FALSE(autoplay::ReaderFor(bakerystreet::kStreet)->LessonAsks(Step::WaitForCakeToBake));
}

TEST_F(BakeryReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  InOven(0, {"ButterCream"}, Bake::Ready);
  EXPECT_EQ(Choose(autoplay::SeeCounter(kDonut)), "none");
}

}  // namespace
