// The merge event as a player meets it in the running program, against the
// local back end serving a switched-on core record and the content server
// the event's document and bundles: the HUD button shows on the city map
// once the content came, a tap fetches the event's bundles and opens
// "MergeGame" (through the event's intro the first time), whose back button and back key both return to the city map;
// a refill there is paid once from the game's wallet; the event's energy is
// kept on the device across the trips; how to play opens by itself the first
// time into the event and its cross closes it. The hub's Play opens the saved next
// level over the frame; a player wins it (the back key pausing and resuming
// it on the way), its tokens reach the hub and the event's kept progress, and
// the back button still leads to the city map. An event that ended with a
// milestone earned and not collected opens its pending rewards in its end
// flow: paid once as the screen opens; the back key collects and the expiry
// screen, which closes the event, leads back to the map. The end flow comes
// through the city map's popup queue once: the expiry or the completion
// screen closes the event, and later map visits do not reopen it.
// The tap's download popup offers Retry after a failed download and closes
// by its cross or the back key. Shots of the city map with the button, of
// "MergeGame", of a level in play there, of the download popup and of the
// end screens at 1280x720 and 600x800 ($TARVELLO_SCREENSHOT_DIR keeps them).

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

#include "../events/merge/player/MergeScriptedPlayer.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/MergeVisit.h"
#include "content/paths/AwsConstants.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/MergeEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/audiomanager/AudioManager.h"

namespace mergeeventjourney {
namespace {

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

class MergeEventJourneyTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  MergeEventJourneyTest() : WithPlayerTaps("merge-event-journey", "MergeEventJourney#1") {
    std::filesystem::copy(engine::Paths::assetsPath() + "/content", data_.path(),
                          std::filesystem::copy_options::recursive);
  }
  void BeforeTheProgramStarts() override {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    namespace rc = platform::backend::remoteconfig;
    std::vector<std::pair<std::string, std::string>> core = {
        {R"({"isActive":false)", R"({"isActive":true)"},
        {R"("assetBundleVersion":null)", R"("assetBundleVersion":"V_1.0")"},
        {R"("jsonDataFolderFormat":"")",
         R"("jsonDataFolderFormat":"EventAssets/MergeEvent/Data/{0}/MergeEventCoreData.json")"},
        {R"("genericAssetBundleFolderFormat":"")",
         R"("genericAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
        {R"("eventAssetBundleFolderFormat":"")", R"("eventAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
        {R"("downloadTrigger":null)", R"("downloadTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
        {R"("unlockTrigger":null)", R"("unlockTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
        {R"("eventStatus":[])", R"("eventStatus":[{"id":1,"name":"Noodle Bar","isActive":true}])"}};
    core.insert(core.end(), coreEdits_.begin(), coreEdits_.end());
    rc::SetValue(server_->database(), "TRV_MergeEvent", Edited("TRV_MergeEvent", core));
    rc::SetValue(server_->database(), "TRV_MergeEvent_EnergySystem",
                 Edited("TRV_MergeEvent_EnergySystem", energyEdits_));
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    SessionHandler::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  // A returning pasta player taken to the city map, the event's button shown.
  bool ToTheMapsButton() {
    programtest::ReturningPastaPlayer(6, 7, 11);
    if (!ReachTheMenus()) return false;
    if (programtest::Screen() == StateID::MainMenuState) Tap("PlayButton");
    return StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true) && UntilShown("MergeEventIcon");
  }

  static bool OnTheCityMap() {
    return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled &&
           engine::SceneManager::GetActiveScene().name() == "MainMenu";
  }
  static bool InTheEvent() { return engine::SceneManager::GetActiveScene().name() == "MergeGame"; }
  // Until the button can be tapped, the city map's automatic popups (the
  // new chef's greeting, the announcement, the pack offer) closed as a player does.
  // The event's content comes from the back end over the network: on a busy
  // machine its answers take wall time, so the wait is bounded by both the
  // frames and 30 s of the wall clock.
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
    std::string names;
    for (const auto& t : autoplay::VisibleTappables()) names += (t.object ? t.object->name() : "?") + " ";
    ADD_FAILURE() << name << " is not to be tapped; these are: " << names << "; shown " << programtest::Shown(name);
    return false;
  }
  // The first opening's intro over the map: its button enters the event
  // (later openings enter directly).
  void PassTheIntro() {
    for (int i = 0; i < 3000 && !InTheEvent(); ++i) {
      if (Find("MergeIntroGoButton")) {
        Tap("MergeIntroGoButton");
        return;
      }
      Frames(1);
    }
  }
  // How to play opens by itself the first time into the event; its cross closes it.
  void CloseTheFirstHowToPlay() {
    ASSERT_TRUE(UntilShown("MergeEventInfoCloseButton", 300)) << "how to play, the first time into the event";
    Tap("MergeEventInfoCloseButton");
    EXPECT_FALSE(Find("MergeEventInfoCloseButton"));
  }
  events::merge::MergeEventService* Merge() {
    return dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>());
  }
  uint32_t Energy() {
    auto* merge = Merge();
    auto* wallet = merge && merge->Port() ? merge->Port()->EnergySystem() : nullptr;
    return wallet ? wallet->Balance() : 0;
  }

  // A player who has been through the event's tutorial: the journeys about
  // other things meet no step. Set as the button first shows, before the
  // tutorial's check for the button's step reads it.
  void TutorialBehindThePlayer() { Merge()->Port()->EventData().completedFtueId = 4; }
  // From the map's button into the event's hub as a player who has met the
  // tutorial: the map's first popups (Zuze's introduction, which come a moment
  // after the button) out of the way, the intro passed, how to play closed.
  bool IntoTheHub() {
    TutorialBehindThePlayer();
    Frames(40);
    if (!UntilShown("MergeEventIcon")) return false;
    Tap("MergeEventIcon");
    PassTheIntro();
    if (!StepUntil(&InTheEvent, 3000, programtest::kFrame, true)) return false;
    CloseTheFirstHowToPlay();
    return UntilShown("MergePlayButton", 300);
  }
  // The game's tutorial shows its step on the event's button.
  static bool TheButtonsStepShows() {
    auto& tutorial = contracts::Get<contracts::Tutorial>();
    return tutorial.currentBoardingID() == InGameBoardingIDs::mergeEventTapOnIcon && tutorial.onBoardingPlaying();
  }
  // More changes of the core record a journey needs.
  std::vector<std::pair<std::string, std::string>> coreEdits_;
  // The energy record's changes: switched on, 4 units to start.
  std::vector<std::pair<std::string, std::string>> energyEdits_{{R"({"isActive":false)", R"({"isActive":true)"},
                                                                {R"("defaultCount":0)", R"("defaultCount":4)"}};
  streetshots::Shots shots_{"merge-event-shots"};
};

TEST_F(MergeEventJourneyTest, TheButtonOpensTheEventAndBothWaysBackReturnToTheCityMap) {
  ASSERT_TRUE(ToTheMapsButton()) << "the button shows once the content came";
  TutorialBehindThePlayer();
  EXPECT_EQ(Energy(), 4u) << "the event's starting energy";
  EXPECT_FALSE(programtest::Shown("MergeIconBadge")) << "nothing to claim yet";
  // The first milestone earned and not claimed: the button's badge counts it.
  auto* progress = Merge()->Port()->EventData().GetCurrentEventProgression();
  ASSERT_NE(progress, nullptr);
  progress->token = 30;
  progress->UnlockMilestone(1);
  Frames(40);  // the map's own popups come in their time
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  ASSERT_TRUE(programtest::Shown("MergeIconBadge"));
  EXPECT_EQ(engine::GameObject::Find("MergeIconBadgeText")->GetComponent<engine::ui::Text>()->text(), "1");
  ShootBothSizes(shots_, "merge-citymap", {"MergeEventIcon"});

  struct Way {
    const char* name;
    bool backKey;
    // A refill bought in the event's scene on the way (the energy up to the
    // maximum, 500 coins from the game's wallet).
    bool refill;
    uint32_t energyAfter;
  };
  for (const Way way : {Way{"the back button", false, false, 4}, Way{"the back key", true, true, 5}}) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(UntilShown("MergeEventIcon"));
    Tap("MergeEventIcon");
    PassTheIntro();
    ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true))
        << "the tap opens the event's scene; in " << engine::SceneManager::GetActiveScene().name();
    if (!way.backKey) CloseTheFirstHowToPlay();
    ASSERT_TRUE(UntilShown("MergeBackButton", 300));
    if (way.backKey) {
      EXPECT_FALSE(Find("MergeEventInfoCloseButton")) << "once";
    }
    Frames(1);
    ASSERT_TRUE(programtest::Shown("MergeEventEnergyTimer")) << "under the maximum: the countdown";
    // Kept: a hidden countdown is not found by name.
    engine::ui::Text* timerText = engine::GameObject::Find("MergeEventEnergyTimer")->GetComponent<engine::ui::Text>();
    const auto energyTimer = [timerText] { return timerText->text(); };
    EXPECT_EQ(energyTimer().rfind("+1 in 0", 0), 0u)
        << "under the maximum the next unit counts down: " << energyTimer();
    if (way.refill) {
      GameManagerWallet::SetOutright(contracts::Currency::Coins, 600, "the journey's coins");
      Tap("MergeEnergyRefillButton");
      EXPECT_EQ(Energy(), 5u);
      Frames(1);
      EXPECT_EQ(energyTimer(), "") << "full: no countdown";
      EXPECT_FALSE(programtest::Shown("MergeEventEnergyTimer")) << "full: the countdown's group goes";
      EXPECT_EQ(GameManagerWallet::TC(), 100) << "the refill's price, once";
      Tap("MergeEnergyRefillButton");
      EXPECT_EQ(GameManagerWallet::TC(), 100) << "a full wallet of energy buys nothing";
    }
    if (!way.backKey) {
      ShootBothSizes(shots_, "merge-game", {"MergeBackButton", "MergeEnergyRefillButton"});
      Tap("MergeBackButton");
    } else {
      engine::InputFeed::KeyDown(engine::KeyCode::Escape);
      Frames(1);
      engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    }
    ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "back on the city map";
    EXPECT_EQ(Energy(), way.energyAfter) << "the trip back changes no energy";
  }
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("energyBalance":5)"), std::string::npos)
      << "the energy is kept on the device for the next start";
}

