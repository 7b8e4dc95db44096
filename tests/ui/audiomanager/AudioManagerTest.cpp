// The merge module's audio manager: ids, the template copies it plays, mute
// flags per audio type, pause/resume/stop/destroy by id and in bulk, the
// players' playing-time countdown on the frame clock, the audio signals, and
// the screen host's sound switches reaching it through the merge event's
// serving object.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Contract.h"
#include "contracts/events/MergeEvent.h"
#include "core/signals/SignalManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "events/merge/game/MergeEventService.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/audiomanager/AudioManager.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using Vessik::Engine::Sounds::AudioManager;
using Vessik::Engine::Sounds::AudioPlayer;
using Vessik::Engine::Sounds::AudioState;
using Vessik::Engine::Sounds::Modals::SoundInfo;
namespace Signals = Vessik::Engine::Sounds::Signals;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Audio types in the byte form that Play takes. The host link test below relies on them matching
// MergeSoundType's OneShot and BG, since it sets a flag through one and reads it through the
// other.
constexpr uint8_t kOneShot = 0;
constexpr uint8_t kBG = 1;
constexpr float kFrame = 0.25f;  // exact in binary, so deadlines fall on frames

// Builds one manager with a silent template and two records to play, and fails a test whose
// callbacks logged an error or exception, even when its own checks pass.
class AudioManagerTest : public testing_support::EngineTest {
 protected:
  // The log capture starts before the engine is filled, so trouble while the manager wakes counts
  // as well. The manager is made after the template is loaded, because MakeManager takes its
  // player from it.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    log_ = std::make_unique<engine::LogCapture>();
    backend_ = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), backend_);
    // The run's merge event object, as the program installs it.
    engine().SetService<contracts::MergeEvent>(std::make_shared<events::merge::MergeEventService>());

    // The template, as the module ships it: a prefab that never wakes itself.
    engine::RegisterPrefab("MergeAudioPlayer", [] {
      GameObject* go = GameObject::Create("MergeAudioPlayer");
      auto* source = go->AddComponent<AudioSource>();
      // Switched off so that a copy sounds because the manager started it, not because it woke up.
      source->set_playOnAwake(false);
      go->AddComponent<AudioPlayer>()->audioSource = source;
      return go;
    });
    templateObject_ = engine::LoadPrefab("MergeAudioPlayer");
    templateSource_ = templateObject_->GetComponent<AudioSource>();

    manager_ = MakeManager();
    // The two records differ in what the countdown cares about: the music has no lifetime and
    // loops, the tap lives 2 seconds, which is 8 frames of kFrame.
    music_ = Info("Music/Theme", /*loop=*/true, /*destroyAfter=*/0);
    tap_ = Info("SFX/Tap", false, 2.0f);
  }
  void TearDown() override {
    // The engine swallows what a callback throws; nothing here may throw or fail.
    for (auto type : {engine::LogType::Exception, engine::LogType::Error})
      EXPECT_EQ(log_->Count(type), 0u) << (log_->messages().empty() ? "" : log_->messages().back().text);
    // The capture ends before the engine is taken down, so what is logged during the teardown
    // itself is not counted. The statics are reset after the engine, when no player or manager is
    // left to use them.
    log_.reset();
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  // Runs at both ends of a test, so it neither inherits flags, signal subscribers or saved
  // settings from an earlier test nor leaves its own behind.
  static void ResetStatics() {
    AudioManager::ResetForTests();
    Hub::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
  }

  // The scope closes as the function returns, after the prefab field has been set, so the caller
  // receives a manager that is already awake. The singleton test calls this again to get a second
  // manager into the scene.
  AudioManager* MakeManager() {
    engine::ConstructionScope scope;  // fields set before it wakes, as a scene builder does
    auto* m = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    m->audioPlayerPrefab = templateObject_->GetComponent<AudioPlayer>();
    return m;
  }
  // The clip is 10 seconds long, well beyond the tap's lifetime, so a player that vanishes early
  // did so by the countdown and not because its clip ran out. The record is shared: a test changes
  // it before Play to change what is played.
  static std::shared_ptr<SoundInfo> Info(const std::string& clip, bool loop, float destroyAfter) {
    auto info = std::make_shared<SoundInfo>();
    info->id = clip;
    info->clip = std::make_shared<engine::AudioClip>(clip, 10.0f);
    info->shouldContinuePlay = loop;
    info->destroyAfterSec = destroyAfter;
    return info;
  }
  // Gives null for an id that is not on the list, so a test can assert on it before going further.
  AudioSource* SourceOf(int64_t id) {
    AudioPlayer* p = manager_->GetPlayerById(id);
    return p ? p->audioSource.get() : nullptr;
  }
  // Goes straight through the source, so the id must belong to a listed player.
  bool Muted(int64_t id) { return SourceOf(id)->mute(); }
  // Refreshes first, because a player destroyed from outside stays on the manager's list until
  // something sweeps it; the count is of living players.
  size_t Listed() {
    manager_->RefreshList();
    return manager_->audiosCreated.size();
  }

  std::shared_ptr<engine::NullAudioBackend> backend_;
  // The raw pointers here and below belong to the engine, which TearDown releases; the fixture
  // just looks through them.
  GameObject* templateObject_ = nullptr;
  AudioSource* templateSource_ = nullptr;
  AudioManager* manager_ = nullptr;
  std::shared_ptr<SoundInfo> music_, tap_;
  std::unique_ptr<engine::LogCapture> log_;
};

