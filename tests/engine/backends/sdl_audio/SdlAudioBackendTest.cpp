// Only what runs without a sound card: the fallback when no device opens, and
// SDL's "dummy" driver, which mixes into nothing. Nothing here waits on the
// mixing thread or on wall-clock time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/sdl_audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/storage/Paths.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A mono 16-bit PCM WAV file of `frames` samples at `rate`.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) * 300));
}

class SdlAudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("tarvello_sdl_audio_" + std::to_string(rd()));
    std::filesystem::create_directories(dir_ / "audio");
    Paths::set_assetsPath(dir_.string());
  }
  void TearDown() override {
    EngineTest::TearDown();
    Paths::ResetForTests();
    unsetenv("SDL_AUDIODRIVER");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Opens on SDL's dummy driver; null where this SDL lacks it (the test skips).
  std::shared_ptr<SdlAudioBackend> OpenDummy() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::dynamic_pointer_cast<SdlAudioBackend>(SdlAudioBackend::Open());
  }
  std::string Wav(const std::string& name, int rate, int frames) {
    auto p = dir_ / "audio" / (name + ".wav");
    WriteWav(p, rate, frames);
    return p.string();
  }
  std::filesystem::path dir_;
};

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
  LogCapture log;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = SdlAudioBackend::Open();
  ASSERT_NE(backend, nullptr);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogType::Warning, "silent"));

  // The rest of the engine carries on as with sound: clips keep their lengths.
  Wav("tap", 22050, 11025);
  AudioService::Install(engine(), backend);
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->set_clip(AudioClips::Get("tap"));
  source->Play();
  Step(3, 0.25f);
  EXPECT_TRUE(source->isPlaying());
  Step(1, 0.25f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log.Count(LogType::Warning), 1u) << "still the one warning: silence is not worth more";
}

// A run without sound (headless, or before the device opens) must not pay at
// its start for SDL_mixer and its decoders: the back end opens it with the
// device. A process of its own, so no earlier case has loaded it.
using SdlAudioDeathTest = SdlAudioTest;
TEST_F(SdlAudioDeathTest, SdlMixerIsOpenedWithTheSoundDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (SharedLibrary::IsLoaded("libSDL2_mixer-2.0.so.0")) std::_Exit(2);
        auto backend = OpenDummy();
        if (!backend) std::_Exit(0);  // no dummy driver here: nothing to tell
        std::_Exit(SharedLibrary::IsLoaded("libSDL2_mixer-2.0.so.0") ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(SdlAudioTest, ClipsDecodeToTheirLengthAndBadFilesDoNot) {
  auto backend = OpenDummy();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  auto clip = backend->Load("half", Wav("half", 22050, 11025));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->lengthSeconds, 0.5, 1e-3) << "resampled to the device rate, same duration";

  std::ofstream(dir_ / "audio" / "junk.ogg") << "not a sound";
  EXPECT_FALSE(backend->Load("junk", (dir_ / "audio" / "junk.ogg").string()));
  EXPECT_FALSE(backend->Load("gone", (dir_ / "audio" / "gone.wav").string()));
}

TEST_F(SdlAudioTest, VoicesFollowPlayPauseResumeStopAndChannelsGrowOnDemand) {
  auto backend = OpenDummy();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  auto clip = backend->Load("long", Wav("long", 44100, 44100 * 4));
  ASSERT_TRUE(clip);
  int before = backend->mixerChannels();

  std::vector<VoiceId> voices;
  for (int i = 0; i < before + 8; ++i) {
    VoiceStart start;
    start.loop = true;
    voices.push_back(backend->Play(clip->handle, start));
    ASSERT_NE(voices.back(), 0u);
  }
  EXPECT_GE(backend->mixerChannels(), before + 8) << "busy channels are never stolen";
  EXPECT_EQ(backend->liveVoices(), voices.size());

  VoiceId v = voices.front();
  backend->Pause(v);
  backend->SetVolume(v, 0.3f);
  backend->Resume(v);
  backend->Update();
  EXPECT_EQ(backend->liveVoices(), voices.size()) << "looping voices stay";
  for (VoiceId id : voices) backend->Stop(id);
  EXPECT_EQ(backend->liveVoices(), 0u);
  // Calls on ended voices are ignored.
  backend->Stop(v);
  backend->Pause(v);
  backend->SetPitch(v, 2, 0);
  EXPECT_EQ(backend->Play(999, VoiceStart{}), 0u) << "an unknown clip does not play";
}

TEST_F(SdlAudioTest, APitchPlaysAResampledCopyFromTheCurrentPosition) {
  auto backend = OpenDummy();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  auto clip = backend->Load("one", Wav("one", 44100, 44100));
  ASSERT_TRUE(clip);
  VoiceStart start;
  start.loop = true;
  VoiceId v = backend->Play(clip->handle, start);
  EXPECT_NEAR(backend->VoiceLengthSeconds(v), 1.0, 1e-3);
  backend->SetPitch(v, 2.0f, 0.25);
  EXPECT_NEAR(backend->VoiceLengthSeconds(v), 0.5, 1e-3) << "twice as fast: half as long";
  EXPECT_EQ(backend->liveVoices(), 1u) << "the same voice goes on at the new rate";
  backend->SetPitch(v, 1.0f, 0.5);
  EXPECT_NEAR(backend->VoiceLengthSeconds(v), 1.0, 1e-3);
}

TEST(ResampleS16, InterpolatesBetweenFramesAndKeepsChannelsApart) {
  const int16_t mono[] = {0, 100, 200, 300};
  EXPECT_EQ(ResampleS16(mono, 4, 1, 2.0), (std::vector<int16_t>{0, 200}));
  EXPECT_EQ(ResampleS16(mono, 4, 1, 0.5), (std::vector<int16_t>{0, 50, 100, 150, 200, 250, 300, 300}))
      << "the last frame repeats past the end";
  EXPECT_EQ(ResampleS16(mono, 4, 1, 1.5), (std::vector<int16_t>{0, 150}));

  const int16_t stereo[] = {0, -1000, 100, -2000, 200, -3000};
  EXPECT_EQ(ResampleS16(stereo, 3, 2, 0.5),
            (std::vector<int16_t>{0, -1000, 50, -1500, 100, -2000, 150, -2500, 200, -3000, 200, -3000}));
  EXPECT_TRUE(ResampleS16(mono, 4, 1, 0.0).empty());
}

}  // namespace
