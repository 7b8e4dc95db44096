// The quests screen on its scene objects, over a host and a quest manager of
// its own: the tabs and what each shows, the daily tab's rows in each state
// and the states that explain an empty list, a quest and the milestone each
// claimed once, the achievements and missions tabs (their claims, the coins
// those fly, a claim made on another screen), the back key, and headless
// screenshots at a desktop's and a phone's shape (kept in
// $TARVELLO_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "scenes/dailyquests/QuestsScreenScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace dailyquestsscene {
namespace {

using dailyquests::DailyQuest;
using dailyquests::DailyQuestManager;
using dailyquests::DailyQuestUIHandler;
using engine::GameObject;
using engine::ui::UiDriver;
using T = contracts::e_QUEST_TYPE;
using S = contracts::e_QUEST_SUB_TYPE;

// The achievements as the quests screen lists and claims them, and the
// achievements screen it hands the achievements lesson over to.
class AchievementsScreen : public contracts::Achievements {
 public:
  void OnClickAchievementCategoryType(int category) override { shownTab = category; }
  void set_comefromLevelSelection(bool value) override { fromLevelMap = value; }
  // Taken from the list, so a test that adds entries needs to change nothing else.
  int noOfAchievements() override { return static_cast<int>(list.size()); }
  // Returns a copy. The screen has to ask again after a claim, because the rows it holds don't
  // change by themselves.
  std::vector<contracts::AchievementEntry> achievementList() override { return list; }
  // Searches by id and not by position, and gives nullopt for an id that is not in the list.
  std::optional<contracts::RewardsGrant> achievement(contracts::CustomAchievementsIDs id) override {
    for (const contracts::AchievementEntry& e : list)
      if (e.id == static_cast<int>(id)) return contracts::RewardsGrant{e.coins, e.xp, e.title};
    return std::nullopt;
  }
  // As the achievements do, a claim tells of itself once paid.
  bool ClaimAchievement(int id) override {
    // An unknown id, a locked entry and one already claimed all fall through to false, with no
    // event and nothing noted in `claims`.
    for (contracts::AchievementEntry& e : list) {
      if (e.id != id || !e.isUnlocked || e.isClaimed) continue;
      // Set before the event goes out. A listener that reads the list during Invoke would
      // otherwise still find the row claimable.
      e.isClaimed = true;
      claims.push_back(id);
      changed.Invoke();
      return true;
    }
    return false;
  }
  // Points at the member, so the address is good only as long as this object lives. The fixture
  // keeps it in achievements_.
  engine::Event<>* rowsChanged() override { return &changed; }
  engine::Event<> changed;
  // -1 is no category the screen passes, so any hand-over to the achievements screen shows as a
  // changed value.
  int shownTab = -1;
  bool fromLevelMap = false;
  // Claimed, complete, locked at 3 of 10, complete.
  std::vector<contracts::AchievementEntry> list = {{0, "Serve a Customer", "", 1, 1, 50, 1, true, true},
                                                   {1, "Earn Coins", "", 500, 500, 100, 2, true, false},
                                                   {2, "Serve Drinks", "", 3, 10, 150, 3, false, false},
                                                   {3, "Win Levels", "", 5, 5, 200, 4, true, false}};
  // The ids in the order they were claimed. A refused claim adds nothing, so the tests can tell
  // one payment from two taps.
  std::vector<int> claims;
};

// The Asian street's (5) nine missions, as the missions report them:
// the first claimed, the second complete, the rest open.
class StreetMissions : public contracts::Missions {
 public:
  // Another street has a count of 0, not nullopt: the street is known and merely has no missions.
  std::optional<int> missionCount(int street) override { return street == 5 ? 9 : 0; }
  std::vector<contracts::MissionEntry> missionList(int street) override {
    return street == 5 ? list : std::vector<contracts::MissionEntry>{};
  }
  void CheckMissions() override { ++checks; }
  // As the missions do, a claim asks the achievements' views to refresh.
  bool ClaimMissionReward(int id, engine::Vector3, engine::Vector3) override {
    for (contracts::MissionEntry& m : list) {
      // The same three refusals as for the achievements: wrong id, still locked, or claimed
      // before.
      if (m.missionId != id || !m.isUnlocked || m.isClaimed) continue;
      m.isClaimed = true;
      claims.push_back(id);
      // The missions have no event of their own here. The tabs learn of a mission's claim through
      // the achievements' event, sent after the entry is marked.
      if (achievements) achievements->changed.Invoke();
      return true;
    }
    return false;
  }
  // Not owned. It may be null, in which case a claim is made without telling anyone.
  AchievementsScreen* achievements = nullptr;
  // The lambda runs as the object is made. Only ids 0 and 1 are unlocked and 0 is already claimed,
  // so id 1, at 20 of 20, is the one mission that can be claimed. Each pays 100 coins.
  std::vector<contracts::MissionEntry> list = [] {
    std::vector<contracts::MissionEntry> l;
    for (int i = 0; i < 9; ++i)
      l.push_back(
          {i, "Mission " + std::to_string(i + 1), "Serve customers", i == 1 ? 20 : 4, 20, 100, 5, i <= 1, i == 0});
    return l;
  }();
  std::vector<int> claims;
  int checks = 0;
};

// The lessons as the quests screen drives them: the step shown and whether one plays.
class Lessons : public contracts::Tutorial {
 public:
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  void set_currentBoardingID(InGameBoardingIDs id) override { current = id; }
  // Keeps both the latest step and the whole sequence, so a test can ask what is shown now and how
  // often a lesson was offered.
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    current = id;
    shown.push_back(id);
  }
  // Leaves `current` alone, so a lesson that ends has to set the id back itself. The lesson test
  // checks for defaultID at the end.
  void HideInGameOnBoarding(InGameBoardingIDs) override {}
  // True only for the step that is current, and for none at all while showsMessages is false. That
  // switch plays a tutorial which accepts a step but has nothing to show for it.
  bool IsStepObjectShown(InGameBoardingIDs id) override { return showsMessages && id == current; }
  bool showsMessages = true;
  bool playing = false;
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  std::vector<InGameBoardingIDs> shown;
};

// Leaves the quest unclaimed and unlocked; a test that needs either state sets the flag on the
// list entry afterwards.
DailyQuest Quest(int slot, T type, S sub, int target, int progress, int gems, int coins = 0) {
  DailyQuest q;
  q.m_iQuestID = slot;
  q.m_iDailyQuestArrayID = slot;  // its row of the configuration
  q.mDailyQuestType = type;
  q.mDailyQuestSubType = sub;
  q.m_iTarget = target;
  q.m_iProgression = progress;
  q.m_iGemRewards = gems;
  q.m_iCoinRewards = coins;
  // Reaching the target is enough: 30 of 30 is complete, 0 of 12 is open.
  q.m_bIsCompleted = progress >= target;
  q.m_strTitleKey = "Quest " + std::to_string(slot);
  q.m_strDescriptionKey = "Serve [N] customers on [CN]";
  // With this city the [CN] in the description reads "BBQ Street", as the row test expects.
  q.m_cityID = 6;
  return q;
}

