#pragma once
// SuperChefUIHandler: the weekly chef challenge's screens in one scene: the
// city map's icon and timer, the info, main, level-start, ticket, end,
// no-internet and normal-level ticket popups, the level's result, and in the
// level the HUD (clock, lives, likes, tickets, Tasty Pastry booster), the
// booster refill, the extra-life offer and the pause screen's restart and
// quit confirmations. It fills their texts and answers their buttons; the
// rules of the run (activation, lives, milestones, the end) stay with the
// serving object (SuperChefService). Made once per scene from its template
// by SuperChefScreens; the scene's one handler is Instance().
//
// Popup numbers are those of the serving object's DisablePopUp:
// 0 main, 1 level start, 2 ticket purchase, 3 end, 4 info, 5 extra life,
// 6 quit, 7 restart, 8 normal-level tickets, 9 no internet.

#include <array>
#include <string>
#include <vector>

#include "contracts/events/ChefEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/chef/ui/ChefUIHandlerBase.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace events::chef {
class SuperChefService;
}

namespace events::chef::ui {

using GoRef = engine::Ref<engine::GameObject>;
using TextRef = engine::Ref<engine::ui::Text>;
using ImageRef = engine::Ref<engine::ui::Image>;

class SuperChefUIHandler : public ChefUIHandlerBase {
  TRV_COMPONENT(SuperChefUIHandler, "Corvane.Tarvello.SuperChef.SuperChefUIHandler")
 public:
  // The scene's handler; null while none is made.
  static SuperChefUIHandler* Instance();

  // --- Views, set by the layout ---
  // City map (the icon is the side HUD's and is handed over on creation).
  GoRef superChefIcon;
  TextRef CityMapScreenSuperChefTimerText;
  // Info.
  GoRef superChefInfoPopUp;
  // Main.
  GoRef superChefMainPopup;
  TextRef superChefMainTimerText, superChefMainCityNameText, superChefNextRewardInText, superChefNextRewardGemsText,
      superChefGemsRewardText, superChefMainTotalTicketsCountText;
  ImageRef superChefLikesProgressBarImage;
  // End.
  GoRef superChefEndPopUp;
  TextRef superChefEndPopUpLikeText, superChefEndPopUpGemText;
  // Level start.
  GoRef superChefLevelStartPopUp, superChefLevelStartPopUpNoBurnPowerUpOffPanel;
  TextRef superChefLevelStartPopUp1XButtonTicketText, superChefLevelStartPopUp2XButtonTicketText,
      superChefLevelStartPopUp3XButtonTicketText, superChefLevelStartTotalTicketsCountText;
  std::vector<ImageRef> superChefLevelStartGreenDotImage;
  // Ticket purchase and no internet.
  GoRef superChefTicketBuyingPopUp;
  TextRef superChefTicketBuyingPopUpTotalTicketsPanel;
  // The three packs' gem prices and ticket counts, and the gem picture beside each price.
  static constexpr int kTicketPacks = 3;
  std::array<TextRef, kTicketPacks> superChefTicketBuyingCosts, superChefTicketBuyingTicketsCount;
  std::array<GoRef, kTicketPacks> superChefTicketBuyingGemPictures;
  GoRef superChefNoInternetPopUp;
  // Result.
  GoRef superChef_ResultScreen;
  TextRef superChef_LikesCollectedText, superChef_BonusXText, superChef_BonusValueText, superChef_CustomersServedText,
      superChef_TotalLikesCollectedText, superChef_NextGemRewardText, superChef_TotalLikesCollectedMilestone,
      superChef_GemsEarned;
  ImageRef superChef_LevelResultFillImg;
  std::vector<ImageRef> superChef_LevelResultGreenDotImage;
  GoRef superChef_LevelCleared, superChef_LevelFailed, superchef_NextBtn_Enable, superchef_NextBtn_Disable,
      superChef_HomeBtn_Enable, superChef_HomeBtn_Disable;
  // Normal-level tickets.
  GoRef superChef_NormalLevelTicketPopUp;
  TextRef superChef_NormalLevelTicketPopUp_TicketCount;
  // Level HUD (the rest is the base's), booster refill and extra life.
  GoRef SuperChef_VedazaPastryHUDButton, SuperChef_VedazaPastryPurchasePopUp, superChef_ExtraLifePurchasePopUp;
  // Pause follow-ups.
  GoRef superChef_LevelRestartPopUp, superChef_LevelQuitPopUp;
  TextRef superChef_LevelRestartPopUp_TicketCount;
  GoRef superChef_LevelRestartPopUp_1xButton, superChef_LevelRestartPopUp_2xButton,
      superChef_LevelRestartPopUp_3xButton;

