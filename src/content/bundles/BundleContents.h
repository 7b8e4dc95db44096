#pragma once
// A loaded bundle's pictures, then its templates, handed over by name: the
// loading of an offer's or an announcement's art bundle once it is on the
// device.

#include <functional>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Routine.h"

namespace content::bundles {

// Loads the bundle's sprites, then (a frame later) its templates, and hands
// each list to its taker. A taker answers false when its owner is gone: the
// routine then ends at once and `finished` stays false; otherwise it is set
// once both lists were taken. A bundle that is not loaded hands nothing and
// counts as finished.
engine::Routine LoadPicturesAndTemplates(engine::AssetBundlePtr bundle,
                                         std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures,
                                         std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates,
                                         bool& finished);

}  // namespace content::bundles
