// The pasta street's lessons that a player passes with a tap, in the street's
// own scene with its tutorial: the burnt pan's and the garlic-bread oven's
// steps move on at a tap on the pan and on the oven, and the cheese lesson of
// the level that first brings cheese stops the level's clock only until the
// player taps the cheese it points at, after which a tap on the cheese puts it
// on the pasta it belongs on, as a drag does.

#include <ostream>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

using Lesson = InGameBoardingIDs;

contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

class PastaStreetLessonTapsTest : public PastaStreetTest {
 protected:
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    PotatoWedgesManager::ResetForTests();
  }

  // Frames until `step` is the tutorial's current step with its message up.
  bool UntilStepShows(Lesson step, int maxFrames = 400) {
    return PlayUntil([&] { return Tutorial().currentBoardingID() == step && Tutorial().IsStepObjectShown(step); },
                     maxFrames);
  }

  ProductManager* Dish(int plate) const {
    return street.plates[static_cast<size_t>(plate)]->transform()->GetChild(0)->GetComponent<ProductManager>();
  }

  // A red pasta with its sauce on plate 0, by taps and the sauce's drag.
  void MakeRedPasta() {
    touch.Tap("Ingredient0_0");
    ASSERT_EQ(Dish(0)->ingredientIDs.size(), 1u) << "the pasta is on plate 0";
    touch.Tap("Ingredient1_Raw0");
    GameObject* sauce = street.kitchen->fryingPan[0]->GetChild(0)->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Cooked0"; }, 200)) << sauce->name();
    touch.Down("Ingredient1_Cooked0");
    touch.DragToWorld(FingerFor(street.plates[0]->transform()->position()));
    touch.Hold(2);
    touch.Up();
    ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80));
    ASSERT_EQ(Dish(0)->productID, Products::ITEM_1) << "plate 0 holds a red pasta";
  }
};

// A step a tap passes: what it needs set up, and where the tap lands.
struct TapStep {
  const char* what;
  void (*forget)(const bool&);  // the lesson's done flag
  int level;
  std::vector<std::string> customers;
  const char* before;  // tapped once play has started (none: nothing)
  Lesson step;
  const char* tapped;  // what the step's tap lands on
  Lesson next;
};
void PrintTo(const TapStep& s, std::ostream* out) { *out << s.what; }

class PastaStreetTapStepTest : public PastaStreetLessonTapsTest, public ::testing::WithParamInterface<TapStep> {};

