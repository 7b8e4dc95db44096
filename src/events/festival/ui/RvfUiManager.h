#pragma once
// RvfUiManager: the festival's one view service for the run. It makes each
// festival view from its template ("Prefabs/RuvaneFestival/...") the first
// time it is opened in a scene, keeps it in its slot, shows it, hands it its
// data and callbacks, answers the back key for all of them and prepares the
// views the popup queue opens by itself. Nothing else makes a festival view.
//
//   RvfUiManager& ui = RvfDependencies::RvfUiManager();
//   ui.OpenResultScreenPopup(coins);   // made on first use, then re-shown
//   if (ui.OnBack()) return;           // the back key asks the festival first
//
// The views are scene objects and die with their scene; a slot holding a
// destroyed view counts as empty, so the next opening in the next scene makes
// the view again. The manager keeps no record of which view is open: it asks
// the views.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/events/Festival.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "events/festival/FestivalViewsPort.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

// One slot per festival view.
enum class FestivalViewSlot {
  mainScreen,
  keyInfoScreen,
  goldenFridgeInfoScreen,
  levelObjective,
  boosterPurchase,
  levelResult,
  levelExit,
  eventEnded,
  announcement,
  goldenKeyPurchase,
  outOfEnergy,
  eventComplete,
  eventOver,
  restartLevel,
  rewardScreen,
  rvfRewardScreen,
  rvfUnclaimedRewardScreen,
  noInternetPopUp,
};
inline constexpr size_t kFestivalViewSlots = 18;

// The template each slot's view is made from.
std::string_view TemplateOf(FestivalViewSlot slot);
// The slot's name as the code calls it ("levelResult"), for the log.
std::string_view NameOf(FestivalViewSlot slot);

class RvfUiManager final : public events::festival::FestivalViewsPort {
 public:
  // Raised after festival rewards were claimed; the level map listens while shown.
  engine::Event<> rewardUpdated;
  // Raised by OnBack when no festival view is open; the level map's close listens while shown.
  engine::Event<> onBackPressed;

  // The common opening step: the slot's view, made from its template in the
  // active scene when the slot is empty, then shown. Null (with an error in
  // the log) when the template is missing or its root has no festival view.
  FestivalView* Open(FestivalViewSlot slot);
  // The same, as the slot's own view class; null when the slot's template
  // carries another class (the plain panel of a view not made yet).
  template <class V>
  V* OpenAs(FestivalViewSlot slot) {
    return dynamic_cast<V*>(Open(slot));
  }
  // The slot's view in this scene, made or not shown; null when not made.
  FestivalView* View(FestivalViewSlot slot) const;
  template <class V>
  V* ViewAs(FestivalViewSlot slot) const {
    return dynamic_cast<V*>(View(slot));
  }
  // The slot's view is made in this scene and shown.
  bool IsOpen(FestivalViewSlot slot) const;

  // --- Opening the views ---
  void OpenMainScreen() override;
  // The no-internet popup; onClose (none clears it) runs when it is closed.
  void OpenNoInternetPopup(std::function<void()> onClose);
  void OpenKeyInfoPopup();
  void OpenGoldenFridgeInfoPopup();
  void OpenLevelObjectivePopup();
  void OpenBoosterPurchasePopup(contracts::BoosterType boosterType);
  void OpenResultScreenPopup(int coinsCollected) override;
  void OpenLevelExitScreenPopup(bool fromETBooster) override;
  void OpenEventEndScreenPopup(std::function<void()> onClose) override;
  void OpenAnnouncementScreenPopup();
  void OpenGoldenKeyPurchaseScreenPopup() override;
  void OpenOutOfEnergyScreen();
  void OpenEventCompletedScreen(std::function<void()> onClose) override;
  // phaseId counts from 0; the view is titled for phaseId + 1.
  void OpenEventOverScreen(int phaseId, std::function<void()> onClose) override;
  // The phase (from 0) of the last phase-over opening, which the view titles
  // itself by when shown.
  int eventOverPhase() const { return eventOverPhase_; }
  void OpenRestartLevelScreenPopup() override;
  void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) override;
  void OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards, std::function<void()> onCollect) override;
  void OpenRVFUnclaimedRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                    std::function<void()> onCollect) override;
  void RewardsUpdated() override;
  void DisplayRewardScreen() override;
  void DisplayUnclaimedRewardScreen() override;

  // The self-opening views made, hidden, before the festival scene's popup
  // queue gathers its entries. A failure making the golden-fridge reward
  // screen is logged and the others are still made.
  void LoadRVFAutoPopPrefabsToScene() override;
  // The out-of-energy, level-exit or restart popup is made and shown: the
  // pause menu's back key then belongs to the festival.
  bool IsPauseMenuRVFPopUpActive() const override;
  // Closes the top open festival view (or the piggy bank's popups, or the
  // mini store over them); true exactly when it closed something. Nothing
  // open: raises onBackPressed and answers false. Back disabled or the store
  // screen current: false, nothing closed.
  bool OnBack() override;
  bool CloseBoosterTab() override;

  // The order OnBack closes open views in (the mini store sits second,
  // between the first two slots).
  static const std::array<FestivalViewSlot, 18>& BackOrder();

 private:
  // The slot's view, made hidden from its template when the slot is empty.
  FestivalView* Make(FestivalViewSlot slot);
  // A reward popup's opening with what it shows and its collect action.
  void OpenRewards(FestivalViewSlot slot, const std::vector<contracts::RewardData>& rewards,
                   std::function<void()> onCollect);

  std::array<engine::Ref<FestivalView>, kFestivalViewSlots> slots_;
  int eventOverPhase_ = 0;
};

// The festival's view service in the in-house registry: one for the run,
// built on its first request.
class RvfDependencies {
 public:
  static void Initialize();
  // The manager answers the festival's serving object for the run.
  static void InstallForRun();
  static ::Corvane::Tarvello::RuvaneFestival::Ui::RvfUiManager& RvfUiManager();
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
