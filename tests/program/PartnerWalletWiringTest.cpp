// The partner wallet in the running program against the local back end,
// whose served "TRV_RidoVE" switches it on: the one object that answers the
// partner contract takes the record from the live-ops pass, its session is
// opened by the back end after the run's login, and the daily login's reward
// claim is paid once by the partner's ledger. The game's credentials at the
// partner are in no saved value and no log line of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "platform/backend/Database.h"
#include "platform/backend/partners/PartnerWalletModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramWithBackend.h"
#include "services/partners/wallet/WalletService.h"

namespace {

using contracts::PartnerRewardAnswer;
using Outcome = PartnerRewardAnswer::Outcome;

class PartnerWalletWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  PartnerWalletWiringTest() : ProgramWithBackendTest("wallet-wiring", "WalletWiring#1") {}

  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 4);  // past the wallet's unlock level
  }
  // The authored record switched on, as live operations would publish it.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find(platform::backend::partners::kRemoteConfigKey);
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    const std::string off = R"("isActive":false)";
    const size_t at = record.find(off);
    ASSERT_NE(at, std::string::npos) << record;
    record.replace(at, off.size(), R"("isActive":true)");
    platform::backend::remoteconfig::SetValue(server_->database(), platform::backend::partners::kRemoteConfigKey,
                                              record);
  }

  static partners::wallet::RidoveMainHandler* Wallet() {
    return dynamic_cast<partners::wallet::RidoveMainHandler*>(&contracts::Get<contracts::Partners>());
  }
  PartnerRewardAnswer Claim(const std::string& eventId) {
    std::optional<PartnerRewardAnswer> got;
    contracts::Get<contracts::Partners>().ClaimRewardEvent(eventId, [&](PartnerRewardAnswer a) { got = a; });
    EXPECT_TRUE(StepUntil([&] { return got.has_value(); }, 600));
    return got.value_or(PartnerRewardAnswer{});
  }
};

TEST_F(PartnerWalletWiringTest, TheServedRecordOpensTheSessionAndTheDailyLoginsRewardIsPaidOnce) {
  engine::LogCapture log;
  ASSERT_NE(Wallet(), nullptr) << "the partner contract is the wallet's one object";
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return !contracts::Get<contracts::Partners>().IsKillSwitchEnabled(); }, 1200))
      << "the live-ops pass handed \"TRV_RidoVE\" to the wallet";
  ASSERT_TRUE(StepUntil([] { return Wallet()->Data().HasRidoveAuthToken(); }, 1200))
      << "the back end opened the wallet session after the login";
  EXPECT_FALSE(Wallet()->LiveOps().mainInfoData.mainServerUrl.empty());

  const PartnerRewardAnswer paid = Claim("DailyReward#1");
  ASSERT_EQ(paid.outcome, Outcome::Granted) << paid.message;
  EXPECT_GT(paid.rewardAmount, 0);
  ASSERT_TRUE(StepUntil([&] { return Wallet()->Data().localBalance == paid.rewardAmount; }, 600))
      << "the balance shown is the ledger's";
  EXPECT_EQ(Claim("DailyReward#1").outcome, Outcome::Failed) << "the same day's reward a second time";

  // The game never held the secret: not in its record, its saves or its log.
  platform::backend::partners::ClientCredentials credentials;
  server_->database().Run([&](platform::backend::Database::Statements& sql) {
    credentials = platform::backend::partners::ClientCredentialsOf(sql);
    return true;
  });
  ASSERT_FALSE(credentials.secret.empty());
  EXPECT_FALSE(log.Contains(credentials.secret));
  EXPECT_FALSE(log.Contains(Wallet()->Data().authToken));
  // The game's files only: the back end's data folder keeps the secret it alone holds.
  const std::filesystem::path backendFolder = serverSettings_.dataFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Paths::persistentDataPath())) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().string().starts_with(backendFolder.string())) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find(credentials.secret), std::string::npos) << entry.path();
  }
}

}  // namespace
