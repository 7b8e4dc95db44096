// The taco kitchen's landing after the flight home: each kind of held item
// puts its source back as it stood and makes its put-down sound; an item
// caught during its flight is decided once more where it lands (a plate, a
// customer, the dust bin, a popup's backdrop); and a flight whose item or
// kitchen is gone on the way ends quietly.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/taco/TacoTouchFixture.h"

namespace tacotest {
namespace {

using K = TacoKitchenManager;

// Lets go of held taco-kitchen items and follows what happens to them, checking the source
// station, the hold flags and the landing sound. The table test taps each kind of item on the spot
// and waits for its flight to end. The caught tests skip the flight: they move the held object
// over a target and call the kitchen's release handler directly, so the decision at the landing
// place is tested by itself. The last two tests destroy the item or the kitchen in mid-flight and
// let time run on.
class TacoFlyBackTest : public TacoTouchTest {
 public:
  engine::GameObject* FlanPieceAt(int i) const { return FlanPiece(i); }
  engine::GameObject* FlanShadow(int i) const { return flan->shadowObj.at(static_cast<size_t>(i)).get(); }
  int Sounds(SoundState s) const { return sound.Count(s); }
};

// --- Landing by kind --------------------------------------------------------------------------

struct LandingCase {
  const char* what;
  std::function<engine::GameObject*(TacoFlyBackTest&)> source;  // pressed and let go on the spot
  SoundState sound;                                             // the landing's sound
  // Zero is a check too: a tapped rice portion, chips or taco must land without the named sound.
  int sounds;                                                   // how often it plays
  std::function<void(TacoFlyBackTest&, engine::GameObject* source)> expectHome;
};

class LandingTest : public TacoFlyBackTest, public kitchenkit::WithCase<LandingCase> {};

KITCHEN_TEST_P(LandingTest, ATappedItemFliesHomeAndItsSourceStandsAsBefore) {
  const LandingCase& c = GetParam();
  Open();
  engine::GameObject* source = c.source(*this);
  const engine::Vector3 at = At(source);
  touch.DownWorld(at);
  // Drops the pick-up sound, so what is counted later belongs to the release and the landing.
  sound.Clear();
  // Read while the finger is still down, before the release can change it; false confirms that the
  // item was pressed but not dragged.
  const bool dragged = kitchen->shouldPlaySFX;
  touch.Up();
  EXPECT_FALSE(dragged);
  // The source is put back at the end of the flight, so the checks have to wait for the empty
  // hand.
  ASSERT_TRUE(RunUntilHandEmpty()) << c.what;
  EXPECT_EQ(sound.Count(c.sound), c.sounds) << c.what;
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->moved);
  EXPECT_TRUE(kitchen->wrongDelivery);
  c.expectHome(*this, source);
}

// After a mere tap the dish, empanada and flan still make their sound once, while rice, chips and
// both tacos do not make the one named in their row.
KITCHEN_CASES(
    Kinds, LandingTest,
    kitchenkit::Cases(
        LandingCase{"Dish",
                    [](TacoFlyBackTest& f) {
                      f.DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId});
                      return f.Place(0);
                    },
                    SoundState::SFX_SOUP_RETURN, 1,
                    [](TacoFlyBackTest& f, engine::GameObject* place) {
                      EXPECT_TRUE(f.PlateItem(0)->activeSelf());
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(place));
                      EXPECT_EQ(f.PlateRecord(0)->productID, 705);
                    }},
        LandingCase{"Empanada", [](TacoFlyBackTest& f) { return f.Empanada(); }, SoundState::SFX_SELECT_APPETIZER, 1,
                    [](TacoFlyBackTest& f, engine::GameObject* plate) {
                      // The empanada's plate and its first child are drawn separately, so both
                      // renderers have to be back on. This landing also makes a second sound.
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(plate));
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(plate->transform()->GetChild(0)->gameObject()));
                      EXPECT_EQ(f.Sounds(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);
                    }},
        LandingCase{"Rice", [](TacoFlyBackTest& f) { return f.RicePicker(); }, SoundState::SFX_SELECT_APPETIZER, 0,
                    [](TacoFlyBackTest&, engine::GameObject* picker) {
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(picker));
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(engine::ParentOf(picker)));
                    }},
        LandingCase{"Chips", [](TacoFlyBackTest& f) { return f.ChipsOn(0, K::kSalsaId, K::kChipsSalsaId); },
                    SoundState::SFX_MAIN_BEVERAGE_DELIVERY, 0,
                    [](TacoFlyBackTest&, engine::GameObject* chips) {
                      EXPECT_TRUE(chips->activeSelf());
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(chips));
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(chips->transform()->Find("Salsa")->gameObject()));
                    }},
        LandingCase{"Flan", [](TacoFlyBackTest& f) { return f.FlanTray(2); }, SoundState::SFX_SELECT_APPETIZER, 1,
                    [](TacoFlyBackTest& f, engine::GameObject*) {
                      // Three pieces, two left: piece 1 went and is back, with
                      // its own slot's shadow.
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(f.FlanPieceAt(1)));
                      EXPECT_TRUE(f.FlanShadow(1)->activeSelf());
                      // The stock still reads 2, since a piece that comes home has not been used
                      // up.
                      EXPECT_EQ(Global::TacoFlanCount(), 2);
                    }},
        LandingCase{"CookedTaco", [](TacoFlyBackTest& f) { return f.CookedTaco(TacoTouchTest::kHardShell); },
                    SoundState::SFX_SELECT_APPETIZER, 0,
                    [](TacoFlyBackTest& f, engine::GameObject* taco) {
                      EXPECT_TRUE(TacoTouchTest::SpriteOn(taco));
                      EXPECT_FALSE(f.MakerOf(TacoTouchTest::kHardShell)->isInHand);
                      // The maker has its taco back and still counts as cooked, not as empty,
                      // which is what a throw into the bin leaves.
                      EXPECT_EQ(f.MakerOf(TacoTouchTest::kHardShell)->cookerState, TacoCooking::e_cookerState::cooked);
                      EXPECT_EQ(f.Kitchen().itemSelected.get(), nullptr);
                    }},
        LandingCase{"BurntBowlTaco",
                    [](TacoFlyBackTest& f) {
                      f.Kitchen().ingredient_TacoBurnedInBowlTaco_SpriteDetails.sprite = TacoTouchTest::Sprite("burnt");
                      return f.BurntTaco(TacoTouchTest::kBowl);
                    },
                    SoundState::SFX_SELECT_APPETIZER, 0,
                    [](TacoFlyBackTest& f, engine::GameObject* taco) {
                      ASSERT_TRUE(engine::IsAlive(taco));
                      EXPECT_EQ(TacoTouchTest::SortOrder(taco), 9);
                      EXPECT_EQ(TacoTouchTest::SpriteNameOf(taco), "burnt");
                      EXPECT_FALSE(f.MakerOf(TacoTouchTest::kBowl)->isInHand);
                      EXPECT_FLOAT_EQ(TacoTouchTest::At(taco).x,
                                      TacoTouchTest::At(f.MakerOf(TacoTouchTest::kBowl)->gameObject()).x);
                    }}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TacoFlyBackTest, ADraggedToppingLandsWithItsPickSound) {
  Open();
  // Let go where nothing takes it, so the topping flies home. Unlike the tapped rice, an item that
  // was dragged does sound on landing.
  DragDrop(At(kitchen->ingredient_Guacamole_Picker.get()), kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER), 1);
  EXPECT_FALSE(ProductManager::added);
}

