// The store's product list and sale, on both sides: the game's store client
// reading the back end's replies (the product list for the declared
// products, a purchase, the pending purchases) and the back end's store
// reading the authored product list and a catalogue document, with each
// product's price in every currency the store sells in. The input is the
// reply or document.

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "platform/backend/store/StoreProducts.h"
#include "platform/store/StoreClient.h"

namespace {

namespace client = platform::store;
namespace backend = platform::backend::store;

void CheckClient(std::string_view text) {
  static const std::set<client::ProductDefinition> wanted = {
      {"coinpack_5.1", client::ProductType::Consumable},
      {"com.corvane.tarvello.weekend_offer_npu", client::ProductType::Consumable},
      {"noads", client::ProductType::NonConsumable},
      {"", client::ProductType::Subscription}};
  if (const auto products = client::ReadProductList(text, wanted)) {
    if (products->size() != wanted.size()) fuzz::Fail("the product list gives another count of products than declared");
    auto definition = wanted.begin();
    for (const client::Product& product : *products) {
      if (product.definition.id != (definition++)->id) fuzz::Fail("the product list is out of the declared order");
      if (product.availableToPurchase && !std::isfinite(product.localizedPrice))
        fuzz::Fail("a product for sale has no finite price");
    }
  }
  if (const auto sale = client::ReadSale(text))
    if (sale->orderId.empty() || sale->token.empty()) fuzz::Fail("a sale without its order or token was read");
  (void)client::ReadPendingSales(text);
}

void CheckBackend(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) return;
  std::vector<std::string> warnings;
  backend::ProductList list = backend::ParseProducts(document, warnings);
  backend::AddCatalogueProducts(document, list);
  for (const backend::Product& product : list.products) {
    if (product.productId.empty()) fuzz::Fail("the store sells a product without an id");
    if (product.usdMicros < 0) fuzz::Fail("the store sells a product at a price below nothing");
    for (const backend::Currency currency :
         {backend::Currency::Usd, backend::Currency::Eur, backend::Currency::UsdIntl}) {
      const backend::Price price = backend::PriceIn(product.usdMicros, currency);
      if (price.text.empty() || price.micros < 0) fuzz::Fail("a price is shown without an amount or below nothing");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  CheckClient(text);
  CheckBackend(text);
  return 0;
}
