// The monetized counters: the coins and gems each real-money purchase
// brought, kept for the player's lifetime ("mGCC", "mPCC") and sent with the
// analytics' default properties. The wallet is paid elsewhere (the grant, or
// the feature that sold the product); this only counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store {

// The counters take the amounts the purchase record gives (the same tables,
// rows and offer percentage), all but the Easter combo's, which they never
// count; an anniversary offer is its own offer id.
std::optional<PurchaseValue> InAppPurchaseScript::MonetizedValue(const std::string& sku) {
  if (sku == "combo_pack_easter_offer") return std::nullopt;
  std::optional<PurchaseValue> value = RecordAmounts(sku, "its coins and gems are not counted");
  if (value && IsAnniversaryOffer(sku)) Global::offerID = sku;
  return value;
}

void InAppPurchaseScript::AddCoinOrGems(const std::string& sku) {
  product_id = sku;
  engine::Log::Info(" AddCoinOrGems Called For  " + product_id);
  if (const std::optional<PurchaseValue> v = MonetizedValue(product_id))
    GameManagerWallet::AddMonetized(v->coins, v->gems);
  // The offer-stack tile the grant paid last.
  if (!presentCascadeSKU.empty() && product_id == presentCascadeSKU)
    GameManagerWallet::AddMonetized(presentCascadeCoins, presentCascadeGems);
  engine::Log::Info(" AddCoinOrGems Call Ended For  " + product_id);
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::swrve_iap_itemDelivered);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::iap_dia_iap_purchase_delivered);
}

}  // namespace store
