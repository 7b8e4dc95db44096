// The tandoor kitchen's drag and release through the router: the plate and
// callout highlights under a dragged item, the drops (raw items into the
// oven slots, baked naan into the slicers, food onto plates, served to a
// customer, into the dust bin) with what each refuses and sends home, the
// lesson steps the drops move on, a tap, the refill button once the halwa
// is used up, and a release after the level's time is up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/tandoor/TandoorTouchFixture.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"

namespace tandoortest {
namespace {

using kitchenkit::Guest;

// The tests use two ways to finish a drag. DragTo leaves the finger down, so a test can look at
// highlights or change the level before it calls touch.Up(). Drop releases and waits until the
// hand is empty, so the next press does not meet an item still flying home.
class TandoorReleaseTest : public TandoorTouchTest {
 protected:
  // Press on `from`, drag to `to` and hold there (no release yet).
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    // The halfway stop gives the router two moves instead of one jump: from x = 0 to x = 4 the
    // finger passes x = 2 first.
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  // The item pressed at `from` dropped at `to`, the flight home (if any)
  // landed.
  void Drop(engine::Vector3 from, engine::Vector3 to) {
    DragDrop(from, to);
    // ASSERT_TRUE works here because Drop returns void. A failure ends Drop itself, not the
    // calling test, which goes on to its own checks.
    ASSERT_TRUE(RunUntilHandEmpty());
  }
  // The raw skewer supply drawn as the skewer it gives.
  engine::GameObject* SkewerSupply() {
    engine::GameObject* supply = Revealed(kitchen->chickenBase[0].get());
    // The picture is set before the touch begins, since callers pass At(SkewerSupply()) as an
    // argument and it is evaluated before the press.
    supply->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("RawTandooriChicken_0"));
    return supply;
  }
};

// --- The oven slots -----------------------------------------------------------------------------

TEST_F(TandoorReleaseTest, RawDoughAndSkewersBakeInAFreeOpenSlotAtTheirRestingPlaces) {
  Open();
  Lesson(Step::DragTandoorSkewer);
  // DragDrop, not Drop: the hand has to be empty right at the release. After a wait, a skewer that
  // had flown home would pass the next check as well.
  DragDrop(At(SkewerSupply()), At(Slot(0)));
  EXPECT_EQ(Held(), nullptr) << "baking, not held";
  EXPECT_FALSE(Oven(0)->isEmpty);
  EXPECT_TRUE(Oven(0)->enabled());
  // The slot keeps the name of the slot hit by the release. The refusal test below relies on the
  // reverse: a name still empty means no baking began.
  EXPECT_EQ(Oven(0)->MouseUpHitNameForTandoor, "Slot0");
  // The resting height tells the two foods apart by its sign: -0.1 for the skewer here, 0.1 for
  // the dough further down.
  EXPECT_FLOAT_EQ(SlotItem(0)->transform()->localPosition().y, -0.1f) << "a skewer rests at the skewer's place";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_OVEN_LID_CLOSE));
  EXPECT_EQ(kitchen->tandoorOnboardingOvenID, 0);
  EXPECT_TRUE(onBoarding->WasHidden(Step::DragTandoorSkewer));
  RunGameSeconds(1.1f);
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::TapOnPlateForTandoor)) << "the next step a second later";

  // The second slot opens with the oven's next level; the dough rests at the naan's place.
  onBoarding->playing = false;
  // The flag and the collider are set together: the collider lets the touch hit the slot, the flag
  // lets the slot accept the item.
  Oven(1)->isUnlocked = true;
  Oven(1)->slotCollider->set_enabled(true);
  DragDrop(At(Revealed(kitchen->nanBase[0].get())), At(Slot(1)));
  EXPECT_FALSE(Oven(1)->isEmpty);
  EXPECT_FLOAT_EQ(SlotItem(1)->transform()->localPosition().y, 0.1f);
}

