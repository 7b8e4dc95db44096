// The merge event's intro and extension deal as a player meets them in the
// running program, against the local back end serving a switched-on core record and
// extension deal, the content server the event's document and bundles, and
// the platform store's purchase sheet. The event's first opening shows its
// intro over the map, once. An event whose time ran out with
// levels left opens the deal in its end flow through the map's popup queue,
// once: the offer marks the event as offered. Buy asks the program's store
// for the deal's product under a loader that the back key does not leave;
// the sheet's Buy extends the event on the back end's record of the purchase
// (its end counted from the purchase) and opens the event again, with its
// button back on the map; Cancel and Fail leave the event ended and say so,
// and giving the offer up opens the expiry screen, which closes the event.
// Shots of the offer, its wait, the failure and the confirmation at 1280x720
// and 600x800 ($TARVELLO_SCREENSHOT_DIR keeps them).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "content/paths/AwsConstants.h"
#include "contracts/events/MergeEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "scenes/mergegame/ExtensionDealScreens.h"
#include "services/session/SessionHandler.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"

namespace mergeextensionjourney {
namespace {

namespace mev = Corvane::Modules::MergeEvent;
using mev::Progression::Modals::EventStatus;
using platform::store::SheetAnswer;

constexpr const char* kDeal = "com.corvane.tarvello.merge_event_extension";

std::string Authored(const char* key) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  engine::JsonNode values;
  if (!engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values)) return {};
  const engine::JsonNode* authored = values.Find(key);
  return authored ? authored->text() : std::string();
}

std::string Edited(const char* key, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string record = Authored(key);
  for (const auto& [from, to] : edits) {
    const size_t at = record.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << from << " in " << record;
      continue;
    }
    record.replace(at, from.size(), to);
  }
  return record;
}

class MergeEventFirstOpeningTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  MergeEventFirstOpeningTest()
      : WithPlayerTaps("merge-extension-journey", "MergeExtensionJourney#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {
    std::filesystem::copy(engine::Paths::assetsPath() + "/content", data_.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  }
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    WithPlayerTaps::SetUp();
  }
  void BeforeTheProgramStarts() override {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    namespace rc = platform::backend::remoteconfig;
    rc::SetValue(
        server_->database(), "TRV_MergeEvent",
        Edited("TRV_MergeEvent",
               {{R"({"isActive":false)", R"({"isActive":true)"},
                {R"("assetBundleVersion":null)", R"("assetBundleVersion":"V_1.0")"},
                {R"("jsonDataFolderFormat":"")",
                 R"("jsonDataFolderFormat":"EventAssets/MergeEvent/Data/{0}/MergeEventCoreData.json")"},
                {R"("genericAssetBundleFolderFormat":"")",
                 R"("genericAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
                {R"("eventAssetBundleFolderFormat":"")",
                 R"("eventAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
                {R"("downloadTrigger":null)", R"("downloadTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
                {R"("unlockTrigger":null)", R"("unlockTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
                {R"("eventStatus":[])", R"("eventStatus":[{"id":1,"name":"Noodle Bar","isActive":true}])"}}));
    rc::SetValue(server_->database(), "TRV_MergeEvent_EnergySystem",
                 Edited("TRV_MergeEvent_EnergySystem", {{R"({"isActive":false)", R"({"isActive":true)"},
                                                        {R"("defaultCount":0)", R"("defaultCount":60)"},
                                                        {R"("max":5)", R"("max":60)"}}));
    rc::SetValue(server_->database(), "TRV_MergeEvent_ExtensionDeal",
                 Edited("TRV_MergeEvent_ExtensionDeal",
                        {{R"({"isActive":false)", R"({"isActive":true)"},
                         {R"("skuId":"")", R"("skuId":"com.corvane.tarvello.merge_event_extension")"},
                         {R"("nonOfferedSkuId":"")",
                          R"("nonOfferedSkuId":"com.corvane.tarvello.merge_event_extension_regular")"},
                         {R"("tokenMultiplier":1)", R"("tokenMultiplier":2)"}}));
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    SessionHandler::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  static bool OnTheCityMap() {
    return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled &&
           engine::SceneManager::GetActiveScene().name() == "MainMenu";
  }
  static bool InTheEvent() { return engine::SceneManager::GetActiveScene().name() == "MergeGame"; }
  // Until the button can be tapped, the city map's automatic popups closed
  // as a player does; bounded by the frames and 30 s of the wall clock (the
  // event's content comes over the network).
  bool UntilShown(const char* name, int frames = 3000) {
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [start] { return std::chrono::steady_clock::now() - start >= std::chrono::seconds(30); };
    for (int i = 0; i < frames || !waited(); ++i) {
      if (Find(name)) return true;
      if (programtest::Shown("ZuzePopup") && Find("OkButton")) Tap("OkButton");
      if (Find("AnnouncementCloseButton")) Tap("AnnouncementCloseButton");
      if (Find("PersistentPackCloseButton")) Tap("PersistentPackCloseButton");
      Frames(1);
    }
    if (Find(name)) return true;
    ADD_FAILURE() << name << " is not to be tapped; shown " << programtest::Shown(name);
    return false;
  }
  events::merge::MergeEventService* Merge() {
    return dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>());
  }
  mev::Progression::Modals::MergeEvent* Progress() {
    auto* merge = Merge();
    return merge && merge->Port() ? merge->Port()->EventData().GetCurrentEventProgression() : nullptr;
  }
  void BackKey() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }
  static mergegame::MergeEventExtensionView* Offer() {
    engine::GameObject* offer = engine::GameObject::Find("MergeEventExtension");
    return offer ? offer->GetComponent<mergegame::MergeEventExtensionView>() : nullptr;
  }
  static std::string Granted() { return store::kPurchasingKeys["IAPGrantedTransactions"].GetString(); }
  // A player who has been through the event's tutorial: these journeys meet
  // no step. Set as the button first shows, before the tutorial's check for
  // the button's step reads it.
  void TutorialBehindThePlayer() { Merge()->Port()->EventData().completedFtueId = 4; }
  streetshots::Shots shots_{"merge-extension-shots"};

  // Into the event from the city map, its time made to be up with levels
  // left, and back to the map, whose popup queue opens the end flow: the
  // deal's offer. The store has started by then.
  void ReachTheOffer() {
    programtest::ReturningPastaPlayer(6, 7, 11);
    ASSERT_TRUE(ReachTheMenus());
    if (programtest::Screen() == StateID::MainMenuState) Tap("PlayButton");
    ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
    ASSERT_TRUE(UntilShown("MergeEventIcon"));
    TutorialBehindThePlayer();
    Frames(40);
    ASSERT_TRUE(UntilShown("MergeEventIcon"));
    Tap("MergeEventIcon");
    ASSERT_TRUE(UntilShown("MergeIntroGoButton")) << "the first opening's intro";
    Tap("MergeIntroGoButton");
    ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true));
    ASSERT_TRUE(UntilShown("MergeBackButton", 300));
    auto* progress = Progress();
    ASSERT_NE(progress, nullptr);
    const auto* meta = Merge()->Port()->CurrentEventMeta();
    ASSERT_NE(meta, nullptr);
    progress->eventStartedOn = events::merge::MergeEventPort::ClockNow() - meta->duration * 60 - 60;
    Merge()->Port()->SaveProgression(false);
    Tap("MergeBackButton");
    ASSERT_TRUE(UntilShown("MergeExtensionBuyButton")) << "the queue's turn opens the deal";
    ASSERT_TRUE(StepUntil(
        [] {
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId(kDeal) == store::ProductStatus::Available;
        },
        1200, programtest::kFrame, true))
        << "the store does not sell the deal to the offered event";
    ASSERT_TRUE(InTheEvent());
    ASSERT_NE(Progress(), nullptr) << "the offer leaves the event open";
    EXPECT_TRUE(Progress()->isEventExtensionShowed);
    EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("isEventExtensionShowed":true)"), std::string::npos)
        << "the offer's mark is kept on the device";
  }
};

class MergeExtensionDealJourneyTest : public MergeEventFirstOpeningTest,
                                      public testing::WithParamInterface<SheetAnswer> {};

// The first opening shows the intro over the map (its tutorial step not
// reached, the event is marked as introduced as it opens): its button and
// the back key enter the event, whose hub comes next; its cross leaves the
// player on the map. Either way the button then enters the event directly.
enum class IntroLeave { Button, BackKey, Cross };
class MergeIntroJourneyTest : public MergeEventFirstOpeningTest, public testing::WithParamInterface<IntroLeave> {};

