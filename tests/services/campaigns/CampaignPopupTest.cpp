// A delivered campaign's popups: the one-offer popup (its queue flag, the
// gate asked before it opens, what it shows, its close (once, not while
// another popup animates out), and the offer's ad reward paid only for a
// granted ad, once for the player per campaign); the two-offer popup (each
// box paid once, the popup gone when both are); and the milestone popup (the
// bar's fill, the gift boxes at their scores, each reached milestone
// collected once through its reward popup, the boxes' tooltips).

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
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/Image.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignViews.h"
#include "services/store/purchasing/BillingSystem.h"
#include "support/TempFolder.h"

namespace {

using campaigns_kit::Reward;
using contracts::RewardDataType;
using Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView;
using Corvane::Tarvello::KinoaClient::View::KinoaUIManager;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneProgressBarHandler;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneRewardBoxHandler;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneRewardUIView;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneTooltip;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneUiView;
using Corvane::Tarvello::KinoaTwoCta::View::KinoaTwoCtaBoxUIView;
using Corvane::Tarvello::KinoaTwoCta::View::KinoaTwoCtaPopupView;

// Plays no ad: each show waits for the test to answer it as the ad module
// would (granted only after the back end's claim).
struct AdsStub : contracts::Ads {
  // Keeps the callback instead of calling it, so a test can look at the state while the ad is
  // still running. A second show before Answer replaces the callback that was waiting.
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    pending = std::move(onClosed);
  }
  // The callback is moved out and the field cleared before the call. If the callback starts
  // another ad, its new pending callback then survives; clearing afterwards would wipe it. With
  // nothing pending the call does nothing, and tests compare the field with nullptr to show that
  // no ad was started.
  void Answer(bool granted) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(granted);
  }
  std::vector<contracts::AdPlacement> placements;
  std::function<void(bool)> pending;
};

// Builds small versions of the campaign popups and drives them through the service. The usual path
// is DeliverCampaign, then ShowQueuedPopup with the gate open, then a press on a view's button;
// the ad stub answers and the payment turns up in the kit's rewards->grants. The views are built
// once per test and stay in use across StartRun, which is how the restart tests can go on pressing
// the same buttons.
class CampaignPopupTest : public campaigns_kit::CampaignsTest {
 protected:
  // The scene is loaded and stepped before BuildViews, so the popups are created with MainMenu
  // already in place. The ad stub is installed before any button can be pressed.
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
    // The root is switched off before its view is added, so the popup starts hidden and a later
    // active flag proves that the service opened it. The other popup roots below are handled the
    // same way.
    engine::GameObject* root = engine::GameObject::Create("KinoaOneCtaPopup");
    root->SetActive(false);
    view = root->AddComponent<KinoaOneCtaPopupView>();
    view->headerLabel = engine::GameObject::Create("Header")->AddComponent<engine::ui::Text>();
    view->resourceSpawner.rewardsParent = engine::GameObject::Create("Rewards")->transform();
    // Makes a real child object for each badge, so tests can compare the view's own badge count
    // with the children actually under the parent. The other views reuse this factory, which is
    // why the one-offer popup is built first.
    view->resourceSpawner.makeBadge = [](engine::Transform* parent, const campaigns::RewardBadge& badge) {
      engine::GameObject* go = engine::GameObject::Create("Badge_" + badge.text);
      go->transform()->SetParent(parent, false);
      return go;
    };
    // The fixture hands its views to this holder and not to the service, so a popup left out of it
    // here is not wired up for the tests.
    auto* views = engine::GameObject::Create("KinoaUIManager")->AddComponent<KinoaUIManager>();
    views->oneCtaPopup = view;

