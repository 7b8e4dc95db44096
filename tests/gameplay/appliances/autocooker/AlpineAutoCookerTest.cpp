// The alpine street's sausage slots and roller.

#include <gtest/gtest.h>

#include "AutoCookerTestFixture.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"

namespace cookertest {
namespace {

class AlpineKitchen : public AlpineKitchenManagerSprites {
  TRV_COMPONENT(AlpineKitchen, "cookertest.AlpineKitchen")
};

// Fixture with three sausage slots and a two-frame roller. The slot index 0 to 2 is what
// StartAlpineSausage and ResetAfterPuttingOnRightPlace take.
class AlpineAutoCookerTest : public AutoCookerTest {
 protected:
  void SetUp() override {
    AutoCookerTest::SetUp();
    Global::cityID = AutoCookerManager::kAlpineStreet;
    // The flag is on by default here; the test of the cleared flag turns it off again before its
    // first frame.
    Global::set_isAutoCookerEnabledForAlpine(true);
    auto* k = engine::GameObject::Create("Kitchen")->AddComponent<AlpineKitchen>();
    for (int level = 0; level < 4; ++level)
      k->sausageSprite.push_back(stations.Art("Sausage_" + std::to_string(level)));
    // Level 2 of the sausage decides the expected sprite, Sausage_2.
    upgrades->SetIngredient(12, 0, 2);
    // The scope stays open until SetUp returns, so the manager's lists are complete when it
    // closes.
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("AutoCooker");
    manager = root->AddComponent<AutoCookerManager>();
    auto& a = manager->autoCookerPanAlpine;
    for (int i = 0; i < 3; ++i) {
      // The objects are named 4 to 6 while their slots are indexed 0 to 2.
      const std::string n = std::to_string(i + 4);
      engine::GameObject* ready = appliancekit::StationBuilder::Sprite("SausageRaw_" + n, root);
      // A visible ready sausage blocks its slot, so all of them start hidden.
      ready->SetActive(false);
      a.sausageReadyRaw.push_back(ready);
      a.redLight.push_back(engine::GameObject::Create("Red" + n, root->transform()));
      a.greenLight.push_back(engine::GameObject::Create("Green" + n, root->transform()));
      a.sausageParticle.push_back(appliancekit::StationBuilder::Effect("Fill" + n, root));
    }
    // Both roller frames begin visible, which the idle check of the roller test relies on.
    for (int i = 0; i < 2; ++i)
      a.roller.push_back(engine::GameObject::Create("Roller" + std::to_string(i), root->transform()));
  }
  engine::GameObject* Ready(int i) const { return manager->autoCookerPanAlpine.sausageReadyRaw[i].get(); }
  engine::GameObject* Roller(int i) const { return manager->autoCookerPanAlpine.roller[i].get(); }
};

TEST_F(AlpineAutoCookerTest, ASlotProducesAReadySausageOfTheCurrentLevelInThreeSeconds) {
  Frame();
  manager->StartAlpineSausage(1);
  auto& a = manager->autoCookerPanAlpine;
  EXPECT_TRUE(a.isWorking[1]);
  EXPECT_TRUE(Shown(a.redLight[1].get()));
  EXPECT_FALSE(Shown(a.greenLight[1].get()));
  EXPECT_TRUE(appliancekit::Playing(a.sausageParticle[1].get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_POURING), 1);
  RunGameSeconds(2.9f);
  EXPECT_FALSE(Shown(Ready(1)));
  // Together the two waits bracket the 3 seconds: nothing at 2.9, ready by 3.1.
  RunGameSeconds(0.2f);
  EXPECT_TRUE(Shown(Ready(1)));
  EXPECT_EQ(Ready(1)->GetComponent<engine::SpriteRenderer>()->sprite(), stations.Art("Sausage_2"));
  EXPECT_FALSE(a.isWorking[1]);
  EXPECT_TRUE(Shown(a.greenLight[1].get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);

  // While its sausage waits the slot does not start again; taken, it does.
  sound.Clear();
  manager->ResetAfterPuttingOnRightPlace(1);
  EXPECT_FALSE(a.isWorking[1]);
  EXPECT_EQ(sound.Count(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY), 0);
  // Hiding the sausage is how the slot sees that it was taken; the same reset call that did
  // nothing before now starts a run.
  Ready(1)->SetActive(false);
  manager->ResetAfterPuttingOnRightPlace(1);
  EXPECT_TRUE(a.isWorking[1]);
}

// Covers both ways to start a slot, the direct call and the reset, and waits 4 s, longer than a
// full run takes.
TEST_F(AlpineAutoCookerTest, NothingStartsWhileTheFlagIsCleared) {
  Global::set_isAutoCookerEnabledForAlpine(false);
  Frame();
  manager->StartAlpineSausage(0);
  manager->ResetAfterPuttingOnRightPlace(0);
  RunGameSeconds(4.0f);
  EXPECT_FALSE(manager->autoCookerPanAlpine.isWorking[0]);
  EXPECT_FALSE(Shown(Ready(0)));
}

TEST_F(AlpineAutoCookerTest, TheRollerTurnsEveryTenthOfASecondOnlyWhileASlotWorks) {
  Frame();
  // The animation is started while all slots are idle, and it must keep waiting, since the slot
  // started later has to set it moving without another call.
  manager->StartAnimForRoller();
  RunGameSeconds(0.5f);
  EXPECT_TRUE(Shown(Roller(0)) && Shown(Roller(1))) << "idle: the frames stay as they are";

  manager->StartAlpineSausage(0);
  std::vector<bool> frames;
  std::vector<float> at;
  bool last = Shown(Roller(0));
  for (int i = 0; i < 4; ++i) {
    // Waits for the next change of frame 0. If none came within the limit, last would keep its
    // value and the alternating pattern expected below would fail.
    RunUntil([&] { return Shown(Roller(0)) != last; }, 64);
    last = Shown(Roller(0));
    frames.push_back(last);
    at.push_back(Now());
    EXPECT_NE(Shown(Roller(0)), Shown(Roller(1)));
  }
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.1f, 1.5f * appliancekit::kFrame);
  // Frame 0 was visible at the start, so the first change hides it.
  EXPECT_EQ(frames, (std::vector<bool>{false, true, false, true}));
  RunGameSeconds(3.0f);
  // The slot's 3 seconds are over by now. A roller still turning would change about five times in
  // the next half second, an odd number, and end on the other frame.
  const bool rest = Shown(Roller(0));
  RunGameSeconds(0.5f);
  EXPECT_EQ(Shown(Roller(0)), rest) << "it stops once no slot works";
}

}  // namespace
}  // namespace cookertest
