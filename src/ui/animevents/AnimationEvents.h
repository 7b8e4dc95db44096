#pragma once
// The receivers that the game's animations call at fixed frames: the ends of
// the cloud curtain, the loading screen, the HUD counter sounds, the level-up
// and level-result hand-overs, and the demo level of a brand-new player. The
// component sits on the animated object (events reach the behaviours of that
// object). Nothing in code calls these; RegisterAnimationEventsMethods makes
// them reachable by name.
//
// What belongs to features on top of this one goes through their contracts,
// whose defaults answer while a feature is absent.

#include "app/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class AnimationEvents : public engine::Behaviour {
  TRV_COMPONENT(AnimationEvents, "AnimationEvents")

 public:
  // The first street, where a brand-new player's demo level is played.
  static constexpr const char* kDemoLevelSceneName = "City1";
  // DisableAnimation stops the animation on its third pass.
  static constexpr int kDisableAnimationPasses = 3;

  // --- Scene settings ------------------------------------------------------
  // The splash scene's small sound player and the curtain's woosh.
  engine::Ref<SoundManagerForSplash> soundManagerForSplashObj;
  engine::AudioClipPtr cloudWoosh;
  // The loading screen's animation and tips panel.
  engine::Ref<engine::GameObject> loadingObject;
  engine::Ref<engine::GameObject> tipsObject;
  // Passes through DisableAnimation; belongs to this object.
  int count = 0;

  // --- Receivers -----------------------------------------------------------
  void DisableToolTipAnimator();
  void LevelResultAnimationEnd();
  void Disable30Gems();
  // Kept as an empty receiver: animations still call it.
  void ShowOnBoardingOfHand() {}
  void ShowPlayerLevelUp();
  void ShowMissionOrAchievementOnBoarding();
  void PlayHUDCoinAddSound();
  void PlayHUDGemAddSound();
  void PlayHUDXPAddSound();
  // End of the curtain's close animation.
  void StartStateTransition();
  // End of an open animation: the curtain goes and taps work again.
  void DisableCloudObject();
  void EnableLoading();
  void DisableLoading();
  void HideHourGlass();
  void QuestAnimationOver();
  void DisableBackDisabledFlag();
  void FewSecondsBeforeDisableCloud();
  // End of the splash curtain: the brand-new player's demo level on street 1.
  void LoadCityForDemoLevel();
  void PlayCloudSound();
  void DisableAnimation();
};

// Registers every receiver by name (MethodRegistry). Called once by the
// program's start-up and by tests.
void RegisterAnimationEventsMethods();
