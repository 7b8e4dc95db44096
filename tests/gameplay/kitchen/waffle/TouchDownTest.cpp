// The waffle kitchen's touch down through the router: what each station
// gives into the hand, what acts at once (a plate set out, ice cream on the
// slab, the maker started), the level a station's name must carry, and the
// lesson steps each touch is allowed at and moves on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"

namespace waffletest {
namespace {

using LessonStep = InGameBoardingIDs;
using K = WaffleKitchenManager;

class WaffleTouchDownTest : public WaffleKitchenTest {
 protected:
  // A press on `name` without letting go.
  void Press(const std::string& name) { touch.Down(name); }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
};

// Each picker gives a copy of its own level's piece into the hand; only a
// milkshake is offered to customers, with the glass on the counter as its
// source; a syrup's ladle hides while the bottle is carried.
struct PickerCase {
  const char* picker;
  SoundState sound;
  bool servable;
  const char* ladle;  // hidden while carried; null for none
};
class WafflePickerTest : public WaffleTouchDownTest, public kitchenkit::WithCase<PickerCase> {};

KITCHEN_TEST_P(WafflePickerTest, EachPickerGivesItsCopyAndOnlyAShakeIsServable) {
  const PickerCase& c = GetParam();
  Play();
  sound.Clear();
  Press(c.picker);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), std::string(c.picker) + "(Clone)");
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(kitchen->isItemSelected, c.servable);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.servable);
  if (c.servable) {
    EXPECT_EQ(kitchen->itemSelected.get(), engine::GameObject::Find(c.picker));
    EXPECT_TRUE(Shown(engine::GameObject::Find(c.picker))) << "the glass stays in view";
  }
  if (c.ladle != nullptr) {
    EXPECT_FALSE(Shown(engine::GameObject::Find(c.ladle)));
  }
  EXPECT_EQ(Held()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
}

KITCHEN_CASES(
    Pickers, WafflePickerTest,
    kitchenkit::Cases(PickerCase{"ChocolateSyrup_0", SoundState::SFX_SYRUP_PICK, false, "ChocolateSyrup_Ladle_0"},
                      PickerCase{"StrawberrySyrup_0", SoundState::SFX_SYRUP_PICK, false, "StrawberrySyrup_Ladle_0"},
                      PickerCase{"MapleSyrup_0", SoundState::SFX_SYRUP_PICK, false, "MapleSyrup_Ladle_0"},
                      PickerCase{"BlueberrySyrup_0", SoundState::SFX_SYRUP_PICK, false, "BlueberrySyrup_Ladle_0"},
                      PickerCase{"StrawBerry_0", SoundState::SFX_TOPPING_PICK, false, nullptr},
                      PickerCase{"Banana_0", SoundState::SFX_TOPPING_PICK, false, nullptr},
                      PickerCase{"Blackberry_0", SoundState::SFX_TOPPING_PICK, false, nullptr},
                      PickerCase{"VanilaMilkShake_0", SoundState::SFX_MILKSHAKE_PICK, true, nullptr},
                      PickerCase{"ChocolateMilkShake_0", SoundState::SFX_MILKSHAKE_PICK, true, nullptr}));

// A station named for another level than its entry's is a touch on nothing;
// in super-chef levels every entry plays at level 3.
struct LevelCase {
  const char* picker;
  int ingredientEntry;  // -1: a shake, product entry `productEntry`
  int productEntry;
  bool superChef;
};
class WaffleLevelNameTest : public WaffleTouchDownTest, public kitchenkit::WithCase<LevelCase> {};

KITCHEN_TEST_P(WaffleLevelNameTest, APickerOfAnotherLevelGivesNothing) {
  const LevelCase& c = GetParam();
  if (c.superChef) {
    Global::isSuperChefGameMode = true;
  } else if (c.ingredientEntry >= 0) {
    IngredientRow(c.ingredientEntry).upgradeLevel = 2;
  } else {
    ProductRow(c.productEntry).upgradeLevel = 2;
  }
  Play();
  Press(c.picker);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(TableRecord()->ingredientIDs.empty()) << "no scoop either";
}

KITCHEN_CASES(Levels, WaffleLevelNameTest,
              kitchenkit::Cases(LevelCase{"MapleSyrup_0", K::kMapleSyrup, -1, false},
                                LevelCase{"Banana_0", K::kBanana, -1, false},
                                LevelCase{"IceCream_0", K::kIceCream, -1, false},
                                LevelCase{"VanilaMilkShake_0", -1, K::kVanillaShakeEntry, false},
                                LevelCase{"MapleSyrup_0", K::kMapleSyrup, -1, true},
                                LevelCase{"IceCream_0", K::kIceCream, -1, true},
                                LevelCase{"VanilaMilkShake_0", -1, K::kVanillaShakeEntry, true}));

