/*
 * Turns one store files entry, the bundle's sprites and two product prices into a filled layout,
 * without touching a view. LayOutAutoPopup reads flags through ParseToBool and texts through
 * EntryText, then looks the sprite names up in the given list. Decoration slots follow, and the
 * price mode is settled last, because multiplier mode returns before a percent-off text is made.
 * Absent or unreadable values end as false, empty or null in the layout; the caller gets no error.
 */
#include "services/store/serverfiles/ServerAutoPopup.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace store::serverfiles {
namespace {

// The first sprite with the name wins. Null entries are skipped, and no match gives null.
engine::SpritePtr Named(const std::vector<engine::SpritePtr>& sprites, std::string_view name) {
  for (const engine::SpritePtr& sprite : sprites)
    if (sprite && sprite->name() == name) return sprite;
  return nullptr;
}

std::optional<float> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so comparing end with the text's end
  // refuses "12px" instead of reading it as 12.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The parts are views into the caller's text, which must outlive them. An empty text still gives
// one empty part, so front() on the result is valid.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t comma = text.find(',');
    parts.push_back(text.substr(0, comma));
    // With no comma left, substr has already taken the whole rest: "a,,b" ends as "a", "" and "b".
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

// A price times the discount factor, to the cent, without trailing zeros.
std::string Times(double price, int factor) {
  // Works in whole cents: 4.99 at factor 2 rounds to 998 and prints "9.98"; 2.5 at factor 2 gives
  // 500, prints "5.00" and ends as "5".
  const double cents = std::round(price * factor * 100.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", cents / 100.0);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

std::string EntryText(const engine::JsonNode& entry, std::string_view key) {
  const engine::JsonNode* value = entry.IsObject() ? entry.Find(key) : nullptr;
  return value && !value->IsNull() ? value->Value() : std::string();
}

bool ParseToBool(const engine::JsonNode& entry, std::string_view key) {
  std::string text = EntryText(entry, key);
  // tolower is defined for unsigned char values and EOF, so a negative char has to be cast first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true";
}

AutoPopupLayout LayOutAutoPopup(const engine::JsonNode& entry, const std::vector<engine::SpritePtr>& sprites,
                                const AutoPopupPrices& prices) {
  AutoPopupLayout layout;
  layout.isMultiplier = ParseToBool(entry, "coinMultiplierShow");
  layout.coinMultiplierShown = layout.isMultiplier;
  layout.coinBonusShown = ParseToBool(entry, "coinBonusShow");
  layout.gemMultiplierShown = ParseToBool(entry, "gemMultiplierShow");
  layout.gemBonusShown = ParseToBool(entry, "gemBonusShow");
  layout.coinOff50Shown = ParseToBool(entry, "coinOffShow50");
  layout.gemOff50Shown = ParseToBool(entry, "gemOffShow50");
  layout.coinOff75Shown = ParseToBool(entry, "coinOffShow75");
  layout.gemOff75Shown = ParseToBool(entry, "gemOffShow75");

  layout.coinPrice = prices.coinPriceText;
  layout.gemPrice = prices.gemPriceText;
  layout.currencySymbol = prices.coinPriceText.empty() ? std::string() : prices.coinPriceText.substr(0, 1);

  layout.title = EntryText(entry, "Title");
  layout.description = EntryText(entry, "SubTitle");
  layout.coinAmount = EntryText(entry, "CoinAmount");
  layout.gemAmount = EntryText(entry, "GemAmount");
  layout.endingInText = EntryText(entry, "EndingInText");
  layout.buttonText = EntryText(entry, "ButtonText");

  layout.bgImage = Named(sprites, "Bg");
  layout.coinImage = Named(sprites, EntryText(entry, "CoinImage"));
  layout.gemImage = Named(sprites, EntryText(entry, "GemImage"));
  layout.coinMultiplier = Named(sprites, EntryText(entry, "CoinMultiplier"));
  layout.gemMultiplier = Named(sprites, EntryText(entry, "GemMultplier"));
  layout.coinBonus = Named(sprites, EntryText(entry, "CoinBonus"));
  layout.gemBonus = Named(sprites, EntryText(entry, "GemBonus"));
  layout.coinBG = Named(sprites, EntryText(entry, "CoinBG"));
  layout.gemBG = Named(sprites, EntryText(entry, "GemBG"));

  layout.timerShown = ParseToBool(entry, "showTimer");
  layout.decorationsShown = ParseToBool(entry, "showDecorations");
  if (layout.decorationsShown) {
    for (std::size_t i = 0; i < layout.decorations.size(); ++i) {
      // The slot's number is part of its key: slot 0 reads "image0", slot 9 "image9".
      const std::string value = EntryText(entry, "image" + std::to_string(i));
      const std::vector<std::string_view> parts = Split(value);
      if (value.empty() || parts.front().find("-1") != std::string_view::npos) continue;
      std::optional<float> values[4];
      // "star,10,20,64,32" gives position (10, 20) and size (64, 32). "star,10,20" has three
      // parts, so the last two values stay empty and the slot is refused below.
      for (std::size_t v = 0; v < 4; ++v) values[v] = v + 1 < parts.size() ? Number(parts[v + 1]) : std::nullopt;
      if (!values[0] || !values[1] || !values[2] || !values[3]) {
        engine::Log::Error("ERROR WHILE ASSIGN Decoration SPRITE for index" + std::to_string(i));
        continue;
      }
      AutoPopupDecoration& slot = layout.decorations[i];
      slot.enabled = true;
      // A slot can be enabled with a null sprite, when its numbers read but the bundle lacks the
      // name.
      slot.sprite = Named(sprites, parts.front());
      slot.position = {*values[0], *values[1]};
      slot.size = {*values[2], *values[3]};
    }
  }

  // Multiplier mode ends here, so pricePercentShown stays false and both prices before the
  // discount stay unset. Other "CoinMultiplier" values keep AsNamed and the sprites looked up
  // above.
  if (layout.isMultiplier) {
    const std::string value = EntryText(entry, "CoinMultiplier");
    if (value == "2x_Value") layout.multiplierSprite = AutoPopupLayout::MultiplierSprite::TwoX;
    if (value == "3x_Value") layout.multiplierSprite = AutoPopupLayout::MultiplierSprite::ThreeX;
    return layout;
  }
  layout.pricePercentShown = true;
  // The coin flags choose one factor for both prices, and 50 wins if both are set. Half off means
  // the old price was double, 4.99 from 9.98; 75 % off means four times, 4.99 from 19.96.
  const int factor = layout.coinOff50Shown ? 2 : layout.coinOff75Shown ? 4 : 0;
  if (factor == 0) return layout;
  // A negative value marks a price the store does not know, so its text is left unset.
  if (prices.coinPriceValue >= 0)
    layout.priceCutOffCoinText = layout.currencySymbol + Times(prices.coinPriceValue, factor);
  if (prices.gemPriceValue >= 0)
    layout.priceCutOffGemText = layout.currencySymbol + Times(prices.gemPriceValue, factor);
  return layout;
}

}  // namespace store::serverfiles
