/*
 * Runs a seasonal event from a remotely set season through its announcement, live run, buy-in, end
 * and reset. RunStartCheck must come first: it turns the remote record into saved dates and raises
 * the count-down flags. Advance, called once a frame, then steps those count-downs about once a
 * second. Saved keys carry the season across launches, while the member flags hold the session's
 * state and are raised again from those keys. Date and price decisions are left to the free
 * functions of SeasonalRules. Popups are reached through a views port that may be absent.
 */
#include "events/seasonal/SeasonalEventService.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "events/seasonal/SeasonalArt.h"
#include "events/seasonal/SeasonalConfig.h"
#include "events/seasonal/SeasonalKeys.h"
#include "events/seasonal/SeasonalViewsPort.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/SeasonalTrack.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::seasonal {

namespace {

constexpr int kSeasonalStreet = contracts::kSeasonalEventStreet;
constexpr float kEndedPopupDelay = 0.5f;

// Without a sound manager the tap is silent, so button handlers can call this at any time;
// `refused` picks the disabled-button sound.
void Tap(bool refused = false) {
  if (SoundManager* sound = SoundManager::instance())
    sound->PlaySFX(refused ? SoundState::SFX_BUTTON_TAP_DISABLE : SoundState::SFX_BUTTON_TAP, false);
}

// A saved date text; empty (or one that does not read) is the zero date.
engine::DateTime ReadDate(const SavedKey& key) {
  const std::string text = key.GetString();
  return text.empty() ? engine::DateTime() : Global::ConvertDate(text);
}

// Writing the zero date stores its text, not an empty string, so a date cleared this way still
// goes through ConvertDate when it is read back.
void WriteDate(const SavedKey& key, engine::DateTime date) { key.SetString(date.ToString()); }

SeasonalViewsPort* Views() { return SeasonalViewsPort::Current(); }

// Does nothing when there are no views or the popup is null, which lets callers pass the result of
// the popup getters unchecked.
void OpenPopup(engine::GameObject* popup, bool open) {
  if (SeasonalViewsPort* views = Views(); views && popup) views->Open(popup, open);
}

// A list too short to hold the seasonal street counts as 0. If both the latest level and the
// required level are missing, the requirement compares 0 > 0 and is not met.
int StreetValue(const std::vector<int>& values) {
  return values.size() > static_cast<size_t>(kSeasonalStreet) ? values[kSeasonalStreet] : 0;
}

}  // namespace

SeasonalClock SeasonalClock::Game() {
  SeasonalClock clock;
  clock.online = [] { return MenuSystem::CheckInternetConnection(); };
  // The connection is checked again on each call, so the time source can switch between server and
  // device in the middle of a session.
  clock.now = [] {
    return MenuSystem::CheckInternetConnection()
               ? contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp()
               : engine::DateTime::Now();
  };
  return clock;
}

SeasonalEventService::SeasonalEventService(SeasonalClock clock) : clock_(std::move(clock)) {
  // Each missing function is filled in separately, so a caller may supply just its own `now` and
  // keep the game's connection check, or the other way round.
  if (!clock_.now) clock_.now = SeasonalClock::Game().now;
  if (!clock_.online) clock_.online = SeasonalClock::Game().online;
}

// ---------------------------------------------------------------- saved dates

engine::DateTime SeasonalEventService::StartDate() const { return ReadDate(kStartDateKey); }
engine::DateTime SeasonalEventService::EndDate() const { return ReadDate(kEndDateKey); }
// Unlike the other saved dates, this key holds the record's own text, which may be Unix seconds,
// so it goes through ReadFinalEnd. With nothing saved, that gives the default final end.
engine::DateTime SeasonalEventService::FinalEndDate() const { return ReadFinalEnd(kFinalEndDateKey.GetString()); }

// Turns the zero date into nullopt, so users of the contract need not know how an unset date is
// stored.
std::optional<engine::DateTime> SeasonalEventService::seasonalEventStartDate() {
  const engine::DateTime start = StartDate();
  if (!IsSet(start)) return std::nullopt;
  return start;
}

