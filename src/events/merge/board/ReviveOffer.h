#pragma once
// The offer to continue a lost merge level, over the frozen board: the
// first offer revives for coins or gems; the second also refills energy, at
// its shown price (never the crossed-out one), and appears once the player
// has declined loseCountToShowOffer revives in a row. A revive the wallet
// cannot pay opens the store and changes nothing; a paid one forgets the
// declines, refills the waiting customers' patience, adds the record's
// customers and lets the level go on. Declining counts one more decline,
// drops the level's tokens and quits to the hub.

#include <cstdint>
#include <functional>

#include "events/merge/board/KitchenManager.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/flow/MergeEventProgression.h"

namespace Corvane::Modules::MergeEvent {

class ReviveOffer {
 public:
  // The game's wallet (its deduction is the one that charges) and the
  // event's energy.
  struct Wallet {
    std::function<int64_t(CostType)> balance;
    std::function<bool(CostType, int)> deduct;
    std::function<void()> openStore;
    std::function<void(uint32_t)> addEnergy;
  };
  enum class Result { Continued, StoreOpened, Refused };

  ReviveOffer(const ReviveBoosterInfo& info, Progression::Modals::MergeEventProgression& progression,
              LevelScoreData& score, Wallet wallet);

  bool SecondaryShown() const;
  const ReviveBoosterInfo& Info() const { return info_; }
  Result TakePrimary();
  Result TakeSecondary();
  void Decline();

 private:
  Result Pay(CostType type, int price);
  void Continue();

  ReviveBoosterInfo info_;
  Progression::Modals::MergeEventProgression* progression_;
  LevelScoreData* score_;
  Wallet wallet_;
};

}  // namespace Corvane::Modules::MergeEvent
