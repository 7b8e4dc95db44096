// The waffle kitchen's set-up: items unlocked by level (saved once, or for
// the level only in super-chef levels), the stations laid out for the bought
// levels, the pictures of stations and dishes by level, the held item's first
// frame and the dome lids shut, the source item shown again, the pickers, the
// reset after a level, and what the kitchen answers other features while it
// is the live one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/WaffleKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"
#include "gameplay/level/data/LevelData.h"
#include "state/global/Global.h"

namespace waffletest {
namespace {

using Id = contracts::StreetKitchenId;
using K = WaffleKitchenManager;

// Checks how the waffle kitchen turns catalogue rows and Global state into unlocked items, shown
// stations and dish pictures, and how it lets go of that state again. The usual path is to edit
// rows and Global first, then call Start, then read the kitchen's fields and scene objects.
// Changes made after Start would miss the set-up under test. A function handed to Start puts the
// scene into the opposite of the expected state before the kitchen sets itself up, so a check
// cannot pass on what the scene already showed. Later tests drive single calls such as EnableItem,
// ResetProgress and the contract lookups on a kitchen that is already running.
class WaffleSetUpTest : public WaffleKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

enum class Row { Ingredient, Product, Appliance };
// Ties one catalogue row to the two places its unlock must appear: the saved value, read through a
// function pointer, and the kitchen's own field, reached through a pointer to member. That lets
// one test body serve items from three different tables.
struct UnlockCase {
  const char* item;
  Row row;
  int entry;
  int (*saved)();
  int K::*field;
};

class UnlockTest : public WaffleKitchenTest, public kitchenkit::WithCase<UnlockCase> {
 protected:
  // An entry number means something only within its own table, so the row kind picks the table and
  // exactly one of the three conditions holds for a case. Call it before Start, which also looks
  // at unlock levels.
  void SetUnlockLevel(int level) {
    const UnlockCase& c = GetParam();
    if (c.row == Row::Ingredient) IngredientRow(c.entry).unlockLevel = level;
    if (c.row == Row::Product) ProductRow(c.entry).unlockLevel = level;
    if (c.row == Row::Appliance) ApplianceRow(c.entry).unlockLevel = level;
  }
};

KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsLevelOnceSavedAndCounted) {
  const UnlockCase& c = GetParam();
  SetUnlockLevel(12);
  Start();
  // Level 11 against an unlock level of 12 tests the boundary from below: the item must open at 12
  // itself, not one level early.
  kitchen->CheckForItemUnlocking(11);
  EXPECT_EQ(c.saved(), 0) << "one level short";
  EXPECT_EQ(kitchen->*c.field, 0);
  // The total is compared as a difference, taken after Start and the call for level 11, so
  // anything those two have already counted does not matter. Only the item of this case may add to
  // it at level 12.
  const int before = Global::totalNumberOfItemsUnlocked();

  kitchen->CheckForItemUnlocking(12);
  EXPECT_EQ(c.saved(), 1);
  EXPECT_EQ(kitchen->*c.field, 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + 1);

  // The saved value is already 1 here, so the repeated call must leave the total alone. Without
  // that rule a replayed level would count the same item twice.
  kitchen->CheckForItemUnlocking(12);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + 1) << "a second call for the same level";
}

