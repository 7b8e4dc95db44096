#pragma once
// The piggy bank's screens (PiggyBankUI, PiggyBankTimer and
// PiggyBankParticlesController): the HUD icon with its counter, claimable
// mark and, while full, a countdown; the main popup with its fill bar,
// labels, state and description texts, price and buy button; the info panel;
// the "not yet" tooltip; and the drop and full effects. The scene builds the
// objects the first time the bank shows and hands them here; the bank's
// rules are PiggyBankMaster's.

#include <functional>
#include <string>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace offers::piggybank {

class PiggyBankUI : public engine::Behaviour {
  TRV_COMPONENT(PiggyBankUI, "PiggyBankUI")
 public:
  // The icon.
  engine::Ref<engine::GameObject> piggyBankIcon;
  engine::Ref<engine::GameObject> timerObject;
  engine::Ref<engine::GameObject> exclamationObject;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Text> counterText;
  engine::Ref<engine::ui::Image> piggyBankIconBG_IMG;
  // The main popup.
  engine::Ref<engine::GameObject> piggyBankMainPopUp;
  engine::Ref<engine::GameObject> timerObjectInPopUP;
  engine::Ref<engine::ui::Text> timerTextInPopUp;
  engine::Ref<engine::GameObject> piggyBankTooltip;
  engine::Ref<engine::ui::Text> piggyBankTooltipText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> valuesForProgessBar[3];
  engine::Ref<engine::ui::RectTransform> piggyBankMinvalueTip;
  engine::Ref<engine::ui::Button> buyPiggyBankChildButton;
  engine::Ref<engine::ui::Text> piggyBankIsFullText;
  engine::Ref<engine::ui::Text> piggyBankIAPPriceText;
  engine::Ref<engine::GameObject> piggyBankInfoPopUp;
  engine::Ref<engine::ui::Text> infoDescriptionText;
  // The effects.
  engine::Ref<engine::GameObject> gemsCollectionEffect;
  engine::Ref<engine::ui::Text> numberOfGemsAddedText;
  engine::Ref<engine::GameObject> gemsFullEffect;
  engine::Ref<engine::GameObject> gemTrailAnimation;

  static constexpr float kTooltipSeconds = 3.0f;
  static constexpr float kCloseAfterPayoutSeconds = 1.0f;
  static constexpr float kFullEffectDelaySeconds = 4.5f;
  static constexpr float kFullEffectSeconds = 3.0f;

  // The scene's views; made by the scene's builder at the first use, null
  // when the scene has none.
  static PiggyBankUI* instance();
  static PiggyBankUI* instanceIfMade();
  static void SetBuilder(std::function<PiggyBankUI*()> build);
  static void ResetForTests();

  // The icon on the screens that show it, while the bank is live.
  void ShowPiggyBankIcon(bool letIconDisappear);
  void SetPiggyBankIconUI();
  void SetPiggyBankUI();
  void OpenPiggyBankPopUp();
  void ClosePiggyBankPopUp();
  // Gives the popup its entry in the popup queue (once) and lists it there,
  // so the queue gives the bank its daily turn and knows while it is open.
  void RegisterWithPopupQueue();
  bool IsPopUpShown() const;
  void OpenPiggyBankInfoPopUp();
  void ClosePiggyBankInfoPopUp();
  bool IsInfoPopUpShown() const;
  void BuyPiggyBank();
  void DisplayPiggyBankTooltip();
  // The state text's key: "piggybankLive", "piggybankHalfDesc" or "piggybankFullDesc".
  static std::string StateKey();
  // "piggybankDesc" with the minimum and the maximum.
  static std::string Description();
  // The store's price of the product, or the tier's default text.
  static std::string GetUsdOrLocalizedPrice(const std::string& skuId, const std::string& defaultPrice);
  // The countdown of this screen has ended (or could not run).
  bool piggyBankTimerEnded = false;
  std::string timeRemainingSmall;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnChanged();
  void OnDropped(float seconds, bool wasFull);
  void OnPaidOut();
  void OnStateChanged(StateID state);
  void TickCountdown();
  void SetAccurateposPriceTag();
  static bool ShownOn(StateID state);

  float tooltipLeft_ = -1;
  float collectionLeft_ = -1;
  float fullDelayLeft_ = -1;
  float fullLeft_ = -1;
  float closeLeft_ = -1;
  float nextTick_ = 0;
  bool iconWanted_ = false;
};

}  // namespace offers::piggybank