// During a lesson a row acts only at its own steps; a touch that did what the
// step asked moves the lesson on.
struct GateCase {
  const char* label;
  InGameBoardingIDs playing;
  const char* touched;
  bool takes;
  InGameBoardingIDs shown;  // defaultID: none
};
class WaffleLessonGateTest : public WaffleTouchDownTest, public kitchenkit::WithCase<GateCase> {};

KITCHEN_TEST_P(WaffleLessonGateTest, DuringALessonARowActsOnlyAtItsStepsAndMovesItOn) {
  const GateCase& c = GetParam();
  Play();
  StackWaffles(2);
  LessonAt(c.playing);
  Press(c.touched);
  EXPECT_EQ(Held() != nullptr, c.takes);
  if (c.shown == LessonStep::defaultID) {
    EXPECT_TRUE(onBoarding->displayed.empty());
  } else {
    EXPECT_TRUE(onBoarding->WasHidden(c.playing));
    EXPECT_EQ(onBoarding->displayed, std::vector<LessonStep>{c.shown});
  }
}

KITCHEN_CASES(
    Gates, WaffleLessonGateTest,
    kitchenkit::Cases(
        GateCase{"chocolate at its step", LessonStep::DragChocolateSyrup, "ChocolateSyrup_0", true,
                 LessonStep::DragChocolateSyrupOnWaffle},
        GateCase{"chocolate elsewhere", LessonStep::DragWaffleToTable, "ChocolateSyrup_0", false,
                 LessonStep::defaultID},
        GateCase{"blueberry at its step", LessonStep::DragBlueberrySyrup, "BlueberrySyrup_0", true,
                 LessonStep::DragBlueberrySyrupOnTable},
        GateCase{"maple never", LessonStep::DragChocolateSyrup, "MapleSyrup_0", false, LessonStep::defaultID},
        GateCase{"topping never", LessonStep::DragChocolateSyrup, "Banana_0", false, LessonStep::defaultID},
        GateCase{"shake never", LessonStep::DragChocolateSyrup, "VanilaMilkShake_0", false, LessonStep::defaultID},
        GateCase{"waffle at its step", LessonStep::DragWaffleToTable, "Waffle_1", true, LessonStep::PlaceWaffleOnTable},
        GateCase{"waffle at level 15", LessonStep::DragWaffleOnTable_Level15, "Waffle_1", true,
                 LessonStep::PlaceWaffleToTable_Level15},
        GateCase{"waffle elsewhere", LessonStep::DragChocolateSyrup, "Waffle_1", false, LessonStep::defaultID}),
    [](const testing::TestParamInfo<GateCase>& param) {
      std::string name = param.param.label;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// The maker is asked to start only with no lesson or at its own steps; the
// permission raised for it is used up by the start.
struct MakerCase {
  bool playing;
  InGameBoardingIDs step;
  bool starts;
};
class WaffleMakerTapTest : public WaffleTouchDownTest, public kitchenkit::WithCase<MakerCase> {};

KITCHEN_TEST_P(WaffleMakerTapTest, TheMakerStartsOnlyWithNoLessonOrAtItsOwnSteps) {
  const MakerCase& c = GetParam();
  Play();
  if (c.playing) LessonAt(c.step);
  Press("WaffleMaker");
  EXPECT_EQ(!maker->canStartWaffle, c.starts) << "a batch is cooking";
  EXPECT_FALSE(K::startWafflemaker) << "the maker used the permission, or it was never raised";
}

KITCHEN_CASES(Maker, WaffleMakerTapTest,
              kitchenkit::Cases(MakerCase{false, LessonStep::defaultID, true},
                                MakerCase{true, LessonStep::TapOnWaffleMaker, true},
                                MakerCase{true, LessonStep::PrepareSomeWaffle_Level15, true},
                                MakerCase{true, LessonStep::DragWaffleToTable, false}));

// A waffle taken off the maker's stack is never offered to a customer: it is
// dressed on the slab first. Its slot draws nothing while it is carried.
TEST_F(WaffleTouchDownTest, AWaffleOffTheStackIsCarriedButNotServable) {
  Play();
  StackWaffles(2);
  Press("Waffle_1");
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), Slot(1));
  EXPECT_FALSE(Slot(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_NEAR(Held()->transform()->localEulerAngles().z, 0.47f, 0.01f);
  EXPECT_NEAR(At(Held()).x, At(Slot(1)).x, 0.05f) << "at the finger";
}

// The plate stock sets out a plate on the first free usable place, priced at
// the plate's bought level; the places follow the level played.
struct StockCase {
  const char* label;
  bool superChef;
  std::vector<int> taken;
  int expected;  // -1: none
};
class WafflePlateStockTest : public WaffleTouchDownTest, public kitchenkit::WithCase<StockCase> {};

KITCHEN_TEST_P(WafflePlateStockTest, ThePlateStockSetsOutAPlateOnTheFirstFreeUsablePlace) {
  const StockCase& c = GetParam();
  Global::isSuperChefGameMode = c.superChef;
  Play();
  // Super-chef levels play the stock named for level 3.
  if (c.superChef) engine::GameObject::Find("PlateChunk_0")->set_name("PlateChunk_3");
  for (int i : c.taken) PlateSetOut(i);
  if (c.expected >= 0) PlateDish(c.expected)->transform()->set_localPosition({0.1f, 0.1f, 0});
  sound.Clear();
  Press(c.superChef ? "PlateChunk_3" : "PlateChunk_0");
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN), c.expected >= 0);
  for (int i = 0; i < kPlaces; ++i) {
    const bool setOut = i == c.expected;
    const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), i) != c.taken.end();
    EXPECT_EQ(!Place(i)->GetComponent<PlateDetails>()->isEmpty, setOut || wasTaken) << "place " << i;
    if (!setOut) continue;
    EXPECT_TRUE(PlateRecord(i)->canPutIngredients);
    EXPECT_EQ(PlateRecord(i)->productPrice, 5) << "the plate look's capacity at its bought level";
    EXPECT_EQ(SpriteNameOf(PlateDish(i)), "plateStock");
    EXPECT_FLOAT_EQ(PlateDish(i)->transform()->localPosition().x, 0) << "back on its place";
  }
}