bool SeasonalEventService::EventParticipated() { return kParticipatedKey.GetFlag(); }

// ---------------------------------------------------------------- the season's dates

void SeasonalEventService::TakeSeasonFromRecord() {
  const SeasonalEventFirebaseData record = SeasonalEventFirebaseDataHandler::Current();
  if (!record.enableFeature || record.eventStartDate.empty()) return;
  // The comparison is on the raw text: the same moment written in another format counts as a new
  // season.
  if (record.eventStartDate == kSeasonTakenKey.GetString()) return;
  // A run under way keeps its season (and its own end) until it is over.
  if (kParticipatedKey.GetFlag()) return;
  engine::DateTime start;
  if (!engine::DateTime::TryParse(record.eventStartDate, start)) {
    engine::Log::Warning("[Seasonal] - the season's start \"" + record.eventStartDate +
                         "\" does not read; no season is set");
    return;
  }
  // Both dates are checked before the first key is written, so a record that does not read leaves
  // the previously saved season whole.
  const engine::DateTime finalEnd = ReadFinalEnd(record.eventFinalEndDate);
  if (!IsSet(finalEnd) || finalEnd <= start) {
    engine::Log::Warning("[Seasonal] - the season's final end \"" + record.eventFinalEndDate +
                         "\" does not read or is not after its start; no season is set");
    return;
  }
  kSeasonTakenKey.SetString(record.eventStartDate);
  kEventStartDateKey.SetString(start.ToString());
  kFinalEndDateKey.SetString(record.eventFinalEndDate);
  // These two flags together let CalculateTime copy the final end into the end-date text. The
  // buy-in later sets the second one to stop that copying.
  kShouldFetchTriggerTimeKey.SetFlag(true);
  kEndDateCalculatedOnceKey.SetFlag(false);
  kAnnouncementShownKey.SetFlag(false);
  kAnnouncementEndedKey.SetFlag(false);
  kEndDateTextKey.Delete();
  // The last season's completion belongs to it.
  Global::set_isSeasonalEventCompleted(false);
  Global::set_isSeasonalEventRewardClaimed(false);
  engine::Log::Info("[Seasonal] - a season starts at " + start.ToString() + ", its final end " + finalEnd.ToString());
}

// Rebuilds the working dates from the saved start text on each run. An empty start text, as left
// by ResetSeasonalVariable, ends it here until TakeSeasonFromRecord accepts another season.
void SeasonalEventService::CalculateTime() {
  TakeSeasonFromRecord();
  const std::string startText = kEventStartDateKey.GetString();
  if (startText.empty()) return;
  const engine::DateTime start = Global::ConvertDate(startText);
  WriteDate(kStartDateKey, start);
  const engine::DateTime finalEnd = FinalEndDate();
  // A missing fetch flag reads as 1, so the copy is allowed by default. After a buy-in the
  // calculated-once flag is set, and the player's personal end in the text key is not overwritten
  // by the season's final end.
  if (kShouldFetchTriggerTimeKey.GetInt(1) == 1 && !kEndDateCalculatedOnceKey.GetFlag() && IsSet(finalEnd))
    kEndDateTextKey.SetString(finalEnd.ToString());
  const std::string endText = kEndDateTextKey.GetString(ReadFinalEnd({}).ToString());
  if (!endText.empty()) WriteDate(kEndDateKey, Global::ConvertDate(endText));
  // The announcement runs up to the start itself: with three announcement days and a start on the
  // 10th, it opens on the 7th. CheckCarnival reads announcementStart_, so it has to run after
  // this.
  announcementStart_ = start.AddDays(-kAnnouncementDays);
  announcementEnd_ = start;
  CheckCarnival();
}

