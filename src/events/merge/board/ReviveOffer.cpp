/*
 * Charges for a revive and lets the lost level go on, or records the decline and quits. Both
 * offers pay through Pay, and only its Continued result leads to Continue, so a failed payment
 * leaves the decline count and the board as they were.
 */
#include "events/merge/board/ReviveOffer.h"

#include "engine/core/Log.h"
#include "events/merge/board/BoardSignals.h"

namespace Corvane::Modules::MergeEvent {

ReviveOffer::ReviveOffer(const ReviveBoosterInfo& info, Progression::Modals::MergeEventProgression& progression,
                         LevelScoreData& score, Wallet wallet)
    : info_(info), progression_(&progression), score_(&score), wallet_(std::move(wallet)) {}

bool ReviveOffer::SecondaryShown() const {
  // With loseCountToShowOffer at 2 the second offer appears after two declines; at 0 it is there
  // from the start.
  return progression_->levelLostCount >= info_.secondaryOfferInfo.loseCountToShowOffer;
}

ReviveOffer::Result ReviveOffer::Pay(CostType type, int price) {
  // A missing balance callback counts as 0, so any price above 0 opens the store.
  const int64_t balance = wallet_.balance ? wallet_.balance(type) : 0;
  if (balance < price) {
    engine::Log::Write(engine::LogType::Log, "[Merge-Event] - Insufficient wallet balance for currency Type: " +
                                                 std::to_string(static_cast<int>(type)) + ".");
    if (wallet_.openStore) wallet_.openStore();
    return Result::StoreOpened;
  }
  // The balance was only a first look; the deduction has the last word, and a missing or failing
  // one changes nothing here.
  if (!wallet_.deduct || !wallet_.deduct(type, price)) return Result::Refused;
  return Result::Continued;
}

void ReviveOffer::Continue() {
  progression_->levelLostCount = 0;
  // The refill signal is fired before the one that resumes the level.
  Hub().Fire(Kitchen::Signals::RefillPatientMeterAndAddCustomerSignal{});
  Hub().Fire(Kitchen::Signals::ContinueLevelGamePlaySignal{});
}

ReviveOffer::Result ReviveOffer::TakePrimary() {
  const Result paid = Pay(info_.primaryOfferInfo.costType, info_.primaryOfferInfo.costValue);
  if (paid == Result::Continued) Continue();
  return paid;
}

ReviveOffer::Result ReviveOffer::TakeSecondary() {
  // The condition is checked again here, so a call made while the offer is hidden charges nothing.
  if (!SecondaryShown()) return Result::Refused;
  const auto& offer = info_.secondaryOfferInfo;
  const Result paid = Pay(offer.costType, offer.costValueToShow);
  if (paid != Result::Continued) return paid;
  if (wallet_.addEnergy) wallet_.addEnergy(offer.energyToGive);
  Continue();
  return paid;
}

void ReviveOffer::Decline() {
  ++progression_->levelLostCount;
  // Cleared before the quit signal, so whoever reads the score on quitting finds 0 tokens.
  score_->tokenEarned = 0;
  Hub().Fire(Kitchen::Signals::QuitSignal{false});
}

}  // namespace Corvane::Modules::MergeEvent
