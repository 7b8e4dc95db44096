/*
 * Runs a popup entry's turn in the automatic queue and keeps the shared popup state in step with
 * what is shown. AutoPopUpShow checks whether a turn is possible, runs the kind's show step and
 * takes the entry off the queue; the view's showing and hiding come back through OnEnable and
 * OnHidden, which update IsActive and the manager's isAnyPopupActive. The location and day checks
 * decide whether an entry may open, and leave their verdict in fields that the turn reads
 * afterwards. PopUpWhenDue makes views from prefabs on first need and hands their entries to the
 * same queue.
 */
#include "app/popups/PopUp.h"

#include <algorithm>
#include <exception>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

constexpr std::string_view kMergeGameScene = "MergeGame";

// Only the direct parent is switched on; a hidden object further up still keeps the view off the
// screen.
void ShowViewThenParent(engine::GameObject* view) {
  view->SetActive(true);
  if (engine::GameObject* parent = view->parentObject(); parent && !parent->activeSelf()) parent->SetActive(true);
}

}  // namespace

PopUp* PopUp::AddTo(engine::GameObject* view, PopupItemList kind, PopUpType type) {
  if (!engine::IsAlive(view)) return nullptr;
  if (view->activeInHierarchy())
    engine::Log::Warning("PopUp: the entry of " + ToString(kind) + " is added to a shown view (" + view->name() + ")");
  auto* entry = view->AddComponent<PopUp>();
  // OnEnable reads popUpName for the event and the day stamp, so the kind must be in place before
  // the view is first shown.
  entry->popUpName = kind;
  entry->popUpType = type;
  return entry;
}

void PopUp::ShowPopup() { ShowViewThenParent(gameObject()); }

void PopUp::ClosePopup() { gameObject()->SetActive(false); }

// --- Shown and hidden ----------------------------------------------------------------------

void PopUp::OnEnable() {
  PopUpManager* manager = PopUpManager::Instance();
  // Without a manager nothing is recorded: IsActive stays false and no scene unload is listened
  // for.
  if (!manager) return;
  popupOpened.Invoke(popUpName);
  IsActive = true;
  // The daily reward's stamp belongs to its claim, not to its showing.
  if (popUpName != PopupItemList::DailyRewards) manager->DateTimeSetToPlayerPref(popUpName);
  // Set directly rather than by SetIfAnyPopupActive, whose scan would miss an entry that is not in
  // popUpList.
  manager->isAnyPopupActive = true;
  if (popUpName == PopupItemList::SettingsScreen) {
    manager->set_IsSettingsScreenOpen(true);
    manager->UpdatePopupState();
  }
  ListenForSceneUnloads(true);
}

void PopUp::OnDisable() { OnHidden(); }

// A failed location check comes here too, so nothing below may assume that the view was shown:
// popupClosed and the kind's follow-up calls also run for an entry that never opened.
void PopUp::OnHidden() {
  ListenForSceneUnloads(false);
  popupClosed.Invoke(popUpName);
  IsActive = false;
  itCanShow = false;
  // IsActive has to be false by now, or the scan would count this entry as still open.
  SetIfAnyPopupActive();
  PopUpManager* manager = PopUpManager::Instance();
  if (popUpName == PopupItemList::DailyRewards) {
    contracts::Get<contracts::CityMapLive>().CheckNextCarnivalOnSameSession();
  } else if (popUpName == PopupItemList::SettingsScreen && manager) {
    manager->set_IsSettingsScreenOpen(false);
    // Closing the settings may start events whose popups wait for the city map
    // seen from the settings.
    contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
    contracts::Get<contracts::CityMapLive>().ConditionCheck();
    contracts::Get<contracts::Offers>().CheckRestUnlockCondition();
    contracts::Get<contracts::CityMapLive>().CheckForCarnivalStartCondition();
    contracts::Get<contracts::SuperChef>().CheckForSuperChefEvent();
    manager->UpdatePopupState();
  }
  // The super-chef popup is opened on demand from its own button, so nothing
  // else would give the queue its next turn.
  if (popUpName == PopupItemList::SuperChef && manager && manager->isActiveAndEnabled())
    manager->StartCoroutine("ShowNextPopUp", manager->ShowNextPopUp());
}

void PopUp::OnDestroy() {
  ListenForSceneUnloads(false);
  engine::Log::Info("PopUp destroyed: " + ToString(popUpName) + " (" + ToString(popUpType) + ")");
}

