#pragma once
// The festival pass (the golden key) popups as their views use them: the
// purchase popup with the two first-run tutorial steps it leads on to, the
// key's and the golden fridge's information popups, the fridge's cards and
// the benefits panel. The purchase itself is the pass purchaser's; the
// popup is hidden before the store answers, and a cancelled or failed
// purchase changes nothing here.
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/StreetIds.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/Festival.h"
#include "events/festival/popups/FestivalNoticePopups.h"

namespace events::festival {

// What the purchase popup reads of the tutorial and the screens when it
// decides on a step.
struct FestivalTutorialFacts {
  bool stepPlaying = false;               // a tutorial step shows now
  bool welcomeDone = false;               // Global.CaribbeanWelcomeRuvaneOnboardingDone
  bool rewardToGetStartDone = false;      // Global.CaribbeanRewardToGetStartOnboardingDone
  StateID screen = StateID::NullStateID;  // the screen host's current screen
  int cityID = 0;                         // the street being played
};

class GoldenKeyPurchase {
 public:
  struct Links {
    FestivalPopupView view;
    std::function<FestivalTutorialFacts()> facts;
    // The pass purchaser's BuyBattlePass.
    std::function<void()> buyBattlePass;
    std::function<void(InGameBoardingIDs)> showTutorialStep;
    // The festival's analytics: the popup opened ("golden_key") and the
    // purchase cancelled (the pass's product id).
    std::function<void(const std::string& popupType)> trackPopupOpened;
    std::function<void()> trackPurchaseCancelled;
  };
  static constexpr const char* kPopupType = "golden_key";

  explicit GoldenKeyPurchase(Links links) : links_(std::move(links)) {}

  // Shown: remembers whether it opened inside the welcome tutorial.
  void OnShown();
  void OnBuyButtonClick();
  // The close button and the back key.
  void OnCloseButtonClick();
  void ShowPlayGameOnboarding();
  void ShowEarnKeyRewardsOnboarding();
  bool isWelcomeOnboardingRunning() const { return isWelcomeOnboardingRunning_; }

 private:
  void TutorialFollowUp();
  FestivalTutorialFacts Facts() const;
  Links links_;
  bool isWelcomeOnboardingRunning_ = false;
};

// KeyInfoScreen and GoldenFridgeInfoScreen: their continue button and the
// back key play the tap and hide.
class FestivalInfoPopup {
 public:
  explicit FestivalInfoPopup(FestivalPopupView view) : view_(std::move(view)) {}
  void OnTapToContinueButtonTap();

 private:
  FestivalPopupView view_;
};

// GoldenFridgeInfoScreen.SetRewardData: which reward each of the fridge's
// cards shows, in the table's order; rewards beyond the cards are not shown.
struct FestivalFridgeCard {
  contracts::RewardDataType type = contracts::RewardDataType::Coins;
  std::string value;  // decimal text
};
std::vector<FestivalFridgeCard> FridgeCards(const std::vector<contracts::RewardData>& rewards, size_t cards);

// RvfGoldenKeyBenifitsHandler, each time the panel shows.
struct FestivalKeyBenefits {
  bool showExteriorUpgradeInfo = false;
  std::string bonusTextKey;  // empty: the panel has no bonus text
  static constexpr const char* kWithInstantUpgrade = "RVF_BuyKey_Text2";
  static constexpr const char* kWithoutInstantUpgrade = "RVF_BuyKey_Text2another";
  static FestivalKeyBenefits Of(bool enableInstantExteriorUpgrade, bool hasBonusText);
};

}  // namespace events::festival
