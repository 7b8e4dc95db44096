// A delivered campaign's one-offer popup: its queue flag, the gate asked
// before it opens, what it shows, its close (once, not while another popup
// animates out), and the offer's ad reward paid only for a granted ad, once
// for the player per campaign.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CampaignsTestKit.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignViews.h"

namespace {

using campaigns_kit::Reward;
using contracts::RewardDataType;
using Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView;
using Corvane::Tarvello::KinoaClient::View::KinoaUIManager;

// Plays no ad: each show waits for the test to answer it as the ad module
// would (granted only after the back end's claim).
struct AdsStub : contracts::Ads {
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    pending = std::move(onClosed);
  }
  void Answer(bool granted) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(granted);
  }
  std::vector<contracts::AdPlacement> placements;
  std::function<void(bool)> pending;
};

class CampaignPopupTest : public campaigns_kit::CampaignsTest {
 protected:
  void SetUp() override {
    CampaignsTest::SetUp();
    PopUpManager::ResetForTests();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    engine::SceneManager::LoadScene("MainMenu");
    Step();
    engine().SetService<contracts::Ads>(ads);
    BuildViews();
  }
  void TearDown() override {
    MenuSystem::ResetForTests();
    PopUpManager::ResetForTests();
    CampaignsTest::TearDown();
  }

  // The scene's popup as the menu scene builds it, in small.
  void BuildViews() {
    engine::GameObject* root = engine::GameObject::Create("KinoaOneCtaPopup");
    root->SetActive(false);
    view = root->AddComponent<KinoaOneCtaPopupView>();
    view->headerLabel = engine::GameObject::Create("Header")->AddComponent<engine::ui::Text>();
    view->rewardsParent = engine::GameObject::Create("Rewards")->transform();
    view->makeBadge = [](engine::Transform* parent, const campaigns::RewardBadge& badge) {
      engine::GameObject* go = engine::GameObject::Create("Badge_" + badge.text);
      go->transform()->SetParent(parent, false);
      return go;
    };
    engine::GameObject::Create("KinoaUIManager")->AddComponent<KinoaUIManager>()->oneCtaPopup = view;
  }
  // The level map, a map entered in this run, nothing else up.
  void GateOpen() {
    auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host->set_enabled(false);
    host->currentStateID = StateID::LevelSelectionState;
    Global::IsGameLoadedFromSplash = true;
  }
  static campaigns::KinoaCampaign Sample(const std::string& uuid) {
    campaigns::KinoaCampaign c;
    c.uuid = uuid;
    c.headerKey = "kinoaSampleHeader";
    c.bodyKey = "kinoaSampleBody";
    c.ctaKey = "kinoaWatchAd";
    c.rewards = {Reward(RewardDataType::Coins, 250), Reward(RewardDataType::XPMultiplier, 2),
                 Reward(RewardDataType::NoAds, 1), Reward(RewardDataType::Gems, 0)};
    return c;
  }
  bool Shown() const { return view->gameObject()->activeSelf(); }

  std::shared_ptr<AdsStub> ads = std::make_shared<AdsStub>();
  KinoaOneCtaPopupView* view = nullptr;
};

TEST_F(CampaignPopupTest, ADeliveredCampaignRaisesItsQueueFlagAndOpensOnlyWhenTheGateAllows) {
  const auto one = contracts::CampaignQueueKind::OneCta;
  EXPECT_FALSE(service->ShowQueuedPopup(one)) << "opened with no campaign delivered";
  service->DeliverCampaign(Sample("c-1"));
  EXPECT_TRUE(PopUpManager::IsKinoaOneCtaPopupEnableForUser());

  EXPECT_FALSE(service->ShowQueuedPopup(one)) << "no screen host: the gate is closed";
  EXPECT_FALSE(Shown());
  GateOpen();
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta)) << "another kind's entry";
  ASSERT_TRUE(service->ShowQueuedPopup(one));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(view->headerLabel->text(), Localization::Get("kinoaSampleHeader"));
  EXPECT_NE(view->headerLabel->text(), "kinoaSampleHeader") << "the key has no text";
  EXPECT_EQ(view->BadgeCount(), 3u) << "a reward worth 0 got a badge";

  view->Fill(Sample("c-1"));
  EXPECT_EQ(view->BadgeCount(), 3u) << "a second fill kept the first one's badges";
  EXPECT_EQ(view->rewardsParent->childCount(), 3);
}

