#pragma once
// The street purchase's remote record and its handler.
//
// The record arrives under the remote-configuration key
// "TRV_IAPStreetPurchase" and is cached as JSON under
// "IAPStreetPurchaseFireBaseData". One product id and price serve every
// street, and an entry of IAPStreetPurchase may name a street's own. Without a
// cached text the default record holds: the street purchase off.
//
// The handler takes over the registry's stand-in ::IAPStreetDataHandler (the
// registry's IAPStreetUnlockFireBaseDataHandler), so the dispatcher's
// ReceiveRemoteData / ApplyStoredData reach it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/json/JsonRecord.h"

namespace store::street {

struct IAPStreetBase {
  TRV_JSON_FIELDS(IAPStreetBase, killSwitch, purchaseSkuId, promotionalSkuId, usdStreetPrice, unlockXP)
  bool killSwitch = true;
  std::string purchaseSkuId;
  // Declared with the store; never bought here.
  std::string promotionalSkuId;
  // US dollars without the sign.
  std::string usdStreetPrice;
  int32_t unlockXP = 3;
};

// One street's own product and price (the fields of the base are not read).
struct IAPStreet {
  TRV_JSON_FIELDS(IAPStreet, cityId, cityKillSwitch, citySkuId, cityUsdPrice)
  int32_t cityId = 0;
  bool cityKillSwitch = false;
  std::string citySkuId;
  std::string cityUsdPrice;
};

struct IAPStreetData : IAPStreetBase {
  TRV_JSON_FIELDS_DERIVED(IAPStreetData, IAPStreetBase, IAPStreetPurchase)
  std::vector<IAPStreet> IAPStreetPurchase;
};

// A text has a value when it is not empty and not only blanks.
bool HasValue(std::string_view text);

// The entry of that street; null without one.
const IAPStreet* EntryFor(const IAPStreetData& data, int cityId);
// The product the street's button buys: the street's own id when it has a
// value, else the one for every street; empty when neither has one.
std::string ChooseSkuId(const IAPStreetData& data, int cityId);
// The price label: the store's localised price of the street's product when
// it has a value, else "$" and the record's US-dollar price. `localized`
// answers the store's price text of a product ("" when unknown).
template <class Localized>
std::string UsdOrLocalizedPrice(const IAPStreetData& data, int cityId, Localized&& localized);
// The price button, its label and the "or" between it and the coin offer
// show: the purchase on, the player level at least unlockXP, the street locked.
bool ShowsPriceButton(const IAPStreetData& data, int playerLevel, bool streetUnlocked);

class IAPStreetDataHandler : public ::IAPStreetDataHandler {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_IAPStreetPurchase";
  static constexpr std::string_view IAP_STREET_PURCHASE_DATA_KEY = "IAPStreetPurchaseFireBaseData";

  // Parses whatever is cached.
  IAPStreetDataHandler();

  const IAPStreetData defaultData;
  const IAPStreetData& Data() const { return data_; }
  // The cached text; empty when nothing was saved.
  std::string RawJasonData() const;
  void set_RawJasonData(std::string_view text);
  // Parses the cached text into Data; a text that gives no record leaves the
  // default record, with a log line when there was a text.
  void SetIAPNewStreetPurchase();

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetIAPNewStreetPurchase(); }

  // The registry's handler; null before the store registers it.
  static std::shared_ptr<IAPStreetDataHandler> Resolve();
  static void Register();

 private:
  IAPStreetData data_;
};

inline constexpr SavedKey kStreetPurchaseKeyList[] = {
    {IAPStreetDataHandler::IAP_STREET_PURCHASE_DATA_KEY, SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kStreetPurchaseKeys{"StreetPurchase", kStreetPurchaseKeyList};

template <class Localized>
std::string UsdOrLocalizedPrice(const IAPStreetData& data, int cityId, Localized&& localized) {
  if (const IAPStreet* entry = EntryFor(data, cityId)) {
    const std::string price = HasValue(entry->citySkuId) ? localized(entry->citySkuId) : std::string();
    return HasValue(price) ? price : "$" + entry->cityUsdPrice;
  }
  const std::string price = HasValue(data.purchaseSkuId) ? localized(data.purchaseSkuId) : std::string();
  return HasValue(price) ? price : "$" + data.usdStreetPrice;
}

}  // namespace store::street