// Gathers the carnival's start, street and open state for CheckCarnivalOverlap and applies the
// answer. A trigger time of 0 means no carnival, and then nothing changes.
void SeasonalEventService::CheckCarnival() {
  const int64_t trigger = Global::ChallengeTriggerTime();
  std::optional<engine::DateTime> carnival;
  if (trigger != 0) carnival = engine::DateTime::FromUnixTimeSeconds(trigger);
  const int street = Global::cityIDForEnableChallenge();
  // A street outside the list, including -1 for none, counts as not open.
  const auto flag = [street](const std::vector<bool>& flags) {
    return street >= 0 && street < static_cast<int>(flags.size()) && flags[street];
  };
  const bool open = flag(Global::isChallengeEnabled) && flag(Global::isChallangeUnlocked);
  const CarnivalOverlap overlap = CheckCarnivalOverlap(announcementStart_, carnival, Now(), street, open);
  // The two flags are only raised here, not lowered when no overlap is found. StepRun lowers
  // conflicts_ when the run's time ends, and both have setters in the contract.
  if (overlap.conflicts) conflicts_ = true;
  if (overlap.carnivalRunning) updateScenarioConflicts_ = true;
  if (!overlap.dropCarnivalStreet) return;
  // The carnival that has not begun gives way; its schedule sets the next one.
  if (street < static_cast<int>(Global::isChallengeEnabled.size())) Global::isChallengeEnabled[street] = false;
  if (street < static_cast<int>(Global::isChallangeUnlocked.size())) Global::isChallangeUnlocked[street] = false;
  Global::set_cityIDForEnableChallenge(-1);
  Global::SaveChallengeCityDetails();
  engine::Log::Info("[Seasonal] - the carnival of street " + std::to_string(street) +
                    " overlaps the season and gives way to it");
}

// ---------------------------------------------------------------- the checks

void SeasonalEventService::RunStartCheck() {
  // Until the onboarding is done no season is taken and no date is written. This is also why
  // tutorialDone below can be a plain true.
  if (!Global::isPastaOnBoardingDone()) return;
  CalculateTime();
  CheckForSeasonalEventAnnouncement();
  CheckForseasonalEventTrigger();
  // The inputs are collected after the announcement and trigger checks on purpose: those set the
  // count-down flags, running_ and the timer-ended key that EndedPopupDue weighs.
  EndedPopupInputs in;
  in.tutorialDone = true;
  in.participated = EventParticipated();
  in.runLive = running_;
  in.endedPopupShown = kEndedPopupShownKey.GetFlag();
  in.rewardClaimed = Global::isSeasonalEventRewardClaimed();
  in.runTimerEnded = kTimerEndedKey.GetFlag();
  in.seen = kSeenKey.GetFlag();
  in.announcementCountdownActive = announcementCountdown_;
  in.runCountdownActive = runCountdown_;
  // Only raises the flag; ResetSeasonalVariable lowers it once the popup has been shown.
  if (EndedPopupDue(in)) eventEnded_ = true;
  if (SeasonalViewsPort* views = Views()) {
    views->Refresh();
    if (AnnouncementPopupDue()) views->AnnouncementDue();
  }
}

void SeasonalEventService::CheckForSeasonalEventAnnouncement() {
  const engine::DateTime now = Now();
  // The window includes its first moment and excludes the start, so at the start itself the
  // announcement gives way to the run.
  if (!IsSet(announcementEnd_) || !(announcementStart_ <= now && now < announcementEnd_)) return;
  // The seen flag is what later entitles a player who never bought in to the event-ended popup.
  if (!kAnnouncementShownKey.GetFlag()) kSeenKey.SetFlag(true);
  announcementCountdown_ = true;
  canShowAnnouncement_ = true;
}

// Starts the run if the dates allow it. It is called at start-up and again by StepAnnouncement
// when the announcement runs out during a session.
void SeasonalEventService::CheckForseasonalEventTrigger() {
  const bool participated = EventParticipated();
  const bool live = IsRunLive(participated, Now(), StartDate(), EndDate(), FinalEndDate());
  if (!live) {
    // A participant whose run ended while the game was closed gets the timer-ended flag here,
    // since StepRun was not there to set it. EndedPopupDue needs that flag.
    if (participated) kTimerEndedKey.SetFlag(true);
    return;
  }
  runCountdown_ = true;
  running_ = true;
  kSeenKey.SetFlag(true);
  SeasonalAssetsDownload();
  StartRunCountdown();
}

