// The city map's life cycle, its restore step, the back key with the
// two-press exit, and its saved properties.

#include "progression/citymap/CitySelectionState.h"

#include <algorithm>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/Curtain.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/Festival.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "core/app/AppDependencies.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CityMapServices.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/genericui/GenericUi.h"

using namespace citymap_detail;
using engine::GameObject;

namespace citymap_detail {

bool TutorialPlaying() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying();
}

// The step id by itself proves nothing, as it counts only while a tutorial is playing.
bool TutorialAt(InGameBoardingIDs step) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == step;
}

void HideTutorialStep(InGameBoardingIDs step) { contracts::Get<contracts::Tutorial>().HideInGameOnBoarding(step); }

// Without a new map manager the value is dropped, so callers need no check of their own.
void SetCanTapOnArrow(bool value) {
  if (auto manager = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager())
    manager->canTapOnArrow = value;
}

// The flag is static, shared by all map units, so it can be read and written without having one at
// hand.
bool TappedOnMapArrow() { return Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::tappedOnMapArrow; }

void SetTappedOnMapArrow(bool value) { Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::tappedOnMapArrow = value; }

// With no manager the answer is 0, the same as for the first map. ShowCruiseRoyaleOnBoarding takes
// 1 as the second map, which has no venue.
int CurrentMapState() {
  auto manager = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager();
  return manager ? manager->CurrentMapState() : 0;
}

// Moves the wanted grid position x as far as needed to show the street's card in the visible part
// of the map. If the strip, the canvas scaler or the card cannot be found, x comes back unchanged.
float GridXShowingStreet(const engine::Transform* grid, float x, int street) {
  const engine::ui::RectTransform* strip = engine::ui::RectTransform::Of(grid);
  if (!strip) return x;
  // The nearest scaler above the grid gives the window's width in canvas units, the unit the card
  // positions are in.
  const engine::ui::CanvasScaler* scaler = nullptr;
  for (const engine::Transform* t = grid; t && !scaler; t = t->parent())
    scaler = t->gameObject()->GetComponent<engine::ui::CanvasScaler>();
  // Card objects are numbered from 1 and streets from 0, so street 6 is looked up as "City_7".
  const engine::Transform* card = grid->Find("City_" + std::to_string(street + 1));
  const engine::ui::RectTransform* cardRect = card ? engine::ui::RectTransform::Of(card) : nullptr;
  if (!scaler || !cardRect) return x;
  float view = scaler->ScreenInCanvasUnits().x;
  float viewCentre = 0;
  // The map's scroll may keep a view of its own beside the HUD's side
  // columns: the card is shown whole inside that view, not under a column.
  // The grid stands beside that view or within it, the scroll on the map
  // around both.
  const engine::Transform* parent = grid->parent();
  const engine::ui::ScrollRect* scroll =
      parent ? parent->gameObject()->GetComponent<engine::ui::ScrollRect>() : nullptr;
  const engine::Transform* map = parent;
  if (!scroll && parent && parent->parent()) {
    map = parent->parent();
    scroll = map->gameObject()->GetComponent<engine::ui::ScrollRect>();
  }
  // Its edges from its anchors in the window's room (the map fills the
  // canvas), as its rect may still hold the window's size before a resize.
  if (const engine::ui::RectTransform* own = scroll ? scroll->viewport.get() : nullptr;
      own && own->transform()->parent() == map) {
    // With a window 1920 wide, anchors 0 and 1 and offsets 200 and -120, the edges are 200 and
    // 1800. The view is then 1600 wide and its centre lies (200 + 1800 - 1920) / 2 = 40 to the
    // right of the window's.
    const float left = view * own->anchorMin().x + own->offsetMin().x;
    const float right = view * own->anchorMax().x + own->offsetMax().x;
    // A view whose edges meet or cross is ignored, and the whole window is used instead.
    if (right > left) {
      viewCentre = (left + right - view) / 2;
      if (own->transform() == parent) {
        // Within the view the grid's places are from the view's own centre,
        // and the desktop's places, laid out for the whole window, keep
        // their share of the scroll: the strip's start and end stay its
        // start and end (the start left the first card part-way past the
        // view's edge).
        const float windowEnd = (strip->rect().width - view) / 2;
        const float viewEnd = (strip->rect().width - (right - left)) / 2;
        // A strip 4000 wide ends at 1040 in a 1920 window and at 1200 in a 1600 view, so an x of
        // 520, half of the way, becomes 600, still half. The guard skips strips that do not need
        // to scroll and keeps the division away from zero.
        if (windowEnd > 0 && viewEnd > 0) x *= viewEnd / windowEnd;
        // The grid's positions already count from this view's centre here, so no offset may be
        // added on top.
        viewCentre = 0;
      }
      view = right - left;
    }
  }
  // The room of the card's highlight and badges around it.
  constexpr float kCardMargin = 24;
  // The margin is counted on both sides, so a card 300 wide asks for 348 units of room.
  return citymap::GridXShowing(x, strip->rect().width, view, card->localPosition().x,
                               cardRect->rect().width + 2 * kCardMargin, viewCentre);
}

}  // namespace citymap_detail

namespace {}  // namespace

// --- Statics ------------------------------------------------------------------------------------------

CitySelectionState* CitySelectionState::instance(const engine::SourceLocation& caller) {
  // Looks in the scene when Awake has not set the instance yet. The result can still be null,
  // which is noted together with the caller's place, so callers test it before use.
  if (!_instance) _instance = engine::FindObjectOfType<CitySelectionState>(true);
  return engine::NoteIfMissing<CitySelectionState>(_instance.get(), "CitySelectionState::instance", caller);
}

