// The reward trails on a manual clock: when the pieces start, where they go
// and when they land, which clock each call waits on, how the pool grows and
// is reused, and what a scene without a HUD or a reward without pieces shows.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "services/store/trails/RewardTrails.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using store::trails::IAPAnimationHandler;
using store::trails::IapTrailEffectHudDataHolder;
using store::trails::RewardDataType;

// Reward ids by their rewards; paying one is recorded (a trail must never pay).
struct FakeRewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  int paid = 0;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>&, bool, engine::Vector3, bool,
                                       int) override {
    ++paid;
    return {};
  }
};

contracts::RewardsData Of(RewardDataType type, int value) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  return r;
}

class RewardTrailsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CoroutineScheduler::ResetForTests();
    rewards = std::make_shared<FakeRewards>();
    rewards->table["pack"] = {Of(RewardDataType::Coins, 500), Of(RewardDataType::Gems, 20)};
    rewards->table["boosters"] = {Of(RewardDataType::NoBurn, 1), Of(RewardDataType::XPMultiplier, 1)};
    rewards->table["dized"] = {Of(RewardDataType::KCash, 5)};
    engine().SetService<contracts::Rewards>(rewards);

    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<engine::ui::Canvas>();
    holder = hud->AddComponent<IapTrailEffectHudDataHolder>();
    holder->CoinHudPos = Counter("CoinCounter", hud, {1000, 650});
    holder->GemHudPos = Counter("GemCounter", hud, {1200, 650});
    holder->KcashHudPos = Counter("KCashCounter", hud, {800, 650});

    handler = GameObject::Create("StoreScreen")->AddComponent<IAPAnimationHandler>();
    auto data = std::make_shared<store::trails::IAPTrailEffectData>();
    data->trailEffectData = {{RewardDataType::Coins, Template("CoinPiece")},
                             {RewardDataType::Gems, Template("GemPiece")}};
    handler->trailData = data;
  }
  void TearDown() override {
    engine::Time::set_timeScale(1);
    CoroutineScheduler::ResetForTests();
    EngineTest::TearDown();
  }
  static GameObject* Counter(const std::string& name, GameObject* hud, engine::Vector2 at) {
    GameObject* go = GameObject::Create(name, hud->transform());
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->set_sizeDelta({100, 40});
    go->transform()->set_position({at.x, at.y, 0});
    return go;
  }
  static GameObject* Template(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::ui::RectTransform>()->set_sizeDelta({10, 10});
    go->SetActive(false);
    return go;
  }
  // Steps whole frames of 0.05 s up to `seconds` after the call.
  void RunTo(float seconds) {
    while (elapsed + 0.025f < seconds) {
      Step(1, 0.05f);
      elapsed += 0.05f;
    }
  }
  static int Showing(const std::vector<engine::Ref<GameObject>>& pool) {
    int n = 0;
    for (const auto& p : pool)
      if (p && p->activeSelf()) ++n;
    return n;
  }
  static engine::Vector2 At(const std::vector<engine::Ref<GameObject>>& pool, size_t i) {
    const engine::Vector3 p = pool.at(i)->transform()->position();
    return {p.x, p.y};
  }
  static engine::Vector2 CentreOf(GameObject* go) { return engine::ui::ScreenRectOf(go)->center(); }

  std::shared_ptr<FakeRewards> rewards;
  IapTrailEffectHudDataHolder* holder = nullptr;
  IAPAnimationHandler* handler = nullptr;
  float elapsed = 0;
  const engine::Rect slot{300, 200, 120, 80};  // its centre is (360, 240)
};

