// The daily quests' first lesson as the program plays it for a player who
// has earned the quests (a star on the pasta street's level 10): on the
// street's level map, and on the city map after a while, its message shows
// with the hand on the quests screen's opener (not on the trophy, which
// opens the achievements screen); the tap where the hand points opens the
// quests screen, whose explanation steps show one after the other and end
// the lesson; the player then leaves the screen and is held by nothing.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/startup/StartupViews.h"
#include "state/global/Global.h"

namespace dailyquestlesson {

using Step = InGameBoardingIDs;
using dailyquests::DailyQuest;
using dailyquests::DailyQuestManager;
using engine::GameObject;
using programtest::Screen;

constexpr float kFrame = 1.0f / 30.0f;

engine::Rect BoundsOf(GameObject* go) {
  return engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
}
engine::Vector2 CentreOf(GameObject* go) {
  const engine::Rect r = BoundsOf(go);
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
// Whether what the event system hits first at the point is `target` or lies inside it.
bool TapReaches(engine::Vector2 at, GameObject* target) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return false;
  const auto hits = events->RaycastAll(at);
  if (hits.empty()) return false;
  for (engine::Transform* t = hits.front().gameObject ? hits.front().gameObject->transform() : nullptr; t;
       t = t->parent())
    if (t->gameObject() == target) return true;
  return false;
}
GameObject* ShownFingerTip() {
  GameObject* hand = GameObject::Find("Tapping_Hand");
  if (!hand || !hand->activeInHierarchy()) return nullptr;
  engine::Transform* tip = hand->transform()->Find("Corrected Tapping Palm/Tap With Ripple");
  return tip && tip->gameObject()->activeInHierarchy() ? tip->gameObject() : nullptr;
}
bool QuestsScreenShown() {
  GameObject* screen = GameObject::Find("DailyQuestScreen");
  return screen && screen->activeInHierarchy();
}

class DailyQuestLessonJourney : public programtest::ProgramInProcessTest {
 protected:
  DailyQuestLessonJourney() : ProgramInProcessTest("daily-quest-lesson-journey", "DailyQuestLessonPassword#1") {}

  static contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

  bool RunUntil(const std::function<bool()>& done, float seconds, std::initializer_list<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (GameObject* go = GameObject::Find(name); go && go->activeInHierarchy() && !MenuSystem::isBackDisabled)
          engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }

  // A returning player of the pasta street, online, with its first 18 levels
  // won (level 10 with its stars), at player level 10, the street's other
  // lessons behind and the daily quests' lessons ahead.
  void QuestsEarned() {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(18, 19, 10);
    Global::currentLevelNo[0] = Global::nextLevelNo[0] = 18;
    Global::SaveCurrentLevelOfCities();
    Global::levelNumber = 19;
    pastastreet::MarkLessonsDone();
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isLetsStartCookingOnBoardingDone(true);
    Global::set_isUpgradeScreenOnBoardingDone(true);
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isDailyQuestGeneralOnBoardingDone(false);
  }

  bool ReachTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    return RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
  }

  bool OpenPastaStreetLevelMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto inMenu = [] { return engine::SceneManager::GetActiveScene().name() == startup::kMainMenuSceneName; };
    if (!RunUntil(inMenu, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton"})) return false;
    Frames(3);
    Global::cityID = 0;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    Frames(1);
    auto onMap = [] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; };
    return RunUntil(onMap, 30);
  }

