/*
 * Collects the scene's popup entries, sorts the due ones into a queue and opens them one at a
 * time. A scene load runs Init, which rebuilds popUpList and schedules GetDetailsFromObject. That
 * gathering copies the details records onto the entries, queues what is available and schedules a
 * turn through ShowAutoPopUp. ShowNextPopUp then waits for a free screen and shows the head, and
 * RemoveFromAutoPopup takes an entry out and schedules the next turn. Saved flags and stamps live
 * in Global and the popup states are static, so both outlast a scene. Awake must register the
 * method names before a timed call uses them.
 */
#include "app/popups/PopUpManager.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupLinks.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/GenericUi.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace {

using engine::PlayerPrefs;
using Hub = Vessik::Core::SignalSystem::SignalManager;

constexpr float kTurnDelay = 0.25f;
constexpr float kGatherDelay = 0.25f;
// Longer than kGatherDelay, so Init's plain gathering comes before the starter packs are listed;
// AddStarterPackOfferPopupsToList gathers again itself once it has added some.
constexpr float kStarterPackDelay = 0.5f;

// The kinds' saved flags and stamps are rows of the global saved state, so
// they travel with the player's progress; these route a kind to its row.
bool ReadSavedFlag(PopupItemList kind) {
  // Each row of the included .def file expands to one case, so a new saved flag needs a new row
  // and no edit here. A kind without a row reads false.
  switch (kind) {
#define POPUP_FLAG(k, property, key) \
  case PopupItemList::k:             \
    return Global::property();
#include "state/global/GlobalPopupFlags.def"
#undef POPUP_FLAG
    default:
      return false;
  }
}
void WriteSavedFlag(PopupItemList kind, bool value) {
  switch (kind) {
#define POPUP_FLAG(k, property, key) \
  case PopupItemList::k:             \
    Global::set_##property(value);   \
    return;
#include "state/global/GlobalPopupFlags.def"
#undef POPUP_FLAG
    default:
      return;
  }
}
std::string ReadSavedStamp(PopupItemList kind) {
  switch (kind) {
#define POPUP_STAMP(k, property, key) \
  case PopupItemList::k:              \
    return Global::property();
#include "state/global/GlobalPopupStamps.def"
#undef POPUP_STAMP
    default:
      return std::string();
  }
}
void WriteSavedStamp(PopupItemList kind, const std::string& value) {
  switch (kind) {
#define POPUP_STAMP(k, property, key) \
  case PopupItemList::k:              \
    Global::set_##property(value);    \
    return;
#include "state/global/GlobalPopupStamps.def"
#undef POPUP_STAMP
    default:
      return;
  }
}

// The callers here use the key as a presence test: null means the kind has no flag row. The value
// itself goes through Global's properties.
const char* FlagKey(PopupItemList kind) {
  switch (kind) {
#define POPUP_FLAG(k, property, key) \
  case PopupItemList::k:             \
    return key;
#include "state/global/GlobalPopupFlags.def"
#undef POPUP_FLAG
    default:
      return nullptr;
  }
}

const char* StampKey(PopupItemList kind) {
  switch (kind) {
#define POPUP_STAMP(k, property, key) \
  case PopupItemList::k:              \
    return key;
#include "state/global/GlobalPopupStamps.def"
#undef POPUP_STAMP
    default:
      return nullptr;
  }
}

// Kinds the queue never admits, whatever their flag or entry says: features
// that were retired or replaced.
bool IsForcedUnavailable(PopupItemList kind) {
  switch (kind) {
    case PopupItemList::ForceUpdate:
    case PopupItemList::IdfaPopup:
    case PopupItemList::RuvaneFestival:
    case PopupItemList::RuvaneFestivalEnd:
    case PopupItemList::RuvaneRush:
    case PopupItemList::RuvaneRushEnd:
    case PopupItemList::OTD:
    case PopupItemList::LTD:
    case PopupItemList::SeasonalDeal:
    case PopupItemList::MiniStore:
      return true;
    default:
      return false;
  }
}

