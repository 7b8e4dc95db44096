// The quests screen in the running program, the module "quests" installed as
// the program installs it: the Quests object answers for the screen, a player
// on the city map reaches its opener, opens it on the daily tab, claims a
// completed quest once and leaves it with the back key; on a street's level
// map the same opener shows and the screen closes with its close button; a
// day that ends while the screen is open claims what was left and the open
// screen shows it.

#include <gtest/gtest.h>

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using dailyquests::DailyQuestManager;
using dailyquests::DailyQuestUIHandler;
using engine::ui::UiDriver;
using programtest::Screen;
using programtest::Shown;

// Shown, and what a player's tap there reaches.
bool Reachable(const char* name) {
  // A name that finds no object counts as not reachable. While back is disabled nothing counts as
  // reachable, so a caller waiting on this also waits for that to end.
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go || !go->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  // The search climbs from each tappable through its parents, so the name may belong to a
  // container whose child takes the tap. An object that is active but has no tappable at or below
  // it still answers false.
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
      if (at->gameObject() == go) return true;
  return false;
}

// Each test enters the city map first, then puts the day's two quests in place and drives the
// screen by object names. Time moves only when a frame is stepped, so waits are simulated seconds,
// not real ones.
class DailyQuestsScreenWiringTest : public programtest::ProgramInProcessTest {
 protected:
  DailyQuestsScreenWiringTest() : ProgramInProcessTest("dailyquests-screen", "DailyQuestsScreenPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    // Every test starts online; the day's end test switches the connection later, once the screen
    // is open.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(12, 13, 10);
    // These flags are set before a scene is loaded, so the tests start from a player who is past
    // the onboarding and instruction steps they record.
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::set_isDailyQuestClaimOnBoardingDone(true);
    Global::set_isDailyQuestAfterClaimInstructionOnBoardingDone(true);
    Global::set_isDailyQuestClaimProgressReward(true);
    Global::set_isDailyQuestGrandRewardInstruction(true);
  }
  void TearDown() override {
    // The list is static and outlives the fixture, so without this the next test would start with
    // these quests.
    DailyQuestManager::list_DailyQuest.clear();
    ProgramInProcessTest::TearDown();
  }
  // Steps the program frame by frame until the condition holds or the simulated time runs out. The
  // condition is tested before each step, so one that already holds costs no frame; 5 seconds is
  // about 150 frames.
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      // All the names that can be reached in a frame are tapped, so the caller needs no exact
      // order of screens, and a name that never appears is simply passed over.
      for (const char* name : onTheWay)
        if (Reachable(name)) UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    // The last step may be the one that fulfils the condition, so it is asked once more after the
    // loop.
    return done();
  }
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    // Arriving on the state is not enough: with back still disabled, Reachable would answer false
    // for everything on the map.
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    const bool reached = RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
    // This failure does not stop the test by itself, which is why callers assert on the returned
    // value.
    if (!reached) ADD_FAILURE() << "stuck on screen " << static_cast<int>(Screen());
    return reached;
  }
  // The day's quests as the manager keeps them: the first completed, the second open.
  static void QuestsOfTheDay() {
    Global::isDailyQuestEnabledFromSwrve = true;
    dailyquests::kQuestIsEligible.SetInt(1);
    dailyquests::kQuestPickedAfterRefresh.SetInt(1);
    dailyquests::DailyQuest done;
    done.m_iQuestID = 1;
    done.m_iDailyQuestArrayID = 1;  // its row of the configuration
    done.mDailyQuestType = contracts::e_QUEST_TYPE::Dishes;
    done.m_iTarget = done.m_iProgression = 10;
    done.m_bIsCompleted = true;
    done.m_iGemRewards = 12;
    done.m_strTitleKey = "questTitle";
    // The copy keeps the type, the target of 10, the 12 gems and the title. Only its ids, the
    // progress of 3 out of 10 and the completed flag differ, so this quest has nothing to claim.
    dailyquests::DailyQuest open = done;
    open.m_iQuestID = 2;
    open.m_iDailyQuestArrayID = 2;
    open.m_iProgression = 3;
    open.m_bIsCompleted = false;
    // The whole list is replaced, and the completed quest sits at index 0, where the claim test
    // looks for it afterwards.
    DailyQuestManager::list_DailyQuest = {done, open};
  }
  void Shoot(const std::string& name) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // With the variable unset or empty this returns before the extra frame, so a run that keeps
    // pictures is one frame longer for each shot.
    if (!keep || !*keep) return;
    engine_.Step(kFrame);
    EXPECT_TRUE(engine::Screenshot::Capture(std::string(keep) + "/" + name + ".png"));
  }
  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(DailyQuestsScreenWiringTest, APlayerOnTheCityMapOpensTheQuestsClaimsOnceAndLeavesWithTheBackKey) {
  ASSERT_TRUE(EnterTheCityMap());
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  ASSERT_TRUE(quests.hasQuestsScreen()) << "the module installs the screen's side with the program";
  ASSERT_NE(DailyQuestManager::Instance(), nullptr);
  QuestsOfTheDay();

  ASSERT_TRUE(RunUntil([] { return Reachable("DailyQuestIcon"); }, 5)) << "the side column's quest icon";
  EXPECT_FALSE(Shown("DailyQuestIconButton")) << "one opener on the city map";
  Shoot("quests_city_map_opener");
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIcon"));
  engine_.Step(kFrame);
  EXPECT_TRUE(quests.isUIActive());
  EXPECT_TRUE(Shown("DailyQuestScreen"));
  EXPECT_TRUE(Shown("DailyQuestRow1"));
  Shoot("quests_city_map_open");

  // The balance is read just before the claim, so the test depends on the 12 gems added and not on
  // what the player started with.
  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(Reachable("DailyQuestClaim1"));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestClaim1"));
  // A condition that is never true turns RunUntil into a plain wait of one second, about 30
  // frames. A second payment arriving during the flights would then show as more than 12 gems.
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 12) << "paid once, flights and all";
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[0].m_bIsClaimed);
  // A second tap may find no button, or land and pay nothing; only a tap that lands and changes
  // the balance fails.
  EXPECT_FALSE(UiDriver::Tap("DailyQuestClaim1") && GameManagerWallet::TG() != gems + 12);

  // The key goes down for one frame and up for the next, so the program sees a single press and no
  // key stays held for later steps.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(kFrame);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  engine_.Step(kFrame);
  EXPECT_FALSE(quests.isUIActive()) << "the back key leaves the screen";
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << "and nothing else";
}

