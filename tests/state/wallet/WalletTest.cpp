// The wallet: balances kept only in the preference store, scrambled, and the
// cloud dirty list marked by changing writes of coins and gems; grants held
// at the stored bound, spends that take nothing they cannot cover, and the
// outright sets of a restore; the grant and spend reports with their source.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

// Fixture for the wallet's tests. Global's state is static and would carry a dirty list or a
// street from one test into the next, so it is reset on both sides of each test. Both resets run
// while the base fixture is set up: after its SetUp and before its TearDown.
class PlayerWallet : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // The dirty list as saved: entries 0, 1, ... until the first missing key.
  static std::vector<int> SavedDirtyList() {
    std::vector<int> saved;
    // The list has no stored length, so the first missing index ends it: with entries 0, 1 and 3
    // present, two would be read. Entries left over from a longer list would be read too, so these
    // checks also notice a shorter list saved without removing its tail.
    for (int i = 0; PlayerPrefs::HasKey(Global::IndexedKey("listOfKeysToBePushedtoCloud", i)); ++i) {
      saved.push_back(PlayerPrefs::GetInt(Global::IndexedKey("listOfKeysToBePushedtoCloud", i)));
    }
    return saved;
  }
};

// Nothing is stored at first, and a missing key has to read as 0. Writing that same 0 is then no
// change of balance, so no street is marked for the cloud.
TEST_F(PlayerWallet, FreshInstallReadsZeroAndAnUnchangedWriteMarksNothing) {
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(GameManagerWallet::TB(), 0);

  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
  // The list exists twice, in memory and in the preferences, and both have to stay empty.
  EXPECT_TRUE(SavedDirtyList().empty());
  // The value is stored all the same.
  EXPECT_TRUE(PlayerPrefs::HasKey("TC"));
}

// A change of coins or gems lists -1 for the global data and the street the player is in, each at
// most once. Boosters are stored but list nothing.
TEST_F(PlayerWallet, ChangingCoinAndGemWritesMarkGlobalDataAndStreetOnce) {
  enum Balance { Coins, Gems, Boosters };
  // The list member is the whole dirty list after the step, not what the step added. The steps
  // build on each other, so their order cannot be changed freely.
  struct Step {
    Balance balance;
    int street;
    int value;
    std::vector<int> list;
  };
  // Coins going from 0 to 500 in street 3 lists -1 and 3. The next change, in street 5, adds just
  // 5, since -1 is there already. Writing 600 again in street 7 adds nothing, and neither does the
  // booster change from 0 to 2 in street 11.
  const Step steps[] = {
      {Coins, 3, 500, {-1, 3}},         {Coins, 5, 600, {-1, 3, 5}},
      {Coins, 7, 600, {-1, 3, 5}},                                    // unchanged balance: no mark
      {Gems, 9, 4, {-1, 3, 5, 9}},      {Gems, 9, 5, {-1, 3, 5, 9}},  // already listed
      {Boosters, 11, 2, {-1, 3, 5, 9}},
  };
  for (const Step& step : steps) {
    // The street has to be set before the write, because the write takes no street and marks the
    // current one.
    Global::cityID = step.street;
    switch (step.balance) {
      case Coins:
        GameManagerWallet::set_TC(step.value);
        EXPECT_EQ(GameManagerWallet::TC(), step.value);
        break;
      case Gems:
        GameManagerWallet::set_TG(step.value);
        EXPECT_EQ(GameManagerWallet::TG(), step.value);
        break;
      case Boosters:
        GameManagerWallet::set_TB(step.value);
        EXPECT_EQ(GameManagerWallet::TB(), step.value);
        break;
    }
    EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, step.list) << "street " << step.street;
    // The saved copy is compared after each step, so a mark that reached memory but not the
    // preferences fails at the step that caused it.
    EXPECT_EQ(SavedDirtyList(), step.list) << "street " << step.street;
  }
}

