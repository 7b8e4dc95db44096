// The breakfast kitchen's dust bin: what each thrown item costs, what its
// station does afterwards, the discard counters, the super-chef like, and
// the bin with nothing held or with something it does not take.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/events/SuperChef.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace breakfasttest {
namespace {

// The super-chef event's likes, as the bin spends them.
class RecordingSuperChef : public contracts::SuperChef {
 public:
  int mode = 0;
  // Adds up the counts passed in, so a value of 1 means one like in total, while animations counts
  // calls.
  int likesLost = 0;
  int animations = 0;
  int modeType() override { return mode; }
  void DecreaseLikeForFoodItemsThrown(int count) override { likesLost += count; }
  void EnableMinusLikesAnim() override { animations += 1; }
};

// The throw test switches on this twice: first to put the item in the hand with its station in the
// matching state, then to check what became of that station. A new value needs a branch in both
// switches and a row in the cases.
enum class Thrown { CookedEgg, BurntBacon, KeptSausage, Toast, Juice, Pancake, Pastry, Plate };

struct ThrowCase {
  const char* what;
  Thrown thrown;
  // Checked in two places, for example 10 as the text "-10" and as 10 coins lost. The second check
  // compares the total itself, which works because SetUp puts coinsLost back to 0.
  int price;
};

// Offers two ways to fill the hand: HoldInPlace moves the item itself, while HoldCopy leaves the
// source at its station and holds a second object. The tests then call HandleDustBin() directly,
// so no touch or drag takes part.
class BreakfastDustBinTest : public BreakfastKitchenTest {
 protected:
  void SetUp() override {
    BreakfastKitchenTest::SetUp();
    IngredientRow(K::kEgg).upgradeLevel = 1;  // an egg costs 10 at level 1
    Start();
    station = scene.Object("PancakeStation")->AddComponent<PotatoWedgesManager>();
    auto* plate = scene.Object("PancakePlate", {}, station->gameObject());
    // The plate's sprite starts switched off, so the pancake case can tell that the throw switched
    // it on again. The pancake hangs under this plate, and the test reaches the plate through the
    // pancake's parent.
    Drawn(plate, "pancakePlate")->set_enabled(false);
    pancake = kitchenkit::ProductItem(scene, "Appetizer", {5, -2.5f, 0}, K::kPancakeId, 4, 2, plate);
    // Zero earnings are the condition for the flag isDishDumpInDustbinWhileEarningZero, which the
    // throw cases expect to go up. coinsLost is static and would otherwise carry over from an
    // earlier test.
    LevelEarnings::OfThisRun().SetOutright(0);
    GameManager::coinsLost = 0;
  }

  // A pan item held itself, as the touch-down takes it: out of its place,
  // its home in itemPos.
  engine::GameObject* HoldInPlace(engine::GameObject* item, const std::string& name) {
    item->set_name(name);
    item->SetActive(true);
    // The home has to be noted before the item moves to the origin on the next line. Taken
    // afterwards, it would be the origin, and the check that the egg is back over its pan would
    // fail.
    kitchen->itemPos = item->transform()->position();
    item->transform()->set_position({0, 0, 0});
    // The enlarged size differs from the 1.0 kept in scaleX and scaleY, so a thrown item that is
    // back at 1.0 shows that its size was really restored.
    item->transform()->set_localScale({1.75f, 1.75f, 1});
    kitchen->selectedObject = item;
    kitchen->scaleX = 1.0f;
    kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    return item;
  }
  // A copy of `source` in the hand, named `name`, carrying the source's price.
  engine::GameObject* HoldCopy(engine::GameObject* source, const std::string& name) {
    // With a null source the copy gets no ProductDetails and nothing is selected behind it, so its
    // name is what tells the bin which side it is and at which level, as in "Toast_0(Clone)".
    engine::GameObject* copy = scene.Object(name);
    Drawn(copy, "copy");
    if (auto* record = source ? source->GetComponent<ProductDetails>() : nullptr) {
      auto* own = copy->AddComponent<ProductDetails>();
      own->ID = record->ID;
      own->price = record->price;
    }
    kitchen->selectedObject = copy;
    kitchen->itemSelected = source;
    kitchen->isItemSelected = source != nullptr;
    kitchen->canMatchWithCustomers = source != nullptr;
    kitchen->scaleX = 1.0f;
    kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    // The source's sprite goes dark while its copy is in the hand. The juice case relies on this
    // when it expects the cup's sprite to be enabled after the throw.
    if (auto* look = source ? source->GetComponent<engine::SpriteRenderer>() : nullptr) look->set_enabled(false);
    return copy;
  }

