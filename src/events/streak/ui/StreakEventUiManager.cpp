#include "events/streak/ui/StreakEventUiManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/popups/PopUp.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventIcon.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;

constexpr const char* kNotAssigned = "Error : Streak Event popup is not assigned properly";

// The popups shown over others first: the claim's effect over its milestone
// popup, the restored popup over the ladder, the info over the main screen.
const std::vector<StreakEventPrefabType> kNames = {
    {K::RewardClaim, "Prefabs/StreakEvent/StreakEventClaimEffect"},
    {K::EventCompleted, "Prefabs/StreakEvent/StreakEventComplete"},
    {K::rewardedMilestoneReached, "Prefabs/StreakEvent/StreakEventMilestoneComplete"},
    {K::progressRestored, "Prefabs/StreakEvent/StreakEventStreakRestored"},
    {K::LostStreakEvent, "Prefabs/StreakEvent/StreakEventStreakLost"},
    {K::infoScreen, "Prefabs/StreakEvent/StreakEventInfo"},
    {K::DownloadPopup, "Prefabs/StreakEvent/StreakEventBundleDownload"},
    {K::mainScreen, "Prefabs/StreakEvent/StreakEventMainScreen"},
    {K::MilestoneOnGoals, "Prefabs/StreakEvent/StreakEventSlider"},
};

std::string KindText(K popup) { return std::to_string(static_cast<int>(popup)); }

// The templates are the built-in ones; the bundle's presence still decides,
// unless the developer tools asked for the built-in copies.
bool TemplatesAvailable(K popup) {
  if (popup == K::DownloadPopup) return true;
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  if (auto* service = dynamic_cast<StreakService*>(&streak); service && service->manager().canLoadFromResource)
    return true;
  return streak.IsBundleLoaded();
}

}  // namespace

const std::vector<StreakEventPrefabType>& StreakEventPrefabNames() { return kNames; }

std::string_view GetPrefabName(K popup) {
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [popup](const StreakEventPrefabType& row) { return row.streakEventPopup == popup; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

StreakEventUiManager::StreakEventUiManager() {
  sceneHook_ =
      engine::Connection(engine::SceneManager::activeSceneChanged(),
                         engine::Delegate<engine::Scene&, engine::Scene&>(
                             [this](engine::Scene& from, engine::Scene& to) { OnActiveSceneChanged(from, to); }));
}

StreakEventUiManager::~StreakEventUiManager() = default;

StreakEventUi* StreakEventUiManager::GetPopUp(K popup) const {
  const auto it = dictStreakEventPopup_.find(popup);
  if (it == dictStreakEventPopup_.end()) return nullptr;
  StreakEventUi* view = it->second.get();
  return engine::IsAlive(view) ? view : nullptr;
}

bool StreakEventUiManager::IsOpen(K popup) const {
  const StreakEventUi* view = GetPopUp(popup);
  return view != nullptr && view->IsGameobjectActive();
}

StreakEventUi* StreakEventUiManager::LoadPopup(K popup) {
  if (StreakEventUi* made = GetPopUp(popup)) return made;
  const std::string name(GetPrefabName(popup));
  if (name.empty() || popup == K::MilestoneOnGoals) {
    engine::Log::Error(std::string(kNotAssigned) + " (kind " + KindText(popup) + ")");
    return nullptr;
  }
  if (!TemplatesAvailable(popup)) {
    engine::Log::Error(std::string(kNotAssigned) + " (the streak bundle is not loaded for " + name + ")");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(name);
  StreakEventUi* view = go ? go->GetComponent<StreakEventUi>() : nullptr;
  if (!view) {
    engine::Log::Error(std::string(kNotAssigned) + " (no streak popup from " + name + ")");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  // Hidden until shown, whatever the template's root was.
  go->SetActive(false);
  dictStreakEventPopup_[popup] = view;
  return view;
}

void StreakEventUiManager::ShowPopup(K popup, std::function<void()> onDone) {
  if (StreakEventUi* view = LoadPopup(popup)) {
    view->ShowPopup(std::move(onDone));
    return;
  }
  if (popup != K::mainScreen) return;
  // A lost streak with no screen to show it on counts as shown, so the retry
  // or restart that waits on it is not sent back here.
  if (PutTheLossAside()) engine::Log::Warning("[Streak] the main screen cannot show; the lost streak is put aside");
  if (onDone) onDone();
}

bool StreakEventUiManager::OnBack() {
  for (const StreakEventPrefabType& row : kNames)
    if (StreakEventUi* view = GetPopUp(row.streakEventPopup); view && view->OnBack()) return true;
  return false;
}

void StreakEventUiManager::ForceCloseAllPopup() {
  for (const StreakEventPrefabType& row : kNames)
    if (StreakEventUi* view = GetPopUp(row.streakEventPopup)) view->OnBack();
}

void StreakEventUiManager::OnActiveSceneChanged(engine::Scene& /*from*/, engine::Scene& /*to*/) {
  ForceCloseAllPopup();
}

bool StreakEventUiManager::IsMainPopupLoaded() { return GetPopUp(K::mainScreen) != nullptr; }

PopUp* StreakEventUiManager::LoadMainPopup() {
  StreakEventUi* view = LoadPopup(K::mainScreen);
  if (!view) return nullptr;
  if (PopUp* entry = view->gameObject()->GetComponent<PopUp>()) return entry;
  // Added while hidden, so the entry does not count as an open popup.
  PopUp* entry = PopUp::AddTo(view->gameObject(), PopupItemList::StreakEventMainMenu);
  entry->popupLocation = PopupLocation::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult;
  return entry;
}

void StreakEventUiManager::RefreshIconState() {
  if (StreakEventIconHandler* handler = StreakEventIconHandler::Instance()) handler->RefreshIconState();
}

StreakEventUiManager& StreakEventUiManager::Instance() {
  static StreakEventUiManager* manager = new StreakEventUiManager();
  return *manager;
}

void StreakEventUiManager::InstallForRun() {
  StreakViewsPort::Install([]() -> StreakViewsPort* { return &Instance(); });
}

bool PutTheLossAside() {
  StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.streakStatus != contracts::StreakStatus::Lost) return false;
  StreakProgress::SetLevelStartCopy(progress);
  progress.prevMilestoneNum = 0;
  progress.streakStatus = contracts::StreakStatus::None;
  StreakProgress::SetProgress(progress);
  return true;
}

}  // namespace events::streak::ui
