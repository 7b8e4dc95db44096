#pragma once
// The festival's lives on screen: LifeEnergy, the counter with its recharge
// time on the festival's views, and OutOfEnergy, the popup a level start or
// restart opens when no life is left, which offers a life for a rewarded ad
// or all five for gems. Both read the saved life record afresh; while a life
// recharges they rewrite their time only when the shown second changes.
//
// Times read in two parts (TwoPartTime): "07m:05s" below an hour,
// "01h:20m" below a day, "2d:03h" from a day on.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

std::string TwoPartTime(engine::TimeSpan span);

// What the lives views hand to the festival's lives; each may be empty.
// Installed for the run by the festival's module.
struct LivesHooks {
  // All lives for `gemPrice` gems; false when the gems fall short (nothing taken).
  std::function<bool(int gemPrice)> buyAllLives;
  // A rewarded ad for a life; done(true) once the back end granted it and the life was paid.
  std::function<void(std::function<void(bool granted)> done)> watchAdForLife;
  // The time to the next life while one recharges.
  std::function<engine::TimeSpan()> nextLife;
};
LivesHooks& LifeHooks();

// The lives now, the recharge's state and the time to the next life.
struct LivesNow {
  int lives = 0;
  bool recharging = false;
  engine::TimeSpan nextLife{};
};
LivesNow ReadLives();

class LifeEnergy : public engine::Behaviour {
  TRV_COMPONENT(LifeEnergy, "Corvane.Tarvello.RuvaneFestival.Ui.LifeEnergy")

 public:
  static constexpr const char* kEnergyKey = "Energypopup";

  engine::Ref<engine::ui::Text> energyTxt;
  engine::Ref<engine::ui::Text> txtTimer;
  std::string energyKey = kEnergyKey;

  void OnEnable() override { Redraw(); }
  void Update() override;
  // The count and the time (or the full label) as the record stands.
  void Redraw();

 private:
  int64_t shownSecond_ = -1;
};

class OutOfEnergy : public FestivalView {
  TRV_COMPONENT(OutOfEnergy, "Corvane.Tarvello.RuvaneFestival.Ui.OutOfEnergy")

 public:
  static constexpr const char* kWatchAdKey = "RVF_Restore_Btn24";

  engine::Ref<engine::ui::Text> txtEnergyCount;
  engine::Ref<engine::ui::Text> txtGems;
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::ui::Text> txtWatchAd;
  engine::Ref<engine::ui::Button> adBtn;
  engine::Ref<engine::ui::Image> adBtnImg;
  engine::Color adBtnActiveColor{0.30f, 0.69f, 0.31f, 1.0f};
  engine::Color adBtnInActiveColor{0.50f, 0.52f, 0.56f, 1.0f};
  std::string watchAdKey = kWatchAdKey;

  // While shown, the festival's balance bar shows the gems the refill costs.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetAdButton();
  void OnWatchAdButtonTap();
  void OnRestoreButtonTap();
  void OnCloseButtonTap() { CloseWithTap(); }

 private:
  void SetTimer(const LivesNow& now);
  // Closes the popup and opens the store, for gems the refill lacks.
  void ToTheStore();
  int64_t shownSecond_ = -1;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