// The tap's download popup: while the event's own bundle cannot be fetched the
// popup says so and offers Retry; its cross and the back key close it over the
// city map; once the bundle is served again, Retry fetches it and the event opens.
TEST_F(MergeEventJourneyTest, TheDownloadPopupOffersRetryAfterAFailureAndItsCrossOrTheBackKeyLeaveTheMap) {
  ASSERT_TRUE(ToTheMapsButton());
  TutorialBehindThePlayer();
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  const std::string bundle = data_.path() + "/EventAssets/MergeEvent/Android/V_1.0/Merge-Event-1-Main";
  std::filesystem::rename(bundle, bundle + ".away");

  enum class Leave { Cross, BackKey, RetryOnceServed };
  for (const Leave leave : {Leave::Cross, Leave::BackKey, Leave::RetryOnceServed}) {
    SCOPED_TRACE(static_cast<int>(leave));
    ASSERT_TRUE(UntilShown("MergeEventIcon"));
    Tap("MergeEventIcon");
    ASSERT_TRUE(UntilShown("MergeDownloadCloseButton", 60)) << "the tap opens the download popup";
    // (the progress view, while the failing download still runs)
    if (leave == Leave::Cross && programtest::Shown("MergeDownloadBar"))
      ShootBothSizes(shots_, "merge-download", {"MergeDownloadCloseButton"});
    ASSERT_TRUE(UntilShown("MergeDownloadRetryButton")) << "the failed download offers Retry";
    EXPECT_FALSE(programtest::Shown("MergeDownloadBar")) << "the progress view gave way to the error";
    EXPECT_TRUE(OnTheCityMap() || programtest::Screen() == StateID::CitySelectionState);
    if (leave == Leave::Cross) {
      ShootBothSizes(shots_, "merge-download-failed", {"MergeDownloadRetryButton", "MergeDownloadCloseButton"});
      Tap("MergeDownloadCloseButton");
    } else if (leave == Leave::BackKey) {
      engine::InputFeed::KeyDown(engine::KeyCode::Escape);
      Frames(1);
      engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    } else {
      std::filesystem::rename(bundle + ".away", bundle);
      Tap("MergeDownloadRetryButton");
      PassTheIntro();
      ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true))
          << "Retry fetches the bundle; the event opens";
      break;
    }
    Frames(2);
    EXPECT_FALSE(Find("MergeDownloadCloseButton")) << "the popup closed";
    EXPECT_FALSE(InTheEvent());
    ASSERT_TRUE(StepUntil(&OnTheCityMap, 300, programtest::kFrame, true)) << "still on the city map";
  }
  EXPECT_TRUE(Merge()->Port()->IsAssetReady());
}

// With the event's energy system off a level costs nothing: the frame shows
// no energy figure and no refill (it showed an empty figure beside a Refill
// that had nothing to sell), only the tokens.
class MergeEventWithoutEnergyTest : public MergeEventJourneyTest {
 protected:
  MergeEventWithoutEnergyTest() { energyEdits_ = {}; }
};

TEST_F(MergeEventWithoutEnergyTest, TheFrameShowsNoEnergyAndNoRefill) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  EXPECT_FALSE(programtest::Shown("MergeEnergyRefillButton")) << "a refill with no energy to sell";
  EXPECT_FALSE(programtest::Shown("MergeEventEnergy"));
  EXPECT_FALSE(programtest::Shown("EnergyIcon"));
  EXPECT_TRUE(programtest::Shown("MergeEventTokens")) << "the tokens still show";
}

// The event's first level wants three bowls of noodles a merge up from the
// basket's: six dishes' worth of energy and more for the dishes it makes
// that nobody asked for, so the wallet starts wide.
class MergeEventLevelJourneyTest : public MergeEventJourneyTest {
 protected:
  MergeEventLevelJourneyTest() {
    energyEdits_ = {{R"({"isActive":false)", R"({"isActive":true)"},
                    {R"("defaultCount":0)", R"("defaultCount":60)"},
                    {R"("max":5)", R"("max":60)"}};
  }
  static mergeviews::MergeLevelScreen* Level() {
    engine::GameObject* canvas = engine::GameObject::Find("MergeGamePlay");
    return canvas ? canvas->GetComponent<mergeviews::MergeLevelScreen>() : nullptr;
  }
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEvent* Progress() {
    auto* merge = Merge();
    return merge && merge->Port() ? merge->Port()->EventData().GetCurrentEventProgression() : nullptr;
  }
  void BackKey() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }
};

