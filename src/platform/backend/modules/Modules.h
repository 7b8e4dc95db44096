#pragma once
// The back end's modules, listed once: each stands in for one outside service
// the game talks to. A new online feature that talks to a service adds its
// module's folder under src/platform/backend/ and one line here.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/BackendModule.h"
#include "platform/backend/ads/AdsModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"

namespace platform::backend {

// The daily-quest configuration version the time service names
// ("DailyQuestVersion_v3"); the content folder serves that version's copy.
inline constexpr const char* kDailyQuestConfigVersion = "1.0.1";
// The party bus's sheet served under
// "Game+Config+Sheets/PartyBus/V_<version>/PartyBus_Sheet.txt".
inline constexpr const char* kPartyBusConfigVersion = "1.0";

struct ModuleSettings {
  // The time service's clock (Unix seconds); the machine's when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
  // In its place, a clock whose offset the owner moves while the back end
  // serves (a test's "the next day", the --clock-offset start option).
  std::shared_ptr<const timeservice::Clock> clock{};
  // The ads module: the length of a rewarded showing and the offer wall partner.
  ads::AdsSettings ads = {};
  // The time service's pitch-offer switches: "android_offer" (the city map's
  // monthly offer) and "android_starterpack" (its starter pack). Each is sent
  // as "True" only when turned on; the game reads a missing one as off.
  bool pitchOfferSwitch = false;
  bool pitchStarterPackSwitch = false;
  // "android_rate": the server's switch of the level result's rate-us
  // popups (which the served A/B value then picks), on as the live service
  // keeps it.
  bool rateSwitch = true;
  // The remote configuration serves the starter pack's and the deal's
  // windows moved into the clock's week (remoteconfig/OfferWindows.h), as
  // live operations would keep them in front of a player on any date. Off,
  // they are served as authored (fixed dates a test's clock lands in).
  bool liveOfferWindows = false;
};

std::vector<BackendModule> Modules(const ModuleSettings& settings);

}  // namespace platform::backend
