// The dessert trays: what a tray shows for its saved stock, what a served or
// thrown piece does to the stock and the markers, the per-street stocks and
// flags, and the street extras (refill button, tray colliders).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

// The catalogue's product records and the refills' full donut tray.
struct FakeUpgrades : contracts::UpgradeCatalogue, contracts::UpgradeRefills {
  // Keyed by street and entry. A pair without a row gives null, and map nodes stay in place, so a
  // pointer handed out stays good when other rows are added.
  std::map<std::pair<int, int>, ProductUpgrade> products;
  int maxCheeseCake = 8;
  const ProductUpgrade* productUpgrade(int street, int entry) override {
    auto it = products.find({street, entry});
    return it == products.end() ? nullptr : &it->second;
  }
  int maxCountCheeseCake() override { return maxCheeseCake; }
  void Product(int street, int entry, std::vector<int> prices, int level) {
    // Creates the row or overwrites an existing one. The level is an index into the prices: {10,
    // 14, 18, 25} at level 2 sells for 18.
    ProductUpgrade& row = products[{street, entry}];
    row.price = std::move(prices);
    row.upgradeLevel = level;
  }
};

struct FakeKitchen : contracts::StreetKitchen {
  // References, not plain pointers, because tests destroy these objects while the fake lives on; a
  // reference to a destroyed object reads as empty.
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::GameObject> refill;
  engine::Ref<engine::GameObject> refill2;
  // A count, so a test can tell one call from none or from several.
  int dustBinEnables = 0;
  engine::GameObject* itemSelected() override { return selected.get(); }
  engine::GameObject* refillSpecialItem() override { return refill.get(); }
  engine::GameObject* refillSpecialItem2() override { return refill2.get(); }
  void EnableDustBinCollider() override { ++dustBinEnables; }
};

// The saved names of each street's dessert: unlock flag, stock, item sold.
struct StreetRow {
  int street;
  const char* unlock;
  const char* count;
  int itemId;
};
// Row() uses the street number as the index, so rows must stay in street order without gaps. Names
// are looked up exactly as spelled here, even where a street's flag and count are spelled
// differently.
const StreetRow kStreetRows[] = {
    {0, "IsSpecialItem_2_Unlocked", "SI_2_Count", 11},
    {1, "ChocolateTruffleUnlocked", "ChocolateTruffleCount", 25},
    {2, "ChurrosUnlocked", "ChurrosCount", 65},
    {3, "DonutUnlocked", "DonutCount", 132},
    {4, "CookiesUnlocked", "CookiesCount", 188},
    {5, "AsianPuddingUnlocked", "AsianPuddingCount", 215},
    {6, "BBQKeyLimePieUnlock", "BBQKeyLimePieCount", 240},
    {7, "BreakfastDanishPastryUnlock", "BreakfastDanishPastryCount", 271},
    {8, "CupCakeUnlocked", "CupCakeCount", 371},
    {9, "CakePopUnlock", "CakePopCount", 475},
    {10, "BubbleTeaFortuneCookiesUnlock", "BubbleTeaFortuneCookiesCount", 530},
    {11, "FishAndChipsCherryTratUnlock", "FishAndChipsCherryTratCount", 549},
    {12, "AlpineBlackForestCakeUnlocked", "AlpineBlackForestCakeCount", 592},
    {13, "IsTapasTresLechesCakeUnlock", "TapasTresLechesCakeCount", 647},
    {14, "TessaractChurrosUnlocked", "TessaractChurrosCount", 674},
    {15, "RamenMochiUnlock", "RamenMochiCount", 699},
    {16, "TacoFlanUnlocked", "TacoFlanCount", 728},
    {17, "tandoorHalwaUnlocked", "TandoorHalwaCount", 746},
    {18, "BrazilPapyaCreamUnlocked", "BrazilPapayaCreamCount", 769},
    {19, "CaramelPopcornBrownieUnlocked", "CaramelPopcornBrownieCount", 845},
    {20, "DonutStCheesecakeBarsUnlock", "DonutStCheesecakeBarsCount", 991},
};

