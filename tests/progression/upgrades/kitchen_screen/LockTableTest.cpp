// Which rows each street's kitchen has unlocked: the always-available rows,
// the rows that follow a saved unlock flag (several rows to one flag), the
// taco street's unlock-only rows, the streets without an entry, and a street
// without catalogue rows, which shows empty tabs.

#include <string>

#include "KitchenScreenTestSupport.h"
#include "app/localisation/Localization.h"
#include "engine/core/Log.h"

namespace kitchentest {
namespace {

// Runs the kitchen screen's CheckLockedItems against saved unlock flags and reads the result back
// from the rows themselves. A test builds a street's rows, selects the street through
// Global::cityID, sets locks or flags, runs the check and compares which rows are free. The order
// matters: the check works on the street selected at that moment, and a row it leaves alone keeps
// the look it had before. Flags, street and progress live in Global and the locks live in the
// screen, so steps within one test build on each other.
class LockTableTest : public KitchenScreenTest {
 protected:
  // Every saved kitchen unlock of Global set or clear at once.
  static void AllUnlocks(bool set) {
    // Walks the whole catalogue instead of naming flags, so an unlock added to the group is
    // covered without touching this test. Flags are stored either as bool or as int32_t, and each
    // is written back in the type it already holds; an entry of another type is left as it is.
    for (const GlobalCatalogueEntry& entry : Global::Catalogue()) {
      if (entry.group != GlobalGroup::KitchenUnlocks) continue;
      if (std::holds_alternative<bool>(entry.get()))
        entry.set(GlobalValue(set));
      else if (std::holds_alternative<int32_t>(entry.get()))
        entry.set(GlobalValue(int32_t{set ? 1 : 0}));
    }
  }
  void LockEverything() {
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product})
      for (int i = 0; i < kitchenupgradescene::kRowCount; ++i) Set(kind, i, false);
  }
  void Set(Kind kind, int i, bool available) {
    if (kind == Kind::Appliance) screen->SetKitchenApplianceAvailabilty(i, available);
    if (kind == Kind::Ingredient) screen->SetIngredientsAvailabilty(i, available);
    if (kind == Kind::Product) screen->SetProductAvailabilty(i, available);
  }
  // Read from the row on the screen, not from the saved flags, so it shows what the check really
  // did to the row.
  bool Available(Kind kind, int i) { return !Locked(Row(kind, i)); }
  // "A:0,1 I:0 P:" — the available rows of each list.
  std::string AvailableRows() {
    // One string for all three lists lets a single comparison cover every row, and a failure
    // prints the complete difference. A list with nothing free still keeps its letter, so
    // everything locked reads "A: I: P:".
    std::string out;
    const char* names[] = {"A:", " I:", " P:"};
    int k = 0;
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product}) {
      out += names[k++];
      std::string list;
      for (int i = 0; i < kitchenupgradescene::kRowCount; ++i)
        if (Available(kind, i)) list += (list.empty() ? "" : ",") + std::to_string(i);
      out += list;
    }
    return out;
  }
};