TEST_F(PlayerWallet, BalancesAreStoredScrambledAndReadBackUnchanged) {
  // Runs from nothing to the largest int, so both ends of the valid range go through the stored
  // form and back.
  for (int value : {0, 1, 10, 5000, INT_MAX}) {
    GameManagerWallet::set_TG(value);
    // Looks at the raw preference and not at the getter, which would hide a balance stored in
    // plain form. The expected text comes from Global's own function, so this pins that the wallet
    // uses that form, not what the form looks like.
    EXPECT_EQ(PlayerPrefs::GetString("TG"), Global::ScrambledText(value));
    EXPECT_EQ(GameManagerWallet::TG(), value);
  }
}

// The getters hold the balance at 0 from below, down to the smallest int, so callers do not have
// to deal with a negative amount.
TEST_F(PlayerWallet, BalancesBelowZeroReadAsZero) {
  GameManagerWallet::set_TC(-250);
  GameManagerWallet::set_TG(INT_MIN);
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);

  // The level's booster popup takes one booster without checking the count.
  GameManagerWallet::set_TB(GameManagerWallet::TB() - 1);
  EXPECT_EQ(GameManagerWallet::TB(), 0);
  // The second decrement starts from the balance as read, which is 0, so it writes -1 again and
  // not -2. Repeated use at an empty count does not build up a debt that later boosters would have
  // to pay off.
  GameManagerWallet::set_TB(GameManagerWallet::TB() - 1);
  EXPECT_EQ(GameManagerWallet::TB(), 0);
}

// One move of the wallet, tried on each currency from the same start.
struct Move {
  const char* what;
  int32_t start;
  bool spend;
  // Wider than the stored balance on purpose, so a row can ask for more than 32 bits hold.
  int64_t amount;
  int32_t balance;  // after the move
  int64_t answer;   // Add: what was credited; Spend: 1 taken, 0 refused
  bool logged;      // a warning or an error names the currency and the source
};

// The largest balance that can be stored, 2147483647.
constexpr int32_t kBound = std::numeric_limits<int32_t>::max();

// A grant is credited as far as there is room: from 2147483646 a grant of 5 stops at the bound,
// answers 1 and is logged because 4 were lost. A spend is all or nothing, so a refused one leaves
// the balance at its start. Moving nothing succeeds quietly, even a spend at 0. The amount of 2 to
// the power of 40 has 32 zero low bits; cut down to 32 bits it would be 0 and pass for a move of
// nothing.
const Move kMoves[] = {
    {"a grant at 0", 0, false, 7, 7, 7, false},
    {"a grant of nothing", 40, false, 0, 40, 0, false},
    {"a grant to the bound", kBound - 1, false, 1, kBound, 1, false},
    {"a grant past the bound from 1 below", kBound - 1, false, 5, kBound, 1, true},
    {"a grant at the bound", kBound, false, 1, kBound, 0, true},
    {"a grant larger than the stored range", 3, false, int64_t{1} << 40, kBound, kBound - 3, true},
    {"a grant below 0", 10, false, -3, 10, 0, true},
    {"a spend of the whole bound", kBound, true, kBound, 0, 1, false},
    {"a spend of all but one", kBound, true, kBound - 1, 1, 1, false},
    {"a spend of the bound from 1 below", kBound - 1, true, kBound, kBound - 1, 0, true},
    {"a spend at 0", 0, true, 1, 0, 0, true},
    {"a spend of nothing at 0", 0, true, 0, 0, 1, false},
    {"a spend below 0", 10, true, -1, 10, 0, true},
    {"a spend larger than the stored range", kBound, true, int64_t{1} << 40, kBound, 0, true},
};

