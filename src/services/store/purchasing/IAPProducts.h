#pragma once
// The older store's fixed product ids, as the product registration declares
// them family by family, and the festival pass's two ids: these start as
// "battle_pass_purchase" and "golden_key_discounted_price", and the
// festival's remote record may put its own in their place (an empty id keeps
// the one held). A store start declares the pass ids held then; the store
// controller sells the pass under them. Main thread only.

#include <span>
#include <string>
#include <string_view>

namespace store {

class IAPProducts {
 public:
  static constexpr std::string_view SKU_LOC_PURCHASE_NON_PAYER = "location_purchase_non_payer";
  static constexpr std::string_view SKU_LOC_PURCHASE_PAYER = "location_purchase_payer";
  static constexpr std::string_view SKU_LOC_PURCHASE_EARLY_UNLOCK = "location_earlyunlock";
  static constexpr std::string_view kDefaultBattlePass = "battle_pass_purchase";
  static constexpr std::string_view kDefaultBattlePassDiscount = "golden_key_discounted_price";

  // The festival pass and its discounted pass, as held now.
  static const std::string& skuBattlePass();
  static const std::string& skuBattlePassDiscount();
  // The festival record's ids in their place, each only when not empty; the
  // store controller sells the pass under the new ids from then on.
  static void SetFestivalPassIds(std::string_view pass, std::string_view discounted);
  // A new run starts from the built-in pass ids.
  static void ResetForRun();

  // The fixed families, in declaration order.
  static std::span<const std::string_view> LocationProducts();
  static std::span<const std::string_view> TicketProducts();
  static std::span<const std::string_view> CoinAndGemProducts();
  // The special offers after the festival's two pass ids (which come first
  // in their adder): boosters, special offers, Christmas, New Year and
  // Easter, the June sale, the Easter combo, the periodic, anniversary and
  // Holi offers.
  static std::span<const std::string_view> SpecialOfferProducts();
  static std::span<const std::string_view> PersistentStarterProducts();
};

}  // namespace store
