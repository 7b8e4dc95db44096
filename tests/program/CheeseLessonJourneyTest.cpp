// The cheese lesson as the program plays it at the start of the pasta
// street's level 3, the level cheese unlocks at, for a player who has learnt
// the rest: the lesson shows before any order asks for cheese, and while the
// player reads it the level waits (no customer comes and its clock holds);
// once it is passed the first cheese order comes, and the level's time is
// the time it had. The cheese on that order shows at every supported size
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

// A namespace of its own: the program tests build as one unit.
namespace cheeselesson {

using engine::GameObject;
using Step = InGameBoardingIDs;

constexpr float kFrame = 1.0f / 30.0f;

contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

bool CheeseLessonShows() {
  return Tutorial().currentBoardingID() == Step::canAddCheese && Tutorial().IsStepObjectShown(Step::canAddCheese);
}

// Customers at the counter, their orders shown, and of those the orders
// with cheese on a pasta (the red pasta with cheese, with olives and cheese).
struct Counter {
  int ordering = 0;
  int cheese = 0;
};
Counter AtTheCounter() {
  Counter counter;
  GameObject* customers = GameObject::Find("Customers");
  if (!customers || !customers->activeInHierarchy()) return counter;
  for (int i = 0; i < customers->transform()->childCount(); ++i) {
    GameObject* c = customers->transform()->GetChild(i)->gameObject();
    engine::Transform* bubble = c->transform()->Find("ItemPlace");
    if (!c->activeInHierarchy() || !bubble || !bubble->gameObject()->activeInHierarchy()) continue;
    ++counter.ordering;
    for (int k = 0; k < c->transform()->childCount(); ++k) {
      GameObject* item = c->transform()->GetChild(k)->gameObject();
      if (item->activeInHierarchy() && (item->name() == "1" || item->name() == "3")) {
        ++counter.cheese;
        break;
      }
    }
  }
  return counter;
}

// The cheese drawn on the first order that asks for it.
GameObject* OrderedCheese() {
  GameObject* customers = GameObject::Find("Customers");
  for (int i = 0; customers && i < customers->transform()->childCount(); ++i) {
    GameObject* c = customers->transform()->GetChild(i)->gameObject();
    if (!c->activeInHierarchy()) continue;
    for (int k = 0; k < c->transform()->childCount(); ++k) {
      GameObject* item = c->transform()->GetChild(k)->gameObject();
      if (!item->activeInHierarchy() || (item->name() != "1" && item->name() != "3")) continue;
      engine::Transform* layer = item->transform()->Find("Layer_Cheese");
      if (layer && layer->gameObject()->activeInHierarchy()) return layer->gameObject();
    }
  }
  return nullptr;
}

class CheeseLessonJourney : public programtest::ProgramInProcessTest {
 protected:
  CheeseLessonJourney() : ProgramInProcessTest("cheese-lesson-journey", "CheeseLessonJourney#1") {}

  bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& eachFrame = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      engine_.Step(kFrame);
      if (eachFrame) eachFrame();
    }
    return done();
  }

  streetshots::Shots shots_{"cheese-lesson-shots"};
};

// Passed with a tap after the player read it, or left to go by itself.
class CheeseLessonPassed : public CheeseLessonJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(CheeseLessonPassed, TheCheeseIsTaughtBeforeTheFirstCheeseOrderAndTheLevelWaitsWhileItShows) {
  const bool tapped = GetParam();
  programtest::ReturningPastaPlayer(2, 3, 2);
  Global::set_IsDemoLevelCompleted(true);
  pastastreet::MarkLessonsDone();
  Global::set_isCheeseUnlockedOnBoardingDone(false);
  Global::set_Ingredient2Unlocked(0);
  ASSERT_TRUE(ReachTheMenus());
  autoplay::PrepareLevel({false, 3}, /*followLessons=*/true);
  engine::SceneManager::LoadScene("City1");

  // Nothing asks for cheese until the lesson has shown.
  int cheeseBeforeTheLesson = 0;
  ASSERT_TRUE(RunUntil(CheeseLessonShows, 30, [&] {
    if (!CheeseLessonShows()) cheeseBeforeTheLesson += AtTheCounter().cheese;
  })) << "the cheese lesson never showed at the start of level 3";
  EXPECT_EQ(cheeseBeforeTheLesson, 0) << "a cheese order came before the cheese lesson";

