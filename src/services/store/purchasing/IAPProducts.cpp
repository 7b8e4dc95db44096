/*
 * Holds the product ids the game sells, as fixed lists by kind plus one changeable pair for the
 * battle pass. The lists are constant arrays handed out as spans, so callers read them in place
 * and nothing is copied. The pass pair starts at its defaults, is replaced by SetFestivalPassIds,
 * which also updates a living purchase controller, and returns to the defaults through
 * ResetForRun.
 */
#include "services/store/purchasing/IAPProducts.h"

#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

namespace {

constexpr std::string_view kLocationIds[] = {"location_purchase_non_payer", "location_purchase_payer",
                                             "location_earlyunlock"};
constexpr std::string_view kTicketIds[] = {"ticket_pack1", "ticket_pack2", "ticket_pack3"};
// Two runs of twelve in the same pack order, the .2 family and then the .1 family. The endings are
// irregular: coinpack_1.2 pairs with coinpack_1.11, and gempack_4.22 with gempack_4.11. An id
// therefore cannot be worked out from its partner by swapping the last digit.
constexpr std::string_view kCoinAndGemIds[] = {
    "coinpack_5.2", "coinpack_1.2",  "coinpack_2.2", "coinpack_3.2", "coinpack_4.2", "coinpack_6.2",
    "gempack_1.2",  "gempack_2.2",   "gempack_3.2",  "gempack_5.2",  "gempack_4.22", "gempack_6.2",
    "coinpack_5.1", "coinpack_1.11", "coinpack_2.1", "coinpack_3.1", "coinpack_4.1", "coinpack_6.1",
    "gempack_1.1",  "gempack_2.1",   "gempack_3.1",  "gempack_5.1",  "gempack_4.11", "gempack_6.1"};
// One flat list: the group remarks inside it have no effect on the code, and callers get every
// group in a single span. Pack numbers have gaps and are not in order, so look an id up by its
// full text, not by position.
constexpr std::string_view kSpecialOfferIds[] = {
    // festival boosters
    "4_booster_pack", "6_boosters_pack", "10_boosters_pack", "20_boosters_pack", "30_boosters_pack",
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
// Sorted as text, not by number, so combo_pack_100 stands before combo_pack_20 and combo_pack_5
// comes last of the four.
constexpr std::string_view kPersistentStarterIds[] = {
    "starter_v3_coin_pack1",     "starter_v3_coin_pack2",    "starter_v3_coin_pack3",   "starter_v3_combo_pack_10",
    "starter_v3_combo_pack_100", "starter_v3_combo_pack_20", "starter_v3_combo_pack_5", "starter_v3_gem_pack2",
    "starter_v3_gem_pack3",      "starter_v3_gem_pack5"};

struct PassIds {
  std::string pass{IAPProducts::kDefaultBattlePass};
  std::string discounted{IAPProducts::kDefaultBattlePassDiscount};
};

// Built on first use, so it is ready even for a call made during static initialisation. All
// readers and writers share this one object.
PassIds& Pass() {
  static PassIds ids;
  return ids;
}

}  // namespace

// The reference follows later changes: after SetFestivalPassIds it reads the new id. Copy the
// string to keep the id of a given moment.
const std::string& IAPProducts::skuBattlePass() { return Pass().pass; }
const std::string& IAPProducts::skuBattlePassDiscount() { return Pass().discounted; }

void IAPProducts::SetFestivalPassIds(std::string_view pass, std::string_view discounted) {
  // An empty argument keeps the id already set. With ("pass_b", "") the pass becomes pass_b and
  // the discounted id stays as it was, whether default or set earlier.
  if (!pass.empty()) Pass().pass = std::string(pass);
  if (!discounted.empty()) Pass().discounted = std::string(discounted);
  // Both ids are copied from the stored pair, not from the arguments, so an empty argument never
  // blanks a controller field. With no controller, the pair alone changes.
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->SKU_BattlePass = Pass().pass;
    controller->SKU_BattlePass_Discount = Pass().discounted;
  }
}

// Assigns into the same object, so references handed out earlier stay valid and read the defaults
// again.
void IAPProducts::ResetForRun() { Pass() = PassIds{}; }

// The spans point at arrays that live for the whole program and take their length from them, so an
// id added to a list needs no count changed.
std::span<const std::string_view> IAPProducts::LocationProducts() { return kLocationIds; }
std::span<const std::string_view> IAPProducts::TicketProducts() { return kTicketIds; }
std::span<const std::string_view> IAPProducts::CoinAndGemProducts() { return kCoinAndGemIds; }
std::span<const std::string_view> IAPProducts::SpecialOfferProducts() { return kSpecialOfferIds; }
std::span<const std::string_view> IAPProducts::PersistentStarterProducts() { return kPersistentStarterIds; }

}  // namespace store
