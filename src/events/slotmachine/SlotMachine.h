#pragma once
// The casino's slot machine, a behaviour on the casino screen's host that
// serves contracts::SlotMachine while its scene lives. The casino (or the
// free-spin ad) draws the combo, then DoRoll rolls the three reels so they
// stop with the combo on the middle row, shows the result 3.2 s later and,
// for a win, credits the drawn payout as the reward flies to the wallet.
//
// The win is credited from the combo drawn for the spin (never read back from
// the title's text), once: a spin started before the credit's moment (the
// ad's free spin does not wait for isInput) and a scene that goes away mid-
// spin both credit the pending win first.
//
// A spin whose bet button was not set (the ad's free spin) pays from the
// 100-coin bet's tables.
//
// The drop-type schedule counts nothing: the ranges stay the machine's
// initial easy table. Runs per frame only while a spin has steps left.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "contracts/events/SlotMachine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/slotmachine/SlotDraw.h"

namespace engine::ui {
class Button;
}

namespace slotmachine {

// The sprite of symbol "1C" .. "3G": the heaps of one to three coin or gem
// packs ("Store_CoinPack_1" .. "Store_GemPack_3"), growing with the chain.
std::string SymbolSprite(const std::string& symbol);

class SlotMachine : public engine::Behaviour, public contracts::SlotMachine {
  TRV_COMPONENT(SlotMachine, "SlotMachine")

 public:
  // --- View (each skipped while missing) -------------------------------------------------
  engine::Ref<engine::ui::Text> slotMachineTitleText;
  engine::Color defaultTitleTextColor = engine::Color::white();
  engine::Color winnerTitleTextColor{1.f, 0.85f, 0.2f, 1.f};
  engine::Ref<engine::GameObject> slotMachineTitleLight;
  // Per reel, the images of positions 1, 2 (the middle row) and 3.
  std::array<std::array<engine::Ref<engine::ui::Image>, 3>, kReels> cells;
  std::vector<engine::Ref<engine::ui::Button>> betButtons;
  engine::Ref<engine::GameObject> rewardAnimation;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> rewardAmount;
  // The casino's wallet display, refreshed once a win is credited.
  std::function<void()> updateHUD;

  // --- contracts::SlotMachine ------------------------------------------------------------
  bool isInput() override { return isInput_; }
  void set_slotMachineButtonIndex(int index) override;
  void SetComboType(float range) override;
  void set_comboType(contracts::ComboType combo) override { comboType_ = combo; }
  void SetReward(contracts::ComboType combo) override;
  void DoRoll() override;
  void SetLocalizationOnCasino() override;

  // --- Read by the screen and its tests --------------------------------------------------
  contracts::ComboType comboType() const { return comboType_; }
  int coinsToReward() const { return coinsToReward_; }
  int gemsToReward() const { return gemsToReward_; }
  int noOfNoCombos() const { return noOfNoCombos_; }
  const Ranges& ranges() const { return ranges_; }
  const Reel& reel(int k) const { return reels_[k]; }
  // Until a spin's title returns to "spin": true while a spin has steps left.
  bool spinning() const { return !steps_.empty(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Step {
    float at = 0;
    std::function<void()> run;
  };
  void Schedule(float at, std::function<void()> run);
  void SetDropType();
  void SetTitle(const char* key, engine::Color color);
  void ShowReels();
  void SetButtons(bool on);
  void ShowResult();
  void CreditWin();

  bool isInput_ = true;
  int betButton_ = 0;
  // The spin's sink, as the credit's report names it: the free spin's unless a bet set the button.
  bool betSpin_ = false;
  contracts::ComboType comboType_ = contracts::ComboType::NoCombo;
  DropType dropType_ = DropType::EASYDROP;
  Ranges ranges_ = kEasyDropValue;
  int coinsToReward_ = 0;
  int gemsToReward_ = 0;
  int noOfNoCombos_ = 0;
  // The drawn payout of a won spin, until it is credited.
  bool winPending_ = false;
  Payout pending_;
  std::string pendingSink_;
  std::array<Reel, kReels> reels_{Reel(0), Reel(1), Reel(2)};
  float elapsed_ = 0;
  std::vector<Step> steps_;

  struct PerObject {
    engine::ServiceSet installed;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };
  PerObject own_;
};

}  // namespace slotmachine
