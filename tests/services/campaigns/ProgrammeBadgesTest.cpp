// The partner reward programme on the screens: a placement's badges show only
// on its own screen where the programme is on there and its final reward is
// not paid; a badge's tap pays the reward once and opens its notice; the
// notice closes once, by its button or the back key.

#include <gtest/gtest.h>

#include <string>

#include "CampaignsTestKit.h"
#include "app/menusystem/MenuSystem.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/TropheeViews.h"

namespace {

using campaigns_kit::Reward;
using contracts::RewardDataType;
using Corvane::Tarvello::Trophee::TropheeGratificationHandler;
using Corvane::Tarvello::Trophee::TropheeRewardView;

// Builds three placements, each a holder with a handler and a separate badge object. Index 0 is
// the city map, 1 the level map and 2 the exterior screen, in both badges and holders. Tests serve
// a record, enable the holders, change the screen and then read which badges are up.
class ProgrammeBadgesTest : public campaigns_kit::CampaignsTest {
 protected:
  void SetUp() override {
    CampaignsTest::SetUp();
    // The lookup that the rewards recorder answers from; an id missing here gives an empty list.
    rewards->table = {{"r_city", {Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 5)}}};
    auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    // The host is needed only to hold the current screen, which the tests set by hand.
    host->set_enabled(false);
    host->currentStateID = StateID::CitySelectionState;
    // One above the unlock level of 6 in the record below, so the level does not hide a badge
    // unless a test lowers it.
    PlayerExperience::set_PL(7);
    for (const char* placement : {"CitySelectionScreen", "LevelSelection", "ExteriorScreen"}) {
      engine::GameObject* holder = engine::GameObject::Create(placement);
      // Inactive before the handler is added, so that the handler is first enabled by EnableAll,
      // when its badge is already listed.
      holder->SetActive(false);
      auto* handler = holder->AddComponent<TropheeGratificationHandler>();
      engine::GameObject* badge = engine::GameObject::Create(std::string(placement) + "Badge");
      badge->SetActive(false);
      handler->gratificationObjs.emplace_back(badge);
      badges.push_back(badge);
      holders.push_back(holder);
    }
    engine::GameObject* notice = engine::GameObject::Create("TropheeRewardNotice");
    view = notice->AddComponent<TropheeRewardView>();
    view->rewardInfo = engine::GameObject::Create("Info")->AddComponent<engine::ui::Text>();
    notice->SetActive(false);
  }
  void TearDown() override {
    // The host is reached through a static, so it is cleared here, before the base fixture takes
    // the engine down, and cannot carry over into the next test.
    MenuSystem::ResetForTests();
    CampaignsTest::TearDown();
  }
  static void Serve(const std::string& text) {
    ::DependencyResolver::Resolve<::TropheeFirebaseDataHandler>()->ReceiveRemoteData(text);
  }
  // The state is stored before the event goes out, so a listener sees the same screen whether it
  // reads the argument or the host.
  static void ChangeScreen(StateID state) {
    MenuSystem::instance()->currentStateID = state;
    MenuSystem::OnStateChanged.Invoke(state);
  }
  void EnableAll() {
    for (engine::GameObject* holder : holders) holder->SetActive(true);
  }
  bool Shown(int placement) const { return badges[static_cast<size_t>(placement)]->activeSelf(); }

  std::vector<engine::GameObject*> badges;
  std::vector<engine::GameObject*> holders;
  TropheeRewardView* view = nullptr;
};

// LevelSelection is left out on purpose to give a placement without a record. The other two share
// one reward id, which lets the tests show that payment is tracked by placement and not by reward
// alone.
constexpr const char* kCityAndExterior =
    R"({"enableFeature":true,"unlockAtXp":6,"tropheePlacementData":[)"
    R"({"placement":"CitySelectionScreen","enablePlacement":true,"finalRewardId":"r_city"},)"
    R"({"placement":"ExteriorScreen","enablePlacement":true,"finalRewardId":"r_city"}]})";

