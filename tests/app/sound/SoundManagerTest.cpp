/*
 * Exercises SoundManager from finding the single live instance to playing, muting and removing
 * effects, and ends with the contracts::Sound service through which other features reach it by
 * sound name. Effects take different routes: many get a source of their own in the static
 * sfxSourceList, some get one that is kept out of the list, and others share a fixed source of the
 * manager. The tests tell these routes apart with ExtraSources, Newest and the list. Removal
 * depends on frames passing, so a test steps the engine before it checks that a source is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace soundtest {
namespace {

using engine::AudioSource;

// Rounds up so that the frames cover at least the given time. With a frame of 1/64 s, 5 seconds
// gives 320; callers add or take off a few frames to land clearly on one side of the end.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

// --- Finding the manager -------------------------------------------------------------

TEST_F(SoundTest, InstanceIsTheRegisteredManagerAndASecondOneRemovesItself) {
  EXPECT_EQ(SoundManager::instance(), manager_);
  EXPECT_EQ(SoundManager::sound_ID, 1);
  manager_->PlaySFX(SoundState::SFX_COIN_PICK, false);
  ASSERT_EQ(SoundManager::sfxSourceList.size(), 1u);

  // The list is static and so shared by both managers. The coin played above is there to show that
  // the second one, on its way out, doesn't clear it.
  auto* second = engine::GameObject::Create("OtherSound")->AddComponent<SoundManager>();
  engine::Ref<engine::GameObject> secondObject(second->gameObject());
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SoundManager::instance(), manager_);
  EXPECT_EQ(SoundManager::sfxSourceList.size(), 1u);  // the first keeps its list

  // With the registered manager destroyed, instance() must give null, neither the old pointer nor
  // a newly made manager.
  engine::Destroy(manager_->gameObject());
  Step();
  EXPECT_EQ(SoundManager::instance(), nullptr);
}

TEST_F(SoundTest, InstanceFindsAManagerThatWasNotRegistered) {
  // Clearing the cached pointer forces a search. The second check reads _instance directly to show
  // that the manager found is stored again.
  SoundManager::_instance = nullptr;
  EXPECT_EQ(SoundManager::instance(), manager_);
  EXPECT_EQ(SoundManager::_instance.get(), manager_);
}

// --- Effect sources -------------------------------------------------------------------

TEST_F(SoundTest, OneShotLivesForItsClipLengthInScaledTime) {
  manager_->PlaySFX(SoundState::SFX_REWARD_CLAIM, false);
  ASSERT_EQ(ExtraSources(), 1);
  AudioSource* source = Newest();
  engine::Ref<AudioSource> ref(source);
  EXPECT_EQ(SoundManager::sfxSourceList.back().get(), source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_EQ(source->clip(), manager_->ClipAt(48));

  // Game time standing still holds the removal.
  engine::Time::set_timeScale(0);
  Step(FramesFor(LengthOf(48)) + 4, kFrame);
  EXPECT_TRUE(ref);
  engine::Time::set_timeScale(1);

  // The frozen frames counted for nothing, so the whole clip length still has to pass. Two frames
  // before its end the source is alive, and two frames after it is gone, which leaves a small
  // margin for rounding.
  Step(FramesFor(LengthOf(48)) - 2, kFrame);
  EXPECT_TRUE(ref);
  Step(4, kFrame);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());
  EXPECT_EQ(ExtraSources(), 0);
}

// The waffle, fish-and-chips, alpine, donut and Brazil kitchens book this
// sound when a shake is served; it used to have no clip and played nothing.
TEST_F(SoundTest, AServedShakeSoundsOnce) {
  manager_->PlaySFX(SoundState::SFX_MILKSHAKE_SERVED, false);
  ASSERT_EQ(ExtraSources(), 1);
  AudioSource* source = Newest();
  ASSERT_NE(source->clip(), nullptr);
  // The slot is read from the state's own table entry, so this check holds if the sound moves to
  // another slot.
  EXPECT_EQ(source->clip(), manager_->ClipAt(SoundStateInfoOf(SoundState::SFX_MILKSHAKE_SERVED).slot));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop());
}

TEST_F(SoundTest, SilentMembersAndMusicCreateNothingInPlaySFX) {
  // Music starts through PlayBGSound, so passing its state to PlaySFX must leave bgMusicSource
  // silent as well as add no source.
  for (SoundState s : {SoundState::BG_MUSIC_MAIN, SoundState::SFX_BBQ_BG, SoundState::SFX_PICK_FROM_WOOD,
                       SoundState::SFX_ChristmasBgLoop, SoundState::SFX_WRONG_DELIVERY})
    manager_->PlaySFX(s, false);
  EXPECT_EQ(ExtraSources(), 0);
  EXPECT_FALSE(manager_->bgMusicSource->isPlaying());
}

TEST_F(SoundTest, ButtonTapsUseTheSharedSourceAndKeepItsMuteState) {
  // The source is muted while the effects switch is on, so a tap that copied the switch to the
  // source would unmute it and fail the last check.
  manager_->sfxSource->set_mute(true);
  Global::set_isSfxOn(true);
  manager_->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  EXPECT_EQ(ExtraSources(), 0);
  EXPECT_TRUE(manager_->sfxSource->isPlaying());
  EXPECT_TRUE(manager_->sfxSource->mute());
}

TEST_F(SoundTest, AutoCookerEffectsFollowTheEffectsSwitch) {
  // Unlike the button's source, this one has its mute state set again from the switch with each
  // play: muted but running first, then audible.
  Global::set_isSfxOn(false);
  manager_->PlaySFX(SoundState::SFX_AUTOCOOKER_FOOD_PRESS, false);
  EXPECT_TRUE(manager_->autoCooker->mute());
  EXPECT_TRUE(manager_->autoCooker->isPlaying());
  Global::set_isSfxOn(true);
  manager_->PlaySFX(SoundState::SFX_AUTOCOOKER_FOOD_PRESS, false);
  EXPECT_FALSE(manager_->autoCooker->mute());
  EXPECT_EQ(ExtraSources(), 0);
}

TEST_F(SoundTest, EffectsStartMutedWhileEffectsAreOffAndStillGoAway) {
  // Muted effects are still created, listed and played, so their timers run and remove them as
  // usual. Skipping them instead would leave a loop silent if effects came back on partway
  // through.
  Global::set_isSfxOn(false);
  manager_->PlaySFX(SoundState::SFX_COIN_PICK, false);
  manager_->PlaySFX(SoundState::SFX_SIDE_BEVERAGE_FILLING, false);  // a five-second loop
  manager_->PlayCustomerVoice(manager_->ClipAt(5));
  ASSERT_EQ(SoundManager::sfxSourceList.size(), 3u);
  for (auto& s : SoundManager::sfxSourceList) {
    EXPECT_TRUE(s->mute());
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_FLOAT_EQ(SoundManager::sfxSourceList[2]->volume(), 0.4f);

  Global::set_isSfxOn(true);
  manager_->PlaySFX(SoundState::SFX_COIN_DROP, false);
  EXPECT_FALSE(SoundManager::sfxSourceList.back()->mute());

  // The five-second loop is expected to last longest here. FramesFor(5) + 2 is 322 frames, just
  // past its end, by which time the one-shots and the voice must be gone too.
  Step(FramesFor(5.0f) + 2, kFrame);
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());
}

TEST_F(SoundTest, MuteAllReachesListedAndPouringSourcesOnly) {
  // The pourer and the steamer both have sources outside the list, yet the mute call reaches only
  // the pourer.
  manager_->PlayIcecreamPouring(2);
  manager_->BobaSteamerSFX(true);
  // With nothing listed the pourers are still muted.
  manager_->MuteAllSFXFromList(true);
  EXPECT_TRUE(manager_->icecreamPouringAudioSourceList[2]->mute());
  EXPECT_FALSE(manager_->audiosourceForPretzelOven->mute());

  manager_->PlaySFX(SoundState::SFX_COIN_PICK, false);
  // The star has to be fetched through Newest, since the back of the list is still the coin.
  manager_->PlaySFX(SoundState::SFX_STAR_ACHIEVED_1, false);  // kept out of the list
  AudioSource* star = Newest();
  manager_->MuteAllSFXFromList(true);
  EXPECT_TRUE(SoundManager::sfxSourceList[0]->mute());
  EXPECT_FALSE(star->mute());
  EXPECT_FALSE(manager_->sfxSource->mute());

  manager_->MuteAllSFXFromList(false);
  EXPECT_FALSE(SoundManager::sfxSourceList[0]->mute());
  EXPECT_FALSE(manager_->icecreamPouringAudioSourceList[2]->mute());
}

TEST_F(SoundTest, RemoveAllClearsTheListButNotUnlistedEffects) {
  manager_->PlaySFX(SoundState::SFX_COIN_PICK, false);
  manager_->PlaySFX(SoundState::SFX_SAUCE_IN_PAN, false);
  manager_->PlaySFX(SoundState::SFX_STAR_ACHIEVED_2, false);
  engine::Ref<AudioSource> star(Newest());
  engine::Ref<AudioSource> coin(SoundManager::sfxSourceList[0].get());
  // Three effects were played but two are listed; the star is the one left out, which is why it
  // survives the clearing.
  ASSERT_EQ(SoundManager::sfxSourceList.size(), 2u);

  manager_->RemoveAllSFXFromList();
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());
  // The list is empty straight after the call, but the sources themselves are checked only after a
  // frame has passed.
  Step(1, kFrame);
  EXPECT_FALSE(coin);
  EXPECT_TRUE(star);
  EXPECT_TRUE(star->isPlaying());

  // The pending timers find their sources gone; the star goes on its own.
  engine::LogCapture log;
  // Runs past the star's clip length, slot 103, so its own timer can remove it. The log must stay
  // free of errors when a timer finishes for a source that was already removed.
  Step(FramesFor(LengthOf(103)) + 2, kFrame);
  EXPECT_FALSE(star);
  EXPECT_EQ(ExtraSources(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(SoundTest, RemoveAudioSouceRemovesTheNewestNextFrame) {
  manager_->PlaySFX(SoundState::SFX_COIN_PICK, false);
  manager_->PlaySFX(SoundState::SFX_COIN_DROP, false);
  engine::Ref<AudioSource> newest(SoundManager::sfxSourceList.back().get());
  // Takes the source at the back of the list, here the coin drop; the earlier coin pick must stay
  // listed after the two frames.
  manager_->RemoveAudioSouce();
  Step(2, kFrame);
  EXPECT_FALSE(newest);
  EXPECT_EQ(SoundManager::sfxSourceList.size(), 1u);
  manager_->RemoveAllSFXFromList();
  manager_->RemoveAudioSouce();  // an empty list is left alone
}

TEST_F(SoundTest, PouringSourcesAreMadeOnceAndStopOnRequest) {
  manager_->PlayIcecreamPouring(0);
  AudioSource* pourer = manager_->icecreamPouringAudioSourceList[0].get();
  ASSERT_NE(pourer, nullptr);
  EXPECT_TRUE(pourer->isPlaying());
  EXPECT_TRUE(pourer->loop());
  EXPECT_EQ(pourer->clip(), manager_->ClipAt(127));
  // A second play must reuse the source made by the first, so the pointer is compared. Making
  // another would leave the first one looping with nothing to stop it.
  manager_->PlayIcecreamPouring(0);
  EXPECT_EQ(manager_->icecreamPouringAudioSourceList[0].get(), pourer);
  manager_->StopIcecreamPouring(0);
  EXPECT_FALSE(pourer->isPlaying());
  manager_->PlayIcecreamPouring(4);  // outside the four pourers
  // Pourer 3 was never played and has no source, so stopping it must do nothing. The list stays
  // empty because pourers are kept in their own array.
  manager_->StopIcecreamPouring(3);
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());

  manager_->BobaSteamerSFX(false);  // nothing made yet
  EXPECT_FALSE(manager_->audiosourceForPretzelOven);
  // Only a start creates the steamer's source. The stop below keeps it, so it can still be asked
  // whether it is playing.
  manager_->BobaSteamerSFX(true);
  EXPECT_TRUE(manager_->audiosourceForPretzelOven->isPlaying());
  manager_->BobaSteamerSFX(false);
  EXPECT_FALSE(manager_->audiosourceForPretzelOven->isPlaying());
}

// --- Special members --------------------------------------------------------------------

TEST_F(SoundTest, SpecialMembersSetTheirStreetOrPurchaseVariants) {
  // The flag doubles the pitch for this purchase sound. It is turned off again to show that the
  // next source starts from the normal pitch of 1.
  manager_->purchasePitch = true;
  manager_->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  EXPECT_FLOAT_EQ(Newest()->pitch(), 2.0f);
  EXPECT_FLOAT_EQ(Newest()->volume(), 0.7f);
  manager_->purchasePitch = false;
  manager_->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  EXPECT_FLOAT_EQ(Newest()->pitch(), 1.0f);

  Global::cityID = 16;
  manager_->PlaySFX(SoundState::SFX_NEGATIVECOOKER_TACO, false);
  EXPECT_FLOAT_EQ(Newest()->pitch(), 1.9f);
  EXPECT_FLOAT_EQ(Newest()->volume(), 0.7f);

  // The same state picks its clip by street: slot 81 on street 4, slot 27 on street 5.
  Global::cityID = 4;
  manager_->PlaySFX(SoundState::SFX_MAIN_BEVERAGE_SELECT, false);
  EXPECT_EQ(Newest()->clip(), manager_->ClipAt(81));
  Global::cityID = 5;
  manager_->PlaySFX(SoundState::SFX_MAIN_BEVERAGE_SELECT, false);
  EXPECT_EQ(Newest()->clip(), manager_->ClipAt(27));

  // This sound plays a clip held in the manager's wrongDelivery field, on the shared source, so
  // the field is filled first.
  manager_->wrongDelivery = manager_->ClipAt(3);
  manager_->PlaySFX(SoundState::SFX_WRONG_DELIVERY, false);
  EXPECT_TRUE(manager_->sfxSource->isPlaying());
}

TEST_F(SoundTest, BrothPotHeatsOnTheGrillSourceOnlyWithEffectsOn) {
  // With effects off the call leaves the grill source untouched, shown by its clip still being
  // null, rather than starting it muted.
  Global::set_isSfxOn(false);
  manager_->PlaySFX(SoundState::SFX_BROTHPOT_HEATING, false);
  EXPECT_EQ(manager_->bbqGrillingSound->clip(), nullptr);
  Global::set_isSfxOn(true);
  manager_->PlaySFX(SoundState::SFX_BROTHPOT_HEATING, false);
  EXPECT_TRUE(manager_->bbqGrillingSound->isPlaying());
  EXPECT_TRUE(manager_->bbqGrillingSound->loop());
  EXPECT_EQ(manager_->bbqGrillingSound->clip(), manager_->ClipAt(136));
  // The pot borrows the barbecue's source, so the barbecue's stop call is also what ends the
  // heating loop.
  manager_->StopBBQBG();
  EXPECT_FALSE(manager_->bbqGrillingSound->isPlaying());
}

// --- What other features ask of the manager --------------------------------------------

TEST_F(SoundTest, OtherFeaturesReachTheLiveManagerBySoundNameAndHearNothingOnceItIsGone) {
  ASSERT_TRUE(contracts::Served<contracts::Sound>());
  contracts::Sound& sound = contracts::Get<contracts::Sound>();
  {
    engine::LogCapture log;
    // An unknown name must neither play nor throw; it leaves a warning that carries the name, so a
    // misspelt one can be found in the log.
    sound.PlaySFX("SFX_NO_SUCH_SOUND", false);
    sound.PlayBGSound("BG_NO_SUCH_MUSIC");
    EXPECT_EQ(ExtraSources(), 0);
    EXPECT_FALSE(manager_->sfxSource->isPlaying());
    EXPECT_FALSE(manager_->bgMusicSource->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no sound state named SFX_NO_SUCH_SOUND"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no sound state named BG_NO_SUCH_MUSIC"));
  }
  sound.PlayBGSound(contracts::Sound::BG_MUSIC_MAIN);
  EXPECT_TRUE(manager_->bgMusicSource->isPlaying());
  EXPECT_EQ(manager_->bgMusicSource->clip(), manager_->ClipAt(0));

  // The tap sounds on the shared source, and counts as playing until its clip is over.
  EXPECT_FALSE(sound.IsEffectPlaying());
  sound.PlayButtonTap();
  EXPECT_EQ(ExtraSources(), 0);
  EXPECT_TRUE(manager_->sfxSource->isPlaying());
  EXPECT_TRUE(sound.IsEffectPlaying());
  // Slot 12 is the tap's clip. Two frames past its length the effect counts as over, and the
  // second tap, sent by name this time, makes it count as playing again.
  Step(FramesFor(LengthOf(12)) + 2, kFrame);
  EXPECT_FALSE(sound.IsEffectPlaying());
  sound.PlaySFX(contracts::Sound::SFX_BUTTON_TAP, false);
  EXPECT_TRUE(sound.IsEffectPlaying());

  // Without a manager nothing sounds and no effect plays, so nobody waits for one.
  engine::Destroy(manager_->gameObject());
  Step();
  EXPECT_FALSE(contracts::Served<contracts::Sound>());
  // Get still returns a usable object when nothing is served, so callers can ask for a sound
  // without checking Served first.
  contracts::Get<contracts::Sound>().PlayButtonTap();
  EXPECT_FALSE(contracts::Get<contracts::Sound>().IsEffectPlaying());
}

}  // namespace
}  // namespace soundtest
