// The offers a lost level makes, on the pasta street as the program plays it:
// the street's own scene builder puts both offers in the level with their
// popups, the level session opens them when the time runs out below the first
// star target, and a player taps their buttons (or presses the back key).
// Taken, the level goes on with more time, paid once from the wallet; a
// wallet short of gems opens the mini store over the offer (closed, it buys
// nothing) and nothing is granted; however the offer is left, the coins, the stars, the
// progress on the street and the level's result are what they would have been
// without it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/BoostUIHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "program/ProgramInProcess.h"
#include "progression/results/LevelResultState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"
#include "ui/rewards/MoveCollectable.h"

namespace levelendoffer {
namespace {

using engine::GameObject;
using programtest::kFrame;

// The player's wallet before the level; the coins the level earned before
// its time ran out (below level 1's first star target).
constexpr int kCoinsBefore = 500;
constexpr int kCoinsEarned = 12;
constexpr int kOfferPrice = 45;  // the remote record's default price
// The mini store's close cross, from the scene root.
const std::string kMiniStoreClose = "MiniStore/Panel/MiniStoreClose";

// What a way out of the offer does, one after another.
enum class Act {
  TapTake,      // the offer's buy (or use) button
  TapClose,     // its close cross
  BackKey,      // the device's back key
  TimeRunsOut,  // play went on and its time runs out again
};

class LevelEndOfferTest : public programtest::ProgramInProcessTest {
 protected:
  LevelEndOfferTest() : ProgramInProcessTest("level-end-offer", "LevelEndOfferPassword#1") {}

  // Level 1 of the pasta street replayed by a player who won it with two
  // stars and has level 3 open, until play has started.
  void StartLevel(int gems, bool offerEnabled) {
    programtest::ReturningPastaPlayer(2, 3, 4);
    // The remote record of the extra-time offer, as the remote configuration stores it.
    Global::CatalogueKey(EtbFirebaseData::kPreferenceKey)
        .SetString(offerEnabled ? R"({"enableFeature":true})" : R"({"enableFeature":false})");
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) break;
    }
    ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
    // The session's start has run (it clears the level's coins).
    Frames(4);
    GameManagerWallet::set_TC(kCoinsBefore);
    GameManagerWallet::set_TG(gems);
    ASSERT_LT(kCoinsEarned, LevelData::levelTarget[0]);
    LevelEarnings::OfThisRun().SetOutright(kCoinsEarned);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // The level's time is up on the next frame.
  void RunOutOfTime() {
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    Frames(2);
  }
  // Whether a player can tap the button under `path` now.
  static bool Tappable(const std::string& path) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.path == path) return true;
    return false;
  }
  // The object's rect in screen pixels.
  static engine::Rect OnScreen(GameObject* go) {
    engine::ui::UiModule::UpdateLayoutIfDue();
    engine::ui::Canvas* canvas = engine::ui::UiModule::NearestCanvas(go);
    return engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go),
                                                          canvas ? canvas->eventCamera() : nullptr);
  }
  static bool Shown(GameObject* go) { return engine::IsAlive(go) && go->activeInHierarchy(); }
  static GameObject* ExtraTimePopup() { return contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp(); }
  static GameObject* BoostPopup() { return contracts::Get<contracts::Boosters>().BoostPopUp(); }

  // A player's tap on the button under `path` (from the scene root): it must
  // be on screen and nothing may cover it.
  void Tap(const std::string& path) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (t.path != path) continue;
      engine::InputFeed::PointerMove(t.screen.center());
      engine::InputFeed::PointerDown(t.screen.center());
      Frames(1);
      engine::InputFeed::PointerUp(t.screen.center());
      Frames(1);
      return;
    }
    std::string shown;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) shown += t.path + "; ";
    ADD_FAILURE() << path << " cannot be tapped; the screen shows " << shown;
  }
  void BackKey() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }
  // The store opened over a stopped level: its close button gives the level
  // back still stopped under the offer it was opened from.
  void CloseTheStore() {
    ASSERT_EQ(programtest::Screen(), StateID::StoreMenuState) << "the shortage opened no store";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap("StoreScreen/Dimmer/StorePanel/StoreCloseButton");
    EXPECT_EQ(programtest::Screen(), StateID::InGameState);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on behind the offer";
  }
  // Frames until the result screen is up and has booked the level.
  void UntilTheResult() {
    for (int i = 0; i < 400 && !autoplay::ResultScreenUp(); ++i) Frames(1);
    ASSERT_TRUE(autoplay::ResultScreenUp()) << "the result screen did not come";
    Frames(40);
  }

  struct Outcome {
    int coins = 0;
    int gems = 0;
    int stars = 0;
    int latestUnlocked = 0;
    bool failed = false;
    int32_t experience = 0;
  };
  static Outcome Read() {
    Outcome o;
    o.coins = GameManagerWallet::TC();
    o.gems = GameManagerWallet::TG();
    o.stars = Global::starsAchievedPerLevel[0];
    o.latestUnlocked = Global::latestLevelUnlocked[0];
    auto* result = MenuSystem::instance()->gameObject()->GetComponent<LevelResultState>();
    o.failed = result != nullptr && result->isLevelFailed;
    o.experience = PlayerExperience::PX();
    return o;
  }
};

