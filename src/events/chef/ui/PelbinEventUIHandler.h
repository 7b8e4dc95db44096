#pragma once
// PelbinEventUIHandler: the bakery chef challenge's screens in one scene: the
// city map's icon and timer, the info, main, level-start, ticket, end,
// no-internet and normal-level ticket popups, the level's result, and in the
// level the HUD (clock, lives, likes, tickets, Tasty Pastry booster), the
// booster refill, the extra-life offer and the pause screen's restart and
// quit confirmations. The twin of SuperChefUIHandler with ten milestones,
// the week's version, the three event levels opened one by one and the lock
// bubble of a closed mode. It fills the texts and answers the buttons; the
// rules of the run stay with the serving object (PelbinEventService). Made
// once per scene from its template by PelbinScreens; the scene's one handler
// is Instance().
//
// Popup numbers are those of the serving object's DisablePopUp:
// 0 main, 1 level start, 2 ticket purchase, 3 end, 4 info, 5 extra life,
// 6 quit, 7 restart, 8 normal-level tickets, 9 no internet.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/ChefEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "events/chef/PelbinCalendar.h"
#include "events/chef/ui/ChefUIHandlerBase.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace events::chef {
class PelbinEventService;
}

namespace events::chef::ui {

class PelbinEventUIHandler : public ChefUIHandlerBase {
  TRV_COMPONENT(PelbinEventUIHandler, "Corvane.Tarvello.PelbinEvent.PelbinEventUIHandler")
 public:
  using GoRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;
  using ImageRef = engine::Ref<engine::ui::Image>;

  // The scene's handler; null while none is made.
  static PelbinEventUIHandler* Instance();

  // --- Views, set by the layout ---
  // City map (the icon is the side HUD's and is handed over on creation).
  GoRef pelbinEventIcon;
  TextRef CityMapScreenPelbinEventTimerText;
  // Info.
  GoRef pelbinEventInfoPopUp;
  // Main.
  GoRef pelbinEventMainPopup;
  TextRef pelbinEventMainTimerText, pelbinEventNextRewardInText, pelbinEventNextRewardGemsText,
      pelbinEventMainTotalTicketsCountText, pelbinRunningVersionInfo, pelbinEventRoundInfoText;
  ImageRef pelbinEventLikesProgressBarImage;
  // End (with the line on the month's recipe).
  GoRef pelbinEventEndPopUp;
  TextRef pelbinEventEndPopUpLikeText, pelbinEventEndPopUpGemText, pelbinEventEndPopUpRecipeText;
  // Level start.
  GoRef pelbinEventLevelStartPopUp, pelbinEventLevelStartPopUpNoBurnPowerUpOffPanel;
  std::array<ImageRef, 3> pelbinEventLevelStartModeButtons;
  TextRef pelbinEventLevelStartPopUp1XButtonTicketText, pelbinEventLevelStartPopUp2XButtonTicketText,
      pelbinEventLevelStartPopUp3XButtonTicketText, pelbinEventLevelStartTotalTicketsCountText;
  ImageRef pelbinIMGLevelSelection;
  // The lock bubble of a closed mode and its text.
  GoRef ButtonPopUp;
  TextRef InfoTextForPelbin;
  // The sprites of an open and of a locked mode button.
  engine::SpritePtr GreenButton, GrayButton;
  // Ticket purchase and no internet.
  GoRef pelbinEventTicketBuyingPopUp;
  TextRef pelbinEventTicketBuyingPopUpTotalTicketsPanel;
  static constexpr int kTicketPacks = 3;
  std::array<TextRef, kTicketPacks> pelbinEventTicketBuyingCosts, pelbinEventTicketBuyingTicketsCount;
  // The gem picture beside each pack's price, shown with a gem price only.
  std::array<GoRef, kTicketPacks> pelbinEventTicketBuyingGemPictures;
  GoRef pelbinEventNoInternetPopUp;
  // Result.
  GoRef pelbinEvent_ResultScreen;
  TextRef pelbinEvent_LikesCollectedText, pelbinEvent_BonusXText, pelbinEvent_BonusValueText,
      pelbinEvent_CustomersServedText, pelbinEvent_TotalLikesCollectedText, pelbinEvent_NextGemRewardText,
      pelbinEvent_TotalLikesCollectedMilestone, pelbinEvent_GemsEarned;
  ImageRef pelbinEvent_LevelResultFillImg;
  GoRef pelbinEvent_LevelCleared, pelbinEvent_LevelFailed, pelbinWinIMG, pelbinLoseIMG;
  // Normal-level tickets.
  GoRef pelbinEvent_NormalLevelTicketPopUp;
  TextRef pelbinEvent_NormalLevelTicketPopUp_TicketCount;
  // Level HUD (the rest is the base's), booster refill and extra life.
  GoRef pelbinEvent_VedazaPastryHUDButton, pelbinEvent_VedazaPastryPurchasePopUp, pelbinEvent_ExtraLifePurchasePopUp;
  // Pause follow-ups.
  GoRef pelbinEvent_LevelRestartPopUp, pelbinEvent_LevelQuitPopUp;
  TextRef pelbinEvent_LevelRestartPopUp_TicketCount;
  GoRef pelbinEvent_LevelRestartPopUp_1xButton, pelbinEvent_LevelRestartPopUp_2xButton,
      pelbinEvent_LevelRestartPopUp_3xButton;

