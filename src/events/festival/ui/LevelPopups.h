#pragma once
// The four popups that frame a festival level: the objective before it (the
// heart target, the No-Burn choice, the lives check and the start), the
// pause menu's restart and exit questions, and the result after it, which
// decides win or loss on the heart target and leads out of the truck level.
// Each is a component on its template's root, made by RvfUiManager.
//
// The objective's target and the result's win test read the same heart
// target: the level's TARGET in the festival level data (HeartTarget).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

// Hearts needed to win festival level `levelNumber` (1 to 15): the TARGET of
// "Level<n>" in the festival level data, the level being played's own target
// when the data cannot be read.
int HeartTarget(int levelNumber);

// What the level popups hand to the festival's lives and progress; each may
// be empty. Installed for the run by the festival's module.
struct LevelPopupHooks {
  // A won level: its life comes back and it is marked completed, saved.
  std::function<void()> levelWon;
};
LevelPopupHooks& LevelHooks();

class LevelObjective : public FestivalView {
  TRV_COMPONENT(LevelObjective, "Corvane.Tarvello.RuvaneFestival.Ui.LevelObjective")

 public:
  engine::Ref<engine::ui::Text> txtLevelNum;
  engine::Ref<engine::ui::Text> txtObjectiveAmount;
  engine::Ref<engine::ui::Text> txtBoosterAmount;
  // Entry 0 shows while No-Burn is off, entry 1 while it is on.
  std::vector<engine::Ref<engine::GameObject>> boosterTextObj;
  // The No-Burn group, hidden until the player may use it.
  engine::Ref<engine::GameObject> noBurnBoosterObj;
  // No-Burn chosen for this start.
  bool switchBool = false;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateBoosterCount();
  void SwitchBtnState(bool on);
  void ShowObjectivePopupOnboarding();
  void OnBoosterTap();
  void OnPlayButtonTap();
  void OnCloseButtonTap() { CloseWithTap(); }
};

class RestartLevel : public FestivalView {
  TRV_COMPONENT(RestartLevel, "Corvane.Tarvello.RuvaneFestival.Ui.RestartLevel")

 public:
  void OnYesButtonTap();
  void OnNoButtonTap() { CloseWithTap(); }
  void OnCloseButtonTap() { CloseWithTap(); }
};

class LevelExit : public FestivalView {
  TRV_COMPONENT(LevelExit, "Corvane.Tarvello.RuvaneFestival.Ui.LevelExit")

 public:
  static constexpr const char* kExitKey = "RVF_ExitMenu_Title";
  static constexpr const char* kExtraTimeExitKey = "Extratime_booster_exit";

  engine::Ref<engine::ui::Text> txtMainHeader;
  std::string exitLevelKey;
  // Opened from the extra-time offer at time-out.
  bool isETBooster = false;

  void SetLevelExitData(bool fromETBooster);
  void OnYesButtonTap();
  void OnNoButtonTap();
  void OnCloseButtonTap() { OnNoButtonTap(); }
  void BackAction() override { OnCloseButtonTap(); }
};

class LevelResult : public FestivalView {
  TRV_COMPONENT(LevelResult, "Corvane.Tarvello.RuvaneFestival.Ui.LevelResult")

 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtTotalEarning;
  engine::Ref<engine::ui::Text> txtGrandTotalEarning;
  engine::Ref<engine::ui::Text> txtTotalCustsServed;
  engine::Ref<engine::ui::Text> txtTotalHearts;
  engine::Ref<engine::ui::Image> resultBanner;
  // Entry 0 failed, entry 1 won (placeholder colours until the art exists).
  std::vector<engine::Color> resultBannerColors;
  // True except from a won level's result until its item unlocks are applied.
  bool isLevelFailed = true;

  void OnEnable() override;
  void SetData(int coins);
  void OnNextButtonTap();
  void OnHomeButtonTap();
  void BackAction() override { OnNextButtonTap(); }

 private:
  void ExitInGame();
  void OnClickCitySelectionButton();
  // The won level's items unlock on the truck, once.
  void ApplyUnlocksOnce();
  void ResetLevel();
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
