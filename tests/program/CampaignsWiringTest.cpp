// The campaigns and the partner reward programme in the running program
// against the local back end: the one object that answers their contract
// takes "TRV_Kinoa" and "TRV_Trophee" from the live-ops pass. Served as
// authored, the feature stays off and leaves nothing on the device; served
// switched on, the programme shows at its placement and its final reward is
// paid once. A campaign delivered before the city map opens its popup
// through the popup queue (one offer, two offers, or the milestones with a
// reached milestone's reward over them), and the back key closes it. A
// campaign's no-ads reward is kept by the no-ads offer, over a restart too.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "EventViewsShot.h"
#include "app/adsheet/AdSheet.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/rest/BackendSession.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramOverRestarts.h"
#include "program/ProgramWithBackend.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignImages.h"
#include "services/campaigns/CampaignViews.h"
#include "services/campaigns/CampaignsService.h"
#include "services/offers/noads/NoAds.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::TropheePlacement;

// The menu scene's campaign popup (hidden until it opens).
engine::GameObject* OneOfferPopup() {
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  auto* view = views ? views->oneCtaPopup.get() : nullptr;
  return view ? view->gameObject() : nullptr;
}

engine::GameObject* ViewObject(engine::Component* view) { return view ? view->gameObject() : nullptr; }

campaigns::CampaignsService* Campaigns() {
  return dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
}

class CampaignsWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit CampaignsWiringTest(bool switchedOn = false, std::map<std::string, std::string> env = {})
      : ProgramWithBackendTest("campaigns-wiring", "CampaignsWiring#1", std::move(env)), switchedOn_(switchedOn) {}

  void SetUp() override {
    // The back end serves the packaged sample picture from its content folder.
    const std::string pictures = data_.path() + "/Kinoa/Pictures";
    std::filesystem::create_directories(pictures);
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/Kinoa/Pictures", pictures,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 4);
  }
  void BeforeTheProgramStarts() override {
    if (!switchedOn_) return;
    platform::backend::remoteconfig::SetValue(
        server_->database(), "TRV_Kinoa",
        R"({"runningStatus":true,"experimentName":"campaigns","variantName":"on","experimentData":)"
        R"({"enableTemplateFeature":true,"timeOutDuration":4.0}})");
    platform::backend::remoteconfig::SetValue(
        server_->database(), "TRV_Trophee",
        R"({"runningStatus":true,"experimentName":"programme","variantName":"on","experimentData":)"
        R"({"enableFeature":true,"unlockAtXp":2,"tropheePlacementData":[)"
        R"({"placement":"LevelSelection","enablePlacement":true,"finalRewardId":"r_1"},)"
        R"({"placement":"CitySelectionScreen","enablePlacement":true,"finalRewardId":"r_1"}]}})");
  }

  // On through the main menu to the city map, where the launch's popups take their turns.
  bool EnterTheCityMap() {
    if (!ReachTheMenus()) return false;
    for (int i = 0; i < 3600; ++i) {
      if (Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled) return true;
      if (engine::GameObject* play = engine::GameObject::Find("PlayButton"); play && play->activeInHierarchy())
        engine::ui::UiDriver::Tap("PlayButton");
      PacedStep(1.0f / 30.0f);
    }
    return false;
  }

  // The launch's popups take their turns before the campaign's (its priority
  // is the lowest): each one up before it is closed with the back key.
  bool WaitForTheCampaignsTurn(engine::GameObject* popup) {
    for (int i = 0; i < 1800; ++i) {
      if (popup->activeInHierarchy()) return true;
      PopUpManager* queue = PopUpManager::Instance();
      if (queue && queue->isAnyPopupActive && i % 30 == 29) Back();
      PacedStep(1.0f / 30.0f);
    }
    return false;
  }
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    PacedStep(1.0f / 30.0f);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    PacedStep(1.0f / 30.0f);
  }

  bool switchedOn_;
};