TEST_F(MergeEventLevelJourneyTest, TheHubsPlayOpensALevelWhoseTokensReachTheHubAndTheKeptProgress) {
  ASSERT_TRUE(ToTheMapsButton());
  TutorialBehindThePlayer();
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  Tap("MergeEventIcon");
  PassTheIntro();
  ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true));
  CloseTheFirstHowToPlay();
  ASSERT_TRUE(UntilShown("MergePlayButton", 300)) << "the hub offers the saved next level";
  ASSERT_NE(Progress(), nullptr);
  EXPECT_EQ(Progress()->nextLevel, 1);
  EXPECT_EQ(Progress()->token, 0);
  const uint32_t energyBefore = Energy();

  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true)) << "the level opens";
  EXPECT_FALSE(Find("MergePlayButton")) << "the hub closed for the level";

  // The back key pauses the level (the frame stays), and again resumes it.
  Frames(5);
  EXPECT_EQ(Progress()->levelAttemptCount, 1) << "the level started";
  BackKey();
  ASSERT_TRUE(Level() && Level()->Paused()) << "the level took the key";
  EXPECT_TRUE(InTheEvent());
  BackKey();
  ASSERT_TRUE(Level() && !Level()->Paused());

  bool shot = false;
  int frame = 0;
  const bool won = StepUntil(
      [&] {
        mergeviews::MergeLevelScreen* level = Level();
        if (!level || level->ResultShown()) return true;
        if (++frame % 15 == 0) mergeplayer::MergeScriptedPlayer(*level).Act();
        if (!shot && level->Play() && level->Play()->Score().customerServed >= 1) {
          shot = true;
          ShootBothSizes(shots_, "merge-level", {"PauseButton", "MergeBasketItem"});
        }
        return false;
      },
      60 * 150, programtest::kFrame, true);
  ASSERT_TRUE(won && Level() && Level()->ResultShown()) << "the level ends";
  EXPECT_TRUE(shot) << "a customer was served";
  EXPECT_EQ(Progress()->nextLevel, 2) << "won: the next level is saved";
  const int64_t tokens = Progress()->token;
  EXPECT_EQ(tokens, 15) << "three customers at five tokens each";
  EXPECT_LT(Energy(), energyBefore) << "the basket's dishes were paid with energy";

  Tap("ContinueButton");
  ASSERT_TRUE(UntilShown("MergePlayButton", 300)) << "back at the hub";
  EXPECT_EQ(Level(), nullptr) << "the level went with its screen";
  const auto* tokenText = engine::GameObject::Find("MergeEventTokens");
  ASSERT_NE(tokenText, nullptr);
  EXPECT_EQ(tokenText->GetComponent<engine::ui::Text>()->text(), std::to_string(tokens));
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("token":15)"), std::string::npos)
      << "the tokens are kept on the device";
  ShootBothSizes(shots_, "merge-hub", {"MergePlayButton", "MergeInfoButton", "MergeScrapbookButton"});
  ASSERT_TRUE(Find("MergeScrapbookButton"));
  Tap("MergeScrapbookButton");
  ASSERT_TRUE(UntilShown("MergeScrapbookCloseButton", 60)) << "the scrapbook opens from the hub";
  ShootBothSizes(shots_, "merge-scrapbook", {"MergeScrapbookCloseButton"});
  Tap("MergeScrapbookCloseButton");
  ASSERT_TRUE(UntilShown("MergePlayButton", 60));

  Tap("MergeBackButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "back on the city map";
}

// The event's screens open and close by the view signals: a dialog asked for
// on the hub opens over it in "MergeGame", the back key closes the top dialog
// and then the hub, which leaves the event (the game is told once); on the
// board with no dialog open the back key opens the pause dialog.
TEST_F(MergeEventLevelJourneyTest, ScreensOpenBySignalAndTheBackKeyClosesTheTopOneBeforeTheEvent) {
  namespace mev = Corvane::Modules::MergeEvent;
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  int left = 0;
  const engine::Delegate<> told([&left] { ++left; });
  Hub::Me().SubscribeSignal<mev::View::Signals::HandlerMainGameStateMachineSignal>(told);
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
  ASSERT_NE(switcher.CurrentScreen(), nullptr);
  EXPECT_EQ(switcher.CurrentScreen()->screen, mev::EventScreen::EventHub);

  // Each dialog of the hub, asked for by signal, opens over it; the back key
  // closes that dialog only.
  struct Dialog {
    mev::EventScreen screen;
    const char* closeButton;
  };
  for (const Dialog d : {Dialog{mev::EventScreen::EventInfo, "MergeEventInfoCloseButton"},
                         Dialog{mev::EventScreen::Scrapbook, "MergeScrapbookCloseButton"},
                         Dialog{mev::EventScreen::InternetPopup, "MergeNoInternetCloseButton"}}) {
    SCOPED_TRACE(d.closeButton);
    Hub::Me().Fire(mev::View::Signals::ScreenChangeSignal{d.screen, mev::ScreenOption::ShowAsDialog});
    ASSERT_TRUE(UntilShown(d.closeButton, 60)) << "the dialog opens over the hub";
    ASSERT_EQ(switcher.Screens().size(), 2u);
    EXPECT_EQ(switcher.CurrentScreen()->screen, d.screen);
    EXPECT_FALSE(switcher.Screens()[1]->isActivated) << "the hub waits under it";
    BackKey();
    EXPECT_FALSE(Find(d.closeButton)) << "the back key closes the top dialog";
    EXPECT_TRUE(InTheEvent());
    ASSERT_EQ(switcher.Screens().size(), 1u);
    EXPECT_EQ(switcher.CurrentScreen()->screen, mev::EventScreen::EventHub);
    EXPECT_TRUE(switcher.CurrentScreen()->isActivated);
  }

  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true)) << "the level opens";
  Frames(5);
  BackKey();
  EXPECT_TRUE(Level() && Level()->Paused()) << "on the board the back key opens the pause dialog";
  BackKey();
  ASSERT_TRUE(Level() && !Level()->Paused());
  Hub::Me().Fire<mev::View::Signals::CloseEventSignal>();
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "the signal leaves the event";
  EXPECT_EQ(left, 1) << "the game is told once that the event was left";
  EXPECT_TRUE(switcher.Screens().empty());
  Hub::Me().UnsubscribeSignal<mev::View::Signals::HandlerMainGameStateMachineSignal>(told);
}

