/*
 * Reads and changes the balances and lifetime totals kept in Global, holding each sum inside 32
 * bits. Add and Spend check the amount against the current balance, then pass the new value
 * through StoreAndTell to Store, which marks the cloud list, writes the row and answers whether
 * the reading moved; listeners hear of it after that. SetOutright takes the same path without a
 * check, while the set_ calls stop at Store and tell nobody. Reporting is separate: Add and Spend
 * send no analytics, so a caller reports on its own. WalletModule puts these static functions
 * behind contracts::Wallet.
 */
#include "state/wallet/GameManagerWallet.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace {

using contracts::Currency;

// Kept in 64 bits so that sums compared with it are worked out in 64 bits too and are not wrapped
// before the comparison.
constexpr int64_t kBound = std::numeric_limits<int32_t>::max();

// The balances are rows of the global saved state; a negative stored balance
// reads as 0.
int32_t ReadBalance(int32_t stored) { return std::max<int32_t>(0, stored); }

// The raw row, which may be below 0; pass it through ReadBalance before doing sums with it. A
// value outside the enum reads as 0.
int32_t Stored(Currency currency) {
  switch (currency) {
    case Currency::Coins:
      return Global::TC();
    case Currency::Gems:
      return Global::TG();
    case Currency::Boosters:
      return Global::TB();
  }
  return 0;
}

// Coins and gems travel with the global data and the street record in the
// cloud copy, so a change puts both on the list of records to push. Answers
// whether the balance now reads other than it did.
bool Store(Currency currency, int32_t value) {
  // Has to be read before the switch below overwrites the row, as both the cloud marking and the
  // answer compare against it.
  const int32_t before = ReadBalance(Stored(currency));
  if (currency != Currency::Boosters && value != before) {
    Global::AddToCloudSaveList(-1);
    Global::AddToCloudSaveList(Global::cityID);
    Global::SaveCloudSaveList();
  }
  // The write happens even when the reading stays the same. A stored -3 reads as 0, so a grant of
  // 0 replaces it with a plain 0 without marking the cloud list.
  switch (currency) {
    case Currency::Coins:
      Global::set_TC(value);
      break;
    case Currency::Gems:
      Global::set_TG(value);
      break;
    case Currency::Boosters:
      Global::set_TB(value);
      break;
  }
  // Compares what readers see, not what is stored: going from 0 to -5 answers false, because both
  // read as 0.
  return ReadBalance(value) != before;
}

// Stores the balance and tells the listeners when it moved.
void StoreAndTell(Currency currency, int32_t value) {
  // The balance is stored before the event goes out, so a listener that calls Balance gets the new
  // value.
  if (Store(currency, value)) GameManagerWallet::Changed().Invoke(currency);
}

// Builds the opening of a log line, such as [Wallet] <currency> from "shop" (pack1). The bracketed
// part is left out when the source has no name or an empty one.
std::string Named(Currency currency, const contracts::CurrencySource& source) {
  std::string text = "[Wallet] ";
  text += contracts::CurrencyName(currency);
  text += " from \"";
  text += source.type;
  if (source.name && !source.name->empty()) {
    text += "\" (";
    text += *source.name;
    text += ")";
  } else {
    text += "\"";
  }
  return text;
}

// Holds no state of its own; each call goes straight to the static function, so callers of the
// contract and direct callers share the same balances and the same checks.
class WalletModule final : public contracts::Wallet {
 public:
  int32_t Balance(Currency currency) override { return GameManagerWallet::Balance(currency); }
  int64_t Add(Currency currency, int64_t amount, const contracts::CurrencySource& source) override {
    return GameManagerWallet::Add(currency, amount, source);
  }
  bool Spend(Currency currency, int64_t amount, const contracts::CurrencySource& source) override {
    return GameManagerWallet::Spend(currency, amount, source);
  }
  void ReportSourced(int64_t coins, int64_t gems, const contracts::CurrencySource& source) override {
    GameManagerWallet::ReportSourced(coins, gems, source);
  }
  void ReportSpent(int64_t coins, int64_t gems, const contracts::CurrencySource& source, int itemLevel) override {
    GameManagerWallet::ReportSpent(coins, gems, source, itemLevel);
  }
  void SetOutright(Currency currency, int32_t value, std::string_view reason) override {
    GameManagerWallet::SetOutright(currency, value, reason);
  }
};

}  // namespace

