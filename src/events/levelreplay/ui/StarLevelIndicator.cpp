/*
 * Keeps a marker object's visibility equal to the level-replay service's answer for its cityId.
 * While the component is enabled, a menu state change and an LRAssetUpdated signal both lead to
 * the same check, and enabling runs it once at once, so a change that came while it was disabled
 * is caught up.
 */
#include "events/levelreplay/ui/StarLevelIndicator.h"

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupLinks.h"
#include "core/signals/SignalManager.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"

namespace events::levelreplay::ui {

namespace {
using Hub = Vessik::Core::SignalSystem::SignalManager;
}  // namespace

void StarLevelIndicator::SetStarLevelIndicator() {
  engine::GameObject* mark = starLevelAnimObj.get();
  if (!engine::IsAlive(mark)) return;
  LevelReplayService* manager = Manager();
  // Without a service the marker is hidden rather than left as it was.
  mark->SetActive(manager && manager->IsCityHasStarLevelDataAndActiveAndUnlocked(cityId));
}

void StarLevelIndicator::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &StarLevelIndicator::OnStateChanged));
  Hub::Me().SubscribeSignal<LRAssetUpdated>(this, &StarLevelIndicator::SetStarLevelIndicator);
  SetStarLevelIndicator();
}

void StarLevelIndicator::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &StarLevelIndicator::OnStateChanged));
  Hub::Me().UnsubscribeSignal<LRAssetUpdated>(this, &StarLevelIndicator::SetStarLevelIndicator);
}

void StarLevelIndicator::OnStateChanged(StateID) { SetStarLevelIndicator(); }

}  // namespace events::levelreplay::ui
