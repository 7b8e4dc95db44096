#pragma once
// The object trees of the start-up scenes: the agreement scene, the loading
// scene ("Splash") and the main menu, plus the screen host's own widgets
// (cloud curtain, starter pack, host popups) that every scene with a host
// carries. Each builder creates its objects in the scene being built (or the
// active scene) and returns a plain record of pointers to every object the
// screens' components hold, under the names those components use, so a scene
// builder can hand them over field by field. The views carry no game logic:
// static labels localise themselves (UiLocalize), everything else is set by
// the components. Popups and panels that the flow opens later are built
// hidden. The pointers are valid while the objects live; components keep them
// as Ref.
//
// Layout: landscape, reference resolution 1280 x 720, art as labelled
// placeholders until it exists.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class AnimationEvents;
class SoundManagerForSplash;
namespace cloudsave {
class CloudLoadingTextScript;
}  // namespace cloudsave

namespace startup {

inline constexpr const char* kAgreementSceneName = "AgreementScene";
inline constexpr const char* kSplashSceneName = "Splash";
inline constexpr const char* kMainMenuSceneName = "MainMenu";
// The curtains' animator controllers (resources/animators/<name>.json).
inline constexpr const char* kCloudController = "Cloud";
inline constexpr const char* kSplashCloudController = "CloudSplash";
// The level-up canvas: the host finds it by this name while paused.
inline constexpr const char* kLevelUpCanvasName = "Canvas_LevelUp";

// ---------------------------------------------------------------- AgreementScene

struct AgreementView {
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::ui::Canvas* rootCanvas = nullptr;
  engine::ui::CanvasScaler* canvasScaler = nullptr;
  engine::ui::Image* background = nullptr;
  engine::ui::Image* logo = nullptr;
  // Built hidden: the controller's start never opens it.
  engine::GameObject* agreementPopUp = nullptr;
  engine::ui::Text* agreementTitleText = nullptr;
  engine::ui::Text* agreementText = nullptr;
  engine::ui::Button* acceptButton = nullptr;         // DisableAgreementPopup
  engine::ui::Button* termsOfUseButton = nullptr;     // GoToTermsOfUse
  engine::ui::Button* privacyPolicyButton = nullptr;  // GoToPrivacyPolicy
};

AgreementView BuildAgreementView();

// ---------------------------------------------------------------- Splash

struct SplashView {
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::ui::Canvas* rootCanvas = nullptr;
  // The scene's canvas scaler (the controller hands it to ChangeCanvasScale).
  engine::ui::CanvasScaler* canvas = nullptr;
  // Every scaler of the scene, the popups' and the curtain's included.
  std::vector<engine::ui::CanvasScaler*> canvasScalers;
  SoundManagerForSplash* soundManagerForSplash = nullptr;
  engine::ui::Image* background = nullptr;
  engine::ui::Image* logo = nullptr;
  // Shown only under a visual theme, with the theme's garland art.
  engine::ui::Image* themeGarland = nullptr;

  // Loading animation (with the loading label) and the tips panel.
  engine::GameObject* loadingAnimatorObject = nullptr;
  engine::GameObject* loadingTipsObject = nullptr;
  engine::ui::Text* loadingText = nullptr;
  engine::ui::Text* tiptxt = nullptr;

  // The login choice, built hidden.
  engine::GameObject* facebookButtonParent = nullptr;
  engine::GameObject* facebookButton = nullptr;
  engine::ui::Button* facebookLoginButton = nullptr;  // the Button on facebookButton
  engine::ui::Button* guestButton = nullptr;          // GuestLogin
  // Hidden until the login choice decides. Its gems label shows the account
  // sign-in's gift, which the gift reads itself as it shows, so the login
  // choice is not handed the label.
  engine::GameObject* giftBox = nullptr;
  engine::ui::Text* fbLoginGemText = nullptr;

  // The terms line under the login choice, built hidden. The three label
  // boxes belong to the English variant and are pivoted at their left edge,
  // so the layout routine places each after the one before it.
  engine::GameObject* _TermsOfuse = nullptr;
  engine::GameObject* _TermsOfuse_English = nullptr;
  engine::GameObject* _TermsOfuse_Arabic = nullptr;
  engine::ui::RectTransform* termsOfUseRect = nullptr;
  engine::ui::RectTransform* andTextRect = nullptr;
  engine::ui::RectTransform* privacyPolicyRect = nullptr;
  engine::ui::Button* termsOfUseButton = nullptr;        // on termsOfUseRect: GoToTermsOfUse
  engine::ui::Button* privacyPolicyButton = nullptr;     // on privacyPolicyRect: GoToPrivacyPolicy
  engine::ui::Button* termsOfUseButtonArabic = nullptr;  // the Arabic variant's links
  engine::ui::Button* privacyPolicyButtonArabic = nullptr;

