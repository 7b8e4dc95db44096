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

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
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
#include "program/ProgramWithBackend.h"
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

// A player past the pasta street's first levels and its kitchen lessons,
// with these coins and no gems, on whom the decor screen's lesson has or has
// not been shown.
void ReturningDecorPlayer(bool decorLessonDone, int coins) {
  programtest::ReturningPastaPlayer(2, 3, 2);
  pastastreet::MarkLessonsDone();
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(decorLessonDone);
  Global::set_autoEnableQuestPopup(false);
  GameManagerWallet::set_TC(coins);
  GameManagerWallet::set_TG(0);
}

// A player's moves on the menus, over the program as a test runs it (with or
// without the local back end).
template <class Program>
class DecorScreenDriver : public Program {
 protected:
  using Program::Program;

  bool RunUntil(const std::function<bool()>& done, float seconds, std::initializer_list<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
      this->engine_.Step(kFrame);
    }
    return done();
  }

  // A player's tap on the object: it must show and nothing may cover it.
  void TapOn(const std::string& path) {
    GameObject* go = Shown(path);
    ASSERT_TRUE(go) << path << " does not show";
    ASSERT_TRUE(RunUntil([go] { return !MenuSystem::isBackDisabled && Uncovered(go); }, 5)) << path << " is covered";
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(CentreOf(go)));
    this->engine_.Step(kFrame);
    this->engine_.Step(kFrame);
  }

  // Through the start-up scenes to the menu scene, then into it again on
  // the pasta street's level map.
  bool OpenPastaStreetLevelMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto inMenu = [] { return engine::SceneManager::GetActiveScene().name() == startup::kMainMenuSceneName; };
    if (!RunUntil(inMenu, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton"})) return false;
    for (int i = 0; i < 3; ++i) this->engine_.Step(kFrame);
    Global::cityID = 0;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    return RunUntil([] { return Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 30);
  }

  // From the level map's decor button to the decor screen.
  bool OpenTheDecorScreen() {
    TapOn("LevelSelectScreen/ExteriorUpgradeButton");
    return RunUntil([] { return Screen() == StateID::ExteriorUpgradeState && !MenuSystem::isBackDisabled; }, 10);
  }

  streetshots::Shots shots_{"decor-screen-shots"};
};

class DecorScreenJourney : public DecorScreenDriver<programtest::ProgramInProcessTest>,
                           public ::testing::WithParamInterface<Size> {
 protected:
  DecorScreenJourney() : DecorScreenDriver("decor-screen-journey", "DecorScreenJourney#1") {}
};

TEST_P(DecorScreenJourney, ShortOfCoinsEveryCardShowsItsPriceAndATapOnOneSaysCoinsAreShort) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  ReturningDecorPlayer(/*decorLessonDone=*/false, kCoins);
  ASSERT_TRUE(OpenPastaStreetLevelMap()) << "not on the level map: state " << static_cast<int>(Screen());

  ASSERT_TRUE(OpenTheDecorScreen()) << "the decor button did not open the decor screen";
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

// The decor card showed an empty install-timer box for a moment right after
// its purchase started installing: the time shows from the first frame.
TEST_P(DecorScreenJourney, ABoughtDecorationShowsItsInstallTimeFromTheFirstFrame) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  ReturningDecorPlayer(/*decorLessonDone=*/true, 5000);
  ASSERT_TRUE(OpenPastaStreetLevelMap()) << "not on the level map: state " << static_cast<int>(Screen());
  ASSERT_TRUE(OpenTheDecorScreen()) << "the decor button did not open the decor screen";

  TapOn("Item_1/Price");
  // The buy, and two frames: the install's timer has not stepped yet.
  TapOn("Item_1/Price/UpgradeButton");
  ASSERT_TRUE(UpgradeManager::Exteriors(0)->front().isUpgradeStarted) << "the purchase did not start installing";
  ASSERT_TRUE(Shown("Item_1/Timer")) << "the installing card shows no timer";
  const std::string shown = TextOf("Item_1/Timer/InstallTimer");
  EXPECT_EQ(shown.size(), 8u) << "the install timer reads \"" << shown << "\"";
  EXPECT_NE(shown, "00:00:00") << "a decoration that installs over time shows no time left";
}

