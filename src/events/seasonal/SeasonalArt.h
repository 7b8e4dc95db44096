#pragma once
// The seasonal event's art bundle ("seasonaleventbundle"): the pictures of its
// popups, of its track on the level map, of its result screen's candies and
// of the level screen's tickets in seasonal mode, fetched through the events'
// bundle handler at the version the remote record names and kept under
// "SeasonalEventAssetBundleVersion".
//
// A bundle is taken only when it opened as a sound bundle (its own content
// hash) and its file is within kMaxSeasonalBundleBytes; a version text that is
// not an event version fetches nothing. Either way the views keep their
// default art and the log says why.

#include <cstdint>
#include <string>

#include "events/bundles/EventBundleHandler.h"

namespace events::seasonal {

inline constexpr std::uintmax_t kMaxSeasonalBundleBytes = 8u << 20;

const events::bundles::EventBundleMember& SeasonalBundleMember();

// The remote record's bundle version when it is an event version ("V_1.0"),
// else empty (logged).
std::string SeasonalBundleVersion();

// The bundle's file is small enough to be the event's art (logged when not).
bool SeasonalBundleWithinBound(const std::string& path);

}  // namespace events::seasonal
