// The older store's pack table, payer type, Thanksgiving limit and pack
// value tables.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonText.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/PackIdentifiersKeys.h"
#include "state/global/Global.h"

namespace store {

namespace {

using P = PackRequested;

// clang-format off
constexpr PackEntry kPacks[] = {
    {P::coinpack1, "coinpack1", "coinpack_5.1", "coinpack_5.2"},
    {P::coinpack2, "coinpack2", "coinpack_1.11", "coinpack_1.2"},
    {P::coinpack3, "coinpack3", "coinpack_2.1", "coinpack_2.2"},
    {P::coinpack4, "coinpack4", "coinpack_3.1", "coinpack_3.2"},
    {P::coinpack5, "coinpack5", "coinpack_4.1", "coinpack_4.2"},
    {P::coinpack6, "coinpack6", "coinpack_6.1", "coinpack_6.2"},
    {P::gempack1, "gempack1", "gempack_1.1", "gempack_1.2"},
    {P::gempack2, "gempack2", "gempack_2.1", "gempack_2.2"},
    {P::gempack3, "gempack3", "gempack_3.1", "gempack_3.2"},
    {P::gempack4, "gempack4", "gempack_5.1", "gempack_5.2"},
    {P::gempack5, "gempack5", "gempack_4.11", "gempack_4.22"},
    {P::gempack6, "gempack6", "gempack_6.1", "gempack_6.2"},
    {P::combopack1, "combopack1", "combo_pack", ""},
    {P::starter_coin_pack, "starter_coin_pack", "starter_coin_pack", ""},
    {P::starter_gem_pack, "starter_gem_pack", "starter_gem_pack", ""},
    {P::starter_coin_pack1, "starter_coin_pack1", "starter_coin_pack1", ""},
    {P::starter_gem_pack1, "starter_gem_pack1", "starter_gem_pack1", ""},
    {P::offer_coin_pack1, "offer_coin_pack1", "offer_coin_pack1", ""},
    {P::offer_coin_pack2, "offer_coin_pack2", "offer_coin_pack2", ""},
    {P::offer_gem_pack1, "offer_gem_pack1", "offer_gem_pack1", ""},
    {P::offer_gem_pack2, "offer_gem_pack2", "offer_gem_pack2", ""},
    {P::christmasOffer_coinpack2, "christmasOffer_coinpack2", "coin_pack1_christmas_offer", ""},
    {P::christmasOffer_coinpack3, "christmasOffer_coinpack3", "coin_pack2_christmas_offer", ""},
    {P::christmasOffer_coinpack4, "christmasOffer_coinpack4", "coin_pack3_christmas_offer", ""},
    {P::christmasOffer_coinpack5, "christmasOffer_coinpack5", "coin_pack4_christmas_offer", ""},
    {P::christmasOffer_gempack2, "christmasOffer_gempack2", "gem_pack2_christmas_offer", ""},
    {P::christmasOffer_gempack3, "christmasOffer_gempack3", "gem_pack3_christmas_offer", ""},
    {P::christmasOffer_gempack4, "christmasOffer_gempack4", "gem_pack5_christmas_offer", ""},
    {P::christmasOffer_gempack5, "christmasOffer_gempack5", "gem_pack4_christmas_offer", ""},
    {P::chineseOffer_coinPack2, "chineseOffer_coinPack2", "coin_pack1_cny_offer", ""},
    {P::chineseOffer_coinPack3, "chineseOffer_coinPack3", "coin_pack2_easter_offer", ""},
    {P::chineseOffer_coinPack4, "chineseOffer_coinPack4", "coin_pack3_easter_offer", ""},
    {P::chineseOffer_coinPack5, "chineseOffer_coinPack5", "coin_pack4_easter_offer", ""},
    {P::chineseOffer_coinPack6, "chineseOffer_coinPack6", "coin_pack6_easter_offer", ""},
    {P::chineseOffer_gemPack2, "chineseOffer_gemPack2", "gem_pack2_cny_offer", ""},
    {P::chineseOffer_gemPack3, "chineseOffer_gemPack3", "gem_pack3_easter_offer", ""},
    {P::chineseOffer_gemPack4, "chineseOffer_gemPack4", "gem_pack5_easter_offer", ""},
    {P::chineseOffer_gemPack5, "chineseOffer_gemPack5", "gem_pack4_easter_offer", ""},
    {P::chineseOffer_gemPack6, "chineseOffer_gemPack6", "gem_pack6_easter_offer", ""},
    {P::easterOffer_comboPack, "easterOffer_comboPack", "combo_pack_easter_offer", ""},
    {P::npu_starter_offer, "npu_starter_offer", "combo_pack_npu_starter_offer", ""},
    {P::npu_fortnightly_offer, "npu_fortnightly_offer", "combo_pack_npu_fortnightly_offer", ""},
    {P::npu_monthly_offer, "npu_monthly_offer", "combo_pack_npu_monthly_offer", ""},
    {P::pu_fortnightly_offer1, "pu_fortnightly_offer1", "combo_pack_pu_fortnightly_offer1", ""},
    {P::pu_fortnightly_offer2, "pu_fortnightly_offer2", "combo_pack_pu_fortnightly_offer2", ""},
    {P::pu_fortnightly_offer3, "pu_fortnightly_offer3", "combo_pack_pu_fortnightly_offer3", ""},
    {P::pu_monthly_offer1, "pu_monthly_offer1", "combo_pack_pu_monthly_offer1", ""},
    {P::pu_monthly_offer2, "pu_monthly_offer2", "combo_pack_pu_monthly_offer2", ""},
    {P::pu_monthly_offer3, "pu_monthly_offer3", "combo_pack_pu_monthly_offer3", ""},
    {P::coin_pack2_npu_anniversary_offer, "coin_pack2_npu_anniversary_offer", "coin_pack2_npu_anniversary_offer", ""},
    {P::coin_pack3_npu_anniversary_offer, "coin_pack3_npu_anniversary_offer", "coin_pack3_npu_anniversary_offer", ""},
    {P::coin_pack4_pu_anniversary_offer, "coin_pack4_pu_anniversary_offer", "coin_pack4_pu_anniversary_offer", ""},
    {P::coin_pack6_pu_anniversary_offer, "coin_pack6_pu_anniversary_offer", "coin_pack6_pu_anniversary_offer", ""},
    {P::gem_pack3_npu_anniversary_offer, "gem_pack3_npu_anniversary_offer", "gem_pack3_npu_anniversary_offer", ""},
    {P::gem_pack4_pu_anniversary_offer, "gem_pack4_pu_anniversary_offer", "gem_pack4_pu_anniversary_offer", ""},
    {P::gem_pack5_npu_anniversary_offer, "gem_pack5_npu_anniversary_offer", "gem_pack5_npu_anniversary_offer", ""},
    {P::gem_pack6_pu_anniversary_offer, "gem_pack6_pu_anniversary_offer", "gem_pack6_pu_anniversary_offer", ""},
    {P::combo_pack_pu_anniversary_offer, "combo_pack_pu_anniversary_offer", "combo_pack_pu_anniversary_offer", ""},
    {P::combo_pack_cms_5, "combo_pack_cms_5", "combo_pack_cms_5", ""},
    {P::combo_pack_cms_10, "combo_pack_cms_10", "combo_pack_cms_10", ""},
    {P::combo_pack_cms_15, "combo_pack_cms_15", "combo_pack_cms_15", ""},
    {P::cascade, "cascade", "", ""},
    {P::starter_v3_coin_pack3, "starter_v3_coin_pack3", "starter_v3_coin_pack3", ""},
    {P::starter_v3_coin_pack2, "starter_v3_coin_pack2", "starter_v3_coin_pack2", ""},
    {P::starter_v3_coin_pack1, "starter_v3_coin_pack1", "starter_v3_coin_pack1", ""},
    {P::starter_v3_gem_pack5, "starter_v3_gem_pack5", "starter_v3_gem_pack5", ""},
    {P::starter_v3_gem_pack3, "starter_v3_gem_pack3", "starter_v3_gem_pack3", ""},
    {P::starter_v3_gem_pack2, "starter_v3_gem_pack2", "starter_v3_gem_pack2", ""},
    {P::starter_v3_combo_pack_20, "starter_v3_combo_pack_20", "starter_v3_combo_pack_20", ""},
    {P::starter_v3_combo_pack_10, "starter_v3_combo_pack_10", "starter_v3_combo_pack_10", ""},
    {P::starter_v3_combo_pack_5, "starter_v3_combo_pack_5", "starter_v3_combo_pack_5", ""},
    {P::starter_v3_combo_pack_100, "starter_v3_combo_pack_100", "starter_v3_combo_pack_100", ""},
    {P::pelbinEvent_ticket_pack1, "pelbinEvent_ticket_pack1", "ticket_pack1", ""},
    {P::pelbinEvent_ticket_pack2, "pelbinEvent_ticket_pack2", "ticket_pack2", ""},
    {P::pelbinEvent_ticket_pack3, "pelbinEvent_ticket_pack3", "ticket_pack3", ""},
    {P::location_purchase, "location_purchase", "location_purchase_non_payer", "location_purchase_payer"},
    {P::piggybank1, "piggybank1", "", ""},
    {P::piggybank2, "piggybank2", "", ""},
    {P::piggybank3, "piggybank3", "", ""},
    {P::battlepass, "battlepass", "battle_pass_purchase", ""},
    {P::battlepassdiscount, "battlepassdiscount", "golden_key_discounted_price", ""},
    {P::SKU_RVF_4_boosters_pack, "SKU_RVF_4_boosters_pack", "4_booster_pack", ""},
    {P::SKU_RVF_6_boosters_pack, "SKU_RVF_6_boosters_pack", "6_boosters_pack", ""},
    {P::SKU_RVF_10_boosters_pack, "SKU_RVF_10_boosters_pack", "10_boosters_pack", ""},
    {P::SKU_RVF_20_boosters_pack, "SKU_RVF_20_boosters_pack", "20_boosters_pack", ""},
    {P::SKU_RVF_30_boosters_pack, "SKU_RVF_30_boosters_pack", "30_boosters_pack", ""},
    {P::Default, "Default", "", ""},
};
// clang-format on
static_assert(std::size(kPacks) == static_cast<size_t>(PackRequested::Default) + 1);

// A value of the "IAP" rows: the node's text with its double quotes blanked
// and trimmed, as a 32-bit integer; 120 and " 120 " both give 120.
int32_t PackRowValue(const engine::JsonNode& node, std::string_view key, size_t row) {
  // A string node gives its bare text and any other node its serialized form, so the number 120
  // and the string "120" meet here as the same characters. An object or array also comes through
  // as text, which the integer parse below then refuses.
  std::string text = node.IsString() ? node.text() : node.Dump();
  // Quotes become blanks instead of being removed, so digits on both sides of an inner quote
  // aren't joined: 1"2 turns into 1 2, which is refused below, and never into 12.
  for (char& c : text)
    if (c == '"') c = ' ';
  // Both searches give npos when the text is empty or all blanks. The test on first keeps substr
  // from being called with npos, which would throw outside the try block.
  const size_t first = text.find_first_not_of(" \t\r\n");
  const size_t last = text.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  // std::stoll throws invalid_argument when there is no number, as with an empty text, and
  // out_of_range past 64 bits. Both derive from std::exception, so either one ends in the log line
  // and the 0 below.
  try {
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    // stoll stops at the first character it can't use, so the whole text must have been consumed:
    // "120.5" stops after 3 of 5 characters and is refused. The range test is needed because the
    // parse is 64 bits wide: 3000000000 parses but doesn't fit in int32_t, and it reads 0 instead
    // of wrapping.
    if (used == text.size() && value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(value);
  } catch (const std::exception&) {
  }
  // The row in the message counts from 0. One bad value costs only itself: the row is still added
  // and the rest of the table is still read.
  engine::Log::Error("IAP row " + std::to_string(row) + ": \"" + std::string(key) + "\" is not a 32-bit integer (" +
                     text + "); it reads 0");
  return 0;
}

}  // namespace

// The span looks at a constexpr table with static storage, so callers may keep it, and the views
// in its rows, for the whole run.
std::span<const PackEntry> PackTable() { return kPacks; }

// The enum value is used directly as the row index. The static_assert above checks only the number
// of rows, so a new member must also be put at the row equal to its value. A value outside the
// table gives an empty view.
std::string_view PackName(PackRequested pack) {
  const int v = static_cast<int>(pack);
  return v >= 0 && v < static_cast<int>(std::size(kPacks)) ? kPacks[v].name : std::string_view();
}

// Two passes over the whole table, so that a product id in any row wins over a member name in an
// earlier one. "battle_pass_purchase" is found in the first pass and "battlepass" in the second,
// both as P::battlepass. Within a pass the first matching row wins.
std::optional<PackRequested> PackForProductId(std::string_view productId) {
  // Many rows have an empty secondId, so without this line an empty id would match the first of
  // them and come back as combopack1.
  if (productId.empty()) return std::nullopt;
  for (const PackEntry& e : kPacks)
    if (e.firstId == productId || e.secondId == productId) return e.pack;
  // Rows without product ids, such as cascade and the piggy banks, can be found only here. Default
  // is left out because it stands for no pack, so the text "Default" gives nothing.
  for (const PackEntry& e : kPacks)
    if (e.pack != PackRequested::Default && e.name == productId) return e.pack;
  return std::nullopt;
}

std::optional<PackValueRows> ReadPackValueRows(std::string_view gameDataJson) {
  // Only the "IAP" table is read into a tree: the game data is large, and
  // its other tables have readers of their own.
  const std::optional<std::string_view> table = engine::jsontext::MemberText(gameDataJson, "IAP");
  engine::JsonNode array;
  // This text is what the log shows when the member is absent, because the condition below then
  // stops before TryParse can write a reason of its own.
  std::string why = "no such member";
  if (!table || !engine::JsonNode::TryParse(*table, array, &why) || !array.IsArray()) {
    engine::Log::Error("The game data has no readable \"IAP\" array; the pack value tables stay unread (" + why + ")");
    return std::nullopt;
  }
  const engine::JsonNode* rows = &array;
  PackValueRows out;
  // Each row adds one entry to both tables, so they have the same length and index k means the
  // same source row in each.
  for (size_t k = 0; k < rows->Count(); ++k) {
    const engine::JsonNode& row = (*rows)[k];
    out.coins.push_back({PackRowValue(row["coinpack_coins"], "coinpack_coins", k),
                         PackRowValue(row["coinpack_gems"], "coinpack_gems", k)});
    out.gems.push_back(
        {PackRowValue(row["gempack_coins"], "gempack_coins", k), PackRowValue(row["gempack_gems"], "gempack_gems", k)});
  }
  // An "IAP" array with no rows is still a success: it returns two empty tables, not nullopt.
  return out;
}

// Only the sign of direction counts. With 120 the quarter is 30, giving 150 or 90. With 10 it is
// 2.5, which rounds to 2 and gives 12 or 8; with 14 it is 3.5, which rounds to 4 and gives 18 or
// 10.
int32_t AdjustedPackValue(int32_t value, int direction) {
  if (direction == 0) return value;
  // The quarter in single precision, halves to even (the default rounding
  // mode of nearbyint).
  const float quarter = std::nearbyint(static_cast<float>(value) * 0.25f);
  // The sum is made in 64 bits so that it can't overflow before the limits are applied: 2000000000
  // raised by 500000000 is 2500000000, which the next line brings down to 2147483647.
  const int64_t next = static_cast<int64_t>(value) + (direction > 0 ? 1 : -1) * static_cast<int64_t>(quarter);
  if (next > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (next < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(next);
}

// The purchase limit is looked at only while the 20 dollar purchase has never been made. The payer
// type is worked out anew on every call, so it changes to Payer on the first call after the
// purchase count reaches 1.
void InAppPurchaseScript::SetTypeOfPayer() {
  if (!Global::Is20DollarIapPurchasedOnce()) SetLimitOf20DollarPurchase();
  typeOfPayer = Global::noOfPurchasesDone() < 1 ? contracts::TypeOfPayer::NonPayer : contracts::TypeOfPayer::Payer;
}

void InAppPurchaseScript::SetLimitOf20DollarPurchase() {
  // The flag only spares repeated work; whether a limit is given is decided by the saved key
  // below. It is set before that check, so later calls return here in either case.
  if (IsLimitOf20DollarPurchaseSet) return;
  IsLimitOf20DollarPurchaseSet = true;
  // The limit counts down what the player has left; it is given once, at
  // the first computation ever, and later runs keep what is left of it.
  const auto limit = kPackIdentifierKeys["LimitFor20DollarIAPPurchase"];
  if (limit.Has()) return;
  // A payer converted by the Thanksgiving offer gets 4 whatever the purchase count. Otherwise one
  // or more purchases give 5 and none gives 4.
  const int32_t given = Global::IsThanksGivingOfferConvertedPayer() ? 4 : (Global::noOfPurchasesDone() >= 1 ? 5 : 4);
  limit.SetInt(given);
}

int32_t InAppPurchaseScript::LimitFor20DollarIAPPurchase() {
  // Reads 5 as long as no limit has been saved, whichever amount SetLimitOf20DollarPurchase would
  // give.
  return kPackIdentifierKeys["LimitFor20DollarIAPPurchase"].GetInt(5);
}

void InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(int32_t value) {
  // The value is stored as it comes, with no range check. Once it is saved,
  // SetLimitOf20DollarPurchase finds the key and no longer gives a starting amount.
  kPackIdentifierKeys["LimitFor20DollarIAPPurchase"].SetInt(value);
}

// The count is stored under "SummerOfferBuyCount", not under the accessor's name. The getter and
// setter must keep using the same key, or counts already saved would read 0.
int32_t InAppPurchaseScript::OfferBuyCount() { return kPackIdentifierKeys["SummerOfferBuyCount"].GetInt(0); }

void InAppPurchaseScript::set_OfferBuyCount(int32_t value) { kPackIdentifierKeys["SummerOfferBuyCount"].SetInt(value); }

void InAppPurchaseScript::ParseIAPData(const std::string& jsonString) { ParseIAPDataLite(jsonString); }

void InAppPurchaseScript::ParseIAPDataLite(const std::string& jsonString) {
  // Tables that are already filled are never read again. This also keeps the experiment from being
  // applied twice: 100 raised once is 125, and a second pass would make it 156.
  if (!purchaseValueForCoinPack.empty() || !purchaseValueForGemPack.empty()) return;
  std::optional<PackValueRows> rows = ReadPackValueRows(jsonString);
  // A failed read leaves both tables empty, so a later call can still fill them.
  if (!rows) return;
  // Checking the coin table is enough, since the reader gives both tables the same length. A short
  // table is reported but still used.
  if (rows->coins.size() < kPackValueRowsInUse)
    engine::Log::Warning("The \"IAP\" array has " + std::to_string(rows->coins.size()) + " rows of the " +
                         std::to_string(kPackValueRowsInUse) + " the packs read; the packs past it pay nothing");
  purchaseValueForCoinPack = std::move(rows->coins);
  purchaseValueForGemPack = std::move(rows->gems);
  // The order matters: the tables are filled first, then changed in place, and
  // SetGameCurrencyValues runs only after the experiment's change is in them.
  ChangeIAPDataAccordingToExperiment(static_cast<int32_t>(purchaseValueForCoinPack.size()));
  SetGameCurrencyValues();
}

void InAppPurchaseScript::ChangeIAPDataAccordingToExperiment(int32_t count) {
  engine::Log::Info("ChangeIAPDataAccordingToExperiment " + std::to_string(count));
  int direction = 0;
  // A value outside the three cases leaves direction at 0, and the loop below then logs the rows
  // without changing them.
  switch (Global::iAP_PercentageValue) {
    case Global::IAP_PercentageValue::Positive25:
      engine::Log::Info("Positive ");
      direction = 1;
      break;
    case Global::IAP_PercentageValue::Negetive25:
      engine::Log::Info("Negetive ");
      direction = -1;
      break;
    case Global::IAP_PercentageValue::Zero:
      // Returning here, instead of leaving the switch, skips the loop and its log line per row.
      return;
  }
  // A negative count becomes 0, and a count above either table's length is cut to the shorter one,
  // so the loop can't index past the end of either vector.
  const size_t rows = std::min(
      {static_cast<size_t>(std::max(count, 0)), purchaseValueForCoinPack.size(), purchaseValueForGemPack.size()});
  for (size_t k = 0; k < rows; ++k) {
    // Pointers are used so that the table entries themselves change. Both amounts are scaled in
    // both tables, so gems in a coin row and coins in a gem row follow the experiment too.
    for (PurchaseValue* v : {&purchaseValueForCoinPack[k], &purchaseValueForGemPack[k]}) {
      v->coins = AdjustedPackValue(v->coins, direction);
      v->gems = AdjustedPackValue(v->gems, direction);
    }
    engine::Log::Info("UPFATED VALUE  " + std::to_string(purchaseValueForGemPack[k].gems));
  }
}

void InAppPurchaseScript::ReadPackValuesFromGameData() {
  // Empty game data doesn't count as a try, so a call made before the data has arrived leaves the
  // way open for a later one.
  if (gameDataPackValuesTried || Global::gameData.empty()) return;
  // Set before parsing, so unreadable game data is tried and logged once through this method, not
  // on every call.
  gameDataPackValuesTried = true;
  ParseIAPData(Global::gameData);
}

void InAppPurchaseScript::PopulateCoinsGemsSKUId() {
  // Starting from empty lists keeps a repeated call from adding the same ids again.
  popularTagSKUId = {};
  for (int n = 1; n <= 6; ++n) {
    // The arithmetic relies on gempack1 to gempack6, and likewise the coin packs, having
    // consecutive values: for n = 4 the gem row is 6 + 4 - 1 = 9, which is gempack4.
    const PackEntry& gem = kPacks[static_cast<int>(P::gempack1) + n - 1];
    const PackEntry& coin = kPacks[static_cast<int>(P::coinpack1) + n - 1];
    // Packs 1 to 5 take positions 0 to 4 and pack 6 takes position 6, passing over 5.
    const int32_t slot = n <= 5 ? n - 1 : 6;
    // Both ids of a pack share its position. The id list and the position list grow together, so
    // entry i of one belongs to entry i of the other, and each list ends with 12 entries.
    for (std::string_view id : {gem.firstId, gem.secondId}) {
      popularTagSKUId.gemsSKUId.emplace_back(id);
      popularTagSKUId.gemsPackIndex.push_back(slot);
    }
    // The coin lists are built the same way: "coinpack_1.11" and "coinpack_1.2", the two ids of
    // coinpack2, both get position 1.
    for (std::string_view id : {coin.firstId, coin.secondId}) {
      popularTagSKUId.coinsSKUId.emplace_back(id);
      popularTagSKUId.coinsPackIndex.push_back(slot);
    }
  }
}

}  // namespace store
