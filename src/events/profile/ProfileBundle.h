#pragma once
// The profile's content bundle ("playerprofilebundle"): the avatar pictures,
// fetched through the events' bundle handler at the version the live-ops
// record names and kept under "PlayerProfileBundleVersion". Once a bundle is
// handed over its pictures are registered by name, so the profile's screens
// draw them, and the profile's automatic popup is marked due. A bundle that
// fails to open leaves the saved version where it was, so the next city-map
// visit fetches it again.

#include <functional>
#include <memory>
#include <string>

#include "events/bundles/EventBundleHandler.h"

namespace events::profile {

const events::bundles::EventBundleMember& ProfileBundleMember();

class PlayerProfileBundleHandler {
 public:
  // remoteVersion: the live-ops record's assetBundleVersion, asked at each request.
  explicit PlayerProfileBundleHandler(std::function<std::string()> remoteVersion);

  // The bundle is to be fetched or opened: another version is saved, or
  // none is loaded this run.
  bool IsDue() const;
  void LoadEventBundle(bool loadInBg);
  bool IsLoaded() const;
  events::bundles::EventBundleHandler& handler() { return *handler_; }

  // Runs after each hand-over with a bundle (the profile's automatic popup).
  std::function<void()> afterPicturesRegistered;

 private:
  std::unique_ptr<events::bundles::EventBundleHandler> handler_;
};

}  // namespace events::profile
