/*
 * Fills the screen's images with sprites from the map bundle when the manager raises its loading
 * event. Enabling subscribes NewMapAssetSetup, which fetches each sprite by name through
 * LoadSpriteFormAsset. The done flag sits on the shared manager, not on the loader, and disabling
 * clears it so that a later event assigns again.
 */
#include "content/islands/NewMapSpriteLoader.h"

#include <algorithm>
#include <string>

#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "engine/core/Log.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

engine::SpritePtr NewMapSpriteLoader::LoadSpriteFormAsset(std::string_view fileName) {
  // A bundle that was unloaded (fetched again since) serves nothing; take the
  // current one.
  if (!bundleData || !bundleData->isLoaded()) {
    // The unloaded bundle is dropped first, so when the handler has no bundle either, the result
    // is null and not a stale pointer.
    bundleData = nullptr;
    if (auto data = NewMapDependency::NewMapAssetBundleDataHandler(); data && data->newMapAsset)
      bundleData = data->newMapAsset->bundleData;
  }
  if (!bundleData) return nullptr;
  return bundleData->LoadSprite(fileName);
}

void NewMapSpriteLoader::NewMapAssetSetup() {
  auto manager = NewMapDependency::NewMapManager();
  if (!manager || manager->isAllAssignmentDone) return;
  const auto& names = NewMapConstants::MapAssetObjName;
  // The shorter list sets the count: three images take the first three names, and images beyond
  // the names stay untouched.
  const size_t islands = std::min(mapAssetObj.size(), names.size());
  auto put = [this](const engine::Ref<engine::ui::Image>& image, std::string_view name) {
    if (!image) return;
    engine::SpritePtr sprite = LoadSpriteFormAsset(name);
    // Without the sprite the picture stays as it is rather than turning blank.
    if (!sprite) {
      engine::Log::Warning("The new map's bundle has no sprite " + std::string(name));
      return;
    }
    image->set_sprite(std::move(sprite));
  };
  for (size_t i = 0; i < islands; ++i) put(mapAssetObj[i], names[i]);
  for (const auto& image : mapAssetConstructionObj) put(image, NewMapConstants::MappAssetConstructionName);
  // Set even when a sprite was missing, so later events skip the work until OnDisable clears the
  // flag.
  manager->isAllAssignmentDone = true;
}

void NewMapSpriteLoader::OnEnable() {
  if (auto manager = NewMapDependency::NewMapManager())
    manager->TriggerMapAssetLoading += engine::Event<>::Handler::Bind(this, &NewMapSpriteLoader::NewMapAssetSetup);
}

void NewMapSpriteLoader::OnDisable() {
  if (auto manager = NewMapDependency::NewMapManager()) {
    manager->TriggerMapAssetLoading -= engine::Event<>::Handler::Bind(this, &NewMapSpriteLoader::NewMapAssetSetup);
    manager->isAllAssignmentDone = false;
  }
}

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
