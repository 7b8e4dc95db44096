// The achievements screen with the objects its scene builder makes: the
// entry always opens the achievements tab, claimable rows first and claimed
// rows last, the "!" badges, a claim from a row, the missions tab over a
// recording mission system, the quest rows, and the way back to the opener.

#include <gtest/gtest.h>

#include "AchievementsTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "scenes/achievements/AchievementsView.h"

namespace achievementstest {
namespace {

// Fixture with a menu host and the achievements screen built on it. `host` and `screen` point into
// the current scene, so a test that loads another scene has to set them again.
class ScreenTest : public AchievementsTest {
 protected:
  void SetUp() override {
    AchievementsTest::SetUp();
    // The two star-count achievements get targets of their own, 250 and 30, which one test uses to
    // have the same stars pass one target and fall short of the other.
    Install({{ID::Complete250LevelsWith3Stars, 250}, {ID::CompleteAllLevelsInAsianStreetWith3Stars, 30}});
    GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    screen = achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kStreetSortingOrder);
    host->states = {engine::Ref<MenuState>(screen)};
    // Lets the new objects go through a frame before a test uses them.
    Step();
  }
  using GameObject = engine::GameObject;
  // Does what the menu host does on a change of state: the state to go back to must be set before
  // OnEnter, since the screen acts on where it was opened from.
  void Enter(StateID from = StateID::LevelSelectionState) {
    screen->backID = from;
    host->currentStateID = StateID::AchievementState;
    screen->OnEnter();
  }
  // The row slot at position `i` from the top.
  GameObject* SlotAt(GameObject* grid, int i) { return grid->transform()->GetChild(i)->gameObject(); }
  // A missing object counts as hidden. Only the object's own switch is read, so a row inside a
  // hidden tab can still count as shown.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

  MenuSystem* host = nullptr;
  achievements::AchievementsState* screen = nullptr;
};

// Two rows are claimable, two are claimed and the rest are locked, which gives every group the
// ordering has to separate.
TEST_F(ScreenTest, EnteringOpensTheAchievementsTabWithClaimableRowsFirstAndClaimedRowsLast) {
  Record(ID::complete15LevelsInARowWithoutBurningDish).isUnlocked = true;  // 3
  Record(ID::complete30LevelsInARowWithoutBurningDish).isUnlocked = true;  // 7
  Record(ID::serveACustomers).isUnlocked = true;                           // 0, claimed
  Record(ID::serveACustomers).isClaimed = true;
  Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).isUnlocked = true;  // 1, claimed
  Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).isClaimed = true;
  // Leaves the screen on the missions tab, so that the expected tab 1 can only come from entering.
  screen->selectedTab = 2;
  Enter();
  EXPECT_EQ(screen->selectedTab, 1);
  EXPECT_EQ(Global::newScreenTab.value_or(""), "AchievementsTab");
  EXPECT_TRUE(Shown(screen->categories[1]));
  EXPECT_FALSE(Shown(screen->categories[2]));
  EXPECT_EQ(recorder->Event(contracts::AnalyticsEventName::missions_and_achievements_shown), 1);

  GameObject* grid = screen->achievementGrid.get();
  // Among the claimable rows the later one comes first, 7 before 3, while the claimed rows at the
  // end keep their order, 0 before 1.
  EXPECT_EQ(SlotAt(grid, 0), screen->achievementUI[7].achievementUIObject.get());
  EXPECT_EQ(SlotAt(grid, 1), screen->achievementUI[3].achievementUIObject.get());
  const int n = grid->transform()->childCount();
  EXPECT_EQ(SlotAt(grid, n - 2), screen->achievementUI[0].achievementUIObject.get());
  EXPECT_EQ(SlotAt(grid, n - 1), screen->achievementUI[1].achievementUIObject.get());
  EXPECT_TRUE(Shown(screen->achievementUI[7].claimButtonObject));
  EXPECT_FALSE(Shown(screen->achievementUI[0].claimButtonObject));
  EXPECT_TRUE(Shown(screen->achievementUI[0].tickObject));
  // Row 5 is still locked, so it has no claim button either; what sets a claimed row apart is its
  // tick.
  EXPECT_FALSE(Shown(screen->achievementUI[5].claimButtonObject));
  EXPECT_EQ(screen->achievementUI[0].statusText->text(), "Completed");
  // Two rows can be claimed but the value is 1: it says that there is something to claim and does
  // not count it.
  EXPECT_EQ(screen->achievementClaimIndicator, 1);
  EXPECT_TRUE(Shown(screen->claimIndicators[0]));
}

