// The popcorn kitchen's dust bin: what each thrown copy costs and how its
// source is put back (a bottle full again, a bowl emptied, the slab or a
// freezer place emptied, a bag's place freed, a cola dispenser refilling, a
// brownie gone), what the bin keeps out, the super-chef like and the
// discard achievements.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/popcorn/PopcornTouchFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace popcorntest {
namespace {

using K = PopcornKitchenManager;

// Drags a copy of each kind from its station into the dust bin, then checks the coins lost and the
// state of the source. SetUp opens the kitchen and gives the level some coins, so a throw is not
// flagged as made at zero unless a test takes them away. Ready prepares a station and returns the
// point to press, Throw presses there and lets go over the bin, and the checks read the kitchen's
// selection, the shared counters in GameManager and Global, and the source. Those counters add up,
// so one test clears them before its second round.
class PopcornDustBinTest : public PopcornTouchTest {
 protected:
  void SetUp() override {
    PopcornTouchTest::SetUp();
    Open();
    LevelEarnings::OfThisRun().SetOutright(5);
  }
  // Press at `at` and drop the copy into the bin.
  void Throw(engine::Vector3 at) { DragDrop(at, At(kitchen->dustbin.get())); }
  engine::GameObject* Bottle(int level = 0) const { return kitchen->limeSugarChunk.at(level).obj.front().get(); }
};

enum class Thrown { Lime, Chocolate, Oreo, Umbrella, Bowl, Slab, Stored, Bag, Cola, Menthe, Brownie };

struct ThrowCase {
  const char* what;
  Thrown thrown;
  // Compared with the coins lost and, with a minus sign, with the text on screen: 11 must read
  // "-11".
  int loss;
};

class ThrowTest : public PopcornDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 protected:
  // The item set up at its station; where the finger takes it.
  engine::Vector3 Ready(Thrown t) {
    switch (t) {
      case Thrown::Lime:
        // The bottle is made to look empty before the press, so the later check that it is full
        // again cannot pass by itself.
        Bottle()->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
        return At(PickerAt(kitchen->limeSugarPicker));
      case Thrown::Chocolate:
        return At(PickerAt(kitchen->chocolatePicker));
      case Thrown::Oreo:
        return At(PickerAt(kitchen->oreoPicker));
      case Thrown::Umbrella:
        return At(PickerAt(kitchen->umbrellaPicker));
      case Thrown::Bowl:
        // The second argument is the price the bowl carries, and so the loss its row expects; the
        // slab's 15, the stored bag's 20 and the bag's 12 work the same way.
        return At(FilledBowl(0, 10));
      case Thrown::Slab:
        SlabWith({K::kPopcornId, K::kLimeSugarId}, 15);
        return At(Slab());
      case Thrown::Stored:
        StoredWith(0, {K::kPopcornId}, 770, 20);
        return StoragePoint(0);
      case Thrown::Bag:
        BagWith(0, {K::kPopcornId, K::kLimeSugarId}, 770, 12);
        return At(Place(0)) + engine::Vector3{0.4f, 0, 0};
      case Thrown::Cola:
        // The dispenser is switched on first, so that its cup can be pressed.
        Machine(0)->SetActive(true);
        return At(Cup(0));
      case Thrown::Menthe:
        // The price is written straight onto the picker, so the expected 9 does not depend on
        // upgrade rows; the brownie's 7 is set likewise.
        PickerAt(kitchen->mentheIceCreamPicker)->GetComponent<ProductDetails>()->price = 9;
        return At(PickerAt(kitchen->mentheIceCreamPicker));
      case Thrown::Brownie:
        BrowniePiece(0)->GetComponent<ProductDetails>()->price = 7;
        return TrayPoint();
    }
    // Not reached by the enumerators above, which all return; it gives the function a value on
    // every path.
    return {};
  }
};

KITCHEN_TEST_P(ThrowTest, ACopyThrownAwayCostsItsPriceAndItsSourceIsPutBack) {
  const ThrowCase& c = GetParam();
  Throw(Ready(c.thrown));
  EXPECT_FALSE(Held()) << "thrown away, not flying home";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(GameManager::coinsLost, c.loss);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.loss));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "the level had coins";
  // Chocolate, Oreo, umbrella and menthe fall to the default: for them only the shared checks
  // above apply.
  switch (c.thrown) {
    case Thrown::Lime:
      EXPECT_TRUE(Bottle()->GetComponent<engine::SpriteRenderer>()->enabled()) << "the bottle is full again";
      break;
    // The braces are needed because a variable is initialised inside the case, and the later
    // labels may not jump over that.
    case Thrown::Bowl: {
      engine::GameObject* bowl = maker->popcornBowlStack[0].get();
      EXPECT_FALSE(Shown(bowl->transform()->GetChild(0)->gameObject()));
      // The bowl's own price goes back to zero with its popcorn, so the cost of the old filling
      // does not stay on the empty bowl.
      EXPECT_EQ(bowl->GetComponent<IngredientDetails>()->price, 0);
      break;
    }
    case Thrown::Slab:
      EXPECT_TRUE(Slab()->GetComponent<ProductManager>()->ingredientIDs.empty());
      // The slab's record is emptied while its own sprite comes back: the slab stays, only the
      // mixture is gone.
      EXPECT_TRUE(SpriteOn(Slab()));
      break;
    case Thrown::Stored:
      EXPECT_TRUE(StoredBag(0)->GetComponent<ProductManager>()->ingredientIDs.empty());
      EXPECT_FALSE(PanelOpen()) << "the freezer closes";
      break;
    case Thrown::Bag:
      // A freed place needs all of this together: the place marked empty, the record cleared, and
      // the bag and its sprite shown for the next filling.
      EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
      EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
      EXPECT_TRUE(Shown(PlateItem(0)));
      EXPECT_TRUE(SpriteOn(Place(0)));
      break;
    case Thrown::Cola:
      EXPECT_TRUE(Shown(Cup(0)));
      EXPECT_TRUE(SpriteOn(Cup(0)));
      break;
    case Thrown::Brownie:
      EXPECT_EQ(Global::CaramelPopcornBrownieCount(), kBrowniePieces - 1) << "the piece is used up";
      break;
    default:
      break;
  }
}

