/*
 * Answers questions about a starter-pack record: whether a cycle's window is open, which pack
 * sells a product, and whether the packs' product and reward ids are usable. The record-level
 * methods walk the cycles in order and leave the work to the cycle's own methods, which search
 * single packs before combo packs. Reward ids are checked against the shared reward contract at
 * each call, so those answers follow the reward data of the moment. Nothing here changes a record
 * once it is read.
 */
#include "services/offers/starterpack/offer/StarterPackRecords.h"

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "state/global/Global.h"

namespace offers::starterpack {

namespace {

// A time of 0 or less gives the earliest date, and 60 gives 1970-01-01 00:01 UTC.
engine::DateTime DateOf(int64_t seconds) {
  return seconds < 1 ? engine::DateTime::MinValue : Global::ConvertTimestampToDateTimeUTC(seconds);
}

bool Resolves(const std::string& rewardId) {
  return !contracts::Get<contracts::Rewards>().GetRewardData(rewardId).empty();
}

}  // namespace

// With start 1000 and end 2000, second 1000 is closed, anything later up to and including 2000 is
// live, and 2001 is closed. With end 0 the cycle is live even before its start.
bool StaterPackCycleData::IsOfferWindowLive(const StaterPackCycleData& cycle, engine::DateTime now) {
  if (!cycle.canShow) return false;
  if (cycle.startTime < 1 || cycle.endTime < 1) return true;
  return now.Ticks() > cycle.GetOfferStartDateTime().Ticks() && now.Ticks() <= cycle.GetOfferEndDateTime().Ticks();
}

engine::DateTime StaterPackCycleData::GetOfferStartDateTime() const { return DateOf(startTime); }
engine::DateTime StaterPackCycleData::GetOfferEndDateTime() const { return DateOf(endTime); }

// Unlike IsOfferWindowLive this ignores canShow, and a missing start passes because it becomes the
// earliest date.
bool StaterPackCycleData::IsValidAt(engine::DateTime now) const {
  return now.Ticks() >= GetOfferStartDateTime().Ticks() && now.Ticks() <= GetOfferEndDateTime().Ticks();
}

// The pointer leads into offerData, so it must not outlive the cycle or a change to that list.
// When two packs share a product, the first one wins.
const store::catalogue::SpecialBundleData* StaterPackCycleData::GetSpecialBundleData(std::string_view sku) const {
  for (const auto& pack : offerData)
    if (pack.GetSkuID() == sku) return &pack;
  return nullptr;
}

const store::catalogue::ComboBundleData* StaterPackCycleData::GetComboBundleData(std::string_view sku) const {
  for (const auto& pack : comboData)
    if (pack.GetSkuID() == sku) return &pack;
  return nullptr;
}

// A matching single pack decides even when its reward id is empty: the combo packs are then not
// tried, and the record-level search moves on to the next cycle.
std::string StaterPackCycleData::GetBundleData(std::string_view sku) const {
  if (const auto* single = GetSpecialBundleData(sku)) return single->rewardId;
  if (const auto* combo = GetComboBundleData(sku)) return combo->rewardId;
  return {};
}

std::vector<std::string> StaterPackCycleData::GetAllSkuIds() const {
  std::vector<std::string> ids;
  for (const auto& pack : offerData) ids.push_back(pack.GetSkuID());
  for (const auto& pack : comboData) ids.push_back(pack.GetSkuID());
  return ids;
}

// A cycle without packs passes, since there is no id to fail.
bool StaterPackCycleData::HasAllSkuId() const {
  for (const std::string& id : GetAllSkuIds())
    if (id.empty()) return false;
  return true;
}

bool StaterPackCycleData::HasAllRewardData() const {
  for (const auto& pack : offerData)
    if (!Resolves(pack.rewardId)) return false;
  for (const auto& pack : comboData)
    if (!Resolves(pack.rewardId)) return false;
  return true;
}

// An empty reward id counts as unresolved too.
std::string StaterPackCycleData::FirstUnresolvedRewardId() const {
  for (const auto& pack : offerData)
    if (!Resolves(pack.rewardId)) return pack.rewardId.empty() ? std::string("(empty)") : pack.rewardId;
  for (const auto& pack : comboData)
    if (!Resolves(pack.rewardId)) return pack.rewardId.empty() ? std::string("(empty)") : pack.rewardId;
  return {};
}

std::string StarterPackFirebaseData::GetBundleData(std::string_view sku) const {
  for (const auto& cycle : cycleData)
    if (std::string id = cycle.GetBundleData(sku); !id.empty()) return id;
  return {};
}

// Uses the same test as the record's GetBundleData, so the index names the very cycle whose reward
// id that method returns.
int StarterPackFirebaseData::CycleIndexOfSku(std::string_view sku) const {
  for (size_t i = 0; i < cycleData.size(); ++i)
    if (!cycleData[i].GetBundleData(sku).empty()) return static_cast<int>(i);
  return -1;
}

bool StarterPackFirebaseData::HasMinimumValidOffer(engine::DateTime now) const {
  for (const auto& cycle : cycleData)
    if (StaterPackCycleData::IsOfferWindowLive(cycle, now)) return true;
  return false;
}

bool StarterPackFirebaseData::HasAllRewardData() const {
  // Without this check a record with no cycles would pass, because the loop below would find
  // nothing to refuse.
  if (cycleData.empty()) return false;
  for (const auto& cycle : cycleData)
    if (!cycle.HasAllRewardData()) return false;
  return true;
}

bool StarterPackFirebaseData::HasProperSkuID() const {
  if (cycleData.empty()) return false;
  for (const auto& cycle : cycleData)
    if (!cycle.HasAllSkuId()) return false;
  return true;
}

std::optional<StarterPackFirebaseData> ReadStarterPackFirebaseData(std::string_view text) {
  return engine::FromJson<StarterPackFirebaseData>(text);
}

}  // namespace offers::starterpack