    engine::GameObject* two = engine::GameObject::Create("KinoaTwoCtaPopup");
    two->SetActive(false);
    twoView = two->AddComponent<KinoaTwoCtaPopupView>();
    // A box's position in this list is also its index in the service: boxes[1] is the one paid by
    // PayOfferBox(uuid, 1) and saved as "sample-two-cta#1".
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* boxObject = engine::GameObject::Create("Box" + std::to_string(i), two->transform());
      auto* box = boxObject->AddComponent<KinoaTwoCtaBoxUIView>();
      box->ctaLabel = engine::GameObject::Create("Cta", boxObject->transform())->AddComponent<engine::ui::Text>();
      box->greyImage = engine::GameObject::Create("Grey", boxObject->transform());
      box->resourceSpawner.rewardsParent = engine::GameObject::Create("Rewards", boxObject->transform())->transform();
      box->resourceSpawner.makeBadge = view->resourceSpawner.makeBadge;
      twoView->boxes.emplace_back(box);
    }
    views->twoCtaPopup = twoView;

    engine::GameObject* milestones = engine::GameObject::Create("KinoaMilestonePopup");
    milestones->SetActive(false);
    milestoneView = milestones->AddComponent<KinoaMilestoneUiView>();
    bar = engine::GameObject::Create("Bar", milestones->transform())->AddComponent<KinoaMilestoneProgressBarHandler>();
    bar->progressBarTransform = bar->gameObject()->AddComponent<engine::ui::RectTransform>();
    // The width of 1000 equals the sample campaign's top score, so one point of score is one unit
    // along the bar. The box positions checked in the milestone test depend on it.
    bar->progressBarTransform->set_sizeDelta({1000, 20});
    bar->currentProgressText = engine::GameObject::Create("Score", bar->transform())->AddComponent<engine::ui::Text>();
    bar->currentProgressImage = engine::GameObject::Create("Fill", bar->transform())->AddComponent<engine::ui::Image>();
    // Called by the bar for each gift box it needs. The box gets a RectTransform because the bar
    // places it by anchored position, and a tick mark and tooltip of its own so that claiming or
    // opening one box leaves the others alone.
    bar->makeRewardBox = [](engine::Transform* parent) {
      engine::GameObject* go = engine::GameObject::Create("GiftBox", parent);
      go->AddComponent<engine::ui::RectTransform>();
      auto* box = go->AddComponent<KinoaMilestoneRewardBoxHandler>();
      box->claimedTickMark = engine::GameObject::Create("Tick", go->transform());
      engine::GameObject* tip = engine::GameObject::Create("Tooltip", go->transform());
      // Hidden from the start, so the first click on a gift box opens the tooltip and the second
      // closes it.
      tip->SetActive(false);
      box->toolTip = tip->AddComponent<KinoaMilestoneTooltip>();
      box->toolTip->coinParent = engine::GameObject::Create("Coins", tip->transform());
      box->toolTip->gemParent = engine::GameObject::Create("Gems", tip->transform());
      box->toolTip->coinVal = engine::GameObject::Create("CoinVal", tip->transform())->AddComponent<engine::ui::Text>();
      box->toolTip->gemVal = engine::GameObject::Create("GemVal", tip->transform())->AddComponent<engine::ui::Text>();
      return box;
    };
    milestoneView->progressBarHandler = bar;
    views->milestonePopup = milestoneView;

    // A root of its own and not a child of the milestone popup, so either can be shown or hidden
    // without the other.
    engine::GameObject* reward = engine::GameObject::Create("KinoaMilestoneRewardPopup");
    reward->SetActive(false);
    rewardView = reward->AddComponent<KinoaMilestoneRewardUIView>();
    rewardView->resourceSpawner.rewardsParent = engine::GameObject::Create("Rewards", reward->transform())->transform();
    rewardView->resourceSpawner.makeBadge = view->resourceSpawner.makeBadge;
    views->milestoneRewardPopup = rewardView;

    // The loader and the failure popup also start hidden; the store test reads their state to
    // follow a purchase from the request to its end.
    engine::GameObject* wait = engine::GameObject::Create("KinoaLoader");
    loader = wait->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaLoaderUIView>();
    wait->SetActive(false);
    views->loader = loader;
    engine::GameObject* failed = engine::GameObject::Create("KinoaPurchaseFailPopup");
    failed->SetActive(false);
    failView = failed->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaPurchaseFailPopupUIView>();
    views->purchaseFailPopup = failView;
  }
  // The level map, a map entered in this run, nothing else up.
  void GateOpen() {
    // Supplies what the gate asks of the menu: a screen host on a map screen and the flag for an
    // entered map. Tests that leave this out find the gate closed. The host is disabled so that it
    // does not move to another screen by itself.
    auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host->set_enabled(false);
    host->currentStateID = StateID::LevelSelectionState;
    Global::IsGameLoadedFromSplash = true;
  }
  // Rewards are given in a fixed order with a gems entry worth 0 at the end. All four entries are
  // paid, while the popup shows three badges, so the tests can tell the paid list from the
  // displayed one.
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
  // Reads the one-offer popup alone; tests of the other popups look at their own views.
  bool Shown() const { return view->gameObject()->activeSelf(); }

  // The same object is installed as the engine's ad service, so what a popup asks for can be read
  // back here.
  std::shared_ptr<AdsStub> ads = std::make_shared<AdsStub>();
  // These point at components owned by their game objects. BuildViews fills them in for each test,
  // and they must not be used before it has run.
  KinoaOneCtaPopupView* view = nullptr;
  KinoaTwoCtaPopupView* twoView = nullptr;
  KinoaMilestoneUiView* milestoneView = nullptr;
  KinoaMilestoneProgressBarHandler* bar = nullptr;
  KinoaMilestoneRewardUIView* rewardView = nullptr;
  Corvane::Tarvello::KinoaClient::View::KinoaLoaderUIView* loader = nullptr;
  Corvane::Tarvello::KinoaClient::View::KinoaPurchaseFailPopupUIView* failView = nullptr;
};

