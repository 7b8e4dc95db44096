// The server offer popup's layout from one popup entry: multiplier or
// percent-off mode, the price before the discount, badges by their flags,
// sprites by name, and decoration slots one by one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/store/serverfiles/ServerAutoPopup.h"

namespace {

using store::serverfiles::AutoPopupLayout;
using store::serverfiles::LayOutAutoPopup;

// The names here are the whole bundle. "Missing", which the entry's GemImage and one decoration
// slot ask for, is left out so that a failed lookup can be tested.
std::vector<engine::SpritePtr> Sprites() {
  std::vector<engine::SpritePtr> sprites;
  for (const char* name : {"Bg", "OfferCoins", "Badge2x", "Star"})
    sprites.push_back(engine::Sprite::Placeholder(name, 4, 4));
  return sprites;
}

// `extra` must be empty or begin with a comma, as the object is left open after showTimer and
// closed only here. A key repeated in `extra` comes after the base one and wins: a "3x_Value"
// CoinMultiplier replaces "Badge2x".
engine::JsonNode Entry(const std::string& extra) {
  return engine::JsonNode::Parse(R"({"Title":"Weekend Feast","SubTitle":"Double coins","CoinAmount":"2000",
      "GemAmount":"40","EndingInText":"Ends in","ButtonText":"Buy","CoinImage":"OfferCoins","GemImage":"Missing",
      "CoinMultiplier":"Badge2x","GemMultplier":"Badge2x","showTimer":"TRUE")" +
                                 extra + "}");
}

// The coin price comes first and the gem price second, each as its label and its number.
const store::serverfiles::AutoPopupPrices kPrices{"$4.99", 4.99, "$9.99", 9.99};

TEST(ServerAutoPopupTest, TheModeSetsTheMultiplierBadgesOrThePriceBeforeTheDiscount) {
  struct Case {
    const char* name;
    std::string flags;
    bool multiplier;
    AutoPopupLayout::MultiplierSprite sprite;
    const char* coinCut;  // nullptr: the text keeps what it showed
    const char* gemCut;
  };
  using S = AutoPopupLayout::MultiplierSprite;
  // The price before the discount is the price divided by the share still paid. At 75 % off, 4.99
  // / 0.25 = 19.96 and 9.99 / 0.25 = 39.96; at 50 % off, 4.99 / 0.5 = 9.98. "True" counts as set,
  // while "maybe" counts as not set.
  const Case cases[] = {
      {"three times", R"(,"coinMultiplierShow":"true","CoinMultiplier":"3x_Value")", true, S::ThreeX, nullptr, nullptr},
      {"two times", R"(,"coinMultiplierShow":"True","CoinMultiplier":"2x_Value")", true, S::TwoX, nullptr, nullptr},
      {"a named badge", R"(,"coinMultiplierShow":"true")", true, S::AsNamed, nullptr, nullptr},
      {"75 % off", R"(,"coinOffShow75":"true")", false, S::AsNamed, "$19.96", "$39.96"},
      {"50 % off wins over 75 %", R"(,"coinOffShow50":"true","coinOffShow75":"true")", false, S::AsNamed, "$9.98",
       "$19.98"},
      {"no badge", R"(,"coinOffShow50":"false","coinOffShow75":"maybe")", false, S::AsNamed, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AutoPopupLayout layout = LayOutAutoPopup(Entry(c.flags), Sprites(), kPrices);
    EXPECT_EQ(layout.isMultiplier, c.multiplier);
    // The percent side shows whenever the multiplier flag is off, even in the "no badge" case,
    // where no price text is written.
    EXPECT_EQ(layout.pricePercentShown, !c.multiplier);
    EXPECT_EQ(layout.multiplierSprite, c.sprite);
    // An empty optional and a nullptr both become "kept", so one comparison covers a written text
    // and an untouched one.
    EXPECT_EQ(layout.priceCutOffCoinText.value_or("kept"), c.coinCut ? c.coinCut : "kept");
    EXPECT_EQ(layout.priceCutOffGemText.value_or("kept"), c.gemCut ? c.gemCut : "kept");
  }
}

TEST(ServerAutoPopupTest, TextsAndSpritesComeFromTheEntry) {
  const AutoPopupLayout layout = LayOutAutoPopup(Entry(""), Sprites(), kPrices);
  EXPECT_EQ(layout.title, "Weekend Feast");
  EXPECT_EQ(layout.description, "Double coins");
  EXPECT_EQ(layout.coinAmount, "2000");
  // The entry has no currency field; the sign matches the one that starts the labels in kPrices.
  EXPECT_EQ(layout.currencySymbol, "$");
  // The entry spells the flag "TRUE", so this also covers a flag in capitals.
  EXPECT_TRUE(layout.timerShown);
  ASSERT_TRUE(layout.bgImage);
  EXPECT_EQ(layout.bgImage->name(), "Bg");
  ASSERT_TRUE(layout.coinImage);
  EXPECT_EQ(layout.coinImage->name(), "OfferCoins");
  EXPECT_FALSE(layout.gemImage) << "a sprite the bundle lacks leaves the image empty";
  // A price the store does not know yet writes no price before the discount.
  const AutoPopupLayout unpriced = LayOutAutoPopup(Entry(R"(,"coinOffShow50":"true")"), Sprites(), {});
  EXPECT_FALSE(unpriced.priceCutOffCoinText);
}

TEST(ServerAutoPopupTest, EachDecorationSlotIsLaidOutOnItsOwn) {
  engine::LogCapture log;
  // A slot reads as sprite name, x, y, width and height. Slot 2 has "x" where its y should be a
  // number, and slot 4 is not given.
  std::string flags = R"(,"showDecorations":"true","image0":"Star,-220,140,48,48","image1":"-1,0,0,0,0",)"
                      R"("image2":"Star,10,x,5,5","image3":"Missing,1,2,3,4")";
  const AutoPopupLayout layout = LayOutAutoPopup(Entry(flags), Sprites(), kPrices);
  EXPECT_TRUE(layout.decorationsShown);
  // This must stop the test on failure, as the next line goes through the sprite pointer.
  ASSERT_TRUE(layout.decorations[0].enabled);
  EXPECT_EQ(layout.decorations[0].sprite->name(), "Star");
  EXPECT_EQ(layout.decorations[0].position.x, -220.0f);
  EXPECT_EQ(layout.decorations[0].size.y, 48.0f);
  EXPECT_FALSE(layout.decorations[1].enabled) << "\"-1\" disables its slot";
  EXPECT_FALSE(layout.decorations[2].enabled) << "a slot that does not read";
  EXPECT_TRUE(log.Contains("ERROR WHILE ASSIGN Decoration SPRITE for index2"));
  EXPECT_TRUE(layout.decorations[3].enabled) << "the slots after a bad one are still laid out";
  // A name the bundle lacks leaves the slot enabled with a null sprite, so code using a slot has
  // to check both.
  EXPECT_FALSE(layout.decorations[3].sprite);
  EXPECT_FALSE(layout.decorations[4].enabled) << "an absent value";
  EXPECT_FALSE(LayOutAutoPopup(Entry(""), Sprites(), kPrices).decorationsShown);
}

}  // namespace
