// The two flight paths under a driven clock: which path an object takes, how
// it moves frame by frame, and that a flight takes as long whatever the frame
// rate and however long the app has been running.

#include <cmath>
#include <string>
#include <vector>

#include "RewardsTestSupport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/views/ParticleViews.h"

namespace rewards_test {
namespace {

using engine::RigidbodyType2D;

float PlanarDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(RewardsTest, EachObjectChoosesItsPathFromTheTimeScaleAndTheScreenWhenItStarts) {
  struct Case {
    const char* what;
    float timeScale;
    StateID screen;
    bool dailyQuestScreenShown;
    bool realtime;
    const char* particleLayer;
    int particleOrder;
  };
  const Case cases[] = {
      {"city map", 1, StateID::CitySelectionState, false, false, "CollectibleLayer", 5},
      {"game paused", 0, StateID::InGameState, false, true, "CollectibleLayer", 5},
      {"pause screen over the daily quests", 1, StateID::PauseMenuState, true, true, "CollectibleLayer", 5},
      {"pause screen alone", 1, StateID::PauseMenuState, false, false, "CollectibleLayer", 5},
      {"fortune wheel", 1, StateID::SlotMachineState, false, false, "Fortune Wheel", 7},
  };
  GameObject* dailyQuestScreen = GameObject::Create("DailyQuestScreen");
  levelMap->screen = dailyQuestScreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Time::set_timeScale(c.timeScale);
    host->currentStateID = c.screen;
    dailyQuestScreen->SetActive(c.dailyQuestScreenShown);

    spawner->GenerateCoins(1, kStart, kCounter);
    engine::Ref<MoveCollectable> flyer(Flyer());
    ASSERT_TRUE(flyer);
    // The template's sparkles carry their real-time driver, off until the
    // flight picks its path.
    ASSERT_EQ(flyer->particleAnimatorUnscaleTime.size(), 1u);
    engine::Ref<engine::Behaviour> driver = flyer->particleAnimatorUnscaleTime[0];
    ASSERT_TRUE(dynamic_cast<ParticleAnimatorUnscaleTime*>(driver.get()));
    EXPECT_FALSE(driver->enabled());
    Step();

    EXPECT_EQ(flyer->enableCoroutine, c.realtime);
    EXPECT_EQ(flyer->enableFixedUpdate, !c.realtime);
    EXPECT_EQ(driver->enabled(), c.realtime);
    ASSERT_TRUE(flyer->rigidbody);
    EXPECT_EQ(flyer->rigidbody->bodyType(), c.realtime ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    EXPECT_EQ(flyer->speed, c.realtime ? MoveCollectable::kRealtimeSpeed : kDefaultCollectableSpeed);
    ASSERT_EQ(flyer->particleSystemRenderer.size(), 1u);
    EXPECT_EQ(flyer->particleSystemRenderer[0]->sortingLayerName(), c.particleLayer);
    EXPECT_EQ(flyer->particleSystemRenderer[0]->sortingOrder(), c.particleOrder);
    EXPECT_EQ(flyer->originalPos, kStart);

    // Every path gets there, the paused one on real time alone.
    EXPECT_GT(FlyUntilGone(flyer.get(), {0.05f}), 0.0) << "never arrived";
  }
}

// A coin flying over a paused level keeps its sparkles going on real time;
// on the physics path they run on game time and their driver stays off.
TEST_F(RewardsTest, AFlightOverAPausedScreenKeepsItsSparklesMovingOnRealTime) {
  for (bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
    spawner->GenerateCoins(1, kStart, kCounter);
    engine::Ref<MoveCollectable> flyer(Flyer());
    ASSERT_TRUE(flyer);
    auto* sparkles = flyer->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    Step(6);
    ASSERT_TRUE(flyer);
    EXPECT_EQ(flyer->particleAnimatorUnscaleTime[0]->enabled(), paused);
    EXPECT_GT(sparkles->particleCount(), 0) << "the sparkles stood still";
    EXPECT_GT(sparkles->time(), 0.05f);
    FlyUntilGone(flyer.get(), {0.05f});
  }
}

TEST_F(RewardsTest, RealtimePathWaitsAFifthOfASecondThenAcceleratesByRealTime) {
  engine::Time::set_timeScale(0);
  spawner->GenerateCoins(1, kStart, kCounter);
  engine::Ref<MoveCollectable> flyer(Flyer());
  ASSERT_TRUE(flyer);
  const Vector3 start = flyer->transform()->position();

  // Frames of 1/16 s. The object starts in the first frame and waits 0.2 s of
  // real time, so it first moves in the fifth; from then on it has come
  // speed x 3.6 x t^2 (the tuned curve at 60 frames a second).
  constexpr float kDt = 0.0625f;
  struct Row {
    int frame;
    float travelled;
  };
  const Row rows[] = {{1, 0},
                      {4, 0},
                      {5, 18 * 0.0625f * 0.0625f},
                      {6, 18 * 0.125f * 0.125f},
                      {8, 18 * 0.25f * 0.25f},
                      {12, 18 * 0.5f * 0.5f}};
  int frame = 0;
  for (const Row& row : rows) {
    while (frame < row.frame) {
      Step(1, kDt);
      ++frame;
    }
    SCOPED_TRACE("frame " + std::to_string(row.frame));
    ASSERT_TRUE(flyer);
    EXPECT_NEAR(Vector3::Distance(start, flyer->transform()->position()), row.travelled, 1e-3f);
  }
  // Straight at the counter, in all three axes.
  const Vector3 at = flyer->transform()->position();
  const Vector3 way = kCounter - kStart;
  EXPECT_NEAR((at - start).x * way.y - (at - start).y * way.x, 0.0f, 1e-3f);
}

TEST_F(RewardsTest, RealtimeFlightTimeDependsNeitherOnFrameRateNorOnHowLongTheAppRan) {
  engine::Time::set_timeScale(0);
  // 0.2 s of waiting, then speed x 3.6 x t^2 = the distance to the arrival circle.
  const float distance = PlanarDistance(kStart, kCounter) - MoveCollectable::kArrivalDistance;
  const double expected = 0.2 + std::sqrt(distance / (MoveCollectable::kRealtimeSpeed * 3.6));
  struct Case {
    const char* what;
    float warmUpSeconds;
    std::vector<float> frames;
  };
  const Case cases[] = {
      {"60 fps", 0, {1.0f / 60}},
      {"30 fps after ten minutes", 600, {1.0f / 30}},
      {"uneven frames", 0, {0.004f, 0.05f, 0.017f, 0.09f}},
      {"uneven frames after an hour", 3600, {0.09f, 0.01f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.warmUpSeconds > 0) engine().StepSeconds(c.warmUpSeconds, 0.5f);
    spawner->GenerateCoins(1, kStart, kCounter);
    const double took = FlyUntilGone(Flyer(), c.frames);
    float longest = 0;
    for (float f : c.frames) longest = std::max(longest, f);
    // Arrival is seen at the first frame end past the moment, and the wait
    // may end up to a frame late.
    EXPECT_GE(took, expected - 1e-3);
    EXPECT_LE(took, expected + 3 * longest + 1e-3);
  }
}

TEST_F(RewardsTest, PhysicsFlightTakesAsLongAfterAnHourAsRightAfterStartUp) {
  struct Case {
    const char* what;
    float warmUpSeconds;
    std::vector<float> frames;
  };
  const Case cases[] = {
      {"at start-up, 60 fps", 0, {1.0f / 60}},
      {"after ten minutes, 60 fps", 600, {1.0f / 60}},
      {"after an hour, uneven frames", 3600, {0.005f, 0.1f, 0.03f}},
      {"after a day, long frames", 86400, {0.25f}},
  };
  double first = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.warmUpSeconds > 0) engine().StepSeconds(c.warmUpSeconds, c.warmUpSeconds > 3600 ? 60.0f : 0.5f);
    spawner->GenerateCoins(1, kStart, kCounter);
    engine::Ref<MoveCollectable> flyer(Flyer());
    ASSERT_TRUE(flyer);
    // Three short frames in: the object has had its first fixed steps and is
    // still turning and shrinking, not snapped to the counter's heading and
    // the small scale.
    Step(3, 1.0f / 60);
    const double elapsed = 3.0 / 60;
    ASSERT_TRUE(flyer);
    EXPECT_LT(flyer->transform()->localScale().x, 1.0f);
    EXPECT_GT(flyer->transform()->localScale().x, 0.85f);
    EXPECT_LT(flyer->turn, 3.0f);
    const double took = elapsed + FlyUntilGone(flyer.get(), c.frames);
    float longest = 0;
    for (float f : c.frames) longest = std::max(longest, f);
    if (first < 0) {
      first = took;
      // Sane for 14.8 units at 6 (then 18) units a second, with a turn.
      EXPECT_GT(took, 0.6);
      EXPECT_LT(took, 4.0);
    } else {
      // The fixed steps are the same; only the frames that start the object
      // and see it arrive differ.
      EXPECT_NEAR(took, first, 2 * longest + 1.0 / 60 + 1e-3);
    }
  }
}

TEST_F(RewardsTest, PhysicsFlightTurnsTowardTheCounterAndShrinksOnTheWay) {
  spawner->GenerateCoins(1, kStart, kCounter);
  engine::Ref<MoveCollectable> flyer(Flyer());
  ASSERT_TRUE(flyer);
  float lastScale = flyer->transform()->localScale().x;
  float heading = -1;  // cosine of the angle between up and the way to the counter
  for (int frame = 0; frame < 400; ++frame) {
    Step(1, 0.02f);
    if (!flyer) break;
    engine::Transform* t = flyer->transform();
    EXPECT_LE(t->localScale().x, lastScale + 1e-6f);
    EXPECT_GE(t->localScale().x, 0.35f - 1e-6f);
    lastScale = t->localScale().x;
    const Vector3 up = t->up();
    const Vector3 to = kCounter - t->position();
    heading = (up.x * to.x + up.y * to.y) / std::hypot(to.x, to.y);
  }
  EXPECT_FALSE(flyer.get()) << "arrived and was destroyed";
  EXPECT_GT(heading, 0.95f) << "headed at the counter as it came in";
  EXPECT_LT(lastScale, 0.9f);
}

TEST_F(RewardsTest, ArrivalIsDecidedInTheScreenPlaneWhateverTheDepth) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "real-time path" : "physics path");
    engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
    achievements->table[4] = {5, 0, "Deep"};
    spawner->GenerateCoinsForAchievement(1, kStart, {kCounter.x, kCounter.y, 40.0f}, 4);
    engine::Ref<MoveCollectable> flyer(Flyer());
    const int before = GameManagerWallet::TC();
    ASSERT_GT(FlyUntilGone(flyer.get(), {0.05f}), 0.0);
    EXPECT_EQ(GameManagerWallet::TC(), before + 5);
  }
}