// The item string becomes part of the test's name, so it has to be unique in this list and made of
// letters and digits only, as GoogleTest requires.
KITCHEN_CASES(
    Item, UnlockTest,
    kitchenkit::Cases(
        UnlockCase{"strawberry", Row::Ingredient, K::kStrawberry, &Global::StrawberryUnlock, &K::strawberryUnlock},
        UnlockCase{"blackberry", Row::Ingredient, K::kBlackberry, &Global::BlackberryUnlock, &K::blackberryUnlock},
        UnlockCase{"vanillaShake", Row::Product, K::kVanillaShakeEntry, &Global::VanilaMilkShakeUnlock,
                   &K::vanilaMilkShakeUnlock},
        UnlockCase{"chocolateShake", Row::Product, K::kChocolateShakeEntry, &Global::ChocolateMilkShakeUnlock,
                   &K::chocolateMilkShakeUnlock},
        UnlockCase{"cupCake", Row::Product, K::kCupCakeEntry, &Global::CupCakeUnlocked, &K::cupCakeUnlocked},
        UnlockCase{"iceCream", Row::Ingredient, K::kIceCream, &Global::IceCreanUnlock, &K::iceCreanUnlock},
        UnlockCase{"strawberrySyrup", Row::Ingredient, K::kStrawberrySyrup, &Global::WaffleStrawberrySyrupUnlock,
                   &K::waffleStrawberrySyrupUnlock},
        UnlockCase{"mapleSyrup", Row::Ingredient, K::kMapleSyrup, &Global::WaffleMapleSyrupUnlock,
                   &K::waffleMapleSyrupUnlock},
        UnlockCase{"blueberrySyrup", Row::Ingredient, K::kBlueberrySyrup, &Global::WaffleBlueBerrySyrupUnlock,
                   &K::waffleBlueBerrySyrupUnlock},
        UnlockCase{"domePlates", Row::Appliance, K::kDomePlates, &Global::WaffleDomePlateUnlocked,
                   &K::waffleDomePlateUnlocked}),
    [](const testing::TestParamInfo<UnlockCase>& param) { return std::string(param.param.item); });

TEST_F(WaffleSetUpTest, AnItemWithoutACatalogueRowStaysLocked) {
  // Level 500 lies far past the unlock levels, so the absent row is the only thing that can keep
  // ice cream locked. Strawberry, whose row is still there, is the control that shows the
  // unlocking did run.
  upgrades->ingredients.erase({kStreet, K::kIceCream});
  Global::levelNumber = 500;
  Start();
  EXPECT_EQ(Global::IceCreanUnlock(), 0);
  EXPECT_EQ(kitchen->iceCreanUnlock, 0);
  EXPECT_EQ(Global::StrawberryUnlock(), 1);
}

TEST_F(WaffleSetUpTest, ASuperChefLevelUnlocksByItsReferenceLevelForTheLevelOnly) {
  LockOptionalItems();
  Global::isSuperChefGameMode = true;
  Global::levelNumber = 1;
  // The challenge level's record names its reference level; the kitchen sets
  // its stations up before the level screen reads the record.
  ASSERT_TRUE(LevelData::ReadFromFile());
  // The reference level is taken from the level's own record rather than written here as a number,
  // so the test follows the level data. It must be above 1, or the played level number alone would
  // be enough to open the strawberry.
  const int reference = Global::referenceLevelForSuperChef;
  ASSERT_GT(reference, 1);
  IngredientRow(K::kStrawberry).unlockLevel = reference;
  ProductRow(K::kCupCakeEntry).unlockLevel = reference;
  // Puts the level data back to unread after the test has borrowed the reference level. If the
  // record or the reference level stayed in place, the kitchen would find the answer ready and the
  // test would not show that it reads the record for itself.
  LevelData::ResetForTests();
  Global::levelGamedata.clear();
  Global::referenceLevelForSuperChef = 0;
  Start();
  EXPECT_EQ(kitchen->strawberryUnlock, 1);
  EXPECT_EQ(kitchen->cupCakeUnlocked, 0) << "no cupcakes in the mode";
  EXPECT_EQ(kitchen->blackberryUnlock, 0) << "not reached";
  // The kitchen's field is 1 while the saved value and the total stay 0: in this mode an unlock
  // lives in the kitchen object and ends with the level.
  EXPECT_EQ(Global::StrawberryUnlock(), 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  // The strawberry's chunk shows at level 3 because super-chef levels play stations at that level
  // whatever was bought.
  EXPECT_EQ(ChunkLevelsShown(kitchen->strawberryChunk), std::vector<int>{3});
  EXPECT_FALSE(Shown(cupCakeTray->transform()->parent()->gameObject())) << "the cupcake tray hides";
}

// --- Laying out -------------------------------------------------------------------------------

TEST_F(WaffleSetUpTest, ThePlacesInUseShowOpaqueWithoutTheirLocks) {
  Start([](K& k) {
    // Leaves each place faded and locked beforehand, so full opacity and the missing lock on
    // places 0 and 1 can only come from the kitchen.
    for (size_t i = 0; i < k.slab.size(); ++i) {
      k.slab[i]->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
      k.slabLock[i]->SetActive(true);
    }
  });
  for (int i = 0; i < kPlaces; ++i) {
    const bool open = i < 2;
    // Comparing two booleans checks both directions at once: an open place must have an alpha of
    // exactly 1, and a closed one must not.
    EXPECT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a == 1.0f, open) << i;
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !open) << i;
  }
}

