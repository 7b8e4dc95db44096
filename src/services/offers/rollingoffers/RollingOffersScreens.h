#pragma once
// The rolling offers' screens (Corvane.RollingOffers.UI): the main screen
// with its queue of trucks at the toll, the trucks (free, ad and golden), the
// registry that makes and shows the main screen (RollingOffersUIManager) and
// the HUD icon (RollingOffersIconHandler).
//
// The trucks only ask: a tap sends RollingOfferStartClaimProcess and the
// manager grants. The truck at the front plays its feedback when its rewards
// were granted; then the claim ends (the claim animation's end, after
// kClaimFeedbackSeconds), the toll opens, every truck drives one place up in
// RollingOffersAnimationTime, a new truck enters at the back and the toll
// closes. A truck takes its new place, and its lock, only once its move has
// ended.
//
// The object trees are the scene's (scenes/rollingoffers), made when first
// shown: the registry's builder makes the screen, the screen's buildTruck
// makes a truck of a type.

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"

class PopUp;
namespace store {
struct PurchaserInitializedSignal;
struct IapFailSignal;
}  // namespace store

namespace offers::rollingoffers {

// The time from a truck's reward feedback to the end of its claim.
inline constexpr float kClaimFeedbackSeconds = 0.6f;

// The shared two-part timer text (Utility::ToTimeFormatTwoDigit): minutes and seconds under an hour, hours
// and minutes under a day, else days and hours; zero when nothing is left.
std::string TimeLeftText(engine::TimeSpan left);

// One reward label of a truck.
struct RollingOffersRewardView {
  contracts::RewardDataType rewardDataType = contracts::RewardDataType::Coins;
  engine::Ref<engine::GameObject> parentObj;
  engine::Ref<engine::ui::Text> rewardVal;
};

class RollingOffersTruck : public engine::Behaviour {
  TRV_COMPONENT(RollingOffersTruck, "Corvane.RollingOffers.UI.RollingOffersTruck")
 public:
  engine::Ref<engine::ui::Button> claimBtn;
  engine::Ref<engine::ui::Text> calimBtnTxt;
  // The lock over a truck that is not at the front; a tap plays the
  // disabled-button sound.
  engine::Ref<engine::ui::Button> disabledStateButton;
  std::vector<RollingOffersRewardView> rewardDataViews;
  // The ad truck's bubble when no ad is ready.
  engine::Ref<engine::GameObject> toolTip;
  engine::Ref<engine::ui::Text> toolTipText;
  std::string toolTipLocaKey = "rollingOffersNoAd";
  std::string buttonText = "WATCH AD";
  // The object flashed by the reward feedback.
  engine::Ref<engine::GameObject> rewardFeedback;

  OffersData data;
  int chainIndex = -1;
  bool isClaimed = false;
  int truckPos = 0;
  // Tapped while locked (the disabled sound played), for tests and tools.
  int lockedTaps = 0;

  void Init(int pos, const OffersData& offer, int indexInChain);
  void InitTruckButton();
  void SetCalimText();
  void InitRewardsUi();
  void OnClaimBtnPressed();
  void OnLockedButtonPressed();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDistributeRewards(const RollingOfferDistributeRewards& signal);
  void OnPurchaseSuccess(const RollingOfferPuchaseSuccessSignal& signal);
  void OnIapFail(const store::IapFailSignal& signal);
  static void EndPurchaseCover();
  void OnPurchaserInitialized(const store::PurchaserInitializedSignal& signal);
  void ShowToolTip();

  std::shared_ptr<Utilities::Scheduler::TimerInstance> toolTipTimer_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> claimEndTimer_;
};

// The base of every rolling-offers popup.
class RollingOffersUIView : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> closeButton;
  void ShowPopup();
  void HidePopup();
  bool IsPopupActive() const;
  // The back key or the close button: false while hidden or while the back
  // key is blocked; else the popup closes.
  virtual bool OnBack();
  void OnCloseButtonPressed();
};

class RollingOfferMainScreenUIView : public RollingOffersUIView {
  TRV_COMPONENT(RollingOfferMainScreenUIView, "Corvane.RollingOffers.UI.RollingOfferMainScreenUIView")
 public:
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Text> eventDescriptionText;
  std::string locaKeyForEventDescription = "rollingOffersDescription";
  std::string locaKeyForEventEnd = "rollingOffersEnded";
  // The queue's places in the truck container, the front (at the toll)
  // first; the exit beyond the toll.
  std::vector<engine::Vector3> truckSpawnPoints;
  engine::Vector3 exitPoint;
  engine::Ref<engine::GameObject> truckContainer;
  engine::Ref<engine::GameObject> closedTollSprite;
  engine::Ref<engine::GameObject> openTollSprite;
  // Makes a truck of the type under the container; null for a type the
  // screen has no truck for (the offer is then left out of the queue).
  std::function<RollingOffersTruck*(TruckType type, engine::Transform* parent)> buildTruck;

  // The truck standing at each place (null: free).
  std::vector<engine::Ref<RollingOffersTruck>> spawned;
  bool IsRolling() const { return moving_ > 0 || tollOpen_; }

  void InitTruck();
  void OnClaimedRollingOffers();
  void SetLocalizedText();
  void OnEventTimerUpdate(engine::TimeSpan left);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetSpawnPoints();
  RollingOffersTruck* PlaceTruck(int place, int chainIndex);
  void SpawnLastTruck();
  void MoveTruckToPreviousPos(int place);
  void OnEndedEarly();
  void SetToll(bool open);

  std::vector<engine::Ref<RollingOffersTruck>> inMotion_;
  int moving_ = 0;
  bool tollOpen_ = false;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> tollTimer_;
};

// The registry of the rolling offers' popups: the main screen, made once on
// its first need (only while the bundle is open) and reused; the back key
// serves the last one shown.
class RollingOffersUIManager {
 public:
  // The scene's builder of the main screen (hidden), called at the first need.
  static void SetBuilder(std::function<RollingOfferMainScreenUIView*()> build);
  static void LoadPopup(contracts::RollingOffersPopup popup);
  static bool HasPopupLoaded(contracts::RollingOffersPopup popup);
  static RollingOfferMainScreenUIView* GetPopUp(contracts::RollingOffersPopup popup);
  static void ShowPopup(contracts::RollingOffersPopup popup);
  static bool OnBack();
  static void DisablePopup() { OnBack(); }
  static bool IsAnyPopupActive();
  static void PreLoadAutoPopup();
  static std::vector<PopUp*> GetPopUpForAutoPopup();
  static void ResetForTests();
};

// The HUD icon: shown on its screens while the event runs and the bundle is
// open; checked every second (the connection) and on every screen change.
class RollingOffersIconHandler : public engine::Behaviour {
  TRV_COMPONENT(RollingOffersIconHandler, "Corvane.RollingOffers.UI.RollingOffersIconHandler")
 public:
  std::vector<StateID> allowedStates;
  engine::Ref<engine::GameObject> rollingOffersIconObj;
  engine::Ref<engine::ui::Button> tapBtn;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::GameObject> noInternetToolTip;
  bool checkAfterConnection = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnStateChanged(StateID state);
  void CheckConnection();
  void OnTap();

 private:
  void Hide();
  void OnTimer(engine::TimeSpan left);
  std::shared_ptr<Utilities::Scheduler::TimerInstance> check_;
  std::shared_ptr<Utilities::Scheduler::TimerInstance> toolTipTimer_;
};

}  // namespace offers::rollingoffers
