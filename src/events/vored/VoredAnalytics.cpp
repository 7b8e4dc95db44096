/*
 * Reports order steps, finished orders and icon taps by two routes. Order steps travel in this
 * object's slots and the other two in Global's shared values; finished orders go to Firebase, the
 * rest to the Amazon call. The send takes only the event's name, so the values must be written
 * before it.
 */
#include "events/vored/VoredAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "state/global/Global.h"

namespace events::vored {

void VoredAnalytics::TrackVoredOrder(int timeTaken, int smily, int orderId, const std::string& orderStatus) {
  // Slots not written below go out at their defaults, not with an earlier event's values.
  ResetAttributeAndMetrics();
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

std::string VoredAnalytics::GetScreenLocation() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  return scene.find("MainMenu") != std::string::npos ? "home screen" : "level screen";
}

void VoredAnalytics::TrackVoredBtnClick() {
  // This empties the order slots as well, so the last order's values do not outlive a tap.
  ResetAttributeAndMetrics();
  Global::CustomMatric1 = 0;
  Global::CustomMatric2 = 0;
  Global::CustomMatric3 = 0;
  Global::CustomMatric4 = 0;
  Global::CustomAttrib3 = "";
  Global::CustomAttrib4 = "";
  Global::CustomAttrib1 = "vored";
  Global::CustomAttrib2 = GetScreenLocation();
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::ui_btn_click);
}

}  // namespace events::vored
