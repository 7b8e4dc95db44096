#include "events/starjar/StarJarArt.h"

#include <string_view>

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
  return events::bundles::BundleFileWithinBound(path, kMaxStarCollectBundleBytes, "StarHaul");
}

}  // namespace events::starjar
