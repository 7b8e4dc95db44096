// The bakery kitchen's drag and release: a topping offered to a worktop, a
// cake into an oven, a baked cake onto a worktop of its shape, a topping
// never served, taps and drops on nothing flying home, the level's end, the
// dust bin's lid and the worktop grown under a cream, and the lesson's drag
// steps going back when a drag ends without its drop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/bakery/BakeryTouchFixture.h"

namespace bakerytest {
namespace {

using Id = InGameBoardingIDs;

// Plays presses, drags and releases on the kitchen and checks where the held item ends up. A
// release ends in one of two ways here: the target takes the item and selectedObject is empty at
// once, or selectedObject stays set while the copy flies home, and RunUntilHandEmpty must play the
// flight out before the outcome is read. Table rows share one open kitchen, so the loops put
// worktops and ovens back themselves. A worktop's record and its isEmpty flag are separate state,
// and both have to be cleared.
class BakeryReleaseTest : public BakeryTouchTest {};

TEST_F(BakeryReleaseTest, AToppingGoesOnAWorktopsCakeOrFliesHome) {
  Open();
  // No cake on the worktop: the butter cream has nothing to dress.
  DragDrop(At(ButterCream()), At(Worktop(0)));
  // A copy still held right after the release is the sign of a refusal: it is now flying home.
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(WorktopRecord(0)->ingredientIDs.empty());

  TapAt(At(SquareBase()));
  DragDrop(At(ButterCream()), At(Worktop(0)));
  // Taken by the cake: used up at once, no flight.
  EXPECT_FALSE(kitchen->selectedObject);
  // The ids stand in the order the layers were added, the base first.
  EXPECT_EQ(WorktopRecord(0)->ingredientIDs, (std::vector<int>{kSquareBaseId, kButterCreamId}));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ON_PLATE));
  // Hovering with the cream enlarges the worktop, so taking the cream must also bring it back to
  // its rest size.
  EXPECT_FLOAT_EQ(Worktop(0)->transform()->localScale().x, kitchen->platesOrignalScale);