// Closes the announcement popup when the run begins. The flag limits this to once for the life of
// the service object.
void SeasonalEventService::StartRunCountdown() {
  if (runCountdownStarted_ || !Global::isPastaOnBoardingDone()) return;
  runCountdownStarted_ = true;
  OpenPopup(seasonalEventAnnouncementPopUp1(), false);
}

// ---------------------------------------------------------------- the count-downs

void SeasonalEventService::Advance(float seconds) {
  if (endedPopupIn_ >= 0) {
    // With a delay of 0.5 and frames of 0.2 seconds the value goes 0.3, 0.1, -0.1, and the popup
    // opens on the third frame. Being negative afterwards, it cannot fire again until
    // ShowOfferEndedFunction sets it.
    endedPopupIn_ -= seconds;
    if (endedPopupIn_ < 0) {
      OpenPopup(EventEndPopUp(), true);
      kEndedPopupShownKey.SetFlag(true);
      ResetSeasonalVariable();
    }
  }
  if (!announcementCountdown_ && !runCountdown_) {
    sinceStep_ = 0;
    return;
  }
  sinceStep_ += seconds;
  if (sinceStep_ < 1.0f) return;
  // The surplus is dropped, so a frame of 3.4 seconds still gives one step. Nothing drifts,
  // because each step compares saved dates with the clock instead of counting steps.
  sinceStep_ = 0;
  Step();
}

void SeasonalEventService::Step() {
  if (announcementCountdown_) StepAnnouncement();
  // The announcement flag is read again after StepAnnouncement, so when the announcement ends and
  // the run starts, the run gets its first step in the same pass.
  if (runCountdown_ && !announcementCountdown_) StepRun();
  if (SeasonalViewsPort* views = Views()) views->Refresh();
}

void SeasonalEventService::StepAnnouncement() {
  const engine::DateTime start = StartDate();
  if (!IsSet(start) || !CountdownEnded(start - Now())) return;
  kAnnouncementEndedKey.SetFlag(true);
  // Lowered before the trigger check below, so the run's own state takes over from the
  // announcement without the two count-downs being active together.
  announcementCountdown_ = false;
  OnClickCloseAnnouncementPopUp1();
  // The season has started: its run is live from now on.
  CheckForseasonalEventTrigger();
}

// Three things can stop a step: a carnival still holding the season, which only postpones it, a
// claimed reward, which ends the run quietly, and time that has not run out.
void SeasonalEventService::StepRun() {
  // The open carnival finishes first; the views say the season comes soon.
  if (CarnivalHoldsTheSeason()) return;
  if (Global::isSeasonalEventRewardClaimed()) {
    runCountdown_ = false;
    running_ = false;
    return;
  }
  canShowAnnouncement_ = false;
  // For a participant EndDate is the personal end written at the buy-in; for others it is the end
  // that CalculateTime set.
  if (!CountdownEnded(EndDate() - Now())) return;
  kTimerEndedKey.SetFlag(true);
  runCountdown_ = false;
  conflicts_ = false;
  running_ = false;
  OpenPopup(HalloweenParticipatePopup(), false);
  engine::Log::Info("[Seasonal] - the run's time is over");
}

std::string SeasonalEventService::AnnouncementTimerText() const { return CountdownText(StartDate() - Now()); }
std::string SeasonalEventService::RunTimerText() const { return CountdownText(EndDate() - Now()); }

// ---------------------------------------------------------------- the buy-in

bool SeasonalEventService::MeetsRequirement() const {
  // Strictly greater: a latest level of 12 against a required 12 is not enough, while 13 is.
  // CheckBuyIn applies the same rule to the same two numbers.
  return StreetValue(Global::latestLevelUnlocked) > StreetValue(Global::Lfirebase_allproductUnlockedIncity);
}

