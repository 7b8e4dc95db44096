/*
 * Describes the star jar's art bundle to the events' bundle handler, names the version wanted from
 * the saved theme number, and checks a bundle file's size before its pictures are used.
 */
#include "events/starjar/StarJarArt.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "content/paths/AwsUrl.h"
#include "engine/core/Log.h"
#include "events/starjar/StarJarKeys.h"

namespace events::starjar {

const events::bundles::EventBundleMember& StarCollectBundleMember() {
  static const events::bundles::EventBundleMember member{
      "star jar", &kBundleVersionKey, "",
      // Beside the milestone file, in the event's own folder.
      "StarHaul/eventAssetBundle", "StarHaul/",
      [](std::string_view version) { return ::Corvane::Tarvello::AWS::StarCollectBundleURL().GetURL(version); }, false};
  return member;
}

std::string StarCollectBundleVersion() {
  const int theme = kAssetVersionKey.GetInt(0);
  return theme >= 1 ? "V" + std::to_string(theme) : std::string();
}

bool StarCollectBundleWithinBound(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable file through error instead of
  // throwing, so it ends as a logged refusal.
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error) {
    engine::Log::Warning("[StarHaul] The art bundle's file cannot be read (" + error.message() +
                         "); the event keeps its default art");
    return false;
  }
  // The bound itself still passes: 8u << 20 is 8388608 bytes, so 8388608 is taken and 8388609
  // refused.
  if (bytes <= kMaxStarCollectBundleBytes) return true;
  engine::Log::Warning("[StarHaul] The art bundle is " + std::to_string(bytes) + " bytes, above the bound of " +
                       std::to_string(kMaxStarCollectBundleBytes) + "; the event keeps its default art");
  return false;
}

}  // namespace events::starjar
