#pragma once
// The object tree of the city map screen: the map of streets (one button per
// street along a horizontal strip that scrolls) and the second map of islands
// with the arrows between the two, the locked-street popup, the
// not-implemented popup, the street-download popup, the stat screen with its
// help popup and the back key's exit notice. BuildCityMapView creates the
// objects in the active scene and returns a plain record of pointers under
// the names CitySelectionState uses; WireCitySelectionState hands them over
// field by field. Everything is built hidden; the map shows what it needs.
//
// A street button keeps the hierarchy the street tap (SelectCity) reads:
//   City_<id+1> / Unlocked|Locked / Frame / Body / Play_City<id+1>|Lock_City<id+1>
// (the locked card's for-sale banner, "ForSale" beside its padlock, too).
//
// Layout: landscape, reference resolution 1280 x 720, pictures as labelled
// placeholders until their art exists.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/maps/CityMapFriends.h"

class CitySelectionState;
class UiLocalize;

namespace Corvane::Tarvello::NewMapExpansion::Ui {
class NewMapSpriteLoader;
class NewMapUnit;
}  // namespace Corvane::Tarvello::NewMapExpansion::Ui

namespace mapscene {

inline constexpr int kStreetButtonCount = 24;
inline constexpr const char* kCityMapCanvasName = "Canvas_CityMap";
inline constexpr const char* kStatScreenCanvasName = "Canvas_StatScreen";
inline constexpr const char* kCityMapPopupsCanvasName = "Canvas_CityMapPopups";
// Between the main menu's screen (0) and its HUD (10); the stat screen and the
// popups above the HUD, below the text popup (50).
inline constexpr int kCityMapSortingOrder = 5;
inline constexpr int kStatScreenSortingOrder = 30;
inline constexpr int kCityMapPopupsSortingOrder = 40;
// The not-enough popup's store button sits over the text popup.
inline constexpr int kStoreButtonSortingOrder = 51;
inline constexpr int kExitNoticeSortingOrder = 95;
// The blocker of a crossing between the maps: over the HUD and the popups.
inline constexpr int kMapCrossingSortingOrder = 60;

// One street button.
struct StreetButtonView {
  engine::GameObject* root = nullptr;  // "City_<id+1>"
  engine::GameObject* itemLocked = nullptr;
  engine::GameObject* itemUnlocked = nullptr;
  engine::GameObject* cityHighlight = nullptr;
  engine::ui::Text* totalLevelsText = nullptr;
  engine::ui::Text* allStarsAchievedText = nullptr;
  engine::ui::Image* lockImage = nullptr;  // also the locked street's tap target
  engine::GameObject* truckForSaleText = nullptr;
  engine::ui::Image* lockedCityBG = nullptr;
  engine::GameObject* greyShadow = nullptr;
  engine::GameObject* challangeImage = nullptr;
  engine::GameObject* glowButton = nullptr;
  engine::Animator* glowButtonAnimator = nullptr;
  engine::GameObject* forsaleText = nullptr;  // carries the localised "forSale"
  UiLocalize* lockedCityName = nullptr;
  UiLocalize* unlockedCityName = nullptr;
  engine::GameObject* playButton = nullptr;  // the unlocked street's tap target
  engine::SpritePtr coloredSprite;
};

// The locked-street popup under its parent.
struct LockedStreetPopupView {
  engine::GameObject* parent = nullptr;
  engine::GameObject* cityLockedPopUp = nullptr;
  engine::GameObject* unlockGreen = nullptr;  // OnClickUnlockCityButton
  engine::GameObject* unlockGray = nullptr;
  engine::GameObject* continueGreen = nullptr;
  engine::ui::Text* cityName = nullptr;
  engine::ui::Text* cityInfo1 = nullptr;
  engine::ui::Text* unlockInfoText = nullptr;
  engine::ui::Text* coinsForUnlock = nullptr;  // in its row object
  engine::ui::Text* gemsForUnlock = nullptr;
  std::vector<engine::GameObject*> bGIngredientImages;  // one per street, hidden
  std::vector<engine::GameObject*> dishImages;
  engine::ui::Text* downloadingText = nullptr;
  engine::GameObject* closeBtn = nullptr;  // OnClickCloseCityNotUnlockedPopUp
  engine::GameObject* secondCloseBtn = nullptr;
  // The location discount's countdown and half prices.
  engine::GameObject* discountTimerObject = nullptr;
  engine::ui::Text* discountTimer = nullptr;
  engine::ui::Text* discountCoinAmount = nullptr;
  engine::ui::Text* discountGemAmount = nullptr;
  UiLocalize* unlockTextRef = nullptr;
};

struct DownloadPopupView {
  engine::GameObject* parent = nullptr;
  engine::GameObject* downloadCityPopup = nullptr;
  engine::GameObject* internetDownloadCityPopup = nullptr;  // with the progress bar
  engine::GameObject* noInternetDownloadCityPopup = nullptr;
  engine::ui::Text* downloadPopupHeader = nullptr;
  engine::ui::Image* progressBar = nullptr;
  engine::ui::Text* progressText = nullptr;
  engine::GameObject* newWorldUnlockObj = nullptr;
  engine::GameObject* locationUnlockObj = nullptr;
  engine::ui::Button* closeButton = nullptr;  // HideDownloadPopup
};

// One bar with its percentage or count.
struct BarView {
  engine::ui::Image* bar = nullptr;  // filled horizontally
  engine::ui::Text* text = nullptr;
};

struct StatScreenView {
  engine::ui::Canvas* canvas = nullptr;
  engine::GameObject* parent = nullptr;
  engine::GameObject* statScreen = nullptr;
  engine::ui::Text* statsScreenHeading = nullptr;
  engine::ui::Button* closeButton = nullptr;  // OnClickHideStatButton
  engine::ui::Image* ingredientImage1 = nullptr;
  engine::ui::Image* ingredientImage2 = nullptr;
  engine::ui::Image* foodPriceIncreaseIngredientImage = nullptr;
  // food upgrade, price increase, time decrease, exterior, extra customers,
  // wait time, tip time, tip amount, missions, achievements.
  std::vector<BarView> progress;
  // Three, two, one and no stars.
  std::vector<BarView> stars;
  engine::ui::Text* levelCompletedText = nullptr;
  engine::ui::Text* dailyBonusAmountText = nullptr;     // in its row object
  engine::GameObject* dailyBonusClaimButton = nullptr;  // OnClickDailyBonusClaimButton
  engine::ui::Text* dailyBonusTimer = nullptr;
  engine::ui::Image* dailyBonusTimerProgressBar = nullptr;
  engine::ui::Image* dailyBonusTimerProgressBarBG = nullptr;
  std::vector<engine::ui::Button*> helpButtons;  // OnClickShowHelpPopUp(index)
  engine::GameObject* levelRewardPopUp = nullptr;
  engine::ui::Text* infoText = nullptr;
  engine::ui::Button* helpCloseButton = nullptr;  // OnClickCloseHelpPopUp
  // 0 kitchen (LoadInteriorUpgradeScreen), 1 exterior (LoadExteriorUpgradeScreen).
  std::vector<engine::GameObject*> upgradeButtons;
  engine::GameObject* foodUpgradeIndicator = nullptr;
  engine::GameObject* exteriorUpgradeIndicator = nullptr;
  engine::Animator* foodUpgradeButtonAnimator = nullptr;
  engine::Animator* exteriorUpgradeButtonAnimator = nullptr;
  engine::ui::Button* playButton = nullptr;  // OnClickStatPlayButton
  // The challenge panel (hidden).
  engine::GameObject* challangestatScreen = nullptr;
  engine::ui::Image* CarnivalHeaderImage = nullptr;
  engine::SpritePtr CarnivalSprite;
  engine::ui::Text* CarnivalHeadingText = nullptr;
  engine::ui::Text* chalangeText = nullptr;
  engine::ui::Text* carnivalText = nullptr;
  engine::ui::Text* coinReward = nullptr;
  engine::ui::Text* gemReward = nullptr;
  engine::ui::Text* completeLevelstext = nullptr;
  std::vector<engine::ui::Image*> challangeStatRoadImg;
  engine::SpritePtr challangeStarImg;
  engine::SpritePtr challangeStarImgGrey;
};

// The Brazil street's early unlock: its icon with the countdown on the map,
// the popup with the street's coin and gem price and its real-money price,
// the confirmation of the coin-and-gem path and the congratulation.
struct EarlyUnlockView {
  engine::GameObject* icon = nullptr;  // OpenEarlyUnlockPopup(true)
  engine::ui::Text* iconTimer = nullptr;
  engine::GameObject* parent = nullptr;
  engine::GameObject* popup = nullptr;
  engine::ui::Text* popupTimer = nullptr;
  engine::ui::Text* totalCoinsReq = nullptr;
  engine::ui::Text* totalGemsReq = nullptr;
  engine::ui::Text* iapAmountText = nullptr;
  engine::ui::Button* buyButton = nullptr;    // the store's purchase of the street
  engine::ui::Button* coinsButton = nullptr;  // OpenPurchaseConformationPopup
  engine::ui::Button* closeButton = nullptr;  // CloseEarlyUnlockPopup(true)
  engine::GameObject* confirmation = nullptr;
  engine::ui::Text* confirmationText = nullptr;
  engine::ui::Button* confirmButton = nullptr;       // CheckingForRequiredCoinsGem
  engine::ui::Button* confirmCloseButton = nullptr;  // ClosePurchaseConformationPopup(true)
  engine::GameObject* congratulation = nullptr;
  engine::ui::Button* congratulationPlay = nullptr;   // PlayOnCongratulationPopup(true)
  engine::ui::Button* congratulationClose = nullptr;  // CloseCongratulationPopup
  engine::GameObject* confetti = nullptr;
};

// A reward or notice popup of the enter sequence under its parent, with its
// button (claim or close).
struct EnterPopupView {
  engine::GameObject* popup = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Button* button = nullptr;
};

// The game services' sync popups (cloudsave::GameServicesSyncPopups): the
// login popup with its sign-in (ClickOnLogin) and close (OnClickCloseSync)
// buttons, and the sync-success popup with its text and its Ok
// (OnClickCloseSync) or Reload (ReloadScene) button.
struct SyncPopupsView {
  engine::GameObject* loginPopup = nullptr;
  engine::ui::Button* signInButton = nullptr;
  engine::ui::Button* loginCloseButton = nullptr;
  engine::GameObject* syncSuccess = nullptr;
  engine::ui::Text* syncSuccessText = nullptr;
  engine::ui::Button* okButton = nullptr;
  engine::ui::Button* reloadButton = nullptr;
};

// The map's shortcuts (the continue button with a picture per street and the
// league icon, the league badge on each street button), the venue (party-bus
// and casino buttons, the ship, the locked venue's info in the cruise popup),
// the hot-air balloon, the two all-levels popups and the welcome step's objects.
struct CityMapFeaturesView {
  engine::GameObject* navigationButton = nullptr;  // LastPlayedCityNavigationButton
  std::vector<engine::GameObject*> navigationButtonItemObjects;
  engine::GameObject* leaderboardIconOnNavigationButton = nullptr;
  std::vector<engine::GameObject*> leaguePlayButtons;    // per street, hidden
  engine::GameObject* cruiseRoyalePlayButton = nullptr;  // OnClickCruiseRoyale
  engine::GameObject* cruiseRoyaleLockButton = nullptr;  // OnClickCruiseRoyaleInfo
  engine::GameObject* casinoPlayButton = nullptr;        // OnClickCruiseRoyale
  engine::GameObject* casinoLockButton = nullptr;        // OnClickCruiseRoyaleInfo
  engine::ui::Image* cruiseRoyaleShipImage = nullptr;
  engine::SpritePtr coloredCasinoShip;
  engine::GameObject* hotAirBalloon = nullptr;  // OnClickHotAirBalloon
  engine::ui::Image* unlockImgForLevel7 = nullptr;
  engine::SpritePtr casinoUnlockInfoSprite;
  engine::SpritePtr partyBusUnlockInfoSprite;
  engine::ui::Text* trv_Feature_HeadingText = nullptr;
  engine::ui::Text* trv_Feature_BodyText = nullptr;
  engine::ui::Text* casinoTextForUnlockInfo = nullptr;
  engine::GameObject* allLevelsCompletedPopUp = nullptr;  // under a parent
  std::vector<engine::GameObject*> allLevelsCompletePopUpStars;
  engine::ui::Text* allLevelsCompletePopUpText = nullptr;
  engine::Animator* girlAnimator = nullptr;
  engine::Animator* boyAnimator = nullptr;
  engine::ui::Button* allLevelsCloseButton = nullptr;  // DisableAllLevelComplete
  engine::GameObject* newAllLevelsCompletedPopup = nullptr;
  engine::ui::Text* newAllLevelsCompletePopupText = nullptr;
  engine::ui::Button* newAllLevelsContinueButton = nullptr;  // SelectingNextUnlockedCity
  engine::GameObject* foodonboarding = nullptr;
  engine::GameObject* foodonboardingText = nullptr;
  engine::ui::ScrollRect* screenScroll = nullptr;  // the map's own scroll view
};

// The map's small buttons along its top edge, between the experience bar
// and the counters: settings, the in-game achievements, the career, and
// the game services' sign-in or achievements list (one of the two shows,
// by the sign-in state).
struct CityMapButtonsView {
  engine::ui::Button* settings = nullptr;            // OnClickSettingButton
  engine::ui::Button* customAchievements = nullptr;  // OnClickCustomAchievementButton
  engine::ui::Button* career = nullptr;              // OnClickFBButton
  engine::ui::Button* gameServicesLogin = nullptr;   // OnClickGooglePlayLogin
  engine::ui::Button* gameServicesList = nullptr;    // OnClickAchievementButton
};

// One arrow of a crossing between the two maps, with the truck that drives
// off the map when it is tapped.
struct MapArrowView {
  engine::ui::Button* arrow = nullptr;  // OnClickMoveToMap(toMap)
  Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit* unit = nullptr;
  engine::Animator* truck = nullptr;  // "TruckExit"
  int toMap = 0;
};

// The second map: a sea of islands under its parent (index 1 of
// CityMapScreenCanvas, hidden until the player crosses), the arrow on each
// map and the full-screen blocker shown while the truck drives. The art
// goes on from the new map's bundle; its loader sits on the city map's
// canvas, which stays up while the second map is hidden, since the art is
// put on before the map shows.
struct NewMapView {
  engine::GameObject* parent = nullptr;
  engine::GameObject* screen = nullptr;
  std::vector<engine::ui::Image*> islands;
  std::vector<engine::ui::Image*> sites;
  Corvane::Tarvello::NewMapExpansion::Ui::NewMapSpriteLoader* loader = nullptr;
  MapArrowView toNewMap;    // on the first map
  MapArrowView toFirstMap;  // on the second map
  engine::GameObject* obstructCanvas = nullptr;
};

struct CityMapView {
  engine::ui::Canvas* canvas = nullptr;
  std::vector<engine::ui::CanvasScaler*> canvasScalers;
  // The map under its parent; index 0 of CityMapScreenCanvas.
  engine::GameObject* cityMapParent = nullptr;
  engine::GameObject* cityMapScreen = nullptr;
  NewMapView newMap;
  // The strip of streets that scrolls; its local x places the map on entry.
  engine::ui::RectTransform* gridPos = nullptr;
  std::vector<StreetButtonView> streets;  // index = street id
  FriendPicturesPlaces friendPictures;    // on the streets' cards, made when first needed
  engine::SpritePtr cityAvailableLockImage;
  std::vector<engine::SpritePtr> statScreenIngredient1;  // per street
  std::vector<engine::SpritePtr> statScreenIngredient2;
  engine::GameObject* ramenComingSoonObject = nullptr;
  engine::GameObject* tacoComingSoonObject = nullptr;
  engine::GameObject* forSaleDiscountTag = nullptr;  // on street 6