// A pack with coins and gems: two pieces start together from the slot at
// 0.5 s, each reaches its own counter at 1.0 s, when onDone runs once; both
// hide 2 s after landing. The trail pays nothing on the way.
TEST_F(RewardTrailsTest, APacksPiecesStartTogetherLandOnTheirCountersAndHideLater) {
  int done = 0;
  handler->PlayTrailEffect("pack", slot, [&] { ++done; });
  RunTo(0.45f);
  EXPECT_TRUE(handler->coinsTrailEffectPool.empty()) << "nothing flies before the start delay";
  RunTo(0.55f);
  ASSERT_EQ(handler->coinsTrailEffectPool.size(), 1u);
  ASSERT_EQ(handler->gemTrailEffectPool.size(), 1u);
  EXPECT_EQ(Showing(handler->coinsTrailEffectPool), 1);
  EXPECT_EQ(Showing(handler->gemTrailEffectPool), 1);
  // On its way from the slot's centre: on the line to the counter, nearer the slot.
  const engine::Vector2 from{360, 240};
  const engine::Vector2 to = CentreOf(holder->CoinHudPos.get());
  const engine::Vector2 early = At(handler->coinsTrailEffectPool, 0);
  const engine::Vector2 a = early - from, b = to - from;
  EXPECT_LT(std::abs(a.x * b.y - a.y * b.x) / b.magnitude(), 0.5f) << "off the line from the slot";
  EXPECT_LT(a.magnitude(), (to - early).magnitude()) << "it starts at the slot";
  EXPECT_EQ(done, 0);

  RunTo(1.05f);
  EXPECT_EQ(done, 1);
  EXPECT_LT((At(handler->coinsTrailEffectPool, 0) - CentreOf(holder->CoinHudPos.get())).magnitude(), 0.5f);
  EXPECT_LT((At(handler->gemTrailEffectPool, 0) - CentreOf(holder->GemHudPos.get())).magnitude(), 0.5f);
  EXPECT_EQ(Showing(handler->coinsTrailEffectPool), 1) << "a landed piece stays a while";

  RunTo(2.9f);
  EXPECT_EQ(Showing(handler->coinsTrailEffectPool) + Showing(handler->gemTrailEffectPool), 2);
  RunTo(3.2f);
  EXPECT_EQ(Showing(handler->coinsTrailEffectPool) + Showing(handler->gemTrailEffectPool), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(rewards->paid, 0) << "a trail is decoration only";
}

// With the game paused (time scale 0) the trails of PlayTrailEffect and the
// flight itself go on in real time; PlayAnimation waits in game time and
// neither starts nor ends.
TEST_F(RewardTrailsTest, WithTheGamePausedTrailsGoOnButPlayAnimationWaits) {
  engine::Time::set_timeScale(0);
  int byId = 0, byTypes = 0, byAnimation = 0;
  handler->PlayTrailEffect("pack", slot, [&] { ++byId; });
  handler->PlayTrailEffect(std::vector<RewardDataType>{RewardDataType::Gems}, slot, [&] { ++byTypes; });
  handler->PlayAnimation(RewardDataType::Coins, slot, [&] { ++byAnimation; });
  RunTo(1.05f);
  EXPECT_EQ(byId, 1);
  EXPECT_EQ(byTypes, 1);
  EXPECT_EQ(byAnimation, 0);
  ASSERT_EQ(handler->gemTrailEffectPool.size(), 2u);
  EXPECT_LT((At(handler->gemTrailEffectPool, 1) - CentreOf(holder->GemHudPos.get())).magnitude(), 0.5f)
      << "the flight runs on unscaled time";
  RunTo(10.0f);
  EXPECT_EQ(byAnimation, 0);
  EXPECT_EQ(handler->coinsTrailEffectPool.size(), 1u) << "PlayAnimation's piece never started";

  engine::Time::set_timeScale(1);
  elapsed = 0;
  RunTo(1.05f);
  EXPECT_EQ(byAnimation, 1) << "game time on again: it plays out";
}

// Three coin trails within two seconds make three pieces; once they have all
// hidden, a fourth trail reuses the first rather than making another.
TEST_F(RewardTrailsTest, ThePoolGrowsOnlyWhileEveryPieceIsBusyAndIsReusedOnceHidden) {
  const std::vector<RewardDataType> coins{RewardDataType::Coins};
  for (int i = 0; i < 3; ++i) {
    handler->PlayTrailEffect(coins, slot, {});
    RunTo(elapsed + 0.5f);
  }
  RunTo(elapsed + 0.6f);
  ASSERT_EQ(handler->coinsTrailEffectPool.size(), 3u);
  GameObject* first = handler->coinsTrailEffectPool[0].get();
  RunTo(elapsed + 3.0f);
  EXPECT_EQ(Showing(handler->coinsTrailEffectPool), 0);

  handler->PlayTrailEffect(coins, slot, {});
  RunTo(elapsed + 0.6f);
  EXPECT_EQ(handler->coinsTrailEffectPool.size(), 3u);
  EXPECT_TRUE(first->activeSelf()) << "the first hidden piece flies again";
}

// What shows nothing: the table of calls that start no piece, and whether
// each still runs its onDone (only a reward list without flying types does,
// after the start delay and the flight's time).
TEST_F(RewardTrailsTest, CallsWithNothingToFlyShowNothingAndOnlyAListRunsOnDone) {
  struct Case {
    const char* what;
    std::function<void(IAPAnimationHandler&, std::function<void()>)> call;
    bool removeHud;
    bool runsOnDone;
  } cases[] = {
      {"boosters only", [this](IAPAnimationHandler& h, auto d) { h.PlayTrailEffect("boosters", slot, d); }, false,
       true},
      {"D-Ized without a piece", [this](IAPAnimationHandler& h, auto d) { h.PlayTrailEffect("dized", slot, d); }, false,
       true},
      {"an id without rewards", [this](IAPAnimationHandler& h, auto d) { h.PlayTrailEffect("unknown", slot, d); },
       false, false},
      {"an empty list of types",
       [this](IAPAnimationHandler& h, auto d) { h.PlayTrailEffect(std::vector<RewardDataType>{}, slot, d); }, false,
       false},
      {"no HUD in the scene", [this](IAPAnimationHandler& h, auto d) { h.PlayTrailEffect("pack", slot, d); }, true,
       false},
      {"no HUD, by animation",
       [this](IAPAnimationHandler& h, auto d) { h.PlayAnimation(RewardDataType::Coins, slot, d); }, true, false},
  };
  engine::Ref<GameObject> hud = holder->gameObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* go = GameObject::Create("Screen");
    auto* h = go->AddComponent<IAPAnimationHandler>();
    h->trailData = handler->trailData;
    // The cases without a HUD come last: it is gone for good.
    if (c.removeHud && hud) {
      engine::Destroy(hud.get());
      Step(1);
    }
    int done = 0;
    c.call(*h, [&] { ++done; });
    elapsed = 0;
    RunTo(0.95f);
    EXPECT_EQ(done, 0) << "not before the start delay and the flight";
    RunTo(1.1f);
    EXPECT_EQ(done, c.runsOnDone ? 1 : 0);
    EXPECT_TRUE(h->coinsTrailEffectPool.empty() && h->gemTrailEffectPool.empty() && h->kCashTrailEffectPool.empty());
    engine::Destroy(go);
  }
}

// The game's callers go through the scene's handler: one the scene carries
// without pieces of its own (the menu HUD's) flies the game's coin and gem
// pieces; in a scene without one, one is made on first use.
TEST_F(RewardTrailsTest, TheGamesTrailGoesThroughTheScenesHandlerWithTheGamesPieces) {
  handler->trailData = nullptr;
  store::trails::PlayTrailEffect("pack", slot, {});
  EXPECT_EQ(&store::trails::Handler(), handler);
  RunTo(0.55f);
  EXPECT_EQ(handler->coinsTrailEffectPool.size(), 1u);
  EXPECT_EQ(handler->gemTrailEffectPool.size(), 1u);

  engine::Destroy(handler->gameObject());
  Step(1);
  store::trails::PlayTrailEffect(std::vector<RewardDataType>{RewardDataType::Coins, RewardDataType::KCash}, slot, {});
  IAPAnimationHandler& made = store::trails::Handler();
  EXPECT_EQ(&store::trails::Handler(), &made);
  elapsed = 0;
  RunTo(0.55f);
  EXPECT_EQ(made.coinsTrailEffectPool.size(), 1u);
  EXPECT_TRUE(made.kCashTrailEffectPool.empty()) << "D-Ized has no piece of the game's";
}

}  // namespace
