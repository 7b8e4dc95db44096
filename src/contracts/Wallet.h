#pragma once
// The player's wallet: coins, gems and boosters, as every feature that pays
// the player or charges them reaches it. One module answers it for the run
// (state/wallet, GameManagerWallet): it holds each balance inside the stored
// 32-bit range, marks the cloud copy and writes the saved rows.
//
// Without that module nothing is held: every balance reads 0, a grant
// credits nothing and a spend is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Defaults.h"

namespace contracts {

// The values are the wallet's own order; nothing stores them.
enum class Currency { Coins = 0, Gems = 1, Boosters = 2 };

// "coins", "gems", "boosters": how the wallet's log lines name a currency.
constexpr std::string_view CurrencyName(Currency currency) {
  switch (currency) {
    case Currency::Coins:
      return "coins";
    case Currency::Gems:
      return "gems";
    case Currency::Boosters:
      return "boosters";
  }
  return "unknown currency";
}

// Who moved the money: the feature's report type ("Ad View Completion
// Reward", "Upgrade") and, where it has one, the item or offer's name (a
// report without one leaves its source_name out). The wallet names both in
// its log lines and its reports; neither is kept past the call.
struct CurrencySource {
  std::string_view type;
  std::optional<std::string_view> name = std::nullopt;
};

// A name the caller holds as optional text, as a source's name.
inline std::optional<std::string_view> SourceName(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return std::string_view(*name);
}

class Wallet {
 public:
  virtual ~Wallet() = default;

  // The balance; 0 while nothing is stored, or when a value below 0 was.
  virtual int32_t Balance(Currency /*currency*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Credits `amount` (0 or more) and answers what was credited: a sum past
  // the stored range stays at its end, logged, and never wraps. A negative
  // amount is refused (0 credited, logged): taking goes through Spend.
  virtual int64_t Add(Currency /*currency*/, int64_t /*amount*/, const CurrencySource& /*source*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Takes `amount` (0 or more) when the balance covers it and answers true;
  // otherwise takes nothing and answers false.
  virtual bool Spend(Currency /*currency*/, int64_t /*amount*/, const CurrencySource& /*source*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The currency_sourced report of a grant already credited: its coins and
  // gems, its source's type and name. The report's other fields (offer,
  // pitch, experience) are the caller's, set before.
  virtual void ReportSourced(int64_t /*coins*/, int64_t /*gems*/, const CurrencySource& /*source*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The currency_sunk report of a spend already taken: its coins and gems,
  // the sink's type and, where it has one, the item's name, and the level the
  // item reached (0 for a sink without levels). The report's other fields
  // (the game level, the street) are the caller's, set before.
  virtual void ReportSpent(int64_t /*coins*/, int64_t /*gems*/, const CurrencySource& /*source*/,
                           int /*itemLevel*/ = 0) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // Puts the balance at `value` whatever it was: a restore of a saved copy,
  // a developer's reset, a support restore. `reason` goes to the log.
  virtual void SetOutright(Currency /*currency*/, int32_t /*value*/, std::string_view /*reason*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
};

}  // namespace contracts
