/*
 * Builds the list of products the store sells and turns their US dollar prices into display
 * prices. LoadProducts reads the authored list first and then searches the catalogue files for
 * packs, adding those whose id is not listed yet, so the order of loading decides which price
 * wins. Input that cannot be used is skipped and the rest still loads; warnings cover the authored
 * list and unreadable catalogues, not single packs. Prices are held in micros, a millionth of a
 * dollar, and rounded to cents for display.
 */
#include "platform/backend/store/StoreProducts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend/store/StoreProtocol.h"

namespace platform::backend::store {
namespace {

using nlohmann::json;

constexpr std::int64_t kMicrosPerCent = 10'000;
// Euro cents per hundred dollar cents.
constexpr std::int64_t kEuroPerHundredDollars = 92;

// A file that cannot be opened and one that is not JSON both give nothing, so callers cannot tell
// the two apart.
std::optional<json> ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  json value = json::parse(text.str(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// "4.99" with the given decimal mark, from cents.
std::string Amount(std::int64_t cents, char decimalMark) {
  std::string cent = std::to_string(cents % 100);
  // Keeps two places after the mark: 405 cents leaves "5", which becomes "05" and gives "4.05".
  if (cent.size() < 2) cent.insert(0, "0");
  return std::to_string(cents / 100) + decimalMark + cent;
}

// Walks the whole document, since packs may sit at any depth. An object counts as a pack when it
// has a non-empty text "skuId" and a numeric "defaultPrice" in range; anything else is passed over
// without a warning, but its children are still searched.
void CollectCatalogue(const json& node, ProductList& list) {
  if (node.is_array()) {
    for (const json& child : node) CollectCatalogue(child, list);
    return;
  }
  if (!node.is_object()) return;
  const auto sku = node.find("skuId");
  const auto price = node.find("defaultPrice");
  if (sku != node.end() && sku->is_string() && !sku->get<std::string>().empty() && price != node.end() &&
      price->is_number() && price->get<double>() >= 0 &&
      price->get<double>() <= static_cast<double>(kMaxUsdMicros / kMicrosPerCent / 100) &&
      !list.Find(sku->get<std::string>())) {
    std::string title = sku->get<std::string>();
    for (const char* key : {"packHeader", "title"}) {
      const auto named = node.find(key);
      if (named != node.end() && named->is_string() && !named->get<std::string>().empty()) {
        title = named->get<std::string>();
        break;
      }
    }
    // Adding a half before the cut rounds to the nearest cent. 19.99 times 100 comes out just
    // under 1999 in floating point, and a plain cut would make it 1998; this gives 1999 cents, or
    // 19,990,000 micros.
    const auto cents = static_cast<std::int64_t>(price->get<double>() * 100.0 + 0.5);
    list.products.push_back({sku->get<std::string>(), title, cents * kMicrosPerCent});
  }
  // A pack's own fields are searched too, so packs nested inside a pack are found.
  for (const auto& [key, child] : node.items()) CollectCatalogue(child, list);
}

}  // namespace

// The pointer leads into the vector, so it is good only until the list is next changed or
// replaced.
const Product* ProductList::Find(std::string_view productId) const {
  const auto it =
      std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.productId == productId; });
  return it == products.end() ? nullptr : &*it;
}

ProductList ParseProducts(const json& document, std::vector<std::string>& warnings) {
  ProductList list;
  list.packageName = kDefaultPackageName;
  // An unusable document still yields a list with the default package name and no products, to
  // which catalogue packs can be added afterwards.
  if (!document.is_object() || !document.contains("products") || !document["products"].is_array()) {
    warnings.push_back(std::string("the product list is not {\"products\":[...]}; the store sells nothing"));
    return list;
  }
  const auto package = document.find("packageName");
  if (package != document.end() && package->is_string() && !package->get<std::string>().empty())
    list.packageName = package->get<std::string>();
  for (const json& entry : document["products"]) {
    // The lookup is made only on an object, because find on an array or a plain value would not
    // give a field; the test below repeats the object check first.
    const auto id = entry.is_object() ? entry.find("productId") : entry.end();
    if (!entry.is_object() || id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
      warnings.push_back("a product without a text \"productId\" is left out");
      continue;
    }
    const std::string productId = id->get<std::string>();
    const auto micros = entry.find("priceUsdMicros");
    if (micros == entry.end() || !micros->is_number_integer() || micros->get<std::int64_t>() < 0 ||
        micros->get<std::int64_t>() > kMaxUsdMicros) {
      warnings.push_back("the product \"" + productId + "\" has no \"priceUsdMicros\" count and is left out");
      continue;
    }
    if (list.Find(productId)) {
      warnings.push_back("the product \"" + productId + "\" is listed twice; the first entry is sold");
      continue;
    }
    const auto title = entry.find("title");
    list.products.push_back({productId,
                             title != entry.end() && title->is_string() ? title->get<std::string>() : productId,
                             micros->get<std::int64_t>()});
  }
  return list;
}

void AddCatalogueProducts(const json& catalogue, ProductList& list) { CollectCatalogue(catalogue, list); }

ProductList LoadProducts(const std::string& contentRoot, std::vector<std::string>& warnings) {
  namespace fs = std::filesystem;
  const fs::path root(contentRoot);
  const std::optional<json> authored = ReadJson(root / kProductsFile);
  if (!authored) warnings.push_back("no readable product list at " + (root / kProductsFile).string());
  // With no readable file an empty object is parsed instead, so the ordinary fallback applies and
  // its warning follows the one above.
  ProductList list = ParseProducts(authored.value_or(json::object()), warnings);

  // The built-in file first, then the downloaded versions in name order; a
  // pack's first price wins.
  std::vector<fs::path> catalogues;
  for (const char* folder : kCatalogueFolders) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) continue;
    std::vector<fs::path> found;
    // The error code form does not throw: a folder that fails partway ends the loop, and the files
    // found so far are kept.
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec) && it->path().filename().string().rfind(kCatalogueFilePrefix, 0) == 0)
        found.push_back(it->path());
    }
    // Directory order is unspecified, so sorting fixes which file's price wins. Each folder is
    // sorted by itself, which keeps the folders in their listed order.
    std::sort(found.begin(), found.end());
    catalogues.insert(catalogues.end(), found.begin(), found.end());
  }
  for (const fs::path& path : catalogues) {
    const std::optional<json> catalogue = ReadJson(path);
    if (!catalogue) {
      warnings.push_back("the catalogue file " + path.string() + " is not JSON; its packs are not sold");
      continue;
    }
    AddCatalogueProducts(*catalogue, list);
  }
  return list;
}

