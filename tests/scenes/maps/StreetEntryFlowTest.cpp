// The whole way into the first street as a player takes it, with the pasta
// street's real scene "City1": the main menu's play button, the city map, the
// street's stat screen and its play button, the level map, and level 1, which
// leaves the menu scene for the street with its level screen up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "engine/render/Screenshot.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class StreetEntryFlowTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    // Registered after the fixture decided the demo level from the scene
    // list: a returning player who has had the welcome never gets the demo
    // level anyway, and the start stays the one the city map test takes.
    pastastreet::RegisterPastaStreetScene();
  }
};

TEST_F(StreetEntryFlowTest, FromTheMainMenuThroughTheMapsIntoThePastaStreetsFirstLevel) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(4);
  Global::set_isWelcomingOnBoardingDone(true);
  UseFonts();
  MenuSystem* host = OpenMainMenuAsGuest();
  ASSERT_NE(host, nullptr);
  Shoot("street_entry_1_main_menu");

  TapOn("PlayButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"));
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  Step(2, kFrame);
  Shoot("street_entry_2_city_map");

  TapOn("Play_City1");
  ASSERT_TRUE(RunUntil([&] { return Shown(map->stats.statScreen.get()); }, 1, "the pasta street's stat screen"));
  Shoot("street_entry_3_stat_screen");

  TapOn("StatPlayButton");
  ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map after the curtain"));
  ASSERT_EQ(Global::cityID, 0);
  Step(2, kFrame);
  Shoot("street_entry_4_level_map");

  TapOn("Level_1");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::levelNumber, 1);
  ASSERT_TRUE(RunUntilScene(pastastreet::kSceneName, 8));
  // The street's own host runs the level screen once the scene is up.
  auto inLevel = [] {
    MenuSystem* now = MenuSystem::instance();
    return now && now->currentStateID == StateID::InGameState && now->CurrentState() &&
           now->CurrentState()->GetComponent<InGameState>() != nullptr;
  };
  ASSERT_TRUE(RunUntil(inLevel, 5, "the pasta street's level screen"));
  EXPECT_EQ(ActiveScene(), pastastreet::kSceneName);
  EXPECT_EQ(Global::levelNumber, 1);
  EXPECT_NE(engine::GameObject::Find("Plate0"), nullptr) << "the real kitchen, not a stand-in";
  // The curtain opens over the kitchen; the level screen stays through it.
  ASSERT_TRUE(RunUntil(
      [&] {
        MenuSystem* now = MenuSystem::instance();
        return inLevel() && !MenuSystem::isBackDisabled && !Shown(now->cloudObject.get());
      },
      6, "the curtain open over the pasta street"));
  Shoot("street_entry_5_pasta_street_level_1");
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