// Null counts as hidden, so the tests can pass parts that a row may not have.
bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

// Builds the complete screen for each test, state first and scene second. A derived fixture that
// wants another language sets language_ before calling this SetUp, since the strings and the saved
// language are both taken from it at the start.
class QuestsScreenTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    SetUpIn(language_);
    // Replaces the store, so whatever was saved through the old one is out of reach. The language
    // is therefore saved again, and the other preferences are written after this line.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    // The saved language, in the store the screen reads.
    Global::set_oldLanguageSelected(language_);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    achievements_ = std::make_shared<AchievementsScreen>();
    engine().SetService<contracts::Achievements>(achievements_);
    missions_ = std::make_shared<StreetMissions>();
    // Lets a mission's claim raise the achievements' event. The pointer stays good because the
    // fixture holds both objects.
    missions_->achievements = achievements_.get();
    engine().SetService<contracts::Missions>(missions_);
    Global::cityID = 5;
    manager_ = DailyQuestManager::InstallForRun(engine());
    handler_ = dailyquests::DailyQuestServerHandler::InstallForRun(engine());
    // Three lists read side by side: targets, coins and gems. The first milestone asks for 5
    // claimed quests and pays 300 coins and 25 gems; the second asks for 8 and pays no coins and
    // 40 gems.
    handler_->lis_dailyQuestMilestoneData = {{{5, 8}, {300, 0}, {25, 40}}};
    Global::isDailyQuestEnabledFromSwrve = true;
    // All lessons count as done, so none gets in front of the screen. The lesson tests switch the
    // general one back on.
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::set_isDailyQuestClaimOnBoardingDone(true);
    Global::set_isDailyQuestAfterClaimInstructionOnBoardingDone(true);
    Global::set_isDailyQuestClaimProgressReward(true);
    Global::set_isDailyQuestGrandRewardInstruction(true);
    Global::set_isAchievementOnBoardingDone(true);
    // A player past level 10: the manager finds the quests on whenever it
    // looks at the day.
    Global::starsAchievedPerLevel[9] = 1;
    dailyquests::kQuestIsEligible.SetInt(1);
    dailyquests::kQuestPickedAfterRefresh.SetInt(1);
    // The day's three quests: claimed, completed, open; a fourth would be locked.
    DailyQuestManager::list_DailyQuest = {Quest(1, T::Dishes, S::None, 20, 20, 10),
                                          Quest(2, T::ServeCustomers, S::Customer_2, 30, 30, 15),
                                          Quest(3, T::CityLevels, S::Levels, 12, 0, 0, 250)};
    // Claimed is separate from completed, and Quest() sets only the latter. This makes row 1 the
    // claimed one and leaves row 2 as the single quest that can be claimed.
    DailyQuestManager::list_DailyQuest[0].m_bIsClaimed = true;

    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    view_ = BuildQuestsScreen(hostObject, hud->gameObject());
    screen_ = view_.screen;
    // One frame between building the scene and using it, so that the new components have had an
    // update.
    Step();
    // Over a street's level map, which shows the quest system on entry.
    host_->currentStateID = StateID::LevelSelectionState;
    screen_->EnableDailyQuest();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The quest list is static, and what a test claimed or locked in it would carry over.
    DailyQuestManager::list_DailyQuest.clear();
    DailyQuestUIHandler::ResetForTests();
    manager_.reset();
    handler_.reset();
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
  }

  // Opens through the HUD's button as a player would. A failed ASSERT in here leaves only this
  // helper, not the test that called it.
  void Open() {
    ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton")) << "the opener is on the HUD";
    Step();
    ASSERT_TRUE(screen_->isUIActive);
  }
  // Counts from 0, while the names of the buttons count from 1: row 1 belongs to
  // "DailyQuestClaim2".
  GameObject* Row(int i) { return screen_->questUIObjects[static_cast<size_t>(i)].row.get(); }
  dailyquests::UIForDailyQuest& RowParts(int i) { return screen_->questUIObjects[static_cast<size_t>(i)]; }

  // The tab of a row's parent: its place among the grid's rows.
  static int Place(const dailyquests::UIForAchievement* row) { return row->transform()->GetSiblingIndex(); }
  // Fires the button's event directly, whether or not the button is shown. That is how the tests
  // deliver a second tap to a claim button which has already disappeared.
  static void TapClaim(const dailyquests::UIForAchievement* row) {
    row->achievementUI.claimButtonObject->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }

  std::string language_ = "English";
  std::shared_ptr<AchievementsScreen> achievements_;
  std::shared_ptr<StreetMissions> missions_;
  std::shared_ptr<DailyQuestManager> manager_;
  std::shared_ptr<dailyquests::DailyQuestServerHandler> handler_;
  MenuSystem* host_ = nullptr;
  QuestsScreenView view_;
  DailyQuestUIHandler* screen_ = nullptr;
  testing_support::TempFolder temp_{"scenes-dailyquests"};
  std::string folder_;
};

TEST_F(QuestsScreenTest, TheOpenerOpensTheDailyTabAndTheCloseButtonLeavesIt) {
  EXPECT_FALSE(Shown(view_.root)) << "built closed";
  Open();
  EXPECT_TRUE(Shown(view_.root));
  EXPECT_TRUE(Shown(screen_->go_DailyQuest.get()));
  EXPECT_TRUE(Shown(screen_->selectedTabs[0].get())) << "the daily tab is the selected one";
  EXPECT_FALSE(Shown(screen_->selectedTabs[1].get()));
  // The value is text, so "False" is compared as a word. The other tabs put their own names here.
  EXPECT_EQ(*Global::newScreenTab, "False") << "opened by the player, not a lesson";

  ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
  Step();
  EXPECT_FALSE(screen_->isUIActive);
  EXPECT_FALSE(Shown(view_.root));
  // Opening a second time catches an opener that stays blocked after the first round.
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton")) << "the opener takes taps again after closing";
  EXPECT_TRUE(screen_->isUIActive);
}

