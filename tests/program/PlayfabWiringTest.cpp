// The PlayFab login in the running program: the run's login with the local
// back end (started here on 127.0.0.1) is the device's account, the cloud
// save's contract answers its player id, and the inbox is read after the
// login through the program's own wiring, its gifts for features not built
// yet left unclaimed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramWithBackend.h"
#include "services/accounts/AccountsKeys.h"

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

TEST_F(PlayfabWiringTest, TheRunsLoginIsTheDevicesAccountAndTheCitysInboxReadLeavesGiftsOfUnbuiltReceiversUnclaimed) {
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
    gift_ = platform::backend::accounts::SendGift(sql, player, "CustomerSupport", {{"data", {{"gc", 100}}}});
    return true;
  });

  // The city map's read of the inbox, as its callers make it. Nothing in
  // this build applies support gifts yet: the gift waits in the inbox,
  // unclaimed, and nothing of it is kept on the device.
  engine::LogCapture log;
  contracts::Get<contracts::CloudSave>().FetchInboxData();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("CustomerSupport gift(s) wait in the inbox unclaimed"); }))
      << "the inbox was not read";
  StepUntil([] { return false; }, 60);  // any claim would have been answered by now
  EXPECT_FALSE(Claimed()) << "a gift no part of the game can apply was claimed";
  EXPECT_TRUE(accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString().empty());
}

}  // namespace