bool CitySelectionState::isAnnouncingFirstTimeForTheMonth() { return Global::isAnnouncingFirstTimeForTheMonth(); }

void CitySelectionState::set_isAnnouncingFirstTimeForTheMonth(bool value) {
  Global::set_isAnnouncingFirstTimeForTheMonth(value);
}

int CitySelectionState::LastPlayedCityID() { return Global::LastPlayedCityID(); }

// Writes the cloud copy and the local value together. Setting the value through Global directly
// would leave the cloud save behind.
void CitySelectionState::set_LastPlayedCityID(int value) {
  contracts::Get<contracts::CloudSave>().SaveLastPlayedCityID(value);
  Global::set_LastPlayedCityID(value);
}

std::string CitySelectionState::EarlyUnlockStartDate() { return Global::EarlyUnlockStartDate(); }

void CitySelectionState::set_EarlyUnlockStartDate(const std::string& value) { Global::set_EarlyUnlockStartDate(value); }

// Starts from the street's base amount and adds a bonus for each level according to its stars.
// With base 100 and bands 0, 5, 10, 15, a street with one level at three stars, one at two and the
// rest at none pays 100 + 15 + 10 = 125.
int CitySelectionState::DailyBonusAmountFor(int street) {
  const auto base = citymap::At(citymap::kDefaultDailyBonusAmount, street);
  const auto bands = citymap::At(citymap::kDailyBonusAmountBasedOnStarsAchieved, street);
  // A street missing from any of the three tables pays 0 instead of a partial amount.
  if (!base || !bands || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
  const int n = Global::totalLevelsPerCity[static_cast<size_t>(street)];
  int amount = *base;
  // The star list is read as equal blocks of n slots: with n = 40, street 2 covers slots 80 to
  // 119.
  for (int slot = street * n; slot < street * n + n; ++slot) {
    // A star list shorter than the street's block ends the count early, and the bonus gathered so
    // far is kept.
    if (slot < 0 || slot >= static_cast<int>(Global::starsAchievedPerLevel.size())) break;
    const int stars = Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    // The star count is itself the index into the bands, so their entry 0 is not used. Values
    // outside 1 to 3 add nothing.
    if (stars >= 1 && stars <= 3) amount += (*bands)[static_cast<size_t>(stars)];
  }
  return amount;
}

// Puts the state shared between map instances back to its starting values. A new static needs a
// line here too, or its value carries over from one test to the next.
void CitySelectionState::ResetForTests() {
  _instance = nullptr;
  cityState = CityStateID::CITY0;
  isEnteringFirsTime = false;
  isPlayButtonClicked = false;
  isGplayEventFired = false;
  LeaderboardSetupDoneOnce = false;
  loadedQuestData = false;
  isFifteenDayRewardChecked = false;
  isAppLaunchCalled = false;
  isChallengeTimerEnd = false;
  challengeOfflinePopupActive = false;
  levelCompleted = 0;
  spaceStreetData = SpaceStreetData{};
  regenPopUpData = SaveRegenPopUpDatas{};
  earlyUnlockData = EarlyUnlockData{};
  IAP_Payer.clear();
  IAP_NonPayer.clear();
}

// Delayed calls name their method by string, as BackKey does with "ResetExitValue" and "ExitGame".
// Renaming such a method means changing its string here and at every place that invokes it.
void RegisterCitySelectionStateMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<CitySelectionState>("ResetExitValue", &CitySelectionState::ResetExitValue);
  MethodRegistry::Register<CitySelectionState>("ExitGame", &CitySelectionState::ExitGame);
  MethodRegistry::Register<CitySelectionState>("CheckCities", &CitySelectionState::CheckCities);
  MethodRegistry::Register<CitySelectionState>("OnClickStatPlayButton", &CitySelectionState::OnClickStatPlayButton);
  MethodRegistry::Register<CitySelectionState>("ShowQuestUIOnRefresh", &CitySelectionState::ShowQuestUIOnRefresh);
  MethodRegistry::Register<CitySelectionState>("OnClickHideStatButton", &CitySelectionState::OnClickHideStatButton);
  MethodRegistry::Register<CitySelectionState>("OnClickUnlockCityButton", &CitySelectionState::OnClickUnlockCityButton);
  MethodRegistry::Register<CitySelectionState>("OnClickCloseCityNotUnlockedPopUp",
                                               &CitySelectionState::OnClickCloseCityNotUnlockedPopUp);
  MethodRegistry::Register<CitySelectionState>("OnClickDailyBonusClaimButton",
                                               &CitySelectionState::OnClickDailyBonusClaimButton);
  MethodRegistry::Register<CitySelectionState>("OnStoreClick", &CitySelectionState::OnStoreClick);
  MethodRegistry::Register<CitySelectionState>("HideDownloadPopup", &CitySelectionState::HideDownloadPopup);
  MethodRegistry::Register<CitySelectionState>("ShowCityMapAchievementButton",
                                               &CitySelectionState::ShowCityMapAchievementButton);
  RegisterCityMapFeatureMethods();
  MethodRegistry::Register<CitySelectionState>("RefreshEventIconsOnEnter",
                                               &CitySelectionState::RefreshEventIconsOnEnter);
  MethodRegistry::Register<CitySelectionState>("DisableFreshUserRewardPopup",
                                               &CitySelectionState::DisableFreshUserRewardPopup);
  MethodRegistry::Register<CitySelectionState>("DisableDataLossRewardPopup",
                                               &CitySelectionState::DisableDataLossRewardPopup);
  MethodRegistry::Register<CitySelectionState>("OnClickCloseButton", &CitySelectionState::OnClickCloseButton);
  MethodRegistry::Register<CitySelectionState>("OnClickCustomAchievementButton",
                                               &CitySelectionState::OnClickCustomAchievementButton);
  MethodRegistry::Register<CitySelectionState>("OnClickSettingButton", &CitySelectionState::OnClickSettingButton);
  MethodRegistry::Register<CitySelectionState>("OnClickGooglePlayLogin", &CitySelectionState::OnClickGooglePlayLogin);
  MethodRegistry::Register<CitySelectionState>("OnClickAchievementButton",
                                               &CitySelectionState::OnClickAchievementButton);
  MethodRegistry::Register<CitySelectionState>("OnClickFBButton", &CitySelectionState::OnClickFBButton);
}

