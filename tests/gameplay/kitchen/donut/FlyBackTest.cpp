// The donut kitchen's landing after the flight home: what a tapped or
// refused item settles into and the sound it lands with, an item caught on
// its way home and let go over a plate or the fridge (it is used up or kept
// there once, never also left at its station), the tray's piece taken back
// by the tray's own count, and a flight whose item is gone on the way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/donut/DonutTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;

// Lets items go where nothing takes them and checks what they settle into once they have flown
// home. LandingTest runs a table of undisturbed flights, waiting until the hand is empty before it
// looks at the station. The tests after it mostly use CatchAndDrop, which starts such a flight and
// then releases the item over a plate or fridge place, so the landing has to choose between the
// target and the station it came from. They check both ends, because an item must end up in
// exactly one of them. The last test destroys the item in flight, so that no landing takes place.
class DonutFlyBackTest : public DonutTouchTest {
 protected:
  void SetUp() override {
    DonutTouchTest::SetUp();
    Open();
  }
  // Press on `from`, drag it away and let go (it flies home), and have it
  // caught and let go over `over` on its way: the landing decides under it.
  void CatchAndDrop(engine::Vector3 from, engine::Vector3 over) {
    // Both positions are passed by value, so `from` stays the starting point even though the drag
    // moves the item.
    DragDrop(from, kNowhere);
    // A failed ASSERT leaves only this helper, not the test that called it; it is here to keep the
    // next line from using a null item.
    ASSERT_NE(Held(), nullptr) << "on its way home";
    Held()->transform()->set_position({over.x, over.y, 0});
    // Set by hand, since the item was placed over its target without any touch movement.
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
    // A single step has to complete the landing: the callers check the result at once, without
    // RunUntilHandEmpty.
    Step();
  }
};

// --- Taps and refused releases ------------------------------------------------------------------

struct LandingCase {
  const char* what;
  std::function<engine::GameObject*(DonutTouchTest&)> source;
  bool drag;  // dragged to nowhere (else a tap)
  // Each of these must be heard, in whatever order; further sounds do not fail the case, and an
  // empty list, as for the mug, checks none.
  std::vector<SoundState> sounds;
  std::function<void(DonutTouchTest&, engine::GameObject* source)> settled;
};

class LandingTest : public DonutFlyBackTest, public kitchenkit::WithCase<LandingCase> {};

KITCHEN_TEST_P(LandingTest, TheItemSettlesWhereItWasTakenWithItsOwnSound) {
  const LandingCase& c = GetParam();
  engine::GameObject* source = c.source(*this);
  // Cleared after the item is set out and before the press, so what is heard belongs to this
  // pick-up and flight.
  sound.Clear();
  if (c.drag)
    DragDrop(At(source), kNowhere);
  else
    TapAt(At(source) + engine::Vector3{0.01f, 0, 0});
  // Stops the test if the item never lands, as the checks below only make sense for a settled one.
  ASSERT_TRUE(RunUntilHandEmpty());
  for (SoundState s : c.sounds) EXPECT_TRUE(sound.Heard(s)) << static_cast<int>(s);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  // Together with the two checks above, this is the state a new press relies on; each landing has
  // to restore it, whatever the item.
  EXPECT_TRUE(kitchen->wrongDelivery) << "ready for the next hold";
  c.settled(*this, source);
}

using T = DonutTouchTest;

