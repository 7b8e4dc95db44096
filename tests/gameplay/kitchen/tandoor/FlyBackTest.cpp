// The tandoor kitchen's flight home and landing: what each landed item puts
// back and the return sound of its kind (dragged or tapped), a baked item
// back in its slot that counts on (also a skewer a plate refused), an item
// or its slot destroyed on the way, a result screen during the flight, and
// the landing of an item the player caught and moved during its flight.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/tandoor/TandoorTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace tandoortest {
namespace {

using kitchenkit::Guest;

class TandoorFlyBackTest : public TandoorTouchTest {
 protected:
  // The item pressed at `from` carried off to the bare counter and let go
  // there (or, `dragged` false, let go where it was pressed): it is on its
  // way home.
  void SendOff(engine::Vector3 from, bool dragged = true) {
    touch.DownWorld(from);
    if (dragged) {
      touch.DragToWorld({0, 4.5f, 0});
      touch.DragToWorld(At(counter));
    }
    touch.Up();
  }
};

// --- Landings and their sounds ------------------------------------------------------------------

struct LandingCase {
  const char* what;
  std::function<engine::GameObject*()> picked;  // what the press takes, made ready
  bool dragged;
  std::function<bool()> sourceBack;  // the picked item's station shows it again
  std::vector<SoundState> heard;     // at the landing
  std::vector<SoundState> silent;
};

TEST_F(TandoorFlyBackTest, ACopySentHomeDisappearsThereItsSourceShowsAgainAndItsKindSounds) {
  Open();
  const LandingCase cases[] = {
      {"a dragged plate",
       [this] { return FilledPlate(0, K::kNaanDishId); },
       true,
       [this] { return PlateItem(0)->activeSelf() && SpriteOn(PlateItem(0)); },
       {SoundState::SFX_PLATE_ON_WOOD},
       {}},
      {"a tapped plate",
       [this] { return FilledPlate(1, K::kNaanDishId); },
       false,
       [this] { return PlateItem(1)->activeSelf(); },
       {},
       {SoundState::SFX_PLATE_ON_WOOD}},
      {"a dragged butter-chicken scoop",
       [this] { return kitchen->tandoorButterChicken[0].get(); },
       true,
       [] { return true; },
       {SoundState::SFX_SELECT_APPETIZER},
       {}},
      {"a tapped raita scoop",
       [this] { return kitchen->tandoorRaita[0].get(); },
       false,
       [] { return true; },
       {},
       {SoundState::SFX_SELECT_APPETIZER}},
      {"a dragged lassi",
       [this] { return Cup(0); },
       true,
       [this] { return SpriteOn(Cup(0)) && Shown(Machine(0)->transform()->Find("Shadow")->gameObject()); },
       {},
       {SoundState::SFX_SELECT_APPETIZER, SoundState::SFX_PLATE_ON_WOOD}},
      {"a dragged halwa",
       [this] { return halwa->gameObject(); },
       true,
       [this] { return SpriteOn(HalwaPiece(0)); },
       {},
       {SoundState::SFX_SELECT_APPETIZER, SoundState::SFX_PLATE_ON_WOOD}},
      {"a dragged cut naan",
       [this] { return CutNaanReady(0); },
       true,
       [this] { return CutNaan(0)->activeSelf() && SpriteOn(CutNaan(0)); },
       {},
       {}},
      {"a dragged burnt skewer",
       [this] { return Baked(0, "BurntRotatingTandoorChicken_0", K::kChickenId); },
       true,
       [this] { return SpriteOn(SlotItem(0)) && !Oven(0)->isInHand; },
       {SoundState::SFX_ITEM_BACK_TO_OVEN},
       {SoundState::SFX_PLATE_ON_WOOD}},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* picked = c.picked();
    SendOff(At(picked), c.dragged);
    sound.Clear();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(c.sourceBack());
    EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(kitchen->wrongDelivery);
    EXPECT_FALSE(kitchen->shouldPlaySFX);
    for (SoundState s : c.heard) EXPECT_EQ(sound.Count(s), 1) << static_cast<int>(s);
    for (SoundState s : c.silent) EXPECT_FALSE(sound.Heard(s)) << static_cast<int>(s);
  }
}

// A baked skewer a plate refuses (it holds naan) flies back to its slot;
// the slot is told the skewer is back, so it goes on counting to burn.
TEST_F(TandoorFlyBackTest, ASkewerAPlateRefusedIsBackInItsSlotAndCountsOn) {
  Open();
  SetOutPlate(0);
  PlateComposition::SetPlateItemsForTandoorStreet(*PlateRecord(0), K::kNaanId);
  engine::GameObject* skewer = Baked(0, "CookedRotatingTandoorChicken_0", K::kChickenId);
  DragDrop(At(skewer), At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Piece(0, "TandoorChicken")->activeSelf());
  EXPECT_TRUE(SlotItem(0)->activeSelf());
  EXPECT_TRUE(SpriteOn(SlotItem(0)));
  EXPECT_FALSE(Oven(0)->isEmpty);
  EXPECT_FALSE(Oven(0)->isInHand) << "not left believing the skewer in the hand";
}

// --- Gone on the way ----------------------------------------------------------------------------

TEST_F(TandoorFlyBackTest, AnItemOrItsSlotGoneOnTheWayEndsTheFlightQuietly) {
  Open();
  SendOff(At(kitchen->tandoorButterChicken[0].get()));
  sound.Clear();
  engine::Destroy(Held());
  RunGameSeconds(1.0f);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_SELECT_APPETIZER)) << "no landing";

  SendOff(At(Baked(1, "BurntRotatingTandoorChicken_0", K::kChickenId)));
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(Slot(1));  // the slot goes with its skewer
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_BACK_TO_OVEN));
}