TEST_F(WaffleSetUpTest, TheDispensersInUseShowAtTheirLevel) {
  ApplianceRow(K::kHotChocolateDispensers).upgradeLevel = 2;
  Start();
  EXPECT_TRUE(Shown(Machine(0)));
  EXPECT_TRUE(Shown(Machine(1)));
  EXPECT_FALSE(Shown(Machine(2)));
}

TEST_F(WaffleSetUpTest, EachStationShowsItsLevelAndTheLockedOnesStayHidden) {
  LockOptionalItems();
  IngredientRow(K::kBanana).upgradeLevel = 2;
  IngredientRow(K::kChocolateSyrup).upgradeLevel = 1;
  // Maple syrup is given level 3 while it is locked, to show that a bought level does not bring a
  // locked station into view. The check on its picker at index 3 below relies on this.
  IngredientRow(K::kMapleSyrup).upgradeLevel = 3;
  Start([](K& k) {
    for (auto& lock : k.StorageLock) lock->SetActive(true);
  });
  // The helper lists the indexes of the levels in view, so comparing the whole list also fails
  // when a second level is left showing beside the right one. A locked station gives an empty
  // list, which differs from a station shown at level 0.
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{0});
  EXPECT_EQ(ChunkLevelsShown(kitchen->bananaChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(kitchen->chocolateSyrupChunk), std::vector<int>{1});
  EXPECT_TRUE(Shown(kitchen->chocolateSyrupPickerOn_Syrup[1]));
  for (const auto* locked : {&kitchen->strawberryChunk, &kitchen->blackberryChunk, &kitchen->icecreamChunk,
                             &kitchen->mappleSyrupChunk, &kitchen->strawberrySyrupChunk, &kitchen->blueberrySyrupChunk,
                             &kitchen->vanilaMilkShakeChunk, &kitchen->cholateMilkShakeChunk})
    EXPECT_TRUE(ChunkLevelsShown(*locked).empty());
  EXPECT_FALSE(Shown(kitchen->mappleSyrupPickerOn_Syrup[3]));
  EXPECT_TRUE(Shown(kitchen->StorageLock[0])) << "the dome plates are still locked";
}

TEST_F(WaffleSetUpTest, UnlockedItemsShowWithTheirPickersAndShakesPricedAtTheLevelBought) {
  IngredientRow(K::kIceCream).upgradeLevel = 2;
  IngredientRow(K::kBlueberrySyrup).upgradeLevel = 1;
  ProductRow(K::kVanillaShakeEntry).upgradeLevel = 2;
  ApplianceRow(K::kDomePlates).upgradeLevel = 1;
  // The number of open dome plates is the capacity at the bought level: index 1 of this list is 2,
  // so domes 0 and 1 open and the rest keep their locks. The same level 1 picks the pictures
  // ending in _1.
  ApplianceRow(K::kDomePlates).capacity = {1, 2, 3, 3};
  // The scene shows its dome plates locked until the kitchen opens them.
  Start([](K& k) {
    for (int i = 0; i < kDomes; ++i) {
      Drawn(k.storageContainerBase[static_cast<size_t>(i)].get());
      k.StorageItems[static_cast<size_t>(i)]->SetActive(false);
      k.StorageLock[static_cast<size_t>(i)]->SetActive(true);
    }
  });
  EXPECT_EQ(ChunkLevelsShown(kitchen->icecreamChunk), std::vector<int>{2});
  EXPECT_TRUE(Shown(kitchen->icecreamPickerOn_icecream[2]));
  EXPECT_TRUE(Shown(kitchen->blueberrySyrupPickerOn_Syrup[1]));
  EXPECT_EQ(ChunkLevelsShown(kitchen->vanilaMilkShakeChunk), std::vector<int>{2});
  auto* shake = kitchen->vanilaMilkShake[2]->GetComponent<ProductDetails>();
  EXPECT_EQ(shake->price, 7);
  EXPECT_EQ(shake->XP, Products::waffletValinal_MilkShakeXP);
  // Two dome plates open, in the storage level's pictures.
  for (int i = 0; i < kDomes; ++i) {
    const bool open = i < 2;
    EXPECT_EQ(Shown(kitchen->StorageItems[static_cast<size_t>(i)]), open) << i;
    EXPECT_EQ(Shown(kitchen->StorageLock[static_cast<size_t>(i)]), !open) << i;
  }
  EXPECT_EQ(SpriteNameOf(kitchen->storageContainerTop[1].get()), "domeTop_1");
  EXPECT_EQ(SpriteNameOf(kitchen->storageContainerBase[0].get()), "domeBase_1");
}

