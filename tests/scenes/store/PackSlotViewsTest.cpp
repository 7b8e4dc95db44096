// The pack slot templates and the panel's pack lists as the store panel
// builds them: what a section's copy of a template shows and buys is its
// own, the buy buttons carry the names the bot and tests look for, and the
// layout turns for Arabic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/store/PackSlotViews.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace packslotviews_test {

using store::slots::IAPComboSlotData;
using store::slots::IAPSlotData;
using store::slots::IAPSpecialComboSlotData;

class PackSlotViewsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    section = engine::GameObject::Create("StoreCoinPacks");
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  static bool Inside(const engine::Component* part, const engine::GameObject* slot) {
    return part && part->transform()->IsChildOf(slot->transform());
  }
  engine::GameObject* section = nullptr;
};

TEST_F(PackSlotViewsTest, TemplatesAreHiddenWithAnUnnamedBuyButtonAndEveryPartWired) {
  IAPSlotData* single = storescene::BuildPackSlot(section->transform());
  IAPComboSlotData* combo = storescene::BuildComboSlot(section->transform());
  IAPSpecialComboSlotData* special = storescene::BuildSpecialSlot(section->transform());
  for (engine::Behaviour* slot : {static_cast<engine::Behaviour*>(single), static_cast<engine::Behaviour*>(combo),
                                  static_cast<engine::Behaviour*>(special)}) {
    SCOPED_TRACE(slot->gameObject()->name());
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_TRUE(slot->transform()->IsChildOf(section->transform()));
  }
  EXPECT_EQ(single->buyBtn->gameObject()->name(), "StoreBuy");
  EXPECT_EQ(combo->buyBtn->gameObject()->name(), "StoreBuy");
  EXPECT_EQ(special->buyBtn->gameObject()->name(), "StoreBuy");
  EXPECT_TRUE(single->priceTxt && single->strikeOutPriceTxt && single->extraPercentTxt && single->popularTagObj);
  EXPECT_EQ(single->bundleIcons.size(), 5u);
  EXPECT_EQ(single->rewardTxt.size(), 2u);
  EXPECT_EQ(combo->packGemsValue.size(), 2u) << "the x2 and x3 badges";
  EXPECT_EQ(combo->packCoinsValue.size(), 2u);
  EXPECT_EQ(combo->originalRewardTxt.size(), 2u);
  EXPECT_TRUE(special->SlotObj && special->timerTxt && !special->coinObj.empty() && !special->gemsObj.empty());
  EXPECT_FALSE(special->packValue.empty());
}

TEST_F(PackSlotViewsTest, ASectionsCopyOfATemplateShowsAndNamesItsOwnPack) {
  IAPSlotData* templ = storescene::BuildPackSlot(section->transform());
  auto* copy = engine::Instantiate(templ, section->transform());
  ASSERT_NE(copy, templ);
  // Every part the copy writes is the copy's own, never the template's.
  EXPECT_TRUE(Inside(copy->priceTxt.get(), copy->gameObject()));
  EXPECT_TRUE(Inside(copy->buyBtn.get(), copy->gameObject()));
  EXPECT_TRUE(Inside(copy->rewardTxt[0].get(), copy->gameObject()));
  EXPECT_TRUE(copy->bundleIcons[4]->transform()->IsChildOf(copy->transform()));

  store::catalogue::BundleData pack;
  pack.skuId = "com.corvane.tarvello.coin_pack_1";
  pack.defaultPrice = 0.99f;
  pack.iconType = "IconType_2";
  copy->gameObject()->SetActive(true);
  copy->InitSkuId(pack, "main_store");
  EXPECT_EQ(copy->buyBtn->gameObject()->name(), "StoreBuy_com.corvane.tarvello.coin_pack_1");
  EXPECT_EQ(copy->priceTxt->text(), "$0.99");
  EXPECT_TRUE(copy->bundleIcons[1]->activeSelf());
  EXPECT_EQ(templ->buyBtn->gameObject()->name(), "StoreBuy");
  EXPECT_EQ(templ->priceTxt->text(), "");
  EXPECT_FALSE(templ->bundleData());

  // A refill under another pack renames the button.
  pack.skuId = "com.corvane.tarvello.coin_pack_2";
  copy->InitSkuId(pack, "main_store");
  EXPECT_EQ(copy->buyBtn->gameObject()->name(), "StoreBuy_com.corvane.tarvello.coin_pack_2");
}