TEST_F(QuestsScreenTest, TheAchievementsTabListsClaimableRowsFirstAndClaimsEachOnce) {
  Open();
  ASSERT_TRUE(UiDriver::Tap("QuestTabAchievements"));
  Step();
  EXPECT_TRUE(screen_->isUIActive) << "the tab is the quests screen's own";
  EXPECT_EQ(achievements_->shownTab, -1) << "nothing is handed over to the achievements screen";
  EXPECT_TRUE(Shown(screen_->go_Achievements.get()));
  EXPECT_FALSE(Shown(screen_->go_DailyQuest.get()));
  EXPECT_EQ(*Global::newScreenTab, "AchievementsTab");
  ASSERT_EQ(screen_->_achievementsUI.size(), 4u);
  // The vector is indexed by achievement id and keeps that order whatever the list shows. Where a
  // row stands on the grid comes from Place alone.
  const auto row = [this](int id) { return screen_->_achievementsUI[static_cast<size_t>(id)].get(); };
  EXPECT_LT(Place(row(1)), Place(row(2))) << "a claimable row before a locked one";
  EXPECT_LT(Place(row(3)), Place(row(2)));
  // Four rows have places 0 to 3. Ids 1 and 3 can be claimed and come first, then the locked 2,
  // then the claimed 0.
  EXPECT_EQ(Place(row(0)), 3) << "the claimed row last";
  EXPECT_TRUE(Shown(row(0)->achievementUI.tickObject.get()));
  EXPECT_FALSE(Shown(row(0)->achievementUI.claimButtonObject.get()));
  EXPECT_TRUE(Shown(row(2)->achievementUI.claimButtonGray.get())) << "a locked row shows the grey claim";
  EXPECT_EQ(row(2)->achievementUI.currentProgressText->text(), "3/10");
  EXPECT_EQ(row(1)->achievementUI.titleText->text(), Localization::Get("ach2")) << "the localised title";
  EXPECT_TRUE(Shown(screen_->go_AchievementsNotification[0].get())) << "the tab's dot";
  EXPECT_TRUE(screen_->claimAllAchievementBtn->interactable());

  TapClaim(row(1));
  // The button is hidden by now, but TapClaim still fires it, so the refusal has to come from the
  // claim and not from the missing button.
  TapClaim(row(1));
  EXPECT_EQ(achievements_->claims, std::vector<int>{1}) << "a second tap claims nothing more";
  EXPECT_FALSE(Shown(row(1)->achievementUI.claimButtonObject.get()));
  ASSERT_TRUE(UiDriver::Tap("ClaimAllAchievements"));
  EXPECT_EQ(achievements_->claims, (std::vector<int>{1, 3})) << "claim-all takes what is left, once";
  EXPECT_FALSE(screen_->claimAllAchievementBtn->interactable()) << "nothing more to claim";
  EXPECT_FALSE(Shown(screen_->go_AchievementsNotification[0].get()));
  // The button is no longer interactable, and a tap on it must leave the claims at two.
  ASSERT_TRUE(UiDriver::Tap("ClaimAllAchievements"));
  EXPECT_EQ(achievements_->claims.size(), 2u);
}

TEST_F(QuestsScreenTest, AClaimMadeOnAnotherScreenShowsOnTheTabsAndTheirDots) {
  Open();
  ASSERT_TRUE(UiDriver::Tap("QuestTabAchievements"));
  Step();
  const auto row = [this](int id) { return screen_->_achievementsUI[static_cast<size_t>(id)].get(); };
  ASSERT_TRUE(Shown(row(1)->achievementUI.claimButtonObject.get()));

  // Claimed on the achievements screen, which tells the achievements' views.
  achievements_->list[1].isClaimed = true;
  // The entry was changed behind the screen's back, so this event is the only sign of it. No frame
  // is stepped in between: the rows are drawn again within the call.
  achievements_->changed.Invoke();
  EXPECT_FALSE(Shown(row(1)->achievementUI.claimButtonObject.get())) << "the tab shown is drawn again";
  EXPECT_TRUE(Shown(row(1)->achievementUI.tickObject.get()));
  // The row moves behind id 0, which held place 3 until now.
  EXPECT_EQ(Place(row(1)), 3) << "a claimed row goes to the end";
  EXPECT_TRUE(screen_->claimAllAchievementBtn->interactable()) << "one row is left to claim";
  achievements_->list[3].isClaimed = true;
  achievements_->changed.Invoke();
  EXPECT_FALSE(screen_->claimAllAchievementBtn->interactable());
  EXPECT_FALSE(Shown(screen_->go_AchievementsNotification[0].get()));
  EXPECT_TRUE(achievements_->claims.empty()) << "the quests screen claimed nothing itself";

  // Closed, the missions' dot follows a claim made elsewhere, and the rows
  // show it when the tab opens.
  ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
  Step();
  // Works out the dot while the screen is closed, to have it lit before the mission is claimed
  // elsewhere.
  screen_->checkForEnablingNotificationBasedOnMissions();
  ASSERT_TRUE(screen_->isMissionNotifiy);
  missions_->list[1].isClaimed = true;
  // The achievements' event serves the missions too. Both dots have to be worked out again,
  // although only a mission has changed.
  achievements_->changed.Invoke();
  EXPECT_FALSE(screen_->isMissionNotifiy);
  EXPECT_FALSE(screen_->isAchievementNotify);
  // Opening again draws the mission rows from the current list, so the claim made while the screen
  // was closed shows as a tick.
  Open();
  ASSERT_TRUE(UiDriver::Tap("QuestTabMissions"));
  Step();
  EXPECT_TRUE(Shown(screen_->_missionsUI[1]->achievementUI.tickObject.get()));
  EXPECT_FALSE(screen_->claimAllMissionBtn->interactable());
  EXPECT_TRUE(missions_->claims.empty());
}

TEST_F(QuestsScreenTest, ATabsClaimFliesTheCoinsItPaidFromTheRowsCoinIcon) {
  struct Flight {
    // Only compared, to tell which coin icon the flight set out from.
    const GameObject* from;
    int coins, gems;
  };
  std::vector<Flight> flights;
  // The hook is replaced by a recorder, so each flight can be counted along with its start and its
  // amounts.
  screen_->flyToHud = [&flights](const GameObject* from, int coins, int gems) {
    flights.push_back({from, coins, gems});
  };
  Open();
  ASSERT_TRUE(UiDriver::Tap("QuestTabAchievements"));
  Step();
  const auto row = [this](int id) { return screen_->_achievementsUI[static_cast<size_t>(id)].get(); };
  TapClaim(row(1));
  TapClaim(row(1));
  // The second tap was refused, so a flight for it would show coins that nobody was paid.
  ASSERT_EQ(flights.size(), 1u) << "a refused claim flies nothing";
  EXPECT_EQ(flights[0].from, row(1)->achievementUI.coin->gameObject());
  EXPECT_EQ(flights[0].coins, 100);
  EXPECT_EQ(flights[0].gems, 0);
  ASSERT_TRUE(UiDriver::Tap("ClaimAllAchievements"));
  // Claim-all leaves out row 1, claimed above, and finds only row 3 with its 200 coins.
  ASSERT_EQ(flights.size(), 2u) << "claim-all flies each row it claimed";
  EXPECT_EQ(flights[1].from, row(3)->achievementUI.coin->gameObject());
  EXPECT_EQ(flights[1].coins, 200);

  ASSERT_TRUE(UiDriver::Tap("QuestTabMissions"));
  Step();
  ASSERT_TRUE(UiDriver::Tap("ClaimAllMissions"));
  ASSERT_EQ(flights.size(), 3u);
  EXPECT_EQ(flights[2].from, screen_->_missionsUI[1]->achievementUI.coin->gameObject());
  EXPECT_EQ(flights[2].coins, 100);
}