TEST_F(CampaignsWiringTest, InAnOrdinaryRunTheFeatureIsOffAndLeavesNothingOnTheDevice) {
  ASSERT_NE(Campaigns(), nullptr) << "the campaigns contract is its service's";
  ASSERT_TRUE(ReachTheMenus());
  for (TropheePlacement placement :
       {TropheePlacement::CitySelectionScreen, TropheePlacement::LevelSelection, TropheePlacement::ExteriorScreen})
    EXPECT_FALSE(contracts::Get<contracts::Campaigns>().IsTropheeActive(placement));
  EXPECT_FLOAT_EQ(campaigns::KinoaFirebaseHandler::Current().timeOutDuration, 10.0f);
  EXPECT_FALSE(campaigns::KINOA_FIREBASE_DATA_PP.Has());
  EXPECT_FALSE(campaigns::TROPHEE_FIREBASE_DATA_PP.Has());
  EXPECT_FALSE(campaigns::kTropheeRewardsGranted.Has());
  EXPECT_EQ(contracts::Get<contracts::Campaigns>().KinoaProgressionData(), R"({"userId":""})")
      << "the cloud copy's campaign slot is the campaigns' record";
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr) << "the menu scene has the campaign popup";
  StepUntil([] { return false; }, 300, 1.0f / 30.0f, /*realTime=*/false);  // the launch popups take their turns
  EXPECT_FALSE(popup->activeInHierarchy()) << "a campaign popup showed with no campaign";
  EXPECT_FALSE(PopUpManager::IsKinoaOneCtaPopupEnableForUser());
}

TEST_F(CampaignsWiringTest, ADeliveredCampaignsPopupOpensThroughTheQueueAndTheBackKeyClosesIt) {
  Campaigns()->DeliverCampaign(campaigns::SampleCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup)) << "the queue did not open the campaign's popup on the city map";
  EXPECT_FALSE(PopUpManager::IsKinoaOneCtaPopupEnableForUser()) << "the flag outlived its turn";
  auto* view = popup->GetComponent<Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->BadgeCount(), 2u);
  Back();
  EXPECT_FALSE(popup->activeInHierarchy()) << "the map's back key did not reach the campaign's popup";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);

  // Its icon stays on the map's HUD while the offer is open, and opens it again.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("KinoaIcon"); }, 120)) << "no campaign icon on the HUD";
  // The right column shows one icon at a time: its arrow brings the campaign's up.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RightHUD/DownArrow"));
  StepUntil([] { return false; }, 30, 1.0f / 30.0f, /*realTime=*/false);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaIcon")) << "the campaign's icon cannot be tapped";
  PacedStep(1.0f / 30.0f);
  EXPECT_TRUE(popup->activeInHierarchy()) << "the icon's tap did not open the campaign's popup";
}

// The sample's picture is the back end's, fetched when the popup opens and
// shown in it once it has come.
TEST_F(CampaignsWiringTest, TheSampleCampaignsPictureComesFromTheBackEndIntoItsPopup) {
  campaigns::ResetImagesForTests();  // nothing held from an earlier run in this process
  const campaigns::KinoaCampaign campaign = campaigns::SampleCampaign();
  ASSERT_EQ(campaign.imageUrl.rfind(BackendSession::AddressFromEnvironment(), 0), 0u)
      << "the sample's picture is not the run's back end's: " << campaign.imageUrl;
  Campaigns()->DeliverCampaign(campaign);
  ASSERT_TRUE(EnterTheCityMap());
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup));
  auto* view = popup->GetComponent<Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView>();
  ASSERT_NE(view, nullptr);
  engine::ui::Image* picture = view->offerImage.get();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(StepUntil([picture] { return picture->gameObject()->activeInHierarchy() && picture->sprite(); }, 600))
      << "the back end's picture did not reach the popup";
  EXPECT_EQ(picture->sprite()->widthPx(), 168);
  EXPECT_EQ(picture->sprite()->heightPx(), 168);
  EXPECT_TRUE(campaigns::ImageDownloadHandler().TryGetSprite(campaign.imageUrl)) << "the picture is not kept";
}

