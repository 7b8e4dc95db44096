// The bakery kitchen's touch down: what a touch on each station does, the
// guards before it, the lesson gates of the rows, the cake bases' worktops
// by capacity, the holds of a cup, a waffle and a donut, and the counter
// coins' right-to-left run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/kitchen/bakery/BakeryTouchFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace bakerytest {
namespace {

using Id = InGameBoardingIDs;

// Presses stations of an opened bakery kitchen and reads back what the press changed: the held
// copy, the item it stands for, worktop records, sounds, lesson steps and coin counters. The
// table-driven tests open the kitchen once and run their rows in it one after another, so
// leftovers of one row in the kitchen, in Global or in the recorders have to be cleared before the
// next. Where something is picked up, the test releases it and waits for RunUntilHandEmpty, since
// the hand may still hold the copy for some frames after the release.
class BakeryTouchDownTest : public BakeryTouchTest {};

// The station itself stays active while a separate clone is held. That sets a topping apart from a
// finished cake, whose worktop item is switched off while its copy is out.
TEST_F(BakeryTouchDownTest, EachToppingStationPutsACopyOfItselfInTheHand) {
  struct Case {
    const char* station;
    SoundState sound;
  };
  const Case cases[] = {{"ButterCream_0", SoundState::SFX_CREAM_PICK}, {"Glaze_0", SoundState::SFX_CREAM_PICK},
                        {"Raspberry_0", SoundState::SFX_PICK2},        {"Orange_0", SoundState::SFX_PICK2},
                        {"Cherry_0", SoundState::SFX_PICK2},           {"Gems_0", SoundState::SFX_PICK2}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    // Rows share sounds: ButterCream_0 and Glaze_0 both expect SFX_CREAM_PICK. Without the
    // clearing, the sound of one row would satisfy the check of the next.
    sound.Clear();
    engine::GameObject* station = engine::GameObject::Find(c.station);
    ASSERT_NE(station, nullptr);
    touch.DownWorld(At(station));
    ASSERT_TRUE(kitchen->selectedObject);
    EXPECT_EQ(kitchen->selectedObject->name(), std::string(c.station) + "(Clone)");
    // A topping stands for no item of a station and is never served.
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(station->activeSelf());
    EXPECT_TRUE(sound.Heard(c.sound));
    // The flag is set at the end of a press that ran through. The guard test below relies on this:
    // it sets the flag to false and expects it to stay so.
    EXPECT_TRUE(kitchen->wrongDelivery);
    const engine::Vector3 copyAt = At(kitchen->selectedObject.get());
    // Right after the press the destination is the copy's own position in x and y; z is not
    // compared.
    EXPECT_FLOAT_EQ(kitchen->destinationPos.x, copyAt.x);
    EXPECT_FLOAT_EQ(kitchen->destinationPos.y, copyAt.y);
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

// The isTapped column also fixes the order of the guards. The chef event and the result screen end
// the touch before isTapped is set, while a level that is not running ends it afterwards, hence
// false, false, true.
TEST_F(BakeryTouchDownTest, GuardsEndATouchBeforeAnythingHappens) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the fixture comes in
    // as the argument instead.
    void (*set)(BakeryTouchDownTest&);
    bool tapped;  // Global::isTapped after the touch
  };
  const Case cases[] = {
      {"chef event taps off", [](BakeryTouchDownTest&) { Global::disableTapForPelbin = true; }, false},
      {"result screen shown", [](BakeryTouchDownTest& t) { t.kitchen->resultScreenObject->SetActive(true); }, false},
      {"level not running", [](BakeryTouchDownTest&) { GameManager::canGoInside = false; }, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::isTapped = false;
    c.set(*this);
    // Lowered by hand so that a false value after the touch proves something: a touch that got to
    // its tail would have raised it.
    kitchen->wrongDelivery = false;
    touch.DownWorld(At(ButterCream()));
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_EQ(Global::isTapped, c.tapped);
    // The touch returned before its tail.
    EXPECT_FALSE(kitchen->wrongDelivery);
    touch.Up();
    // All three guards are lifted whichever one the row set. If disableTapForPelbin stayed on, the
    // third row would be stopped too early and find isTapped false instead of true. The checks
    // above are EXPECTs, so a failed one does not skip this.
    Global::disableTapForPelbin = false;
    GameManager::canGoInside = true;
    kitchen->resultScreenObject->SetActive(false);
  }
}

// Worktops 0 to 2 take square bases and 3 to 5 round ones, but the capacity is compared with the
// worktop's overall number. A round capacity of 5 therefore opens 3 and 4, a capacity of 3 opens
// none, and 6 opens all three.
TEST_F(BakeryTouchDownTest, CakeBasesGoOnTheFirstFreeWorktopOfTheirShapeWithinTheCapacity) {
  struct Case {
    const char* what;
    bool round;
    int capacity;               // of the shape's worktop entry
    std::vector<int> taken;     // worktops already holding a base
    std::vector<int> locked;    // worktops not in use
    std::vector<int> expected;  // worktops given a base by three touches, in order
  };
  const Case cases[] = {
      {"square: first free worktop", false, 3, {}, {}, {0, 1, 2}},
      {"square: past a taken one", false, 3, {0}, {}, {1, 2}},
      {"square: past a locked one", false, 3, {}, {1}, {0, 2}},
      {"square: capacity 1", false, 1, {}, {}, {0}},
      {"square: capacity 0", false, 0, {}, {}, {}},
      {"round: capacity counts from worktop 0", true, 5, {}, {}, {3, 4}},
      {"round: capacity 3 opens none", true, 3, {}, {}, {}},
      {"round: capacity 6", true, 6, {}, {}, {3, 4, 5}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Round bases read entry 1 and square ones entry 0, so a row changes the capacity of its own
    // shape and leaves the other entry as it was.
    upgrades->Appliance(BakeryKitchenManager::kStreet, c.round ? 1 : 0, 0, {c.capacity, 0, 0, 0});
    // All six worktops go back to empty and unlocked before the row's own taken and locked lists
    // are applied. In the other order the reset would wipe out the row's setup, and without it the
    // bases of the previous row would still occupy their places.
    for (int i = 0; i < 6; ++i) {
      WorktopRecord(i)->Reset();
      WorktopRecord(i)->canPutIngredients = false;
      Details(i)->isEmpty = true;
      Details(i)->isUnlocked = true;
    }
    for (int i : c.taken) Details(i)->isEmpty = false;
    for (int i : c.locked) Details(i)->isUnlocked = false;
    sound.Clear();
    // Three presses are made even when fewer places are open, so the surplus ones must change
    // nothing. With capacity 1 the first press fills worktop 0 and the other two leave no base and
    // no sound.
    for (int n = 0; n < 3; ++n) TapAt(At(c.round ? RoundBase() : SquareBase()));
    std::vector<int> based;
    // A worktop counts as given a base when its record has ingredients. Those in the taken list
    // are marked through isEmpty alone and keep an empty record, so they stay out of the result:
    // with 0 taken, the list is 1 and 2.
    for (int i = 0; i < 6; ++i)
      if (!WorktopRecord(i)->ingredientIDs.empty()) based.push_back(i);
    EXPECT_EQ(based, c.expected);
    for (int i : c.expected) {
      EXPECT_FALSE(Details(i)->isEmpty);
      EXPECT_EQ(WorktopRecord(i)->ingredientIDs, (std::vector<int>{c.round ? kRoundBaseId : kSquareBaseId}));
      EXPECT_TRUE(WorktopItem(i)->activeSelf());
    }
    // A base is placed, not held.
    EXPECT_FALSE(kitchen->selectedObject);
    // One sound for one base placed: a press that finds no free worktop is silent.
    EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_ON_WOOD), static_cast<int>(c.expected.size()));
  }
}

// A row runs with no lesson playing or at its own steps; a row whose gate
// fails ends the touch (the rows below are not tried).
TEST_F(BakeryTouchDownTest, LessonStepsGateTheRowsAndMoveTheCakeLessonsOn) {
  struct Case {
    const char* what;
    Id step;
    // Picks which of the two cake lessons is running; false means the other one, as AtStep
    // receives this value and its opposite.
    bool squareLesson;
    const char* station;
    bool copy;  // a copy is held after the touch
    Id shown;   // the step shown by the touch (defaultID: none)
  };
  const Case cases[] = {
      {"butter cream at its step", Id::TapOnButterCream, true, "ButterCream_0", true, Id::DragOnButterCream},
      {"butter cream again", Id::TapOnButterCreamAgain, false, "ButterCream_0", true, Id::DragOnButterCreamAgain},
      {"glaze at its step", Id::TapOnGlaze, false, "Glaze_0", true, Id::DragGlazeOnCake},
      {"glaze at the butter-cream step", Id::TapOnButterCream, true, "Glaze_0", false, Id::defaultID},
      {"cherry during a lesson", Id::TapOnButterCream, true, "Cherry_0", false, Id::defaultID},
      {"square base at its step", Id::TapOnSquareBaseCake, true, "Ingredient_CakeBaseSquare_0", false,
       Id::TapOnButterCream},
      {"square base again", Id::TapOnSquareBaseCakeAgain, false, "Ingredient_CakeBaseSquare_0", false,
       Id::TapOnButterCreamAgain},
      {"round base during a lesson", Id::TapOnSquareBaseCake, true, "Ingredient_CakeBaseRound_0", false, Id::defaultID},
      {"cup during a lesson", Id::TapOnButterCream, true, "Main Beverage", false, Id::defaultID},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AtStep(c.step, c.squareLesson, !c.squareLesson);
    // Emptied after AtStep and before the press, so that the steps found later were shown or
    // hidden by the press itself.
    Lesson().displayed.clear();
    Lesson().hidden.clear();
    touch.DownWorld(At(engine::GameObject::Find(c.station)));
    // A held copy and a lesson moving on are separate results. The square base at its step
    // advances the lesson and still leaves the hand empty, because the base goes straight to a
    // worktop.
    EXPECT_EQ(static_cast<bool>(kitchen->selectedObject), c.copy);
    if (c.shown == Id::defaultID) {
      EXPECT_TRUE(Lesson().displayed.empty());
    } else {
      EXPECT_TRUE(Lesson().WasHidden(c.step));
      EXPECT_TRUE(Lesson().WasDisplayed(c.shown));
    }
    // The lesson is switched off before the release, so letting go and emptying the hand run
    // without a lesson's rules.
    Lesson().playing = false;
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
    // The square base rows put a base on a worktop; emptying all six gives the following row the
    // same start.
    for (int i = 0; i < 6; ++i) {
      WorktopRecord(i)->Reset();
      Details(i)->isEmpty = true;
    }
  }
}

TEST_F(BakeryTouchDownTest, TheWaffleMakerEndsTheFirstCakeLessonAndGivesTheClockBack) {
  Open();
  auto* maker = scene.Object("WaffleMaker")->AddComponent<PotatoWedgesManager>();
  (void)maker;
  scene.Touchable("Appetizer_Raw", {1, 0.5f, 0});
  // Starts disabled so that the last check shows the press turned the bin's collider back on.
  kitchen->dustbin->AddComponent<engine::BoxCollider>()->set_enabled(false);
  AtStep(Id::TapHereToMakeWaffels, true);
  Lesson().timerDisabled = true;
  Lesson().timeBefore = 1.0f;
  Step();
  touch.Down("Appetizer_Raw");
  EXPECT_TRUE(Lesson().WasHidden(Id::TapHereToMakeWaffels));
  EXPECT_FALSE(Lesson().playing);
  EXPECT_FALSE(Lesson().timerDisabled);
  EXPECT_FALSE(Lesson().squareCake);
  EXPECT_TRUE(Global::isBakerFirstOrderOnBoardingDone());
  EXPECT_FALSE(Global::isPelbinFirstOrderOnBoardingDone());
  // The start time is moved back by the stored timeBefore of 1 and a further 2 seconds: a press at
  // time 10 gives a startTime of 7.
  EXPECT_NEAR(handler->startTime, engine::Time::time() - 1.0f - 2.0f, 1e-3f);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// In all three cases selectedObject is the copy that moves, while itemSelected stays with the
// source. The cup shows the full round trip: its sprite is off while the copy is held and on again
// once the hand is empty.
TEST_F(BakeryTouchDownTest, ACupAWaffleAndADonutAreHeldAsCopiesWhileTheirSourceHides) {
  Open();
  Global::set_DonutCount(4);

  touch.DownWorld(At(cup));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "Main Beverage");
  EXPECT_EQ(kitchen->itemSelected.get(), cup);
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(SpriteOn(cup));
  EXPECT_FALSE(Child(engine::ParentOf(cup), "Shadow")->activeSelf());
  EXPECT_FALSE(Child(engine::ParentOf(cup), "Rim")->activeSelf());  // the holder's third child
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "hotChocolateDelivery_0");
  EXPECT_EQ(kitchen->selectedObject->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 24);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(cup));

  touch.DownWorld(At(waffle));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "Appetizer");
  EXPECT_FALSE(SpriteOn(waffle));
  // The waffle's parent has a picture of its own, which has to go as well.
  EXPECT_FALSE(SpriteOn(engine::ParentOf(waffle)));
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // Pieces are taken from the front of the tray as the stock goes down.
  Global::set_DonutCount(3);
  touch.DownWorld(At(donutTray));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
  EXPECT_EQ(kitchen->itemSelected->name(), "Donut1");
  // The tray's own record of the chosen piece and the kitchen's itemSelected must be the same
  // object, not two pieces that look alike.
  EXPECT_EQ(SpecialItem2::instance()->selectedPeace.get(), kitchen->itemSelected.get());
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "donutDelivery_0");
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

