#pragma once
// The race's two marks on the level's own screens:
// - on the result screen, RaceEventFuelCollectionScreen shows the fuel cans
//   the finished level added to the player's truck ("x" and the number),
//   only after the race reported a gain for the level;
// - on the extra-time offer, RaceEventETBQuitHandler warns, while the round
//   is being raced, that quitting the level now costs race fuel.
// Each makes its small view from the race's templates the first time it is
// needed (only while the race's bundle is loaded) and then only shows and
// hides it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace events::race::ui {

inline constexpr std::string_view kLevelEndFuelCanPrefabName = "RaceEvent/MainScreen/RaceEventIcon_Resultscreen";
inline constexpr std::string_view kEventETBPrefabName = "RaceEvent/FTUE_RaceEventPostGameBooster";

// A copy of one of the race's small templates under `parent` (the scene's
// root without one), hidden; null while the race's bundle is not loaded.
engine::GameObject* LoadObject(std::string_view fileName, engine::Transform* parent);

class RaceEventFuelCanIcon : public engine::Behaviour {
  TRV_COMPONENT(RaceEventFuelCanIcon, "Corvane.Tarvello.RaceEvent.RaceEventFuelCanIcon")

 public:
  engine::Ref<engine::ui::Text> fuelCollected;

  void SetFuelCansCollected(int cnt);
};

class RaceEventFuelCollectionScreen : public engine::Behaviour {
  TRV_COMPONENT(RaceEventFuelCollectionScreen, "Corvane.Tarvello.RaceEvent.RaceEventFuelCollectionScreen")

 public:
  engine::Ref<engine::GameObject> raceEventFuelCanindicator;
  engine::Ref<engine::GameObject> container;
  engine::Ref<RaceEventFuelCanIcon> eventFuelCanIcon;

  void OnEnable() override;
  void OnDisable() override;
  void OnFuelCansCollected(int cnt);
};

class RaceEventETBQuitHandler : public engine::Behaviour {
  TRV_COMPONENT(RaceEventETBQuitHandler, "Corvane.Tarvello.RaceEvent.RaceEventETBQuitHandler")

 public:
  engine::Ref<engine::GameObject> raceEventProgressLostIndicator;
  engine::Ref<engine::GameObject> cointainer;

  void OnEnable() override;
  void OnDisable() override;
  void SetRaceEventLostIndicator();
};

}  // namespace events::race::ui