KITCHEN_CASES(Stock, WafflePlateStockTest,
              kitchenkit::Cases(StockCase{"first free", false, {}, 0}, StockCase{"next free", false, {0}, 1},
                                StockCase{"both usable places taken", false, {0, 1}, -1},
                                StockCase{"super-chef: four places", true, {0, 1, 2}, 3}));

TEST_F(WaffleTouchDownTest, ThePlateStockMovesTheLessonOnAlsoWithEveryPlaceTaken) {
  Play();
  PlateSetOut(0);
  PlateSetOut(1);
  LessonAt(LessonStep::TapOnWafflePlate);
  sound.Clear();
  Press("PlateChunk_0");
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  EXPECT_EQ(onBoarding->displayed, std::vector<LessonStep>{LessonStep::DragWaffleToPlate});
}

// A tap on the tub scoops ice cream straight onto the slab; nothing is
// taken. At the level-15 step the next step follows 0.7 s later.
TEST_F(WaffleTouchDownTest, TheIceCreamTubScoopsOntoTheSlabAndTheNextStepWaits) {
  Play();
  LessonAt(LessonStep::TapOnIceCream_Level15);
  Press("IceCream_0");
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(TableRecord()->ingredientIDs, std::vector<int>{K::kIceCreamId});
  EXPECT_TRUE(Shown(LayerOf(Table(), "I")));
  EXPECT_TRUE(onBoarding->WasHidden(LessonStep::TapOnIceCream_Level15));
  EXPECT_TRUE(onBoarding->displayed.empty()) << "not at once";
  touch.Up();
  RunGameSeconds(0.8f);
  EXPECT_EQ(onBoarding->displayed, std::vector<LessonStep>{LessonStep::PrepareSomeWaffle_Level15});
}

// The ice cream scooped over a syrup runs the syrup over it; on the slab the
// syrup's own picture shows only over a waffle.
class WaffleSyrupRunTest : public WaffleTouchDownTest, public kitchenkit::WithCase<bool> {};

KITCHEN_TEST_P(WaffleSyrupRunTest, IceCreamOverASyrupShowsTheSyrupsRunOverIt) {
  const bool waffle = GetParam();
  Play();
  DressTable(waffle ? std::vector<int>{K::kWaffleId, K::kChocolateSyrupId} : std::vector<int>{K::kChocolateSyrupId});
  Press("IceCream_0");
  engine::GameObject* syrup = LayerOf(Table(), "Chs");
  EXPECT_TRUE(Shown(syrup->transform()->GetChild(0)->gameObject()));
  EXPECT_EQ(syrup->GetComponent<engine::SpriteRenderer>()->enabled(), waffle);
}

