// The success handling of a purchase the back end has found valid. The older
// packs are paid here, in the same call (so the purchasing layer's record of
// the granted transaction, written as this returns, is saved with the
// wallet); their flight of coins to the HUD follows and pays nothing. Street
// purchases, event tickets and the festival pass are completed at once. The
// product then goes to the feature receivers, first claim wins, and the
// purchase's analytics and spender segments are sent.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progression/citymap/CityMapTables.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/street/StreetPurchase.h"
#include "state/global/CurrencySourced.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace store {

namespace {

using contracts::AnalyticsEventName;

// The pitch flags an older pack sets (see ApplyPitchFlags).
enum Pitch : unsigned {
  kNone = 0,
  // The starter pack counts as bought; the product is the analytics' product.
  kStarter = 1,
  // The pitch's starter pack on screen took the purchase.
  kStarterShown = 2,
  // The pitch's offer popup on screen took the purchase.
  kOfferShown = 4,
  // A pack above the starter pack was bought.
  kHigher = 8,
  // The Easter combo: the pitch's bought pack id is at least 39.
  kCombo = 16,
};

enum class Flies { Coins, Gems, Both };

struct OlderSku {
  std::string_view sku;
  PackRequested pack;
  ValueTable table;
  int row;
  bool withOffer;
  unsigned pitch;
  int slot;
  Flies flies;
};

using P = PackRequested;
using V = ValueTable;
using F = Flies;

// clang-format off
constexpr OlderSku kOlderSkus[] = {
    {"starter_coin_pack",           P::starter_coin_pack,        V::Coins, 1, false, kStarter, 1, F::Coins},
    {"starter_gem_pack",            P::starter_gem_pack,         V::Gems,  2, false, kStarter, 2, F::Gems},
    {"starter_coin_pack1",          P::starter_coin_pack1,       V::Coins, 7, false, kStarter | kStarterShown, 2, F::Coins},
    {"starter_gem_pack1",           P::starter_gem_pack1,        V::Gems,  7, false, kStarter | kStarterShown, 2, F::Gems},
    {"offer_coin_pack1",            P::offer_coin_pack1,         V::Coins, 8, false, kStarter | kOfferShown, 3, F::Coins},
    {"offer_coin_pack2",            P::offer_coin_pack2,         V::Coins, 9, false, kStarter | kOfferShown, 4, F::Coins},
    {"offer_gem_pack1",             P::offer_gem_pack1,          V::Gems,  8, false, kStarter | kOfferShown, 3, F::Gems},
    {"offer_gem_pack2",             P::offer_gem_pack2,          V::Gems,  9, false, kStarter | kOfferShown, 4, F::Gems},
    {"coin_pack1_christmas_offer",  P::christmasOffer_coinpack2, V::Coins, 1, true, kNone, 1, F::Coins},
    {"coin_pack2_christmas_offer",  P::christmasOffer_coinpack3, V::Coins, 2, true, kHigher, 2, F::Coins},
    {"coin_pack3_christmas_offer",  P::christmasOffer_coinpack4, V::Coins, 3, true, kHigher, 3, F::Coins},
    {"coin_pack4_christmas_offer",  P::christmasOffer_coinpack5, V::Coins, 4, true, kHigher, 4, F::Coins},
    {"gem_pack2_christmas_offer",   P::christmasOffer_gempack2,  V::Gems,  1, true, kNone, 1, F::Gems},
    {"gem_pack3_christmas_offer",   P::christmasOffer_gempack3,  V::Gems,  2, true, kNone, 2, F::Gems},
    {"gem_pack5_christmas_offer",   P::christmasOffer_gempack4,  V::Gems,  3, true, kHigher, 3, F::Gems},
    {"gem_pack4_christmas_offer",   P::christmasOffer_gempack5,  V::Gems,  4, true, kHigher, 4, F::Gems},
    {"coin_pack1_cny_offer",        P::chineseOffer_coinPack2,   V::Coins, 1, true, kNone, 1, F::Coins},
    {"coin_pack2_easter_offer",     P::chineseOffer_coinPack3,   V::Coins, 2, true, kHigher, 2, F::Coins},
    {"coin_pack3_easter_offer",     P::chineseOffer_coinPack4,   V::Coins, 3, true, kHigher, 3, F::Coins},
    {"coin_pack4_easter_offer",     P::chineseOffer_coinPack5,   V::Coins, 4, true, kHigher, 4, F::Coins},
    {"coin_pack6_easter_offer",     P::chineseOffer_coinPack6,   V::Coins, 6, true, kHigher, 6, F::Coins},
    {"gem_pack2_cny_offer",         P::chineseOffer_gemPack2,    V::Gems,  1, true, kNone, 1, F::Gems},
    {"gem_pack3_easter_offer",      P::chineseOffer_gemPack3,    V::Gems,  2, true, kNone, 2, F::Gems},
    {"gem_pack5_easter_offer",      P::chineseOffer_gemPack4,    V::Gems,  3, true, kHigher, 3, F::Gems},
    {"gem_pack4_easter_offer",      P::chineseOffer_gemPack5,    V::Gems,  4, true, kHigher, 4, F::Gems},
    {"gem_pack6_easter_offer",      P::chineseOffer_gemPack6,    V::Gems,  6, true, kHigher, 6, F::Gems},
    {"combo_pack_easter_offer",     P::easterOffer_comboPack,    V::Coins, 5, false, kHigher | kCombo, 4, F::Both},
};
// clang-format on

bool BrazilStreetOpen() {
  const auto street = static_cast<size_t>(citymap::kEarlyUnlockStreet);
  return street < Global::citiesUnlocked.size() && Global::citiesUnlocked[street];
}

// The store's own coin and gem packs under both their product ids (the
// holiday popups buy them): the grant table's row, no pitch flags.
const std::vector<OlderSku>& StorePackSkus() {
  static const std::vector<OlderSku> skus = [] {
    std::vector<OlderSku> out;
    for (int m = static_cast<int>(P::coinpack1); m <= static_cast<int>(P::gempack6); ++m) {
      const PackEntry& e = PackTable()[static_cast<size_t>(m)];
      const std::optional<GrantRule> rule = GrantRuleOf(e.pack);
      if (!rule) continue;
      const bool gems = rule->table == ValueTable::Gems;
      for (std::string_view id : {e.firstId, e.secondId})
        if (!id.empty())
          out.push_back({id, e.pack, rule->table, rule->row, false, kNone, rule->row, gems ? F::Gems : F::Coins});
    }
    return out;
  }();
  return skus;
}

const OlderSku* FindOlderSku(const std::string& sku) {
  for (const OlderSku& o : kOlderSkus)
    if (o.sku == sku) return &o;
  for (const OlderSku& o : StorePackSkus())
    if (o.sku == sku) return &o;
  return nullptr;
}

// Products that bring no coins or gems of their own to report.
constexpr std::string_view kNoCurrencySourced[] = {
    "ticket_pack1",           "ticket_pack2", "ticket_pack3", "location_earlyunlock", "location_purchase_non_payer",
    "location_purchase_payer"};

// The spender segments: the purchase count that reaches each, its entry of
// the segment arrays and its event.
struct Segment {
  int purchases;
  size_t entry;
  AnalyticsEventName event;
  std::string_view name;
};
constexpr Segment kSegments[] = {
    {1, 15, AnalyticsEventName::Seg_playerType_spender, "Seg_playerType_spender"},
    {2, 16, AnalyticsEventName::Seg_playerType_repeatSpender, "Seg_playerType_repeatSpender"},
    {5, 17, AnalyticsEventName::Seg_playerType_bigSpender, "Seg_playerType_bigSpender"},
};

contracts::Analytics& Analytics() { return contracts::Get<contracts::Analytics>(); }

void SetSource(const std::string& sku) {
  Global::sourceType = "IAP Purchase";
  Global::sourceName = "SKU_" + sku;
}

// Where the purchase was made, for the analytics' pitch id.
void ChoosePitchId(bool streetPurchase) {
  if (streetPurchase) {
    Global::pitchID = "Location Buy";
    return;
  }
  // A holiday offer keeps the pitch id its own HUD coin offer set; with that
  // offer's HUD icon absent (hidden), the screen decides.
  const MenuSystem* menus = MenuSystem::instance();
  const StateID screen = menus ? menus->CurrentStateID() : StateID::NullStateID;
  if (screen == StateID::CitySelectionState) {
    Global::pitchID = "City Select";
    return;
  }
  if (screen == StateID::StoreMenuState) {
    Global::pitchID = "Store";
    return;
  }
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  for (int street = 1; street <= 15; ++street) {
    if (scene == "City" + std::to_string(street)) {
      Global::pitchID = "Level Select";
      return;
    }
  }
}

void ApplyPitchFlagsBeforeFlight(const OlderSku& o) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (o.pitch & kStarter) {
    offers.set_IsPurchasedStarterPack(true);
    Global::skuOfProduct = std::string(o.sku);
  }
  const bool pitchTook = ((o.pitch & kStarterShown) && offers.IsStarterPackShown()) ||
                         ((o.pitch & kOfferShown) && offers.IsPitchPopupShown());
  if (pitchTook) {
    Global::pitchResult = "Purchase Successful";
    Global::offerID = "double";
    Analytics().SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  }
  if (o.pitch & kHigher) offers.set_IsPurchasedHigherThanStarterPack(true);
  if (o.pitch & kCombo) {
    if (offers.PurchasedIAP_ID() <= 38) offers.set_PurchasedIAP_ID(39);
    Global::offerID = "null";
  }
  Global::pitchResult = "null";
}

