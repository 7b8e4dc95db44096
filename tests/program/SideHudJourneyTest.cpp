// The menu HUD's experience popup and side columns, the city map's small
// buttons, its daily-quest query, its push-permission check and its cloud
// records, as the running program builds them and a player meets them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "autoplay/Journey.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "platform/android/AndroidPlatform.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/sidehud/HUDScrollContent.h"
#include "ui/sidehud/XpInfoHandler.h"

namespace sidehudjourney {
namespace {

using programtest::Screen;
using programtest::Shown;

// Shown, and the first thing a tap at its place reaches (nothing covers it).
bool Reachable(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  // An object that is absent or inactive counts as unreachable, and so does every object while
  // MenuSystem::isBackDisabled is set. A polling caller such as RunUntil then just tries again on
  // a later frame.
  if (!go || !go->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  // The walk climbs from the tapped object through its parents, so a name also counts when
  // something inside it takes the tap. Asking for "Canvas_XpInfo(Clone)" therefore holds as soon
  // as any tappable part of that popup is on top.
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
      if (at->gameObject() == go) return true;
  return false;
}

// Every test here reaches the map through EnterTheCityMap, which loads the first scene. State that
// must be in place on entry, such as the portrait screen size or the push-permission flags, has to
// be set before that call. Engine time moves only when a test steps engine_, so the wait lengths
// below are game seconds, not wall-clock ones.
class SideHudJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  SideHudJourneyTest() : ProgramInProcessTest("side-hud-journey", "SideHudJourneyPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }

  // Steps frame by frame until the condition holds or the time runs out; 3 seconds are about 90
  // frames. The condition is read before each step, so one that already holds costs no frame. The
  // names in onTheWay are buttons to press whenever they can be reached, in whatever order the
  // program shows them; one that never appears is skipped.
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Reachable(name)) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    // The loop reads the condition before it steps, so only this last read sees what the final
    // frame changed.
    return done();
  }
  // Returns a bool so that the caller can stop with ASSERT_TRUE; GoogleTest's fatal assertions
  // work only in functions that return void.
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    // The screen's id alone would end the wait too early: while isBackDisabled is still set,
    // Reachable answers false for every button.
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    const bool reached = RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
    // This records the failure without leaving the function. The message carries the number of the
    // screen it stuck on, which the caller's own assertion would not show.
    if (!reached) ADD_FAILURE() << "stuck on screen " << static_cast<int>(Screen());
    // The map's delayed entry steps.
    engine_.StepSeconds(4.0f, kFrame);
    // The Zuze introduction opens over the map on a player's first visit;
    // the player reads it and takes its OK.
    if (programtest::Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      engine_.StepSeconds(1.0f, kFrame);
    }
    return reached;
  }
  // A back-key press on the map; true when the map took it.
  static bool PressBack() {
    // Calls the map's handler directly instead of feeding a key, and reads the answer from the
    // map's back flag. The flag is cleared first so that an older press cannot count, and again
    // afterwards so that this press does not linger in the map's state. The map must exist, so
    // call it only once EnterTheCityMap has succeeded.
    CitySelectionState* map = CitySelectionState::instance();
    map->back = false;
    map->OnBack();
    const bool taken = map->back;
    map->back = false;
    return taken;
  }

  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(SideHudJourneyTest, TheExperienceBarOpensItsPopupOnceMadeAndTheBackKeyClosesItFirst) {
  ASSERT_TRUE(EnterTheCityMap());
  XpInfoHandler* handler = XpInfoHandler::Instance();
  ASSERT_NE(handler, nullptr) << "the menu scene's handler";
  // This has to come before the first tap on the bar, since that tap is what makes the popup.
  EXPECT_FALSE(handler->infoPopup) << "made on first use only";
  ASSERT_TRUE(Reachable("XPBar")) << "the experience bar takes the tap";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("XPBar"));
  engine_.Step(kFrame);
  ASSERT_TRUE(handler->infoPopup);
  // The plain pointer is kept to compare identities later: the second opening must show this same
  // object, not a new copy.
  engine::GameObject* popup = handler->infoPopup.get();
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_TRUE(handler->IsInfoPopupOpened());
  EXPECT_TRUE(Reachable("Canvas_XpInfo(Clone)")) << "over the map and the HUD";
  EXPECT_FALSE(Reachable("XPBar")) << "the popup's dimmer takes the taps behind it";

