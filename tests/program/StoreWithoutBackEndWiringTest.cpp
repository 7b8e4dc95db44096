// The store in the running program with no back end to sell through (the
// platform store cannot start), the device online: a tap on a coin pack's buy
// button shows the loading screen, and as soon as the store's start fails
// the loading screen goes and the player is told the server cannot be
// reached ("serverConnectionFailed"), nothing paid, back in the store. It
// used to show the spinner for the purchase guard's thirty seconds and then
// say the store had not answered and a charge would arrive, for a purchase
// that was never made.

#include <gtest/gtest.h>

#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;

class StoreWithoutBackEndWiringTest : public programtest::WithPlayerTaps<programtest::ProgramInProcessTest> {
 protected:
  StoreWithoutBackEndWiringTest() : WithPlayerTaps("store-no-backend", "StoreNoBackendPassword#1") {}
  void SetUp() override {
    platform::store::ResetForTests();
    platform::store::SetScript(std::nullopt);
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(1, 2, 1);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    platform::store::ResetForTests();
  }

  static bool LoadingShown() {
    engine::GameObject* loading = contracts::Get<contracts::Store>().thanksGivingLoadingScreen();
    return loading && loading->activeInHierarchy();
  }
  static std::string Notice() {
    MainMenuState* menu = MainMenuState::instance();
    if (!menu || !menu->notificationPopUp || !menu->notificationPopUp->activeInHierarchy()) return {};
    return menu->notificationText ? menu->notificationText->text() : std::string();
  }
  bool FramesUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
};

TEST_F(StoreWithoutBackEndWiringTest, APackTappedSaysTheServerCannotBeReachedAndTheSpinnerGoesAtOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(FramesUntil([this] { return Find("CoinPlusButton") != nullptr; }, 600));
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  Tap("CoinPlusButton");
  ASSERT_TRUE(FramesUntil([this] { return Find("StoreCloseButton") != nullptr; }, 300));
  const char* buy = "StoreBuy_com.corvane.tarvello.coin_pack_1";
  if (!Find(buy) && Find("StoreMoreButton")) Tap("StoreMoreButton");
  ASSERT_TRUE(FramesUntil([this, buy] { return Find(buy) != nullptr; }, 300)) << "no coin pack to buy";
  Tap(buy);

  // Two game seconds: the store's start is answered within a few frames, far
  // inside the purchase guard's thirty seconds.
  const std::string expected = Localization::Get("serverConnectionFailed");
  EXPECT_TRUE(FramesUntil([] { return !LoadingShown() && !Notice().empty(); }, 120))
      << "the spinner stays: loading " << LoadingShown() << ", notice \"" << Notice() << "\"";
  EXPECT_EQ(Notice(), expected);
  EXPECT_NE(Notice(), Localization::Get("purchaseStillWaiting"));
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems);

  // The notice closes back to the store, which can be left.
  ASSERT_TRUE(FramesUntil([this] { return Find("CrossButton") || Find("OkButton") || Find("CloseButton"); }, 60));
  for (const char* close : {"OkButton", "CrossButton", "CloseButton"})
    if (Find(close)) {
      Tap(close);
      break;
    }
  EXPECT_TRUE(FramesUntil([] { return Notice().empty(); }, 120));
  EXPECT_TRUE(FramesUntil([this] { return Find("StoreCloseButton") != nullptr; }, 120));
  // And the guard does not come back later with a word of its own.
  Frames(40 * 60);
  EXPECT_TRUE(Notice().empty()) << "a later notice: " << Notice();
  EXPECT_FALSE(LoadingShown());
}

}  // namespace