void PopUp::ListenForSceneUnloads(bool on) {
  // Makes repeated calls harmless. OnHidden may run with no OnEnable before it, and OnDestroy may
  // follow OnDisable; neither removes a handler twice, and a second OnEnable would not add one
  // twice.
  if (on == listening_.on) return;
  listening_.on = on;
  auto handler = engine::Delegate<engine::Scene&>::Bind(this, &PopUp::OnSceneUnloaded);
  if (on) {
    engine::SceneManager::sceneUnloaded().Add(handler);
  } else {
    engine::SceneManager::sceneUnloaded().Remove(handler);
  }
}

// The scene is not looked at: any unload while the view is shown drops the last location result.
void PopUp::OnSceneUnloaded(engine::Scene&) { itCanShow = false; }

void PopUp::SetIfAnyPopupActive() {
  PopUpManager* manager = PopUpManager::Instance();
  if (!manager) return;
  bool any = false;
  // Entries destroyed with their views read as null and are skipped. The flag is rebuilt from the
  // whole list, so closing one popup leaves it up while another is still open.
  for (const engine::Ref<PopUp>& e : manager->popUpList)
    if (e && e->IsActive) any = true;
  manager->isAnyPopupActive = any;
}

// --- Checks ----------------------------------------------------------------------------------

bool PopUp::CheckProperSceneToDisplay() {
  // The merge scene refuses before any location is compared, leaving itCanShow as it was and not
  // running OnHidden.
  if (engine::SceneManager::GetActiveScene().name() == kMergeGameScene) {
    turnedAwayByLocation = true;
    return false;
  }
  itCanShow = LocationAllows(popupLocation, PopUpManager::CurrentState(), PopUpManager::PreviousState());
  turnedAwayByLocation = !itCanShow;
  PopUpManager* manager = PopUpManager::Instance();
  // Until a popup has opened in this scene, or when there is no manager, the location alone
  // decides. After that, only a consecutive entry can pass.
  if (!manager || !manager->shownAtlestOnePopup) {
    if (!itCanShow) OnHidden();
    return itCanShow;
  }
  if (!itCanShow) {
    OnHidden();
    return false;
  }
  if (IsShowConsecutive) return true;
  // Another popup already opened in this scene: a kind with a suppression flag
  // keeps its day as used until the app quits.
  if (bool* suppressed = PopUpManager::SuppressionFlag(popUpName)) *suppressed = true;
  // This is no refusal by location: turnedAwayByLocation stays false, so AutoPopUpShow does not
  // ask for the kind's flag to be kept.
  return false;
}

bool PopUp::CheckPopupConditions(const std::string& oldTime) {
  // Comes first so that an entry turned away here writes no stamp and does not use up its day.
  if (!CheckProperSceneToDisplay()) return false;
  const engine::DateTime now = PopUpManager::SessionNow();
  if (oldTime.empty()) {
    PopUpManager::WriteDayStamp(popUpName, now);
    return true;
  }
  // A stamp that does not read counts as an earlier day, so it heals itself.
  std::optional<engine::DateTime> last = PopUpManager::ReadStamp(oldTime);
  // Calendar dates are compared, not hours passed: a stamp of 23:50 allows a showing at 00:10,
  // twenty minutes later, while one of 00:10 blocks until midnight. Only equality is tested, so a
  // stamp dated in the future does not block.
  if (last && last->Date() == now.Date()) return false;
  // The daily reward's stamp is written by its claim.
  if (popUpName != PopupItemList::DailyRewards) PopUpManager::WriteDayStamp(popUpName, now);
  return true;
}

// The marks are static and so shared: one entry opened at such a location closes it to the other
// non-consecutive entries there.
void PopUp::CheckForStateTransforms() {
  switch (popupLocation) {
    case PopupLocation::LevelSelectionScreenFromCityMap:
      levelSelectionFromCityMapDisplayedPopup = true;
      break;
    case PopupLocation::CityMapfromResultOrSettings:
      cityMapFromResultOrSettingsDisplayed = true;
      break;
    case PopupLocation::LevelSelectionFromCityMapOrResult:
      // A quest popup reached from city selection uses up the mark of
      // LevelSelectionScreenFromCityMap. Reached from any other screen, it leaves the mark alone.
      if (popUpName == PopupItemList::QuestPopup && PopUpManager::CurrentState() == PopupState::LevelSelection &&
          PopUpManager::PreviousState() == PopupState::CitySelection)
        levelSelectionFromCityMapDisplayedPopup = true;
      break;
    default:
      break;
  }
}

// --- The turn ----------------------------------------------------------------------------------

