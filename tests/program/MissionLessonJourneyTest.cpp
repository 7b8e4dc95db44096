// The pasta street's missions lesson as the program plays it, tapped where
// its hand points: once a mission is done, the lesson asks for the trophy
// (on the level map, or through the first achievement's claim when that
// lesson comes first) and then for the achievements screen's missions tab.
// Each step shows its message, the tap on its target ends it, and back on
// the level map the next level starts at the first tap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/session/GameManager.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/startup/StartupViews.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using Step = InGameBoardingIDs;
using engine::GameObject;

constexpr float kLessonFrame = 1.0f / 30.0f;

using programtest::Screen;

engine::Rect BoundsOf(GameObject* go) {
  return engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
}

engine::Vector2 CentreOf(GameObject* go) {
  const engine::Rect r = BoundsOf(go);
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Whether a tap at the point reaches `target`: what the event system hits
// first there is the target or lies inside it.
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

// What a tap at the point hits first, by name ("nothing" where it hits nothing).
std::string HitAt(engine::Vector2 at) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  const auto hits = events ? events->RaycastAll(at) : decltype(events->RaycastAll(at)){};
  if (hits.empty() || !hits.front().gameObject) return "nothing";
  std::string path = hits.front().gameObject->name();
  for (engine::Transform* t = hits.front().gameObject->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

// The finger tip of the tutorial's hand, where it shows.
GameObject* ShownFingerTip() {
  GameObject* hand = GameObject::Find("Tapping_Hand");
  if (!hand || !hand->activeInHierarchy()) return nullptr;
  engine::Transform* tip = hand->transform()->Find("Corrected Tapping Palm/Tap With Ripple");
  return tip && tip->gameObject()->activeInHierarchy() ? tip->gameObject() : nullptr;
}

class MissionLessonJourney : public programtest::ProgramInProcessTest {
 protected:
  MissionLessonJourney() : ProgramInProcessTest("mission-lesson-journey", "MissionLessonPassword#1") {}

  static contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

  bool RunUntil(const std::function<bool()>& done, float seconds, std::initializer_list<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kLessonFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (GameObject* go = GameObject::Find(name); go && go->activeInHierarchy() && !MenuSystem::isBackDisabled)
          engine::ui::UiDriver::Tap(name);
      engine_.Step(kLessonFrame);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kLessonFrame);
  }

  // A returning player of the pasta street with levels 1 and 2 won and a
  // mission done, whose missions lesson is still ahead; the first
  // achievement is earned, its lesson behind or ahead.
  static void MissionDone(bool achievementLessonBehind) {
    for (int level : {0, 1}) Global::starsAchievedPerLevel[static_cast<size_t>(level)] = 3;
    Global::SaveStarsAchievedPerLevel();
    Global::currentLevelNo[0] = Global::nextLevelNo[0] = 2;
    Global::SaveCurrentLevelOfCities();
    Global::latestLevelUnlocked[0] = 3;
    Global::SaveCityDetails();
    Global::levelNumber = 2;
    pastastreet::MarkLessonsDone();
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isWelcomingOnBoardingDone(true);
    Global::set_isLetsStartCookingOnBoardingDone(true);
    Global::set_isUpgradeScreenOnBoardingDone(true);
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(achievementLessonBehind);
    Global::set_isMissionOnBoardingDone(false);
    Global::set_showOnBoardingForMissions(true);
    Global::set_totalNoOfCustomersServed(5);
    // The pasta street's mission of free coins from the store is done.
    Global::set_isEarnedFromStoreFreeSection(true);
    contracts::Get<contracts::Achievements>().CheckAchievements(contracts::CustomAchievementsIDs::serveACustomers);
  }

  // Through the start-up scenes to the main menu, then into it again on the
  // pasta street's level map, the curtain open.
  bool OpenPastaStreetLevelMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto inMenu = [] { return engine::SceneManager::GetActiveScene().name() == startup::kMainMenuSceneName; };
    if (!RunUntil(inMenu, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton"})) {
      ADD_FAILURE() << "not in the menu scene: " << engine::SceneManager::GetActiveScene().name();
      return false;
    }
    Frames(3);
    Global::cityID = 0;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    Frames(1);
    auto onMap = [] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; };
    const bool on = RunUntil(onMap, 30);
    if (!on)
      ADD_FAILURE() << "not on the map: " << engine::SceneManager::GetActiveScene().name() << " state "
                    << static_cast<int>(Screen()) << " back " << MenuSystem::isBackDisabled;
    return on;
  }

  // Waits for `step` to show its message and hand, then taps where the
  // hand's finger points and checks the tap reaches `target`; with
  // `onTheButton`, the hand's finger rests on the target and the tap goes to
  // the target's middle, as the journey's player taps a hand laid on a button.
  void TapWhereTheHandPoints(Step step, GameObject* target, bool onTheButton = false) {
    auto shows = [step] {
      return Tutorial().currentBoardingID() == step && Tutorial().IsStepObjectShown(step) && ShownFingerTip();
    };
    ASSERT_TRUE(RunUntil(shows, 10)) << "step " << static_cast<int>(step) << " with its hand";
    EXPECT_TRUE(Tutorial().onBoardingPlaying());
    ASSERT_TRUE(target && target->activeInHierarchy());
    auto point = [target, onTheButton] { return onTheButton ? CentreOf(target) : CentreOf(ShownFingerTip()); };
    if (onTheButton) {
      const engine::Vector2 tip = CentreOf(ShownFingerTip());
      EXPECT_TRUE(BoundsOf(target).Contains(tip))
          << "the hand is not on " << target->name() << ": its finger at " << tip.x << "," << tip.y;
    }
    // The map's opening curtain may still be drawing back over it, and holds
    // taps back until it is gone.
    auto uncovered = [target, point] { return !MenuSystem::isBackDisabled && TapReaches(point(), target); };
    ASSERT_TRUE(RunUntil(uncovered, 5)) << "the hand points beside " << target->name();
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(point()));
    Frames(2);
  }

  // The missions tab the lesson opened lists the pasta street's missions:
  // each shown row carries its mission's title and description, nothing
  // covers the rows, and the mission done is there to claim.
  void TheTabShowsThePastaStreetsMissions() {
    const std::vector<contracts::MissionEntry> list = contracts::Get<contracts::Missions>().missionList(0);
    ASSERT_FALSE(list.empty()) << "the pasta street has missions";
    GameObject* cover = GameObject::Find("MissionHideObject");
    EXPECT_FALSE(cover && cover->activeInHierarchy()) << "the missions tab is covered";
    GameObject* grid = GameObject::Find("MissionGrid");
    ASSERT_TRUE(grid && grid->activeInHierarchy()) << "the missions page is not showing";
    auto text = [](GameObject* row, const char* part) {
      engine::Transform* t = row->transform()->Find(std::string("Row/") + part);
      auto* label = t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
      return label ? label->text() : std::string();
    };
    int shown = 0;
    bool claimable = false;
    for (size_t i = 0; i < list.size(); ++i) {
      GameObject* row = GameObject::Find("MissionGrid/Mission_" + std::to_string(i + 1));
      if (!row || !row->activeInHierarchy()) continue;
      ++shown;
      // The mission's own texts, in the player's language where the table has them.
      const std::string n = std::to_string(i + 1);
      auto local = [](const std::string& key, const std::string& own) {
        return Localization::Exists(key) ? Localization::Get(key) : own;
      };
      EXPECT_EQ(text(row, "Title"), local("city1mission" + n, list[i].title)) << "mission " << n;
      EXPECT_EQ(text(row, "Description"), local("city1missionDesc" + n, list[i].description)) << "mission " << n;
      EXPECT_FALSE(text(row, "Description").empty()) << "mission " << n;
      if (GameObject* claim = GameObject::Find("MissionGrid/Mission_" + std::to_string(i + 1) + "/Row/ClaimButton"))
        claimable = claimable || (list[i].isUnlocked && !list[i].isClaimed && claim->activeInHierarchy());
    }
    ASSERT_GT(shown, 0) << "no mission row shows";
    EXPECT_TRUE(claimable) << "the mission done has no claim button";
    GameObject* first = GameObject::Find("MissionGrid/Mission_1");
    ASSERT_TRUE(first && first->activeInHierarchy());
    // The map's opening curtain may still be drawing back over it.
    EXPECT_TRUE(RunUntil([first] { return TapReaches(CentreOf(first), first); }, 5))
        << "the first mission row is covered";
  }

  // The missions tab ends the lesson for good and shows the street's
  // missions; the screen then closes at its cross and the map starts level 3
  // at the first tap on it.
  void MissionsTabEndsTheLessonAndTheMapTakesTheNextTap() {
    TapWhereTheHandPoints(Step::missionTapHereMsg2, GameObject::Find("Tab_Missions"));
    if (HasFatalFailure()) return;
    TheTabShowsThePastaStreetsMissions();
    if (HasFatalFailure()) return;
    EXPECT_NE(Tutorial().currentBoardingID(), Step::missionTapHereMsg2);
    EXPECT_FALSE(Tutorial().IsStepObjectShown(Step::missionTapHereMsg2));
    EXPECT_TRUE(Global::isMissionOnBoardingDone());
    Frames(30);
    EXPECT_FALSE(Tutorial().onBoardingPlaying()) << "the ended step still holds the player";

    ASSERT_TRUE(engine::ui::UiDriver::Tap("AchievementScreen/CloseButton"));
    auto onMap = [] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; };
    ASSERT_TRUE(RunUntil(onMap, 10)) << "back on the level map";
    Frames(30);
    EXPECT_FALSE(Tutorial().onBoardingPlaying());
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(CentreOf(GameObject::Find("Level_3/Button"))));
    Frames(1);
    EXPECT_TRUE(Global::isGamePlayState) << "the map did not take the tap on level 3";
    EXPECT_EQ(Global::levelNumber, 3);
  }
};