// Kinds whose saved flag goes with their turn.
bool ClearsFlagOnRemoval(PopupItemList kind) {
  // These are the numeric values of PopupItemList, so renumbering that enum changes which kinds
  // lose their flag. Kind 16 falls within 13 to 19 and is cleared, while kind 20 matches no part
  // of the test and keeps its flag.
  const int k = static_cast<int>(kind);
  return k == 6 || k == 7 || k == 8 || (k >= 13 && k <= 19) || k == 22 || (k >= 25 && k <= 30) || k == 32 || k == 45 ||
         k == 46;
}

// The session clock's "now".
engine::DateTime Now() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

const int64_t kEpochTicks = engine::DateTime(1970, 1, 1).Ticks();

}  // namespace

// --- Saved flags and day stamps ---------------------------------------------------------

#define POPUP_FLAG(kind, property, key)                        \
  bool PopUpManager::property() { return Global::property(); } \
  void PopUpManager::set_##property(bool value) { SetEnabledForUser(PopupItemList::kind, value); }
#include "state/global/GlobalPopupFlags.def"
#undef POPUP_FLAG

// Unlike the flag setters, which pass through SetEnabledForUser, these write the text straight to
// Global without checking it. ReadStamp does the checking when a stamp is read back.
#define POPUP_STAMP(kind, property, key)                              \
  std::string PopUpManager::property() { return Global::property(); } \
  void PopUpManager::set_##property(std::string_view value) { Global::set_##property(std::string(value)); }
#include "state/global/GlobalPopupStamps.def"
#undef POPUP_STAMP

bool PopUpManager::HasEnabledFlag(PopupItemList kind) { return FlagKey(kind) != nullptr; }

bool PopUpManager::IsEnabledForUser(PopupItemList kind) {
  const char* key = FlagKey(kind);
  return key && ReadSavedFlag(kind);
}

// The property setters generated above end here too, so the streak kind gets its immediate save
// whether it is written by name or by kind.
void PopUpManager::SetEnabledForUser(PopupItemList kind, bool value) {
  const char* key = FlagKey(kind);
  if (!key) return;
  WriteSavedFlag(kind, value);
  if (kind == PopupItemList::StreakEventMainMenu) {
    // The streak event's milestone flow relies on this value surviving a kill
    // right after it is set.
    PlayerPrefs::Save();
    engine::Log::Info(std::string("Milestone progress -> 7. Streak autopopup set to ") + (value ? "True" : "False"));
  }
}

// No value means the kind has no stamp row. A row holding an empty text still returns that text,
// and ReadStamp is what turns it into nothing.
std::optional<std::string> PopUpManager::DayStamp(PopupItemList kind) {
  const char* key = StampKey(kind);
  if (!key) return std::nullopt;
  return ReadSavedStamp(kind);
}

// Returns the address of a static member, so a caller can both read and set the flag, and the
// pointer stays valid for the whole run.
bool* PopUpManager::SuppressionFlag(PopupItemList kind) {
  switch (kind) {
#define POPUP_SUPPRESSION(k, name) \
  case PopupItemList::k:           \
    return &name;
#include "app/popups/PopupSuppression.def"
#undef POPUP_SUPPRESSION
    default:
      return nullptr;
  }
}

engine::DateTime PopUpManager::SessionNow() { return Now(); }

std::string PopUpManager::StampText(engine::DateTime t) {
  // Midnight of 1970-01-02 gives "86400000". The division drops any part below a millisecond, so a
  // moment read back through ReadStamp can differ from t by less than one millisecond.
  return std::to_string((t.Ticks() - kEpochTicks) / engine::TimeSpan::TicksPerMillisecond);
}

