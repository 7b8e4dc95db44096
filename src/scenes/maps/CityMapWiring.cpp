// The city map's objects handed to its component, its buttons wired to it,
// as the scene editor would.

#include <initializer_list>
#include <string>

#include "app/localisation/UiLocalize.h"
#include "content/islands/NewMapDependency.h"
#include "engine/core/Engine.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/maps/CityMapView.h"
#include "services/cloudsave/signin/GameServicesSyncPopups.h"

namespace mapscene {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Ties a parameterless member function to a button's click. A null button or target is skipped
// without a report, so a view with an object left out still wires the rest.
template <class T>
void Bind(ui::Button* button, T* target, void (T::*method)()) {
  if (button && target) button->onClick.AddPersistentListener(target, method);
}
// Overload for buttons the view keeps as plain objects. It looks up the Button component and
// passes it on; the Button pointer type selects the overload above, so a null lookup result is
// dropped there.
template <class T>
void Bind(GameObject* buttonObject, T* target, void (T::*method)()) {
  if (buttonObject) Bind(buttonObject->GetComponent<ui::Button>(), target, method);
}

// The scene's buttons and the map operations they call, one row a button.
struct Tap {
  // May be null: the row is then passed over and the other rows still bind.
  GameObject* button;
  // The signature has no parameters, so an operation that needs an argument cannot stand in a row
  // and goes through OnTap instead.
  void (CitySelectionState::*action)();
};
// Sends each row through the GameObject overload of Bind. The rows are read only during the call,
// so a braced temporary list is enough.
void BindTaps(CitySelectionState& map, std::initializer_list<Tap> taps) {
  for (const Tap& tap : taps) Bind(tap.button, &map, tap.action);
}

// A button that calls a map operation with arguments.
void OnTap(ui::Button* button, CitySelectionState& map, void (*call)(CitySelectionState&)) {
  // Same rule as Bind: a button that is absent from the view is simply not wired.
  if (!button) return;
  // The listener keeps a Ref to the map, not the raw address, and asks it again at each tap. When
  // the Ref comes back empty, the tap does nothing.
  engine::Ref<CitySelectionState> target(&map);
  // The operation is a plain function pointer, so only lambdas without captures convert to it.
  // Whatever such a lambda needs must be reached through the map it is given.
  button->onClick.AddListener([target, call] {
    if (CitySelectionState* m = target.get()) call(*m);
  });
}

// Copies the early unlock's objects into the map's own record and binds its buttons. Operations
// that take a flag go through OnTap with true fixed in the lambda; those without parameters use
// Bind.
void WireEarlyUnlock(const EarlyUnlockView& e, CitySelectionState& map) {
  EarlyUnlock& eu = map.earlyUnlock;
  eu.earlyUnlock_UI = e.popup;
  eu.purchaseConformation_UI = e.confirmation;
  eu.congratulation_UI = e.congratulation;
  eu.earlyUnlock_Icon = e.icon;
  // The map holds a list here and the view a single text, so the list gets exactly one entry. The
  // gem price below is handled the same way.
  eu.earlyUnlockTotalCoinsReq = {e.totalCoinsReq};
  eu.earlyUnlockTotalGemsReq = {e.totalGemsReq};
  eu.conformationPopupText = e.confirmationText;
  eu.IAP_AmountText = e.iapAmountText;
  // Both countdown texts share one list: index 0 is the icon on the map, index 1 the popup.
  eu.timerText = {e.iconTimer, e.popupTimer};
  eu.confetti = e.confetti;
  // The icon is stored as an object, so its Button has to be looked up. The test comes first
  // because OnTap checks only the button it receives, not the object it came from.
  OnTap(e.icon ? e.icon->GetComponent<ui::Button>() : nullptr, map,
        [](CitySelectionState& m) { m.OpenEarlyUnlockPopup(true); });
  OnTap(e.closeButton, map, [](CitySelectionState& m) { m.CloseEarlyUnlockPopup(true); });
  Bind(e.coinsButton, &map, &CitySelectionState::OpenPurchaseConformationPopup);
  Bind(e.confirmButton, &map, &CitySelectionState::CheckingForRequiredCoinsGem);
  OnTap(e.confirmCloseButton, map, [](CitySelectionState& m) { m.ClosePurchaseConformationPopup(true); });
  OnTap(e.congratulationPlay, map, [](CitySelectionState& m) { m.PlayOnCongratulationPopup(true); });
  Bind(e.congratulationClose, &map, &CitySelectionState::CloseCongratulationPopup);
  // The buy button starts the store's purchase; the street opens when the
  // store reports a validated one (PurchaseSuccesfullUnlockBrazilStreet).
}

// Turns one street's view into the map's record and returns it by value. The league badge is not
// set here; WireCityMapFeatures adds it once the record is in map.cities.
Cities WireStreet(const StreetButtonView& b, int street) {
  Cities c;
  // The street id indexes the analytics name table without a range check, so the table needs an
  // entry for every street button that is built.
  c.name = std::string(citymap::kCityNamesForAnalytics[static_cast<size_t>(street)]);
  c.itemLocked = b.itemLocked;
  c.itemUnlocked = b.itemUnlocked;
  c.cityHighlight = b.cityHighlight;
  c.totalLevelsText = b.totalLevelsText;
  c.allStarsAchievedText = b.allStarsAchievedText;
  c.lockImage = b.lockImage;
  c.truckForSaleText = b.truckForSaleText;
  c.lockedCityBG = b.lockedCityBG;
  c.greyShadow = b.greyShadow;
  c.challangeImage = b.challangeImage;
  c.glowButton = b.glowButton;
  c.glowButtonAnimator = b.glowButtonAnimator;
  c.forsaleText = b.forsaleText;
  c.lockedCityName = b.lockedCityName;
  c.unlockedCityName = b.unlockedCityName;
  // The map keeps the play button's transform, not its object, hence the null test before the
  // call. Without a button the field keeps its default.
  if (b.playButton) c.playButton = b.playButton->transform();
  return c;
}

// Fills the map's stat record and binds the screen's buttons. The bars are matched by position, so
// the order of the view's progress and stars lists is part of the contract.
void WireStatScreen(const StatScreenView& s, CitySelectionState& map) {
  Stat& st = map.stats;
  st.statScreen = s.statScreen;
  st.statsScreenHeading = s.statsScreenHeading;
  st.statsScreenIngredientImage1 = s.ingredientImage1;
  st.statsScreenIngredientImage2 = s.ingredientImage2;
  st.statScreenFoodPriceIncreaseIngredientImage = s.foodPriceIncreaseIngredientImage;
  // Pointers to the record's fields, so that a loop can assign them by index. The order must
  // follow StatScreenView::progress: progress[3], for example, is the exterior bar and lands in
  // exteriorUpgradeBar.
  engine::Ref<ui::Image>* bars[] = {&st.foodUpgradeBar,        &st.priceIncreasedBar,        &st.timeDecreasedBar,
                                    &st.exteriorUpgradeBar,    &st.extraCustomerProgressBar, &st.waitTimeProgressBar,
                                    &st.tipTimeProgressBar,    &st.tipAmountProgressBar,     &st.missionProgressBar,
                                    &st.achievementProgressBar};
  // Must stay in the same order as the bars above, since one index picks both. If the two differ,
  // a bar shows beside another bar's number.
  engine::Ref<ui::Text>* texts[] = {&st.foodUpgradeText,        &st.priceIncreasedText,        &st.timeDecreasedText,
                                    &st.exteriorUpgradeText,    &st.extraCustomerProgressText, &st.waitTimeProgressText,
                                    &st.tipTimeProgressText,    &st.tipAmountProgressText,     &st.missionProgressText,
                                    &st.achievementProgressText};
  // Stops at the shorter of the view's list and the ten table entries. With eight bars in the
  // view, the last two fields keep what they had. A further bar needs an entry in both tables and
  // a higher limit.
  for (size_t i = 0; i < s.progress.size() && i < 10; ++i) {
    *bars[i] = s.progress[i].bar;
    *texts[i] = s.progress[i].text;
  }
  // Runs from three stars down to none, so index i stands for 3 - i stars: stars[0] is the
  // three-star bar and stars[3] the levels without a star.
  engine::Ref<ui::Image>* starBars[] = {&st.levelCompletedWith3StarsBar, &st.levelCompletedWith2StarsBar,
                                        &st.levelCompletedWith1StarBar, &st.levelWithoutAnyStarBar};
  engine::Ref<ui::Text>* starTexts[] = {&st.levelCompletedWith3StarsText, &st.levelCompletedWith2StarsText,
                                        &st.levelCompletedWith1StarText, &st.levelWithoutAnyStarText};
  // The same double limit as above, with four entries in each table.
  for (size_t i = 0; i < s.stars.size() && i < 4; ++i) {
    *starBars[i] = s.stars[i].bar;
    *starTexts[i] = s.stars[i].text;
  }
  st.levelCompletedText = s.levelCompletedText;
  st.dailyBonusAmountText = s.dailyBonusAmountText;
  st.dailyBonusClaimButton = s.dailyBonusClaimButton;
  st.dailyBonusTimer = s.dailyBonusTimer;
  st.dailyBonusTimerProgressBar = s.dailyBonusTimerProgressBar;
  st.dailyBonusTimerProgressBarBG = s.dailyBonusTimerProgressBarBG;
  st.levelRewardPopUp = s.levelRewardPopUp;
  st.infoText = s.infoText;
  st.exteriorUpgradeIndicator = s.exteriorUpgradeIndicator;
  st.foodUpgradeIndicator = s.foodUpgradeIndicator;
  st.exteriorUpgradeButtonAnimator = s.exteriorUpgradeButtonAnimator;
  st.foodUpgradeButtonAnimator = s.foodUpgradeButtonAnimator;
  st.challangestatScreen = s.challangestatScreen;
  st.CarnivalHeaderImage = s.CarnivalHeaderImage;
  st.CarnivalSprite = s.CarnivalSprite;
  st.CarnivalHeadingText = s.CarnivalHeadingText;
  st.chalangeText = s.chalangeText;
  st.carnivalText = s.carnivalText;
  st.coinReward = s.coinReward;
  st.gemReward = s.gemReward;
  st.completeLevelstext = s.completeLevelstext;
  for (ui::Image* road : s.challangeStatRoadImg) st.challangeStatRoadImg.emplace_back(road);
  st.challangeStarImg = s.challangeStarImg;
  st.challangeStarImgGrey = s.challangeStarImgGrey;
  // These go on the map itself, not into its stat record. The order is kept: 0 is the kitchen, 1
  // the exterior.
  for (GameObject* button : s.upgradeButtons) map.upgradeButtons.emplace_back(button);

  Bind(s.closeButton, &map, &CitySelectionState::OnClickHideStatButton);
  Bind(s.playButton, &map, &CitySelectionState::OnClickStatPlayButton);
  Bind(s.dailyBonusClaimButton, &map, &CitySelectionState::OnClickDailyBonusClaimButton);
  // Each button's position is stored as the argument of its listener, so the third button calls
  // OnClickShowHelpPopUp(2). Reordering the list changes which help opens. The entries must not be
  // null, as this loop does not pass through Bind.
  for (size_t i = 0; i < s.helpButtons.size(); ++i)
    s.helpButtons[i]->onClick.AddPersistentListener(&map, &CitySelectionState::OnClickShowHelpPopUp,
                                                    static_cast<int>(i));
  Bind(s.helpCloseButton, &map, &CitySelectionState::OnClickCloseHelpPopUp);
  // Both buttons are bound or neither: a list with a single entry leaves even the kitchen button
  // without an action.
  if (s.upgradeButtons.size() > 1) {
    Bind(s.upgradeButtons[0], &map, &CitySelectionState::LoadInteriorUpgradeScreen);
    Bind(s.upgradeButtons[1], &map, &CitySelectionState::LoadExteriorUpgradeScreen);
  }
}

}  // namespace