  EXPECT_TRUE(PressBack()) << "the back key closes the popup and is consumed";
  // No frame is stepped after the key press, so the popup has to be hidden within OnBack itself.
  EXPECT_FALSE(popup->activeInHierarchy());
  EXPECT_FALSE(CitySelectionState::instance()->pressAgainToExit->activeSelf()) << "no exit notice armed";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("XPBar"));
  engine_.Step(kFrame);
  EXPECT_EQ(handler->infoPopup.get(), popup) << "reused";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Canvas_XpInfo(Clone)/Panel/OkButton"));
  engine_.Step(kFrame);
  EXPECT_FALSE(popup->activeInHierarchy()) << "its own button closes it";
  EXPECT_FALSE(handler->IsInfoPopupOpened());
  // This press comes last because nothing is left to take it before the map's exit notice; earlier
  // it would disturb the check that no notice is armed.
  EXPECT_FALSE(PressBack()) << "closed: the key goes on to the map's exit notice";
}

TEST_F(SideHudJourneyTest, TheSideColumnsOrderTheirIconsAndTheDailyQuestIconShowsOnTheMapUncovered) {
  // A player past level 1 has the daily-quest icon.
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(Global::canEnableDailyQuestIcon());
  // Filled in the loop's order, so index 0 is the left column and index 1 the right. A missing
  // column ends the test before anything indexes the list.
  std::vector<HUDScrollContent*> columns;
  for (const char* name : {"LeftHUD", "RightHUD"}) {
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* column = go->GetComponent<HUDScrollContent>();
    ASSERT_NE(column, nullptr) << name;
    ASSERT_TRUE(column->HUDItemData) << name << " has its order asset";
    columns.push_back(column);
  }
  EXPECT_EQ(columns[0]->contentSide, HUDContentSide::Left);
  EXPECT_EQ(columns[1]->contentSide, HUDContentSide::Right);
  EXPECT_EQ(columns[0]->maxItemCapacityLeft, 3) << "read from its window: three icons and the room between them";
  EXPECT_EQ(columns[1]->maxItemCapacityRight, 1) << "read from its window";
  // The quests' icon, then the friend referral's, hidden with the referral
  // off, the daily challenge's, hidden with the challenge off, the
  // campaign's, hidden with no campaign delivered, then the community's,
  // which its record (off here) keeps hidden.
  ASSERT_EQ(columns[1]->HUDItemList.size(), 5u);
  // Hidden icons keep their place in HUDItemList, so these indexes follow the order asset and not
  // what is on the screen. An icon added to the asset shifts the entries after it and changes the
  // count above.
  EXPECT_EQ(columns[1]->HUDItemList[0]->HUDId, HUDItems::DailyQuest);
  EXPECT_EQ(columns[1]->HUDItemList[1]->HUDId, HUDItems::FriendRefer);
  EXPECT_FALSE(columns[1]->HUDItemList[1]->gameObject()->activeSelf()) << "shown with the referral off";
  EXPECT_EQ(columns[1]->HUDItemList[2]->HUDId, HUDItems::DailyChallenge);
  EXPECT_FALSE(columns[1]->HUDItemList[2]->gameObject()->activeSelf()) << "shown with the challenge off";
  EXPECT_EQ(columns[1]->HUDItemList[3]->HUDId, HUDItems::Kinoa);
  EXPECT_FALSE(columns[1]->HUDItemList[3]->gameObject()->activeSelf()) << "shown with no campaign";
  EXPECT_EQ(columns[1]->HUDItemList[4]->HUDId, HUDItems::Community);
  EXPECT_FALSE(columns[1]->HUDItemList[4]->gameObject()->activeSelf()) << "shown with the community record off";
  EXPECT_TRUE(Reachable("DailyQuestIcon")) << "shown on the city map, nothing over it";
  for (HUDScrollContent* column : columns) {
    // Only shown icons count against the capacity. The right column lists five, four of them
    // hidden, so one icon meets a capacity of one and no arrows are needed.
    EXPECT_FALSE(column->canShowArrows) << "no more icons than fit";
    EXPECT_FALSE(column->upArrowBtn->activeSelf());
    EXPECT_FALSE(column->downArrowBtn->activeSelf());
  }

  // The quest lessons lift the right column's icon over their overlay.
  columns[1]->dailyQuestAddCanvas();
  engine_.Step(kFrame);
  EXPECT_NE(columns[1]->HUDItemList[0]->GetComponent<engine::ui::Canvas>(), nullptr);
  columns[1]->dailyQuestRemoveCanvas();
  engine_.Step(kFrame);
  EXPECT_EQ(columns[1]->HUDItemList[0]->GetComponent<engine::ui::Canvas>(), nullptr);
}