  // The lesson's first step shows its message with the hand's finger on
  // `opener`; the tap there opens the quests screen over the map.
  void TheHandLeadsToTheQuestsScreen(const char* openerName, StateID map) {
    auto shows = [] {
      return Tutorial().currentBoardingID() == Step::dailyQuestEnable &&
             Tutorial().IsStepObjectShown(Step::dailyQuestEnable) && ShownFingerTip();
    };
    // A popup of the queue in front (Zuze's on a first visit) holds the
    // lesson back until the player takes it away with its OK.
    ASSERT_TRUE(RunUntil(shows, 20, {"OkButton"})) << "the lesson's message with its hand";
    EXPECT_TRUE(Tutorial().onBoardingPlaying());
    GameObject* opener = GameObject::Find(openerName);
    ASSERT_TRUE(opener && opener->activeInHierarchy()) << openerName;
    const engine::Vector2 tip = CentreOf(ShownFingerTip());
    EXPECT_TRUE(BoundsOf(opener).Contains(tip))
        << "the hand is not on " << opener->name() << ": its finger at " << tip.x << "," << tip.y;
    if (GameObject* trophy = GameObject::Find("QuestsButton"); trophy && trophy->activeInHierarchy()) {
      EXPECT_FALSE(BoundsOf(trophy).Contains(tip)) << "the hand points at the achievements' trophy";
    }
    auto reachable = [opener, tip] { return !MenuSystem::isBackDisabled && TapReaches(tip, opener); };
    ASSERT_TRUE(RunUntil(reachable, 5)) << "the tap where the hand points does not reach " << opener->name();
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(tip));
    Frames(2);
    EXPECT_TRUE(QuestsScreenShown()) << "the quests screen";
    EXPECT_EQ(Screen(), map) << "not the achievements screen";
    EXPECT_FALSE(Tutorial().IsStepObjectShown(Step::dailyQuestEnable));
  }

  // The screen's explanation steps show their messages one after the other,
  // then the lesson is done, nothing holds the player and the screen's close
  // leaves it.
  void TheExplanationEndsAndTheScreenCloses() {
    for (Step step : {Step::dailyQuestScroller, Step::dailyQuestRewardSection, Step::dailyQuestGrandRewardSection,
                      Step::dailyQuestTimer}) {
      auto shows = [step] { return Tutorial().currentBoardingID() == step && Tutorial().IsStepObjectShown(step); };
      EXPECT_TRUE(RunUntil(shows, 10)) << "step " << InGameBoarding::ToString(step) << " shows its message";
      // The explanation names a part of the screen; no hand points elsewhere.
      EXPECT_EQ(ShownFingerTip(), nullptr) << "step " << InGameBoarding::ToString(step) << " shows a hand";
      if (step == Step::dailyQuestTimer) {
        // The timer the message names shows the quest day's time left.
        auto showsATime = [] {
          const std::string t = engine::ui::UiDriver::TextOf("DailyQuestRefreshTimer");
          if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
          for (size_t i : {0, 1, 3, 4, 6, 7})
            if (t[i] < '0' || t[i] > '9') return false;
          return true;
        };
        EXPECT_TRUE(RunUntil(showsATime, 3))
            << "the timer reads \"" << engine::ui::UiDriver::TextOf("DailyQuestRefreshTimer") << "\"";
      }
    }
    ASSERT_TRUE(RunUntil([] { return Global::isDailyQuestGeneralOnBoardingDone(); }, 15)) << "the lesson ends";
    Frames(5);
    EXPECT_FALSE(Tutorial().onBoardingPlaying()) << "the ended lesson still holds the player";
    EXPECT_FALSE(Tutorial().IsStepObjectShown(Step::dailyQuestTimer));
    ASSERT_TRUE(QuestsScreenShown());
    ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyQuestCloseButton"));
    Frames(2);
    EXPECT_FALSE(QuestsScreenShown()) << "the screen's close";
  }
};

TEST_F(DailyQuestLessonJourney, OnTheLevelMapTheHandLeadsToTheQuestsScreenAndTheMapThenStartsALevel) {
  QuestsEarned();
  ASSERT_TRUE(OpenPastaStreetLevelMap());
  TheHandLeadsToTheQuestsScreen("DailyQuestIconButton", StateID::LevelSelectionState);
  ASSERT_FALSE(HasFatalFailure());
  TheExplanationEndsAndTheScreenCloses();
  ASSERT_FALSE(HasFatalFailure());
  // Back on the map, its next level starts at the first tap.
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  GameObject* level = GameObject::Find("Level_19/Button");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntil([level] { return TapReaches(CentreOf(level), level); }, 5));
  ASSERT_TRUE(engine::ui::UiDriver::TapAt(CentreOf(level)));
  Frames(1);
  EXPECT_TRUE(Global::isGamePlayState) << "the map did not take the tap on level 19";
}

TEST_F(DailyQuestLessonJourney, OnTheCityMapTheSideColumnsQuestIconLeadsToTheQuestsScreenAndTheBackKeyLeavesIt) {
  QuestsEarned();
  ASSERT_TRUE(ReachTheCityMap());
  // The city map offers the lesson after a while.
  TheHandLeadsToTheQuestsScreen("DailyQuestIcon", StateID::CitySelectionState);
  ASSERT_FALSE(HasFatalFailure());
  TheExplanationEndsAndTheScreenCloses();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  // Opened again, the back key closes it: the lesson does not come again.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyQuestIcon"));
  Frames(2);
  ASSERT_TRUE(QuestsScreenShown());
  EXPECT_NE(Tutorial().currentBoardingID(), Step::dailyQuestEnable);
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(kFrame);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_FALSE(QuestsScreenShown()) << "the back key";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
}

// The claim lesson ("You completed a quest!") is for a quest waiting to be
// claimed. A player quick enough to claim it before the lesson's hand comes
// onto the quests screen has done what it teaches; a player whose quests are
// all claimed already is not sent to claim one. Either way no lesson is left
// pointing at nothing, following the player off the map.
class DailyQuestClaimLesson : public DailyQuestLessonJourney {
 protected:
  void ClaimLessonAhead() {
    QuestsEarned();
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::set_isDailyQuestClaimOnBoardingDone(false);
  }
  static bool AnyClaimStepShown() {
    return Tutorial().IsStepObjectShown(Step::dailyQuestClaimEnable) ||
           Tutorial().IsStepObjectShown(Step::dailyQuestClaim);
  }
  static GameObject* ShownClaimButton() {
    for (int row = 1; row <= 3; ++row)
      if (GameObject* claim = GameObject::Find("DailyQuestClaim" + std::to_string(row));
          claim && claim->activeInHierarchy())
        return claim;
    return nullptr;
  }
};