int32_t GameManagerWallet::TC() { return Balance(Currency::Coins); }
int32_t GameManagerWallet::TG() { return Balance(Currency::Gems); }
int32_t GameManagerWallet::TB() { return Balance(Currency::Boosters); }
int32_t GameManagerWallet::Balance(Currency currency) { return ReadBalance(Stored(currency)); }

// Answers what was really credited, which can be less than asked. With 2147483600 held, a grant of
// 100 credits 47, logs the other 53 as not credited and leaves the balance at 2147483647.
int64_t GameManagerWallet::Add(Currency currency, int64_t amount, const Source& source) {
  if (amount < 0) {
    engine::Log::Error(Named(currency, source) + ": a grant of " + std::to_string(amount) +
                       " is below 0; nothing is credited");
    return 0;
  }
  const int64_t held = Balance(currency);
  int64_t credited = amount;
  if (held + amount > kBound) {
    credited = kBound - held;
    engine::Log::Warning(Named(currency, source) + ": " + std::to_string(amount) + " past a balance of " +
                         std::to_string(held) + " is held at " + std::to_string(kBound) + "; " +
                         std::to_string(amount - credited) + " is not credited");
  }
  // A grant of nothing stores the balance as it reads, as the game always did.
  StoreAndTell(currency, static_cast<int32_t>(held + credited));
  return credited;
}

// All or nothing: a spend larger than the balance takes nothing and answers false. Spending
// exactly what is held leaves 0, and a spend of 0 succeeds without telling the listeners.
bool GameManagerWallet::Spend(Currency currency, int64_t amount, const Source& source) {
  if (amount < 0) {
    engine::Log::Error(Named(currency, source) + ": a spend of " + std::to_string(amount) +
                       " is below 0; nothing is taken");
    return false;
  }
  const int64_t held = Balance(currency);
  if (amount > held) {
    engine::Log::Warning(Named(currency, source) + ": a spend of " + std::to_string(amount) +
                         " is more than the balance of " + std::to_string(held) + "; nothing is taken");
    return false;
  }
  // The checks above leave the amount between 0 and the balance, so the difference is never below
  // 0 and fits the cast.
  StoreAndTell(currency, static_cast<int32_t>(held - amount));
  return true;
}

// The value is not checked or raised to 0: a negative one is stored as given and reads as 0 from
// then on.
void GameManagerWallet::SetOutright(Currency currency, int32_t value, std::string_view reason) {
  engine::Log::Info("[Wallet] " + std::string(contracts::CurrencyName(currency)) + " set to " + std::to_string(value) +
                    " (" + std::string(reason) + ")");
  StoreAndTell(currency, value);
}

engine::Event<contracts::Currency>& GameManagerWallet::Changed() {
  // Never destroyed: a listener that lets go at the end of the run must find
  // it still there, whatever was torn down first.
  static auto* changed = new engine::Event<Currency>();
  return *changed;
}

// These drop Store's answer, which is why Changed() stays silent for them.
void GameManagerWallet::set_TC(int32_t value) { Store(Currency::Coins, value); }
void GameManagerWallet::set_TG(int32_t value) { Store(Currency::Gems, value); }
void GameManagerWallet::set_TB(int32_t value) { Store(Currency::Boosters, value); }

namespace {

// Copies type and name into strings the report owns. The name stays unset, not empty, when the
// source has none.
contracts::CurrencySourcedReport Report(double coins, double gems, const contracts::CurrencySource& source) {
  contracts::CurrencySourcedReport report{coins, gems, std::string(source.type), std::nullopt};
  if (source.name) report.name = std::string(*source.name);
  return report;
}

}  // namespace

// Touches no balance. It overwrites the two texts in Global on each call, so they describe the
// latest sourced report only.
void GameManagerWallet::ReportSourced(int64_t coins, int64_t gems, const Source& source) {
  // The amounts as text stay with Global for the pop-up report that names them.
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  contracts::Get<contracts::Analytics>().SendCurrencySourced(
      Report(static_cast<double>(coins), static_cast<double>(gems), source));
}

