// The alpine kitchen's dust bin: what each thrown thing costs (a part at its
// bought price, a product or a dish at its own) and how its station is put
// back, the count of discards and the zero-coins flag, the cake tray under
// the unlimited-cake power-up, and the held things the bin does not take.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/alpine/AlpineKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace alpinetest {
namespace {

using K = AlpineKitchenManager;

// Shared checks for one throw into the bin. The drop goes through the touch path (DragDrop onto
// Bin()), and ExpectCharged then reads what the throw left in the globals, the score text and the
// hand.
class AlpineDustBinTest : public AlpineKitchenTest {
 protected:
  engine::GameObject* Bin() const { return kitchen->dustbin.get(); }
  // Holds only after exactly one throw in the level: the discard count and the dump sound are both
  // expected to be 1. Open() clears the recorded sounds, so the sound count starts there. `coins`
  // is passed positive, and 10 must show as "-10".
  void ExpectCharged(int coins) {
    EXPECT_EQ(GameManager::coinsLost, coins);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(coins));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
    EXPECT_FALSE(kitchen->wrongDelivery);
  }
};

// What a case throws away.
enum class Thrown { CookedSausage, BurntRosti, Ketchup, PretzelBun, Cheese, Schorle, Cake, Dish };

// Prices: an ingredient entry e costs 1 + e at level 0 and 10 at level 1
// (the fixture's table); a product its entry's price, a cake piece 9.
struct ThrowCase {
  const char* what;
  Thrown thrown;
  // Read only when EntryOf names an entry; the Schorle, cake and dish rows leave it without
  // effect.
  int boughtLevel;  // of the thrown part's ingredient entry
  int charge;
};

// Runs one row of kThrows: EntryOf picks the catalogue row to upgrade before the start, Source
// lays out the thing once the kitchen is open, and ExpectStationBack looks at the same source
// after the drop.
class AlpineThrowTest : public AlpineDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 protected:
  // The ingredient entry whose bought level sets the price, or -1 for a product, cake or dish,
  // which has no ingredient row to change.
  static int EntryOf(Thrown thrown) {
    switch (thrown) {
      case Thrown::CookedSausage:
        return K::kSausageEntry;
      case Thrown::BurntRosti:
        return K::kRostiEntry;
      case Thrown::Ketchup:
        return K::kKetchupEntry;
      case Thrown::PretzelBun:
        return K::kPretzelBunEntry;
      case Thrown::Cheese:
        return K::kCheeseEntry;
      default:
        return -1;
    }
  }
  // Lays out what is thrown; where the drag starts.
  engine::GameObject* Source(Thrown thrown) {
    K& k = *kitchen;
    switch (thrown) {
      case Thrown::CookedSausage:
        // CookedIn marks pan 0 busy, so the later check that the pan is empty can only pass
        // through the throw.
        return CookedIn(k.fryingPan, 0, "SausageCooked", K::kSausageId);
      case Thrown::BurntRosti:
        // The ID is -1, so the rosti's price cannot be found through the item's ingredient id.
        return CookedIn(k.rostiPan, 0, "Rosti_Burnt", -1);
      case Thrown::Ketchup:
        // The bottle must be the one of the bought level, since that is the set Open() shows: at
        // level 1 it is "Ketchup_1". The pretzel bun and cheese below take level 0, so their rows
        // must keep boughtLevel 0.
        return Bottle(k.ketchupChunk, K::IngredientLevel(K::kKetchupEntry));
      case Thrown::PretzelBun:
        return Bottle(k.pretzelBunChunk);
      case Thrown::Cheese:
        return Bottle(k.cheeseChunk);
      case Thrown::Schorle:
        return k.schorleChunk[0].get();
      case Thrown::Cake:
        // With the count at 5 the tray gives out piece 0, the one ExpectStationBack looks at, and
        // the count then drops to 4.
        Global::set_AlpineBlackForestCakeCount(kCakePieces);
        return tray->gameObject();
      case Thrown::Dish:
        // The price is set on the dish's own record, so a charge of 17 shows that the dish is
        // charged as a whole and not as the sum of its parts.
        PlateWith(0, {K::kPretzelBunId, K::kSausageId})->productPrice = 17;
        return Place(0);
    }
    return nullptr;
  }
  // The station the thrown thing came from, put back.
  void ExpectStationBack(Thrown thrown, engine::GameObject* source) {
    switch (thrown) {
      case Thrown::CookedSausage:
      case Thrown::BurntRosti: {
        // The pan is reached through the item's parent, which works because the item remains a
        // child of its pan while it is dragged and thrown.
        auto* pan = source->transform()->parent()->GetComponent<FryingPanDetails>();
        EXPECT_TRUE(pan->isEmpty) << "the pan is free for the next one";
        EXPECT_FALSE(source->activeSelf()) << "the piece stays in its pan, hidden";
        EXPECT_NEAR(At(source).x, pan->transform()->position().x, 1e-3f);
        break;
      }
      case Thrown::Ketchup:
        // Picking up a sauce switches off the bottle's renderer, not its object, so the renderer
        // is what has to come back.
        EXPECT_TRUE(source->GetComponent<engine::SpriteRenderer>()->enabled()) << "the bottle shows again";
        break;
      case Thrown::Schorle:
        EXPECT_TRUE(source->activeSelf()) << "the station's Schorle stays";
        EXPECT_FALSE(kitchen->itemSelected);
        break;
      case Thrown::Cake:
        EXPECT_FALSE(CakePiece(0)->activeSelf());
        EXPECT_EQ(Global::AlpineBlackForestCakeCount(), kCakePieces - 1);
        break;
      case Thrown::Dish:
        EXPECT_TRUE(source->GetComponent<PlateDetails>()->isEmpty);
        EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
        // The dish holder stays active for the next dish while its parts are hidden. PlateWith had
        // shown "Sausage" because its id was listed, so the next check sees a real change.
        EXPECT_TRUE(PlateItem(0)->activeSelf());
        EXPECT_FALSE(PlateItem(0)->transform()->Find("Sausage")->gameObject()->activeSelf());
        break;
      // For the pretzel bun and cheese only the charge is checked.
      default:
        break;
    }
  }
};

