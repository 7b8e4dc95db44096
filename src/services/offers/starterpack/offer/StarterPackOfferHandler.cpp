/*
 * Turns the remote record into running countdowns, events and the popup switch. A record that
 * parses is copied into the manager by InitOfferData, then judged by ProcessData, which also runs
 * on menu state changes, after a reconnect and after a purchase. ProcessData drops the old
 * countdowns, starts new ones for the cycles that pass IsCycleActive and fires checkStatus. A
 * countdown that finishes or whose pack is bought goes through EndCountdown, which fires
 * offerTimerEnded, while StopEveryCountdown clears them without that event.
 */
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/tutorial/OnBoarding.h"
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"
#include "services/offers/starterpack/offer/StarterPackPurchase.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::starterpack {

namespace {

engine::DateTime ServerNow() { return LLUtilities::ServerDateTime::Now(); }

// Alarms compare local times: the dates are taken as UTC and converted.
engine::DateTime LocalOf(engine::DateTime utc) {
  // SpecifyKind only labels the value and ToLocalTime does the shift: 10:00 becomes 12:00 on a
  // device two hours ahead of UTC.
  return engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToLocalTime();
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// ----- The record's handler -----

void StarterPackFirebaseDataHandler::SetStarterPackFirebaseData(std::string_view json) {
  engine::Log::Info("StarterPackFirebaseData data => " + std::string(json));
  std::optional<StarterPackFirebaseData> parsed = ReadStarterPackFirebaseData(json);
  if (!parsed) {
    engine::Log::Error("[RC] \"TRV_NewStarterPack\" does not read as the starter-pack record; the offers keep " +
                       std::string(record_ ? "the record held before" : "no record"));
    return;
  }
  record_ = std::move(parsed);
  // Kept for the grant of a purchase the store delivers again before the next
  // run's record arrives.
  kStarterPackOfferKeys["StarterPackLastRecord"].SetString(json);
  FetchNewProducts(*record_, fetchedProducts_);
  StarterPackOfferHandler* manager = StarterPackOfferHandler::Instance();
  // InitOfferData has to come first, since ProcessData returns at once without a record and reads
  // the manager's own copy, not record_.
  manager->InitOfferData(*record_);
  manager->ProcessData();
}

// The cast yields null while the registry still holds a handler of another type, so callers must
// check the result.
std::shared_ptr<StarterPackFirebaseDataHandler> StarterPackFirebaseDataHandler::Resolve() {
  return std::dynamic_pointer_cast<StarterPackFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StarterPackFirebaseDataHandler>());
}

// ----- The manager: life -----

StarterPackOfferHandler* StarterPackOfferHandler::Existing() { return instance_.get(); }

StarterPackOfferHandler* StarterPackOfferHandler::Instance() {
  if (!instance_) {
    if (StarterPackOfferHandler* found = engine::FindObjectOfType<StarterPackOfferHandler>()) {
      instance_ = found;
    } else {
      engine::GameObject* holder = engine::GameObject::Create("StarterPackOfferHandler");
      engine::DontDestroyOnLoad(holder);
      instance_ = holder->AddComponent<StarterPackOfferHandler>();
    }
  }
  return instance_.get();
}

void StarterPackOfferHandler::ResetForTests() { instance_ = nullptr; }

void StarterPackOfferHandler::Awake() {
  // A later copy takes over; the earlier one is not destroyed.
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

void StarterPackOfferHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &StarterPackOfferHandler::OnStateChanged));
  // Starting from the present state keeps an enable while online from counting as a reconnect. If
  // the device is offline here, the first online poll does count as one.
  wasOnline_ = MenuSystem::CheckInternetConnection();
  internetCheckRoutine_ = StartCoroutine(ConnectivityWatch());
}

void StarterPackOfferHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &StarterPackOfferHandler::OnStateChanged));
  StopCoroutine(internetCheckRoutine_);
  internetCheckRoutine_ = {};
  // A flag left true would keep ConnectivityWatch from starting another refresh after the next
  // enable.
  fullRefreshPending_ = false;
  StopTick();
}

void StarterPackOfferHandler::OnDestroy() {
  // The alarms' callbacks capture this manager, so they are cleared before it goes away.
  StopEveryCountdown();
  // A later copy may already have taken over in Awake, and its reference must survive the end of
  // this one.
  if (instance_.get() == this) instance_ = nullptr;
}