  // The same topping twice is refused and flies home.
  DragDrop(At(ButterCream()), At(Worktop(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(WorktopRecord(0)->ingredientIDs, (std::vector<int>{kSquareBaseId, kButterCreamId}));
}

TEST_F(BakeryReleaseTest, OnlyACakeWithButterCreamFromAWorktopIsBakedInAFreeOven) {
  struct Case {
    const char* what;
    bool butterCream;
    bool ovenUnlocked;
    bool ovenEmpty;
    bool bakes;
  };
  const Case cases[] = {
      {"with butter cream", true, true, true, true},
      {"without butter cream", false, true, true, false},
      {"locked oven", true, false, true, false},
      {"busy oven", true, true, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorktopRecord(0)->Reset();
    Details(0)->isEmpty = true;
    Oven(0)->isEmpty = c.ovenEmpty;
    Oven(0)->isUnlocked = c.ovenUnlocked;
    // Switched off first, so that finding it enabled after the drop proves that the drop started
    // it.
    Oven(0)->set_enabled(false);
    if (c.butterCream)
      ButterCreamCake(0);
    else
      TapAt(At(SquareBase()));
    // Without a cake on the worktop every drop would be refused, and the refusal rows would pass
    // for the wrong reason.
    ASSERT_FALSE(Details(0)->isEmpty);

    DragDrop(At(Worktop(0)), At(OvenSlot(0)));
    if (c.bakes) {
      EXPECT_FALSE(kitchen->selectedObject);
      EXPECT_FALSE(Oven(0)->isEmpty);
      EXPECT_TRUE(Oven(0)->enabled());
      // The worktop is free for the next cake.
      EXPECT_TRUE(Details(0)->isEmpty);
      EXPECT_TRUE(WorktopRecord(0)->ingredientIDs.empty());
      EXPECT_FALSE(kitchen->itemSelected);
    } else {
      ASSERT_TRUE(RunUntilHandEmpty());
      // A refusal leaves the oven as it was: the busy one is still busy, and the locked one still
      // empty.
      EXPECT_EQ(Oven(0)->isEmpty, c.ovenEmpty);
      EXPECT_FALSE(Details(0)->isEmpty);
      EXPECT_TRUE(WorktopItem(0)->activeSelf());
    }
    // A bake leaves the oven enabled; it is stopped here so that it does not run on into the next
    // row.
    Oven(0)->set_enabled(false);
  }
}

// A worktop hides its own picture while its cake is lifted; wherever the
// cake goes, the worktop is drawn again once the drag is over.
TEST_F(BakeryReleaseTest, AWorktopIsDrawnAgainWhereverItsLiftedCakeGoes) {
  struct Case {
    const char* what;
    // Takes the fixture and gives the target only when called, since the stations can be located
    // only once the kitchen is open.
    std::function<engine::Vector3(BakeryReleaseTest&)> to;
  };
  const Case cases[] = {
      {"into an oven", [](BakeryReleaseTest& t) { return t.At(t.OvenSlot(0)); }},
      {"onto nothing, home again",
       [](BakeryReleaseTest&) {
         return engine::Vector3{0, 1.5f, 0};
       }},
      {"into the dust bin", [](BakeryReleaseTest& t) { return t.At(t.kitchen->dustbin.get()); }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorktopRecord(0)->Reset();
    Details(0)->isEmpty = true;
    Oven(0)->isEmpty = true;
    ButterCreamCake(0);
    // The picture must show before the press, or its return at the end would prove nothing.
    ASSERT_TRUE(SpriteOn(Worktop(0)));

    const engine::Vector3 from = At(Worktop(0));
    const engine::Vector3 to = c.to(*this);
    // The gesture is spelled out instead of using DragDrop, so that the hidden picture can be
    // checked between the press and the release.
    touch.DownWorld(from);
    ASSERT_TRUE(kitchen->selectedObject) << "the cake is lifted";
    EXPECT_FALSE(SpriteOn(Worktop(0)));
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
    touch.Up();
    // Only the drop on nothing has a flight to play out; the oven and the bin take the cake at the
    // release.
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(SpriteOn(Worktop(0)));
    Oven(0)->set_enabled(false);
  }
}

TEST_F(BakeryReleaseTest, ABakedCakeMovesOnlyOntoAnEmptyWorktopOfItsShapeWithinTheCapacity) {
  struct Case {
    const char* what;
    int base;
    int worktop;
    int squareCapacity;
    bool moves;
  };
  // A square cake needs a worktop index below the square capacity: worktop 2 takes it at capacity
  // 3 and refuses it at capacity 2. Round cakes are taken on worktops 3 and 4, and each shape is
  // refused on the other's side.
  const Case cases[] = {
      {"square on worktop 0", kSquareBaseId, 0, 3, true},
      {"square on worktop 2", kSquareBaseId, 2, 3, true},
      {"square on round worktop 3", kSquareBaseId, 3, 3, false},
      {"square past the capacity", kSquareBaseId, 2, 2, false},
      {"round on worktop 3", kRoundBaseId, 3, 3, true},
      {"round on worktop 4", kRoundBaseId, 4, 3, true},
      {"round on square worktop 1", kRoundBaseId, 1, 3, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    upgrades->Appliance(BakeryKitchenManager::kStreet, 0, 0, {c.squareCapacity, 0, 0, 0});
    // All six are cleared because the previous row may have left its cake on one of them, and a
    // worktop in use takes no cake.
    for (int i = 0; i < 6; ++i) {
      WorktopRecord(i)->Reset();
      Details(i)->isEmpty = true;
    }
    BakedCakeInOven(1, 70, c.base);
    DragDrop(At(OvenSlot(1)), At(Worktop(c.worktop)));
    if (c.moves) {
      EXPECT_FALSE(kitchen->selectedObject);
      EXPECT_FALSE(Details(c.worktop)->isEmpty);
      EXPECT_EQ(WorktopRecord(c.worktop)->productID, 70);
      EXPECT_TRUE(WorktopRecord(c.worktop)->isItemPrepared);
      // The price travels with the cake from the oven's record to the worktop's, as do the product
      // id and the prepared flag.
      EXPECT_EQ(WorktopRecord(c.worktop)->productPrice, 12);
      // The oven is free again.
      EXPECT_TRUE(Oven(1)->isEmpty);
      EXPECT_EQ(OvenItem(1)->GetComponent<ProductManager>()->productID, -1);
    } else {
      ASSERT_TRUE(RunUntilHandEmpty());
      EXPECT_TRUE(Details(c.worktop)->isEmpty);
      EXPECT_FALSE(Oven(1)->isEmpty);
      // Lifting the cake marks the oven as in hand; the landing must take the mark off, or the
      // oven would still count as lifted.
      EXPECT_FALSE(Oven(1)->isInHand);
    }
    // A refused cake is still in the oven at this point, so the oven is emptied by hand for the
    // next row.
    OvenItem(1)->GetComponent<ProductManager>()->Reset();
    Oven(1)->isEmpty = true;
  }
}

TEST_F(BakeryReleaseTest, ABakedCakeOnAWorktopShowsItsLayersOnThatWorktopsBakedPictures) {
  Open();
  BakedCakeInOven(0, 71, kSquareBaseId, {kButterCreamId, kGlazeId});
  DragDrop(At(OvenSlot(0)), At(Worktop(1)));
  ASSERT_FALSE(kitchen->selectedObject);
  engine::GameObject* holder = Child(WorktopItem(1), "SquareCakeBase");
  EXPECT_TRUE(holder->activeSelf());
  // The holder must change to the baked picture of its base; showing the raw one would pass the
  // active check above.
  EXPECT_EQ(SpriteNameOf(holder), "mSquareCakeBaseCooked_0");
  EXPECT_TRUE(Child(holder, "ButterCream")->activeSelf());
  // On the side worktops the cream hides under the glaze's own baked picture.
  EXPECT_EQ(SpriteNameOf(Child(holder, "ButterCream")), "");
  EXPECT_EQ(SpriteNameOf(Child(holder, "Glaze")), "mGlazeSquareCooked_0");
  // Cherry is not among the cake's ingredients, so its layer stays off.
  EXPECT_FALSE(Child(holder, "Cherry")->activeSelf());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_ON_WOOD));
}

TEST_F(BakeryReleaseTest, TheTableTopCountsDifferentCakesOnlyWhenEveryWorktopHoldsOne) {
  struct Case {
    std::vector<int> products;  // per worktop; -1 holds no baked cake
    bool different;
  };
  // The first and the last product are the same in the second row, which checks that worktops far
  // apart are compared too. In the third row the five cakes differ, but one empty worktop is
  // enough for a no.
  const Case cases[] = {
      {{70, 71, 72, 73, 74, 75}, true},
      {{70, 71, 72, 73, 74, 70}, false},
      {{70, 71, 72, 73, 74, -1}, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.products));
    for (int i = 0; i < 6; ++i) {
      WorktopRecord(i)->productID = c.products[static_cast<size_t>(i)];
      // Both fields are set together: a worktop without a baked cake has id -1 and is not
      // prepared.
      WorktopRecord(i)->isItemPrepared = c.products[static_cast<size_t>(i)] != -1;
    }
    EXPECT_EQ(kitchen->CheckTableTopForDifferentDishes(), c.different);
  }
}

TEST_F(BakeryReleaseTest, ATableTopOfDifferentCakesIsCountedOnceByTheMoveThatCompletesIt) {
  Open();
  for (int i = 1; i < 6; ++i) {
    // Worktops 1 to 5 get products 81 to 85, so cake 70 dropped on worktop 0 makes six different
    // ones.
    WorktopRecord(i)->productID = 80 + i;
    WorktopRecord(i)->isItemPrepared = true;
    Details(i)->isEmpty = false;
  }
  BakedCakeInOven(0, 70, kSquareBaseId);
  DragDrop(At(OvenSlot(0)), At(Worktop(0)));
  EXPECT_TRUE(Global::isdifferentCakeOnTableTop);
  // The log is not cleared in this test, so the count also shows that nothing before the
  // completing move asked for the check.
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
}

TEST_F(BakeryReleaseTest, AToppingIsNeverServedTheCustomerShakesAndItFliesHome) {
  Open();
  Guest guest = Seat(0, {70});
  Step();
  // Cleared once the guest is seated, so the shake found below comes from the drop.
  log->Clear();
  DragDrop(At(ButterCream()), At(guest.figure));
  EXPECT_TRUE(log->Contains("WIGGLING"));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(BakeryReleaseTest, ACupOfferedToACustomerWhoDoesNotWantItGoesBackToItsHolder) {
  Open();
  Guest guest = Seat(0, {70});
  Step();
  log->Clear();
  DragDrop(At(cup), At(guest.figure));
  EXPECT_TRUE(log->Contains("WIGGLING"));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(cup->activeSelf());
  EXPECT_TRUE(SpriteOn(cup));
  // The holder's shadow has to come back together with the cup, not only the cup's own picture.
  EXPECT_TRUE(Child(engine::ParentOf(cup), "Shadow")->activeSelf());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(BakeryReleaseTest, TapsDropsOnNothingAndDropsAfterTheTimeFlyHomeAndPlaceNothing) {
  struct Case {
    const char* what;
    bool drag;
    bool timeOver;
    engine::Vector3 to;
  };
  const Case cases[] = {
      {"a tap", false, false, {}},
      {"a drop on nothing", true, false, {0, 1.5f, 0}},
      {"a drop on the worktop after the time", true, true, {}},
  };
  Open();
  // The level's session only as the release reads its clock.
  auto* session = scene.Object("GameManager")->AddComponent<GameManager>();
  session->set_enabled(false);
  Step();
  // A flight that lands while this is false leaves the item in the hand, and the wait for an empty
  // hand below would fail.
  GameManager::canGoInside = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session->timeRemaining = c.timeOver ? 0.0f : 60.0f;
    for (int i = 0; i < 6; ++i) {
      WorktopRecord(i)->Reset();
      Details(i)->isEmpty = true;
    }
    TapAt(At(SquareBase()));
    GameManager::canGoInside = true;
    // The worktop's position is known only after Open, so the time-over row leaves its target
    // blank in the table and gets it here.
    const engine::Vector3 to = c.timeOver ? At(Worktop(0)) : c.to;
    if (c.drag)
      DragDrop(At(Glaze()), to);
    else
      TapAt(At(Glaze()));
    // A tap's copy is home already.
    if (c.drag) {
      ASSERT_TRUE(kitchen->selectedObject);
    }
    EXPECT_FALSE(kitchen->moved);
    ASSERT_TRUE(RunUntilHandEmpty());
    // The base is there in the time-over row too, so the tap that places it still works at zero
    // seconds; only the glaze is turned away.
    EXPECT_EQ(WorktopRecord(0)->ingredientIDs, (std::vector<int>{kSquareBaseId}));
  }
}

TEST_F(BakeryReleaseTest, TheDragOpensTheBinsLidAndGrowsTheWorktopACreamWouldDress) {
  Open();
  TapAt(At(SquareBase()));
  touch.DownWorld(At(ButterCream()));
  touch.DragToWorld(At(Worktop(0)));
  EXPECT_TRUE(kitchen->moved);
  // The growth is a fixed step over the rest size, not a share of it.
  EXPECT_FLOAT_EQ(Worktop(0)->transform()->localScale().x, kitchen->platesOrignalScale + 0.125f);
  // The kitchen remembers which worktop is enlarged; the move to worktop 1 must then shrink this
  // one.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Worktop(0)->transform());
  // No cake on worktop 1: it stays at rest, and worktop 0 shrinks back.
  touch.DragToWorld(At(Worktop(1)));
  EXPECT_FLOAT_EQ(Worktop(0)->transform()->localScale().x, kitchen->platesOrignalScale);
  EXPECT_FLOAT_EQ(Worktop(1)->transform()->localScale().x, kitchen->platesOrignalScale);
  touch.DragToWorld(At(kitchen->dustbin.get()));
  // The lid is a pair of child objects, and one is switched off as the other comes on.
  EXPECT_TRUE(Child(kitchen->dustbin.get(), "open")->activeSelf());
  EXPECT_FALSE(Child(kitchen->dustbin.get(), "close")->activeSelf());
  touch.DragToWorld(At(Worktop(1)));
  // Dragging away closes the lid while the item is still held, without waiting for the release.
  EXPECT_FALSE(Child(kitchen->dustbin.get(), "open")->activeSelf());
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Child(kitchen->dustbin.get(), "close")->activeSelf());
}

TEST_F(BakeryReleaseTest, ADragLessonStepGoesBackWhenItsDragEndsWithoutTheDrop) {
  struct Case {
    Id at;
    Id back;
    bool squareLesson;
    const char* station;
  };
  const Case cases[] = {
      {Id::DragOnButterCream, Id::TapOnButterCream, true, "ButterCream_0"},
      {Id::DragOnButterCreamAgain, Id::TapOnButterCreamAgain, false, "ButterCream_0"},
      {Id::DragGlazeOnCake, Id::TapOnGlaze, false, "Glaze_0"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.at));
    // The tap step lets the station give its copy, the drag step follows.
    AtStep(c.at == Id::DragGlazeOnCake ? Id::TapOnGlaze
                                       : (c.squareLesson ? Id::TapOnButterCream : Id::TapOnButterCreamAgain),
           c.squareLesson, !c.squareLesson);
    DragDrop(At(engine::GameObject::Find(c.station)), {0, 1.5f, 0});
    // The press has moved the lesson from its tap step to the drag step, and the copy is still on
    // its way home, so the step has not gone back yet.
    ASSERT_EQ(Lesson().current, c.at);
    // Forgets what was hidden on the way into the drag step, so the check below sees only what the
    // landing hid.
    Lesson().hidden.clear();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(Lesson().WasHidden(c.at));
    EXPECT_EQ(Lesson().current, c.back);
  }
}

}  // namespace
}  // namespace bakerytest