TEST_F(CampaignsWiringTest, TheTwoOffersPopupOpensThroughTheQueueAndPaysAGrantedAdsBoxOnce) {
  Campaigns()->DeliverCampaign(campaigns::SampleTwoOfferCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  ASSERT_NE(views, nullptr);
  engine::GameObject* popup = ViewObject(views->twoCtaPopup.get());
  ASSERT_NE(popup, nullptr) << "the menu scene has the two-offer popup";
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup)) << "the queue did not open the two-offer popup";
  EXPECT_FALSE(PopUpManager::IsKinoaTwoCtaPopupEnableForUser()) << "the flag outlived its turn";
  ASSERT_EQ(views->twoCtaPopup->boxes.size(), 2u);

  // The left box's button watches the Kinoa placement's ad to its end; the back end's grant pays it.
  const int coins = GameManagerWallet::TC();
  StepUntil([] { return contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Kinoa); }, 600);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaTwoCtaPopup/Panel/Box0/KinoaBoxCta"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) << "no ad played";
  RunFor(6.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([coins] { return GameManagerWallet::TC() == coins + 150; }, 3000))
      << "the granted ad did not pay the left offer's 150 coins";
  EXPECT_TRUE(Campaigns()->IsOfferBoxPaid("sample-two-cta", 0));
  EXPECT_TRUE(popup->activeInHierarchy()) << "the right offer is still open";
  Back();
  EXPECT_FALSE(popup->activeInHierarchy()) << "the map's back key did not reach the two-offer popup";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);

  // Opened again, the paid box says it was taken; the other still offers its ad.
  ASSERT_TRUE(Campaigns()->ShowQueuedPopup(contracts::CampaignQueueKind::TwoCta));
  PacedStep(1.0f / 30.0f);
  EXPECT_EQ(views->twoCtaPopup->boxes[0]->ctaLabel->text(), Localization::Get("RVF_LevelMap_Claimed"));
  EXPECT_EQ(views->twoCtaPopup->boxes[1]->ctaLabel->text(), Localization::Get("kinoaWatchAd"));
}

// A store box asks the running store for its product: this store sells
// nothing, so the purchase fails, the loader goes and the failure shows;
// its okay button closes it and nothing was paid.
TEST_F(CampaignsWiringTest, AStoreBoxThatTheStoreCannotSellShowsThePurchaseFailure) {
  campaigns::KinoaCampaign campaign = campaigns::SampleTwoOfferCampaign();
  campaign.boxes[1].skuId = "kinoa_feast";
  Campaigns()->DeliverCampaign(campaign);
  ASSERT_TRUE(EnterTheCityMap());
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  ASSERT_NE(views, nullptr);
  engine::GameObject* popup = ViewObject(views->twoCtaPopup.get());
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup));
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaTwoCtaPopup/Panel/Box1/KinoaBoxCta"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("KinoaPurchaseFailPopup"); }, 2400))
      << "no purchase failure from a store that sells nothing";
  EXPECT_FALSE(programtest::Shown("KinoaLoader")) << "the loader outlived the store's answer";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaPurchaseFailOk"));
  PacedStep(1.0f / 30.0f);
  EXPECT_FALSE(programtest::Shown("KinoaPurchaseFailPopup"));
  EXPECT_TRUE(popup->activeInHierarchy()) << "the offers went with the failure";
  EXPECT_FALSE(Campaigns()->IsOfferBoxPaid(campaign.uuid, 1));
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
}

TEST_F(CampaignsWiringTest, TheMilestonesPopupFillsItsBarAndAReachedMilestoneIsCollectedOnce) {
  Campaigns()->DeliverCampaign(campaigns::SampleMilestoneCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  ASSERT_NE(views, nullptr);
  engine::GameObject* popup = ViewObject(views->milestonePopup.get());
  engine::GameObject* reward = ViewObject(views->milestoneRewardPopup.get());
  ASSERT_NE(popup, nullptr) << "the menu scene has the milestone popup";
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup)) << "the queue did not open the milestone popup";
  ASSERT_TRUE(StepUntil([reward] { return reward->activeInHierarchy(); }, 240))
      << "the reached milestone's reward did not open when the bar filled";
  EXPECT_EQ(views->milestonePopup->progressBarHandler->currentProgressText->text(), "600/1000");

  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaMilestoneRewardPopup/Panel/KinoaCollect"));
  PacedStep(1.0f / 30.0f);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "the first milestone's 100 coins";
  EXPECT_TRUE(Campaigns()->IsMilestoneCollected("sample-milestones", "m1"));
  ASSERT_TRUE(reward->activeInHierarchy()) << "the second reached milestone did not follow";
  Back();
  EXPECT_FALSE(reward->activeInHierarchy()) << "the back key did not take the reward popup first";
  EXPECT_TRUE(popup->activeInHierarchy());
  Back();
  EXPECT_FALSE(popup->activeInHierarchy());
  EXPECT_FALSE(Campaigns()->IsMilestoneCollected("sample-milestones", "m2")) << "closing the reward paid it";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
}

