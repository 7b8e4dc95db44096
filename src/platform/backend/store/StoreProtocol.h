#pragma once
// What the store module of the back end and its two clients agree on. The
// module plays two outside services: the platform store that sells (the
// store's client, platform/store, buys through it and gets each purchase's
// signed receipt) and the game's server-side receipt check (the purchase
// road, services/store/purchasing, asks it before anything is granted).
// Header only, so the clients use it without linking the back end. Every
// route is a player's (the session token of POST /session).
//
// The selling side:
// - GET /store/v1/products?currency=<USD|EUR|USD-intl>: the products the store
//   sells, {"products":[{"productId","title","price":"$4.99",
//   "priceAmountMicros":4990000,"priceCurrencyCode":"USD"}]}. The price text
//   follows the currency's form ("$4.99", "4,99 €", "US$4.99").
// - POST /store/v1/purchases {"productId"}: a purchase, paid. 200
//   {"orderId","purchaseToken","productId","purchaseTimeMillis",
//   "receipt":"<receipt document>"}; 404 {"message"} for a product the store
//   does not sell. The receipt document is the JSON text
//   {"Store":"GooglePlay","TransactionID":"<orderId>","Payload":"<json text of
//   {\"json\":\"<purchase data>\",\"signature\":\"<Base64>\"}>"}, the purchase
//   data {"orderId","packageName","productId","purchaseTime","purchaseState":0,
//   "purchaseToken"} signed with the store's key, which never leaves the back
//   end.
// - GET /store/v1/purchases/pending: the player's purchases not yet
//   confirmed, {"purchases":[<the purchase answer above>...]}: the store
//   delivers them again after a restart.
// - POST /store/v1/purchases/{token}/confirm: the purchase is complete (the
//   store forgets it); 204, also when it already was.
//
// The receipt check:
// - POST /receipts/v1/validate {"receipt":"<receipt document>",
//   "productId":"<the product the game was told it bought>"}: 200
//   {"valid":true,"transactionId","productId","state":"new"|"granted",
//   "priceUsdMicros"} when the receipt is the store's, the product matches
//   and the purchase was not consumed: the check writes the transaction id
//   and the price to its ledger before it answers ("new" the first time,
//   "granted" when the ledger already held it and it is not consumed yet).
//   priceUsdMicros is what the store charged for it, in US dollar micros:
//   the spend the game records. A receipt is the store's when its key signed
//   it, or when it is, to the byte, the receipt the store issued for that
//   purchase (one signed by an earlier key, whose file was lost or replaced,
//   stays honoured). 200 {"valid":false,
//   "reason":"signature"|"product"|"consumed"|"malformed"|"player"|"unknown"}
//   otherwise: "signature" also when the document's TransactionID is not the
//   signed order's, "player" for another player's purchase, "unknown" for a
//   signed purchase the store has no record of. A client grants nothing on
//   any valid:false, whatever its reason.
// - POST /receipts/v1/consume {"transactionId","granted":{"coins","gems"}}:
//   the game has granted and saved the purchase; the ledger marks it
//   consumed, so the same receipt is never granted again, and keeps beside it
//   what the game granted for it (the coins and gems it paid, whole counts;
//   "granted" may be left out when the game no longer knows). The first
//   consume is the one recorded: a later one changes nothing. 200
//   {"consumed":true}; 404 for a transaction the ledger does not hold (or
//   holds for another player); 400 for a grant of another shape.
//
// Every route answers 400 {"message"} for a body without the fields above,
// and the purchase and the receipt check 503 {"message"} while the store has
// no signing key (the key file could not be read at start): the client
// treats it as no answer, so nothing is granted and the purchase stays
// pending. Euro prices are the dollar price at 0.92, raised to the next
// price point of whole euros and 99 cents (StoreProducts.h).

#include <array>
#include <string_view>

namespace platform::backend::store {

constexpr const char* kProductsPath = "/store/v1/products";
constexpr const char* kPurchasesPath = "/store/v1/purchases";
constexpr const char* kPendingPath = "/store/v1/purchases/pending";
constexpr const char* kConfirmPath = "/store/v1/purchases/{token}/confirm";
constexpr const char* kValidatePath = "/receipts/v1/validate";
constexpr const char* kConsumePath = "/receipts/v1/consume";

// The currencies the products route prices in, by the name its query takes.
constexpr std::array<std::string_view, 3> kCurrencies = {"USD", "EUR", "USD-intl"};
constexpr bool IsCurrency(std::string_view name) {
  for (std::string_view c : kCurrencies)
    if (c == name) return true;
  return false;
}

}  // namespace platform::backend::store
