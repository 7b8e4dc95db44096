// The cross-promotion: the Offers contract's members this family answers.
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "services/offers/OffersService.h"
#include "services/offers/crosspromotion/CrossPromotionData.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"

namespace offers {

namespace {
using crosspromotion::kCrossPromotionKeys;
}

bool OffersService::PromotionIsDownloaded() { return kCrossPromotionKeys["IsVLPromoDownloaded"].GetFlag(); }
void OffersService::set_PromotionIsDownloaded(bool value) { kCrossPromotionKeys["IsVLPromoDownloaded"].SetFlag(value); }

// Built afresh from the saved keys at each call, so the result is a snapshot that later setters do
// not change. It holds a record on every path, even when nothing has been saved yet.
std::optional<contracts::Offers::CrossPromotionRecord> OffersService::crossPromotion() {
  CrossPromotionRecord record;
  record.isDownloaded = kCrossPromotionKeys["IsVLPromoDownloaded"].GetFlag();
  record.isPopUpSeen = kCrossPromotionKeys["IsPopUpSeen"].GetFlag();
  record.promotionStartDate = kCrossPromotionKeys["PromotionStartDate"].GetString("");
  record.isSwkDownloaded = kCrossPromotionKeys["IsSwkDownloaded"].GetFlag();
  record.swkPromotionStartDate = kCrossPromotionKeys["SwkPromotionStartDate"].GetString("");
  return record;
}
void OffersService::set_PromotionStartDate(const std::string& date) {
  kCrossPromotionKeys["PromotionStartDate"].SetString(date);
}
void OffersService::set_SwkPromotionStartDate(const std::string& date) {
  kCrossPromotionKeys["SwkPromotionStartDate"].SetString(date);
}
// The built-in promotions have no popup of their own.
engine::GameObject* OffersService::promotionStaticPopUp() { return nullptr; }

std::optional<std::string> OffersService::CrossPromotionProgressData() {
  const std::shared_ptr<crosspromotion::CrossPromotionProgressHandler> progress =
      crosspromotion::CrossPromotionProgressHandler::Resolve();
  // No handler of this family in the registry means no claims to report, which differs from a
  // record with no claims in it.
  if (!progress) return std::nullopt;
  // Unread claims go to the cloud as they are saved, never as an empty record.
  if (progress->unreadable) return progress->CrossPromotionProgressionPP();
  // Written from the claims in memory, not from the saved text, so changes made since the last
  // save are included.
  return engine::ToJson(progress->ProgressionData);
}

void OffersService::set_CrossPromotionProgressData(const std::string& json) {
  const std::shared_ptr<crosspromotion::CrossPromotionProgressHandler> progress =
      crosspromotion::CrossPromotionProgressHandler::Resolve();
  if (!progress) return;
  std::optional<crosspromotion::CrossPromotionProgressData> restored =
      engine::FromJson<crosspromotion::CrossPromotionProgressData>(json);
  // Leaves before anything is assigned: a text that fails to parse changes neither the claims in
  // memory nor the unreadable flag, and nothing is saved.
  if (!restored) {
    engine::Log::Warning(std::string(crosspromotion::kLogTag) +
                         "the cloud copy's claims do not read; the device's stay");
    return;
  }
  // The restored claims replace the device's whole set; the two are not merged.
  progress->ProgressionData = std::move(*restored);
  // Clear this together with the new claims: while it is set, CrossPromotionProgressData passes on
  // the saved text and would ignore what was just restored.
  progress->unreadable = false;
  progress->SaveData(false);
}

}  // namespace offers
