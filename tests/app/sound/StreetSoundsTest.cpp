#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "SoundTestSupport.h"

namespace soundtest {
namespace {

using engine::AudioSource;

// What every street's sound manager chose for each sound before the street
// choices became data; a street or sound missing here plays the catalogue's
// slot and volume at pitch 1 and stops after no time.
struct StreetFigure {
  int street;
  SoundState state;
  int slot;
  float volume;
  float pitch;
  // The loop's lifetime (-1: until the list is cleared) on a plain level, on
  // the demo level, in super-chef mode, in the chef event, with the bought
  // auto-appliances, and with them in super-chef mode.
  std::array<float, 6> seconds;
};

using enum SoundState;
constexpr StreetFigure kStreetSoundFigures[] = {
#define STREET_FIGURE(street, state, slot, volume, pitch, ...) {street, state, slot, volume, pitch, {__VA_ARGS__}},
#include "StreetSoundFigures.def"
#undef STREET_FIGURE
};

// Ids of the 21 streets, the three unused ones and the festival truck.
constexpr int kLastStreet = 24;

class StreetSoundsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    times_ = Install<RecordingKitchenTimes>();
    times_->croquette = 8;
    session_ = Install<RecordingSession>();
    // The appliance a frying loop follows, unlike any fixed appliance.
    SoundManager::sound_ID = 9;
  }

  // Plays `state` on `street` and reads the new source, if the sound makes one.
  void ReadTone(int street, SoundState state, StreetFigure& out) {
    Global::cityID = street;
    const size_t before = manager_->GetSFXAudioSources().size();
    manager_->PlaySFX(state, false);
    std::vector<AudioSource*> sources = manager_->GetSFXAudioSources();
    if (sources.size() == before) return;
    AudioSource* made = sources.back();
    out.slot = -1;
    for (int slot = 0; slot < kSoundClipSlotCount; ++slot)
      if (made->clip() && manager_->ClipAt(slot) == made->clip()) {
        out.slot = slot;
        break;
      }
    out.volume = made->volume();
    out.pitch = made->pitch();
    manager_->RemoveAllSFXFromList();
    for (AudioSource* source : manager_->GetSFXAudioSources())
      if (source == made) engine::Destroy(source);
    Step();
  }

  float Lifetime(int street, SoundState state) {
    Global::cityID = street;
    std::optional<float> life = SoundManager::LoopLifetime(state, false);
    return life ? *life : -1.0f;
  }

  void ReadLifetimes(int street, SoundState state, StreetFigure& out) {
    auto chef = [](bool on) {
      Global::isSuperChefGameMode = on;
      Global::superChefModeCookingTime = 7;
    };
    auto bought = [](bool on) {
      Global::set_isAutoOvenEnabledForBBQ(on);
      Global::set_isAutoCookerEnabledForAlpine(on);
      Global::set_isAutoCookerEnabledForIceCream(on);
    };
    out.seconds[0] = Lifetime(street, state);
    session_->demo = true;
    out.seconds[1] = Lifetime(street, state);
    session_->demo = false;
    chef(true);
    out.seconds[2] = Lifetime(street, state);
    chef(false);
    Global::isPelbinEventGameMode = true;
    Global::pelbinEventModeCookingTime = 11;
    out.seconds[3] = Lifetime(street, state);
    Global::isPelbinEventGameMode = false;
    bought(true);
    out.seconds[4] = Lifetime(street, state);
    chef(true);
    out.seconds[5] = Lifetime(street, state);
    chef(false);
    bought(false);
  }

  StreetFigure Observe(int street, SoundState state) {
    const SoundStateInfo& info = SoundStateInfoOf(state);
    StreetFigure figure{street, state, info.slot, info.volume, 1.0f, {}};
    ReadTone(street, state, figure);
    ReadLifetimes(street, state, figure);
    return figure;
  }

  static StreetFigure Expected(int street, SoundState state) {
    for (const StreetFigure& row : kStreetSoundFigures)
      if (row.street == street && row.state == state) return row;
    const SoundStateInfo& info = SoundStateInfoOf(state);
    return {street, state, info.slot, info.volume, 1.0f, {}};
  }

  std::shared_ptr<RecordingKitchenTimes> times_;
  std::shared_ptr<RecordingSession> session_;
};

// Every street's clip, volume, pitch and loop lifetime for every sound, played
// through the manager, against the figures recorded from the game.
TEST_F(StreetSoundsTest, EveryStreetPlaysTheSoundsItPlayedBefore) {
  for (int street = 0; street <= kLastStreet; ++street)
    for (const SoundStateInfo& info : SoundStateTable()) {
      const StreetFigure want = Expected(street, info.state);
      const StreetFigure got = Observe(street, info.state);
      SCOPED_TRACE(std::string(info.name) + " on street " + std::to_string(street));
      EXPECT_EQ(got.slot, want.slot);
      EXPECT_FLOAT_EQ(got.volume, want.volume);
      EXPECT_FLOAT_EQ(got.pitch, want.pitch);
      for (size_t i = 0; i < want.seconds.size(); ++i) EXPECT_FLOAT_EQ(got.seconds[i], want.seconds[i]) << "case " << i;
    }
}

// The loop a level keeps playing on its street: the barbecue's grill and the
// ramen broth pot, both on the grill's source; every other street none.
TEST_F(StreetSoundsTest, OnlyTheBarbecueAndRamenStreetsPlayALoopOfTheirOwn) {
  Global::set_isSfxOn(true);
  for (int street = 0; street <= kLastStreet; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    manager_->StopBBQBG();
    manager_->bbqGrillingSound->set_clip(nullptr);
    manager_->PlayStreetPlayLoop(street);
    const int slot = street == 6 ? 96 : street == 15 ? 136 : -1;
    EXPECT_EQ(manager_->bbqGrillingSound->isPlaying(), slot >= 0);
    EXPECT_EQ(manager_->bbqGrillingSound->clip(), slot >= 0 ? manager_->ClipAt(slot) : nullptr);
    EXPECT_FALSE(manager_->bgMusicSource->isPlaying()) << "the level's music is left alone";
  }
}

}  // namespace
}  // namespace soundtest
