/*
 * Runs a bus trip that a rewarded ad starts and a claim of gems ends. ConvertCoinsToGems asks for
 * the ad, its answer calls SendPartyBusOut, which saves the trip's instants and raises the
 * cool-down flag, and RunConverterTimer then ticks once a second until the time is up. The last
 * tick swaps the cool-down flag for the reward flag, and ClaimCovertedGems clears that flag and
 * pays. The saved flags decide which page OnEnableCustom opens, while isTimerRunning lives in
 * memory and keeps a second countdown from starting. Configuration values must be read before
 * either face is drawn, since the pages use them.
 */
#include "services/offers/partybus/CoinToGemConverter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/ui/Canvas.h"
#include "services/offers/partybus/PartyBusKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace offers::partybus {

namespace {

using engine::SetShown;
using engine::ShownInHierarchy;

// Set by Awake and cleared by OnDestroy. The ad callback and the countdown look the bus up here
// each time instead of keeping a pointer, because the component can go away while they wait.
CoinToGemConverter* gConverter = nullptr;

constexpr const char* kBusTag = "[Party Bus]";
constexpr int kBusLevels = 5;

// Both an empty text and a date that converts to the minimum value count as no instant, so callers
// have one case to test and never do arithmetic on a zero date.
std::optional<std::int64_t> ReadInstant(std::string_view key) {
  const std::string text = kPartyBusKeys.at(key).GetString();
  if (text.empty()) return std::nullopt;
  const engine::DateTime date = Global::ConvertDate(text);
  if (date.Ticks() == engine::DateTime::MinValue.Ticks()) return std::nullopt;
  return date.Ticks();
}

// No instant is stored as empty text, which ReadInstant turns back into nothing.
void WriteInstant(std::string_view key, std::optional<std::int64_t> ticks) {
  kPartyBusKeys.at(key).SetString(ticks ? engine::DateTime(*ticks).ToString() : std::string());
}

engine::DateTime BusNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

bool IsArabic() { return Global::oldLanguageSelected() == "Arabic"; }

std::string LocalizedText(const char* key) {
  return IsArabic() ? Localization::GetWithArabicFix(key) : Localization::Get(key);
}

std::string ReplaceAll(std::string text, std::string_view marker, const std::string& value) {
  // An empty marker is found at every position, so the loop below would never end.
  if (marker.empty()) return text;
  // The search resumes after the inserted value, so a value that contains the marker is not
  // replaced again.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
  return text;
}

void PlaySound(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

void PlayTap() { PlaySound(SoundState::SFX_BUTTON_TAP); }

void PlayMusic(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(state);
}

// Without a menu system the answer is NullStateID, which sends OnEnableCustom to its default case,
// so neither face is set up.
StateID CurrentScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->CurrentStateID() : StateID::NullStateID;
}

// The bus screen's HUD, refreshed through its registered operation.
void RefreshBusScreenHud() {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  // Goes through the whole list of states, not just the current one, and skips empty references.
  for (const engine::Ref<MenuState>& state : host->states)
    if (MenuState* screen = state.get(); screen && screen->stateID == StateID::SlotMachineState)
      screen->CallMethod("UpdateHUD");
}

// All three conditions are asked afresh on each call, so the doubling stops as soon as the
// festival ends or its feature is turned off.
bool GoldenKeyDoubles() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  return festival.IsGoldenKeyPurchased() && festival.IsRVFEnabled() && !festival.IsEventEnded();
}

void SaveToCloud() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }

// Pads to at least two digits and cuts nothing: 7 gives "07" and 123 gives "123". The longest
// 64-bit value takes 20 characters and a terminator, so 24 bytes are enough.
std::string TwoDigits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

}  // namespace

// --- Saved state ------------------------------------------------------------------------------