// --- ids ---------------------------------------------------------------------------

TEST_F(AudioManagerTest, IdsCountUpFromOneAndAreNeverReused) {
  EXPECT_EQ(manager_->Play(tap_, kOneShot), 1);
  EXPECT_EQ(manager_->Play(music_, kBG), 2);
  manager_->DestroySound(1);
  manager_->DestroySound(2);
  // DestroySound drops the player from the list, while its object goes with the step. After this
  // nothing of the first two sounds remains, so the 3 below has to come from the counter and not
  // from the length of the list.
  Step(1, kFrame);
  ASSERT_EQ(Listed(), 0u);
  // Every earlier player is gone, still the next id follows the last one given.
  EXPECT_EQ(manager_->Play(tap_, kOneShot), 3);
  EXPECT_EQ(manager_->GetPlayerById(1), nullptr);
}

// A null record must fail before an id is used up: the counter still stands at 0, the backend was
// not asked to play, and the next real sound gets 1.
TEST_F(AudioManagerTest, PlayWithoutRecordGivesMinusOneAndKeepsTheCounter) {
  EXPECT_EQ(manager_->Play(nullptr, kOneShot), AudioManager::kNoSound);
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(manager_->id, 0);
  EXPECT_EQ(backend_->Count(engine::NullAudioBackend::Op::Play), 0u);
  EXPECT_EQ(manager_->Play(tap_, kOneShot), 1);
}

// --- players -------------------------------------------------------------------------

TEST_F(AudioManagerTest, PlayCopiesTheTemplateAndSetsItUpFromTheRecord) {
  // The group, volume and pitch are set to values a fresh source would not show, and they are set
  // before Play, which reads the record while setting the copy up.
  auto group = std::make_shared<engine::AudioMixerGroup>("Merge", nullptr, nullptr);
  music_->mixerGroup = group;
  music_->volume = 0.5f;
  music_->pitch = 1.5f;
  const int64_t id = manager_->Play(music_, kBG);

  AudioPlayer* player = manager_->GetPlayerById(id);
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->gameObject(), templateObject_);
  EXPECT_TRUE(player->gameObject()->activeInHierarchy());
  EXPECT_EQ(player->State(), AudioState::Playing);
  EXPECT_EQ(player->AudioType(), kBG);
  EXPECT_EQ(player->info, music_);  // shared, not copied
  EXPECT_EQ(player->audioManager.get(), manager_);

  AudioSource* source = player->audioSource.get();
  ASSERT_NE(source, nullptr);
  EXPECT_NE(source, templateSource_);
  EXPECT_EQ(source->clip(), music_->clip);
  EXPECT_EQ(source->outputAudioMixerGroup(), group);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  // The template has to stay silent and without a clip. Later players are copied from it, so
  // anything written into it would turn up in sounds that never asked for it.
  EXPECT_FALSE(templateSource_->isPlaying());
  EXPECT_EQ(templateSource_->clip(), nullptr);
}