// A refusal has to leave no trace of baking: no slot name stored and no lid sound. Drop also
// requires that the raw item's flight ends with an empty hand.
TEST_F(TandoorReleaseTest, ABusyOrLockedSlotSendsTheRawItemHomeAndBakesNothing) {
  Open();
  struct SlotCase {
    const char* what;
    std::function<void()> make;
    int slot;
  };
  const SlotCase cases[] = {
      {"busy (its item in the hand)", [this] { Oven(0)->isEmpty = false; }, 0},
      {"locked",
       [this] {
         Oven(2)->isUnlocked = false;
         // The collider is on although the slot is locked, so the release does reach the slot and
         // the refusal comes from isUnlocked, not from a touch that hit nothing.
         Oven(2)->slotCollider->set_enabled(true);
       },
       2},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    sound.Clear();
    Drop(At(SkewerSupply()), At(Slot(c.slot)));
    EXPECT_TRUE(Oven(c.slot)->MouseUpHitNameForTandoor.empty()) << "no baking started";
    EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_CLOSE), 0);
  }
  // Only raw dough and skewers bake: a scoop over a free slot goes home too.
  Oven(0)->isEmpty = true;
  // Slot 0 was marked busy by the first case and is freed again just above. Otherwise the scoop
  // could be refused because the slot is busy, which would say nothing about the kind of item.
  Drop(At(kitchen->tandoorRaita[0].get()), At(Slot(0)));
  EXPECT_TRUE(Oven(0)->isEmpty);
}

// --- The naan slicers ---------------------------------------------------------------------------

TEST_F(TandoorReleaseTest, ABakedNaanGoesIntoTheSlicerThatTakesItAndItsSlotEmpties) {
  Open();
  engine::GameObject* slicers = Revealed(kitchen->NanSlicerObject[0].get());
  // The slicer states belong to the class, not to the kitchen object, so the test sets both itself
  // instead of relying on what they held before.
  K::nanSlicer1State = State::Empty;
  K::nanSlicer2State = State::Empty;
  Lesson(Step::NanReadyDragToSlicer);
  DragDrop(At(Baked(0, "CookedNaan_0", K::kNaanId)), At(slicers));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(kitchen->nanSlicertoPrep, 2) << "both free: slicer 2 first";
  EXPECT_TRUE(Shown(kitchen->nanSlicerPrepObject2[0].get()));
  EXPECT_EQ(SpriteNameOf(kitchen->nanSlicerPrepObject2[0].get()), "naanInSlicer_0");
  EXPECT_EQ(K::nanSlicer2State, State::Startable);
  // A slot counts as emptied when four things agree: it is marked empty, it does not believe its
  // item is in the hand, its collider can be hit by the next item, and its picture is hidden.
  EXPECT_TRUE(Oven(0)->isEmpty);
  EXPECT_FALSE(Oven(0)->isInHand);
  EXPECT_TRUE(Oven(0)->slotCollider->enabled());
  EXPECT_FALSE(SlotItem(0)->activeSelf());
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PICK_FROM_OVEN), 2) << "out of the slot, into the slicer";
  EXPECT_TRUE(onBoarding->WasHidden(Step::NanReadyDragToSlicer));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::TapOnNanSlicer));

  // Slicer 2 holds naan now: the next goes to slicer 1.
  onBoarding->playing = false;
  // The same slot is filled a second time, which also relies on the first drop having emptied it.
  // With slicer 2 now Startable, slicer 1 is the one still Empty.
  DragDrop(At(Baked(0, "CookedNaan_0", K::kNaanId)), At(slicers));
  EXPECT_EQ(kitchen->nanSlicertoPrep, 1);
  EXPECT_EQ(K::nanSlicer1State, State::Startable);
}

