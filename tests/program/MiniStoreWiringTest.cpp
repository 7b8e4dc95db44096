// The mini store in the running program, against the local back end and the
// platform store's stand-in scripted to sell: a player in a level who is
// short of gems for the extra-time offer gets the mini store over the level,
// buys a pack, is paid once the back end accepted the receipt, and the level
// goes on.

#include <gtest/gtest.h>

#include <string>

#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;

constexpr int kOfferPrice = 45;

class MiniStoreWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  MiniStoreWiringTest()
      : ProgramWithBackendTest("ministore-wiring", "MiniStoreWiringPassword#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ProgramWithBackendTest::SetUp();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  static const autoplay::Tappable* Find(const std::string& name) {
    static std::vector<autoplay::Tappable> shown;
    shown = autoplay::VisibleTappables();
    for (const autoplay::Tappable& t : shown)
      if (t.object && t.object->name() == name) return &t;
    return nullptr;
  }
  // A player's tap on the button of that name: it must be on screen, uncovered.
  void Tap(const std::string& name) {
    const autoplay::Tappable* t = Find(name);
    ASSERT_TRUE(t) << name << " cannot be tapped";
    const engine::Vector2 at = t->screen.center();
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    Frames(1);
    engine::InputFeed::PointerUp(at);
    Frames(1);
  }
  static engine::GameObject* ExtraTimePopup() { return contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp(); }
};

TEST_F(MiniStoreWiringTest, ShortOfGemsInALevelTheMiniStoreSellsAPackAndTheLevelGoesOn) {
  ASSERT_TRUE(ReachTheMenus());
  programtest::ReturningPastaPlayer(2, 3, 4);
  Global::CatalogueKey(EtbFirebaseData::kPreferenceKey).SetString(R"({"enableFeature":true})");
  autoplay::PrepareLevel({false, 1});
  engine::SceneManager::LoadScene("City1");
  for (int i = 0; i < 400 && !GameManager::canGoInside; ++i) Frames(1);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
  Frames(4);
  GameManagerWallet::set_TG(kOfferPrice - 20);
  GameManager::coinsCollected = 1;
  // The time runs out below the first target: the extra-time offer, which
  // the player cannot pay.
  LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
  Frames(2);
  ASSERT_TRUE(programtest::Shown("ExtraTimeBoosterPopUp")) << "a lost level did not offer more time";
  EXPECT_FALSE(programtest::Shown("MiniStore")) << "the mini store is made when first shown";
  Tap("BuyButton");
  ASSERT_TRUE(contracts::Get<contracts::Store>().IsMiniStoreShown()) << "short of gems, no mini store";
  EXPECT_TRUE(programtest::Shown("MiniStore"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on under the mini store";

  const int gems = GameManagerWallet::TG();
  Tap("MiniStoreBuy_combo_pack_cms_5");
  ASSERT_TRUE(StepUntil([] { return !contracts::Get<contracts::Store>().IsMiniStoreShown(); }, 3000, kFrame, true))
      << "the purchase did not end";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25) << "the pack's gems";
  EXPECT_FALSE(programtest::Shown("PurchaseLoadingScreen"));
  StepUntil([] { return false; }, 20, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25) << "paid once";

  // Now the player can pay: more time, and the level goes on.
  ASSERT_TRUE(programtest::Shown("ExtraTimeBoosterPopUp"));
  Tap("BuyButton");
  EXPECT_FALSE(engine::ShownInHierarchy(ExtraTimePopup()));
  EXPECT_TRUE(GameManager::canGoInside) << "play did not go on";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25 - kOfferPrice);
}

}  // namespace
