// The piggy bank in the running program, as a new player meets it, against
// the local back end and the platform store's stand-in scripted to sell: the
// shipped "TRV_PiggyBankData" record reaches the bank through the live-ops
// handler, the street levels the bot wins drop their gems in (the result
// screen's call), the city map shows the bank's icon, its popup opens from
// there, and the bank bought on the popup's buy button is paid into the
// wallet once through the store's purchase road (its ledger holds the one
// transaction); the next run's bank reads the saved empty bank (the restart
// of the purchase itself, paid from the saved bank with no screen, is the
// offers' own test). The icon, the popup and its info panel are shot on a wide and a tall screen
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/offers/piggybank/PiggyBankInstall.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

namespace fs = std::filesystem;
using offers::piggybank::PiggyBankMaster;
using programtest::kFrame;

class PiggyBankWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  PiggyBankWiringTest()
      : WithPlayerTaps("piggy-wiring", "PiggyWiringPassword#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    // The shipped products and remote configuration, served by the test's back end.
    fs::create_directories(data_.path() + "/Store");
    fs::copy_file(engine::Paths::assetsPath() + "/content/Store/Products.json", data_.path() + "/Store/Products.json",
                  fs::copy_options::overwrite_existing);
    fs::copy(engine::Paths::assetsPath() + "/content/RemoteConfig", data_.path() + "/RemoteConfig",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }
};

TEST_F(PiggyBankWiringTest, WonLevelsFillTheBankAndBuyingItOnItsPopupPaysItsGemsOnce) {
  // The shipped record, dispatched at start-up once remote configuration
  // answers: on, five gems a won level for a new player.
  engine::SceneManager::LoadScene(program::kFirstScene);
  const liveops::handlers::PiggyBankFirebaseDataHandler* handler = nullptr;
  ASSERT_TRUE(StepUntil(
      [&handler] {
        for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
          if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
            engine::ui::UiDriver::Tap(name);
        handler = liveops::handlers::PiggyBank();
        return handler && handler->piggyBankFirebaseData().enableFeature;
      },
      4000, 1.0f / 30.0f, true))
      << "the shipped record did not reach the bank";
  ASSERT_FALSE(handler->piggyBankFirebaseData().xpDatas.empty());

  // A new player wins the pasta street's first levels; the bank opens once
  // level 4 is won, and every won level after that drops its gems in.
  autoplay::PlayOptions play;
  play.frameSeconds = kFrame;
  int wonAfterUnlock = 0;
  for (int level = 1; level <= 6; ++level) {
    // What the level map's SelectLevel clears when a level is picked.
    contracts::Get<contracts::Offers>().set_PiggyGemsAdded(false);
    const bool unlockedBefore = Global::starsAchievedPerLevel[3] > 0;
    const int before = PiggyBankMaster::TotalGemsCollectedInPiggyBank();
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
    ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
    if (unlockedBefore) {
      ++wonAfterUnlock;
      EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), before + 5) << "level " << level;
    }
  }
  ASSERT_GE(wonAfterUnlock, 2);
  const int gems = PiggyBankMaster::TotalGemsCollectedInPiggyBank();
  ASSERT_GE(gems, 10);

  // Enough to buy (the tier's minimum is 50), then to the city map, the
  // first street's welcome and tours behind (the bot's journey is elsewhere).
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(60);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  Global::set_IsSpaceStreetTripOnBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil(
      [] {
        if (programtest::Screen() == StateID::MainMenuState && programtest::Shown("PlayButton"))
          engine::ui::UiDriver::Tap("PlayButton");
        // The level-up the won levels brought is collected first.
        if (programtest::Shown("CollectButton")) engine::ui::UiDriver::Tap("CollectButton");
        return programtest::Screen() == StateID::CitySelectionState && programtest::Shown("PiggyBankIcon") &&
               Find("PiggyBankIcon");
      },
      600, kFrame, true))
      << "the city map did not show the bank's icon; screen " << static_cast<int>(programtest::Screen());
  // The popups the map queues on entering (the level-up the won levels
  // brought) are collected before the bank is looked at.
  std::string seen;
  for (int i = 0, clear = 0; i < 1200 && clear < 200; ++i) {
    clear = Find("PiggyBankIcon") ? clear + 1 : 0;
    seen.clear();
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.object) seen += t.object->name() + " ";
    for (const char* name : {"CollectButton", "OkButton", "OKButton"})
      if (programtest::Shown(name)) engine::ui::UiDriver::Tap(name);
    Frames(1);
  }
  ASSERT_TRUE(Find("PiggyBankIcon")) << "still over the map: " << seen;
  streetshots::Shots shots("piggybank");
  ShootBothSizes(shots, "piggybank-icon", {"PiggyBankIcon"});

  Tap("PiggyBankIcon");
  ASSERT_TRUE(contracts::Get<contracts::Offers>().IsPiggyBankPopUpShown());
  ShootBothSizes(shots, "piggybank-popup", {"PiggyBankBuyButton", "PiggyBankCloseButton", "PiggyBankInfoButton"});
  Tap("PiggyBankInfoButton");
  ASSERT_TRUE(contracts::Get<contracts::Offers>().IsPiggyBankInfoPopUpShown());
  ShootBothSizes(shots, "piggybank-info", {"PiggyBankInfoCloseButton"});
  Tap("PiggyBankInfoCloseButton");
  EXPECT_FALSE(contracts::Get<contracts::Offers>().IsPiggyBankInfoPopUpShown());

  const std::string sku = PiggyBankMaster::Run().PiggyBankSKUName;
  ASSERT_EQ(sku, "com.corvane.tarvello.piggy_bank");
  ASSERT_TRUE(StepUntil(
      [&sku] {
        return store::Purchaser::Instance() &&
               store::Purchaser::Instance()->GetProductStatusBySkuId(sku) == store::ProductStatus::Available;
      },
      600, kFrame, true))
      << "the store never learnt the bank's product";
  const int wallet = GameManagerWallet::TG();
  Tap("PiggyBankBuyButton");
  ASSERT_TRUE(StepUntil([wallet] { return GameManagerWallet::TG() >= wallet + 60; }, 3000, kFrame, true))
      << "the bank was not paid";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TG(), wallet + 60) << "paid more or less than once";
  EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), 0);
  EXPECT_FALSE(contracts::Get<contracts::Offers>().IsPiggyBankPopUpShown()) << "the popup closes after a payout";

  // The bank's run object made afresh, as the next run makes it, reads the
  // saved empty bank; the store's ledger holds the one transaction it paid.
  engine::PlayerPrefs::Commit();
  offers::piggybank::InstallPiggyBankForRun(engine_);
  EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), 0);
  const std::optional<contracts::PiggyBankProgress> saved = contracts::Get<contracts::Offers>().piggyBankProgress();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->TotalGemsCollectedInPiggyBank, 0);
  const nlohmann::json ledger =
      nlohmann::json::parse(store::kPurchasingKeys["IAPGrantedTransactions"].GetString(), nullptr, false);
  ASSERT_TRUE(ledger.is_array());
  int ofTheBank = 0;
  for (const auto& entry : ledger)
    if (entry.is_object() && entry.value("productId", "") == sku) ++ofTheBank;
  EXPECT_EQ(ofTheBank, 1) << ledger.dump();
  EXPECT_EQ(GameManagerWallet::TG(), wallet + 60);
}

}  // namespace