// Both slicers busy, a skewer, or (with a slicer free by its state) both
// already holding naan: the item flies back to its slot, which shows it
// again and counts on.
TEST_F(TandoorReleaseTest, TheSlicersSendBackWhatTheyCannotTake) {
  Open();
  engine::GameObject* slicers = Revealed(kitchen->NanSlicerObject[0].get());
  struct SlicerCase {
    const char* what;
    State first, second;
    // Separate from the two states: it switches the naan shown inside both slicers, so a case can
    // make a slicer look free by its state and yet be full.
    bool bothHoldNaan;
    const char* picture;
  };
  const SlicerCase cases[] = {
      {"both waiting to start", State::Startable, State::Startable, false, "CookedNaan_0"},
      {"both cutting", State::Working, State::Working, false, "CookedNaan_0"},
      {"a baked skewer", State::Empty, State::Empty, false, "CookedRotatingTandoorChicken_0"},
      {"both holding naan", State::Empty, State::Working, true, "CookedNaan_0"},
  };
  for (const SlicerCase& c : cases) {
    SCOPED_TRACE(c.what);
    K::nanSlicer1State = c.first;
    K::nanSlicer2State = c.second;
    // In the last case slicer 1 is Empty by its state, so without the naan shown here it would
    // accept the drop. The other cases switch both objects off, which also clears what an earlier
    // case left.
    kitchen->nanSlicerPrepObject[0]->SetActive(c.bothHoldNaan);
    kitchen->nanSlicerPrepObject2[0]->SetActive(c.bothHoldNaan);
    sound.Clear();
    // The product id is naan in every case, the skewer's too, so the picture name is what marks
    // the item as a skewer. In that case both slicers are Empty and hold nothing, leaving the
    // picture as the one reason to refuse.
    Drop(At(Baked(0, c.picture, K::kNaanId)), At(slicers));
    EXPECT_EQ(K::nanSlicer1State, c.first);
    EXPECT_EQ(K::nanSlicer2State, c.second);
    EXPECT_TRUE(SlotItem(0)->activeSelf());
    EXPECT_TRUE(SpriteOn(SlotItem(0))) << "shown in its slot again";
    EXPECT_FALSE(Oven(0)->isEmpty);
    EXPECT_FALSE(Oven(0)->isInHand) << "the slot counts on";
    EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_BACK_TO_OVEN), 1);
  }
}

// --- Plates -------------------------------------------------------------------------------------

struct PlateDropCase {
  // One drop on place 0. The plate is prepared before the item is picked, and piece stays null for
  // a refused item, which skips the check of the plate's pieces.
  const char* what;
  std::function<engine::GameObject*()> picked;  // what the press takes, made ready
  std::function<void()> plate;                  // place 0 made ready
  bool taken;
  const char* piece;  // the plate's piece that shows when taken
};

