// The success handling of a purchase the back end has found valid, and the
// one table of who pays each product. The grant pays the product through
// the one row that pays it (an older pack is paid in the same call, so the
// purchasing layer's record of the granted transaction, written as this
// returns, is saved with the wallet; its flight of coins to the HUD follows
// and pays nothing); the older store's reports of what was granted follow
// the grant and pay nothing.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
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
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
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

// The pitch's flags an older pack sets; true when the pitch's own pack or
// popup on screen took the purchase (reported with the purchase).
bool ApplyPitchFlagsBeforeFlight(const OlderSku& o) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (o.pitch & kStarter) {
    offers.set_IsPurchasedStarterPack(true);
    Global::skuOfProduct = std::string(o.sku);
  }
  const bool pitchTook = ((o.pitch & kStarterShown) && offers.IsStarterPackShown()) ||
                         ((o.pitch & kOfferShown) && offers.IsPitchPopupShown());
  if (o.pitch & kHigher) offers.set_IsPurchasedHigherThanStarterPack(true);
  if (o.pitch & kCombo) {
    if (offers.PurchasedIAP_ID() <= 38) offers.set_PurchasedIAP_ID(39);
  }
  return pitchTook;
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
      {"store catalogue", &catalogue::IAPDependency::OnProcessIAPPurchase, "IAP purchase is completed successfully",
       &catalogue::IAPDependency::Sells},
      {"rolling offers", nullptr, "Rolling Offer purchase is completed successfully"},
      {"no ads", nullptr, "No Ads purchase is completed successfully"},
      {"piggy bank", nullptr, "Piggy Bank purchase is completed successfully"},
      {"play points", nullptr, "Play Points purchase is completed successfully"},
  };
}

std::vector<InAppPurchaseScript::PurchaseReceiver> InAppPurchaseScript::DefaultEventReceivers() {
  return {
      {"event tickets", nullptr, "Event tickets purchase is completed successfully"},
      {"festival pass", nullptr, "Festival pass purchase is completed successfully"},
      {"festival booster packs", nullptr, "Festival booster pack purchase is completed successfully"},
  };
}

namespace {

using Kind = InAppPurchaseScript::PayerKind;

// Who pays a bought product, in the order the grant asks: the feature
// receivers first (the limited-time deal and the catalogue ahead of the
// mini store and the tiles), then the mini store, the shown offer tiles,
// the older packs and, for a street bought for real money, the Brazil
// street's early unlock, the street screen's purchase under way and the
// restaurant-unlock offer, then the timed events' receivers (the event
// tickets, the festival's pass and its booster packs), each of which sells
// its products only while its event fills its slot.
struct PayerRow {
  Kind kind;
  std::string_view name;
  // The purchase takes the older store's road (its preamble and reports).
  bool olderRoad;
};
constexpr PayerRow kPayerRows[] = {
    {Kind::FeatureReceiver, "feature receiver", true},
    {Kind::MiniStore, "mini store", false},
    {Kind::OfferTile, "offer tiles", false},
    {Kind::OlderPack, "older packs", true},
    {Kind::EarlyUnlockStreet, "Brazil street's early unlock", true},
    {Kind::StreetScreen, "street screen", true},
    {Kind::StreetOffer, "restaurant-unlock offer", true},
    {Kind::EventReceiver, "event receiver", true},
};

const PayerRow& RowOf(Kind kind) {
  for (const PayerRow& row : kPayerRows)
    if (row.kind == kind) return row;
  return kPayerRows[0];
}

bool IsLocationSku(const std::string& sku) { return sku == SKU_LOC_Purchase_NonPayer || sku == SKU_LOC_Purchase_Payer; }

bool Lists(const InAppPurchaseScript::PurchaseReceiver& receiver, const std::string& sku) {
  if (!receiver.productIds) return false;
  for (const std::string& id : receiver.productIds())
    if (id == sku) return true;
  return false;
}

}  // namespace

bool InAppPurchaseScript::OnOlderRoad(PayerKind kind) { return RowOf(kind).olderRoad; }

std::string_view InAppPurchaseScript::NameOf(const Payer& payer) {
  if (payer.receiver) return payer.receiver->name;
  return RowOf(payer.kind).name;
}

