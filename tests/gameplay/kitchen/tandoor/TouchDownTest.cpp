// The tandoor kitchen's touch down through the router: what each press takes
// into the hand (raw dough and skewers, scoops, a lassi, a cut naan, halwa,
// a baked item, a plate's food), the lesson steps that open each row, the
// plate stack, the slicers' start, the counter coins (a coin of no counter
// place books nothing) and a press during a flight home.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/tandoor/TandoorTouchFixture.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace tandoortest {
namespace {

// Presses a running tandoor kitchen at world points and checks what the press leaves in the hand,
// on the stations and in the run's coins. Each test opens the kitchen, makes an object ready,
// presses it through `touch`, then reads the kitchen's fields and the sound counts. A press made
// while something is held takes nothing new, so tests that press repeatedly let go and wait for
// the hand to empty first. Tests about lessons set a step before the press and, for the stations,
// check that its hint was hidden afterwards.
class TandoorTouchDownTest : public TandoorTouchTest {};

// --- What a press takes into the hand -----------------------------------------------------------

struct PickCase {
  const char* what;
  std::function<engine::GameObject*()> touched;  // made ready, once the kitchen is open
  // The name of the object in the hand, which need not be the touched one's: raw goods come as a
  // "(Clone)", the lassi as "Main Beverage".
  const char* heldName;
  // Expected exactly once per press, which holds only because the loop clears the sounds after
  // every case.
  SoundState sound;
  // Runs while the item is still held, so it can check the source's hidden picture before the
  // landing brings it back.
  std::function<void(engine::GameObject* held)> expect;
};

TEST_F(TandoorTouchDownTest, EachPressTakesItsCopyWithItsSoundAndLooks) {
  // Level 1 here is what makes the lassi case expect the picture "lassi_1".
  Open([this](K&) { ProductRow(K::kLassiEntry).upgradeLevel = 1; });
  const PickCase cases[] = {
      {"a raw skewer", [this] { return Revealed(kitchen->chickenBase[0].get()); }, "RawTandoorSkewer_0(Clone)",
       SoundState::SFX_PICK2,
       [this](engine::GameObject* held) {
         EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.65f) << "the raw skewer's rest size";
         // A raw copy leaves nothing behind to restore, so no source is remembered; the lassi,
         // naan and halwa cases below expect theirs.
         EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
       }},
      {"naan dough", [this] { return Revealed(kitchen->nanBase[0].get()); }, "RawNaan_0(Clone)", SoundState::SFX_PICK2,
       [](engine::GameObject* held) {
         EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.5f);
         EXPECT_EQ(SpriteNameOf(held), "SingleRawNaan_0");
       }},
      {"a butter-chicken scoop", [this] { return kitchen->tandoorButterChicken[0].get(); },
       "ButterChickenPicker_0(Clone)", SoundState::SFX_PICK2, [](engine::GameObject*) {}},
      {"a biriyani scoop", [this] { return kitchen->tandoorBiriyani[0].get(); }, "BiryaniPicker_0(Clone)",
       SoundState::SFX_PICK2, [](engine::GameObject*) {}},
      {"a lassi", [this] { return Cup(0); }, "Main Beverage", SoundState::SFX_SIDE_BEVERAGE_SELECT,
       [this](engine::GameObject* held) {
         EXPECT_EQ(SpriteNameOf(held), "lassi_1") << "the lassi's delivery picture at its level";
         // The cup stays the remembered source while its own picture is off, so the drink is not
         // seen twice.
         EXPECT_EQ(kitchen->itemSelected.get(), Cup(0));
         EXPECT_FALSE(SpriteOn(Cup(0)));
         EXPECT_TRUE(kitchen->isItemSelected && kitchen->canMatchWithCustomers);
       }},
      {"a cut naan", [this] { return CutNaanReady(0); }, "Appetizer", SoundState::SFX_PLATE_PICK_UP,
       [this](engine::GameObject* held) {
         EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.8f);
         EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f) << "letting go puts the carried size back";
         EXPECT_EQ(kitchen->itemSelected.get(), CutNaan(0));
         EXPECT_FALSE(SpriteOn(CutNaan(0)));
         // This is where the cut naan differs from the lassi and the baked skewer, which can go to
         // a customer straight from the press.
         EXPECT_FALSE(kitchen->isItemSelected) << "a cut naan goes on a plate before any customer";
       }},
      {"the halwa tray", [this] { return halwa->gameObject(); }, "SpecialItem2", SoundState::SFX_PICK2,
       [this](engine::GameObject* held) {
         // The index is the number of pieces minus the count left: 3 - 3 = 0.
         EXPECT_EQ(kitchen->itemSelected.get(), HalwaPiece(0)) << "three of three left: the first piece";
         EXPECT_EQ(SpriteNameOf(held), "halwa_0");
         EXPECT_EQ(halwa->selectedPeace.get(), HalwaPiece(0));
         EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.0f);
       }},
      {"a baked skewer", [this] { return Baked(0, "CookedRotatingTandoorChicken_0", K::kChickenId); },
       "SlotItem(Clone)", SoundState::SFX_ITEM_PICK_FROM_OVEN,
       [this](engine::GameObject* held) {
         EXPECT_EQ(SpriteNameOf(held), "CookedtandooriChicken_0") << "the skewer as it is held";
         EXPECT_TRUE(Oven(0)->isInHand);
         EXPECT_FALSE(SpriteOn(SlotItem(0)));
         // The held size is a product, 0.55 * 1.15 = 0.6325, unlike the plain sizes of the other
         // cases.
         EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.55f * 1.15f);
         EXPECT_TRUE(kitchen->isItemSelected && kitchen->canMatchWithCustomers);
       }},
  };
  // All cases share one open kitchen, so each has to end with an empty hand and no counted sounds,
  // or the next one fails for the wrong reason.
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Made ready only now, just before its press, so one case's setup cannot disturb the cases
    // ahead of it.
    engine::GameObject* touched = c.touched();
    // The press's own size, before the first frame's pick-up enlargement.
    kitchen->doScale = false;
    touch.DownWorld(At(touched));
    engine::GameObject* held = Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), c.heldName);
    EXPECT_EQ(sound.Count(c.sound), 1);
    EXPECT_EQ(OrderOf(held), 15) << "carried over the counter";
    EXPECT_TRUE(kitchen->wrongDelivery);
    c.expect(held);
    // Let go on the spot: it flies home and the hand empties.
    touch.Up();
    // An assertion, not an expectation: with an item stuck in the hand every later press would
    // take nothing.
    ASSERT_TRUE(RunUntilHandEmpty());
    // Cleared after the flight, so that a landing sound is not counted for the next case's press.
    sound.Clear();
  }
}