// The sample one-offer campaign with a no-ads reward beside its coins and gems.
campaigns::KinoaCampaign NoAdsCampaign() {
  campaigns::KinoaCampaign campaign = campaigns::SampleCampaign();
  campaign.uuid = "sample-no-ads";
  contracts::RewardsData noAds;
  noAds.rewardType = contracts::RewardDataType::NoAds;
  noAds.rewardValue = 1;
  campaign.rewards.push_back(noAds);
  return campaign;
}

// The campaign's button watches the Kinoa placement's ad to its end; the back
// end's grant pays the coins and gems and the no-ads offer keeps the no-ads:
// no interstitial loads or shows after it, and the campaign pays nothing more.
TEST_F(CampaignsWiringTest, ACampaignsNoAdsRewardStopsTheInterstitialsAndIsPaidOnce) {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  ASSERT_FALSE(offers::noads::IsNoAdsPurchased());
  Campaigns()->DeliverCampaign(NoAdsCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  // A player of this level gets interstitials.
  ads.LoadInterstitialAd("LevelSelection");
  ASSERT_TRUE(StepUntil([&ads] { return ads.IsInterstitialAdReady("LevelSelection"); }, 600))
      << "no interstitial would have shown before the reward";
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup));
  auto* view = popup->GetComponent<Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->BadgeCount(), 3u) << "the no-ads reward has its badge";

  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  StepUntil([&ads] { return ads.IsRewardedAdAvailable(contracts::AdPlacement::Kinoa); }, 600);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaOneCtaPopup/Panel/KinoaMainCta"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) << "no ad played";
  RunFor(6.0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
  ASSERT_TRUE(StepUntil([] { return offers::noads::IsNoAdsPurchased(); }, 3000))
      << "the campaign's no-ads reward did not reach the no-ads offer";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 250);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
  EXPECT_FALSE(popup->activeInHierarchy()) << "the paid campaign's popup stayed";
  EXPECT_NE(ads.NoAdsProgressData().value_or("").find(R"("isNoAdsPurchased":true)"), std::string::npos)
      << "the cloud copy's no-ads record does not carry it";

  EXPECT_FALSE(ads.IsInterstitialAdReady("LevelSelection"));
  ads.LoadInterstitialAd("LevelSelection");
  EXPECT_FALSE(ads.ShowInterstitialAd("LevelSelection")) << "an interstitial played after the no-ads reward";
  PacedStep(1.0f / 30.0f);
  EXPECT_EQ(adsheet::Shown(), nullptr);

  EXPECT_FALSE(Campaigns()->PayCampaignReward("sample-no-ads")) << "the campaign paid twice";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 250);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
}

// The store of this run sells the packaged products through the stand-in's
// purchase sheet, and the back end checks each receipt.
class CampaignStoreWiringTest : public CampaignsWiringTest {
 protected:
  static constexpr const char* kPack = "starter_coin_pack1";