// With TARVELLO_SHOTS_DIR set, the screens are also written there as PNG files.
void ShootSideHud(const std::string& name) {
  const char* folder = std::getenv("TARVELLO_SHOTS_DIR");
  // The null test must come first, since getenv returns null for an unset variable. Unset and
  // empty both mean that no picture is written.
  if (folder && *folder) engine::Screenshot::Capture(std::string(folder) + "/" + name + ".png");
}

TEST_F(SideHudJourneyTest, OnAWideAndATallScreenTheHudsPartsAndTheMapsButtonsAreUncovered) {
  ASSERT_TRUE(EnterTheCityMap());
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{1280, 720}, Case{600, 800}}) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    engine::Screen::SetSize(c.width, c.height);
    // About 15 frames for the map already on show to settle at the new size before its buttons are
    // tried.
    engine_.StepSeconds(0.5f, kFrame);
    for (const char* name :
         {"XPBar", "DailyQuestIcon", "MapSettingsButton", "MapAchievementsButton", "MapCareerButton", "GpsLoginButton"})
      EXPECT_TRUE(Reachable(name)) << name;
    ShootSideHud("citymap-" + size);
    ASSERT_TRUE(engine::ui::UiDriver::Tap("XPBar"));
    engine_.Step(kFrame);
    for (const char* name : {"Canvas_XpInfo(Clone)/Panel/OkButton", "Canvas_XpInfo(Clone)/Panel/CloseButton"})
      EXPECT_TRUE(Reachable(name)) << name;
    ShootSideHud("xpinfo-" + size);
    // The popup must be closed before the next size: left open, its dimmer would cover the
    // experience bar and the map's buttons.
    ASSERT_TRUE(engine::ui::UiDriver::Tap("Canvas_XpInfo(Clone)/Panel/CloseButton"));
    engine_.Step(kFrame);
    EXPECT_FALSE(Shown("Canvas_XpInfo(Clone)"));
  }
  engine::Screen::SetSize(1280, 720);
}

// The game started at a phone's portrait size, the map laid out tall from
// its first frame (not resized to it): the quests' clipboard stands under the
// stacked counters, on the screen and uncovered, with the map's other buttons.
TEST_F(SideHudJourneyTest, StartedAtAPortraitSizeTheMapShowsTheQuestsClipboardAndItsButtons) {
  engine::Screen::SetSize(600, 800);
  ASSERT_TRUE(EnterTheCityMap());
  for (const char* name :
       {"XPBar", "DailyQuestIcon", "MapSettingsButton", "MapAchievementsButton", "MapCareerButton", "GpsLoginButton"})
    EXPECT_TRUE(Reachable(name)) << name;
  engine::GameObject* clipboard = engine::GameObject::Find("DailyQuestIcon");
  ASSERT_NE(clipboard, nullptr);
  const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(clipboard);
  ASSERT_TRUE(at);
  // The limits repeat the size set at the start of this test, so change them together. Touching an
  // edge of the window is allowed.
  EXPECT_TRUE(at->xMin() >= 0 && at->yMin() >= 0 && at->xMax() <= 600 && at->yMax() <= 800)
      << "the clipboard lies partly off the window";
  // The word "started" keeps this picture from overwriting citymap-600x800, which the resizing
  // test writes to the same folder.
  ShootSideHud("citymap-started-600x800");
  engine::Screen::SetSize(1280, 720);
}