// Walks one campaign from nothing delivered, through a closed gate and a wrong queue kind, to an
// open popup. Each refusal leaves the delivered campaign waiting, because the same entry opens
// later without a second delivery.
TEST_F(CampaignPopupTest, ADeliveredCampaignRaisesItsQueueFlagAndOpensOnlyWhenTheGateAllows) {
  const auto one = contracts::CampaignQueueKind::OneCta;
  EXPECT_FALSE(service->ShowQueuedPopup(one)) << "opened with no campaign delivered";
  service->DeliverCampaign(Sample("c-1"));
  EXPECT_TRUE(PopUpManager::IsKinoaOneCtaPopupEnableForUser());

  EXPECT_FALSE(service->ShowQueuedPopup(one)) << "no screen host: the gate is closed";
  EXPECT_FALSE(Shown());
  // From here the gate is open, so the refusal on the next line can come only from the kind: a
  // one-offer campaign does not answer the two-offer entry.
  GateOpen();
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta)) << "another kind's entry";
  ASSERT_TRUE(service->ShowQueuedPopup(one));
  EXPECT_TRUE(Shown());
  // A missing key could make both sides of this comparison the bare key and let it pass. The next
  // check rules that out by demanding a text that differs from the key.
  EXPECT_EQ(view->headerLabel->text(), Localization::Get("kinoaSampleHeader"));
  EXPECT_NE(view->headerLabel->text(), "kinoaSampleHeader") << "the key has no text";
  EXPECT_EQ(view->BadgeCount(), 3u) << "a reward worth 0 got a badge";

  // Filling again must first remove the earlier badges, otherwise the count would be 6. The child
  // count is read without a Step between, so the old objects have to leave the parent at once and
  // not at the end of a frame.
  view->Fill(Sample("c-1"));
  EXPECT_EQ(view->BadgeCount(), 3u) << "a second fill kept the first one's badges";
  EXPECT_EQ(view->resourceSpawner.rewardsParent->childCount(), 3);
}

// Covers the back key and a direct close together, because both must pass through the same guard
// for the close callback to run a single time.
TEST_F(CampaignPopupTest, ThePopupClosesOnceAndNotWhileAnotherPopupAnimatesOut) {
  GateOpen();
  service->DeliverCampaign(Sample("c-1"));
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));
  int closed = 0;
  view->onClosePopUp = [&closed] { ++closed; };

  // With this flag set the key is refused and reported as unused, and the popup stays open.
  // Clearing it lets the very same popup close, so the refusal has not changed its state.
  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(service->OnBack());
  EXPECT_TRUE(Shown());
  MenuSystem::isBackDisabled = false;
  EXPECT_TRUE(service->OnBack());
  EXPECT_FALSE(Shown());
  // After the close, the back key must report false so that another screen can use it. The direct
  // DisablePopup that follows hits a hidden popup and must not call the callback again, hence the
  // count of 1.
  EXPECT_FALSE(service->OnBack()) << "a hidden popup took the key";
  view->DisablePopup();
  EXPECT_EQ(closed, 1);
}

// Follows one reward through a refused ad, a granted ad, direct repeat calls and a new run. In the
// whole sequence a single payment is allowed.
TEST_F(CampaignPopupTest, TheOffersAdRewardIsPaidOnlyForAGrantedAdAndOnceAcrossARestart) {
  GateOpen();
  // Reads the saved list of paid campaigns at the moment of each grant; the kit keeps the answer
  // in savedAtGrant. That is how the order is checked: the campaign must be recorded first, so a
  // kill between the two steps cannot lead to a second payment.
  rewards->onGrant = [] { return campaigns::kKinoaRewardedCampaigns.GetString(); };
  service->DeliverCampaign(Sample("c-1"));
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));

  view->OnPressMainCta();
  ASSERT_EQ(ads->placements, std::vector<contracts::AdPlacement>{contracts::AdPlacement::Kinoa});
  // A refused ad pays nothing and leaves the popup open, so the player can press the button again.
  ads->Answer(false);
  EXPECT_TRUE(rewards->grants.empty()) << "paid for an ad the back end did not grant";
  EXPECT_TRUE(Shown());

  view->OnPressMainCta();
  ads->Answer(true);
  ASSERT_EQ(rewards->grants.size(), 1u);
  // The whole reward list is handed over, the zero gems included. Leaving out the zero entry is a
  // matter of the badges alone.
  EXPECT_EQ(rewards->grants[0].size(), 4u);
  EXPECT_EQ(rewards->grants[0][0].trackingValue, "Kinoa");
  EXPECT_NE(rewards->savedAtGrant[0].find("c-1"), std::string::npos) << "not on the device before the payment";
  EXPECT_FALSE(Shown()) << "the popup stays after its reward";

  // These calls go past the button, so the service itself has to refuse an offer already paid and
  // a campaign it does not hold.
  EXPECT_FALSE(service->PayCampaignReward("c-1"));
  EXPECT_FALSE(service->PayCampaignReward("c-2")) << "paid a campaign that is not held";
  StartRun();  // the client delivers the same campaign again after a restart
  service->DeliverCampaign(Sample("c-1"));
  // The new run holds the campaign afresh, so the refusal has to come from the list saved on the
  // device and not from memory.
  EXPECT_FALSE(service->PayCampaignReward("c-1"));
  EXPECT_EQ(rewards->grants.size(), 1u) << "paid twice";
}

