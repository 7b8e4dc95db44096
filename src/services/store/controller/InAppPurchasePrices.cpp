// The older store's price display: the store's localised prices in the
// price labels, a struck-out higher price beside them, and the combo and
// starter amounts. The struck price is built from the store's decimal price
// and the symbol of its currency code, never read back out of a price text
// (whose decimal mark and sign follow the player's locale).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Number.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

namespace {

// The entry each product fills (entries 5 and 12 are both the Easter combo).
constexpr std::string_view kPriceEntryProducts[InAppPurchaseScript::kLocalizedPriceEntries] = {
    "",
    "",
    "",
    "",
    "",
    "combo_pack_easter_offer",
    "",
    "",
    "",
    "",
    "",
    "",
    "combo_pack_easter_offer",
    "",
    "starter_coin_pack1",
    "starter_gem_pack1",
    "offer_coin_pack1",
    "offer_coin_pack2",
    "offer_gem_pack1",
    "offer_gem_pack2",
    "coin_pack1_cny_offer",
    "coin_pack2_easter_offer",
    "coin_pack3_easter_offer",
    "coin_pack4_easter_offer",
    "coin_pack6_easter_offer",
    "combo_pack"};

// StruckPrice joins the symbol and the number with nothing between, so a symbol that needs a gap
// carries its own trailing space: "CHF " gives "CHF 4.5".
struct CurrencySign {
  std::string_view code;
  std::string_view symbol;
};

constexpr CurrencySign kCurrencySigns[] = {
    {"USD", "$"},    {"EUR", "€"},   {"GBP", "£"},   {"JPY", "¥"},   {"CNY", "¥"},   {"INR", "₹"},    {"KRW", "₩"},
    {"RUB", "₽"},  {"BRL", "R$"},  {"CAD", "CA$"}, {"AUD", "A$"},  {"MXN", "MX$"}, {"TRY", "₺"},    {"IDR", "Rp"},
    {"PHP", "₱"},    {"THB", "฿"},   {"VND", "₫"},   {"PLN", "zł"},  {"UAH", "₴"},   {"ILS", "₪"},    {"NGN", "₦"},
    {"CHF", "CHF "}, {"SEK", "kr "}, {"NOK", "kr "}, {"DKK", "kr "}, {"ZAR", "R"},   {"SAR", "SAR "}, {"AED", "AED "},
};

// A reference without a live label is skipped, so callers may pass labels that no screen has
// registered.
void WriteLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

// Gives null both for an index past the end and for a label that is not there, so callers need one
// test. The pointer goes into the vector and is good only while the vector is not changed.
const engine::Ref<engine::ui::Text>* LabelAt(const std::vector<engine::Ref<engine::ui::Text>>& labels, size_t i) {
  return i < labels.size() && labels[i].get() ? &labels[i] : nullptr;
}

}  // namespace

// The code is matched exactly, case included. A code that is not empty always yields some text,
// which LocalizePrices relies on to end its search for a symbol.
std::string InAppPurchaseScript::CurrencySymbol(std::string_view currencyCode) {
  if (currencyCode.empty()) return "";
  for (const CurrencySign& s : kCurrencySigns)
    if (s.code == currencyCode) return std::string(s.symbol);
  // A currency without a sign of its own shows its code.
  return std::string(currencyCode) + " ";
}

std::string InAppPurchaseScript::StruckPrice(std::string_view symbol, double price, int32_t percent) {
  // Prices carry at most four decimals; in millionths the sum is exact.
  const long long units = std::llround(price * 10000.0);
  // Ten-thousandths times a whole percentage gives millionths. For a price of 1.99 and 50 percent:
  // 19900 x 150 = 2985000, printed as "2.985".
  const long long millionths = units * (100 + static_cast<long long>(percent));
  const bool negative = millionths < 0;
  // The sign is taken off first because % keeps the sign of its left side, which would put a
  // second minus inside the fraction.
  const long long magnitude = negative ? -millionths : millionths;
  std::string text = std::to_string(magnitude / 1000000);
  std::string fraction = std::to_string(magnitude % 1000000);
  // Restores the leading zeros that to_string drops. For 2.05 the remainder is 50000, padded to
  // "050000" and trimmed to "05"; unpadded it would read as 2.5.
  fraction.insert(0, 6 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A whole amount has no fraction left after the trimming, so it is shown without a decimal
  // point, as "3".
  if (!fraction.empty()) text += "." + fraction;
  return std::string(symbol) + (negative ? "-" : "") + text;
}

std::optional<double> InAppPurchaseScript::CurrencyToDouble(const std::string& currentCurency) {
  // The digits with the last '.' or ',' as the decimal mark when two or
  // fewer digits follow it ("4,99 €", "$1,234.50", "1.234,50").
  std::string digits;
  // A position within digits, not within the text: how many digits came before the last mark.
  size_t lastMark = std::string::npos;
  for (char c : currentCurency) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if ((c == '.' || c == ',') && !digits.empty()) {
      // Marks before the first digit do not count, so the dot in "Rs. 50" is passed over and the
      // text reads as 50, not 0.50.
      lastMark = digits.size();
    }
  }
  if (digits.empty()) return std::nullopt;
  const size_t decimals = lastMark == std::string::npos ? 0 : digits.size() - lastMark;
  // "1.234,50" collects "123450" with the last mark at 4, which leaves two decimals and gives
  // 1234.50. "1,234" has three digits after its mark, so the comma is taken as a group mark and
  // the result is 1234. A mark with no digit after it is ignored too.
  const bool isDecimalMark = lastMark != std::string::npos && decimals > 0 && decimals <= 2;
  const std::string whole = isDecimalMark ? digits.substr(0, lastMark) : digits;
  const std::string frac = isDecimalMark ? digits.substr(lastMark) : std::string();
  try {
    return std::stod((whole.empty() ? "0" : whole) + (frac.empty() ? "" : "." + frac));
  } catch (const std::exception&) {
    // Reached when the digits form a number too large for a double; the caller gets nothing, as
    // for a text without digits.
    return std::nullopt;
  }
}

