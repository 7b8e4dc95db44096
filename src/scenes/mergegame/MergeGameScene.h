#pragma once
// The merge event's scene "MergeGame" and its frame's screen: the event's
// title, the time left, the energy wallet (with its refill at the energy
// settings' price, paid from the game's wallet) and the tokens collected,
// refreshed when a figure changes; the back button and the back key (Escape) leave for
// the map the player came from, after the top screen of the event (if one is
// open) has taken the key. The event's own screens and its level open in the
// host "MergeScreenHost" through the module's screen switcher: at the start
// the end flow's screen when the popup queue asked for it, else the hub (which
// opens the end flow itself when the event's time runs out while it is on top).
//
// The event's button in the events' column of the menu HUD (slot 8) and its
// handler, which shows it on the city map and the level maps, with the
// download popup its tap opens while the event's bundles are not all here.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/merge/port/MergeEventBackButtonHandler.h"

namespace engine {
class Transform;
}
namespace mergeviews {
class MergeEventManager;
}
class SettingScript;
namespace mergegame {
class MergeStoreDialog;
class MergeEventOnboardingHandler;
}  // namespace mergegame
namespace events::merge {
class MergeEventPort;
}

namespace mergegame {

inline constexpr const char* kSceneName = "MergeGame";

class MergeGameScreen : public engine::Behaviour {
  TRV_COMPONENT(MergeGameScreen, "Corvane.Tarvello.MergeEvent.MergeGameScreen")

 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> timeLeftText;
  engine::Ref<engine::ui::Text> energyText;
  // "+1 in 01m 30s" while the energy is under its maximum.
  engine::Ref<engine::ui::Text> energyTimerText;
  engine::Ref<engine::ui::Text> tokenText;
  // A short answer to a tap (a refill bought, too little to pay it).
  engine::Ref<engine::ui::Text> messageText;
  // The energy, its refill and the tokens of the running event.
  engine::Ref<engine::GameObject> figures;
  // The energy's figure, refill and countdown, shown while the energy system is on.
  engine::Ref<engine::GameObject> energyGroup;
  engine::Transform* screenHost = nullptr;
  // The level coordinator on the same object.
  mergeviews::MergeEventManager* levels = nullptr;
  // The game's settings screen, opened over a paused level from its pause
  // popup; its close and the back key return to the popup.
  engine::Ref<SettingScript> settings;
  // The game's store over the event's screens, opened where the wallet is
  // short (the refill, the revive offer); its close and the back key return
  // to the popup under it.
  engine::Ref<MergeStoreDialog> storeDialog;
  // The tutorial's overlay: while it shows a step the back key does nothing.
  engine::Ref<MergeEventOnboardingHandler> onboarding;
  // The back key's order over the event's screens, the level and the pause.
  Corvane::Modules::MergeEvent::MergeEventBackButtonHandler backKey;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The back button and the back key with no event screen taking it.
  void Leave();
  // One energy refill at the energy settings' price.
  void OnRefillTapped();
  void OpenSettings();
  bool SettingsShown() const;
  // The store (offline the internet popup) over what is shown.
  void OpenStore();
  // The next unit's countdown; empty while the energy is at its maximum.
  static std::string NextEnergyText(events::merge::MergeEventPort& port);

 private:
  void Refresh();
  void WireBackKey();
  void SyncEnergyTimer(events::merge::MergeEventPort& port);
  // The event's top screen, the settings over the paused level or a dialog
  // of the level took the back key.
  bool CloseTopScreen();
  void ShowMessage(const std::string& text);
  float messageLeft_ = 0;
  int64_t shownSecond_ = -1;
  std::string shownEnergy_;
  int64_t shownTokens_ = -1;
};

void RegisterMergeGameScene();
void BuildMergeHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);
// The maps' download popup for the event's bundles: the switcher's DownloadPopup
// screen, a canvas of its own over the maps.
engine::GameObject* BuildMergeDownloadPopup(engine::Transform* canvas);

}  // namespace mergegame