KITCHEN_CASES(Items, LandingTest,
              kitchenkit::Cases(LandingCase{"PlatedDish",
                                            [](T& f) {
                                              // The source is the place, not the plate on it, so
                                              // the settled checks look at the plate through its
                                              // index.
                                              f.PlateWith(0, {K::kDonutBatterId}, 973);
                                              return f.Place(0);
                                            },
                                            false,
                                            {SoundState::SFX_PLATE_PUT_DOWN},
                                            [](T& f, engine::GameObject*) {
                                              EXPECT_TRUE(T::Shown(f.PlateItem(0)));
                                              EXPECT_TRUE(T::SpriteOn(f.Place(0)));
                                              EXPECT_TRUE(f.PlateHolds(0, K::kDonutBatterId))
                                                  << "the dish is as it was";
                                            }},
                                LandingCase{"Smoothie",
                                            [](T& f) { return f.FilledSmoothie(0); },
                                            true,
                                            {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN},
                                            [](T& f, engine::GameObject* glass) {
                                              // The glass and its shadow are separate objects, so
                                              // each has to come back.
                                              EXPECT_TRUE(T::SpriteOn(glass));
                                              EXPECT_TRUE(T::Shown(f.SmoothieShadow(0)));
                                            }},
                                LandingCase{"DonutHoles",
                                            [](T& f) { return f.ReadyHoles(0); },
                                            true,
                                            {SoundState::SFX_PLATE_PUT_DOWN},
                                            [](T&, engine::GameObject* bowl) { EXPECT_TRUE(T::SpriteOn(bowl)); }},
                                LandingCase{"DraggedScoop",
                                            [](T& f) { return T::Bowl(f.kitchen->sprinklesChunk); },
                                            true,
                                            {SoundState::SFX_PICK1},
                                            [](T&, engine::GameObject*) {}},
                                LandingCase{"Mug",
                                            [](T& f) { return f.ReadyMug(1); },
                                            true,
                                            {},
                                            [](T& f, engine::GameObject*) {
                                              // The mug on the counter and the one on the
                                              // dispenser are separate objects; both are visible
                                              // again after the landing.
                                              EXPECT_TRUE(T::Shown(f.kitchen->hotChocolate[1]));
                                              EXPECT_TRUE(T::SpriteOn(f.Mug(1))) << "the mug's slot draws it again";
                                            }},
                                LandingCase{"CookedDonut",
                                            [](T& f) { return f.CookedDonut(1); },
                                            true,
                                            {SoundState::SFX_MEX_COSTER},
                                            [](T& f, engine::GameObject* donut) {
                                              // The donut must hang under its own pan again, since
                                              // PanDonut and the next pick-up work on the pan's
                                              // piece.
                                              EXPECT_EQ(donut->transform()->parent(), f.Pan(1)->transform());
                                              EXPECT_FALSE(f.PanDetails(1)->isIngredientInHand);
                                              // Two flags with different meanings: the in-hand
                                              // mark is dropped, but the pan stays occupied
                                              // throughout. Marked empty, it would count as free
                                              // while the donut lies in it.
                                              EXPECT_FALSE(f.PanDetails(1)->isEmpty) << "the pan goes on cooking it";
                                              // The order DonutInPan gave it, so no drawing order
                                              // from the flight is left on it.
                                              EXPECT_EQ(T::SortOrder(donut), 7);
                                            }},
                                LandingCase{"KeptDonut",
                                            [](T& f) { return f.KeptDonut(0); },
                                            true,
                                            {SoundState::SFX_OVEN_LID_CLOSE},
                                            [](T& f, engine::GameObject* donut) {
                                              EXPECT_TRUE(T::Shown(donut));
                                              // FridgePlaceFree turns false as soon as one of its
                                              // three signs is off, so the check that the piece is
                                              // shown is needed beside it.
                                              EXPECT_FALSE(f.FridgePlaceFree(0)) << "still kept";
                                            }}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(DonutFlyBackTest, ABarTakesBackItsTraysSlotByTheTraysOwnPieces) {
  // Three pieces, three in stock: the bar is piece 0 (a rule of eight pieces
  // would point at a sixth shadow the tray does not have).
  touch.DownWorld(At(cheesecake->gameObject()) + engine::Vector3{0.45f, 0, 0});
  // The piece is the tray's count less the stock, 3 - 3 = 0. Counting from eight would give 8 - 3
  // = 5, past the end of a tray of three.
  ASSERT_EQ(kitchen->itemSelected.get(), CheesecakePiece(0));
  // Looked at while the press is still down: only the slot of the lifted piece loses its shadow.
  EXPECT_FALSE(Shown(cheesecake->shadowObj[0]));
  EXPECT_TRUE(Shown(cheesecake->shadowObj[1]));
  sound.Clear();
  // Released without moving, so this is a tap and the bar flies home by itself.
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(cheesecake->shadowObj[0])) << "its own slot's shadow again";
  EXPECT_TRUE(SpriteOn(CheesecakePiece(0)));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  EXPECT_EQ(Global::DonutStCheesecakeBarsCount(), kCheesecakePieces) << "nothing used up";

  // Caught and let go anywhere else, it takes its slot back the same way.
  Global::set_DonutStCheesecakeBarsCount(1);
  // With one bar left the piece is 3 - 1 = 2, the last one. The fridge place under it is free, so
  // the bar goes home because of what it is, not for want of room.
  CatchAndDrop(At(cheesecake->gameObject()) + engine::Vector3{0.45f, 0, 0}, At(Storage(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(CheesecakePiece(2)));
}

// --- Caught on the way home -------------------------------------------------------------------

TEST_F(DonutFlyBackTest, ADonutCaughtAndLaidOnAPlateLeavesItsPanOrFridgePlaceForGood) {
  // An empty list still marks the place as having a plate that accepts ingredients; without that
  // the donut would have nowhere to go.
  PlateWith(0, {});
  PlateWith(1, {});
  engine::GameObject* donut = CookedDonut(0);
  CatchAndDrop(At(donut), At(Place(0)));
  EXPECT_TRUE(PlateHolds(0, K::kDonutBatterId));
  // The plate gaining a donut is half of the rule; the pan must also be freed, or one donut would
  // count twice.
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "the donut is no longer in its pan too";
  EXPECT_EQ(SpriteNameOf(donut), "");
  EXPECT_FALSE(Held());

  // Uses fridge place 1 and plate 1, so nothing from the first half can satisfy these checks.
  engine::GameObject* kept = KeptDonut(1);
  CatchAndDrop(At(kept), At(Place(1)));
  EXPECT_TRUE(PlateHolds(1, K::kDonutBatterId));
  EXPECT_TRUE(FridgePlaceFree(1)) << "nor in the fridge";
  EXPECT_FALSE(Shown(kept));
}

TEST_F(DonutFlyBackTest, ADonutCaughtOverAPlateThatHasOneGoesBackToItsPan) {
  PlateWith(0, {K::kDonutBatterId}, 973);
  engine::GameObject* donut = CookedDonut(1);
  // Taken before the drag, because afterwards the donut's own position is no longer its home.
  const engine::Vector3 home = At(donut);
  CatchAndDrop(home, At(Place(0)));
  // Compares the whole list, so a second donut added to the plate would show up, which PlateHolds
  // would miss.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kDonutBatterId});
  EXPECT_FALSE(PanDetails(1)->isEmpty) << "the pan keeps it";
  EXPECT_FALSE(PanDetails(1)->isIngredientInHand);
  EXPECT_EQ(At(donut), home);
  EXPECT_FALSE(Held());

  // Neither a burnt donut nor sprinkles without a donut go on a plate.
  PlateWith(1, {});
  // This plate is empty, so the refusal comes from the donut being burnt and not from one already
  // lying there.
  engine::GameObject* burnt = BurntDonut(0);
  CatchAndDrop(At(burnt), At(Place(1)));
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_EQ(burnt->transform()->parent(), Pan(0)->transform());
  // Plate 1 is still empty because it refused the burnt donut, which is what makes the sprinkles
  // come without a donut.
  CatchAndDrop(At(Bowl(kitchen->sprinklesChunk)), At(Place(1)));
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
}

TEST_F(DonutFlyBackTest, AMugCaughtAndLaidOnAPlateIsUsedUpThere) {
  // The plate starts with a donut, and the mug joins it as a further ingredient.
  PlateWith(0, {K::kDonutBatterId});
  engine::GameObject* cup = ReadyMug(0);
  CatchAndDrop(At(cup), At(Place(0)));
  EXPECT_TRUE(PlateHolds(0, K::kHotChocolateId));
  // Both objects that ReadyMug showed must go, since the mug now belongs to the plate.
  EXPECT_FALSE(Shown(Mug(0))) << "not on the plate and the counter both";
  EXPECT_FALSE(Shown(kitchen->hotChocolate[0]));
}

TEST_F(DonutFlyBackTest, ADonutCaughtAndLaidInTheFridgeFreesThePlaceItCameFrom) {
  engine::GameObject* kept = KeptDonut(0);
  // A move within the fridge: place 1 takes the donut and place 0 has to be given back.
  CatchAndDrop(At(kept), At(Storage(1)));
  EXPECT_EQ(KeptPiece(1)->GetComponent<IngredientDetails>()->ID, K::kDonutBatterId);
  EXPECT_TRUE(Shown(KeptPiece(1)));
  EXPECT_TRUE(FridgePlaceFree(0)) << "one donut, kept once";
  EXPECT_FALSE(Shown(KeptPiece(0)));

  engine::GameObject* donut = CookedDonut(0);
  // Relies on the first half having freed place 0, and covers the same rule for a donut that comes
  // from a pan.
  CatchAndDrop(At(donut), At(Storage(0)));
  EXPECT_EQ(KeptPiece(0)->GetComponent<IngredientDetails>()->ID, K::kDonutBatterId);
  EXPECT_TRUE(PanDetails(0)->isEmpty);
}

TEST_F(DonutFlyBackTest, ADishCaughtAndLetGoOverAPlateGoesHomeWhole) {
  PlateWith(0, {K::kDonutBatterId, K::kSprinklesId}, 974);
  PlateWith(1, {});
  // The target is an empty plate that accepts ingredients, so the dish is turned away for being a
  // dish; neither its contents nor the other plate may change.
  CatchAndDrop(At(Place(0)), At(Place(1)));
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_TRUE(PlateHolds(0, K::kSprinklesId));
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
}

// --- A flight whose item is gone ---------------------------------------------------------------

TEST_F(DonutFlyBackTest, AFlightWhoseItemIsDestroyedOnTheWayEndsQuietly) {
  engine::GameObject* bowl = ReadyHoles(0);
  DragDrop(At(bowl), kNowhere);
  ASSERT_NE(Held(), nullptr);
  // What flies is not the bowl itself: the bowl outlives this and is pressed again below.
  engine::Destroy(Held());
  sound.Clear();
  // A fixed number of steps, because the hand can read empty as soon as the item is gone; a
  // landing that still ran later would then be missed.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FALSE(Held());
  EXPECT_TRUE(sound.Played().empty()) << "no landing";
  // A landing clears itemSelected, as LandingTest checks, so the bowl still standing here shows
  // that none took place.
  EXPECT_EQ(kitchen->itemSelected.get(), bowl) << "the landing did not run";

  // The kitchen works on: the next touch takes the holes again.
  kitchen->isItemSelected = false;
  // No landing has reset the selection, so the test does it before pressing again.
  kitchen->itemSelected = nullptr;
  touch.DownWorld(At(bowl));
  EXPECT_NE(Held(), nullptr);
  // Ends the press, so the test does not finish with a touch still down.
  touch.Up();
}

}  // namespace
}  // namespace donuttest
