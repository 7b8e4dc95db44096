#pragma once
// The kitchen upgrade install timers of the current street's ingredients,
// products and appliances, while the saved flag Global::isUpgradeTimerEnabled
// is on: the buy click pays and starts a timer of the item's install time
// instead of raising its level, the row's widget counts it down, gems finish
// it at once, a rewarded ad (placement "Interior_Upgrade_Speedup", granted
// only for an ad that played to its end) takes its boost minutes off, and the
// end applies the level through the screen's level change. An item that ends
// on a street's level map is also handed to the delivery popup.
//
// Start times are whole seconds since 1970 on the server clock
// (LLUtilities::ServerDateTime), saved in UpgradeManager's start-time tables;
// a timer survives restarts because only the start is saved and the end is
// worked out again from the catalogue. Each running item has one scheduler
// alarm (Utilities::Scheduler), dropped with the scene; the alarm's end is
// set on the scheduler's own clock from the time left, so the two clocks
// never disagree on when an install ends.
//
// KitchenUpgradeTimers is a component of the kitchen upgrade screen's object
// (one per scene). The screen gives it its rows (rowOf) and its level change
// (levelChange, the UpgradeIngrediant/UpgradeProduct/UpgradeAppliance of the
// purchase, which must call EndTimer for the item it applies).
//
// Deliberate choices:
//  - ResumeSavedTimers re-arms every saved start time of the street whatever
//    the remote timer flag says: a flip of the flag never strands a paid
//    upgrade (nor lets it be bought a second time);
//  - a speed-up reward for an item that ended while the ad played is dropped
//    and leaves no start time behind;
//  - a price missing from the data or negative is refused, never paid out.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timing/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/DateTime.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"

enum class KitchenTimerKind { Ingredient = 0, Product = 1, Appliance = 2 };

// A delivered item whose effect the screen plays when it next lays out its tab.
struct UpdatedItem {
  enum class ItemType { Ingredient = 0, Product = 1, Appliance = 2 };
  engine::Ref<engine::GameObject> upgradeEffect;
  engine::SpritePtr oldSprite;
  engine::SpritePtr newSprite;
  ItemType itemType = ItemType::Ingredient;
};

// What a row of the screen gives the timers.
struct KitchenTimerRow {
  std::string name;                           // the row's text key (analytics)
  engine::Ref<engine::GameObject> itemInfo;   // child 4 is hidden while a timer runs
  std::vector<std::string> itemInfoString;    // by level
  std::vector<std::string> itemDescription;   // appliances, by level
  std::vector<engine::SpritePtr> itemSprite;  // by level
  engine::Ref<engine::GameObject> upgradeEffect;
  engine::Ref<UpgradeMenuTimer> upgradeMenuTimer;
};

class KitchenUpgradeTimers : public engine::Behaviour {
  TRV_COMPONENT(KitchenUpgradeTimers, "KitchenUpgradeTimers")
 public:
  static KitchenUpgradeTimers* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<KitchenUpgradeTimers>(_instance.get(), "KitchenUpgradeTimers::instance", caller);
  }

  // --- Given by the screen ------------------------------------------------------------------------
  std::function<KitchenTimerRow*(KitchenTimerKind, int id)> rowOf;
  // The level change of the purchase: (kind, id, gemCountForInstantUpgrade, upgradeTimerEnded).
  std::function<void(KitchenTimerKind, int, int, bool)> levelChange;
  engine::Ref<engine::GameObject> storeOkButton;
  engine::Ref<UpgradeItemDeliveryPopUp> upgradeItemDeliveryPopUp;

  // --- State ------------------------------------------------------------------------------------------
  std::map<int, std::shared_ptr<Utilities::Scheduler::AlarmInstance>> timerInstances[3];
  std::vector<int> running[3];  // ids with a running timer, in start order
  std::vector<UpdatedItem> updatedItems[3];
  static inline int watchingAdForId = -1;

  void Awake() override;
  void OnDestroy() override;

  // The buy click (isAlreadyBought false: pays first) or the row building
  // of an item with a saved start time (true).
  void StartUpdateTimer(KitchenTimerKind kind, int id, bool isAlreadyBought);
  // Re-arms every item of the current street that has a saved start time.
  void ResumeSavedTimers();
  // Refreshes every running timer of the kind.
  void ProgressTimer(KitchenTimerKind kind);
  // The speed-up ad of a row's widget.
  void WatchSpeedUpAd(KitchenTimerKind kind, int id);
  // The ad paid out: the timer of watchingAdForId is shortened.
  void UpdateAdReward(KitchenTimerKind kind);
  // Completes every elapsed item of the kind.
  void OnUpdated(KitchenTimerKind kind);
  // Ends an item's timer for good (the level change calls it): its alarm,
  // start time and widget go.
  void EndTimer(KitchenTimerKind kind, int id);

  // The saved start time of an item of a street; null beyond the tables.
  static int* SavedStartTime(KitchenTimerKind kind, int street, int id);
  static int NowEpoch();

  static void ResetForTests();

 private:
  bool Pay(KitchenTimerKind kind, int id);
  void Deliver(KitchenTimerKind kind, int id, int64_t endTicks);
  bool IsRunning(KitchenTimerKind kind, int id) const;
  static inline engine::Ref<KitchenUpgradeTimers> _instance;
};