TEST_F(ProgrammeBadgesTest, ABadgeShowsOnlyOnItsOwnScreenWhereTheProgrammeIsOnThere) {
  EnableAll();
  EXPECT_FALSE(Shown(0)) << "a badge with the programme off (the authored record)";

  Serve(kCityAndExterior);
  ChangeScreen(StateID::CitySelectionState);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1)) << "the level map's badge has no record";
  EXPECT_FALSE(Shown(2)) << "the exterior screen's badge on the city map";

  ChangeScreen(StateID::ExteriorUpgradeState);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(2));
  ChangeScreen(StateID::InGameState);
  EXPECT_FALSE(Shown(2)) << "a badge during a level";

  // unlockAtXp is compared with the player's level, and the limit is inclusive: 5 hides the badge
  // and 6 shows it. The screen change after each new level makes the handlers look again.
  PlayerExperience::set_PL(5);
  ChangeScreen(StateID::CitySelectionState);
  EXPECT_FALSE(Shown(0)) << "a badge below the unlock level";
  PlayerExperience::set_PL(6);
  ChangeScreen(StateID::CitySelectionState);
  EXPECT_TRUE(Shown(0));
  // The badge is not a child of the holder, so switching the holder off does not hide it by
  // itself; the handler has to do it when disabled.
  holders[0]->SetActive(false);
  EXPECT_FALSE(Shown(0)) << "a disabled handler left its badge up";
}

TEST_F(ProgrammeBadgesTest, ABadgesTapPaysThePlacementsRewardOnceAndItsNoticeClosesOnce) {
  // Runs inside the grant call, so it captures the saved list as it stood at the moment of
  // payment.
  rewards->onGrant = [] { return campaigns::kTropheeRewardsGranted.GetString(); };
  Serve(kCityAndExterior);
  // Here the record is served before the handlers are enabled, so enabling alone must bring the
  // badge up, with no screen change.
  EnableAll();
  ASSERT_TRUE(Shown(0));

  holders[1]->GetComponent<TropheeGratificationHandler>()->OnPressBadge();
  EXPECT_TRUE(rewards->grants.empty()) << "paid where the programme is off";

  holders[0]->GetComponent<TropheeGratificationHandler>()->OnPressBadge();
  ASSERT_EQ(rewards->grants.size(), 1u);
  // Saving first means that a run cut short between the two steps cannot pay the same reward again
  // later.
  EXPECT_NE(rewards->savedAtGrant[0].find("CitySelectionScreen|r_city"), std::string::npos)
      << "not saved as paid before the payment";
  ASSERT_TRUE(view->IsPopupActive());
  EXPECT_EQ(view->rewardInfo->text(), "You earned: 100 Coins, 5 Gems");
  EXPECT_FALSE(Shown(0)) << "the badge stays after its reward was paid";
  // Calls the handler directly although the badge is hidden, so the refusal has to come from the
  // paid record and not from the badge being out of reach.
  holders[0]->GetComponent<TropheeGratificationHandler>()->OnPressBadge();
  EXPECT_EQ(rewards->grants.size(), 1u) << "paid twice";

  // OnBack returns whether the notice took the key. While the flag is set it must refuse and leave
  // the notice open, which the successful call below confirms.
  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(service->OnBack()) << "closed while another popup animates out";
  MenuSystem::isBackDisabled = false;
  EXPECT_TRUE(service->OnBack());
  EXPECT_FALSE(view->IsPopupActive());
  EXPECT_FALSE(service->OnBack()) << "a closed notice took the key";

  // The other placement's reward is its own, once; after a restart neither pays again.
  ChangeScreen(StateID::ExteriorUpgradeState);
  ASSERT_TRUE(Shown(2));
  holders[2]->GetComponent<TropheeGratificationHandler>()->OnPressBadge();
  EXPECT_EQ(rewards->grants.size(), 2u);
  view->OnClose();
  // The preferences and the recorder outlive the restart, so the grant count goes on from 2.
  StartRun();
  // Served again because a new run starts with the programme off; without it the claims would be
  // refused for that reason and prove nothing about the saved payments.
  Serve(kCityAndExterior);
  EXPECT_FALSE(service->ClaimProgrammeReward("ExteriorScreen"));
  EXPECT_FALSE(service->ClaimProgrammeReward("CitySelectionScreen"));
  EXPECT_FALSE(service->ClaimProgrammeReward("exteriorscreen")) << "a placement name in another letter case";
  EXPECT_EQ(rewards->grants.size(), 2u);
}

}  // namespace