std::vector<InAppPurchaseScript::Payer> InAppPurchaseScript::PayersOf(const std::string& sku) const {
  std::vector<Payer> payers;
  if (sku.empty()) return payers;
  for (const PayerRow& row : kPayerRows) {
    switch (row.kind) {
      case Kind::FeatureReceiver:
        for (const PurchaseReceiver& receiver : purchaseReceivers)
          if (receiver.claim && receiver.pays && receiver.pays(sku)) payers.push_back({row.kind, &receiver});
        break;
      case Kind::MiniStore:
        if (ministore::PaysFor(sku)) payers.push_back({row.kind});
        break;
      case Kind::OfferTile:
        if (offers::TilesPay(sku)) payers.push_back({row.kind});
        break;
      case Kind::OlderPack:
        if (FindOlderSku(sku)) payers.push_back({row.kind});
        break;
      case Kind::EarlyUnlockStreet:
        if (IsLocationSku(sku) && Global::earlyUnlockBrazilStreet) payers.push_back({row.kind});
        break;
      case Kind::StreetScreen:
        if (street::PaysFor(sku)) payers.push_back({row.kind});
        break;
      case Kind::StreetOffer:
        // The street screen's own purchase of the same product is its own.
        if (IsLocationSku(sku) && !street::PaysFor(sku) && locationPurchase.claim && locationPurchase.pays &&
            locationPurchase.pays(sku))
          payers.push_back({row.kind});
        break;
      case Kind::EventReceiver:
        for (const PurchaseReceiver& receiver : eventReceivers)
          if (receiver.claim && receiver.pays && receiver.pays(sku)) payers.push_back({row.kind, &receiver});
        break;
    }
  }
  return payers;
}

std::optional<InAppPurchaseScript::Payer> InAppPurchaseScript::PayerOf(const std::string& sku) const {
  std::vector<Payer> payers = PayersOf(sku);
  if (payers.empty()) return std::nullopt;
  return payers.front();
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
  // The flight reads the pack it shows; the grant pays it here and puts the
  // pending pack back to Default. The flight's landing only closes the
  // purchase and pays nothing.
  CoinLerpAnim(x, y, z, coins, gems);
  PayPack(pack);
  if (!isInApp) ClosePurchase();
}