std::optional<engine::DateTime> PopUpManager::ReadStamp(std::string_view stamp) {
  int64_t ms = 0;
  const char* first = stamp.data();
  const char* last = stamp.data() + stamp.size();
  auto [end, error] = std::from_chars(first, last, ms);
  // The whole text must be one number: "12a" stops before its end and is refused, as are an empty
  // text, a leading space and a number too large for 64 bits.
  if (error != std::errc() || end != last || stamp.empty()) return std::nullopt;
  // Keep the arithmetic inside the calendar; anything else is not a stamp.
  const int64_t maxMs = (engine::DateTime::MaxTicks - kEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
  // Negative, because tick 0 lies before 1970, so earlier dates remain readable. Checking both
  // bounds before the multiplication below also keeps it from overflowing.
  const int64_t minMs = -kEpochTicks / engine::TimeSpan::TicksPerMillisecond;
  if (ms > maxMs || ms < minMs) return std::nullopt;
  return engine::DateTime(kEpochTicks + ms * engine::TimeSpan::TicksPerMillisecond);
}

void PopUpManager::WriteDayStamp(PopupItemList kind, engine::DateTime t) {
  if (StampKey(kind)) WriteSavedStamp(kind, StampText(t));
}

void PopUpManager::DateTimeSetToPlayerPref(PopupItemList popup) {
  // Testing the key first avoids asking the session for the time when the kind has no stamp to
  // write.
  if (StampKey(popup)) WriteDayStamp(popup, Now());
}

// --- States ---------------------------------------------------------------------------------

void PopUpManager::set_CurrentState(PopupState state) {
  // Without this return, a repeated report of the same screen would copy the current state over
  // the previous one, and the state the player came from would be lost.
  if (state == _currentState) return;
  onPopupStateChanged.Invoke();
  _previousState = _currentState;
  _currentState = state;
}

void PopUpManager::set_IsSettingsScreenOpen(bool open) {
  _isSettingsScreenOpen = open;
  // This stays true until the setter's first call and is not raised again by Init, so later calls
  // leave shownAtlestOnePopup alone. The first call counts whether it passes true or false.
  if (hasSettingsScreenOpenedFirstTime) {
    hasSettingsScreenOpenedFirstTime = false;
    shownAtlestOnePopup = false;
  }
}

void PopUpManager::UpdatePopupState() {
  // Settings takes precedence over the screen beneath it and ends the call before the gathering,
  // so opening settings queues nothing from here.
  if (IsSettingsScreenOpen()) {
    set_CurrentState(PopupState::Settings);
    return;
  }
  // Without a menu host the state stays as it was, but the gathering below still runs.
  if (MenuSystem* host = MenuSystem::instance()) {
    switch (host->currentStateID) {
      case StateID::CitySelectionState:
        set_CurrentState(PopupState::CitySelection);
        break;
      case StateID::LevelSelectionState:
        set_CurrentState(PopupState::LevelSelection);
        break;
      case StateID::LevelResultState:
        set_CurrentState(PopupState::LevelResult);
        break;
      case StateID::ExteriorUpgradeState:
        set_CurrentState(PopupState::ExteriorUpgradeState);
        break;
      default:
        break;  // the main menu, a level, the store...: the states stay
    }
  }
  GetDetailsFromObject();
}

// --- Gathering ------------------------------------------------------------------------------

void PopUpManager::EnablePopupForUser(bool& isActive, PopupItemList popup) {
  // This test comes before the saved flag is looked at, so a retired kind such as OTD stays
  // unavailable even when its flag is still true in the player's progress.
  if (IsForcedUnavailable(popup)) {
    isActive = false;
  } else if (popup == PopupItemList::LocationPurchase) {
    engine::Log::Info(
        "[OldLTD-Restaurant] EnablePopupForUser(LocationPurchase): forcing isActive=false so ResturantOffer_Popup "
        "never added to auto-popup");
    isActive = false;
  } else if (popup != PopupItemList::Velmora && HasEnabledFlag(popup)) {
    // The saved flag replaces whatever the entry carried. Velmora is excluded by the condition, so
    // its entry's own value stands even if it has a flag row.
    isActive = IsEnabledForUser(popup);
  }
  // Every other kind keeps the availability its entry already has.
}

// Compares the entry itself, not its kind. Starter packs depend on this, since several of them may
// wait in the queue together.
bool PopUpManager::IsQueued(const PopUp* entry) const {
  return std::any_of(autoPopupList.begin(), autoPopupList.end(),
                     [entry](const engine::Ref<PopUp>& q) { return q.get() == entry; });
}

// References whose entry was destroyed are skipped, so a dead view does not keep a new entry of
// its kind out of the queue.
bool PopUpManager::IsKindQueued(PopupItemList kind) const {
  return std::any_of(autoPopupList.begin(), autoPopupList.end(),
                     [kind](const engine::Ref<PopUp>& q) { return q && q->popUpName == kind; });
}

// Can be called at any time and as often as needed: it adds and reorders but takes nothing out, so
// an entry already queued stays even if its kind has since become unavailable. Taking entries out
// is left to RemoveFromAutoPopup and to the clean-up before a turn.
void PopUpManager::GetDetailsFromObject() {
  // A view the scene holds unmade joins once its kind is due.
  PopUpWhenDue::MakeDue();
  contracts::Offers& starterPacks = contracts::Get<contracts::Offers>();
  for (const engine::Ref<PopUp>& ref : popUpList) {
    PopUp* e = ref.get();
    if (!e) continue;  // destroyed with its view
    // An entry whose kind has no details record is passed over and cannot join the queue, so an
    // empty details asset leaves the queue without new entries.
    const Popup* record = detailsHandler ? detailsHandler->Find(e->popUpName) : nullptr;
    if (!record) continue;
    EnablePopupForUser(e->IsavailableForUser, e->popUpName);
    if (e->popUpName == PopupItemList::StarterPack && starterPacks.HasEligibleOffersForGameStart())
      e->IsavailableForUser = e->IsavailableForUser && starterPacks.IsPopUpEligibleForGameStart(e);
    // The record's values are written again at each gathering, including onto entries already
    // queued, so the sort below works with current priorities.
    e->IsShowConsecutive = record->showConsecutive;
    e->popupLocation = record->popupLocation;
    e->Priority = record->priority;
    // An entry already on screen must not be queued again, or it would take a second turn after
    // closing.
    const bool shown = e->gameObject()->activeInHierarchy();
    // Because each push is visible to the next check, the first listed entry of a kind wins and
    // later ones are left out. Starter packs are exempt and are told apart by entry alone.
    const bool kindTaken = e->popUpName != PopupItemList::StarterPack && IsKindQueued(e->popUpName);
    if (e->popUpType == PopUpType::Autopopup && e->IsavailableForUser && !shown && !IsQueued(e) && !kindTaken)
      autoPopupList.push_back(ref);
  }
  // Consecutive entries first, then by priority; ties keep the order in which
  // they joined.
  std::stable_sort(autoPopupList.begin(), autoPopupList.end(),
                   [](const engine::Ref<PopUp>& a, const engine::Ref<PopUp>& b) {
                     // Dead references sort behind live ones, and two dead ones count as equal,
                     // which the sort needs for a consistent order.
                     if (!a || !b) return static_cast<bool>(a) && !b;
                     // A consecutive entry with priority 9 still goes ahead of an ordinary one
                     // with priority 1; within each group the lower number goes first.
                     if (a->IsShowConsecutive != b->IsShowConsecutive) return a->IsShowConsecutive;
                     return a->Priority < b->Priority;
                   });
  // Scheduled even when nothing was added, so entries left from an earlier gathering get another
  // chance at a turn.
  Invoke("ShowAutoPopUp", kTurnDelay);
}

// --- Turns ----------------------------------------------------------------------------------------

void PopUpManager::ShowAutoPopUp() { StartCoroutine("ShowNextPopUp", ShowNextPopUp()); }

void PopUpManager::CheckNextPopup() { Invoke("ShowAutoPopUp", kTurnDelay); }

// Skips destroyed entries, so the result is also null when the queue holds nothing but dead
// references.
PopUp* PopUpManager::Head() const {
  for (const engine::Ref<PopUp>& q : autoPopupList)
    if (q) return q.get();
  return nullptr;
}

engine::Routine PopUpManager::ShowNextPopUp() {
  // No popup open, and no event screen the queue waits for.
  const std::function<bool()> noPopupActive = [this] { return !isAnyPopupActive && !QueueHold::AnyShown(); };
  co_yield engine::WaitUntil(noPopupActive);
  // The curtain: nothing may open over it. While the cloud transition runs the
  // screen host holds its busy flag; the curtain object, where the scene has
  // one, must be hidden as well.
  const std::function<bool()> curtainOpen = [] {
    MenuSystem* host = MenuSystem::instance();
    // A missing menu host counts as a closed curtain, so the turn keeps waiting until a host
    // exists.
    if (!host || MenuSystem::isBackDisabled) return false;
    return !(host->cloudObject && host->cloudObject->activeInHierarchy());
  };
  co_yield engine::WaitUntil(curtainOpen);
  // Entries whose views were destroyed cannot take a turn.
  std::erase_if(autoPopupList, [](const engine::Ref<PopUp>& q) { return !q; });
  // The head is chosen after both waits, so an entry that joined in the meantime with a better
  // place goes first. It is not erased here, and an empty queue simply ends the routine.
  if (PopUp* head = Head()) head->AutoPopUpShow(head->popUpName);
}

void PopUpManager::DisplayPopup(PopupItemList popupname) {
  for (const engine::Ref<PopUp>& ref : popUpList)
    if (ref && ref->popUpName == popupname) {
      // Opens the view directly, without the availability rule, the order or the waits of a turn.
      // The queue is left as it is, and a kind with no live entry does nothing.
      ref->ShowPopup();
      return;
    }
}

void PopUpManager::ResetBoolVaraibleForPopup(PopupItemList popup) {
  if (ClearsFlagOnRemoval(popup)) SetEnabledForUser(popup, false);
}

void PopUpManager::RemoveFromAutoPopup(PopupItemList popup, bool turnedAwayByLocation) {
  // The flag is cleared before the queue is searched, so a kind loses it even when no entry of
  // that kind is waiting. Otherwise the next gathering could make the entry available again.
  if (!turnedAwayByLocation) ResetBoolVaraibleForPopup(popup);
  if (autoPopupList.empty()) return;
  auto it = std::find_if(autoPopupList.begin(), autoPopupList.end(),
                         [popup](const engine::Ref<PopUp>& q) { return q && q->popUpName == popup; });
  if (it == autoPopupList.end()) return;
  // One entry leaves per call. With two starter packs queued, the first goes and the second stays
  // for a later turn, which the next line schedules.
  autoPopupList.erase(it);
  Invoke("ShowAutoPopUp", kTurnDelay);
}

// --- Entries -----------------------------------------------------------------------------------------

bool PopUpManager::AddToList(PopUp* entry) {
  // Null is refused here, so the adding methods can pass on what a feature hands over without
  // testing each pointer.
  if (!entry) return false;
  for (const engine::Ref<PopUp>& known : popUpList)
    if (known.get() == entry) return false;
  popUpList.emplace_back(entry);
  return true;
}

void PopUpManager::AddAllToList(const std::vector<PopUp*>& entries) {
  for (PopUp* e : entries) AddToList(e);
}

void PopUpManager::AddObjectEntry(engine::GameObject* view) {
  // The view must be alive before its component is asked for. A view without a PopUp gives null,
  // which AddToList ignores.
  if (!engine::IsAlive(view)) return;
  AddToList(view->GetComponent<PopUp>());
}

void PopUpManager::AddRaceEventPopupToList() {
  AddAllToList(contracts::Get<contracts::RaceEvent>().GetPopUpForAutoPopup());
}
void PopUpManager::AddXsollaPopupToList() {
  AddAllToList(contracts::Get<contracts::Store>().GetXsollaPopUpForAutoPopup());
}
void PopUpManager::AddTOFEventPopupToList() { AddAllToList(contracts::Get<contracts::TowerEvent>().GetPopupsForTOF()); }
void PopUpManager::AddVoredEventPopupToList() {
  AddAllToList(contracts::Get<contracts::VoredEvent>().GetPopUpForAutoPopup());
}
void PopUpManager::AddPlayerProfilePopupToList() {
  AddAllToList(contracts::Get<contracts::Social>().GetPopUpForAutoPopup());
}
void PopUpManager::AddRollingOffersPopupToList() {
  AddAllToList(contracts::Get<contracts::Offers>().GetRollingOffersPopUpForAutoPopup());
}
void PopUpManager::AddAnnouncementPopupToList() {
  AddObjectEntry(contracts::Get<contracts::Notifications>().announcementObj());
}
void PopUpManager::AddDailyChallengePopupToList() {
  AddObjectEntry(contracts::Get<contracts::DailyChallenge>().dailyChallengeAutoPopupObj());
}
void PopUpManager::AddKinoaPopupToList() {
  for (PopUp* entry : engine::FindObjectsOfType<PopUp>(true))
    if (entry->popUpName == PopupItemList::KinoaOneCTA ||
        entry->popUpName == PopupItemList::kinoaMilestoneProgression || entry->popUpName == PopupItemList::kinoaTwoCTA)
      AddToList(entry);
  GetDetailsFromObject();
}
void PopUpManager::AddNoAdsPopupToList() { AddObjectEntry(contracts::Get<contracts::Offers>().noAdsAutoPopupObj()); }

void PopUpManager::AddStarterPackOfferPopupsToList() {
  std::vector<PopUp*> entries = contracts::Get<contracts::Offers>().GetPopUpsForAutoPopup();
  // Nulls go first so that a list made up of nothing else counts as empty and does not cause a
  // gathering and a needless turn.
  std::erase(entries, nullptr);
  if (entries.empty()) return;
  AddAllToList(entries);
  GetDetailsFromObject();
}

// --- Scene set-up ------------------------------------------------------------------------------------

void PopUpManager::Init() {
  shownAtlestOnePopup = false;
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  // Matches part of the name and respects case, so "CityMap" sets city alone, and a name holding
  // several of the parts sets several of the flags.
  auto has = [&scene](std::string_view part) { return scene.find(part) != std::string::npos; };
  const bool mainMenu = has("MainMenu");
  const bool city = has("City");
  const bool festival = has("RVF");

  // The views held unmade whose kinds are due now are the scene's own: made
  // before the features load theirs, they are gathered in the order the
  // scene built with them gave.
  PopUpWhenDue::MakeDue();
  if (mainMenu || festival) contracts::Get<contracts::Festival>().LoadRVFAutoPopPrefabsToScene();
  if (mainMenu || city || festival) contracts::Get<contracts::Store>().LoadGooglePlayPointsAutoPopPrefabsToScene();
  if (mainMenu || city) contracts::Get<contracts::TowerEvent>().LoadTOFAutoPopupToScene();
  contracts::GenericUi& generic = contracts::Get<contracts::GenericUi>();
  generic.PreloadUiPopup();
  generic.PreloadRewardPopup();

  // The lists are rebuilt after the loads above, so the scan below can find the entries they put
  // into the scene. References from the previous scene are dropped here.
  popUpList.clear();
  autoPopupList.clear();
  for (PopUp* entry : engine::FindObjectsOfType<PopUp>(true)) popUpList.emplace_back(entry);

  if (mainMenu || city) {
    // Appended as they are: the replay screens are new objects of this scene.
    for (PopUp* e : contracts::Get<contracts::LevelReplay>().LoadLevelReplayabilityAutoPopPrefabsToScene())
      if (e) popUpList.emplace_back(e);
    contracts::Get<contracts::RaceEvent>().PreLoadAutoPopups();
    AddRaceEventPopupToList();
  }
  contracts::Get<contracts::Store>().PreLoadAutoPopup();
  // These go through AddToList, so an entry the scan already found is not listed twice.
  AddXsollaPopupToList();
  AddTOFEventPopupToList();

  Invoke("AddStarterPackOfferPopupsToList", kStarterPackDelay);
  // The gathering runs 0.25 s after this call and schedules its turn another 0.25 s later, so on
  // this path the first popup opens no sooner than about 0.5 s after set-up.
  Invoke("GetDetailsFromObject", kGatherDelay);
}

void PopUpManager::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) { Init(); }
// Repeats the full set-up within the same scene: both lists are rebuilt and shownAtlestOnePopup is
// reset as after a scene load.
void PopUpManager::OnLRAssetUpdated() { Init(); }