TEST_F(TandoorTouchDownTest, AFilledPlateIsLiftedWithItsFoodDrawnOverItAndAnEmptyOneStays) {
  Open();
  // A set-out plate with no food on it is the refused case; the same place is filled below and
  // then gives its plate.
  SetOutPlate(0);
  TapAt(At(Place(0)));
  EXPECT_EQ(Held(), nullptr) << "a plate without food stays";

  FilledPlate(0, K::kNaanDishId);
  touch.DownWorld(At(Place(0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "PlateItem(Clone)");
  // The press lands on the place, but the source remembered is the plate item lying on it.
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0));
  // The original is switched off as a whole while its copy is carried; the landing has to switch
  // it on again.
  EXPECT_FALSE(PlateItem(0)->activeSelf());
  EXPECT_FALSE(SpriteOn(Place(0))) << "the place drawn without its picture meanwhile";
  // Food has to be drawn above the carried plate. Held items are expected at order 15 in the test
  // above, so naan at 16 and biryani at 19 both lie over that.
  EXPECT_EQ(OrderOf(Held()->transform()->Find("Naan")->gameObject()), 16);
  EXPECT_EQ(OrderOf(Held()->transform()->Find("Biryani")->gameObject()), 19);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "home again";
}

TEST_F(TandoorTouchDownTest, AHalwaPieceIsTakenByTheTraysOwnCountAndNoneAtAnEmptyTray) {
  Open();
  // With two of three pieces left the piece taken is 3 - 2 = 1, whichever piece the finger hits.
  Global::set_TandoorHalwaCount(2);
  // The last piece touched itself, lying over the tray.
  HalwaPiece(2)->transform()->set_localPosition({0, 0, -0.2f});
  touch.DownWorld(At(HalwaPiece(2)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), HalwaPiece(1)) << "three pieces, two left: the second";
  // The sound tells the two ways in apart: a piece touched directly gives SFX_PICK1, the tray
  // SFX_PICK2.
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK1), 1) << "a piece touched itself";
  // While piece 1 is held its shadow is hidden and the next slot's is shown; the landing swaps the
  // two back. Both are checked because restoring only one would leave the tray with a wrong
  // shadow.
  EXPECT_FALSE(Shown(halwa->shadowObj[1].get()));
  EXPECT_TRUE(Shown(halwa->shadowObj[2].get()));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(halwa->shadowObj[1].get())) << "its shadow back by the same rule";
  EXPECT_FALSE(Shown(halwa->shadowObj[2].get()));
  EXPECT_TRUE(SpriteOn(HalwaPiece(1)));

  // An empty tray can still be pressed, but it has no piece to give.
  Global::set_TandoorHalwaCount(0);
  TapAt(At(halwa->gameObject()));
  EXPECT_EQ(Held(), nullptr);
}