// The icon depends on three things: an open offer, a map screen and an offer not yet paid. Each is
// changed in turn while the other two hold.
TEST_F(CampaignPopupTest, TheHudIconShowsWhileTheOfferIsOpenOnTheMapsWithItsCountdown) {
  GateOpen();
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  engine::GameObject* iconObject = engine::GameObject::Create("KinoaIcon");
  iconObject->SetActive(false);
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<engine::ui::Text>();
  // The handler sits on an object of its own, apart from the icon it hides. It can then keep
  // updating while the icon is switched off and bring it back later.
  auto* icon = engine::GameObject::Create("KinoaIconHandler")
                   ->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaIconHandler>();
  icon->icon = iconObject;
  icon->timerText = timer;
  Step();
  EXPECT_FALSE(iconObject->activeSelf()) << "an icon with no campaign";

  campaigns::KinoaCampaign campaign = Sample("c-1");
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  // 2 hours, 5 minutes and 9 seconds from now, shown as "02h:05m". The 9 spare seconds keep the
  // minute from dropping to 04 if the clock moves a little before the text is written.
  campaign.endsAtUnix = now + 2 * 3600 + 5 * 60 + 9;
  service->DeliverCampaign(campaign);
  Step();
  EXPECT_TRUE(iconObject->activeSelf());
  EXPECT_EQ(timer->text(), "02h:05m") << "the icon-wide countdown";

  // The field is changed before the event is raised, so a listener that reads either one sees the
  // new screen. No Step follows: the icon has to react to the event itself.
  host->currentStateID = StateID::InGameState;
  MenuSystem::OnStateChanged.Invoke(StateID::InGameState);
  EXPECT_FALSE(iconObject->activeSelf()) << "shown during a level";
  host->currentStateID = StateID::CitySelectionState;
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_TRUE(iconObject->activeSelf());

  // Paid without opening the popup. After the next step the icon is gone, and the queue entry no
  // longer opens although the campaign is still the delivered one.
  ASSERT_TRUE(service->PayCampaignReward("c-1"));
  Step();
  EXPECT_FALSE(iconObject->activeSelf()) << "shown after its offer was paid";
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta)) << "a paid offer's popup opened";
}

