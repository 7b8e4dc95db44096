// The ramen kitchen's flight home and landing: what each landed item puts
// back and the return sound of its kind, the mochi's slot by the tray's own
// pieces, a flight that starts where it ends, a result screen during the
// flight, an item or source destroyed on the way, and the landing of an item
// the player moved during its flight.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/ramen/RamenTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace ramentest {
namespace {

using K = RamenStreetKitchenManager;
using kitchenkit::Guest;

// Sends a picked item off through real touches and leaves it in flight, so a test can change
// flags, the result screen or the objects before the landing. RunUntilHandEmpty or RunGameSeconds
// then carries the flight on, and the kitchen's fields, the stations and the sound log are
// checked. Open must come first, since it builds the kitchen and clears the sounds.
class RamenFlyBackTest : public RamenTouchTest {
 protected:
  // Reads only the renderer's enabled flag, not whether the object is active: a hidden object with
  // an enabled sprite still counts as on. Where being shown matters too, the tests check
  // activeSelf beside it. An object without a renderer counts as off.
  static bool SpriteOn(const engine::GameObject* go) {
    auto* sprite = go->GetComponent<engine::SpriteRenderer>();
    return sprite != nullptr && sprite->enabled();
  }
  // The item pressed at `from` carried off to a bare spot and let go there:
  // it is on its way home.
  void SendOff(engine::Vector3 from) {
    // The counter stands at x -1 on this same height, so the release at x 0 falls beside it.
    // ASSERT_NE below needs a method that returns void.
    touch.DownWorld(from);
    touch.DragToWorld({1.5f, 4.5f, 0});
    touch.DragToWorld({0, 4.5f, 0});
    touch.Up();
    ASSERT_NE(Held(), nullptr) << "flying home";
  }
};

// --- Landings and their sounds ------------------------------------------------------------------

struct LandingCase {
  const char* what;
  // Run once per case, just before the press, because it may change the kitchen: it shows the
  // pieces or fills the plate that the touch needs.
  std::function<engine::GameObject*()> picked;  // what the touch takes, made ready
  std::function<bool()> sourceBack;             // the picked item's station shows it again
  std::vector<SoundState> heard;                // at the landing
  // An empty list here or in `heard` checks nothing; it does not demand silence.
  std::vector<SoundState> silent;
};

// The cases share one kitchen and run in order, so each must end with an empty hand before the
// next press.
TEST_F(RamenFlyBackTest, ACopySentHomeDisappearsThereItsSourceShowsAgainAndItsKindSounds) {
  Open();
  const LandingCase cases[] = {
      {"a tray's contents",
       [this] {
         TrayItem(0)->SetActive(true);
         Piece(TrayItem(0), "Onigiri")->SetActive(true);
         return Tray(0);
       },
       [this] { return TrayItem(0)->activeSelf() && SpriteOn(Tray(0)); },
       {SoundState::SFX_SOUP_RETURN},
       {SoundState::SFX_ON_PLATE}},
      {"a tea glass",
       [this] { return Cup(0); },
       [this] { return SpriteOn(Cup(0)); },
       {SoundState::SFX_GLASS_RETURN},
       {SoundState::SFX_PICK1}},
      {"a takoyaki plate",
       [this] {
         // Open hid the plates along with their holders, so this one has to be shown and given its
         // dish before it can be touched.
         FillPlate(TakoyakiPlate(0), K::kTakoyakiIngredientId);
         return TakoyakiPlate(0);
       },
       [this] {
         // Child 0 is the topping. FillPlate's ShowPlate deactivates it, but this looks at its
         // renderer alone, so the check does not depend on the topping being active.
         return SpriteOn(TakoyakiPlate(0)) && SpriteOn(TakoyakiPlate(0)->transform()->GetChild(0)->gameObject());
       },
       {},
       {SoundState::SFX_SOUP_RETURN}},
      {"a dragged katsu",
       [this] { return StockPiece(kitchen->katsuChunk); },
       [] { return true; },
       {SoundState::SFX_PICK1},
       {SoundState::SFX_SOUP_RETURN}},
      {"a dragged onigiri",
       [this] { return StockPiece(kitchen->onigiriChunk); },
       [] { return true; },
       {},
       {SoundState::SFX_PICK1}},
      {"chocolate sticks",
       [this] { return kitchen->chocolateSticksChunk[0].obj[0].get(); },
       [this] { return kitchen->chocolateSticksPicker[0]->activeSelf(); },
       {SoundState::SFX_SELECT_APPETIZER},
       {SoundState::SFX_GLASS_RETURN}},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.what);
    SendOff(At(c.picked()));
    // Held as a Ref, which reads null once the object is destroyed; a raw pointer could not show
    // that.
    const engine::Ref<engine::GameObject> copy = kitchen->selectedObject;
    // Cleared after the release, so that sounds of the pick-up do not count as landing sounds.
    sound.Clear();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_EQ(copy.get(), nullptr) << "the copy is gone";
    EXPECT_TRUE(c.sourceBack());
    EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    for (SoundState heard : c.heard) EXPECT_TRUE(sound.Heard(heard));
    for (SoundState silent : c.silent) EXPECT_FALSE(sound.Heard(silent));
    EXPECT_TRUE(kitchen->wrongDelivery);
    EXPECT_FALSE(kitchen->shouldPlaySFX);
    EXPECT_FALSE(kitchen->playPlatePutDownSound);
    EXPECT_FALSE(ProductManager::added);
  }
}

