#pragma once
// The records of the server offer cascade: one offer of the server-control
// document's "offerData" array as the tiles read it, the counter of an offer
// the player has qualified for, and the popup prepared last.

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace store::offers {

// One element of "offerData" as its tile reads it; every value is the
// element's text ("" for a missing key).
struct OfferStackElement {
  TRV_JSON_FIELDS(OfferStackElement, id, type, startDate, validDays, endDate, maxCount, skuName, coinRewarded,
                  gemRewarded, showCount, showTimer, popUpId, offerPercent, offerCoinMultipier, offerGemMultipier,
                  offerCoinRewarded, offerGemRewarded, price)
  std::string id;
  std::string type;
  std::string startDate;
  std::string validDays;
  std::string endDate;
  std::string maxCount;
  std::string skuName;
  std::string coinRewarded;
  std::string gemRewarded;
  std::string showCount;
  std::string showTimer;
  std::string popUpId;
  std::string offerPercent;
  std::string offerCoinMultipier;
  std::string offerGemMultipier;
  std::string offerCoinRewarded;
  std::string offerGemRewarded;
  std::string price;
};

// The purchases left of one offer (maxCount, as text) and when it started
// for this player.
struct IAPElementData {
  TRV_JSON_FIELDS(IAPElementData, id, maxCount, startDate, isExpired)
  std::string id;
  std::string maxCount = "0";
  std::string startDate;
  bool isExpired = false;
};

// The counters as the cloud copy's "OFFER_DATA" and the device keep them:
// {"list":[{"id":…,"maxCount":…,"startDate":…,"isExpired":…},…]}.
struct IAPElementList {
  TRV_JSON_FIELDS(IAPElementList, list)
  std::vector<IAPElementData> list;
};

// The popup prepared last (its countdown reads startDate and validDays).
struct PopupDetails {
  TRV_JSON_FIELDS(PopupDetails, id, startDate, validDays, decorationsName, showOnLaunch, showIcon, showWhenIconClicked)
  std::string id;
  std::string startDate;
  std::string validDays;
  std::string decorationsName;
  std::string showOnLaunch;
  std::string showIcon;
  std::string showWhenIconClicked;
};

}  // namespace store::offers
