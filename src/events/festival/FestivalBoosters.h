#pragma once
// The festival's two boosters beside their counters (FestivalProgress): the
// gem purchase of the booster popup, the in-level jukebox's run and its first
// hand-out. Plain logic; the popup and the jukebox button call it and show
// what it answers. Main thread only.

#include <string>

#include "contracts/events/Festival.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalBoosters {
 public:
  // --- The gem purchase (BoosterPurchase.OnPurchaseButtonTap) ---
  enum class Bought {
    Added,          // the price taken, the booster's uses added
    NotEnoughGems,  // nothing taken: the store opens
    NoneOffered,    // the record gives none per purchase: nothing taken
  };
  // restoreBoosterGemPrice gems through the reward model's deduction for
  // noBurnBoostersToGive or jukeBoxBoostersToGive uses. A record that gives
  // none takes no gems (the gems went for nothing).
  static Bought BuyWithGems(contracts::BoosterType type, const RvfFirebaseData& config);

  // --- The jukebox ---
  // A jukebox runs for `duration` seconds of frame time plus the frame that
  // ends it (the customers stay happy while jukeBoxBooster() holds).
  enum class Tapped {
    Started,         // one use taken, the run started
    AlreadyRunning,  // nothing: the tap sound only
    NoneHeld,        // the booster popup opens for the jukebox
  };
  Tapped TapJukebox();
  // Once a frame while the button is shown.
  void Step(float frameSeconds);
  bool jukeBoxBooster() const { return running_; }
  // "+" with none held, else "x" and the count.
  static std::string CountLabel(int held);

  // --- The jukebox button's first showing ---
  struct Unlock {
    bool markTutorialDone = false;
    bool showButton = false;
    // Jukeboxes handed out now (and JukeBoxDistributed saved with them).
    int give = 0;
    bool saveDistributed = false;
    // The jukebox tutorial step starts 5.5 seconds later.
    bool startTutorial = false;
  };
  static constexpr int kFirstJukeboxes = 3;
  static Unlock DecideUnlock(bool tutorialDone, const RvfUserData& user, int levelNumber, int held);

  float duration = 2.0f;

 private:
  bool running_ = false;
  float count_ = 0.0f;
};

}  // namespace events::festival