bool PartyBusState::IsCoolDownPeriodOn() { return Global::IsCoolDownPeriodOn(); }
// This flag is kept by Global, unlike the other flags here, which go through kPartyBusKeys.
void PartyBusState::set_IsCoolDownPeriodOn(bool value) { Global::set_IsCoolDownPeriodOn(value); }
bool PartyBusState::CanClaimConvertedReward() { return kPartyBusKeys["CanClaimConvertedReward"].GetFlag(); }
void PartyBusState::set_CanClaimConvertedReward(bool value) { kPartyBusKeys["CanClaimConvertedReward"].SetFlag(value); }
std::optional<std::int64_t> PartyBusState::ConverterTimerStaredTime() {
  return ReadInstant("ConverterTimerStaredTime");
}
void PartyBusState::set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks) {
  WriteInstant("ConverterTimerStaredTime", ticks);
}
std::optional<std::int64_t> PartyBusState::ConverterTimerEndTime() { return ReadInstant("ConverterTimerEndTime"); }
void PartyBusState::set_ConverterTimerEndTime(std::optional<std::int64_t> ticks) {
  WriteInstant("ConverterTimerEndTime", ticks);
}
bool PartyBusState::SeenAnimationOnClaim() { return kPartyBusKeys["SeenAnimationOnClaim"].GetFlag(); }
void PartyBusState::set_SeenAnimationOnClaim(bool value) { kPartyBusKeys["SeenAnimationOnClaim"].SetFlag(value); }
bool PartyBusState::SeenBanner() { return kPartyBusKeys["SeenBanner"].GetFlag(); }
void PartyBusState::set_SeenBanner(bool value) { kPartyBusKeys["SeenBanner"].SetFlag(value); }
bool PartyBusState::IsVariantRewardRecieved() { return kPartyBusKeys["IsVariantRewardRecieved"].GetFlag(); }
void PartyBusState::set_IsVariantRewardRecieved(bool value) { kPartyBusKeys["IsVariantRewardRecieved"].SetFlag(value); }
// A trip is open while the bus is away or its gems wait; either one is enough, as long as the
// fixed reward has not been marked received.
bool PartyBusState::OwesVariantReward() {
  return !IsVariantRewardRecieved() && (CanClaimConvertedReward() || IsCoolDownPeriodOn());
}
// With both flags down the bus is back at its stop, and the received mark makes OwesVariantReward
// answer false from then on, so the reward is not owed twice.
void PartyBusState::SettleVariantReward() {
  set_CanClaimConvertedReward(false);
  set_IsCoolDownPeriodOn(false);
  set_IsVariantRewardRecieved(true);
}

// --- Texts and values -------------------------------------------------------------------------

std::optional<TripValues> ReadTripValues() {
  const std::vector<contracts::PartyBusTrip> trips = contracts::Get<contracts::PartyBus>().PartyBusTrips();
  if (trips.empty()) return std::nullopt;
  const contracts::PartyBusTrip& first = trips.front();
  TripValues values;
  values.gemsOffered = first.payoutGem;
  values.cooldownDurationInHrs = first.coolDownTimeInHours;
  // A limit of 0 or less leaves capLimit empty, and CalculatePartyBusConfigData then keeps the cap
  // it already has.
  if (first.maxLimit > 0) values.capLimit = first.maxLimit;
  return values;
}

// With a cap of 40, "[X-1]" becomes "39" and "[X]" becomes "40". In the Arabic form "][X" is the
// beginning of "][X-1", so replacing the short marker first would turn the long one into "40-1".
std::string CapMessage(std::string_view text, int cap, bool arabic) {
  const std::string whole = std::to_string(cap);
  const std::string less = std::to_string(cap - 1);
  if (arabic) return ReplaceAll(ReplaceAll(std::string(text), "][X-1", less), "][X", whole);
  return ReplaceAll(ReplaceAll(std::string(text), "[X-1]", less), "[X]", whole);
}

std::string CountdownText(engine::TimeSpan left) {
  return TwoDigits(left.Hours()) + "H:" + TwoDigits(left.Minutes()) + "M:" + TwoDigits(left.Seconds()) + "S";
}

// --- The component ----------------------------------------------------------------------------

void RegisterCoinToGemConverterMethods() {
  using engine::MethodRegistry;
  // The strings are the contract, not the method names. "OnEnableCustom" and "CheckAdsBtnStatus"
  // are also passed to Invoke, InvokeRepeating and CancelInvoke below, so a changed string has to
  // change there too.
  MethodRegistry::Register<CoinToGemConverter>("OnEnableCustom", &CoinToGemConverter::OnEnableCustom);
  MethodRegistry::Register<CoinToGemConverter>("CheckAdsBtnStatus", &CoinToGemConverter::CheckAdsBtnStatus);
  MethodRegistry::Register<CoinToGemConverter>("ConvertCoinsToGems", &CoinToGemConverter::ConvertCoinsToGems);
  MethodRegistry::Register<CoinToGemConverter>("ClaimCovertedGems", &CoinToGemConverter::ClaimCovertedGems);
}

