/*
 * Describes the profile's bundle to the shared bundle handler and hooks into its hand-over. A load
 * request goes straight to that handler; when it hands over a bundle, the pictures are registered
 * first and the owner's callback runs after them, so the callback can count on the pictures being
 * there.
 */
#include "events/profile/ProfileBundle.h"

#include <string_view>
#include <utility>

#include "content/paths/AwsUrl.h"
#include "engine/core/Log.h"
#include "events/profile/ProfileKeys.h"

namespace events::profile {

const events::bundles::EventBundleMember& ProfileBundleMember() {
  static const events::bundles::EventBundleMember member{
      "player profile",
      &kBundleVersionKey,
      "V_1.0",
      "PlayerProfile/EventAssets/playerprofilebundle",
      "PlayerProfile/EventAssets/",
      [](std::string_view version) { return ::Corvane::Tarvello::AWS::PlayerProfileBundleURL().GetURL(version); },
      false};
  return member;
}

PlayerProfileBundleHandler::PlayerProfileBundleHandler(std::function<std::string()> remoteVersion)
    : handler_(std::make_unique<events::bundles::EventBundleHandler>(ProfileBundleMember(), std::move(remoteVersion))) {
  // The callback keeps this object's address, so the object must stay in place while handler_
  // lives. A hand-over without a bundle ends at the first check, with no pictures and no callback.
  handler_->afterHandOver = [this] {
    if (!handler_->bundleData) return;
    const int pictures = handler_->RegisterPictures();
    engine::Log::Info("[Player Profile] Bundle loaded, " + std::to_string(pictures) + " pictures");
    if (afterPicturesRegistered) afterPicturesRegistered();
  };
}

bool PlayerProfileBundleHandler::IsDue() const { return handler_->IsVersionMismatch() || !IsLoaded(); }

void PlayerProfileBundleHandler::LoadEventBundle(bool loadInBg) { handler_->LoadEventBundle(loadInBg); }

bool PlayerProfileBundleHandler::IsLoaded() const { return handler_->bundleData && handler_->bundleData->isLoaded(); }

}  // namespace events::profile
