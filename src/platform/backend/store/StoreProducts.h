#pragma once
// What the back end's store sells: the authored product list
// ("Store/Products.json" in the content folder, each product's id, title and
// US dollar price in micros), with the store catalogue's packs added when its
// file is in the content folder, and each price as the store shows it in one
// of its currencies.
//
//   std::vector<std::string> warnings;
//   ProductList list = LoadProducts("assets/content", warnings);
//   const Product* p = list.Find("coinpack_5.1");
//   Price eur = PriceIn(p->usdMicros, Currency::Eur);  // "4,99 €", 4990000
//
// Euro prices are a set conversion: the dollar amount at 0.92 euro to the
// dollar, raised to the next of the store's price points (whole euros and
// 99 cents: 0,99 €, 1,99 €, ...), so "$4.99" sells as "4,99 €" and "$9.99"
// as "9,99 €".

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend::store {

struct Product {
  std::string productId;
  std::string title;
  std::int64_t usdMicros = 0;
};

struct ProductList {
  std::string packageName;
  std::vector<Product> products;
  // The product of that id; null when the store does not sell it.
  const Product* Find(std::string_view productId) const;
};

constexpr const char* kProductsFile = "Store/Products.json";
// Where the store catalogue's file may sit in the content folder: built in,
// and as the content delivery network serves it (a folder per version).
constexpr const char* kCatalogueFolders[] = {"IAP", "Game+Config+Sheets/IAP/StoreConfigData"};
constexpr const char* kCatalogueFilePrefix = "NewIAPConfig";
constexpr const char* kDefaultPackageName = "com.corvane.tarvello";

// The dearest price the store sells at: a million dollars, in micros. A price
// above it is no price (its cents, in every currency, stay far inside 64 bits).
constexpr std::int64_t kMaxUsdMicros = 1'000'000'000'000;

// The authored list. An entry without a text id, with a price that is not a
// count of micros up to kMaxUsdMicros, or with an id already listed is left
// out with a warning; a missing or unreadable file gives an empty list and a
// warning.
ProductList ParseProducts(const nlohmann::json& document, std::vector<std::string>& warnings);
// Adds every pack of a catalogue document (any object, at any depth, with a
// text "skuId" and a number "defaultPrice" in dollars, up to kMaxUsdMicros)
// whose id the list does not hold yet, titled by its "packHeader" or "title"
// when it has one.
void AddCatalogueProducts(const nlohmann::json& catalogue, ProductList& list);
// The authored list and the catalogue files of the content folder.
ProductList LoadProducts(const std::string& contentRoot, std::vector<std::string>& warnings);

// In the order of kCurrencies (StoreProtocol.h).
enum class Currency { Usd, Eur, UsdIntl };
// "USD", "EUR" or "USD-intl"; none for anything else.
std::optional<Currency> ParseCurrency(std::string_view name);

struct Price {
  std::string text;  // "$4.99", "4,99 €", "US$4.99"
  std::int64_t micros = 0;
  std::string currencyCode;  // ISO 4217: "USD", "EUR"
};

Price PriceIn(std::int64_t usdMicros, Currency currency);

}  // namespace platform::backend::store