std::optional<Currency> ParseCurrency(std::string_view name) {
  // The position in kCurrencies is cast straight to the enum, so the two must stay in the same
  // order. Names match exactly, including case.
  for (size_t i = 0; i < kCurrencies.size(); ++i)
    if (kCurrencies[i] == name) return static_cast<Currency>(i);
  return std::nullopt;
}

Price PriceIn(std::int64_t usdMicros, Currency currency) {
  const std::int64_t cents = (usdMicros + kMicrosPerCent / 2) / kMicrosPerCent;
  switch (currency) {
    case Currency::Usd:
      return {"$" + Amount(cents, '.'), usdMicros, "USD"};
    case Currency::UsdIntl:
      return {"US$" + Amount(cents, '.'), usdMicros, "USD"};
    case Currency::Eur: {
      // Converts with rounding, then lifts the price to the 99 cents of its whole euro: 1999
      // dollar cents give 1839, then 1899, shown as "18,99 €". A price of zero stays zero, and the
      // micros are taken from the lifted price so that they agree with the text.
      const std::int64_t converted = (cents * kEuroPerHundredDollars + 50) / 100;
      const std::int64_t point = cents == 0 ? 0 : converted / 100 * 100 + 99;
      return {Amount(point, ',') + " \u20ac", point * kMicrosPerCent, "EUR"};
    }
  }
  return {};
}

}  // namespace platform::backend::store