// --- Life cycle ----------------------------------------------------------------------------------------

void PopUpManager::Awake() {
  subscribed_ = false;  // a copy of a live manager starts unsubscribed
  // A second manager destroys its object and leaves before subscribing; its subscribed_ stays
  // false, so its OnDestroy does not touch the live manager's registration.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  RegisterPopupMethods();
  _instance = this;
  subscribed_ = true;
  engine::DontDestroyOnLoad(gameObject());
  // The leading :: is needed because inside the class the plain name means the accessor method. An
  // asset that is already set is kept.
  if (!detailsHandler) detailsHandler = ::PopupDetailsHandler::Load();
  // OnDestroy removes this with a delegate bound to the same object and method, so the two
  // bindings must stay alike.
  engine::SceneManager::sceneLoaded().Add(
      engine::Delegate<engine::Scene&, engine::LoadSceneMode>::Bind(this, &PopUpManager::OnSceneLoaded));
  Hub::Me().SubscribeSignal<LRAssetUpdated>(this, &PopUpManager::OnLRAssetUpdated);
}

void PopUpManager::Unregister() {
  // Runs on quit and again on destruction; the second call finds the instance already cleared and
  // does nothing.
  if (_instance.get() != this) return;
  _instance = nullptr;
}

void PopUpManager::OnDestroy() {
  // Tests subscribed_, not _instance, because quitting may already have cleared the instance while
  // the subscriptions still have to be removed.
  if (!subscribed_) return;
  subscribed_ = false;
  engine::SceneManager::sceneLoaded().Remove(
      engine::Delegate<engine::Scene&, engine::LoadSceneMode>::Bind(this, &PopUpManager::OnSceneLoaded));
  Hub::Me().UnsubscribeSignal<LRAssetUpdated>(this, &PopUpManager::OnLRAssetUpdated);
  Unregister();
}

void PopUpManager::OnApplicationQuit() { Unregister(); }

// Static members outlive any manager, so a test must reset them by hand. Saved flags and stamps in
// Global are not touched here.
void PopUpManager::ResetForTests() {
  _instance = nullptr;
  QueueHold::ResetForTests();
  PopUpWhenDue::ResetForTests();
  _currentState = PopupState::Splash;
  _previousState = PopupState::Splash;
  onPopupStateChanged.Clear();
  IsRvfMainMenuEnabledForcefully = false;
#define POPUP_SUPPRESSION(kind, name) name = false;
#include "app/popups/PopupSuppression.def"
#undef POPUP_SUPPRESSION
}

void RegisterPopupMethods() {
  // Each name must match the text given to Invoke exactly; a further method called by timer needs
  // its own line here.
  engine::MethodRegistry::Register<PopUpManager>("ShowAutoPopUp", &PopUpManager::ShowAutoPopUp);
  engine::MethodRegistry::Register<PopUpManager>("GetDetailsFromObject", &PopUpManager::GetDetailsFromObject);
  engine::MethodRegistry::Register<PopUpManager>("AddStarterPackOfferPopupsToList",
                                                 &PopUpManager::AddStarterPackOfferPopupsToList);
}