void PopUp::AutoPopUpShow(PopupItemList popupName) {
  PopUpManager* manager = PopUpManager::Instance();
  if (!manager) return;
  // The returns up to the location marks leave the entry in the queue for a later turn; from there
  // on every path removes it.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  MenuSystem* host = MenuSystem::instance();
  if (host && host->currentStateID == StateID::InGameState) return;
  if (manager->isAnyPopupActive || QueueHold::AnyShown()) return;
  // An entry its location turns away keeps its kind's flag, so that it
  // comes on a later visit there rather than being lost.
  turnedAwayByLocation = false;
  if (!IsShowConsecutive &&
      ((popupLocation == PopupLocation::CityMapfromResultOrSettings && cityMapFromResultOrSettingsDisplayed) ||
       (popupLocation == PopupLocation::LevelSelectionScreenFromCityMap && levelSelectionFromCityMapDisplayedPopup))) {
    // The location has had its one popup of the run, so the entry leaves without its show step,
    // and true asks for its kind's flag to be kept.
    manager->RemoveFromAutoPopup(popupName, true);
    return;
  }
  try {
    RunShowStep();
  } catch (const std::exception& e) {
    // A feature that fails to open its view must not hold up the queue: the
    // entry still leaves it.
    engine::Log::Exception(e, "PopUp");
  }
  // The flag was cleared before the show step, so true here means that a location check during
  // this turn refused the entry, not an earlier one.
  manager->RemoveFromAutoPopup(popupName, turnedAwayByLocation);
}

void PopUp::ResetForTests() {
  popupOpened.Clear();
  popupClosed.Clear();
  levelSelectionFromCityMapDisplayedPopup = false;
  cityMapFromResultOrSettingsDisplayed = false;
}

// --- Views made when first needed ---------------------------------------------------------

namespace {

std::vector<engine::Ref<PopUpWhenDue>>& WhenDueHolders() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::vector<engine::Ref<PopUpWhenDue>> holders;
  return holders;
}

}  // namespace

void PopUpWhenDue::Place(std::string_view holderName, std::vector<std::pair<PopupItemList, std::string>> views) {
  engine::GameObject* holder = engine::GameObject::Create(std::string(holderName));
  // Hidden before the component is added: the holder only stores the list and is never meant to be
  // enabled.
  holder->SetActive(false);
  auto* due = holder->AddComponent<PopUpWhenDue>();
  due->waiting_ = std::move(views);
  std::vector<engine::Ref<PopUpWhenDue>>& holders = WhenDueHolders();
  // Holders go with their scenes.
  std::erase_if(holders, [](const engine::Ref<PopUpWhenDue>& h) { return !h; });
  holders.emplace_back(due);
}

engine::GameObject* PopUpWhenDue::Make(PopupItemList kind) {
  for (const engine::Ref<PopUpWhenDue>& ref : WhenDueHolders()) {
    PopUpWhenDue* holder = ref.get();
    if (!holder) continue;
    auto& waiting = holder->waiting_;
    auto it = std::find_if(waiting.begin(), waiting.end(), [kind](const auto& v) { return v.first == kind; });
    if (it == waiting.end()) continue;
    // The name is moved out before erase destroys its element. Erasing before the view is made
    // means each waiting pair is used once, even if making the view asks for the same kind again
    // or fails.
    const std::string prefab = std::move(it->second);
    waiting.erase(it);
    engine::GameObject* view = engine::Instantiate(prefab);
    if (!view) return nullptr;
    // Must precede AddTo, or the new entry would sit on a shown view and count as an open popup.
    view->SetActive(false);
    PopUp* entry = PopUp::AddTo(view, kind);
    // Without a manager the view is still made and returned, but no queue learns of it.
    if (PopUpManager* manager = PopUpManager::Instance()) manager->AddEntry(entry);
    return view;
  }
  return nullptr;
}

void PopUpWhenDue::MakeDue() {
  PopUpManager* manager = PopUpManager::Instance();
  if (!manager) return;
  // Kinds are collected first and made afterwards, because Make erases from the waiting_ list that
  // the loop is walking and would invalidate its iterators.
  std::vector<PopupItemList> due;
  for (const engine::Ref<PopUpWhenDue>& ref : WhenDueHolders()) {
    if (!ref) continue;
    for (const auto& [kind, prefab] : ref->waiting_) {
      bool available = false;
      manager->EnablePopupForUser(available, kind);
      if (available) due.push_back(kind);
    }
  }
  for (PopupItemList kind : due) Make(kind);
}

void PopUpWhenDue::ResetForTests() { WhenDueHolders().clear(); }
