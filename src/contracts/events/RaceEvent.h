#pragma once
// The race event (RaceEventDependencies.RaceEventManager and
// RaceEventUIManager.Instance). Missing: nothing loaded or active, no fuel,
// no screen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"

class PopUp;

namespace engine {
class GameObject;
}

namespace contracts {

// RaceEventPopup: the race views, the keys of the UI manager's table.
enum class RaceEventPopup {
  mainScreen = 0,
  infoScreen = 1,
  announcementScreen = 2,
  rewardScreen = 3,
  lostScreen = 4,
  downloadPopup = 5,
  eventOverScreen = 6,
};

class RaceEvent {
 public:
  virtual ~RaceEvent() = default;

  // The analytics reporter of the race, filled before it names an analytics
  // event; null while the feature has none.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // Raised around the race's HUD-icon tutorial; never without the manager.
  virtual engine::Event<>& onRaceFTUE() {
    TARVELLO_DEFAULT_ANSWER();
    return onRaceFTUE_;
  }
  virtual engine::Event<>& onRaceFTUEEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return onRaceFTUEEnded_;
  }

  // Adds the level's stars as race fuel.
  virtual void UpdateRaceScoreData(int stars) { TARVELLO_DEFAULT_ANSWER(); }

  // GetPopUp(mainScreen): the loaded main screen, null when not loaded.
  virtual engine::GameObject* mainScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // The popup queue's parts.
  virtual void PreLoadAutoPopups() { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void ShowPopup(RaceEventPopup popup, std::function<void()> onDone) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsActiveAndBundleLoadedAndStarted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsActiveAndBundleLoaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsBundleLoaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // RaceEventUIManager.OnBack: true when a race popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // RaceEventDependencies.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // The race data handler's LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }

  // RaceEventProgress.isTapOnFTUECompleted: the HUD-icon tutorial is over;
  // the write goes back through the property, which saves it.
  virtual bool isTapOnFTUECompleted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isTapOnFTUECompleted(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry ---
  virtual void StartProcess() { TARVELLO_DEFAULT_ANSWER(); }
  // RaceEventIconHandler.RefreshIconState, when the handler exists.
  virtual void RefreshIconState() { TARVELLO_DEFAULT_ANSWER(); }

 private:
  engine::Event<> onRaceFTUE_;
  engine::Event<> onRaceFTUEEnded_;

 public:
  // --- The cloud copy's records of the race event ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // RaceEventManager.RaceEventProgress.
  virtual std::optional<std::string> RaceEventProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RaceEventProgress(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