TEST_F(ScreenTest, AClaimFromARowPaysOnceAndMovesTheRowToTheEnd) {
  Record(ID::serve75CupsOfCoffee).isUnlocked = true;
  Record(ID::serve75CupsOfCoffee).currentProgress = 10;
  // The wallet starts at 0, so the balance after the claims is exactly what was paid.
  GameManagerWallet::set_TC(0);
  Enter();
  EXPECT_EQ(screen->achievementUI[5].currentProgressText->text(), "10/10");
  screen->OnClickClaimAchievement(5);
  // The second click comes after the row was paid. The balance of 105 must hold a single payment.
  screen->OnClickClaimAchievement(5);
  EXPECT_EQ(GameManagerWallet::TC(), 105);
  EXPECT_FALSE(Shown(screen->achievementUI[5].claimButtonObject));
  GameObject* grid = screen->achievementGrid.get();
  EXPECT_EQ(SlotAt(grid, grid->transform()->childCount() - 1), screen->achievementUI[5].achievementUIObject.get());
  // This row was the only one to claim, so the claim has to clear the badge without the screen
  // being entered again.
  EXPECT_EQ(screen->achievementClaimIndicator, 0);
  EXPECT_FALSE(Shown(screen->claimIndicators[0]));
}

TEST_F(ScreenTest, TheLessonsSwitchOffStopsTheButtonInsideEachClaimButtonAndLeavesTheClaimButtonItself) {
  // A claim button with a button inside it (as a lesson's art has), one
  // whose child has none, and the screen's own claim buttons.
  GameObject* inner = GameObject::Create("InnerButton");
  inner->transform()->SetParent(screen->achievementUI[0].claimButtonObject->transform());
  // Both added objects become the first child of their claim button, one with a button on it and
  // one without, so the switch-off meets both kinds in the same place.
  inner->transform()->SetAsFirstSibling();
  auto* innerButton = inner->AddComponent<engine::ui::Button>();
  GameObject* plain = GameObject::Create("Glow");
  plain->transform()->SetParent(screen->achievementUI[1].claimButtonObject->transform());
  plain->transform()->SetAsFirstSibling();
  Enter();
  contracts::Get<contracts::Achievements>().SwitchOffClaimButtons();
  EXPECT_FALSE(innerButton->enabled());
  // The rows stand for three situations: a button inside the claim button, a child without a
  // button, and the claim button as the scene builder made it.
  for (int row : {0, 1, 2})
    EXPECT_TRUE(screen->achievementUI[static_cast<size_t>(row)]
                    .claimButtonObject->GetComponent<engine::ui::Button>()
                    ->enabled())
        << "row " << row;
}

// Entering the screen is enough to bring these records up to date from the stars table. No check
// is called here.
TEST_F(ScreenTest, TheStarCountAchievementsShowTheStarsTableCappedAtTheirTargets) {
  Global::levelAllStars[5] = {"x"};
  // Street 5 begins at slot 200 of the flat stars table. Its 35 levels are capped to 30/30 for the
  // street and count in full, 35/250, for the overall achievement.
  for (int k = 0; k < 35; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(200 + k)] = 3;
  Enter();
  EXPECT_EQ(screen->achievementUI[55].currentProgressText->text(), "30/30");
  // The capped value is stored in the record as well and is not only shown in the text.
  EXPECT_EQ(Record(ID::CompleteAllLevelsInAsianStreetWith3Stars).currentProgress, 30);
  EXPECT_FLOAT_EQ(screen->achievementUI[55].achievementProgressBar->fillAmount(), 1.0f);
  EXPECT_EQ(screen->achievementUI[56].currentProgressText->text(), "35/250");
}

