// The merge event in the running program: one object serves it for the whole
// run (no second object replaces it), and the settings screen's music and
// effect switches, tapped over the city map, reach the module's audio manager
// through that object; so does the screen host's sound check at start. The
// records the back end serves reach the merge event's handler, with the
// content delivery's base address, and stay on the device.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/settings/SettingScript.h"
#include "content/paths/AwsConstants.h"
#include "contracts/events/MergeEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/MergeEventService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"
#include "program/Modules.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/Scenes.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "ui/audiomanager/AudioManager.h"

namespace mergeeventwiring {
namespace {

using programtest::Screen;
using programtest::Shown;
using Vessik::Engine::Sounds::AudioManager;

// Audio type values handed to IsAudioMuteForAudioType in this test: 0 is asked about for the
// effects and 1 for the music.
constexpr uint8_t kOneShot = 0;
constexpr uint8_t kBG = 1;

// Runs the program in process, with the network reported as reachable. RunUntil is the frame loop
// and EnterTheCityMap builds on it, so a test only has to set the player's switches, enter the map
// and tap.
class MergeEventWiringTest : public programtest::ProgramInProcessTest {
 protected:
  MergeEventWiringTest() : ProgramInProcessTest("merge-event-wiring", "MergeEventWiringPassword#1") {}
  void SetUp() override {
    // The base fixture is set up first; the network state and the player are then in place before
    // a test loads the first scene.
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }

  // Steps the engine frame by frame until done() holds or the given game time is used up. The
  // limit counts simulated seconds: 120 seconds at a thirtieth each is about 3600 frames, however
  // long they really take.
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      // Asked before any tapping, so once the goal is reached no further button is pressed.
      if (done()) return true;
      // The names are tried in list order on every frame. One that isn't shown, or that comes up
      // while back is disabled, is skipped and tried again on the next frame, so the list may hold
      // buttons that never appear in a given run.
      for (const char* name : onTheWay)
        if (Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    // The last step may have met the goal after the loop's last check, so the condition is asked
    // once more.
    return done();
  }
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    // The state alone isn't enough: the map counts as reached only when back is enabled again too,
    // the same condition RunUntil waits for before it taps.
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    const bool reached = RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
    // ADD_FAILURE records the screen without leaving the function, which returns a value and so
    // can't use the ASSERT macros. The false result then stops the caller's ASSERT_TRUE.
    if (!reached) ADD_FAILURE() << "stuck on screen " << static_cast<int>(Screen());
    // Gives a popup four seconds to come up over the map. If it does, it is closed here, before
    // the caller taps the map's own buttons.
    engine_.StepSeconds(4.0f, kFrame);
    if (Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      engine_.StepSeconds(1.0f, kFrame);
    }
    return reached;
  }

  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(MergeEventWiringTest, TheSettingsSwitchesMuteTheModulesSoundsThroughTheOneMergeEventObject) {
  // The player left the music off last time: the host's sound check at
  // start already mutes the module's music, and leaves its effects on.
  Global::set_isBGMusicOn(false);
  // Both switches must be set before EnterTheCityMap loads the first scene, because the first
  // expectations below are about what the start made of them.
  Global::set_isSfxOn(true);
  ASSERT_TRUE(EnterTheCityMap());
  // The cast gives null both when no service is registered and when another class serves the
  // contract, so this one check covers both.
  ASSERT_NE(dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>()), nullptr)
      << "the run's merge event object serves the contract";
  AudioManager* audio = AudioManager::Me();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->IsAudioMuteForAudioType(kBG));
  EXPECT_FALSE(audio->IsAudioMuteForAudioType(kOneShot));

  ASSERT_TRUE(engine::ui::UiDriver::Tap("MapSettingsButton"));
  engine_.Step(kFrame);
  // The settings script sits on the same game object as the menu system, and its enabled flag
  // tells that the screen is open.
  SettingScript* settings = MenuSystem::instance()->gameObject()->GetComponent<SettingScript>();
  ASSERT_TRUE(settings && settings->enabled()) << "the settings screen opens over the map";

  struct Tap {
    const char* button;
    bool musicMuted, effectsMuted;
  };
  // Each row holds the state after its tap, so the order matters. From music muted and effects on,
  // the taps give neither muted, effects muted, both muted, and then the starting state again.
  // Checking both types every time shows that one switch leaves the other alone.
  for (Tap tap : {Tap{"MusicSwitch", false, false}, Tap{"SoundsSwitch", false, true}, Tap{"MusicSwitch", true, true},
                  Tap{"SoundsSwitch", true, false}}) {
    SCOPED_TRACE(tap.button);
    ASSERT_TRUE(engine::ui::UiDriver::Tap(tap.button));
    engine_.Step(kFrame);
    EXPECT_EQ(audio->IsAudioMuteForAudioType(kBG), tap.musicMuted);
    EXPECT_EQ(audio->IsAudioMuteForAudioType(kOneShot), tap.effectsMuted);
    EXPECT_EQ(Global::isBGMusicOn(), !tap.musicMuted) << "the game's own switch and the module's agree";
  }