TEST_F(QuestsScreenTest, TheMissionsTabListsTheStreetsMissionsWithoutTheOneItSkips) {
  Open();
  // Started before the tab is tapped, because the line about the skipped mission is logged while
  // the rows are built.
  engine::LogCapture log;
  ASSERT_TRUE(UiDriver::Tap("QuestTabMissions"));
  Step();
  EXPECT_TRUE(screen_->isUIActive);
  EXPECT_TRUE(Shown(screen_->go_Missions.get()));
  EXPECT_FALSE(Shown(screen_->go_MissionsUnlockText.get()));
  EXPECT_EQ(*Global::newScreenTab, "MissionsTab");
  EXPECT_GE(missions_->checks, 1) << "the street's missions are tested before they are shown";
  // The skipped mission keeps an empty slot at index 7, so an index still equals the mission's id.
  // Code that walks this list has to expect null in it.
  ASSERT_EQ(screen_->_missionsUI.size(), 9u);
  EXPECT_FALSE(screen_->_missionsUI[7]) << "the Asian street's eighth mission has no row";
  EXPECT_TRUE(Shown(screen_->go_MissionsNotification[0].get()));
  EXPECT_TRUE(screen_->claimAllMissionBtn->interactable());
  EXPECT_TRUE(log.Contains("Error : Mission is null in the List"));
  ASSERT_TRUE(UiDriver::Tap("ClaimAllMissions"));
  // Of the nine only id 1 is unlocked and unclaimed, so claim-all makes exactly one claim.
  EXPECT_EQ(missions_->claims, std::vector<int>{1});
  EXPECT_FALSE(screen_->claimAllMissionBtn->interactable());
  EXPECT_FALSE(Shown(screen_->go_MissionsNotification[0].get()));
  EXPECT_TRUE(Shown(screen_->_missionsUI[1]->achievementUI.tickObject.get()));

  // Back on the daily tab, and closed: the next opening starts there again.
  ASSERT_TRUE(UiDriver::Tap("QuestTabDaily"));
  EXPECT_TRUE(Shown(screen_->go_DailyQuest.get()));
  EXPECT_FALSE(Shown(screen_->go_Missions.get()));
}

TEST_F(QuestsScreenTest, OnTheCityMapTheMissionsTabShowsItsNoteInPlaceOfRows) {
  // The street's completed mission lights the missions' dot on its level map;
  // the city map, which has no street, has none to light it.
  screen_->checkForEnablingNotificationBasedOnMissions();
  ASSERT_TRUE(screen_->isMissionNotifiy);
  // The state is set on the host before the event is sent, so a listener that reads it from there
  // finds the new one.
  host_->currentStateID = StateID::CitySelectionState;
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_FALSE(screen_->isMissionNotifiy) << "a dot over the city map's note";
  // Calls the opener's handler directly and does not look for its button on the HUD.
  screen_->OnClickShowUIButton();
  Step();
  ASSERT_TRUE(screen_->isUIActive);
  screen_->OnClickMissions();
  Step();
  EXPECT_TRUE(Shown(screen_->go_MissionsUnlockText.get()));
  EXPECT_TRUE(screen_->_missionsUI.empty()) << "the city map has no street and so no missions";
  // Hidden and not merely greyed, since there are no rows that it could ever claim.
  EXPECT_FALSE(Shown(screen_->claimAllMissionBtn->gameObject()));
  EXPECT_FALSE(Shown(screen_->go_MissionsNotification[0].get()));
  // Asking for the dot outright must not bring it back either: the street's completed mission
  // doesn't count while the city map is shown.
  screen_->checkForEnablingNotificationBasedOnMissions();
  EXPECT_FALSE(screen_->isMissionNotifiy);
  // Back on the street's level map, its dot again.
  ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
  host_->currentStateID = StateID::LevelSelectionState;
  MenuSystem::OnStateChanged.Invoke(StateID::LevelSelectionState);
  EXPECT_TRUE(screen_->isMissionNotifiy);
}

TEST_F(QuestsScreenTest, WithoutTheDailyQuestsTheScreenOpensOnTheAchievements) {
  // Not eligible means the daily tab has nothing to offer, so the same tap has to land on the
  // second tab.
  dailyquests::kQuestIsEligible.SetInt(0);
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  Step();
  EXPECT_TRUE(screen_->isUIActive);
  EXPECT_TRUE(Shown(screen_->go_Achievements.get()));
  EXPECT_TRUE(Shown(screen_->selectedTabs[1].get()));
  EXPECT_EQ(achievements_->shownTab, -1);
  // Passing true only permits the dot. The quests being off still wins, even with a completed
  // quest in the list.
  screen_->SetNotificationVisibility(true);
  EXPECT_FALSE(screen_->isQuestNotify) << "no quest dot while the quests are off";
}

TEST_F(QuestsScreenTest, EachRowShowsItsQuestsState) {
  DailyQuestManager::list_DailyQuest[2].m_bIsLocked = true;
  Open();
  struct Case {
    int row;
    bool claim, claimed, grey, locked;
  };
  // One row for each quest of the fixture. At most one of claim, claimed and grey is on, and the
  // lock section comes on top of the grey button.
  const Case cases[] = {
      {0, false, true, false, false},  // claimed
      {1, true, false, false, false},  // completed
      {2, false, false, true, true},   // locked, not open yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row + 1));
    dailyquests::UIForDailyQuest& r = RowParts(c.row);
    EXPECT_TRUE(Shown(r.row.get()));
    EXPECT_EQ(Shown(r.claimButton.get()), c.claim);
    EXPECT_EQ(Shown(r.claimedButton.get()), c.claimed);
    EXPECT_EQ(Shown(r.claimButton_gray.get()), c.grey);
    EXPECT_EQ(Shown(r.go_LockSection.get()), c.locked);
  }
  // [N] becomes the quest's target and [CN] the name of its street.
  EXPECT_EQ(RowParts(1).questDescription->text(), "Serve 30 customers on BBQ Street");
  EXPECT_TRUE(Shown(RowParts(1).questImageType[6].get())) << "the second named customer's icon";
  EXPECT_EQ(RowParts(1).questRewardAmount->text(), "x 15");
  EXPECT_TRUE(Shown(RowParts(1).gemIcon.get()));
  // For a quest of this kind the target of 12 is a level number and not an amount. The progress
  // therefore runs to 1, and the 12 goes onto the icon.
  EXPECT_EQ(RowParts(2).questProgressValue->text(), "0/1") << "a street level's quest is one win";
  EXPECT_EQ(RowParts(2).iconText->text(), "12") << "its level number on the icon";
  EXPECT_EQ(RowParts(2).questRewardAmount->text(), "x 250");
  EXPECT_TRUE(Shown(RowParts(2).coinIcon.get()));
}