TEST_P(MergeIntroJourneyTest, TheIntroComesFirstAndOnlyOnce) {
  const IntroLeave leave = GetParam();
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  if (programtest::Screen() == StateID::MainMenuState) Tap("PlayButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  TutorialBehindThePlayer();
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  Tap("MergeEventIcon");
  ASSERT_TRUE(UntilShown("MergeIntroGoButton")) << "the first opening's intro";
  EXPECT_FALSE(InTheEvent()) << "the intro opens over the map";
  Frames(3);
  auto* timer = engine::GameObject::Find("MergeIntroTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->GetComponent<engine::ui::Text>()->text().empty()) << "the time left";
  ASSERT_NE(Progress(), nullptr);
  EXPECT_TRUE(Progress()->isIntroShowed);
  if (leave == IntroLeave::Button)
    ShootBothSizes(shots_, "merge-intro", {"MergeIntroGoButton", "MergeIntroCloseButton"});

  switch (leave) {
    case IntroLeave::Button:
      Tap("MergeIntroGoButton");
      break;
    case IntroLeave::BackKey:
      BackKey();
      break;
    case IntroLeave::Cross:
      Tap("MergeIntroCloseButton");
      Frames(3);
      EXPECT_FALSE(programtest::Shown("MergeEventIntro"));
      EXPECT_TRUE(OnTheCityMap()) << "the cross leaves the player on the map";
      EXPECT_FALSE(InTheEvent());
      break;
  }
  if (leave != IntroLeave::Cross) {
    ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true)) << "the intro enters the event";
    // How to play opens by itself the first time into the event.
    ASSERT_TRUE(UntilShown("MergeEventInfoCloseButton", 300)) << "how to play, the first time into the event";
    Tap("MergeEventInfoCloseButton");
    ASSERT_TRUE(UntilShown("MergePlayButton", 300)) << "the hub comes next";
    EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("isIntroShowed":true)"), std::string::npos)
        << "kept on the device";
    Tap("MergeBackButton");
    ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  }
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  Tap("MergeEventIcon");
  ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true)) << "later openings enter directly";
  EXPECT_EQ(engine::GameObject::Find("MergeEventIntro"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Leave, MergeIntroJourneyTest,
                         testing::Values(IntroLeave::Button, IntroLeave::BackKey, IntroLeave::Cross),
                         [](const testing::TestParamInfo<IntroLeave>& param) {
                           switch (param.param) {
                             case IntroLeave::Button:
                               return std::string("Button");
                             case IntroLeave::BackKey:
                               return std::string("BackKey");
                             case IntroLeave::Cross:
                               return std::string("Cross");
                           }
                           return std::string("?");
                         });

// Counts the purchases the game asks the store for.
struct PurchaseAsks {
  int deal = 0;
  void On(const store::StartIapSignal& signal) { deal += signal.SkuId == kDeal ? 1 : 0; }
};
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

const char* NameOf(SheetAnswer answer) {
  switch (answer) {
    case SheetAnswer::Buy:
      return "Buy";
    case SheetAnswer::Cancel:
      return "Cancel";
    case SheetAnswer::Fail:
      return "Fail";
  }
  return "?";
}

TEST_P(MergeExtensionDealJourneyTest, TheEndFlowsOfferIsBoughtThroughTheStoreOrGivenUpForTheExpiry) {
  const SheetAnswer answer = GetParam();
  ReachTheOffer();
  if (HasFatalFailure()) return;
  const uint8_t eventId = Progress()->id;
  auto* offer = Offer();
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(offer->txtBuyPrice->text().empty()) << "the offer shows the store's price";
  EXPECT_FALSE(offer->txtNonOfferPrice->text().empty()) << "and the regular price";
  EXPECT_NE(offer->txtExtraTime->text().find('2'), std::string::npos) << "2880 minutes are 2 days";
  if (answer == SheetAnswer::Buy) ShootBothSizes(shots_, "merge-extension-offer", {"MergeExtensionBuyButton"});
  const std::string grantedBefore = Granted();

  PurchaseAsks asks;
  Hub::Me().SubscribeSignal<store::StartIapSignal>(&asks, &PurchaseAsks::On);
  Tap("MergeExtensionBuyButton");
  ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, programtest::kFrame, true))
      << "the store was asked for the deal";
  EXPECT_EQ(platform::store::Waiting()->productId, kDeal);
  EXPECT_TRUE(offer->isWaitingForIap);
  // A second press and the back key while the store answers change nothing.
  offer->OnBuyButtonClicked();
  BackKey();
  Hub::Me().UnsubscribeSignal<store::StartIapSignal>(&asks, &PurchaseAsks::On);
  EXPECT_EQ(asks.deal, 1) << "a second press asked for a second purchase";
  EXPECT_EQ(Offer(), offer) << "the back key left a purchase under way";
  EXPECT_EQ(engine::GameObject::Find("MergeEventExtensionGiveUp"), nullptr);
  if (answer == SheetAnswer::Buy) shots_.Shoot("merge-extension-waiting");

  const int64_t boughtAt = events::merge::MergeEventPort::ClockNow();
  platform::store::Answer(answer);
  if (answer == SheetAnswer::Buy) {
    ASSERT_TRUE(UntilShown("MergeBackButton", 600));
    ASSERT_TRUE(StepUntil([] { return Offer() == nullptr; }, 600, programtest::kFrame, true));
    EXPECT_TRUE(InTheEvent()) << "the event opens again";
    auto* progress = Progress();
    ASSERT_NE(progress, nullptr) << "the event runs";
    EXPECT_EQ(progress->id, eventId);
    EXPECT_GE(progress->eventExtendedOn, boughtAt);
    EXPECT_LE(progress->eventExtendedOn, events::merge::MergeEventPort::ClockNow());
    EXPECT_EQ(progress->eventExtensionMinutes, 2880);
    EXPECT_EQ(progress->eventEndsOn, progress->eventExtendedOn + 2880 * 60) << "counted from the purchase";
    EXPECT_NE(Granted(), grantedBefore) << "the back end's record of the purchase";
    EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("eventExtensionMinutes":2880)"), std::string::npos);
    Tap("MergeBackButton");
    ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
    EXPECT_TRUE(UntilShown("MergeEventIcon", 600)) << "the event's button is back on the map";
    EXPECT_EQ(Merge()->Port()->EventId(), eventId);
    return;
  }

  ASSERT_TRUE(StepUntil([] { return programtest::Shown("MergeExtensionMessage"); }, 600, programtest::kFrame, true))
      << "no word of the purchase that did not go through";
  EXPECT_FALSE(offer->isWaitingForIap);
  EXPECT_EQ(Granted(), grantedBefore);
  ASSERT_NE(Progress(), nullptr);
  EXPECT_EQ(Progress()->eventExtendedOn, 0) << "the event stays ended";
  if (answer == SheetAnswer::Fail) ShootBothSizes(shots_, "merge-extension-failed", {"MergeExtensionBuyButton"});

  // Closing asks first; keeping the offer (its button, then the back key) returns to it.
  Tap("MergeExtensionCloseButton");
  ASSERT_TRUE(UntilShown("MergeExtensionKeepButton", 60));
  if (answer == SheetAnswer::Fail)
    ShootBothSizes(shots_, "merge-extension-give-up", {"MergeExtensionKeepButton", "MergeExtensionGiveUpButton"});
  Tap("MergeExtensionKeepButton");
  Frames(2);
  EXPECT_EQ(engine::GameObject::Find("MergeEventExtensionGiveUp"), nullptr);
  ASSERT_TRUE(UntilShown("MergeExtensionCloseButton", 60));
  Tap("MergeExtensionCloseButton");
  ASSERT_TRUE(UntilShown("MergeExtensionKeepButton", 60));
  BackKey();
  Frames(2);
  EXPECT_EQ(engine::GameObject::Find("MergeEventExtensionGiveUp"), nullptr);
  EXPECT_NE(Offer(), nullptr);

  Tap("MergeExtensionCloseButton");
  ASSERT_TRUE(UntilShown("MergeExtensionGiveUpButton", 60));
  Tap("MergeExtensionGiveUpButton");
  ASSERT_TRUE(UntilShown("MergeEndOkButton", 120)) << "giving the offer up opens the expiry";
  EXPECT_NE(engine::GameObject::Find("MergeEventExpire"), nullptr);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(Merge()->Port()->EventId(), 0) << "the expiry closed the event";
  const auto& events = Merge()->Port()->EventData().events;
  const auto ended = std::find_if(events.begin(), events.end(), [eventId](const auto& e) { return e.id == eventId; });
  ASSERT_NE(ended, events.end());
  EXPECT_EQ(ended->status, EventStatus::Expired);
  EXPECT_EQ(ended->eventExtendedOn, 0);
  Tap("MergeEndOkButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  Frames(60);
  EXPECT_FALSE(InTheEvent()) << "the deal is not offered again";
}

INSTANTIATE_TEST_SUITE_P(Sheet, MergeExtensionDealJourneyTest,
                         testing::Values(SheetAnswer::Buy, SheetAnswer::Cancel, SheetAnswer::Fail),
                         [](const testing::TestParamInfo<SheetAnswer>& param) { return NameOf(param.param); });

}  // namespace
}  // namespace mergeextensionjourney
