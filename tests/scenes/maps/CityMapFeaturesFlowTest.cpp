// The map's shortcuts, venue and all-levels popups in the running menu scene,
// reached the ways the game reaches them: the continue button tapped, the
// popup queue's call for a completed street, the venue opened at its level,
// with a headless screenshot of the newer congratulation over the map.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/popups/PopupLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/render/Screenshot.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"

namespace startup_flow {
namespace {

// Each test enters through ToTheMap, triggers one feature by a tap or a call through the
// CityMapLive contract, then reads the map's own objects to see what is shown. The map and player
// level are held in statics, so ResetStatics clears them along with the base fixture's. Every test
// ends by checking that Escaped is empty.
class CityMapFeaturesFlowTest : public StartupFlowTest {
 protected:
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    PlayerExperience::ResetForTests();
  }

  // Returns null if the menu does not open or the map state is not reached in time, so callers
  // assert on the result before using it. Onboarding is marked done before the menu opens.
  CitySelectionState* ToTheMap() {
    Global::set_isWelcomingOnBoardingDone(true);
    UseFonts();
    MenuSystem* host = OpenMainMenuAsGuest();
    if (!host) return nullptr;
    TapOn("PlayButton");
    if (!RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"))
      return nullptr;
    // The state ID can change before the map's objects are settled, so two more frames run before
    // anything reads them.
    Step(2, kFrame);
    return CitySelectionState::instance();
  }
};

TEST_F(CityMapFeaturesFlowTest, TheContinueButtonOpensTheStreetPlayedLast) {
  // Set before the map opens, so street 0 is already the last played one when the button is built;
  // its item is index 0.
  CitySelectionState::set_LastPlayedCityID(0);
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Shown(map->navigationButton.get())) << "a street was played";
  EXPECT_TRUE(Shown(map->navigationButtonItemObjects[0].get()));
  TapOn("NavigationButton");
  ASSERT_TRUE(RunUntil([&] { return Shown(map->stats.statScreen.get()); }, 2, "the first street's stat screen"));
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(CityMapFeaturesFlowTest, ThePopupQueuesCallForACompletedStreetOpensTheMapsCongratulation) {
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  auto* link = engine::FindCurrentService<contracts::CityMapLive>();
  ASSERT_NE(link, nullptr);
  // Raised first so that the false checked below can only come from the popup call.
  Global::set_canShowUIFlowPopup(true);
  link->ShowAllLevelsCompletedPopup(true);
  Step(2, kFrame);
  EXPECT_TRUE(Shown(map->newAllLevelsCompletedPopup.get()));
  EXPECT_FALSE(Global::canShowUIFlowPopup());
  EXPECT_FALSE(map->newAllLevelsCompletePopupText->text().empty());
  // An unset or empty variable falls back to the shots folder under root_.
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::Screenshot::Capture(folder + "/citymap_all_levels_complete.png"));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(CityMapFeaturesFlowTest, TheVenueOpensAtItsLevelWithItsFirstTrip) {
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->cruiseRoyaleLockButton.get()));
  // Exactly the threshold level, set after the lock was seen, so the call itself must swap lock
  // for play.
  PlayerExperience::set_PL(Global::unlockCasinoExperienceLevel);
  contracts::Get<contracts::CityMapLive>().ShowCruiseRoyaleOnBoarding();
  Step(2, kFrame);
  EXPECT_TRUE(Shown(map->cruiseRoyalePlayButton.get()));
  EXPECT_FALSE(Shown(map->cruiseRoyaleLockButton.get()));
  EXPECT_FALSE(map->screenScroll->enabled()) << "the map holds still for the trip";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
