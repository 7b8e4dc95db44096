/*
 * Keeps an energy balance and the start stamp of its regeneration interval in step while units are
 * spent, added and earned over time. Changes to the balance go through Add and Reduce, which save,
 * notify and let SetupMainTicker start or clear the interval. UpdateBalanceAfterSceneReLaunch
 * catches up after an absence, and Tick does so while running.
 */
#include "events/merge/energy/EnergyHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Corvane::Modules::EnergySystem::Handlers {

// The record is held by pointer and must outlive the handler or be replaced through UpdateData;
// the settings are copied. `save` and `countChanged` may be empty, `now` may not.
EnergyHandler::EnergyHandler(Modals::EnergyData& data, const LiveOps::LiveOpsSettings& settings,
                             std::function<int64_t()> now, std::function<void(bool)> save,
                             std::function<void()> countChanged)
    : data_(&data),
      settings_(settings),
      now_(std::move(now)),
      save_(std::move(save)),
      countChanged_(std::move(countChanged)) {}

bool EnergyHandler::Add(uint32_t count, bool shouldOverrideMax) {
  if (count == 0) {
    engine::Log::Error("[LifeSystem] Value " + std::to_string(count) + " is Invalid to add in Life balance.");
    return false;
  }
  // All or nothing: at 28 of 30, adding 3 is refused and adding 2 fills the wallet.
  if (!shouldOverrideMax && !CanAdd(count)) return false;
  data_->balance += count;
  if (save_) save_(false);
  if (countChanged_) countChanged_();
  SetupMainTicker();
  return true;
}

void EnergyHandler::AddRemain() {
  if (data_->balance != settings_.max && CanAdd()) {
    Add(settings_.max - data_->balance);
    return;
  }
  if (countChanged_) countChanged_();
}

bool EnergyHandler::Reduce(uint32_t count) {
  if (!CanReduce(count)) return false;
  const uint32_t before = data_->balance;
  data_->balance -= count;
  // Stamped before the save so the record holds the interval's start. Spending from 20 to 19 keeps
  // the running interval.
  if (before == settings_.max || data_->lastRegenerateTime < 1) data_->lastRegenerateTime = now_();
  // Saved on the device at once; the cloud copy waits for the level's end.
  if (save_) save_(false);
  SetupMainTicker();
  if (countChanged_) countChanged_();
  return true;
}

void EnergyHandler::SetupMainTicker() {
  if (data_->balance >= settings_.max) {
    data_->lastRegenerateTime = 0;
    return;
  }
  if (data_->lastRegenerateTime < 1) data_->lastRegenerateTime = now_();
}

void EnergyHandler::UpdateBalanceAfterSceneReLaunch() {
  if (data_->balance >= settings_.max) return;
  const int64_t now = now_();
  const int64_t elapsed = now - data_->lastRegenerateTime;
  if (elapsed < 0) {
    data_->lastRegenerateTime = now;
    SetupMainTicker();
    return;
  }
  const int64_t interval = std::max<int64_t>(settings_.regenerateTimeInSec, 1);
  const int64_t units = std::min<int64_t>(elapsed / interval, settings_.max - data_->balance);
  if (data_->balance + units < settings_.max) {
    // Keeps the unfinished part: with an interval of 300 and 700 seconds elapsed, 2 units are due
    // and the stamp becomes now - 100.
    data_->lastRegenerateTime = now - (elapsed - units * interval);
    SetupMainTicker();
  } else {
    data_->lastRegenerateTime = now;
  }
  if (units > 0) Add(static_cast<uint32_t>(units));
  // Add saves before SetupMainTicker clears a full wallet's stamp; this save stores the cleared
  // one.
  if (save_) save_(false);
}

void EnergyHandler::Tick() {
  if (data_->balance >= settings_.max || data_->lastRegenerateTime < 1) return;
  const int64_t interval = std::max<int64_t>(settings_.regenerateTimeInSec, 1);
  while (data_->balance < settings_.max && now_() >= data_->lastRegenerateTime + interval) {
    // Advanced before Add, whose save would otherwise store the new unit with the old stamp.
    data_->lastRegenerateTime += interval;
    Add(1);
  }
}

bool EnergyHandler::GetTotalTimeToRestore(int64_t& seconds) const {
  seconds = 0;
  if (data_->balance >= settings_.max) return false;
  const int64_t now = now_();
  const int64_t start = data_->lastRegenerateTime < 1 ? now : data_->lastRegenerateTime;
  const int64_t interval = settings_.regenerateTimeInSec;
  // At 27 of 30, 100 seconds into a 300-second interval: 200 + 300 * 2 = 800.
  seconds = (start + interval - now) + interval * (settings_.max - data_->balance - 1);
  return seconds > 0;
}

std::string EnergyWalletText(uint32_t balance, uint32_t max) {
  if (balance > max) return std::to_string(balance);
  return std::to_string(balance) + "/" + std::to_string(max);
}

}  // namespace Corvane::Modules::EnergySystem::Handlers
