#pragma once
// The events' content bundles on the in-process back end's content server:
// a test makes a small bundle (solid sprites by entry name), puts it at the
// address the game builds for an event and version (RaceEventBundleURL,
// StreakEventURL, VoredEventBundleURL, ...), or puts a broken reply there (an
// empty body, a body that is no bundle, a cut-off bundle) or takes it away
// (the server then answers 404). While an EventBundles lives, the content
// addresses point at that server.
//
//   event_kit::EventBundles bundles(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
//   bundles.Serve(RaceEventBundleURL().GetURL("V_1.1"), bundles.Make({{"RaceBanner", kRed}}));
//   bundles.ServeBroken(RaceEventBundleURL().GetURL("V_1.2"), event_kit::Broken::NotABundle);

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace event_kit {

enum class Broken { Empty, NotABundle, CutOff };

class EventBundles {
 public:
  // contentRoot: the folder the back end serves as the content network;
  // baseUrl: the server's address ending in "/"; scratch: a folder for the
  // sources of made bundles.
  EventBundles(std::filesystem::path contentRoot, std::string baseUrl, std::filesystem::path scratch);
  ~EventBundles();
  EventBundles(const EventBundles&) = delete;
  EventBundles& operator=(const EventBundles&) = delete;

  // A bundle of solid 8 x 8 sprites by entry name ("Banner", "icons/Banner").
  std::vector<std::uint8_t> Make(const std::map<std::string, engine::Rgba>& sprites);
  // The packaged bundle at a path below assets/content (e.g.
  // "EventAssets/RollingOffers/Android/V_1.0/rollingoffersbundle").
  static std::vector<std::uint8_t> Shipped(const std::string& relative);

  // Puts the bytes at the address (one of this server's); replaces what was there.
  void Serve(const std::string& url, const std::vector<std::uint8_t>& bytes);
  // Puts a broken reply at the address; CutOff halves `bytes` (a made bundle).
  void ServeBroken(const std::string& url, Broken kind, const std::vector<std::uint8_t>& bytes = {});
  // Takes the address away: the server answers 404.
  void Withdraw(const std::string& url);
  // The served file behind an address (the address must be this server's).
  std::filesystem::path FileOf(const std::string& url) const;

 private:
  std::filesystem::path contentRoot_;
  std::string baseUrl_;
  std::filesystem::path scratch_;
  int made_ = 0;
};

}  // namespace event_kit