TEST_F(DailyQuestClaimLesson, AQuestClaimedBeforeTheHandComesEndsTheLessonAndItDoesNotComeBack) {
  ClaimLessonAhead();
  ASSERT_TRUE(ReachTheCityMap());
  ASSERT_FALSE(DailyQuestManager::list_DailyQuest.empty()) << "the day's quests";
  DailyQuestManager::list_DailyQuest.front().m_bIsCompleted = true;
  Global::set_showOnBoardingForDailyQuest(true);
  auto offered = [] {
    return Tutorial().currentBoardingID() == Step::dailyQuestClaimEnable &&
           Tutorial().IsStepObjectShown(Step::dailyQuestClaimEnable);
  };
  ASSERT_TRUE(RunUntil(offered, 20, {"OkButton"})) << "the claim lesson on the city map";
  ASSERT_TRUE(RunUntil([] { return !MenuSystem::isBackDisabled; }, 5));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyQuestIcon"));
  Frames(1);
  ASSERT_TRUE(QuestsScreenShown());
  GameObject* claim = ShownClaimButton();
  ASSERT_NE(claim, nullptr) << "the completed quest's claim button";
  ASSERT_TRUE(engine::ui::UiDriver::Tap(claim->name()));
  Frames(45);  // past the lesson's hand-over to its claim step
  EXPECT_TRUE(Global::isDailyQuestClaimOnBoardingDone()) << "the claim the lesson teaches was made";
  EXPECT_FALSE(AnyClaimStepShown()) << "a claim lesson with nothing left to claim";
  EXPECT_FALSE(Tutorial().onBoardingPlaying()) << "the ended lesson still holds the player";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyQuestCloseButton"));
  Frames(6 * 30);  // the city map offers its lessons again after a while
  EXPECT_FALSE(AnyClaimStepShown()) << "the claim lesson came back";
}

TEST_F(DailyQuestClaimLesson, WithEveryQuestClaimedTheQuestsIconOpensTheScreenAndNoLessonStarts) {
  ClaimLessonAhead();
  ASSERT_TRUE(ReachTheCityMap());
  ASSERT_FALSE(DailyQuestManager::list_DailyQuest.empty());
  for (DailyQuest& quest : DailyQuestManager::list_DailyQuest) quest.m_bIsCompleted = quest.m_bIsClaimed = true;
  // What a completed quest leaves set for the lesson.
  Global::set_showOnBoardingForDailyQuest(true);
  // Zuze's popup of a first visit taken away, the icon takes the tap.
  ASSERT_TRUE(RunUntil([] { return !MenuSystem::isBackDisabled && engine::ui::UiDriver::Tap("DailyQuestIcon"); }, 20,
                       {"OkButton"}));
  Frames(45);
  EXPECT_FALSE(AnyClaimStepShown()) << "sent to claim a quest with none to claim";
  EXPECT_FALSE(Tutorial().onBoardingPlaying());
  EXPECT_TRUE(QuestsScreenShown()) << "the icon opens the quests screen";
}

TEST_F(DailyQuestClaimLesson, LeftForThePartyBusTheLessonStaysOnTheMapAndIsStillDue) {
  ClaimLessonAhead();
  ASSERT_TRUE(ReachTheCityMap());
  ASSERT_FALSE(DailyQuestManager::list_DailyQuest.empty());
  DailyQuestManager::list_DailyQuest.front().m_bIsCompleted = true;
  Global::set_showOnBoardingForDailyQuest(true);
  auto offered = [] { return Tutorial().IsStepObjectShown(Step::dailyQuestClaimEnable); };
  ASSERT_TRUE(RunUntil(offered, 20, {"OkButton"}));
  ASSERT_TRUE(RunUntil([] { return !MenuSystem::isBackDisabled; }, 5));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PartyBusPlay")) << "the party bus's play on the city map";
  ASSERT_TRUE(RunUntil([] { return Screen() == StateID::SlotMachineState; }, 5));
  Frames(3);
  EXPECT_FALSE(AnyClaimStepShown()) << "the city map's lesson over the party bus";
  EXPECT_FALSE(Tutorial().onBoardingPlaying());
  EXPECT_FALSE(Global::isDailyQuestClaimOnBoardingDone()) << "nothing was claimed yet";
  EXPECT_TRUE(Global::showOnBoardingForDailyQuest()) << "the lesson is still due for the next visit";
}

}  // namespace dailyquestlesson