// --- Construction and life cycle -------------------------------------------------------------------------

CitySelectionState::CitySelectionState() {
  cityKeys.assign(citymap::kCityKeys.begin(), citymap::kCityKeys.end());
  unlockPopUpText.assign(citymap::kUnlockPopUpText.begin(), citymap::kUnlockPopUpText.end());
  cityArr.assign(citymap::kCityArr.begin(), citymap::kCityArr.end());
  // The order matters here: UnlockStreet falls back to the first entry when the bought street is
  // not in the list.
  citiesEligibleForChallengeArray.assign(citymap::kCitiesEligibleForChallengeArray.begin(),
                                         citymap::kCitiesEligibleForChallengeArray.end());
}

// The state is stored before ChangeCity runs, so code reached from there already sees the new one.
void CitySelectionState::set_cityStateID(CityStateID value) {
  cityState = value;
  ChangeCity(value);
}

void CitySelectionState::Awake() {
  RegisterCitySelectionStateMethods();
  // The duplicate leaves before it loads saved data or installs anything, and it must not
  // overwrite the instance.
  if (_instance && _instance.get() != this) {
    // A second map in the scene: the first keeps the screen.
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Off until OnEnter switches it on, and off again in OnExit, so the per-frame update and the
  // subscriptions of OnEnable run just while the map is the current screen.
  set_enabled(false);
  stateID = StateID::CitySelectionState;
  levelUnlockCount.assign(citymap::kStreetCount, 0);

  Global::LoadStarsAchievedPerLevel();
  Global::LoadCityDetails();
  Global::LoadChallengeCityDetails();
  Global::LoadDailyBonus();
  Global::LoadChallangeTimer();
  Global::LoadLevelBonusIndex();
  Global::LoadChallangedtimerEnd();

  // The new map is loaded at once if its assets were downloaded before; otherwise Awake does not
  // start the loading.
  auto manager = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager();
  if (manager && manager->IsAssetDownloadingDoneOnce()) StartCoroutine(CheckNewMapAssetLoaded());

  // Whatever gets recorded in own_.installed is taken down again by RemoveAll in OnDestroy.
  InstallLiveSide(this, own_.installed);
}

// Works in two stages: wait until the new map's assets are loaded, then tell the manager to put
// them in place and wait until it reports that done.
engine::Routine CitySelectionState::CheckNewMapAssetLoaded() {
  using Corvane::Tarvello::NewMapExpansion::NewMapDependency;
  auto handler = NewMapDependency::NewMapAssetBundleDataHandler();
  if (!handler) co_return;
  if (!handler->IsNewMapAssetsLoaded()) {
    // Loading goes through the asset object if the handler already has one, and through the
    // handler itself if not.
    if (handler->newMapAsset)
      handler->newMapAsset->LoadNewMapBundle();
    else
      handler->LoadNewMapAssets(true);
  }
  std::weak_ptr<Corvane::Tarvello::NewMapExpansion::AssetBundles::NewMapAssetBundleDataHandler> weakHandler = handler;
  // A strong reference held across the wait would keep the handler alive for as long as this
  // routine is suspended.
  handler.reset();
  const engine::WaitUntil loaded([weakHandler] {
    auto h = weakHandler.lock();
    // A handler that has gone away counts as finished, since otherwise the wait would have no end.
    return !h || h->IsNewMapAssetsLoaded();
  });
  co_yield loaded;
  auto manager = NewMapDependency::NewMapManager();
  if (!manager) co_return;
  manager->TriggerAssetLoading();
  std::weak_ptr<Corvane::Tarvello::NewMapExpansion::Manager::NewMapManager> weakManager = manager;
  manager.reset();
  const engine::WaitUntil assigned([weakManager] {
    auto m = weakManager.lock();
    // The same rule as for the handler: a destroyed manager ends the wait.
    return !m || m->isAllAssignmentDone;
  });
  co_yield assigned;
}

engine::Routine CitySelectionState::ShowLevelUpAsCurtainHandsOver() {
  co_yield curtain::UntilHandedOver();
  // The menu is looked up after the wait and not before, because it may have changed or gone while
  // the curtain was still closing the hand-over.
  if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
}

void CitySelectionState::Start() {
  // A visible daily reward holds back both the level-up screen and the Facebook check. Without it
  // one of the two runs, and a pending level-up wins if the main menu exists.
  const bool dailyRewardShown = ShownInHierarchy(contracts::Get<contracts::DailyReward>().dailyRewardPopUp());
  if (!dailyRewardShown) {
    MainMenuState* menu = MainMenuState::instance();
    if (Global::isPlayerLevelUp() && menu) {
      StartCoroutine(ShowLevelUpAsCurtainHandsOver());
    } else {
      contracts::Get<contracts::Social>().CheckFacebookLikedPopup();
    }
  }
  contracts::Get<contracts::CityMapLive>().LocalizeChallangeText(Global::cityIDForEnableChallenge());
  // The game-services sign-in, remembered for the next launch and kept fresh while the map lives.
  if (!gPlayCoroutine_.IsRunning()) gPlayCoroutine_ = StartCoroutine(CheckGPlayLogin());
  contracts::Get<contracts::CityMapLive>().SyncProfileNameToLeaderboard();
}

// The popup checks listen while the map is the current screen.
void CitySelectionState::OnEnable() {
  // OnPopupStateChanged hangs on three events, the popup queue's and two of the festival's. The
  // festival hands out pointers that may be null, hence the checks before subscribing.
  PopUpManager::onPopupStateChanged += engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  if (engine::Event<>* ended = festival.eventEnded())
    *ended += engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  if (engine::Event<>* closed = festival.mainMenuClosed())
    *closed += engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  if (engine::Event<>* postcards = contracts::Get<contracts::LevelReplay>().postCardCollected())
    *postcards += engine::Delegate<>::Bind(this, &CitySelectionState::ChekForLevelReplayabilityPopups);
}

// Mirrors OnEnable line by line. Each Bind builds a new delegate, so removal works by the same
// object and method, and a handler added there but not removed here would be called twice after
// the next entry.
void CitySelectionState::OnDisable() {
  PopUpManager::onPopupStateChanged -= engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  if (engine::Event<>* ended = festival.eventEnded())
    *ended -= engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  if (engine::Event<>* closed = festival.mainMenuClosed())
    *closed -= engine::Delegate<>::Bind(this, &CitySelectionState::OnPopupStateChanged);
  if (engine::Event<>* postcards = contracts::Get<contracts::LevelReplay>().postCardCollected())
    *postcards -= engine::Delegate<>::Bind(this, &CitySelectionState::ChekForLevelReplayabilityPopups);
}

void CitySelectionState::OnApplicationFocus(bool focused) {
  if (!focused) return;
  contracts::Store& shop = contracts::Get<contracts::Store>();
  // The flag marks a purchase query already started. It is raised before the call below, so
  // gaining focus again does not start another one while it stays set.
  if (shop.IsGetPurchaseDataApiInitiated()) return;
  shop.set_IsGetPurchaseDataApiInitiated(true);
  shop.InvokeGetPurchaseAPI();
}

void CitySelectionState::OnDestroy() {
  // A duplicate map destroyed in Awake also comes through here and must not clear the instance
  // that belongs to the first one.
  if (_instance.get() == this) _instance = nullptr;
  // This subscription is made in OnEnter and outlives OnDisable, so it ends with the object.
  if (engine::Event<>* refresh = contracts::Get<contracts::Quests>().showQuestUIOnRefresh())
    *refresh -= engine::Delegate<>::Bind(this, &CitySelectionState::ShowQuestUIOnRefresh);
  own_.installed.RemoveAll();
}

void CitySelectionState::OnApplicationQuit() { _instance = nullptr; }

// --- Entering and leaving ---------------------------------------------------------------------------------

void CitySelectionState::RepairSavedStreetIds() {
  // An old or tampered save must not point the map outside its streets.
  const int lastPlayed = LastPlayedCityID();
  // Values from -1 to 23 are kept, with -1 meaning no street played yet. A saved 30 becomes 0 and
  // a saved -5 becomes -1; going through the setter repairs the cloud copy as well.
  if (lastPlayed > 23) {
    engine::Log::Warning("[CitySelectionState] LastPlayedCityID " + std::to_string(lastPlayed) +
                         " is past the last street; reset to 0");
    set_LastPlayedCityID(0);
  } else if (lastPlayed < -1) {
    engine::Log::Warning("[CitySelectionState] LastPlayedCityID " + std::to_string(lastPlayed) +
                         " is not a street; reset to none");
    set_LastPlayedCityID(-1);
  }
}

// Order matters in several places below: saved ids are repaired before they are read, the
// component is enabled partway through, and the ship's tour is offered before the check for a
// completed street.
void CitySelectionState::OnEnter() {
  // Every step runs on each entry, guarded only by its own condition; the
  // steps that wait run as routines and named delayed calls started here.
  if (!Global::IsGameLoadedFromSplash) Global::IsGameLoadedFromSplash = true;
  // Comes before ShowContinueButton, which uses the last played street to pick the picture on the
  // button.
  RepairSavedStreetIds();
  Vessik::Core::SignalSystem::SignalManager::Me().Fire(OnPauseNetworkCheckSignal{false});
  LoadRewardedAds();
  engine::Log::Info("Auto popup On Enter Start");
  if (!earlyUnlock.earlyUnlockTotalCoinsReq.empty())
    SetPlainText(earlyUnlock.earlyUnlockTotalCoinsReq[0].get(),
                 std::to_string(citymap::At(Global::unlockCityCoinsRequired, citymap::kEarlyUnlockStreet).value_or(0)));
  if (!earlyUnlock.earlyUnlockTotalGemsReq.empty())
    SetPlainText(earlyUnlock.earlyUnlockTotalGemsReq[0].get(),
                 std::to_string(citymap::At(Global::unlockCityGemsRequired, citymap::kEarlyUnlockStreet).value_or(0)));
  contracts::Social& social = contracts::Get<contracts::Social>();
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  social.CreateFriendReferLink();
  offers.OnStartCustom(true, false);
  social.CheckForFriendRefActivation();
  social.GetGiftData();
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  // Stopping the earlier routine first keeps one wait alive, even if the player leaves the map and
  // returns before the delay is over.
  StopCoroutine("ShowLeagueEntryLater");
  StartCoroutine("ShowLeagueEntryLater", ShowLeagueEntryLater());
  leagues.EnableIcon();
  CheckCrossPromotions();
  ShowVenue();
  ResetChefEventScreens();
  // Entering only shows or hides the carnival's shortcut; its action, which
  // opens the cook-off or the stat screen, belongs to the button and the
  // popup queue, never to entering.
  contracts::Get<contracts::Carnival>().ShowShortcutOnMapEnter();
  contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();

  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.SetQuestDataOnGameStart();
  if (engine::Event<>* refresh = quests.showQuestUIOnRefresh()) {
    // One subscription however often the map is entered.
    const auto handler = engine::Delegate<>::Bind(this, &CitySelectionState::ShowQuestUIOnRefresh);
    *refresh -= handler;
    *refresh += handler;
  }
  if (quests.isShowDailyQuestUIOnRefresh() && MenuSystem::CheckInternetConnection())
    Invoke("ShowQuestUIOnRefresh", kQuestRefreshDelaySeconds);
  ShowContinueButton();

  MenuSystem::isBackDisabled = false;
  isEnteringFirsTime = false;
  // The street chosen last; a saved id outside the streets and the festival means the first street.
  const int temp = Global::TempCityID();
  // Has to be set before CheckAllLevelsComplete further down, which counts the levels of this
  // street.
  Global::cityID = (temp >= 0 && temp <= contracts::kFestivalStreet) ? temp : 0;
  SetTypeOfPayer();
  CheckServerData();
  CheckForAnnouncementBundle();
  Global::skipSaveWhenReset = false;
  offers.OnEnableCustom();
  SetShown(cityMapAchievementButton.get(), false);
  // OnExit hides the map only while this is true, so each entry starts again from the normal
  // behaviour.
  CanHideCityselection = true;
  if (contracts::Get<contracts::Session>().isChallengeExpired())
    PopUpManager::set_IsCarnivalChallangeEndedForUser(true);
  // Restarted on every entry for the same reason as the league popup's wait: two copies must not
  // run side by side.
  StopCoroutine("StartSuperCheffAndPelbinChallenge");
  StartCoroutine("StartSuperCheffAndPelbinChallenge", StartSuperCheffAndPelbinChallenge());
  live.StartSurfacingCarnivalParticipationPopup();
  // From here on OnEnable's subscriptions are in place and Update may run, so popup changes caused
  // by the steps below reach the map.
  set_enabled(true);
  if (engine::Transform* grid = gridPos.get()) {
    engine::Vector3 p = grid->localPosition();
    // GridXFor gives the street's usual place, and the second step adjusts it so that the card is
    // visible in the actual window.
    p.x = GridXShowingStreet(grid, citymap::GridXFor(Global::LatestPlayedCityID()), Global::LatestPlayedCityID());
    grid->set_localPosition(p);
  }
  GrantFacebookLoginReward();
  // The login is reported once, on the first entry that finds the player signed in; an entry
  // without sign-in leaves the flag down so that a later one can report it.
  if (!isGplayEventFired && contracts::Get<contracts::CloudSave>().IsAuthenticated()) {
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::gplay_login);
    isGplayEventFired = true;
  }
  social.SavePlayerLostData();
  LoadGame();
  contracts::Get<contracts::StreakEvent>().StartProcess();
  contracts::Get<contracts::RaceEvent>().StartProcess();
  CheckDailyReward();
  // Runs before CheckAllLevelsComplete, which may raise allLevelComplete. With that flag up the
  // first-time tour would not start.
  live.ShowCruiseRoyaleOnBoarding();
  CheckAllLevelsComplete();
  if (!offers.isOfferTimerEnded()) Invoke("ShowAllLevelsCompletePopUp", kAllLevelsPopupDelaySeconds);
  CheckWelcomeBackReward();
  contracts::Get<contracts::Carnival>().CheckChallengeCompleted();
  OnPopupStateChanged();
  ChekForLevelReplayabilityPopups();
  PlayerExperience::CalculatePlayerExperience();
  PlayerExperience::SetHUDValue();
  ShowOfferBadge();
  // Offers give way to a completed street, the daily reward, a pending level-up and a running
  // tutorial, so that they do not compete for the screen.
  if (!Global::allLevelComplete && !Global::isShowingDailyReward && !Global::isPlayerLevelUp() && !TutorialPlaying() &&
      !offers.isOfferTimerEnded())
    offers.CheckOfferPackTriggerCondition();
  LocalLizeForSaletext();
  live.LocalizeChallangeText(-1);
  ReLocalizeCityNames();
  if (Global::cityIDForEnableChallenge() != -1) live.StartDisableCityNameOnCityChallenge();
  ShowLocationDiscount(citymap::kDiscountStreet);
  // Once the button has been scheduled, loadedQuestData keeps later entries from scheduling it
  // again.
  if (Global::shouldActivateQuestForPlayer() && quests.isEligibleForQuest() && !loadedQuestData) {
    Invoke("ShowCityMapAchievementButton", kQuestButtonDelaySeconds);
    loadedQuestData = true;
  }
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  seasonal.RunStartCheck();
  seasonal.SeasonalAssetsDownload();
  if (!TutorialPlaying() && seasonal.isEventEnded() && !Global::isShowingDailyReward) seasonal.ShowOfferEndedFunction();
  offers.OnEnableCustom();
  contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
  if (PNPermissionManager* permission = PNPermissionManager::Instance()) permission->CheckPnPermissionPopup(false);
  live.StartLeagueListeners();
  // The player info request and the board's setup are done on the first entry alone; later entries
  // just refresh the button and the level below.
  if (!LeaderboardSetupDoneOnce) {
    leagues.RequestPlayerInfo();
    live.LeaderboardSetup();
    LeaderboardSetupDoneOnce = true;
  }
  live.ResetLbPlayButton();
  live.SetLeaderboardLevel();
  ReturnFromLeagueLevelPick();
  live.AddLeagueDemotionCheck();
  contracts::Get<contracts::CloudSave>().FetchInboxData();
  CheckForCVLoginReward();
  CheckForEventAssetBundle();
  CheckAndSendFirebaseEvents();
  if (offers.HasStarterPackOfferHandler()) offers.ProcessStarterPackData();
  if (offers.HasStarterPackPopupHandler()) {
    engine::Log::Info(
        "[StarterPack Priority 1] CitySelectionState.OnEnter: Requesting Starter Pack popup at priority 1 (game "
        "launch/relaunch). Will show when bundle is loaded.");
    offers.MarkPendingShowOfferOnCitySelectionEnter();
  }
  offers.ProcessLTDData();
  HandleDailyChallengeAPICall();
  CheckStreakOnEnter();
  CheckForZuzePopup();
  CheckForDiscordPopup();
  CheckForPlayerProfilePopup();
  CheckForRollingOfferEventRunning();
  contracts::VoredEvent& delivery = contracts::Get<contracts::VoredEvent>();
  delivery.StartProcess();
  delivery.CheckForEventPopup();
  contracts::Store& shop = contracts::Get<contracts::Store>();
  shop.InvokeGetPurchaseAPI();
  shop.InvokeGetTokenAPIOnce();
  shop.CheckForXsollaBundle();
  offers.PreloadNoAdsPopups();
  // The counterpart of OnExitSequence in OnExit.
  live.OnEnterSequence();
  engine::Log::Info("Auto popup On Enter End");
  Invoke("RefreshEventIconsOnEnter", kEventIconsDelaySeconds);
  HandleRateUsPopUpByLevelFrequency();
}

