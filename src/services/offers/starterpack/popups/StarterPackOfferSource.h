#pragma once
// What the starter-pack popups and their bundle read of the offer manager
// (StarterPackOfferHandler): the record's switch, bundle version and cycles
// in list order, and the activity of each cycle. The manager installs its
// source at the program's start; without one there are no offers, so no
// popup is built or shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace offers::starterpack {

// One cycle of the record, as the popups need it.
struct StarterPackPopupOffer {
  int offerId = 0;
  std::string prefabName;
  std::string eventIconName;
  bool canDisplayAtGameStart = true;
  bool canDisplayAtLevelWin = true;
  bool canDisplayAtLevelLose = true;
  // The cycle's date window is open (IsOfferWindowLive).
  bool windowLive = false;
};

class StarterPackOfferSource {
 public:
  virtual ~StarterPackOfferSource() = default;
  // A record is held.
  virtual bool HasRecord() const = 0;
  virtual bool KillSwitch() const = 0;
  // The record's bundleVersion ("" without a record).
  virtual std::string BundleVersion() const = 0;
  // The hash the bundle of that version must have (hex); "" leaves only the
  // bundle's own integrity check.
  virtual std::string BundleHash() const { return {}; }
  // The record's cycleData, in list order; a cycle's position is its index.
  virtual std::vector<StarterPackPopupOffer> Offers() const = 0;
  // The full activity gate of the cycle at that position.
  virtual bool IsOfferActive(int position) const = 0;
  // Some cycle is active.
  virtual bool IsAnyOfferActive() const = 0;
  // CurrentDisplayCycleIndex.
  virtual void SetCurrentDisplayCycleIndex(int position) = 0;
  // Re-evaluates the offers and restarts their timers.
  virtual void ProcessData() = 0;
  // Raised with a cycle's position when its countdown ends (or it was bought).
  virtual engine::Event<int>* OfferTimerEnded() { return nullptr; }
};

// The installed source; null when none is installed.
StarterPackOfferSource* OfferSource();
void SetStarterPackOfferSource(std::shared_ptr<StarterPackOfferSource> source);

}  // namespace offers::starterpack
