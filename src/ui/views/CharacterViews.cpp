/*
 * Turns pose, emotion and delivery requests into animations on track 0 of a skeleton, where
 * setting replaces what plays and adding queues behind it. Poses and emotions are looked up in a
 * shared asset, and a request whose skeleton or entry is missing is dropped. The delivery
 * character chains its animations through completion callbacks, which makes idling and
 * watch-checking alternate without a timer. Voices are one-shot clips that depend on the global
 * sound-effects setting.
 */
#include "ui/views/CharacterViews.h"

#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "state/global/Global.h"

// --- SkelEvents -----------------------------------------------------------------------------------

void SkelEvents::Awake() {
  if (!_graphic) _graphic = GetComponent<engine::SkeletonGraphic>();
}

// The pointer to member selects which name of the asset to play, so the pose setters share one set
// of checks. A pose with an empty name leaves the current animation running.
void SkelEvents::Play(const std::string AnimationRefAssetSO::*pose) {
  engine::SkeletonGraphic* graphic = _graphic.get();
  if (!graphic || !_refAsset || ((*_refAsset).*pose).empty()) return;
  graphic->AnimationState().SetAnimation(0, (*_refAsset).*pose, true);
}

void SkelEvents::SetShow() { Play(&AnimationRefAssetSO::show); }
void SkelEvents::SetShrug() { Play(&AnimationRefAssetSO::shrug); }
void SkelEvents::SetFoldedHands() { Play(&AnimationRefAssetSO::foldedHands); }
void SkelEvents::SetThumbsUp() { Play(&AnimationRefAssetSO::thumbsUp); }
void SkelEvents::SetShockOne() { Play(&AnimationRefAssetSO::shockOne); }
void SkelEvents::SetShockTwo() { Play(&AnimationRefAssetSO::shockTwo); }
void SkelEvents::SetIdleOne() { Play(&AnimationRefAssetSO::idleOne); }
void SkelEvents::SetIdleTwo() { Play(&AnimationRefAssetSO::idleTwo); }
void SkelEvents::SetSad() { Play(&AnimationRefAssetSO::sad); }

void NewZuzePopupEvents::SwitchAnimation() {
  if (SkelEvents* events = _events.get()) events->SetThumbsUp();
}

// --- NPCSkelEvents --------------------------------------------------------------------------------