// The two cases use different shares of the height, so the tablet flag matters and not only the
// screen size. 134 of 1920 is about 7 percent, and 53 of 1536 about 3.5 percent; at the phone's
// share the tablet would get about 107.
struct OffsetCase {
  int height;
  bool tablet;
  float offset;
};

class HoldHeightTest : public WaffleKitchenTest, public kitchenkit::WithCase<OffsetCase> {};

KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightInWholePixels) {
  engine::Screen::SetSize(1080, GetParam().height);
  Global::isTablet = GetParam().tablet;
  Start();
  EXPECT_FLOAT_EQ(kitchen->offsetY, GetParam().offset);
}

KITCHEN_CASES(Device, HoldHeightTest,
              kitchenkit::Cases(OffsetCase{1920, false, 134.0f}, OffsetCase{1536, true, 53.0f}));

TEST_F(WaffleSetUpTest, WithNoCupCakeLeftTheRefillShowsAndTheTrayTakesNoTouch) {
  Global::set_CupCakeCount(0);
  // An unlock level of 0 has the cupcakes open at any level, so the refill sign and the dead tray
  // come from the empty stock and not from a lock.
  ProductRow(K::kCupCakeEntry).unlockLevel = 0;
  Start();
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
  EXPECT_FALSE(Shown(CupCakeShadow(0)));
  EXPECT_FALSE(cupCakeTray->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(WaffleSetUpTest, OffTheLevelScreenTheKitchenUnlocksAndOpensNothing) {
  screenHost->currentStateID = StateID::MainMenuState;
  // The level is high enough to unlock the strawberry, which leaves the main menu state as the
  // only thing holding the kitchen back.
  Global::levelNumber = 500;
  Start();
  EXPECT_EQ(Global::StrawberryUnlock(), 0);
  EXPECT_FALSE(Shown(Machine(0)));
  EXPECT_TRUE(ChunkLevelsShown(kitchen->bananaChunk).empty());
}

// --- Pictures by level ------------------------------------------------------------------------

struct LayerCase {
  // The name of the child object that draws this part of the dish. A trailing '*' is not part of
  // that name; it asks for the case to be played as a super-chef level and is cut off before the
  // lookup.
  const char* layer;
  const char* onSlab;     // the work table; "" where it has no such layer
  const char* inStorage;  // the dome display
  const char* onPlate;
  const char* overIceCreamOnSlab;  // the syrup's child, "" for none
};

class LayerPictureTest : public WaffleKitchenTest, public kitchenkit::WithCase<LayerCase> {};

// Levels played: waffle 1, chocolate 2 (bought 1 in the super-chef level),
// banana 2, strawberry 1, blackberry 3, ice cream 2, blueberry syrup 2 and
// maple 0; a super-chef level plays them all at 3.
KITCHEN_TEST_P(LayerPictureTest, EveryDishLayerShowsThePictureOfItsPlaceAndLevel) {
  IngredientRow(K::kWaffle).upgradeLevel = 1;
  IngredientRow(K::kChocolateSyrup).upgradeLevel = 1;
  IngredientRow(K::kBanana).upgradeLevel = 2;
  IngredientRow(K::kStrawberry).upgradeLevel = 1;
  IngredientRow(K::kBlackberry).upgradeLevel = 3;
  IngredientRow(K::kIceCream).upgradeLevel = 2;
  IngredientRow(K::kBlueberrySyrup).upgradeLevel = 2;
  IngredientRow(K::kMapleSyrup).upgradeLevel = 0;
  const bool superChef = std::string(GetParam().layer).find('*') != std::string::npos;
  Global::isSuperChefGameMode = superChef;
  // With no '*' the search gives npos, and substr(0, npos) keeps the whole name, so "W" stays "W"
  // while "Chs*" becomes "Chs".
  const std::string layer = std::string(GetParam().layer).substr(0, std::string(GetParam().layer).find('*'));
  Start();
  if (*GetParam().onSlab) {
    EXPECT_EQ(SpriteNameOf(LayerOf(kitchen->WaffleSlab.get(), layer.c_str())), GetParam().onSlab);
  }
  EXPECT_EQ(SpriteNameOf(LayerOf(kitchen->StorageCookedingridients[0].get(), layer.c_str())), GetParam().inStorage);
  EXPECT_EQ(SpriteNameOf(LayerOf(PlateDish(0), layer.c_str())), GetParam().onPlate);
  if (*GetParam().overIceCreamOnSlab) {
    // A syrup layer carries its run over the ice cream as child 0, a separate picture that must
    // follow the same level as the layer.
    EXPECT_EQ(SpriteNameOf(LayerOf(kitchen->WaffleSlab.get(), layer.c_str())->transform()->GetChild(0)->gameObject()),
              GetParam().overIceCreamOnSlab);
  }
}

// The two chocolate cases differ only in the mode. With level 1 bought, a super-chef level moves
// the slab's pictures to level 3, while the dome and the plate keep level 1.
KITCHEN_CASES(
    Layer, LayerPictureTest,
    kitchenkit::Cases(
        LayerCase{"W", "waffleOnSlab_1", "waffleOnPlate_1", "waffleOnPlate_1", ""},
        LayerCase{"Chs", "chocolateOnWaffle_1", "chocolateOnWaffle_1", "chocolateOnWaffle_1", "chocolateOnIceCream_1"},
        LayerCase{"Chs*", "chocolateOnWaffle_3", "chocolateOnWaffle_1", "chocolateOnWaffle_1", "chocolateOnIceCream_3"},
        LayerCase{"Bs", "blueberryOnWaffle_2", "blueberryOnWaffle_2", "blueberryOnWaffle_2", "blueberryOnIceCream_2"},
        LayerCase{"Ms", "mapleOnWaffle_0", "mapleOnWaffle_0", "mapleOnWaffle_0", "mapleOnIceCream_0"},
        LayerCase{"I", "scoop_2", "scoop_2", "scoop_2", ""}, LayerCase{"B", "", "layerB", "bananaOnPlate_2", ""},
        LayerCase{"Str", "", "layerStr", "strawberryOnPlate_1", ""},
        LayerCase{"Bb*", "", "layerBb", "blackberryOnPlate_3", ""}),
    [](const testing::TestParamInfo<LayerCase>& param) {
      std::string name = param.param.layer;
      // GoogleTest does not accept '*' in a test name. Spelling it out gives "ChsSuperChef" and
      // also keeps that case apart from the plain "Chs".
      if (name.back() == '*') name = name.substr(0, name.size() - 1) + "SuperChef";
      return name;
    });

TEST_F(WaffleSetUpTest, ALayerWithoutItsIngredientRecordKeepsItsPicture) {
  // Build is used without Start so the extra child is on the slab before the first frame, when the
  // kitchen hands out the pictures. The waffle layer, checked last, shows that the hand-out did
  // take place.
  Build();
  auto* bare = scene.Object("Bare", {}, kitchen->WaffleSlab.get());
  Drawn(bare, "bare");
  Step();
  EXPECT_EQ(SpriteNameOf(bare), "bare");
  EXPECT_EQ(SpriteNameOf(LayerOf(kitchen->WaffleSlab.get(), "W")), "waffleOnSlab_0");
}

TEST_F(WaffleSetUpTest, TheSpriteBindingFindsTheKitchenWithRoomForEveryPicture) {
  Start();
  // A default-constructed kitchen shows the values and list sizes the object starts with, before
  // any binding or set-up. Being a plain local, it must not be what the lookup below finds; that
  // has to be the kitchen in the scene.
  K fresh;
  EXPECT_EQ(fresh.redVelvetChocolateDeliverySprite.size(), 4u);
  EXPECT_EQ(fresh.storageBaseSprite.size(), 4u);
  EXPECT_EQ(fresh.maxScaledSizeOfDeliveryItem, 0.15f);
  EXPECT_EQ(fresh.merchandiseTipAmount, 10);
  EXPECT_EQ(fresh.previousPlateID, -1);
  EXPECT_EQ(engine::FindObjectOfType<WaffleKitchenManagerSprites>(), kitchen);
  // The names the binding reads the pictures by.
  using S = WaffleKitchenManagerSprites;
  EXPECT_EQ(S::redVelvetChocolateDeliverySpriteName.at(3), "RedVelvetGlass_3");
  EXPECT_EQ(S::cupCakeDeliverySpriteName.at(3), "Cupcake_2") << "level 3 shows the level-2 cupcake";
  EXPECT_EQ(S::vanilaDeliverySpriteName.at(1), "VanillaThickShake_1_Picker");
  EXPECT_EQ(S::mappleSyrupSpriteOnIcecreamName.at(2), "MapleSyrup_Icecream");
  EXPECT_EQ(S::storageTopSpriteName.at(0), "StorageContainerTop_0");
  // Four entries in each of these tables match levels 0 to 3. A shorter table would leave a level
  // without a picture name.
  for (const auto* table : {&S::plateSpritesName, &S::bananaOverPlateSpriteName, &S::icecreamSpriteName,
                            &S::blueberrySyrupPickerSpriteName, &S::storageBaseSpriteName})
    EXPECT_EQ(table->size(), 4u);
}

// --- The held item's first frame and the dome lids -------------------------------------------

struct SizeCase {
  const char* name;
  engine::Vector3 size;  // from (1, 0.5, 2)
};

class HeldSizeTest : public WaffleKitchenTest, public kitchenkit::WithCase<SizeCase> {};

KITCHEN_TEST_P(HeldSizeTest, TheFirstFrameSizesTheHeldItemByItsNameOnce) {
  Start();
  engine::GameObject* held = scene.Object(GetParam().name);
  // Three different starting values keep the outcomes apart: overwritten, multiplied, or left
  // alone. From a uniform scale, some of them could look the same.
  held->transform()->set_localScale({1.0f, 0.5f, 2.0f});
  kitchen->selectedObject = held;
  kitchen->doScale = true;
  Step();
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().size.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().size.y);
  EXPECT_FLOAT_EQ(s.z, GetParam().size.z);
  EXPECT_FALSE(kitchen->doScale);
  // Three more frames would show a flag that was not cleared: a shake would grow again from 1.75
  // to 3.0625 on the next frame.
  Step(3);
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, GetParam().size.x) << "once per pick";
}