  // Popups, all built hidden.
  engine::GameObject* notificationPopUp = nullptr;
  engine::ui::Text* notificationTitleText = nullptr;
  engine::ui::Text* notificationText = nullptr;
  engine::ui::Button* notificationPopUpOkButton = nullptr;     // NavigateToPlayStore
  engine::ui::Button* notificationPopUpCloseButton = nullptr;  // DisableNotificationPopUp
  engine::GameObject* internetConnectionPopup = nullptr;
  engine::ui::Button* internetConnectionRetryButton = nullptr;  // OnClickNoInternetPopup
  engine::ui::Button* refreshButton = nullptr;                  // OnClickRefresh (quits)
  engine::GameObject* permissionPopup = nullptr;
  engine::ui::Button* permissionPopupCloseButton = nullptr;  // OnClickPermissionPopupClose
  engine::GameObject* errorPopUp = nullptr;
  engine::ui::Text* errorPopUpText = nullptr;
  engine::ui::Button* errorPopUpButton = nullptr;
  // The question whether to go on on this device: Yes goes on, No starts the loading over.
  engine::GameObject* multipleDeviceOnlinePopUp = nullptr;
  engine::ui::Button* multipleDeviceOnlineYesButton = nullptr;
  engine::ui::Button* multipleDeviceOnlineNoButton = nullptr;
  engine::GameObject* pressAgainToExit = nullptr;

  // The demo-level curtain: its root carries the "CloudSplash" animator and
  // an AnimationEvents receiver (wired to the sound player, the woosh, the
  // loading animation and tips). Built hidden; showing cloudObj plays it.
  std::vector<engine::GameObject*> cloudObj;
  engine::Animator* cloudAnimator = nullptr;
  AnimationEvents* cloudAnimationEvents = nullptr;
};

SplashView BuildSplashView();

// ---------------------------------------------------------------- the screen host

// One side of the cloud-data choice popup (a ResetData of the host).
struct ResetDataView {
  engine::ui::Text* xp = nullptr;
  engine::ui::Text* coins = nullptr;
  engine::ui::Text* gems = nullptr;
  engine::ui::Text* time = nullptr;
  engine::ui::Image* xpProgressBar = nullptr;  // horizontal fill
  engine::ui::Image* coinsProgressBar = nullptr;
  engine::ui::Image* gemsProgressBar = nullptr;
  engine::ui::Image* parentBg = nullptr;
  engine::ui::Image* xpImage = nullptr;
  engine::ui::Image* coinsImage = nullptr;
  engine::ui::Image* gemsImage = nullptr;
  engine::ui::Button* selectButton = nullptr;  // on parentBg: OnClickSelectSyncOption(1 cloud, 2 device)
};

struct HostView {
  std::vector<engine::ui::CanvasScaler*> canvasScalerArray;

  // The cloud curtain: cloudObject under cloudParent carries the "Cloud"
  // animator and an AnimationEvents receiver. It is built shown and closed
  // (a scene starts under the closed curtain and opens it).
  engine::GameObject* cloudParent = nullptr;
  engine::GameObject* cloudObject = nullptr;
  engine::Animator* cloudAnimator = nullptr;
  AnimationEvents* cloudAnimationEvents = nullptr;
  engine::GameObject* closedCloudObject = nullptr;
  engine::ui::Image* loadingTruckImage = nullptr;
  engine::SpritePtr truckImages;
  engine::SpritePtr SeasonaltruckImages;
  engine::ui::Text* cloudLoadingText = nullptr;
  engine::ui::Text* cloudTipText = nullptr;
  engine::ui::RectTransform* cloudLoadingDotsParent = nullptr;
  std::vector<engine::GameObject*> cloudLoadingDots;  // left to right
  // On the curtain's text holder, built inactive: switched on with its tips.
  cloudsave::CloudLoadingTextScript* cloudLoadingTextScript = nullptr;

  // The starter-pack widget under its parent, built hidden.
  engine::GameObject* starterPackParent = nullptr;
  engine::GameObject* starterPack = nullptr;
  engine::ui::Button* starterPackButton = nullptr;
  engine::ui::Text* starterPackTimer = nullptr;      // at x 54.3 (-42.7 in Arabic)
  engine::ui::Text* starterPackTimerText = nullptr;  // at x -42.7 (43 in Arabic)

