// The festival's screens in the running program: with the festival switched
// on by its remote record and the event started on the server's time, the
// view manager opens the main screen from the program's own template with
// phase 1 playable; its play button takes the player to the festival
// street's level selection, where the festival's level map shows with level
// 1 next and the truck at it (both shot over the program's own screens);
// the back key leaves the map for the city map, and the main screen's back
// key closes it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/popups/FestivalPopupViews.h"
#include "events/festival/screens/FestivalScreens.h"
#include "events/festival/ui/RvfUiManager.h"
#include "program/ProgramInProcess.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using S = fui::FestivalViewSlot;

class FestivalScreensWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FestivalScreensWiringTest() : ProgramInProcessTest("festival-screens", "FestivalScreens#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
    // The festival's welcome over the main screen is behind this player (the
    // road journey meets it).
    Global::set_CaribbeanWelcomeRuvaneOnboardingDone(true);
    // The truck's art is in memory, as after the player's first festival level.
    ASSERT_TRUE(autoplay::LoadStreetArt(contracts::kFestivalStreet));
  }
  void TearDown() override {
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramInProcessTest::TearDown();
  }
  // The festival switched on by a served record and its event started.
  static void StartTheEvent() {
    const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
    ASSERT_NE(handler, nullptr);
    handler->ReceiveRemoteData(R"({"enableFeature":true})");
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
    contracts::Get<contracts::Festival>().onServerTimeFetched();
    ASSERT_EQ(contracts::Get<contracts::Festival>().eventState(), contracts::FestivalEventState::Running);
  }
  static engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
      std::string full = t->gameObject()->name();
      for (engine::Transform* p = t->parent(); p; p = p->parent()) full = p->gameObject()->name() + "/" + full;
      if (full.ends_with(path)) return t->gameObject();
    }
    return nullptr;
  }
  // No shown button of a canvas drawn above the map (the menu's HUD) lies
  // over one of the map's shown buttons of these names.
  static void ExpectNothingAboveCovers(engine::GameObject* root, const std::vector<std::string>& names) {
    const int order = root->GetComponent<engine::ui::Canvas>()->sortingOrder();
    std::vector<engine::ui::Button*> above;
    for (engine::ui::Button* b : engine::FindObjectsOfType<engine::ui::Button>(false)) {
      const engine::ui::Canvas* canvas = b->GetComponentInParent<engine::ui::Canvas>();
      if (b->gameObject()->activeInHierarchy() && canvas && canvas->rootCanvas()->sortingOrder() > order)
        above.push_back(b);
    }
    int checked = 0;
    for (const std::string& name : names) {
      engine::GameObject* mine = Under(root, name);
      if (!mine || !mine->activeInHierarchy()) continue;
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(mine);
      ASSERT_TRUE(r) << name;
      ++checked;
      for (engine::ui::Button* b : above) {
        const std::optional<engine::Rect> o = engine::ui::ScreenRectOf(b->gameObject());
        EXPECT_FALSE(o && o->Overlaps(*r)) << name << " is covered by " << b->gameObject()->name();
      }
    }
    EXPECT_GE(checked, 2);
  }
  static fui::LevelSelectionScreen* ShownLevelMap() {
    for (fui::LevelSelectionScreen* map : engine::FindObjectsOfType<fui::LevelSelectionScreen>(false))
      if (map->gameObject()->activeInHierarchy()) return map;
    return nullptr;
  }
};