// --- Caught on the way home -------------------------------------------------------------------

class CaughtTest : public TacoFlyBackTest {
 protected:
  // The held item, caught during its flight, let go over `at`.
  void LandOver(engine::Vector3 at) {
    engine::GameObject* held = Held();
    // A failed ASSERT leaves just this helper, not the test that called it, so the caller goes on
    // with its own checks.
    ASSERT_NE(held, nullptr);
    held->transform()->set_position({at.x, at.y, 0});
    // Marks the item as moved, since no finger movement was simulated; the release handler is then
    // called by hand.
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
  }
};

TEST_F(CaughtTest, AToppingCaughtOverAPlateGoesOnItsDish) {
  Open();
  // The plate already holds a hard shell, so the guacamole has a dish to join.
  SetOut(0, {K::kHardShellTacoId});
  touch.DownWorld(At(kitchen->ingredient_Guacamole_Picker.get()));
  LandOver(At(Place(0)));
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kGuacamoleId));
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(CaughtTest, ADishCaughtOverAPlateGoesHomeAndOverItsCustomerIsServed) {
  Open();
  DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId});
  // An empty plate is the target: a finished dish is not put onto it but goes back to plate 0.
  SetOut(1);
  touch.DownWorld(At(Place(0)));
  LandOver(At(Place(1)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the dish is back on its own plate";
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  // LandOver does not lift the simulated finger, so it is lifted here before the next press.
  touch.Up();

  // The guest orders 705, the id of the dish just sent home, so the same plate serves for the
  // second half.
  kitchenkit::Guest g = Seat(0, {705});
  touch.DownWorld(At(Place(0)));
  LandOver(At(g.figure));
  EXPECT_GT(g.live->billAmount, 0);
}

TEST_F(CaughtTest, AnItemCaughtOverTheBinIsThrownAndOverABackdropStaysInTheHand) {
  Open();
  touch.DownWorld(At(kitchen->ingredient_Salsa_Picker.get()));
  LandOver(At(kitchen->dustbin.get()));
  EXPECT_EQ(GameManager::coinsLost, 13);
  EXPECT_EQ(Held(), nullptr);
  touch.Up();

  // A release over this backdrop settles nothing: the item is neither thrown nor sent home but
  // stays held.
  engine::GameObject* overlay = scene.Touchable("BG Overlay", {0, -1.4f, 0}, nullptr, kitchen);
  touch.DownWorld(At(kitchen->ingredient_Salsa_Picker.get()));
  LandOver(At(overlay));
  EXPECT_NE(Held(), nullptr);
}

// --- Flights that end without landing ---------------------------------------------------------

TEST_F(TacoFlyBackTest, AFlightWhoseItemIsGoneOnTheWayEndsQuietly) {
  Open();
  DragDrop(At(kitchen->ingredient_Guacamole_Picker.get()), kNowhere);
  // The item is still held after the drop, because the hand is emptied at the landing and not at
  // the release.
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  engine::Destroy(held);
  // Sixty steps let the flight run on after its item is gone, so a landing that still took place
  // would be heard.
  Step(60);
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER), 0) << "no landing";

  // The next hold works as ever.
  touch.DownWorld(At(kitchen->ingredient_Salsa_Picker.get()));
  EXPECT_NE(Held(), nullptr);
  touch.Up();
}

TEST_F(TacoFlyBackTest, AFlightWhoseKitchenIsGoneOnTheWayEndsQuietly) {
  Open();
  DragDrop(At(kitchen->ingredient_Guacamole_Picker.get()), kNowhere);
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(kitchen->gameObject());
  // The fixture's pointer is cleared along with the object, so nothing later reaches the destroyed
  // kitchen through it.
  kitchen = nullptr;
  Step(60);
  EXPECT_EQ(K::instance(), nullptr);
}

}  // namespace
}  // namespace tacotest
