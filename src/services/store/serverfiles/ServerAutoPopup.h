#pragma once
// How the server offer popup lays itself out from one "autoPopupData" entry
// of the localised store files (ServerAutoPopup.SetPopupData): which badges
// show, its texts, the images drawn from the store files' sprites, the timer,
// up to ten decoration images, and the multiplier or percent-off mode with
// the prices before the discount. The popup's view applies the layout; the
// store decides when to show it.
//
// Flags read "true"/"false" in any letter case; anything else is false. A
// sprite name the bundle lacks leaves that image empty. A decoration value is
// "sprite,x,y,width,height"; a first value containing "-1" disables that slot
// only, and a slot that does not read is logged and left disabled.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Sprite.h"

namespace store::serverfiles {

// The store's prices of the two products the popup sells: the localised
// texts and values (-1 while the store does not know them).
struct AutoPopupPrices {
  std::string coinPriceText;
  double coinPriceValue = -1;
  std::string gemPriceText;
  double gemPriceValue = -1;
};

struct AutoPopupDecoration {
  bool enabled = false;
  engine::SpritePtr sprite;
  engine::Vector2 position{};
  engine::Vector2 size{};
};

struct AutoPopupLayout {
  enum class MultiplierSprite { AsNamed, TwoX, ThreeX };

  bool isMultiplier = false;
  bool coinMultiplierShown = false, coinBonusShown = false, gemMultiplierShown = false, gemBonusShown = false;
  bool coinOff50Shown = false, gemOff50Shown = false, coinOff75Shown = false, gemOff75Shown = false;
  std::string title, description, coinAmount, gemAmount, endingInText, buttonText;
  std::string coinPrice, gemPrice, currencySymbol;
  engine::SpritePtr bgImage, coinImage, gemImage, coinMultiplier, gemMultiplier, coinBonus, gemBonus, coinBG, gemBG;
  // In multiplier mode, "2x_Value" and "3x_Value" put the popup's own 2x and
  // 3x badges on both multiplier images.
  MultiplierSprite multiplierSprite = MultiplierSprite::AsNamed;
  bool timerShown = false;
  bool decorationsShown = false;
  std::array<AutoPopupDecoration, 10> decorations{};
  bool pricePercentShown = false;
  // The prices before the 50 % or 75 % discount; none: the texts keep what
  // they showed.
  std::optional<std::string> priceCutOffCoinText, priceCutOffGemText;
};

// A member of a store files entry as text ("" when absent or null): every
// value of the store files is text.
std::string EntryText(const engine::JsonNode& entry, std::string_view key);

bool ParseToBool(const engine::JsonNode& entry, std::string_view key);

AutoPopupLayout LayOutAutoPopup(const engine::JsonNode& entry, const std::vector<engine::SpritePtr>& sprites,
                                const AutoPopupPrices& prices);

}  // namespace store::serverfiles
