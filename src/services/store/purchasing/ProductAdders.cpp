#include "services/store/purchasing/ProductAdders.h"

#include <string_view>

#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "services/store/street/StreetPurchase.h"

namespace store {
namespace {

using platform::store::StoreConfiguration;

constexpr std::string_view kLocationIds[] = {"location_purchase_non_payer", "location_purchase_payer",
                                             "location_earlyunlock"};
constexpr std::string_view kTicketIds[] = {"ticket_pack1", "ticket_pack2", "ticket_pack3"};
constexpr std::string_view kCoinAndGemIds[] = {
    "coinpack_5.2", "coinpack_1.2",  "coinpack_2.2", "coinpack_3.2", "coinpack_4.2", "coinpack_6.2",
    "gempack_1.2",  "gempack_2.2",   "gempack_3.2",  "gempack_5.2",  "gempack_4.22", "gempack_6.2",
    "coinpack_5.1", "coinpack_1.11", "coinpack_2.1", "coinpack_3.1", "coinpack_4.1", "coinpack_6.1",
    "gempack_1.1",  "gempack_2.1",   "gempack_3.1",  "gempack_5.1",  "gempack_4.11", "gempack_6.1"};
// The festival's pass ids may be replaced by its remote record; these are
// the ids it starts with.
constexpr std::string_view kSpecialOfferIds[] = {
    // festival
    "battle_pass_purchase", "golden_key_discounted_price", "4_booster_pack", "6_boosters_pack", "10_boosters_pack",
    "20_boosters_pack", "30_boosters_pack",
    // special offers
    "combo_pack", "starter_coin_pack", "starter_gem_pack", "starter_coin_pack1", "starter_gem_pack1",
    "offer_coin_pack1", "offer_coin_pack2", "offer_gem_pack1", "offer_gem_pack2",
    // christmas
    "coin_pack1_christmas_offer", "coin_pack2_christmas_offer", "coin_pack3_christmas_offer",
    "coin_pack4_christmas_offer", "gem_pack2_christmas_offer", "gem_pack3_christmas_offer", "gem_pack5_christmas_offer",
    "gem_pack4_christmas_offer",
    // new year and easter
    "coin_pack1_cny_offer", "coin_pack2_easter_offer", "coin_pack3_easter_offer", "coin_pack4_easter_offer",
    "coin_pack6_easter_offer", "gem_pack2_cny_offer", "gem_pack3_easter_offer", "gem_pack5_easter_offer",
    "gem_pack4_easter_offer", "gem_pack6_easter_offer",
    // june sale, easter combo
    "juicyjune_coins", "juicyjune_gems", "combo_pack_easter_offer",
    // periodic offers
    "combo_pack_npu_starter_offer", "combo_pack_npu_fortnightly_offer", "combo_pack_npu_monthly_offer",
    "combo_pack_pu_fortnightly_offer1", "combo_pack_pu_fortnightly_offer2", "combo_pack_pu_fortnightly_offer3",
    "combo_pack_pu_monthly_offer1", "combo_pack_pu_monthly_offer2", "combo_pack_pu_monthly_offer3",
    // anniversary
    "coin_pack2_npu_anniversary_offer", "coin_pack3_npu_anniversary_offer", "coin_pack4_pu_anniversary_offer",
    "coin_pack6_pu_anniversary_offer", "gem_pack3_npu_anniversary_offer", "gem_pack4_pu_anniversary_offer",
    "gem_pack5_npu_anniversary_offer", "gem_pack6_pu_anniversary_offer", "combo_pack_pu_anniversary_offer",
    // holi
    "coin_pack2_holi_offer_2021", "gem_pack3_holi_offer_2021"};
constexpr std::string_view kPersistentStarterIds[] = {
    "starter_v3_coin_pack1",     "starter_v3_coin_pack2",    "starter_v3_coin_pack3",   "starter_v3_combo_pack_10",
    "starter_v3_combo_pack_100", "starter_v3_combo_pack_20", "starter_v3_combo_pack_5", "starter_v3_gem_pack2",
    "starter_v3_gem_pack3",      "starter_v3_gem_pack5"};

template <size_t N>
void AddFixedIds(StoreConfiguration& configuration, const std::string_view (&ids)[N]) {
  for (std::string_view id : ids) AddConsumable(configuration, std::string(id));
}

// An adder of a fixed list.
template <size_t N>
class FixedProductAdder final : public IProductAdder {
 public:
  FixedProductAdder(const char* name, const std::string_view (&ids)[N]) : name_(name), ids_(ids) {}
  const char* Name() const override { return name_; }
  void AddProducts(StoreConfiguration& configuration) const override { AddFixedIds(configuration, ids_); }

