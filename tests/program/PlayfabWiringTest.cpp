// The PlayFab login in the running program: the run's login with the local
// back end (started here on 127.0.0.1) is the device's account, the cloud
// save's contract answers its player id, and a support gift the back end's
// tool sends comes through the inbox on the city map, repairs once, is
// saved and leaves the inbox.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Achievements.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "program/EventViewsShot.h"
#include "program/ProgramWithBackend.h"
#include "progression/levelmap/LevelMapRules.h"
#include "services/accounts/AccountsKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

class PlayfabWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  PlayfabWiringTest()
      : ProgramWithBackendTest("playfab-wiring", "PlayfabWiringPassword#1",
                               {{BackendSession::kDeviceVariable, "wiring-device"}}) {}
  bool Claimed() {
    bool claimed = false;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      claimed =
          !sql.Execute("SELECT 1 FROM inbox_gifts WHERE message_id = ?1 AND claimed_at IS NOT NULL", {gift_}).empty();
      return true;
    });
    return claimed;
  }

  std::string gift_;
};

TEST_F(PlayfabWiringTest, TheRunsLoginIsTheDevicesAccountAndASupportGiftOfItsInboxRepairsOnceOnTheCityMap) {
  programtest::ReturningPastaPlayer(5, 6, 3);
  programtest::MenuLessonsBehind();
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([&] { return !BackendSession::PlayerId(server_->baseUrl()).empty(); }));
  const std::string player = BackendSession::PlayerId(server_->baseUrl());
  ASSERT_TRUE(StepUntil([&] { return contracts::Get<contracts::CloudSave>().PlayfabID() == player; }))
      << "the contract answers the login's player";
  server_->database().Run([&](platform::backend::Database::Statements& sql) {
    const auto rows = sql.Execute("SELECT player FROM accounts");
    EXPECT_EQ(rows.size(), 1u);
    if (!rows.empty()) {
      EXPECT_EQ(std::get<std::string>(rows[0][0]), player) << "the player is the device's account";
    }
    return true;
  });
  ASSERT_TRUE(StepUntil([] {
    if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled) return true;
    if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
        !MenuSystem::isBackDisabled)
      engine::ui::UiDriver::Tap("PlayButton");
    return false;
  }));
  StepUntil([] { return false; }, 120);  // the entry's own inbox read is answered

  // Support's tool sends this player a repair: coins and five won levels of
  // the pizza street.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const nlohmann::json repair = {{"data", {{"gc", 100}, {"progressLocation", {1}}, {"progressLevel", {5}}}},
                                 {"clear", {{"Achievement", "0"}}}};
  gift_ = platform::backend::accounts::SendSupportGift(server_->database(), player, repair, now + 3600).messageId;
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  ASSERT_FALSE(achievements.achIDs().empty());
  const contracts::CustomAchievementsIDs first = achievements.achIDs()[0];
  ASSERT_FALSE(achievements.isUnlocked(first));
  const int coins = GameManagerWallet::TC();
  ASSERT_EQ(levelmap::WonLevels(1), 0);

  // The city map's read of the inbox, as its entry makes it.
  contracts::Get<contracts::CloudSave>().FetchInboxData();
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() == coins + 100; }, 900))
      << "the support gift did not reach the restore";
  EXPECT_TRUE(Global::citiesUnlocked[1]);
  EXPECT_EQ(levelmap::WonLevels(1), 5);
  EXPECT_EQ(Global::latestLevelUnlocked[1], 6);
  EXPECT_EQ(Global::FirebaseMessage(), "") << "the message is gone once applied";
  EXPECT_TRUE(achievements.isUnlocked(first)) << "support completed the first achievement";
  EXPECT_TRUE(StepUntil([&] { return Claimed(); }, 300));
  ASSERT_TRUE(StepUntil([&] { return accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString() == "[]"; }, 600))
      << "the applied gift was not reported: " << accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString();
  // The customer-service popup is queued for the city map's next launch.
  EXPECT_TRUE(PopUpManager::IsCustomerSupportEnabledForUser());

  // Through a street's level map back to the city map, whose entry reads the
  // inbox again: the gift has left it and nothing pays twice.
  for (StateID screen : {StateID::LevelSelectionState, StateID::CitySelectionState}) {
    MenuSystem::instance()->changeState(screen, false);
    ASSERT_TRUE(StepUntil([screen] { return programtest::Screen() == screen && !MenuSystem::isBackDisabled; }, 600))
        << "not on screen " << static_cast<int>(screen);
  }
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100);
  EXPECT_EQ(levelmap::WonLevels(1), 5);

  // What a restart reads back: the stars and the street as saved.
  engine::PlayerPrefs::Commit();
  std::fill(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.end(), 0);
  Global::LoadStarsAchievedPerLevel();
  Global::citiesUnlocked[1] = false;
  Global::latestLevelUnlocked[1] = 1;
  Global::LoadCityDetails();
  EXPECT_EQ(levelmap::WonLevels(1), 5);
  EXPECT_TRUE(Global::citiesUnlocked[1]);
  EXPECT_EQ(Global::latestLevelUnlocked[1], 6);
}

// The customer-service popup a restore queued, on the city map of the next
// launch: shown, and left with its button or the back key.
class SupportPopupShot : public programtest::EventViewsShot<PlayfabWiringTest> {
 protected:
  SupportPopupShot() : EventViewsShot("support") {}
};

TEST_P(SupportPopupShot, TheCustomerServicePopupAfterARestore) {
  programtest::ReturningPastaPlayer(5, 6, 3);
  programtest::MenuLessonsBehind();
  PopUpManager::set_IsCustomerSupportEnabledForUser(true);  // as a restore left it
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] {
    if (programtest::Shown("CustomerSupportPopup")) return true;
    if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
        !MenuSystem::isBackDisabled)
      engine::ui::UiDriver::Tap("PlayButton");
    return false;
  })) << "the city map's launch did not show the customer-service popup";
  Shoot("popup");
  EXPECT_FALSE(PopUpManager::IsCustomerSupportEnabledForUser()) << "it is shown once";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CustomerSupportPopup/Panel/Button"));
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("CustomerSupportPopup"); }, 60));
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
}

INSTANTIATE_TEST_SUITE_P(Screens, SupportPopupShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