std::optional<InAppPurchaseScript::Granted> InAppPurchaseScript::GrantProduct(const std::string& sku,
                                                                              bool streetPurchase) {
  const std::optional<Payer> payer = PayerOf(sku);
  if (!payer) {
    engine::Log::Error("Store: no part of the game pays " + sku + "; nothing is granted");
    return std::nullopt;
  }
  Granted granted{*payer, {}, false};

  switch (payer->kind) {
    case Kind::MiniStore:
      if (ministore::TryProcessMiniStorePurchase(sku) || ministore::PayUntappedMiniStorePurchase(sku)) return granted;
      return std::nullopt;
    case Kind::OfferTile:
      if (offers::ClaimTilePurchase(sku)) return granted;
      return std::nullopt;
    default:
      break;
  }

  // The older store's road.
  tapItemSKU = sku;
  kInAppPurchaseSuccessKeys["Added"].SetFlag(true);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  if (GenerateCollectableCoins* flights = GenerateCollectableCoins::instance()) flights->isMenuHUD = true;
  product_id = sku;
  ChoosePitchId(streetPurchase);

  // Streets: completed now, no flight.
  const auto completeAtOnce = [this](PackRequested member) {
    ResetPitchRecord();
    UpdateCoinsAndGoldAfterAnim(member);
  };
  bool paid = false;
  switch (payer->kind) {
    case Kind::OlderPack: {
      const OlderSku* o = FindOlderSku(sku);
      const int64_t coinsBefore = GameManagerWallet::TC();
      const int64_t gemsBefore = GameManagerWallet::TG();
      granted.pitchTook = ApplyPitchFlagsBeforeFlight(*o);
      const engine::Vector3 from = CoinStartPos(o->slot);
      PayOlderPack(o->pack, from.x, from.y, from.z, o->flies != Flies::Gems, o->flies != Flies::Coins);
      ResetPitchRecord();
      granted.amount = {GameManagerWallet::Held(std::max<int64_t>(0, GameManagerWallet::TC() - coinsBefore)),
                        GameManagerWallet::Held(std::max<int64_t>(0, GameManagerWallet::TG() - gemsBefore))};
      paid = true;
      break;
    }
    case Kind::EarlyUnlockStreet: {
      // Paid only when the street opened here: one the city map did not open
      // (no map to take it, the street already open) is left with the store
      // instead of taken as granted.
      const bool wasLocked = !BrazilStreetOpen();
      contracts::Get<contracts::CityMapLive>().PurchaseSuccesfullUnlockBrazilStreet();
      Global::earlyUnlockBrazilStreet = false;
      paid = wasLocked && BrazilStreetOpen();
      if (!paid) engine::Log::Error("Store: the Brazil street's early unlock " + sku + " opened no street");
      break;
    }
    case Kind::StreetScreen:
      // The street screen completes its own purchase on the success signal.
      if (IsLocationSku(sku)) completeAtOnce(PackRequested::location_purchase);
      paid = true;
      break;
    case Kind::StreetOffer:
      completeAtOnce(PackRequested::location_purchase);
      paid = locationPurchase.claim(sku);
      if (paid) engine::Log::Info(locationPurchase.claimedLog);
      break;
    case Kind::FeatureReceiver:
      // The receivers that pay it, in order; one that cannot pay it (its
      // record unread, its reward id unknown) answers false and the next is
      // asked.
      receiverCredited.reset();
      for (const PurchaseReceiver& receiver : purchaseReceivers) {
        if (!receiver.claim || !receiver.pays || !receiver.pays(sku)) continue;
        if (receiver.claim(sku)) {
          engine::Log::Info(receiver.claimedLog);
          granted.by = {Kind::FeatureReceiver, &receiver};
          granted.amount = receiverCredited.value_or(PurchaseValue{});
          paid = true;
          break;
        }
      }
      break;
    case Kind::EventReceiver:
      // The event's record of the purchase: no coins or gems sourced, no
      // pitch; the event pays it now (the pass recorded, the boosters
      // counted) or not at all.
      ResetPitchRecord();
      paid = payer->receiver->claim(sku);
      if (paid) engine::Log::Info(payer->receiver->claimedLog);
      break;
    case Kind::MiniStore:
    case Kind::OfferTile:
      break;
  }
  set_isOperationTimerStart(false);
  if (!paid) {
    engine::Log::Error("Store: the " + std::string(NameOf(*payer)) + " did not pay " + sku);
    tapItemSKU.clear();
    return std::nullopt;
  }
  return granted;
}

void InAppPurchaseScript::ReportGranted(const std::string& sku, const Granted& granted) {
  if (!OnOlderRoad(granted.by.kind)) return;
  if (granted.pitchTook) {
    Global::pitchResult = "Purchase Successful";
    Global::offerID = "double";
    Analytics().SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  }
  ResetPitchRecord();
  const bool street = granted.by.kind == Kind::StreetScreen || granted.by.kind == Kind::StreetOffer;
  if (street && IsLocationSku(sku)) Analytics().SendAnalyticsEvent(AnalyticsEventName::restaurant_unlock_bought);

  Analytics().SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_succesful);
  Analytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_succesful);

  // An older pack reports the coins and gems it put in the wallet, a feature
  // receiver what it said it credited when it paid; the products a feature
  // lists as its own (the no-ads offer's) and streets bring none.
  const bool reported =
      granted.by.kind == Kind::OlderPack ||
      (granted.by.kind == Kind::FeatureReceiver && !(granted.by.receiver && Lists(*granted.by.receiver, sku)));
  if (reported) {
    const std::string name = "SKU_" + sku;
    GameManagerWallet::ReportSourced(granted.amount.coins, granted.amount.gems, {"IAP Purchase", name});
  }

  if (!Global::IAPPrice.empty() && Global::IAPPrice != "null") {
    try {
      AddCoinOrGems(sku);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Catched 7:\t") + e.what());
    }
  }

  SendSpenderSegments();
  tapItemSKU.clear();
}

bool InAppPurchaseScript::purchaseSucceededEvent(const std::string& sku, const std::string& /*receipt*/,
                                                 bool streetPurchase) {
  const std::optional<Granted> granted = GrantProduct(sku, streetPurchase);
  if (!granted) return false;
  ReportGranted(sku, *granted);
  return true;
}

}  // namespace store