CoinToGemConverter* CoinToGemConverter::instance() { return gConverter; }

void CoinToGemConverter::Awake() {
  RegisterCoinToGemConverterMethods();
  // A second copy leaves the first in charge.
  if (gConverter && gConverter != this) {
    // The whole game object goes, not just this component.
    engine::Destroy(gameObject());
    return;
  }
  gConverter = this;
}

void CoinToGemConverter::OnDestroy() {
  // The test matters when a surplus copy is destroyed: gConverter still points to the first one
  // then and must stay set.
  if (gConverter == this) gConverter = nullptr;
}

// With no configured trip the earlier values stay, which at the start are 0 gems, 4 hours and a
// cap of 40. The cap is static, so it also outlives this component.
void CoinToGemConverter::CalculatePartyBusConfigData() {
  if (const std::optional<TripValues> values = ReadTripValues()) {
    gemsOffered = values->gemsOffered;
    cooldownDurationInHrs = values->cooldownDurationInHrs;
    if (values->capLimit) capLimit = *values->capLimit;
  }
  // A trip's price is the rewarded ad: it never costs coins.
  coinsRequired = 0;
}

bool CoinToGemConverter::IsTripAllowed() const {
  // The comparison is strict: with a cap of 40, a count of 39 passes and 40 does not, which
  // matches the "[X-1]" figure in the host's cap message.
  return !partyBusCapEnabled || GameManagerWallet::TG() < capLimit || isTimerRunning;
}

// Worked out on each call and not saved with the trip, so the claim pays by the festival's state
// at that moment, not at departure. An offer of 5 pays 10 while the golden key doubles.
int CoinToGemConverter::GemsPerTrip() const { return GoldenKeyDoubles() ? gemsOffered * 2 : gemsOffered; }