engine::Routine CitySelectionState::ShowLeagueEntryLater() {
  // Real time is used so that a changed or stopped game time scale does not hold the popup back.
  co_yield engine::WaitForSecondsRealtime(kLeagueEntryDelaySeconds);
  contracts::Get<contracts::Leagues>().ShowAutoEntryPopup();
}

void CitySelectionState::ShowQuestUIOnRefresh() {
  // One request at a time: a new one replaces the one still waiting.
  if (showQusetCoroutine) StopCoroutine(showQusetCoroutine);
  // The handle is emptied before the onboarding test, so the early return does not leave one
  // behind that points to a stopped routine.
  showQusetCoroutine = engine::Coroutine();
  if (!Global::isDailyQuestGeneralOnBoardingDone()) return;
  showQusetCoroutine = StartCoroutine(ShowQuestUIAfterClosingPopUp());
}

// Takes back the refresh request, then marks the daily quest for the popup queue unless its screen
// is already open.
engine::Routine CitySelectionState::ShowQuestUIAfterClosingPopUp() {
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.set_isShowDailyQuestUIOnRefresh(false);
  if (!quests.isUIActive()) PopUpManager::set_IsDailyQuestEnabledForUser(true);
  co_yield nullptr;
  // The routine drops its own handle at the end, so the next request does not try to stop one that
  // has finished.
  showQusetCoroutine = engine::Coroutine();
}

