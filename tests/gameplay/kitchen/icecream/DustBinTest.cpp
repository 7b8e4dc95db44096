// The ice-cream kitchen's dust bin: what each thrown item costs, what its
// station does afterwards (the candy-floss maker's cone used up, the glass
// refilled, the cake pop gone from the tray, the cone holder emptied), the
// discard counters, the super-chef like, and the bin with nothing held or
// with a copy that stands for nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IcecreamKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSuperChef.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace icecreamtest {
namespace {

enum class Thrown { SourPatch, WaferCigar, CandyFlossCone, Smoothie, IceCreamInSlot, IceCreamInFridge, CakePop };

// One thrown item and the coins it must cost; `what` becomes the name of the test case.
struct ThrowCase {
  const char* what;
  Thrown thrown;
  int price;
};

class IcecreamDustBinTest : public IcecreamKitchenTest {
 protected:
  // Levels, unlocks and the cake pop count are set before Start(), so the kitchen starts with
  // them. Earnings and lost coins are set after it, so nothing done during the start can disturb
  // them. The 5 coins keep the zero-earnings flag out of the ordinary throws.
  void SetUp() override {
    IcecreamKitchenTest::SetUp();
    IngredientRow(K::kSourPatchEntry).upgradeLevel = 1;   // 10 at level 1
    IngredientRow(K::kWaferCigarEntry).upgradeLevel = 2;  // 20 at level 2
    Global::set_WaferCigarUnlock(1);
    Global::set_CakePopUnlock(1);
    Global::set_CakePopCount(3);
    Start();
    LevelEarnings::OfThisRun().SetOutright(5);
    GameManager::coinsLost = 0;
  }

  // The thing of `kind` in the hand, as the touch-down leaves it.
  engine::GameObject* Hold(Thrown kind) {
    switch (kind) {
      case Thrown::SourPatch:
        // The chunk index and the number in the copy's name are both the level set in SetUp. A
        // name with another level is refused outside super-chef mode.
        return CarryCopyOf(kitchen->sourPatchChunk[1].obj[1].get(), "SourPatch_1(Clone)");
      case Thrown::WaferCigar:
        return CarryCopyOf(kitchen->waferCigarChunk[2].obj[1].get(), "WaferCigar_2(Clone)");
      case Thrown::CandyFlossCone: {
        // The cone and its floss stop being drawn at the maker while the copy is in the hand,
        // which lets a test see the bin turn both renderers on again.
        streetkitchen::SetSpriteOn(FlossCone(1), false);
        streetkitchen::SetSpriteOn(FlossOf(1), false);
        return CarryCopyOf(FlossCone(1), "CandyFlawsCone_1(Clone)");
      }
      case Thrown::Smoothie:
        return Carry(Glass(0));
      case Thrown::IceCreamInSlot:
        // The 14 given here is the price the throw must charge; the fridge cone below gets 16, so
        // the two cannot be confused.
        IceCreamIn(SlotCone(1), 374, K::kRaspberryId, 14);
        // Non-zero times and a set overflow flag are planted so that the test of the emptied slot
        // can see them cleared. Left at their defaults, they would prove nothing.
        IceCreamMaker::currentPreparationsTimeIcecreams[1] = 3.3f;
        IceCreamMaker::timerForIcecreaMmelt[1] = 17.0f;
        RecordOf(SlotCone(1))->didOverflowicecream = true;
        return Carry(SlotCone(1));
      case Thrown::IceCreamInFridge:
        Fridge(2)->SetActive(true);
        IceCreamIn(FridgeCone(2), 381, K::kCaramelId, 16);
        return Carry(FridgeCone(2));
      case Thrown::CakePop:
        CakePop(2)->GetComponent<ProductDetails>()->price = 9;
        return Carry(CakePop(2));
    }
    // Reached only by a value outside the enum, since each listed kind returns above.
    return nullptr;
  }
};

class ThrowTest : public IcecreamDustBinTest, public kitchenkit::WithCase<ThrowCase> {};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsPriceAndLeavesTheHandEmpty) {
  // A Ref and not a raw pointer, because it is tested after the object may have been destroyed. A
  // raw pointer would still be non-null then.
  engine::Ref<engine::GameObject> held = Hold(GetParam().thrown);
  kitchen->HandleDustBin();
  Step();
  EXPECT_EQ(GameManager::coinsLost, GetParam().price);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(GetParam().price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "coins were collected";
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(held) << "the copy is used up";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
}

// The 10 and 20 follow from the upgrade levels in SetUp, and 14, 16 and 9 are planted by Hold. All
// seven prices differ, so a charge taken from the wrong item shows up.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"SourPatch", Thrown::SourPatch, 10},
                                ThrowCase{"WaferCigar", Thrown::WaferCigar, 20},
                                ThrowCase{"CandyFlossCone", Thrown::CandyFlossCone, 1},
                                ThrowCase{"Smoothie", Thrown::Smoothie, 4},
                                ThrowCase{"IceCreamInSlot", Thrown::IceCreamInSlot, 14},
                                ThrowCase{"IceCreamInFridge", Thrown::IceCreamInFridge, 16},
                                ThrowCase{"CakePop", Thrown::CakePop, 9}),
              [](const testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.what); });

