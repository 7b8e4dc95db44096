// The bubble-tea kitchen's dust bin: what each thrown thing costs and how
// its station is put back, the boba's fixed price and the auto-cooker's new
// portion, a glass's drink at what it is worth so far, the discard counters
// and the super-chef like.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenFixture.h"
#include "gameplay/kitchen/kit/KitchenSuperChef.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace bubbleteatest {
namespace {

using K = BubbleTeaKitchenManager;

// Each test starts from a running kitchen that SetUp gives known prices and a nonzero sum earned,
// then throws through the same press, drag and drop that a player makes. ThrowFrom turns one throw
// into a number by zeroing the static coinsLost and reading it after the drop. The first test
// walks a table in which one callback readies a thing and another checks its station afterwards;
// the others vary one condition each. Other statics, such as the discard counter, are left alone
// by ThrowFrom and add up within a test.
class BubbleTeaDustBinTest : public BubbleTeaKitchenTest {
 protected:
  void SetUp() override {
    BubbleTeaKitchenTest::SetUp();
    StartWithEverything();
    // The first price of a row differs by entry, so a charge read from the wrong row shows up:
    // entry n costs 1 + n at upgrade level 0. The later prices are the same in each row and tell
    // the levels apart instead.
    for (int entry = K::kWhippedCreamEntry; entry <= K::kStrawberryAndRaspberryEntry; ++entry)
      IngredientRow(entry).price = {1 + entry, 10, 20, 30};
    // Throwing with nothing earned sets a flag of its own, so the default here is a level that has
    // earned something.
    LevelEarnings::OfThisRun().SetOutright(5);
  }
  // Pressed on `from`, dragged onto the bin and let go there; the charge of it.
  int ThrowFrom(engine::GameObject* from) {
    // The argument is evaluated before this reset, so whatever readying the item does to the
    // counter stays out of the result.
    GameManager::coinsLost = 0;
    DragDrop(At(from), At(kitchen->dustbin.get()));
    return GameManager::coinsLost;
  }
};

TEST_F(BubbleTeaDustBinTest, EachThrownThingCostsItsPriceAndItsStationIsPutBack) {
  struct Case {
    const char* what;
    // Called inside the loop, not while the table is built, so each item is readied in the kitchen
    // the earlier throws left behind.
    std::function<engine::GameObject*()> take;  // made ready; the object pressed
    int price;
    std::function<void()> stationBack;
  };
  // Shared by the pretzel's two callbacks: the child is what gets pressed, but the slot around it
  // is what must be hidden. It is null until take has run.
  engine::GameObject* pretzelSlot = nullptr;
  const Case cases[] = {
      {"a juice at its ingredient's price",
       [&] {
         JuiceReady(JuiceMaker::blackberryAndBlueberry);
         return Juice(JuiceMaker::blackberryAndBlueberry);
       },
       1 + K::kBlackberryAndBlueberryEntry,
       [&] {
         EXPECT_TRUE(makers->isjuiceMakersReady[JuiceMaker::blackberryAndBlueberry]);
         EXPECT_FALSE(JuiceState(JuiceMaker::blackberryAndBlueberry)->isItemReady);
         EXPECT_TRUE(Shown(Maker(JuiceMaker::blackberryAndBlueberry).juiceMakerJuiceEmpty));
         EXPECT_EQ(kitchen->ingredientobject.get(), nullptr);
       }},
      {"the fruit garnish", [&] { return Piece(kitchen->fruit_GarnishChunk); }, 1 + K::kFruitGarnishEntry, [] {}},
      {"whipped cream", [&] { return Piece(kitchen->whippedCreameChunk); }, 1 + K::kWhippedCreamEntry,
       [&] { EXPECT_TRUE(Shown(kitchen->whipperedcreamSpoonOnIcecream)); }},
      {"a boba at its fixed price",
       [&] {
         PortionReady(2);
         return Portion(2);
       },
       3,
       [&] {
         // The portion is hidden as an object while its renderer and collider stay on, so
         // activating it again is enough to make it visible and pressable.
         EXPECT_FALSE(Shown(Portion(2)));
         EXPECT_TRUE(RendererOn(Portion(2)));
         EXPECT_TRUE(ColliderOn(Portion(2)));
       }},
      {"a fortune cookie",
       [&] {
         Cookie(2)->GetComponent<ProductDetails>()->price = 9;
         return tray->gameObject();
       },
       9,
       [&] {
         // The stock is set to 1 before the loop, and with one left the cookie taken is number 2;
         // the throw brings the stock to 0.
         EXPECT_EQ(Global::BubbleTeaFortuneCookiesCount(), 0);
         EXPECT_FALSE(Shown(Cookie(2)));
       }},
      {"a pretzel at its own price",
       [&] {
         pretzelSlot = PretzelSlot();
         return pretzelSlot->transform()->GetChild(0)->gameObject();
       },
       11, [&] { EXPECT_FALSE(Shown(pretzelSlot)); }},
      {"a balloon at its price at the level bought", [&] { return Piece(kitchen->baloonChunk); }, 5,
       [&] { EXPECT_TRUE(Shown(Piece(kitchen->baloonChunk))); }},
      {"an empty glass at the glasses' base price",
       [&] {
         GlassWith(0);
         return GlassPlace(0);
       },
       1,
       [&] {
         EXPECT_TRUE(GlassPlace(0)->GetComponent<PlateDetails>()->isEmpty);
         EXPECT_TRUE(Shown(Drink(0)));
         EXPECT_EQ(SpriteNameOf(Drink(0)), "");
         EXPECT_TRUE(RendererOn(GlassPlace(0)));
       }},
      {"a glass with layers at what they made it",
       [&] {
         GlassWith(1, {K::kLimeMatchaId, K::kBobaId});
         // Written straight into the record, so a charge of 11 can only come from the drink's
         // stored worth, not from the base price of 1 or a fresh sum of its layers.
         DrinkRecord(1)->productPrice = 11;
         return GlassPlace(1);
       },
       11,
       [&] {
         EXPECT_TRUE(GlassPlace(1)->GetComponent<PlateDetails>()->isEmpty);
         EXPECT_TRUE(DrinkRecord(1)->ingredientIDs.empty());
         EXPECT_FALSE(DrinkRecord(1)->isjuicefilled);
         EXPECT_FALSE(Shown(Part(Drink(1), "Lmch")));
         EXPECT_FALSE(Shown(Part(Drink(1), "Boba")));
       }},
  };
  Global::set_BubbleTeaFortuneCookiesCount(1);
  int thrown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets the previous case's sounds; otherwise one dump sound would satisfy all later cases.
    sound.Clear();
    kitchen->wrongDelivery = true;
    EXPECT_EQ(ThrowFrom(c.take()), c.price);
    ++thrown;
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
    // Runs on across the cases: 1 after the juice, 2 after the garnish, and so on.
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, thrown);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    // Checked before any further step, so the station must be right as soon as the drop is
    // handled.
    c.stationBack();
    // Nothing flies back, and the arrival's return sounds stay silent.
    Step(30);
    EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  }
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "coins were collected";
}

