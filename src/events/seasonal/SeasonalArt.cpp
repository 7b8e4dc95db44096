/*
 * Names the seasonal event's art bundle for the events' bundle handler and checks its version text
 * and file size, a failed check logging a warning and answering empty or false.
 */
#include "events/seasonal/SeasonalArt.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "content/paths/AwsUrl.h"
#include "content/versions/VersionedDataFile.h"
#include "engine/core/Log.h"
#include "events/seasonal/SeasonalConfig.h"
#include "events/seasonal/SeasonalKeys.h"

namespace events::seasonal {

const events::bundles::EventBundleMember& SeasonalBundleMember() {
  // Made on the first call and kept for the run, so the returned reference stays valid. The
  // address is built from the version only when the handler calls the lambda.
  static const events::bundles::EventBundleMember member{
      "seasonal",
      &kBundleVersionKey,
      "V_1.0",
      "SeasonalEvent/EventAssets/seasonaleventbundle",
      "SeasonalEvent/EventAssets/",
      [](std::string_view version) { return ::Corvane::Tarvello::AWS::SeasonalEventBundleURL().GetURL(version); },
      false};
  return member;
}

std::string SeasonalBundleVersion() {
  std::string version = SeasonalEventFirebaseDataHandler::Current().assetBundleVersion;
  if (::Corvane::Tarvello::DataVersioning::VersionedDataFile::IsEventVersion(version)) return version;
  engine::Log::Warning("[SeasonalEvent] The art bundle's version \"" + version +
                       "\" is not an event version; the event keeps its default art");
  return {};
}

bool SeasonalBundleWithinBound(const std::string& path) {
  std::error_code error;
  // The error_code form reports an absent or unreadable file through `error` instead of throwing.
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error) {
    engine::Log::Warning("[SeasonalEvent] The art bundle's file cannot be read (" + error.message() +
                         "); the event keeps its default art");
    return false;
  }
  // The bound itself still passes: 8u << 20 is 8388608 bytes, so 8388609 is the first size
  // refused.
  if (bytes <= kMaxSeasonalBundleBytes) return true;
  engine::Log::Warning("[SeasonalEvent] The art bundle is " + std::to_string(bytes) + " bytes, above the bound of " +
                       std::to_string(kMaxSeasonalBundleBytes) + "; the event keeps its default art");
  return false;
}

}  // namespace events::seasonal