// Three outcomes are covered. Slabs are set to 0.9 outright, the drink gets 0.9 with a depth of 1,
// and shakes and ice cream are multiplied by 1.75 in x and y, so 0.5 becomes 0.875 and z stays 2.
// "Waffle_1(Clone)" keeps its size although "WaffleSlab" does not, so the match cannot rest on the
// shared first word.
KITCHEN_CASES(Name, HeldSizeTest,
              kitchenkit::Cases(SizeCase{"Slab(Clone)", {0.9f, 0.9f, 0.9f}}, SizeCase{"WaffleSlab", {0.9f, 0.9f, 0.9f}},
                                SizeCase{"MapleSyrup_1(Clone)", {1, 0.5f, 2}},
                                SizeCase{"Banana_0(Clone)", {1, 0.5f, 2}},
                                SizeCase{"StrawBerry_2(Clone)", {1, 0.5f, 2}},
                                SizeCase{"Blackberry_0(Clone)", {1, 0.5f, 2}}, SizeCase{"Item(Clone)", {1, 0.5f, 2}},
                                SizeCase{"SpecialItem2", {1, 0.5f, 2}}, SizeCase{"Main Beverage", {0.9f, 0.9f, 1}},
                                SizeCase{"Waffle_1(Clone)", {1, 0.5f, 2}},
                                SizeCase{"VanilaMilkShake_0(Clone)", {1.75f, 0.875f, 2}},
                                SizeCase{"IceCream_0(Clone)", {1.75f, 0.875f, 2}}));

