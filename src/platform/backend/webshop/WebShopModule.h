#pragma once
// The web shop's orders, in the shapes the game's web-shop redemption sends
// and reads. The account service (cvaccounts/CvAccountsModule.h) owns the
// accounts and their access tokens; a web-shop order belongs to one account.
//
// Every route is a public POST (no session of the back end) with a JSON body
// and "Content-Type: application/json", and wants "Authorization: Bearer
// <access token>" of a live access token of a verified account: without one
// it answers 400 "INVALID_TOKEN" (the game reads a 400 as an expired token
// and refreshes it once). Failures answer the account service's error shape.
//
//   /api/ns/customer/affiliatecv/xsolla/token/v1/get   {"cvsId":"<account>"}
//     -> {"xsolla_access_token":"<token>"}, not enciphered.
//   /api/ns/cvs/xsolla/v1/getPurchaseData   {"requestData":enc({"cvsId":<n>,"gameId":"TRV","timeStamp":<s>})}
//     -> {"data":enc({"orders":[<order>,...],"timestamp":<ms>})}: the
//        account's paid orders not yet redeemed, oldest first.
//   /api/ns/cvs/xsolla/v1/redeemItems       {"requestData":enc({... ,"orderId":[<n>,...]})}
//     -> {"data":enc({"orderId":[<n>,...],"message","status":"SUCCESS","timestamp":<ms>})}:
//        marks the listed paid orders of the account redeemed and lists those
//        of the request that are redeemed now; redeeming an order again
//        changes nothing and lists it again, and an id that is not the
//        account's paid order is left out.
// enc() is the field cipher (cvaccounts/FieldCipher.h) under this data
// folder's web-shop key and vector, served in "Xsolla". A "cvsId" that is not
// the token's account answers 403; a "requestData" that is missing or does
// not decipher to a JSON object answers 422.
//
// An order: {"txnNo","purchaseDate":"yyyy-MM-dd HH:mm:ss","orderId":<n>,
// "orderAmount":<price>,"isFree":<bool>,"orderCurrency":"USD","currency":"USD",
// "paidAmount":<price, 0 when free>,"xsollaOrderItem":[{"amount":"<price>",
// "quantity":<n>,"sku":"gems"|"Coins","type":"virtual_currency"},...]}.
// Orders are made only by the back end's own side: PlaceOrder (tests) and the
// program's --place-order (a person); no route makes one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendModule.h"

namespace platform::backend {
class Backend;
}

namespace platform::backend::webshop {

constexpr const char* kTokenPath = "/api/ns/customer/affiliatecv/xsolla/token/v1/get";
constexpr const char* kPurchaseDataPath = "/api/ns/cvs/xsolla/v1/getPurchaseData";
constexpr const char* kRedeemPath = "/api/ns/cvs/xsolla/v1/redeemItems";
constexpr const char* kRemoteConfigKey = "Xsolla";
// The purpose the payload cipher's key and vector are kept under.
constexpr const char* kWebShopCipher = "webshop";

struct OrderItem {
  std::string sku;  // "gems" or "Coins", as the game's reward factory names them
  int quantity = 0;
  std::string amount;  // the item's price as text, "4.99"
  std::string type = "virtual_currency";
};

struct OrderOptions {
  bool paid = true;     // an unpaid order is not listed
  bool isFree = false;  // a free order: paid, at no price
};

// The web shop's packs by sku: "gems" (500 gems) and "Coins" (20000 coins),
// 4.99 each; nothing for another sku (the names are case-sensitive).
std::optional<OrderItem> CatalogueItem(const std::string& sku);

// Places an order of the items for the account ("100001"), as the web shop
// would after a purchase; answers its order id. Throws std::invalid_argument
// for an unknown account or an empty or unknown item list. The back end must
// have its data open (Start or OpenData).
std::int64_t PlaceOrder(Backend& backend, const std::string& accountId, const std::vector<OrderItem>& items,
                        OrderOptions options = {});

struct Settings {
  // The orders' clock (Unix seconds); the machine's when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
};

BackendModule Module(Settings settings = {});

// Fills the served "Xsolla" record with this back end's address ("baseUrl")
// and the web-shop key and vector, and switches it on ("enableFeature" true),
// keeping its other members (cvaccounts/ServedRecord.h).
void FillServedRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries);

}  // namespace platform::backend::webshop
