/*
 * Sends the shop's click event by way of the global custom fields, which keep their values between
 * events.
 */
#include "services/store/webshopui/XsollaAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "state/global/Global.h"

namespace store::webshopui {

void XsollaAnalyticsHandler::ResetAttributeAndMetrics() {
  Global::CustomMatric1 = 0;
  Global::CustomMatric2 = 0;
  Global::CustomMatric3 = 0;
  Global::CustomMatric4 = 0;
  Global::CustomAttrib1 = "";
  Global::CustomAttrib2 = "";
  Global::CustomAttrib3 = "";
  Global::CustomAttrib4 = "";
}

void XsollaAnalyticsHandler::TrackBtnClick() {
  // Must come before the attribute is set: run afterwards, it would wipe "xsolla" again.
  ResetAttributeAndMetrics();
  Global::CustomAttrib1 = "xsolla";
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::ui_btn_click);
}

}  // namespace store::webshopui