bool SeasonalEventService::BuyInOpen() const { return running_ && !kParticipatedKey.GetFlag(); }

void SeasonalEventService::OnClickParticipate() {
  Tap();
  OpenPopup(HalloweenParticipatePopup(), true);
  if (SeasonalViewsPort* views = Views()) views->Refresh();
}

void SeasonalEventService::CloseButton() {
  Tap();
  OpenPopup(HalloweenParticipatePopup(), false);
}

// Refusals return from the switch before any event progress is touched, and only Accepted reaches
// the code below it. The outcome is returned so the caller can see the verdict.
BuyInOutcome SeasonalEventService::OnClickParticipate2() {
  BuyInOutcome outcome;
  // Only while the run is live: a tap after its end buys nothing.
  if (!running_ && !kParticipatedKey.GetFlag()) {
    outcome.check = {BuyInVerdict::NeedsProgress, 0};
    Tap(true);
    return outcome;
  }
  outcome = TakeBuyIn(contracts::Get<contracts::Rewards>(), kParticipatedKey.GetFlag(), GameManagerWallet::TC(),
                      GameManagerWallet::TG(), StreetValue(Global::latestLevelUnlocked),
                      StreetValue(Global::Lfirebase_allproductUnlockedIncity));
  switch (outcome.check.verdict) {
    case BuyInVerdict::AlreadyIn:
      return outcome;
    case BuyInVerdict::NeedsProgress:
      Tap(true);
      return outcome;
    case BuyInVerdict::NotEnoughGems:
    case BuyInVerdict::NotEnoughCoins: {
      Tap(true);
      // The store or the text popup takes over from the buy-in popup.
      OpenPopup(HalloweenParticipatePopup(), false);
      const bool gems = outcome.check.verdict == BuyInVerdict::NotEnoughGems;
      Global::packType = gems ? PackType::GemsPack : PackType::CoinsPack;
      Global::amountNeeded = outcome.check.amountNeeded;
      CitySelectionState* map = CitySelectionState::instance();
      if (map) map->storeID = gems ? 1 : 0;
      if (MainMenuState* menu = MainMenuState::instance()) {
        menu->xForLooping = false;
        menu->DisplayTextPopUp(true, Localization::GetWithArabicFix(gems ? "notEnoughGems" : "notEnoughCoins"), true,
                               0);
      }
      if (map) engine::SetShown(map->storeOkButton.get(), true);
      Tap(true);
      return outcome;
    }
    case BuyInVerdict::Accepted:
      break;
  }
  // The price is taken: the run starts afresh.
  Tap();
  // Stars and the unlocked level restart only after the price has been accepted, so a refused
  // purchase leaves them as they were.
  std::fill(Global::starsAchievedPerSeasonalEvent.begin(), Global::starsAchievedPerSeasonalEvent.end(), 0);
  Global::SaveEventStarsAchievedPerLevel();
  clicked_ = 1;
  Global::set_LatestSeasonalEventLevelUnlocked(1);
  OpenPopup(HalloweenParticipatePopup(), false);
  kParticipatedKey.SetFlag(true);
  Global::isSeasonalEventBoughtIn = true;
  // The price's currency_sunk went with the deduction ("Seasonal Event Buy In").
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::challenge_bought_in);
  const engine::DateTime now = Now();
  const engine::DateTime personalEnd = PersonalEnd(now, FinalEndDate(), clock_.online());
  // The personal end goes into both keys because CalculateTime copies the text key over the
  // end-date key at the next start. With the text left at the final end, the player's run would
  // change length after a restart.
  WriteDate(kEndDateKey, personalEnd);
  kEndDateTextKey.SetString(personalEnd.ToString());
  kEndDateCalculatedOnceKey.SetFlag(true);
  kParticipationDateKey.SetString(now.ToString());
  engine::Log::Info("[Seasonal] - bought in; the run ends at " + personalEnd.ToString());
  SeasonalAssetsDownload();
  if (SeasonalViewsPort* views = Views()) views->Refresh();
  if (CitySelectionState* map = CitySelectionState::instance()) map->SetStatScreen(kSeasonalStreet);
  return outcome;
}

