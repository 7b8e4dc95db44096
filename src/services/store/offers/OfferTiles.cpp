/*
 * Works out as plain values what a tile displays (TileFill) and what its purchase pays
 * (TileAmounts), for cascade offers, offer sheet rows and the seasonal day plan. It keeps no
 * state, so calls may come in any order. Display and payment of the same offer are computed by
 * separate functions, so a change to a bonus rule in FillTile or SheetTileFill has to be weighed
 * against PurchaseAmounts or SheetPurchaseAmounts.
 */
#include "services/store/offers/OfferTiles.h"

#include <charconv>
#include <cmath>

#include "services/store/offers/OfferCascade.h"

namespace store::offers {

namespace {

int Int(const std::string& text) { return IntOf(text).value_or(0); }

// The number as the shortest decimal that reads back as it ("9.98").
std::string PlainDecimal(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The first character of a price text, the currency symbol (one UTF-8 sequence).
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the sequence length: "€" starts with 0xE2, whose top four bits are 0xE, so
  // three bytes are taken. A byte that starts no sequence counts as one.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  return text.substr(0, std::min(length, text.size()));
}

void Badges(const std::string& multiplier, bool& two, bool& three) {
  two = multiplier == "2";
  three = multiplier != "1" && multiplier != "2";
}

// The result includes the base: 1000 at 50 percent gives 1500. The cast drops the fraction, so 25
// at 50 percent gives 37.
int PercentBonus(int base, int percent) {
  return static_cast<int>(static_cast<float>(base) + static_cast<float>(percent) * static_cast<float>(base) / 100.0f);
}

// Later steps overrule earlier ones: a nonzero fixed amount wins over the percent, and the percent
// over the multiplier. With base 100, a multiplier of 2 gives 200, a percent of 50 gives 150 and a
// fixed 250 gives 250. With multiplier "1", percent "0" and no fixed amount there is no bonus.
std::optional<int> Bonus(const std::string& multiplier, const std::string& percent, const std::string& base,
                         const std::string& fixed) {
  std::optional<int> bonus;
  if (multiplier != "1") bonus = Int(fixed) + Int(base) * Int(multiplier);
  if (percent != "0") bonus = PercentBonus(Int(base), Int(percent));
  if (Int(fixed) != 0) bonus = Int(fixed);
  return bonus;
}

}  // namespace

TileFill FillTile(const OfferStackElement& d, const std::string& remaining, const std::string& localizedText,
                  double localizedValue) {
  TileFill f;
  Badges(d.offerCoinMultipier, f.coin2x, f.coin3x);
  Badges(d.offerGemMultipier, f.gem2x, f.gem3x);
  f.multiplierShown = d.offerCoinMultipier != "1" || d.offerGemMultipier != "1";
  if (d.offerPercent != "0" && !d.offerPercent.empty()) {
    f.bonusPercent = Int(d.offerPercent);
    f.percent75 = f.bonusPercent == 75;
    f.percent50 = f.bonusPercent == 50;
    f.oldPriceShown = true;
  }
  f.timerShown = d.showTimer == "true";
  f.limitShown = d.showCount == "true";
  f.limitMaximum = "/" + d.maxCount;
  f.remaining = remaining;
  f.coinAmount = d.coinRewarded;
  f.gemAmount = d.gemRewarded;
  f.coinBonus = Bonus(d.offerCoinMultipier, d.offerPercent, d.coinRewarded, d.offerCoinRewarded);
  f.gemBonus = Bonus(d.offerGemMultipier, d.offerPercent, d.gemRewarded, d.offerGemRewarded);
  f.buyPrice = localizedText.empty() ? d.price : localizedText;
  // Without the store's price there is no old price to show.
  if (!localizedText.empty() && (d.offerPercent == "50" || d.offerPercent == "75"))
    f.oldPrice = FirstCharacter(localizedText) + PlainDecimal(localizedValue * (d.offerPercent == "50" ? 2 : 4));
  // An old price exists at 50 or 75 percent with a store price: 4.99 becomes 9.98 at 50 and 19.96
  // at 75. For other percents the flag set above is taken back here.
  if (f.oldPrice.empty()) f.oldPriceShown = false;
  return f;
}

TileAmounts PurchaseAmounts(const OfferStackElement& element) {
  TileAmounts a;
  const int percent = Int(element.offerPercent);
  // A percent shuts the multipliers out: 1000 coins at 50 percent pay 1500, while without a
  // percent a multiplier of 2 pays 2000.
  if (percent != 0) {
    a.offerPercent = percent;
    a.coins = Int(element.offerCoinRewarded) != 0 ? Int(element.offerCoinRewarded)
                                                  : PercentBonus(Int(element.coinRewarded), percent);
    a.gems = Int(element.offerGemRewarded) != 0 ? Int(element.offerGemRewarded)
                                                : PercentBonus(Int(element.gemRewarded), percent);
  } else {
    a.offerPercent = Int(element.offerCoinMultipier);
    a.coins = Int(element.coinRewarded) * Int(element.offerCoinMultipier);
    a.gems = Int(element.gemRewarded) * Int(element.offerGemMultipier);
  }
  return a;
}

SeasonalPlan PlanSeasonalTiles(int day, contracts::TypeOfPayer payer, bool online, int offerBuyCount,
                               int storeOnlyPacks) {
  SeasonalPlan plan;
  if (day > 11) {
    plan.unchanged = true;
    return plan;
  }
  // Day -1, no seasonal offer: slot 0 would sell the plain combo pack under
  // the product "combo", which the store does not sell and nothing pays, so
  // the slot stays hidden.
  if (day < 0 || !online) return plan;
  // On days 5 to 11 payers get the combo, its limit reduced by what was already bought: 3
  // purchases leave 7.
  if (payer != contracts::TypeOfPayer::NonPayer) {
    if (day >= 5)
      plan.combo = SeasonalCombo{kAnniversaryComboSku, true, GroupedNumber(300000),
                                 GroupedNumber(2250),  true, kAnniversaryComboLimit - offerBuyCount};
  }
  // The clamp keeps the index inside the four-entry pack arrays; a negative count gives no tiles.
  plan.dayTiles = std::min(std::max(storeOnlyPacks, 0), 4);
  const auto& packs = payer == contracts::TypeOfPayer::NonPayer ? kNonPayerDayPacks : kPayerDayPacks;
  for (int i = 0; i < plan.dayTiles; ++i) plan.daySkus.emplace_back(packs[i]);
  return plan;
}

namespace {

// The badges of a sheet multiplier (a percentage of the amount).
void SheetBadges(int multiplier, bool& two, bool& three) {
  two = multiplier == 200;
  three = multiplier == 300;
}

}  // namespace

// The percent picks badges and leaves the amounts alone: 200000 coins at 300 show "200,000" with
// the 3x badge.
TileFill DayTileFill(int coins, int gems, std::optional<int> percent, const std::string& localizedText) {
  TileFill f;
  if (coins > 0) {
    f.coinAmount = GroupedNumber(coins);
    if (percent) SheetBadges(*percent, f.coin2x, f.coin3x);
  }
  if (gems > 0) {
    f.gemAmount = GroupedNumber(gems);
    if (percent) SheetBadges(*percent, f.gem2x, f.gem3x);
  }
  f.multiplierShown = f.coin2x || f.coin3x || f.gem2x || f.gem3x;
  f.buyPrice = localizedText.empty() ? "$" : localizedText;
  return f;
}

std::optional<std::string> SheetTileType(int offerType) {
  switch (offerType) {
    case 0:
      return "coin";
    case 1:
      return "gem";
    case 2:
      return "gemAndCoin";
    case 3:
      return "bonus";
    default:
      return std::nullopt;
  }
}

TileFill SheetTileFill(const liveops::sheets::OfferData& row, const std::string& localizedText) {
  TileFill f;
  f.buyPrice = localizedText.empty() ? row.offer_DefaultPrice : localizedText;
  if (row.coin_IsEnabled == 1) {
    f.coinAmount = std::to_string(row.coin_Amount);
    // The fill carries the bonus alone: 1000 at 200 gives 2000, while SheetPurchaseAmounts pays
    // 3000. Multiplying before dividing keeps small amounts right: 50 at 150 gives 75.
    f.coinBonus = row.coin_Amount * row.coin_multiplier / 100;
    SheetBadges(row.coin_multiplier, f.coin2x, f.coin3x);
  }
  if (row.gem_IsEnabled == 1) {
    f.gemAmount = std::to_string(row.gem_Amount);
    f.gemBonus = row.gem_Amount * row.gem_multiplier / 100;
    SheetBadges(row.gem_multiplier, f.gem2x, f.gem3x);
  }
  f.multiplierShown = f.coin2x || f.coin3x || f.gem2x || f.gem3x;
  return f;
}

TileAmounts SheetPurchaseAmounts(const std::string& sku, const liveops::sheets::OfferData& row) {
  TileAmounts a;
  a.offerPercent = row.coin_multiplier;
  if (row.coin_IsEnabled == 1) a.coins = row.coin_Amount + row.coin_Amount * row.coin_multiplier / 100;
  const int gemMultiplier = sku == "combo_pack_pu_fortnightly_offer3" ? row.coin_multiplier : row.gem_multiplier;
  if (row.gem_IsEnabled == 1) a.gems = row.gem_Amount + row.gem_Amount * gemMultiplier / 100;
  return a;
}

std::string GroupedNumber(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Separators go in from the right, so the positions still to come do not shift: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

}  // namespace store::offers