TEST_F(LockTableTest, EveryStreetLocksAndFreesItsRowsFromItsSavedFlags) {
  // The difference between the two strings is what the flags govern. On street 1, ingredients go
  // from "0,3" to "0,1,2,3,4,5,6", so rows 1, 2, 4, 5 and 6 wait for flags while 0 and 3 never do.
  struct Case {
    int street;
    const char* allClear;  // what is available with no flag set: the rows that always are
    const char* allSet;    // and with every flag set: every row the street names
  };
  const Case cases[] = {
      {0, "A:0,1,2 I:0,1 P:0", "A:0,1,2,3,4,5,6 I:0,1,2,3,4,5,6 P:0,1,5"},
      {1, "A:0,1,2,3 I:0,3 P:0,1", "A:0,1,2,3 I:0,1,2,3,4,5,6 P:0,1,2"},
      {2, "A:0,1,2,3,4 I:0,3,4 P:0", "A:0,1,2,3,4,5,6,7 I:0,1,2,3,4,5 P:0,1,2"},
      {3, "A:0,2,3,4 I:0,2 P:0,1", "A:0,1,2,3,4 I:0,1,2,3,4,5,6,7 P:0,1,2"},
      {4, "A:0,1,2 I:0,1,2 P:0", "A:0,1,2,3 I:0,1,2,3,4,5,6 P:0,1,2"},
      {5, "A:0,1,2,3 I:0,3,5 P:0", "A:0,1,2,3,4,5,6 I:0,1,2,3,4,5 P:0,1,2"},
      {6, "A:0,1,2,3 I:0,1,2 P:3", "A:0,1,2,3,4,5,6 I:0,1,2,3,4,5,6,7,8,9 P:0,1,2,3,4"},
      {7, "A:0,1,2,3,4 I:0,1,2 P:2", "A:0,1,2,3,4,5,6,7 I:0,1,2,3,4,5 P:0,1,2"},
      {8, "A:0,1,2,3 I:0,1,2 P:0", "A:0,1,2,3,4 I:0,1,2,3,4,5,6,7,8 P:0,1,2,3"},
      {9, "A:0,1 I:0,1,2,3 P:", "A:0,1,2,3 I:0,1,2,3,4,5,6,7,8,9 P:0,1,2,3"},
      {10, "A:0,1,2,3 I:0,1,2 P:", "A:0,1,2,3,4 I:0,1,2,3,4,5,6,7 P:0,1,2,3,4,5"},
      {11, "A:0,1,2,3,4 I:0,1 P:0", "A:0,1,2,3,4,5,6,7 I:0,1,2,3,4 P:0,1,2"},
      {12, "A:0,1,2,3,4 I:0,1,2,3 P:", "A:0,1,2,3,4,5 I:0,1,2,3,4,5,6,7,8 P:0,1,2"},
      {13, "A:0,1,2,3,4 I:0,1,2 P:0", "A:0,1,2,3,4,5,6,7,8,9,10,11 I:0,1,2,3,4,5,6,7,8 P:0,1,2,3,4"},
      {14, "A:1,2 I: P:", "A:1,2,5,6,7 I:1,2,5 P:1,2"},
      {15, "A:0,1,2,3 I:0,1,2 P:3", "A:0,1,2,3,4,5,6 I:0,1,2,3,4,5,6,7,8,9 P:0,1,2,3,4"},
      {16, "A: I: P:", "A:0,1,2,3,4,5,6,7 I:1,2,3,4,5,6 P:0"},
      {17, "A:0,1,2,3,4 I:0 P:1", "A:0,1,2,3,4 I:0,1,2,3,4 P:0,1"},
      {18, "A: I:0,1,2,3 P:", "A:5,6,7 I:0,1,2,3,4,5,6,7 P:1,2"},
      {19, "A:0,1,2,3 I:0,1,2 P:0", "A:0,1,2,3,4 I:0,1,2,3,4,5,6,7,8 P:0,1,2,3"},
      {20, "A:0,1,2,3,4 I:0,1 P:0", "A:0,1,2,3,4,5,6,7 I:0,1,2,3,4 P:0,1,2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    // Rows the street does not name follow its progress; these lie beyond it.
    ItemSpec far;
    // Level 99 keeps rows that follow progress locked in both passes, so they appear in neither
    // string. Street 0's product 2 is such a row: it is missing from "P:0,1,5" even with every
    // flag set.
    far.unlockLevel = 99;
    FixtureStreet(c.street, kitchenupgradescene::kRowCount, far);
    Global::cityID = c.street;
    // Starting from all rows locked means a row listed as free was freed by the check, not left
    // over from the previous street or from how the screen was built.
    LockEverything();
    AllUnlocks(false);
    screen->CheckLockedItems();
    EXPECT_EQ(AvailableRows(), c.allClear);
    AllUnlocks(true);
    screen->CheckLockedItems();
    EXPECT_EQ(AvailableRows(), c.allSet);
    // Clearing the flags again locks what they freed; the unlock-only rows
    // of the taco street stay free.
    AllUnlocks(false);
    screen->CheckLockedItems();
    // Street 16 is left out because its rows freed by the second pass are not locked again, so its
    // list would no longer match the empty allClear.
    if (c.street != 16) {
      EXPECT_EQ(AvailableRows(), c.allClear);
    }
  }
}

TEST_F(LockTableTest, OneFlagLocksAndFreesAllTheRowsItGoverns) {
  struct Case {
    const char* what;
    int street;
    // A lambda without captures converts to a plain function pointer, which lets each case carry
    // its own setter.
    void (*unlock)();
    std::vector<std::pair<Kind, int>> rows;
  };
  const Case cases[] = {
      {"the white sauce pasta",
       0,
       [] { Global::set_WhiteSaucePastaUnlocked(1); },
       {{Kind::Appliance, 4}, {Kind::Appliance, 5}, {Kind::Ingredient, 4}, {Kind::Ingredient, 5}}},
      {"the acaraje",
       18,
       [] { Global::set_BrazilAcarajeUnlocked(1); },
       {{Kind::Appliance, 5}, {Kind::Ingredient, 4}, {Kind::Ingredient, 5}}},
      {"the spearmint smoothie",
       9,
       [] { Global::set_SpearmintSmoothieUnlock(1); },
       {{Kind::Appliance, 3}, {Kind::Product, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureStreet(c.street, kitchenupgradescene::kRowCount);
    Global::cityID = c.street;
    screen->CheckLockedItems();
    // The rows must be locked before the flag is set; otherwise a row that is always available
    // would pass the second loop without the flag having done anything.
    for (auto [kind, row] : c.rows) EXPECT_FALSE(Available(kind, row)) << row;
    c.unlock();
    screen->CheckLockedItems();
    for (auto [kind, row] : c.rows) EXPECT_TRUE(Available(kind, row)) << row;
  }
}

TEST_F(LockTableTest, TheTacoStreetsMakersOnlyEverUnlock) {
  FixtureStreet(16, kitchenupgradescene::kRowCount);
  Global::cityID = 16;
  // Rows 0, 3 and 4 keep whatever look they had while the flag is clear.
  screen->SetKitchenApplianceAvailabilty(0, true);
  // Row 0 starts free and row 3 locked, so a check that wrote either look while the flag is clear
  // would be caught by one of them.
  screen->SetKitchenApplianceAvailabilty(3, false);
  screen->CheckLockedItems();
  EXPECT_TRUE(Available(Kind::Appliance, 0));
  EXPECT_FALSE(Available(Kind::Appliance, 3));
  EXPECT_TRUE(Available(Kind::Appliance, 4)) << "as the screen was built";
  Global::set_TacoHardShellTacoMakerUnlocked(1);
  screen->CheckLockedItems();
  for (int row : {0, 3, 4}) EXPECT_TRUE(Available(Kind::Appliance, row)) << row;
}

TEST_F(LockTableTest, RowsTheStreetDoesNotNameFollowItsProgress) {
  // The pasta street's lemon tea (row 2) comes at level 10.
  Global::cityID = 0;
  // Levels 9 and 10 sit on both sides of the limit: reaching the unlock level itself is enough to
  // free the row.
  Global::latestLevelUnlocked[0] = 9;
  screen->CheckLockedItems();
  EXPECT_FALSE(Available(Kind::Product, 2));
  Global::latestLevelUnlocked[0] = 10;
  screen->CheckLockedItems();
  EXPECT_TRUE(Available(Kind::Product, 2));
}

TEST_F(LockTableTest, StreetsWithoutAnEntryLeaveEveryRowAsItIs) {
  for (int street : {21, 22, 23, 24}) {
    SCOPED_TRACE(street);
    // Street 24 borrows the rows of street 23, while cityID below still selects 24 for the check.
    FixtureStreet(street > 23 ? 23 : street, kitchenupgradescene::kRowCount);
    Global::cityID = street;
    // With one row locked by hand, a check that freed every row would change the string taken
    // next.
    screen->SetIngredientsAvailabilty(1, false);
    const std::string before = AvailableRows();
    screen->CheckLockedItems();
    EXPECT_EQ(AvailableRows(), before);
  }
}

TEST_F(LockTableTest, ALockedRowNamesItsUnlockLevel) {
  // The level is written straight into the product, so the 12 expected in the text comes from this
  // value and not from the catalogue.
  UpgradeManager::Product(0, 2)->unlockLevel = 12;
  Global::cityID = 0;
  screen->SetProductAvailabilty(2, false);
  EXPECT_EQ(Product(2).unlockLevelText->text(), Localization::Get("itemUnlockLvl") + " 12");
  EXPECT_TRUE(Self(Product(2).lockImgObj));
  screen->SetProductAvailabilty(2, true);
  EXPECT_EQ(Product(2).unlockLevelText->text(), "");
  EXPECT_FALSE(Self(Product(2).lockImgObj));
}

TEST_F(LockTableTest, AStreetWithoutCatalogueRowsShowsEmptyTabs) {
  // The wallet is full on purpose: an unchanged balance after the buy click then means there was
  // nothing to sell, not that the player could not pay.
  Wallet(100000, 1000);
  // Street 7 has an entry in the lock table and street 21 has none; without rows both must look
  // the same.
  for (int street : {7, 21}) {
    SCOPED_TRACE(street);
    Enter(street);
    EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product})
      for (int i = 0; i < kitchenupgradescene::kRowCount; ++i) EXPECT_FALSE(Shown(Row(kind, i).itemTransform));
    EXPECT_FALSE(Self(screen->availabilityIndicators[0]));
    EXPECT_FALSE(Self(screen->availabilityIndicators[1]));
    screen->OnApplianceBuyClick(0);
    EXPECT_EQ(GameManagerWallet::TC(), 100000) << "nothing to buy, nothing paid";
    screen->OnClickNextButton();
  }
}

}  // namespace
}  // namespace kitchentest