// The loop covers two templates: a scene object that is switched off, then none at all. In both
// cases the player must end up active, since a source on an inactive object makes no sound.
TEST_F(AudioManagerTest, ASwitchedOffOrMissingTemplateStillGivesAPlayerThatSounds) {
  GameObject* sceneTemplate = GameObject::Create("SceneTemplate");
  sceneTemplate->SetActive(false);
  sceneTemplate->AddComponent<AudioPlayer>()->audioSource = sceneTemplate->AddComponent<AudioSource>();
  for (AudioPlayer* source : {sceneTemplate->GetComponent<AudioPlayer>(), static_cast<AudioPlayer*>(nullptr)}) {
    manager_->audioPlayerPrefab = source;
    const int64_t id = manager_->Play(tap_, kOneShot);
    ASSERT_NE(SourceOf(id), nullptr);
    EXPECT_TRUE(SourceOf(id)->isActiveAndEnabled());
    EXPECT_TRUE(SourceOf(id)->isPlaying());
    EXPECT_EQ(SourceOf(id)->clip(), tap_->clip);
  }
  // The copy was switched on, not the template it came from.
  EXPECT_FALSE(sceneTemplate->activeSelf());
}

// --- mute per audio type ---------------------------------------------------------------

TEST_F(AudioManagerTest, MuteFlagsApplyPerAudioTypeAndToLaterSounds) {
  // A type without a flag reads as not muted, so nothing has to be set up before the first sound
  // of a new type.
  EXPECT_FALSE(manager_->IsAudioMuteForAudioType(kBG));  // never set
  EXPECT_FALSE(manager_->IsAudioMuteForAudioType(7));
  const int64_t bg = manager_->Play(music_, kBG);
  const int64_t fx = manager_->Play(tap_, kOneShot);

  manager_->SetAudioMuteOption(kBG, true);
  EXPECT_TRUE(manager_->IsAudioMuteForAudioType(kBG));
  EXPECT_TRUE(Muted(bg));
  EXPECT_FALSE(Muted(fx));
  EXPECT_TRUE(SourceOf(bg)->isPlaying());  // muted, not stopped
  EXPECT_EQ(manager_->GetPlayerById(bg)->State(), AudioState::Playing);

  // A player takes over the flag of its type when it is created, so sounds started after the
  // switch are muted without another call.
  const int64_t laterBg = manager_->Play(music_, kBG);
  const int64_t laterFx = manager_->Play(tap_, kOneShot);
  EXPECT_TRUE(Muted(laterBg));
  EXPECT_FALSE(Muted(laterFx));

  manager_->SetAudioMuteOption(kBG, false);
  EXPECT_FALSE(manager_->IsAudioMuteForAudioType(kBG));
  EXPECT_FALSE(Muted(bg));
  // This one was muted from birth. The switch must free it just like the one that was already
  // playing when the flag was set.
  EXPECT_FALSE(Muted(laterBg));
  EXPECT_FALSE(Muted(manager_->Play(music_, kBG)));
}

TEST_F(AudioManagerTest, MuteChangeSkipsPlayersDestroyedElsewhere) {
  const int64_t gone = manager_->Play(music_, kBG);
  const int64_t kept = manager_->Play(music_, kBG);
  // Destroyed without telling the manager, so the list still holds an entry for it when the mute
  // change walks over the players.
  engine::Destroy(manager_->GetPlayerById(gone)->gameObject());
  Step(1, kFrame);
  manager_->SetAudioMuteOption(kBG, true);  // must not touch the dead one
  EXPECT_TRUE(Muted(kept));
  EXPECT_EQ(Listed(), 1u);
}

// --- by id ------------------------------------------------------------------------------

TEST_F(AudioManagerTest, PauseResumeAndStopByIdFollowTheStateRules) {
  const int64_t id = manager_->Play(music_, kBG);
  AudioPlayer* player = manager_->GetPlayerById(id);
  // Four frames make 1 second, so the position is past the start and a restart would show up as a
  // jump back to 0.
  Step(4, kFrame);
  const float heard = SourceOf(id)->time();
  ASSERT_GT(heard, 0.0f);

  // Resume of a playing sound changes nothing: it does not start over.
  manager_->ResumeSound(id);
  EXPECT_EQ(player->State(), AudioState::Playing);
  EXPECT_FLOAT_EQ(SourceOf(id)->time(), heard);

  manager_->PauseSound(id);
  EXPECT_EQ(player->State(), AudioState::Paused);
  EXPECT_FALSE(SourceOf(id)->isPlaying());
  // A paused sound stands still while the frames run on, so the position after the resume below
  // must equal the one heard before the pause.
  Step(4, kFrame);
  manager_->ResumeSound(id);  // from Paused: picks up where it was
  EXPECT_EQ(player->State(), AudioState::Playing);
  EXPECT_TRUE(SourceOf(id)->isPlaying());
  EXPECT_FLOAT_EQ(SourceOf(id)->time(), heard);

  manager_->StopSound(id);
  EXPECT_EQ(player->State(), AudioState::Stopped);
  EXPECT_FALSE(SourceOf(id)->isPlaying());
  EXPECT_EQ(manager_->GetPlayerById(id), player);  // stopping keeps it listed
  manager_->ResumeSound(id);                       // from Stopped: from the beginning
  EXPECT_EQ(player->State(), AudioState::Playing);
  EXPECT_TRUE(SourceOf(id)->isPlaying());
  // The state before the resume decides where it picks up: 1 second after a pause, 0 after a stop,
  // and no change at all while playing.
  EXPECT_FLOAT_EQ(SourceOf(id)->time(), 0.0f);
}

