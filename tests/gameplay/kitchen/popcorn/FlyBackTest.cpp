// The popcorn kitchen's flight home and its landing: each kind of copy puts
// its source back together where it was taken and sounds its landing
// (unless something was served or thrown since), a tap lands at once, a
// copy caught on its way home is decided where it lands, a flight whose
// copy or source went on the way ends quietly, and the syrup pour.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/popcorn/PopcornTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace popcorntest {
namespace {

using K = PopcornKitchenManager;

// Lets copies go away from any target and checks how they come home: the sound, the cleared
// selection and the source put back together. The usual path is a press at the point Ready
// returns, a release at kNowhere, and then frames until the hand is empty. Other tests step in
// during the flight, by destroying the copy or its source, or skip it by placing the held copy and
// calling OnMouseUpCustom1 themselves. The kitchen's selectedObject, moved and wrongDelivery carry
// the state between press, flight and landing, so the order of these steps matters.
class PopcornFlyBackTest : public PopcornTouchTest {
 protected:
  void SetUp() override {
    PopcornTouchTest::SetUp();
    Open();
  }
  engine::GameObject* LimeBottle() const { return kitchen->limeSugarChunk.at(0).obj.front().get(); }
  engine::GameObject* Shadow(int dispenser) const {
    return Machine(dispenser)->transform()->Find("Shadow")->gameObject();
  }
};

enum class Flown { Lime, Oreo, Bowl, Slab, Stored, Bag, Cola, Menthe, Brownie };

struct LandingCase {
  const char* what;
  Flown flown;
  // Each of these must be heard after the release; further sounds are not checked. The cola needs
  // two.
  std::vector<SoundState> sounds;
};

class LandingTest : public PopcornFlyBackTest, public kitchenkit::WithCase<LandingCase> {
 protected:
  engine::Vector3 Ready(Flown f) {
    switch (f) {
      case Flown::Lime:
        return At(PickerAt(kitchen->limeSugarPicker));
      case Flown::Oreo:
        return At(PickerAt(kitchen->oreoPicker));
      case Flown::Bowl:
        return At(FilledBowl(0));
      case Flown::Slab:
        // Popcorn and lime but no chocolate, so the landing can be checked for showing just the
        // layers that the slab holds.
        SlabWith({K::kPopcornId, K::kLimeSugarId});
        return At(Slab());
      case Flown::Stored:
        StoredWith(0, {K::kPopcornId});
        return StoragePoint(0);
      case Flown::Bag:
        BagWith(0, {K::kPopcornId}, 770);
        return At(Place(0)) + engine::Vector3{0.4f, 0, 0};
      case Flown::Cola:
        Machine(0)->SetActive(true);
        // The shadow is on before the cup is taken, and the landing has to leave it on.
        Shadow(0)->SetActive(true);
        return At(Cup(0));
      case Flown::Menthe:
        return At(PickerAt(kitchen->mentheIceCreamPicker));
      case Flown::Brownie:
        return TrayPoint();
    }
    // The cases above return for every enumerator; this only gives the function a value at its
    // end.
    return {};
  }
};

KITCHEN_TEST_P(LandingTest, ACopyLandsHomeAndItsSourceIsWhole) {
  const LandingCase& c = GetParam();
  // Emptied for every kind of copy, not just the lime, so that a landing which refills a bottle
  // that is not its own is caught.
  LimeBottle()->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  DragDrop(Ready(c.flown), kNowhere);
  // Stops here if no copy is in flight, since the landing checks below would then say nothing.
  ASSERT_TRUE(Held()) << "on its way home";
  // The press may already have made a sound, so the record is cleared to count only what the
  // landing plays.
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  for (SoundState s : c.sounds) EXPECT_TRUE(sound.Heard(s)) << static_cast<int>(s);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  // True is the state in which the next landing may sound; a serve sets it false, and the landing
  // restores it.
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->moved);
  // Only a syrup's own bottle fills again.
  EXPECT_EQ(LimeBottle()->GetComponent<engine::SpriteRenderer>()->enabled(), c.flown == Flown::Lime);
  switch (c.flown) {
    case Flown::Bowl: {
      engine::GameObject* bowl = maker->popcornBowlStack[0].get();
      EXPECT_TRUE(SpriteOn(bowl));
      EXPECT_TRUE(SpriteOn(bowl->transform()->GetChild(0)->gameObject())) << "its popcorn drawn again";
      // Unlike a thrown bowl, one that flew home keeps its filling's record; with the pictures
      // alone it would look full but give nothing.
      EXPECT_EQ(bowl->GetComponent<IngredientDetails>()->ID, K::kPopcornId) << "and still there to take";
      break;
    }
    case Flown::Slab:
      EXPECT_TRUE(SpriteOn(Slab()));
      EXPECT_TRUE(Shown(LayerOf(Slab(), "PlainPopcorn")));
      EXPECT_TRUE(Shown(LayerOf(Slab(), "LimeCorn")));
      // The layers must follow the slab's record; switching them all on would show chocolate that
      // nobody put in.
      EXPECT_FALSE(Shown(LayerOf(Slab(), "ChocolateGanache")));
      break;
    case Flown::Stored:
      EXPECT_TRUE(Shown(StoredBag(0)));
      EXPECT_FALSE(PanelOpen());
      break;
    case Flown::Bag:
      EXPECT_TRUE(Shown(PlateItem(0)));
      EXPECT_TRUE(SpriteOn(Place(0)));
      // The bag's position is relative to its place, so x near 0 means that it sits where it
      // belongs and not where it was dropped.
      EXPECT_NEAR(PlateItem(0)->transform()->localPosition().x, 0.0f, 1e-5f) << "back at its place";
      break;
    case Flown::Cola:
      EXPECT_TRUE(SpriteOn(Cup(0)));
      EXPECT_TRUE(Shown(Shadow(0)));
      break;
    case Flown::Brownie:
      EXPECT_TRUE(SpriteOn(BrowniePiece(0)));
      EXPECT_TRUE(Shown(brownies->shadowObj[0])) << "its shadow by the tray's own pieces";
      EXPECT_EQ(Global::CaramelPopcornBrownieCount(), kBrowniePieces) << "nothing used up";
      break;
    default:
      break;
  }
}

