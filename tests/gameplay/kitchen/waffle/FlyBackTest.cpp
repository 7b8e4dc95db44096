// The waffle kitchen's flight home and its landing: a tap lands at once with
// the sound of its kind, a long flight takes its time and stops short of
// home, each station shows its piece again, and an item the player caught
// on its way lands by the waffle street's own rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"

namespace waffletest {
namespace {

using K = WaffleKitchenManager;

class WaffleFlyBackTest : public WaffleKitchenTest {
 protected:
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
};

// A tap sends the copy home over no distance: it lands in the frame of the
// release, its source shows again and it sounds as its kind is put down.
struct TapCase {
  const char* label;
  const char* touched;
  bool sounds;  // false: no put-down sound
  SoundState sound;
};
class WaffleTapLandingTest : public WaffleFlyBackTest, public kitchenkit::WithCase<TapCase> {};

KITCHEN_TEST_P(WaffleTapLandingTest, ATapLandsAtOnceWithTheSoundOfItsKind) {
  const TapCase& c = GetParam();
  Global::set_CupCakeCount(4);
  Play();
  DressTable({K::kWaffleId, K::kChocolateSyrupId});
  PlateSetOut(0);
  Dress(PlateDish(0), {K::kBananaId});
  PlateRecord(0)->spriteName = "59,";
  StackWaffles(1);
  engine::GameObject* touched = engine::GameObject::Find(c.touched);
  touch.DownWorld(At(touched));
  ASSERT_NE(Held(), nullptr);
  engine::GameObject* source = kitchen->itemSelected.get();
  sound.Clear();
  touch.Up();
  EXPECT_EQ(Held(), nullptr) << "landed in the frame of the release";
  EXPECT_EQ(sound.Heard(c.sound), c.sounds);
  if (source != nullptr) {
    EXPECT_TRUE(Shown(source));
    if (auto* sprite = source->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(sprite->enabled());
    }
  }
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Kinds, WaffleTapLandingTest,
              kitchenkit::Cases(TapCase{"shake", "VanilaMilkShake_0", true, SoundState::SFX_MILKSHAKE_RELEASE},
                                TapCase{"cupcake", "SpecialItem Parent", true, SoundState::SFX_SELECT_APPETIZER},
                                TapCase{"plate_dish", "Plate0", true, SoundState::SFX_PLATE_PUT_DOWN},
                                TapCase{"slab_dish", "WaffleSlab", true, SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE},
                                // Not dragged: an ingredient lands without a sound.
                                TapCase{"syrup", "MapleSyrup_0", false, SoundState::SFX_SYRUP_PICK},
                                TapCase{"waffle", "Waffle_0", false, SoundState::SFX_PICK1}),
              [](const testing::TestParamInfo<TapCase>& param) { return std::string(param.param.label); });

// A returned cupcake shows its tray's shadow again, counted as its taking counts.
TEST_F(WaffleFlyBackTest, AReturnedCupcakeShowsItsOwnShadowAgain) {
  Global::set_CupCakeCount(3);
  Play();
  touch.DownWorld(At(cupCakeTray));
  SpecialItem2* tray = SpecialItem2::instance();
  ASSERT_NE(tray, nullptr);
  EXPECT_FALSE(Shown(tray->shadowObj[1])) << "piece 1 taken";
  sound.Clear();
  touch.Up();
  EXPECT_TRUE(Shown(tray->shadowObj[1]));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
  EXPECT_TRUE(Shown(cupCakeTray->transform()->GetChild(1)->gameObject()));
}

// The hot chocolate is carried as "Main Beverage", tilted, in its carried
// look, its glass and shadow hidden meanwhile; given back, the glass and the
// shadow show again with the sounds of a glass put back.
TEST_F(WaffleFlyBackTest, TheHotChocolateIsCarriedTiltedAndItsGlassShowsAgainWhenGivenBack) {
  Play();
  Machine(0)->SetActive(true);
  engine::GameObject* shadow = Machine(0)->transform()->Find("Shadow")->gameObject();
  shadow->SetActive(true);
  sound.Clear();
  touch.DownWorld(At(Cup(0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Main Beverage");
  EXPECT_NEAR(Held()->transform()->localEulerAngles().z, 350.0f, 0.01f) << "tilted by -10 degrees";
  EXPECT_EQ(SpriteNameOf(Held()), "carriedHotChocolate_0");
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(Shown(shadow));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
  sound.Clear();
  touch.Up();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Shown(shadow));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  EXPECT_GE(sound.Count(SoundState::SFX_GLASS_RETURN), 1);
}

// A dragged ingredient that flies home gets its station back before it
// lands: a syrup's ladle, the slab's layers; a waffle shows on the stack again.
struct ReturnCase {
  const char* label;
  const char* picker;
  engine::Vector3 dropAt;
  SoundState sound;
};
class WaffleReturnTest : public WaffleFlyBackTest, public kitchenkit::WithCase<ReturnCase> {};

KITCHEN_TEST_P(WaffleReturnTest, ADraggedItemFliesHomeAndItsStationShowsItAgain) {
  const ReturnCase& c = GetParam();
  Play();
  DressTable({K::kWaffleId});  // no syrup: the dressed dish is refused by a plate
  PlateSetOut(1);
  StackWaffles(2);
  sound.Clear();
  DragDrop(At(engine::GameObject::Find(c.picker)), c.dropAt);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_TRUE(Shown(engine::GameObject::Find("ChocolateSyrup_Ladle_0")));
  EXPECT_TRUE(Shown(LayerOf(Table(), "W"))) << "the slab shows its dish";
  EXPECT_TRUE(Slot(1)->GetComponent<engine::SpriteRenderer>()->enabled()) << "the stack shows its waffle";
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
}

KITCHEN_CASES(
    Kinds, WaffleReturnTest,
    kitchenkit::Cases(ReturnCase{"syrup_on_a_plate", "ChocolateSyrup_0", {-3.2f, -3.5f, 0}, SoundState::SFX_SYRUP_PICK},
                      ReturnCase{"waffle_on_a_plate", "Waffle_1", {-3.2f, -3.5f, 0}, SoundState::SFX_PICK1},
                      ReturnCase{"dish_without_syrup",
                                 "WaffleSlab",
                                 {-3.2f, -3.5f, 0},
                                 SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE}),
    [](const testing::TestParamInfo<ReturnCase>& param) { return std::string(param.param.label); });

// Released 10.5 units from home, the copy flies at 25 units a second: about
// 0.4 s, arriving at most 0.5 short of home, at depth 0.
TEST_F(WaffleFlyBackTest, ALongFlightTakesItsTimeAndStopsShortOfHome) {
  Play();
  engine::GameObject* bottle = engine::GameObject::Find("MapleSyrup_0");
  const engine::Vector3 home = At(bottle);
  touch.DownWorld(home);
  touch.DragToWorld(home + engine::Vector3{5, 0, 0});
  touch.DragToWorld(home + engine::Vector3{10.5f, 0, 0});
  touch.Up();
  ASSERT_NE(Held(), nullptr);
  engine::Vector3 last = At(Held());
  float flown = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (Held() == nullptr) return true;
    last = At(Held());
    flown += engine::Time::deltaTime();
    return false;
  }));
  EXPECT_NEAR(flown, 0.4f, 0.05f);
  EXPECT_LE(std::abs(last.x - home.x), 0.5f);
  EXPECT_FLOAT_EQ(last.z, 0);
}

// An item caught on its way home and let go over a plate or the slab lands
// there by the waffle street's own rules: a plate takes no syrup and no bare
// waffle, the slab takes a syrup over its waffle; what was taken is used up.
struct CaughtCase {
  const char* label;
  const char* picker;
  const char* over;  // "Plate0" or "WaffleSlab"
  std::vector<int> before;
  std::vector<int> after;
};
class WaffleCaughtLandingTest : public WaffleFlyBackTest, public kitchenkit::WithCase<CaughtCase> {};

KITCHEN_TEST_P(WaffleCaughtLandingTest, ACaughtItemLandsByTheWaffleStreetsRules) {
  const CaughtCase& c = GetParam();
  Play();
  PlateSetOut(0);
  StackWaffles(2);
  const bool onSlab = std::string(c.over) == "WaffleSlab";
  engine::GameObject* target = onSlab ? Table() : PlateDish(0);
  Dress(target, c.before);
  touch.DownWorld(At(engine::GameObject::Find(c.picker)));
  touch.DragToWorld({-6.0f, -1.0f, 0});
  touch.DragToWorld(At(engine::GameObject::Find(c.over)) + engine::Vector3{0.2f, 0.1f, 0});
  // Its flight home, started by an earlier release, arrives while the
  // finger that caught it still drags it there.
  kitchen->OnMouseUpCustom1();
  std::vector<int> listed = target->GetComponent<ProductManager>()->ingredientIDs;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, c.after);
  EXPECT_EQ(Held(), nullptr) << "used up, or let go of and its station shown again";
  touch.Up();
  EXPECT_TRUE(Shown(Slot(1))) << "a waffle the plate refused is still the stack's";
}

