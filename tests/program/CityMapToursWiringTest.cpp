// The city map's own tours in the running program: the venue's, the first
// time the player's level opens it, and the space street's, which scrolls the
// map to that street. Each holds the map until its target is tapped, so each
// must show its message and point at that target, and must wait for a player
// level-up screen over the map (a tour under one laid its message over the
// screen's Collect, and nothing on the screen took a tap any more).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "program/LessonWalk.h"
#include "program/ProgramWithBackend.h"
#include "program/ScreenTexts.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using Step = InGameBoardingIDs;

const lessonwalk::Named_* TourNames(Step step) {
  static const std::vector<lessonwalk::Named_> tours = {
      {Step::takeATripOnCruiseRoyaleMsg,
       lessonwalk::Hint::Tap,
       "the venue's Play",
       [] { return lessonwalk::Named("CruiseRoyaleShip/PartyBusPlay"); },
       nullptr,
       {}},
      {Step::tapOnSpaceStreetUnlockBtn,
       lessonwalk::Hint::Tap,
       "the space street's padlock",
       [] { return lessonwalk::Named("Lock_City15"); },
       nullptr,
       {}},
  };
  for (const lessonwalk::Named_& named : tours)
    if (named.step == step) return &named;
  return nullptr;
}

class CityMapToursWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  CityMapToursWiringTest() : ProgramWithBackendTest("citymap-tours", "CityMapToursPassword#1") {}

  static bool TourShows(Step step) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    return tutorial.currentBoardingID() == step && lessonwalk::Shown(tutorial.inGameOnBoardingObj(step));
  }
  void Frames(int count) {
    StepUntil([] { return false; }, count, programtest::kFrame, true);
  }
  // From the main menu's Play to the city map.
  bool ToTheCityMap() {
    MenuSystem* host = MenuSystem::instance();
    return StepUntil(
        [host] {
          if (host->currentStateID == StateID::CitySelectionState) return true;
          if (programtest::Shown("PlayButton")) engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        1200, programtest::kFrame, true);
  }
  // The tour showing now, as the player sees it at a desktop's and a phone's shape.
  std::vector<std::string> LookAtTheTour(const std::vector<std::pair<int, int>>& sizes = {std::pair{1280, 720},
                                                                                          std::pair{600, 800}}) {
    std::vector<std::string> faults;
    const std::pair<int, int> before{engine::Screen::width(), engine::Screen::height()};
    for (const auto& [width, height] : sizes) {
      engine::Screen::SetSize(width, height);
      lessonwalk::LessonWalk walk(TourNames);
      for (int i = 0; i < 12; ++i) {
        Frames(1);
        walk.Look();
      }
      const std::vector<std::string> found = walk.Faults();
      faults.insert(faults.end(), found.begin(), found.end());
      if (walk.WordsLooked() == 0)
        faults.push_back("no words read at " + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(before.first, before.second);
    Frames(2);
    return faults;
  }
  // The space street's tour at one window size from the start (the tour
  // scrolls the map for the window it starts in).
  void WalkTheSpaceStreetsTour(int width, int height);
};

TEST_F(CityMapToursWiringTest, TheVenuesTourPointsAtItsPlayAndItsTapLeavesTheMapFree) {
  programtest::ReturningPastaPlayer(2, 3, Global::unlockCasinoExperienceLevel);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isCruiseRoyaleOnBoardingDone(false);
  ASSERT_TRUE(ReachTheMenus());
  MenuSystem* host = MenuSystem::instance();
  ASSERT_TRUE(ToTheCityMap());
  StepUntil([] { return TourShows(Step::takeATripOnCruiseRoyaleMsg); }, 600, programtest::kFrame, true);
  ASSERT_TRUE(TourShows(Step::takeATripOnCruiseRoyaleMsg)) << "the venue's tour shows no message";
  EXPECT_TRUE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  const std::vector<std::string> faults = LookAtTheTour();
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

  ASSERT_TRUE(engine::ui::UiDriver::Tap("CruiseRoyaleShip/PartyBusPlay")) << "the venue's Play takes no tap";
  StepUntil([host] { return host->currentStateID == StateID::SlotMachineState; }, 300, programtest::kFrame, true);
  EXPECT_EQ(host->currentStateID, StateID::SlotMachineState);
  EXPECT_TRUE(Global::isCruiseRoyaleOnBoardingDone());
  EXPECT_FALSE(TourShows(Step::takeATripOnCruiseRoyaleMsg));
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());

  host->onBackClicked();
  StepUntil([host] { return host->currentStateID == StateID::CitySelectionState; }, 300, programtest::kFrame, true);
  ASSERT_EQ(host->currentStateID, StateID::CitySelectionState);
  Frames(30);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(engine::IsAlive(map->screenScroll.get()));
  EXPECT_TRUE(map->screenScroll->enabled()) << "the map does not scroll after the tour";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(engine::ui::UiDriver::Tap("Play_City1")) << "the pasta street's Play is out of reach after the tour";
}

void CityMapToursWiringTest::WalkTheSpaceStreetsTour(int width, int height) {
  engine::Screen::SetSize(width, height);
  const int spaceLevel = Global::unlockCityExperienceLevel.at(citymap::kSpaceStreet);
  programtest::ReturningPastaPlayer(2, 3, spaceLevel);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_IsSpaceStreetTripOnBoardingDone(false);
  Global::set_isLevelUpOnBoardingDone(true);
  programtest::MenuLessonsBehind();
  // The level that reached the space street's level was won before this
  // start: its level-up waits to be collected, and its screen comes over the
  // map a moment after the map is entered.
  Global::set_isPlayerLevelUp(true);
  ASSERT_TRUE(ReachTheMenus());
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ToTheCityMap());
  for (int i = 0; i < 600 && !lessonwalk::Shown(menu->newCityUnlockLevelUpScreen.get()); ++i) {
    EXPECT_FALSE(TourShows(Step::cityMapScreenMovement) || TourShows(Step::tapOnSpaceStreetUnlockBtn))
        << "the tour started before the level-up screen came";
    Frames(1);
  }
  ASSERT_TRUE(lessonwalk::Shown(menu->newCityUnlockLevelUpScreen.get())) << "the waiting level-up never showed";
  Frames(240);
  EXPECT_FALSE(TourShows(Step::cityMapScreenMovement) || TourShows(Step::tapOnSpaceStreetUnlockBtn))
      << "the tour started under the level-up screen";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("NewCityUnlockLevelUpScreen/Panel/CollectButton"))
      << "the level-up screen's Collect takes no tap";
  // The popups the map queued on entering (a first visit's Zuze
  // introduction) are closed as they come; the tour waits for them.
  bool tourOverAPopup = false;
  StepUntil(
      [&tourOverAPopup] {
        const bool tour = TourShows(Step::cityMapScreenMovement) || TourShows(Step::tapOnSpaceStreetUnlockBtn);
        if (programtest::Shown("ZuzePopup")) {
          tourOverAPopup = tourOverAPopup || tour;
          engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        }
        return TourShows(Step::tapOnSpaceStreetUnlockBtn);
      },
      900, programtest::kFrame, true);
  ASSERT_TRUE(TourShows(Step::tapOnSpaceStreetUnlockBtn)) << "the space street's tour did not come";
  EXPECT_FALSE(tourOverAPopup) << "the tour started over a popup of the map";
  const std::vector<std::string> faults = LookAtTheTour({{width, height}});
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

  // The player's own touch on the padlock the hand points at ends the tour
  // and opens the street's popup, as a click in the window does.
  engine::GameObject* padlock = lessonwalk::Named("Lock_City15");
  ASSERT_NE(padlock, nullptr);
  engine::ui::UiModule::UpdateLayout();
  const std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(padlock);
  ASSERT_TRUE(rect.has_value());
  const engine::Vector2 centre = rect->center();
  // Nothing over the padlock takes the touch first.
  const std::vector<engine::ui::RaycastResult> hits = engine::ui::EventSystem::current()->RaycastAll(centre);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject.get(), padlock)
      << "the touch lands on " << programtest::ObjectPathOf(hits.front().gameObject.get());
  engine::InputFeed::PointerMove(centre);
  engine::InputFeed::PointerDown(centre);
  Frames(1);
  engine::InputFeed::PointerUp(centre);
  StepUntil([] { return Global::IsSpaceStreetTripOnBoardingDone(); }, 120, programtest::kFrame, true);
  EXPECT_TRUE(Global::IsSpaceStreetTripOnBoardingDone()) << "a touch on the padlock did not end the tour";
  EXPECT_FALSE(TourShows(Step::tapOnSpaceStreetUnlockBtn));
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(StepUntil([map] { return lessonwalk::Shown(map->cityUnlockInfoObjects.cityLockedPopUp.get()); }, 120,
                        programtest::kFrame, true))
      << "the touch did not open the space street's popup";
}

TEST_F(CityMapToursWiringTest, TheSpaceStreetsTourWaitsForTheLevelUpScreenAndPointsAtThatStreetsPadlock) {
  WalkTheSpaceStreetsTour(1280, 720);
}

TEST_F(CityMapToursWiringTest, TheSpaceStreetsTourShowsThatStreetAtAPhonesSize) { WalkTheSpaceStreetsTour(600, 800); }

}  // namespace