TEST_F(CampaignPopupTest, ThePopupClosesOnceAndNotWhileAnotherPopupAnimatesOut) {
  GateOpen();
  service->DeliverCampaign(Sample("c-1"));
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));
  int closed = 0;
  view->onClosePopUp = [&closed] { ++closed; };

  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(service->OnBack());
  EXPECT_TRUE(Shown());
  MenuSystem::isBackDisabled = false;
  EXPECT_TRUE(service->OnBack());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(service->OnBack()) << "a hidden popup took the key";
  view->DisablePopup();
  EXPECT_EQ(closed, 1);
}

TEST_F(CampaignPopupTest, TheOffersAdRewardIsPaidOnlyForAGrantedAdAndOnceAcrossARestart) {
  GateOpen();
  rewards->onGrant = [] { return campaigns::kKinoaRewardedCampaigns.GetString(); };
  service->DeliverCampaign(Sample("c-1"));
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));

  view->OnPressMainCta();
  ASSERT_EQ(ads->placements, std::vector<contracts::AdPlacement>{contracts::AdPlacement::Kinoa});
  ads->Answer(false);
  EXPECT_TRUE(rewards->grants.empty()) << "paid for an ad the back end did not grant";
  EXPECT_TRUE(Shown());

  view->OnPressMainCta();
  ads->Answer(true);
  ASSERT_EQ(rewards->grants.size(), 1u);
  EXPECT_EQ(rewards->grants[0].size(), 4u);
  EXPECT_EQ(rewards->grants[0][0].trackingValue, "Kinoa");
  EXPECT_NE(rewards->savedAtGrant[0].find("c-1"), std::string::npos) << "not on the device before the payment";
  EXPECT_FALSE(Shown()) << "the popup stays after its reward";

  EXPECT_FALSE(service->PayCampaignReward("c-1"));
  EXPECT_FALSE(service->PayCampaignReward("c-2")) << "paid a campaign that is not held";
  StartRun();  // the client delivers the same campaign again after a restart
  service->DeliverCampaign(Sample("c-1"));
  EXPECT_FALSE(service->PayCampaignReward("c-1"));
  EXPECT_EQ(rewards->grants.size(), 1u) << "paid twice";
}

TEST_F(CampaignPopupTest, TheHudIconShowsWhileTheOfferIsOpenOnTheMapsWithItsCountdown) {
  GateOpen();
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  engine::GameObject* iconObject = engine::GameObject::Create("KinoaIcon");
  iconObject->SetActive(false);
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<engine::ui::Text>();
  auto* icon = engine::GameObject::Create("KinoaIconHandler")
                   ->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaIconHandler>();
  icon->icon = iconObject;
  icon->timerText = timer;
  Step();
  EXPECT_FALSE(iconObject->activeSelf()) << "an icon with no campaign";

  campaigns::KinoaCampaign campaign = Sample("c-1");
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  campaign.endsAtUnix = now + 2 * 3600 + 5 * 60 + 9;
  service->DeliverCampaign(campaign);
  Step();
  EXPECT_TRUE(iconObject->activeSelf());
  EXPECT_EQ(timer->text(), "02h:05m") << "the icon-wide countdown";

  host->currentStateID = StateID::InGameState;
  MenuSystem::OnStateChanged.Invoke(StateID::InGameState);
  EXPECT_FALSE(iconObject->activeSelf()) << "shown during a level";
  host->currentStateID = StateID::CitySelectionState;
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_TRUE(iconObject->activeSelf());

  ASSERT_TRUE(service->PayCampaignReward("c-1"));
  Step();
  EXPECT_FALSE(iconObject->activeSelf()) << "shown after its offer was paid";
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta)) << "a paid offer's popup opened";
}

}  // namespace