TEST_F(TandoorReleaseTest, APlateTakesTheFoodItLacksAndSendsTheRestHome) {
  Open();
  const PlateDropCase cases[] = {
      {"a scoop on a plate", [this] { return kitchen->tandoorButterChicken[0].get(); }, [this] { SetOutPlate(0); },
       true, "ButterChicken"},
      {"a scoop on a place without a plate", [this] { return kitchen->tandoorButterChicken[0].get(); }, [] {}, false,
       nullptr},
      {"a scoop on a plate that has it", [this] { return kitchen->tandoorRaita[0].get(); },
       [this] {
         SetOutPlate(0);
         // The food is written straight into the plate's record, without a drag, so the plate
         // counts as having raita before the scoop arrives.
         PlateComposition::SetPlateItemsForTandoorStreet(*PlateRecord(0), K::kRaitaId);
       },
       false, nullptr},
      {"a baked skewer", [this] { return Baked(1, "CookedRotatingTandoorChicken_0", K::kChickenId); },
       [this] { SetOutPlate(0); }, true, "TandoorChicken"},
      {"a burnt skewer", [this] { return Baked(1, "BurntRotatingTandoorChicken_0", K::kChickenId); },
       [this] { SetOutPlate(0); }, false, nullptr},
      {"a baked naan (for the slicers)", [this] { return Baked(1, "CookedNaan_0", K::kNaanId); },
       [this] { SetOutPlate(0); }, false, nullptr},
      {"raw dough", [this] { return Revealed(kitchen->nanBase[0].get()); }, [this] { SetOutPlate(0); }, false, nullptr},
      {"a cut naan", [this] { return CutNaanReady(0); }, [this] { SetOutPlate(0); }, true, "Naan"},
      {"a cut naan on a plate with a skewer", [this] { return CutNaanReady(0); },
       [this] {
         SetOutPlate(0);
         PlateComposition::SetPlateItemsForTandoorStreet(*PlateRecord(0), K::kChickenId);
       },
       false, nullptr},
  };
  for (const PlateDropCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.plate();
    // The callback prepares the item as well as finding it, so it runs once per case and its
    // result is kept. The pointer is compared below to tell whether the item came from the cutter
    // or from oven slot 1.
    engine::GameObject* picked = c.picked();
    // Cleared after the item is prepared and before the drop, so the count of 1 or 0 below belongs
    // to this drop alone.
    sound.Clear();
    Drop(At(picked), At(Place(0)));
    EXPECT_EQ(sound.Count(SoundState::SFX_ASIAN_FOOD_ON_PLATE), c.taken ? 1 : 0);
    if (c.piece != nullptr) {
      EXPECT_TRUE(Piece(0, c.piece)->activeSelf());
    }
    if (picked == CutNaan(0)) {
      EXPECT_EQ(CutNaan(0)->activeSelf(), !c.taken) << "a cut naan taken leaves the cutter";
    }
    if (picked == SlotItem(1)) {
      // For the baked skewer taken is true and the slot must be empty. For the burnt skewer and
      // the baked naan it is false, so the slot must still hold its item.
      EXPECT_EQ(Oven(1)->isEmpty, c.taken) << "a skewer taken leaves its slot empty";
      EXPECT_FALSE(Oven(1)->isInHand);
      if (!c.taken) {
        EXPECT_TRUE(SpriteOn(SlotItem(1))) << "shown in its slot again";
      }
    }
    // The next case starts from a clean place.
    PlateRecord(0)->Reset();
    // Record, pieces, plate and place flag are separate pieces of state, so each is reset. The
    // oven slot and the cutter follow because a refused item is still lying there and would carry
    // over into the next case.
    streetkitchen::HideChildren(PlateItem(0));
    PlateItem(0)->SetActive(false);
    Place(0)->GetComponent<PlateDetails>()->isEmpty = true;
    Oven(1)->ResetAfterPuttingInRightPlace();
    CutNaan(0)->SetActive(false);
  }
}

// Each part uses its own plate place (0, 1, 2), and the two skewers come from different slots (2
// and 3), so food plated earlier cannot decide a later drop.
TEST_F(TandoorReleaseTest, TheLessonsPlateStepsMoveOnWhenTheirFoodIsPlated) {
  Open();
  SetOutPlate(0);
  Lesson(Step::DragNanToPlate);
  DragDrop(At(CutNaanReady(0)), At(Place(0)));
  EXPECT_TRUE(onBoarding->WasHidden(Step::DragNanToPlate));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::ServeNanToCustomer));

  SetOutPlate(1);
  Lesson(Step::DragTandoorToPlate);
  DragDrop(At(Baked(2, "CookedRotatingTandoorChicken_0", K::kChickenId)), At(Place(1)));
  EXPECT_TRUE(Piece(1, "TandoorChicken")->activeSelf());
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::ServeTandoorToCustomer));

  // During another step a skewer stays off the plates.
  SetOutPlate(2);
  // The plate is empty and the skewer baked, a pair that is accepted outside a lesson, so the
  // lesson's current step is what keeps them apart here.
  Lesson(Step::TapOnNanSlicer);
  touch.DownWorld(At(Baked(3, "CookedRotatingTandoorChicken_0", K::kChickenId)));
  touch.DragToWorld(At(Place(2)));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Piece(2, "TandoorChicken")->activeSelf());
}

// --- Customers, the dust bin, a tap -------------------------------------------------------------

