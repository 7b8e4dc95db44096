/*
 * Serves the streak's popups from one name table that fixes both their templates and their
 * back-key order. The shared popup base asks TemplatesAvailable and MadeFromTemplate about a kind
 * and gets its object from MakeCopy, which reads the streak bundle or the built-in copies. The
 * goal screen's ladder uses the same path but is handed to its caller instead of being shown as a
 * popup. When the main screen cannot show, a waiting loss is settled here so that the game flow
 * goes on.
 */
#include "events/streak/ui/StreakEventUiManager.h"

#include <algorithm>
#include <utility>

#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakEventLadder.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;

// Where the bundle keeps the screens' templates.
constexpr std::string_view kBundleTemplateFolder = "Assets/Resources/";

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

}  // namespace

const std::vector<StreakEventPrefabType>& StreakEventPrefabNames() { return kNames; }

std::string_view GetPrefabName(K popup) {
  // A linear search over the few rows; the returned view points at a string literal, so it stays
  // valid for the whole run.
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [popup](const StreakEventPrefabType& row) { return row.streakEventPopup == popup; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

StreakEventUiManager::StreakEventUiManager()
    : EventPopups(kNames, &StreakEventPrefabType::streakEventPopup, "Streak Event", "streak") {}

StreakEventUiManager::~StreakEventUiManager() = default;

// The bundle's presence decides, unless the developer tools asked for the
// built-in copies.
bool StreakEventUiManager::TemplatesAvailable(K popup) const {
  // The download popup has to work before the bundle is there, so it does not depend on it.
  if (popup == K::DownloadPopup) return true;
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  // The developer switch lives on the concrete service, not on the contract. With another
  // implementation behind the contract the cast gives null and only the bundle's presence counts.
  if (auto* service = dynamic_cast<StreakService*>(&streak); service && service->manager().canLoadFromResource)
    return true;
  return streak.IsBundleLoaded();
}

bool StreakEventUiManager::MadeFromTemplate(K popup) const { return popup != K::MilestoneOnGoals; }

// The table's name serves both sources: the built-in copy is made by the bare name, while the
// bundle needs the folder in front, as in "Assets/Resources/Prefabs/StreakEvent/StreakEventInfo".
// Null when the bundle or its template is absent.
engine::GameObject* StreakEventUiManager::MakeCopy(K popup, const std::string& name) {
  auto* service = dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>());
  if (popup == K::DownloadPopup || !service || service->manager().canLoadFromResource) return engine::Instantiate(name);
  engine::AssetBundle* bundle = service->bundle().bundleData.get();
  engine::GameObject* shape = bundle ? bundle->LoadTemplate(std::string(kBundleTemplateFolder) + name) : nullptr;
  if (!shape) {
    engine::Log::Error("[Streak Event] the streak bundle has no " + std::string(kBundleTemplateFolder) + name);
    return nullptr;
  }
  return engine::Instantiate(shape);
}

// Each call makes a new copy that the popup set does not track, so the caller has to keep it and
// activate it.
engine::GameObject* StreakEventUiManager::MakeGoalsLadder(engine::Transform* parent) {
  if (!TemplatesAvailable(K::MilestoneOnGoals)) return nullptr;
  engine::GameObject* made = MakeCopy(K::MilestoneOnGoals, std::string(GetPrefabName(K::MilestoneOnGoals)));
  if (!made) return nullptr;
  made->transform()->SetParent(parent, false);
  made->SetActive(false);
  return made;
}

void StreakEventUiManager::ShowPopup(K popup, std::function<void()> onDone) {
  // onDone is passed on without being moved, because it is still needed below when the main screen
  // fails. Other kinds that fail return here and their callback is not run by this method.
  if (ShowMade(popup, onDone) || popup != K::mainScreen) return;
  // A lost streak with no screen to show it on counts as shown, so the retry
  // or restart that waits on it is not sent back here.
  if (PutTheLossAside()) engine::Log::Warning("[Streak] the main screen cannot show; the lost streak is put aside");
  // Runs after the loss is put aside, so a retry started by the callback already reads the changed
  // progress.
  if (onDone) onDone();
}

bool StreakEventUiManager::IsMainPopupLoaded() { return GetPopUp(K::mainScreen) != nullptr; }

PopUp* StreakEventUiManager::LoadMainPopup() {
  StreakEventUi* view = LoadPopup(K::mainScreen);
  return view ? kit::QueueEntryOf(view->gameObject(), PopupItemList::StreakEventMainMenu) : nullptr;
}

void StreakEventUiManager::RefreshIconState() {
  if (StreakEventIconHandler* handler = StreakEventIconHandler::Instance()) handler->RefreshIconState();
}

StreakEventUiManager& StreakEventUiManager::Instance() {
  // Made on first use and never deleted, so references to it hold until the process ends.
  static StreakEventUiManager* manager = new StreakEventUiManager();
  return *manager;
}

void StreakEventUiManager::InstallForRun() {
  // The lambda puts off making the manager until the port asks for it.
  StreakViewsPort::Install([]() -> StreakViewsPort* { return &Instance(); });
  // The character's drop clip reports its end by name.
  engine::MethodRegistry::Register<StreakEventZuzeAnimationHandler>(
      "OnPlateDropAnimationCompeted", &StreakEventZuzeAnimationHandler::OnPlateDropAnimationCompeted);
}

bool PutTheLossAside() {
  StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.streakStatus != contracts::StreakStatus::Lost) return false;
  // The copy is saved before the fields change; it has to keep the Lost status and the old
  // prevMilestoneNum.
  StreakProgress::SetLevelStartCopy(progress);
  progress.prevMilestoneNum = 0;
  progress.streakStatus = contracts::StreakStatus::None;
  StreakProgress::SetProgress(progress);
  return true;
}

}  // namespace events::streak::ui