// The first row traced: the sausage entry is raised to level 1 before the start, its price list is
// {1 + entry, 10, 20, 30}, and the charge is therefore 10. The Schorle is built with price 1 but
// costs 5 + its entry, so the catalogue's price has replaced the scene's.
const ThrowCase kThrows[] = {
    {"a cooked sausage, at its bought level", Thrown::CookedSausage, 1, 10},
    {"a burnt rosti", Thrown::BurntRosti, 0, 1 + K::kRostiEntry},
    {"the ketchup of its level", Thrown::Ketchup, 1, 10},
    {"a pretzel bun", Thrown::PretzelBun, 0, 1 + K::kPretzelBunEntry},
    {"cheese", Thrown::Cheese, 0, 1 + K::kCheeseEntry},
    {"a Schorle, at the price its station gave it", Thrown::Schorle, 0, 5 + K::kSchorleEntry},
    {"a cake piece", Thrown::Cake, 0, 9},
    {"a dish", Thrown::Dish, 0, 17},
};

KITCHEN_TEST_P(AlpineThrowTest, AThrowCostsItsPriceAndPutsItsStationBack) {
  const ThrowCase& c = GetParam();
  Open([&](K&) {
    // The level has to change inside this callback, which runs after the kitchen is built but
    // before its first step, so that the start already sees it.
    if (EntryOf(c.thrown) >= 0) IngredientRow(EntryOf(c.thrown)).upgradeLevel = c.boughtLevel;
  });
  engine::GameObject* source = Source(c.thrown);
  // Any earnings above zero keep the zero-coins flag down. Several charges here, such as 10 and
  // 17, exceed these 5 coins, so the flag does not depend on the throw being affordable.
  LevelEarnings::OfThisRun().SetOutright(5);
  DragDrop(At(source), At(Bin()));
  ExpectCharged(c.charge);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
  ExpectStationBack(c.thrown, source);
}

KITCHEN_CASES(Throws, AlpineThrowTest, kitchenkit::CasesIn(kThrows));

// The counterpart of the 5 coins in the throw cases: with earnings at 0 the same kind of throw
// raises the flag, and it still counts as one discard.
TEST_F(AlpineDustBinTest, AThrowWithNoCoinsYetSetsTheZeroCoinsFlag) {
  Open();
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(Bottle(kitchen->pretzelBunChunk)), At(Bin()));
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
}

TEST_F(AlpineDustBinTest, UnderTheUnlimitedCakePowerUpAThrownPieceStaysOnTheTray) {
  Open();
  Global::set_AlpineBlackForestCakeCount(5);
  Global::isUnlimitedSpecialItemPowerUpActivated = true;
  // The power-up is tied to a street, so this kitchen's own street is set along with the switch.
  Global::isUnlimitedSpecialItemPowerUpOnCityID = K::kStreet;
  LevelEarnings::OfThisRun().SetOutright(5);
  DragDrop(At(tray->gameObject()), At(Bin()));
  // The piece is still charged at its full 9; the power-up only spares the tray, whose count stays
  // 5 where an ordinary throw leaves 4.
  ExpectCharged(9);
  EXPECT_TRUE(CakePiece(0)->activeSelf());
  EXPECT_TRUE(CakePiece(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(Global::AlpineBlackForestCakeCount(), 5);
}

TEST_F(AlpineDustBinTest, WhatTheBinDoesNotTakeStaysInTheHand) {
  struct Case {
    const char* held;
    int charge;  // -1: not thrown
  };
  // The ketchup plays at level 0: a bottle of level 1 is not the street's.
  const Case cases[] = {{"Ketchup_1(Clone)", -1}, {"Main Beverage", -1}, {"Sausage_Cooking", 3}};
  Open();
  LevelEarnings::OfThisRun().SetOutright(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // A bare object with nothing but a name: no ingredient record, no pan and no station, so the
    // name alone decides the outcome.
    engine::GameObject* held = scene.Object(c.held);
    kitchen->selectedObject = held;
    // Reset for each case, so that a charge is not added to the one before.
    GameManager::coinsLost = 0;
    // Called directly, without a touch or a drop position, so the test covers only the bin's
    // decision about the held object.
    kitchen->HandleDustBin();
    if (c.charge < 0) {
      // A refused object is still in the hand here; the next case simply replaces it.
      EXPECT_EQ(Held(), held);
      EXPECT_EQ(GameManager::coinsLost, 0);
    } else {
      EXPECT_EQ(Held(), nullptr);
      EXPECT_EQ(GameManager::coinsLost, c.charge) << "a sausage by name only costs a fixed price";
    }
  }
}

}  // namespace
}  // namespace alpinetest
