#pragma once
// What each older pack pays: the row of the pack value tables it reads, how
// many times, and whether a thank-you popup names what it paid. The grant
// (InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim) applies it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/store/controller/PackIdentifiers.h"

namespace store {

enum class ValueTable { Coins, Gems };
// Which numbers the thank-you popup names.
enum class ThanksKind { None, Coins, Gems, Both };

struct GrantRule {
  ValueTable table = ValueTable::Coins;
  int row = 0;
  // The row is paid this many times (and shown so).
  int multiplier = 1;
  // A thank-you popup names what the pack paid.
  bool thanked = false;
};

struct PackGrant {
  // False for a pack this grant does not pay (the combo pack, tickets,
  // streets, the pass, Default) and for a row the tables do not have.
  bool pays = false;
  PurchaseValue paid;
  bool thanked = false;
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

// The numbers a popup for `shown` names: the coins, the gems or both, as
// each is above zero; None when nothing was paid.
ThanksKind ThanksKindOf(PurchaseValue shown);

// The popup's text: "<tyForPurchasing> <n> <coins>", the gem form, or both
// joined by " & "; `localize` gives a key's text.
std::string ThanksText(ThanksKind kind, PurchaseValue shown,
                       const std::function<std::string(const std::string&)>& localize);

}  // namespace store