TEST_F(RewardsTest, SwitchingARealtimeFlightToThePhysicsPathArrivesOnce) {
  engine::Time::set_timeScale(0);
  spawner->GenerateCoinsForAchievement(1, kStart, kCounter, 3);
  engine::Ref<MoveCollectable> flyer(Flyer());
  Step(1, 0.1f);
  Step(1, 0.1f);
  Step(1, 0.1f);  // moving on the real-time path by now
  ASSERT_TRUE(flyer->enableCoroutine);
  engine::Time::set_timeScale(1);
  flyer->EnableMovement();
  EXPECT_GT(FlyUntilGone(flyer.get(), {0.1f}), 0.0);
  EXPECT_EQ(GameManagerWallet::TC(), 40);
  EXPECT_EQ(analytics->sourceTypes(), std::vector<std::string>{"Achievement Reward"});
}

TEST_F(RewardsTest, TheCounterPulsesFromArrivalForAFewTenthsOfASecond) {
  // Menu coins pulse the menu coin counter; a later in-level call sends
  // every object still in the air to the level's counter instead.
  spawner->GenerateCoins(1, kStart, kCounter);
  engine::Ref<MoveCollectable> flyer(Flyer());
  engine::Animator* menuCoins = spawner->inMenuHUDCoinAnimator.get();
  engine::Animator* levelCoins = spawner->inGameHUDCoinAnimator.get();
  while (flyer && !flyer->hasArrived()) Step(1, 0.02f);
  EXPECT_TRUE(Pulsing(menuCoins, "CoinAnim"));
  engine().StepSeconds(GenerateCollectableCoins::kPulseSeconds - 0.05f, 0.02f);
  EXPECT_TRUE(Pulsing(menuCoins, "CoinAnim"));
  engine().StepSeconds(0.1f, 0.02f);
  EXPECT_FALSE(Pulsing(menuCoins, "CoinAnim"));

  spawner->GenerateCoinsForAchievement(1, kStart, kCounter, 3);
  flyer = Flyer();
  Step(1, 0.02f);
  spawner->GenerateCoinsInGame(1, {0, 0, 0}, {0, 0.2f, 0});  // arrives almost at once
  ASSERT_EQ(spawner->parentObj->childCount(), 1) << "in-level coins fly under parentObj";
  while (flyer && !flyer->hasArrived()) Step(1, 0.02f);
  EXPECT_TRUE(Pulsing(levelCoins, "CoinAnim"));
  EXPECT_FALSE(Pulsing(menuCoins, "CoinAnim"));
  // What it carries is credited all the same.
  EXPECT_EQ(GameManagerWallet::TC(), 40);

  // Experience stars pulse the experience bar.
  spawner->GenerateXP(1, kStart, kCounter);
  flyer = Flyer();
  while (flyer && !flyer->hasArrived()) Step(1, 0.02f);
  EXPECT_TRUE(Pulsing(spawner->inMenuHUDXPAnimator.get(), "XPAnim"));
}

}  // namespace
}  // namespace rewards_test