KITCHEN_CASES(Kinds, LandingTest,
              kitchenkit::Cases(LandingCase{"Lime", Flown::Lime, {SoundState::SFX_SYRUP_PICK}},
                                LandingCase{"Oreo", Flown::Oreo, {SoundState::SFX_PICK1}},
                                LandingCase{"Bowl", Flown::Bowl, {SoundState::SFX_PICK1}},
                                LandingCase{"Slab", Flown::Slab, {SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE}},
                                LandingCase{"Stored", Flown::Stored, {SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE}},
                                LandingCase{"Bag", Flown::Bag, {SoundState::SFX_PLATE_PUT_DOWN}},
                                LandingCase{"Cola",
                                            Flown::Cola,
                                            {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN}},
                                LandingCase{"Menthe", Flown::Menthe, {SoundState::SFX_ICECREAM_PLACEMENT}},
                                LandingCase{"Brownie", Flown::Brownie, {SoundState::SFX_SELECT_APPETIZER}}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(PopcornFlyBackTest, ATapLandsAtOnceWithoutTheDraggedSound) {
  // Press and release fall on the same point, so the copy has no way to fly and no frames need to
  // run before the checks.
  TapAt(At(PickerAt(kitchen->oreoPicker)));
  EXPECT_FALSE(Held()) << "within 0.5 of home: landed in the same frame";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK1)) << "an ingredient not dragged lands silently";
}

TEST_F(PopcornFlyBackTest, NoLandingSoundAfterAServeOrAThrowSinceTheRelease) {
  Machine(0)->SetActive(true);
  DragDrop(At(Cup(0)), kNowhere);
  // Set by hand after the release, while the cup is still flying: the landing reads the flag when
  // it arrives, not when the finger lifts.
  kitchen->wrongDelivery = false;  // a serve completed a customer meanwhile
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  EXPECT_TRUE(kitchen->wrongDelivery) << "due again for the next landing";
}