// A lid's height is its own, over its dome: a raised lid shuts again to the
// closed height, however far the counter lies from the world's origin.
TEST_F(WaffleSetUpTest, WithNothingHeldARaisedDomeLidShutsAgain) {
  Start();
  engine::GameObject* lid = kitchen->storageContainerTop[0].get();
  lid->transform()->set_localPosition({0, 1.0f, 0});
  // The raised drawing order is part of the set-up: a lid that has shut must also return to order
  // 13, not only to its height.
  lid->GetComponent<engine::SpriteRenderer>()->set_sortingOrder(25);
  kitchen->selectedObject = scene.Object("Slab(Clone)");
  RunGameSeconds(0.5f);
  EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 1.0f) << "held: the lid stays up";
  kitchen->selectedObject = nullptr;
  // The lid is given two seconds before the check because it has to travel back down. Lid 1, which
  // was never raised, must not drift in that time.
  RunGameSeconds(2.0f);
  EXPECT_NEAR(lid->transform()->localPosition().y, kLidShut, 1e-3f);
  EXPECT_EQ(lid->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 13);
  EXPECT_NEAR(kitchen->storageContainerTop[1]->transform()->localPosition().y, kLidShut, 1e-4f) << "a shut lid stays";
}

// --- The source shown again and the pickers --------------------------------------------------