// Uses a watching reference to tell two moments apart: the player leaves the list inside
// DestroySound, but its object lives until the step that follows.
TEST_F(AudioManagerTest, DestroyAfterStopRemovesOnceAndUnknownIdsAreIgnored) {
  const int64_t id = manager_->Play(music_, kBG);
  const int64_t other = manager_->Play(tap_, kOneShot);
  GameObject* object = manager_->GetPlayerById(id)->gameObject();
  engine::Ref<GameObject> watch(object);

  // Three kinds of unknown id: 0 lies before the first one given, -1 is what a failed Play
  // returns, so callers may pass it on unchecked, and 99 was not given out here. None of the four
  // calls may touch the two real players.
  for (int64_t unknown : {int64_t{0}, int64_t{-1}, int64_t{99}}) {
    manager_->PauseSound(unknown);
    manager_->ResumeSound(unknown);
    manager_->StopSound(unknown);
    manager_->DestroySound(unknown);
  }
  EXPECT_EQ(Listed(), 2u);

  manager_->StopSound(id);
  manager_->DestroySound(id);
  EXPECT_EQ(manager_->GetPlayerById(id), nullptr);  // off the list at once
  EXPECT_EQ(Listed(), 1u);
  Step(1, kFrame);
  EXPECT_FALSE(watch);  // and its object gone by the end of the frame
  // The second call finds an id that is no longer listed and does nothing; above all it must not
  // take the other player with it.
  manager_->DestroySound(id);
  EXPECT_EQ(Listed(), 1u);
  EXPECT_NE(manager_->GetPlayerById(other), nullptr);
}

TEST_F(AudioManagerTest, BulkOperationsReachEveryListedPlayer) {
  const int64_t a = manager_->Play(music_, kBG);
  const int64_t b = manager_->Play(tap_, kOneShot);
  const int64_t dead = manager_->Play(tap_, kOneShot);
  // Leaves a dead entry in the list on purpose, so that the first bulk call has to get past it and
  // still reach the living players.
  engine::Destroy(manager_->GetPlayerById(dead)->gameObject());
  Step(1, kFrame);

  manager_->PauseAll();
  EXPECT_EQ(manager_->GetPlayerById(a)->State(), AudioState::Paused);
  EXPECT_EQ(manager_->GetPlayerById(b)->State(), AudioState::Paused);
  EXPECT_EQ(Listed(), 2u);  // the dead one was dropped
  manager_->ResumeAll();
  EXPECT_TRUE(SourceOf(a)->isPlaying());
  EXPECT_EQ(manager_->GetPlayerById(b)->State(), AudioState::Playing);
  manager_->StopAll();
  EXPECT_FALSE(SourceOf(a)->isPlaying());
  EXPECT_EQ(manager_->GetPlayerById(b)->State(), AudioState::Stopped);
  manager_->ResumeAll();
  // ResumeAll follows the same state rules as the call by id. After PauseAll it carries on, and
  // after StopAll it starts from 0.
  EXPECT_FLOAT_EQ(SourceOf(a)->time(), 0.0f);
  EXPECT_TRUE(SourceOf(a)->isPlaying());
}

// --- countdown on the frame clock ----------------------------------------------------------

TEST_F(AudioManagerTest, DefaultSoundEndsAfterTwoSecondsOfPlayingEvenWhenLooping) {
  // Looping keeps the clip going but does not lengthen the player's life: the lifetime in the
  // record decides.
  tap_->shouldContinuePlay = true;
  const int64_t id = manager_->Play(tap_, kOneShot);
  engine::Ref<GameObject> object(manager_->GetPlayerById(id)->gameObject());

  Step(7, kFrame);  // 1.75 s
  ASSERT_NE(manager_->GetPlayerById(id), nullptr);
  // Seven frames of 0.25 seconds are taken off the lifetime of 2, which leaves 0.25. The eighth
  // frame brings it to 0 and the player removes itself, from the scene and from the list.
  EXPECT_FLOAT_EQ(manager_->GetPlayerById(id)->timeRemain, 0.25f);
  Step(1, kFrame);  // 2.0 s
  EXPECT_FALSE(object);
  EXPECT_EQ(manager_->GetPlayerById(id), nullptr);
}