// The pause popup's Settings opens the game's settings screen over the paused
// level; its cross and the back key each return to the pause popup, and the
// level resumes from there.
TEST_F(MergeEventLevelJourneyTest, ThePausePopupsSettingsOpenOverTheLevelAndCloseBackToThePopup) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true)) << "the level opens";
  Frames(5);
  BackKey();
  ASSERT_TRUE(Level() && Level()->Paused());
  ShootBothSizes(shots_, "merge-pause", {"ResumeButton", "PauseSettingsButton", "PauseRestartButton", "QuitButton"});

  struct Way {
    const char* name;
    bool backKey;
  };
  for (const Way way : {Way{"the cross", false}, Way{"the back key", true}}) {
    SCOPED_TRACE(way.name);
    Tap("PauseSettingsButton");
    ASSERT_TRUE(programtest::Shown("SettingScreen")) << "the settings open over the level";
    EXPECT_FALSE(Find("ResumeButton")) << "the settings cover the pause popup";
    if (!way.backKey) ShootBothSizes(shots_, "merge-settings", {"CloseButton"});
    if (way.backKey)
      BackKey();
    else
      Tap("CloseButton");
    Frames(2);
    EXPECT_FALSE(programtest::Shown("SettingScreen")) << "closed";
    ASSERT_NE(Level(), nullptr) << "the level stays under the settings";
    EXPECT_TRUE(Level()->Paused()) << "back at the pause popup, the level still paused";
    EXPECT_TRUE(Find("PauseSettingsButton"));
    EXPECT_TRUE(InTheEvent());
  }
  Tap("ResumeButton");
  ASSERT_NE(Level(), nullptr);
  EXPECT_FALSE(Level()->Paused()) << "the level plays on";
}

TEST_F(MergeEventLevelJourneyTest, AWonLevelsTokensOpenAMilestoneClaimedOnceIntoTheWallet) {
  namespace mev = Corvane::Modules::MergeEvent::Progression::Modals;
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  // Twenty tokens from earlier play: the level's fifteen pass the first
  // milestone's twenty-five.
  Progress()->token = 20;
  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true));
  int frame = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        mergeviews::MergeLevelScreen* level = Level();
        if (!level || level->ResultShown()) return true;
        if (++frame % 15 == 0) mergeplayer::MergeScriptedPlayer(*level).Act();
        return false;
      },
      60 * 150, programtest::kFrame, true));
  ASSERT_EQ(Progress()->token, 35);
  Tap("ContinueButton");
  ASSERT_TRUE(UntilShown("MergePlayButton", 300)) << "back at the hub";
  EXPECT_EQ(Progress()->GetMilestoneStatus(1), mev::RewardStatus::Unclaimed) << "opened by the gain at once";
  ASSERT_TRUE(UntilShown("Milestone0Claim", 300)) << "its tile opens as the bar fills";
  const int32_t coins = GameManagerWallet::TC();
  Tap("Milestone0Claim");
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "the milestone's coins";
  EXPECT_EQ(Progress()->GetMilestoneStatus(1), mev::RewardStatus::Claimed);
  EXPECT_FALSE(Find("Milestone0Claim")) << "claimed once";
  Frames(10);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200);
  Tap("MergeBackButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "back on the city map";
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"({"id":1,"status":2})"), std::string::npos)
      << "kept claimed on the device";
}

// The bot's merge plan, as the journey runs it: from the city map into the
// event, through how to play, a level played by reading the board and won,
// and back to the city map.
TEST_F(MergeEventLevelJourneyTest, TheBotsMergePlanPlaysALevelFromTheCityMapAndComesBack) {
  ASSERT_TRUE(ToTheMapsButton());
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  ASSERT_TRUE(StepUntil(&TheButtonsStepShows, 600, programtest::kFrame, true)) << "a new player meets the tutorial";
  autoplay::MergeVisit visit;
  std::vector<std::string> lines;
  float now = 0;
  auto tap = [this](const autoplay::Tappable& t) {
    const engine::Vector2 at = t.screen.center();
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    Frames(1);
    engine::InputFeed::PointerUp(at);
  };
  for (int frame = 0; frame < 60 * 300 && !visit.outcome().done; ++frame) {
    if (frame % 6 == 0)
      visit.Look(
          autoplay::VisibleTappables(), now, OnTheCityMap(), tap, [this] { BackKey(); },
          [&lines](const std::string& line) { lines.push_back(line); });
    Frames(1);
    now += programtest::kFrame;
  }
  std::string said;
  for (const auto& line : lines) said += line + "\n";
  const auto& out = visit.outcome();
  EXPECT_TRUE(out.entered) << said;
  EXPECT_TRUE(out.played) << said;
  EXPECT_TRUE(out.won) << said;
  EXPECT_TRUE(out.done) << said;
  EXPECT_GT(out.moves, 0);
  EXPECT_TRUE(OnTheCityMap());
  EXPECT_EQ(Progress()->nextLevel, 2) << "the won level is kept";
  EXPECT_EQ(Progress()->token, 15);
  EXPECT_TRUE(Progress()->isInfoScreenDisplayed) << "how to play was met and closed";
  EXPECT_EQ(Merge()->Port()->EventData().completedFtueId, 4) << "the visit went through the event's whole tutorial";
}

TEST_F(MergeEventLevelJourneyTest, AnEndedEventsPendingRewardIsPaidOnceAndCollectLeadsBackToTheMap) {
  namespace mev = Corvane::Modules::MergeEvent::Progression::Modals;
  ASSERT_TRUE(ToTheMapsButton());
  TutorialBehindThePlayer();
  // The map's first popups (Zuze's introduction) come a moment after the
  // icon: a tap then would land on them.
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  Tap("MergeEventIcon");
  PassTheIntro();
  ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true));
  CloseTheFirstHowToPlay();
  ASSERT_TRUE(UntilShown("MergeBackButton", 300));
  ASSERT_NE(Progress(), nullptr);
  // The first milestone (200 coins at 25 tokens) earned, and the event's time
  // up while the player is in it.
  Progress()->token = 30;
  Progress()->UnlockMilestone(1);
  // (its end is counted from its start and length)
  Progress()->eventStartedOn = events::merge::MergeEventPort::ClockNow() - 4320 * 60 - 60;
  Merge()->Port()->SaveProgression(false);
  const int32_t coins = GameManagerWallet::TC();

  // Back on the map, the schedule's pass finds the end and asks for the end
  // flow; its turn in the map's queue is the show step's call to the event.
  Tap("MergeBackButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  ASSERT_TRUE(Merge()->Port()->Schedule().CheckCurrentEventExpiry());
  engine_.FindService<contracts::MergeEvent>()->ShowPopup();
  ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true)) << "the end flow opens the event's scene";
  ASSERT_TRUE(UntilShown("CollectButton", 300)) << "the pending rewards show";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "paid as the screen opens";
  EXPECT_EQ(Progress()->GetMilestoneStatus(1), mev::RewardStatus::Claimed) << "kept claimed";
  ShootBothSizes(shots_, "merge-pending-rewards", {"CollectButton"});
  BackKey();
  // Levels are left and rewards locked: the expiry comes next and closes the event.
  ASSERT_TRUE(UntilShown("MergeEndOkButton", 300)) << "the back key collects; the expiry screen next";
  EXPECT_NE(engine::GameObject::Find("MergeEventExpire"), nullptr);
  EXPECT_EQ(Merge()->Port()->EventId(), 0) << "the expiry closed the event";
  Tap("MergeEndOkButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "the map again";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 200) << "once";
}

