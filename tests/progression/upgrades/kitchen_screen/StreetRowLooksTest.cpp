// What each street's kitchen screen shows of its rows: the marks, frames and
// scales a street gives its own rows, on the refresh and on a purchase.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KitchenScreenTestSupport.h"

namespace kitchentest {
namespace {

// Per street, one letter group per list (equipment, ingredients, products),
// two hex digits per row 0 to 11: the rows' looks as every street showed them
// before the street choices became tables (StreetRowLooks.def). A row's digits pack, from bit 0:
// its shown row, the affordable mark, the never-upgraded mark, its picture's
// frame, the faster-oven text, and its picture scale below 1.
struct StreetLooks {
  int street;
  const char* refreshed;
  const char* bought;
};

#include "StreetRowLooks.def"

constexpr int kRows = 12;

class StreetRowLooksTest : public KitchenScreenTest {
 protected:
  // Odd rows bought to level 1, all marks and frames shown first.
  void Prepare(int street) {
    ItemSpec spec;
    spec.unlockLevel = 1;
    FixtureStreet(street, kRows, spec);
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product})
      for (int i = 0; i < kRows; ++i) {
        if (i % 2 == 1) SetLevel(kind, street, i, 1);
        UpgradeDetailsRow& row = Row(kind, i);
        for (int c = 1; c < row.itemInfo->transform()->childCount(); ++c)
          engine::SetShown(Child(row.itemInfo, c), true);
        if (row.itemImage) engine::SetShown(row.itemImage->gameObject()->parentObject(), true);
      }
    Wallet(1000000, 1000);
  }
  static void SetLevel(Kind kind, int street, int i, int level) {
    if (kind == Kind::Appliance) UpgradeManager::Appliance(street, i)->upgradeLevel = level;
    if (kind == Kind::Ingredient) UpgradeManager::Ingredient(street, i)->upgradeLevel = level;
    if (kind == Kind::Product) UpgradeManager::Product(street, i)->upgradeLevel = level;
  }
  std::string Looks(Kind kind) {
    std::string out;
    for (int i = 0; i < kRows; ++i) {
      UpgradeDetailsRow& row = Row(kind, i);
      int bits = 0;
      if (engine::ShownSelf(row.itemTransform.get())) bits |= 1;
      if (engine::ShownSelf(Child(row.itemInfo, 1))) bits |= 2;
      if (engine::ShownSelf(Child(row.itemInfo, 2))) bits |= 4;
      if (row.itemImage && engine::ShownSelf(row.itemImage->gameObject()->parentObject())) bits |= 8;
      if (engine::GameObject* part = Child(row.itemInfo, 4))
        for (int c = 0; c < part->transform()->childCount(); ++c)
          if (engine::GameObject* text = part->transform()->GetChild(c)->gameObject();
              text->name() == "Faster Text" && engine::ShownSelf(text))
            bits |= 16;
      if (row.itemImage && row.itemImage->transform()->localScale().x < 0.99f) bits |= 32;
      out += "0123456789abcdef"[bits >> 4];
      out += "0123456789abcdef"[bits & 15];
    }
    return out;
  }
  std::string AllLooks() { return Looks(Kind::Appliance) + "/" + Looks(Kind::Ingredient) + "/" + Looks(Kind::Product); }
};

TEST_F(StreetRowLooksTest, EachStreetMarksFramesAndScalesItsOwnRows) {
  for (const StreetLooks& s : kStreetLooks) {
    SCOPED_TRACE("street " + std::to_string(s.street));
    TearDown();
    SetUp();
    Prepare(s.street);
    Global::cityID = s.street;
    screen->CheckLockedItems();
    screen->UpdateUpgradeItems();
    EXPECT_EQ(AllLooks(), s.refreshed);

    Enter(s.street);
    for (int i = 0; i < kRows; i += 2) {
      screen->UpgradeAppliance(i, -1, false);
      screen->UpgradeIngrediant(i, -1, false);
      screen->UpgradeProduct(i, -1, false);
    }
    EXPECT_EQ(AllLooks(), s.bought);
  }
}

}  // namespace
}  // namespace kitchentest
