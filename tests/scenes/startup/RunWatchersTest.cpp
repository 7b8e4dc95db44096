// The run-long objects the agreement scene makes with its first objects, as
// the game meets them: the merge module's audio manager, alive from the
// launch into the main menu, whose mute flags follow the settings' music and
// effect switches; and the reachability watcher, which publishes each drop
// and return of the connection within its poll.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StartupFlowSupport.h"
#include "core/net/InternetStatusNotifier.h"
#include "core/net/NetworkSignals.h"
#include "events/merge/game/MergeEventService.h"
#include "ui/audiomanager/AudioManager.h"

namespace startup_flow {
namespace {

using Vessik::Engine::Sounds::AudioManager;
using Vessik::Engine::Utilities::Signals::InternetStateChangeSignal;

constexpr uint8_t kOneShot = 0;
constexpr uint8_t kMusic = 1;

class RunWatchersTest : public StartupFlowTest {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    // The settings' switches reach the audio manager through the merge
    // event's one object, as the program's "merge event" module puts it in.
    engine().SetService<contracts::MergeEvent>(std::make_shared<events::merge::MergeEventService>());
  }
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    AudioManager::ResetForTests();
    Corvane::Engine::Utilities::InternetStatusNotifier::ResetForTests();
  }
  bool ToTheMainMenu() {
    if (!LaunchToLoginChoice()) return false;
    TapOn("GuestButton");
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return false;
    Step(3, kFrame);
    return true;
  }
};

TEST_F(RunWatchersTest, TheAudioManagerLivesFromTheLaunchOnAndItsMuteFlagsFollowTheSettingsSwitches) {
  Global::set_isBGMusicOn(false);
  engine::SceneManager::LoadScene(startup::kAgreementSceneName);
  Step(1, kFrame);
  AudioManager* manager = AudioManager::Me();
  ASSERT_NE(manager, nullptr) << "made with the agreement scene's first objects";
  ASSERT_TRUE(ToTheMainMenu());
  ASSERT_EQ(AudioManager::Me(), manager) << "the same manager across the scene loads";
  // The host's launch passes the saved switches on.
  EXPECT_TRUE(manager->IsAudioMuteForAudioType(kMusic));
  EXPECT_FALSE(manager->IsAudioMuteForAudioType(kOneShot));

  auto* settings = MenuSystem::instance()->gameObject()->GetComponent<SettingScript>();
  ASSERT_NE(settings, nullptr);
  settings->set_enabled(true);
  Step(1, kFrame);
  struct Case {
    const char* tap;
    bool musicMuted;
    bool effectsMuted;
  };
  const Case cases[] = {
      {"MusicSwitch", false, false},
      {"SoundsSwitch", false, true},
      {"MusicSwitch", true, true},
      {"SoundsSwitch", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    TapOn(c.tap);
    EXPECT_EQ(manager->IsAudioMuteForAudioType(kMusic), c.musicMuted);
    EXPECT_EQ(manager->IsAudioMuteForAudioType(kOneShot), c.effectsMuted);
  }
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(RunWatchersTest, TheReachabilityWatcherPublishesEachDropAndReturnOfTheConnection) {
  std::vector<std::string> changes;
  Hub::Me().SubscribeSignal<InternetStateChangeSignal>(
      engine::Delegate<const InternetStateChangeSignal&>([&changes](const InternetStateChangeSignal& s) {
        changes.push_back(std::string(s.PreviousState ? "on" : "off") + ">" + (s.UpdatedState ? "on" : "off"));
      }));
  ASSERT_TRUE(ToTheMainMenu());
  EXPECT_EQ(changes, std::vector<std::string>{}) << "offline from the start: nothing changed";

  struct Case {
    engine::NetworkReachability reachability;
    const char* change;
  };
  const Case cases[] = {
      {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "off>on"},
      {engine::NetworkReachability::NotReachable, "on>off"},
      {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "off>on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const size_t before = changes.size();
    engine::Application::set_internetReachability(c.reachability);
    ASSERT_TRUE(RunUntil([&] { return changes.size() > before; }, 2.5f, "the watcher's next poll"));
    EXPECT_EQ(changes.back(), c.change);
    Step(90, kFrame);
    EXPECT_EQ(changes.size(), before + 1) << "one publication per change";
  }
}

}  // namespace
}  // namespace startup_flow
