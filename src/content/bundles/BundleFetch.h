#pragma once
// What the street bundles and the three-state bundle units share around one
// fetch of a content bundle: which addresses may be fetched, the check of a
// fetched body before anything keeps it, the disk copy, the pause before the
// next attempt, and the one analytics report of every outcome.
//
// A body is kept only when it opens as a sound bundle (engine::AssetBundle
// checks every length and the content hash), so an error page served with
// status 200, a truncated transfer or an empty reply is a failed attempt and
// never lands on disk. Copies are written on a worker to a temporary file
// that is renamed over the target, so a kill leaves the old file or the new
// one; a write that fails is a failed attempt too.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/system/ThreadPool.h"

namespace content_bundles {

// The common online test (device reachability).
bool IsOnline();

// https to any host, or plain http to this machine only (127.0.0.1,
// localhost, [::1]); bundles are not signed, so art fetched in the clear from
// elsewhere could be swapped on the way. False, with the reason in *why, for
// anything else (also an empty address).
bool IsAllowedBundleAddress(std::string_view url, std::string* why = nullptr);

// The outcome of a finished fetch: the bundle and its bytes, or why it is
// refused. `error` is the request's own error text when it failed.
struct FetchedBundle {
  engine::AssetBundlePtr bundle;
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty exactly when bundle is set
  bool ok() const { return bundle != nullptr; }
};
FetchedBundle CheckFetchedBundle(const engine::WebRequest& finished);

// The persistent path of a file name relative to the persistent data folder;
// "" (with a warning) for a name that would leave it ("..", a rooted path, a
// backslash, an empty segment).
std::string PersistentFile(std::string_view relativeName);

// Writes the file (creating its folder) on a worker; the task's result is
// whether it is in place.
engine::Task<bool> WriteBundleFile(std::string path, std::vector<std::uint8_t> bytes);

// Real seconds to wait before attempt n + 1 after n failed attempts in a row:
// 1, 2, 4, then 8 for every later one.
float RetryDelaySeconds(int failedAttempts);

// AssetBundleAnalyticsHandler.TrackAssetBundleStatus, skipped while the
// handler is not registered.
void ReportBundleStatus(const std::string& bundleName, bool success, const std::string& message);

}  // namespace content_bundles