  LockedStreetPopupView lockedPopup;
  // The not-implemented popup under its parent, with its close button
  // (OnClickCloseCityNotUnlockedPopUp).
  engine::GameObject* cityNotUnlockedPopUp = nullptr;
  engine::ui::Button* cityNotUnlockedCloseButton = nullptr;
  DownloadPopupView downloadPopup;
  StatScreenView statScreen;
  engine::GameObject* storeOkButton = nullptr;  // OnStoreClick
  engine::GameObject* pressAgainToExit = nullptr;
  EarlyUnlockView earlyUnlock;
  EnterPopupView welcomeBack;       // OnClickClaimWelcomeBackReward
  EnterPopupView customerSupport;   // DisableCustomerSupportPopup
  EnterPopupView cruiseRoyaleInfo;  // OnClickCloseCruiseRoyale
  CityMapFeaturesView features;
  CityMapButtonsView buttons;
  EnterPopupView freshUserReward;  // OnClickClaimForFreshUserRewardPopup
  EnterPopupView dataLossReward;   // OnClickClaimForDataLossRewardPopup
  SyncPopupsView syncPopups;
  // The banner that the party bus's converted reward has come, with the
  // truck of the bus's level and its sound (hidden).
  engine::GameObject* partyBusBanner = nullptr;
  engine::ui::Image* partyBusTruck = nullptr;
  std::vector<engine::SpritePtr> truckSprites;  // by party-bus level
};

CityMapView BuildCityMapView();

// Hands the view's objects to the map, and wires the view's buttons to it.
void WireCitySelectionState(const CityMapView& view, CitySelectionState& map);

// Builds the view and adds the map to the screen host's object, wired and
// sharing the main menu's HUD and screen; returns it for the host's list of
// screens.
CitySelectionState* AddCityMap(engine::GameObject* hostObject, engine::GameObject* menuHUD,
                               engine::GameObject* mainMenuScreen);

}  // namespace mapscene