// The energy's tutorial step: three units to start, the basket tapped three
// times; at 0 the step explains that energy comes back over time, holds the
// back key and ends on a tap anywhere; it comes once per event, also after
// the energy was at 0 again.
class MergeEventEnergyStepTest : public MergeEventLevelJourneyTest {
 protected:
  MergeEventEnergyStepTest() {
    energyEdits_ = {{R"({"isActive":false)", R"({"isActive":true)"}, {R"("defaultCount":0)", R"("defaultCount":3)"}};
  }
  static std::string StepText() {
    engine::GameObject* text = engine::GameObject::Find("MergeFtueText");
    return text && text->activeInHierarchy() ? text->GetComponent<engine::ui::Text>()->text() : std::string();
  }
};

TEST_F(MergeEventEnergyStepTest, TheEnergysStepShowsOnceAtZeroAndEndsOnATap) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true));
  ASSERT_TRUE(UntilShown("MergeBasketItem", 120));
  ASSERT_EQ(Energy(), 3u);

  for (uint32_t left : {2u, 1u}) {
    Tap("MergeBasketItem");
    Frames(3);
    ASSERT_EQ(Energy(), left);
    EXPECT_EQ(StepText(), "") << "no step above 0";
  }
  Tap("MergeBasketItem");
  Frames(3);
  ASSERT_EQ(Energy(), 0u);
  EXPECT_EQ(StepText(), "Out of energy! It comes back over time.");
  EXPECT_TRUE(programtest::Shown("MergeFtueTapToContinue"));
  EXPECT_TRUE(Progress() && Merge()->Port()->EventData().isFtueRunning);
  ShootBothSizes(shots_, "merge-energy-step", {"MergeFtueBlocker"});
  BackKey();
  EXPECT_FALSE(Level()->Paused()) << "the step holds the back key";
  EXPECT_NE(StepText(), "");

  Tap("MergeFtueBlocker");
  Frames(2);
  EXPECT_EQ(StepText(), "") << "a tap ends the step";
  EXPECT_FALSE(programtest::Shown("MergeFtueBlocker"));
  EXPECT_FALSE(Merge()->Port()->EventData().isFtueRunning);
  EXPECT_NE(events::merge::kProgressionKey.GetString().find("energy_empty"), std::string::npos)
      << "kept as shown for the event";
  BackKey();
  EXPECT_TRUE(Level()->Paused()) << "the back key is the level's again";
  BackKey();

  Merge()->Port()->EnergySystem()->Add(1, true);
  Tap("MergeBasketItem");
  Frames(3);
  ASSERT_EQ(Energy(), 0u);
  EXPECT_EQ(StepText(), "") << "once per event";
}

namespace {

engine::Rect OnScreen(engine::GameObject* object) {
  const auto corners = object->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  const float left = std::min(corners[0].x, corners[2].x);
  const float low = std::min(corners[0].y, corners[2].y);
  return {left, low, std::max(corners[0].x, corners[2].x) - left, std::max(corners[0].y, corners[2].y) - low};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The lesson's sentence (and its guide) cover neither what the step raised
// above the blocker for the player's hand nor any counter with its customer's
// order.
void ExpectTheSentenceLeavesTheLevelInSight() {
  engine::GameObject* box = engine::GameObject::Find("MergeFtueDialog");
  ASSERT_TRUE(box && box->activeInHierarchy());
  std::vector<engine::GameObject*> covered;
  for (engine::GameObject* part : {box, engine::GameObject::Find("MergeFtueCharacter")})
    if (part && part->activeInHierarchy()) covered.push_back(part);
  engine::GameObject* overlay = engine::GameObject::Find("MergeEventOnboarding");
  ASSERT_TRUE(overlay);
  const int overlayOrder = overlay->GetComponent<engine::ui::Canvas>()->sortingOrder();
  std::vector<engine::GameObject*> inSight;
  for (engine::ui::Canvas* raised : engine::FindObjectsOfType<engine::ui::Canvas>())
    if (raised->overrideSorting() && raised->gameObject()->name() != "MergeFtueHand" &&
        raised->sortingOrder() > overlayOrder)
      inSight.push_back(raised->gameObject());
  ASSERT_FALSE(inSight.empty()) << "the step raises what it points at";
  for (int counter = 0; counter < 3; ++counter) {
    engine::GameObject* found = engine::GameObject::Find("Counter" + std::to_string(counter));
    ASSERT_TRUE(found) << counter;
    inSight.push_back(found);
  }
  for (engine::GameObject* part : covered)
    for (engine::GameObject* seen : inSight)
      EXPECT_FALSE(Overlap(OnScreen(part), OnScreen(seen))) << part->name() << " covers " << seen->name();
}

}  // namespace

// A player meeting the event for the first time is taught it a step at a
// time, each step waiting for the one before: on the city map, once it is
// quiet, the button's step (its sentence beside the button, the hand on it,
// the back key held); the button's tap completes it and the event's intro
// shows its own step, whose Go completes that; then the hub's step, its hand
// on Play; it shows again at the hub's next opening until Play is used, which
// completes it (kept on the device) and opens the level; the level teaches
// itself and is won. The button's step does not come back on later visits.
// The button's step lifts the button and the hand over every popup and holds
// the map's input, so it waits while a player level-up waits or shows: over
// the level-up screen it took the screen's Collect and the back key, and
// nothing on the screen answered a tap.
TEST_F(MergeEventLevelJourneyTest, TheButtonsStepWaitsUntilTheWaitingLevelUpScreenIsCollected) {
  programtest::ReturningPastaPlayer(6, 7, 11);
  Global::set_isPlayerLevelUp(true);
  ASSERT_TRUE(ReachTheMenus());
  if (programtest::Screen() == StateID::MainMenuState) Tap("PlayButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  const auto buttonStep = [] {
    return contracts::Get<contracts::Tutorial>().currentBoardingID() == InGameBoardingIDs::mergeEventTapOnIcon &&
           contracts::Get<contracts::Tutorial>().onBoardingPlaying();
  };
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  bool stepBeforeTheScreen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        stepBeforeTheScreen = stepBeforeTheScreen || buttonStep();
        return menu->IsLevelUpScreenShown();
      },
      3000, programtest::kFrame, true))
      << "the waiting level-up never showed";
  EXPECT_FALSE(stepBeforeTheScreen) << "the button's step came while the level-up waited";
  Frames(300);
  EXPECT_FALSE(buttonStep()) << "the button's step came over the level-up screen";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PlayerLevelUpScreen/Panel/CollectButton") ||
              engine::ui::UiDriver::Tap("NewCityUnlockLevelUpScreen/Panel/CollectButton"))
      << "the level-up screen's Collect takes no tap";
  Frames(2);
  EXPECT_FALSE(menu->IsLevelUpScreenShown()) << "Collect closed nothing";
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  // The map's own first popups (Zuze's introduction among them) come after
  // the level-up and hold the step too: closed as a player does. The step's
  // check waits in real seconds while the map is busy.
  EXPECT_TRUE(StepUntil(
      [&] {
        CloseTheMapsFirstPopups();
        return buttonStep();
      },
      5000, programtest::kFrame, true))
      << "the step never came after the level-up; the map holds it: "
      << contracts::Get<contracts::CityMapLive>().HoldsAnIconLesson();
}

