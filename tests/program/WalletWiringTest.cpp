// The wallet in the running program: the program's registration puts the
// wallet module behind the wallet contract, and every currency's grants and
// spends at 0, 1 below the stored bound, at it and past it leave a balance
// that never wraps and loses nothing, read the same after a restart, each
// reported once with its source and what moved. A
// level-up's reward paid past the bound holds the player's coins and gems
// at the bound instead of erasing them, and is reported once with its source.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Wallet.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using contracts::Currency;
using programtest::kFrame;

constexpr int32_t kWalletBound = std::numeric_limits<int32_t>::max();
constexpr Currency kWalletCurrencies[] = {Currency::Coins, Currency::Gems, Currency::Boosters};

struct WalletProgramRun : programtest::HeadlessProgramRun {
  WalletProgramRun() { engine.Step(kFrame); }
};

class WalletWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"WalletWiringPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  testing_support::TempFolder data_{"wallet-wiring"};
};

// The currency_sourced and currency_sunk events the analytics front is
// handed, with the source and amounts it reads for each.
struct WalletReports : contracts::Analytics {
  struct Report {
    std::string type;
    std::string name;
    double coins;
    double gems;
    bool spent = false;
  };
  std::vector<Report> reports;
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    reports.push_back({report.type, report.name.value_or("<none>"), report.coins, report.gems});
  }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    reports.push_back({report.type, report.name.value_or("<none>"), report.coins, report.gems, true});
  }
};

// A grant or a spend from a balance, and what the wallet makes of it.
struct WalletRow {
  const char* what;
  int32_t start;
  bool spend;
  int64_t amount;
  int32_t balance;
  int64_t answer;  // a grant's credited amount; a spend's 1 taken or 0 refused
};

const WalletRow kWalletRows[] = {
    {"grant at 0", 0, false, 25, 25, 25},
    {"spend at 0", 0, true, 1, 0, 0},
    {"grant 1 below the bound", kWalletBound - 1, false, 1, kWalletBound, 1},
    {"spend 1 below the bound", kWalletBound - 1, true, kWalletBound - 1, 0, 1},
    {"grant at the bound", kWalletBound, false, 1, kWalletBound, 0},
    {"spend at the bound", kWalletBound, true, kWalletBound, 0, 1},
    {"grant past the bound", kWalletBound - 1, false, 1000, kWalletBound, 1},
    {"spend past the balance", kWalletBound - 1, true, kWalletBound, kWalletBound - 1, 0},
    {"grant past the stored range", 5, false, int64_t{1} << 33, kWalletBound, kWalletBound - 5},
};

TEST_F(WalletWiringTest, EveryCurrencyNeverWrapsNorLosesAtZeroBelowAtAndPastTheBound) {
  {
    WalletProgramRun run;
    auto analytics = std::make_shared<WalletReports>();
    run.engine.SetService<contracts::Analytics>(analytics);
    contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
    for (Currency currency : kWalletCurrencies) {
      for (const WalletRow& row : kWalletRows) {
        SCOPED_TRACE(std::string(contracts::CurrencyName(currency)) + ": " + row.what);
        wallet.SetOutright(currency, row.start, "the test's start");
        ASSERT_EQ(wallet.Balance(currency), row.start) << "the program's wallet module answers, not the defaults";
        engine::LogCapture log;
        const contracts::CurrencySource source{"Wallet Wiring", row.what};
        const int64_t answer =
            row.spend ? (wallet.Spend(currency, row.amount, source) ? 1 : 0) : wallet.Add(currency, row.amount, source);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(wallet.Balance(currency), row.balance);
        // What was asked and not done is logged once, with its source.
        const bool heldOrRefused = row.spend ? answer == 0 : answer != row.amount;
        EXPECT_EQ(log.Count(engine::LogType::Warning), heldOrRefused ? 1u : 0u);
        if (heldOrRefused) {
          EXPECT_TRUE(log.Contains(engine::LogType::Warning, row.what));
        }
        // Reported as a grant or a spend reports it: once, with its source,
        // what moved and not what was asked; a refused spend reports nothing.
        if (currency == Currency::Boosters) continue;
        analytics->reports.clear();
        const int64_t moved = row.spend ? (answer ? row.amount : 0) : answer;
        const bool coins = currency == Currency::Coins;
        if (row.spend && answer) wallet.ReportSpent(coins ? moved : 0, coins ? 0 : moved, source);
        if (!row.spend) wallet.ReportSourced(coins ? moved : 0, coins ? 0 : moved, source);
        ASSERT_EQ(analytics->reports.size(), row.spend && !answer ? 0u : 1u);
        if (analytics->reports.empty()) continue;
        const WalletReports::Report& report = analytics->reports.front();
        EXPECT_EQ(report.spent, row.spend);
        EXPECT_EQ(report.type, "Wallet Wiring");
        EXPECT_EQ(report.name, row.what);
        EXPECT_EQ(coins ? report.coins : report.gems, static_cast<double>(moved));
        EXPECT_EQ(coins ? report.gems : report.coins, 0.0);
      }
    }
    // The last rows leave every balance at the bound for the restart.
    for (Currency currency : kWalletCurrencies) EXPECT_EQ(wallet.Balance(currency), kWalletBound);
    wallet.Spend(Currency::Gems, 7, {"Wallet Wiring"});
    run.engine.Step(kFrame);
  }
  WalletProgramRun restarted;
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  EXPECT_EQ(wallet.Balance(Currency::Coins), kWalletBound);
  EXPECT_EQ(wallet.Balance(Currency::Gems), kWalletBound - 7);
  EXPECT_EQ(wallet.Balance(Currency::Boosters), kWalletBound);
}

// A level-up's reward used to wrap a full wallet into a negative balance,
// read as 0: the player's coins and gems were lost. Its report goes out once,
// with its source and the amounts the reward table gives.
TEST_F(WalletWiringTest, ALevelUpRewardPastTheBoundKeepsThePlayersCoinsAndGemsAtTheBound) {
  WalletProgramRun run;
  auto analytics = std::make_shared<WalletReports>();
  run.engine.SetService<contracts::Analytics>(analytics);
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  wallet.SetOutright(Currency::Coins, kWalletBound - 1, "the test's start");
  wallet.SetOutright(Currency::Gems, kWalletBound - 1, "the test's start");
  PlayerExperience::set_PL(1);
  PlayerExperience::set_PX(1000000);
  PlayerExperience::CalculatePlayerExperience();
  ASSERT_GT(PlayerExperience::PL(), 1) << "the experience makes a level-up";
  EXPECT_EQ(wallet.Balance(Currency::Coins), kWalletBound);
  EXPECT_EQ(wallet.Balance(Currency::Gems), kWalletBound);
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_EQ(analytics->reports[0].type, "Player Level Up Reward");
  EXPECT_EQ(analytics->reports[0].name, "Level 1");
  EXPECT_GT(analytics->reports[0].coins, 1.0) << "the level's reward, more than the 1 coin the wallet could hold";
}

}  // namespace