void CoinToGemConverter::SayLocalized(const char* key) {
  engine::ui::Text* callout = npcCalloutTextReference.get();
  if (!callout) return;
  callout->set_text(LocalizedText(key));
  // Arabic reads from the right: a callout set middle-left is set middle-right.
  if (IsArabic() && callout->alignment() == engine::ui::TextAnchor::MiddleLeft)
    callout->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

// Starts from the localized template each time, because the marker is gone from the callout once a
// time has been written into it.
void CoinToGemConverter::SayTripTimeLeft(const std::string& left) {
  if (engine::ui::Text* callout = npcCalloutTextReference.get())
    callout->set_text(ReplaceAll(LocalizedText(kNpcCalloutTextAtTrip), "[HH:MM:SS]", left));
}

void CoinToGemConverter::OnEnableCustom() {
  // Any value other than 0 leaves both faces untouched.
  if (Global::TRV_Feature_Enabled() != 0) return;
  SetShown(infoButton.get(), false);
  contracts::Session& session = contracts::Get<contracts::Session>();
  // The time is requested only when it is neither fetched nor being fetched, so repeated calls add
  // no second request. Setup does not wait for the answer; the countdown copes with an unknown
  // time by itself.
  if (session.HasInstance() && !session.isServerTimeFetched() && !session.isRunning())
    StartCoroutine(session.GetServerTime());
  // Must come before the screens are set up: the bus screen prints the gems and hours, and the
  // converter page tests the cap.
  CalculatePartyBusConfigData();
  switch (CurrentScreen()) {
    case StateID::CitySelectionState:
      SetUpCityMap();
      break;
    case StateID::SlotMachineState:
      SetUpBusScreen();
      break;
    default:
      break;
  }
}

void CoinToGemConverter::SetUpCityMap() {
  if (!cityMapBuilt_ && buildCityMapFace) {
    // Raised before the builder runs, so a call back into this method from the builder does not
    // build the map's objects twice.
    cityMapBuilt_ = true;
    buildCityMapFace(*this);
  }
  const bool away = PartyBusState::IsCoolDownPeriodOn();
  const bool waiting = PartyBusState::CanClaimConvertedReward();
  const bool playOpen = Global::isCruiseRoyaleOnBoardingDone();
  if (MenuSystem::HasConnection() || PlayerExperience::PL() < 7) {
    if (away && !waiting) {
      // The saved flag outlasts a run of the game but isTimerRunning does not, so a trip left open
      // earlier gets its countdown restarted here. While one is running, no second is started.
      if (!isTimerRunning) StartCoroutine("RunConverterTimer", RunConverterTimer());
      Global::set_IsPartyBusOnBoardingDone(true);
      SetShown(cityMapTruckObject.get(), false);
      SetShown(cityMapDDPlayButton.get(), false);
      SetShown(cityMapTimerImage.get(), true);
      SetShown(cityMapTimerObj.get(), true);
      SetShown(cityMapCoinGemsAnimation.get(), false);
      if (engine::ui::Text* text = cityMapTimerText.get()) text->set_text(remaingTime.ToString());
      // Tells OpenConvertingPage that the departure was not just played, so it must put up the
      // trip's objects itself.
      cameFromConverterPage = false;
      SetShown(cityMapLockButton.get(), false);
      return;
    }
    if (waiting && !away) {
      Global::set_IsPartyBusOnBoardingDone(true);
      SetShown(cityMapCoinGemsAnimation.get(), true);
    } else {
      SetShown(cityMapCoinGemsAnimation.get(), false);
    }
    SetShown(cityMapTimerObj.get(), false);
    SetShown(cityMapTruckObject.get(), true);
    // Until that onboarding is done, the play and lock buttons keep whatever state they had.
    if (playOpen) {
      SetShown(cityMapDDPlayButton.get(), true);
      SetShown(cityMapLockButton.get(), false);
    }
    SetShown(cityMapTimerImage.get(), false);
    return;
  }
  // Offline past the first levels the map shows the plain bus whatever its state.
  SetShown(cityMapTruckObject.get(), true);
  SetShown(cityMapDDPlayButton.get(), true);
  SetShown(cityMapCoinGemsAnimation.get(), false);
  SetShown(cityMapLockButton.get(), false);
  SetShown(cityMapTimerObj.get(), false);
}

void CoinToGemConverter::SetUpBusScreen() {
  if (!screenBuilt_ && buildScreen) {
    screenBuilt_ = true;
    buildScreen(*this);
  }
  // The level is a zero-based index into the wheel pairs. A level of 7 is held to 4, so the last
  // pair shows instead of none.
  const int level = std::clamp(Global::partyBusLevel(), 0, kBusLevels - 1);
  for (size_t i = 0; i < partyBusWheel.size(); ++i) {
    const bool shown = static_cast<int>(i) == level;
    SetShown(partyBusWheel[i].frontWheel.get(), shown);
    SetShown(partyBusWheel[i].backWheel.get(), shown);
  }
  SetShown(timerImg.get(), true);
  SetShown(backButton.get(), true);
  if (engine::ui::Text* gems = gemValue.get()) gems->set_text(std::to_string(GemsPerTrip()));
  if (engine::ui::Text* hours = timerText.get()) {
    char buffer[32];
    // "%g" drops trailing zeros, so 4.0 shows as "4hrs" and 2.5 as "2.5hrs".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(cooldownDurationInHrs));
    hours->set_text(std::string(buffer) + "hrs");
  }

  const bool away = PartyBusState::IsCoolDownPeriodOn();
  const bool waiting = PartyBusState::CanClaimConvertedReward();
  if (waiting || away) {
    SetShown(participateButton.get(), false);
    SetShown(adButton_Green.get(), false);
    SetShown(adButton_Gray.get(), false);
  } else {
    OpenConverterPage();
  }
  // Away is tested before waiting, so if both flags were ever up, the trip page would win.
  if (away) {
    // Must be cleared before OpenConvertingPage, which leaves the bus and trip objects alone while
    // it is true.
    cameFromConverterPage = false;
    OpenConvertingPage();
    if (!isTimerRunning) StartCoroutine("RunConverterTimer", RunConverterTimer());
  } else if (waiting) {
    OpenConvertedPage();
  }

  if (!away && !waiting)
    Global::partyBusStatus = std::string("bus_idle");
  else if (away && !waiting)
    Global::partyBusStatus = std::string("bus_busy");
  else if (waiting && !away)
    Global::partyBusStatus = std::string("bus_party_done_reward_ready");
  // A claim clears shouldFireAnalyticsEvent before it has this screen set up again, so that
  // refresh is not reported as a new showing. The flag is raised again right after, which makes
  // the skip last for one setup.
  if (shouldFireAnalyticsEvent)
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::party_bus_screen_shown);
  shouldFireAnalyticsEvent = true;
}

