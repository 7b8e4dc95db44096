/*
 * Turns the saved JSON text of the street purchase into a record in memory and answers questions
 * about it. Construction, fresh remote data and a request to apply stored data share one parse,
 * which replaces the whole record. The free functions work only on the record handed to them and
 * keep no state.
 */
#include "services/store/street/IAPStreetData.h"

#include <optional>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace store::street {

bool HasValue(std::string_view text) { return !engine::jsontext::Trim(text).empty(); }

// The pointer leads into `data` itself, so it lasts only as long as that vector stays unchanged.
// With duplicate city ids the first entry wins.
const IAPStreet* EntryFor(const IAPStreetData& data, int cityId) {
  for (const IAPStreet& entry : data.IAPStreetPurchase)
    if (entry.cityId == cityId) return &entry;
  return nullptr;
}

std::string ChooseSkuId(const IAPStreetData& data, int cityId) {
  // An entry with a blank id falls through to the shared one: citySkuId " " with purchaseSkuId
  // "street_all" gives "street_all".
  if (const IAPStreet* entry = EntryFor(data, cityId); entry && HasValue(entry->citySkuId)) return entry->citySkuId;
  return HasValue(data.purchaseSkuId) ? data.purchaseSkuId : std::string();
}

bool ShowsPriceButton(const IAPStreetData& data, int playerLevel, bool streetUnlocked) {
  return !data.killSwitch && playerLevel >= data.unlockXP && !streetUnlocked;
}

IAPStreetDataHandler::IAPStreetDataHandler() { SetIAPNewStreetPurchase(); }

std::string IAPStreetDataHandler::RawJasonData() const { return kStreetPurchaseKeyList[0].GetString(""); }

void IAPStreetDataHandler::set_RawJasonData(std::string_view text) { kStreetPurchaseKeyList[0].SetString(text); }

void IAPStreetDataHandler::SetIAPNewStreetPurchase() {
  const std::string text = RawJasonData();
  std::optional<IAPStreetData> parsed = engine::FromJson<IAPStreetData>(text);
  if (!parsed && HasValue(text))
    engine::Log::Warning("[IAP Street Purchase] The saved record does not read; the street purchase stays off");
  // The previous record is not kept when parsing fails; the default's killSwitch is true.
  data_ = parsed ? std::move(*parsed) : IAPStreetData{};
  engine::Log::Info("[IAP Street Purchase] JSON Data - " + engine::ToJson(data_));
}

void IAPStreetDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // Saving comes first because the parse reads the saved key, not this argument.
  set_RawJasonData(rawJson);
  SetIAPNewStreetPurchase();
}

std::shared_ptr<IAPStreetDataHandler> IAPStreetDataHandler::Resolve() {
  return std::dynamic_pointer_cast<IAPStreetDataHandler>(::DependencyResolver::Resolve<::IAPStreetDataHandler>());
}

void IAPStreetDataHandler::Register() {
  ::DependencyResolver::Register<::IAPStreetDataHandler, IAPStreetDataHandler>();
}

}  // namespace store::street