TEST_F(MergeEventLevelJourneyTest, ANewPlayerIsTaughtTheEventFromTheMapsButtonToAWonFirstLevel) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_EQ(Merge()->Port()->EventData().completedFtueId, 0) << "a player new to the event";
  const auto buttonStep = [] {
    return contracts::Get<contracts::Tutorial>().currentBoardingID() == InGameBoardingIDs::mergeEventTapOnIcon &&
           contracts::Get<contracts::Tutorial>().onBoardingPlaying();
  };
  const auto shownText = [](const char* name) {
    engine::GameObject* text = engine::GameObject::Find(name);
    return text && text->activeInHierarchy() ? text->GetComponent<engine::ui::Text>()->text() : std::string();
  };
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  ASSERT_TRUE(StepUntil(
      [&] {
        CloseTheMapsFirstPopups();
        return buttonStep();
      },
      600, programtest::kFrame, true))
      << "the button's step, once the map is quiet";
  EXPECT_EQ(shownText("MergeIconTooltipText"), "A new event is here! Tap to play.");
  engine::GameObject* hand = engine::GameObject::Find("Tapping_Hand");
  ASSERT_TRUE(hand && hand->activeInHierarchy()) << "the hand points at the button";
  EXPECT_EQ(hand->transform()->parent(), engine::GameObject::Find("MergeEventIcon")->transform());
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the step holds the back key";
  ShootBothSizes(shots_, "merge-icon-step", {"MergeEventIcon"});
  BackKey();
  EXPECT_TRUE(buttonStep()) << "the back key does not pass the step";

  Tap("MergeEventIcon");
  EXPECT_EQ(Merge()->Port()->EventData().completedFtueId, 1) << "the button's tap completes its step";
  EXPECT_FALSE(buttonStep()) << "the intro ends the button's step";
  EXPECT_FALSE(hand->activeInHierarchy());
  ASSERT_TRUE(UntilShown("MergeIntroGoButton", 300));
  EXPECT_EQ(shownText("MergeIntroFtueText"), "Merge dishes and serve the customers.") << "the intro's own step";
  Frames(120);
  EXPECT_FALSE(programtest::Shown("AnnouncementCloseButton")) << "the map's popups wait for the intro";
  ShootBothSizes(shots_, "merge-intro-step", {"MergeIntroGoButton"});
  Tap("MergeIntroGoButton");
  EXPECT_EQ(Merge()->Port()->EventData().completedFtueId, 2) << "Go completes the intro's step";
  const auto stepText = [] {
    engine::GameObject* text = engine::GameObject::Find("MergeFtueText");
    return text && text->activeInHierarchy() ? text->GetComponent<engine::ui::Text>()->text() : std::string();
  };

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit > 0) {
      ASSERT_TRUE(UntilShown("MergeEventIcon"));
      Frames(60);
      EXPECT_FALSE(buttonStep()) << "the button's step is behind the player";
      EXPECT_EQ(shownText("MergeIconTooltipText"), "");
      Tap("MergeEventIcon");
      PassTheIntro();
    }
    ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true));
    if (visit == 0) {
      EXPECT_EQ(stepText(), "") << "no step over how to play";
      CloseTheFirstHowToPlay();
    }
    ASSERT_TRUE(UntilShown("MergePlayButton", 300)) << "Play stays to be tapped over the step's blocker";
    EXPECT_EQ(stepText(), "Tap Play to cook your first level!");
    EXPECT_TRUE(programtest::Shown("MergeFtueHand"));
    EXPECT_FALSE(Find("MergeBackButton")) << "the step's blocker covers the way back";
    if (visit == 0) {
      ShootBothSizes(shots_, "merge-hub-step", {"MergePlayButton"});
      BackKey();
      EXPECT_TRUE(InTheEvent()) << "the step holds the back key";
      // Left another way (the app closed, say): the step is not completed.
      Corvane::Modules::MergeEvent::MergeEventStateHandler::Instance().CloseEvent();
      ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
      EXPECT_EQ(Merge()->Port()->EventData().completedFtueId, 2);
      EXPECT_FALSE(MenuSystem::isBackDisabled) << "the step's hold on the back key went with it";
    }
  }
  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true)) << "the level opens";
  EXPECT_EQ(stepText(), "") << "Play ended the step";
  EXPECT_EQ(Merge()->Port()->EventData().completedFtueId, 3);
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("completedFtueId":3)"), std::string::npos);

  // The first level teaches itself, a step at a time, each done by the
  // scripted player as it teaches: the basket, a merge, a serve.
  struct Taught {
    const char* text;
    const char* shot;
  };
  const Taught steps[] = {{"Tap the basket to take out a dish.", "merge-lesson-basket"},
                          {"Drag a dish onto its twin to cook a better one.", "merge-lesson-merge"},
                          {"Double tap the dish to serve the customer.", "merge-lesson-serve"}};
  for (const Taught& step : steps) {
    SCOPED_TRACE(step.text);
    ASSERT_TRUE(StepUntil([&] { return stepText() == step.text; }, 300, programtest::kFrame, true));
    Frames(2);
    EXPECT_TRUE(Merge()->Port()->EventData().isFtueRunning) << "the lesson holds patience and the basket";
    EXPECT_TRUE(programtest::Shown("MergeFtueHand"));
    EXPECT_TRUE(MenuSystem::isBackDisabled) << "a step on screen holds the back key";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Frames(2);
      ExpectTheSentenceLeavesTheLevelInSight();
    }
    ShootBothSizes(shots_, step.shot, {"PauseButton"});
    ASSERT_TRUE(Level());
    ASSERT_TRUE(mergeplayer::MergeScriptedPlayer(*Level()).DoLessonStep());
    Frames(2);
  }
  ASSERT_TRUE(
      StepUntil([&] { return Merge()->Port()->EventData().completedFtueId == 4; }, 300, programtest::kFrame, true))
      << "the served customer ends the lesson";
  EXPECT_EQ(stepText(), "");
  EXPECT_FALSE(Merge()->Port()->EventData().isFtueRunning) << "no tutorial holds the level's board";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("completedFtueId":4)"), std::string::npos)
      << "kept on the device";

  // The rest of the level plays as usual, and is won.
  int frame = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        mergeviews::MergeLevelScreen* level = Level();
        if (!level || level->ResultShown()) return true;
        if (++frame % 15 == 0) mergeplayer::MergeScriptedPlayer(*level).Act();
        return false;
      },
      60 * 150, programtest::kFrame, true));
  ASSERT_TRUE(Level() && Level()->ResultShown());
  EXPECT_EQ(Progress()->nextLevel, 2) << "won";
}

// The end flow through the city map's popup queue: the schedule's pass on the
// way back to the map finds the event's end, the queue's turn opens the
// event's scene on its end screen, which closes the event; its OK or the back
// key leads back to the map, and later visits to the maps neither reopen the
// event nor show its button again.
struct EndCase {
  const char* name;
  // Every level of the event played (else the time ran out with levels left).
  bool allLevelsPlayed;
  const char* screen;
  Corvane::Modules::MergeEvent::Progression::Modals::EventStatus status;
  bool backKey;
};

class MergeEventEndFlowTest : public MergeEventLevelJourneyTest, public testing::WithParamInterface<EndCase> {};