// The box on the right is paid first and the left one after a restart. Paying out of order would
// show a mix-up of box indexes or an early close of the popup.
TEST_F(CampaignPopupTest, EachOfTheTwoOffersIsPaidOnceForAGrantedAdAndThePopupGoesWhenBothAre) {
  GateOpen();
  rewards->onGrant = [] { return campaigns::kKinoaRewardedCampaigns.GetString(); };
  service->DeliverCampaign(campaigns::SampleTwoOfferCampaign());
  EXPECT_TRUE(PopUpManager::IsKinoaTwoCtaPopupEnableForUser());
  EXPECT_FALSE(PopUpManager::IsKinoaOneCtaPopupEnableForUser());
  // The one-offer and two-offer kinds have separate flags and separate entries, so a two-offer
  // campaign must leave the other kind's entry closed.
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta)) << "the one-offer entry opened it";
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta));
  ASSERT_TRUE(twoView->gameObject()->activeSelf());
  KinoaTwoCtaBoxUIView* left = twoView->boxes[0].get();
  KinoaTwoCtaBoxUIView* right = twoView->boxes[1].get();
  EXPECT_EQ(left->BadgeCount(), 1u);
  EXPECT_EQ(right->BadgeCount(), 2u);
  EXPECT_FALSE(left->greyImage->activeSelf());

  right->OnPressMainCta();
  ads->Answer(false);
  EXPECT_TRUE(rewards->grants.empty()) << "paid for an ad the back end did not grant";
  // The multiplier is paid on the XP earned in the level just played: 40 times 2 adds 80 to the
  // player's total. The total is read before the press so that the check does not depend on its
  // starting value.
  Global::totalXpEarnedPerLevel = 40;  // the level just played
  const int xp = PlayerExperience::PX();
  right->OnPressMainCta();
  ads->Answer(true);
  ASSERT_EQ(rewards->grants.size(), 1u);
  EXPECT_EQ(PlayerExperience::PX(), xp + 80) << "the box's XP multiplier of 2 did not multiply the level's 40 XP";
  // In the sample campaign gems come first in the right box, so the first reward type tells which
  // box's list was handed over.
  EXPECT_EQ(rewards->grants[0][0].rewardType, RewardDataType::Gems) << "the other box's rewards were paid";
  EXPECT_NE(rewards->savedAtGrant[0].find("sample-two-cta#1"), std::string::npos) << "not saved before the payment";
  EXPECT_TRUE(right->greyImage->activeSelf()) << "a paid box still offers itself";
  EXPECT_TRUE(twoView->gameObject()->activeSelf()) << "closed with an offer still open";
  // The earlier Answer emptied the pending callback, so a null one after this press means that the
  // greyed box started no ad.
  right->OnPressMainCta();
  EXPECT_EQ(ads->pending, nullptr) << "a paid box watched another ad";

  StartRun();  // the same campaign again after a restart: the paid box stays paid
  service->DeliverCampaign(campaigns::SampleTwoOfferCampaign());
  // The paid box is known by its saved entry in the new run. Index 2 is one past the end, as the
  // campaign's boxes are 0 and 1, and it must be refused.
  EXPECT_FALSE(service->PayOfferBox("sample-two-cta", 1));
  EXPECT_FALSE(service->PayOfferBox("sample-two-cta", 2)) << "a box the campaign does not have";
  // The popup is still up from the run before, so it is hidden by hand. Opening it again makes the
  // view read the paid state anew, and the right box must come back grey.
  twoView->gameObject()->SetActive(false);
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta));
  EXPECT_TRUE(right->greyImage->activeSelf());
  // The second box completes the pair: the popup closes by itself, the offer no longer counts as
  // open and its queue entry is refused.
  left->OnPressMainCta();
  ads->Answer(true);
  ASSERT_EQ(rewards->grants.size(), 2u);
  EXPECT_FALSE(twoView->gameObject()->activeSelf()) << "both offers paid, the popup stays";
  EXPECT_FALSE(service->IsOfferOpen(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds()));
  EXPECT_FALSE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta)) << "a paid campaign opened again";
}