// The level as it ends without an offer: what every way out of the offer
// must leave the player with.
TEST_F(LevelEndOfferTest, EveryWayOutOfTheExtraTimeOfferKeepsWhatThePlayerEarned) {
  StartLevel(100, /*offerEnabled=*/false);
  RunOutOfTime();
  EXPECT_FALSE(Shown(ExtraTimePopup())) << "the offer opened although its record is off";
  UntilTheResult();
  const Outcome without = Read();
  ASSERT_TRUE(without.failed);
  ASSERT_EQ(without.coins, kCoinsBefore + kCoinsEarned) << "the lost level's coins are not booked";
  ASSERT_EQ(without.stars, 2);
  ASSERT_EQ(without.latestUnlocked, 3);

  const std::string buy = "Canvas_LevelEndOffers/ExtraTimeBoosterPopUp/Panel/BuyButton";
  const std::string close = "Canvas_LevelEndOffers/ExtraTimeBoosterPopUp/Panel/CloseButton";
  struct Case {
    const char* name;
    int gems;
    std::vector<Act> acts;
    int taken;  // offers paid for
  };
  const std::vector<Case> cases = {
      {"closed at once", 100, {Act::TapClose}, 0},
      {"back key at once", 100, {Act::BackKey}, 0},
      {"short of gems, then closed", kOfferPrice - 1, {Act::TapTake, Act::TapClose}, 0},
      {"short of gems, then the back key", kOfferPrice - 1, {Act::TapTake, Act::BackKey}, 0},
      {"taken, then the second offer closed", 100, {Act::TapTake, Act::TimeRunsOut, Act::TapClose}, 1},
      {"taken, then the back key on the second", 100, {Act::TapTake, Act::TimeRunsOut, Act::BackKey}, 1},
      {"taken twice: the third end goes to the result",
       100,
       {Act::TapTake, Act::TimeRunsOut, Act::TapTake, Act::TimeRunsOut},
       2},
      {"taken once, the second short of gems",
       kOfferPrice + 1,
       {Act::TapTake, Act::TimeRunsOut, Act::TapTake, Act::TapClose},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(c.gems, /*offerEnabled=*/true);
    RunOutOfTime();
    ASSERT_TRUE(Shown(ExtraTimePopup())) << "a lost level did not offer more time";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on behind the offer";
    EXPECT_FALSE(GameManager::canGoInside);
    int paid = 0;
    for (Act act : c.acts) {
      const int gems = GameManagerWallet::TG();
      const float timer = LevelData::levelTimer;
      const size_t customers = CustomerHandler::instance()->customerDetails.size();
      switch (act) {
        case Act::TapTake:
          Tap(buy);
          if (gems >= kOfferPrice) {
            ++paid;
            EXPECT_FALSE(Shown(ExtraTimePopup()));
            EXPECT_EQ(GameManagerWallet::TG(), gems - kOfferPrice) << "paid once";
            EXPECT_FLOAT_EQ(LevelData::levelTimer, timer + ExtraTimeBooster::kExtraSeconds);
            EXPECT_EQ(CustomerHandler::instance()->customerDetails.size(), customers + 3);
            EXPECT_TRUE(GameManager::canGoInside) << "play did not go on";
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            Frames(8);
            EXPECT_FALSE(autoplay::ResultScreenUp());
            EXPECT_GT(GameManager::instance()->timeRemaining, 0.0f);
          } else {
            // Short of gems: the mini store opens over the offer; closed,
            // it leaves the level paused under the offer. Nothing is granted.
            EXPECT_TRUE(contracts::Get<contracts::Store>().IsMiniStoreShown()) << "short of gems, no mini store";
            Tap(kMiniStoreClose);
            EXPECT_FALSE(contracts::Get<contracts::Store>().IsMiniStoreShown());
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on behind the offer";
            EXPECT_TRUE(Shown(ExtraTimePopup()));
            EXPECT_EQ(GameManagerWallet::TG(), gems);
            EXPECT_FLOAT_EQ(LevelData::levelTimer, timer);
            EXPECT_FALSE(GameManager::canGoInside);
          }
          break;
        case Act::TapClose:
          Tap(close);
          break;
        case Act::BackKey:
          BackKey();
          break;
        case Act::TimeRunsOut:
          RunOutOfTime();
          // Offered twice a level; the third end goes to the result.
          EXPECT_EQ(Shown(ExtraTimePopup()), paid < ExtraTimeBoosterUI::kDefaultOffers);
          break;
      }
    }
    EXPECT_EQ(paid, c.taken);
    EXPECT_FALSE(Shown(ExtraTimePopup()));
    UntilTheResult();
    const Outcome o = Read();
    EXPECT_TRUE(o.failed);
    EXPECT_EQ(o.coins, without.coins);
    EXPECT_EQ(o.gems, c.gems - c.taken * kOfferPrice);
    EXPECT_EQ(o.stars, without.stars);
    EXPECT_EQ(o.latestUnlocked, without.latestUnlocked);
    EXPECT_GE(o.experience, without.experience);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

// The time booster, which the level offers while the booster is switched on
// for the player: a booster owned is used, one is got for gems, the bundle
// needs its price; the offer closed while a booster is being applied adds
// no time and takes nothing.
TEST_F(LevelEndOfferTest, TheTimeBoosterGivesItsTimeOncePaidAndNothingWhenLeft) {
  const std::string panel = "Canvas_LevelEndOffers/BoostPopUp/Panel/";
  struct Case {
    const char* name;
    int boosters, gems;
    const char* tap;  // under the panel
    bool closeAtOnce;
    int boostersAfter, gemsAfter;
    bool timeAdded;
  };
  const std::vector<Case> cases = {
      {"a booster owned is used", 2, 0, "BoostO/BuyButton", false, 1, 0, true},
      {"the last booster owned", 1, 0, "BoostO/BuyButton", false, 0, 0, true},
      {"one got for two gems", 0, 10, "BoostO/BuyButton", false, 0, 8, true},
      {"one gem short", 0, 1, "BoostO/BuyButton", false, 0, 1, false},
      {"the bundle one gem short", 0, 34, "BoostC/BuyButton", false, 0, 34, false},
      {"the bundle", 0, 35, "BoostC/BuyButton", false, 20, 0, false},
      {"closed while the booster is applied", 1, 0, "BoostO/BuyButton", true, 1, 0, false},
      {"closed while the bought one is applied", 0, 10, "BoostO/BuyButton", true, 0, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(c.gems, /*offerEnabled=*/false);
    GameManagerWallet::set_TB(c.boosters);
    // Switched on for the player during the level.
    Global::set_isBoosterEnabledForUser(true);
    RunOutOfTime();
    ASSERT_TRUE(Shown(BoostPopup())) << "a lost level did not offer the time booster";
    const float timer = LevelData::levelTimer;
    Tap(panel + c.tap);
    // Short of gems for one booster, the mini store opens over the offer.
    if (contracts::Get<contracts::Store>().IsMiniStoreShown()) Tap(kMiniStoreClose);
    if (c.closeAtOnce) Tap(panel + "CloseButton");
    // The booster is applied a second or so after the tap.
    Frames(24);
    // Short of gems, the store opened over the offer.
    if (programtest::Screen() == StateID::StoreMenuState) CloseTheStore();
    EXPECT_EQ(GameManagerWallet::TB(), c.boostersAfter);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_FLOAT_EQ(LevelData::levelTimer, c.timeAdded ? timer + BoostUIHandler::boostTime : timer);
    if (c.timeAdded) {
      EXPECT_FALSE(Shown(BoostPopup()));
      EXPECT_TRUE(GameManager::canGoInside) << "play did not go on";
      EXPECT_FALSE(autoplay::ResultScreenUp());
      continue;
    }
    if (!c.closeAtOnce) {
      EXPECT_TRUE(Shown(BoostPopup())) << "the offer closed without its time";
      Tap(panel + "CloseButton");
    }
    EXPECT_FALSE(Shown(BoostPopup()));
    UntilTheResult();
    EXPECT_EQ(GameManagerWallet::TC(), kCoinsBefore + kCoinsEarned);
    EXPECT_EQ(Global::starsAchievedPerLevel[0], 2);
    EXPECT_EQ(Global::latestLevelUnlocked[0], 3);
  }
}

// The gems a player buys on the time booster's offer fly, in the level's
// world, from the offer's gem counter to the tapped button, as they show in
// the level's view; they used to take off far outside it.
TEST_F(LevelEndOfferTest, GemsBoughtOnTheTimeBoosterFlyFromItsGemCounterToTheTappedButton) {
  engine::Screen::SetSize(1280, 720);
  const std::string panel = "Canvas_LevelEndOffers/BoostPopUp/Panel/";
  for (const char* tap : {"BoostC/BuyButton", "BoostO/BuyButton"}) {
    SCOPED_TRACE(tap);
    StartLevel(40, /*offerEnabled=*/false);
    GameManagerWallet::set_TB(0);
    Global::set_isBoosterEnabledForUser(true);
    RunOutOfTime();
    ASSERT_TRUE(Shown(BoostPopup())) << "a lost level did not offer the time booster";
    GameObject* counter = GameObject::Find(panel + "GemHUD");
    GameObject* button = GameObject::Find(panel + tap);
    ASSERT_TRUE(counter && button);
    const engine::Rect counterShown = OnScreen(counter), buttonShown = OnScreen(button);
    Tap(panel + tap);
    std::vector<MoveCollectable*> flying = engine::FindObjectsOfType<MoveCollectable>();
    ASSERT_EQ(flying.size(), 1u) << "no gem took off";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 from = camera->WorldToScreenPoint(flying[0]->transform()->position());
    const engine::Vector3 to = camera->WorldToScreenPoint(flying[0]->targetPos);
    EXPECT_TRUE(buttonShown.Contains({to.x, to.y})) << "headed for " << to.x << "," << to.y;
    // Taken a frame after the tap, it has left the counter by a step or two.
    EXPECT_LT(engine::Vector2::Distance({from.x, from.y}, counterShown.center()),
              engine::Vector2::Distance({from.x, from.y}, buttonShown.center()))
        << "took off at " << from.x << "," << from.y;
    EXPECT_TRUE(camera->pixelRect().Contains({from.x, from.y})) << "took off outside the view";
    for (int i = 0; i < 600 && !engine::FindObjectsOfType<MoveCollectable>().empty(); ++i) Frames(1);
    EXPECT_TRUE(engine::FindObjectsOfType<MoveCollectable>().empty()) << "the gem never reached the button";
  }
}

// Both offers as a player sees them, on a wide and on a tall screen: the
// panel wholly on screen, its buttons tappable (nothing covers them), and a
// shot of each ($TARVELLO_SCREENSHOT_DIR keeps them).
TEST_F(LevelEndOfferTest, BothOffersShowWhollyAndUncoveredOnWideAndTallScreens) {
  streetshots::Shots shots("level-end-offers");
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{600, 800}}) {
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    for (const bool extraTime : {true, false}) {
      StartLevel(100, /*offerEnabled=*/extraTime);
      if (!extraTime) Global::set_isBoosterEnabledForUser(true);
      engine::Screen::SetSize(size.width, size.height);
      Frames(2);
      RunOutOfTime();
      GameObject* popup = extraTime ? ExtraTimePopup() : BoostPopup();
      ASSERT_TRUE(Shown(popup));
      const engine::Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
      const engine::Rect panel = OnScreen(popup->transform()->Find("Panel")->gameObject());
      EXPECT_TRUE(screen.Contains({panel.xMin(), panel.yMin()}) && screen.Contains({panel.xMax(), panel.yMax()}))
          << "the panel runs off the screen";
      const std::string root =
          extraTime ? "Canvas_LevelEndOffers/ExtraTimeBoosterPopUp/Panel/" : "Canvas_LevelEndOffers/BoostPopUp/Panel/";
      const std::vector<std::string> buttons =
          extraTime ? std::vector<std::string>{"BuyButton", "CloseButton"}
                    : std::vector<std::string>{"BoostO/BuyButton", "BoostC/BuyButton", "InfoButton", "CloseButton"};
      for (const std::string& button : buttons) EXPECT_TRUE(Tappable(root + button)) << button << " is covered";
      // Nothing of the level behind takes a tap while the offer holds it.
      for (const autoplay::Tappable& t : autoplay::VisibleTappables())
        EXPECT_EQ(t.path.rfind("Canvas_LevelEndOffers/", 0), 0u) << t.path << " takes taps behind the offer";
      shots.Shoot((extraTime ? "extra-time-offer-" : "time-booster-offer-") + name);
      Tap(root + "CloseButton");
      UntilTheResult();
    }
  }
}

}  // namespace
}  // namespace levelendoffer