// Each kind of quest shows a picture of its own on its row (the icons were
// words on a tile: "Dish", "Cust 2"), drawn from a picture file.
TEST_F(QuestsScreenTest, EachKindOfQuestShowsItsOwnPicture) {
  Open();
  struct Case {
    T type;
    S sub;
    const char* kind;
  };
  const Case cases[] = {{T::Dishes, S::None, "dishes"},
                        {T::Beverages, S::None, "drinks"},
                        {T::SpecialItems, S::None, "desserts"},
                        {T::ServeCustomers, S::None, "any customer"},
                        {T::ServeCustomers, S::Customer_2, "the second named customer"},
                        {T::ServeCustomers, S::Customer_5, "the fifth named customer"},
                        {T::CoinsCollect, S::None, "coins"},
                        {T::TipsCollect, S::None, "tips"},
                        {T::StarsCollect, S::None, "stars"},
                        {T::Upgrades, S::Kitchen_Appliances, "appliance upgrades"},
                        {T::Upgrades, S::Exterior_Items, "decor"}};
  // Maps a picture's name to the kind of quest that showed it first.
  std::map<std::string, std::string> kindOf;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DailyQuestManager::list_DailyQuest[1].mDailyQuestType = c.type;
    DailyQuestManager::list_DailyQuest[1].mDailyQuestSubType = c.sub;
    // The second quest is rewritten in place and the rows are drawn again. The icon of the kind
    // before has to go off, or two would be found below.
    screen_->EnableQuestUI();
    std::vector<const GameObject*> shown;
    for (const auto& icon : RowParts(1).questImageType)
      if (Shown(icon.get())) shown.push_back(icon.get());
    ASSERT_EQ(shown.size(), 1u) << "one picture on the row";
    EXPECT_EQ(shown[0]->GetComponent<engine::ui::Text>(), nullptr) << "a word in place of a picture";
    const auto* picture = shown[0]->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(picture && picture->sprite());
    // A sprite may exist and still be a placeholder, which a mere null check would let through.
    EXPECT_FALSE(picture->sprite()->isPlaceholder()) << picture->sprite()->name() << " has no picture file";
    // emplace does not overwrite. If the name is already there, `fresh` is false and `seen` points
    // at the earlier kind, which the message then names.
    const auto [seen, fresh] = kindOf.emplace(picture->sprite()->name(), c.kind);
    EXPECT_TRUE(fresh) << c.kind << " shows the picture of " << seen->second;
  }
}

TEST_F(QuestsScreenTest, AQuestIsClaimedOncePaidAndCountedHoweverOftenItsButtonIsTapped) {
  Open();
  // The wallet is compared by difference, so the test does not depend on what it starts with.
  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(UiDriver::Click("DailyQuestClaim2"));
  EXPECT_EQ(GameManagerWallet::TG(), gems + 15);
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[1].m_bIsClaimed);
  EXPECT_EQ(dailyquests::kQuestClaimedLifeTime.GetInt(), 1);
  EXPECT_TRUE(Shown(RowParts(1).claimedButton.get())) << "the row shows it claimed at once";
  EXPECT_FALSE(UiDriver::Click("DailyQuestClaim2")) << "its claim button is gone";
  // Both entry points are called by hand, with the quest's index counted from 0. Each has to
  // notice that quest 2 is claimed and leave the wallet and the counter alone.
  screen_->OnClaimQuestButtonClick(1);
  screen_->OnClaimAfterAddingCoins(1);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 15) << "neither a late tap nor the flight's callback pays again";
  EXPECT_EQ(dailyquests::kQuestClaimedLifeTime.GetInt(), 1);

  // Quest 3 stands at 0 of 12, so the request is made for a quest that is not complete.
  screen_->OnClaimQuestButtonClick(2);
  EXPECT_FALSE(DailyQuestManager::list_DailyQuest[2].m_bIsClaimed) << "an open quest is not claimed";
}

TEST_F(QuestsScreenTest, TheMilestoneFillsClaimsOnceAndKeepsTheRest) {
  dailyquests::kQuestClaimedTotal.SetInt(3);
  Open();
  EXPECT_EQ(screen_->txt_TopRewardProgression->text(), "3/5");
  EXPECT_FALSE(Shown(screen_->go_HUDClaimButton_Green.get())) << "filling: the claim is greyed";
  EXPECT_TRUE(Shown(screen_->go_HUDClaimButton_Gray.get()));
  EXPECT_EQ(screen_->txt_HudDescription->text(), "Claim 5 quests to win the milestone reward");

  // More than the target of 5. The bar and its text stop at "5/5", but the surplus has to survive
  // the claim.
  dailyquests::kQuestClaimedTotal.SetInt(7);
  // Writing the preference does not redraw the bar; this call does.
  screen_->ResetTopProgressBar();
  EXPECT_EQ(screen_->txt_TopRewardProgression->text(), "5/5");
  EXPECT_FLOAT_EQ(screen_->img_HUDProgressBar->fillAmount(), 1.0f);
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  ASSERT_TRUE(UiDriver::Tap("DailyQuestMilestoneClaim"));
  Step();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 300) << "paid when claimed, before its popup";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25);
  // Only the 5 that the milestone asked for are taken off.
  EXPECT_EQ(dailyquests::kQuestClaimedTotal.GetInt(), 2) << "7 against 5 leaves 2";
  EXPECT_TRUE(Shown(screen_->go_GrandRewardPopUp.get()));
  EXPECT_EQ(screen_->txt_grandRewardCoin->text(), "300");
  EXPECT_EQ(screen_->txt_TopRewardProgression->text(), "2/8") << "2 toward the next milestone's 8";

  // Claiming and confirming are repeated in a mixed order: a claim with the popup open, its OK
  // twice, and a claim with 2 of 8. None of them may pay.
  screen_->OnHUDClaim();
  ASSERT_TRUE(UiDriver::Tap("DailyQuestMilestoneOk"));
  screen_->OnGrandRewardOkClick();
  screen_->OnHUDClaim();
  EXPECT_FALSE(Shown(screen_->go_GrandRewardPopUp.get()));
  EXPECT_EQ(GameManagerWallet::TC(), coins + 300) << "paid once";
  EXPECT_EQ(dailyquests::kMilestoneClaimedLifeTime.GetInt(), 1);
}

TEST_F(QuestsScreenTest, AMilestoneWithoutCoinsShowsOnlyItsGems) {
  // With one milestone behind the player the second one is current: 8 claims, no coins, 40 gems.
  dailyquests::kMilestoneRepeatCount.SetInt(1);
  dailyquests::kQuestClaimedTotal.SetInt(8);  // the second milestone's target
  Open();
  screen_->OnHUDClaim();
  EXPECT_FALSE(Shown(screen_->grandRewardCoinBox.get()));
  EXPECT_TRUE(Shown(screen_->grandRewardGemBox.get()));
  EXPECT_EQ(screen_->txt_grandRewardGem->text(), "40");
}