TEST_F(SideHudJourneyTest, TheMapsButtonsOpenTheirScreensAndComeBack) {
  ASSERT_TRUE(EnterTheCityMap());
  struct Case {
    const char* button;
    StateID opens;
  };
  const Case cases[] = {
      {"MapAchievementsButton", StateID::AchievementState},
      {"MapCareerButton", StateID::CareerState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Reachable(c.button));
    ASSERT_TRUE(engine::ui::UiDriver::Tap(c.button));
    ASSERT_TRUE(RunUntil([&] { return Screen() == c.opens; }, 3));
    // These two are screens of their own, so the key goes through the menu system. The settings
    // further down open over the map, which stays the current screen, so there PressBack asks the
    // map itself.
    MenuSystem::instance()->onBackClicked();
    ASSERT_TRUE(RunUntil([] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 5))
        << "the back key returns to the map";
  }

  SettingScript* settings = MenuSystem::instance()->gameObject()->GetComponent<SettingScript>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(Reachable("MapSettingsButton"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MapSettingsButton"));
  engine_.Step(kFrame);
  EXPECT_TRUE(settings->enabled()) << "the settings screen opens over the map";
  EXPECT_TRUE(PressBack()) << "and the back key closes it";
  // PressBack only shows that the map took the key; the settings get a second of frames to finish
  // closing before they are checked.
  engine_.StepSeconds(1.0f, kFrame);
  EXPECT_FALSE(settings->enabled());

  // Signed out, the game services' place offers the sign-in.
  EXPECT_TRUE(Shown("GpsLoginButton"));
  EXPECT_FALSE(Shown("GpsAchievementsButton"));
}

TEST_F(SideHudJourneyTest, TheDailyQuestPanelWaitsForAClearMap) {
  ASSERT_TRUE(EnterTheCityMap());
  contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();
  // Read the answer as "the map is clear", in spite of the method's name: it is true with nothing
  // open, and false while the stat screen or a popup is up.
  EXPECT_TRUE(live.isAnyPopUpActiveForDailyQuest()) << "nothing open on the map";
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City1"));
  ASSERT_TRUE(RunUntil([map] { return map->stats.statScreen->activeInHierarchy(); }, 3));
  EXPECT_FALSE(live.isAnyPopUpActiveForDailyQuest()) << "the stat screen is open";
  map->OnClickHideStatButton();
  engine_.Step(kFrame);
  EXPECT_TRUE(live.isAnyPopUpActiveForDailyQuest());
  Global::cityID = 24;
  EXPECT_TRUE(live.isAnyPopUpActiveForDailyQuest()) << "always on the festival street";
  // The street's number is static state, so 24 must not stay behind for whatever runs next.
  Global::cityID = 0;
}

TEST_F(SideHudJourneyTest, EnteringTheMapRunsTheRequestedPushPermissionCheck) {
  // A phone where the player has not answered the platform's question yet.
  auto phone = std::make_shared<platform::ScriptedAndroidPlatform>();
  phone->permission = platform::NotificationPermissionStatus::NotRequested;
  // The scripted phone has to be installed before the map is entered, because the entry runs the
  // check that asks the platform for its permission status.
  engine_.SetService<platform::AndroidPlatform>(phone);
  // A one-time request: entering the map takes it and clears the flag, which is checked below.
  PNPermissionManager::checkForPnPermission = true;
  PopUpManager::set_IsPushPermisssionEnabledForUser(false);
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_NE(PNPermissionManager::Instance(), nullptr) << "the menu scene's one permission manager";
  EXPECT_FALSE(PNPermissionManager::checkForPnPermission) << "the request was taken";
  // The question waits its turn in the popup queue, hence up to 20 seconds, about 600 frames.
  ASSERT_TRUE(RunUntil([] { return Shown("PnPermissionPopup"); }, 20)) << "the queue's turn opens the question";
  EXPECT_TRUE(Reachable("PnPermissionPopup")) << "over the map";
  EXPECT_FALSE(contracts::Get<contracts::CityMapLive>().isAnyPopUpActiveForDailyQuest())
      << "the daily quests wait while it is open";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PnPermissionPopup/Panel/LaterButton"));
  engine_.Step(kFrame);
  EXPECT_FALSE(Shown("PnPermissionPopup"));
  EXPECT_TRUE(PNPermissionManager::IsPnPermissionLaterSelected());
}

TEST_F(SideHudJourneyTest, TheMapsRecordsGoToTheCloudSaveAndComeBackFromARestore) {
  // Cleared first, so that the true value read after the restore can only have come from the
  // restored copy.
  Global::set_IsSpaceStreetAllLevelsCompleted(false);
  ASSERT_TRUE(EnterTheCityMap());
  CloudDataManager* cloud = CloudDataManager::Instance();
  ASSERT_NE(cloud, nullptr) << "the program's cloud save";
  // A copy restored from the cloud: the space street's reward taken and
  // street 2's completion popup seen. The apply restores the map's records.
  ASSERT_TRUE(cloud->WriteAllCloudDataToLocal(R"({"SPACE_STREET_DATA":[{"is30GemRewardRecieved":true}],)"
                                              R"("REGEN_POPUP_DATA":[{"isRegenPopUpSeen":[false,false,true]}]})"));
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[2]);
  // Applying the copy must already have used up both entries; one still waiting here could be
  // applied again over newer progress.
  EXPECT_TRUE(cloud->TakeRestoredDocumentEntries({"SPACE_STREET_DATA", "REGEN_POPUP_DATA"}).empty())
      << "nothing is left to restore a second time";

  // The early unlock starts: its start goes to the cloud with the map's records.
  Global::set_earlyUnlockOffer(true);
  CitySelectionState::set_EarlyUnlockStartDate("");
  Global::citiesUnlocked[citymap::kEarlyUnlockStreet] = false;
  PlayerExperience::set_PL(Global::unlockCityExperienceLevel[3]);
  // Emptied after the restore and the setters above, so that what the document holds below was
  // written by the early unlock's start.
  CloudDataManager::dataToSave.clear();
  CitySelectionState::instance()->CheckEarlyUnlockCondition(false);
  engine_.Step(kFrame);
  const std::string& document = CloudDataManager::dataToSave;
  ASSERT_FALSE(CitySelectionState::EarlyUnlockStartDate().empty());
  // The expected text is built from the date the game stored, so the test does not depend on the
  // clock. It matches the compact form exactly, without spaces.
  EXPECT_NE(document.find(R"("EARLY_UNLOCK_DATA":[{"earlyUnlockStartTime":")" +
                          CitySelectionState::EarlyUnlockStartDate() + "\"}]"),
            std::string::npos)
      << document;
  EXPECT_NE(document.find(R"("SPACE_STREET_DATA":[{"is30GemRewardRecieved":true}])"), std::string::npos);
  // The pattern ends at a comma because the saved array goes on past the three entries restored:
  // false, false, true, then the remaining streets.
  EXPECT_NE(document.find(R"("REGEN_POPUP_DATA":[{"isRegenPopUpSeen":[false,false,true,)"), std::string::npos);
}

}  // namespace
}  // namespace sidehudjourney
