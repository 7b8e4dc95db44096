// The streets whose shadow rules name rows (the barbecue street 6, the
// breakfast street 7 and the ramen street 15), read from fixture rows in the
// game data's own form until their kitchens bring their data: every row and
// record id the rules and the screen read is there, and a street whose list
// is shorter than the rules expect shows what it has without a fault.

#include <string>
#include <vector>

#include "ExteriorScreenTestSupport.h"
#include "engine/storage/FileSystem.h"

namespace exteriortest {
namespace {

class ExteriorFixtureStreetsTest : public ExteriorScreenTest {
 protected:
  void SetUp() override {
    ExteriorScreenTest::SetUp();
    Global::totalCitiesImplemented = 20;
    const std::optional<std::string> text =
        engine::File::TryReadAllText(std::string(TARVELLO_EXTERIOR_FIXTURES) + "/ExteriorStreets.json");
    ASSERT_TRUE(text.has_value());
    UpgradeManager::ParseExteriorData(*text);
    for (int k = 0; k < 5; ++k) {
      screen->exteriorShadowUI.updatedShadowSprite.push_back(
          engine::Sprite::Placeholder("decorationShadow" + std::to_string(k)));
      engine::GameObject* go = engine::GameObject::Create("DecorationShadow" + std::to_string(k));
      screen->exteriorShadowUI.shadowImage.emplace_back(go->AddComponent<engine::ui::Image>());
    }
  }

  // Every selection, every row refreshed under it, the popup opened: what a
  // player's taps and the completions can ask of the rules.
  void TapThroughEverySelection(int street) {
    const int count = static_cast<int>(UpgradeManager::Exteriors(street)->size());
    Enter(street);
    for (int i = 0; i < exteriorscene::kRowCount; ++i)
      EXPECT_EQ(Shown(engine::ParentOf(Row(i).itemImage->gameObject())), i < count) << "row " << i;
    for (int selected = -1; selected < exteriorscene::kRowCount; ++selected) {
      screen->itemSelected = selected;
      screen->SetExteriorItemUpgradeValues();
      screen->OnClickItemSelect(selected);
      screen->OnClickInfoButton();
      screen->OnClickItemInfoClose();
    }
    screen->OnClickBackground();
  }
};

TEST_F(ExteriorFixtureStreetsTest, EveryRowTheShadowRulesNameIsOnItsStreetWithItsIdEqualToItsRow) {
  struct Case {
    int street;
    std::vector<int> rows;  // rows (and record ids) the street's rules read
  };
  const std::vector<Case> cases = {
      {6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {7, {9}},
      {15, {5, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "street " << c.street);
    const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(c.street);
    ASSERT_NE(records, nullptr);
    EXPECT_LE(records->size(), static_cast<size_t>(exteriorscene::kRowCount)) << "the grid has a row for each";
    for (int r : c.rows) {
      const InteriorUpgrade* record = UpgradeManager::Exterior(c.street, r);
      ASSERT_NE(record, nullptr) << "row " << r;
      EXPECT_EQ(record->id, r) << "the rules look a decoration up by id and by row alike";
      EXPECT_GE(static_cast<int>(record->upgradeCostCoins.size()), record->maxUpgradeLevel + 1);
    }
    TapThroughEverySelection(c.street);
  }
}

TEST_F(ExteriorFixtureStreetsTest, TheRulesFollowTheFixtureLevels) {
  // Street 6: the smoker (4) at level 2 gives shadow 0 its first picture; the
  // chimney (10) at level 3 gives shadow 3 its fourth.
  UpgradeManager::Exterior(6, 4)->upgradeLevel = 2;
  UpgradeManager::Exterior(6, 10)->upgradeLevel = 3;
  Enter(6);
  for (int s : {4, 10}) {
    screen->itemSelected = s;
    screen->UpdateExteriorItem(s);
  }
  EXPECT_EQ(screen->exteriorShadowUI.shadowImage[0]->sprite()->name(), "decorationShadow0");
  EXPECT_EQ(screen->exteriorShadowUI.shadowImage[3]->sprite()->name(), "decorationShadow3");

  // Street 15: the shoji (6) bought shows its level's shadow, opaque.
  Row(6).updatedShadowImage = {engine::Sprite::Placeholder("shoji0"), engine::Sprite::Placeholder("shoji1")};
  UpgradeManager::Exterior(15, 6)->upgradeLevel = 1;
  screen->itemSelected = -1;
  Enter(15);
  EXPECT_EQ(Row(6).shadowImage->sprite()->name(), "shoji1");
  EXPECT_FLOAT_EQ(Row(6).shadowImage->color().a, 1.0f);
}

TEST_F(ExteriorFixtureStreetsTest, AStreetWithFewerRowsThanItsRulesNameShowsWhatItHas) {
  for (int street : {6, 7, 15}) {
    SCOPED_TRACE(testing::Message() << "street " << street);
    std::vector<InteriorUpgrade>& records = *UpgradeManager::Exteriors(street);
    records.resize(3);
    for (InteriorUpgrade& record : records) record.upgradeLevel = 1;
    TapThroughEverySelection(street);
    // A completion on a short street redraws the shadows it can.
    Wallet(100000, 100);
    Select(2);
    screen->OnClickBuyItem();
    ASSERT_TRUE(records[2].isUpgradeStarted);
    screen->OnClickInstantInstall();
    EXPECT_EQ(records[2].upgradeLevel, 2);
    screen->OnExit();
  }
}

}  // namespace
}  // namespace exteriortest