TEST_F(TandoorFlyBackTest, UnderTheResultScreenALandingShowsTheSourceAndStops) {
  Open();
  FilledPlate(0, K::kNaanDishId);
  SendOff(At(Place(0)));
  kitchen->resultScreenObject->SetActive(true);
  RunGameSeconds(1.0f);
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the plate shows again";
  EXPECT_NE(Held(), nullptr) << "the copy is the result screen's to clear";
}

// --- Moved during the flight --------------------------------------------------------------------

struct MovedLandingCase {
  const char* what;
  std::function<engine::GameObject*()> picked;  // what the press takes, made ready
  std::function<engine::GameObject*()> over;    // where it lands
  std::function<void()> expect;
};

TEST_F(TandoorFlyBackTest, AnItemMovedDuringItsFlightIsDecidedUnderWhereItLands) {
  Open();
  Guest thirsty = Order(0, {K::kLassiId});
  const MovedLandingCase cases[] = {
      {"a scoop over a plate: put on it", [this] { return kitchen->tandoorRaita[0].get(); },
       [this] { return SetOutPlate(0)->transform()->parent()->gameObject(); },
       [this] { EXPECT_TRUE(Piece(0, "Raita")->activeSelf()); }},
      {"a plate over another plate: back to its place", [this] { return FilledPlate(1, K::kNaanDishId); },
       [this] { return SetOutPlate(2)->transform()->parent()->gameObject(); },
       [this] {
         EXPECT_TRUE(PlateItem(1)->activeSelf());
         EXPECT_TRUE(PlateRecord(2)->ingredientIDs.empty());
       }},
      {"a cut naan over a plate: on the plate, off the cutter", [this] { return CutNaanReady(0); },
       [this] { return SetOutPlate(3)->transform()->parent()->gameObject(); },
       [this] {
         EXPECT_TRUE(Piece(3, "Naan")->activeSelf());
         EXPECT_FALSE(CutNaan(0)->activeSelf()) << "not on the plate and on the cutter at once";
       }},
      {"a lassi over the counter: back on its dispenser", [this] { return Cup(0); }, [this] { return counter; },
       [this] { EXPECT_TRUE(SpriteOn(Cup(0))); }},
      {"a lassi over its customer: served", [this] { return Cup(0); }, [&thirsty] { return thirsty.figure; },
       [&thirsty] { EXPECT_EQ(CalloutFor(thirsty, K::kLassiId), nullptr); }},
      {"a halwa over the counter: back on its tray", [this] { return halwa->gameObject(); }, [this] { return counter; },
       [this] { EXPECT_TRUE(SpriteOn(HalwaPiece(0))); }},
      {"a scoop over the dust bin: thrown away without a return sound",
       [this] { return kitchen->tandoorButterChicken[0].get(); }, [this] { return kitchen->dustbin.get(); },
       [this] {
         EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
         EXPECT_FALSE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
       }},
  };
  for (const MovedLandingCase& c : cases) {
    SCOPED_TRACE(c.what);
    SendOff(At(c.picked()));
    ASSERT_NE(Held(), nullptr);
    sound.Clear();
    // Caught on its way and hanging over its landing spot.
    Held()->transform()->set_position(At(c.over()));
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(kitchen->moved);
    EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
    c.expect();
    RunGameSeconds(0.1f);
  }
}

}  // namespace
}  // namespace tandoortest