// Runs each row of the table on all three currencies, so they have to share the same rules and
// differ just in the cloud mark.
TEST_F(PlayerWallet, GrantsHoldAtTheBoundAndSpendsTakeOnlyWhatTheBalanceCovers) {
  using contracts::Currency;
  for (Currency currency : {Currency::Coins, Currency::Gems, Currency::Boosters}) {
    for (const Move& move : kMoves) {
      SCOPED_TRACE(std::string(contracts::CurrencyName(currency)) + ": " + move.what);
      // Placing the start can mark the cloud list and leaves a log line of its own. That is why
      // the list is cleared after it and the log capture opened last: what they hold afterwards
      // comes from the move alone.
      GameManagerWallet::SetOutright(currency, move.start, "the test's start");
      Global::listOfKeysToBePushedtoCloud.clear();
      engine::LogCapture log;
      const GameManagerWallet::Source source{"Wallet Test", "row"};
      // Spend answers yes or no and Add answers the amount credited; turning the yes into 1 lets
      // one column of the table serve both.
      const int64_t answer = move.spend ? (GameManagerWallet::Spend(currency, move.amount, source) ? 1 : 0)
                                        : GameManagerWallet::Add(currency, move.amount, source);
      EXPECT_EQ(answer, move.answer);
      EXPECT_EQ(GameManagerWallet::Balance(currency), move.balance);
      // The stored row is checked beside the getter because the getter lifts negative balances to
      // 0 and could hide a wrong stored value. For a refused spend this shows that the start is
      // still stored.
      EXPECT_EQ(PlayerPrefs::GetString(std::string(currency == Currency::Coins  ? GameManagerWallet::kCoinsKey
                                                   : currency == Currency::Gems ? GameManagerWallet::kGemsKey
                                                                                : GameManagerWallet::kBoostersKey)),
                Global::ScrambledText(move.balance))
          << "the saved row holds the balance in the stored form";
      const bool warned = log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error) > 0;
      EXPECT_EQ(warned, move.logged);
      if (move.logged) {
        // A message has to say which currency was cut or refused and which source asked for it, or
        // the line could not be traced to its caller.
        EXPECT_TRUE(log.Contains(contracts::CurrencyName(currency)));
        EXPECT_TRUE(log.Contains("Wallet Test"));
      }
      // Only a changed balance of coins or gems goes on the cloud list.
      const bool marked = currency != Currency::Boosters && move.balance != move.start;
      // The mark follows the balance and not the call: a grant at the bound or a refused spend
      // leaves the list empty.
      EXPECT_EQ(!Global::listOfKeysToBePushedtoCloud.empty(), marked);
    }
  }
}