// The map's shortcuts, venue, balloon, all-levels popups and welcome step.
void WireCityMapFeatures(const CityMapFeaturesView& f, CitySelectionState& map) {
  map.navigationButton = f.navigationButton;
  // Emptied before the loop appends, so wiring again replaces the pictures and keeps index and
  // street in step.
  map.navigationButtonItemObjects.clear();
  for (GameObject* go : f.navigationButtonItemObjects) map.navigationButtonItemObjects.emplace_back(go);
  map.leaderboardIconOnNavigationButton = f.leaderboardIconOnNavigationButton;
  Bind(f.navigationButton, &map, &CitySelectionState::LastPlayedCityNavigationButton);
  // Writes into street records that must already exist. If map.cities were still empty, the loop
  // would end at once and no street would get its badge. Surplus badges or streets are left alone.
  for (size_t s = 0; s < f.leaguePlayButtons.size() && s < map.cities.size(); ++s)
    map.cities[s].LB_playbutton = f.leaguePlayButtons[s];
  map.cruiseRoyalePlayButton = f.cruiseRoyalePlayButton;
  map.cruiseRoyaleLockButton = f.cruiseRoyaleLockButton;
  map.casinoPlayButton = f.casinoPlayButton;
  map.casinoLockButton = f.casinoLockButton;
  map.cruiseRoyaleShipImage = f.cruiseRoyaleShipImage;
  map.coloredCasinoShip = f.coloredCasinoShip;
  // The party bus and the casino share their operations: either play button enters through
  // OnClickCruiseRoyale, either padlock opens the info through OnClickCruiseRoyaleInfo.
  BindTaps(map, {{f.cruiseRoyalePlayButton, &CitySelectionState::OnClickCruiseRoyale},
                 {f.casinoPlayButton, &CitySelectionState::OnClickCruiseRoyale},
                 {f.cruiseRoyaleLockButton, &CitySelectionState::OnClickCruiseRoyaleInfo},
                 {f.casinoLockButton, &CitySelectionState::OnClickCruiseRoyaleInfo},
                 {f.hotAirBalloon, &CitySelectionState::OnClickHotAirBalloon}});
  map.unlockImgForLevel7 = f.unlockImgForLevel7;
  map.casinoUnlockInfoSprite = f.casinoUnlockInfoSprite;
  map.partyBusUnlockInfoSprite = f.partyBusUnlockInfoSprite;
  map.trv_Feature_HeadingText = f.trv_Feature_HeadingText;
  map.trv_Feature_BodyText = f.trv_Feature_BodyText;
  map.casinoTextForUnlockInfo = f.casinoTextForUnlockInfo;
  map.allLevelsCompletedPopUp = f.allLevelsCompletedPopUp;
  map.allLevelsCompletePopUpStars.clear();
  for (GameObject* go : f.allLevelsCompletePopUpStars) map.allLevelsCompletePopUpStars.emplace_back(go);
  map.allLevelsCompletePopUpText = f.allLevelsCompletePopUpText;
  map.allLevelCompletePopUpPizzaGirlAnimator = f.girlAnimator;
  map.allLevelCompletePopUpPizzaBoyAnimator = f.boyAnimator;
  Bind(f.allLevelsCloseButton, &map, &CitySelectionState::DisableAllLevelComplete);
  map.newAllLevelsCompletedPopup = f.newAllLevelsCompletedPopup;
  map.newAllLevelsCompletePopupText = f.newAllLevelsCompletePopupText;
  Bind(f.newAllLevelsContinueButton, &map, &CitySelectionState::SelectingNextUnlockedCity);
  map.foodonboarding = f.foodonboarding;
  map.foodonboardingText = f.foodonboardingText;
  map.screenScroll = f.screenScroll;
}

