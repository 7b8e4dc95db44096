#include "services/social/rating/ResultRateUs.h"

#include "engine/core/Log.h"
#include "services/social/SocialKeys.h"
#include "state/global/Global.h"

namespace social::rating {
namespace {

constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace

bool ResultRateUs::MayOpen(engine::DateTime now) {
  if (Global::IsUpdatedRateUsSelectedStarOnce() || Global::RateUsSkipButtonClicked() > 1) return false;
  const std::string saved = kUpdatedRateUsPopupShownTime.GetString();
  if (saved.empty()) return true;
  engine::DateTime last;
  if (!engine::DateTime::TryParseExact(saved, kTimeFormat, last)) {
    engine::Log::Warning("[Rate Us] the saved time of the last result popup does not read; it may open");
    return true;
  }
  return (now - last).TotalDays() >= 1.0;
}

void ResultRateUs::MarkOpened(engine::DateTime now) {
  kUpdatedRateUsPopupShownTime.SetString(now.ToString(kTimeFormat));
}

}  // namespace social::rating