// The HUD redraws from the wallet's change notice alone: a move told twice
// draws twice, and a move that changed the balance but was not told leaves
// the counter showing the old amount.
TEST_F(PlayerWallet, EachMoveThatChangesABalanceIsToldOnceWithItsCurrency) {
  using contracts::Currency;
  // The delegate holds this vector by reference. It is declared before the connection, so it is
  // destroyed after it and is still there for as long as the connection object exists.
  std::vector<Currency> told;
  engine::Connection watch(GameManagerWallet::Changed(),
                           engine::Delegate<Currency>([&told](Currency currency) { told.push_back(currency); }));
  for (Currency currency : {Currency::Coins, Currency::Gems, Currency::Boosters}) {
    for (const Move& move : kMoves) {
      SCOPED_TRACE(std::string(contracts::CurrencyName(currency)) + ": " + move.what);
      // Each row starts from zero in all three currencies, so nothing carries over from the row
      // before, whichever currency that one moved.
      GameManagerWallet::set_TC(0);
      GameManagerWallet::set_TG(0);
      GameManagerWallet::set_TB(0);
      GameManagerWallet::SetOutright(currency, move.start, "the test's start");
      // Placing a start other than 0 is a change and sends a notice itself, so the record is
      // emptied right before the move under test.
      told.clear();
      const GameManagerWallet::Source source{"Wallet Test"};
      if (move.spend)
        GameManagerWallet::Spend(currency, move.amount, source);
      else
        GameManagerWallet::Add(currency, move.amount, source);
      const std::vector<Currency> expected =
          move.balance != move.start ? std::vector<Currency>{currency} : std::vector<Currency>{};
      // Comparing the whole vector checks the number of notices and the currency together: a
      // second notice fails just like one for the wrong currency.
      EXPECT_EQ(told, expected);
    }
  }

  struct Set {
    const char* what;
    int32_t from, to;
    size_t notices;
  };
  // What counts is the balance as read, not the stored number. Going from 0 to -5 still reads 0
  // and sends no notice, while going from 12 to -5 reads as a drop from 12 to 0 and sends one.
  for (const Set& set :
       {Set{"a restore of another balance", 40, 900, 1}, Set{"a restore of the same balance", 40, 40, 0},
        Set{"a damaged copy's negative balance over none", 0, -5, 0},
        Set{"a damaged copy's negative balance over some", 12, -5, 1}}) {
    SCOPED_TRACE(set.what);
    GameManagerWallet::set_TG(set.from);
    told.clear();
    GameManagerWallet::SetOutright(Currency::Gems, set.to, "the cloud copy's restore");
    EXPECT_EQ(told.size(), set.notices);
  }

  // The tests' own placements tell nobody.
  told.clear();
  // The plain setters store without a notice. Code that changes a balance through them alone
  // leaves a display that listens for the notice at its old amount.
  GameManagerWallet::set_TC(77);
  GameManagerWallet::set_TG(78);
  GameManagerWallet::set_TB(79);
  EXPECT_TRUE(told.empty());
}

// An outright set neither holds the value at a bound nor lifts it to 0. It takes a reason as text,
// which has to appear in the log, since no source is given.
TEST_F(PlayerWallet, AnOutrightSetStoresTheValueAsGivenAndNamesItsReason) {
  engine::LogCapture log;
  GameManagerWallet::SetOutright(contracts::Currency::Gems, 1234, "the cloud copy's restore");
  EXPECT_EQ(GameManagerWallet::TG(), 1234);
  EXPECT_TRUE(log.Contains("the cloud copy's restore"));
  // A damaged copy's negative balance is kept as it came and reads as none.
  GameManagerWallet::SetOutright(contracts::Currency::Coins, -5, "the cloud copy's restore");
  // Global gives the number as stored and the wallet gives the balance it stands for, so the two
  // getters differ for a negative value.
  EXPECT_EQ(Global::TC(), -5);
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  // The grant counts from the balance as read: 0 plus 3 makes 3, not -5 plus 3. All 3 are credited
  // and the negative number is gone from the store.
  EXPECT_TRUE(GameManagerWallet::Add(contracts::Currency::Coins, 3, {"Wallet Test"}) == 3);
  EXPECT_EQ(GameManagerWallet::TC(), 3);
}

