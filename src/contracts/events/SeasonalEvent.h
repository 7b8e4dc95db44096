#pragma once
// The seasonal event (SeasonalEventManager: its statics and, while it
// exists, its instance; the event bundle of BundleScript). Missing: not
// participated, not running, not clicked, no conflict, nothing downloaded,
// no event sprite.

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace contracts {

class SeasonalEvent {
 public:
  virtual ~SeasonalEvent() = default;

  virtual bool EventParticipated() { return false; }
  virtual bool isSeasonalEventRunning() { return false; }
  virtual void set_isSeasonalEventRunning(bool value) {}
  // 1 while the player entered the event's levels.
  virtual int IsSeasonalEventClicked() { return 0; }
  virtual void set_IsSeasonalEventClicked(int value) {}
  // Runs the check the manager makes when its object starts once more.
  virtual void RunStartCheck() {}
  // Only while the manager's instance exists; nothing otherwise.
  virtual void ResetSeasonalVariable() {}

  virtual bool isConflictsWithChallenge() { return false; }
  virtual void set_isConflictsWithChallenge(bool value) {}
  virtual void set_UpdateSenarioConflits(bool value) {}
  // BundleScript's download of the event's assets.
  virtual void SeasonalAssetsDownload() {}
  // The event bundle's sprites (BundleScript.spriteDictForEvent): the one
  // stored under name, null when the map lacks it.
  virtual std::shared_ptr<engine::Sprite> spriteDictForEvent(const std::string& name) { return nullptr; }

  // --- On the level map (LevelSelection) ---
  // The event's completion particles.
  virtual void CallSeasonalEventParticleCoroutine() {}
  // SeasonalEventRewardPopup is shown; the next button claims it instead of leaving.
  virtual bool IsSeasonalEventRewardPopupShown() { return false; }
  virtual void ClaimSeasonalReward() {}

  // --- Asked by the city map on each entry and by its back key ---
  // SeasonalEventManager.isEventEnded and ShowOfferEndedFunction.
  virtual bool isEventEnded() { return false; }
  virtual void ShowOfferEndedFunction() {}
  // The announcement, participation and end popups; null when absent.
  virtual engine::GameObject* seasonalEventAnnouncementPopUp1() { return nullptr; }
  virtual engine::GameObject* HalloweenParticipatePopup() { return nullptr; }
  virtual engine::GameObject* EventEndPopUp() { return nullptr; }
};

}  // namespace contracts
