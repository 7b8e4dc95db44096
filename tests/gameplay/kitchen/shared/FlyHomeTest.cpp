// The flight home as a step table on the driven clock: its speed on game
// time, its straight path at depth 0, the arrival once within reach, and
// how it ends when the item, the return point or the kitchen change on the
// way.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/FrameKitchens.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class FlyHomeTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    kitchen = scene.Object("Kitchen")->AddComponent<HoldingKitchen>();
    item = scene.Object("Item", {10.2f, 0, 3});
    kitchen->selectedObject = item;
    kitchen->destinationPos = {0, 0};
  }

  // Starts the flight on the kitchen; its arrivals are counted.
  void Fly(streetkitchen::FlyHomeOptions options = {}) {
    streetkitchen::StartFlightHome(
        *kitchen, kitchen->flight,
        streetkitchen::FlyHome(
            *kitchen, kitchen->selectedObject, kitchen->destinationPos, [this] { ++arrivals; }, options));
  }
  float Home() const { return DistanceXY(item->transform()->position(), kitchen->destinationPos); }

  HoldingKitchen* kitchen = nullptr;
  GameObject* item = nullptr;
  int arrivals = 0;
};

struct SpeedCase {
  std::string what;
  float timeScale;
  std::optional<float> speed;
  float stepLength;  // per frame of 0.1 s unscaled
};