// A lifetime total that wrapped past the stored range read as a large negative
// number: the player's earnings and spending for the achievements were lost.
TEST_F(PlayerWallet, LifetimeTotalsHoldAtTheBoundAndNeverWrap) {
  using Total = GameManagerWallet::Total;
  struct Row {
    const char* what;
    int32_t start;
    int64_t amount;
    int32_t total;  // as stored after the addition
    bool logged;
  };
  // The limit works as for balances, with a warning when part of the amount is lost. From
  // 2147483646 an addition of 1 fits exactly and is quiet, while 2 is cut and warned about. Adding
  // nothing at the bound loses nothing and is quiet too.
  const Row rows[] = {
      {"an addition at 0", 0, 250, 250, false},
      {"an addition to the bound", kBound - 1, 1, kBound, false},
      {"an addition past the bound from 1 below", kBound - 1, 2, kBound, true},
      {"an addition at the bound", kBound, 1, kBound, true},
      {"an addition larger than the stored range", 10, int64_t{1} << 40, kBound, true},
      {"an addition of nothing at the bound", kBound, 0, kBound, false},
  };
  // Ties a total to its own getter and setter in Global, so the result can be checked without
  // going through the wallet. Lambdas without captures convert to these plain function pointers.
  struct Named {
    Total total;
    int32_t (*read)();
    void (*write)(int32_t);
  };
  const Named totals[] = {
      {Total::CoinsEarned, [] { return Global::totalCoinsEarnedThroughoutTheGame(); },
       [](int32_t v) { Global::set_totalCoinsEarnedThroughoutTheGame(v); }},
      {Total::GemsEarned, [] { return Global::totalGemsEarnedThroughoutTheGame(); },
       [](int32_t v) { Global::set_totalGemsEarnedThroughoutTheGame(v); }},
      {Total::CoinsSpent, [] { return Global::totalCoinsSpent(); }, [](int32_t v) { Global::set_totalCoinsSpent(v); }},
      {Total::GemsSpent, [] { return Global::totalGemsSpent(); }, [](int32_t v) { Global::set_totalGemsSpent(v); }},
  };
  for (const Named& named : totals) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(named.total)) + ": " + row.what);
      // Gives all totals a known value, the one under test included, so its own start has to be
      // written after this loop. An addition that landed in the wrong total would move one of the
      // others away from 7.
      for (const Named& other : totals) other.write(7);
      named.write(row.start);
      engine::LogCapture log;
      // The answer here is the total after the addition, unlike Add, which answers the amount
      // credited.
      EXPECT_EQ(GameManagerWallet::AddToTotal(named.total, row.amount), row.total);
      EXPECT_EQ(named.read(), row.total);
      EXPECT_EQ(log.Count(engine::LogType::Warning) > 0, row.logged);
      for (const Named& other : totals) {
        if (other.total != named.total) {
          EXPECT_EQ(other.read(), 7) << "another total was moved";
        }
      }
    }
  }
}

// What the analytics front is handed with each currency_sourced event.
struct SourcedReports : contracts::Analytics {
  // The two texts are copied from Global during the call and the other members come from the
  // report, so both ways of reading the amounts can be compared.
  struct Report {
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::string coinsText;
    std::string gemsText;
    double coins;
    double gems;
  };
  std::vector<Report> reports;
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    // Reading Global inside the call also pins the order: the wallet has to set both texts before
    // it sends, or the report would pick up those of an earlier grant.
    reports.push_back({report.type, report.name, Global::gcSourced, Global::pcSourced, report.coins, report.gems});
  }
};

TEST_F(PlayerWallet, AGrantsReportIsSentOnceWithItsSourceAndAmounts) {
  struct Case {
    int64_t coins;
    int64_t gems;
    contracts::CurrencySource source;
    std::optional<std::string> name;  // as the report reads it
  };
  // The text null given as a name is an ordinary name and arrives as such. That differs from a
  // source with a type alone, whose report has no name at all.
  const Case cases[] = {
      {40, 0, {"Daily Reward Claim", "D 3"}, "D 3"},
      {0, 7, {"Offerwall Offer Completion Reward", "TapJoy"}, "TapJoy"},
      {5, 6, {"Twitter Follow Reward", "null"}, "null"},
      // A quest without an English title: the report leaves its name out.
      {5, 0, {"Daily Quest Reward"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source.type));
    // A new recorder for each case starts empty, so a size of 1 further down means one report for
    // this call.
    auto analytics = std::make_shared<SourcedReports>();
    engine().SetService<contracts::Analytics>(analytics);
    GameManagerWallet::ReportSourced(c.coins, c.gems, c.source);
    // An assertion and not an expectation, because front on an empty vector is undefined.
    ASSERT_EQ(analytics->reports.size(), 1u);
    const SourcedReports::Report& r = analytics->reports.front();
    EXPECT_EQ(r.type, std::string(c.source.type));
    EXPECT_EQ(r.name, c.name);
    EXPECT_EQ(r.coinsText, std::to_string(c.coins));
    EXPECT_EQ(r.gemsText, std::to_string(c.gems));
    EXPECT_EQ(r.coins, static_cast<double>(c.coins));
    EXPECT_EQ(r.gems, static_cast<double>(c.gems));
  }
}