// Runs the sample milestone campaign from the opening animation to a restart. The bar has to
// finish filling before the first reward appears, and the rewards then follow one another in score
// order.
TEST_F(CampaignPopupTest, TheMilestoneBarFillsToTheScoreAndEachReachedMilestoneIsCollectedOnce) {
  GateOpen();
  rewards->onGrant = [] { return campaigns::kKinoaRewardedCampaigns.GetString(); };
  service->DeliverCampaign(campaigns::SampleMilestoneCampaign());  // 600 of 1000; 250 and 500 reached
  EXPECT_TRUE(PopUpManager::IsKinoaOneProgressionPopupEnableForUser());
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::MilestoneProgression));
  ASSERT_TRUE(milestoneView->gameObject()->activeSelf());
  ASSERT_EQ(bar->rewardBoxes.size(), 3u) << "a gift box per milestone but the grand prize";
  // The fill starts from zero although the score is already 600; the text climbs with the bar.
  EXPECT_EQ(bar->currentProgressText->text(), "0/1000");

  Step(45);  // 0.75 s: half way, no reward yet
  EXPECT_TRUE(bar->IsAnimating());
  EXPECT_FALSE(rewardView->gameObject()->activeSelf()) << "the reward opened before the bar filled";
  // 45 and 60 steps make 105, or 1.75 seconds at 60 steps a second. With 45 steps being half of
  // the fill, it ends at 90, so the animation is over by now with some room to spare.
  Step(60);
  EXPECT_FALSE(bar->IsAnimating());
  EXPECT_EQ(bar->currentProgressText->text(), "600/1000");
  EXPECT_FLOAT_EQ(bar->currentProgressImage->fillAmount(), 0.6f);
  // The boxes stand at their scores' share of the bar (it is 1000 wide about its centre).
  const float xs[] = {-250.0f, 0.0f, 250.0f};
  // A box stands at score / 1000 * 1000 - 500. The milestone at 250 gives -250, the one at 500
  // gives 0, and the third box at 250 belongs to a score of 750, which 600 does not reach.
  for (size_t i = 0; i < 3; ++i) {
    auto* rect = bar->rewardBoxes[i]->gameObject()->GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition().x, xs[i], 0.01f) << "box " << i;
    EXPECT_TRUE(bar->rewardBoxes[i]->gameObject()->activeSelf());
  }

  ASSERT_TRUE(rewardView->gameObject()->activeSelf()) << "a reached milestone's reward did not open";
  EXPECT_EQ(rewardView->milestoneId(), "m1");
  // The reward popup lies over the milestone popup, so one press takes just the upper one away.
  // Closing it is no collection: nothing is paid and m1 stays open to collect.
  EXPECT_TRUE(service->OnBack()) << "the back key went past the reward popup";
  EXPECT_FALSE(rewardView->gameObject()->activeSelf());
  EXPECT_TRUE(milestoneView->gameObject()->activeSelf()) << "one back key closed both popups";
  EXPECT_TRUE(rewards->grants.empty()) << "closing the reward paid it";
  // Calls the end-of-fill handler directly, which offers the uncollected milestone again without
  // playing the animation a second time.
  milestoneView->OnFilled();
  ASSERT_TRUE(rewardView->gameObject()->activeSelf());

  // Collecting pays m1, ticks its gift box and moves the same popup on to m2 in one call, with no
  // Step between.
  rewardView->OnCollectButtonClicked();
  ASSERT_EQ(rewards->grants.size(), 1u);
  // Milestones share the saved list with the other offers. A one-offer campaign is found there by
  // its uuid, a box as uuid#index and a milestone as uuid@id, so the entries do not clash.
  EXPECT_NE(rewards->savedAtGrant[0].find("sample-milestones@m1"), std::string::npos) << "not saved before the payment";
  EXPECT_TRUE(bar->rewardBoxes[0]->claimedTickMark->activeSelf());
  EXPECT_FALSE(bar->rewardBoxes[1]->claimedTickMark->activeSelf());
  ASSERT_TRUE(rewardView->gameObject()->activeSelf()) << "the next reached milestone did not follow";
  EXPECT_EQ(rewardView->milestoneId(), "m2");
  rewardView->OnCollectButtonClicked();
  ASSERT_EQ(rewards->grants.size(), 2u);
  EXPECT_EQ(rewards->grants[1].size(), 2u);
  // After m2 no reached milestone is left, as 600 is short of the third, so the popup closes
  // instead of moving on.
  EXPECT_FALSE(rewardView->gameObject()->activeSelf()) << "a milestone the score has not reached offered itself";
  // Direct calls again go past the popup: the service compares the score for m3 and the saved list
  // for m1 by itself.
  EXPECT_FALSE(service->CollectMilestone("sample-milestones", "m3")) << "paid a milestone not reached";
  EXPECT_FALSE(service->CollectMilestone("sample-milestones", "m1")) << "paid a milestone twice";

  StartRun();
  service->DeliverCampaign(campaigns::SampleMilestoneCampaign());
  // Both collected milestones have to be recognised from the device, which leaves the new run with
  // no milestone to offer and no further payment.
  EXPECT_FALSE(service->CollectMilestone("sample-milestones", "m2")) << "paid again after a restart";
  EXPECT_EQ(service->NextMilestoneToCollect(), nullptr);
  EXPECT_EQ(rewards->grants.size(), 2u);
}

// Uses the bar without a delivered campaign. The first half checks that rebuilding the gift boxes
// leaves no old ones behind, the second follows a single tooltip through its clicks and its timer.
TEST_F(CampaignPopupTest, AGiftBoxsTooltipShowsItsCoinsAndGemsAndClosesByItself) {
  bar->InstantiateGiftBoxes(3);
  // A copy of the references, because the second call replaces the bar's own list and the old
  // boxes could not be asked about afterwards.
  const std::vector<engine::Ref<KinoaMilestoneRewardBoxHandler>> first = bar->rewardBoxes;
  bar->InstantiateGiftBoxes(3);
  ASSERT_EQ(bar->rewardBoxes.size(), 3u);
  for (const auto& box : first) EXPECT_FALSE(engine::IsAlive(box.get())) << "an old box outlived the new ones";
  for (const auto& box : bar->rewardBoxes) EXPECT_FALSE(box->gameObject()->activeSelf());
  // The 2 are the score text and the fill image, which must survive the rebuild; the 3 are the new
  // boxes.
  EXPECT_EQ(bar->transform()->childCount(), 2 + 3) << "the old boxes were not taken off the bar at once";

  // No campaign opens the popup here, and new gift boxes start hidden, so both are switched on by
  // hand before the click.
  milestoneView->gameObject()->SetActive(true);
  KinoaMilestoneRewardBoxHandler* box = bar->rewardBoxes[0].get();
  box->gameObject()->SetActive(true);
  // Two gem entries of 3 and 15 show 15 and not their sum of 18. The NoAds entry has no part in
  // the tooltip, and with no coins in the list the coin part is hidden and its text reads 0.
  box->SetRewardValues(
      {Reward(RewardDataType::Gems, 3), Reward(RewardDataType::Gems, 15), Reward(RewardDataType::NoAds, 1)});
  KinoaMilestoneTooltip* tip = box->toolTip.get();
  box->OnGiftBoxClicked();
  ASSERT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_FALSE(tip->coinParent->activeSelf()) << "a coin part for no coins";
  EXPECT_TRUE(tip->gemParent->activeSelf());
  EXPECT_EQ(tip->gemVal->text(), "15") << "the later gem entry decides";
  EXPECT_EQ(tip->coinVal->text(), "0");
  box->OnGiftBoxClicked();
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "a second click left the tooltip up";
  box->OnGiftBoxClicked();
  // The tooltip closes after two seconds, which is 120 steps. At 110 it must still be up and at
  // 125 it must be gone. The click before this opened it afresh, so the count starts there and not
  // at the first click.
  Step(110);
  EXPECT_TRUE(tip->gameObject()->activeSelf()) << "closed before its two seconds";
  Step(15);
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "the tooltip did not close by itself";
  box->OpenCloseTooltip(/*dontAutoClose=*/true);
  // 200 steps are well past the two seconds, so a timer that had started in spite of the argument
  // would have closed the tooltip.
  Step(200);
  EXPECT_TRUE(tip->gameObject()->activeSelf()) << "a tooltip asked to stay closed by itself";
}