// ---------------------------------------------------------------- the popups

bool SeasonalEventService::AnnouncementPopupDue() const {
  // canShowAnnouncement_ alone is not enough, since it can stay raised after the count-down has
  // ended. The shown flag keeps the popup from coming back at later launches of the same season.
  return canShowAnnouncement_ && announcementCountdown_ && !kAnnouncementShownKey.GetFlag();
}

void SeasonalEventService::SetAnnouncementPopUp() {
  // The tap sound plays only when the announcement has been shown before; the first showing is
  // silent.
  if (kAnnouncementShownKey.GetFlag()) Tap();
  kAnnouncementShownKey.SetFlag(true);
  OpenPopup(seasonalEventAnnouncementPopUp1(), true);
  if (SeasonalViewsPort* views = Views()) views->Refresh();
}

void SeasonalEventService::OnClickCloseAnnouncementPopUp1() {
  Tap();
  OpenPopup(seasonalEventAnnouncementPopUp1(), false);
}

void SeasonalEventService::ShowOfferEndedFunction() {
  // A call made while the popup is already pending is ignored, so repeated calls cannot push it
  // further away.
  if (endedPopupIn_ >= 0) return;
  kSeenKey.SetFlag(false);
  endedPopupIn_ = kEndedPopupDelay;
}

void SeasonalEventService::CloseSeasonalEventEndPopup() {
  Tap();
  if (engine::ShownInHierarchy(EventEndPopUp())) OpenPopup(EventEndPopUp(), false);
}

// The three popup getters return null while there are no views; OpenPopup accepts that.
engine::GameObject* SeasonalEventService::seasonalEventAnnouncementPopUp1() {
  SeasonalViewsPort* views = Views();
  return views ? views->announcementPopup() : nullptr;
}
engine::GameObject* SeasonalEventService::HalloweenParticipatePopup() {
  SeasonalViewsPort* views = Views();
  return views ? views->participatePopup() : nullptr;
}
engine::GameObject* SeasonalEventService::EventEndPopUp() {
  SeasonalViewsPort* views = Views();
  return views ? views->endPopup() : nullptr;
}

// ---------------------------------------------------------------- the reset

void SeasonalEventService::ResetSeasonalVariable() {
  // Set to false and not deleted, because CalculateTime reads a missing key as 1. The season-taken
  // key is left alone here: TakeSeasonFromRecord compares against it, so the finished season is
  // not taken again from an unchanged record.
  kShouldFetchTriggerTimeKey.SetFlag(false);
  WriteDate(kStartDateKey, engine::DateTime());
  WriteDate(kEndDateKey, engine::DateTime());
  kTimerEndedKey.SetFlag(false);
  kEndDateCalculatedOnceKey.SetFlag(false);
  // Clearing this also reopens TakeSeasonFromRecord, which refuses a new season while the player
  // is a participant.
  kParticipatedKey.SetFlag(false);
  kEndedPopupShownKey.SetFlag(false);
  kSeenKey.SetFlag(false);
  kParticipationDateKey.SetString("");
  kEndDateTextKey.SetString("");
  kEventStartDateKey.SetString("");
  running_ = false;
  eventEnded_ = false;
  canShowAnnouncement_ = false;
  announcementCountdown_ = false;
  runCountdown_ = false;
  announcementStart_ = announcementEnd_ = engine::DateTime();
  // The track's stars are kept scrambled, as every star record is: written
  // back through their own record, never as bare numbers.
  std::fill(Global::starsAchievedPerSeasonalEvent.begin(), Global::starsAchievedPerSeasonalEvent.end(), 0);
  Global::SaveEventStarsAchievedPerLevel();
}

// ---------------------------------------------------------------- the art