TEST_F(WaffleSetUpTest, ACupCakeGivenBackShowsTheShadowOfItsSlotCountedByTheTray) {
  Start();
  // Pairs the stock with the slot expected back. With four slots the slot is 4 minus the count,
  // and not below 0: 3 left gives slot 1, 4 gives slot 0, and 9 also gives slot 0.
  for (const auto& [count, slot] : std::vector<std::pair<int, int>>{{3, 1}, {4, 0}, {9, 0}}) {
    Global::set_CupCakeCount(count);
    // Hides the four shadows again in each round, or the shadow shown for count 4 would still be
    // there to satisfy the round for 9.
    for (int i = 0; i < 4; ++i) CupCakeShadow(i)->SetActive(false);
    kitchen->itemSelected = CupCake(slot);
    kitchen->isItemSelected = true;
    kitchen->EnableItem();
    EXPECT_TRUE(Shown(CupCakeShadow(slot))) << count;
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
  }
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK1), 3);
}

TEST_F(WaffleSetUpTest, AUsedSyrupOrScoopShowsItsPickerOfTheLevelPlayed) {
  IngredientRow(K::kStrawberrySyrup).upgradeLevel = 2;
  Start();
  // Holds pointers to the kitchen's own lists, so hiding a picker through this table changes the
  // real scene object.
  const std::pair<int, std::vector<engine::Ref<engine::GameObject>>*> pickers[] = {
      {K::kChocolateSyrupId, &kitchen->chocolateSyrupPickerOn_Syrup},
      {K::kStrawberrySyrupId, &kitchen->strawberrySyrupPickerOn_Syrup},
      {K::kMapleSyrupId, &kitchen->mappleSyrupPickerOn_Syrup},
      {K::kIceCreamId, &kitchen->icecreamPickerOn_icecream},
      {K::kBlueberrySyrupId, &kitchen->blueberrySyrupPickerOn_Syrup}};
  for (const auto& [id, list] : pickers)
    for (auto& picker : *list) picker->SetActive(false);
  // The topping goes first, while the pickers are still hidden, so one shown by mistake would
  // stand out. Done after the loop below, it would prove nothing.
  kitchen->RestIngridientChunkAfterUsed(K::kBananaId);
  for (const auto& [id, list] : pickers)
    for (auto& picker : *list) EXPECT_FALSE(Shown(picker)) << "a topping has no picker";
  for (const auto& [id, list] : pickers) {
    kitchen->RestIngridientChunkAfterUsed(id);
    // Only the strawberry syrup was given a level, so its picker at index 2 must return; the other
    // four play at level 0.
    const int level = id == K::kStrawberrySyrupId ? 2 : 0;
    EXPECT_TRUE(Shown((*list)[static_cast<size_t>(level)])) << id;
  }
}