void GameManagerWallet::ReportSourcedFractional(double coins, double gems, const Source& source) {
  const auto text = [](double value) {
    // A stream drops trailing zeros, giving "40" for 40.0, where std::to_string would give
    // "40.000000".
    std::ostringstream out;
    out << value;
    return out.str();
  };
  Global::gcSourced = text(coins);
  Global::pcSourced = text(gems);
  contracts::Get<contracts::Analytics>().SendCurrencySourced(Report(coins, gems, source));
}

// Unlike the sourced reports, this leaves the texts in Global as they are.
void GameManagerWallet::ReportSpent(int64_t coins, int64_t gems, const Source& source, int itemLevel) {
  contracts::CurrencySunkReport report{static_cast<double>(coins), static_cast<double>(gems), std::string(source.type),
                                       std::nullopt, itemLevel};
  if (source.name) report.name = std::string(*source.name);
  contracts::Get<contracts::Analytics>().SendCurrencySunk(report);
}

// Unlike a balance, the lower end here is the 32-bit minimum and not 0, so negative amounts pass
// through: 3000000000 becomes 2147483647, and -5 stays -5.
int32_t GameManagerWallet::Held(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kBound));
}

void GameManagerWallet::AddMonetized(int64_t coins, int64_t gems) {
  Global::set_monetizedGCCollection(HeldTotal(Global::monetizedGCCollection(), coins));
  Global::set_monetizedPCCollection(HeldTotal(Global::monetizedPCCollection(), gems));
}

// The total is widened before the addition, so the sum cannot wrap in 32 bits: 2147483640 plus 10
// gives 2147483647 and not a negative number.
int32_t GameManagerWallet::HeldTotal(int32_t total, int64_t amount) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{total} + amount, std::numeric_limits<int32_t>::min(), kBound));
}

// Each total is described by a row of log name, reader and writer, so the adding, the warning and
// the storing below are written once for all of them. A new total needs its own case here.
int32_t GameManagerWallet::AddToTotal(Total total, int64_t amount) {
  struct Row {
    const char* name;
    int32_t (*read)();
    void (*write)(int32_t);
  };
  const Row row = [total]() -> Row {
    switch (total) {
      case Total::CoinsEarned:
        return {"totalCoinsEarnedThroughoutTheGame", [] { return Global::totalCoinsEarnedThroughoutTheGame(); },
                [](int32_t v) { Global::set_totalCoinsEarnedThroughoutTheGame(v); }};
      case Total::GemsEarned:
        return {"totalGemsEarnedThroughoutTheGame", [] { return Global::totalGemsEarnedThroughoutTheGame(); },
                [](int32_t v) { Global::set_totalGemsEarnedThroughoutTheGame(v); }};
      case Total::CoinsSpent:
        return {"totalCoinsSpent", [] { return Global::totalCoinsSpent(); },
                [](int32_t v) { Global::set_totalCoinsSpent(v); }};
      case Total::GemsSpent:
        // Leaves the switch for the return below it, which gives the lambda a result on every
        // path. A value without a case of its own would land on the gems-spent row as well.
        break;
    }
    return {"totalGemsSpent", [] { return Global::totalGemsSpent(); },
            [](int32_t v) { Global::set_totalGemsSpent(v); }};
  }();
  const int32_t before = row.read();
  const int32_t after = HeldTotal(before, amount);
  // Compared in 64 bits, this differs only when HeldTotal had to cut the sum, so ordinary
  // additions log nothing.
  if (int64_t{after} != int64_t{before} + amount) {
    engine::Log::Warning(std::string("[Wallet] ") + row.name + ": " + std::to_string(amount) + " added to " +
                         std::to_string(before) + " is held at " + std::to_string(after));
  }
  row.write(after);
  return after;
}

// The module has no members, so a new instance for another engine starts with the same stored
// balances.
void GameManagerWallet::InstallForRun(engine::Engine& engine) {
  engine.SetStandIn<contracts::Wallet>(std::make_shared<WalletModule>());
}