TEST_F(TandoorReleaseTest, AFinishedItemIsServedAndASideDishOrAWrongItemGoesHome) {
  Open();
  Guest thirsty = Order(0, {K::kLassiId});
  Drop(At(Cup(0)), At(thirsty.figure));
  // A null callout means the request was fulfilled and removed; a callout still present means the
  // order is open. The checks below read it both ways.
  EXPECT_EQ(CalloutFor(thirsty, K::kLassiId), nullptr) << "served";
  EXPECT_EQ(thirsty.live->billAmount, 3);
  EXPECT_TRUE(SpriteOn(Cup(0)));

  Guest hungry = Order(1, {K::kNaanDishId});
  Drop(At(kitchen->tandoorButterChicken[0].get()), At(hungry.figure));
  EXPECT_NE(CalloutFor(hungry, K::kNaanDishId), nullptr) << "a scoop is never served";
  // Read before the wrong glass is dropped on the same customer, so the shake in the log comes
  // from the refused scoop.
  EXPECT_TRUE(log->Contains("WIGGLING")) << "the refused customer shakes";
  Drop(At(Cup(1)), At(hungry.figure));
  EXPECT_EQ(hungry.live->billAmount, 0);
  EXPECT_TRUE(SpriteOn(Cup(1))) << "the glass is back on its dispenser";

  FilledPlate(2, K::kNaanDishId);
  // The plate is picked up by pressing its place. That this serve succeeds also shows that the two
  // refusals before it left the order open.
  Drop(At(Place(2)), At(hungry.figure));
  EXPECT_EQ(CalloutFor(hungry, K::kNaanDishId), nullptr);
  EXPECT_FALSE(PlateItem(2)->activeSelf()) << "the served plate leaves its place";
}

TEST_F(TandoorReleaseTest, TheDustBinTakesTheHeldItem) {
  Open();
  Drop(At(kitchen->tandoorBiriyani[0].get()), At(kitchen->dustbin.get()));
  // The expected loss is 10 plus the entry constant of the biriyani, so the number moves with that
  // constant.
  EXPECT_EQ(GameManager::coinsLost, 10 + K::kBiriyaniEntry) << "charged at the dust bin";
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
}

TEST_F(TandoorReleaseTest, ATapSendsTheItemHomeAndAPlateKeepsItsFoodOnTheBoughtPlate) {
  Open([this](K&) { ApplianceRow(K::kPlateEntry).upgradeLevel = 1; });
  // Switched on so that two levels compete for the picture: the bought upgradeLevel of 1 must win,
  // giving the name servingPlate_1.
  Global::isSuperChefGameMode = true;
  FilledPlate(0, K::kNaanDishId);
  TapAt(At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  EXPECT_TRUE(Piece(0, "Naan")->activeSelf()) << "its food kept";
  EXPECT_EQ(SpriteNameOf(PlateItem(0)), "servingPlate_1") << "the plate bought, not the super-chef level";
  EXPECT_EQ(PlateRecord(0)->productID, K::kNaanDishId);
}

TEST_F(TandoorReleaseTest, OnceTheHalwaIsUsedUpEveryReleaseShowsTheRefillButton) {
  Open();
  // The count is zero before the first touch, and the taps land on the bare counter, so the button
  // appears on a release that carries no item.
  Global::set_TandoorHalwaCount(0);
  TapAt(At(counter));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem2.get()));
  // The second tap rules out a toggle, which would hide the button again.
  TapAt(At(counter));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem2.get())) << "it stays shown";
}

// A tap on the refill button opens the popup; the next touch elsewhere
// closes it and gives the scene's "Platform" its hit area back.
TEST_F(TandoorReleaseTest, TheRefillButtonOpensThePopupAndATouchElsewhereClosesIt) {
  Open();
  Global::set_TandoorHalwaCount(0);
  auto* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  // The popup starts hidden and the platform's collider, below, starts disabled. Each later check
  // therefore sees a change made by the touches, not the starting state.
  screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
  screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
  engine::GameObject* platform = scene.Touchable("Platform", {-7, -1, 0});
  platform->GetComponent<engine::BoxCollider>()->set_enabled(false);
  engine::GameObject* button = kitchen->refillSpecialItem2.get();
  button->SetActive(true);
  TapAt(At(button));
  EXPECT_TRUE(Shown(screen->refillPopup.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_BUTTON_TAP), 1);

  // The popup closes on the press itself: both checks run while the finger is still down.
  touch.DownWorld(At(counter));
  EXPECT_FALSE(Shown(screen->refillPopup.get()));
  EXPECT_TRUE(platform->GetComponent<engine::BoxCollider>()->enabled());
  touch.Up();
}

