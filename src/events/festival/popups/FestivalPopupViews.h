#pragma once
// The festival's notice popups and pass popups as views (FestivalView):
// each holds its logic (FestivalNoticePopups, FestivalPassPopups) and gives
// it the tap sound and its own hiding. The manager hands the notice popups
// their close callback in the view's onClose; the views run it in their
// popup's order, and only for the opening it was handed to.
//
// The golden-key purchase view buys the pass through the store's purchase
// road (the pass's product id of the festival's remote record); the store's
// receiver pays it. The fridge information view shows one card per reward
// it is given.
//
// Main thread only.

#include <optional>
#include <vector>

#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/festival/popups/FestivalNoticePopups.h"
#include "events/festival/popups/FestivalPassPopups.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

class Announcement : public FestivalView {
  TRV_COMPONENT(Announcement, "Corvane.Tarvello.RuvaneFestival.Ui.Announcement")
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDescription;
  void OnCloseButtonTap();
  void BackAction() override { OnCloseButtonTap(); }
};

class EventComplete : public FestivalView {
  TRV_COMPONENT(EventComplete, "Corvane.Tarvello.RuvaneFestival.Ui.EventComplete")
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDescription;
  void OnCloseButtonTap();
  void OnContinueButtonTap() { OnCloseButtonTap(); }
  void BackAction() override { OnCloseButtonTap(); }
  void OnDisable() override;
};

class EventOver : public FestivalView {
  TRV_COMPONENT(EventOver, "Corvane.Tarvello.RuvaneFestival.Ui.EventOver")
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDescription;
  // Titles the popup for phaseID (from 0).
  void SetPhaseNum(int phaseID);
  void OnCloseButtonTap();
  void OnContinueButtonTap() { OnCloseButtonTap(); }
  void BackAction() override { OnCloseButtonTap(); }
  void OnEnable() override;
  void OnDisable() override;
};

class EventEnded : public FestivalView {
  TRV_COMPONENT(EventEnded, "Corvane.Tarvello.RuvaneFestival.Ui.EventEnded")
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDescription;
  void OnClose();
  void OnCloseButtonTap() { OnClose(); }
  void OnOkayButtonTap() { OnClose(); }
  void BackAction() override { OnClose(); }
  void OnDisable() override;
};

class KeyInfoScreen : public FestivalView {
  TRV_COMPONENT(KeyInfoScreen, "Corvane.Tarvello.RuvaneFestival.Ui.KeyInfoScreen")
 public:
  void OnTapToContinueButtonTap();
  void BackAction() override { OnTapToContinueButtonTap(); }
};

// One reward tile of the fridge information: its picture and amount.
struct FridgeRewardCard {
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::ui::Text> amount;
};

class GoldenFridgeInfoScreen : public FestivalView {
  TRV_COMPONENT(GoldenFridgeInfoScreen, "Corvane.Tarvello.RuvaneFestival.Ui.GoldenFridgeInfoScreen")
 public:
  std::vector<FridgeRewardCard> lstRewardCards;
  // Where the cards come from when set; otherwise the festival's reward
  // table (no card while it cannot be used).
  static inline std::optional<std::vector<contracts::RewardData>> (*fridgeRewards)() = nullptr;

  void SetRewardData(const std::vector<contracts::RewardData>& rewards);
  void OnTapToContinueButtonTap();
  void BackAction() override { OnTapToContinueButtonTap(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideCards();
};

class GoldenKeyPurchase : public FestivalView {
  TRV_COMPONENT(GoldenKeyPurchase, "Corvane.Tarvello.RuvaneFestival.Ui.GoldenKeyPurchase")
 public:
  // The benefits panel's parts (RvfGoldenKeyBenifitsHandler).
  engine::Ref<engine::GameObject> exteriorUpgradeInfo;
  engine::Ref<engine::ui::Text> bonusText;
  // The pass's price in the store's local currency, over the Buy button;
  // hidden until the store has priced it.
  engine::Ref<engine::ui::Text> priceText;

  void OnBuyButtonClick();
  void OnCloseButtonClick();
  void BackAction() override { OnCloseButtonClick(); }
  void OnEnable() override;
  void OnDisable() override;
  void ShowPrice();

 private:
  events::festival::GoldenKeyPurchase& Logic();
  void ShowBenefits();
  std::optional<events::festival::GoldenKeyPurchase> logic_;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