TEST_F(PopcornFlyBackTest, AFlightWhoseCopyOrSourceWentOnTheWayEndsQuietly) {
  // The copy used up on the way: the flight ends without a landing.
  BagWith(0, {K::kPopcornId}, 770);
  DragDrop(At(Place(0)) + engine::Vector3{0.4f, 0, 0}, kNowhere);
  ASSERT_TRUE(Held());
  engine::Destroy(Held());
  // The pointer is cleared along with the object, as when a copy is used up; left alone it would
  // still name a destroyed object.
  kitchen->selectedObject = nullptr;
  sound.Clear();
  // Runs a fixed number of steps because the hand is already empty, so waiting for it to empty
  // would prove nothing.
  Step(60);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  // The lifted bag's item stays hidden, because showing it again is the landing's work.
  EXPECT_FALSE(Shown(PlateItem(0))) << "no landing ran for it";

  // The source taken down on the way: the copy still lands, without it.
  StoredWith(1, {K::kPopcornId});
  DragDrop(StoragePoint(1), kNowhere);
  ASSERT_TRUE(Held());
  // Only the stored bag is destroyed, not the copy. The landing must cope with the lost source and
  // still clear both selection flags, or the kitchen would go on believing that something is held.
  engine::Destroy(StoredBag(1));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

// --- A copy caught on its way home ------------------------------------------------------------

TEST_F(PopcornFlyBackTest, ACopyCaughtOnItsWayHomeIsDecidedWhereItLands) {
  // Over the bin: thrown away.
  touch.DownWorld(At(PickerAt(kitchen->oreoPicker)));
  // Each part below follows this pattern: press to get a copy, mark it as dragged, place it by
  // hand and call the release handler while the finger is still down. No flight runs, so the
  // outcome depends only on where the copy lies.
  kitchen->moved = true;
  Held()->transform()->set_position(At(kitchen->dustbin.get()));
  kitchen->OnMouseUpCustom1();
  EXPECT_FALSE(Held());
  EXPECT_EQ(GameManager::coinsLost, 13);
  // The copy is already gone, so this only ends the press before the next part starts.
  touch.Up();

  // Over a bag with popcorn: a topping goes in.
  BagWith(0, {K::kPopcornId, K::kLimeSugarId});
  touch.DownWorld(At(PickerAt(kitchen->pretzelPicker)));
  kitchen->moved = true;
  Held()->transform()->set_position(At(Place(0)));
  kitchen->OnMouseUpCustom1();
  EXPECT_FALSE(Held());
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kPretzelId));
  touch.Up();

  // A lifted bag over another place goes home to its own.
  BagWith(1, {K::kPopcornId});
  touch.DownWorld(At(Place(1)) + engine::Vector3{0.4f, 0, 0});
  kitchen->moved = true;
  // Place 0 still holds the bag filled above, so the lifted bag lies over a taken place, and its
  // own place 1 must show it again.
  Held()->transform()->set_position(At(Place(0)));
  kitchen->OnMouseUpCustom1();
  EXPECT_FALSE(Held());
  EXPECT_TRUE(Shown(PlateItem(1)));
  touch.Up();

  // A popcorn bowl over a customer is no serve: it goes, its bowl drawn again
  // with its popcorn still there to take.
  kitchenkit::Guest g = Order(1, {K::kMentheIceCreamId});
  engine::GameObject* bowl = FilledBowl(1);
  touch.DownWorld(At(bowl));
  kitchen->moved = true;
  // The guest has ordered menthe ice cream and a bowl of popcorn is not a dish, so nothing can be
  // delivered here.
  Held()->transform()->set_position(At(g.figure));
  kitchen->OnMouseUpCustom1();
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(bowl));
  EXPECT_TRUE(SpriteOn(bowl->transform()->GetChild(0)->gameObject()));
  EXPECT_EQ(bowl->GetComponent<IngredientDetails>()->ID, K::kPopcornId);
  EXPECT_FALSE(kitchen->itemSelected);
  touch.Up();

  // Over nothing it stays where it landed, still in the hand.
  touch.DownWorld(At(PickerAt(kitchen->umbrellaPicker)));
  kitchen->moved = true;
  Held()->transform()->set_position(kNowhere);
  kitchen->OnMouseUpCustom1();
  // This is the one part in which the copy survives the call; lifting the finger afterwards is
  // what sends it home, and the last check waits for that.
  EXPECT_TRUE(Held());
  touch.Up();
  EXPECT_TRUE(RunUntilHandEmpty());
}

// --- The syrup pour ---------------------------------------------------------------------------

TEST_F(PopcornFlyBackTest, TheSyrupPourTipsTheBottleThenPutsItsSyrupOnTheTarget) {
  // The pour animation starts hidden, so that seeing it shown proves the coroutine started it.
  engine::GameObject* pour = Hidden(scene.Object("LimePour"));
  kitchen->limeSyrupSplatterAnim = pour;
  SlabWith({K::kPopcornId});
  touch.DownWorld(At(PickerAt(kitchen->limeSugarPicker)));
  // The coroutine learns its target from hit1, which a real release would have filled; here a hit
  // on the slab's collider is built by hand and must be in place before the start.
  kitchen->hit1 = engine::RaycastHit(Slab()->GetComponent<engine::BoxCollider>(), At(Slab()), {0, 0, -1}, 1);
  kitchen->StartCoroutine(kitchen->SyrupSplatter());
  // Checked without running a frame: the coroutine's first stretch, up to its first wait, runs as
  // soon as it is started.
  EXPECT_TRUE(Shown(pour));
  // Angles are read back between 0 and 360 degrees, so a tilt of -100 appears as 260.
  EXPECT_NEAR(Held()->transform()->rotation().eulerAngles().z, 260.0f, 1e-3f);
  EXPECT_NEAR(At(Held()).x, -2.48f, 1e-4f);
  // Long enough in game time for the pour to end; after it the animation is hidden, the syrup is
  // in the slab's record and the held copy is used up.
  RunGameSeconds(1.1f);
  EXPECT_FALSE(Shown(pour));
  EXPECT_TRUE(Slab()->GetComponent<ProductManager>()->Contains(K::kLimeSugarId)) << "poured into the slab";
  EXPECT_FALSE(Held());
  touch.Up();
}

}  // namespace
}  // namespace popcorntest