TEST_F(TandoorReleaseTest, OnceTheTimeIsUpAReleaseOverACustomerSendsTheItemHomeUnserved) {
  Open();
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  Guest thirsty = Order(0, {K::kLassiId});
  // The order matters: the item is already held over the customer while there is time left, then
  // the time drops to zero, and the release comes last.
  DragTo(At(Cup(0)), At(thirsty.figure));
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_NE(Held(), nullptr) << "on its way home";
  // A fixed second is run instead of waiting for an empty hand, because the item is still held
  // after its flight and its position is read through Held().
  RunGameSeconds(1.0f);
  EXPECT_NEAR(At(Held()).x, At(Cup(0)).x, 0.5f) << "home at its glass";
  EXPECT_NEAR(At(Held()).y, At(Cup(0)).y, 0.5f);
  EXPECT_NE(CalloutFor(thirsty, K::kLassiId), nullptr);
  EXPECT_EQ(thirsty.live->billAmount, 0);
}

// --- The drag's highlights ----------------------------------------------------------------------

TEST_F(TandoorReleaseTest, APlateGrowsUnderFoodItLacksAndRestsUnderFoodItHas) {
  Open();
  SetOutPlate(0);
  SetOutPlate(1);
  PlateComposition::SetPlateItemsForTandoorStreet(*PlateRecord(1), K::kButterChickenId);
  // The resting scale is read before the first drag, so it cannot include a growth. Each growth
  // below is measured from it: a rest of 1 would become 1.075.
  const float rest = kitchen->platesOrignalScale;
  DragTo(At(kitchen->tandoorButterChicken[0].get()), At(Place(0)));
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, rest + 0.075f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(0)->transform());
  // The same drag moves straight from one plate to the next, so the first plate has to shrink
  // without the finger passing over bare counter. With no plate grown, scaledPlatformPlate is
  // null.
  touch.DragToWorld(At(Place(1)));
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, rest) << "the plate grown before rests";
  EXPECT_FLOAT_EQ(Place(1)->transform()->localScale().x, rest) << "a plate with butter chicken takes no more";
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), nullptr);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A cut naan grows a plate without naan, even with its butter chicken.
  DragTo(At(CutNaanReady(0)), At(Place(1)));
  // Growth depends on the pair of food and plate: this plate stayed at rest under the butter
  // chicken it already had, but grows for the naan it lacks.
  EXPECT_FLOAT_EQ(Place(1)->transform()->localScale().x, rest + 0.075f);
  touch.DragToWorld(At(counter));
  EXPECT_FLOAT_EQ(Place(1)->transform()->localScale().x, rest) << "off the plates all rest";
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // Raw dough goes on no plate: none grows.
  DragTo(At(Revealed(kitchen->nanBase[0].get())), At(Place(0)));
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, rest);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(TandoorReleaseTest, ACustomerWhoseOrderTheItemServesGrowsByItsPlace) {
  Open();
  Guest near = Order(1, {K::kLassiId});
  Guest far = Order(3, {K::kLassiId});
  DragTo(At(Cup(0)), At(near.figure));
  // Places count from 0 and figure names from 1, so place 1 is Customer2 and grows by 0.005, while
  // place 3 is Customer4 and grows by 0.015.
  EXPECT_FLOAT_EQ(near.figure->transform()->localScale().x, 1.005f) << "Customer2: a front place";
  touch.DragToWorld(At(far.figure));
  // Moving directly onto another matching customer must bring the first one back to 1.0, so the
  // two are not enlarged together.
  EXPECT_FLOAT_EQ(near.figure->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(far.figure->transform()->localScale().x, 1.015f) << "Customer4";
  EXPECT_GT(CalloutFor(far, K::kLassiId)->transform()->localScale().x, RestOf(K::kLassiId));
  touch.DragToWorld(At(counter));
  EXPECT_FLOAT_EQ(far.figure->transform()->localScale().x, 1.0f) << "off the customer all rest";
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

}  // namespace
}  // namespace tandoortest