void StarterPackOfferHandler::OnStateChanged(StateID) { ProcessData(); }

// Stores a copy and evaluates nothing. Cycle pointers handed out earlier by CycleAt or
// GetCycleData point into the replaced list and must not be used afterwards.
void StarterPackOfferHandler::InitOfferData(const StarterPackFirebaseData& record) {
  engine::Log::Info("InitOfferData => " + engine::ToJson(record));
  firebaseData_ = record;
}

// ----- The rules -----

bool StarterPackOfferHandler::isStarterPackActive() const {
  return firebaseData_ && firebaseData_->HasMinimumValidOffer(ServerNow());
}

bool StarterPackOfferHandler::IsOfferValid(const StaterPackCycleData* cycle) const {
  return cycle && cycle->IsValidAt(ServerNow());
}

bool StarterPackOfferHandler::SharedGatesHold() const {
  return firebaseData_ && !firebaseData_->killSwitch && MenuSystem::CheckInternetConnection() &&
         contracts::Get<contracts::Session>().isServerTimeFetched();
}

bool StarterPackOfferHandler::LevelGateHolds() const {
  return firebaseData_ && PlayerExperience::PL() >= firebaseData_->requiredXP;
}

// Works out each gate without stopping at the first failure, so that the log line shows them all
// together. With a required level of 5 and a player at 3 it prints xpOk=False, pl=3 and reqXp=5; a
// reqXp of -1 means no record is held. The bought state is not part of that line and gets its own
// message.
bool StarterPackOfferHandler::IsCycleActive(const StaterPackCycleData& cycle, bool logGate) const {
  const bool eventOk = firebaseData_ && !firebaseData_->killSwitch;
  const bool valid = IsOfferValid(&cycle);
  const bool hasData = firebaseData_.has_value();
  const bool gates = SharedGatesHold();
  const bool xpOk = LevelGateHolds();
  const bool skuOk = cycle.HasAllSkuId();
  const bool rewardOk = cycle.HasAllRewardData();
  const bool bought = IsOfferBought(cycle.offerId);
  const bool active = eventOk && valid && hasData && gates && xpOk && skuOk && rewardOk && !bought;
  if (!active && logGate) {
    engine::Log::Info(engine::Format(
        "[SP_GATE] offerId={0} isEvent={1} isOfferValid={2} hasData={3} starterActive={4} xpOk={5} skuOk={6} "
        "rewardOk={7} pl={8} reqXp={9}",
        cycle.offerId, Bool(eventOk), Bool(valid), Bool(hasData), Bool(gates), Bool(xpOk), Bool(skuOk), Bool(rewardOk),
        PlayerExperience::PL(), firebaseData_ ? firebaseData_->requiredXP : -1));
    if (!rewardOk)
      engine::Log::Warning("[StarterPack Priority 1] offer " + std::to_string(cycle.offerId) +
                           " stays off: reward id " + cycle.FirstUnresolvedRewardId() + " does not resolve");
    if (bought) engine::Log::Info("[StarterPack Priority 1] offer " + std::to_string(cycle.offerId) + " was bought");
  }
  return active;
}

bool StarterPackOfferHandler::IsOfferActive(const StaterPackCycleData* cycle) const {
  if (!cycle) return false;
  return IsCycleActive(*cycle, true);
}

// Asks the gates common to all cycles first, then stops at the first active cycle. The scan passes
// logGate as false, so this query does not write a gate line per cycle.
bool StarterPackOfferHandler::IsOfferActive() const {
  if (!firebaseData_ || firebaseData_->killSwitch || !SharedGatesHold() || !LevelGateHolds()) return false;
  for (const StaterPackCycleData& cycle : firebaseData_->cycleData)
    if (IsCycleActive(cycle, false)) return true;
  return false;
}

// Refuses while the tutorial object is absent or playing. City selection needs its own instance
// and a closed daily quest screen; the two upgrade screens and the level result ignore the quest
// screen. Elsewhere, and without a menu system, the quest screen decides, and a quest handler that
// does not exist counts as not closed.
bool StarterPackOfferHandler::CanAnnouncePopupNow() {
  OnBoarding* tutorial = OnBoarding::instance();
  if (!tutorial || tutorial->onBoardingPlaying()) return false;
  dailyquests::DailyQuestUIHandler* quests = dailyquests::DailyQuestUIHandler::Instance();
  const bool questsClosed = quests && !quests->isUIActive;
  MenuSystem* menus = MenuSystem::instance();
  const StateID state = menus ? menus->currentStateID : StateID::NullStateID;
  if (state == StateID::CitySelectionState) return CitySelectionState::instance() && questsClosed;
  if (state == StateID::UpgradeMenuState || state == StateID::ExteriorUpgradeState ||
      state == StateID::LevelResultState)
    return true;
  return questsClosed;
}