// With the local back end and an ad network that always fills: a decoration
// that installs offers the speed-up ad under its install-now button, in the
// player's words with the back end's percent, and an ad watched to its end
// takes that share of the time left off.
class DecorSpeedUpAd : public DecorScreenDriver<programtest::ProgramWithBackendTest> {
 protected:
  DecorSpeedUpAd()
      : DecorScreenDriver("decor-speed-up-ad", "DecorSpeedUpAd#1",
                          {{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  void SetUp() override {
    // The back end's placement table, in the content folder it serves: the
    // percent of the time left an ad takes off.
    std::filesystem::create_directories(data_.path() + "/Ads");
    std::ofstream(data_.path() + "/Ads/AdsData.json")
        << R"({"rewardsData":[{"placement":"Exterior_Upgrade_Speedup","rewardAmount":40,"rewardName":"Percent"}]})";
    DecorScreenDriver::SetUp();
    Global::isAdEnabledFromServer = true;
  }
  // Real seconds of frames, for the ad's length on the back end's clock.
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
};

TEST_F(DecorSpeedUpAd, AnInstallingDecorationOffersTheAdInThePlayersWordsAndTheAdTakesTimeOff) {
  ReturningDecorPlayer(/*decorLessonDone=*/true, 1000);
  ASSERT_TRUE(OpenPastaStreetLevelMap()) << "not on the level map: state " << static_cast<int>(Screen());
  ASSERT_TRUE(OpenTheDecorScreen()) << "the decor button did not open the decor screen";
  TapOn("Item_1/Price");
  TapOn("Item_1/Price/UpgradeButton");
  const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(0);
  ASSERT_TRUE(records && !records->empty());
  ASSERT_TRUE((*records)[0].isUpgradeStarted) << "the tables did not start installing";

  // The network fills: the live button stands under the install-now button,
  // on the card, with the offer's text and no placeholder left in it.
  ASSERT_TRUE(RunUntil([] { return Shown("SpeedUpAdButton") != nullptr; }, 20)) << "no speed-up ad was offered";
  EXPECT_FALSE(Shown("SpeedUpAdButtonDisabled"));
  const std::string words = Localization::Get("watchAndSpeedUp");
  const std::string offer = TextOf("SpeedUpAdButton/Info");
  ASSERT_NE(words.find("[50%]"), std::string::npos);
  EXPECT_EQ(offer.substr(0, words.find("[50%]")), words.substr(0, words.find("[50%]"))) << offer;
  EXPECT_EQ(offer.find('['), std::string::npos) << offer;
  const engine::Vector2 button = CentreOf(Shown("SpeedUpAdButton"));
  const engine::Vector2 instant = CentreOf(Shown("Item_1/InstantInstallButton"));
  EXPECT_NEAR(button.x, instant.x, 2.0f) << "not under the install-now button";
  EXPECT_LT(button.y, instant.y) << "not under the install-now button";
  shots_.Shoot("decor-speed-up-ad");

  // Watched to its end: the back end's record pays the share of the time.
  const int before = UpgradeManager::CalculateUpgradeRemainingTime(0, 0);
  ASSERT_GT(before, 60);
  TapOn("SpeedUpAdButton");
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) << "the tap showed no ad";
  RunFor(6.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() == nullptr; }, 2000));
  // The claim is granted by the back end a moment after the close.
  const int percent = 40;
  StepUntil([&] { return UpgradeManager::CalculateUpgradeRemainingTime(0, 0) <= before * (100 - percent) / 100 + 2; },
            3000);
  // The share of what was left when the reward came: the frames stepped
  // through the ad's length move the game's clock on faster than the wall's.
  const int after = UpgradeManager::CalculateUpgradeRemainingTime(0, 0);
  EXPECT_LE(after, before * (100 - percent) / 100 + 2) << percent << "% of " << before << " s";
  EXPECT_GE(after, (before - 150) * (100 - percent) / 100 - 2) << percent << "% of " << before << " s";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, DecorScreenJourney, ::testing::Values(Size{1280, 720}, Size{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace decorscreen
