// The rows of the exterior screen, the selection, the info popup, the back
// key, the analytics names, the speaker count, the pictures from a street's
// bundle and the shadow rules of streets 6, 7 and 15 (on fixture rows, as
// the game data holds only the pasta street's).

#include "ExteriorScreenTestSupport.h"
#include "content/bundles/Game.h"
#include "engine/render/Sprite.h"

namespace exteriortest {
namespace {

class ExteriorRowsTest : public ExteriorScreenTest {
 protected:
  void TearDown() override {
    Game::ResetForTests();
    ExteriorScreenTest::TearDown();
  }
};

TEST_F(ExteriorRowsTest, TheStreetsRecordsDecideTheRowsShown) {
  Enter();
  for (int i = 0; i < exteriorscene::kRowCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(engine::ParentOf(Row(i).itemImage->gameObject())), i < 3);
  }
  // Marks up to the level; a row at level 0 stays dim.
  EXPECT_TRUE(Shown(Row(1).upgradeLevelIndicator[0]));
  EXPECT_FALSE(Shown(Row(1).upgradeLevelIndicator[1]));
  EXPECT_TRUE(Shown(Row(2).upgradeLevelIndicator[2]));
  EXPECT_FALSE(Shown(engine::ParentOf(Row(2).upgradeLevelIndicator[3].get()))) << "only as many marks as levels";
  EXPECT_FLOAT_EQ(Row(0).itemImage->color().a, screen->alphaValue[0]);
  EXPECT_FLOAT_EQ(Row(1).itemImage->color().a, 1.0f);
  EXPECT_EQ(Row(0).itemImage->sprite(), engine::Sprites::Find("tables_0")) << "the game's picture of unbought tables";
  EXPECT_NE(Row(0).itemImage->sprite(), screen->defaultItemSprite);
  EXPECT_EQ(Row(0).itemSpriteName[1], "tables_1");
}

TEST_F(ExteriorRowsTest, TheNotifyMarkNeedsBothPricesCovered) {
  struct Case {
    int coins, gems;
    bool tables, plants;
  };
  const Case cases[] = {{0, 0, false, false}, {300, 0, true, false}, {5000, 4, true, false}, {5000, 5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.gems) + " gems");
    Wallet(c.coins, c.gems);
    Enter();
    EXPECT_EQ(Shown(Row(0).notifyIcon), c.tables);
    EXPECT_EQ(Shown(Row(1).notifyIcon), c.plants);
    EXPECT_FALSE(Shown(Row(2).notifyIcon)) << "maxed";
  }
}

// Before any card is chosen (a first visit the wallet cannot pay has no
// lesson to choose one), every card that can be bought shows the price of
// its next level: the decor screen showed pictures with no price until one
// was tapped. The buy button comes with the choice, on the same spot, and a
// tap on the price chooses the card; an item being installed shows its timer
// instead, a maxed one its mark.
TEST_F(ExteriorRowsTest, EveryCardShowsItsNextPriceBeforeOneIsChosen) {
  Wallet(83, 0);
  Record(1).upgradeCostCoins[2] = 0;  // the plants' next level: gems only
  Record(1).upgradeCostGolds[2] = 5;
  Enter();
  struct Case {
    int row;
    bool price;
    const char* coins;
    bool coinLabel, gemLabel;
  };
  const Case cases[] = {{0, true, "300", true, false}, {1, true, "0", false, true}, {2, false, "", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ExteriorUpgradeItemsUI& row = Row(c.row);
    EXPECT_EQ(Shown(row.priceObj), c.price);
    EXPECT_FALSE(Shown(row.upgradeButtonObj)) << "a buy button on a card not chosen";
    if (!c.price) continue;
    EXPECT_EQ(Shown(row.coinForUpgrade), c.coinLabel);
    EXPECT_EQ(Shown(row.goldForUpgrade), c.gemLabel);
    EXPECT_EQ(row.coinForUpgrade->text(), c.coins);
  }
  EXPECT_EQ(Row(1).goldForUpgrade->text(), "5");

  Row(0).priceButton->Press();
  EXPECT_EQ(screen->itemSelected, 0) << "a tap on the price did not choose the card";
  EXPECT_TRUE(Shown(Row(0).upgradeButtonObj));
  EXPECT_TRUE(Shown(Row(0).coinForUpgrade)) << "the price went with the choice";
  EXPECT_EQ(GameManagerWallet::TC(), 83) << "choosing paid";

  // Being installed: the timer where the price stood.
  Wallet(5000, 10);
  Row(0).upgradeButtonObj->GetComponent<engine::ui::Button>()->Press();
  ASSERT_TRUE(Record(0).isUpgradeStarted);
  screen->OnClickBackground();
  EXPECT_FALSE(Shown(Row(0).priceObj));
  EXPECT_TRUE(Shown(Row(0).timerObject));
}

TEST_F(ExteriorRowsTest, TheSelectedRowShowsItsPricesAndButtons) {
  Record(0).upgradeCostCoins[1] = 0;  // free
  Record(1).upgradeCostCoins[2] = 0;  // gems only
  struct Case {
    const char* what;
    int street;
    int row;
    bool coinLabel, gemLabel, freeLabel, buy, maxed;
    float infoX;
  };
  const Case cases[] = {
      // The street's 88.7 would stand the 40-unit button 8.7 past the
      // 200-unit card's edge: it is kept 4 units inside.
      {"a free level", 0, 0, false, false, true, true, false, 76.0f},
      {"gems only", 0, 1, false, true, false, true, false, 76.0f},
      {"maxed", 0, 2, false, false, false, false, true, 0.0f},
      {"the ice-cream street's info button", 9, 0, true, false, false, true, false, 70.1f},
  };
  UpgradeManager::exteriorUpgradePerCity[9].interiorUpgrade =
      std::vector<InteriorUpgrade>{MakeItem({"cones", 0, 0, 2, {0, 50, 60}, {0, 0, 1}, {0, 1, 1}, {0, 1, 1}})};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.street);
    Select(c.row);
    ExteriorUpgradeItemsUI& row = Row(c.row);
    EXPECT_TRUE(Shown(row.nameText));
    EXPECT_EQ(Shown(row.coinForUpgrade), c.coinLabel);
    EXPECT_EQ(Shown(row.goldForUpgrade), c.gemLabel);
    EXPECT_EQ(Shown(row.freeTextObj), c.freeLabel);
    EXPECT_EQ(Shown(row.upgradeButtonObj), c.buy);
    EXPECT_EQ(Shown(row.upgradeMaxedOut), c.maxed);
    EXPECT_FALSE(Shown(row.timerObject));
    EXPECT_FALSE(Shown(row.instantInstallButtonObj));
    EXPECT_TRUE(Shown(row.itemInfoButtonObj));
    EXPECT_FLOAT_EQ(LocalX(row.itemInfoButtonObj), c.infoX);
    screen->OnClickBackground();
  }
}

