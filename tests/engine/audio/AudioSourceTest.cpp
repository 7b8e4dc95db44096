/*
 * Drives audio sources frame by frame against a back end that plays nothing but records its calls
 * and keeps a list of live voices. Each test makes a source, steps time in quarter seconds and
 * compares two views: what the source says of itself (isPlaying, time) and what the back end holds
 * (voices, volume, paused). The source keeps its own clock, so a clip also ends on time when no
 * voice exists. The fixture's table and files must be written before the first clip is looked up.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using Op = NullAudioBackend::Op;

namespace {

// Gives "tap" and "music" files and leaves "silent" with only a table length, so both kinds of
// source can be tested. The helpers read a voice's state from the back end by its id and cope with
// a voice that is already released.
class SourceTest : public audiotest::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // A one-second effect and a two-second music track, both with files.
    WriteTable(R"({"tap": 1.0, "music": 2.0, "silent": 0.75})");
    AddFile("tap");
    AddFile("music", ".ogg");
  }
  bool VoiceLive(VoiceId v) const { return backend_->FindVoice(v) != nullptr; }
  bool VoicePaused(VoiceId v) const { return backend_->FindVoice(v) && backend_->FindVoice(v)->paused; }
  // A released voice gives -1, which cannot be mistaken for a muted one at 0.
  float VoiceVolume(VoiceId v) const { return backend_->FindVoice(v) ? backend_->FindVoice(v)->volume : -1; }
};

constexpr float kDt = 0.25f;  // exact in binary, so clip ends fall on frame boundaries

TEST_F(SourceTest, ANonLoopingClipPlaysForItsLengthThenStops) {
  AudioSource* s = MakeSource("tap");
  s->set_volume(0.5f);
  s->set_pitch(1.0f);
  s->Play();
  VoiceId v = lastVoice();
  ASSERT_NE(v, 0u);
  const auto& play = backend().calls().back();
  EXPECT_EQ(play.clip, "tap");
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_FALSE(play.loop);

  struct Row {
    float time;
    bool playing;
  } table[] = {{0.25f, true}, {0.5f, true}, {0.75f, true}, {0.0f, false}};
  // The fourth quarter second reaches the clip's full length, so the time goes back to 0 instead
  // of resting at 1.0.
  for (const Row& r : table) {
    Step(1, kDt);
    EXPECT_EQ(s->isPlaying(), r.playing) << "at frame " << Time::frameCount();
    EXPECT_FLOAT_EQ(s->time(), r.time) << "at frame " << Time::frameCount();
  }
  EXPECT_FALSE(VoiceLive(v)) << "the back end's voice is released when the clip ends";
}

TEST_F(SourceTest, ALoopingClipKeepsPlayingAndWrapsItsTime) {
  AudioSource* s = MakeSource("tap");
  s->set_loop(true);
  s->Play();
  VoiceId v = lastVoice();
  // Six frames are 1.5 s, one full pass and a half, so the time wraps to 0.5.
  Step(6, kDt);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  EXPECT_TRUE(VoiceLive(v));
  EXPECT_EQ(backend().Count(Op::Play), 1u) << "the back end loops the voice itself";

  s->set_loop(false);  // the current pass is the last
  // The pass goes on from 0.5 to 0.75 and ends at 1.0 in the following frame. Turning the loop off
  // does not cut the sound short.
  Step(1, kDt);
  EXPECT_TRUE(s->isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, SoundsRunOnRealTimeAtTheirPitch) {
  AudioSource* s = MakeSource("tap");
  s->set_pitch(2.0f);
  s->Play();
  EXPECT_FLOAT_EQ(backend().calls().back().pitch, 2.0f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  Step(1, kDt);
  EXPECT_FALSE(s->isPlaying()) << "pitch 2 ends a one-second clip after half a second";

  // A frozen game (time scale 0: pause screen, tutorial) does not freeze sound.
  Time::set_timeScale(0);
  AudioSource* music = MakeSource("music");
  music->Play();
  // Seven frames reach 1.75 s of the two-second track and the eighth ends it, the same as at
  // normal time scale.
  Step(7, kDt);
  EXPECT_TRUE(music->isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(SourceTest, PauseHoldsTheSoundAndPlayRestartsIt) {
  AudioSource* s = MakeSource("tap");
  s->Play();
  VoiceId v = lastVoice();
  Step(1, kDt);

  s->Pause();
  EXPECT_FALSE(s->isPlaying()) << "a paused source does not count as playing";
  EXPECT_TRUE(VoicePaused(v));
  // Eight frames are 2 s, twice the clip's length, so a clock that still ran would have ended it.
  Step(8, kDt);
  EXPECT_FLOAT_EQ(s->time(), 0.25f) << "nothing advances while paused";

  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(VoicePaused(v));
  Step(2, kDt);
  EXPECT_FLOAT_EQ(s->time(), 0.75f);

  // Play does not reuse the held voice: it releases it and starts another, which is why the id
  // changes.
  s->Pause();
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f) << "Play on a paused source starts over";
  EXPECT_FALSE(VoiceLive(v));
  VoiceId again = lastVoice();
  EXPECT_NE(again, v);

  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  EXPECT_FALSE(VoiceLive(again));
  s->UnPause();
  EXPECT_FALSE(s->isPlaying()) << "UnPause does not bring back a stopped sound";
}

TEST_F(SourceTest, DisablingDeactivatingOrDestroyingASourceStopsItsVoices) {
  AudioSource* disabled = MakeSource("tap");
  AudioSource* hidden = MakeSource("tap");
  AudioSource* destroyed = MakeSource("tap");
  AudioSource* withObject = MakeSource("tap");
  std::vector<VoiceId> voices;
  for (AudioSource* s : {disabled, hidden, destroyed, withObject}) {
    // Looping keeps the clips from ending by themselves, and the two-second one-shots outlast the
    // single step below. Four sources with two voices each make the eight, and any voice that is
    // gone at the end was stopped by its source.
    s->set_loop(true);
    s->Play();
    s->PlayOneShot(AudioClips::Get("music"));
  }
  ASSERT_EQ(backend().voices().size(), 8u);

  disabled->set_enabled(false);
  hidden->gameObject()->SetActive(false);
  Destroy(destroyed);
  Destroy(withObject->gameObject());
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_FALSE(hidden->isPlaying());
  // The voices are counted after a frame has run, so the two destroyed sources have had time to
  // go. Their pointers are not read again after Destroy.
  Step(1, kDt);
  EXPECT_TRUE(backend().voices().empty()) << "no voice may outlive its source";
}

TEST_F(SourceTest, TheListenerPauseHoldsEverySoundAndResumesThem) {
  AudioSource* a = MakeSource("music");
  AudioSource* heldByItself = MakeSource("music");
  a->Play();
  VoiceId va = lastVoice();
  heldByItself->Play();
  VoiceId vb = lastVoice();
  // This source is held before the listener pause begins. The two pauses are separate, and lifting
  // the listener's must not release a voice that its own source still holds.
  heldByItself->Pause();
  Step(1, kDt);

  AudioListener::set_pause(true);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(VoicePaused(va));
  EXPECT_TRUE(a->isPlaying()) << "the listener pause does not change isPlaying";
  AudioSource* late = MakeSource("tap");
  late->Play();
  EXPECT_TRUE(backend().calls().back().paused) << "a sound started during the pause starts held";
  VoiceId vl = lastVoice();
  // Five seconds are longer than either clip, yet both sources keep their place.
  Step(20, kDt);
  EXPECT_FLOAT_EQ(a->time(), 0.25f);
  EXPECT_TRUE(late->isPlaying());

  AudioListener::set_pause(false);
  EXPECT_FALSE(VoicePaused(va));
  EXPECT_FALSE(VoicePaused(vl));
  EXPECT_TRUE(VoicePaused(vb)) << "a source paused on its own stays paused";
  // One more second finishes the one-second "tap", while "music" is only at 1.25 of 2 s.
  Step(4, kDt);
  EXPECT_FALSE(late->isPlaying());
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(SourceTest, AClipWithoutAFileIsSilentButKeepsItsTableLength) {
  AudioSource* s = MakeSource("silent");
  s->Play();
  // No voice is started for a clip without audio; the source just counts the time down, so code
  // that waits for the sound to end still works.
  EXPECT_EQ(backend().Count(Op::Play), 0u);
  EXPECT_TRUE(s->isPlaying());
  Step(2, kDt);
  EXPECT_TRUE(s->isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(s->isPlaying()) << "ends after the 0.75 s of the clip table";
}

TEST_F(SourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
  GameObject* go = nullptr;
  AudioSource* s = nullptr;
  AudioSource* quiet = nullptr;
  {
    ConstructionScope scope;  // fields are set before the object wakes, as in a scene file
    go = GameObject::Create("Jukebox");
    go->SetActive(false);
    s = go->AddComponent<AudioSource>();
    EXPECT_TRUE(s->playOnAwake()) << "on by default";
    s->set_clip(AudioClips::Get("tap"));
    quiet = go->AddComponent<AudioSource>();
    quiet->set_playOnAwake(false);
    quiet->set_clip(AudioClips::Get("tap"));
  }
  EXPECT_FALSE(s->isPlaying());

  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
  // Half a second passes first, so that a time of 0 after reactivation can only mean a fresh
  // start.
  Step(2, kDt);

  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f) << "reactivation starts the clip over";

  // A copy takes the settings, not the playing sound: it starts its own voice.
  VoiceId original = lastVoice();
  GameObject* copy = Instantiate(go);
  // Of the copied object's two sources this is the one that plays on awake; the quiet one would
  // not be playing.
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_EQ(copied->clip(), s->clip());
  EXPECT_TRUE(copied->isPlaying());
  EXPECT_NE(lastVoice(), original);
  Destroy(copy);
  Step(1, kDt);
  EXPECT_TRUE(s->isPlaying()) << "destroying the copy leaves the original's voice alone";
  EXPECT_NE(backend().FindVoice(original), nullptr);
}

TEST_F(SourceTest, OneShotsOverlapWithoutTouchingClipOrTime) {
  AudioSource* s = MakeSource("music");
  s->set_volume(0.5f);
  auto tap = AudioClips::Get("tap");
  s->PlayOneShot(tap, 0.5f);
  EXPECT_TRUE(s->isPlaying()) << "a one-shot alone makes the source play (the game waits on it)";
  // The source's volume and the one-shot's own scale multiply: 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(backend().calls().back().volume, 0.25f);
  Step(2, kDt);
  s->PlayOneShot(tap);
  EXPECT_EQ(backend().voices().size(), 2u);
  EXPECT_EQ(s->clip()->name(), "music");
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  // The first one-shot now reaches 1 s and the second, started two frames later, is at 0.5 s. Each
  // has its own end, and the source counts as playing until the last is over.
  Step(2, kDt);
  EXPECT_EQ(backend().voices().size(), 1u) << "the first one-shot ended after its second";
  EXPECT_TRUE(s->isPlaying());
  Step(2, kDt);
  EXPECT_FALSE(s->isPlaying());

  s->PlayOneShot(tap);
  s->Stop();
  EXPECT_TRUE(backend().voices().empty()) << "Stop ends one-shots too";
}

TEST_F(SourceTest, MuteMixerGroupsAndListenerVolumeScaleTheVoice) {
  AudioMixer mixer("Main");
  auto music = mixer.AddGroup("Music");
  auto menu = mixer.AddGroup("Menu", music);
  // Only the group itself is returned, though Menu lies beneath it; a full path from Master finds
  // the child.
  EXPECT_EQ(mixer.FindMatchingGroups("Music").size(), 1u);
  EXPECT_EQ(mixer.FindMatchingGroups("Master/Music/Menu").front(), menu);

  AudioSource* s = MakeSource("music");
  s->set_volume(0.8f);
  s->set_outputAudioMixerGroup(menu);
  s->Play();
  VoiceId v = lastVoice();
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.8f);

  // Volumes multiply down the chain, so Menu's voice follows its parent: 0.8 x 0.5 = 0.4.
  music->set_volume(0.5f);
  Step(1, kDt);  // group changes reach voices at the next frame
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.4f);
  menu->set_mute(true);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.0f) << "a parent's mute silences the group's voices";
  menu->set_mute(false);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.4f);
  // A group of another mixer changing is no reason to leave this one stale.
  AudioMixer other("Other");
  other.master()->set_volume(0.3f);
  music->set_volume(0.25f);
  // The result is 0.8 x 0.25 = 0.2; the 0.3 of the other mixer's master plays no part.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.2f);
  music->set_volume(0.5f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.4f);
  // Unlike a group change, this reaches the voice at once, with no Step: 0.8 x 0.5 x 0.5 = 0.2.
  // The source's own mute below is just as direct.
  AudioListener::set_volume(0.5f);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.2f);

  s->set_mute(true);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.0f);
  EXPECT_TRUE(s->isPlaying()) << "a muted source still plays, silently";
  s->set_mute(false);
  EXPECT_FLOAT_EQ(VoiceVolume(v), 0.2f);
}

TEST_F(SourceTest, ChangingTheClipStopsItButReassigningTheSameOneDoesNot) {
  AudioSource* s = MakeSource("music");
  s->set_loop(true);
  s->Play();
  Step(1, kDt);
  // The music rule: set clip, then play only when not already playing.
  s->set_clip(AudioClips::Get("music"));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.25f);

  // A different clip ends the sound, looping or not, and does not start the new one; that takes
  // another Play.
  s->set_clip(AudioClips::Get("tap"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend().voices().empty());
}

TEST_F(SourceTest, PitchChangesAndSeeksReachThePlayingVoice) {
  AudioSource* s = MakeSource("music");
  s->Play();
  VoiceId v = lastVoice();
  Step(1, kDt);
  s->set_pitch(1.5f);
  const auto& call = backend().calls().back();
  EXPECT_EQ(call.op, Op::SetPitch);
  EXPECT_EQ(call.voice, v);
  EXPECT_DOUBLE_EQ(call.seconds, 0.25) << "the back end learns where the sound is";

  // A seek gives up the old voice. The last recorded call carries the new position together with
  // the pitch set earlier, so that the change of pitch is not lost.
  s->set_time(1.5f);
  EXPECT_FALSE(backend().FindVoice(v));
  EXPECT_DOUBLE_EQ(backend().calls().back().seconds, 1.5);
  EXPECT_FLOAT_EQ(backend().calls().back().pitch, 1.5f);
  // A quarter second at pitch 1.5 moves the sound 0.375 s, from 1.5 to 1.875, still short of the
  // two-second end.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s->time(), 1.875f);
}

TEST_F(SourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
  LogCapture log;
  AudioSource* s = MakeSource("tap");
  s->set_enabled(false);
  s->Play();
  s->PlayOneShot(AudioClips::Get("tap"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(backend().Count(Op::Play), 0u);
  // Play and PlayOneShot warn once each, and neither reaches the back end.
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(SourceTest, WithoutAnInstalledServiceARecordingOneIsMadeOnFirstUse) {
  engine().RemoveService<AudioService>();
  AudioSource* s = MakeSource("tap");
  s->Play();
  AudioService* service = engine().FindService<AudioService>();
  ASSERT_NE(service, nullptr);
  ASSERT_NE(service->nullBackend(), nullptr);
  // The play is counted on the new service's own back end, since the fixture's belonged to the
  // service just removed.
  EXPECT_EQ(service->nullBackend()->Count(Op::Play), 1u);
  Step(4, kDt);
  EXPECT_FALSE(s->isPlaying()) << "the default service advances sources too";
}

}  // namespace
