#include "events/vored/VoredAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace events::vored {

void VoredAnalytics::TrackVoredOrder(int timeTaken, int smily, int orderId, const std::string& orderStatus) {
  slots_ = {};
  slots_.CustomMetric1 = timeTaken;
  slots_.CustomMetric2 = smily;
  slots_.CustomAttrib1 = "ord_" + std::to_string(orderId);
  slots_.CustomAttrib3 = orderStatus;
  engine::Log::Info("AnalyticsEventName vored_order timeTaken => " + std::to_string(timeTaken) + " smily => " +
                    std::to_string(smily) + " orderId => " + std::to_string(orderId) + " status => " + orderStatus);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::vored_order);
}

void VoredAnalytics::TrackFinishedOrder(const std::string& outcome, int orderId, int smileys) {
  Global::orderStatus = outcome;
  Global::orderId = orderId;
  Global::smilyEarned = smileys;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::vored_order);
}

}  // namespace events::vored
