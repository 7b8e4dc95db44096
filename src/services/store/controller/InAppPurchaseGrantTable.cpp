/*
 * Turns a requested pack into the coins and gems it pays, and turns paid amounts into the text of
 * the thank-you popup. GrantOf finds the pack's rule through GrantRuleOf, reads one row of the
 * value tables its caller passes in and multiplies it. Nothing here changes the wallet or keeps
 * state: the one wallet call, Held, only bounds an amount, and the caller does the paying. For the
 * popup, ThanksKindOf picks the form and ThanksText prints it, so both must be given the same
 * amounts.
 */
#include "services/store/controller/InAppPurchaseGrantTable.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "state/wallet/GameManagerWallet.h"

namespace store {

namespace {

using P = PackRequested;
using V = ValueTable;

// Fields an entry leaves out take GrantRule's defaults, so {V::Coins, 0} pays row 0 once and asks
// for no thank-you.
struct Entry {
  PackRequested pack;
  GrantRule rule;
};

// clang-format off
constexpr Entry kRules[] = {
    {P::starter_coin_pack,        {V::Coins, 1, 1}},
    {P::starter_gem_pack,         {V::Gems, 2, 1}},
    {P::starter_coin_pack1,       {V::Coins, 7, 1, true}},
    {P::starter_gem_pack1,        {V::Gems, 7, 1, true}},
    {P::offer_coin_pack1,         {V::Coins, 8, 1, true}},
    {P::offer_coin_pack2,         {V::Coins, 9, 1, true}},
    {P::offer_gem_pack1,          {V::Gems, 8, 1, true}},
    {P::offer_gem_pack2,          {V::Gems, 9, 1, true}},
    // The store's own packs (bought by the holiday popups); row 5 is the
    // combo's, so the sixth pack reads the top row.
    {P::coinpack1,                {V::Coins, 0}},
    {P::coinpack2,                {V::Coins, 1}},
    {P::coinpack3,                {V::Coins, 2}},
    {P::coinpack4,                {V::Coins, 3}},
    {P::coinpack5,                {V::Coins, 4}},
    {P::coinpack6,                {V::Coins, 6}},
    {P::gempack1,                 {V::Gems, 0}},
    {P::gempack2,                 {V::Gems, 1}},
    {P::gempack3,                 {V::Gems, 2}},
    {P::gempack4,                 {V::Gems, 3}},
    {P::gempack5,                 {V::Gems, 4}},
    {P::gempack6,                 {V::Gems, 6}},
    {P::christmasOffer_coinpack2, {V::Coins, 1}},
    {P::christmasOffer_coinpack3, {V::Coins, 2}},
    {P::christmasOffer_coinpack4, {V::Coins, 3}},
    {P::christmasOffer_coinpack5, {V::Coins, 4}},
    {P::christmasOffer_gempack2,  {V::Gems, 1}},
    {P::christmasOffer_gempack3,  {V::Gems, 2}},
    {P::christmasOffer_gempack4,  {V::Gems, 3}},
    {P::christmasOffer_gempack5,  {V::Gems, 4}},
    {P::chineseOffer_coinPack2,   {V::Coins, 1}},
    {P::chineseOffer_coinPack3,   {V::Coins, 2}},
    {P::chineseOffer_coinPack4,   {V::Coins, 3}},
    {P::chineseOffer_coinPack5,   {V::Coins, 4}},
    {P::chineseOffer_coinPack6,   {V::Coins, 6}},
    {P::chineseOffer_gemPack2,    {V::Gems, 1}},
    {P::chineseOffer_gemPack3,    {V::Gems, 2}},
    {P::chineseOffer_gemPack4,    {V::Gems, 3}},
    {P::chineseOffer_gemPack5,    {V::Gems, 4}},
    {P::chineseOffer_gemPack6,    {V::Gems, 6}},
    {P::easterOffer_comboPack,    {V::Coins, 5, kEasterComboPackMultiplier, true}},
};
// clang-format on

int32_t Times(int32_t value, int multiplier) {
  // Widened to 64 bits before multiplying, so the product cannot overflow before Held bounds it:
  // 2,000,000,000 x 2 is already beyond the 32-bit range.
  return GameManagerWallet::Held(static_cast<int64_t>(value) * multiplier);
}

}  // namespace

std::optional<GrantRule> GrantRuleOf(PackRequested pack) {
  // The first match wins, so a second entry for the same pack would never be read.
  for (const Entry& e : kRules)
    if (e.pack == pack) return e.rule;
  return std::nullopt;
}

PackGrant GrantOf(PackRequested pack, const std::vector<PurchaseValue>& coinRows,
                  const std::vector<PurchaseValue>& gemRows) {
  const std::optional<GrantRule> rule = GrantRuleOf(pack);
  if (!rule) return {};
  // The table only decides where the row is read. Both the coins and the gems of that row are
  // paid, whichever table it came from.
  const std::vector<PurchaseValue>& rows = rule->table == ValueTable::Coins ? coinRows : gemRows;
  // Only the upper end needs a test because no rule has a negative row. The rules reach row 9 in
  // both tables, so a table with fewer than ten rows leaves some packs unpaid.
  if (rule->row >= static_cast<int>(rows.size())) {
    engine::Log::Error("The pack value tables have no row " + std::to_string(rule->row) + " for pack " +
                       std::to_string(static_cast<int>(pack)) + "; the pack pays nothing");
    return {};
  }
  const PurchaseValue row = rows[static_cast<size_t>(rule->row)];
  PackGrant grant;
  grant.pays = true;
  grant.paid = {Times(row.coins, rule->multiplier), Times(row.gems, rule->multiplier)};
  grant.thanked = rule->thanked;
  return grant;
}

int32_t WithOfferPercent(int32_t value, int32_t percent) {
  // Multiplies before dividing, so small amounts keep their share: 45 with 50 percent gives 2250 /
  // 100 = 22, so 67 in all, where dividing first would add nothing.
  return GameManagerWallet::Held(value + static_cast<int64_t>(value) * percent / 100);
}

// An amount of zero or below counts as not paid, so a wallet that took only the gems of a mixed
// row yields Gems rather than Both.
ThanksKind ThanksKindOf(PurchaseValue shown) {
  if (shown.coins > 0 && shown.gems > 0) return ThanksKind::Both;
  if (shown.coins > 0) return ThanksKind::Coins;
  if (shown.gems > 0) return ThanksKind::Gems;
  return ThanksKind::None;
}

std::string ThanksText(ThanksKind kind, PurchaseValue shown,
                       const std::function<std::string(const std::string&)>& localize) {
  // All three keys are localized before the kind is looked at, so localize must cope with the coin
  // and gem keys even when only one is shown.
  const std::string thanks = localize("tyForPurchasing") + " ";
  const std::string coins = std::to_string(shown.coins) + " " + localize("coins");
  const std::string gems = std::to_string(shown.gems) + " " + localize("gems");
  switch (kind) {
    case ThanksKind::Coins:
      return thanks + coins;
    case ThanksKind::Gems:
      return thanks + gems;
    case ThanksKind::Both:
      return thanks + coins + " & " + gems;
    // None leaves the switch for the empty text below. Without a default case, compilers can warn
    // when a new kind is not handled.
    case ThanksKind::None:
      break;
  }
  return "";
}

}  // namespace store