TEST_F(QuestsScreenTest, TheDailyTabExplainsAnEmptyList) {
  // Names the first state found in this order. A note left over from an earlier table row is
  // therefore caught when it ranks above the expected one.
  auto shownState = [this]() -> std::string {
    if (Shown(screen_->go_QuestABTesting_Disabled.get())) return "unavailable";
    if (Shown(screen_->go_QuestDisabled.get())) return "off";
    if (Shown(screen_->go_NoInternet.get())) return "offline";
    if (Shown(screen_->go_AllQuestCompleted.get())) return "all claimed";
    if (Shown(screen_->go_QuestUI.get())) return "list";
    return "nothing";
  };
  struct Row {
    bool swrve, eligible, picked, online;
    int claimedToday;
    const char* expected;
  };
  // Rows three and five differ in `picked`: offline matters only while the day's quests have not
  // been picked. Being unavailable or off comes before all the rest, and 3 claimed today is the
  // whole list.
  const Row rows[] = {
      {false, true, true, true, 0, "unavailable"}, {true, false, true, true, 0, "off"},
      {true, true, false, false, 0, "offline"},    {true, true, false, true, 0, "list"},
      {true, true, true, false, 0, "list"},        {true, true, true, true, 3, "all claimed"},
  };
  Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expected);
    Global::isDailyQuestEnabledFromSwrve = r.swrve;
    dailyquests::kQuestIsEligible.SetInt(r.eligible ? 1 : 0);
    dailyquests::kQuestPickedAfterRefresh.SetInt(r.picked ? 1 : 0);
    dailyquests::kQuestClaimedToday.SetInt(r.claimedToday);
    engine::Application::set_internetReachability(r.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    // Draws the open screen again. It is never closed between the rows, so each one also has to
    // clear what the last one showed.
    screen_->EnableQuestUI();
    EXPECT_EQ(shownState(), r.expected);
  }
  EXPECT_FALSE(Shown(screen_->timerParent.get())) << "all claimed: the time left shows on its note instead";
  // Still in the state of the last row, with everything claimed. The time goes to the note, and
  // the usual timer reads as empty.
  screen_->UpdateRefreshTimer("03:12:09");
  EXPECT_EQ(screen_->txt_TimerAllQuestComplete->text(), "03:12:09");
  EXPECT_EQ(UiDriver::TextOf("DailyQuestRefreshTimer"), "");
}

TEST_F(QuestsScreenTest, TheQuestDaysTimeLeftShowsOnTheOpenScreenEachSecond) {
  // The daily side of the quests answers the manager's questions about the screen.
  engine().SetService<contracts::Quests>(std::make_shared<dailyquests::DailyQuestsSide>());
  Open();
  ASSERT_TRUE(Shown(screen_->timerParent.get()));
  // Half a minute past five hours left in the day; the clock may tick once
  // between the two reads.
  manager_->time_QuestResetTimer = manager_->Now().AddSeconds(5 * 3600 + 30);
  // Makes the manager pass the remaining time on now, without waiting for its next second.
  manager_->ResetWaitPass();
  // 5 * 3600 + 30 seconds left read as 05:00:30. Comparing the first six characters leaves the
  // seconds open, and the 30 to spare keep a tick from turning the text into 04:59.
  EXPECT_EQ(UiDriver::TextOf("DailyQuestRefreshTimer").substr(0, 6), "05:00:");
  EXPECT_EQ(screen_->txt_TimerAllQuestComplete->text().substr(0, 6), "05:00:");
}

TEST_F(QuestsScreenTest, TheBackKeyClosesWhatIsOnTopFirst) {
  // The result tells whether the screen used the key. A true here, with nothing open, would keep
  // the key from the map.
  EXPECT_FALSE(screen_->OnBack()) << "nothing open: the key is the map's";
  Open();
  // Meets the first milestone's target of 5, so that the claim on the next line opens its popup.
  // The unclaimed-quest popup then goes on top of it.
  dailyquests::kQuestClaimedTotal.SetInt(5);
  screen_->OnHUDClaim();
  screen_->ShowUnclaimedQuestUI();
  ASSERT_TRUE(Shown(screen_->go_GrandRewardPopUp.get()));

  EXPECT_TRUE(screen_->OnBack());
  EXPECT_FALSE(Shown(screen_->go_UnClaimedQuestUI.get())) << "the unclaimed-quest popup first";
  EXPECT_TRUE(Shown(screen_->go_GrandRewardPopUp.get()));
  EXPECT_TRUE(screen_->OnBack());
  EXPECT_FALSE(Shown(screen_->go_GrandRewardPopUp.get())) << "then the milestone popup, as its OK";
  EXPECT_TRUE(screen_->isUIActive);
  EXPECT_TRUE(screen_->OnBack());
  EXPECT_FALSE(screen_->isUIActive) << "then the screen";
  // All three layers are closed, so the key is free again.
  EXPECT_FALSE(screen_->OnBack());
}

TEST_F(QuestsScreenTest, TheQuestDotShowsACompletedQuestWaitingForItsClaim) {
  screen_->checkForEnablingNotificationBasedOnQuest();
  EXPECT_TRUE(screen_->isQuestNotify);
  EXPECT_TRUE(Shown(screen_->go_NotificationOnQuestButton[0].get()));
  EXPECT_TRUE(Shown(screen_->go_NotificationMain.get()));
  // With quest 2 claimed no quest is waiting: the first was claimed from the start and the third
  // is still open.
  DailyQuestManager::list_DailyQuest[1].m_bIsClaimed = true;
  host_->currentStateID = StateID::PauseMenuState;
  screen_->SetNotificationVisibility(true);
  EXPECT_FALSE(screen_->isQuestNotify) << "on the pause screen only a quest waiting counts";
}

TEST_F(QuestsScreenTest, TheQuestToastShowsWhenAQuestCompletesAndGoesAway) {
  DailyQuestManager::showToastEvent.Invoke(true);
  EXPECT_TRUE(Shown(screen_->toast.get()));
  // 200 frames of a sixtieth make about 3.3 seconds, by which time the toast has to be gone.
  Step(200, 1.0f / 60.0f);
  EXPECT_FALSE(Shown(screen_->toast.get()));
}

TEST_F(QuestsScreenTest, OnTheCityMapAPendingLessonComesFirstThenTheScreenOpensOnItsNextStep) {
  auto lessons = std::make_shared<Lessons>();
  engine().SetService<contracts::Tutorial>(lessons);
  // Makes the general lesson pending again; the fixture had marked it as done.
  Global::set_isDailyQuestGeneralOnBoardingDone(false);
  host_->currentStateID = StateID::CitySelectionState;

  screen_->OnClickShowUIButton();
  EXPECT_FALSE(screen_->isUIActive) << "the first tap starts the lesson instead";
  ASSERT_EQ(lessons->shown.size(), 1u);
  EXPECT_EQ(lessons->shown[0], InGameBoardingIDs::dailyQuestEnable);
  // Set to 1 when the lesson begins. The test with a tutorial that shows nothing expects 0 here.
  EXPECT_EQ(dailyquests::kPartyBusReward.GetInt(), 1);

  screen_->OnClickShowUIButton();
  EXPECT_TRUE(screen_->isUIActive) << "the next tap opens the screen";
  EXPECT_TRUE(Shown(screen_->go_QuestUI.get())) << "the list shows while the lesson plays";
  // 20 frames are a third of a second and 40 are two thirds, so the two checks lie on either side
  // of the half second.
  Step(20, 1.0f / 60.0f);
  EXPECT_EQ(lessons->shown.back(), InGameBoardingIDs::dailyQuestEnable) << "not before half a second";
  Step(20, 1.0f / 60.0f);
  EXPECT_EQ(lessons->shown.back(), InGameBoardingIDs::dailyQuestScroller);

  // The lesson's taps walk its steps to the end.
  for (InGameBoardingIDs next : {InGameBoardingIDs::dailyQuestRewardSection,
                                 InGameBoardingIDs::dailyQuestGrandRewardSection, InGameBoardingIDs::dailyQuestTimer}) {
    EXPECT_TRUE(screen_->OnBoardingClick());
    EXPECT_EQ(lessons->current, next);
  }
  // The tap after the last step ends the lesson: it is saved as done, the playing flag is dropped
  // and the id returns to its default.
  screen_->OnBoardingClick();
  EXPECT_TRUE(Global::isDailyQuestGeneralOnBoardingDone());
  EXPECT_FALSE(lessons->playing);
  EXPECT_EQ(lessons->current, InGameBoardingIDs::defaultID);
}

