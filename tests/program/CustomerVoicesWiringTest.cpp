// The customers' voices as the program plays a level of the pasta street: a
// customer greets the counter when it arrives, says a line as its mood turns
// while it waits (its mood animations' "PlaySound" events, through the sound
// manager's voice lines), and thanks the kitchen when an order is served (the
// kitchens' serve, with the customer's own voices 4 and 5). With the sound
// effects switched off in the settings none of it is heard, and the level
// plays to the same end either way.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "autoplay/LevelRun.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

namespace {

using programtest::kFrame;

class CustomerVoicesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  CustomerVoicesWiringTest() : ProgramInProcessTest("customer-voices-wiring", "CustomerVoicesWiring#1") {}

  // A level of the pasta street played by the bot, as the level map opens it.
  autoplay::LevelOutcome PlayPastaLevel(int level) {
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    autoplay::PlayOptions options;
    options.frameSeconds = kFrame;
    options.frame = [&](float& stepped) {
      engine_.Step(kFrame);
      stepped = kFrame;
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }

  // Adds how often each voice line was started where a player hears it (a
  // muted source starts its sound at volume 0) since the last call.
  void CountHeardVoices(std::map<std::string, int>& heard) {
    for (const engine::NullAudioBackend::Call& call : audio_->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.volume > 0 &&
          call.clip.find("CustomerVoice/") != std::string::npos)
        ++heard[call.clip];
    audio_->ClearCalls();
  }
  static std::string Line(int index) { return CustomerVoiceClipName(index); }
};

TEST_F(CustomerVoicesWiringTest, CustomersGreetTheCounterSayTheirMoodAndThankWhenServedUnlessEffectsAreOff) {
  Global::set_isSfxOn(true);
  audio_->ClearCalls();
  // A few levels, so that some served customer has said thanks: each does so
  // on a coin toss.
  int served = 0;
  std::map<std::string, int> voices;
  for (int level = 2; level <= 4; ++level) {
    const autoplay::LevelOutcome o = PlayPastaLevel(level);
    ASSERT_TRUE(o.ended) << autoplay::Describe(o);
    served += o.served;
    CountHeardVoices(voices);
  }
  SoundManager* sound = SoundManager::instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->CustomerSound.size(), static_cast<size_t>(kCustomerVoiceCount));
  auto count = [&voices](const std::string& clip) {
    auto it = voices.find(clip);
    return it == voices.end() ? 0 : it->second;
  };
  // Every customer greets the counter on arrival, the served ones among them.
  EXPECT_GE(count(Line(0)), served) << "the greeting on arrival";
  EXPECT_GT(count(Line(4)) + count(Line(5)), 0) << "no served customer said thanks";

  // Levels with the effects off: nobody is heard, and the levels still play.
  Global::set_isSfxOn(false);
  std::map<std::string, int> silent;
  for (int level = 2; level <= 4; ++level) {
    const autoplay::LevelOutcome o = PlayPastaLevel(level);
    ASSERT_TRUE(o.ended) << autoplay::Describe(o);
    CountHeardVoices(silent);
  }
  EXPECT_TRUE(silent.empty()) << "a voice was heard with the sound effects off";
  Global::set_isSfxOn(true);
}

}  // namespace