// Writes through the catalogue by name, the same entry the game's accessors stand for. The ASSERT
// leaves this helper alone, so after an unknown name the calling test still runs on, already
// marked as failed.
void SetSaved(const char* name, int value) {
  const GlobalCatalogueEntry* entry = Global::FindProperty(name);
  ASSERT_NE(entry, nullptr) << name;
  // A flag entry takes a bool and a count takes a 32-bit integer, so the value has to be wrapped
  // by the entry's encoding.
  if (entry->encoding == GlobalEncoding::Flag)
    entry->set(GlobalValue(value != 0));
  else
    entry->set(GlobalValue(static_cast<int32_t>(value)));
}

int Saved(const char* name) {
  const GlobalCatalogueEntry* entry = Global::FindProperty(name);
  EXPECT_NE(entry, nullptr) << name;
  // Reads counts, not flags: std::get throws if the entry holds another type. An unknown name
  // fails the test and gives -1, which no test here expects as a stock.
  return entry ? std::get<int32_t>(entry->get()) : -1;
}

// Fixture for both trays. The live tray, the global state and the saved preferences are static and
// outlive a test, so they are reset before and after each one.
class TrayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    SpecialItem1::ResetForTests();
    SpecialItem2::ResetForTests();
    upgrades = std::make_shared<FakeUpgrades>();
    kitchen = std::make_shared<FakeKitchen>();
    // One fake serves both interfaces, so a test changes product rows and the full tray size
    // through the same object.
    engine().SetService<contracts::UpgradeCatalogue>(upgrades);
    engine().SetService<contracts::UpgradeRefills>(upgrades);
    engine().SetService<contracts::StreetKitchen>(kitchen);
  }
  void TearDown() override {
    // The engine goes first, while the static state its objects may use is still in place; the
    // resets follow.
    engine_.reset();
    SpecialItem1::ResetForTests();
    SpecialItem2::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  const StreetRow& Row(int street) { return kStreetRows[street]; }

  void Unlock(int street) { SetSaved(Row(street).unlock, 1); }
  // One row of a table of streets: a fresh profile on `street`, its tray's
  // stock unlocked unless told otherwise, and no tray live.
  void StartRow(int street, bool unlocked = true) {
    // Clearing the saved values puts every stock back to its default of 3, which many expectations
    // below rely on. Booster flags are left as they are, so a test may set them once before its
    // loop.
    engine::PlayerPrefs::DeleteAll();
    SpecialItem2::ResetForTests();
    Global::cityID = street;
    if (unlocked) Unlock(street);
  }
  void SetCount(int street, int count) { SetSaved(Row(street).count, count); }
  int Count(int street) { return Saved(Row(street).count); }

  // A tray of `pieces` hidden children (each with its record and picture),
  // one hidden shadow marker per piece and a box collider, created for
  // Global::cityID and run to its first frame (which fills it).
  SpecialItem2* MakeTray(int pieces = 8, bool colliderOn = true) {
    {
      // Pieces, renderers and markers are all attached inside the scope, so the tray starts up
      // with its lists complete. The Step after the scope then runs the first frame.
      engine::ConstructionScope scope;
      trayObject = engine::GameObject::Create("SpecialItem2Tray");
      trayObject->AddComponent<engine::BoxCollider>()->set_enabled(colliderOn);
      tray = trayObject->AddComponent<SpecialItem2>();
      for (int i = 0; i < pieces; ++i) {
        // All pieces share one name, which matters where the tray looks a child up by name. They
        // start hidden, so whatever is visible later was shown by the tray.
        auto* piece = engine::GameObject::Create("SpecialItem2", trayObject->transform());
        piece->AddComponent<ProductDetails>();
        piece->AddComponent<engine::BoxCollider>();
        tray->specialItem2SpriteRenderer.push_back(piece->AddComponent<engine::SpriteRenderer>());
        piece->SetActive(false);
        // Markers are not children of the tray, so the child count and the child indices cover
        // pieces alone.
        auto* shadow = engine::GameObject::Create("Shadow" + std::to_string(i));
        shadow->SetActive(false);
        tray->shadowObj.push_back(shadow);
      }
    }
    Step();
    return tray;
  }

  engine::GameObject* Piece(int i) { return trayObject->transform()->GetChild(i)->gameObject(); }
  std::vector<int> ShownPieces() {
    std::vector<int> shown;
    for (int i = 0; i < trayObject->transform()->childCount(); ++i)
      if (Piece(i)->activeSelf()) shown.push_back(i);
    return shown;
  }
  std::vector<int> ShownShadows() {
    std::vector<int> shown;
    for (size_t i = 0; i < tray->shadowObj.size(); ++i)
      if (tray->shadowObj[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  // Picks piece i, as a kitchen's touch down does, and lets it leave the tray.
  void Serve(int i) {
    // Sets the pick directly, without checking that the piece is shown. Some tests use this to
    // serve a hidden piece.
    tray->selectedPeace = Piece(i);
    tray->ResetAfterRightDelivery();
  }
  bool TrayColliderOn() { return trayObject->GetComponent<engine::BoxCollider>()->enabled(); }

  std::shared_ptr<FakeUpgrades> upgrades;
  std::shared_ptr<FakeKitchen> kitchen;
  engine::GameObject* trayObject = nullptr;
  SpecialItem2* tray = nullptr;
};

// --- Filling ---------------------------------------------------------------------------------

TEST_F(TrayTest, FillShowsTheLastPiecesForTheCountAndThePopcornStreetTheFirst) {
  struct Case {
    int street;
    int count;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {0, 3, {5, 6, 7}},                 // a fresh profile's stock of 3
      {1, 2, {6, 7}},                    // every other street: the last ones
      {19, 2, {0, 1}},                   // popcorn: the first ones
      {18, 4, {4, 5, 6, 7}},             // the Brazil street's full tray
      {5, 8, {0, 1, 2, 3, 4, 5, 6, 7}},  // a full tray of 8
      {2, 0, {}},
      {3, 12, {0, 1, 2, 3, 4, 5, 6, 7}},  // a stock above the tray's pieces shows them all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    StartRow(c.street);
    SetCount(c.street, c.count);
    MakeTray();
    // With 8 pieces and a stock of 3 the first shown piece is 8 - 3 = 5, hence 5 to 7. Street 19
    // counts from the other end, so a stock of 2 shows 0 and 1.
    EXPECT_EQ(ShownPieces(), c.shown);
    // Destroyed at once, not at the end of a frame, so the next row's tray does not meet a live
    // one and remove itself.
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, TheNextPieceIsTheFirstOfTheStockWhateverTheTraysSize) {
  struct Case {
    int pieces;
    int count;
    int next;
  };
  // 3 of 8 left: piece 5; a tray of 6 with 3 left: piece 3, not 8 - 3.
  const Case cases[] = {{8, 3, 5}, {6, 3, 3}, {8, 8, 0}, {8, 12, 0}, {8, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.pieces));
    StartRow(1);
    SetCount(1, c.count);
    MakeTray(c.pieces);
    // The index is pieces minus stock, held at 0 from below: 6 - 3 = 3, and 8 - 12 becomes 0. An
    // empty tray gives 8 - 0 = 8, one past the last piece, so a caller must check the stock or the
    // range before using it as a child index.
    EXPECT_EQ(tray->NextPieceIndex(), c.next);
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, ASavedStockBelowZeroIsReadAsAnEmptyTray) {
  StartRow(1);
  SetCount(1, -3);
  MakeTray();
  // The corrected value is written back to the saved stock, not just used for the display.
  EXPECT_EQ(Count(1), 0);
  EXPECT_TRUE(ShownPieces().empty());
  EXPECT_EQ(tray->NextPieceIndex(), 8);
}

TEST_F(TrayTest, ShownPiecesCarryTheStreetsItemPriceAtItsLevelAndExperience) {
  Global::cityID = 0;
  Unlock(0);
  // Entry 5 is the record this tray reads on street 0. Level 2 picks the third price, 18, for each
  // shown piece.
  upgrades->Product(0, 5, {10, 14, 18, 25}, 2);
  MakeTray();
  for (int i : {5, 6, 7}) {
    const auto* details = Piece(i)->GetComponent<ProductDetails>();
    EXPECT_EQ(details->ID, Products::SpecialItem2);
    EXPECT_EQ(details->price, 18);
    EXPECT_EQ(details->XP, Products::SpecialItem2_XP);
  }
  EXPECT_EQ(Piece(0)->GetComponent<ProductDetails>()->ID, 0) << "pieces not shown are left alone";
}

// The stock is still 3 here, so it is the missing unlock flag that keeps the tray empty, and the
// stock is left untouched.
TEST_F(TrayTest, ALockedTrayShowsNothingAndKeepsItsScenePictures) {
  Global::cityID = 0;
  auto scenePicture = engine::Sprite::Placeholder("s1");
  {
    engine::ConstructionScope scope;
    trayObject = engine::GameObject::Create("Tray");
    tray = trayObject->AddComponent<SpecialItem2>();
    auto* piece = engine::GameObject::Create("SpecialItem2", trayObject->transform());
    auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
    renderer->set_sprite(scenePicture);
    tray->specialItem2SpriteRenderer.push_back(renderer);
    // One level with a picture different from the scene's, so a wrongly applied level would show
    // up in the sprite check.
    tray->specialItem2UpgradeSprites.specialItem2Upgrade = {{{engine::Sprite::Placeholder("s2")}, "level0"}};
    piece->SetActive(false);
  }
  Step();
  EXPECT_TRUE(ShownPieces().empty());
  EXPECT_EQ(tray->specialItem2SpriteRenderer[0]->sprite(), scenePicture);
  EXPECT_EQ(Count(0), 3);
}

TEST_F(TrayTest, FillNeverHidesAPieceThatIsAlreadyShown) {
  Global::cityID = 1;
  Unlock(1);
  SetCount(1, 1);
  MakeTray();
  // A stock of 1 shows just piece 7. Piece 2 is switched on by hand, and the second Fill must
  // leave it: Fill switches pieces on, while hiding them belongs to serving.
  Piece(2)->SetActive(true);
  tray->Fill();
  EXPECT_EQ(ShownPieces(), (std::vector<int>{2, 7}));
}

TEST_F(TrayTest, MarkersFollowTheStreet) {
  // Pasta: a single marker under the next piece; pizza: one under every piece; ramen: none.
  struct Case {
    int street;
    std::vector<int> shadows;
  };
  // All three rows run with the default stock of 3, so the next piece is 5 and the stocked pieces
  // are 5 to 7.
  const Case cases[] = {{0, {5}}, {1, {5, 6, 7}}, {15, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    StartRow(c.street);
    MakeTray();
    EXPECT_EQ(ShownShadows(), c.shadows);
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, PicturesFollowTheStoredProductLevelEvenInSuperChefMode) {
  Global::cityID = 0;
  Global::isSuperChefGameMode = true;
  Unlock(0);
  // Level 1 chooses the second list of pictures, and renderer i takes picture i from it. The super
  // chef flag is on and must not change that choice.
  upgrades->Product(0, 5, {1, 2, 3, 4}, 1);
  std::vector<engine::SpritePtr> level0{engine::Sprite::Placeholder("s3"), engine::Sprite::Placeholder("s4")};
  std::vector<engine::SpritePtr> level1{engine::Sprite::Placeholder("s5"), engine::Sprite::Placeholder("s6")};
  {
    engine::ConstructionScope scope;
    trayObject = engine::GameObject::Create("Tray");
    tray = trayObject->AddComponent<SpecialItem2>();
    tray->specialItem2UpgradeSprites.specialItem2Upgrade = {{level0, "l0"}, {level1, "l1"}};
    for (int i = 0; i < 2; ++i) {
      auto* piece = engine::GameObject::Create("SpecialItem2", trayObject->transform());
      tray->specialItem2SpriteRenderer.push_back(piece->AddComponent<engine::SpriteRenderer>());
      tray->shadowObj.push_back(engine::GameObject::Create("Shadow"));
    }
  }
  Step();
  EXPECT_EQ(tray->specialItem2SpriteRenderer[0]->sprite(), level1[0]);
  EXPECT_EQ(tray->specialItem2SpriteRenderer[1]->sprite(), level1[1]);
}

TEST_F(TrayTest, TheDonutStreetCapsAStockAboveAFullTray) {
  Global::cityID = 20;
  Unlock(20);
  SetCount(20, 10);
  // Ten pieces for a stock of 10, so the drop to 8 can come only from the refills' full tray size
  // and not from running out of children.
  MakeTray(10);
  EXPECT_EQ(Count(20), 8);
  EXPECT_EQ(ShownPieces().size(), 8u);

  upgrades->maxCheeseCake = 6;
  // The limit is read again on each Fill, so lowering it to 6 cuts the saved 8 to 6. Shown pieces
  // are not checked again, since Fill does not hide the surplus.
  tray->Fill();
  EXPECT_EQ(Count(20), 6);
}

// Each row names a street, whether it is unlocked, and what the first Fill should have done to the
// refill button, the tray's collider and the dust bin.
TEST_F(TrayTest, FillHidesTheRefillButtonWhileStockedAndSwitchesStreetColliders) {
  struct Case {
    int street;
    bool unlocked;
    bool refillHidden;
    bool colliderOn;
    int dustBinEnables;
  };
  const Case cases[] = {
      {4, true, true, false, 0},    // sandwich: refill only
      {4, false, false, false, 0},  // locked: nothing
      {7, false, true, true, 0},    // breakfast: even while locked
      {9, true, true, true, 0},     // ice cream: its own collider
      {16, false, true, false, 1},  // taco: refill and dust bin even while locked
      {0, true, false, false, 0},   // the pasta street keeps its button to the level screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    StartRow(c.street, c.unlocked);
    kitchen->refill = engine::GameObject::Create("RefillButton");
    // The fake kitchen is shared by all rows, so its counter starts again for each.
    kitchen->dustBinEnables = 0;
    // The collider starts switched off, so finding it on proves that Fill did it.
    MakeTray(8, /*colliderOn=*/false);
    EXPECT_EQ(!kitchen->refill->activeSelf(), c.refillHidden);
    EXPECT_EQ(TrayColliderOn(), c.colliderOn);
    EXPECT_EQ(kitchen->dustBinEnables, c.dustBinEnables);
    engine::DestroyImmediate(trayObject);
    // The button is no child of the tray, so it has to be destroyed separately.
    engine::DestroyImmediate(kitchen->refill.get());
  }
}

// --- A piece leaves the tray -----------------------------------------------------------------------

TEST_F(TrayTest, EveryStreetSellsItsOwnItemFromItsOwnSavedStock) {
  for (const StreetRow& row : kStreetRows) {
    SCOPED_TRACE(row.count);
    StartRow(row.street);
    MakeTray();
    // The first stocked piece: 0 on street 19, which fills from the front, and 8 - 3 = 5
    // elsewhere.
    const int first = row.street == 19 ? 0 : 5;
    EXPECT_EQ(Piece(first)->GetComponent<ProductDetails>()->ID, row.itemId);
    Serve(first);
    EXPECT_EQ(Count(row.street), 2);
    EXPECT_FALSE(Piece(first)->activeSelf());
    // The pick is cleared after a sale, so a repeated call cannot sell the same piece from a stale
    // selection.
    EXPECT_FALSE(tray->selectedPeace);
    // No other street's stock moved.
    for (const StreetRow& other : kStreetRows)
      if (other.street != row.street) {
        // Every stock was put back to 3 by StartRow, so any other number here means two streets
        // share a saved name or a street lowers the wrong one.
        EXPECT_EQ(Saved(other.count), 3) << other.count;
      }
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, ServingOnThePastaStreetMovesTheMarkerToTheNextPiece) {
  Global::cityID = 0;
  Unlock(0);
  MakeTray();  // pieces 5..7, marker 5
  // The stock falls from 3 to 2, so the next piece is 8 - 2 = 6 and the single marker moves there
  // from 5.
  Serve(5);
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(ShownPieces(), (std::vector<int>{6, 7}));
  EXPECT_EQ(ShownShadows(), (std::vector<int>{6}));
  Serve(6);
  EXPECT_EQ(ShownShadows(), (std::vector<int>{7}));
  // The last cheesecake: piece and its marker go, the first marker stays up at 0.
  Serve(7);
  EXPECT_EQ(Count(0), 0);
  EXPECT_TRUE(ShownPieces().empty());
  // At a stock of 0 the next index would be 8, one past the markers. The marker expected to be up
  // is the first one, although no piece stands above it.
  EXPECT_EQ(ShownShadows(), (std::vector<int>{0}));
}

TEST_F(TrayTest, AtACountOfZeroNoStreetChangesAnything) {
  for (const StreetRow& row : kStreetRows) {
    SCOPED_TRACE(row.count);
    StartRow(row.street);
    SetCount(row.street, 0);
    MakeTray();
    // Switched on by hand, because an empty tray shows nothing and a piece hidden by mistake would
    // otherwise go unnoticed.
    Piece(3)->SetActive(true);
    // Markers differ from street to street, so they are compared with their own state before the
    // call and not with a fixed list.
    std::vector<int> shadowsBefore = ShownShadows();
    Serve(3);
    EXPECT_EQ(Count(row.street), 0);
    EXPECT_TRUE(Piece(3)->activeSelf());
    EXPECT_EQ(ShownShadows(), shadowsBefore);
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, TheUnlimitedDessertBoosterHoldsTheStockOnStreetsZeroToTwelveOnly) {
  Global::isUnlimitedSpecialItemPowerUpActivated = true;
  // With -1 the booster is not tied to a street, so it applies on each of streets 0 to 12. Both
  // flags are set once, as StartRow does not touch them.
  Global::isUnlimitedSpecialItemPowerUpOnCityID = -1;
  for (const StreetRow& row : kStreetRows) {
    SCOPED_TRACE(row.count);
    StartRow(row.street);
    MakeTray();
    const int first = row.street == 19 ? 0 : 5;
    Serve(first);
    const bool held = row.street <= 12;
    EXPECT_EQ(Count(row.street), held ? 3 : 2);
    // A held stock also keeps the piece on the tray. Above street 12 the sale goes through as
    // usual: 3 becomes 2 and the piece is hidden.
    EXPECT_EQ(Piece(first)->activeSelf(), held);
    engine::DestroyImmediate(trayObject);
  }
}

TEST_F(TrayTest, TheBoosterOfAnotherStreetDoesNotHoldThisOne) {
  Global::isUnlimitedSpecialItemPowerUpActivated = true;
  // The booster is active, but for street 4, so street 2 sells normally and goes from 3 to 2.
  Global::isUnlimitedSpecialItemPowerUpOnCityID = 4;
  Global::cityID = 2;
  Unlock(2);
  MakeTray();
  Serve(5);
  EXPECT_EQ(Count(2), 2);
}

TEST_F(TrayTest, StreetsThatTestTheUnlockFlagKeepALockedStock) {
  // Sandwich street (flag test) vs tex-mex (count test).
  Global::cityID = 4;
  // Nothing is unlocked in this test, so the tray shows no pieces and piece 5 is served while
  // hidden. Street 4 then refuses because of the flag, and its stock stays 3.
  MakeTray();
  Serve(5);
  EXPECT_EQ(Count(4), 3);
  engine::DestroyImmediate(trayObject);

  SpecialItem2::ResetForTests();
  Global::cityID = 2;
  MakeTray();
  Serve(5);
  // Street 2 looks at the stock alone. With 3 left it sells even though the dessert is locked,
  // which leaves 2.
  EXPECT_EQ(Count(2), 2);
}

TEST_F(TrayTest, ALostPickIsTakenFromTheKitchensSelection) {
  engine::LogCapture log;
  Global::cityID = 1;
  Unlock(1);
  MakeTray();
  // The tray's own pick stays empty, so it logs the message and asks the kitchen for its selected
  // item. Piece 6 is chosen instead of the next piece, 5, to show that the selection decides which
  // piece goes.
  kitchen->selected = Piece(6);
  tray->ResetAfterRightDelivery();
  EXPECT_TRUE(log.Contains("Special item Pizza street is NULL"));
  EXPECT_FALSE(Piece(6)->activeSelf());
  EXPECT_EQ(Count(1), 2);
}

TEST_F(TrayTest, ThePastaStreetWithoutAnyPickLeavesItsStockAlone) {
  engine::LogCapture log;
  Global::cityID = 0;
  Unlock(0);
  // Without the kitchen service there is no second place to look for the pick. The tray can then
  // only log and return, with stock, pieces and marker as they were.
  engine().RemoveService<contracts::StreetKitchen>();
  MakeTray();
  tray->ResetAfterRightDelivery();
  EXPECT_TRUE(log.Contains("Special item Pasta street is NULL"));
  EXPECT_EQ(Count(0), 3);
  EXPECT_EQ(ShownPieces(), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(ShownShadows(), (std::vector<int>{5}));
}

TEST_F(TrayTest, ThePizzaStreetsLastTruffleShowsTheRefillButtonAndLocksTheTray) {
  Global::cityID = 1;
  Unlock(1);
  // One piece left, so the tray shows just piece 7 and serving it takes the stock to 0.
  SetCount(1, 1);
  kitchen->refill2 = engine::GameObject::Create("refillSpecialItem2");
  // Starts hidden, so finding it active after the sale proves the tray showed it. This street's
  // sale uses the second refill object, not the first.
  kitchen->refill2->SetActive(false);
  MakeTray();
  // The served piece's own collider. It must stay enabled, because the tray finds the piece to
  // lock by name and not by which one was sold.
  auto* pieceCollider = Piece(7)->GetComponent<engine::BoxCollider>();
  Serve(7);
  EXPECT_EQ(Count(1), 0);
  EXPECT_TRUE(kitchen->refill2->activeSelf());
  // The first child named "SpecialItem2" loses its collider; the rest keep theirs.
  EXPECT_FALSE(Piece(0)->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(pieceCollider->enabled());
}

TEST_F(TrayTest, TheWaffleTraySwitchesItsColliderOffWhenItRunsOut) {
  Global::cityID = 8;
  Unlock(8);
  SetCount(8, 1);
  // Created with the collider off: the first Fill has to switch it on for a stock of 1, and
  // serving that last piece has to switch it off again.
  MakeTray(8, /*colliderOn=*/false);
  EXPECT_TRUE(TrayColliderOn()) << "a stocked tray takes touches";
  Serve(7);
  EXPECT_FALSE(TrayColliderOn());
}

// --- Instances and the second tray -------------------------------------------------------------------

TEST_F(TrayTest, OneLiveTrayOfEachKind) {
  Global::cityID = 0;
  // The street is locked here; being the live tray does not depend on the unlock flag.
  MakeTray();
  SpecialItem2* first = tray;
  // Held through a reference so the test can still ask about the object after it has removed
  // itself; a plain pointer would dangle.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("SecondTray");
  second->AddComponent<SpecialItem2>();
  Step();
  EXPECT_EQ(SpecialItem2::instance(), first);
  EXPECT_FALSE(second) << "a second tray removes itself";

  engine::Destroy(first->gameObject());
  // Lets the destruction take effect. The tray must clear the static instance on its way out, or a
  // later tray would take itself for the second one.
  Step();
  EXPECT_EQ(SpecialItem2::instance(), nullptr);
}

// Reuses the whole TrayTest set-up under its own suite name. These tests build their own
// SpecialItem1, so the inherited tray pointer stays null.
class SpecialItem1Test : public TrayTest {};

TEST_F(SpecialItem1Test, AThrownPieceLowersItsOwnCountDownToZero) {
  auto* trayOne = engine::GameObject::Create("SpecialItem1Tray")->AddComponent<SpecialItem1>();
  auto* piece = engine::GameObject::Create("SpecialItem1_0", trayOne->transform());
  // The count is set to 1 so that the first throw reaches zero and the second one meets an empty
  // stock.
  Global::set_SI_1_Count(1);
  trayOne->selectedPeace = piece;
  trayOne->ResetAfterRightDelivery();
  EXPECT_EQ(Global::SI_1_Count(), 0);
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_FALSE(trayOne->selectedPeace);

  auto* another = engine::GameObject::Create("SpecialItem1_1", trayOne->transform());
  trayOne->selectedPeace = another;
  trayOne->ResetAfterRightDelivery();
  EXPECT_EQ(Global::SI_1_Count(), 0);
  // At a count of 0 the call neither goes below zero nor hides the picked piece.
  EXPECT_TRUE(another->activeSelf());
  // The other tray's stock still has its default of 3, so the two trays do not share a count.
  EXPECT_EQ(Global::SI_2_Count(), 3);
}

TEST_F(SpecialItem1Test, PicturesOnlyOnAnUnlockedPastaStreet) {
  auto scenePicture = engine::Sprite::Placeholder("s7");
  std::vector<engine::SpritePtr> byLevel{engine::Sprite::Placeholder("s8"), engine::Sprite::Placeholder("s9")};
  // This tray reads entry 4 of street 0, where the other tray reads entry 5.
  upgrades->Product(0, 4, {1, 2}, 1);
  // Unlocked for both rows, so the street is the one thing that differs between them.
  Global::set_IsSpecialItem_1_Unlocked(1);
  for (int street : {0, 1}) {
    SCOPED_TRACE(street);
    SpecialItem1::ResetForTests();
    Global::cityID = street;
    SpecialItem1* trayOne = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    {
      engine::ConstructionScope scope;
      auto* object = engine::GameObject::Create("SpecialItem1Tray");
      trayOne = object->AddComponent<SpecialItem1>();
      renderer = engine::GameObject::Create("Piece", object->transform())->AddComponent<engine::SpriteRenderer>();
      renderer->set_sprite(scenePicture);
      trayOne->specialItem1SpriteRenderer.push_back(renderer);
      // A flat list with one picture per level, unlike the other tray's list of pictures per
      // level. Level 1 therefore means byLevel[1] for the renderer.
      trayOne->specialItem1UpgradeSprites = byLevel;
    }
    // Checked without a Step: the picture is already set when the construction scope closes,
    // before the first frame. On street 1 the scene's own picture must remain.
    EXPECT_EQ(renderer->sprite(), street == 0 ? byLevel[1] : scenePicture);
    engine::DestroyImmediate(trayOne->gameObject());
  }
}

}  // namespace
