#include "app/menusystem/MenuSystem.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystemLinks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

namespace {


// Analytics screen name of a switch target; null where the last one stays.
const char* AnalyticsScreenName(StateID id) {
  switch (id) {
    case StateID::CitySelectionState: return "CitySelectionScreen";
    case StateID::LevelSelectionState: return "LevelSelectionScreen";
    case StateID::InGameState: return "GamePlayScreen";
    case StateID::PauseMenuState: return "PauseMenuScreen";
    case StateID::LevelResultState: return "GameOverScreen";
    case StateID::UpgradeMenuState: return "KitchenUpgradeScreen";
    case StateID::AchievementState: return "AchievementScreen";
    case StateID::ExteriorUpgradeState: return "ExteriorUpgradeScreen";
    case StateID::SlotMachineState: return "SlotMachineScreen";
    case StateID::CareerState: return "CareerScreen";
    default: return nullptr;
  }
}

void Place(engine::GameObject* go, float x, float y) {
  if (go) go->transform()->set_localPosition(engine::Vector3(x, y, 0.0f));
}

}  // namespace

MenuSystem* MenuSystem::instance() {
  if (!_instance) _instance = engine::FindObjectOfType<MenuSystem>();
  return _instance;
}

void MenuSystem::set_PreviousStateID(StateID id) {
  engine::Log::Warning("Setting previous state  : " + StateIDName(id));
  previousStateID = id;
}

void MenuSystem::Awake() {
  if (_instance && _instance != this) {
    // A second host in the scene: it goes at once and does nothing else.
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void MenuSystem::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void MenuSystem::OnApplicationQuit() {
  if (_instance == this) _instance = nullptr;
}

void MenuSystem::Update() {
  // A newcomer waiting for its destruction must not fire the frame a second time.
  if (_instance != this) return;
  OnUpdate.Invoke();
}

void MenuSystem::changeState(StateID id, bool fromback) {
  if (const char* screen = AnalyticsScreenName(id)) Global::invokedFromState = screen;

  auto found = std::find_if(states.begin(), states.end(), [id](const engine::Ref<MenuState>& s) { return s && s->ID() == id; });
  if (found != states.end()) {
    MenuState* target = found->get();
    if (currentState) {
      currentState->OnExit();
      if (currentState->ID() != StateID::MainMenuState) set_PreviousStateID(currentState->ID());
      if (auto* pack = engine::FindCurrentService<MenuStarterPackLink>(); pack && pack->IsStarterPackShown()) pack->DisableStarterPack();
      if (id == StateID::StoreMenuState) {
        if (auto* ltd = engine::FindCurrentService<MenuLTDPopupLink>(); ltd && ltd->IsPopupShown()) ltd->DisablePopup();
      }
      if (!Global::skipSaveWhenReset) {
        Global::AddToCloudSaveList(-1);
        Global::AddToCloudSaveList(Global::cityID);
      }
      if (fromback) target->backID = currentState->ID();
    }
    currentState = target;
    currentStateID = target->ID();
    if (auto* stars = engine::FindCurrentService<MenuStarCollectLink>()) stars->CheckStateForButtonDisplay();
    target->OnEnter();
  }

  if (auto* ads = engine::FindCurrentService<MenuAdLink>()) ads->RefreshCappedTVAdState();
  PlaceRewardPreview();
  OnStateChanged.Invoke(currentStateID);
  if (auto* popups = engine::FindCurrentService<MenuPopUpLink>()) {
    popups->UpdatePopupState();
    engine::Log::Info(">>>>> PopUpManager.PreviousState  : " + popups->PreviousStateName() + " <<<<<");
    engine::Log::Info(">>>>> PopUpManager.CurrentState  : " + popups->CurrentStateName() + " <<<<<");
  }
}

void MenuSystem::PlaceRewardPreview() {
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  Place(nextRewardTextPosition, arabic ? 45.7f : -11.4f, -17.2f);
  Place(nextRewardCoinTextPosition, arabic ? 13.0f : 51.0f, -17.2f);
  Place(nextRewardGemTextPosition, arabic ? -14.4f : 81.7f, -17.2f);
  Place(nextRewardGemPosition, arabic ? -6.2f : 69.0f, -16.5f);
  Place(nextRewardCoinPosition, 32.2f, -16.5f);
}

void MenuSystem::onBackClicked() {
  if (currentState) currentState->OnBack();
}

void MenuSystem::AddState(MenuState* s) {
  if (!s) return;
  if (states.empty()) {
    states.push_back(s);
    currentState = s;
    currentStateID = s->ID();
    return;
  }
  for (const engine::Ref<MenuState>& m : states)
    if (m && m->ID() == s->ID()) return;
  states.push_back(s);
}

void MenuSystem::DeleteState(StateID id) {
  if (id == StateID::NullStateID) return;
  auto it = std::find_if(states.begin(), states.end(), [id](const engine::Ref<MenuState>& s) { return s && s->ID() == id; });
  if (it == states.end()) {
    engine::Log::Error("FSM ERROR: Impossible to delete state " + StateIDName(id) +
                       ". It was not on the list of states");
    return;
  }
  states.erase(it);
}