void CoinToGemConverter::OpenConverterPage() {
  SetShown(doubleDeckerTruckObject.get(), true);
  SetShown(doubDeckerNPCCharacter.get(), true);
  SetShown(doubleDeckerTripObject.get(), false);
  SetShown(participateButton.get(), true);
  // Cancelled first so that opening the page again replaces the repeating check instead of adding
  // another.
  CancelInvoke("CheckAdsBtnStatus");
  InvokeRepeating("CheckAdsBtnStatus", 0.1f, 1.0f);
  SetShown(claimButton.get(), false);
  SetShown(cityMapTimerObj.get(), false);
  // The label's parent is switched, so whatever else sits in that holder goes with it.
  if (engine::GameObject* holder = cooldownTimer ? cooldownTimer->transform()->parent()->gameObject() : nullptr)
    SetShown(holder, false);
  if (IsTripAllowed()) {
    SetShown(participateButtonParent.get(), true);
    SayLocalized(kDefaultNPCText);
    return;
  }
  SetShown(participateButtonParent.get(), false);
  SayLocalized(kIntractionOff);
  // Reads back the text SayLocalized has just set and fills in its markers. In Arabic that text
  // has already been through the Arabic fix, which is why CapMessage is told the language.
  if (engine::ui::Text* callout = npcCalloutTextReference.get())
    callout->set_text(CapMessage(callout->text(), capLimit, IsArabic()));
}

void CoinToGemConverter::OpenConvertingPage() {
  SetShown(participateButton.get(), false);
  SetShown(adButton_Green.get(), false);
  SetShown(adButton_Gray.get(), false);
  SetShown(claimButton.get(), false);
  // Straight after a departure StartTruckOutGoingAnimation has already swapped these objects. When
  // the page is opened for a trip already under way, nobody has, so it is done here.
  if (!cameFromConverterPage) {
    SetShown(doubleDeckerTruckObject.get(), false);
    SetShown(doubDeckerNPCCharacter.get(), false);
    SetShown(doubleDeckerTripObject.get(), true);
  }
  if (engine::GameObject* holder = cooldownTimer ? cooldownTimer->transform()->parent()->gameObject() : nullptr)
    SetShown(holder, true);
  CancelInvoke("CheckAdsBtnStatus");
  InvokeRepeating("CheckAdsBtnStatus", 0.1f, 1.0f);
}

void CoinToGemConverter::OpenConvertedPage() {
  if (engine::ui::Text* hours = timerText.get()) hours->set_text("");
  SetShown(timerImg.get(), false);
  if (engine::GameObject* holder = cooldownTimer ? cooldownTimer->transform()->parent()->gameObject() : nullptr)
    SetShown(holder, false);
  SetShown(participateButton.get(), false);
  SetShown(adButton_Green.get(), false);
  SetShown(adButton_Gray.get(), false);
  PartyBusState::set_SeenBanner(true);
  // The arrival plays once per trip: StartTruckIncomingAnimation raises this flag and
  // SendPartyBusOut clears it. Later openings go straight to the host and the claim button.
  if (PartyBusState::SeenAnimationOnClaim()) {
    SetShown(doubleDeckerTruckObject.get(), true);
    SetShown(doubDeckerNPCCharacter.get(), true);
    SetShown(doubleDeckerTripObject.get(), false);
    SayLocalized(kNpcCalloutTextAtClaim);
    SetShown(claimButton.get(), true);
  } else {
    StartTruckIncomingAnimation();
    PlaySound(SoundState::SFX_BUS_START);
  }
  // The map's objects are brought up to date as well, because a trip can end while the bus screen
  // is open.
  SetShown(cityMapCoinGemsAnimation.get(), true);
  SetShown(cityMapTruckObject.get(), true);
  if (Global::isCruiseRoyaleOnBoardingDone()) SetShown(cityMapDDPlayButton.get(), true);
  SetShown(cityMapTimerImage.get(), false);
  SetShown(cityMapTimerObj.get(), false);
}

void CoinToGemConverter::CheckAdsBtnStatus() {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  ads.CheckAdStatus(contracts::AdPlacement::Party_Bus);
  // Green needs an available ad, no countdown and no ad already asked for; in every other case
  // gray takes its place, so the two never show together.
  const bool ready = ads.IsRewardedAdAvailable(contracts::AdPlacement::Party_Bus) && !isTimerRunning && !adInFlight_;
  SetShown(adButton_Gray.get(), !ready);
  SetShown(adButton_Green.get(), ready);
}