// --- The reset after a level ------------------------------------------------------------------

TEST_F(WaffleSetUpTest, TheResetEmptiesPlatesAndTableHidesDrinksAndCustomersAndForgetsOrders) {
  Start();
  DishOnPlate(0, 272);
  LayerOf(PlateDish(0), "W")->SetActive(true);
  auto* table = kitchen->WaffleSlab->GetComponent<ProductManager>();
  table->productID = 280;
  table->ingredientIDs = {57, 58};
  kitchen->WaffleSlab->SetActive(false);
  // A reference of its own, apart from the kitchen's selectedObject. When it turns false after the
  // reset, the held object itself is gone, and not just the kitchen's hold on it.
  engine::Ref<engine::GameObject> held = scene.Object("Slab(Clone)");
  kitchen->selectedObject = held;
  kitchen->scaleX = kitchen->scaleY = 0.9f;
  kitchen->itemSelected = kitchen->WaffleSlab.get();
  kitchen->isItemSelected = true;
  kitchen->StorageLock[0]->SetActive(true);
  Order(0, {272});
  kitchen->StartPreparingMainBeverage();

  kitchen->ResetProgress();
  Step();
  // A product number of -1 marks an empty plate or table. The ingredient list has to be emptied
  // with it, or the next dish would start with the old one's ingredients.
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_FALSE(Shown(PlateDish(0)));
  EXPECT_EQ(table->productID, -1);
  EXPECT_TRUE(table->ingredientIDs.empty());
  EXPECT_TRUE(Shown(kitchen->WaffleSlab));
  EXPECT_FALSE(held);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->itemSelected);
  // The flag is raised again so that the first item held in the next level gets sized; the frame
  // that sizes an item clears it.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(kitchen->StorageLock[0])) << "the dome plates open again";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Cup(i)));
  EXPECT_FALSE(Shown(handler->Customers[0]));
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// --- What the kitchen answers -----------------------------------------------------------------

TEST_F(WaffleSetUpTest, TheWaffleMakersPermissionIsTheKitchensWhileItLives) {
  Start();
  auto& waffle = contracts::Get<contracts::WaffleKitchen>();
  // The permission is written through the contract and read from the kitchen's static, then the
  // other way round, to show that both are one flag and not two copies.
  waffle.set_startWafflemaker(true);
  EXPECT_TRUE(K::startWafflemaker);
  K::startWafflemaker = false;
  EXPECT_FALSE(waffle.startWafflemaker());
  K::startWafflemaker = true;
  EXPECT_TRUE(waffle.startWafflemaker());
  // The maker clears it when it takes the start.
  maker->StartNow();
  EXPECT_FALSE(K::startWafflemaker);
}

TEST_F(WaffleSetUpTest, TheStreetKitchenAnswersAreTheLiveWaffleKitchensAndGoWithIt) {
  Start();
  auto& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(Id::WaffleKitchenManager), kitchen->dustbin.get());
  // The contract is shared between street kitchens, so the waffle kitchen answers only for its own
  // id and gives null for another.
  EXPECT_EQ(street.dustbin(Id::BreakfastKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  Global::levelNumber = 1;
  IngredientRow(K::kIceCream).unlockLevel = 7;
  // Clears the saved value in case Start has already unlocked the ice cream. The call below passes
  // level 7 while the current level is 1, so the unlock must go by the argument and not by
  // Global::levelNumber.
  Global::set_IceCreanUnlock(0);
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(7);
  EXPECT_EQ(Global::IceCreanUnlock(), 1) << "the result screen saves the next level's items";

  engine::Destroy(kitchen->gameObject());
  Step();
  // The object is gone after the frame above, so the pointer is dropped before anything can use
  // it. The remaining checks go through the static instance and freshly fetched contracts, which
  // must fall back to null and false.
  kitchen = nullptr;
  EXPECT_EQ(K::instance(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().dustbin(Id::WaffleKitchenManager), nullptr);
  EXPECT_FALSE(contracts::Get<contracts::WaffleKitchen>().startWafflemaker());
}

}  // namespace
}  // namespace waffletest