  PotatoWedgesManager* station = nullptr;
  engine::GameObject* pancake = nullptr;
};

class ThrowTest : public BreakfastDustBinTest, public kitchenkit::WithCase<ThrowCase> {};

KITCHEN_TEST_P(ThrowTest, AThrowCostsTheItemsPriceCountsADiscardAndFreesItsStation) {
  const ThrowCase& c = GetParam();
  // A known count of 4 lets the pastry case expect exactly 3 afterwards.
  Global::set_BreakfastDanishPastryCount(4);
  // Held as a Ref and not as a raw pointer, because the toast case asks after the step whether the
  // object still exists.
  engine::Ref<engine::GameObject> held;
  switch (c.thrown) {
    case Thrown::CookedEgg:
      PanDetails(1)->isEmpty = false;
      held = HoldInPlace(PanPiece(1), "Eggs");
      break;
    case Thrown::BurntBacon:
      PanDetails(4)->isEmpty = false;
      held = HoldInPlace(PanPiece(4), "Bacon_Burnt");
      break;
    case Thrown::KeptSausage: {
      engine::GameObject* kept = Storage(1)->transform()->GetChild(0)->gameObject();
      kept->GetComponent<IngredientDetails>()->ID = K::kSausageId;
      // A place that holds something has its collider off and an ingredient id in its child. Both
      // are set by hand here, so the throw has something to undo: the id goes back to -1 and the
      // collider comes on.
      Storage(1)->GetComponent<engine::BoxCollider>()->set_enabled(false);
      held = HoldInPlace(kept, "Sausage");
      break;
    }
    case Thrown::Toast:
      held = HoldCopy(nullptr, "Toast_0(Clone)");
      break;
    case Thrown::Juice:
      held = HoldCopy(Cup(0), "Main Beverage");
      break;
    case Thrown::Pancake:
      held = HoldCopy(pancake, "Appetizer");
      break;
    case Thrown::Pastry:
      Global::set_BreakfastDanishPastryUnlock(1);
      held = HoldCopy(PastryPiece(0), "SpecialItem2");
      break;
    case Thrown::Plate:
      DishOnPlate(0, 250, 12);
      Layer(0, "E")->SetActive(true);
      held = HoldCopy(PlateItem(0), "Item(Clone)");
      break;
  }
  // The discard counter is compared with its value before the throw. The call and sound records
  // are cleared after the item is set up, so what they hold afterwards comes from the throw
  // itself.
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  calls.Clear();
  sound.Clear();

  kitchen->HandleDustBin();
  Step();

  EXPECT_FALSE(kitchen->selectedObject) << "thrown away";
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  // doScale was false and scaleX was 1.0 when the item was taken, so these two values show that
  // the bin reset the hand's scaling state.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  EXPECT_EQ(GameManager::coinsLost, c.price);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore + 1);
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_TRUE(calls.Has("Achievements.CheckGPAchievement:29"));
  EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));

  switch (c.thrown) {
    case Thrown::CookedEgg:
      EXPECT_TRUE(PanDetails(1)->isEmpty) << "the pan is free";
      EXPECT_FLOAT_EQ(held->transform()->position().x, Pan(1)->transform()->position().x) << "back home";
      EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.0f) << "at its own size";
      break;
    case Thrown::BurntBacon:
      EXPECT_TRUE(PanDetails(4)->isEmpty);
      break;
    case Thrown::KeptSausage:
      EXPECT_FALSE(Shown(held.get()));
      EXPECT_EQ(held->name(), "Cooked Ingredients");
      EXPECT_EQ(held->GetComponent<IngredientDetails>()->ID, -1);
      EXPECT_TRUE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled()) << "the place takes the next one";
      break;
    case Thrown::Toast:
      // Either state counts as thrown away, since a destroyed object may still be waiting for its
      // removal when the step ends.
      EXPECT_TRUE(!held || held->pendingDestroy());
      break;
    case Thrown::Juice:
      EXPECT_TRUE(Shown(Cup(0)));
      EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
      EXPECT_FALSE(kitchen->canMatchWithCustomers);
      break;
    case Thrown::Pancake:
      EXPECT_FALSE(Shown(pancake)) << "used up";
      EXPECT_TRUE(pancake->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());
      break;
    case Thrown::Pastry:
      EXPECT_EQ(Global::BreakfastDanishPastryCount(), 3) << "one piece fewer on the tray";
      break;
    case Thrown::Plate:
      EXPECT_EQ(PlateRecord(0)->productID, -1);
      EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
      EXPECT_TRUE(Shown(PlateItem(0)));
      EXPECT_FALSE(Shown(Layer(0, "E")));
      break;
  }
}