void StarterPackOfferHandler::ProcessData() {
  if (!firebaseData_) return;
  if (!LevelGateHolds() || !SharedGatesHold()) {
    StopEveryCountdown();
    StopTick();
    PopUpManager::set_IsStarterPackEnabledForUser(false);
    // Stopping the countdowns fires no offerTimerEnded, so this event is how listeners learn that
    // the gates failed.
    checkStatus.Invoke();
    return;
  }
  if (bundleCheck) bundleCheck();
  const bool mayAnnounce = CanAnnouncePopupNow();

  // One reading of the clock serves both the count and the loop below, so they agree on which
  // windows are live.
  const engine::DateTime now = ServerNow();
  int live = 0;
  for (const StaterPackCycleData& cycle : firebaseData_->cycleData)
    if (StaterPackCycleData::IsOfferWindowLive(cycle, now)) ++live;
  engine::Log::Info("StarterPackOfferHandler -> ProcessData -> activeOffers Count " + std::to_string(live));

  // Rebuilding from nothing removes countdowns of cycles that stopped qualifying and keeps
  // repeated calls from stacking alarms.
  StopEveryCountdown();
  if (live == 0) {
    StopTick();
  } else {
    // A live window is enough for the tick, even if every cycle then fails another gate.
    StartTick();
    const std::vector<int>& stars = Global::starsAchievedPerLevel;
    // Index 1 is the second level, hence the size check: stars of {3, 1} pass, while {3} and {3,
    // 0} do not.
    const bool starOnSecondLevel = stars.size() > 1 && stars[1] >= 1;
    for (size_t i = 0; i < firebaseData_->cycleData.size(); ++i) {
      const StaterPackCycleData& cycle = firebaseData_->cycleData[i];
      if (!StaterPackCycleData::IsOfferWindowLive(cycle, now) || !IsOfferActive(&cycle)) continue;
      // The countdown runs whether or not a popup may be announced; only the switch below depends
      // on the screen and the star.
      StartCountdown(static_cast<int>(i));
      if (mayAnnounce && starOnSecondLevel) PopUpManager::set_IsStarterPackEnabledForUser(true);
    }
  }
  // Fired after the rebuild, so listeners that ask HasCountdown see the new set.
  checkStatus.Invoke();
}

// ----- Time left and lookups -----

engine::TimeSpan StarterPackOfferHandler::GetTimeRemaining(const StaterPackCycleData* cycle) const {
  if (!cycle || !IsOfferValid(cycle)) return engine::TimeSpan();
  const engine::DateTime end = cycle->GetOfferEndDateTime();
  // An end within one second of MinValue counts as no end date and gives zero time.
  if (end.Ticks() <= engine::DateTime::MinValue.AddSeconds(1).Ticks()) return engine::TimeSpan();
  const engine::TimeSpan left = end - ServerNow();
  // The clock is read again after IsOfferValid, so the window can close in between; the result is
  // never negative.
  return left.Ticks() > 0 ? left : engine::TimeSpan();
}

// An index outside the list falls back to the last cycle: with 3 cycles, both 5 and -1 show index
// 2.
engine::TimeSpan StarterPackOfferHandler::GetTimeRemainingForDisplay() const {
  const int count = CycleCount();
  if (count == 0) return engine::TimeSpan();
  const int index =
      CurrentDisplayCycleIndex >= 0 && CurrentDisplayCycleIndex < count ? CurrentDisplayCycleIndex : count - 1;
  return GetTimeRemaining(CycleAt(index));
}

// Takes a position in the list, not an offer id. The pointer is good only until the next
// InitOfferData.
const StaterPackCycleData* StarterPackOfferHandler::CycleAt(int index) const {
  if (!firebaseData_ || index < 0 || index >= CycleCount()) return nullptr;
  return &firebaseData_->cycleData[static_cast<size_t>(index)];
}

// If two cycles share an offer id, the first in the list is returned.
const StaterPackCycleData* StarterPackOfferHandler::GetCycleData(int offerId) const {
  if (!firebaseData_) return nullptr;
  for (const StaterPackCycleData& cycle : firebaseData_->cycleData)
    if (cycle.offerId == offerId) return &cycle;
  return nullptr;
}