// --- The lesson's gate --------------------------------------------------------------------------

struct GateCase {
  const char* what;
  std::function<engine::GameObject*()> touched;
  // An empty list means that the press is refused at every step tried; a press that acts at all of
  // them lists `steps` itself.
  std::vector<InGameBoardingIDs> opens;  // the steps during which the press acts (besides none)
};

TEST_F(TandoorTouchDownTest, DuringTheLessonEachPressActsOnlyAtItsOwnSteps) {
  Open();
  using S = InGameBoardingIDs;
  // Every case is tried against each of these ten steps, so a step left out of a case's list is
  // checked as refused, not skipped.
  const std::vector<S> steps{S::DragNanDough,          S::TapOnPlateForNan,     S::NanReadyDragToSlicer,
                             S::TapOnNanSlicer,        S::DragNanToPlate,       S::ServeNanToCustomer,
                             S::DragTandoorSkewer,     S::TapOnPlateForTandoor, S::DragTandoorToPlate,
                             S::ServeTandoorToCustomer};
  const GateCase cases[] = {
      {"naan dough", [this] { return Revealed(kitchen->nanBase[0].get()); }, {S::DragNanDough}},
      {"a raw skewer", [this] { return Revealed(kitchen->chickenBase[0].get()); }, {S::DragTandoorSkewer}},
      {"a raita scoop", [this] { return kitchen->tandoorRaita[0].get(); }, {}},
      {"a lassi", [this] { return Cup(0); }, {}},
      {"the halwa tray", [this] { return halwa->gameObject(); }, {}},
      {"a cut naan", [this] { return CutNaanReady(3); }, {S::DragNanToPlate}},
      {"a filled plate",
       [this] { return FilledPlate(1, K::kChickenDishId); },
       {S::ServeNanToCustomer, S::ServeTandoorToCustomer}},
      {"a baked naan", [this] { return Baked(1, "CookedNaan_0", K::kNaanId); }, steps},
  };
  for (const GateCase& c : cases) {
    // Eight cases at ten steps make 80 presses in one kitchen, each starting from a freshly
    // readied object.
    for (S step : steps) {
      SCOPED_TRACE(std::string(c.what) + " at step " + std::to_string(static_cast<int>(step)));
      // Made ready again for every step, since a press that acted before may have changed the
      // object.
      engine::GameObject* touched = c.touched();
      Lesson(step);
      touch.DownWorld(At(touched));
      const bool opens = std::find(c.opens.begin(), c.opens.end(), step) != c.opens.end();
      // Checks both directions: an open step must fill the hand and a closed one must leave it
      // empty.
      EXPECT_EQ(Held() != nullptr, opens);
      touch.Up();
      // The lesson is stopped before the flight home, so the item lands outside any step and the
      // next round sets its own.
      onBoarding->playing = false;
      ASSERT_TRUE(RunUntilHandEmpty());
    }
  }
}

// --- The stations -------------------------------------------------------------------------------

TEST_F(TandoorTouchDownTest, ThePlateStackSetsOutAPlateOnTheFirstFreePlaceInUse) {
  // The plate's level decides both the picture "servingPlate_1" and the price of 4 checked further
  // down.
  Open([this](K&) { ApplianceRow(K::kPlateEntry).upgradeLevel = 1; });
  engine::GameObject* stack = kitchen->tandoorPlateChunk[1].get();
  // Place 0 is taken, place 1 shows no plate but is locked: it shows its
  // plate object and the plate goes on to the next place in use, none here.
  SetOutPlate(0);
  PlateItem(1)->SetActive(false);
  // Only this flag differs between the two taps, so the second half shows that the lock alone kept
  // the plate back.
  Place(1)->GetComponent<PlateDetails>()->isUnlocked = false;
  TapAt(At(stack));
  EXPECT_TRUE(PlateItem(1)->activeSelf());
  // The double negative reads as: place 1 is still empty, although its plate object now shows.
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty == false);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 0) << "no place free: no sound";

  Place(1)->GetComponent<PlateDetails>()->isUnlocked = true;
  // Hidden again so that the second tap, not the first, is what shows the plate.
  PlateItem(1)->SetActive(false);
  Lesson(Step::TapOnPlateForTandoor);
  TapAt(At(stack));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "servingPlate_1");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 4) << "a new plate's price at the plate's level";
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 1);
  EXPECT_TRUE(onBoarding->WasHidden(Step::TapOnPlateForTandoor));
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(TandoorTouchDownTest, ASlicerTapStartsTheFirstSlicerWithNaanWaiting) {
  Open();
  engine::GameObject* slicers = Revealed(kitchen->NanSlicerObject[0].get());
  // Neither state is Startable, so the tap has nothing to start: an empty slicer has no naan and a
  // working one is already busy.
  K::nanSlicer1State = State::Empty;
  K::nanSlicer2State = State::Working;
  TapAt(At(slicers));
  EXPECT_EQ(sound.Count(SoundState::SFX_FRYER_ON), 0) << "no slicer waits to start";
  EXPECT_EQ(K::nanSlicer2State, State::Working);

  // With both ready, one tap may start only one slicer, and the lower number wins.
  K::nanSlicer1State = State::Startable;
  K::nanSlicer2State = State::Startable;
  Lesson(Step::TapOnNanSlicer);
  TapAt(At(slicers));
  EXPECT_EQ(kitchen->nanSlicertoStart, 1) << "slicer 1 first";
  EXPECT_EQ(K::nanSlicer1State, State::Working);
  EXPECT_EQ(K::nanSlicer2State, State::Startable);
  EXPECT_EQ(sound.Count(SoundState::SFX_FRYER_ON), 1);
  EXPECT_TRUE(onBoarding->WasHidden(Step::TapOnNanSlicer));

  // Slicer 1 is working by now, so the same tap falls through to slicer 2.
  TapAt(At(slicers));
  EXPECT_EQ(kitchen->nanSlicertoStart, 2);
  EXPECT_EQ(K::nanSlicer2State, State::Working);
}

