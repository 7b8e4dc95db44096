/*
 * Keeps the ids of bought offers as one JSON list under a single key; both functions read it
 * afresh, and an empty or unreadable text counts as no purchases.
 */
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace offers::starterpack {

std::vector<int> BoughtOfferIds() {
  const std::string text = kStarterPackOfferKeys["StarterPackBoughtOfferIds"].GetString();
  if (text.empty()) return {};
  std::optional<std::vector<int>> ids = engine::FromJson<std::vector<int>>(text);
  if (!ids) {
    engine::Log::Error("[StarterPack Priority 1] the saved bought offers do not read: " + text);
    return {};
  }
  return *ids;
}

void MarkOfferBought(int offerId) {
  std::vector<int> ids = BoughtOfferIds();
  // Marking twice changes nothing: 7 leaves [3,7] as it is, while 9 makes it [3,7,9].
  if (std::find(ids.begin(), ids.end(), offerId) != ids.end()) return;
  ids.push_back(offerId);
  kStarterPackOfferKeys["StarterPackBoughtOfferIds"].SetString(engine::ToJson(ids));
}

}  // namespace offers::starterpack
