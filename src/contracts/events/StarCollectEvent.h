#pragma once
// The star-collect event, the star haul (StarCollectEventSystem.Instance and
// its statics and saved milestone flags, its remote switches
// SwrveManager.isStarCollectEventOn and StarHaulFirebaseDataHandler, the star
// jar and StarEventAnim's flight). Missing: switched off, no timer, no
// milestone, no screen.

#include <initializer_list>

#include "engine/core/GameObject.h"

namespace contracts {

class StarCollectEvent {
 public:
  virtual ~StarCollectEvent() = default;

  // SwrveManager.isStarCollectEventOn.
  virtual bool isStarCollectEventOn() { return false; }
  // Started on entering the level map.
  virtual void StartStarCollectEvent() {}
  // StarHaulFirebaseDataHandler.enableFeature.
  virtual bool enableFeature() { return false; }
  virtual bool IsStarCollectEventTimerStarted() { return false; }
  // Milestone1RewardCollected .. Milestone3RewardCollected (milestone 1 to 3).
  virtual bool MilestoneRewardCollected(int milestone) { return false; }

  // The static gemForStarCollect: the next gem flight shows the event's gem.
  virtual bool gemForStarCollect() { return false; }
  virtual void set_gemForStarCollect(bool value) {}

  virtual void CheckTriggerCondition() {}
  // The stars of the last level still to be counted (StarEventAnim.TempTotalStarsCollected).
  virtual int TempTotalStarsCollected() { return 0; }
  virtual void set_TempTotalStarsCollected(int value) {}
  // StarCollectEventSystem.EventStarsCollected.
  virtual void set_EventStarsCollected(int value) {}
  virtual void CheckStateForButtonDisplay() {}
  virtual void AssignValuesAsPerDataDownloaded() {}
  virtual void OpenEventEndPopup() {}

  // The event's screens, each null when the event has none.
  virtual engine::GameObject* rewardScreen() { return nullptr; }
  virtual engine::GameObject* infoScreen() { return nullptr; }
  virtual engine::GameObject* starCollectScreen() { return nullptr; }
  virtual engine::GameObject* eventEndScreen() { return nullptr; }
  // The result panel's jar.
  virtual engine::GameObject* jarObjectLevelResult() { return nullptr; }
  virtual void ClaimMileStoneReward() {}
  // The back key over the event's screens, for the screens it shows over:
  // the reward screen claims its milestone, the info screen closes (its
  // parent stays while the event's screen is up), the event's screen and
  // its end screen close with their parents. True when one took the key.
  bool OnBackOverScreens() {
    if (engine::ShownInHierarchy(rewardScreen())) {
      ClaimMileStoneReward();
      return true;
    }
    if (engine::GameObject* info = infoScreen(); engine::ShownInHierarchy(info)) {
      engine::SetShown(info, false);
      engine::GameObject* main = starCollectScreen();
      engine::SetShown(engine::ParentOf(info), engine::IsAlive(main) && main->activeSelf());
      return true;
    }
    for (engine::GameObject* screen : {starCollectScreen(), eventEndScreen()}) {
      if (!engine::ShownInHierarchy(screen)) continue;
      engine::SetShown(screen, false);
      engine::SetShown(engine::ParentOf(screen), false);
      return true;
    }
    return false;
  }
  virtual void UpdateJar(bool animate) {}

  // StarEventAnim.Instance: the stars flying into the jar.
  virtual void DestroyAllStars() {}
  virtual void InstantiateStarsForAnim(int stars) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // StarHaulDependency.Initialize.
  virtual void InitializeDependencies() {}
  // StarHaulDataHandler.LoadData.
  virtual void LoadData() {}
};

}  // namespace contracts