void InAppPurchaseScript::LocalizePrices() {
  // An entry counts as priced only when it exists and its text is no longer "null", so a shorter
  // vector is treated like prices that have not arrived.
  auto priced = [this](size_t i) { return i < localizedPriceValue.size() && localizedPriceValue[i] != "null"; };
  auto number = [this](size_t i) { return i < localizedPrice.size() ? localizedPrice[i] : 0.0; };

  // Emptied first because the loop runs only while the symbol is empty; a symbol from an earlier
  // call would otherwise stop the search at once.
  localizedCurrencySymbol.clear();
  for (size_t i = 0; i < kLocalizedPriceEntries && localizedCurrencySymbol.empty(); ++i) {
    if (!priced(i) || kPriceEntryProducts[i].empty() || !facade.currencyCode) continue;
    // An empty currency code gives an empty symbol, so the search goes on to the next priced
    // entry. If none answers, struck prices are written without a symbol.
    localizedCurrencySymbol = CurrencySymbol(facade.currencyCode(std::string(kPriceEntryProducts[i])));
  }
  const std::string& symbol = localizedCurrencySymbol;
  const PriceLabels& l = priceLabels;

  // The screens may register fewer or more labels than there are entries; the smaller count keeps
  // both indexes in range.
  const size_t labels = std::min(l.priceLabel.size(), kLocalizedPriceEntries);
  for (size_t i = 0; i < labels; ++i) {
    if (!priced(i) || !l.priceLabel[i].get()) continue;
    WriteLabel(l.priceLabel[i], localizedPriceValue[i]);
    // Entries 0 to 6 use the coin percentage and the later ones the gem percentage. A strike label
    // is written only where the price label beside it exists.
    if (const auto* strike = LabelAt(l.strikePriceLabel, i))
      WriteLabel(*strike, StruckPrice(symbol, number(i), i <= 6 ? coinsStrikeOutPercent : gemsStrikeOutPercent));
  }

  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  const bool inMainMenu = engine::Engine::Current().activeScene().name() == "MainMenu";
  // Sends one entry's price to a store label with a different index, and to a label of the main
  // menu's panels.
  struct OfferSlot {
    size_t entry;
    size_t label;
    bool coins;
    const std::vector<engine::Ref<engine::ui::Text>>* menuLabels;
    size_t menuLabel;
  };
  auto show = [&](const OfferSlot& s) {
    if (!priced(s.entry)) return;
    if (const auto* price = LabelAt(l.priceLabel, s.label)) WriteLabel(*price, localizedPriceValue[s.entry]);
    if (const auto* strike = LabelAt(l.strikePriceLabel, s.label))
      WriteLabel(*strike, StruckPrice(symbol, number(s.entry), s.coins ? coinsStrikeOutPercent : gemsStrikeOutPercent));
    if (inMainMenu)
      if (const auto* menu = LabelAt(*s.menuLabels, s.menuLabel)) WriteLabel(*menu, localizedPriceValue[s.entry]);
  };
  // Must follow the loop above, because offers reuse ordinary store labels: label 2 first gets
  // entry 2's price, then entry 14's while the starter offer runs. In the other order the ordinary
  // price would win.
  if (offers.IsOfferAvailable()) {
    if (!offers.IsStarterPackTimerEnded()) {
      show({14, 2, true, &l.starterPackPrice, 0});
      show({15, 9, false, &l.starterPackPrice, 1});
    } else {
      show({16, 3, true, &l.offerPackPrice, 0});
      show({17, 4, true, &l.offerPackPrice, 1});
      show({18, 10, false, &l.offerPackPrice, 2});
      show({19, 11, false, &l.offerPackPrice, 3});
    }
  }
  // These two labels are written in whatever scene is active and whether or not an offer is
  // available.
  if (priced(1)) WriteLabel(l.coinOfferPrice, localizedPriceValue[1]);
  if (priced(8)) WriteLabel(l.gemsOfferPrice, localizedPriceValue[8]);
  // Called last, so the listener finds the new symbol and labels in place. It is called even when
  // no entry was priced.
  if (onChangeLocalizedPrices) onChangeLocalizedPrices();
}

void InAppPurchaseScript::SetGameCurrencyValues() {
  // The combo labels show what the Easter combo pays: row 5 of the coin
  // table, kEasterComboPackMultiplier times (the grant pays the same).
  const std::optional<PurchaseValue> combo = CoinRow(5);
  // The same rows the grant reads for starter_coin_pack and starter_gem_pack; a change there has
  // to be made here too, or the labels promise another amount.
  const std::optional<PurchaseValue> starterCoins = CoinRow(1);
  const std::optional<PurchaseValue> starterGems = GemRow(2);
  auto writeAll = [](const std::vector<engine::Ref<engine::ui::Text>>& labels, int64_t value) {
    for (const auto& label : labels) WriteLabel(label, engine::ToString(value, "N0"));
  };
  // A missing row leaves its labels with the text they had.
  if (combo) {
    writeAll(priceLabels.comboCoinValueText, static_cast<int64_t>(combo->coins) * kEasterComboPackMultiplier);
    writeAll(priceLabels.comboGemValueText, static_cast<int64_t>(combo->gems) * kEasterComboPackMultiplier);
  }
  if (starterCoins) writeAll(priceLabels.starterCoinValueText, starterCoins->coins);
  if (starterGems) writeAll(priceLabels.starterGemValueText, starterGems->gems);
}

}  // namespace store