void CoinToGemConverter::CancelCheckAdsBtnStatus() { CancelInvoke("CheckAdsBtnStatus"); }

void CoinToGemConverter::ConvertCoinsToGems() {
  // Checked before anything else, so an offline tap only raises the popup: no ad is requested and
  // no state changes.
  if (!MenuSystem::HasConnection()) {
    PlaySound(SoundState::SFX_BUTTON_TAP_DISABLE);
    if (engine::GameObject* popup = errorPopUp.get()) {
      popup->SetActive(true);
      if (auto* canvas = popup->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(kErrorPopUpOrder);
    }
    return;
  }
  // Only a bus at its stop, under the cap, leaves; one ad at a time.
  if (adInFlight_ || PartyBusState::IsCoolDownPeriodOn() || PartyBusState::CanClaimConvertedReward() ||
      !IsTripAllowed()) {
    engine::Log::Info(std::string(kBusTag) + " the bus cannot leave now; no ad is asked for");
    return;
  }
  PlayTap();
  // Raised before the button check, so the green button gives way at once instead of at the next
  // repeat.
  adInFlight_ = true;
  CheckAdsBtnStatus();
  // The bus leaves only once the back end recorded the ad's reward for this showing.
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Party_Bus, [](bool granted) {
    // The callback captures nothing and asks for the converter when the answer arrives. A captured
    // pointer could refer to a component destroyed while the ad was playing.
    CoinToGemConverter* bus = CoinToGemConverter::instance();
    // Cleared whatever the outcome; otherwise an ad without a reward would block every later
    // request from this component.
    if (bus) bus->adInFlight_ = false;
    if (!granted) {
      engine::Log::Info(std::string(kBusTag) + " the party bus's ad ended without a reward; the bus stays");
      if (bus) bus->CheckAdsBtnStatus();
      return;
    }
    if (!bus) {
      engine::Log::Warning(std::string(kBusTag) + " the party bus's ad was rewarded with no bus to send");
      return;
    }
    bus->coinsRequired = 0;
    bus->SendPartyBusOut();
  });
}

void CoinToGemConverter::SendPartyBusOut() {
  CancelCheckAdsBtnStatus();
  // ConvertCoinsToGems tested these flags before the ad, but they can change while it plays, so
  // they are tested again. A second start would overwrite the instants of the open trip.
  if (PartyBusState::IsCoolDownPeriodOn() || PartyBusState::CanClaimConvertedReward()) {
    engine::Log::Warning(std::string(kBusTag) + " the bus is not at its stop; no second trip starts");
    return;
  }
  PlaySound(SoundState::SFX_BUS_START);
  if (GameManagerWallet::TC() >= coinsRequired) {
    PlayTap();
    PartyBusState::set_SeenBanner(false);
    const engine::DateTime now = BusNow();
    // Hours become whole seconds and then ticks: 2.5 hours gives 9000 seconds times
    // TicksPerSecond. The cast drops any fraction of a second.
    const auto length = static_cast<std::int64_t>(static_cast<double>(cooldownDurationInHrs) * 3600.0) *
                        engine::TimeSpan::TicksPerSecond;
    // Both instants are written before the cool-down flag goes up, so whoever sees the flag finds
    // the trip's end already saved.
    PartyBusState::set_ConverterTimerEndTime(now.Ticks() + length);
    PartyBusState::set_ConverterTimerStaredTime(now.Ticks());
    PartyBusState::set_IsCoolDownPeriodOn(true);
    GameManagerWallet::Spend(contracts::Currency::Coins, coinsRequired, {"Party Bus"});
    PlayerExperience::IncreaseXPForSourceAndSync();
    Global::set_noOfPartyBusFunded(Global::noOfPartyBusFunded() + 1);
    PlayerExperience::IncreaseXPForSourceAndSync();
  }

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The price decides the reported payment: 0 means the trip was paid by an ad.
  Global::citymapEventsCashType =
      coinsRequired == 0 ? Global::CitymapEventCashType::Ad : Global::CitymapEventCashType::Coins;
  Global::coin_used_for_conversion = coinsRequired;
  Global::citymap_event_gems_recieved = 0;
  Global::partyBusStatusForFirebase = std::string("Started");
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_party_bus);
  // Saved levels start at 0 and reported ones at 1, so level 0 is sent as
  // "party_bus.party_started.level_01".
  const int level = Global::partyBusLevel() + 1;
  // The bus sends no spend report (an ad pays for it); it still names itself
  // the last sink, which a kitchen upgrade's timer end reports.
  Global::sinkType = "Party Bus Funded";
  Global::currencySunkNameForSwrve = "party_bus.party_started.level_" + TwoDigits(level);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::party_bus_funded);

  RefreshBusScreenHud();
  if (!isTimerRunning && PartyBusState::IsCoolDownPeriodOn()) {
    const std::optional<std::int64_t> end = PartyBusState::ConverterTimerEndTime();
    // Fills the callout before the first tick; if no end can be read, a zero span is shown.
    SayTripTimeLeft(CountdownText(engine::TimeSpan(end ? *end - BusNow().Ticks() : 0)));
    StartTruckOutGoingAnimation();
    StartCoroutine("RunConverterTimer", RunConverterTimer());
  }
  OpenConvertingPage();
  // Makes the arrival play again when this trip comes back.
  PartyBusState::set_SeenAnimationOnClaim(false);
}