TEST_F(ExteriorRowsTest, TheInfoPopupShowsTheSharesNowAndAfterTheNextLevel) {
  Enter();
  Select(1);  // plants at 1 of 3
  screen->OnClickInfoButton();
  ASSERT_TRUE(Shown(screen->infoPopUp));
  // Street totals: customers 0 + 1 + 3 of 3 + 3 + 3.
  EXPECT_FLOAT_EQ(screen->itemInfo.extraCustomerBar[0]->fillAmount(), 4.0f / 9.0f);
  EXPECT_FLOAT_EQ(screen->itemInfo.extraCustomerBar[1]->fillAmount(), 5.0f / 9.0f);
  EXPECT_TRUE(Shown(screen->itemInfo.extraTipTimeBar[1]));
  EXPECT_EQ(screen->itemInfo.xpTextInPopUp->text(), "20");
  EXPECT_EQ(screen->itemInfo.coinCostInPopUp->text(), "400");
  EXPECT_TRUE(Shown(screen->itemInfo.upgradeButtonObj));
  EXPECT_TRUE(Shown(screen->itemInfo.upgradeLevelIndicator[0]));
  EXPECT_FALSE(Shown(screen->itemInfo.upgradeLevelIndicator[1]));

  // The back key closes the popup and keeps the selection; the next press
  // clears the selection; the screen stays until a third.
  screen->OnBack();
  EXPECT_FALSE(Shown(screen->infoPopUp));
  EXPECT_EQ(screen->itemSelected, 1);
  EXPECT_TRUE(Shown(Row(1).itemInfoButtonObj));
  screen->OnBack();
  EXPECT_EQ(screen->itemSelected, -1);
  EXPECT_FALSE(Shown(Row(1).itemInfoButtonObj));

  // A maxed item: its current experience and only the current bars.
  Select(2);
  screen->OnClickInfoButton();
  EXPECT_TRUE(Shown(screen->itemInfo.upgradeMaxedOut));
  EXPECT_FALSE(Shown(screen->itemInfo.upgradeButtonObj));
  EXPECT_FALSE(Shown(screen->itemInfo.extraCustomerBar[1]));
  EXPECT_EQ(screen->itemInfo.xpTextInPopUp->text(), "30");
}

TEST_F(ExteriorRowsTest, ARememberedSelectionIsSelectedAgainOnEntry) {
  Enter();
  Select(1);
  screen->OnExit();
  Enter();
  EXPECT_EQ(screen->itemSelected, 1);
  EXPECT_TRUE(Shown(Row(1).itemInfoButtonObj));
}

TEST_F(ExteriorRowsTest, EqualRowNamesAreNumberedForAnalytics) {
  EXPECT_EQ(ExteriorUpgradeState::NumberedNames({"A", "B", "A", "A"}),
            (std::vector<std::string>{"A1", "B", "A2", "A3"}));
  EXPECT_EQ(ExteriorUpgradeState::NumberedNames({"A", "B"}), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ExteriorRowsTest, SpeakersAreCountedOverTheImplementedStreets) {
  Global::totalCitiesImplemented = 3;
  Street(1, {{"speakers", 0, 1, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}},
             {"boomBox", 1, 0, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}}});
  Street(4, {{"beatBox", 0, 2, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}}});
  ExteriorUpgradeState::CheckForSpeakersUnlocked();
  EXPECT_EQ(Global::totalNooFSpeakersOwned(), 2) << "street 0 and street 1; street 4 is beyond the implemented";
}