TEST_P(MergeEventEndFlowTest, TheMapsQueueOpensTheEndScreenOnceWhichClosesTheEventAndLeadsBackToTheMap) {
  const EndCase& c = GetParam();
  ASSERT_TRUE(ToTheMapsButton());
  TutorialBehindThePlayer();
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  Tap("MergeEventIcon");
  PassTheIntro();
  ASSERT_TRUE(StepUntil(&InTheEvent, 3000, programtest::kFrame, true));
  CloseTheFirstHowToPlay();
  ASSERT_TRUE(UntilShown("MergeBackButton", 300));
  auto* progress = Progress();
  ASSERT_NE(progress, nullptr);
  const auto* meta = Merge()->Port()->CurrentEventMeta();
  ASSERT_NE(meta, nullptr);
  if (c.allLevelsPlayed) progress->nextLevel = static_cast<int>(meta->levels.levels.size()) + 1;
  progress->eventStartedOn = events::merge::MergeEventPort::ClockNow() - meta->duration * 60 - 60;
  Merge()->Port()->SaveProgression(false);
  const uint8_t eventId = progress->id;

  Tap("MergeBackButton");
  ASSERT_TRUE(UntilShown("MergeEndOkButton")) << "the queue's turn opens the end screen";
  EXPECT_TRUE(InTheEvent());
  EXPECT_NE(engine::GameObject::Find(c.screen), nullptr) << c.screen;
  EXPECT_EQ(Merge()->Port()->EventId(), 0) << "the screen closed the event";
  const auto& events = Merge()->Port()->EventData().events;
  const auto ended = std::find_if(events.begin(), events.end(), [eventId](const auto& e) { return e.id == eventId; });
  ASSERT_NE(ended, events.end());
  EXPECT_EQ(ended->status, c.status);
  EXPECT_NE(
      events::merge::kProgressionKey.GetString().find(R"("status":)" + std::to_string(static_cast<int>(c.status))),
      std::string::npos)
      << "kept on the device";
  ShootBothSizes(shots_, std::string("merge-end-") + c.name, {"MergeEndOkButton"});

  if (c.backKey)
    BackKey();
  else
    Tap("MergeEndOkButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true)) << "back on the city map";
  for (int visit = 0; visit < 3; ++visit) {
    MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
    Frames(30);
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    Frames(90);
    EXPECT_FALSE(InTheEvent()) << "visit " << visit;
  }
  EXPECT_FALSE(PopUpManager::IsMergeEventExpireFlowEnabledForUser()) << "no end flow waits any more";
  EXPECT_FALSE(Find("MergeEventIcon")) << "no event runs";
}

// The event's time runs out while the player is on the hub: the end flow
// opens there (the expiry, levels being left), which closes the event; OK
// leads back to the map, which has no button for it any more.
TEST_F(MergeEventLevelJourneyTest, TheTimeRunningOutOnTheHubOpensTheEndFlowThere) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  const auto* meta = Merge()->Port()->CurrentEventMeta();
  ASSERT_NE(meta, nullptr);
  // Two seconds left.
  Progress()->eventStartedOn = events::merge::MergeEventPort::ClockNow() - meta->duration * 60 + 2;
  Merge()->Port()->Schedule().PrepareForEventEndTime();
  ASSERT_TRUE(UntilShown("MergeEndOkButton", 600)) << "the end flow opens on the hub";
  EXPECT_NE(engine::GameObject::Find("MergeEventExpire"), nullptr);
  EXPECT_EQ(Merge()->Port()->EventId(), 0);
  Tap("MergeEndOkButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  Frames(60);
  EXPECT_FALSE(InTheEvent());
  EXPECT_FALSE(Find("MergeEventIcon"));
}

// The event's time runs out while the player is on the city map: the HUD
// button's countdown asks the port whether the event ended; the button goes
// and the end flow opens from the map's popup queue.
TEST_F(MergeEventLevelJourneyTest, TheButtonsCountdownEndingOnTheMapOpensTheEndFlow) {
  ASSERT_TRUE(ToTheMapsButton());
  Frames(40);
  ASSERT_TRUE(UntilShown("MergeEventIcon"));
  // (a new player: the tutorial's step on the button shows, holding the back key)
  ASSERT_TRUE(StepUntil(&TheButtonsStepShows, 600, programtest::kFrame, true));
  const auto* meta = Merge()->Port()->CurrentEventMeta();
  ASSERT_NE(meta, nullptr);
  // Its end passed a moment ago: the button's next count reads it.
  Progress()->eventStartedOn = events::merge::MergeEventPort::ClockNow() - meta->duration * 60 - 1;
  Merge()->Port()->Schedule().PrepareForEventEndTime();
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("MergeEventIcon"); }, 600, programtest::kFrame, true))
      << "the button goes at its countdown's end";
  EXPECT_FALSE(TheButtonsStepShows()) << "the button's step goes with it";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  ASSERT_TRUE(UntilShown("MergeEndOkButton", 3000)) << "the end flow opens";
  EXPECT_TRUE(InTheEvent());
  Tap("MergeEndOkButton");
  ASSERT_TRUE(StepUntil(&OnTheCityMap, 3000, programtest::kFrame, true));
  EXPECT_FALSE(Find("MergeEventIcon"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MergeEventEndFlowTest,
    testing::Values(EndCase{"expired", false, "MergeEventExpire",
                            Corvane::Modules::MergeEvent::Progression::Modals::EventStatus::Expired, true},
                    EndCase{"completed", true, "MergeEventComplete",
                            Corvane::Modules::MergeEvent::Progression::Modals::EventStatus::Completed, false}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

// Out of energy in a level, short of the gems a refill costs: the refill's
// Buy opens the game's store over the level, whose cross and the back key
// each return to the refill; offline the event's internet popup opens
// instead. A gem pack bought in the store through the purchase sheet pays on
// the back end's record, shows on the frame's gem counter, and the refill is
// then bought with those gems and the level goes on.
class MergeEventStoreJourneyTest : public MergeEventLevelJourneyTest {
 protected:
  MergeEventStoreJourneyTest() {
    energyEdits_ = {{R"({"isActive":false)", R"({"isActive":true)"},
                    {R"("refillCost":500)", R"("refillCost":5)"},
                    {R"("refillCostType":0)", R"("refillCostType":1)"}};
    coreEdits_ = {{R"("reviveKillSwitch":true)", R"("reviveKillSwitch":false)"}};
  }
  void BeforeTheProgramStarts() override {
    MergeEventLevelJourneyTest::BeforeTheProgramStarts();
    platform::store::ResetForTests();
    ::setenv(platform::store::kScriptVariable, "init=ok;buy=sheet", 1);
  }
  void TearDown() override {
    MergeEventLevelJourneyTest::TearDown();
    ::unsetenv(platform::store::kScriptVariable);
    platform::store::ResetForTests();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  static bool StoreShown() { return programtest::Shown("StorePanel"); }
  // The background players of the module's audio manager that play.
  static int MusicPlaying() {
    namespace sounds = Vessik::Engine::Sounds;
    sounds::AudioManager* audio = sounds::AudioManager::Me();
    int playing = 0;
    if (audio)
      for (const auto& player : audio->audiosCreated)
        playing += player && player->AudioType() == 1 && player->State() == sounds::AudioState::Playing;
    return playing;
  }
  // The first gem pack's buy button a tap reaches in the store.
  static std::string GemPackButton() {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.object && t.object->name().rfind("StoreBuy_com.corvane.tarvello.gems_pack", 0) == 0)
        return t.object->name();
    return {};
  }
  static std::string Shown(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go->GetComponent<engine::ui::Text>()->text() : "<hidden>";
  }
};

TEST_F(MergeEventStoreJourneyTest, TheRefillShortOfGemsOpensTheStoreWhereAGemPackBoughtPaysTheRefill) {
  ASSERT_TRUE(ToTheMapsButton());
  ASSERT_TRUE(IntoTheHub());
  EXPECT_EQ(MusicPlaying(), 1) << "the hub's music";
  Tap("MergePlayButton");
  ASSERT_TRUE(StepUntil([] { return Level() != nullptr; }, 10, programtest::kFrame, true));
  ASSERT_TRUE(UntilShown("MergeBasketItem", 120));
  EXPECT_EQ(MusicPlaying(), 1) << "the hub's music went with it, the level's own plays";
  EXPECT_GT(Level()->MusicPlayerId(), 0) << "the level's music";
  ASSERT_EQ(Energy(), 0u);
  GameManagerWallet::SetOutright(contracts::Currency::Gems, 0, "the journey's gems");

  Tap("MergeBasketItem");
  ASSERT_TRUE(UntilShown("MergeEnergyBuyButton", 60)) << "no energy: the refill";
  EXPECT_EQ(Shown("MergeWalletGems"), "0") << "the refill shows the game's gems";

  struct Way {
    const char* name;
    bool backKey;
  };
  for (const Way way : {Way{"the cross", false}, Way{"the back key", true}}) {
    SCOPED_TRACE(way.name);
    Tap("MergeEnergyBuyButton");
    ASSERT_TRUE(UntilShown("StoreCloseButton", 120)) << "short of gems: the store over the level";
    EXPECT_FALSE(Find("MergeEnergyBuyButton")) << "the store covers the refill";
    EXPECT_TRUE(Level()->EnergyRefillShown());
    Frames(1);
    EXPECT_EQ(Shown("MergeWalletGems"), "<hidden>") << "the refill under the store gave up the counters";
    Frames(9);
    EXPECT_EQ(Shown("MergeWalletGems"), "0") << "the store asks for them a second after it opened";
    if (!way.backKey) ShootBothSizes(shots_, "merge-store", {"StoreCloseButton", "StoreMoreButton"});
    if (way.backKey)
      BackKey();
    else
      Tap("StoreCloseButton");
    Frames(2);
    EXPECT_FALSE(StoreShown()) << "closed";
    ASSERT_NE(Level(), nullptr);
    EXPECT_TRUE(Level()->EnergyRefillShown()) << "back at the refill";
    EXPECT_TRUE(Find("MergeEnergyBuyButton"));
    EXPECT_TRUE(InTheEvent());
    Frames(1);
    EXPECT_EQ(Shown("MergeWalletGems"), "0") << "the refill on top again shows the counters";
  }

  // Offline: the internet popup, not the store; its OK leads back to the refill.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Tap("MergeEnergyBuyButton");
  ASSERT_TRUE(UntilShown("MergeNoInternetOk", 60)) << "offline: the internet popup";
  EXPECT_FALSE(StoreShown());
  Tap("MergeNoInternetOk");
  Frames(2);
  EXPECT_FALSE(programtest::Shown("MergeNoInternet"));
  ASSERT_TRUE(Find("MergeEnergyBuyButton")) << "back at the refill";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  // Online again: a gem pack bought through the purchase sheet.
  Tap("MergeEnergyBuyButton");
  ASSERT_TRUE(UntilShown("StoreCloseButton", 120));
  ASSERT_TRUE(StepUntil([] { return !GemPackButton().empty(); }, 600, programtest::kFrame, true))
      << "no gem pack to buy in the store";
  // A pack tapped while the connection is gone: the internet popup over the
  // store, which the back key closes back to the store.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Tap(GemPackButton());
  ASSERT_TRUE(UntilShown("MergeNoInternetOk", 60)) << "offline in the store: the internet popup over it";
  EXPECT_FALSE(programtest::Shown("StoreSheetTitle"));
  BackKey();
  Frames(2);
  EXPECT_FALSE(programtest::Shown("MergeNoInternet"));
  ASSERT_TRUE(StoreShown()) << "the back key closed the popup over the store, not the store";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_FALSE(GemPackButton().empty());
  Tap(GemPackButton());
  ASSERT_TRUE(UntilShown("StoreSheetBuy", 600)) << "the purchase sheet";
  Tap("StoreSheetBuy");
  ASSERT_TRUE(StepUntil([] { return GameManagerWallet::TG() > 0; }, 3000, programtest::kFrame, true))
      << "the bought gems";
  const int gems = GameManagerWallet::TG();
  StepUntil([] { return false; }, 90, programtest::kFrame, true);
  EXPECT_EQ(GameManagerWallet::TG(), gems) << "paid once";
  EXPECT_EQ(Shown("MergeWalletGems"), std::to_string(gems)) << "the frame's counter shows the bought gems";
  while (programtest::Shown("OkButton") && Find("OkButton")) Tap("OkButton");
  ASSERT_TRUE(UntilShown("StoreCloseButton", 300));
  Tap("StoreCloseButton");
  ASSERT_TRUE(UntilShown("MergeEnergyBuyButton", 60)) << "back at the refill";
  ShootBothSizes(shots_, "merge-refill-gems", {"MergeEnergyBuyButton"});

  Tap("MergeEnergyBuyButton");
  EXPECT_EQ(Energy(), 5u) << "the refill bought";
  EXPECT_EQ(GameManagerWallet::TG(), gems - 5) << "at its price in gems";
  EXPECT_FALSE(Level()->EnergyRefillShown());
  EXPECT_FALSE(StoreShown());
  Frames(2);
  EXPECT_EQ(Shown("MergeWalletGems"), std::to_string(gems - 5)) << "the counters show what the refill cost";
  Frames(4);
  EXPECT_EQ(Shown("MergeWalletGems"), "<hidden>") << "half a second after the purchase the counters go";
  Tap("MergeBasketItem");
  Frames(3);
  EXPECT_EQ(Energy(), 4u) << "the level goes on";
  EXPECT_FALSE(Level()->Paused());

  // The revive offer short of gems opens the store over it, too; its cross
  // returns to the offer.
  GameManagerWallet::SetOutright(contracts::Currency::Gems, 0, "the journey's gems");
  ASSERT_TRUE(Level()->Play() && Level()->Play()->Kitchen().EndLevelLost());
  ASSERT_TRUE(UntilShown("ReviveButton", 120)) << "the revive offer";
  Frames(1);
  EXPECT_EQ(Shown("MergeWalletGems"), "0") << "the offer shows the game's gems";
  ShootBothSizes(shots_, "merge-revive-gems", {"ReviveButton"});
  Tap("ReviveButton");
  ASSERT_TRUE(UntilShown("StoreCloseButton", 120)) << "short of gems: the store over the offer";
  Tap("StoreCloseButton");
  Frames(2);
  EXPECT_FALSE(StoreShown());
  ASSERT_NE(Level(), nullptr);
  EXPECT_TRUE(Level()->ReviveShown()) << "back at the offer";
  EXPECT_TRUE(Find("ReviveButton"));
}

}  // namespace
}  // namespace mergeeventjourney