  // The player reads it: the level waits.
  GameManager* session = GameManager::instance();
  ASSERT_TRUE(session);
  const float timeLeft = session->timeRemaining;
  int orderedMeanwhile = 0;
  const auto counting = [&] { orderedMeanwhile = std::max(orderedMeanwhile, AtTheCounter().ordering); };
  RunUntil([] { return false; }, 3, counting);
  ASSERT_TRUE(CheeseLessonShows()) << "the lesson went before the player could read it";
  if (tapped) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("canAddCheese/Dark Screen"));
  }
  ASSERT_TRUE(RunUntil([] { return !CheeseLessonShows(); }, 10, counting)) << "the lesson never went";
  EXPECT_EQ(orderedMeanwhile, 0) << "customers came and ordered while the lesson held the player";
  EXPECT_TRUE(Global::isCheeseUnlockedOnBoardingDone());
  engine_.Step(kFrame);
  EXPECT_GT(session->timeRemaining, timeLeft - 1.0f) << "the time the lesson showed was taken from the level";

  // Then the first customer comes, alone, and asks for cheese.
  ASSERT_TRUE(RunUntil([] { return AtTheCounter().cheese > 0; }, 20)) << "no cheese order came after the lesson";
  EXPECT_EQ(AtTheCounter().ordering, 1) << "the customers the lesson held came all at once";
  if (!tapped) return;

  // The cheese on the order shows at every size the game supports: a broad
  // heap on the dish, where three wedges of about 6 px vanished into the
  // sauce at a phone's size.
  GameObject* cheese = OrderedCheese();
  ASSERT_TRUE(cheese) << "the order shows no cheese on its pasta";
  for (const auto& [width, height] :
       {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}, std::pair{700, 320}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    engine_.Step(kFrame);
    const std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(cheese);
    ASSERT_TRUE(rect.has_value());
    EXPECT_GE(rect->width, 10.0f) << "the cheese on the order is a speck";
    EXPECT_GE(rect->height, 6.0f) << "the cheese on the order is a speck";
    shots_.Shoot("cheese-order-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
}

// Another first-time step of the pasta street that takes the same level
// start (the basil's, for a player who met both unlocks at once) puts the
// cheese lesson off no longer than it lasts: the cheese lesson shows as that
// step ends, before any order asks for cheese, where it waited for another
// level while the orders of this one asked for cheese.
TEST_F(CheeseLessonJourney, ACheeseLessonPutOffByAnotherStepOfTheSameStartComesAsThatOneEnds) {
  programtest::ReturningPastaPlayer(2, 3, 2);
  Global::set_IsDemoLevelCompleted(true);
  pastastreet::MarkLessonsDone();
  Global::set_isCheeseUnlockedOnBoardingDone(false);
  Global::set_Ingredient2Unlocked(0);
  Global::set_isBasilUnlocked(true);
  Global::set_isBasilUnlockedOnBoardingDone(false);
  ASSERT_TRUE(ReachTheMenus());
  autoplay::PrepareLevel({false, 3}, /*followLessons=*/true);
  engine::SceneManager::LoadScene("City1");

  auto basilShows = [] {
    return Tutorial().currentBoardingID() == Step::basilIntro && Tutorial().IsStepObjectShown(Step::basilIntro);
  };
  int cheeseBeforeItsLesson = 0;
  const auto looking = [&] {
    if (!CheeseLessonShows()) cheeseBeforeItsLesson += AtTheCounter().cheese;
  };
  ASSERT_TRUE(RunUntil(basilShows, 30, looking)) << "the basil lesson did not take the level start";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("basilIntro/Dark Screen"));
  ASSERT_TRUE(RunUntil(CheeseLessonShows, 5, looking)) << "the cheese lesson did not come as the basil one ended";
  EXPECT_TRUE(Global::isBasilUnlockedOnBoardingDone());
  EXPECT_EQ(cheeseBeforeItsLesson, 0) << "a cheese order came before the cheese lesson";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("canAddCheese/Dark Screen"));
  ASSERT_TRUE(RunUntil([] { return !CheeseLessonShows(); }, 3));
  EXPECT_TRUE(Global::isCheeseUnlockedOnBoardingDone());
  EXPECT_TRUE(RunUntil([] { return AtTheCounter().cheese > 0; }, 20)) << "no cheese order came after the lesson";
}

INSTANTIATE_TEST_SUITE_P(TappedOrLeft, CheeseLessonPassed, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Tapped" : "LeftToGo"; });

}  // namespace cheeselesson