// Ingredients cost 10 + their entry at level 0; the cola 3, the brownie 7.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"Lime", Thrown::Lime, 11}, ThrowCase{"Chocolate", Thrown::Chocolate, 17},
                                ThrowCase{"Oreo", Thrown::Oreo, 13}, ThrowCase{"Umbrella", Thrown::Umbrella, 15},
                                ThrowCase{"Bowl", Thrown::Bowl, 10}, ThrowCase{"Slab", Thrown::Slab, 15},
                                ThrowCase{"Stored", Thrown::Stored, 20}, ThrowCase{"Bag", Thrown::Bag, 12},
                                ThrowCase{"Cola", Thrown::Cola, 3}, ThrowCase{"Menthe", Thrown::Menthe, 9},
                                ThrowCase{"Brownie", Thrown::Brownie, 7}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(PopcornDustBinTest, AStrawberrySyrupIsThrownLikeEveryOtherSyrup) {
  engine::GameObject* bottle = kitchen->strawberrySugarChunk.at(0).obj.front().get();
  bottle->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  Throw(At(PickerAt(kitchen->strawberrySugarPicker)));
  // By the rule for ingredients at level 0, 10 plus entry 4.
  EXPECT_EQ(GameManager::coinsLost, 14);
  EXPECT_TRUE(bottle->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(PopcornDustBinTest, InSuperChefLevelsAThrowCostsTheLevelBoughtAndALike) {
  Global::isSuperChefGameMode = true;
  engine::GameObject* oreo = PickerAt(kitchen->oreoPicker, 3);
  oreo->SetActive(true);
  // Only the level 3 picker is left to press, as in a super-chef level. The loss must still be 13,
  // that is 10 plus entry 3 at the level bought, which is 0 here.
  PickerAt(kitchen->oreoPicker, 0)->SetActive(false);
  Throw(At(oreo));
  EXPECT_EQ(GameManager::coinsLost, 13) << "the Oreo's price at the level bought, not 3";
  EXPECT_FALSE(Held());

  ExpectSuperChefThrowsCostALike([this] { kitchen->selectedObject = scene.Object("OreoPicker_3(Clone)"); });
}

TEST_F(PopcornDustBinTest, WithNothingOrSomethingUnknownTheBinOnlyChecksItsAchievements) {
  // At zero coins a real throw would be flagged, so this is the setting in which a wrongly
  // accepted object would show.
  LevelEarnings::OfThisRun().SetOutright(0);
  ExpectNothingOrUnknownThingsKept(
      [this](const std::string& name) {
        engine::GameObject* held = scene.Object(name);
        // The object is put straight into the hand without a press, then returned so that the
        // helper can check on it.
        kitchen->selectedObject = held;
        return held;
      },
      {"Customer1", "OreoPicker_2(Clone)", "Item(Clone)"});
}

TEST_F(PopcornDustBinTest, AThrowWhileTheLevelHasNoCoinsIsFlaggedAndTwoThrowsAreBothPaid) {
  LevelEarnings::OfThisRun().SetOutright(0);
  Throw(At(PickerAt(kitchen->oreoPicker)));
  ExpectZeroCoinsThrowFlagged();
  // The first throw has already counted, so both counters start again from zero; otherwise its 13
  // would be added to the expected 13 + 12 = 25.
  GameManager::coinsLost = 0;
  Global::discardDishesIntoDustbinInALevel = 0;
  ExpectTwoThrowsBothPaid([this] { touch.DownWorld(At(PickerAt(kitchen->oreoPicker))); },
                          [this] {
                            // The first copy must be let go before the second press, so that each
                            // throw has a press of its own.
                            touch.Up();
                            touch.DownWorld(At(PickerAt(kitchen->pretzelPicker)));
                          },
                          13 + 12);
  // The second press is still down at this point; lifting it ends the test with no finger on the
  // screen.
  touch.Up();
}

TEST_F(PopcornDustBinTest, APressOnTheBinWithNothingHeldChecksTheAchievementsEvenInALesson) {
  Lesson(InGameBoardingIDs::popcornServerToCustomer);
  const std::string check =
      "Achievements.CheckGPAchievement:" +
      kitchenkit::Args(static_cast<int>(contracts::GPAchievementID::discard10DishesIntoTheRecycleBinInOneLevel));
  // The press holds no copy, so the achievement is checked exactly once and no coins are lost.
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_EQ(calls.Count(check), 1);
  EXPECT_EQ(GameManager::coinsLost, 0);
}

}  // namespace
}  // namespace popcorntest