void ResetPitchRecord() {
  Global::offerID = "null";
  Global::pitchResult = "null";
}

}  // namespace

std::vector<InAppPurchaseScript::PurchaseReceiver> InAppPurchaseScript::DefaultPurchaseReceivers() {
  // The starter pack, the limited-time deal, the rolling offers, the no-ads
  // offer, the piggy bank and, last, the Play Points products take their
  // products when they run; until then they claim nothing and keep their
  // place in the order.
  return {
      {"starter pack", nullptr, "OFFER purchase is completed successfully"},
      {"limited-time deal", nullptr, "OFFER purchase is completed successfully"},
      {"store catalogue", &catalogue::IAPDependency::OnProcessIAPPurchase, "IAP purchase is completed successfully"},
      {"rolling offers", nullptr, "Rolling Offer purchase is completed successfully"},
      {"no ads", nullptr, "No Ads purchase is completed successfully"},
      {"piggy bank", nullptr, "Piggy Bank purchase is completed successfully"},
      {"play points", nullptr, "Play Points purchase is completed successfully"},
  };
}

void InAppPurchaseScript::TrackCurrencySourcedAnalytics() {
  for (std::string_view skip : kNoCurrencySourced)
    if (tapItemSKU == skip) return;
  // The feature receivers' products bring none either (the no-ads offer's).
  for (const PurchaseReceiver& receiver : purchaseReceivers)
    if (receiver.productIds)
      for (const std::string& id : receiver.productIds())
        if (id == tapItemSKU) return;
  Analytics().SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

void InAppPurchaseScript::SendSpenderSegments() {
  const int purchases = Global::noOfPurchasesDone();
  for (const Segment& s : kSegments) {
    if (purchases != s.purchases || s.entry >= Global::seg_container.size() || Global::seg_container[s.entry]) continue;
    Global::seg_container[s.entry] = true;
    if (s.entry < Global::seg_temp_container.size()) Global::seg_temp_container[s.entry] = true;
    Analytics().SendAnalyticsEvent(s.event);
    Analytics().TrackEvent(std::string(s.name), std::nullopt, false);
  }
}

void InAppPurchaseScript::PayOlderPack(PackRequested pack, float x, float y, float z, bool coins, bool gems) {
  packRequested = pack;
  // The flight reads the pack it shows; the grant then pays it and puts the
  // pending pack back to Default, so the flight's landing pays nothing.
  CoinLerpAnim(x, y, z, coins, gems);
  PayPack(pack);
  if (!isInApp) ClosePurchase();
}

bool InAppPurchaseScript::PaysFor(const std::string& sku) const {
  if (FindOlderSku(sku)) return true;
  // The street product of the street purchase under way.
  if (street::PaysFor(sku)) return true;
  // A street bought for real money is paid as the Brazil street's early
  // unlock, or by the street-unlock offer while it has a street for sale;
  // event tickets and the festival pass until their events exist pay
  // nothing, so they are not taken as granted either.
  if (sku == SKU_LOC_Purchase_NonPayer || sku == SKU_LOC_Purchase_Payer)
    return Global::earlyUnlockBrazilStreet || (locationPurchase.pays && locationPurchase.pays(sku));
  if (catalogue::IAPDependency::Sells(sku)) return true;
  // The feature receivers that pay it now (the no-ads offer's products).
  for (const PurchaseReceiver& receiver : purchaseReceivers)
    if (receiver.pays && receiver.pays(sku)) return true;
  // The mini store pays its packs' products; then the offer tiles shown.
  return ministore::PaysFor(sku) || offers::TilesPay(sku);
}

bool InAppPurchaseScript::purchaseSucceededEvent(const std::string& sku, const std::string& /*receipt*/,
                                                 bool streetPurchase) {
  bool paid = false;
  tapItemSKU = sku;
  kInAppPurchaseSuccessKeys["Added"].SetFlag(true);
  SetSource(sku);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  if (GenerateCollectableCoins* flights = GenerateCollectableCoins::instance()) flights->isMenuHUD = true;
  product_id = sku;

  ChoosePitchId(streetPurchase);

  if (const OlderSku* o = FindOlderSku(sku)) {
    const std::optional<PurchaseValue> row = o->table == ValueTable::Coins ? CoinRow(o->row) : GemRow(o->row);
    PurchaseValue shown = row.value_or(PurchaseValue{});
    if (o->withOffer) shown = {WithOfferPercent(shown.coins, offerPercent), WithOfferPercent(shown.gems, offerPercent)};
    if (o->pack == PackRequested::easterOffer_comboPack)
      shown = {shown.coins * kEasterComboPackMultiplier, shown.gems * kEasterComboPackMultiplier};
    SetCurrencySourced(shown.coins, shown.gems);
    ApplyPitchFlagsBeforeFlight(*o);
    const engine::Vector3 from = CoinStartPos(o->slot);
    PayOlderPack(o->pack, from.x, from.y, from.z, o->flies != Flies::Gems, o->flies != Flies::Coins);
    ResetPitchRecord();
    paid = true;
  }

  // Streets, event tickets and the pass: completed now, no flight.
  const auto completeAtOnce = [this](PackRequested member) {
    SetCurrencySourced(0, 0);
    ResetPitchRecord();
    UpdateCoinsAndGoldAfterAnim(member);
  };
  if (sku == SKU_LOC_Purchase_NonPayer || sku == SKU_LOC_Purchase_Payer) {
    if (Global::earlyUnlockBrazilStreet) {
      // Paid only when the street opened here: one the city map did not open
      // (no map to take it, the street already open) is left with the store
      // instead of taken as granted.
      const bool wasLocked = !BrazilStreetOpen();
      contracts::Get<contracts::CityMapLive>().PurchaseSuccesfullUnlockBrazilStreet();
      Global::earlyUnlockBrazilStreet = false;
      paid = wasLocked && BrazilStreetOpen();
      if (!paid) engine::Log::Error("Store: the Brazil street's early unlock " + sku + " opened no street");
    } else {
      completeAtOnce(PackRequested::location_purchase);
      Analytics().SendAnalyticsEvent(AnalyticsEventName::restaurant_unlock_bought);
      // The street screen's purchase under way of the same product is its own.
      if (!street::PaysFor(sku) && locationPurchase.claim && locationPurchase.claim(sku)) {
        engine::Log::Info(locationPurchase.claimedLog);
        paid = true;
      }
    }
  } else if (sku == "ticket_pack1" || sku == "ticket_pack2" || sku == "ticket_pack3") {
    const int option = sku.back() - '0';
    completeAtOnce(static_cast<PackRequested>(static_cast<int>(PackRequested::pelbinEvent_ticket_pack1) + option - 1));
    engine::Log::Warning("Store: ticket pack " + std::to_string(option) +
                         " bought with no ticketed chef event to take it");
  } else if (sku == SKU_BattlePass || sku == SKU_BattlePass_Discount) {
    completeAtOnce(sku == SKU_BattlePass ? PackRequested::battlepass : PackRequested::battlepassdiscount);
    engine::Log::Warning("Store: festival pass " + sku + " bought with no festival to take it");
  }

  // Asked also after an older pack's grant. The first receiver that claims
  // the product has paid it; one that cannot pay it (its record unread, its
  // reward id unknown) answers false.
  for (const PurchaseReceiver& receiver : purchaseReceivers) {
    if (receiver.claim && receiver.claim(sku)) {
      engine::Log::Info(receiver.claimedLog);
      paid = true;
      break;
    }
  }
  // The street product of the street purchase under way is the street
  // screen's to complete.
  if (!paid && street::PaysFor(sku)) paid = true;

  Analytics().SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_succesful);
  Analytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_succesful);
  SetSource(sku);
  set_isOperationTimerStart(false);

  TrackCurrencySourcedAnalytics();

  if (!Global::IAPPrice.empty() && Global::IAPPrice != "null") {
    try {
      AddCoinOrGems(sku);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Catched 7:\t") + e.what());
    }
  }

  SendSpenderSegments();

  tapItemSKU.clear();
  return paid;
}

}  // namespace store