  CampaignStoreWiringTest() : CampaignsWiringTest(false, {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    CampaignsWiringTest::SetUp();
  }
  void TearDown() override {
    CampaignsWiringTest::TearDown();
    platform::store::ResetForTests();
  }
  // The sample two-offer campaign whose right box sells the store's coin
  // pack, its popup open on the city map with the store started.
  engine::GameObject* OpenTheStoreBoxsCampaign() {
    campaigns::KinoaCampaign campaign = campaigns::SampleTwoOfferCampaign();
    campaign.boxes[1].skuId = kPack;
    Campaigns()->DeliverCampaign(campaign);
    if (!EnterTheCityMap()) return nullptr;
    auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
    engine::GameObject* popup = views ? ViewObject(views->twoCtaPopup.get()) : nullptr;
    if (!popup || !WaitForTheCampaignsTurn(popup)) return nullptr;
    const bool started = StepUntil(
        [] {
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId(kPack) == store::ProductStatus::Available;
        },
        600);
    return started ? popup : nullptr;
  }
  // The box's button, and the store's sheet waiting over the campaign.
  bool TapTheStoreBox() {
    if (!engine::ui::UiDriver::Tap("KinoaTwoCtaPopup/Panel/Box1/KinoaBoxCta")) return false;
    return StepUntil([] { return platform::store::Waiting().has_value() && programtest::Shown("StoreSheetBuy"); }, 600);
  }
};

// The sheet's Buy: the back end accepts the receipt, the store pays its pack
// from its own catalogue (and nothing of the box's rewards comes with it),
// and the box is listed as taken; the left box stays open.
TEST_F(CampaignStoreWiringTest, AStoreBoxBoughtOnTheSheetIsPaidOnceByTheStoreAndListedAsTaken) {
  engine::GameObject* popup = OpenTheStoreBoxsCampaign();
  ASSERT_NE(popup, nullptr) << "the two-offer popup did not open with the store started";
  const std::optional<store::PurchaseValue> row = store::InAppPurchaseScript::Instance()->CoinRow(7);
  ASSERT_TRUE(row && row->coins > 0) << "the pack value tables were not read";
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(TapTheStoreBox()) << "the box's purchase did not reach the store's sheet";
  EXPECT_FALSE(Campaigns()->IsOfferBoxPaid("sample-two-cta", 1)) << "listed before the store answered";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreSheetBuy"));
  ASSERT_TRUE(StepUntil([] { return Campaigns()->IsOfferBoxPaid("sample-two-cta", 1); }, 3000))
      << "the validated purchase did not list the box as taken";
  // The pack's flight lands.
  StepUntil([] { return false; }, 240);
  EXPECT_EQ(GameManagerWallet::TC(), coins + row->coins) << "the store's pack, once";
  EXPECT_EQ(GameManagerWallet::TG(), gems + row->gems) << "the box's own gems were paid on top of the store's pack";
  EXPECT_FALSE(programtest::Shown("KinoaLoader")) << "the loader outlived the purchase";
  EXPECT_FALSE(programtest::Shown("KinoaPurchaseFailPopup"));
  EXPECT_TRUE(popup->activeInHierarchy()) << "the left offer is still open";
  EXPECT_FALSE(Campaigns()->IsOfferBoxPaid("sample-two-cta", 0));
  EXPECT_FALSE(Campaigns()->BuyOfferBox("sample-two-cta", 1)) << "a taken box sold again";
  EXPECT_FALSE(Campaigns()->PayOfferBox("sample-two-cta", 1)) << "a taken box paid again";
  EXPECT_EQ(GameManagerWallet::TC(), coins + row->coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems + row->gems);
}

// The sheet's Cancel and Fail: the failure popup, the box open for another
// try, nothing paid.
TEST_F(CampaignStoreWiringTest, AStoreBoxCancelledOrFailedOnTheSheetStaysOpenWithTheFailure) {
  engine::GameObject* popup = OpenTheStoreBoxsCampaign();
  ASSERT_NE(popup, nullptr) << "the two-offer popup did not open with the store started";
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  for (const char* answer : {"StoreSheetCancel", "StoreSheetFail"}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(TapTheStoreBox()) << "the box's purchase did not reach the store's sheet";
    ASSERT_TRUE(engine::ui::UiDriver::Tap(answer));
    ASSERT_TRUE(StepUntil([] { return programtest::Shown("KinoaPurchaseFailPopup"); }, 2400))
        << "no purchase failure after the sheet's answer";
    EXPECT_FALSE(programtest::Shown("KinoaLoader")) << "the loader outlived the store's answer";
    EXPECT_FALSE(platform::store::Waiting().has_value());
    // The store's own word on a refused payment stands over it: closed first.
    if (programtest::Shown("NotificationPopUp")) {
      ASSERT_TRUE(engine::ui::UiDriver::Tap("NotificationPopUp/Panel/OkButton"));
      ASSERT_TRUE(StepUntil([] { return !programtest::Shown("NotificationPopUp"); }, 120));
    }
    ASSERT_TRUE(engine::ui::UiDriver::Tap("KinoaPurchaseFailOk"));
    PacedStep(1.0f / 30.0f);
    EXPECT_FALSE(programtest::Shown("KinoaPurchaseFailPopup"));
    EXPECT_TRUE(popup->activeInHierarchy()) << "the offers went with the failure";
    EXPECT_FALSE(Campaigns()->IsOfferBoxPaid("sample-two-cta", 1)) << "the box was taken without a purchase";
    EXPECT_EQ(GameManagerWallet::TC(), coins);
    EXPECT_EQ(GameManagerWallet::TG(), gems);
  }
}

// The no-ads reward outlives the game's restart, and the same campaign
// delivered again in the new run pays nothing.
class CampaignNoAdsOverRestartsTest : public programtest::ProgramOverRestartsTest {
 protected:
  CampaignNoAdsOverRestartsTest() : ProgramOverRestartsTest("campaign-no-ads", "CampaignNoAds#1") {}
};

TEST_F(CampaignNoAdsOverRestartsTest, TheNoAdsRewardIsKeptAfterARestartAndNotPaidAgain) {
  programtest::ReturningPastaPlayer(4, 5, 6);
  ASSERT_TRUE(OnTheCityMap([] { return true; }));
  Campaigns()->DeliverCampaign(NoAdsCampaign());
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(Campaigns()->PayCampaignReward("sample-no-ads"));
  ASSERT_TRUE(offers::noads::IsNoAdsPurchased());
  EXPECT_EQ(GameManagerWallet::TC(), coins + 250);

  RestartLater(60);
  ASSERT_TRUE(OnTheCityMap([] { return true; }));
  EXPECT_TRUE(offers::noads::IsNoAdsPurchased()) << "the restart lost the no-ads reward";
  EXPECT_FALSE(contracts::Get<contracts::Ads>().ShowInterstitialAd("LevelSelection"));
  EXPECT_EQ(GameManagerWallet::TC(), coins + 250) << "the restart lost the campaign's coins";
  Campaigns()->DeliverCampaign(NoAdsCampaign());
  EXPECT_FALSE(Campaigns()->PayCampaignReward("sample-no-ads")) << "paid again after the restart";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 250);
}

