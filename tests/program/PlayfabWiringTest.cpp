// The PlayFab login in the running program: the run's login with the local
// back end (started here on 127.0.0.1) is the device's account, the cloud
// save's contract answers its player id, and the inbox is read after the
// login through the program's own wiring.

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
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramInProcess.h"
#include "services/accounts/AccountsKeys.h"

namespace {

class PlayfabWiringTest : public programtest::ProgramInProcessTest {
 protected:
  PlayfabWiringTest() : ProgramInProcessTest("playfab-wiring", "PlayfabWiringPassword#1") {}
  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = data_.path(),
                                           .dataFolder = data_.path() + "/backend",
                                           .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ::setenv(BackendSession::kDeviceVariable, "wiring-device", 1);
    ProgramInProcessTest::SetUp();
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    BackendSession::ResetForTests();
    server_.reset();
  }
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
      if (done()) return true;
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  bool Claimed() {
    bool claimed = false;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      claimed =
          !sql.Execute("SELECT 1 FROM inbox_gifts WHERE message_id = ?1 AND claimed_at IS NOT NULL", {gift_}).empty();
      return true;
    });
    return claimed;
  }

  std::unique_ptr<platform::backend::Backend> server_;
  std::string gift_;
};

TEST_F(PlayfabWiringTest, TheRunsLoginIsTheDevicesAccountAndTheCitysInboxReadClaimsItsGifts) {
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

  // The city map's read of the inbox, as its callers make it.
  contracts::Get<contracts::CloudSave>().FetchInboxData();
  ASSERT_TRUE(StepUntil([&] { return Claimed(); }));
  // Nothing in this build applies support gifts yet: the claim waits on the device.
  ASSERT_TRUE(StepUntil([&] { return !accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString().empty(); }));
  const nlohmann::json kept = nlohmann::json::parse(accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["messageId"], gift_);
  EXPECT_EQ(kept[0]["gift"]["data"]["gc"], 100);
}

}  // namespace