// The tray has four pieces and the one given is number 4 minus the stock: 4 gives Donut0, 3 gives
// Donut1 and 1 gives Donut3. A stock of 9 is treated like a full tray, and 0 gives nothing.
TEST_F(BakeryTouchDownTest, TheDonutTrayGivesItsFirstPieceOrNothingAtTheEndsOfItsStock) {
  struct Case {
    int stock;
    const char* piece;  // nullptr: nothing held
  };
  const Case cases[] = {{0, nullptr}, {9, "Donut0"}, {4, "Donut0"}, {1, "Donut3"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    Global::set_DonutCount(c.stock);
    touch.DownWorld(At(donutTray));
    if (c.piece == nullptr) {
      EXPECT_FALSE(kitchen->selectedObject);
    } else {
      ASSERT_TRUE(kitchen->itemSelected);
      EXPECT_EQ(kitchen->itemSelected->name(), c.piece);
    }
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(BakeryTouchDownTest, AWorktopGivesItsCakeOnlyWhenItHoldsOne) {
  Open();
  touch.DownWorld(At(Worktop(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();

  ButterCreamCake(0);
  // The cream used to make the cake must have left the hand before the worktop is pressed.
  ASSERT_TRUE(RunUntilHandEmpty());
  ASSERT_EQ(WorktopRecord(0)->ingredientIDs, (std::vector<int>{kSquareBaseId, kButterCreamId}));
  touch.DownWorld(At(Worktop(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "Item(Clone)");
  EXPECT_EQ(kitchen->itemSelected.get(), WorktopItem(0));
  // The whole item is deactivated here, whereas the cup merely loses its sprite. It becomes active
  // again after a release that served nobody.
  EXPECT_FALSE(WorktopItem(0)->activeSelf());
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  // The copy's own picture hides: its layers draw the cake, above the stations.
  EXPECT_FALSE(SpriteOn(kitchen->selectedObject.get()));
  engine::GameObject* holder = kitchen->selectedObject->transform()->Find("SquareCakeBase")->gameObject();
  EXPECT_EQ(holder->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 21);
  // The cream sorts one above its base, 22 over 21, so it is drawn on top of the cake.
  EXPECT_EQ(Child(holder, "ButterCream")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 22);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(WorktopItem(0)->activeSelf());
}

TEST_F(BakeryTouchDownTest, CoinsTakenFromPlaceThreeDownToZeroCountOneRun) {
  Open();
  auto* places = scene.Object("Spawner")->AddComponent<CustomerSpawnHandler>();
  std::vector<engine::GameObject*> coins;
  for (int p = 0; p < 4; ++p) {
    auto* place = scene.Object("C" + std::to_string(p + 1), {-3.0f + 2.0f * p, 2.0f, 0});
    places->placeDetails.emplace_back(p, p, place->transform(), true);
    handler->customerDetails.resize(4);
    auto* coin = scene.Touchable("Coin_Gold", At(place), place, nullptr, {0.8f, 0.8f, 1.0f});
    auto* value = coin->AddComponent<CoinValue>();
    value->amount = 5;
    value->placeID = p;
    coins.push_back(coin);
  }
  Step();
  struct Case {
    std::vector<int> order;
    int runs;
    int coinIndex;  // after the last coin
  };
  // coinIndex starts at 4 and drops by one when the coin comes from the place just below it;
  // reaching 0 counts a run. Taking 3, 2 gives 2 and no run yet. In 3, 1, 0 the first coin gives
  // 3, the skipped place puts the index back to 4, and coin 0 cannot start a run.
  const Case cases[] = {{{3, 2, 1, 0}, 1, 0}, {{2, 1, 0}, 0, 4}, {{3, 1, 0}, 0, 4}, {{3, 2}, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.order));
    Global::TotalNoOfCoinsCollectedFromRTtoLT = 0;
    kitchen->coinIndex = 4;
    // The rows reuse the same four coins, so those already collected are made active again with
    // their amount and place written anew.
    for (int p = 0; p < 4; ++p) {
      coins[static_cast<size_t>(p)]->SetActive(true);
      auto* value = coins[static_cast<size_t>(p)]->GetComponent<CoinValue>();
      value->amount = 5;
      value->placeID = p;
    }
    for (int p : c.order) TapAt(At(coins[static_cast<size_t>(p)]));
    EXPECT_EQ(Global::TotalNoOfCoinsCollectedFromRTtoLT, c.runs);
    EXPECT_EQ(kitchen->coinIndex, c.coinIndex);
  }
}

}  // namespace
}  // namespace bakerytest
