// The decor screen as a player who cannot pay a decoration yet meets it, in
// the program's own wiring at a desktop and a phone size: from the pasta
// street's level map its decor button opens the screen (no lesson: the
// wallet cannot pay the one it has the player buy), every card shows the
// price of its next level before one is chosen, a tap on a price chooses
// that card and brings its buy button under the price, and a tap there with
// too few coins says coins are short (the heading of the mini store or of
// the store opened in its place, or the text popup where the game has
// neither) and charges nothing.
// $TARVELLO_SCREENSHOT_DIR keeps the shots of the screen and of the refusal.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/startup/StartupViews.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

// A namespace of its own: the program tests build as one unit.
namespace decorscreen {

using engine::GameObject;
using programtest::Screen;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kCoins = 83;  // the tables' first level costs 300

struct Size {
  int width;
  int height;
};

GameObject* Shown(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  return go && go->activeInHierarchy() ? go : nullptr;
}

std::string TextOf(const std::string& path) {
  GameObject* go = Shown(path);
  auto* label = go ? go->GetComponent<engine::ui::Text>() : nullptr;
  return label ? label->text() : std::string();
}

engine::Vector2 CentreOf(GameObject* go) {
  engine::ui::UiModule::UpdateLayoutIfDue();
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// What the event system hits first at the object's middle is the object or
// lies inside it: a player's tap there reaches it.
bool Uncovered(GameObject* target) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events || !target) return false;
  const auto hits = events->RaycastAll(CentreOf(target));
  if (hits.empty()) return false;
  for (engine::Transform* t = hits.front().gameObject ? hits.front().gameObject->transform() : nullptr; t;
       t = t->parent())
    if (t->gameObject() == target) return true;
  return false;
}

class DecorScreenJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<Size> {
 protected:
  DecorScreenJourney() : ProgramInProcessTest("decor-screen-journey", "DecorScreenJourney#1") {}

  bool RunUntil(const std::function<bool()>& done, float seconds, std::initializer_list<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return done();
  }

  // A player's tap on the object: it must show and nothing may cover it.
  void TapOn(const std::string& path) {
    GameObject* go = Shown(path);
    ASSERT_TRUE(go) << path << " does not show";
    ASSERT_TRUE(RunUntil([go] { return !MenuSystem::isBackDisabled && Uncovered(go); }, 5)) << path << " is covered";
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(CentreOf(go)));
    engine_.Step(kFrame);
    engine_.Step(kFrame);
  }

  // Through the start-up scenes to the menu scene, then into it again on
  // the pasta street's level map.
  bool OpenPastaStreetLevelMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto inMenu = [] { return engine::SceneManager::GetActiveScene().name() == startup::kMainMenuSceneName; };
    if (!RunUntil(inMenu, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton"})) return false;
    for (int i = 0; i < 3; ++i) engine_.Step(kFrame);
    Global::cityID = 0;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    return RunUntil([] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 30);
  }

  streetshots::Shots shots_{"decor-screen-shots"};
};

TEST_P(DecorScreenJourney, ShortOfCoinsEveryCardShowsItsPriceAndATapOnOneSaysCoinsAreShort) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  programtest::ReturningPastaPlayer(2, 3, 2);
  pastastreet::MarkLessonsDone();
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(false);
  Global::set_autoEnableQuestPopup(false);
  GameManagerWallet::set_TC(kCoins);
  GameManagerWallet::set_TG(0);
  ASSERT_TRUE(OpenPastaStreetLevelMap()) << "not on the level map: state " << static_cast<int>(Screen());

  TapOn("LevelSelectScreen/ExteriorUpgradeButton");
  ASSERT_TRUE(RunUntil([] { return Screen() == StateID::ExteriorUpgradeState && !MenuSystem::isBackDisabled; }, 10))
      << "the decor button did not open the decor screen";
  RunUntil([] { return false; }, 2);  // the moment a lesson would show
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying()) << "a lesson the wallet cannot pass started";

  // Every card of the street shows its next price, none a buy button.
  const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(0);
  ASSERT_TRUE(records && !records->empty());
  for (size_t i = 0; i < records->size(); ++i) {
    const std::string card = "Item_" + std::to_string(i + 1);
    const InteriorUpgrade& record = (*records)[i];
    SCOPED_TRACE(card + " " + record.name);
    ASSERT_LT(record.upgradeLevel, record.maxUpgradeLevel);
    EXPECT_TRUE(Shown(card + "/Price")) << "the card shows no price";
    const int coins = record.upgradeCostCoins[static_cast<size_t>(record.upgradeLevel + 1)];
    if (coins != 0) {
      EXPECT_EQ(TextOf(card + "/Price/Coins"), std::to_string(coins));
    }
    EXPECT_FALSE(Shown(card + "/Price/UpgradeButton")) << "a card not chosen shows its buy button";
  }
  shots_.Shoot("decor-before-its-lesson-" + size);

  // A tap on the price chooses the card: its buy button comes under it.
  TapOn("Item_1/Price");
  ASSERT_TRUE(Shown("Item_1/Price/UpgradeButton")) << "the tap on the price did not choose the card";
  EXPECT_EQ(TextOf("Item_1/Price/Coins"), "300");

  // Too few coins: the tap on the price says so and charges nothing.
  TapOn("Item_1/Price/UpgradeButton");
  RunUntil([] { return false; }, 0.5f);
  std::string told;
  if (contracts::Get<contracts::Store>().IsMiniStoreShown()) {
    told = TextOf("MiniStore/Panel/Title");
  } else if (Screen() == StateID::StoreMenuState) {
    told = TextOf("StoreScreen/Dimmer/StorePanel/Title");
  } else if (MainMenuState* menu = MainMenuState::instance();
             menu && engine::ShownInHierarchy(menu->textPopUp.get()) && menu->popupText) {
    told = menu->popupText->text();
  }
  EXPECT_EQ(told, Localization::Get("notEnoughCoins"))
      << "the refused purchase did not say coins are short; screen " << static_cast<int>(Screen()) << " ministore "
      << contracts::Get<contracts::Store>().IsMiniStoreShown();
  shots_.Shoot("decor-short-of-coins-" + size);
  EXPECT_EQ(GameManagerWallet::TC(), kCoins);
  EXPECT_EQ((*records)[0].upgradeLevel, 0);
  EXPECT_FALSE((*records)[0].isUpgradeStarted) << "a purchase the wallet could not pay started";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, DecorScreenJourney, ::testing::Values(Size{1280, 720}, Size{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace decorscreen