// Copies pointers and sprites out of the view and keeps no reference to the view itself, so the
// caller may drop it afterwards. The street records are filled early because the features step
// further down writes into them.
void WireCitySelectionState(const CityMapView& v, CitySelectionState& map) {
  // One canvas per map, by the map's number: the streets, then the islands.
  map.CityMapScreenCanvas = {engine::Ref<GameObject>(v.cityMapScreen), engine::Ref<GameObject>(v.newMap.screen)};
  map.gridPos = v.gridPos ? v.gridPos->transform() : nullptr;
  map.pressAgainToExit = v.pressAgainToExit;

  // Both lists are emptied together and then grow by one entry per street, so an index names the
  // same street in each.
  map.cities.clear();
  map.coloredCitySprites.clear();
  for (size_t s = 0; s < v.streets.size(); ++s) {
    map.cities.push_back(WireStreet(v.streets[s], static_cast<int>(s)));
    map.coloredCitySprites.push_back(v.streets[s].coloredSprite);
  }
  // The places are captured by value, because the view they come from is a local of AddCityMap and
  // is gone long before the pictures are first needed.
  map.fbFriendUI.make = [places = v.friendPictures](FbFriendUI& ui) {
    // Made as the scene's own objects are: each wakes when it is first shown.
    engine::ConstructionScope scope;
    // Runs when make is called, not during wiring. The scope opened above lasts to the end of the
    // lambda, so it covers the whole build.
    const FriendPicturesView made = BuildFriendPictures(places);
    ui.picParent = made.picParent;
    // Assigning replaces the former entries, so the lists hold just the pictures and names of this
    // build.
    ui.profilePics.assign(made.profilePics.begin(), made.profilePics.end());
    ui.name.assign(made.names.begin(), made.names.end());
  };
  map.cityAvailableLockImage = v.cityAvailableLockImage;
  map.ramenComingSoonObject = v.ramenComingSoonObject;
  map.tacoComingSoonObject = v.tacoComingSoonObject;
  map.forSaleDiscountTag = v.forSaleDiscountTag;
  map.statScreenIngredientImage.clear();
  // Pairs the two ingredient pictures of each street. The first list sets the count, so the second
  // must be at least as long.
  for (size_t s = 0; s < v.statScreenIngredient1.size(); ++s)
    map.statScreenIngredientImage.push_back({v.statScreenIngredient1[s], v.statScreenIngredient2[s]});

  const LockedStreetPopupView& p = v.lockedPopup;
  CityUnlockInfoObjects& info = map.cityUnlockInfoObjects;
  info.cityLockedPopUp = p.cityLockedPopUp;
  info.unlockGreen = p.unlockGreen;
  info.unlockGray = p.unlockGray;
  info.continueGreen = p.continueGreen;
  info.cityName = p.cityName;
  info.cityInfo1 = p.cityInfo1;
  info.unlockInfoText = p.unlockInfoText;
  info.coinsForUnlock = p.coinsForUnlock;
  info.gemsForUnlock = p.gemsForUnlock;
  for (GameObject* go : p.bGIngredientImages) info.bGIngredientImages.emplace_back(go);
  for (GameObject* go : p.dishImages) info.dishImages.emplace_back(go);
  info.downloadingText = p.downloadingText;
  // The packaged streets need no download: their line says so as stored.
  info.downloadingTextString.assign(static_cast<size_t>(kStreetButtonCount), "downloadSize");
  // These three entries are overwritten after the fill above, which replaces the whole list; in
  // the other order they would be lost. The fill makes 24 entries, so valid indexes run from 0 to
  // 23.
  info.downloadingTextString[0] = "";
  info.downloadingTextString[1] = "";
  info.downloadingTextString[6] = "";
  info.closeBtn = p.closeBtn;
  info.secondCloseBtn = p.secondCloseBtn;
  map.cityUnlockPopUpDiscountTimerObject = p.discountTimerObject;
  map.cityUnlockPopUpDiscountTimer = p.discountTimer;
  map.cityUnlockPopUpDiscountCoinAmount = p.discountCoinAmount;
  map.cityUnlockPopUpDiscountGemAmount = p.discountGemAmount;
  map.unlockTextRef = p.unlockTextRef;
  // Both close buttons lead to one operation, and the green continue button runs the same one as
  // the stat screen's play button. A change to OnClickStatPlayButton therefore affects this popup
  // too.
  BindTaps(map, {{p.unlockGreen, &CitySelectionState::OnClickUnlockCityButton},
                 {p.closeBtn, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp},
                 {p.secondCloseBtn, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp},
                 {p.continueGreen, &CitySelectionState::OnClickStatPlayButton}});

  map.cityNotUnlockedPopUp = v.cityNotUnlockedPopUp;
  // The same close operation as the locked-street popup's, so it has to serve either popup.
  Bind(v.cityNotUnlockedCloseButton, &map, &CitySelectionState::OnClickCloseCityNotUnlockedPopUp);

  const DownloadPopupView& d = v.downloadPopup;
  map.downloadCityPopup = d.downloadCityPopup;
  map.internetDownloadCityPopup = d.internetDownloadCityPopup;
  map.noInternetDownloadCityPopup = d.noInternetDownloadCityPopup;
  map.downloadPopupHeader = d.downloadPopupHeader;
  map.newWorldUnlockObj = d.newWorldUnlockObj;
  map.locationUnlockObj = d.locationUnlockObj;
  // While the new map downloads, the close cross gives the crossing up as
  // the back key does; for a street it only hides the popup.
  OnTap(d.closeButton, map, [](CitySelectionState& m) {
    // Asked for at each tap, not once at wiring, so the test sees whether a download is running at
    // that moment. Without a handler the tap falls through to hiding the popup.
    auto data = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapAssetBundleDataHandler();
    if (data && data->isDownloadingNewMapExpansion) {
      m.OnBackFromDownloadPopup();
      // Has to follow the call above: set earlier, the flag could be changed again by the back
      // handling.
      m.back = false;  // a close button never counts toward the exit confirmation
    } else {
      m.HideDownloadPopup();
    }
  });

  WireStatScreen(v.statScreen, map);
  map.storeOkButton = v.storeOkButton;
  Bind(v.storeOkButton, &map, &CitySelectionState::OnStoreClick);

  WireEarlyUnlock(v.earlyUnlock, map);
  map.welcomeBackRewardPopUp = v.welcomeBack.popup;
  Bind(v.welcomeBack.button, &map, &CitySelectionState::OnClickClaimWelcomeBackReward);
  map.customerSupportPopup = v.customerSupport.popup;
  Bind(v.customerSupport.button, &map, &CitySelectionState::DisableCustomerSupportPopup);
  map.cruiseRoyaleInfoPopUp = v.cruiseRoyaleInfo.popup;
  Bind(v.cruiseRoyaleInfo.button, &map, &CitySelectionState::OnClickCloseCruiseRoyale);
  map.cruiseRoyaleUnlockInfo = v.cruiseRoyaleInfo.text;
  // Must come after the street loop above, since it puts the league badges into map.cities.
  WireCityMapFeatures(v.features, map);
  map.freshUserGemRewardPopup = v.freshUserReward.popup;
  Bind(v.freshUserReward.button, &map, &CitySelectionState::OnClickClaimForFreshUserRewardPopup);
  map.dataLossRewardPopUp = v.dataLossReward.popup;
  Bind(v.dataLossReward.button, &map, &CitySelectionState::OnClickClaimForDataLossRewardPopup);
  const CityMapButtonsView& b = v.buttons;
  Bind(b.settings, &map, &CitySelectionState::OnClickSettingButton);
  Bind(b.customAchievements, &map, &CitySelectionState::OnClickCustomAchievementButton);
  Bind(b.career, &map, &CitySelectionState::OnClickFBButton);
  // Signed out, the game services' button opens the login popup of the sync.
  const SyncPopupsView& sync = v.syncPopups;
  // The component is added to the login popup's parent, so the popup must have one. Unlike the
  // buttons given to Bind, the login popup, the Ok button and the Reload button are used here
  // without a null test and must exist.
  auto* syncPopups =
      sync.loginPopup->transform()->parent()->gameObject()->AddComponent<cloudsave::GameServicesSyncPopups>();
  // The popups and their text are handed to the map, while the Ok and Reload buttons go to the
  // sync component; the two share the job.
  map.loginPopup = sync.loginPopup;
  map.syncSuccess = sync.syncSuccess;
  map.syncSuccessText = sync.syncSuccessText;
  syncPopups->okButton = sync.okButton->gameObject();
  syncPopups->reloadButton = sync.reloadButton->gameObject();
  Bind(b.gameServicesLogin, syncPopups, &cloudsave::GameServicesSyncPopups::ShowLoginPopup);
  Bind(sync.signInButton, syncPopups, &cloudsave::GameServicesSyncPopups::ClickOnLogin);
  Bind(sync.loginCloseButton, syncPopups, &cloudsave::GameServicesSyncPopups::OnClickCloseSync);
  // Ok on the success popup and the cross on the login popup end in the same OnClickCloseSync, so
  // that operation has to suit both.
  Bind(sync.okButton, syncPopups, &cloudsave::GameServicesSyncPopups::OnClickCloseSync);
  Bind(sync.reloadButton, syncPopups, &cloudsave::GameServicesSyncPopups::ReloadScene);
  Bind(b.gameServicesList, &map, &CitySelectionState::OnClickAchievementButton);
  map.partyBusBanner = v.partyBusBanner;
  map.partyBusRewardCameRefTruckImg = v.partyBusTruck;
  map.cityMapTruckSprite = v.truckSprites;
}

// Builds first, then adds the component, then wires it. The view is a local and ends with this
// function; what lasts are the pointers copied into the map. The host object must not be null.
CitySelectionState* AddCityMap(GameObject* hostObject, GameObject* menuHUD, GameObject* mainMenuScreen) {
  CityMapView view = BuildCityMapView();
  auto* map = hostObject->AddComponent<CitySelectionState>();
  WireCitySelectionState(view, *map);
  // Set only after the wiring, so nothing in WireCitySelectionState may count on the HUD or the
  // main menu's screen being there.
  map->menuHUD = menuHUD;
  map->mainMenuScreen = mainMenuScreen;
  return map;
}

}  // namespace mapscene