TEST_F(ScreenTest, TheMissionsTabListsTheStreetsMissionsFromTheMissionSystem) {
  Global::cityID = 0;
  // The assignment makes twelve copies of one entry, so the loop after it has to give each its own
  // id. Claims are recorded by that id.
  recorder->missions.assign(12, contracts::MissionEntry{0, "", "", 1, 5, 150, 20, false, false});
  for (int i = 0; i < 12; ++i) recorder->missions[static_cast<size_t>(i)].missionId = i;
  // Mission 3 is the only one open for a claim, since 0 and 1 are replaced by entries that are
  // already claimed. Everything expected of the badges hangs on it.
  recorder->missions[3].isUnlocked = true;
  recorder->missions[0] = {0, "", "", 5, 5, 150, 20, true, true};
  recorder->missions[1] = {1, "", "", 5, 5, 150, 20, true, true};
  Enter();
  screen->OnClickAchievementCategoryType(2);
  EXPECT_EQ(Global::newScreenTab.value_or(""), "MissionsTab");
  EXPECT_TRUE(Shown(screen->categories[2]));
  std::vector<achievements::MissionsUIItems>& rows = screen->missionUI[0].missionUIItems;
  GameObject* grid = screen->missionGrid.get();
  // The claimable mission moves to the top of the grid, but its row keeps index 3, so rows are
  // looked up by index and positions by the grid.
  EXPECT_EQ(SlotAt(grid, 0), rows[3].missionUIObject.get());
  int shown = 0;
  for (auto& row : rows) shown += Shown(row.missionUIObject) ? 1 : 0;
  // The rows beyond the twelve missions of the street must stay hidden.
  EXPECT_EQ(shown, 12);
  // The street's text table names its missions.
  EXPECT_EQ(rows[4].titleText->text(), Localization::Get("city1mission5"));
  EXPECT_EQ(rows[4].currentProgressText->text(), "1/5");
  EXPECT_TRUE(Shown(screen->claimIndicators[1]));
  EXPECT_TRUE(Shown(screen->claimIndicators[2]));
  EXPECT_NE(screen->missionClaimIndicator, 0);

  // A click on a claimed mission must not reach the mission system, which is why the recorded
  // claims hold only 3.
  screen->OnClickClaimMission(0);  // claimed already
  screen->OnClickClaimMission(3);
  EXPECT_EQ(recorder->claimedMissions, std::vector<int>{3});
  // The only open mission has been claimed, so the badge of the missions tab goes out.
  EXPECT_FALSE(Shown(screen->claimIndicators[1]));
}

// The main menu's scene holds the city map and the level maps: opened from a
// street's level map the tab lists that street's missions as a street's scene
// does; opened from the city map, with no street, the tab stays covered.
TEST_F(ScreenTest, InTheMainMenuSceneTheMissionsTabListsTheStreetOnlyFromItsLevelMap) {
  // The builder runs on every load of the scene and points `host` and `screen` at the new objects.
  // Pointers taken from an earlier scene must not be used after a load.
  engine::SceneManager::RegisterScene("MainMenu", [this] {
    GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    screen = achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kMenuSortingOrder);
    host->states = {engine::Ref<MenuState>(screen)};
  });
  Global::cityID = 0;
  recorder->missions.assign(3, contracts::MissionEntry{0, "Serve pasta", "Serve 5 red pastas", 1, 5, 150, 20});
  const struct {
    StateID from;
    bool listed;
  } cases[] = {{StateID::LevelSelectionState, true}, {StateID::CitySelectionState, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    // The scene is loaded anew for each case, so rows filled for the level map cannot still be
    // there when the screen is opened from the city map.
    engine::SceneManager::LoadScene("MainMenu");
    Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    Enter(c.from);
    screen->OnClickAchievementCategoryType(2);
    // The cover is the opposite of the list: it is shown exactly when there is no street to list
    // missions for.
    EXPECT_EQ(Shown(screen->missionHideObject), !c.listed);
    std::vector<achievements::MissionsUIItems>& rows = screen->missionUI[0].missionUIItems;
    EXPECT_EQ(Shown(rows[0].missionUIObject), c.listed);
    // The text key counts streets and missions from 1, so street 0 and row 0 give city1mission1.
    // The name comes from the text table and not from the entry's own title.
    EXPECT_EQ(rows[0].titleText->text(), c.listed ? Localization::Get("city1mission1") : "");
  }
}

// A screen host is built with the festival truck's scene as with a street's:
// the truck's level then reads the truck's street; a scene the player comes
// back to from the festival goes back to the street the player came from.
TEST_F(ScreenTest, AScreenHostBuiltWithAFestivalSceneKeepsTheFestivalStreet) {
  // Both scenes get the same builder, so nothing but the scene's name can account for the
  // different streets at the end.
  for (const char* name : {"RVF1", "MainMenu"}) {
    engine::SceneManager::RegisterScene(name, [this] {
      GameObject* hostObject = engine::GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      screen = achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kMenuSortingOrder);
      host->states = {engine::Ref<MenuState>(screen)};
    });
  }
  const struct {
    const char* scene;
    int street;
  } cases[] = {{"RVF1", 24}, {"MainMenu", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // 5 is the street the player came from and 24 the festival's. Both must be set before the
    // load, because the street is settled while the scene's host is built. The festival scene
    // keeps 24, the menu goes back to 5.
    Global::set_TempCityID(5);
    Global::cityID = 24;
    engine::SceneManager::LoadScene(c.scene);
    Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
    EXPECT_EQ(Global::cityID, c.street);
  }
}