TEST_F(TandoorTouchDownTest, AnUnusedPlateStackNotesThePressAndTakesNothing) {
  Open();
  auto* plates = scene.Touchable("Plates_0", {-7, 1, 0});
  touch.DownWorld(At(plates));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(kitchen->moved);
  // Counts cannot be negative, so a sum of zero means that neither sound was heard.
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2) + sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 0);
  touch.Up();
}

// --- Counter coins ------------------------------------------------------------------------------

// The coins are booked only for a coin lying on a counter place: one of no
// place stays, books nothing and makes no sound; a place whose customer is
// gone still frees itself.
TEST_F(TandoorTouchDownTest, ACoinIsBookedOnlyWhereItsPlaceIsFound) {
  // Touch mode None is set on purpose: the coin below still has to be collected.
  Open([](K& k) { k.inputType = InputType::None; });
  kitchenkit::CounterCoinPlaces counterPlaces(scene, 1.0f);
  engine::GameObject* coin = counterPlaces.Lay(*handler, 0);
  TapAt(kitchenkit::CounterCoinPlaces::At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "coins answer in every touch mode";
  EXPECT_EQ(sound.Count(SoundState::SFX_COIN_PICK), 1);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_TRUE(handler->customerDetails[0]->isCoinCollected);

  sound.Clear();
  // Its parent is a shelf and not a counter place. Had its amount of 5 been booked, the total
  // would be 8 instead of 3.
  auto* stray = scene.Touchable("Coin_Gold", {-6, -1, 0}, scene.Object("Shelf", {-6, -1, 0}), nullptr, {1, 1, 1});
  stray->AddComponent<CoinValue>()->amount = 5;
  TapAt(At(stray));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "a coin of no counter place books nothing";
  EXPECT_EQ(sound.Count(SoundState::SFX_COIN_PICK), 0);
  EXPECT_TRUE(stray->activeSelf());

  engine::GameObject* orphan = counterPlaces.Lay(*handler, 1);
  // The place loses its customer while the coin still lies on it. The coin is booked all the same,
  // 3 + 3 = 6, and the place must not stay busy.
  counterPlaces.spawn->placeDetails[1].customerID = -1;
  TapAt(kitchenkit::CounterCoinPlaces::At(orphan));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 6) << "a place whose customer is gone is booked and freed";
  EXPECT_FALSE(counterPlaces.spawn->placeDetails[1].isBusy);
}

// --- Pressed during a flight home ---------------------------------------------------------------

TEST_F(TandoorTouchDownTest, APressDuringAFlightHomeSendsTheItemToWhatWasTouched) {
  Open();
  touch.DownWorld(At(kitchen->tandoorRaita[0].get()));
  // Carried away and released over the counter, so that the item has a way to fly and is still in
  // the air at the next press.
  touch.DragToWorld({0, 4.5f, 0});
  touch.DragToWorld(At(counter));
  touch.Up();
  ASSERT_NE(Held(), nullptr) << "flying home";
  engine::GameObject* flying = Held();
  touch.DownWorld(At(kitchen->tandoorButterChicken[0].get()));
  // Compared by identity, so a fresh scoop replacing the flying one would fail here.
  EXPECT_EQ(Held(), flying) << "nothing new is taken with an item in the hand";
  const engine::Vector3 butter = At(kitchen->tandoorButterChicken[0].get());
  // The second press does not stop the flight but gives it a new goal; only x and y are compared.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, butter.x);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, butter.y);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

}  // namespace
}  // namespace tandoortest
