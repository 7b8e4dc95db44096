#pragma once
// Puts the new map's art onto its screen: the four island pictures
// ("Island_1" .. "Island_4", in the order of mapAssetObj) and the
// under-construction picture on every image of mapAssetConstructionObj, taken
// from the new map's bundle. It listens for NewMapManager's
// TriggerMapAssetLoading while enabled, and assigns once until disabled.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

class NewMapSpriteLoader : public engine::Behaviour {
  TRV_COMPONENT(NewMapSpriteLoader, "Corvane.Tarvello.NewMapExpansion.Ui.NewMapSpriteLoader")
 public:
  // At most four, one per island name, in island order.
  std::vector<engine::Ref<engine::ui::Image>> mapAssetObj;
  std::vector<engine::Ref<engine::ui::Image>> mapAssetConstructionObj;
  // The bundle the sprites come from, taken from the data handler on first use.
  engine::AssetBundlePtr bundleData;

  // The sprite of that name from the new map's bundle, or null.
  engine::SpritePtr LoadSpriteFormAsset(std::string_view fileName);
  void NewMapAssetSetup();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
