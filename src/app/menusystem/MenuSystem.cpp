/*
 * Runs the scene's set of screens as a state machine and keeps one host registered across scenes.
 * Awake claims the static instance and installs the screen-host link, Start does the launch steps
 * and has the first screen chosen, and OnDestroy gives both up again. Every switch goes through
 * changeState, which leaves the old screen, enters the new one and then refreshes ads, reward
 * preview, listeners and popups in that order. Static members carry the previous screen and the
 * once-per-run guards from one scene's host to the next. Buttons, animation events and delayed
 * invokes reach the host by the names registered at the end.
 */
#include "app/menusystem/MenuSystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/menusystem/ScreenHostService.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/PopUps.h"
#include "contracts/ScreenHost.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using engine::ShownInHierarchy;

namespace {

// Analytics screen name of a switch target; null where the last one stays.
const char* AnalyticsScreenName(StateID id) {
  // The default covers screens without a name of their own: changeState then leaves
  // Global::invokedFromState as it was, so it keeps naming the last screen that had one.
  switch (id) {
    case StateID::CitySelectionState:
      return "CitySelectionScreen";
    case StateID::LevelSelectionState:
      return "LevelSelectionScreen";
    case StateID::InGameState:
      return "GamePlayScreen";
    case StateID::PauseMenuState:
      return "PauseMenuScreen";
    case StateID::LevelResultState:
      return "GameOverScreen";
    case StateID::UpgradeMenuState:
      return "KitchenUpgradeScreen";
    case StateID::AchievementState:
      return "AchievementScreen";
    case StateID::ExteriorUpgradeState:
      return "ExteriorUpgradeScreen";
    case StateID::SlotMachineState:
      return "SlotMachineScreen";
    case StateID::CareerState:
      return "CareerScreen";
    default:
      return nullptr;
  }
}

// The preview objects are optional, so an unset or destroyed one is skipped. The local z is always
// written as 0.
void Place(engine::GameObject* go, float x, float y) {
  if (engine::IsAlive(go)) go->transform()->set_localPosition(engine::Vector3(x, y, 0.0f));
}

}  // namespace

// The scene is searched only while nothing is cached. Awake normally fills the cache, so the
// search serves calls made before the host has woken. The caller's location goes along for the
// note on a missing host.
MenuSystem* MenuSystem::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<MenuSystem>();
  return engine::NoteIfMissing<MenuSystem>(_instance.get(), "MenuSystem::instance", caller);
}

// Statics outlive a scene load, so one test's listeners and guards would otherwise leak into the
// next. A new static in the class needs its line here too.
void MenuSystem::ResetForTests() {
  OnStateChanged.Clear();
  OnGameFocus.Clear();
  isBackDisabled = false;
  isOnlinePlayer = true;
  firstRun = true;
  isAppLaunchCalled = false;
  isRandomNoSetForQuest = false;
  isLevelClicked = false;
  gameTimer = 0.0f;
  previousStateID = StateID::NullStateID;
  _instance = nullptr;
  ConnectionCheck::ResetForTests();
}

void MenuSystem::set_PreviousStateID(StateID id) {
  // A trace of the screens, written at every level's start: info, not the
  // warning the game wrote, so that the terminal keeps to real warnings.
  engine::Log::Info("Setting previous state  : " + StateIDName(id));
  previousStateID = id;
}

// --- Life cycle ------------------------------------------------------------------------------

void MenuSystem::Awake() {
  if (_instance && _instance.get() != this) {
    // A second host in the scene: it goes at once and does nothing else.
    engine::Destroy(gameObject());
    // Returning here keeps the newcomer from replacing the registered host or installing a second
    // link. Its links_ stays empty, so its later OnDestroy removes nothing of the first host's.
    return;
  }
  // Claimed before the links and creation steps, so that code they reach through instance()
  // already finds this host.
  _instance = this;
  RegisterMenuSystemMethods();
  InstallLinks();
  RunCreationSteps();
}

void MenuSystem::Start() {
  // On as a new profile reads it: stored only over a stored "off".
  if (!Global::canShowPitchingSystem()) Global::set_canShowPitchingSystem(true);
  if (firstRun) CountSession();
  ReportFirstLaunch();
  ChooseFirstState();
  SoundCheck();
  PlayerExperience::CalculatePlayerExperience();
  PlayerExperience::SetHUDValue();
  if (!isAppLaunchCalled) SendLaunchAnalytics();
  // Done once per run, not once per scene. A player with quests active gets variant_g when also in
  // the low-payout bucket, otherwise variant_d; without active quests the low-payout answer does
  // not matter and the bucket is control_group.
  if (!isRandomNoSetForQuest) {
    isRandomNoSetForQuest = true;
    Global::set_experimentID("quest_system_exp_1");
    if (Global::shouldActivateQuestForPlayer() && Global::isLowPayoutQuestBucket())
      Global::set_bucketID(std::string("variant_g"));
    else if (Global::shouldActivateQuestForPlayer())
      Global::set_bucketID(std::string("variant_d"));
    else
      Global::set_bucketID(std::string("control_group"));
  }
}