TEST_F(DailyQuestsScreenWiringTest, OnAStreetsLevelMapItsOpenerShowsAndTheCloseButtonLeavesTheScreen) {
  ASSERT_TRUE(EnterTheCityMap());
  QuestsOfTheDay();
  // The street is chosen before the change of state, so it is already set when the level map comes
  // up.
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(RunUntil([] { return Reachable("DailyQuestIconButton"); }, 5)) << "the level map's opener";
  Shoot("quests_level_map_opener");
  // Either button may be absent from the map; one that is shown must also take a tap.
  for (const char* map : {"QuestsButton", "SettingsButton"})
    if (Shown(map)) {
      EXPECT_TRUE(Reachable(map)) << map << " is not covered by the opener";
    }
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  engine_.Step(kFrame);
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  ASSERT_TRUE(quests.isUIActive());
  EXPECT_TRUE(Reachable("DailyQuestCloseButton"));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
  engine_.Step(kFrame);
  EXPECT_FALSE(quests.isUIActive());
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);

  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  engine_.Step(kFrame);
  EXPECT_FALSE(Shown("DailyQuestIconButton")) << "it leaves with the level map";
}

// The day ends with the screen open on the level map, the first quest
// completed and not claimed; online a new day's quests are picked, offline
// they wait for a connection.
class DailyQuestsDayEndWiringTest : public DailyQuestsScreenWiringTest, public testing::WithParamInterface<bool> {};

// The parameter is true for online. Both runs share the same steps up to the open screen and
// differ only in the connection at the moment the day ends.
TEST_P(DailyQuestsDayEndWiringTest, TheOpenScreenShowsWhatTheDaysEndClaimedAndTheNewDay) {
  const bool online = GetParam();
  ASSERT_TRUE(EnterTheCityMap());
  QuestsOfTheDay();
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(RunUntil([] { return Reachable("DailyQuestIconButton"); }, 5));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  engine_.Step(kFrame);
  ASSERT_TRUE(Reachable("DailyQuestClaim1")) << "the completed quest waits for its claim";
  const int gems = GameManagerWallet::TG();

  DailyQuestManager* manager = DailyQuestManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The connection has to be set before the timer runs out, because the day's end picks new quests
  // or waits depending on it.
  engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : engine::NetworkReachability::NotReachable);
  // The reset time is put one second behind the manager's own clock, so the day is already over
  // when the next frames run. Taking the time from the manager keeps the two comparable whatever
  // clock it uses.
  manager->time_QuestResetTimer = manager->Now().AddSeconds(-1);
  ASSERT_TRUE(RunUntil([] { return Shown("DailyQuestUnclaimedPopup"); }, 3))
      << "the player is told the day's end claimed the quest for them";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 12) << "paid once, by the day's end";
  EXPECT_TRUE(contracts::Get<contracts::Quests>().isUIActive()) << "the screen stays open";
  EXPECT_FALSE(Shown("DailyQuestClaim1")) << "the row no longer offers the claim the day's end made";
  EXPECT_EQ(Shown("NoInternet"), !online) << "offline the new day's quests wait for a connection";
  // Together with the check above, one of the two views is expected in each run: the list online,
  // the connection notice offline.
  EXPECT_EQ(Shown("QuestList"), online) << "online the list shows the new day's quests";
  Shoot(online ? "quests_day_end_online" : "quests_day_end_offline");

  ASSERT_TRUE(Reachable("DailyQuestUnclaimedOk"));
  // The popup is answered before the screen's close button is tapped, and both taps happen before
  // the next frame.
  ASSERT_TRUE(UiDriver::Tap("DailyQuestUnclaimedOk"));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
  engine_.Step(kFrame);
  DailyQuestUIHandler* screen = DailyQuestUIHandler::Instance();
  ASSERT_NE(screen, nullptr);
  // Entries of this list may be null, so each is tested before it is asked whether it shows.
  for (const auto& dot : screen->go_NotificationOnQuestButton)
    EXPECT_FALSE(dot && dot->activeInHierarchy()) << "the opener's dot is off: nothing waits for a claim";
  // Read again at the end, because neither the popup's button nor closing the screen may pay the
  // 12 gems a second time.
  EXPECT_EQ(GameManagerWallet::TG(), gems + 12);
}

// Bool() gives false and then true; the lambda turns them into the readable test name endings
// Offline and Online.
INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, DailyQuestsDayEndWiringTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "Online" : "Offline"; });

}  // namespace
