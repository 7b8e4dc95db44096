/*
 * Runs the two loads one after the other in a single routine, resuming after each request and
 * letting the takers decide whether to go on.
 */
#include "content/bundles/BundleContents.h"

#include <memory>
#include <utility>

namespace content::bundles {

// `finished` is held by reference across the yields, so the caller's flag must outlive the
// routine; the bundle pointer is held by value.
engine::Routine LoadPicturesAndTemplates(engine::AssetBundlePtr bundle,
                                         std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures,
                                         std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates,
                                         bool& finished) {
  finished = false;
  if (bundle && bundle->isLoaded()) {
    std::shared_ptr<engine::AssetBundleRequest> images = bundle->LoadAllAssetsAsync(engine::BundleEntryKind::Sprite);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(images);
    if (!takePictures(images->allAssets())) co_return;
    co_yield nullptr;
    std::shared_ptr<engine::AssetBundleRequest> templates =
        bundle->LoadAllAssetsAsync(engine::BundleEntryKind::Template);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(templates);
    if (!takeTemplates(templates->allAssets())) co_return;
  }
  finished = true;
}

}  // namespace content::bundles
