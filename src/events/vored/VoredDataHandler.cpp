/*
 * Finds a food's picture name by its id. Each lookup goes through FoodItems, which prefers the
 * list kept from the bundle and falls back to the built-in names, so a bundle that loads later
 * takes effect on the next call.
 */
#include "events/vored/VoredDataHandler.h"

#include "engine/core/Log.h"

namespace events::vored {

const std::vector<std::string>& VoredEventLocalResourceHandler::FoodItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> names;
    // Numbers have two digits: 7 gives VoredFood_07 and 12 gives VoredFood_12.
    for (int i = 0; i < 20; ++i) names.push_back((i < 10 ? "VoredFood_0" : "VoredFood_") + std::to_string(i));
    return names;
  }();
  return items;
}

const std::vector<std::string>& VoredEventDataHandler::FoodItems(const engine::AssetBundlePtr& bundle) {
  if (fromBundle_) return *fromBundle_;
  if (bundle && bundle->isLoaded() && bundle->Contains(kFoodItemFileName)) {
    const std::shared_ptr<engine::TextAsset> text = bundle->LoadTextAsset(kFoodItemFileName);
    std::optional<VoredEventFoodItemSO> record =
        text ? engine::FromJson<VoredEventFoodItemSO>(text->text()) : std::nullopt;
    if (record && !record->lstFoodItems.empty()) {
      fromBundle_ = std::move(record->lstFoodItems);
      return *fromBundle_;
    }
    // Only the warning is limited to once. While no list is kept, each call with a loaded bundle
    // tries the read again.
    if (!refusedLogged_) {
      refusedLogged_ = true;
      engine::Log::Warning(std::string("[Vored Event] the bundle's ") + kFoodItemFileName +
                           " is no food list; the packaged foods are shown");
    }
  }
  return VoredEventLocalResourceHandler::FoodItems();
}

std::string VoredEventDataHandler::GetFoodIcon(int index, const engine::AssetBundlePtr& bundle) {
  const std::vector<std::string>& items = FoodItems(bundle);
  if (index < 0 || index >= static_cast<int>(items.size())) return {};
  return items[static_cast<size_t>(index)];
}

}  // namespace events::vored