TEST_F(FlyHomeTest, TheItemFliesStraightHomeOnGameTimeAndArrivesOnceWithinReach) {
  const std::vector<SpeedCase> cases{
      {"the game's traverse speed", 1.0f, std::nullopt, 2.5f},  // 25 units/s
      {"a slower game clock", 0.5f, std::nullopt, 1.25f},
      {"a street's own speed", 1.0f, 50.0f, 5.0f},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetTimeScale(c.timeScale);
    arrivals = 0;
    item->transform()->set_position({10.3f, 0, 3});  // 0.3 short of home after whole steps
    kitchen->destinationPos = {0, 0};
    kitchen->selectedObject = item;
    Step(1, 0.1f);  // a frame of the right length behind the flight's first step

    Fly({c.speed, 0.5f});
    float before = 10.3f;
    int frames = 0;
    while (arrivals == 0 && frames < 40) {
      const float now = Home();
      EXPECT_EQ(item->transform()->position().z, 0.0f) << "flies at the counter's depth";
      EXPECT_NEAR(item->transform()->position().y, 0.0f, 1e-5f) << "on the straight line home";
      EXPECT_NEAR(before - now, std::min(c.stepLength, before), 1e-4f) << "frame " << frames;
      before = now;
      Step(1, 0.1f);
      ++frames;
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(Home(), 0.0f) << "arrives within reach, not snapped onto the point";
    EXPECT_LE(Home(), 0.5f);
    EXPECT_FALSE(kitchen->flight.IsRunning());
    Step(5, 0.1f);
    EXPECT_EQ(arrivals, 1) << "the arrival runs once";
  }
}

TEST_F(FlyHomeTest, AnItemWithinReachArrivesInTheStepThatStartsTheFlightAndAnEmptyHandEndsIt) {
  item->transform()->set_position({0.3f, 0.3f, 0});
  Fly();
  EXPECT_EQ(arrivals, 1) << "a tap: home already";

  kitchen->selectedObject = nullptr;
  Fly();
  EXPECT_FALSE(kitchen->flight.IsRunning());
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyHomeTest, TheFlightFollowsTheKitchensFieldsOnTheWay) {
  Fly();
  Step(2, 0.1f);
  // The return point moved (a new touch down records where the item hangs now).
  const Vector3 at = item->transform()->position();
  kitchen->destinationPos = {at.x, at.y};
  Step(1, 0.1f);
  EXPECT_EQ(arrivals, 1) << "the new point is where the item is";

  // An item used up on the way (thrown away, served) ends the flight without its arrival.
  kitchen->selectedObject = item;
  kitchen->destinationPos = {-20, 0};
  Fly();
  Step(1, 0.1f);
  kitchen->selectedObject = nullptr;
  Step(3, 0.1f);
  EXPECT_FALSE(kitchen->flight.IsRunning());
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyHomeTest, AFlightWhoseItemIsGoneNeverCarriesTheNextItemPicked) {
  Fly();
  Step(1, 0.1f);
  // Gone between two steps, and a new item picked before the flight looks again.
  engine::Destroy(item);
  GameObject* next = scene.Object("Next", {5, 2, 0});
  kitchen->selectedObject = next;
  Step(5, 0.1f);
  EXPECT_FALSE(kitchen->flight.IsRunning());
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(kitchen->selectedObject.get(), next) << "still in the hand";
  EXPECT_EQ(DistanceXY(next->transform()->position(), {5, 2}), 0.0f) << "where the player holds it";
}

TEST_F(FlyHomeTest, ASecondFlightReplacesTheOneUnderWay) {
  Step(1, 0.1f);
  Fly();
  Step(1, 0.1f);
  Fly();  // the player caught the item and let go again
  const float before = Home();
  Step(1, 0.1f);
  EXPECT_NEAR(before - Home(), 2.5f, 1e-4f) << "one flight's speed, not two";
  Step(10, 0.1f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyHomeTest, AFlightHostedElsewhereEndsWithItsKitchen) {
  HoldingKitchen* host = scene.Object("Host")->AddComponent<HoldingKitchen>();
  host->StartCoroutine(
      streetkitchen::FlyHome(*kitchen, kitchen->selectedObject, kitchen->destinationPos, [this] { ++arrivals; }));
  Step(1, 0.1f);
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step(1, 0.1f);
  const Vector3 at = item->transform()->position();
  Step(5, 0.1f);  // the sanitizers would catch a read of the gone kitchen's fields
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(DistanceXY(item->transform()->position(), {at.x, at.y}), 0.0f) << "the flight ended with the kitchen";
}

// End to end through the router with real ray casts: a kitchen made of the
// shared pieces picks, carries, sends home and lets go.
TEST_F(SharedKitchenTest, ADraggedItemFliesHomeAndArrivesAtItsRememberedScale) {
  MiniKitchen* mini = AddMiniKitchen();
  mini->rule = [](const std::string&) { return streetkitchen::PickUpScale::Grow(1.5f); };
  GameObject* bun = scene.Touchable("Bun", {-3, -2, 0});
  kitchenkit::TouchDriver slow(0.1f);

  slow.DownWorld({-3, -2, 0});
  slow.DragToWorld({4, 2, 0});
  ASSERT_EQ(mini->selectedObject.get(), bun);
  EXPECT_NEAR(bun->transform()->localScale().x, 1.5f, 1e-5f) << "enlarged in the hand";
  EXPECT_GT(DistanceXY(bun->transform()->position(), mini->destinationPos), 7.0f);
  slow.Up();

  EXPECT_TRUE(RunUntil([&] { return mini->arrivals == 1; }, 10, 0.1f)) << "8 units at 2.5 a frame";
  EXPECT_LE(DistanceXY(bun->transform()->position(), {-3, -2}), 0.5f);
  EXPECT_FALSE(mini->selectedObject);
  EXPECT_NEAR(bun->transform()->localScale().x, 1.0f, 1e-5f);
}

// The frame's flight lands within each kitchen's own distance: 0.5 on the
// taco street, 0.05 on the Brazil street, where an item 0.3 from home still
// flies.
TEST_F(SharedKitchenTest, TheFramesFlightLandsWithinEachKitchensArrivalDistance) {
  auto* taco = scene.Object("Taco")->AddComponent<TacoLikeKitchen>();
  auto* brazil = scene.Object("Brazil")->AddComponent<BrazilLikeKitchen>();
  GameObject* tacoItem = scene.Object("TacoItem", {0.3f, 0, 2});
  GameObject* brazilItem = scene.Object("BrazilItem", {0.3f, 0, 2});
  taco->selectedObject = tacoItem;
  brazil->selectedObject = brazilItem;
  taco->StartCoroutine(taco->TraverseBack());
  brazil->StartCoroutine(brazil->TraverseBack());
  EXPECT_EQ(taco->arrivals, 1) << "within 0.5: lands at once, where it is";
  EXPECT_FLOAT_EQ(tacoItem->transform()->position().x, 0.3f);
  EXPECT_EQ(brazil->arrivals, 0);
  ASSERT_TRUE(RunUntil([&] { return brazil->arrivals == 1; }, /*maxFrames=*/30));
  EXPECT_LE(DistanceXY(brazilItem->transform()->position(), brazil->destinationPos), 0.05f);
  EXPECT_FLOAT_EQ(brazilItem->transform()->position().z, 0.0f);
  Step();
  EXPECT_EQ(brazil->arrivals, 1) << "one landing per flight";
}

}  // namespace
}  // namespace sharedtest