  // Connection-lost popup and the loading overlay, built hidden.
  engine::GameObject* connectionLostPopUp = nullptr;
  engine::ui::Text* connectionLostRetryText = nullptr;
  engine::GameObject* obj_RetryGray = nullptr;
  engine::GameObject* obj_RetryGreen = nullptr;
  engine::ui::Button* retryButton = nullptr;                // on obj_RetryGreen: retryConnectionLostPopUp
  engine::ui::Button* connectionLostCloseButton = nullptr;  // closeConnectionLostPopUp
  engine::GameObject* loadingScreen = nullptr;

  // The cloud-data choice popup under its parent, built hidden.
  engine::GameObject* resetSyncPopUpParent = nullptr;
  engine::GameObject* resetSyncPopUp = nullptr;
  engine::GameObject* cloudConfirmationPopUp = nullptr;
  engine::ui::Text* cloudConfirmationPopUpText = nullptr;
  engine::ui::Button* cloudConfirmationYesButton = nullptr;  // OnClickApply
  engine::ui::Button* cloudConfirmationNoButton = nullptr;   // OnClickCancel
  // 0 cloud, 1 device.
  std::vector<engine::GameObject*> resetSyncRadioButton;
  // 0 the disabled look, 1 the enabled button (OnClickConfirm).
  std::vector<engine::GameObject*> resetSyncConfirmButton;
  ResetDataView cloudData;
  ResetDataView mobileData;
  // 0 panel background, 1 experience, 2 coin, 3 gem icon.
  std::vector<engine::SpritePtr> cloudPopUpGreyImages;
  std::vector<engine::SpritePtr> cloudPopUpBlueImages;
  engine::SpritePtr greenProgressBar;
  engine::SpritePtr greyProgressBar;
};

HostView BuildHostView();

// ---------------------------------------------------------------- MainMenu

// One street's unlock banner (EnableCityBanner's CityBanner).
struct CityBannerView {
  engine::GameObject* bannerObject = nullptr;
  engine::GameObject* foodImage = nullptr;
  engine::GameObject* nameObject = nullptr;
};

struct MainMenuView {
  // Streets with an unlock picture, and banners: one fewer, since the banner
  // lowers every street id above 6 by one.
  static constexpr int kStreetCount = 20;
  static constexpr int kBannerCount = kStreetCount - 1;
  static constexpr int kTextPopUpOkButtonCount = 3;

  engine::ui::EventSystem* eventSystem = nullptr;
  std::vector<engine::ui::CanvasScaler*> canvasScalers;

  // The main menu's panel under its parent.
  engine::GameObject* mainMenuScreenParent = nullptr;
  engine::GameObject* mainMenuScreen = nullptr;
  engine::ui::Image* logo = nullptr;
  engine::ui::Button* playButton = nullptr;
  engine::GameObject* tipsPanel = nullptr;
  engine::ui::Text* tiptxt = nullptr;

  // The menu HUD: counters, experience bar and the next-level reward preview.
  engine::GameObject* menuHUD = nullptr;
  engine::ui::Text* menuHudTotalCoins = nullptr;
  engine::ui::Text* menuHudTotalGolds = nullptr;
  // The store's pluses on the coin and gem counters' right ends, each with
  // its offer label.
  engine::ui::Button* coinPlusButton = nullptr;
  engine::ui::Button* gemPlusButton = nullptr;
  engine::GameObject* coinsOfferLabel = nullptr;
  engine::GameObject* gemsOfferLabel = nullptr;
  engine::ui::Image* menuHudPlayerXpProgressBar = nullptr;  // horizontal fill
  // The experience bar's group: a tap opens the experience info popup.
  engine::GameObject* menuHudXpBar = nullptr;
  engine::ui::Text* menuHudPlayerXpLevel = nullptr;
  engine::ui::Text* menuHudPlayerXpCurrentProgress = nullptr;
  engine::ui::Text* nextRewardText = nullptr;
  engine::ui::Text* nextLevelRewardCoinAmount = nullptr;
  engine::ui::Text* nextLevelRewardGemAmount = nullptr;
  // The preview's objects that the host places per language (the labels'
  // own objects and the two icons).
  engine::GameObject* nextRewardTextPosition = nullptr;
  engine::GameObject* nextRewardCoinTextPosition = nullptr;
  engine::GameObject* nextRewardGemTextPosition = nullptr;
  engine::GameObject* nextRewardGemPosition = nullptr;
  engine::GameObject* nextRewardCoinPosition = nullptr;

