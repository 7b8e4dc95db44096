// Trigger enter and exit for colliders moved by their transforms (the dust
// bin's area and the items dragged over it).

#include <algorithm>
#include <functional>

#include "PhysicsTest.h"

namespace physics_tests {
namespace {

using namespace engine;

using TriggerTest = PhysicsTest;

// One bin and one item go through a single continuous story. The bin reaches 1 from its centre and
// the item 0.5, so along x they overlap while their centres are less than 1.5 apart: 1.2 is in,
// 1.6 is out.
TEST_F(TriggerTest, EnterAndExitFollowTheOverlapAndTheCollidersLife) {
  BoxCollider* bin = Box("Bin", {0, 0, 0}, {2, 2, 2});
  bin->set_isTrigger(true);
  bin->gameObject()->AddComponent<Listener>();
  BoxCollider* sauce = Box("Sauce", {5, 0, 0});
  sauce->gameObject()->AddComponent<Listener>();
  Transform* t = sauce->transform();
  // Both objects carry a Listener, so a change normally gives two entries. They are compared
  // unsorted here, which also fixes the order: the bin's entry comes first.
  const Journal both_in{"Bin<Sauce", "Sauce<Bin"}, both_out{"Bin>Sauce", "Sauce>Bin"};

  // Each row starts from the state the row before it left, so rows cannot be reordered or removed
  // on their own. Disabling a collider leaves its object active and both sides hear the exit;
  // hiding or destroying the item silences its own Listener and leaves one entry. The destroyed
  // item must still be readable by name when the bin hears of it, as the expected text is
  // "Bin>Sauce".
  struct Row {
    const char* what;
    std::function<void()> act;
    Journal expected;
  } rows[] = {
      {"apart", [] {}, {}},
      {"dragged into the area",
       [&] {
         t->set_position({1.2f, 0, 0});
       },
       both_in},
      {"held there", [] {}, {}},
      {"moved inside it",
       [&] {
         t->set_position({0.3f, 0.2f, 0});
       },
       {}},
      {"dragged out",
       [&] {
         t->set_position({1.6f, 0, 0});
       },
       both_out},
      {"back in",
       [&] {
         t->set_position({0.5f, 0, 0});
       },
       both_in},
      {"its collider disabled", [&] { sauce->set_enabled(false); }, both_out},
      {"enabled again", [&] { sauce->set_enabled(true); }, both_in},
      {"the item hidden: only the bin hears it", [&] { sauce->gameObject()->SetActive(false); }, {"Bin>Sauce"}},
      {"shown again", [&] { sauce->gameObject()->SetActive(true); }, both_in},
      {"the bin's area disabled", [&] { bin->set_enabled(false); }, both_out},
      {"re-enabled", [&] { bin->set_enabled(true); }, both_in},
      {"the item destroyed: the bin hears the exit", [&] { Destroy(sauce->gameObject()); }, {"Bin>Sauce"}},
      {"nothing left", [] {}, {}},
  };
  for (Row& row : rows) {
    row.act();
    Tick();
    EXPECT_EQ(take(), row.expected) << row.what;
  }
}

// The scan sweeps the boxes in the order of their lowest x and starts each
// step from the last step's order: a box that jumps past others must still
// meet the ones it lands on.
TEST_F(TriggerTest, ATriggerThatOvertakesOthersAlongXMeetsWhereItLands) {
  // Only the bin has a Listener, so each change of overlap gives one entry. The boxes are unit
  // sized and meet when their centres are less than 1 apart in x.
  BoxCollider* bin = Box("Bin", {9, 0, 0});
  bin->set_isTrigger(true);
  bin->gameObject()->AddComponent<Listener>();
  Box("Cup", {3, 0, 0});
  Box("Pot", {6, 0, 0});
  Transform* t = bin->transform();
  // In the second row the bin's lowest x drops from 8.5 to 2.5, passing the pot's 5.5 in one step.
  // In the third row one step both ends and begins an overlap, and the exit is expected before the
  // entry.
  struct Row {
    const char* what;
    float binX, cupX;
    Journal expected;
  } rows[] = {
      {"all apart", 9, 3, {}},
      {"the bin jumps back past the pot onto the cup", 3, 3, {"Bin<Cup"}},
      {"on to the pot", 6, 3, {"Bin>Cup", "Bin<Pot"}},
      {"back before everything", -5, 3, {"Bin>Pot"}},
      {"the cup jumps back past the pot onto the bin", -5, -5, {"Bin<Cup"}},
  };
  Transform* cup = GameObject::Find("Cup")->transform();
  for (const Row& row : rows) {
    t->set_position({row.binX, 0, 0});
    cup->set_position({row.cupX, 0, 0});
    Tick();
    EXPECT_EQ(take(), row.expected) << row.what;
  }
}

// The scan keeps each collider's world shape between steps; everything a
// shape is made from must still reach the overlap: an ancestor's pose, the
// collider's own settings, a new parent, each kind of collider.
TEST_F(TriggerTest, AShapeFollowsEverythingItIsMadeFrom) {
  // The bin spans -1 to 1 on each axis, and the other shapes are placed so that one changed
  // setting at a time carries them across that border.
  BoxCollider* bin = Box("Bin", {0, 0, 0}, {2, 2, 2});
  bin->set_isTrigger(true);
  bin->gameObject()->AddComponent<Listener>();
  GameObject* tray = Object("Tray", {5, 0, 0});
  // The item sits at the tray's own position, so its local position is zero and it lands wherever
  // the tray is put.
  GameObject* item = Object("Item", {5, 0, 0}, tray->transform());
  auto* box = item->AddComponent<BoxCollider>();
  item->AddComponent<Listener>();
  GameObject* elsewhere = Object("Elsewhere", {0, 30, 0});
  GameObject* ball = Object("Ball", {0, 4, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  ball->AddComponent<Listener>();
  GameObject* pill = Object("Pill", {0, -4, 0});
  auto* capsule = pill->AddComponent<CapsuleCollider>();
  pill->AddComponent<Listener>();
  const Journal itemIn{"Bin<Item", "Item<Bin"}, itemOut{"Bin>Item", "Item>Bin"};

  struct Row {
    const char* what;
    std::function<void()> act;
    Journal expected;
  } rows[] = {
      {"apart", [] {}, {}},
      {"its parent moved over the bin",
       [&] {
         tray->transform()->set_position({0, 0, 0});
       },
       itemIn},
      {"its parent moved away",
       [&] {
         tray->transform()->set_position({5, 0, 0});
       },
       itemOut},
      {"grown to reach the bin",
       [&] {
         // Half of 12 is 6, so from x = 5 the box now reaches down to -1, the far side of the bin.
         box->set_size({12, 1, 1});
       },
       itemIn},
      {"shrunk back",
       [&] {
         box->set_size({1, 1, 1});
       },
       itemOut},
      {"its centre set over the bin",
       [&] {
         box->set_center({-5, 0, 0});
       },
       itemIn},
      {"put under another parent far away, keeping its local pose",
       [&] { item->transform()->SetParent(elsewhere->transform(), false); }, itemOut},
      {"that parent scaled and moved to bring it back",
       [&] {
         // The box centre is still at local x = -5, which the scale doubles to -10; with the
         // parent at x = 10 it comes back to 0, over the bin.
         elsewhere->transform()->set_localScale({2, 2, 2});
         elsewhere->transform()->set_position({10, 0, 0});
       },
       itemIn},
      {"a sphere grown to the bin", [&] { sphere->set_radius(3.5f); }, {"Ball<Bin", "Bin<Ball"}},
      {"a capsule lengthened to the bin", [&] { capsule->set_height(7.0f); }, {"Bin<Pill", "Pill<Bin"}},
      {"the capsule laid on its side", [&] { capsule->set_direction(0); }, {"Bin>Pill", "Pill>Bin"}},
      {"the sphere's centre moved off",
       [&] {
         // Before this move the radius of 3.5 took the sphere from y = 4 down to 0.5, below the
         // bin's top at 1. The capsule's height of 7 likewise brought its top from -3.5 up to
         // -0.5, until it was laid on its side.
         sphere->set_center({10, 0, 0});
       },
       {"Ball>Bin", "Bin>Ball"}},
      {"the bin grown to take in the others",
       [&] {
         // The bin now reaches 30 in x and y and takes in the ball and the pill. The item was
         // already inside, so no entry is expected for it.
         bin->set_size({60, 60, 2});
       },
       {"Ball<Bin", "Bin<Ball", "Bin<Pill", "Pill<Bin"}},
      {"the ball made a trigger and moved off",
       [&] {
         sphere->set_isTrigger(true);
         // At x = 40 with radius 3.5 the ball's near side is at 36.5, outside the bin's edge at
         // 30.
         sphere->set_center({40, 0, 0});
       },
       {"Ball>Bin", "Bin>Ball"}},
      {"back: it meets the other trigger and the item",
       [&] {
         // The ball reaches y = 0.5 again, while the item, doubled by its parent's scale, spans -1
         // to 1. They overlapped before without any entry because both were solid then. With the
         // bin, where both sides are triggers, the pair is still reported once to each.
         sphere->set_center({0, 0, 0});
       },
       {"Ball<Bin", "Ball<Item", "Bin<Ball", "Item<Ball"}},
  };
  for (Row& row : rows) {
    row.act();
    Tick();
    Journal got = take();
    // Sorting removes the order of delivery from the check, so the expected lists must be written
    // in sorted order, where "<" comes before ">".
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, row.expected) << row.what;
  }
}

// A ray cast between two steps takes again the shapes that moved; the next
// step must still find the pairs their moves made and ended.
TEST_F(TriggerTest, AMoveARaySawFirstStillReachesTheNextStep) {
  BoxCollider* bin = Box("Bin", {0, 0, 0}, {2, 2, 2});
  bin->set_isTrigger(true);
  bin->gameObject()->AddComponent<Listener>();
  BoxCollider* item = Box("Item", {5, 0, 0});
  item->gameObject()->AddComponent<Listener>();
  // A first step with the two apart lets the scan take in both shapes, so the rows below test
  // moves and not first sight.
  Tick();
  ASSERT_TRUE(take().empty());

  struct Row {
    const char* what;
    Vector3 to;
    Journal expected;
  } rows[] = {
      {"dragged over the bin", {0, 0, 0}, {"Bin<Item", "Item<Bin"}},
      {"dragged off it", {5, 0, 0}, {"Bin>Item", "Item>Bin"}},
  };
  for (const Row& row : rows) {
    item->transform()->set_position(row.to);
    RaycastHit hit;
    // The result is not checked; the cast is here for its effect on the kept shapes, and it must
    // stay between the move and Tick().
    Physics::Raycast({row.to.x, row.to.y, -5}, {0, 0, 1}, hit);  // the kitchen looks under the item
    Tick();
    Journal got = take();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, row.expected) << row.what;
  }
}

// A step where nothing moved sends nothing and finds nothing new; what
// changes without a move must still reach the next step: a trigger flag, and
// what an entry's own callback does.
class Pusher : public engine::Behaviour {
  TRV_COMPONENT(Pusher, "Tests.Pusher")
 public:
  std::function<void()> onEnter;
  void OnTriggerEnter(engine::Collider*) override {
    // Calling an empty std::function throws, so a Pusher without an action does nothing.
    if (onEnter) onEnter();
  }
};

// The pot and the lid overlap from the start and never move, so their entries come from the
// trigger flags alone. The bin and the spoon cover the other case, a callback that moves a
// collider during the step.
TEST_F(TriggerTest, WhatChangesWithoutAMoveReachesTheNextStep) {
  BoxCollider* pot = Box("Pot", {0, 0, 0}, {2, 2, 2});
  pot->gameObject()->AddComponent<Listener>();
  BoxCollider* lid = Box("Lid", {0.5f, 0, 0});
  lid->gameObject()->AddComponent<Listener>();
  BoxCollider* bin = Box("Bin", {10, 0, 0});
  bin->set_isTrigger(true);
  bin->gameObject()->AddComponent<Listener>();
  Transform* spoon = Object("Spoon", {30, 0, 0})->transform();
  spoon->gameObject()->AddComponent<BoxCollider>();
  spoon->gameObject()->AddComponent<Listener>();
  // The bin throws out whatever comes in.
  bin->gameObject()->AddComponent<Pusher>()->onEnter = [&] { spoon->set_position({30, 0, 0}); };

  // One trigger in the pair is enough: first the lid alone is one, later the pot alone, with the
  // same two entries. A row with an empty action still runs a step, which shows that a lasting
  // overlap is not reported again.
  struct Row {
    const char* what;
    std::function<void()> act;
    Journal expected;
  } rows[] = {
      {"two solids overlap", [] {}, {}},
      {"the lid made a trigger where it lies", [&] { lid->set_isTrigger(true); }, {"Lid<Pot", "Pot<Lid"}},
      {"held there", [] {}, {}},
      {"held there again", [] {}, {}},
      {"the lid made solid again", [&] { lid->set_isTrigger(false); }, {"Lid>Pot", "Pot>Lid"}},
      {"the pot made a trigger", [&] { pot->set_isTrigger(true); }, {"Lid<Pot", "Pot<Lid"}},
      {"the spoon dropped into the bin",
       [&] {
         // The bin's callback sends the spoon back to x = 30 within this same step, yet both
         // entries are expected now. The exit belongs to the next row, whose action is empty.
         spoon->set_position({10, 0, 0});
       },
       {"Bin<Spoon", "Spoon<Bin"}},
      {"the bin threw it out on the way in", [] {}, {"Bin>Spoon", "Spoon>Bin"}},
      {"all still", [] {}, {}},
  };
  for (Row& row : rows) {
    row.act();
    Tick();
    Journal got = take();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, row.expected) << row.what;
  }
}

TEST_F(TriggerTest, OnlyPairsWithATriggerAndOnlyOnPhysicsSteps) {
  Box("SolidA", {0, 0, 0})->gameObject()->AddComponent<Listener>();
  Box("SolidB", {0.5f, 0, 0})->gameObject()->AddComponent<Listener>();
  GameObject* both = Object("TwoOnOne", {10, 0, 0});
  // The box and the sphere share a centre and one of them is a trigger, so belonging to the same
  // object is what keeps this pair silent.
  both->AddComponent<BoxCollider>()->set_isTrigger(true);
  both->AddComponent<SphereCollider>();
  both->AddComponent<Listener>();
  Tick();
  EXPECT_TRUE(take().empty()) << "solid against solid, and colliders of one object, make no trigger";

  BoxCollider* area = Box("Area", {20, 0, 0});
  area->set_isTrigger(true);
  area->gameObject()->AddComponent<Listener>();
  // With the game paused (time scale 0) no physics step runs, so nothing enters.
  engine().time().timeScale = 0;
  // Created already inside the area while time stands still; the overlap is reported by the first
  // step after time resumes.
  Box("Item", {20, 0, 0})->gameObject()->AddComponent<Listener>();
  Tick(3);
  EXPECT_TRUE(take().empty());
  engine().time().timeScale = 1;
  Tick();
  EXPECT_EQ(take(), (Journal{"Area<Item", "Item<Area"}));
}

TEST_F(TriggerTest, ShapesOverlapOnlyWhereTheyReallyTouch) {
  // Every case keeps the world boxes overlapping, so only the exact shape
  // test can tell them apart.
  struct Case {
    const char* what;
    std::function<void(Vector3 at)> make;  // the second collider, near a unit trigger box at `at`
    bool touches;
  } cases[] = {
      {"sphere near a box corner, apart",
       [](Vector3 at) {
         // The trigger's corner is at 0.5, 0.5 from its centre, so this centre lies sqrt(0.4^2 +
         // 0.4^2) = 0.566 from it, more than the radius of 0.5. At 0.8 the distance is 0.424 and
         // they touch.
         Object("Other", at + Vector3{0.9f, 0.9f, 0})->AddComponent<SphereCollider>();
       },
       false},
      {"sphere over a box corner",
       [](Vector3 at) {
         Object("Other", at + Vector3{0.8f, 0.8f, 0})->AddComponent<SphereCollider>();
       },
       true},
      {"turned box by a corner, apart",
       [](Vector3 at) {
         // Turned by 45 degrees, the box shows a flat face to the corner, 0.5 from its own centre,
         // so the same 0.566 and 0.424 decide.
         Box("Other", at + Vector3{0.9f, 0.9f, 0})->transform()->set_eulerAngles({0, 0, 45});
       },
       false},
      {"turned box over a corner",
       [](Vector3 at) {
         Box("Other", at + Vector3{0.8f, 0.8f, 0})->transform()->set_eulerAngles({0, 0, 45});
       },
       true},
      {"capsule across a corner, apart",
       [](Vector3 at) {
         GameObject* go = Object("Other", at + Vector3{0.9f, 0.9f, 0});
         go->transform()->set_eulerAngles({0, 0, 45});
         // The turn lays the capsule's axis across the corner's diagonal, so its side, not a cap,
         // faces the corner at the radius.
         go->AddComponent<CapsuleCollider>()->set_height(3);
       },
       false},
      {"capsule across a corner, touching",
       [](Vector3 at) {
         GameObject* go = Object("Other", at + Vector3{0.8f, 0.8f, 0});
         go->transform()->set_eulerAngles({0, 0, 45});
         go->AddComponent<CapsuleCollider>()->set_height(3);
       },
       true},
      {"flat boxes side by side in the plane",
       [](Vector3 at) {
         // With zero depth on both sides the overlap is 0.1 in x and has no thickness in z, and
         // must still count as touching.
         Box("Other", at + Vector3{0.9f, 0, 0}, {1, 1, 0});
       },
       true},
      {"same x and y, far apart in depth",
       [](Vector3 at) {
         // The half depths add up to 1.0, less than the 1.2 between the centres.
         Box("Other", at + Vector3{0, 0, 1.2f});
       },
       false},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Objects of earlier cases stay in the scene; 20 units between cases keeps them from meeting
    // the new pair.
    x += 20;
    // The trigger is made flat when the case's name starts with "f", so renaming a case can change
    // its geometry.
    BoxCollider* trigger = Box("Trigger", {x, 0, 0}, {1, 1, c.what[0] == 'f' ? 0.0f : 1.0f});
    trigger->set_isTrigger(true);
    trigger->gameObject()->AddComponent<Listener>();
    c.make({x, 0, 0});
    Tick();
    // Only the trigger has a Listener, and one entry of its own is enough to count as touching.
    EXPECT_EQ(!take().empty(), c.touches) << c.what;
  }
}

}  // namespace
}  // namespace physics_tests
