#include "services/social/rating/RateUsConfig.h"

#include <cctype>
#include <charconv>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialSettings.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace social::rating {
namespace {

// This build sells through one store.
constexpr int32_t kCurrentStore = 0;  // GooglePlay
// The player level from which ConfigureNewRateUsSetup acts; it is fixed here and does not follow
// the record's requiredXP.
constexpr int kReofferLevel = 5;

// Empty text counts as blank too. The cast is needed because std::isspace is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
bool IsBlank(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

template <class Handler, class StandIn>
std::shared_ptr<Handler> Resolved() {
  return std::dynamic_pointer_cast<Handler>(::DependencyResolver::Resolve<StandIn>());
}

}  // namespace

// --- The rate-us popup's record and count ---------------------------------------------------

RateUsFirebaseDataHandler::RateUsFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kRateUsFirebaseData.name), engine::JsonReadOptions::Lenient()) {
  ConfigureNewRateUsSetup();
}

int RateUsFirebaseDataHandler::LevelsPlayedDynamicData() const { return kLevelsPlayedDynamic.GetInt(0); }
void RateUsFirebaseDataHandler::set_LevelsPlayedDynamicData(int value) { kLevelsPlayedDynamic.SetInt(value); }
bool RateUsFirebaseDataHandler::CanTrackLevelsPlayed() const { return kCanTrackLevelsPlayed.GetFlag(); }
void RateUsFirebaseDataHandler::set_CanTrackLevelsPlayed(bool value) { kCanTrackLevelsPlayed.SetFlag(value); }
// A key never saved reads as 1, so an installation counts as new until the setup below has run for
// it.
bool RateUsFirebaseDataHandler::IsRateUsNew() const { return kIsNewRateUs.GetInt(1) == 1; }
void RateUsFirebaseDataHandler::set_IsRateUsNew(bool value) { kIsNewRateUs.SetInt(value ? 1 : 0); }

// With true, nothing is counted until tracking is on; with false, the level is counted whatever
// the switch says.
void RateUsFirebaseDataHandler::IncrementLevelsPlayed(bool canCheckWithLevelTracking) {
  if (canCheckWithLevelTracking && !CanTrackLevelsPlayed()) return;
  set_LevelsPlayedDynamicData(LevelsPlayedDynamicData() + 1);
}

void RateUsFirebaseDataHandler::EnableLevelFrequencyTracking() { set_CanTrackLevelsPlayed(true); }
void RateUsFirebaseDataHandler::ResetLevelsPlayed() { set_LevelsPlayedDynamicData(0); }

void RateUsFirebaseDataHandler::ConfigureNewRateUsSetup() {
  // Below level 5 the flag is left alone, so a later start of the handler tries again. Once the
  // flag is cleared, this returns at once.
  if (!IsRateUsNew() || PlayerExperience::PL() < kReofferLevel) return;
  Global::set_IsNewRatingPopUpShown(false);
  set_IsRateUsNew(false);
  engine::PlayerPrefs::Save();
  engine::Log::Info("[Rate Us] the popup may be offered again to a player past its level");
}

// The first entry for the current store that has a link wins. An entry with an empty link is
// passed over, so it cannot hide the packaged page.
std::string RateUsFirebaseDataHandler::StoreLink() const {
  for (const RateUsStoreSpecificData& store : record().storeSpecificData)
    if (store.storeName == kCurrentStore && !store.storeLink.empty()) return store.storeLink;
  return PackagedLinks().storePageUrl;
}

std::shared_ptr<RateUsFirebaseDataHandler> RateUsFirebaseDataHandler::Current() {
  return Resolved<RateUsFirebaseDataHandler, ::RateUsFirebaseDataHandler>();
}

void RateUsFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::RateUsFirebaseDataHandler, RateUsFirebaseDataHandler>();
}

// --- The in-app review's record, count and last attempt ------------------------------------

RateUsNativeFirebaseDataHandler::RateUsNativeFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kRateUsNativeFirebaseData.name), engine::JsonReadOptions::Lenient()) {
  // Makes the record usable from construction on, before any answer from the server.
  SetNativeData();
}

// The text must be replaced before ApplyData, which builds the record from it.
void RateUsNativeFirebaseDataHandler::SetNativeData() {
  // A blank cache is the defaults' text, not a faulty record.
  if (IsBlank(firebaseData())) set_firebaseData(defaultText());
  ApplyData();
}

void RateUsNativeFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // An empty answer keeps the configuration cached before.
  if (!rawJson.empty()) set_firebaseData(rawJson);
  // Runs after an empty answer as well, so the record is built again from whatever the cache
  // holds.
  SetNativeData();
}

int RateUsNativeFirebaseDataHandler::LevelsPlayedDynamicData() const { return kNativeLevelsPlayed.GetInt(0); }
void RateUsNativeFirebaseDataHandler::set_LevelsPlayedDynamicData(int value) { kNativeLevelsPlayed.SetInt(value); }
bool RateUsNativeFirebaseDataHandler::CanTrackLevelsPlayed() const { return kNativeCanTrack.GetFlag(); }
void RateUsNativeFirebaseDataHandler::set_CanTrackLevelsPlayed(bool value) { kNativeCanTrack.SetFlag(value); }

// Reads the whole text or nothing: "123" gives 123, while an empty text, "123x" or a number too
// large for 64 bits gives 0, which IsCooldownElapsed takes as no attempt.
int64_t RateUsNativeFirebaseDataHandler::LastAttemptUtcTicks() const {
  const std::string text = kNativeLastAttempt.GetString();
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return ticks;
}

// Saved as text because present-day tick values are far beyond the range of a 32-bit integer key.
void RateUsNativeFirebaseDataHandler::set_LastAttemptUtcTicks(int64_t ticks) {
  kNativeLastAttempt.SetString(std::to_string(ticks));
}

void RateUsNativeFirebaseDataHandler::IncrementLevelsPlayed(bool respectCanTrack) {
  if (respectCanTrack && !CanTrackLevelsPlayed()) return;
  set_LevelsPlayedDynamicData(LevelsPlayedDynamicData() + 1);
}

void RateUsNativeFirebaseDataHandler::StampAttemptUtc(engine::DateTime nowUtc) {
  set_LastAttemptUtcTicks(nowUtc.Ticks());
}

bool RateUsNativeFirebaseDataHandler::IsCooldownElapsed(engine::DateTime nowUtc) const {
  const int64_t last = LastAttemptUtcTicks();
  // A cool-down below 1 day is switched off, and a missing or unreadable stamp never blocks.
  if (record().cooldownDays < 1 || last < 1) return true;
  // Fractions of a day are kept: with a cool-down of 30, 29.9 days still block and 30.0 pass. A
  // clock set back to before the stamp gives a negative number, which blocks too.
  const double days = static_cast<double>(nowUtc.Ticks() - last) / static_cast<double>(engine::TimeSpan::TicksPerDay);
  return days >= static_cast<double>(record().cooldownDays);
}

std::shared_ptr<RateUsNativeFirebaseDataHandler> RateUsNativeFirebaseDataHandler::Current() {
  return Resolved<RateUsNativeFirebaseDataHandler, ::RateUsNativeFirebaseDataHandler>();
}

// Until this has run, the registry does not resolve to this class through it, and callers of
// Current have to be ready for null.
void RateUsNativeFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::RateUsNativeFirebaseDataHandler, RateUsNativeFirebaseDataHandler>();
}

}  // namespace social::rating