  // An empty list means that no replacement of the service was found over the whole run, taps
  // included.
  EXPECT_EQ(program::CheckServiceReplacements(engine_, {"MergeEvent"}), std::vector<std::string>{})
      << "no second object replaced the run's merge event object";
}

// The authored value of `key` with `edits` made, as the back end then serves it.
std::string Edited(const char* key, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  engine::JsonNode values;
  // An unreadable values file or an unknown key gives an empty record instead of a failure at this
  // point.
  if (!engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values)) return {};
  const engine::JsonNode* authored = values.Find(key);
  if (!authored) return {};
  std::string record = authored->text();
  for (const auto& [from, to] : edits) {
    // The search is on plain text and takes the first match, so an edit must carry enough context
    // to hit the right place: the opening brace in the isActive edit restricts it to an object's
    // first field. Later edits search the text already changed by earlier ones.
    const size_t at = record.find(from);
    if (at == std::string::npos) {
      // A missing text fails the test but the other edits still run, so one run reports every edit
      // that no longer fits the authored record.
      ADD_FAILURE() << from << " in " << record;
      continue;
    }
    record.replace(at, from.size(), to);
  }
  return record;
}

// The core record as a test serves it: on, event 1 ("Noodle Bar") active, the
// data document and the bundles where the content server publishes them,
// from player level 3.
const std::vector<std::pair<std::string, std::string>> kSwitchedOn = {
    {R"({"isActive":false)", R"({"isActive":true)"},
    {R"("assetBundleVersion":null)", R"("assetBundleVersion":"V_1.0")"},
    {R"("jsonDataFolderFormat":"")",
     R"("jsonDataFolderFormat":"EventAssets/MergeEvent/Data/{0}/MergeEventCoreData.json")"},
    {R"("genericAssetBundleFolderFormat":"")", R"("genericAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
    {R"("eventAssetBundleFolderFormat":"")", R"("eventAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}")"},
    {R"("downloadTrigger":null)", R"("downloadTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
    {R"("unlockTrigger":null)", R"("unlockTrigger":{"isSingleTriggerValue":true,"triggerValue":3})"},
    {R"("eventStatus":[])", R"("eventStatus":[{"id":1,"name":"Noodle Bar","isActive":true}])"}};

// Serves edited records and a copy of the content files from the test's own back end. The files
// are copied in the constructor, so a derived fixture can change them in its own constructor
// before the program starts.
class MergeEventServedRecordsTest : public programtest::ProgramWithBackendTest {
 protected:
  MergeEventServedRecordsTest() : ProgramWithBackendTest("merge-event-served", "MergeEventServed#1") {
    // The content server's files, as published.
    std::filesystem::copy(engine::Paths::assetsPath() + "/content", data_.path(),
                          std::filesystem::copy_options::recursive);
  }
  void BeforeTheProgramStarts() override {
    namespace rc = platform::backend::remoteconfig;
    rc::SetValue(server_->database(), "TRV_MergeEvent", Edited("TRV_MergeEvent", kSwitchedOn));
    // The limit is raised from the authored 5 to 7, so that a 7 in the handler can only be the
    // served value.
    rc::SetValue(server_->database(), "TRV_MergeEvent_EnergySystem",
                 Edited("TRV_MergeEvent_EnergySystem", {{R"("max":5)", R"("max":7)"}}));
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    // The base address variable is set before this reset. These states are static and outlive a
    // single test, so they are cleared before the program starts.
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    SessionHandler::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    // The program is taken down while the address variable is still set; only then is the variable
    // removed and the constants reset, for the cases that follow.
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
};

TEST_F(MergeEventServedRecordsTest, TheServedRecordsReachTheMergeEventsHandlerAndStayOnTheDevice) {
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  using events::merge::MergeEventLiveOpsHandler;
  ASSERT_TRUE(StepUntil(
      [] {
        // The handler is fetched anew on each check and may still be null early in the start.
        const auto handler = MergeEventLiveOpsHandler::Current();
        return handler && handler->MergeEventCoreLiveOpsData().isActive;
      },
      3000, 1.0f / 30.0f, true))
      << "the served core record switches the merge event on";
  const auto handler = MergeEventLiveOpsHandler::Current();
  // The braces make a list with the single element 1, matching the one active entry in the served
  // eventStatus.
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().GetActiveEventStatusID(), std::vector<uint8_t>{1});
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().GetEventNameByID(1), "Noodle Bar");
  EXPECT_EQ(handler->MergeEventEnergySystemLiveOpsData().max, 7u);
  EXPECT_FALSE(handler->MergeEventExtensionDealLiveOpsData().isActive) << "the authored deal stays off";
  EXPECT_FALSE(handler->MergeEventCoreLiveOpsData().awsBaseUrl.empty()) << "the downloads' base address came";
  // The next start without network reads the kept texts.
  EXPECT_NE(events::merge::kCoreLiveOpsCopyKey.GetString().find("Noodle Bar"), std::string::npos);

  // Online, once the session has the server's time, the module starts on it.
  auto* merge = dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>());
  ASSERT_NE(merge, nullptr);
  // The wait below uses the port without a null check, so it must be known to exist first.
  ASSERT_NE(merge->Port(), nullptr);
  ASSERT_TRUE(StepUntil([merge] { return merge->Port()->IsInitialized(); }, 3000, 1.0f / 30.0f, true))
      << "the server time reaches the merge event's port";
  EXPECT_TRUE(merge->Port()->CoreLiveOpsInfo().isActive) << "it took the served record";
  // Only the years are compared, since the two clocks are read one after the other and need not
  // match to the instant.
  EXPECT_EQ(Corvane::Engine::Utilities::ServerTime::Now().Year(), LLUtilities::ServerDateTime::Now().Year());

  // The data document and the generic bundle come from the content server,
  // and the first event starts at once on the server's clock.
  ASSERT_TRUE(StepUntil([merge] { return merge->Port()->EventId() == 1; }, 3000, 1.0f / 30.0f, true))
      << "the served value switches the first event on";
  ASSERT_NE(merge->Port()->CurrentEventMeta(), nullptr);
  EXPECT_EQ(merge->Port()->CurrentEventMeta()->title, "Noodle Bar");
  EXPECT_NE(events::merge::kProgressionKey.GetString().find(R"("eventId":1)"), std::string::npos)
      << "the started event is kept on the device";
}

