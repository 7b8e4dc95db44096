#pragma once
// The seasonal event (SeasonalEventManager: its statics and, while it
// exists, its instance; the event bundle of BundleScript). Missing: not
// participated, not running, not clicked, no conflict, nothing downloaded,
// no event sprite.

#include <memory>
#include <optional>
#include <string>

#include "contracts/Defaults.h"
#include "engine/text/DateTime.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace contracts {

// The one street the seasonal event dresses: its kitchen in a seasonal level,
// its truck on the loading curtain while the player takes part.
inline constexpr int kSeasonalEventStreet = 1;

class SeasonalEvent {
 public:
  virtual ~SeasonalEvent() = default;

  // SeasonalEventManager.seasonalEventStartDate; nothing while no event is
  // set (the reminders of its start are then skipped).
  virtual std::optional<engine::DateTime> seasonalEventStartDate() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  virtual bool EventParticipated() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isSeasonalEventRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isSeasonalEventRunning(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // 1 while the player entered the event's levels.
  virtual int IsSeasonalEventClicked() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_IsSeasonalEventClicked(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // Runs the check the manager makes when its object starts once more.
  virtual void RunStartCheck() { TARVELLO_DEFAULT_ANSWER(); }
  // Only while the manager's instance exists; nothing otherwise.
  virtual void ResetSeasonalVariable() { TARVELLO_DEFAULT_ANSWER(); }

  virtual bool isConflictsWithChallenge() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isConflictsWithChallenge(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_UpdateSenarioConflits(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // BundleScript's download of the event's assets.
  virtual void SeasonalAssetsDownload() { TARVELLO_DEFAULT_ANSWER(); }
  // The event bundle's sprites (BundleScript.spriteDictForEvent): the one
  // stored under name, null when the map lacks it.
  virtual std::shared_ptr<engine::Sprite> spriteDictForEvent(const std::string& name) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- On the level map (LevelSelection) ---
  // The event's completion particles.
  virtual void CallSeasonalEventParticleCoroutine() { TARVELLO_DEFAULT_ANSWER(); }
  // SeasonalEventRewardPopup is shown; the next button claims it instead of leaving.
  virtual bool IsSeasonalEventRewardPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ClaimSeasonalReward() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // SeasonalEventManager.isEventEnded and ShowOfferEndedFunction.
  virtual bool isEventEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ShowOfferEndedFunction() { TARVELLO_DEFAULT_ANSWER(); }
  // The announcement, participation and end popups; null when absent.
  virtual engine::GameObject* seasonalEventAnnouncementPopUp1() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* HalloweenParticipatePopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* EventEndPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