TEST_F(FestivalScreensWiringTest, ThePlayButtonOfThePhaseTakesThePlayerToTheFestivalLevelMapAndBack) {
  ASSERT_TRUE(ReachTheMenus());
  if (programtest::Screen() != StateID::CitySelectionState)
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::CitySelectionState; }, 600));
  // Nothing of the popup queue's arrival still up over the map.
  for (int i = 0; i < 90; ++i) {
    if (PopUpManager* queue = PopUpManager::Instance())
      for (const engine::Ref<PopUp>& e : queue->popUpList)
        if (e && e->IsActive) e->ClosePopup();
    StepUntil([] { return true; }, 1);
  }
  StartTheEvent();
  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();

  contracts::Get<contracts::Festival>().OpenMainScreen();
  auto* main = views.ViewAs<fui::MainScreen>(S::mainScreen);
  ASSERT_NE(main, nullptr) << "the program's main screen template is the festival's own";
  ASSERT_TRUE(main->IsOpen());
  streetshots::Shots shots("festival-screens-shots");
  StepUntil([] { return false; }, 3);
  EXPECT_GT(shots.Shoot("festival_main_screen_over_the_city_map").width(), 0);
  // The golden fridge's information shows the reward table's fridge (it
  // showed no card), and the back key closes it.
  views.OpenGoldenFridgeInfoPopup();
  auto* fridge = views.ViewAs<fui::GoldenFridgeInfoScreen>(S::goldenFridgeInfoScreen);
  ASSERT_NE(fridge, nullptr);
  int cards = 0;
  for (const fui::FridgeRewardCard& card : fridge->lstRewardCards) cards += card.card && card.card->activeSelf();
  EXPECT_EQ(cards, static_cast<int>(events::festival::FestivalRewardData::GoldenFridgeRewards().size()));
  EXPECT_GT(cards, 0);
  EXPECT_TRUE(views.OnBack());
  EXPECT_FALSE(views.IsOpen(S::goldenFridgeInfoScreen));
  ASSERT_TRUE(main->IsOpen());
  engine::GameObject* play = Under(main->gameObject(), "PhaseCard_1/CardParent/UnlockedState/PlayButton");
  ASSERT_TRUE(play && play->activeInHierarchy()) << "phase 1 is open to play";

  play->GetComponent<engine::ui::Button>()->Press();
  // The street's entry reloads the menu scene on its level selection, behind the curtain.
  ASSERT_TRUE(StepUntil(
      [] {
        return programtest::Screen() == StateID::LevelSelectionState && !Global::loadLevelSelectionScreen &&
               !MenuSystem::isBackDisabled && ShownLevelMap();
      },
      1800))
      << "the festival street's level map shows";
  EXPECT_EQ(Global::cityID, contracts::kFestivalStreet);
  fui::LevelSelectionScreen* map = ShownLevelMap();
  EXPECT_TRUE(map->levelCards[0]->levelGlowObj->activeSelf()) << "level 1 is next";
  EXPECT_EQ(map->quickPlayLevelText->text(), "1");
  EXPECT_TRUE(map->levelCards[0]->truckIcon->activeSelf()) << "the truck stands at level 1";
  // The cards show the festival's own reward table (they showed none).
  EXPECT_TRUE(map->levelCards[0]->blueReward->activeSelf()) << "level 1's free rewards";
  EXPECT_TRUE(map->levelCards[0]->goldenReward->activeSelf()) << "level 1's golden rewards";
  StepUntil([] { return false; }, 90);  // the curtain opens
  EXPECT_GT(shots.Shoot("festival_level_map_with_the_truck").width(), 0);
  ExpectNothingAboveCovers(map->gameObject(), {"BackButton", "QuickPlayButton", "GetKeyButton", "ClaimAllButton"});
  // The phase's title keeps clear of the menu HUD's level bar over the map,
  // on a portrait window too, where the bar takes the top's middle.
  for (const auto& [width, height] : {std::pair{600, 800}, {800, 600}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    StepUntil([] { return false; }, 3);
    engine::GameObject* xpBar = engine::GameObject::Find("XPBar");
    ASSERT_TRUE(xpBar && xpBar->activeInHierarchy());
    const std::optional<engine::Rect> title = engine::ui::ScreenRectOf(map->txtPhase->gameObject());
    const std::optional<engine::Rect> bar = engine::ui::ScreenRectOf(xpBar);
    ASSERT_TRUE(title && bar);
    EXPECT_FALSE(title->Overlaps(*bar));
  }
  engine::Screen::SetSize(1280, 720);
  StepUntil([] { return false; }, 3);

  // The back key, no festival view open, leaves the map for the city map.
  EXPECT_FALSE(views.OnBack());
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::CitySelectionState; }, 1800))
      << "on screen " << static_cast<int>(programtest::Screen());
  EXPECT_EQ(ShownLevelMap(), nullptr) << "the festival's map is hidden off the festival street";

  // The menu scene was made again: so is the main screen, in it.
  contracts::Get<contracts::Festival>().OpenMainScreen();
  main = views.ViewAs<fui::MainScreen>(S::mainScreen);
  ASSERT_TRUE(main && main->IsOpen());
  EXPECT_TRUE(views.OnBack());
  EXPECT_FALSE(main->IsOpen()) << "the back key closes the main screen";
}

}  // namespace
