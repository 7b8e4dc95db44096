/*
 * Turns the state of the game's features into keyed JSON texts for the cloud document and applies
 * such texts back to the game. One table, built by Entries(), pairs each key with a capture, an
 * optional check and an optional restore, and the public functions look keys up in it or walk it.
 * Captures read Global and the contracts; restores write back there. Several features also keep
 * their record in the static Shared() between calls, so a value the source cannot supply at
 * capture time stays as last known. RestoreFeatureRecord does not run the check itself, so a
 * caller asks CanRestore first and takes the keys in RestoreOrder().
 */
#include "services/cloudsave/records/FeatureRecords.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Store.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "progression/citymap/CityMapCloudRecords.h"
#include "progression/citymap/CityMapRecords.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/records/FeatureRecordTypes.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/snapshot/PropertiesData.h"

namespace cloudsave::records {
namespace {

using engine::DateTime;

// These texts are the names the records are stored under. Find compares them exactly, so a renamed
// key no longer matches copies already saved under the old one.
constexpr std::string_view kPartyBus = "PARTY_BUS_DATA";
constexpr std::string_view kPartyBusInfo = "PARTY_BUS_INFO_DATA";
constexpr std::string_view kProperties = "PROPERTIES_DATA";
constexpr std::string_view kStarCollect = "STAR_COLLECT_EVENT_DATA";
constexpr std::string_view kOffers = "OFFER_DATA";
constexpr std::string_view kOfferCount = "OFFER_COUNT";
constexpr std::string_view kLastPlayed = "LAST_PLAYED_LOCATION";
constexpr std::string_view kSuperChef = "SUPER_CHEF_EVENT_DATA";
// The spelling is part of the stored key and has to stay as it is, for the same reason.
constexpr std::string_view kRestaurant = "RESTURANT_OFFER_DATA";
constexpr std::string_view kPelbin = "PELBIN_EVENT_DATA";
constexpr std::string_view kCookbook = "PELBIN_COOKBOOK_DATA";
constexpr std::string_view kPiggy = "PIGGY_BANK_DATA";
constexpr std::string_view kDailyQuest = "DAILY_QUEST_DATA_V3";

// The records the features share with the cloud copy while their owners do
// not keep them: a capture refreshes them, a restore replaces them.
struct SharedRecords {
  PartyBusData partyBus;
  PartyBusInfoData partyBusInfo;
  PropertiesData properties;
  bool propertiesHeld = false;  // captured or restored in this run
  SuperChefData superChef;
  ResturantUnlockData restaurant;
  PelbinEventData pelbin;
  PelbinCookBookData cookbook;
  PiggyData piggy;
};
// The records are built on first use and live as long as the process. Callers get a reference to
// the one instance, so a capture that fills it in also changes what later captures start from.
SharedRecords& Shared() {
  static SharedRecords records;
  return records;
}

// Reads the whole text or nothing: "12" gives 12, while "12a", " 12", "+12" and the out-of-range
// "2147483648" give nothing. A leading minus is accepted, which the ended versions need for "-1".
std::optional<int32_t> ParseInt32(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so comparing
  // ptr with end is what turns down trailing text.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The same rules as ParseInt32 at 64 bits, for the party bus's start, whose count of seconds may
// outgrow 32 bits.
std::optional<int64_t> ParseInt64(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A number kept as text back into its integer: the checked entry always
// reads, so the fallback only shows in a restore that skipped the check.
int32_t NumberOf(const std::string& text, int32_t fallback) { return ParseInt32(text).value_or(fallback); }

// The party bus's check compares a saved start with this text for the minimum date, and
// PartyBusStartText writes it the same way. Both sides must keep using this one format.
std::string DateText(DateTime value) { return value.ToString(); }

// --- Party bus -------------------------------------------------------------------------------

// The converter's cool-down for the bus's current level, from the trips of
// the party-bus sheet; nothing while no sheet is read.
std::optional<int64_t> CoolDownTicks() {
  const std::vector<contracts::PartyBusTrip> trips = contracts::Get<contracts::PartyBus>().PartyBusTrips();
  if (trips.empty()) return std::nullopt;
  int level = Global::partyBusLevel();
  // The level is clamped to the sheet on both sides: with five trips, level 7 uses index 4 and
  // level -1 uses index 0.
  if (level < 0) level = 0;
  if (level >= static_cast<int>(trips.size())) level = static_cast<int>(trips.size()) - 1;
  const double hours = trips[static_cast<size_t>(level)].coolDownTimeInHours;
  // Hours become whole seconds first and ticks after, so a fraction of a second is dropped: 1.5
  // hours gives 5400 seconds, times TicksPerSecond.
  return static_cast<int64_t>(hours * 3600.0) * engine::TimeSpan::TicksPerSecond;
}

// The level and the two counts are saved as text, which is why the entry's check also tests that
// they read as numbers.
std::string CapturePartyBus() {
  contracts::Offers& bus = contracts::Get<contracts::Offers>();
  PartyBusData& r = Shared().partyBus;
  r.startTime = PartyBusStartText(bus.ConverterTimerStaredTime());
  r.isCooldownTimerActive = Global::IsCoolDownPeriodOn();
  // The field holds the can-claim flag as it stands. RestorePartyBus writes it back to the same
  // flag without inverting it, so the two must change together.
  r.isRewardClaimed = bus.CanClaimConvertedReward();
  r.busLevel = std::to_string(Global::partyBusLevel());
  r.noOfClaims = std::to_string(Global::noOfPartyBusRewared());
  r.noOfParticipates = std::to_string(Global::noOfPartyBusFunded());
  return engine::ToJson(r);
}

// Puts the flags and counts back first and the timer last, because the end of the cool-down may
// have to be worked out from the restored level.
void RestorePartyBus(const PartyBusData& r) {
  contracts::Offers& bus = contracts::Get<contracts::Offers>();
  Shared().partyBus = r;
  Global::set_IsCoolDownPeriodOn(r.isCooldownTimerActive);
  bus.set_CanClaimConvertedReward(r.isRewardClaimed);
  // A text that does not read keeps the present level, and a saved level above 4 is brought down
  // to 4.
  int level = NumberOf(r.busLevel, Global::partyBusLevel());
  if (level > 4) level = 4;
  // This must come before CoolDownTicks is called below, which reads the level from Global to
  // choose the trip.
  Global::set_partyBusLevel(level);
  Global::set_noOfPartyBusFunded(NumberOf(r.noOfParticipates, Global::noOfPartyBusFunded()));
  Global::set_noOfPartyBusRewared(NumberOf(r.noOfClaims, Global::noOfPartyBusRewared()));

  const std::optional<int64_t> start = PartyBusStartFromText(r.startTime);
  // The start is written even when it is empty, so a copy without a running trip clears the local
  // start. The end time is then left alone, as there is nothing to count it from.
  bus.set_ConverterTimerStaredTime(start);
  if (!start) return;
  // The document's saved keys came back first: an end after this start and
  // within a day of it is this trip's own saved end, and stays.
  if (const std::optional<int64_t> saved = bus.ConverterTimerEndTime();
      saved && *saved > *start && *saved <= *start + engine::TimeSpan::TicksPerDay)
    return;
  // Else the trip ends its cool-down after the start.
  if (const std::optional<int64_t> coolDown = CoolDownTicks()) {
    // Reached when the saved end is missing, not after the start, or more than a day past it. A
    // start at 10:00 with a cool-down of 1.5 hours ends at 11:30, whatever end was stored.
    bus.set_ConverterTimerEndTime(*start + *coolDown);
  } else {
    // Happens when the trips list is empty; the start has already been restored by then.
    engine::Log::Warning("[CloudSave] The party bus's cool-down is not known yet; its end time is left as it is");
  }
}

// --- Properties ------------------------------------------------------------------------------

std::string CaptureProperties() {
  // From here on PropertiesRecordAdsViewed has an answer, taken from the record filled in below.
  Shared().propertiesHeld = true;
  PropertiesData& r = Shared().properties;
  r.totalAdsViewed = contracts::Get<contracts::Ads>().TotalAdsViewedCount();
  r.firstLaunchDate = Global::FirstLaunchDate();
  r.sessionCount = Global::SessionCount();
  r.challengeCountForAnalytics = Global::challengeCountForAnalytics();
  r.totalOffersCompleted = Global::totalOffersCompleted();
  r.statPastaLevel = Global::statPastaLevel();
  r.totalPartiesStarted = Global::totalPartiesStarted();
  // Without a GameData instance the record keeps the purchases of the last capture or restore, so
  // the history is not written out as empty just because the holder is not there yet.
  if (GameData::instance) r.iapData = GameData::instance->pBGameData.iapData;
  r.totalChallengesBoughtin = Global::totalChallengesBoughtin();
  r.lastPartyStartTime = Global::LastPartyStartTime();
  r.lastPartyClaimTime = Global::lastPartyClaimTime();
  r.totalUsdSpentOnIap = Global::totalUsdSpentOnIap();
  return engine::ToJson(r);
}

void RestoreProperties(const PropertiesData& r) {
  // The shared record takes the copy whole, even when the purchase history below is turned down.
  // The next capture with a GameData instance brings the holder's own history back into it.
  Shared().properties = r;
  Shared().propertiesHeld = true;
  contracts::Get<contracts::Ads>().set_TotalAdsViewedCount(r.totalAdsViewed);
  Global::set_FirstLaunchDate(r.firstLaunchDate);
  Global::set_SessionCount(r.sessionCount);
  Global::set_challengeCountForAnalytics(r.challengeCountForAnalytics);
  Global::set_totalOffersCompleted(r.totalOffersCompleted);
  Global::set_statPastaLevel(r.statPastaLevel);
  Global::set_totalPartiesStarted(r.totalPartiesStarted);
  // A copy without purchases never empties the history the holder has.
  if (GameData::instance && IapData::RestoredReplaces(r.iapData, &GameData::instance->pBGameData.iapData))
    GameData::instance->pBGameData.iapData = r.iapData;
  Global::set_totalChallengesBoughtin(r.totalChallengesBoughtin);
  Global::set_LastPartyStartTime(r.lastPartyStartTime);
  Global::set_lastPartyClaimTime(r.lastPartyClaimTime);
  Global::set_totalUsdSpentOnIap(r.totalUsdSpentOnIap);
}

// --- The city map's records ------------------------------------------------------------------

std::optional<std::string> CaptureCityMap(std::string_view key) {
  // The map hands out its entries as one list, so each of its keys asks for the list again and
  // picks its own value.
  for (auto& [k, value] : CityMapCloudRecords::EntriesForCloud())
    if (k == key) return value;
  // No value for the key means the entry is left out of the captured document, not written as an
  // empty one.
  return std::nullopt;
}

// --- Star collect ----------------------------------------------------------------------------

std::string CaptureStarCollect() {
  // This record is local, not shared: without saved progress the entry is still written, with the
  // record's default values, and nothing from an earlier capture shows through.
  StarCollectData r;
  if (const std::optional<contracts::StarCollectProgress> p =
          contracts::Get<contracts::StarCollectEvent>().savedProgress()) {
    r.isTimerStarted = p->IsStarCollectEventTimerStarted;
    r.isTimerEnded = p->IsStarCollectEventTimerEnded;
    r.eventStartDate = p->StarCollectEventStartTime;
    r.eventEndDate = p->StarCollectEventEndTime;
    r.collectedStars = p->EventStarsCollected;
    r.currentEventVersionNum = p->CurrenctStarCollectEventVersionNum;
    r.currentAssetVersionNum = p->CurrenctStarCollectAssetVersionNum;
    r.gemsEarned = p->EventGemsCollected;
    r.milestone1Collected = p->Milestone1RewardCollected;
    r.milestone2Collected = p->Milestone2RewardCollected;
    r.milestone3Collected = p->Milestone3RewardCollected;
    r.eventCompletedDate = p->StarCollectEventCompletedTime;
  }
  return engine::ToJson(r);
}

// Builds a complete progress and hands it over in one call, so the event does not see a
// half-restored state. A field added to the progress has to be copied here and in
// CaptureStarCollect, or a restore sets it to its default.
void RestoreStarCollect(const StarCollectData& r) {
  contracts::StarCollectProgress p;
  p.IsStarCollectEventTimerStarted = r.isTimerStarted;
  p.IsStarCollectEventTimerEnded = r.isTimerEnded;
  p.StarCollectEventStartTime = r.eventStartDate;
  p.StarCollectEventEndTime = r.eventEndDate;
  p.EventStarsCollected = r.collectedStars;
  p.CurrenctStarCollectEventVersionNum = r.currentEventVersionNum;
  p.CurrenctStarCollectAssetVersionNum = r.currentAssetVersionNum;
  p.EventGemsCollected = r.gemsEarned;
  p.Milestone1RewardCollected = r.milestone1Collected;
  p.Milestone2RewardCollected = r.milestone2Collected;
  p.Milestone3RewardCollected = r.milestone3Collected;
  p.StarCollectEventCompletedTime = r.eventCompletedDate;
  contracts::Get<contracts::StarCollectEvent>().set_savedProgress(p);
}

// --- Offers ----------------------------------------------------------------------------------

// The store keeps the offers' counters; without the store's offers, the
// offers' own list.
std::string CaptureOffers() {
  IAPElementList r;
  // The fallback depends on the list being absent, not on its length: a store list with no
  // elements is still the store's answer and is saved as such.
  std::optional<std::vector<contracts::IAPElementData>> list =
      contracts::Get<contracts::Store>().offerElementDataList();
  if (!list) list = contracts::Get<contracts::Offers>().elementDataList();
  // With neither list present the record goes out with an empty list, so the entry still exists in
  // the document.
  if (list)
    for (const contracts::IAPElementData& e : *list) r.list.push_back({e.id, e.maxCount, e.startDate, e.isExpired});
  return engine::ToJson(r);
}

// Writes to the store alone, also when the capture took the offers' own list, since the store is
// the first place CaptureOffers looks.
void RestoreOffers(const IAPElementList& r) {
  std::vector<contracts::IAPElementData> list;
  // The four values are matched by position here and in CaptureOffers, so a member added or moved
  // in either element type must be followed in both loops.
  for (const IAPElementData& e : r.list) list.push_back({e.id, e.maxCount, e.startDate, e.isExpired});
  contracts::Get<contracts::Store>().set_offerElementDataList(list);
}

// Written to the document only: the table gives this key no restore, so a count from a copy is not
// applied.
std::string CaptureOfferCount() {
  OfferCount r;
  r.count = contracts::Get<contracts::Offers>().OfferBuyCount();
  return engine::ToJson(r);
}

// --- The super-chef event --------------------------------------------------------------------

std::string CaptureSuperChef() {
  // Each field is set afresh from Global, so changes made to the shared record alone, as by
  // ClearSuperChefData, do not outlast the next capture.
  SuperChefData& r = Shared().superChef;
  r.superChefEventStartDate_Data =
      DateText(Global::ConvertTimestampToDateTimeUTC(Global::SuperChefEventStartTimestamp()));
  // The event's end, where the field's name and its reader say it is.
  r.superChefEventEndDate_Data = DateText(Global::ConvertTimestampToDateTimeUTC(Global::SuperChefEventEndTimestamp()));
  r.superChefEventStartOnBoardingDone_Data = Global::SuperChefBoardingDone();
  r.superChefEventTastyPastryOnBoardingDone_Data = Global::SuperChefVedazaPastryOnBoardingDone();
  r.superChefEventGetStartedClicked_Data = Global::SuperChefGetStartedClicked();
  // The versions, the city and the counters are saved as text. Each such member is also named in
  // the entry's list of number texts, and a new one has to be added there too.
  r.superChefEventRunningVersion_Data = std::to_string(Global::SuperChefEventRunningVersion());
  r.superChefEventCityID_Data = std::to_string(Global::superChefCityIDFromServer());
  r.superChefEventMilestine1Claimed_Data = Global::SuperChefMilestone1Collected();
  r.superChefEventMilestine2Claimed_Data = Global::SuperChefMilestone2Collected();
  r.superChefEventMilestine3Claimed_Data = Global::SuperChefMilestone3Collected();
  r.superChefEventEndedForCheck_Data = Global::SuperChefEventEndedForCheck();
  r.superChefEventLikesCollected_Data = std::to_string(Global::SuperChefEventLikesCollected());
  r.superChefEventTicketsCollected_Data = std::to_string(Global::SuperChefEventTicketsCollected());
  r.superChefEventTastyPastryCollected_Data = std::to_string(Global::SuperChefTastyPastryCount());
  r.superChefEventNoBurnOnBoardingDone_Data = Global::SuperChefNoBurnOnBoardingDone();
  r.superChefEventEndedVersion_Data = std::to_string(Global::SuperChefEventEndedVersion());
  return engine::ToJson(r);
}

void RestoreSuperChef(const SuperChefData& r) {
  Shared().superChef = r;
  // The two dates go back as texts into their own Global values; the timestamps the capture
  // formats are not set here.
  Global::set_superChefEventStartDateFromServer(r.superChefEventStartDate_Data);
  Global::set_superChefEventEndDateForUser(r.superChefEventEndDate_Data);
  Global::set_SuperChefBoardingDone(r.superChefEventStartOnBoardingDone_Data);
  Global::set_SuperChefVedazaPastryOnBoardingDone(r.superChefEventTastyPastryOnBoardingDone_Data);
  Global::set_SuperChefGetStartedClicked(r.superChefEventGetStartedClicked_Data);
  // Each number kept as text falls back to the value Global holds now, so one unreadable member
  // leaves that value unchanged while the others are still restored.
  Global::set_SuperChefEventRunningVersion(
      NumberOf(r.superChefEventRunningVersion_Data, Global::SuperChefEventRunningVersion()));
  Global::set_superChefCityIDFromServer(NumberOf(r.superChefEventCityID_Data, Global::superChefCityIDFromServer()));
  Global::set_SuperChefMilestone1Collected(r.superChefEventMilestine1Claimed_Data);
  Global::set_SuperChefMilestone2Collected(r.superChefEventMilestine2Claimed_Data);
  Global::set_SuperChefMilestone3Collected(r.superChefEventMilestine3Claimed_Data);
  Global::set_SuperChefEventEndedForCheck(r.superChefEventEndedForCheck_Data);
  Global::set_SuperChefEventLikesCollected(
      NumberOf(r.superChefEventLikesCollected_Data, Global::SuperChefEventLikesCollected()));
  Global::set_SuperChefEventTicketsCollected(
      NumberOf(r.superChefEventTicketsCollected_Data, Global::SuperChefEventTicketsCollected()));
  Global::set_SuperChefTastyPastryCount(
      NumberOf(r.superChefEventTastyPastryCollected_Data, Global::SuperChefTastyPastryCount()));
  Global::set_SuperChefNoBurnOnBoardingDone(r.superChefEventNoBurnOnBoardingDone_Data);
  Global::set_SuperChefEventEndedVersion(
      NumberOf(r.superChefEventEndedVersion_Data, Global::SuperChefEventEndedVersion()));
}

// --- The restaurant-unlock offer, the Pelbin event and cookbook, the piggy bank ---------------

std::string CaptureRestaurant() {
  // When the offers have no shown-for-city list, the shared record keeps the last one captured or
  // restored, and that is what gets saved.
  ResturantUnlockData& r = Shared().restaurant;
  if (auto shown = contracts::Get<contracts::Offers>().isResturantOfferShownForCity())
    r.isResturantOfferShownForCity_Data = *shown;
  return engine::ToJson(r);
}

void RestoreRestaurant(const ResturantUnlockData& r) {
  Shared().restaurant = r;
  // The list is replaced as a whole, not merged city by city with the one the offers hold.
  contracts::Get<contracts::Offers>().set_isResturantOfferShownForCity(r.isResturantOfferShownForCity_Data);
}

// The counters and versions are written as text and named in the entry's number texts, as for the
// super-chef event.
std::string CapturePelbin() {
  PelbinEventData& r = Shared().pelbin;
  r.pelbinEventEndDateForUser_Data = Global::PelbinEventEndDateForUser().value_or("");
  r.pelbinEventStartOnBoarding_Data = Global::PelbinEventBoardingDone();
  r.pelbinEventTastyPastryOnBoardingDone_Data = Global::PelbinEventVedazaPastryOnBoardingDone();
  r.pelbinEventNoBurnOnBoardingDone_Data = Global::PelbinEventNoBurnOnBoardingDone();
  r.pelbinEventLikesCollected_Data = std::to_string(Global::PelbinEventLikesCollected());
  r.pelbinEventRunningVersion_Data = std::to_string(Global::PelbinEventRunningVersion());
  r.pelbinEventTicketsCollected_Data = std::to_string(Global::PelbinEventTicketsCollected());
  r.pelbinEventEndedVersion_Data = std::to_string(Global::PelbinEventEndedVersion());
  r.pelbinEventEndedForCheck_Data = Global::PelbinEventEndedForCheck();
  return engine::ToJson(r);
}

void RestorePelbin(const PelbinEventData& r) {
  Shared().pelbin = r;
  Global::set_PelbinEventEndDateForUser(r.pelbinEventEndDateForUser_Data);
  Global::set_PelbinEventBoardingDone(r.pelbinEventStartOnBoarding_Data);
  // The record has no get-started flag of its own.
  Global::set_PelbinEventGetStartedClicked(r.pelbinEventStartOnBoarding_Data);
  Global::set_PelbinEventVedazaPastryOnBoardingDone(r.pelbinEventTastyPastryOnBoardingDone_Data);
  Global::set_PelbinEventNoBurnOnBoardingDone(r.pelbinEventNoBurnOnBoardingDone_Data);
  // As in RestoreSuperChef, a text that is not a number leaves the present value in place.
  Global::set_PelbinEventLikesCollected(
      NumberOf(r.pelbinEventLikesCollected_Data, Global::PelbinEventLikesCollected()));
  Global::set_PelbinEventRunningVersion(
      NumberOf(r.pelbinEventRunningVersion_Data, Global::PelbinEventRunningVersion()));
  Global::set_PelbinEventTicketsCollected(
      NumberOf(r.pelbinEventTicketsCollected_Data, Global::PelbinEventTicketsCollected()));
  Global::set_PelbinEventEndedVersion(NumberOf(r.pelbinEventEndedVersion_Data, Global::PelbinEventEndedVersion()));
  Global::set_PelbinEventEndedForCheck(r.pelbinEventEndedForCheck_Data);
}

std::string CaptureCookbook() {
  PelbinCookBookData& r = Shared().cookbook;
  r.pelbinRecipeUnlocked_Data = Global::PelbinEventRecipeUnlockNo();
  return engine::ToJson(r);
}

void RestoreCookbook(const PelbinCookBookData& r) {
  Shared().cookbook = r;
  Global::set_PelbinEventRecipeUnlockNo(r.pelbinRecipeUnlocked_Data);
}

std::string CapturePiggy() {
  // The shared record is only filled in when the offers report progress; otherwise the previous
  // gems, start and experience are saved again.
  PiggyData& r = Shared().piggy;
  if (auto p = contracts::Get<contracts::Offers>().piggyBankProgress()) {
    r.piggyBankTimerStartDate_Data = p->piggyBankTimerStartTime;
    r.piggyBankGemCollected_Data = p->TotalGemsCollectedInPiggyBank;
    r.xpForCurrentPiggyBank = p->XpForCurrentPiggyBank;
  }
  return engine::ToJson(r);
}

void RestorePiggy(const PiggyData& r) {
  Shared().piggy = r;
  // The three values are matched by position, in the order start date, gems, experience.
  contracts::Get<contracts::Offers>().set_piggyBankProgress(
      {r.piggyBankTimerStartDate_Data, r.piggyBankGemCollected_Data, r.xpForCurrentPiggyBank});
}

// --- Checks ----------------------------------------------------------------------------------

// Whether `value` has the JSON kind of `shape` (a record written with one
// element in each list): numbers for numbers, flags for flags, texts for
// texts, and lists and objects element by element and member by member. A
// member the record does not know is ignored; a missing one keeps its
// default when read.
bool SameKind(const engine::JsonNode& value, const engine::JsonNode& shape) {
  // A null in the shape says nothing about the kind, so any value passes there.
  if (shape.IsNull()) return true;
  if (shape.IsBool()) return value.IsBool();
  if (shape.IsNumber()) return value.IsNumber();
  if (shape.IsString()) return value.IsString();
  // Every element is held against the shape's first one: with the shape [false], the value [true,
  // false] passes and [true, 1] fails at its second element. A shape with an empty list lets any
  // list through, so the samples in Entries() add one element.
  if (shape.IsArray()) {
    if (!value.IsArray()) return false;
    if (shape.Count() == 0) return true;
    for (size_t i = 0; i < value.Count(); ++i)
      if (!SameKind(value[i], shape[0])) return false;
    return true;
  }
  if (shape.IsObject()) {
    if (!value.IsObject()) return false;
    // The walk goes over the shape's members and not the value's, which is how members unknown to
    // the record pass unnoticed and missing ones are skipped.
    for (size_t i = 0; i < shape.Count(); ++i) {
      const std::string& key = shape.KeyAt(i);
      const engine::JsonNode* member = value.Find(key);
      if (member && !SameKind(*member, shape[key])) return false;
    }
    return true;
  }
  return true;
}

// The members that hold a number as text must read as one.
bool NumbersRead(const engine::JsonNode& value, std::initializer_list<std::string_view> members) {
  for (std::string_view m : members) {
    const engine::JsonNode* member = value.Find(std::string(m));
    // A missing member passes here as it does in SameKind; "3" passes and "3x" fails.
    if (member && !ParseInt32(member->text())) return false;
  }
  return true;
}

// One row of the table. The key is a view and not a copy, so its text must live as long as the
// static table. A capture that returns nothing leaves its key out of the document. The check gets
// the parsed value, while the restore gets the raw text and reads it itself.
struct Entry {
  std::string_view key;
  std::function<std::optional<std::string>()> capture;
  // Null for entries without a restore.
  std::function<bool(const engine::JsonNode&)> check;
  std::function<void(std::string_view)> restore;
};

// The record's shape, with one element in each list, for SameKind.
template <class T>
engine::JsonNode ShapeOf(T sample) {
  // Only the kinds of the sample's values count, not the values, so a default record will do once
  // its lists hold an element.
  return engine::ToJsonNode(sample);
}

// Wraps a restore function for one record type so that it can take raw text. If the text does not
// read as that record, the function is not called and nothing changes.
template <class T>
std::function<void(std::string_view)> Restorer(void (*apply)(const T&)) {
  return [apply](std::string_view value) {
    if (std::optional<T> r = engine::FromJson<T>(value)) apply(*r);
  };
}

std::function<bool(const engine::JsonNode&)> Checker(engine::JsonNode shape,
                                                     std::initializer_list<std::string_view> numberTexts = {}) {
  // The names are copied into a vector because the array behind an initializer_list is gone once
  // this call returns, while the returned function runs much later.
  std::vector<std::string_view> numbers(numberTexts);
  return [shape = std::move(shape), numbers](const engine::JsonNode& value) {
    // Kinds are compared before the numbers are parsed, so by then each listed member that is
    // present is known to have the shape's kind.
    if (!value.IsObject() || !SameKind(value, shape)) return false;
    for (std::string_view m : numbers)
      if (!NumbersRead(value, {m})) return false;
    return true;
  };
}

// The city map's entries: captured and restored by the map's own records.
Entry CityMapEntry(std::string_view key, engine::JsonNode shape) {
  // The lambdas hold their own copy of the key view, so they do not depend on this function's
  // parameter after it returns.
  return {key, [key] { return CaptureCityMap(key); }, Checker(std::move(shape)),
          [key](std::string_view value) {
            // The map's restore takes a list of entries; each call passes a list with this one
            // key, so the map's other records are not part of it.
            CityMapCloudRecords::RestoreFromCloud({{std::string(key), std::string(value)}});
          }};
}

std::optional<std::string> CaptureDailyQuests() {
  // With the feature off the key is left out of the document. RestoreFeatureRecord tests the same
  // flag, so the record moves in neither direction.
  if (!Global::isDailyQuestEnabledFromSwrve) return std::nullopt;
  return contracts::Get<contracts::Quests>().DailyQuestSaveDataJson();
}

// The feature entries in document order.
const std::vector<Entry>& Entries() {
  // Built once, on first use. The sample records come first: each list in them gets one default
  // element so that SameKind can look inside the list.
  static const std::vector<Entry> entries = [] {
    PiggyData piggy;
    IapData::PurchaseData purchase;
    PropertiesData properties;
    properties.iapData.purchaseDataList.push_back(purchase);
    ResturantUnlockData restaurant;
    restaurant.isResturantOfferShownForCity_Data.push_back(false);
    std::vector<Entry> list;
    list.push_back({kPartyBus, [] { return std::optional(CapturePartyBus()); },
                    [](const engine::JsonNode& v) {
                      // A start passes if it is missing, can be read, or is the minimum date's
                      // text. That last case needs its own test because PartyBusStartFromText
                      // returns nothing for it, although the capture writes it whenever no start
                      // is set.
                      const engine::JsonNode* start = v.Find("startTime");
                      return Checker(ShapeOf(PartyBusData{}), {"busLevel", "noOfClaims", "noOfParticipates"})(v) &&
                             (!start || PartyBusStartFromText(start->text()).has_value() ||
                              start->text() == DateText(DateTime::MinValue));
                    },
                    Restorer<PartyBusData>(&RestorePartyBus)});
    // The unary plus turns the restore lambda into the plain function pointer that Restorer takes.
    list.push_back({kPartyBusInfo,
                    [] {
                      Shared().partyBusInfo.isInfoOnBoardingSeen = Global::IsPartyBusInfoOnBoardingDone();
                      return std::optional(engine::ToJson(Shared().partyBusInfo));
                    },
                    Checker(ShapeOf(PartyBusInfoData{})), Restorer<PartyBusInfoData>(+[](const PartyBusInfoData& r) {
                      Shared().partyBusInfo = r;
                      Global::set_IsPartyBusInfoOnBoardingDone(r.isInfoOnBoardingSeen);
                    })});
    list.push_back({kProperties, [] { return std::optional(CaptureProperties()); }, Checker(ShapeOf(properties)),
                    Restorer<PropertiesData>(&RestoreProperties)});
    SaveRegenPopUpDatas regen;
    regen.isRegenPopUpSeen.push_back(false);
    list.push_back(CityMapEntry(CityMapCloudRecords::kSpaceStreetDataKey, ShapeOf(SpaceStreetData{})));
    list.push_back(CityMapEntry(CityMapCloudRecords::kRegenPopupDataKey, ShapeOf(regen)));
    list.push_back({kStarCollect, [] { return std::optional(CaptureStarCollect()); },
                    Checker(ShapeOf(StarCollectData{})), Restorer<StarCollectData>(&RestoreStarCollect)});
    IAPElementList offerCounters;
    offerCounters.list.emplace_back();
    list.push_back({kOffers, [] { return std::optional(CaptureOffers()); }, Checker(ShapeOf(offerCounters)),
                    Restorer<IAPElementList>(&RestoreOffers)});
    // Without a check and a restore, CanRestore accepts any value for this key and
    // RestoreFeatureRecord does nothing with it.
    list.push_back({kOfferCount, [] { return std::optional(CaptureOfferCount()); }, nullptr, nullptr});
    // The value is a bare number as text, not a JSON object like the records around it, and it too
    // is only written.
    list.push_back({kLastPlayed, [] { return std::optional(std::to_string(CitySelectionState::LastPlayedCityID())); },
                    nullptr, nullptr});
    // The names listed here must match the members that CaptureSuperChef writes with to_string; a
    // name that matches no member is passed over without a word.
    list.push_back({kSuperChef, [] { return std::optional(CaptureSuperChef()); },
                    Checker(ShapeOf(SuperChefData{}),
                            {"superChefEventRunningVersion_Data", "superChefEventCityID_Data",
                             "superChefEventLikesCollected_Data", "superChefEventTicketsCollected_Data",
                             "superChefEventTastyPastryCollected_Data", "superChefEventEndedVersion_Data"}),
                    Restorer<SuperChefData>(&RestoreSuperChef)});
    list.push_back({kRestaurant, [] { return std::optional(CaptureRestaurant()); }, Checker(ShapeOf(restaurant)),
                    Restorer<ResturantUnlockData>(&RestoreRestaurant)});
    list.push_back(CityMapEntry(CityMapCloudRecords::kEarlyUnlockDataKey, ShapeOf(EarlyUnlockData{})));
    list.push_back(
        {kPelbin, [] { return std::optional(CapturePelbin()); },
         Checker(ShapeOf(PelbinEventData{}), {"pelbinEventLikesCollected_Data", "pelbinEventRunningVersion_Data",
                                              "pelbinEventTicketsCollected_Data", "pelbinEventEndedVersion_Data"}),
         Restorer<PelbinEventData>(&RestorePelbin)});
    list.push_back({kCookbook, [] { return std::optional(CaptureCookbook()); }, Checker(ShapeOf(PelbinCookBookData{})),
                    Restorer<PelbinCookBookData>(&RestoreCookbook)});
    list.push_back({kPiggy, [] { return std::optional(CapturePiggy()); }, Checker(ShapeOf(piggy)),
                    Restorer<PiggyData>(&RestorePiggy)});
    // The check asks only for an object and leaves the content to the quests.
    list.push_back({kDailyQuest, &CaptureDailyQuests, [](const engine::JsonNode& v) { return v.IsObject(); },
                    [](std::string_view value) {
                      // An exception while the quests load is logged and stops here, so a caller
                      // restoring several records can go on to the next key.
                      try {
                        contracts::Get<contracts::Quests>().LoadDailyQuestDataFromCloud(std::string(value));
                      } catch (const std::exception& e) {
                        engine::Log::Error(std::string("[CloudSave] The daily quests' record: ") + e.what());
                      }
                    }});
    return list;
  }();
  return entries;
}

// The pointer stays valid because the table is static and is not changed after it is built. An
// unknown key gives null, which the callers test for.
const Entry* Find(std::string_view key) {
  for (const Entry& e : Entries())
    if (e.key == key) return &e;
  return nullptr;
}

}  // namespace

// --- The party bus's start ---------------------------------------------------------------------

std::string PartyBusStartText(std::optional<int64_t> ticks) {
  // No start becomes the minimum date, which lies before the origin of the count and is therefore
  // written as a date. A start is written as a number only from one second past the origin.
  const DateTime start = ticks ? DateTime(*ticks) : DateTime::MinValue;
  const int64_t seconds = Global::ConvertDatetimeToTimestamp(start);
  return seconds < 1 ? DateText(start) : std::to_string(seconds);
}

std::optional<int64_t> PartyBusStartFromText(std::string_view text) {
  // A dash or a slash marks a date, and other text is read as a count of seconds. A text such as
  // "-5" therefore goes to the date reader; the capture writes no negative counts, since anything
  // below 1 is written as a date.
  if (text.find('-') != std::string_view::npos || text.find('/') != std::string_view::npos) {
    DateTime date;
    if (!DateTime::TryParse(text, date)) return std::nullopt;
    // The minimum date is how a missing start is saved, so it comes back as no start and not as a
    // time to count from.
    if (date.Ticks() == DateTime::MinValue.Ticks()) return std::nullopt;
    return DateTime::SpecifyKind(date, engine::DateTimeKind::Unspecified).Ticks();
  }
  const std::optional<int64_t> seconds = ParseInt64(text);
  if (!seconds) return std::nullopt;
  // The count is from 05:30 on the first day of 1970 (what the capture
  // counts from), on the converter's own wall clock: the same start comes
  // back whatever the device's offset. Copies written before this read
  // the same, since their counts were made the same way.
  static const int64_t origin = DateTime(1970, 1, 1, 5, 30, 0).Ticks();
  // A count of "3600" gives 06:30 on the first day of 1970. The count holds whole seconds, so any
  // fraction in the captured start does not come back.
  return origin + *seconds * engine::TimeSpan::TicksPerSecond;
}

// Resets the shared record and returns its text, but leaves Global as it is. A later
// CaptureSuperChef fills the record from Global again, so a lasting reset needs those values
// cleared as well.
std::string ClearSuperChefData() {
  SuperChefData& r = Shared().superChef;
  r = SuperChefData{};
  r.superChefEventStartDate_Data = DateText(DateTime::MinValue);
  r.superChefEventEndDate_Data = DateText(DateTime::MinValue);
  // These members have to hold readable numbers, or the entry's check would turn down the returned
  // text. The "-1" below passes because ParseInt32 accepts a minus.
  r.superChefEventRunningVersion_Data = "0";
  r.superChefEventCityID_Data = "16";
  r.superChefEventLikesCollected_Data = "0";
  r.superChefEventTicketsCollected_Data = "0";
  r.superChefEventTastyPastryCollected_Data = "0";
  r.superChefEventEndedVersion_Data = "-1";
  return engine::ToJson(r);
}

// --- The entries -------------------------------------------------------------------------------

std::vector<std::pair<std::string, std::string>> CaptureFeatureRecords() {
  // The result follows the table's order and holds only the keys whose capture gave a value, so it
  // can be shorter than DocumentOrder().
  std::vector<std::pair<std::string, std::string>> out;
  for (const Entry& e : Entries())
    if (std::optional<std::string> value = e.capture()) out.emplace_back(std::string(e.key), std::move(*value));
  return out;
}

// Nothing comes back both for an unknown key and for a known one that has no value at the moment,
// such as the daily quests while they are switched off.
std::optional<std::string> CaptureFeatureRecord(std::string_view key) {
  const Entry* e = Find(key);
  return e ? e->capture() : std::nullopt;
}

// Lists each key of the table, including those that are only written and those whose capture may
// give nothing.
const std::vector<std::string_view>& DocumentOrder() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> out;
    for (const Entry& e : Entries()) out.push_back(e.key);
    return out;
  }();
  return keys;
}

const std::vector<std::string_view>& RestoreOrder() {
  // Kept by hand, apart from the table: it has 14 of the 16 keys, without the offer count and the
  // last played location, which have no restore. A new entry with a restore must be added here as
  // well, or a caller that follows this order will pass it by.
  static const std::vector<std::string_view> order = {kRestaurant,
                                                      kPartyBus,
                                                      CityMapCloudRecords::kEarlyUnlockDataKey,
                                                      kPartyBusInfo,
                                                      kProperties,
                                                      CityMapCloudRecords::kSpaceStreetDataKey,
                                                      CityMapCloudRecords::kRegenPopupDataKey,
                                                      kStarCollect,
                                                      kOffers,
                                                      kPiggy,
                                                      kSuperChef,
                                                      kCookbook,
                                                      kPelbin,
                                                      kDailyQuest};
  return order;
}

// Only tests the value and changes no state. An unknown key or an entry without a check is
// accepted, because for those RestoreFeatureRecord has nothing to apply.
bool CanRestore(std::string_view key, std::string_view value) {
  const Entry* e = Find(key);
  if (!e || !e->check) return true;
  engine::JsonNode root;
  // For a key with a check, an empty value or one that is not strict JSON is refused before the
  // entry's own check runs.
  if (value.empty() || !engine::JsonNode::ParseStrict(value, root)) return false;
  return e->check(root);
}

void RestoreFeatureRecord(std::string_view key, std::string_view value) {
  const Entry* e = Find(key);
  if (!e || !e->restore) return;
  // With the daily quests switched off, a copy's record is passed over and the local quests stay
  // as they are.
  if (key == kDailyQuest && !Global::isDailyQuestEnabledFromSwrve) return;
  e->restore(value);
}

// Answers from the record as last captured or restored, not from the live ads counter, so the two
// can differ until the next capture. Before the first capture or restore there is no answer, which
// keeps "not known" apart from a count of 0.
std::optional<int> PropertiesRecordAdsViewed() {
  if (!Shared().propertiesHeld) return std::nullopt;
  return Shared().properties.totalAdsViewed;
}

// Puts every shared record back to its defaults and clears propertiesHeld with them. The table and
// the key lists hold no feature state and are left alone.
void ResetSharedRecordsForTests() { Shared() = SharedRecords{}; }

}  // namespace cloudsave::records