// A lesson the tutorial cannot show holds nothing: the opener opens the
// screen at the first tap and nothing plays.
TEST_F(QuestsScreenTest, ALessonWithoutItsMessageIsNotStartedAndTheOpenerOpensTheScreen) {
  auto lessons = std::make_shared<Lessons>();
  // The tutorial takes the step but reports that no object for it is shown. The screen has to find
  // this out and withdraw, or the player would wait for a message that never appears.
  lessons->showsMessages = false;
  engine().SetService<contracts::Tutorial>(lessons);
  Global::set_isDailyQuestGeneralOnBoardingDone(false);
  host_->currentStateID = StateID::CitySelectionState;

  EXPECT_FALSE(screen_->ShowOnBoardingForDailyQuest());
  EXPECT_FALSE(lessons->playing) << "a lesson that shows nothing holds the player";
  EXPECT_EQ(dailyquests::kPartyBusReward.GetInt(0), 0) << "the lesson did not begin";
  screen_->OnClickShowUIButton();
  EXPECT_TRUE(screen_->isUIActive) << "the first tap opens the screen";
  EXPECT_FALSE(lessons->playing);
}

TEST_F(QuestsScreenTest, OfflineANewPlayerIsOfferedNoQuestsLessonAndTheCityMapOffersItAfterAWhile) {
  auto lessons = std::make_shared<Lessons>();
  engine().SetService<contracts::Tutorial>(lessons);
  Global::set_isDailyQuestGeneralOnBoardingDone(false);
  host_->currentStateID = StateID::CitySelectionState;
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // Offline the offer is turned down at once, and the false tells the caller that nothing was
  // started.
  EXPECT_FALSE(screen_->ShowOnBoardingForDailyQuest());
  EXPECT_TRUE(lessons->shown.empty());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // 540 frames are 9 seconds, and the 120 below bring it to 11, past the ten that the map waits.
  Step(9 * 60, 1.0f / 60.0f);
  EXPECT_TRUE(lessons->shown.empty()) << "the city map waits ten seconds";
  Step(2 * 60, 1.0f / 60.0f);
  ASSERT_EQ(lessons->shown.size(), 1u);
  EXPECT_EQ(lessons->shown[0], InGameBoardingIDs::dailyQuestEnable);
  // Twenty more seconds would be room for a second offer if the wait began anew.
  Step(20 * 60, 1.0f / 60.0f);
  EXPECT_EQ(lessons->shown.size(), 1u) << "offered once in the scene";
}

// Every word of the screen, its popups, notes and toast, and the milestone
// line the code completes, fits its box in every language the settings offer.
TEST_F(QuestsScreenTest, EveryTextFitsItsBoxInEveryLanguage) {
  // With every text measuring as empty all of them would fit, and the test would pass without
  // having tested anything.
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  Open();
  // More than 260 checks have to have run, so a search that finds hardly any labels fails and does
  // not pass quietly.
  EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(), 20 * 13);
  ASSERT_NE(screen_->txt_HudDescription.get(), nullptr);
  viewtest::ExpectTextFitsInEveryLanguage(*screen_->txt_HudDescription, "questRewardText1", [](std::string text) {
    // Puts a number in for each [N], three characters at a time. The loop ends because "15" never
    // forms a new [N].
    for (size_t at = text.find("[N]"); at != std::string::npos; at = text.find("[N]")) text.replace(at, 3, "15");
    return text;
  });
}

// --- Screenshots ---------------------------------------------------------------------------------------------

struct Shape {
  const char* name;
  int width, height;
};

// Allows half a pixel for rounding on each side. An object without a rectangle counts as off the
// screen.
bool OnTheScreen(const GameObject* go) {
  std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
}
// What a tap at the centre of the object reaches first.
GameObject* FirstTapTarget(const GameObject* go) {
  // Without an event system or a rectangle there is no tap to follow, and null never equals the
  // button that a test expects.
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
  if (!events || !r) return nullptr;
  const auto hits = events->RaycastAll(r->center());
  if (hits.empty()) return nullptr;
  // Climbs from the front hit to the nearest object that handles clicks, so a button's own label
  // does not count as covering it.
  return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
}

class QuestsScreenShot : public QuestsScreenTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    QuestsScreenTest::SetUp();
    // The size changes after the scene has been built, so the layout has to adapt. The frames
    // stepped in Shoot give it time to do so.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
  }
  engine::Image Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
  }
  static bool Inside(const GameObject* go) { return OnTheScreen(go); }
  static GameObject* TapTarget(const GameObject* go) { return FirstTapTarget(go); }
};

TEST_P(QuestsScreenShot, TheDailyTabFitsTheScreenAndItsButtonsAreReachable) {
  // Fills the first milestone, so that its claim button is shown and can be checked with the
  // others.
  dailyquests::kQuestClaimedTotal.SetInt(5);
  Open();
  screen_->UpdateRefreshTimer("17:42:05");
  Shoot("quests_daily_tab");
  for (const char* name : {"QuestTabDaily", "QuestTabAchievements", "QuestTabMissions", "DailyQuestCloseButton",
                           "DailyQuestClaim2", "DailyQuestMilestoneClaim"}) {
    SCOPED_TRACE(name);
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr);
    GameObject* go = button->gameObject();
    EXPECT_TRUE(Inside(go)) << "on the screen";
    // Comparing the object itself also fails when the centre of the button belongs to another
    // button.
    EXPECT_EQ(TapTarget(go), go) << "nothing covers it";
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Inside(Row(i))) << "row " << i + 1;

  screen_->OnHUDClaim();
  Shoot("quests_milestone_popup");
  auto* ok = UiDriver::Find<engine::ui::Button>("DailyQuestMilestoneOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(TapTarget(ok->gameObject()), ok->gameObject()) << "the popup can be left";
  // Closes the milestone popup before the next one opens, so the last picture does not show both.
  screen_->OnGrandRewardOkClick();

  screen_->ShowUnclaimedQuestUI();
  Shoot("quests_unclaimed_popup");
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestsScreenShot,
                         ::testing::Values(Shape{"1280x720", 1280, 720}, Shape{"600x800", 600, 800},
                                           Shape{"700x320", 700, 320}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                           // Turns "1280x720" into "1280by720". A name without an x would make
                           // replace throw, since find then gives npos.
                           std::string n = p.param.name;
                           return n.replace(n.find('x'), 1, "by");
                         });

