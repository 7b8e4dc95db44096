/*
 * Loads the two packaged addresses on the first request and hands out that same object afterwards.
 */
#include "services/social/SocialSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace social {
namespace {

struct SettingsFile {
  TRV_JSON_FIELDS(SettingsFile, dataVersion, storePageUrl, communityInviteUrl)
  std::string dataVersion;
  std::string storePageUrl;
  std::string communityInviteUrl;
};

}  // namespace

const SocialPopupLinks& PackagedLinks() {
  // Built once per run, and a failed read is kept like a good one: the error is logged once and
  // later calls get empty addresses without a retry.
  static const SocialPopupLinks links = [] {
    const std::optional<std::string> text = engine::Resources::LoadText("SocialPopupSettings");
    // Absent text and text that does not parse both end as nullopt.
    std::optional<SettingsFile> file =
        text ? engine::FromJson<SettingsFile>(*text, engine::JsonReadOptions::Lenient()) : std::nullopt;
    if (!file) {
      engine::Log::Error(
          "[Social] the packaged \"SocialPopupSettings\" is missing or unreadable; no store page or "
          "invite link is known");
      return SocialPopupLinks{};
    }
    return SocialPopupLinks{file->storePageUrl, file->communityInviteUrl};
  }();
  return links;
}

}  // namespace social