// Each step's tap, where the hand shows it, moves the lesson on to its next step.
TEST_P(PastaStreetTapStepTest, TheStepMovesOnAtATapOnWhatItNames) {
  const TapStep& c = GetParam();
  c.forget(false);
  WriteLevel(c.level, 150, 10, c.customers);
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  if (c.before) touch.Tap(c.before);
  ASSERT_TRUE(UntilStepShows(c.step)) << InGameBoarding::ToString(Tutorial().currentBoardingID());
  Step(6, kFrame);
  touch.Tap(c.tapped);
  Step(2, kFrame);
  EXPECT_EQ(Tutorial().currentBoardingID(), c.next) << InGameBoarding::ToString(Tutorial().currentBoardingID());
  EXPECT_FALSE(Tutorial().IsStepObjectShown(c.step)) << "the tapped step's message is gone";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(PastaStreet, PastaStreetTapStepTest,
                         ::testing::Values(
                             // A sauce put on with nobody to pour it for burns in its pan.
                             TapStep{"burnt_pan",
                                     &Global::set_isBurnedPastaOnBoardingDone,
                                     1,
                                     {"0,1,60,45,0"},
                                     "Ingredient1_Raw0",
                                     Lesson::sauceBurnedMsg,
                                     "Ingredient1_Burn0",
                                     Lesson::dropSauceInDustbinMsg},
                             // The first garlic bread ordered brings the oven's lesson.
                             TapStep{"garlic_bread_oven",
                                     &Global::set_isGarlicBreadOnBoardingDone,
                                     4,
                                     {"0,1,90,0,7"},
                                     nullptr,
                                     Lesson::makeGarlicBreadMsg,
                                     "Appetizer_Raw",
                                     Lesson::waitTillGarlicBreaReadyMsg}),
                         [](const auto& p) { return std::string(p.param.what); });

// The tapped burnt pan is still the player's to bin, and the bin ends the lesson.
TEST_F(PastaStreetLessonTapsTest, AfterTheTapOnTheBurntPanItsDragToTheBinEndsTheLesson) {
  Global::set_isBurnedPastaOnBoardingDone(false);
  WriteLevel(1, 150, 10, {"0,1,60,45,0"});
  Build();
  PlayUntilStarted();
  touch.Tap("Ingredient1_Raw0");
  ASSERT_TRUE(UntilStepShows(Lesson::sauceBurnedMsg));
  touch.Tap("Ingredient1_Burn0");
  ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80)) << "the tapped pan is let go";
  ASSERT_EQ(Tutorial().currentBoardingID(), Lesson::dropSauceInDustbinMsg);

  touch.Down("Ingredient1_Burn0");
  ASSERT_TRUE(street.kitchen->selectedObject);
  touch.DragToWorld(FingerFor(street.dustBin->transform()->position()));
  touch.Hold(2);
  touch.Up();
  EXPECT_TRUE(PlayUntil([] { return Global::isBurnedPastaOnBoardingDone(); }, 40));
  EXPECT_FALSE(Tutorial().onBoardingPlaying()) << "no lesson holds the level";
  EXPECT_FALSE(Tutorial().IsStepObjectShown(Lesson::dropSauceInDustbinMsg));
}

// Level 3 brings the first cheese orders and, with them, the cheese lesson;
// once its tap on the cheese has ended it, a tap on the cheese tops the red
// pasta on the plates, which is served as the cheese pasta ordered, and the
// lesson does not come again.
TEST_F(PastaStreetLessonTapsTest, AfterTheCheeseLessonATapPutsTheCheeseOnThePasta) {
  Global::set_isCheeseUnlockedOnBoardingDone(false);
  Global::set_Ingredient2Unlocked(0);
  WriteLevel(3, 150, 10, {"0,1,90,0,1"});
  engine::LogCapture log;
  Build();
  ASSERT_TRUE(UntilStepShows(Lesson::canAddCheese, 120)) << "the lesson shows as the cheese level starts";
  EXPECT_EQ(Global::Ingredient2Unlocked(), 1);
  Step(16, kFrame);
  touch.Tap("Ingredient2_0");
  Step(2, kFrame);
  ASSERT_TRUE(Global::isCheeseUnlockedOnBoardingDone());
  EXPECT_FALSE(street.kitchen->selectedObject) << "the lesson's tap lifted no cheese";
  PlayUntilStarted();

  GameObject* customer = UntilCustomerWaits(0);
  ASSERT_NE(customer, nullptr);
  MakeRedPasta();
  touch.Tap("Ingredient2_0");
  ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80)) << "the cheese is used up";
  EXPECT_EQ(Dish(0)->productID, Products::ITEM_2) << "the cheese is on the pasta";

  touch.Down("Plate0");
  touch.DragToWorld(FingerFor(customer->transform()->position()));
  touch.Hold(2);
  touch.Up();
  EXPECT_TRUE(street.customerHandler->customerDetails[0]->isServed) << "the cheese pasta was what it ordered";
  EXPECT_EQ(Global::itemServed, "pasta_redsauce_cheese");
  EXPECT_FALSE(Tutorial().IsStepObjectShown(Lesson::canAddCheese)) << "taught once";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The cheese lesson stops the game while it shows, and each way a player may
// take on from it ends it and starts the clock again: the tap on the cheese,
// the back key, or none (it ends by itself after its longest showing).
enum class WayOn { TapOnTheCheese, BackKey, Waiting };
class PastaStreetCheeseLessonTest : public PastaStreetLessonTapsTest, public ::testing::WithParamInterface<WayOn> {
 protected:
  engine::InputDriver keys{kFrame};
};