// A multiplied event prize keeps its fraction in the report, as the event
// always reported it; a whole amount reads without a decimal point.
TEST_F(PlayerWallet, AFractionalGrantsReportCarriesItsAmountsAsTheyAre) {
  struct Case {
    double coins;
    double gems;
    const char* coinsText;
    const char* gemsText;
  };
  // All these amounts have an exact binary form, so they can be compared with plain equality. The
  // texts rule out std::to_string for the fraction, which would give 37.500000 and 2.250000.
  const Case cases[] = {
      {37.5, 2.25, "37.5", "2.25"},
      {40, 0, "40", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coinsText);
    auto analytics = std::make_shared<SourcedReports>();
    engine().SetService<contracts::Analytics>(analytics);
    GameManagerWallet::ReportSourcedFractional(c.coins, c.gems, {"Challenge Mode Reward", "Pasta Street"});
    ASSERT_EQ(analytics->reports.size(), 1u);
    const SourcedReports::Report& r = analytics->reports.front();
    EXPECT_EQ(r.type, std::string("Challenge Mode Reward"));
    EXPECT_EQ(r.name, std::string("Pasta Street"));
    EXPECT_EQ(r.coinsText, c.coinsText);
    EXPECT_EQ(r.gemsText, c.gemsText);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.gems, c.gems);
  }
}

TEST_F(PlayerWallet, ASpendsReportIsSentOnceWithItsSinkAndAmounts) {
  // Listens on both ways a spend could be reported: the report with its own data, and the bare
  // event whose data would have to be read from Global. The second adds a line that matches no
  // case, so it fails whether it is sent instead of the report or beside it.
  struct SunkReports : contracts::Analytics {
    std::vector<std::string> lines;
    void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
      if (name == contracts::AnalyticsEventName::currency_sunk) lines.push_back("a report read from Global");
    }
    void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
      lines.push_back(report.type + "|" + report.name.value_or("<none>") + "|" +
                      std::to_string(static_cast<int>(report.coins)) + "|" +
                      std::to_string(static_cast<int>(report.gems)) + "|L" + std::to_string(report.level));
    }
  };
  struct Case {
    int64_t coins;
    int64_t gems;
    contracts::CurrencySource source;
    int itemLevel;
    const char* line;
  };
  const Case cases[] = {
      {0, 25, {"AutoCooker Purchase", "Auto Cooker"}, 0, "AutoCooker Purchase|Auto Cooker|0|25|L0"},
      {300, 4, {"Equipment_Upgrade", "Loc1_Oven_Lev2"}, 2, "Equipment_Upgrade|Loc1_Oven_Lev2|300|4|L2"},
      // Without a name the report names none (the front sends "null");
      // Global's earlier sink is not what it carries.
      {100, 0, {"SlotMachine_100Bet"}, 0, "SlotMachine_100Bet|<none>|100|0|L0"},
  };
  for (const Case& c : cases) {
    auto analytics = std::make_shared<SunkReports>();
    engine().SetService<contracts::Analytics>(analytics);
    // A marker set before the call serves two checks: the report must not carry it, which matters
    // most for the case without a name, and it must still be there afterwards.
    Global::sinkType = "an earlier sink";
    GameManagerWallet::ReportSpent(c.coins, c.gems, c.source, c.itemLevel);
    // Comparing with a vector of one line checks the content and that nothing was sent twice.
    EXPECT_EQ(analytics->lines, std::vector<std::string>{c.line});
    EXPECT_EQ(Global::sinkType, "an earlier sink") << "the spend's sink travels with its report only";
  }
}

}  // namespace