// Works from the saved end instant, not from a count of ticks, so missed seconds, a closed game or
// a pause offline do not lengthen the trip.
bool CoinToGemConverter::TickConverterTimer() {
  contracts::Session& session = contracts::Get<contracts::Session>();
  const engine::DateTime now = session.CurrentTimeFromServerViaTimestamp();
  // MinValue means the server time is not known yet. In this case, offline or with the flag down,
  // the answer is false: the trip is not finished, the labels stay as they are and the caller
  // tries again a second later.
  if (now.Ticks() == engine::DateTime::MinValue.Ticks() || !MenuSystem::CheckInternetConnection() ||
      !PartyBusState::IsCoolDownPeriodOn())
    return false;
  std::optional<std::int64_t> end = PartyBusState::ConverterTimerEndTime();
  if (!end) {
    // A trip with no saved end (a copy restored before the sheet was read)
    // ends its trip length after its start.
    const std::optional<std::int64_t> start = PartyBusState::ConverterTimerStaredTime();
    const auto length = static_cast<std::int64_t>(static_cast<double>(cooldownDurationInHrs) * 3600.0) *
                        engine::TimeSpan::TicksPerSecond;
    end = (start ? *start : now.Ticks()) + length;
    // Saved so that the next ticks count down to the same instant. With no start either, the end
    // is reckoned from now and would otherwise move on with every tick.
    PartyBusState::set_ConverterTimerEndTime(end);
  }
  // Negative when the trip ended while nobody was counting; the test below then ends it on this
  // tick.
  remaingTime = engine::TimeSpan(*end - now.Ticks());
  const std::string left = CountdownText(remaingTime);
  if (engine::ui::Text* countdown = cooldownTimer.get()) countdown->set_text(left);
  SayTripTimeLeft(left);
  if (engine::ui::Text* text = cityMapTimerText.get()) text->set_text(remaingTime.ToString());
  // Less than one full second left counts as over: 1.0 second keeps the trip open and 0.9 ends it.
  if (remaingTime.Ticks() >= engine::TimeSpan::TicksPerSecond) return false;

  if (engine::ui::Text* countdown = cooldownTimer.get()) countdown->set_text("0H:0M:0S");
  contracts::Get<contracts::CityMapLive>().CheckForConverterTimerEnd();
  SetShown(doubDeckerNPCCharacter.get(), false);
  isTimerRunning = false;
  // From here the bus is back. Both flags are set before the cloud save, so the saved copy holds
  // the waiting reward and not a trip still under way.
  PartyBusState::set_IsCoolDownPeriodOn(false);
  PartyBusState::set_CanClaimConvertedReward(true);
  // On any other screen the page is not opened now; SetUpBusScreen finds the reward flag at its
  // next setup and opens it then.
  if (CurrentScreen() == StateID::SlotMachineState) OpenConvertedPage();
  SaveToCloud();
  return true;
}