class SwitchedOnCampaignsWiringTest : public CampaignsWiringTest {
 protected:
  SwitchedOnCampaignsWiringTest() : CampaignsWiringTest(true) {}
};

TEST_F(SwitchedOnCampaignsWiringTest, TheServedRecordsReachTheFeatureAndTheProgrammesRewardIsPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return campaigns::KinoaFirebaseHandler::Current().timeOutDuration == 4.0f; }, 1200))
      << "the live-ops pass handed \"TRV_Kinoa\" to the campaigns";
  ASSERT_TRUE(StepUntil(
      [] { return contracts::Get<contracts::Campaigns>().IsTropheeActive(TropheePlacement::LevelSelection); }, 1200))
      << "the live-ops pass handed \"TRV_Trophee\" to the programme";
  EXPECT_FALSE(contracts::Get<contracts::Campaigns>().IsTropheeActive(TropheePlacement::ExteriorScreen));

  const std::vector<contracts::RewardsData> prize = contracts::Get<contracts::Rewards>().GetRewardData("r_1");
  ASSERT_FALSE(prize.empty()) << "the reward tables hold the programme's final reward";
  const int before = GameManagerWallet::TC() + GameManagerWallet::TG();
  ASSERT_TRUE(Campaigns()->TropheeReward().OnSetTropheeReward("r_1", "LevelSelection"));
  const int paid = GameManagerWallet::TC() + GameManagerWallet::TG() - before;
  EXPECT_GT(paid, 0) << "the wallet got nothing";
  EXPECT_FALSE(Campaigns()->TropheeReward().OnSetTropheeReward("r_1", "LevelSelection"));
  EXPECT_EQ(GameManagerWallet::TC() + GameManagerWallet::TG() - before, paid) << "paid twice";
}

// The programme's badge on the city map stands for its client's "earned":
// its tap pays the placement's final reward once and shows the notice, which
// the back key closes; the badge is gone after.
TEST_F(SwitchedOnCampaignsWiringTest, TheCityMapsProgrammeBadgePaysItsRewardOnceAndItsNoticeCloses) {
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CitySelectionScreen/TropheeBadge"); }, 1200))
      << "no programme badge on the city map";
  EXPECT_FALSE(programtest::Shown("LevelSelection/TropheeBadge")) << "the level map's badge on the city map";
  // The launch's own popups take their turns first.
  for (int i = 0; i < 60; ++i) {
    PopUpManager* queue = PopUpManager::Instance();
    if (!queue || !queue->isAnyPopupActive) break;
    Back();
    StepUntil([] { return false; }, 20, 1.0f / 30.0f, /*realTime=*/false);
  }
  const int before = GameManagerWallet::TC() + GameManagerWallet::TG();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CitySelectionScreen/TropheeBadge"));
  PacedStep(1.0f / 30.0f);
  EXPECT_GT(GameManagerWallet::TC() + GameManagerWallet::TG(), before) << "the wallet got nothing";
  ASSERT_TRUE(programtest::Shown("TropheeRewardNotice")) << "no notice of the programme's reward";
  const int paid = GameManagerWallet::TC() + GameManagerWallet::TG();
  Back();
  EXPECT_FALSE(programtest::Shown("TropheeRewardNotice")) << "the map's back key did not reach the notice";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(programtest::Shown("CitySelectionScreen/TropheeBadge")) << "the badge stayed after its reward";
  EXPECT_FALSE(Campaigns()->ClaimProgrammeReward("CitySelectionScreen"));
  EXPECT_EQ(GameManagerWallet::TC() + GameManagerWallet::TG(), paid) << "paid twice";
}