// The A/B variant IAP_type's case_none, by its number as the analytics contract takes it.
constexpr int kIapTypeCaseNone = 2;

void CitySelectionState::SetTypeOfPayer() {
  // Fills a purchase count of 0 from the temporary one: a temporary 3 with a saved 0 becomes 3,
  // and the player is treated as a payer just below. A saved count above 0 is not overwritten.
  if (Global::tempPurchasesDone != 0 && Global::noOfPurchasesDone() == 0)
    Global::set_noOfPurchasesDone(Global::tempPurchasesDone);
  if (Global::noOfPurchasesDone() >= 1) {
    contracts::Get<contracts::Store>().set_typeOfPayer(contracts::TypeOfPayer::Payer);
    return;
  }
  contracts::Get<contracts::Store>().set_typeOfPayer(contracts::TypeOfPayer::NonPayer);
  // A player who has bought nothing sees the store's packs as case_none arranges them.
  contracts::Get<contracts::Analytics>().set_iAP_Type(kIapTypeCaseNone);
}

void CitySelectionState::ShowContinueButton() {
  if (navigationButton == nullptr) return;
  int street = LastPlayedCityID();
  // The assignment inside the call corrects the local value and the saved one together.
  if (street > citymap::kStreetCount - 1) set_LastPlayedCityID(street = 0);
  // A negative id means that no street was played, so there is nothing to continue and the button
  // stays hidden.
  if (street < 0) {
    SetShown(navigationButton.get(), false);
    return;
  }
  // latestCityUnlocked counts from 1 here: a value of 5 leads back to street 4, and a value of 0
  // stays at street 0 instead of becoming -1.
  if (!IsUnlocked(street)) {
    // A street locked again (a restore, a wipe) falls back to the latest unlocked one.
    street = std::max(0, Global::latestCityUnlocked - 1);
    set_LastPlayedCityID(street);
  }
  // The button carries one picture per street in street order, and the loop leaves just the
  // matching one visible.
  SetShown(navigationButton.get(), true);
  for (size_t i = 0; i < navigationButtonItemObjects.size(); ++i)
    SetShown(navigationButtonItemObjects[i].get(), static_cast<int>(i) == street);
}