const StaterPackCycleData* StarterPackOfferHandler::GetCycleData() {
  if (!firebaseData_ || firebaseData_->cycleData.empty()) return nullptr;
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  contracts::PersistentStarterPackValues values = offers.savedValues();
  const int count = CycleCount();
  // The values are a local copy, so the lowered number lasts only through set_savedValues. With 3
  // cycles a saved 7 becomes 2 and is stored, while a saved -1 is read as cycle 0 and stays as it
  // was.
  if (values.PersistentStarterPackCycleNumber >= count) {
    values.PersistentStarterPackCycleNumber = count - 1;
    offers.set_savedValues(values);
  }
  return CycleAt(std::max(0, values.PersistentStarterPackCycleNumber));
}

namespace {
const store::catalogue::SpecialBundleData* PackOfType(const StaterPackCycleData* cycle, std::string_view type) {
  if (!cycle) return nullptr;
  for (const auto& pack : cycle->offerData)
    if (pack.packType == type) return &pack;
  return nullptr;
}
}  // namespace

const store::catalogue::SpecialBundleData* StarterPackOfferHandler::GetCoinBundle(std::optional<int> offerId) {
  // Presence of the id decides, so 0 is a real id. An id that matches no cycle gives null and does
  // not fall back to the persistent cycle.
  const StaterPackCycleData* cycle = offerId ? GetCycleData(*offerId) : GetCycleData();
  if (!offerId && cycle) engine::Log::Error("GetCoinBundle: " + engine::ToJson(cycle->offerData));
  return PackOfType(cycle, "CoinsPack");
}

const store::catalogue::SpecialBundleData* StarterPackOfferHandler::GetGemsBundle(std::optional<int> offerId) {
  const StaterPackCycleData* cycle = offerId ? GetCycleData(*offerId) : GetCycleData();
  if (!offerId && cycle) engine::Log::Error("GetGemsBundle: " + engine::ToJson(cycle->offerData));
  return PackOfType(cycle, "GemsPack");
}

// ----- Bought offers -----

bool StarterPackOfferHandler::IsOfferBought(int offerId) const {
  // The saved list is read and parsed on each call, so a purchase marked a moment ago counts at
  // once.
  for (int id : BoughtOfferIds())
    if (id == offerId) return true;
  return false;
}

void StarterPackOfferHandler::EndBoughtOffer(int index) {
  const StaterPackCycleData* cycle = CycleAt(index);
  if (!cycle) return;
  // Saved before the event and the re-evaluation, so that listeners and ProcessData already find
  // the offer bought and no new countdown starts for it.
  MarkOfferBought(cycle->offerId);
  // The countdown ends with its event, so the icon and the popups close.
  if (offerTimersByCycleIndex_.count(index))
    EndCountdown(index);
  else
    offerTimerEnded.Invoke(index);
  // Other cycles may still be active, and this pass can raise the popup switch for them.
  ProcessData();
  // Nothing left to sell: the queue must not open a starter pack for it.
  if (!IsOfferActive()) PopUpManager::set_IsStarterPackEnabledForUser(false);
}

bool StarterPackOfferHandler::IsStarterPackPopupAllowed() { return PopUpManager::IsStarterPackEnabledForUser(); }

void StarterPackOfferHandler::AllowStarterPackPopup(std::string_view reason) {
  // Leaving early keeps the log to one line each time the switch goes up.
  if (PopUpManager::IsStarterPackEnabledForUser()) return;
  engine::Log::Info("[StarterPack Priority 1] the starter-pack popup is allowed: " + std::string(reason));
  PopUpManager::set_IsStarterPackEnabledForUser(true);
}

// ----- Countdowns and the tick -----