TEST_F(RamenFlyBackTest, TheFirstLandingAfterAServeOrADiscardPlaysNoReturnSound) {
  Open();
  SendOff(At(Cup(0)));
  // Set while the glass is in flight. The landing then leaves out its own return sound and raises
  // the flag again.
  kitchen->wrongDelivery = false;  // a customer was served meanwhile
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  // Counted rather than merely heard, because the dispenser makes this same sound when its glass
  // is set back.
  EXPECT_EQ(sound.Count(SoundState::SFX_GLASS_RETURN), 1) << "only the glass set back on its dispenser";
  EXPECT_TRUE(kitchen->wrongDelivery);
}

TEST_F(RamenFlyBackTest, AMochiGoesBackToItsOwnSlotByTheTraysPieces) {
  Open();
  // Must follow Open, which sets the count to 3. The tray still has three pieces, so the slot
  // expected is index 2, the tray's last; a slot worked out from the count of 1 would differ.
  Global::set_RamenMochiCount(1);
  engine::GameObject* piece = MochiPiece(kMochiPieces - 1);
  SendOff(At(mochi->gameObject()));
  EXPECT_FALSE(mochi->shadowObj[kMochiPieces - 1]->activeSelf()) << "the taken piece's shadow hides";
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(piece));
  EXPECT_TRUE(mochi->shadowObj[kMochiPieces - 1]->activeSelf()) << "the shadow of the slot it was taken from";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
}

TEST_F(RamenFlyBackTest, AFlightThatStartsAtItsDestinationLandsAtOnce) {
  Open();
  touch.DownWorld(At(StockPiece(kitchen->soySauceChunk)));
  // Proves that the press took something, so the empty hand after the release means a landing and
  // not a missed touch.
  ASSERT_NE(Held(), nullptr);
  touch.Up();
  EXPECT_EQ(Held(), nullptr) << "landed in the release's own frame";
}

TEST_F(RamenFlyBackTest, AResultScreenDuringTheFlightPutsTheStationBackButLeavesTheFlags) {
  Open();
  engine::GameObject* noodles = CookNoodles(0);
  const engine::Vector3 inPan = At(noodles);
  SendOff(inPan);
  kitchen->resultScreenObject->SetActive(true);
  // Both flags get the opposite of what an ordinary landing leaves (wrongDelivery true, added
  // false), so a landing that wrote them would show.
  kitchen->wrongDelivery = false;
  ProductManager::added = true;
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the noodles are back in their pan";
  EXPECT_FLOAT_EQ(At(noodles).y, inPan.y);
  EXPECT_FALSE(kitchen->wrongDelivery) << "the flags stay as they were";
  EXPECT_TRUE(ProductManager::added);
  // A static member outlives this test's kitchen, so it is put back here.
  ProductManager::added = false;
  kitchen->resultScreenObject->SetActive(false);

  TrayItem(0)->SetActive(true);
  SendOff(At(Tray(0)));
  kitchen->resultScreenObject->SetActive(true);
  RunGameSeconds(1.0f);
  EXPECT_TRUE(TrayItem(0)->activeSelf()) << "the tray's contents show again";
  EXPECT_TRUE(SpriteOn(Tray(0)));
}