  // The recipe book: its popup, the recipe's title and page text, the page
  // counter, the arrows, each recipe tab's selected look, the unlocked
  // recipes' hint, and the end popup's button to the book.
  GoRef goCookbookPopup, NextButton, PreviousButton, HelpText, AnimationButton;
  TextRef Title, RecipeText, ShowPageNumber;
  std::array<GoRef, kPelbinRecipes> DisabledButton;
  // Each recipe's localisation keys: its name and its pages.
  struct RecipeDetails {
    std::string RecipeName;
    std::vector<std::string> recipePages;
  };
  std::vector<RecipeDetails> Myrecipe;

  // The variant data's extra-life and Tasty Pastry prices and durations into the settings.
  void ReadEventSettings();
  // The lock bubble's time on screen.
  static constexpr float kLockBubbleSeconds = 5.0f;

  // --- State ---
  bool ispelbinEventFailed = false;
  // True from the layout; only ever cleared here (see UpdateTimeInHUD).
  bool vedazaPartyClickable = true;
  static inline float previousFillValue = 0.0f;
  static inline float newFillValue = 0.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // --- Asked by the rest of the game ---
  void TapOnGetStart();
  void TapOnPelbinInfoButton();
  void UpdateUI();
  void UpdateUI1();
  void CheckForPelbinEventEnd();
  void UpdateTicketCount();
  void ShowIcon(bool shown);
  void ShowTimeRemaining(const std::string& text);
  void ShowEndPopUp(int likes, int gems, bool recipeUnlocked);
  void ShowLevelResultScreen(bool isFailed);
  void ShowNormalLevelTicketPopUp();
  bool IsPopUpShown(contracts::ChefEventPopUp popup) const;
  bool IsResultScreenShown() const;
  // Hides the popup of that number (the serving object's DisablePopUp does the follow-ups).
  void HidePopUp(contracts::ChefEventPopUp popup);
  void CloseAll();
  const GoRef* PopupObject(contracts::ChefEventPopUp popup) const;
  void ResetLevelStartPopUpOnMapEnter();

  // --- In the level ---
  void UpdateTimeInHUD(const std::string& timeVal);
  void UpdateLifeCountInHUD(int val);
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
  void PlayTwoX_Button();
  void PlayThreeX_Button();
  void SetBurningPowerUp();
  void TapOnGOTOLevelSelectionButton();
  void TapOnTicketsBuyButton();
  // A pack shown at its store price starts the store's purchase, one shown at
  // its gem price is bought for gems.
  void BuyTicketForPelbin(int option);
  // A pack bought in the store was added (the store's receiver).
  void TicketPackGranted();
  void PelbinEventLevelResultNextButton();
  void PelbinEventLevelResultHomeButton();
  void OnVedazaPastryButtonClick();
  void RefillVedazaPastry();
  void RefillExtraLife();
  void LevelRestartWith1x() { LevelRestartWith(0); }
  void LevelRestartWith2x() { LevelRestartWith(1); }
  void LevelRestartWith3x() { LevelRestartWith(2); }
  void GoingToMainMenu();
  // A close button: the manager's DisablePopUp with its number.
  void ClosePopUpNumber(int number);
  // The lock bubble.
  void SetPopupForButton(const std::string& sinfo);
  void ClosePopUp();
  void PElbinLevelButtonEnable();

  // --- The recipe book ---
  void ShowCookBook();
  void OnDisableCookbook();
  bool IsCookbookShown() const;
  void NextButtonEnable();
  void PreviousButonEnable();
  void selectRecipe(int recipeNo);

  // The first run's hello pointing at the icon, once no popup shows over the
  // map and no other lesson plays: over a popup the HUD's icon is hidden, and
  // the lesson would name what the player cannot see.
  void StartPelbinEventOnBoarding();

  // The back key's rules; true when one took the key.
  bool OnBackPelbinEvent();

  // The sums of LikesRequired and GemsReward of milestones 0 to `reqirement`.
  float GetLikesRequired(int reqirement) const;
  float GetGemReward(int reqirement) const;

  // The round text of milestone state k (0 to 9): " 1/10" .. " 10/10"; the
  // main popup's fourth alone has no leading blank.
  static std::string RoundText(int k, bool mainPopup);
  // PelbinEventLevelcompleted after clearing event level `level` (1 to 3)
  // with `completed` open: level 1 opens level 2, level 2 opens level 3.
  static int LevelsOpenAfterClearing(int level, int completed);

 private:
  void PlayMode(int k);
  void LevelRestartWith(int k);
  void PelbinEventStartLevel();
  void ShowTicketPanel();
  void UpdateVedazaPastryCountInHUD();
  void ShowVedazaPastryRefillPopUp(bool isShow);
  void SendBoosterAnalytics(int cost, const char* booster);
  void PlayPastryParticles();
  PelbinEventService* Service() const;
  engine::Routine FillLikesCollected(float target);
  engine::Routine StandStill();
  engine::Routine CloseBubbleLater();
  engine::Routine OnBoardingRoutine();
  bool onBoardingWaits_ = false;
  void ShowRecipePage();
  PelbinCookBook& CookBook();
  std::optional<PelbinCookBook> cookBook_;
  // Which packs the open ticket panel shows at their store price.
  std::array<bool, kTicketPacks> packsShownInStore_{};
};

}  // namespace events::chef::ui