TEST_F(IcecreamDustBinTest, AThrownCandyFlossConeIsUsedUpAtTheMaker) {
  Hold(Thrown::CandyFlossCone);
  kitchen->HandleDustBin();
  // The cone object itself is hidden while its renderer is on again, so activating it is enough to
  // show it. Cone 0 staying visible proves that only the thrown cone is used up.
  EXPECT_FALSE(Shown(FlossCone(1)));
  EXPECT_TRUE(RendererOn(FlossCone(1))) << "drawn again for the next batch";
  EXPECT_TRUE(RendererOn(FlossOf(1)));
  EXPECT_TRUE(Shown(FlossCone(0)));
  EXPECT_TRUE(floss->canStartCandyFloss) << "no new batch without the auto-cooker";
}

TEST_F(IcecreamDustBinTest, WithTheAutoCookerAThrownConeStartsANewBatch) {
  // Set before the throw, because the bin's handling is what starts the batch. The flag then reads
  // false, where it stays true without the auto-cooker.
  Global::set_isAutoCookerEnabledForIceCream(true);
  Hold(Thrown::CandyFlossCone);
  kitchen->HandleDustBin();
  EXPECT_FALSE(floss->canStartCandyFloss) << "the maker took the start";
}

TEST_F(IcecreamDustBinTest, AThrownIceCreamEmptiesItsMakerSlotForTheNextCone) {
  Hold(Thrown::IceCreamInSlot);
  kitchen->HandleDustBin();
  engine::GameObject* holder = SlotCone(1);
  // The holder stays active and only its parts are hidden, with productID -1 standing for no
  // product.
  EXPECT_TRUE(Shown(holder));
  EXPECT_FALSE(Shown(Part(holder, "IceCream")));
  EXPECT_FALSE(Shown(Part(holder, "WaffleCone")));
  EXPECT_EQ(RecordOf(holder)->productID, -1);
  EXPECT_FALSE(RecordOf(holder)->didOverflowicecream) << "a melted one can be replaced";
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[1], 0.0f);
  EXPECT_FLOAT_EQ(IceCreamMaker::timerForIcecreaMmelt[1], 0.0f);
  EXPECT_EQ(SpriteNameOf(Part(holder, "IceCream")), "raspberry_0");
}

TEST_F(IcecreamDustBinTest, AThrownSmoothieRefillsItsGlassAndCountsForTheFirstDispenser) {
  Hold(Thrown::Smoothie);
  kitchen->HandleDustBin();
  EXPECT_TRUE(Shown(Glass(0)));
  EXPECT_TRUE(RendererOn(Glass(0)));
  EXPECT_EQ(Global::NoOfIceCreamsSmoothieInTheRecycleBin(), 1);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);

  // A second throw in the same test, from glass 2: the count must stay at the 1 left by glass 0.
  Carry(Glass(2));
  kitchen->HandleDustBin();
  EXPECT_EQ(Global::NoOfIceCreamsSmoothieInTheRecycleBin(), 1) << "only the first dispenser's glasses count";
}

TEST_F(IcecreamDustBinTest, AThrownCakePopLeavesTheTray) {
  Hold(Thrown::CakePop);
  kitchen->HandleDustBin();
  // Three pops were set up and the one at index 2, the last of them, is thrown, so the count drops
  // to 2 and that pop is hidden.
  EXPECT_EQ(Global::CakePopCount(), 2);
  EXPECT_FALSE(Shown(CakePop(2)));
  EXPECT_TRUE(RendererOn(CakePop(2))) << "drawn again for its next turn";
}

TEST_F(IcecreamDustBinTest, AToppingCostsItsBoughtPriceInSuperChefLevelsAndALikeIsLost) {
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<kitchenkit::RecordingSuperChef>());
  Global::isSuperChefGameMode = true;
  // The copy comes from level 3 while the sour patch is at level 1. In this mode it is still
  // accepted, and is charged the 10 of level 1.
  CarryCopyOf(kitchen->sourPatchChunk[3].obj[1].get(), "SourPatch_3(Clone)");
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 10) << "the level bought, though the pickers read level 3";
  EXPECT_EQ(chef->likesLost, 1);
  EXPECT_EQ(chef->animations, 1);
}

TEST_F(IcecreamDustBinTest, ThrowingWithNoCoinsCollectedIsRecorded) {
  // Replaces the 5 coins from SetUp, so the same sour patch throw now happens with nothing earned.
  LevelEarnings::OfThisRun().SetOutright(0);
  Hold(Thrown::SourPatch);
  kitchen->HandleDustBin();
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
}

TEST_F(IcecreamDustBinTest, AToppingOfAnotherLevelOrACopyWithoutItsSourceIsNotThrown) {
  // A picker named with a level the sour patch is not at is no topping of this level.
  engine::Ref<engine::GameObject> other = CarryCopyOf(kitchen->sourPatchChunk[2].obj[1].get(), "SourPatch_2(Clone)");
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(kitchen->selectedObject.get(), other.get());

  engine::Ref<engine::GameObject> cone = CarryCopyOf(SlotCone(0), "Item(Clone)");
  // Cuts the copy off from the item it was taken from. Its name says nothing about a topping
  // either, so the bin has nothing to charge for.
  kitchen->itemSelected = nullptr;
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 0);
  // Checked once after both attempts, so it shows that neither refused item was counted as a
  // discard.
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_EQ(kitchen->selectedObject.get(), cone.get()) << "a cone copy standing for nothing stays in the hand";
}

TEST_F(IcecreamDustBinTest, TheBinWithNothingHeldChargesNothing) {
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 0);
  // An empty hand is marked as a wrong delivery, whereas a successful throw leaves this flag false
  // and plays the dump sound.
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

}  // namespace
}  // namespace icecreamtest
