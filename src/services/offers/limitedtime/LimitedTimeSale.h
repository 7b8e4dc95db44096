#pragma once
// The limited-time sale: remote configuration's experiment values can bring
// one extra coin offer, one extra gem offer and one extra automatic popup;
// the merge adds them to the server-control data's "offerData" and
// "autoPopupData" lists unless an entry with the same SKU (the offers) or id
// (the popup) is already there. The merge publishes the coin and gem SKUs
// and the coin offer's id, empty until a merge ran in this run: readers take
// an empty name for "no sale entry".

#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace offers::limitedtime {

// One entry of the server-control offer list; every field is text.
struct OfferDataStructure {
  TRV_JSON_FIELDS(OfferDataStructure, id, type, priority, startDate, validDays, endDate, minLevel, maxCount, frequency,
                  skuName, coinRewarded, gemRewarded, showCount, showTimer, showPopUp, offerEndPopup, popUpId,
                  isEnabled, isOfferEnabled, offerPercent, offerCoinMultipier, offerGemMultipier,
                  increaseCoinMultiplierAfter, increaseGemMultiplierAfter, offerCoinRewarded, offerGemRewarded,
                  coinImageName, gemImageName, bgImageName, labelImageName, offerMultipierImageName,
                  offerPercentImageName, price, usdPrice)
  std::string id, type, priority, startDate, validDays, endDate, minLevel, maxCount, frequency, skuName, coinRewarded,
      gemRewarded, showCount, showTimer, showPopUp, offerEndPopup, popUpId, isEnabled, isOfferEnabled, offerPercent,
      offerCoinMultipier, offerGemMultipier, increaseCoinMultiplierAfter, increaseGemMultiplierAfter, offerCoinRewarded,
      offerGemRewarded, coinImageName, gemImageName, bgImageName, labelImageName, offerMultipierImageName,
      offerPercentImageName, price, usdPrice;
};

// One entry of the server-control automatic-popup list; every field is text.
struct OfferAutoPopupStructure {
  TRV_JSON_FIELDS(OfferAutoPopupStructure, id, type, startDate, validDays, Title, SubTitle, iconImage, CoinImage,
                  GemImage, CoinMultiplier, GemMultiplier, CoinBonus, GemBonus, CoinBG, GemBG, Label, CoinAmount,
                  GemAmount, EndingInText, showOfferEndPopup, showTimer, showDecorations, decorationsName, showOnLaunch,
                  showIcon, showWhenIconClicked, coinMultiplierShow, gemMultiplierShow, coinBonusShow, gemBonusShow,
                  coinOffShow75, gemOffShow75, coinOffShow50, gemOffShow50, ButtonText, popUpPos, image0, image1,
                  image2, image3, image4, image5, image6, image7, image8, image9)
  std::string id, type, startDate, validDays, Title, SubTitle, iconImage, CoinImage, GemImage, CoinMultiplier,
      GemMultiplier, CoinBonus, GemBonus, CoinBG, GemBG, Label, CoinAmount, GemAmount, EndingInText, showOfferEndPopup,
      showTimer, showDecorations, decorationsName, showOnLaunch, showIcon, showWhenIconClicked, coinMultiplierShow,
      gemMultiplierShow, coinBonusShow, gemBonusShow, coinOffShow75, gemOffShow75, coinOffShow50, gemOffShow50,
      ButtonText, popUpPos, image0, image1, image2, image3, image4, image5, image6, image7, image8, image9;
};

class LimitedTimeSaleHandler {
 public:
  LimitedTimeSaleHandler() = delete;

  // The server-control JSON with the sale's entries merged in; the input as
  // it is while any of the three experiment values is still "0", or when the
  // input is not a JSON object.
  static std::string UpdateServerControlJsonData(std::string_view serverControlJSONData);

  static inline std::string coinSKU;
  static inline std::string gemSKU;
  static inline std::string offerName;
};

}  // namespace offers::limitedtime