void NPCSkelEvents::Awake() {
  // The scene skeleton takes precedence, and the UI one is looked up only without it. _isUI
  // records the outcome and overrides any value set beforehand, because State() relies on it to
  // choose the reference.
  if (auto* scene = GetComponent<engine::SkeletonAnimation>()) {
    _graphic = scene;
    _isUI = false;
  } else {
    _uiGraphic = GetComponent<engine::SkeletonGraphic>();
    _isUI = true;
  }
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

// The first entry with the emotion wins, so a later duplicate is never reached. The result points
// into _refAsset and must not be kept beyond that asset.
const NpcSkelData* NPCSkelEvents::Find(NpcEmotion emotion) const {
  if (!_refAsset) return nullptr;
  for (const NpcSkelData& data : _refAsset->npcSkelData)
    if (data.emotionState == emotion) return &data;
  return nullptr;
}

// Null when the chosen skeleton is missing; both triggers then return before they play a voice.
engine::AnimationState* NPCSkelEvents::State() {
  engine::SkeletonAnimationBase* skeleton =
      _isUI ? static_cast<engine::SkeletonAnimationBase*>(_uiGraphic.get()) : _graphic.get();
  return skeleton ? &skeleton->AnimationState() : nullptr;
}

// The setting is read at each call, so switching sound effects off silences the next voice but
// does not stop one already playing.
void NPCSkelEvents::PlayVoice(const NpcSkelData& data) {
  engine::AudioSource* source = audioSource.get();
  if (!Global::isSfxOn() || !source || !data.clip) return;
  source->PlayOneShot(data.clip);
}

void NPCSkelEvents::TriggerAndSetEmotion(NpcEmotion emotion) {
  const NpcSkelData* data = Find(emotion);
  engine::AnimationState* state = State();
  if (!data || !state) return;
  state->SetAnimation(0, data->animationReferenceAsset, true);
  PlayVoice(*data);
}

// Only the animation waits in the queue; the voice plays at the moment of the call.
void NPCSkelEvents::TriggerAndAddEmotion(NpcEmotion emotion) {
  const NpcSkelData* data = Find(emotion);
  engine::AnimationState* state = State();
  if (!data || !state) return;
  state->AddAnimation(0, data->animationReferenceAsset, true, 0.0f);
  PlayVoice(*data);
}

// --- HomeDeliveryCharacterController -------------------------------------------------------------

namespace Corvane::Games::ZQ {

using Self = HomeDeliveryCharacterController;

engine::AnimationState* Self::State() {
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  return graphic ? &graphic->AnimationState() : nullptr;
}

// One half of the waiting cycle: Idle is queued for a single pass, its completion calls SetWatch,
// and the completion of that pass comes back here. The entries do not loop, so each one hands over
// once. The handler is attached to the new entry and not to the whole track, so other animations
// do not trigger it.
void Self::SetIdle() {
  if (engine::AnimationState* state = State())
    state->AddAnimation(0, Idle, false, 0.0f)
        ->Complete.Add(engine::Delegate<engine::TrackEntry*>::Bind(this, &Self::OnIdleComplete));
}

void Self::SetWatch() {
  if (engine::AnimationState* state = State())
    state->AddAnimation(0, LookingWatch, false, 0.0f)
        ->Complete.Add(engine::Delegate<engine::TrackEntry*>::Bind(this, &Self::OnWatchComplete));
}

// Enters the same cycle at the watch check, but replaces the current animation instead of waiting
// for it.
void Self::WatchTimeIdle() {
  if (engine::AnimationState* state = State())
    state->SetAnimation(0, LookingWatch, false)
        ->Complete.Add(engine::Delegate<engine::TrackEntry*>::Bind(this, &Self::OnWatchComplete));
}

// Loops Idle without a completion handler, so no watch check follows from it.
void Self::SetIdleNoTransition() {
  if (engine::AnimationState* state = State()) state->AddAnimation(0, Idle, true, 0.0f);
}

// Cuts to Idle at once for a single pass, again without a handler, so this entry does not restart
// the cycle.
void Self::SetIdleForced() {
  if (engine::AnimationState* state = State()) state->SetAnimation(0, Idle, false);
}

void Self::SetWin() {
  if (engine::AnimationState* state = State()) state->SetAnimation(0, Happy, false);
}

void Self::EntryWalk() {
  if (engine::AnimationState* state = State()) state->SetAnimation(0, Walk, true);
}

void Self::BagKeep() {
  if (engine::AnimationState* state = State()) state->SetAnimation(0, BagKeeping, false);
}

// The order matters: SetAnimation discards what is queued on the track, so the looping walk has to
// be added after it.
void Self::WinAnimation() {
  if (engine::AnimationState* state = State()) {
    state->SetAnimation(0, FoodCollection, false);
    state->AddAnimation(0, Walk, true, 0.0f);
  }
}

// Angry plays once, then the two queued entries follow in the order they were added. The middle
// one is a loop, yet it gives way to the entry queued behind it; the angry walk, being last, keeps
// looping.
void Self::LoseAnimation() {
  if (engine::AnimationState* state = State()) {
    state->SetAnimation(0, Angry, false);
    state->AddAnimation(0, FoodCollectionAngry, true, 0.0f);
    state->AddAnimation(0, WalkAngry, true, 0.0f);
  }
}

}  // namespace Corvane::Games::ZQ

// --- PlayNPCSound ---------------------------------------------------------------------------------

void PlayNPCSound::PlaySound(int SoundIndex) {
  SoundManager* sound = SoundManager::instance();
  auto* source = GetComponent<engine::AudioSource>();
  if (!Global::isSfxOn() || !sound || !source) return;
  // The index comes from outside, so both ends are checked: with four clips, 0 to 3 pass while -1
  // and 4 are ignored. The negative test also has to precede the cast to size_t below.
  if (SoundIndex < 0 || SoundIndex >= static_cast<int>(sound->CustomerSound.size())) return;
  if (const engine::AudioClipPtr& clip = sound->CustomerSound[static_cast<size_t>(SoundIndex)])
    source->PlayOneShot(clip);
}

// Does not consult the sound-effects setting, so a voice can still be stopped after effects are
// switched off.
void PlayNPCSound::StopAnyVoice() {
  auto* source = GetComponent<engine::AudioSource>();
  if (source && source->isPlaying()) source->Stop();
}