// Raises allLevelComplete when the street's levels are all done. It does not lower the flag; the
// code that acts on it, such as OpenStreetAfterUnlock, clears it.
void CitySelectionState::CheckAllLevelsComplete() {
  const int street = Global::cityID;
  const int n = citymap::At(Global::totalLevelsPerCity, street).value_or(0);
  std::optional<std::vector<int>> starLevels;
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  // Without the replay event starLevels stays empty, which is different from ten levels with 0
  // stars, so the counting can tell a missing event from missing progress.
  if (replay.IsEventEnabled() && replay.IsCityHasStarLevelData(street)) {
    starLevels.emplace();
    // These ten levels are not taken from the main star list; their stars come from the replay
    // event and are passed on in level order.
    for (int level = 41; level <= 50; ++level) starLevels->push_back(replay.GetStarsEarned(street, level));
  }
  const citymap::StreetLevelCount count =
      citymap::CountStreetLevels(Global::starsAchievedPerLevel, street, n, starLevels);
  if (citymap::StreetLevelsComplete(street, n, count)) Global::allLevelComplete = true;
}

void CitySelectionState::LoadGame() {
  SetShownWithParent(menuHUD.get(), true);
  Global::LoadLFiredUnlock();
  Global::LoadLFiredEnable();
  Global::LoadLFiredCompleted();
  Global::LoadChallTotCoins();
  Global::LoadChallTotGems();
  SetCurrentCityMapScreen(true, false);
  if (contracts::Social& friends = contracts::Get<contracts::Social>();
      friends.HasFriends() && MenuSystem::CheckInternetConnection())
    friends.SetCityFriendsUI();

  Global::LoadDate();
  Global::LoadTime();
  Global::LoadMonth();
  Global::LoadYear();
  // The challenge timer and the date parts are loaded before the trigger check that follows, so
  // the check does not run on values left from before.
  Global::LoadChallangeTimer();
  contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();
  live.CheckChallengeTrigger();
  live.GetCityIDForEnableChallenge();
  live.settingChallengeUI();
  // The general pass over all streets comes first and the two street tests after it, in the same
  // order as RefreshAfterUnlock.
  CheckCities();
  CheckRamenStreetAbTest();
  CheckTacoStreetAbTest();
  // With automatic openings left for this session the popup check runs. Otherwise the icon and its
  // timer appear, provided the conditions and the promotion time both allow it.
  if (Global::earlyUnlockAutoOpenPerSession > 0) {
    CheckEarlyUnlockCondition(true);
  } else if (ConditionCheck() && EarlyUnlockPromotionTime()) {
    StartEarlyUnlockTimer();
    SetShown(earlyUnlock.earlyUnlock_Icon.get(), true);
  }
  engine::Log::Info("Global.ChallengeTriggerTime = " + std::to_string(Global::ChallengeTriggerTime()));
}