TEST_F(ScreenTest, TheQuestsTabShowsTheRunningQuestsAndTheirClaims) {
  Global::set_shouldActivateQuestForPlayer(true);
  recorder->started = true;
  // The first quest is complete at 5 of 5 and pays 9 gems and no coins; the other two are
  // unfinished, so their rows offer no claim.
  recorder->running = {{16, "Serve 5", "Serve five customers", 5, 5, 0, 9, true, true, false},
                       {1, "Win 2", "", 1, 2, 100, 0, false, false, false},
                       {12, "Cook 3", "", 0, 3, 50, 0, false, false, false}};
  GameManagerWallet::set_TG(0);
  Enter();
  screen->OnClickAchievementCategoryType(0);
  EXPECT_EQ(Global::newScreenTab.value_or(""), "QuestsTab");
  EXPECT_EQ(screen->questUI[0].titleText->text(), "Serve 5");
  EXPECT_TRUE(Shown(screen->questUI[0].claimButtonObject));
  EXPECT_TRUE(Shown(screen->questUI[0].gemsObject));
  EXPECT_FALSE(Shown(screen->questUI[1].claimButtonObject));
  // The argument is the row and not the quest's id, which is 16 here. The second click must not
  // pay the 9 gems again.
  screen->OnClickClaimQuest(0);
  screen->OnClickClaimQuest(0);
  EXPECT_EQ(GameManagerWallet::TG(), 9);
  EXPECT_FALSE(Shown(screen->questUI[0].claimButtonObject));
}

// At the period's end the countdown asks the quests' one end path once,
// with the gift box bar's state, and the quest rows stop offering claims.
TEST_F(ScreenTest, ThePeriodEndIsTheQuestsOwnAndAskedOnce) {
  // The period is driven by setting the server time by hand, 23 and then 24 hours after the start,
  // so the test does not depend on the real clock.
  Global::set_shouldActivateQuestForPlayer(true);
  recorder->started = true;
  const engine::DateTime start(2026, 3, 1, 10, 0, 0);
  recorder->start = start.ToString();
  Global::serverTimeForQuest = recorder->start;
  recorder->cyclePayout = {500, 2, true};
  recorder->running = {{16, "Serve 5", "", 5, 5, 0, 9, true, true, false}};
  Enter();
  contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(start.AddHours(23));
  // True keeps the countdown running, and false, at 24 hours, ends it.
  EXPECT_TRUE(screen->CountdownStep(false));
  EXPECT_TRUE(recorder->cycleEnds.empty()) << "an hour left";
  // The bar is filled before the end so that the recorded value of true can be traced to it. The
  // step then empties the bar.
  screen->giftBoxFillAmount->set_fillAmount(1.0f);
  contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(start.AddHours(24));
  EXPECT_FALSE(screen->CountdownStep(false));
  // Comparing the whole list checks two things at once: the end was asked for once, and it was
  // given the full bar.
  EXPECT_EQ(recorder->cycleEnds, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(screen->giftBoxFillAmount->fillAmount(), 0.0f) << "the opened gift box's bar starts again";
  EXPECT_FALSE(Shown(screen->questUI[0].claimButtonObject));

  // Online the screen lets the quests give an offline cycle its start.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // The number of set-ups so far depends on the steps before, so it is compared as a difference:
  // unchanged offline, one more online.
  const int before = recorder->setUps;
  screen->AssignServerTime();
  EXPECT_EQ(recorder->setUps, before);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  screen->AssignServerTime();
  EXPECT_EQ(recorder->setUps, before + 1);
}

// Opened from a running level the screen sets the time scale to 0, and closing has to bring it
// back to 1, or the level would stay frozen.
TEST_F(ScreenTest, OpenedFromTheLevelTheGameStopsUntilTheScreenIsLeft) {
  Global::set_isSfxOn(true);
  Enter(StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Global::invokedFromState, "GamePlayScreen");
  screen->OnClickCloseButton();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Opened from the result screen, the same entry records a different opener.
  Enter(StateID::LevelResultState);
  EXPECT_EQ(Global::invokedFromState, "GameOverScreen");
}

}  // namespace
}  // namespace achievementstest