void SeasonalEventService::SeasonalAssetsDownload() {
  if (!running_ && !announcementCountdown_) return;
  events::bundles::EventBundleHandler& bundle = Bundle();
  // A bundle already taken (or the local file, opened at once) repaints
  // here; one still downloading repaints when it is handed over.
  const bool taken = bundle.handedOver;
  bundle.LoadEventBundle(true);
  if (taken) PaintArt();
}

events::bundles::EventBundleHandler& SeasonalEventService::Bundle() {
  if (!bundle_) {
    bundle_ = std::make_unique<events::bundles::EventBundleHandler>(SeasonalBundleMember(), &SeasonalBundleVersion);
    // Attached before the handler is returned, so it is in place for the first load. The pictures
    // must be taken before painting, or the views would look up names not yet registered.
    bundle_->afterHandOver = [this] {
      TakeBundleArt();
      PaintArt();
    };
  }
  return *bundle_;
}

// Registers the bundle's sprites under their asset names. Nothing is taken from a bundle that is
// missing, not loaded or outside the size bound.
void SeasonalEventService::TakeBundleArt() {
  const engine::AssetBundlePtr& bundle = bundle_->bundleData;
  if (!bundle || !bundle->isLoaded()) return;
  if (!SeasonalBundleWithinBound(bundle_->LocalBundlePath())) return;
  int pictures = 0;
  for (engine::BundleAsset& asset : bundle->LoadAllAssets(engine::BundleEntryKind::Sprite)) {
    // Names already held are skipped before the move, so the earlier sprite stays and the logged
    // number leaves duplicates out.
    if (!asset.sprite || sprites_.contains(asset.name)) continue;
    RegisterEventSprite(asset.name, std::move(asset.sprite));
    ++pictures;
  }
  engine::Log::Info("[SeasonalEvent] Art bundle taken, " + std::to_string(pictures) + " pictures");
}

void SeasonalEventService::PaintArt() {
  if (SeasonalViewsPort* views = Views()) views->PaintEventArt();
}

void SeasonalEventService::RegisterEventSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
  if (name.empty() || !sprite) return;
  sprites_.emplace(name, std::move(sprite));
}

// An unknown name gives null, which is also the answer until the art has arrived, so callers must
// check.
std::shared_ptr<engine::Sprite> SeasonalEventService::spriteDictForEvent(const std::string& name) {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- the track's part

void SeasonalEventService::CallSeasonalEventParticleCoroutine() {
  levelmap::SeasonalTrackPart().CallSeasonalEventParticleCoroutine();
}
bool SeasonalEventService::IsSeasonalEventRewardPopupShown() {
  return levelmap::SeasonalTrackPart().IsSeasonalEventRewardPopupShown();
}
void SeasonalEventService::ClaimSeasonalReward() { levelmap::SeasonalTrackPart().ClaimSeasonalReward(); }

// ---------------------------------------------------------------- the record

SeasonalEventFirebaseData SeasonalEventFirebaseDataHandler::Current() {
  // The cast gives null both when nothing is resolved and when another handler type is registered;
  // either way the caller gets a default record, not a failure.
  const auto handler = std::dynamic_pointer_cast<SeasonalEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SeasonalEventFirebaseDataHandler>());
  return handler ? handler->seasonalEventFirebaseData() : SeasonalEventFirebaseData{};
}

void SeasonalEventFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::SeasonalEventFirebaseDataHandler, SeasonalEventFirebaseDataHandler>();
}

void InstallSeasonalEventForRun(engine::Engine& engine, SeasonalEventService* own) {
  SeasonalEventFirebaseDataHandler::Register();
  // The record's handler is registered even without a service; only the per-frame step depends on
  // one.
  if (!own) return;
  // The lambda keeps a bare pointer and a reference, so both the service and the engine must
  // outlive this system.
  engine.AddSystem(engine::FramePhase::Update, [own, &engine] {
    // Looked up each frame: if another object serves the contract, this one stops advancing and
    // does not open popups or reset keys beside it.
    if (engine.FindService<contracts::SeasonalEvent>() != own) return;
    own->Advance(engine::Time::unscaledDeltaTime());
  });
}

}  // namespace events::seasonal
