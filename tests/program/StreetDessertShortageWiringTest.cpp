// A dessert refill tapped in a street's level with too few gems says gems are
// short: the street's level has no main menu, and the tap used to find no
// text popup there and answer with the refused sound alone. Where the game
// offers the mini store it opens headed "Not enough gems!"; without it the
// level's store screen opens on its gem page under that heading. Either way
// nothing is charged or refilled, and the level waits until the player is
// back.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace streetdessertshortage {

constexpr float kFrame = 0.125f;
constexpr int kSandwichStreet = 4;

struct ShortageCase {
  const char* name;
  bool miniStoreVariant;  // the game offers the mini store
  const char* heading;    // where the shortage is told
};

void PrintTo(const ShortageCase& c, std::ostream* os) { *os << c.name; }

const ShortageCase kCases[] = {
    {"MiniStore", true, "MiniStore/Panel/Title"},
    {"StoreScreen", false, "StoreScreen/Dimmer/StorePanel/Title"},
};

std::string TextAt(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go || !go->activeInHierarchy()) return "<" + path + " not shown>";
  engine::ui::Text* text = go->GetComponent<engine::ui::Text>();
  return text ? text->text() : "<no text on " + path + ">";
}

class StreetDessertShortageWiringTest : public programtest::ProgramInProcessTest,
                                        public ::testing::WithParamInterface<ShortageCase> {
 protected:
  StreetDessertShortageWiringTest() : ProgramInProcessTest("street-dessert-shortage", "StreetDessertShortage#1") {}

  void TearDown() override {
    SessionHandler::isMiniStoreEnabled = true;
    ProgramInProcessTest::TearDown();
  }

  // Level 1 of the sandwich street under way, opened as from the level map
  // with the lessons every street shares behind.
  void StartLevel() {
    Global::citiesUnlocked[static_cast<size_t>(kSandwichStreet)] = true;
    autoplay::PrepareLevel({false, 1}, false, kSandwichStreet);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    engine::SceneManager::LoadScene("City5");
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on City5";
  }
};

TEST_P(StreetDessertShortageWiringTest, ARefillTappedShortOfGemsInAStreetsLevelSaysGemsAreShort) {
  const ShortageCase& c = GetParam();
  StartLevel();
  if (HasFatalFailure()) return;
  ASSERT_EQ(MainMenuState::instance(), nullptr) << "the street's level has a main menu after all";
  SessionHandler::isMiniStoreEnabled = c.miniStoreVariant;

  const std::optional<int> price = SpecialItems::RefillPrice(kSandwichStreet);
  ASSERT_TRUE(price.has_value());
  ASSERT_GT(*price, 0);
  const SpecialItemStreet* tray = SpecialItemStreet::For(kSandwichStreet);
  ASSERT_NE(tray, nullptr);
  tray->set_count(0);
  GameManagerWallet::set_TG(*price - 1);

  SpecialItems::EnableRefillPopupForSpecialItem2();
  ASSERT_TRUE(programtest::Shown("RefillButton")) << "the refill popup did not open";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RefillButton"));
  engine_.Step(kFrame);

  EXPECT_EQ(TextAt(c.heading), Localization::Get("notEnoughGems"))
      << "the refused refill did not say gems are short; screen " << static_cast<int>(programtest::Screen())
      << " ministore " << contracts::Get<contracts::Store>().IsMiniStoreShown();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level ran on under the store";
  EXPECT_EQ(GameManagerWallet::TG(), *price - 1) << "gems were charged for a refill the wallet could not pay";
  EXPECT_EQ(tray->count(), 0) << "the tray was refilled unpaid";
}

INSTANTIATE_TEST_SUITE_P(Ways, StreetDessertShortageWiringTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShortageCase>& p) { return std::string(p.param.name); });

}  // namespace streetdessertshortage
