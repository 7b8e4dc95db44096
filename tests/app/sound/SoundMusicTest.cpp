/*
 * Drives a real sound manager over a recording audio back end and checks how background tracks
 * start, change, fade and stop. Each test calls the manager, lets time pass in frames of 1/64 s
 * and then reads the audio source that should have reacted. Main and gameplay music share one
 * source, while other tracks have dedicated ones, so starting one of those must leave the music
 * source alone. The last test builds the separate splash player, which obeys the same saved
 * switches in Global.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"

namespace soundtest {
namespace {

using engine::NullAudioBackend;

// Counts the Play calls logged for one clip. A source that was restarted still reports isPlaying,
// so the log is what tells a restart from a track that simply went on.
int PlaysOf(const NullAudioBackend& backend, const std::string& clip) {
  int n = 0;
  for (const auto& c : backend.calls())
    if (c.op == NullAudioBackend::Op::Play && c.clip == clip) ++n;
  return n;
}

TEST_F(SoundTest, SameTrackAgainKeepsPlayingFromWhereItWas) {
  manager_->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  auto* music = manager_->bgMusicSource.get();
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  // 16 frames of 1/64 s put the track about a quarter of a second in, so a restart would show as a
  // position back at 0.
  Step(16, kFrame);
  float position = music->time();
  EXPECT_GT(position, 0.0f);

  // No frame runs between this call and the next read, so the position must match exactly.
  manager_->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  EXPECT_FLOAT_EQ(music->time(), position);
  EXPECT_EQ(PlaysOf(*backend_, "Sound/BG_MUSIC_MAIN"), 1);
}

TEST_F(SoundTest, ANewTrackReplacesTheOldOne) {
  manager_->inGameBGVol = 0.625f;
  manager_->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  Step(8, kFrame);
  manager_->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  auto* music = manager_->bgMusicSource.get();
  // Both tracks use this source, so the clip in slot 1 must have taken the place of the main
  // track's.
  EXPECT_EQ(music->clip(), manager_->ClipAt(1));
  EXPECT_TRUE(music->isPlaying());
  // Gameplay music takes inGameBGVol, here at once because no busy screen is installed; the main
  // track plays at 1.0.
  EXPECT_FLOAT_EQ(music->volume(), 0.625f);
  EXPECT_EQ(PlaysOf(*backend_, "Sound/BG_MUSIC_GAMEPLAY"), 1);

  manager_->StopBGSound();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundTest, GameplayMusicBehindTheCurtainFadesInAndStops) {
  auto session = Install<RecordingSession>();
  // A busy screen is what makes gameplay music start at 0 and fade in instead of starting at
  // inGameBGVol.
  session->busy = true;
  manager_->inGameBGVol = 1.0f;       // the loudest target must end too
  manager_->volumeRateFactor = 6.0f;  // one volume unit per second of fade-in
  manager_->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  auto* music = manager_->bgMusicSource.get();
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);

  engine::Time::set_timeScale(0);  // the fade runs on unscaled time
  Step(32, kFrame);
  // 32 frames are 0.5 s, so at one unit per second the volume is about 0.5; the tolerance allows
  // roughly three frames of drift.
  EXPECT_NEAR(music->volume(), 0.5f, 0.05f);
  // 72 frames in all make 1.125 s, past the full second the fade needs.
  Step(40, kFrame);
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);

  // The fade has ended: a lowered volume stays lowered.
  manager_->DecreaseBGVolume(0.5f);
  // A fade still running would add 8/64 = 0.125 in these frames and bring the volume to 0.625.
  Step(8, kFrame);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundTest, FadeOutLowersToSilenceWithoutStopping) {
  manager_->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  manager_->volumeRateFactor = 2.0f;
  manager_->StartCoroutine(manager_->GraduallyReduceBGVol());
  Step(40, kFrame);
  EXPECT_FLOAT_EQ(manager_->bgMusicSource->volume(), 0.0f);
  EXPECT_TRUE(manager_->bgMusicSource->isPlaying());
}

TEST_F(SoundTest, FadeOutWithMusicOffLeavesTheVolume) {
  // The fade-out coroutine heeds this switch and leaves the volume at 1.0, though PlayBGSound
  // starts the track regardless.
  Global::set_isBGMusicOn(false);
  manager_->PlayBGSound(SoundState::BG_MUSIC_MAIN);  // music is never refused
  EXPECT_TRUE(manager_->bgMusicSource->isPlaying());
  manager_->StartCoroutine(manager_->GraduallyReduceBGVol());
  Step(40, kFrame);
  EXPECT_FLOAT_EQ(manager_->bgMusicSource->volume(), 1.0f);
}

TEST_F(SoundTest, OtherTracksUseTheirOwnSources) {
  struct Row {
    SoundState state;
    // A pointer to member, so that one loop can reach a different source of the manager for each
    // row.
    engine::Ref<engine::AudioSource> SoundManager::*source;
    int slot;
    float volume;
  };
  const Row rows[] = {
      {SoundState::BG_PARTY_SOUND, &SoundManager::partyBusBgSource, 130, 0.8f},
      {SoundState::PARTY_BUS_SEA_AMBIENCE, &SoundManager::partyBusBgSource, 68, 0.3f},
      {SoundState::BG_MUSIC_RACEEVENT, &SoundManager::raceBgScore, 164, 1.0f},
      {SoundState::BG_MUSIC_RACEEVENT_REWARD, &SoundManager::raceRewardBgScore, 165, 1.0f},
      {SoundState::SFX_BBQ_BG, &SoundManager::bbqGrillingSound, 96, 0.5f},
  };
  // The first two rows share partyBusBgSource, so each row is checked before the next is played:
  // slot 68 replaces slot 130 there.
  for (const auto& row : rows) {
    manager_->PlayBGSound(row.state);
    auto& source = manager_->*row.source;
    EXPECT_EQ(source->clip(), manager_->ClipAt(row.slot)) << ToString(row.state);
    EXPECT_FLOAT_EQ(source->volume(), row.volume) << ToString(row.state);
    EXPECT_TRUE(source->isPlaying()) << ToString(row.state);
  }
  EXPECT_FALSE(manager_->bgMusicSource->isPlaying());
  manager_->StopRaceBGSound();
  manager_->StopRaceRewardBGSound();
  manager_->StopPartyBusBG();
  EXPECT_FALSE(manager_->raceBgScore->isPlaying());
  EXPECT_FALSE(manager_->raceRewardBgScore->isPlaying());
  EXPECT_FALSE(manager_->partyBusBgSource->isPlaying());
}

TEST_F(SoundTest, GrillAmbienceIsAnEffectAndAbsentSourcesAreSkipped) {
  Global::set_isSfxOn(false);
  manager_->PlayBGSound(SoundState::SFX_BBQ_BG);
  // The clip is still unset, which shows that the refusal came before the source was touched.
  EXPECT_EQ(manager_->bbqGrillingSound->clip(), nullptr);

  manager_->partyBusBgSource = nullptr;
  manager_->PlayBGSound(SoundState::BG_PARTY_SOUND);
  manager_->StopPartyBusBG();
  manager_->PlayBGSound(SoundState::SFX_COIN_PICK);  // not a track
  // A missing source must not be replaced by a newly added one either.
  EXPECT_EQ(ExtraSources(), 0);
}

TEST_F(SoundTest, SplashPlayerFollowsTheSavedSwitches) {
  auto* go = engine::GameObject::Create("SplashSound");
  auto* splash = go->AddComponent<SoundManagerForSplash>();
  splash->bgMusicSource = go->AddComponent<engine::AudioSource>();
  // With play on awake off, isPlaying can only become true through the calls below.
  splash->bgMusicSource->set_playOnAwake(false);
  splash->bgMusicSource->set_clip(manager_->ClipAt(0));
  splash->sfxSource = go->AddComponent<engine::AudioSource>();
  splash->sfxSource->set_playOnAwake(false);
  splash->tapSound = manager_->ClipAt(12);

  Global::set_isBGMusicOn(false);
  Global::set_isSfxOn(false);
  splash->PlayBGSound();
  splash->PlayTapSound();
  EXPECT_FALSE(splash->bgMusicSource->isPlaying());
  EXPECT_FALSE(splash->sfxSource->isPlaying());

  // The same player must now sound without being rebuilt, so the switches have to be read at each
  // call.
  Global::set_isBGMusicOn(true);
  Global::set_isSfxOn(true);
  splash->PlayBGSound();
  splash->PlayTapSound();
  EXPECT_TRUE(splash->bgMusicSource->isPlaying());
  EXPECT_TRUE(splash->sfxSource->isPlaying());
  splash->StopBGSound();
  EXPECT_FALSE(splash->bgMusicSource->isPlaying());
}

}  // namespace
}  // namespace soundtest
