#pragma once
// What each older pack pays: the row of the pack value tables it reads, how
// many times, and what its thank-you popup shows. The grant
// (InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim) applies it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/store/controller/PackIdentifiers.h"

namespace store {

enum class ValueTable { Coins, Gems };
// Which number the thank-you popup names.
enum class ThanksKind { None, Coins, Gems, Both };

struct GrantRule {
  ValueTable table = ValueTable::Coins;
  int row = 0;
  // The row is paid this many times (and shown so).
  int multiplier = 1;
  ThanksKind thanks = ThanksKind::None;
  // The popup names half the amount (the offer's doubled part is the bonus).
  bool halfShown = false;
};

struct PackGrant {
  // False for a pack this grant does not pay (the combo pack, tickets,
  // streets, the pass, Default) and for a row the tables do not have.
  bool pays = false;
  PurchaseValue paid;
  ThanksKind thanksKind = ThanksKind::None;
  std::optional<PurchaseValue> thanks;
};

// The rule of an older pack the grant pays; nothing for any other member.
std::optional<GrantRule> GrantRuleOf(PackRequested pack);

// What `pack` pays with the value tables C and G; nothing paid when its row
// is missing.
PackGrant GrantOf(PackRequested pack, const std::vector<PurchaseValue>& coinRows,
                  const std::vector<PurchaseValue>& gemRows);

// value + value x percent / 100 in integers (the division truncates), held
// at the 32-bit range: a pack's amount with an offer's percentage on top.
int32_t WithOfferPercent(int32_t value, int32_t percent);

// The popup's text: "<tyForPurchasing> <n> <coins>", the gem form, or both
// joined by " & "; `localize` gives a key's text.
std::string ThanksText(ThanksKind kind, PurchaseValue shown,
                       const std::function<std::string(const std::string&)>& localize);

}  // namespace store