// The campaign's picture comes through the shared picture fetcher: asked for
// once however often the popup opens, bounded by the campaign record's
// download time, shown when it has come; a picture that does not come
// leaves the popup without one.
TEST_F(CampaignPopupTest, TheCampaignsPictureIsFetchedOnceAndShownWhenItHasCome) {
  // The persistent path is moved into a temporary folder before any picture is fetched, so files
  // written there stay apart from those of other tests.
  testing_support::TempFolder folder{"campaign-pictures"};
  engine::Paths::set_persistentDataPath(folder.path());
  engine::FakeHttpTransport& http = engine::HttpService::Install(engine()).UseFakeTransport();
  // Saved and read back just to get real PNG bytes for the reply body, since the fetcher has to
  // decode what it receives.
  engine::Image png(8, 8, {200, 40, 40, 255});
  ASSERT_TRUE(png.SavePng(folder.path() + "/offer.png"));
  const std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(folder.path() + "/offer.png");
  const std::string url = "http://127.0.0.1:9/campaigns/Offer.png";
  // The delay of 3 frames leaves a span in which the popup can be closed and opened again while
  // the picture is still on its way.
  http.AddReply(url, {.body = std::string(bytes.begin(), bytes.end()), .delayFrames = 3});
  http.AddReply("http://127.0.0.1:9/campaigns/gone.png", {.status = 404});
  view->offerImage = engine::GameObject::Create("Picture")->AddComponent<engine::ui::Image>();
  GateOpen();
  ::DependencyResolver::Resolve<::KinoaFirebaseHandler>()->ReceiveRemoteData(R"({"timeOutDuration":4})");
  campaigns::ResetImagesForTests();  // made afresh, with the record's download time

  campaigns::KinoaCampaign campaign = Sample("c-1");
  campaign.imageUrl = url;
  service->DeliverCampaign(campaign);
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));
  EXPECT_FALSE(view->offerImage->gameObject()->activeSelf()) << "a picture shown before it came";
  // Closing and reopening during the download is the case under test: the second opening has to
  // join the request that is running. Ten steps then outlast the three-frame delay.
  view->DisablePopup();
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));
  Step(10);
  ASSERT_EQ(http.requests().size(), 1u) << "the picture was asked for twice";
  // The 4 seconds come from the timeOutDuration received above, so the limit reached the request
  // itself.
  EXPECT_DOUBLE_EQ(http.requests()[0].totalTimeoutSeconds, 4.0) << "not the campaign record's download time";
  ASSERT_TRUE(view->offerImage->gameObject()->activeSelf()) << "the picture came and the open popup did not show it";
  ASSERT_NE(view->offerImage->sprite(), nullptr);
  // The finished picture is kept under its address, so a later lookup finds it without another
  // request.
  EXPECT_TRUE(campaigns::ImageDownloadHandler().TryGetSprite(url).has_value());

  // A new campaign whose picture answers 404. The view still holds the first campaign's sprite, so
  // the image has to be hidden on opening. The popup itself stays up, as a missing picture is no
  // reason to close it.
  campaign.uuid = "c-2";
  campaign.imageUrl = "http://127.0.0.1:9/campaigns/gone.png";
  view->DisablePopup();
  service->DeliverCampaign(campaign);
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::OneCta));
  Step(10);
  EXPECT_EQ(http.requests().size(), 2u);
  EXPECT_FALSE(view->offerImage->gameObject()->activeSelf()) << "the last campaign's picture on another campaign";
  EXPECT_TRUE(view->IsSceneObjectActive());
}