// The achievements and missions tabs at each shape, in English and in
// Arabic (whose rows read from the right), with the rows the list shows
// whole from its top (a phone's short landscape shows one and most of the
// next, at a readable size, and scrolls).
struct TabShot {
  const char* name;
  int width, height;
  const char* language;
  // Rows that must be wholly visible from the top. The short landscape shape overrides it with 1.
  int rowsShown = 4;
};

class QuestsTabsShot : public QuestsScreenTest, public ::testing::WithParamInterface<TabShot> {
 protected:
  void SetUp() override {
    // Must come before the base's SetUp, which loads the strings and saves the language from this
    // member.
    language_ = Param().language;
    QuestsScreenTest::SetUp();
    engine::Screen::SetSize(Param().width, Param().height);
  }
  const TabShot& Param() const { return GetParam(); }
  static bool Inside(const GameObject* go) { return OnTheScreen(go); }
  static GameObject* TapTarget(const GameObject* go) { return FirstTapTarget(go); }
  engine::Image ShootTab(const std::string& name) {
    Step(3);
    // The language is part of the file name because each shape is shot in both, and one picture
    // would replace the other.
    const std::string path = folder_ + "/" + name + "_" + Param().name + "_" + Param().language + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
  }
  // Every shown row inside the list's view and its claim, when shown, reachable.
  void ExpectRowsReadable(const std::vector<engine::Ref<dailyquests::UIForAchievement>>& rows, int visibleRows,
                          const std::string& rawKeyStem) {
    // The list's first rows, as they stand from its top.
    std::vector<const dailyquests::UIForAchievement*> inOrder;
    // Skips empty slots, such as the one the missions tab keeps for the mission without a row.
    for (const auto& ref : rows)
      if (ref) inOrder.push_back(ref.get());
    // The vector runs by id, while the limit on visible rows counts from the top of the list, so
    // the rows are first put in the order of their places.
    std::sort(inOrder.begin(), inOrder.end(), [](auto* a, auto* b) { return Place(a) < Place(b); });
    int checked = 0;
    for (const dailyquests::UIForAchievement* row : inOrder) {
      if (checked >= visibleRows) break;
      ++checked;
      const dailyquests::AchievementNewUI& ui = row->achievementUI;
      const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(row->gameObject());
      EXPECT_TRUE(Inside(row->gameObject()))
          << "row " << ui.id << " off the screen"
          << (at ? " at " + std::to_string(at->x) + "," + std::to_string(at->y) + " " + std::to_string(at->width) +
                       "x" + std::to_string(at->height)
                 : std::string());
      // rfind with position 0 finds the stem only at the very start of the title. "ach2" would
      // give 0 and fail, while a translated title that merely contains "ach" further on passes.
      EXPECT_EQ(ui.titleText->text().rfind(rawKeyStem, 0), std::string::npos)
          << "row " << ui.id << " shows its raw key " << ui.titleText->text();
      if (Shown(ui.claimButtonObject.get())) {
        EXPECT_EQ(TapTarget(ui.claimButtonObject.get()), ui.claimButtonObject.get())
            << "row " << ui.id << "'s claim is covered";
      }
    }
    // Keeps an empty list from passing simply because the loop had nothing to check.
    EXPECT_GT(checked, 0);
  }
};

TEST_P(QuestsTabsShot, TheAchievementsAndMissionsTabsFitTheScreenInBothLanguages) {
  Open();
  ASSERT_TRUE(UiDriver::Tap("QuestTabAchievements"));
  ShootTab("quests_achievements_tab");
  ExpectRowsReadable(screen_->_achievementsUI, Param().rowsShown, "ach");
  for (const char* name : {"ClaimAllAchievements", "QuestTabDaily", "QuestTabMissions", "DailyQuestCloseButton"}) {
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(Inside(button->gameObject())) << name;
    EXPECT_EQ(TapTarget(button->gameObject()), button->gameObject()) << name << " is covered";
  }
  // The tabs read from the right in Arabic, as the rows do: the daily tab
  // rightmost, each tab's dot on its left corner.
  const auto middle = [](const char* name) {
    // The rectangle is dereferenced without a test. By now two of the tabs have been asserted in
    // the loop above, and the third has been tapped.
    return engine::ui::ScreenRectOf(UiDriver::Find<engine::ui::Button>(name)->gameObject())->center().x;
  };
  const float daily = middle("QuestTabDaily"), achievementsTab = middle("QuestTabAchievements"),
              missionsTab = middle("QuestTabMissions");
  const float dot = engine::ui::ScreenRectOf(screen_->go_AchievementsNotification[0].get())->center().x;
  if (std::string(Param().language) == "Arabic") {
    const auto* title = screen_->_achievementsUI[1]->achievementUI.titleText.get();
    EXPECT_EQ(title->alignment(), engine::ui::TextAnchor::MiddleRight) << "an Arabic row reads from the right";
    EXPECT_GT(daily, achievementsTab);
    EXPECT_GT(achievementsTab, missionsTab);
    // The dot is compared with the middle of its own tab: left of it in Arabic, right of it in
    // English.
    EXPECT_LT(dot, achievementsTab);
  } else {
    EXPECT_LT(daily, achievementsTab);
    EXPECT_LT(achievementsTab, missionsTab);
    EXPECT_GT(dot, achievementsTab);
  }

  ASSERT_TRUE(UiDriver::Tap("QuestTabMissions"));
  ShootTab("quests_missions_tab");
  // Raw mission keys begin with "city" where the achievements' begin with "ach", so the stem
  // differs for this tab.
  ExpectRowsReadable(screen_->_missionsUI, Param().rowsShown, "city");
  auto* all = UiDriver::Find<engine::ui::Button>("ClaimAllMissions");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(TapTarget(all->gameObject()), all->gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, QuestsTabsShot,
    ::testing::Values(TabShot{"1280x720", 1280, 720, "English"}, TabShot{"600x800", 600, 800, "English"},
                      TabShot{"1280x720", 1280, 720, "Arabic"}, TabShot{"600x800", 600, 800, "Arabic"},
                      TabShot{"700x320", 700, 320, "English", 1}, TabShot{"700x320", 700, 320, "Arabic", 1}),
    [](const ::testing::TestParamInfo<TabShot>& p) {
      std::string n = p.param.name;
      // The shape alone would occur twice. With the language added, as in "700by320_Arabic", the
      // six names are distinct, which GoogleTest requires.
      return n.replace(n.find('x'), 1, "by") + "_" + p.param.language;
    });

}  // namespace
}  // namespace dailyquestsscene