void StarterPackOfferHandler::StartCountdown(int index) {
  // An unset or past end starts no alarm. The caller must have emptied this index's slot, as
  // ProcessData does, because the map entry is overwritten without DeleteAlarm.
  const StaterPackCycleData* cycle = CycleAt(index);
  if (!cycle) return;
  const engine::DateTime end = cycle->GetOfferEndDateTime();
  if (end.Ticks() <= engine::DateTime::MinValue.AddSeconds(1).Ticks() || ServerNow().Ticks() >= end.Ticks()) return;
  auto alarm =
      Utilities::SchedulerLocal::Schedule(LocalOf(cycle->GetOfferStartDateTime()), LocalOf(end), {}, {}, {}, 0.01f);
  alarm->Frequency = 1.0f;
  // The event carries no cycle index, so with two countdowns running a listener receives both
  // spans. Negative spans are raised to zero.
  alarm->Difference = [this](engine::TimeSpan left) {
    offerTimerDifference.Invoke(left.Ticks() < 0 ? engine::TimeSpan() : left);
  };
  // Captures the index instead of the cycle pointer, which a new record would invalidate.
  alarm->OnDone = [this, index] { EndCountdown(index); };
  offerTimersByCycleIndex_[index] = std::move(alarm);
}

void StarterPackOfferHandler::EndCountdown(int index) {
  auto it = offerTimersByCycleIndex_.find(index);
  if (it == offerTimersByCycleIndex_.end()) return;
  // Moving the pointer out keeps the alarm alive past the erase. The entry is gone before the
  // event fires, so listeners see HasCountdown as false and a nested call for the same index
  // returns early.
  std::shared_ptr<Utilities::SchedulerLocal::AlarmInstance> alarm = std::move(it->second);
  offerTimersByCycleIndex_.erase(it);
  alarm->Difference = {};
  alarm->OnDone = {};
  alarm->DeleteAlarm();
  offerTimerEnded.Invoke(index);
}

// Unlike EndCountdown this fires no offerTimerEnded, because a rebuild or a failed gate does not
// mean the offer has run out.
void StarterPackOfferHandler::StopEveryCountdown() {
  for (auto& [index, alarm] : offerTimersByCycleIndex_) {
    alarm->Difference = {};
    alarm->OnDone = {};
    alarm->DeleteAlarm();
  }
  offerTimersByCycleIndex_.clear();
}

void StarterPackOfferHandler::StartTick() {
  // Without this stop a second ProcessData would leave two loops refreshing. Each restart also
  // begins the one-second wait anew.
  StopTick();
  ticking_ = true;
  // On an inactive object no coroutine starts, yet ticking_ stays true, so IsTicking tells that a
  // tick is wanted.
  if (gameObject() && gameObject()->activeInHierarchy()) tick_ = StartCoroutine(TickRoutine());
}

void StarterPackOfferHandler::StopTick() {
  ticking_ = false;
  if (tick_) StopCoroutine(tick_);
  tick_ = {};
}

engine::Routine StarterPackOfferHandler::TickRoutine() {
  while (true) {
    co_yield engine::WaitForSeconds(1.0f);
    RefreshOfferTimers();
  }
}

// ----- The connection -----

engine::Routine StarterPackOfferHandler::ConnectivityWatch() {
  // Only changes between two polls act; a steady state does nothing. Drops shorter than the
  // one-second poll can pass unnoticed.
  while (true) {
    co_yield engine::WaitForSeconds(1.0f);
    const bool online = MenuSystem::CheckInternetConnection();
    if (online && !wasOnline_) {
      wasOnline_ = true;
      // A refresh may still be waiting for the record when the connection drops and returns; the
      // flag keeps a second one from starting beside it.
      if (!fullRefreshPending_) {
        fullRefreshPending_ = true;
        StartCoroutine(FullRefresh());
      }
    } else if (!online && wasOnline_) {
      wasOnline_ = false;
      contracts::Offers& offers = contracts::Get<contracts::Offers>();
      if (offers.HasStarterPackPopupHandler()) offers.RefreshAllWatchAdSlots();
    }
  }
}

// Polls every 1.5 seconds until a record is held, or gives up once the connection is lost. With a
// record already held it goes on without waiting.
engine::Routine StarterPackOfferHandler::FullRefresh() {
  while (MenuSystem::CheckInternetConnection() && !firebaseData_) co_yield engine::WaitForSeconds(1.5f);
  // The wait also ends when the device goes offline, so both conditions are asked again.
  if (firebaseData_ && MenuSystem::CheckInternetConnection()) {
    // Runs before the popup handler is told, so that the offers are already re-evaluated by then.
    ProcessData();
    contracts::Offers& offers = contracts::Get<contracts::Offers>();
    if (offers.HasStarterPackPopupHandler()) offers.OnInternetConnectionRestored();
  }
  // Reached on the offline path too, so that the next reconnect can start a new refresh.
  fullRefreshPending_ = false;
}

}  // namespace offers::starterpack
