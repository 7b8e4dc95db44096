#pragma once
// The balance of a merge event's energy wallet on the server's clock: spent
// one unit (or more) per generated dish, back one unit per interval up to the
// maximum, and over the maximum only when bought (Add with override).
//
// The first unit spent from full starts an interval at that moment; a
// completed interval restarts from its own end, so regeneration never drifts.
// After time away (a restart, the event left) the units earned meanwhile are
// added at once and the part of an interval already run carries over; a
// clock that moved back starts a full interval now.
//
// The handler changes the caller's record (the event's progression) and asks
// its owner to save through `save` (true: the owner may also update the
// cloud copy). `now` is the server clock in whole seconds.

#include <cstdint>
#include <functional>
#include <string>

#include "events/merge/energy/EnergyData.h"
#include "events/merge/energy/LiveOpsSettings.h"

namespace Corvane::Modules::EnergySystem::Handlers {

class EnergyHandler {
 public:
  EnergyHandler(Modals::EnergyData& data, const LiveOps::LiveOpsSettings& settings, std::function<int64_t()> now,
                std::function<void(bool)> save, std::function<void()> countChanged = {});

  bool CanAdd() const { return data_->balance < settings_.max; }
  bool CanAdd(uint32_t count) const { return data_->balance + static_cast<uint64_t>(count) <= settings_.max; }
  bool CanReduce() const { return data_->balance != 0; }
  bool CanReduce(uint32_t count) const { return data_->balance >= count; }
  bool Add(uint32_t count) { return Add(count, false); }
  bool Add(uint32_t count, bool shouldOverrideMax);
  void AddRemain();
  bool Reduce() { return Reduce(1); }
  bool Reduce(uint32_t count);
  // The units earned while away; see the top of the file.
  void UpdateBalanceAfterSceneReLaunch();
  // Steps the running interval: each interval that ended gives a unit.
  void Tick();
  // Seconds until the wallet is full; false when it is full already.
  bool GetTotalTimeToRestore(int64_t& seconds) const;
  void UpdateData(Modals::EnergyData& data) { data_ = &data; }

  uint32_t Balance() const { return data_->balance; }
  const Modals::EnergyData& Data() const { return *data_; }

 private:
  // Starts an interval from now when none runs and the wallet is not full;
  // a full wallet has none.
  void SetupMainTicker();

  Modals::EnergyData* data_;
  LiveOps::LiveOpsSettings settings_;
  std::function<int64_t()> now_;
  std::function<void(bool)> save_;
  std::function<void()> countChanged_;
};

// The wallet's figure: "balance/max" up to the maximum; over it (energy
// bought, a revive's energy or an event's start above the maximum) the
// balance alone, which a fraction of the maximum would misread.
std::string EnergyWalletText(uint32_t balance, uint32_t max);

}  // namespace Corvane::Modules::EnergySystem::Handlers