// A store box of a two-offer campaign: the store is asked for its product
// with the loader up; a failure, or no answer within the wait, shows the
// failure popup; the store's validated purchase (the store pays it from its
// own catalogue) lists the box as taken and nothing more is paid here.
struct StartIapRecorder {
  // Collects the product ids the popups ask for. Nothing is answered from here, so the test
  // decides when a purchase fails, succeeds or gets no reply.
  void On(const store::StartIapSignal& signal) { asked.push_back(signal.SkuId); }
  std::vector<std::string> asked;
};

// Takes one store box through three endings in a row: a reported failure, a wait that runs out and
// a success that arrives after the wait. The box can be pressed again after the first two and is
// closed after the third.
TEST_F(CampaignPopupTest, AStoreBoxWaitsForTheStoresAnswerAndAFailureOrNoAnswerShowsThePurchaseFailure) {
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  StartIapRecorder store;
  // The hub is given the address of a local object, so the subscription is taken back at the end,
  // before that object goes out of scope.
  Hub::Me().SubscribeSignal<store::StartIapSignal>(&store, &StartIapRecorder::On);
  GateOpen();
  campaigns::KinoaCampaign campaign = campaigns::SampleTwoOfferCampaign();
  // The product id is what turns the right box into a store box; the same box without one is paid
  // for by an ad in the test above.
  campaign.boxes[1].skuId = "kinoa_feast";
  service->DeliverCampaign(campaign);
  ASSERT_TRUE(service->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta));
  KinoaTwoCtaBoxUIView* right = twoView->boxes[1].get();

  right->OnPressMainCta();
  EXPECT_EQ(store.asked, std::vector<std::string>{"kinoa_feast"});
  EXPECT_EQ(ads->pending, nullptr) << "a store box watched an ad";
  EXPECT_TRUE(loader->IsShown());
  // While the loader is up a second press must not reach the store, or the player could start the
  // same purchase twice.
  right->OnPressMainCta();
  EXPECT_EQ(store.asked.size(), 1u) << "asked the store twice while it answered the first";

  // Failures are matched by product id. One for another pack leaves the loader waiting, and the
  // box's own id ends the wait and brings up the failure popup.
  Hub::Me().Fire(store::IapFailSignal{"another_pack", "cancelled"});
  EXPECT_TRUE(loader->IsShown()) << "another product's failure ended this purchase";
  Hub::Me().Fire(store::IapFailSignal{"kinoa_feast", "cancelled"});
  EXPECT_FALSE(loader->IsShown());
  ASSERT_TRUE(failView->IsSceneObjectActive()) << "no purchase failure shown";
  // The failure popup lies over the offers, so the back key takes that one and leaves the offers
  // open for another try.
  EXPECT_TRUE(service->OnBack());
  EXPECT_FALSE(failView->IsSceneObjectActive());
  EXPECT_TRUE(twoView->IsSceneObjectActive()) << "one back key closed the offers too";

  // No answer within the wait.
  right->OnPressMainCta();
  ASSERT_TRUE(loader->IsShown());
  // At 60 steps a second this is 29 seconds, and the next Step brings it to 31, so the limit has
  // to fall between the two.
  Step(29 * 60);
  EXPECT_TRUE(loader->IsShown()) << "the wait ended early";
  Step(2 * 60);
  EXPECT_FALSE(loader->IsShown()) << "the loader waited past its time";
  EXPECT_TRUE(failView->IsSceneObjectActive());
  failView->OnOkayButtonClicked();
  EXPECT_FALSE(failView->IsSceneObjectActive());

  // The store's late answer: the box is taken, and nothing is paid here.
  Hub::Me().Fire(contracts::IapSuccessfulSignal{"kinoa_feast"});
  // The loader and the failure popup are both gone by now, so the success is tied to the box by
  // its product id. The empty grants show that marking the box as taken and paying its contents
  // are separate steps.
  EXPECT_TRUE(service->IsOfferBoxPaid(campaign.uuid, 1));
  EXPECT_TRUE(right->greyImage->activeSelf());
  EXPECT_TRUE(rewards->grants.empty()) << "paid a product the store pays";
  right->OnPressMainCta();
  // The two requests are the one that failed and the one that timed out; the press on the taken
  // box adds none.
  EXPECT_EQ(store.asked.size(), 2u) << "a taken box asked the store again";
  Hub::Me().UnsubscribeSignal<store::StartIapSignal>(&store, &StartIapRecorder::On);
}

}  // namespace