// The content server publishes a document that is not one.
class MergeEventGarbageDocumentTest : public MergeEventServedRecordsTest {
 protected:
  // The base constructor has already copied the good files, so this overwrites the copy and not
  // the assets. The path is the served jsonDataFolderFormat with v1 in place of {0}. The temporary
  // stream closes at the end of the statement, so the text is on disk before the program starts.
  MergeEventGarbageDocumentTest() {
    std::ofstream(data_.path() + "/EventAssets/MergeEvent/Data/v1/MergeEventCoreData.json", std::ios::trunc)
        << "<html>gateway error</html>";
  }
};

// The served records still switch the event on, so the broken document is the only difference from
// the case above.
TEST_F(MergeEventGarbageDocumentTest, AGarbageDocumentKeepsTheEventClosedAndNothingSavedChanges) {
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  auto* merge = dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>());
  ASSERT_NE(merge, nullptr);
  // The port gets initialized even with the broken document, so the checks below are about a
  // running module and not one that never started.
  ASSERT_TRUE(StepUntil([merge] { return merge->Port() && merge->Port()->IsInitialized(); }, 3000, 1.0f / 30.0f, true));
  // Something that must not happen can't be waited for, so the program gets ten more seconds,
  // about 300 frames, in which the event could start.
  engine_.StepSeconds(10.0f, 1.0f / 30.0f);
  EXPECT_EQ(merge->Port()->EventId(), 0) << "the event stays closed";
  EXPECT_FALSE(merge->Port()->IsMetaDownloaded());
  EXPECT_FALSE(events::merge::kProgressionKey.Has()) << "nothing saved changes";
  EXPECT_FALSE(events::merge::kJsonDataUrlCachedKey.Has()) << "the refused text is not kept";
}

class MergeEventOfflineTest : public programtest::ProgramInProcessTest {
 protected:
  MergeEventOfflineTest() : ProgramInProcessTest("merge-event-offline", "MergeEventOffline#1") {}
  // The reachability is static and would otherwise stay unreachable after this fixture is gone.
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    // The cases after this one are online.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
};

TEST_F(MergeEventOfflineTest, OfflineTheModuleStaysIdleAndNothingIsSaved) {
  // Set before ReachTheMenus, so the program is offline from its start and doesn't lose the
  // network midway.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  engine_.StepSeconds(5.0f, 1.0f / 30.0f);
  auto* merge = dynamic_cast<events::merge::MergeEventService*>(engine_.FindService<contracts::MergeEvent>());
  ASSERT_NE(merge, nullptr);
  // The port exists offline as well; what is missing is its initialization.
  ASSERT_NE(merge->Port(), nullptr);
  EXPECT_FALSE(merge->Port()->IsInitialized());
  EXPECT_FALSE(Shown("MergeEventIcon")) << "offline the button stays away";
  // This is the key that holds the started event's id in the served case, so its absence shows
  // that no event was started and kept.
  EXPECT_FALSE(events::merge::kProgressionKey.Has());
}

}  // namespace
}  // namespace mergeeventwiring
