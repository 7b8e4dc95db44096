#pragma once
// The web shop's records: its remote-configuration record, the orders the
// account back end lists, the request payloads and replies of its three calls
// (token, purchase data, redeem), and the game's own record of the orders it
// received (XsollaProgressData).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Corvane::Xsolla::Model {

// The value of "Xsolla". The cipher's key and vector come only from remote
// configuration; the build holds none and they are never logged.
struct XsollaFirebaseData {
  TRV_JSON_FIELDS(XsollaFirebaseData, enableFeature, unlockAtXp, bundleVersion, baseUrl, ivKey, secretKey,
                  rewardScreenPopupName, iapScreenPopupName, corvaneScreenPopupName, siteUrl)
  bool enableFeature = false;
  int32_t unlockAtXp = 6;  // a player level
  std::string bundleVersion = "V_1.0";
  std::string baseUrl;  // scheme and host of the account back end
  std::string ivKey;
  std::string secretKey;
  std::string rewardScreenPopupName = "Canvas_XsollaRewards";
  std::string iapScreenPopupName = "XsollaIAPPack";
  std::string corvaneScreenPopupName = "Canvas_CVPopup";
  // Marks the shop as not configured until remote configuration names it.
  std::string siteUrl = "https://webshop.invalid/";

  // The switch is on and the player has reached unlockAtXp.
  bool IsFeatureActive(int32_t playerLevel) const { return enableFeature && playerLevel >= unlockAtXp; }
};

enum class XsollaApiTypes { GetPurchaseData = 0, RedeemItems = 1, GetToken = 2 };

}  // namespace Corvane::Xsolla::Model

namespace Corvane::Xsolla::Enum {
enum class MethodType { POST = 0, GET = 1 };
}  // namespace Corvane::Xsolla::Enum

namespace Corvane::Xsolla::Model {

struct XsollaOrderItem {
  TRV_JSON_FIELDS(XsollaOrderItem, amount, quantity, sku, type)
  std::string amount;  // a price, as text
  int32_t quantity = 0;
  std::string sku;
  std::string type;  // "virtual_currency" marks a currency item
};

inline constexpr const char* kVirtualCurrency = "virtual_currency";

struct XsollaOrder {
  TRV_JSON_FIELDS(XsollaOrder, txnNo, purchaseDate, orderId, orderAmount, isFree, orderCurrency, currency, paidAmount,
                  xsollaOrderItem)
  std::string txnNo;
  std::string purchaseDate;
  int32_t orderId = 0;  // the key of an order everywhere in the web shop
  double orderAmount = 0;
  bool isFree = false;
  std::string orderCurrency;
  std::string currency;
  double paidAmount = 0;
  std::vector<XsollaOrderItem> xsollaOrderItem;
};

// The deciphered purchase-data reply: the orders the back end has not
// recorded as redeemed.
struct XsollaOrderReceived {
  TRV_JSON_FIELDS(XsollaOrderReceived, orders, timestamp)
  std::vector<XsollaOrder> orders;
  int64_t timestamp = 0;
};

// The deciphered redeem reply: the orders the back end marked redeemed.
struct RedeemOrderResponse {
  TRV_JSON_FIELDS(RedeemOrderResponse, orderId, message, status, timestamp)
  std::vector<int32_t> orderId;
  std::string message;
  std::string status;
  int64_t timestamp = 0;
};

// The envelope of the two enciphered replies.
struct XsollaSuccessCallBack {
  TRV_JSON_FIELDS(XsollaSuccessCallBack, data)
  std::string data;  // Base64 cipher text
};

struct XsollaGetTokenCallBack {
  TRV_JSON_FIELDS(XsollaGetTokenCallBack, xsolla_access_token)
  std::string xsolla_access_token;
};

struct XsollaGetPurchasePayloadData {
  TRV_JSON_FIELDS(XsollaGetPurchasePayloadData, cvsId, gameId, timeStamp)
  int32_t cvsId = 0;
  std::string gameId = "TRV";
  int64_t timeStamp = 0;  // the server clock's Unix time, seconds
};

struct XsollaRedeemPurchasePayloadData : XsollaGetPurchasePayloadData {
  TRV_JSON_FIELDS_DERIVED(XsollaRedeemPurchasePayloadData, XsollaGetPurchasePayloadData, orderId)
  std::vector<int32_t> orderId;
};

// The reply of one exchange: the HTTP status as decimal digits ("200"; empty
// when nothing was sent, "0" when nothing answered) and the reply body.
struct XsollaCallBackResponse {
  std::string statusCode;
  std::string responseMessage;
};

// One received order and its three marks.
struct XsollaOrderInfo {
  TRV_JSON_FIELDS(XsollaOrderInfo, orders, isClaimed, isRedeemed, isShown)
  XsollaOrder orders;
  bool isClaimed = false;   // its coins and gems were granted
  bool isRedeemed = false;  // the back end confirmed its redemption
  bool isShown = false;     // the reward screen listed it
};

}  // namespace Corvane::Xsolla::Model
