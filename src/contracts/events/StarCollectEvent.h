#pragma once
// The star-collect event, the star haul (StarCollectEventSystem.Instance and
// its statics and saved milestone flags, its remote switches
// SwrveManager.isStarCollectEventOn and StarHaulFirebaseDataHandler, the star
// jar and StarEventAnim's flight). Missing: switched off, no timer, no
// milestone, no screen.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventWindows.h"
#include "engine/core/GameObject.h"

namespace contracts {

// The event's statics that the cloud copy carries (StarCollectEventSystem).
struct StarCollectProgress {
  bool IsStarCollectEventTimerStarted = false;
  bool IsStarCollectEventTimerEnded = false;
  int StarCollectEventStartTime = 0;
  int StarCollectEventEndTime = 0;
  int EventStarsCollected = 0;
  int CurrenctStarCollectEventVersionNum = 0;
  int CurrenctStarCollectAssetVersionNum = 0;
  int EventGemsCollected = 0;
  bool Milestone1RewardCollected = false;
  bool Milestone2RewardCollected = false;
  bool Milestone3RewardCollected = false;
  int StarCollectEventCompletedTime = 0;
};

// The star haul's window as the schedule keeps it: the weekly working
// window (Unix seconds, moved on by whole weeks), the start of the last run
// whose third milestone was paid (the schedule starts no run on that day or
// before), and whether a run is open and not over (its window then stays).
struct StarHaulWindow {
  int64_t start = 0;
  int64_t end = 0;
  int64_t completed = 0;
  bool runOpen = false;
};

class StarCollectEvent {
 public:
  virtual ~StarCollectEvent() = default;

  // SwrveManager.isStarCollectEventOn.
  virtual bool isStarCollectEventOn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Started on entering the level map.
  virtual void StartStarCollectEvent() { TARVELLO_DEFAULT_ANSWER(); }
  // StarHaulFirebaseDataHandler.enableFeature.
  virtual bool enableFeature() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsStarCollectEventTimerStarted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The whole progress, and the same written back (stored by the event);
  // nothing without the event.
  virtual std::optional<StarCollectProgress> savedProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_savedProgress(const StarCollectProgress& progress) { TARVELLO_DEFAULT_ANSWER(); }
  // Milestone1RewardCollected .. Milestone3RewardCollected (milestone 1 to 3).
  virtual bool MilestoneRewardCollected(int milestone) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The static gemForStarCollect: the next gem flight shows the event's gem.
  virtual bool gemForStarCollect() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_gemForStarCollect(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  virtual void CheckTriggerCondition() { TARVELLO_DEFAULT_ANSWER(); }
  // The stars of the last level still to be counted (StarEventAnim.TempTotalStarsCollected).
  virtual int TempTotalStarsCollected() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_TempTotalStarsCollected(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // StarCollectEventSystem.EventStarsCollected.
  virtual void set_EventStarsCollected(int value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckStateForButtonDisplay() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void AssignValuesAsPerDataDownloaded() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEventEndPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // The event's screens, each null when the event has none.
  virtual engine::GameObject* rewardScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* infoScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* starCollectScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* eventEndScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The result panel's jar.
  virtual engine::GameObject* jarObjectLevelResult() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void ClaimMileStoneReward() { TARVELLO_DEFAULT_ANSWER(); }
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
  virtual void UpdateJar(bool animate) { TARVELLO_DEFAULT_ANSWER(); }

  // StarEventAnim.Instance: the stars flying into the jar.
  virtual void DestroyAllStars() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void InstantiateStarsForAnim(int stars) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The schedule (the event windows' star haul steps) ---
  // The weekday entries while the event is switched on; none otherwise.
  virtual std::vector<EventDay> starHaulEventData() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::optional<StarHaulWindow> starHaulWindow() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The window the schedule chose, the run length and the entry's sprite
  // theme (below 1: the theme stays).
  virtual void SetStarHaulWindow(const StarHaulWindow& window, int hours, int themeId) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // StarHaulDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // StarHaulDataHandler.LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
