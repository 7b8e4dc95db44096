#pragma once
// The web shop's click analytics: the reward screen's claim sends
// "ui_btn_click" with the attribute "xsolla".

namespace store::webshopui {

class XsollaAnalyticsHandler {
 public:
  // The four custom metrics to 0 and the four custom attributes to "".
  static void ResetAttributeAndMetrics();
  static void TrackBtnClick();
};

}  // namespace store::webshopui