  // --- State ---
  bool isSuperChefFailed = false;
  bool vedazaPartyClickable = false;
  // Start and target fill of the result's milestone bar.
  static inline float previousFillValue = 0.0f;
  static inline float newFillValue = 0.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // --- Asked by the rest of the game ---
  void TapOnGetStart();
  void TapOnInfoButton();
  void ShowLevelResultScreen(bool isFailed);
  void ShowNormalLevelTicketPopUp();
  void UpdateUI1();
  void CheckForEventEnd();
  void UpdateTicketCount();
  void ShowIcon(bool shown);
  void ShowTimeRemaining(const std::string& text);
  void ShowEndPopUp(int likes, int gems);
  bool IsPopUpShown(contracts::ChefEventPopUp popup) const;
  bool IsResultScreenShown() const;
  void DisablePopUp(contracts::ChefEventPopUp popup);
  // The object of a popup by its number.
  const GoRef* PopupObject(contracts::ChefEventPopUp popup) const;
  void ResetLevelStartPopUpOnMapEnter();
  // The first run's introduction: once no popup and no lesson is up, the
  // icon and its lesson. Asked again while it waits, it starts no second wait.
  void StartSuperChefOnBoarding();

  // --- In the level ---
  void UpdateTimeInHUD(const std::string& timeVal);
  void UpdateLifeCountInHUD(int val);
  // The event data's extra-life and Tasty Pastry prices and durations into
  // the settings below.
  void ReadEventSettings();
  // The ticket panel with its packs' prices and the tickets held.
  void ShowTicketPanel();
  // A pack button (1 to 3): the pack for its gems, or the store's offer of
  // gems when too few are held.
  void BuyTicketForSuperChef(int option);
  // The booster's burst and its trails to the waiting customers.
  void PlayPastryParticles();
  void ShowExtraLifePurchasePopUp();
  void CloseExtraLifePurchasePopUp(bool isPurchaseSuccessful);
  void ShowLevelResultPopUp();
  void PlayVedazaPastryAnimation(bool isPlay);
  void DisableVedazaPartyBuyPopUp();
  void EnableMinusLikesAnim();
  void SetLevelRestartPopUp();
  void SetGotoMainMenuPopUp();

  // --- Bound to the views' controls ---
  void PlayOneX_Button() { PlayMode(0); }
  void PlayTwoX_Button() { PlayMode(1); }
  void PlayThreeX_Button() { PlayMode(2); }
  void SetBurningPowerUp();
  void TapOnGOTOLevelSelectionButton();
  void TapOnTicketsBuyButton();
  void SuperChefLevelResultNextButton();
  void SuperChefLevelResultHomeButton();
  void OnVedazaPastryButtonClick();
  void RefillVedazaPastry();
  void RefillExtraLife();
  void LevelRestartWith1x() { LevelRestartWith(0); }
  void LevelRestartWith2x() { LevelRestartWith(1); }
  void LevelRestartWith3x() { LevelRestartWith(2); }
  void GoingToMainMenu();
  // A close button: the manager's DisablePopUp with its number.
  void ClosePopUp(int number);

  // The back key's rules; true when one took the key.
  bool OnBackSuperChef();

  // The street-name keys by street id.
  static std::string CityNameKey(int street);
  // The three milestones' texts of a run with `likes` in milestone state
  // `running` (0 to 2; 3 changes nothing).
  struct MilestoneTexts {
    bool changed = false;
    std::string nextReward;  // the gems of the milestone being filled
    std::string progress;    // likes inside it "/" its requirement
    std::string gemsEarned;  // gems paid "/" all three
    int dotsLit = 0;
    float fill = 0.0f;
  };
  static MilestoneTexts MilestoneTextsFor(int running, int64_t likes, const int64_t required[3], const int64_t gems[3]);

 private:
  // Ends the lesson on the mode buttons while it is not done.
  void EndTicketPressLesson();
  void PlayMode(int k);
  void LevelRestartWith(int k);
  void SuperChefStartLevel();
  void SendFirebasevents(bool noBurn);
  void SetCityImageOnSuperChefMainPopUp();
  void UpdateUI();
  void UpdateVedazaPastryCountInHUD();
  void ShowVedazaPastryRefillPopUp(bool isShow);
  void SetResultBtnState(bool isBtnEnabled);
  void SendBoosterAnalytics(int cost, const char* booster);
  void SendLimitedTimeEvent(const std::string& status);
  SuperChefService* Service() const;
  engine::Routine FillLikesCollected(float target);
  engine::Routine StandStill();
  engine::Routine OnBoardingRoutine();
  bool onBoardingWaits_ = false;
};

}  // namespace events::chef::ui
