// The HUD's store pluses and their offer labels: what each screen change and
// reward-popup signal shows, when the labels advertise the limited-time deal,
// and that a disabled handler listens to neither.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Offers.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "ui/hud/IAPHudUIHandler.h"

namespace {

using engine::GameObject;
using Vessik::Core::SignalSystem::SignalManager;
using Hub = Vessik::Core::Singleton::Singleton<SignalManager>;

struct FakeOffers : contracts::Offers {
  bool ltd = false, starterHandler = false, starterActive = false;
  bool IsLTDOfferActive() override { return ltd; }
  bool HasStarterPackOfferHandler() override { return starterHandler; }
  bool IsStarterPackActive() override { return starterActive; }
};

class IAPHudUIHandlerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MenuSystem::ResetForTests();
    Hub::ResetForTests();
    offers = std::make_shared<FakeOffers>();
    engine().SetService<contracts::Offers>(offers);
    GameObject* hud = GameObject::Create("MenuHUD");
    coinPlus = Child("CoinPlusButton", hud);
    gemPlus = Child("GemPlusButton", hud);
    coinLabel = Child("OfferLabel", coinPlus);
    gemLabel = Child("OfferLabel", gemPlus);
    coinArea = Child("CoinArea", hud);
    gemArea = Child("GemArea", hud);
    coinLabel->SetActive(false);
    gemLabel->SetActive(false);
    handler = hud->AddComponent<IAPHudUIHandler>();
    handler->coinPlusButton = coinPlus;
    handler->gemPlusButton = gemPlus;
    handler->coinsOfferLabel = coinLabel;
    handler->gemsOfferLabel = gemLabel;
    handler->coinBtnArea = coinArea;
    handler->gemBtnArea = gemArea;
  }
  void TearDown() override {
    engine_.reset();
    Hub::ResetForTests();
    MenuSystem::ResetForTests();
    EngineTest::TearDown();
  }
  static GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  static void Screen(StateID id) { MenuSystem::OnStateChanged.Invoke(id); }
  static void Popup(bool btnState) { SignalManager::Me().Fire(UpdateHudButtonSignal{btnState}); }

  std::shared_ptr<FakeOffers> offers;
  IAPHudUIHandler* handler = nullptr;
  GameObject *coinPlus = nullptr, *gemPlus = nullptr, *coinLabel = nullptr, *gemLabel = nullptr;
  GameObject *coinArea = nullptr, *gemArea = nullptr;
};

// In order: each event and what shows after it, with the deal running.
TEST_F(IAPHudUIHandlerTest, ScreenChangesAndRewardPopupsShowAndHideThePlusesAreasAndLabels) {
  offers->ltd = true;
  struct Step {
    const char* what;
    std::function<void()> happen;
    bool pluses, areas, labels;
  } steps[] = {
      {"the store screen opens", [] { Screen(StateID::StoreMenuState); }, false, true, false},
      {"back to the city map", [] { Screen(StateID::CitySelectionState); }, true, true, true},
      {"a reward popup shows", [] { Popup(false); }, false, false, true},
      {"a screen changes under the popup", [] { Screen(StateID::MainMenuState); }, true, false, true},
      {"the store screen again", [] { Screen(StateID::StoreMenuState); }, false, false, false},
      // Closed on the store screen, the popup shows the pluses there too.
      {"a reward popup closes on the store screen", [] { Popup(true); }, true, true, false},
      {"a screen change on the store screen", [] { Screen(StateID::StoreMenuState); }, false, true, false},
  };
  for (const Step& s : steps) {
    s.happen();
    SCOPED_TRACE(s.what);
    EXPECT_EQ(coinPlus->activeSelf(), s.pluses);
    EXPECT_EQ(gemPlus->activeSelf(), s.pluses);
    EXPECT_EQ(coinArea->activeSelf(), s.areas);
    EXPECT_EQ(gemArea->activeSelf(), s.areas);
    EXPECT_EQ(coinLabel->activeSelf(), s.labels);
    EXPECT_EQ(gemLabel->activeSelf(), s.labels);
  }
}

// The labels advertise the limited-time deal only while no starter-pack
// offer runs (a missing starter-pack handler runs none), never on the store.
TEST_F(IAPHudUIHandlerTest, OfferLabelsShowForTheDealAloneOutsideTheStore) {
  struct Case {
    bool ltd, starterHandler, starterActive;
    StateID screen;
    bool labels;
  } cases[] = {
      {true, false, false, StateID::CitySelectionState, true},
      {true, false, true, StateID::CitySelectionState, true},  // no handler: its answer does not count
      {true, true, false, StateID::CitySelectionState, true},
      {true, true, true, StateID::CitySelectionState, false},  // both offers: no labels
      {false, false, false, StateID::CitySelectionState, false},
      {true, false, false, StateID::StoreMenuState, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "deal " << c.ltd << ", starter handler " << c.starterHandler << " active "
                                    << c.starterActive << ", screen " << static_cast<int>(c.screen));
    offers->ltd = c.ltd;
    offers->starterHandler = c.starterHandler;
    offers->starterActive = c.starterActive;
    Screen(c.screen);
    EXPECT_EQ(coinLabel->activeSelf(), c.labels);
    EXPECT_EQ(gemLabel->activeSelf(), c.labels);
  }
}

// Unset touch areas are skipped; a disabled handler hears neither screen
// changes nor signals, and enabling it again refreshes nothing by itself.
TEST_F(IAPHudUIHandlerTest, UnsetAreasAreSkippedAndADisabledHandlerListensToNothing) {
  handler->coinBtnArea = {};
  handler->gemBtnArea = {};
  Popup(false);
  EXPECT_FALSE(coinPlus->activeSelf());
  EXPECT_TRUE(coinArea->activeSelf()) << "an area the handler was not given";

  handler->set_enabled(false);
  Screen(StateID::CitySelectionState);
  Popup(true);
  EXPECT_FALSE(coinPlus->activeSelf());
  EXPECT_FALSE(gemPlus->activeSelf());

  handler->set_enabled(true);
  EXPECT_FALSE(coinPlus->activeSelf()) << "enabling refreshes nothing";
  Screen(StateID::CitySelectionState);
  EXPECT_TRUE(coinPlus->activeSelf());
  EXPECT_TRUE(gemPlus->activeSelf());
}

}  // namespace
