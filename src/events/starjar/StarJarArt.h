#pragma once
// The star jar's art bundle ("starcollectbundle"): the pictures of its event
// screen, its HUD button and its end popup, at the theme version a weekday
// entry set ("starCollectEventAssetVersion", V1, V2 ...), fetched through the
// events' bundle handler. A bundle is taken only when it opened as a sound
// bundle (its own content hash) and its file is within
// kMaxStarCollectBundleBytes; before any theme (version 0) nothing is fetched.

#include <cstdint>
#include <string>

#include "events/bundles/EventBundleHandler.h"

namespace events::starjar {

inline constexpr std::uintmax_t kMaxStarCollectBundleBytes = 8u << 20;

const events::bundles::EventBundleMember& StarCollectBundleMember();

// "V" and the wanted theme version, or empty before any theme.
std::string StarCollectBundleVersion();

// The bundle's file is small enough to be the event's art (logged when not).
bool StarCollectBundleWithinBound(const std::string& path);

}  // namespace events::starjar