// Each section's packs show its own currency: every gem pack was drawn with
// the coins' picture. Each picture is art of the game, never a name printed
// on a box.
TEST_F(PackSlotViewsTest, ASectionsPackPicturesShowItsOwnCurrency) {
  struct Case {
    storescene::PackArt art;
    const char* stem;
  };
  for (const Case& c :
       {Case{storescene::PackArt::Coins, "Store_CoinPack_"}, Case{storescene::PackArt::Gems, "Store_GemPack_"},
        Case{storescene::PackArt::Boosters, "Store_BoosterPack_"}}) {
    SCOPED_TRACE(c.stem);
    IAPSlotData* slot = storescene::BuildPackSlot(section->transform(), c.art);
    ASSERT_EQ(slot->bundleIcons.size(), 5u);
    for (size_t i = 0; i < slot->bundleIcons.size(); ++i) {
      const engine::SpritePtr& sprite = slot->bundleIcons[i]->GetComponent<engine::ui::Image>()->sprite();
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->name(), c.stem + std::to_string(i + 1));
      EXPECT_FALSE(sprite->isPlaceholder()) << sprite->name() << " has no art";
    }
  }
}

TEST_F(PackSlotViewsTest, ThePackListsSitOnThePanelWithTheSpecialOfferGridAndTheOlderPriceLists) {
  engine::GameObject* panel = engine::GameObject::Create("StoreScreen");
  panel->SetActive(false);
  store::slots::IAPMenuUIElements* lists =
      storescene::BuildPackListsView(panel, panel->transform(), {900, 220}, {0, -200});
  ASSERT_EQ(lists->gameObject(), panel);
  EXPECT_EQ(store::slots::IAPMenuUIElements::instance(), lists);
  EXPECT_TRUE(store::slots::hasIAPMenuUIElements());
  ASSERT_TRUE(lists->gridSpecialOfferPack && lists->specialOfferScrollRect);
  EXPECT_EQ(lists->specialOfferScrollRect->content.get(),
            lists->gridSpecialOfferPack->GetComponent<engine::ui::RectTransform>());
  EXPECT_EQ(lists->gridSpecialOfferPack->transform()->parent()->gameObject()->name(), "StoreSpecialOffers");
  // Coin packs 0 to 6, gem packs 7 to 13 of the controller's price table.
  EXPECT_EQ(lists->priceLabel.size(), 14u);
  EXPECT_EQ(lists->strikePriceLabel.size(), 14u);
  EXPECT_EQ(lists->coinElements.size(), 7u);
  EXPECT_EQ(lists->gemElements.size(), 7u);
  EXPECT_EQ(lists->coinPack25PercentTag.size(), 7u);
  for (const auto& e : lists->coinElements) EXPECT_FALSE(e.popularLabel->activeSelf());
}

TEST_F(PackSlotViewsTest, ArabicPutsTheSlotsSideBadgesOnTheOtherSide) {
  auto badgeX = [this] {
    IAPSlotData* slot = storescene::BuildPackSlot(section->transform());
    return slot->extraPercentObj->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
  };
  const float leftToRight = badgeX();
  Global::set_oldLanguageSelected("Arabic");
  const float rightToLeft = badgeX();
  EXPECT_LT(leftToRight, 0.0f);
  EXPECT_EQ(rightToLeft, -leftToRight);
}

// The struck-out amount on a combo pack once ran into its x2 badge with its
// last figure cut: on each line the picture, the amount, the amount before the
// offer and the badge stand apart inside the card, and the amounts fit their
// boxes, in each direction of writing.
TEST_F(PackSlotViewsTest, AComboPacksAmountsStandClearOfTheirBadges) {
  struct Span {
    float left, right;
  };
  auto span = [](const engine::GameObject* go) {
    const auto* rect = go->GetComponent<engine::ui::RectTransform>();
    const float x = rect->anchoredPosition().x, half = rect->sizeDelta().x / 2;
    return Span{x - half, x + half};
  };
  for (const char* language : {"English", "German", "Arabic"}) {
    SCOPED_TRACE(language);
    Global::set_oldLanguageSelected(language);
    IAPComboSlotData* combo = storescene::BuildComboSlot(section->transform());
    engine::Transform* card = combo->transform();
    const float half = storescene::kComboSlotSize.x / 2;
    const char* kinds[2] = {"Gems", "Coins"};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(kinds[i]);
      engine::ui::Text* amount = combo->rewardTxt[i].get();
      engine::ui::Text* before = combo->originalRewardTxt[i].get();
      amount->set_text("250000");
      before->set_text("125000");
      EXPECT_FALSE(amount->ComputeLayout().overflowed) << "the amount is cut";
      EXPECT_FALSE(before->ComputeLayout().overflowed) << "the amount before the offer is cut";
      // From the card's writing start: picture, amount, amount before, badge.
      std::vector<Span> line;
      for (const engine::GameObject* part :
           {card->Find(std::string("Icon") + kinds[i])->gameObject(), amount->gameObject(), before->gameObject(),
            (i == 0 ? combo->packGemsValue : combo->packCoinsValue)[0].get()})
        line.push_back(span(part));
      if (std::string(language) == "Arabic")
        for (Span& s : line) s = Span{-s.right, -s.left};
      EXPECT_GE(line.front().left, -half);
      EXPECT_LE(line.back().right, half);
      for (size_t k = 1; k < line.size(); ++k) EXPECT_LE(line[k - 1].right, line[k].left) << "part " << k;
    }
  }
}

}  // namespace packslotviews_test