void CitySelectionState::OnExit() {
  // Also triggers OnDisable, which drops the popup subscriptions before the screens below are
  // closed.
  set_enabled(false);
  SetShown(mainMenuScreen.get(), false);
  if (CanHideCityselection) {
    if (CitySelectionState* map = instance()) map->SetCurrentCityMapScreen(false, false);
  }
  if (ShownSelf(allLevelsCompletedPopUp.get())) {
    SetShownWithParent(allLevelsCompletedPopUp.get(), false);
    SetCurrentCityMapScreen(true, false);
  }
  if (ShownSelf(newAllLevelsCompletedPopup.get())) {
    SetShown(newAllLevelsCompletedPopup.get(), false);
    SetCurrentCityMapScreen(true, false);
  }
  contracts::Get<contracts::CityMapLive>().OnExitSequence();
  contracts::Get<contracts::CityMapLive>().StopLeagueListeners();
  // Ends the timer LoadGame may have started; the next entry decides anew whether it is needed.
  StopEarlyUnlockTimer();
}

void CitySelectionState::ExitGame() {
  // Without an application handler the call does nothing and the game stays open.
  if (auto app = Corvane::Tarvello::Utilities::AppDependencies::ApplicationHandler()) app->QuitApplication();
}

// Runs when the time for a second back press has passed. Setting exitValue to 0 makes the next
// press count as the first again.
void CitySelectionState::ResetExitValue() {
  contracts::Get<contracts::Notifications>().CancelAllNotification();
  exitValue = 0;
  SetShown(pressAgainToExit.get(), false);
}

// Looks at direct children and at their own active flag, so a child counts as active even if a
// parent further up is hidden. A null parent gives false.
bool CitySelectionState::checkActiveChildInParent(engine::Transform* t) {
  if (!t) return false;
  for (int i = 0; i < t->childCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    if (child && child->gameObject()->activeSelf()) return true;
  }
  return false;
}

// --- The per-frame update ----------------------------------------------------------------------------------

namespace {

// The feature managers the back key is offered to after the map's own
// popups, in the map's order; each answers whether it consumed the key.
using BackOffer = bool (*)();
// The position in the list is the priority: the first feature to answer true takes the key, and
// the ones after it are not asked.
constexpr BackOffer kBackOffersFirst[] = {
    [] { return contracts::Get<contracts::ZuzePopup>().OnBack(); },
    [] { return contracts::Get<contracts::Notifications>().OnBack(); },
    [] { return contracts::Get<contracts::StreakEvent>().OnBack(); },
    [] { return contracts::Get<contracts::RaceEvent>().OnBack(); },
    [] { return contracts::Get<contracts::VoredEvent>().OnBack(); },
};
// Asked after the first group, and only if nobody has taken the key by then.
constexpr BackOffer kBackOffersThen[] = {
    [] { return contracts::Get<contracts::MergeEvent>().OnBack(); },
    [] { return contracts::Get<contracts::Festival>().OnBack(); },
    [] { return contracts::Get<contracts::LevelReplay>().OnBack(); },
    [] { return contracts::Get<contracts::TowerEvent>().OnBack(); },
};

}  // namespace