 private:
  const char* name_;
  const std::string_view (&ids_)[N];
};

class AddIAPDataProducts final : public IProductAdder {
 public:
  const char* Name() const override { return "AddIAPDataProducts"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : catalogue::IAPDependency::CatalogueSkuIds()) AddConsumable(configuration, id);
  }
};

// The newer features' remote records (starter pack, rolling offers, street
// unlock, merge event deal, limited-time deal, Play Points, no-ads offer,
// piggy bank, mini store): each declares the ids its record names once that
// feature keeps one.
class AddProductsFromFirebase final : public IProductAdder {
 public:
  const char* Name() const override { return "AddProductsFromFirebase"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : street::ProductIds()) AddConsumable(configuration, id);
    for (const std::string& id : ministore::ProductIds()) AddConsumable(configuration, id);
    // The feature receivers' products (the no-ads offer's two).
    if (const InAppPurchaseScript* controller = InAppPurchaseScript::Instance())
      for (const InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers)
        if (receiver.productIds)
          for (const std::string& id : receiver.productIds()) AddConsumable(configuration, id);
  }
};

// The server-controlled store files' SKUs, once the files are loaded.
class AddServerIAPProducts final : public IProductAdder {
 public:
  const char* Name() const override { return "AddServerIAPProducts"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : serverfiles::ServerProductIds()) AddConsumable(configuration, id);
  }
};

}  // namespace

void AddConsumable(StoreConfiguration& configuration, const std::string& id) {
  if (!id.empty()) configuration.AddProduct(id, platform::store::ProductType::Consumable);
}

std::vector<std::string> FixedProductIds() {
  std::vector<std::string> ids;
  auto append = [&ids](auto& table) {
    for (std::string_view id : table) ids.emplace_back(id);
  };
  append(kLocationIds);
  append(kTicketIds);
  append(kCoinAndGemIds);
  append(kSpecialOfferIds);
  append(kPersistentStarterIds);
  return ids;
}

std::vector<std::unique_ptr<IProductAdder>> ProductAdderFactory::CreateProductAdders() {
  std::vector<std::unique_ptr<IProductAdder>> adders;
  adders.push_back(
      std::make_unique<FixedProductAdder<std::size(kLocationIds)>>("AddLocationPurchaseProducts", kLocationIds));
  adders.push_back(std::make_unique<FixedProductAdder<std::size(kTicketIds)>>("AddTicketProducts", kTicketIds));
  adders.push_back(std::make_unique<AddIAPDataProducts>());
  adders.push_back(std::make_unique<AddProductsFromFirebase>());
  adders.push_back(
      std::make_unique<FixedProductAdder<std::size(kCoinAndGemIds)>>("AddCoinsNGemProducts", kCoinAndGemIds));
  adders.push_back(
      std::make_unique<FixedProductAdder<std::size(kSpecialOfferIds)>>("AddSpecialOfferProducts", kSpecialOfferIds));
  adders.push_back(std::make_unique<FixedProductAdder<std::size(kPersistentStarterIds)>>("AddPersistentStarterProducts",
                                                                                         kPersistentStarterIds));
  adders.push_back(std::make_unique<AddServerIAPProducts>());
  return adders;
}

}  // namespace store