KITCHEN_CASES(Rules, WaffleCaughtLandingTest,
              kitchenkit::Cases(CaughtCase{"syrup_over_a_plate", "ChocolateSyrup_0", "Plate0", {}, {}},
                                CaughtCase{"bare_waffle_over_a_plate", "Waffle_1", "Plate0", {}, {}},
                                CaughtCase{"fruit_over_a_plate", "Banana_0", "Plate0", {}, {59}},
                                CaughtCase{"syrup_over_the_slab", "ChocolateSyrup_0", "WaffleSlab", {57}, {57, 58}}),
              [](const testing::TestParamInfo<CaughtCase>& param) { return std::string(param.param.label); });

// A syrup that a caught landing put on the slab is used up there and its
// ladle is back on the bottle; it does not stay in the hand over the slab.
TEST_F(WaffleFlyBackTest, ACaughtSyrupTakenByTheSlabIsUsedUp) {
  Play();
  DressTable({K::kWaffleId});
  touch.DownWorld(At(engine::GameObject::Find("ChocolateSyrup_0")));
  touch.DragToWorld(At(Table()) + engine::Vector3{0.2f, 0.1f, 0});
  kitchen->OnMouseUpCustom1();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Shown(engine::GameObject::Find("ChocolateSyrup_Ladle_0")));
  EXPECT_TRUE(Shown(LayerOf(Table(), "Chs")));
  touch.Up();
}

}  // namespace
}  // namespace waffletest