// The prices come from different places: the egg's 10 from the level set in SetUp, the pancake's 4
// from its ProductItem record, and the plate's 12 from the value passed to DishOnPlate.
KITCHEN_CASES(Throws, ThrowTest,
              kitchenkit::Cases(ThrowCase{"CookedEggAtTheLevelBought", Thrown::CookedEgg, 10},
                                ThrowCase{"BurntBacon", Thrown::BurntBacon, 4},
                                ThrowCase{"SausageFromTheHotPlate", Thrown::KeptSausage, 5},
                                ThrowCase{"ToastCopy", Thrown::Toast, 3}, ThrowCase{"JuiceCopy", Thrown::Juice, 3},
                                ThrowCase{"PancakeCopy", Thrown::Pancake, 4},
                                ThrowCase{"PastryCopy", Thrown::Pastry, 9}, ThrowCase{"PlateCopy", Thrown::Plate, 12}),
              [](const testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.what); });

TEST_F(BreakfastDustBinTest, ASuperChefThrowCostsALikeAndTheIngredientsBoughtPrice) {
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<RecordingSuperChef>());
  // Lives until the end of the test, so the throw below happens inside a super-chef level.
  kitchenkit::SuperChefLevel superChef;
  PanDetails(0)->isEmpty = false;
  HoldInPlace(PanPiece(0), "Egg_Burnt");
  kitchen->HandleDustBin();
  EXPECT_EQ(chef->likesLost, 1);
  EXPECT_EQ(chef->animations, 1);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-10") << "the egg's price at level 1, not level 3";
}

TEST_F(BreakfastDustBinTest, ASuperChefThrowWithoutTheEventsHudSpendsNothingAndGoesOn) {
  kitchenkit::SuperChefLevel superChef;
  // No SuperChef is installed here, unlike in the test above, so the throw has to finish without
  // one.
  HoldCopy(nullptr, "Beans_3(Clone)");  // every station at level 3
  kitchen->HandleDustBin();
  EXPECT_FALSE(kitchen->selectedObject) << "thrown all the same";
}

TEST_F(BreakfastDustBinTest, TheLevelHavingEarnedCoinsLeavesTheZeroEarningsFlagDown) {
  // Replaces the 0 from SetUp. The tomatoes still cost their 2, so the price does not depend on
  // the earnings, while the flag does.
  LevelEarnings::OfThisRun().SetOutright(5);
  HoldCopy(nullptr, "Tomatoes_0(Clone)");
  kitchen->HandleDustBin();
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-2");
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
}

TEST_F(BreakfastDustBinTest, ASideOfAnotherLevelIsNotTakenAndStaysInTheHand) {
  // The digit in the name is the level. "Toast_0(Clone)" is taken and charged 3 in the throw
  // cases, while this one, differing in that digit alone, is refused.
  engine::GameObject* held = HoldCopy(nullptr, "Toast_2(Clone)");  // toast is at level 0
  kitchen->HandleDustBin();
  EXPECT_EQ(kitchen->selectedObject.get(), held);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_EQ(GameManager::coinsLost, 0);
}

TEST_F(BreakfastDustBinTest, ThePressOnTheBinWithNothingHeldOnlyChecksItsAchievements) {
  calls.Clear();
  sound.Clear();
  kitchen->HandleDustBin();
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "");
  EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // An empty-handed press leaves wrongDelivery up, whereas a completed throw leaves it down. The
  // achievement check runs in both cases, so it cannot serve as a sign that something was thrown.
  EXPECT_TRUE(kitchen->wrongDelivery);
}

}  // namespace
}  // namespace breakfasttest