TEST_P(PastaStreetCheeseLessonTest, EachWayOnEndsTheLessonAndTheClockRunsAgain) {
  Global::set_isCheeseUnlockedOnBoardingDone(false);
  Global::set_Ingredient2Unlocked(0);
  WriteLevel(3, 150, 10, {"0,1,90,0,1"});
  Build();
  ASSERT_TRUE(UntilStepShows(Lesson::canAddCheese, 120));
  Step(16, kFrame);
  ASSERT_TRUE(Tutorial().IsStepObjectShown(Lesson::canAddCheese)) << "it waits for the player";
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  switch (GetParam()) {
    case WayOn::TapOnTheCheese:
      touch.Tap("Ingredient2_0");
      break;
    case WayOn::BackKey:
      keys.KeyPress(engine::KeyCode::Escape);
      break;
    case WayOn::Waiting:
      break;
  }
  // A tap or the back key ends it at once; alone it goes after its longest showing.
  const int frames = GetParam() == WayOn::Waiting ? 60 : 2;
  EXPECT_TRUE(PlayUntil([] { return Global::isCheeseUnlockedOnBoardingDone(); }, frames));
  EXPECT_FALSE(Tutorial().IsStepObjectShown(Lesson::canAddCheese));
  EXPECT_FALSE(Tutorial().onBoardingPlaying());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the game runs again";
  EXPECT_EQ(street.host->currentStateID, StateID::InGameState) << "and stays in the level";
  PlayUntilStarted();
  EXPECT_TRUE(GameManager::canGoInside);
}

INSTANTIATE_TEST_SUITE_P(PastaStreet, PastaStreetCheeseLessonTest,
                         ::testing::Values(WayOn::TapOnTheCheese, WayOn::BackKey, WayOn::Waiting), [](const auto& p) {
                           switch (p.param) {
                             case WayOn::TapOnTheCheese:
                               return std::string("TapOnTheCheese");
                             case WayOn::BackKey:
                               return std::string("BackKey");
                             case WayOn::Waiting:
                               break;
                           }
                           return std::string("Waiting");
                         });

// Which plate a tapped topping goes on: a plate of its dish's line that takes
// it, a finished dish before a bare base; with none, it goes home unused.
TEST_F(PastaStreetLessonTapsTest, ATappedToppingGoesOnThePlateThatTakesIt) {
  WriteLevel(25, 150, 100, {"0,1,90,60,0"});
  Build();
  PlayUntilStarted();
  struct Case {
    const char* what;
    const char* topping;
    std::vector<std::vector<int>> plates;  // the dishes' ingredients, plates 0 on
    int takes;                             // the plate that takes it, -1 none
  };
  const int base = Ingredients::pastaBase, sauce = Ingredients::Ingredient_1, cheese = Ingredients::Ingredient_2;
  const Case cases[] = {
      {"no dish at all", "Ingredient2_0", {{}, {}, {}}, -1},
      {"a bare base", "Ingredient2_0", {{}, {base}, {}}, 1},
      {"the sauced pasta before the bare base", "Ingredient2_0", {{base}, {}, {base, sauce}}, 2},
      {"not a pasta with cheese on already", "Ingredient2_0", {{base, sauce, cheese}, {base}, {}}, 1},
      {"olives like the cheese", "Ingredient3_0", {{base, sauce, cheese}, {}, {}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t p = 0; p < 3; ++p) {
      Dish(static_cast<int>(p))->Reset();
      for (int id : c.plates[p]) Dish(static_cast<int>(p))->SetPlateItems(id);
    }
    std::vector<size_t> before;
    for (int p = 0; p < 3; ++p) before.push_back(Dish(p)->ingredientIDs.size());
    touch.Tap(c.topping);
    ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80));
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(Dish(p)->ingredientIDs.size(), before[static_cast<size_t>(p)] + (p == c.takes ? 1 : 0)) << p;
  }
}

}  // namespace
}  // namespace pastastreettest
