/*
 * Decides whether a bundle address may be requested and whether the reply may be kept, and
 * forwards the other steps of a download to the downloader's and the analytics handler's helpers.
 * A caller checks the address first, sends its own request, then passes the finished request to
 * CheckFetchedBundle and writes the returned bytes.
 */
#include "content/bundles/BundleFetch.h"

#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "content/downloader/DiskCopy.h"
#include "content/downloader/DownloaderTypes.h"
#include "core/net/NetworkUtility.h"
#include "engine/core/Log.h"

namespace content_bundles {

bool IsOnline() { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); }

bool IsAllowedBundleAddress(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.empty()) return refuse("no address is set");
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative,
  // compare below the blank and be refused.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return refuse("the address holds blanks or control characters");
  constexpr std::string_view https = "https://";
  constexpr std::string_view http = "http://";
  auto startsWith = [&](std::string_view prefix) { return url.substr(0, prefix.size()) == prefix; };
  if (startsWith(https)) return url.size() > https.size() || refuse("the address names no host");
  if (!startsWith(http)) return refuse("only https addresses (or http to this machine) are fetched");
  const std::string_view rest = url.substr(http.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // The host with its port, if any: "127.0.0.1:38421", "[::1]:80".
  for (std::string_view loopback : {"127.0.0.1", "localhost", "[::1]"}) {
    if (host == loopback ||
        (host.size() > loopback.size() && host.substr(0, loopback.size()) == loopback && host[loopback.size()] == ':'))
      return true;
  }
  return refuse("plain http is only fetched from this machine");
}

FetchedBundle CheckFetchedBundle(const engine::WebRequest& finished) {
  FetchedBundle out;
  // The request's own error comes first, so a body that arrived with it is not opened.
  if (!finished.error().empty()) {
    out.error = finished.error();
    return out;
  }
  if (finished.downloadHandler()) out.bytes = finished.downloadHandler()->data();
  if (out.bytes.empty()) {
    out.error = "The reply has no body";
    return out;
  }
  engine::BundleLoadResult opened = engine::AssetBundle::Open(out.bytes);
  if (!opened) {
    out.error = "The content bundle could not be read: " + opened.message;
    // Emptied so that bytes remain only beside an opened bundle and a caller cannot store a
    // refused body.
    out.bytes.clear();
    return out;
  }
  out.bundle = opened.bundle;
  return out;
}

std::string PersistentFile(std::string_view relativeName) { return AsyncDownloader::detail::CopyPathFor(relativeName); }

engine::Task<bool> WriteBundleFile(std::string path, std::vector<std::uint8_t> bytes) {
  return AsyncDownloader::detail::StartWriteAllBytes(std::move(path), std::move(bytes));
}

float RetryDelaySeconds(int failedAttempts) { return AsyncDownloader::detail::RetryBackoffSeconds(failedAttempts); }

void ReportBundleStatus(const std::string& bundleName, bool success, const std::string& message) {
  using Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency;
  if (auto handler = AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler())
    handler->TrackAssetBundleStatus(bundleName, success, message);
}

}  // namespace content_bundles