void CoinToGemConverter::StartTruckOutGoingAnimation() {
  // The departure ends at once: the bus is off to sea and the host steps away.
  SetShown(doubleDeckerTruckObject.get(), false);
  SetShown(doubleDeckerTripObject.get(), true);
  SetShown(doubDeckerNPCCharacter.get(), false);
  PlaySound(SoundState::SFX_BUS_DRIVES_AWAY);
  PlayMusic(SoundState::PARTY_BUS_SEA_AMBIENCE);
  if (!Global::isPartyBusLevelUpEnabled) Global::set_IsPartyBusOnBoardingDone(true);
}

void CoinToGemConverter::StartTruckIncomingAnimation() {
  // The arrival ends at once: the host greets the player beside the claim button.
  SetShown(doubleDeckerTruckObject.get(), true);
  PlaySound(SoundState::SFX_BUS_STOP);
  PlayMusic(SoundState::BG_PARTY_SOUND);
  // Recorded here, so opening the page again before the claim skips the arrival.
  PartyBusState::set_SeenAnimationOnClaim(true);
  SetShown(doubDeckerNPCCharacter.get(), true);
  SetShown(doubleDeckerTripObject.get(), false);
  SayLocalized(kNpcCalloutTextAtClaim);
  SetShown(claimButton.get(), true);
  if (!Global::isPartyBusLevelUpEnabled) SetShown(infoButton.get(), false);
}

void CoinToGemConverter::ClaimCovertedGems() {
  const int gems = GemsPerTrip();
  if (!PartyBusState::CanClaimConvertedReward()) return;
  // Cleared before the gems are added, so a second tap stops at the test above and pays nothing.
  PartyBusState::set_CanClaimConvertedReward(false);
  PlayTap();
  SetShown(cityMapTimerObj.get(), false);
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Party Bus Claim"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  RefreshBusScreenHud();
  cameFromConverterPage = true;
  shouldFireAnalyticsEvent = false;
  // The claimed page stays up for one second, then the current screen is set up again from the
  // flags, which now put the bus at its stop.
  Invoke("OnEnableCustom", 1.0f);
  // Raised before the wallet report below, so the number sent includes this claim: with 3 earlier
  // claims the report carries "4".
  Global::set_noOfPartyBusRewared(Global::noOfPartyBusRewared() + 1);

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = std::to_string(Global::partyBusLevel());
  GameManagerWallet::ReportSourced(0, gems, {"Party Bus Claim", std::to_string(Global::noOfPartyBusRewared())});
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::party_bus_reward_claimed);
  Global::citymapEventsCashType = Global::CitymapEventCashType::Null;
  Global::coin_used_for_conversion = 0;
  Global::citymap_event_gems_recieved = gems;
  // Departure and claim send the same n_party_bus event; "Started" and "Back" tell them apart,
  // along with the gems field, which is 0 at departure.
  Global::partyBusStatusForFirebase = std::string("Back");
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_party_bus);
  Global::CustomMatric1 = gems;
  Global::CustomAttrib1 = "Party_bus";
  Global::CustomAttrib3 = "Gems";
  Global::CustomAttrib4 = "";
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::ad_rewarded);

  SaveToCloud();
  const std::optional<std::int64_t> start = PartyBusState::ConverterTimerStaredTime();
  // Measured from departure to claim, so the wait after the return counts too: a 4-hour trip
  // claimed 30 minutes after it ends gives 270. A missing start or a clock reading before it gives
  // 0.
  const double minutes = start ? engine::TimeSpan(BusNow().Ticks() - *start).TotalMinutes() : 0.0;
  timeInMinForAnalytic = minutes > 0 ? minutes : 0;
  PartyBusState::set_SeenBanner(true);
}

engine::Routine RunConverterTimer() {
  if (CoinToGemConverter* bus = CoinToGemConverter::instance()) bus->isTimerRunning = true;
  for (;;) {
    // Looked up again after every wait, since the converter may have been destroyed or replaced in
    // that second; with none left the countdown ends.
    CoinToGemConverter* bus = CoinToGemConverter::instance();
    if (!bus) co_return;
    // Repeated on each pass so that a converter which took over during the wait is also marked as
    // counting, which stops it from starting its own countdown.
    bus->isTimerRunning = true;
    // The final tick has already lowered isTimerRunning, so a later trip can start a new
    // countdown.
    if (bus->TickConverterTimer()) co_return;
    co_yield engine::WaitForSeconds(1.0f);
  }
}

}  // namespace offers::partybus
