/*
 * Links the race manager's state to two small in-level views that are built on demand. A gain
 * reported through fuelCansCollected makes the can view if needed, writes the number and only then
 * shows it. The quit warning hangs on no event: it is worked out afresh at each enable from the
 * street, the menu state, the connection and the round's status. Both get a hidden object from
 * LoadObject and hide it again when their component is disabled.
 */
#include "events/race/ui/RaceEventLevelIndicators.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "events/race/RaceManager.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "state/global/Global.h"

namespace events::race::ui {

namespace {

// The festival truck and the streets past it have no race.
constexpr int kLastRaceStreet = 23;

void Hide(engine::Ref<engine::GameObject>& go) {
  if (go) go->SetActive(false);
}

}  // namespace

engine::GameObject* LoadObject(std::string_view fileName, engine::Transform* parent) {
  RaceManager* race = Manager();
  // Either source will do: the loaded bundle, or canLoadFromResource set on the manager.
  if (!race || !(race->IsBundleLoaded() || race->canLoadFromResource)) return nullptr;
  engine::GameObject* go = engine::Instantiate(fileName, parent);
  if (!go) {
    engine::Log::Error("[Race Event] no race view \"" + std::string(fileName) + "\"");
    return nullptr;
  }
  // Handed over hidden, so the caller can fill it in first and must switch it on itself.
  go->SetActive(false);
  return go;
}

// --- The result screen's fuel cans ---

void RaceEventFuelCanIcon::SetFuelCansCollected(int cnt) {
  if (fuelCollected) fuelCollected->set_text("x" + std::to_string(cnt));
}

void RaceEventFuelCollectionScreen::OnEnable() {
  // Hidden before subscribing, so a number from an earlier level cannot stay up while no gain has
  // been reported.
  Hide(raceEventFuelCanindicator);
  if (RaceManager* race = Manager())
    race->fuelCansCollected.Add(engine::Delegate<int>::Bind(this, &RaceEventFuelCollectionScreen::OnFuelCansCollected));
}

void RaceEventFuelCollectionScreen::OnDisable() {
  Hide(raceEventFuelCanindicator);
  if (RaceManager* race = Manager())
    race->fuelCansCollected.Remove(
        engine::Delegate<int>::Bind(this, &RaceEventFuelCollectionScreen::OnFuelCansCollected));
}

void RaceEventFuelCollectionScreen::OnFuelCansCollected(int cnt) {
  if (!raceEventFuelCanindicator) {
    engine::GameObject* made = LoadObject(kLevelEndFuelCanPrefabName, container ? container->transform() : nullptr);
    if (!made) return;
    // Kept even when it carries no RaceEventFuelCanIcon: it then stays hidden, and later reports
    // make no second copy.
    raceEventFuelCanindicator = made;
    eventFuelCanIcon = made->GetComponent<RaceEventFuelCanIcon>();
  }
  if (!eventFuelCanIcon) return;
  eventFuelCanIcon->SetFuelCansCollected(cnt);
  raceEventFuelCanindicator->SetActive(true);
}

// --- The extra-time offer's warning ---

void RaceEventETBQuitHandler::OnEnable() { SetRaceEventLostIndicator(); }

void RaceEventETBQuitHandler::OnDisable() { Hide(raceEventProgressLostIndicator); }

void RaceEventETBQuitHandler::SetRaceEventLostIndicator() {
  // Hidden first, so each early return below leaves no warning on the screen.
  Hide(raceEventProgressLostIndicator);
  RaceManager* race = Manager();
  if (!race || !race->CanShowEvent()) return;
  if (!raceEventProgressLostIndicator)
    raceEventProgressLostIndicator = LoadObject(kEventETBPrefabName, cointainer ? cointainer->transform() : nullptr);
  const MenuSystem* menu = MenuSystem::instance();
  // Street 23 still passes and 24 does not; a missing menu counts as not being in a level.
  if (Global::cityID > kLastRaceStreet || !menu || menu->currentStateID != StateID::InGameState) return;
  // The cases in which a level's stars are no race fuel at all.
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode || !MenuSystem::CheckInternetConnection() ||
      race->currentState() != RaceEventState::Running)
    return;
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (race->GetCurrentRoundData() && round && round->roundStatus == RaceEventRoundStatus::Started &&
      raceEventProgressLostIndicator)
    raceEventProgressLostIndicator->SetActive(true);
}

}  // namespace events::race::ui