void CitySelectionState::BackKey() {
  // A back set through the menu system's back call belongs to that call, not
  // to this press.
  back = false;
  // Cleared for each press, so that a popup left alone by an earlier press cannot swallow this
  // one.
  coveredPopupLeftTheKey = false;
  // The map's own popups come first. OnBack returns nothing and reports through the back field
  // instead, which is why that field was cleared above.
  OnBack();
  if (!back) {
    for (BackOffer offer : kBackOffersFirst) {
      // An offered feature may raise back without answering true, so the field is tested before
      // the next one is asked.
      if (back) break;
      if (offer()) return;
    }
  }
  // The key has been used up. The exit count is left as it is, so closing a popup is not a step
  // toward quitting.
  if (back) {
    back = false;
    return;
  }
  for (BackOffer offer : kBackOffersThen) {
    if (offer()) return;
    if (back) {
      back = false;
      return;
    }
  }
  // A popup stands over another one: the key is never a step toward quitting.
  if (coveredPopupLeftTheKey) {
    coveredPopupLeftTheKey = false;
    return;
  }
  // Nobody took the key: the two-press exit.
  if (exitValue < 1) {
    // The first press saves the session at once and shows the hint. A second press before
    // ResetExitValue fires quits, while one after it starts over from here.
    exitValue = 1;
    contracts::Get<contracts::Session>().SaveSessionData();
    Invoke("ResetExitValue", kExitConfirmSeconds);
    SetShown(pressAgainToExit.get(), true);
  } else {
    // The pending reset is cancelled because the quit is already decided; the hint is therefore
    // hidden here directly.
    CancelInvoke("ResetExitValue");
    SetShown(pressAgainToExit.get(), false);
    Invoke("ExitGame", kExitDelaySeconds);
  }
  back = false;
}

namespace {

// Whether the popup queue shows a popup, or an event screen it waits for.
bool QueuedPopupShows() {
  // The queue may not exist yet. An event screen it would wait for still counts then.
  const PopUpManager* queue = PopUpManager::Instance();
  return (queue && queue->isAnyPopupActive) || QueueHold::AnyShown();
}

}  // namespace

void CitySelectionState::Update() {
  // The music starts with the first update, which is the first frame the map is really the current
  // screen, and isAudioOn keeps it from being started again.
  if (!isAudioOn) {
    isAudioOn = true;
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
  // The generic UI gets the key before the map does. When it takes the key, or when back is
  // disabled, the rest of the update is skipped for this frame as well.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    // A back press while screen changes are blocked does nothing at all this frame.
    if (MenuSystem::isBackDisabled) return;
    if (auto generic = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi(); generic && generic->OnBack())
      return;
    BackKey();
  }

  // Despite the method's name, a true result is used here as the map being clear of popups.
  const bool mapClear = IsAnyPopUpActive();
  if (!Global::IsSpaceStreetTripOnBoardingDone() && !OnboardingSpaceCallOnce &&
      PlayerExperience::PL() >=
          citymap::At(Global::unlockCityExperienceLevel, citymap::kSpaceStreet).value_or(INT32_MAX) &&
      ischeckforSpaceStreetOnBoarding && !IsUnlocked(citymap::kSpaceStreet) && !TutorialPlaying() && mapClear &&
      !ShownSelf(stats.statScreen.get()) && !QueuedPopupShows() && !Global::isPlayerLevelUp()) {
    // Not over an open stat screen or a popup of the queue: the tour ends on
    // a tap on the space street with the back key off, which the stat screen
    // would cover for good, and a popup (Zuze's introduction) took the tap
    // on the padlock the hand pointed at. Nor before the level-up that opened
    // the street is collected: its screen comes over the map a moment after
    // the map clears, and the tour's message lay over its Collect.
    SpaceStreetOnBoarding(true);
    // Set right after the start, so the tour is not started again on the next frame while its own
    // conditions still hold.
    OnboardingSpaceCallOnce = true;
  }

  // The settling latch the event checks of the enter sequence wait for.
  if (isAnyPopup || TutorialPlaying()) return;
  // isAnyPopup also reads against its name: it becomes true when the map is clear and no tutorial
  // step is current. Once true, the return above leaves it alone until something else lowers it.
  if (mapClear) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    isAnyPopup = tutorial.currentBoardingID() == kDefaultID;
  } else {
    isAnyPopup = false;
  }
  // The daily-quest panel's share of the latch comes with the daily quests.
}

// --- The back key (its full order is in CityMapLiveSide.cpp)
// ------------------------------------------------------------------

void CitySelectionState::OnBack() {
  // This can also be reached through the menu system and not just from BackKey, so it checks the
  // block itself.
  if (MenuSystem::isBackDisabled) return;
  // The live features are asked before the map's own popups. Either one taking the key is passed
  // to BackKey through back, which stops it from offering the key any further.
  if (contracts::Get<contracts::CityMapLive>().OnBack()) {
    back = true;
    return;
  }
  if (CloseOwnPopupOnBack()) back = true;
}