TEST_F(MissionLessonJourney, OnTheMapTheTrophyThenTheMissionsTabEndTheLesson) {
  MissionDone(true);
  ASSERT_TRUE(OpenPastaStreetLevelMap());
  // "You completed a mission! Tap the trophy to see your missions.": the
  // guide chef and the message box used to stand over the trophy and the
  // settings button.
  auto shows = [] {
    return Tutorial().currentBoardingID() == Step::missionTapHereMsg1 &&
           Tutorial().IsStepObjectShown(Step::missionTapHereMsg1) && ShownFingerTip();
  };
  ASSERT_TRUE(RunUntil(shows, 10));
  Frames(2);
  GameObject* message = Tutorial().inGameOnBoardingObj(Step::missionTapHereMsg1);
  ASSERT_NE(message, nullptr);
  for (const char* button : {"LevelSelectScreen/QuestsButton", "LevelSelectScreen/SettingsButton"}) {
    GameObject* shownButton = GameObject::Find(button);
    ASSERT_TRUE(shownButton && shownButton->activeInHierarchy()) << button;
    for (const char* part : {"Girl", "Message Box"}) {
      engine::Transform* t = message->transform()->Find(part);
      GameObject* covering = t != nullptr ? t->gameObject() : nullptr;
      if (part == std::string("Girl") && (covering == nullptr || !covering->activeInHierarchy()))
        covering = GameObject::Find("Girl");
      if (covering == nullptr || !covering->activeInHierarchy()) continue;
      EXPECT_FALSE(BoundsOf(covering).Overlaps(BoundsOf(shownButton))) << part << " covers " << button;
    }
  }
  TapWhereTheHandPoints(Step::missionTapHereMsg1, GameObject::Find("QuestsButton"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Screen(), StateID::AchievementState);
  MissionsTabEndsTheLessonAndTheMapTakesTheNextTap();
}

TEST_F(MissionLessonJourney, AfterTheFirstAchievementsClaimTheMissionsTabEndsTheLesson) {
  MissionDone(false);
  ASSERT_TRUE(OpenPastaStreetLevelMap());
  TapWhereTheHandPoints(Step::achievementTapOnMissionBtn, GameObject::Find("QuestsButton"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Screen(), StateID::AchievementState);
  TapWhereTheHandPoints(Step::achievementClaimBtn, contracts::Get<contracts::Achievements>().achievementClaimButton(0),
                        true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Global::isAchievementOnBoardingDone());
  MissionsTabEndsTheLessonAndTheMapTakesTheNextTap();
}

// The same lesson on the smaller windows, where the achievements screen is
// laid out again for the room there is: the missions tab's hand stood where
// the desktop's layout puts the tab, beside the tab or off it.
class MissionLessonAtASize : public MissionLessonJourney, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    MissionLessonJourney::SetUp();
    engine::Screen::SetSize(GetParam().first, GetParam().second);
  }
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    MissionLessonJourney::TearDown();
  }
};