// The player runs for 2 + 2 + 2 + 1 = 7 frames, or 1.75 seconds, spread around three idle
// stretches. An idle stretch is 20 frames, or 5 seconds, more than the whole lifetime, so counting
// during any of them would end the player before the check.
TEST_F(AudioManagerTest, PausedStoppedAndFrozenTimeDoNotCount) {
  const int64_t id = manager_->Play(tap_, kOneShot);
  engine::Ref<GameObject> object(manager_->GetPlayerById(id)->gameObject());
  Step(2, kFrame);  // 0.5 s played

  manager_->PauseSound(id);
  Step(20, kFrame);
  manager_->ResumeSound(id);
  Step(2, kFrame);  // 1.0 s played

  manager_->StopSound(id);
  Step(20, kFrame);
  // The clip starts over after a stop, but the countdown does not: it goes on from the 1.0 second
  // already played.
  manager_->ResumeSound(id);
  Step(2, kFrame);  // 1.5 s played

  engine::Time::set_timeScale(0);  // the game frozen: scaled time stands still
  Step(20, kFrame);
  engine::Time::set_timeScale(1);
  Step(1, kFrame);  // 1.75 s played
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(manager_->GetPlayerById(id)->timeRemain, 0.25f);
  Step(1, kFrame);
  EXPECT_FALSE(object);
}

// Zero and a negative lifetime both mean no countdown, rather than a player that ends on its first
// frame.
TEST_F(AudioManagerTest, NoPositiveLifetimeLivesUntilDestroyed) {
  for (float life : {0.0f, -1.0f}) {
    tap_->destroyAfterSec = life;
    const int64_t id = manager_->Play(tap_, kOneShot);
    Step(80, kFrame);  // 20 s, long after the 10 s clip ended
    ASSERT_NE(manager_->GetPlayerById(id), nullptr) << life;
    // The tap does not loop, so its clip is long over by now. The state follows the calls made on
    // the player and not the source, which is why it still reads Playing.
    EXPECT_EQ(manager_->GetPlayerById(id)->State(), AudioState::Playing);
    manager_->DestroySound(id);
  }
}

// --- signals ------------------------------------------------------------------------------

TEST_F(AudioManagerTest, SignalsAddressOnePlayerOrAll) {
  const int64_t a = manager_->Play(music_, kBG);
  const int64_t b = manager_->Play(tap_, kOneShot);
  // The players listen on this hub themselves, so the signals reach them without a call on the
  // manager.
  auto& hub = Hub::Me();

  hub.Fire(Signals::MuteAudiosSignal(a));
  EXPECT_TRUE(Muted(a));
  EXPECT_FALSE(Muted(b));
  hub.Fire(Signals::MuteAudiosSignal(Signals::AudioSignal::kAll));
  EXPECT_TRUE(Muted(b));
  hub.Fire(Signals::UnmuteAudiosSignal(b));
  // The unmute was addressed to b, so a keeps the mute that it got twice, once by its own id and
  // once with the signal to all.
  EXPECT_TRUE(Muted(a));
  EXPECT_FALSE(Muted(b));

  // The plain -1 reaches both players, just as kAll does for the mute signal above.
  hub.Fire(Signals::PauseAudiosSignal(-1));
  EXPECT_EQ(manager_->GetPlayerById(a)->State(), AudioState::Paused);
  EXPECT_EQ(manager_->GetPlayerById(b)->State(), AudioState::Paused);
  hub.Fire(Signals::ResumeAudiosSignal(a));
  EXPECT_EQ(manager_->GetPlayerById(a)->State(), AudioState::Playing);
  EXPECT_EQ(manager_->GetPlayerById(b)->State(), AudioState::Paused);
}