class CampaignViewsShot : public programtest::EventViewsShot<CampaignsWiringTest> {
 protected:
  CampaignViewsShot() : EventViewsShot("campaigns") {}
};

TEST_P(CampaignViewsShot, TheOneOfferPopup) {
  Campaigns()->DeliverCampaign(campaigns::SampleCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup));
  Shoot("one-offer");
  Back();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("KinoaIcon"); }, 120));
  // The right column shows one icon at a time: its arrow brings the campaign's up.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RightHUD/DownArrow"));
  StepUntil([] { return false; }, 30, 1.0f / 30.0f, /*realTime=*/false);
  Shoot("hud-icon");
}

TEST_P(CampaignViewsShot, TheOneOfferPopupWithANoAdsReward) {
  Campaigns()->DeliverCampaign(NoAdsCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  engine::GameObject* popup = OneOfferPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(WaitForTheCampaignsTurn(popup));
  Shoot("one-offer-no-ads");
}

TEST_P(CampaignViewsShot, TheTwoOffersAndTheMilestones) {
  Campaigns()->DeliverCampaign(campaigns::SampleTwoOfferCampaign());
  ASSERT_TRUE(EnterTheCityMap());
  auto* views = Corvane::Tarvello::KinoaClient::View::KinoaUIManager::Instance();
  ASSERT_NE(views, nullptr);
  engine::GameObject* two = ViewObject(views->twoCtaPopup.get());
  ASSERT_TRUE(WaitForTheCampaignsTurn(two));
  Shoot("two-offers");
  // A store box's purchase that the store cannot make.
  Campaigns()->DeliverCampaign([] {
    campaigns::KinoaCampaign c = campaigns::SampleTwoOfferCampaign();
    c.boxes[1].skuId = "kinoa_feast";
    return c;
  }());
  views->loader->Show();  // the store of this run answers at once: the wait is shown by itself
  PacedStep(1.0f / 30.0f);
  Shoot("purchase-wait");
  views->loader->Hide();
  ASSERT_TRUE(Campaigns()->BuyOfferBox("sample-two-cta", 1));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("KinoaPurchaseFailPopup"); }, 2400));
  Shoot("purchase-failed");
  Back();
  Back();
  ASSERT_FALSE(two->activeInHierarchy());

  Campaigns()->DeliverCampaign(campaigns::SampleMilestoneCampaign());
  ASSERT_TRUE(Campaigns()->ShowQueuedPopup(contracts::CampaignQueueKind::MilestoneProgression));
  engine::GameObject* reward = ViewObject(views->milestoneRewardPopup.get());
  ASSERT_TRUE(StepUntil([reward] { return reward->activeInHierarchy(); }, 240));
  Shoot("milestone-reward");
  Back();
  // A gift box's tooltip over the bar.
  views->milestonePopup->progressBarHandler->rewardBoxes[1]->OpenCloseTooltip(/*dontAutoClose=*/true);
  PacedStep(1.0f / 30.0f);
  Shoot("milestones");
}

INSTANTIATE_TEST_SUITE_P(Screens, CampaignViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

class ProgrammeViewsShot : public programtest::EventViewsShot<SwitchedOnCampaignsWiringTest> {
 protected:
  ProgrammeViewsShot() : EventViewsShot("campaigns") {}
};

TEST_P(ProgrammeViewsShot, TheProgrammesBadgeAndItsNotice) {
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CitySelectionScreen/TropheeBadge"); }, 1200));
  for (int i = 0; i < 60; ++i) {
    PopUpManager* queue = PopUpManager::Instance();
    if (!queue || !queue->isAnyPopupActive) break;
    Back();
    StepUntil([] { return false; }, 20, 1.0f / 30.0f, /*realTime=*/false);
  }
  Shoot("programme-badge");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CitySelectionScreen/TropheeBadge"));
  PacedStep(1.0f / 30.0f);
  ASSERT_TRUE(programtest::Shown("TropheeRewardNotice"));
  Shoot("programme-notice");
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgrammeViewsShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
