#pragma once
// The delivery event's content besides its screens: the food pictures by
// food id. The event's bundle ("ziggyeventbundle") carries the list of its
// food pictures ("VoredEvent/ConfigData/VoredEventFoodItemSO", JSON
// {"lstFoodItems": [picture name, ...]}) and the pictures themselves, which
// join the game's pictures when the bundle is handed over. The list is read
// once from a loaded bundle and kept for the handler's life. Until then, or
// when the bundle's list is unreadable (logged once), the game's packaged
// catalogue stands in (VoredEventLocalResourceHandler): "VoredFood_00" to
// "VoredFood_19".

#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/json/JsonRecord.h"

namespace events::vored {

// The bundle's food list.
struct VoredEventFoodItemSO {
  TRV_JSON_FIELDS(VoredEventFoodItemSO, lstFoodItems)
  std::vector<std::string> lstFoodItems;
};

class VoredEventLocalResourceHandler {
 public:
  // The packaged food pictures, by food id.
  static const std::vector<std::string>& FoodItems();
};

class VoredEventDataHandler {
 public:
  // The picture name of a food id; empty for an id outside the list.
  std::string GetFoodIcon(int index, const engine::AssetBundlePtr& bundle);
  // The food list in use: the bundle's once read, else the packaged one.
  const std::vector<std::string>& FoodItems(const engine::AssetBundlePtr& bundle);

  static constexpr const char* kFoodItemFileName = "VoredEvent/ConfigData/VoredEventFoodItemSO";

 private:
  std::optional<std::vector<std::string>> fromBundle_;
  bool refusedLogged_ = false;
};

}  // namespace events::vored