TEST_P(MissionLessonAtASize, TheTrophyThenTheMissionsTabEndTheLesson) {
  MissionDone(true);
  ASSERT_TRUE(OpenPastaStreetLevelMap());
  TapWhereTheHandPoints(Step::missionTapHereMsg1, GameObject::Find("QuestsButton"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Screen(), StateID::AchievementState);
  MissionsTabEndsTheLessonAndTheMapTakesTheNextTap();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MissionLessonAtASize,
                         ::testing::Values(std::pair{800, 600}, std::pair{600, 800}, std::pair{700, 320}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

// A player whose saved game, restored on a new device, brings the first
// achievement claimed but not its lesson's end (the restore keeps no lesson
// flags), before the level map or while its trophy lesson already shows:
// the lesson has nothing left to teach. The map starts no achievements
// lesson, and the achievements screen the trophy opens closes at its cross
// back to the map, where the lesson's claim step pointed at a row with
// nothing to claim and held the screen, its cross and the back key for good.
class RestoredClaimJourney : public MissionLessonJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(RestoredClaimJourney, AFirstAchievementClaimedInARestoredSavedGameLeavesNoLessonHoldingTheAchievementsScreen) {
  const bool beforeTheMap = GetParam();
  MissionDone(false);
  // Only the achievements' lesson is in question here.
  Global::set_isMissionOnBoardingDone(true);
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  auto restoreTheClaim = [&achievements] {
    ASSERT_TRUE(achievements.ClaimAchievement(0));
    Global::set_isAchievementOnBoardingDone(false);
  };
  if (beforeTheMap) restoreTheClaim();
  ASSERT_TRUE(OpenPastaStreetLevelMap());
  if (beforeTheMap) {
    Frames(90);
    EXPECT_NE(Tutorial().currentBoardingID(), Step::achievementTapOnMissionBtn) << "the lesson came for a claim made";
    EXPECT_FALSE(Tutorial().onBoardingPlaying());
    EXPECT_TRUE(Global::isAchievementOnBoardingDone());
    // The trophy, once nothing covers it (the map's opening curtain).
    GameObject* trophy = GameObject::Find("QuestsButton");
    ASSERT_TRUE(trophy && trophy->activeInHierarchy());
    ASSERT_TRUE(RunUntil([trophy] { return !MenuSystem::isBackDisabled && TapReaches(CentreOf(trophy), trophy); }, 5))
        << "the trophy is covered by " << HitAt(CentreOf(trophy));
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(CentreOf(trophy)));
  } else {
    auto trophyShows = [] { return Tutorial().currentBoardingID() == Step::achievementTapOnMissionBtn; };
    ASSERT_TRUE(RunUntil(trophyShows, 10)) << "the trophy lesson did not come";
    restoreTheClaim();
    if (HasFatalFailure()) return;
    TapWhereTheHandPoints(Step::achievementTapOnMissionBtn, GameObject::Find("QuestsButton"));
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(RunUntil([] { return Screen() == StateID::AchievementState; }, 10)) << "the trophy opened nothing";
  // The claim step's moment passes: nothing holds the screen.
  Frames(90);
  EXPECT_NE(Tutorial().currentBoardingID(), Step::achievementClaimBtn);
  EXPECT_FALSE(Tutorial().onBoardingPlaying()) << "a lesson holds the achievements screen";
  EXPECT_TRUE(Global::isAchievementOnBoardingDone());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AchievementScreen/CloseButton"));
  auto onMap = [] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; };
  EXPECT_TRUE(RunUntil(onMap, 10)) << "the cross did not lead back to the level map";
}

INSTANTIATE_TEST_SUITE_P(Restores, RestoredClaimJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& restore) {
                           return restore.param ? "BeforeTheLevelMap" : "WhileTheTrophyLessonShows";
                         });

}  // namespace