// --- Destroyed on the way -----------------------------------------------------------------------

TEST_F(RamenFlyBackTest, AnItemGoneOnItsWayEndsTheFlightQuietlyAndAGoneSourceIsNotShown) {
  Open();
  SendOff(At(Cup(0)));
  sound.Clear();
  engine::Destroy(Held());
  // A fixed second instead of waiting for an empty hand: with the item destroyed, that wait could
  // end before a late landing had shown itself.
  RunGameSeconds(1.0f);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_GLASS_RETURN)) << "no landing";

  SendOff(At(Cup(1)));
  // Only the source goes this time. The copy flies on and must still land, clearing the selection
  // and raising wrongDelivery with no glass left to show. Cup 1 is used because the first half
  // already took cup 0.
  engine::Destroy(Machine(1));  // the dispenser goes with its glass
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->wrongDelivery);
}

// --- Moved during the flight --------------------------------------------------------------------

struct MovedLandingCase {
  const char* what;
  std::function<engine::GameObject*()> picked;  // what the touch takes
  std::function<engine::GameObject*()> over;    // where it lands
  std::function<void()> expect;
};

TEST_F(RamenFlyBackTest, AnItemMovedDuringItsFlightIsDecidedUnderWhereItLands) {
  Open();
  // The guest wants gyoza alone, so the tea dropped on them below must be refused and the gyoza
  // callout must stay. The cases capture `g` by reference, so it is declared before them.
  Guest g = Order(0, {K::kGyozaId});
  const MovedLandingCase cases[] = {
      {"a tray's contents over a bowl: back to its tray",
       [this] {
         // Tray 1 rather than tray 0, because the next case expects tray 0's record to hold
         // exactly the soy sauce.
         Piece(TrayItem(1), "Onigiri")->SetActive(true);
         return Tray(1);
       },
       [this] { return Place(0); },
       [this] {
         EXPECT_TRUE(TrayItem(1)->activeSelf());
         EXPECT_TRUE(SpriteOn(Tray(1)));
         EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
       }},
      {"soy sauce over a tray: put on it", [this] { return StockPiece(kitchen->soySauceChunk); },
       [this] { return Tray(0); },
       [this] { EXPECT_EQ(TrayRecord(0)->ingredientIDs, std::vector<int>{K::kSoySauceId}); }},
      {"a tea glass over the counter: back on its dispenser", [this] { return Cup(0); }, [this] { return counter; },
       [this] { EXPECT_TRUE(SpriteOn(Cup(0))); }},
      {"a tea glass over a customer who wants gyoza: back on its dispenser", [this] { return Cup(1); },
       [&g] { return g.figure; },
       [this, &g] {
         EXPECT_TRUE(SpriteOn(Cup(1)));
         EXPECT_EQ(CalloutsFor(g, K::kGyozaId), 1);
       }},
  };
  for (const MovedLandingCase& c : cases) {
    SCOPED_TRACE(c.what);
    SendOff(At(c.picked()));
    // Caught on its way and hanging over its landing spot.
    Held()->transform()->set_position(At(c.over()));
    // The item is placed and the flag raised by hand, then the release is called directly, with no
    // touch and no frame between. The empty hand below therefore shows that the release settled
    // the item itself, not the rest of the flight.
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(kitchen->moved);
    EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
    c.expect();
    // Lets a little game time pass, so that work a case left for later frames is done before the
    // next press.
    RunGameSeconds(0.1f);
  }
}

}  // namespace
}  // namespace ramentest