TEST_F(BubbleTeaDustBinTest, AThrownBobaIsSteamedAgainByTheAutoCooker) {
  Global::set_isAutoCookerEnabledForBubbleTea(true);
  PortionReady(0);
  PortionReady(1);
  PortionReady(2);
  streetkitchen::SetBoxCollider(Portion(0), true);
  EXPECT_EQ(ThrowFrom(Portion(0)), 3);
  // The new portion is scheduled by the throw itself; the second that follows lets it finish.
  EXPECT_TRUE(InvokePending(steamer, "StartBobaSteamerAutocooker"));
  RunGameSeconds(1.0f);
  EXPECT_TRUE(Shown(Portion(0)));
}

TEST_F(BubbleTeaDustBinTest, AnIngredientCostsItsBoughtPriceInSuperChefLevelsAndALikeIsLost) {
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<kitchenkit::RecordingSuperChef>());
  IngredientRow(K::kWhippedCreamEntry).upgradeLevel = 1;
  Global::isSuperChefGameMode = true;
  // The stations read level 3 in a super-chef level.
  streetkitchen::ShowOnlyChunkLevel(kitchen->whippedCreameChunk, 3);
  // Upgrade level 1 picks the second price, 10. Charging by the displayed level 3 would give 30.
  EXPECT_EQ(ThrowFrom(Piece(kitchen->whippedCreameChunk, 3)), 10) << "the price of the level bought";
  EXPECT_EQ(chef->likesLost, 1);
  EXPECT_EQ(chef->animations, 1);
}

TEST_F(BubbleTeaDustBinTest, ThrowingWithNoCoinsCollectedIsRecorded) {
  // Replaces the 5 from SetUp and has to precede the throw, which is when the earnings are looked
  // at.
  LevelEarnings::OfThisRun().SetOutright(0);
  ThrowFrom(Piece(kitchen->fruit_GarnishChunk));
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
}

TEST_F(BubbleTeaDustBinTest, ATapOnTheBinWithNothingHeldChargesNothing) {
  // ThrowFrom is not used here, so the static must be cleared by hand.
  GameManager::coinsLost = 0;
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_TRUE(kitchen->wrongDelivery);
}

}  // namespace
}  // namespace bubbleteatest