TEST_F(ExteriorRowsTest, BundlePicturesReplaceThePlaceholdersWhereTheyExist) {
  Street(3, {{"lamps", 0, 0, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}}});
  Street(6, {{"lamps", 0, 0, 2, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}}});
  const engine::SpritePtr art = engine::Sprite::Placeholder("BundleLamp");
  Game::spriteDict[3]["lamps_0"] = art;
  Game::spriteDict[6]["lamps_0"] = art;
  Enter(3);
  EXPECT_EQ(Row(0).itemImage->sprite(), art);
  EXPECT_EQ(Row(0).itemSprite[1], screen->defaultItemSprite) << "a name the bundle lacks keeps the built picture";
  Enter(6);
  EXPECT_NE(Row(0).itemImage->sprite(), art) << "the barbecue street keeps the pictures it was built with";
}

// Fixture rows of streets 6, 7 and 15 with ids equal to their rows, as the
// shadow rules expect.
std::vector<ItemSpec> Decorations(int count) {
  std::vector<ItemSpec> items;
  for (int i = 0; i < count; ++i)
    items.push_back({"deco" + std::to_string(i), i, 0, 3, {0, 1, 1, 1}, {0, 0, 0, 0}, {0, 1, 1, 1}, {0, 1, 1, 1}});
  return items;
}

TEST_F(ExteriorRowsTest, StreetSixShadowsFollowTheSelectedDecoration) {
  Street(6, Decorations(14));
  for (int k = 0; k < 5; ++k)
    screen->exteriorShadowUI.updatedShadowSprite.push_back(engine::Sprite::Placeholder("shadow" + std::to_string(k)));
  for (int k = 0; k < 5; ++k) {
    engine::GameObject* go = engine::GameObject::Create("ExtraShadow" + std::to_string(k));
    screen->exteriorShadowUI.shadowImage.emplace_back(go->AddComponent<engine::ui::Image>());
  }
  Enter(6);
  const float before = Row(0).shadowImage->color().a;
  // No selection: refreshing rows changes no shadow.
  Record(2, 6).upgradeLevel = 1;
  screen->UpdateExteriorItem(2);
  EXPECT_FLOAT_EQ(Row(0).shadowImage->color().a, before);

  screen->itemSelected = 0;
  Record(7, 6).upgradeLevel = 1;
  screen->UpdateExteriorItem(7);  // 7 is on row 0's skip list
  EXPECT_FLOAT_EQ(Row(0).shadowImage->color().a, before);
  screen->UpdateExteriorItem(2);  // level 1 lights row 0's shadow
  EXPECT_FLOAT_EQ(Row(0).shadowImage->color().a, screen->alphaValue[1]);
  Record(2, 6).upgradeLevel = 2;
  screen->UpdateExteriorItem(2);
  EXPECT_FLOAT_EQ(Row(0).shadowImage->color().a, 0.6f);

  struct Case {
    int level;
    const char* sprite;
  };
  screen->itemSelected = 10;
  for (const Case c : {Case{1, "shadow2"}, Case{2, "shadow2"}, Case{3, "shadow3"}}) {
    Record(10, 6).upgradeLevel = c.level;
    screen->UpdateExteriorItem(10);
    EXPECT_EQ(screen->exteriorShadowUI.shadowImage[3]->sprite()->name(), c.sprite);
  }
}

TEST_F(ExteriorRowsTest, StreetSevenAndFifteenShadowsShowTheSavedLevels) {
  auto shadows = [&](int row) {
    for (int k = 0; k < 4; ++k)
      Row(row).updatedShadowImage.push_back(
          engine::Sprite::Placeholder("row" + std::to_string(row) + "shadow" + std::to_string(k)));
  };
  Street(7, Decorations(10));
  Record(9, 7).upgradeLevel = 2;
  shadows(9);
  Enter(7);
  EXPECT_EQ(Row(9).shadowImage->sprite()->name(), "row9shadow2");

  Street(15, Decorations(9));
  for (int r : {5, 6, 8}) shadows(r);
  Record(6, 15).upgradeLevel = 1;
  Record(8, 15).upgradeLevel = 3;
  Row(5).shadowImage->set_color({1, 1, 1, 0.3f});
  screen->itemSelected = -1;
  Enter(15);
  EXPECT_EQ(Row(6).shadowImage->sprite()->name(), "row6shadow1");
  EXPECT_EQ(Row(8).shadowImage->sprite()->name(), "row8shadow3");
  EXPECT_FLOAT_EQ(Row(8).shadowImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(Row(5).shadowImage->color().a, 0.3f) << "a row at level 0 keeps its alpha";
}

}  // namespace
}  // namespace exteriortest
