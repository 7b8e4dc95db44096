#pragma once
// Skeletal characters: the poses of the announcement and tutorial character,
// the customers' emotions with their voices, and the delivery character's
// animation chains. All of them replace or queue animations on track 0.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

// The nine poses of a character, as animation names of its skeleton.
struct AnimationRefAssetSO {
  std::string show;
  std::string shrug;
  std::string foldedHands;
  std::string thumbsUp;
  std::string shockOne;
  std::string shockTwo;
  std::string idleOne;
  std::string idleTwo;
  std::string sad;
};

// Plays the poses of _refAsset, looping, on the UI skeleton of its object.
class SkelEvents : public engine::Behaviour {
  TRV_COMPONENT(SkelEvents, "SkelEvents")
 public:
  std::shared_ptr<const AnimationRefAssetSO> _refAsset;
  engine::Ref<engine::SkeletonGraphic> _graphic;

  void Awake() override;
  void SetShow();
  void SetShrug();
  void SetFoldedHands();
  void SetThumbsUp();
  void SetShockOne();
  void SetShockTwo();
  void SetIdleOne();
  void SetIdleTwo();
  void SetSad();

 private:
  void Play(const std::string AnimationRefAssetSO::*pose);
};

// The character announcement popup's hand-over to the thumbs-up pose.
class NewZuzePopupEvents : public engine::Behaviour {
  TRV_COMPONENT(NewZuzePopupEvents, "NewZuzePopupEvents")
 public:
  engine::Ref<SkelEvents> _events;

  void SwitchAnimation();
};

// Names spelled as the game spells them.
enum class NpcEmotion {
  walkHappy = 0,
  walkNuetral = 1,
  walkDissapointed = 2,
  walkAngry = 3,
  emotesHappy = 4,
  emotosNuetral = 5,
  emotesDissapointed = 6,
  emotesAngry = 7,
  emotesFurious = 8,
  idle = 9,
  idleDissapointed = 10,
  idleAngry = 11,
};

struct NpcSkelData {
  engine::AudioClipPtr clip;
  std::string animationReferenceAsset;
  NpcEmotion emotionState = NpcEmotion::walkHappy;
};

struct NPCSkelRefAsset {
  std::vector<NpcSkelData> npcSkelData;
};

// A customer's emotions: the emotion's looping animation on track 0, and its
// voice once while sound effects are on.
class NPCSkelEvents : public engine::Behaviour {
  TRV_COMPONENT(NPCSkelEvents, "NPCSkelEvents")
 public:
  std::shared_ptr<const NPCSkelRefAsset> _refAsset;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::SkeletonAnimation> _graphic;
  engine::Ref<engine::SkeletonGraphic> _uiGraphic;
  bool _isUI = false;

  void Awake() override;
  // Replaces what plays; an emotion without an entry is skipped.
  void TriggerAndSetEmotion(NpcEmotion emotion);
  // Queues after what plays, with no delay.
  void TriggerAndAddEmotion(NpcEmotion emotion);

 private:
  const NpcSkelData* Find(NpcEmotion emotion) const;
  engine::AnimationState* State();
  void PlayVoice(const NpcSkelData& data);
};

namespace Corvane::Games::ZQ {

// The home-delivery character: idle and watch-checking alternate while it
// waits, then it walks, keeps its bag, celebrates or storms off.
class HomeDeliveryCharacterController : public engine::Behaviour {
  TRV_COMPONENT(HomeDeliveryCharacterController, "Corvane.Games.ZQ.HomeDeliveryCharacterController")
 public:
  static constexpr const char* Walk = "Walk";
  static constexpr const char* BagKeeping = "BagKeeping";
  static constexpr const char* Idle = "Idle";
  static constexpr const char* LookingWatch = "LookingWatch";
  static constexpr const char* FoodCollection = "FoodCollection";
  static constexpr const char* FoodCollectionAngry = "FoodCollection_Angry";
  static constexpr const char* Angry = "Angry";
  static constexpr const char* WalkAngry = "WalkAngry_WithBag";
  static constexpr const char* Happy = "Happy";

  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

  void SetIdle();
  void SetWatch();
  void WatchTimeIdle();
  void SetIdleNoTransition();
  void SetIdleForced();
  void SetWin();
  void EntryWalk();
  void BagKeep();
  void WinAnimation();
  void LoseAnimation();

 private:
  engine::AnimationState* State();
  void OnIdleComplete(engine::TrackEntry*) { SetWatch(); }
  void OnWatchComplete(engine::TrackEntry*) { SetIdle(); }
};

}  // namespace Corvane::Games::ZQ

// A customer's voice lines, played from animation events.
class PlayNPCSound : public engine::Behaviour {
  TRV_COMPONENT(PlayNPCSound, "PlayNPCSound")
 public:
  // SoundManager.CustomerSound[SoundIndex], once, while sound effects are on.
  void PlaySound(int SoundIndex);
  void StopAnyVoice();
};