// A player subscribes when it wakes and has to leave the hub when it is destroyed; otherwise a
// later signal would call into an object that is gone. With one player living, a count of 1 also
// shows that it subscribed once per signal.
TEST_F(AudioManagerTest, PlayersStopListeningWhenDestroyed) {
  auto& hub = Hub::Me();
  const int64_t id = manager_->Play(tap_, kOneShot);
  EXPECT_EQ(hub.SubscriberCount<Signals::MuteAudiosSignal>(), 1u);  // the template never woke
  EXPECT_EQ(hub.SubscriberCount<Signals::ResumeAudiosSignal>(), 1u);
  manager_->DestroySound(id);
  Step(1, kFrame);
  EXPECT_EQ(hub.SubscriberCount<Signals::MuteAudiosSignal>(), 0u);
  EXPECT_EQ(hub.SubscriberCount<Signals::PauseAudiosSignal>(), 0u);
  hub.Fire(Signals::PauseAudiosSignal(-1));  // nobody left to hear it
}

// --- the scene singleton and the host's link -----------------------------------------------------

TEST_F(AudioManagerTest, OneManagerPerSceneAndMeIsNullWithout) {
  EXPECT_EQ(AudioManager::Me(), manager_);
  // The second manager gives way to the first: after one step Me still returns the first, and the
  // watching reference shows that the newcomer has been destroyed.
  engine::Ref<AudioManager> second(MakeManager());
  Step(1, kFrame);
  EXPECT_EQ(AudioManager::Me(), manager_);
  EXPECT_FALSE(second);
  // The removed copy leaves the host's switches reaching the first one.
  contracts::Get<contracts::MergeEvent>().SetMuteValue(contracts::MergeSoundType::BG, true);
  // The copy's removal must not undo the link of the manager that stays, or the host's switches
  // would go nowhere from then on.
  EXPECT_TRUE(manager_->IsAudioMuteForAudioType(kBG));

  engine::Destroy(manager_->gameObject());
  Step(1, kFrame);
  // Me turns null once the scene's manager is gone, so code that calls it must expect that.
  EXPECT_EQ(AudioManager::Me(), nullptr);
  // With no manager left a switch changes nothing and fails nothing.
  contracts::Get<contracts::MergeEvent>().SetMuteValue(contracts::MergeSoundType::OneShot, true);
}

TEST_F(AudioManagerTest, HostLinkSetsTheMuteFlagsWhileTheManagerLives) {
  // Taken once and used throughout: the host talks to the merge event's object, which passes the
  // switch on to whatever manager is alive.
  contracts::MergeEvent* link = &contracts::Get<contracts::MergeEvent>();
  const int64_t bg = manager_->Play(music_, kBG);
  const int64_t fx = manager_->Play(tap_, kOneShot);

  link->SetMuteValue(contracts::MergeSoundType::BG, true);
  EXPECT_TRUE(Muted(bg));
  EXPECT_FALSE(Muted(fx));
  link->SetMuteValue(contracts::MergeSoundType::OneShot, true);
  EXPECT_TRUE(Muted(fx));
  link->SetMuteValue(contracts::MergeSoundType::BG, false);
  EXPECT_FALSE(Muted(bg));
  link->SetMuteValue(static_cast<contracts::MergeSoundType>(300), true);  // no audio type of the module
  // Cut down to a byte, 300 would become 44 and set the flag of an unrelated type. The link has to
  // drop a value that does not fit instead of wrapping it.
  EXPECT_FALSE(manager_->IsAudioMuteForAudioType(300 % 256));
}

// Follows the whole way from the saved sound settings through the host's SoundCheck to the
// players. The settings say on while the flags say muted, hence the negations in the checks.
TEST_F(AudioManagerTest, HostSoundCheckMutesTheModulesMusicAndEffects) {
  MenuSystem* host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  const int64_t bg = manager_->Play(music_, kBG);
  const int64_t fx = manager_->Play(tap_, kOneShot);
  struct Case {
    bool music, effects;
  };
  // The cases run on the same two players without a reset, and the order matters: music goes off,
  // on, off, on, and effects go on, off, off, on. Both are therefore seen switching in either
  // direction, not just from a fresh start.
  for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << " effects " << c.effects);
    Global::set_isBGMusicOn(c.music);
    Global::set_isSfxOn(c.effects);
    host->SoundCheck();
    EXPECT_EQ(Muted(bg), !c.music);
    EXPECT_EQ(Muted(fx), !c.effects);
    EXPECT_EQ(manager_->IsAudioMuteForAudioType(kBG), !c.music);
    EXPECT_EQ(manager_->IsAudioMuteForAudioType(kOneShot), !c.effects);
  }
}

}  // namespace