KITCHEN_CASES(WithAndWithoutWaffle, WaffleSyrupRunTest, kitchenkit::Cases(false, true));

// The dressed dish lifts off the slab as a whole, carried at 0.9; an empty
// slab or dome plate gives nothing.
TEST_F(WaffleTouchDownTest, TheSlabDishLiftsAsAWholeAndAnEmptyOneGivesNothing) {
  Play();
  Press("WaffleSlab");
  EXPECT_EQ(Held(), nullptr) << "an empty slab";
  touch.Up();
  Press("Storage1");
  EXPECT_EQ(Held(), nullptr) << "an empty dome plate";
  touch.Up();
  RunGameSeconds(0.1f);

  DressTable({K::kWaffleId, K::kMapleSyrupId});
  sound.Clear();
  Press("WaffleSlab");
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Slab(Clone)");
  EXPECT_FLOAT_EQ(Held()->transform()->localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.9f);
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK_WAFFLE_ICECREAM));
  EXPECT_FALSE(Shown(LayerOf(Table(), "W")));
  EXPECT_FALSE(Shown(LayerOf(Table(), "Ms")));
  EXPECT_EQ(LayerOf(Held(), "W")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 19);
  EXPECT_EQ(LayerOf(Held(), "Ms")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 20);
}

// A plate's dish is lifted as a copy; the dish hides, drawn a little aside.
TEST_F(WaffleTouchDownTest, APlatesDishLiftsAsACopyAndTheDishHidesAside) {
  Play();
  PlateSetOut(0);
  Dress(PlateDish(0), {K::kWaffleId, K::kChocolateSyrupId, K::kBananaId});
  PlateRecord(0)->spriteName = "57,58,59,";
  const engine::Vector3 home = At(PlateDish(0));
  Press("Plate0");
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), PlateDish(0));
  EXPECT_FALSE(Shown(PlateDish(0)));
  EXPECT_NEAR(At(PlateDish(0)).x, home.x + 0.1f, 1e-4f);
  EXPECT_NEAR(At(PlateDish(0)).y, home.y + 0.1f, 1e-4f);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(LayerOf(Held(), "B")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 23);
  EXPECT_EQ(LayerOf(Held(), "Chs")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 20);
}

// Cupcakes go from the front of the tray as the stock goes down.
struct CupCakeCase {
  int left;
  int piece;  // -1: none
};
class WaffleCupCakeTest : public WaffleTouchDownTest, public kitchenkit::WithCase<CupCakeCase> {};

KITCHEN_TEST_P(WaffleCupCakeTest, ACupcakeIsTakenFromTheFrontOfTheTray) {
  const CupCakeCase& c = GetParam();
  Global::set_CupCakeCount(c.left);
  ProductRow(K::kCupCakeEntry).upgradeLevel = 2;
  Play();
  Press("SpecialItem Parent");
  if (c.piece < 0) {
    EXPECT_EQ(Held(), nullptr);
    return;
  }
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "SpecialItem2");
  EXPECT_EQ(kitchen->itemSelected.get(), cupCakeTray->transform()->GetChild(c.piece)->gameObject());
  EXPECT_FLOAT_EQ(Held()->transform()->localScale().x, 0.8f);
  EXPECT_EQ(SpriteNameOf(Held()), "carriedCupCake_2");
}

KITCHEN_CASES(Stock, WaffleCupCakeTest,
              kitchenkit::Cases(CupCakeCase{3, 1}, CupCakeCase{4, 0}, CupCakeCase{9, 0}, CupCakeCase{0, -1}));

// "Waffle" answers the finger even with something in the hand; the held
// item is then only drawn again.
TEST_F(WaffleTouchDownTest, ATouchWithSomethingHeldOnlyRedrawsItAndWaffleStillSounds) {
  Play();
  scene.Touchable("Waffle", {-6.0f, -1.5f, 0}, nullptr, kitchen, {0.8f, 0.8f, 1.0f});
  // A bottle still in the hand from an earlier touch.
  engine::GameObject* held = scene.Object("MapleSyrup_0(Clone)", {-6.0f, 3.0f, 0});
  Drawn(held)->set_sortingOrder(19);
  kitchen->selectedObject = held;
  sound.Clear();
  Press("Waffle");
  EXPECT_EQ(Held(), held);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
  EXPECT_EQ(sound.Count(SoundState::SFX_SYRUP_PICK), 0) << "no second bottle";
  EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, 3.0f) << "it flies home from where it is now";
}

}  // namespace
}  // namespace waffletest
