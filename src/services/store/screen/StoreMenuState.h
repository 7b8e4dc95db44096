#pragma once
// The store screen, screen state 8 (StoreMenuState): opens the store panel
// over the screen it came from, pauses a running level, and returns to that
// screen (backID). The panel's objects are the scene's (scenes/store); the
// free rewards and offer countdowns that belong to this state live in
// freerewards/.

#include <functional>
#include <optional>
#include <string>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace store::screen {

class StoreMenuState : public MenuState {
  TRV_COMPONENT(StoreMenuState, "StoreMenuState")
 public:
  // The scene's store state; null when the scene has none.
  static StoreMenuState* instance();

  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // The store panel's close action: back to backID.
  void OnStoreClose();

  // A scene without a screen host (the merge event's scene) shows the store
  // as a dialog over its own screens and takes it down itself: while set, the
  // store's close and the back key call it in place of the host's switch
  // back to backID.
  std::function<void()> closeDialog;
  // Such a host's own popup for a purchase tapped in the store while the
  // device is offline (the scene has no menu popup for it).
  std::function<void()> noInternetDialog;
  // Such a host's popups over the store take the back key first: true when
  // one of them took it.
  std::function<bool()> dialogBackFirst;

  // The per-frame work while the store is the current screen: the back key
  // and the pause clock.
  void Update() override;
  void Awake() override;
  void OnDestroy() override;

  // The store panel and the HUD with the coin and gem counters.
  engine::Ref<engine::GameObject> iapScreen;
  engine::Ref<engine::GameObject> menuHUD;
  // The panel's own coin and gem balances, kept current while the store is
  // open (a street scene has no menu HUD).
  engine::Ref<engine::ui::Text> coinBalanceText;
  engine::Ref<engine::ui::Text> gemBalanceText;
  // A background the store hides while a level is played.
  engine::Ref<engine::GameObject> FakeBG;
  // The menu's level maps, shown again behind the map when the store closes.
  engine::Ref<engine::GameObject> NormalLevelselection;
  engine::Ref<engine::GameObject> ChallengeLevelSelection;
  // The screens the store shows or hides behind itself by backID; each is
  // skipped while unset.
  engine::Ref<engine::GameObject> levelSelectionScreen;
  engine::Ref<engine::GameObject> citySelectionObj;
  engine::Ref<engine::GameObject> exteriorUpgradeScreen;
  engine::Ref<engine::GameObject> challengeLevelSelectionScreen;
  // The kitchen and level play area of a street scene.
  engine::Ref<engine::GameObject> gamePlay;

  // The pause clock of the offer countdowns: while the time scale is 0 and
  // the store is open, tick grows by one each real second.
  int tick = 0;
  int preTick = -1;
  float unscaleTime = 0.0f;
  // The starter offer's countdown runs.
  bool isTimerRunning = false;
  bool isHudTapped = false;

  // The time scale the store found when it paused a level; restored when it
  // goes back to the level. None while the store has not paused one.
  std::optional<float> pausedTimeScale;
  // Stops the level's clock and its sound effects, remembering the speed.
  void PauseLevel();
  // The panel drawn over a chef challenge's ticket panel, restart popup or
  // result (`over`), else at the order it was built with.
  void DrawOverChefScreens(bool over);

  // The panel's heading; "store" but while a purchase the wallet could not
  // pay sent the player here.
  engine::Ref<UiLocalize> heading;
  static constexpr const char* kHeadingKey = "store";
  // Heads the open panel with the text of `key` until the store closes.
  void HeadWith(const std::string& key);

 private:
  void ArrangeBackground();
  void ResumeLevel();
  void ShowBalances();

  // The frame the store opened on: the key that opened it is not read again.
  int enteredFrame_ = -1;
  // The panel's own drawing order, kept while it is drawn over the chef screens.
  std::optional<int> restingOrder_;
};

}  // namespace store::screen