  // The text popup with its alternative OK buttons (all hidden).
  engine::GameObject* textPopUp = nullptr;
  engine::ui::Text* popupText = nullptr;
  std::vector<engine::GameObject*> textPopUpOkButtons;
  engine::ui::Button* textPopUpCloseButton = nullptr;  // DisableTextPopUp (so are the OK buttons)

  // The notification popup; its parent is a canvas of its own.
  engine::GameObject* notificationPopUp = nullptr;
  engine::ui::Text* notificationTitleText = nullptr;
  engine::ui::Text* notificationText = nullptr;
  engine::ui::Canvas* notificationPopUpCanvas = nullptr;
  engine::ui::Button* notificationPopUpOkButton = nullptr;     // DisableNotificationPopUp
  engine::ui::Button* notificationPopUpCloseButton = nullptr;  // DisableNotificationPopUp

  // The asset-download screen under its parent, with its two variants.
  engine::GameObject* assetDownloadingScreenParent = nullptr;
  engine::GameObject* assetDownloadingScreen = nullptr;
  engine::GameObject* assetDownloadingScreenWithInternet = nullptr;
  engine::GameObject* assetDownloadingScreenNoInternet = nullptr;

  // The two level-up screens, each under a parent, on "Canvas_LevelUp".
  engine::ui::Canvas* levelUpCanvas = nullptr;
  engine::GameObject* playerLevelUpScreenParent = nullptr;
  engine::GameObject* playerLevelUpScreen = nullptr;
  engine::ui::Text* playerLevelText = nullptr;
  engine::ui::Text* levelUpCoinRewardText = nullptr;
  engine::ui::Text* levelUpGoldRewardText = nullptr;
  engine::ui::Button* playerLevelUpCloseButton = nullptr;  // DisableLevelUpButton
  // The tutorial's copy of the HUD's experience widget, on the level-up screen.
  engine::ui::Image* onBoardingPlayerXpProgressBar = nullptr;
  engine::ui::Text* onBoardingPlayerXpLevel = nullptr;
  engine::ui::Text* onBoardingPlayerXpCurrentProgress = nullptr;

  engine::GameObject* newCityUnlockLevelUpScreenParent = nullptr;
  engine::GameObject* newCityUnlockLevelUpScreen = nullptr;
  engine::ui::Text* playerLevelTextCityUnlock = nullptr;
  engine::ui::Text* levelUpCoinRewardTextCityUnlock = nullptr;
  engine::ui::Text* levelUpGoldRewardTextCityUnlock = nullptr;
  engine::ui::Button* newCityUnlockCloseButton = nullptr;  // DisableLevelUpButton
  engine::ui::Image* unlockScreenImage = nullptr;
  // Second pictures for two streets announced together (each with a first child).
  engine::GameObject* unlockScreenImage2 = nullptr;
  engine::GameObject* unlockScreenImage3 = nullptr;
  engine::GameObject* unlockScreenDonutStreet = nullptr;
  std::vector<engine::SpritePtr> unlockScreenSprite;  // one per street id
  engine::SpritePtr unlockPartyBusImage;
  engine::SpritePtr unlockCasinoImage;
  engine::GameObject* cruiseRoyalObject = nullptr;  // hidden; carries cruiseRoyalTextText
  engine::ui::Text* cruiseRoyalTextText = nullptr;
  // The street banner's object (for the EnableCityBanner component) and its
  // banners in street order, all hidden.
  engine::GameObject* enablecityBanner = nullptr;
  std::vector<CityBannerView> cityBanner;

  // The rate-us popup: its root is a canvas of its own, both built hidden.
  engine::GameObject* rateUspopupRoot = nullptr;
  engine::GameObject* rateUspopup = nullptr;
  engine::ui::Button* rateUsRateButton = nullptr;
  engine::ui::Button* rateUsLaterButton = nullptr;
  engine::ui::Button* rateUsCloseButton = nullptr;
};

MainMenuView BuildMainMenuView();

// ---------------------------------------------------------------- generic popups

// Registers the templates of the shared generic popups (GenericUi::UiPrefabName
// and RewardPrefabName) unless the engine has them already; the popup queue's
// scene set-up preloads one of each in every scene.
void RegisterGenericPopupTemplates();

}  // namespace startup