void MenuSystem::Update() {
  // A newcomer waiting for its destruction must not start the bar a second time.
  if (_instance.get() != this) return;

  // The flag is cleared before the routine starts, so one request starts one animation. In the
  // merge scene it is left set, and the bar starts at the first Update outside that scene.
  if (PlayerExperience::doUpdate && !menusystem_detail::InMergeScene()) {
    PlayerExperience::doUpdate = false;
    StartCoroutine(PlayerExperience::PlayerXPProgressBar());
  }

  // A level-up that waits while the level is paused draws above the pause screen.
  if (currentStateID == StateID::PauseMenuState && Global::isPlayerLevelUp()) {
    // Looked up again on each frame of the wait, since the canvas may appear later than the pause
    // screen; a null result just means trying again next frame.
    levelUpPopUp = engine::GameObject::Find("Canvas_LevelUp");
    if (levelUpPopUp) {
      if (auto* canvas = levelUpPopUp->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(76);
    }
  }
}

void MenuSystem::OnDestroy() {
  // Compared first because a duplicate host is destroyed too, and it must not clear the
  // registration of the one that stays.
  if (_instance.get() == this) _instance = nullptr;
  RemoveLinks();
}

void MenuSystem::InstallLinks() {
  // The host of the scene serves; the previous scene's host took its own out
  // before this one woke.
  links_.installed.Install<contracts::ScreenHost>(std::make_shared<ScreenHostService>(this));
}

void MenuSystem::RemoveLinks() { links_.installed.RemoveAll(); }

// --- Screen switching -------------------------------------------------------------------

bool MenuSystem::HasState(StateID id) const {
  // List entries are references that can be empty, so each is tested before its id is read.
  return std::any_of(states.begin(), states.end(),
                     [id](const engine::Ref<MenuState>& s) { return s && s->ID() == id; });
}

void MenuSystem::changeState(StateID id, bool fromback) {
  // Written before the lookup, so the name changes even when the scene has no screen of that id.
  if (const char* screen = AnalyticsScreenName(id)) Global::invokedFromState = screen;

  auto found =
      std::find_if(states.begin(), states.end(), [id](const engine::Ref<MenuState>& s) { return s && s->ID() == id; });
  if (found != states.end()) {
    MenuState* target = found->get();
    // Null when no screen has been entered or added yet; then there is nothing to leave, save or
    // record, and the target is simply entered.
    if (currentState) {
      currentState->OnExit();
      // Leaving the main menu keeps the older value: after level selection, main menu, city
      // selection, the previous screen is still level selection.
      if (currentState->ID() != StateID::MainMenuState) set_PreviousStateID(currentState->ID());
      if (ShownInHierarchy(starterPack.get())) DisableStarterPack();
      if (id == StateID::StoreMenuState) {
        if (contracts::Offers& ltd = contracts::Get<contracts::Offers>(); ltd.IsLTDPopupShown()) ltd.DisableLTDPopup();
      }
      if (!Global::skipSaveWhenReset) {
        Global::AddToCloudSaveList(-1);
        Global::AddToCloudSaveList(Global::cityID);
      }
      // Without fromback the target keeps the backID of an earlier switch; it is not cleared.
      if (fromback) target->backID = currentState->ID();
    }
    // Both current fields change before the calls below, so the star-collect button check, the
    // build and OnEnter already see the new screen as current. The build comes before OnEnter
    // because OnEnter may use the objects it makes.
    currentState = target;
    currentStateID = target->ID();
    contracts::Get<contracts::StarCollectEvent>().CheckStateForButtonDisplay();
    target->BuildIfStillToBuild();
    target->OnEnter();
  }

  // From here on the steps run even if no screen matched; listeners then receive the unchanged
  // current id.
  contracts::Get<contracts::Ads>().RefreshCappedTVAdState();
  PlaceRewardPreview();
  // Reads the field, not the id parameter. If OnEnter itself switched screens, the inner call has
  // already finished, and this one reports the inner screen's id a second time.
  OnStateChanged.Invoke(currentStateID);
  contracts::PopUps& popups = contracts::Get<contracts::PopUps>();
  popups.UpdatePopupState();
  // Without a queue it has no view of the screen to log.
  if (const std::string previous = popups.PreviousStateName(); !previous.empty()) {
    engine::Log::Info(">>>>> PopUpManager.PreviousState  : " + previous + " <<<<<");
    engine::Log::Info(">>>>> PopUpManager.CurrentState  : " + popups.CurrentStateName() + " <<<<<");
  }
}

void MenuSystem::PlaceRewardPreview() {
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  // Texts sit at y -18.5 (-19.5 + 1), icons at -19.5. Only x depends on the language, for example
  // -11.4 or, in Arabic, 45.7 for this label.
  Place(nextRewardTextPosition.get(), arabic ? nextRewardTextPosArabic : nextRewardTextPos, nextRewardTextY);
  Place(nextRewardCoinTextPosition.get(), arabic ? nextRewardCoinTextPosArabic : nextRewardCoinTextPos,
        nextRewardTextY);
  Place(nextRewardGemTextPosition.get(), arabic ? nextRewardGemTextPosArabic : nextRewardGemTextPos, nextRewardTextY);
  Place(nextRewardGemPosition.get(), arabic ? nextRewardGemPosArabic : nextRewardGemPos, nextRewardLineY);
  Place(nextRewardCoinPosition.get(), arabic ? nextRewardCoinPosArabic : nextRewardCoinPos, nextRewardLineY);
}

void MenuSystem::onBackClicked() {
  if (currentState) currentState->OnBack();
}

void MenuSystem::AddState(MenuState* s) {
  if (!s) return;
  if (states.empty()) {
    // The first screen becomes current without its OnEnter being called; entering it takes a
    // changeState.
    states.push_back(s);
    currentState = s;
    currentStateID = s->ID();
    return;
  }
  // Ids stay unique among screens added here: a second screen with a listed id is dropped silently
  // and the earlier one stays.
  for (const engine::Ref<MenuState>& m : states)
    if (m && m->ID() == s->ID()) return;
  states.push_back(s);
}

void MenuSystem::DeleteState(StateID id) {
  if (id == StateID::NullStateID) return;
  auto it =
      std::find_if(states.begin(), states.end(), [id](const engine::Ref<MenuState>& s) { return s && s->ID() == id; });
  if (it == states.end()) {
    engine::Log::Error("FSM ERROR: Impossible to delete state " + StateIDName(id) +
                       ". It was not on the list of states");
    return;
  }
  // Only the list entry goes. A deleted screen that is current stays in currentState and still
  // gets OnBack and, on the next successful switch, OnExit.
  states.erase(it);
}

void RegisterMenuSystemMethods() {
  using engine::MethodRegistry;
  // The strings are the lookup keys, so renaming a method leaves its callers intact only while its
  // string stays the same.
  MethodRegistry::Register<MenuSystem>("OpenCloud", &MenuSystem::OpenCloud);
  MethodRegistry::Register<MenuSystem>("StartStateTransition", &MenuSystem::StartStateTransition);
  MethodRegistry::Register<MenuSystem>("onBackClicked", &MenuSystem::onBackClicked);
  MethodRegistry::Register<MenuSystem>("SoundCheck", &MenuSystem::SoundCheck);
  MethodRegistry::Register<MenuSystem>("DisplayMenuHUDAndDisableInGameHUD",
                                       &MenuSystem::DisplayMenuHUDAndDisableInGameHUD);
  MethodRegistry::Register<MenuSystem>("DisplayInGameHUDAndDisableMenuHUD",
                                       &MenuSystem::DisplayInGameHUDAndDisableMenuHUD);
  MethodRegistry::Register<MenuSystem>("EnableStarterPack", &MenuSystem::EnableStarterPack);
  MethodRegistry::Register<MenuSystem>("DisableStarterPack", &MenuSystem::DisableStarterPack);
  MethodRegistry::Register<MenuSystem>("CheckOfferButton", &MenuSystem::CheckOfferButton);
  MethodRegistry::Register<MenuSystem>("showConnectionLostPopUP", &MenuSystem::showConnectionLostPopUP);
  MethodRegistry::Register<MenuSystem>("closeConnectionLostPopUp", &MenuSystem::closeConnectionLostPopUp);
  MethodRegistry::Register<MenuSystem>("retryConnectionLostPopUp", &MenuSystem::retryConnectionLostPopUp);
  MethodRegistry::Register<MenuSystem>("ResetCloudDataSyncButton", &MenuSystem::ResetCloudDataSyncButton);
  MethodRegistry::Register<MenuSystem>("OnClickConfirm", &MenuSystem::OnClickConfirm);
  MethodRegistry::Register<MenuSystem>("OnClickApply", &MenuSystem::OnClickApply);
  MethodRegistry::Register<MenuSystem>("OnClickCancel", &MenuSystem::OnClickCancel);
}
