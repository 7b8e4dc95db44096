// The level map's screen: creation and registration, entering and leaving
// with the prompts of the features that hang on it, the per-frame update,
// the HUD pieces, the screen buttons and the back key's own rows.

#include "progression/levelmap/LevelSelection.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/Curtain.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/settings/SettingScript.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelResult.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/VoredEvent.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/level/ingame/InGameState.h"
#include "platform/android/AndroidNative.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using namespace levelmap_detail;
using levelmap::kEarlyUnlockStreet;
using levelmap::kLastStreet;

namespace {

using Hub = Vessik::Core::SignalSystem::SignalManager;

// Bounds are checked before the table is read, so a negative street or one past the end of
// citiesUnlocked counts as locked. EarlyUnlockConcerns relies on this when the table is still
// short or empty.
bool StreetUnlocked(int street) {
  return street >= 0 && street < static_cast<int>(Global::citiesUnlocked.size()) && Global::citiesUnlocked[street];
}

// The early-unlock offer concerns the Brazil street until it is unlocked.
bool EarlyUnlockConcerns(int street) { return street != kEarlyUnlockStreet && !StreetUnlocked(kEarlyUnlockStreet); }

// Gives null when there is no city map or the map has no icon, so the callers pass the result to
// SetShown without checking for the map themselves.
engine::GameObject* EarlyUnlockIcon() {
  CitySelectionState* map = CitySelectionState::instance();
  return map ? map->earlyUnlock.earlyUnlock_Icon.get() : nullptr;
}

}  // namespace

// --- Registration ----------------------------------------------------------------------------------

LevelSelection::LevelSelection() { stateID = StateID::LevelSelectionState; }

// The screen is looked up whenever the cached pointer is empty and then kept. The caller's
// location goes to NoteIfMissing, so a missing screen can be traced to the call that wanted it.
// Use IsLoaded() where absence is a normal answer.
LevelSelection* LevelSelection::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<LevelSelection>(true);
  return engine::NoteIfMissing<LevelSelection>(_instance.get(), "LevelSelection::instance", caller);
}

// Does the same lookup and caching as instance(), but skips NoteIfMissing, so asking whether the
// map is there does not count as a failed lookup.
bool LevelSelection::IsLoaded() {
  if (!_instance) _instance = engine::FindObjectOfType<LevelSelection>(true);
  return _instance.get() != nullptr;
}

// Puts back the state that outlives one screen object, so one test's cached instance, one-shot
// flags or carried tap cannot leak into the next. New state of that kind needs a line here too.
void LevelSelection::ResetForTests() {
  _instance = nullptr;
  levelButtons.clear();
  levelButtonsChallenge.clear();
  challengeTimeRemaining.clear();
  isQuestShownOnce = false;
  fromLevelResultState = false;
  seasonalFireworksOwed = false;
  carriedLevelTap = {};
}

// Ties each name to its method for calls made by string, such as Invoke("CheckForOnBoarding") in
// EnterPrompts and Invoke("ShowQuestUIOnRefresh") in EnterServices. The compiler does not check
// those strings, so renaming an entry means changing the callers' text as well.
void RegisterLevelSelectionMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<LevelSelection>("CheckForOnBoarding", &LevelSelection::CheckForOnBoarding);
  MethodRegistry::Register<LevelSelection>("ShowQuestUIOnRefresh", &LevelSelection::ShowQuestUIOnRefresh);
  MethodRegistry::Register<LevelSelection>("CheckForLevel2OnBoarding", &LevelSelection::CheckForLevel2OnBoarding);
  MethodRegistry::Register<LevelSelection>("InvokeOnBoarding", &LevelSelection::InvokeOnBoarding);
  MethodRegistry::Register<LevelSelection>("OnClickTruck", &LevelSelection::OnClickTruck);
  MethodRegistry::Register<LevelSelection>("ShowToolTip", &LevelSelection::ShowToolTip);
  MethodRegistry::Register<LevelSelection>("OnTap30LevelToolTip", &LevelSelection::OnTap30LevelToolTip);
  MethodRegistry::Register<LevelSelection>("ResetSomeDatas", &LevelSelection::ResetSomeDatas);
  MethodRegistry::Register<LevelSelection>("CheckLevelProgression", &LevelSelection::CheckLevelProgression);
  MethodRegistry::Register<LevelSelection>("ClaimSeasonalReward", &LevelSelection::ClaimSeasonalReward);
  MethodRegistry::Register<LevelSelection>("DisableSeasonalRewardPopup", &LevelSelection::DisableSeasonalRewardPopup);
  MethodRegistry::Register<LevelSelection>("DisableLocationDiscountPopUp",
                                           &LevelSelection::DisableLocationDiscountPopUp);
}

// --- Life cycle -----------------------------------------------------------------------------------

void LevelSelection::Awake() {
  // Comes first so that the names are known before any Invoke by name can ask for them.
  RegisterLevelSelectionMethods();
  // The first object to wake, or one already found by instance(), keeps the place. A second copy
  // does not take it over.
  if (!_instance) _instance = this;
  // Inert until the screen host enters the map.
  set_enabled(false);
  stateID = StateID::LevelSelectionState;
  SetToolTipValue();
  InstallRunLinks();
  // Only the object held in _instance installs the services, so a duplicate screen does not put
  // its own in their place. The result stays in own_ until OnDestroy.
  if (_instance.get() == this) own_.services = InstallServices(this, own_.installed);
}

// Deals with a level-up that is owed as the scene starts. With no curtain up, the panel is started
// at once; otherwise the two flags below make Update hold level taps, and the coroutine brings the
// panel in.
void LevelSelection::Start() {
  if (!Global::isPlayerLevelUp()) return;
  if (!curtain::Up()) {
    if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
    return;
  }
  // Both flags are needed. This one says the panel has not been started yet, and levelUpOnEntry_
  // holds back level taps. Update lets go of the second only after the first is cleared and the
  // level-up is no longer owed.
  levelUpWaitsForCurtain_ = true;
  levelUpOnEntry_ = true;
  StartCoroutine(ShowLevelUpAsTapsHandedOver());
}

engine::Routine LevelSelection::ShowLevelUpAsTapsHandedOver() {
  // Shown once the curtain has gone, a level tapped in its last moment would
  // be refused with nothing on the screen to say why.
  co_yield curtain::UntilHandedOver();
  // Cleared only now, so Update cannot take the level-up as finished before its panel has been
  // asked for. From here on, taps stay held until isPlayerLevelUp() turns false.
  levelUpWaitsForCurtain_ = false;
  if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
}

// Each event may be absent, hence the null checks. Every binding added here has its match in
// OnDisable, with the same object and method; change the two functions together.
void LevelSelection::OnEnable() {
  if (engine::Event<>* collected = Replay().postCardCollected())
    collected->Add(engine::Delegate<>::Bind(this, &LevelSelection::ChekForLevelReplayabilityPopups));
  if (engine::Event<bool>* answered = DailyChallenge().OnEligibityCallbackReceived())
    answered->Add(engine::Delegate<bool>::Bind(this, &LevelSelection::SetDailyChallengeUI));
}

void LevelSelection::OnDisable() {
  if (engine::Event<>* collected = Replay().postCardCollected())
    collected->Remove(engine::Delegate<>::Bind(this, &LevelSelection::ChekForLevelReplayabilityPopups));
  if (engine::Event<bool>* answered = DailyChallenge().OnEligibityCallbackReceived())
    answered->Remove(engine::Delegate<bool>::Bind(this, &LevelSelection::SetDailyChallengeUI));
}

// Covers destruction without a preceding OnExit, which otherwise removes the quest handler. Left
// in place, that delegate would point at a destroyed object.
void LevelSelection::OnDestroy() {
  if (engine::Event<>* refresh = contracts::Get<contracts::Quests>().showQuestUIOnRefresh())
    refresh->Remove(engine::Delegate<>::Bind(this, &LevelSelection::ShowQuestUIOnRefresh));
  // The installed entries are withdrawn before the services object is released, so nothing
  // installed can still refer to it once it is gone.
  own_.installed.RemoveAll();
  own_.services.reset();
}

void LevelSelection::OnApplicationFocus(bool focused) {
  if (!focused) return;
  contracts::Store& shop = contracts::Get<contracts::Store>();
  // A query already marked as started is not started again. The mark is set before the call, so
  // another focus event arriving meanwhile stops here.
  if (shop.IsGetPurchaseDataApiInitiated()) return;
  shop.set_IsGetPurchaseDataApiInitiated(true);
  shop.InvokeGetPurchaseAPI();
}

void LevelSelection::Update() {
  // A level tapped while the curtain opened over a level-up owed on entering
  // waits for that level-up: until its panel shows, then until it has been
  // collected, when the level starts as it was tapped. Served at once, it
  // would be refused, with nothing (or only a panel that came after the tap)
  // to say why.
  if (levelUpOnEntry_ && !levelUpWaitsForCurtain_ && !Global::isPlayerLevelUp()) levelUpOnEntry_ = false;
  // Holds a tap for a later frame. It is served once the back key is no longer disabled and no
  // level-up owed on entry is still open; until then both fields keep their values.
  if ((pendingLevelTap_ >= 0 || carriedLevelTap.level >= 0) && !MenuSystem::isBackDisabled && !levelUpOnEntry_) {
    // A tap made on this screen wins over a carried one, and a carried one counts only for the
    // street it was made on. For example, with nothing pending, a carried tap on street 3, level 7
    // gives -1 when cityID is 2, and is dropped.
    const int level = pendingLevelTap_ >= 0                      ? pendingLevelTap_
                      : carriedLevelTap.street == Global::cityID ? carriedLevelTap.level
                                                                 : -1;
    // Both taps are cleared before the checks below, so a tap is tried once at most. If another
    // screen is current or a level is already in play, it is discarded and does not fire later.
    pendingLevelTap_ = -1;
    carriedLevelTap = {};
    MenuSystem* host = MenuSystem::instance();
    if (level >= 0 && host && host->currentStateID == StateID::LevelSelectionState && !Global::isGamePlayState)
      SelectLevel(level);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
  // The row may not be scrolled away while the player is asked to tap level 2.
  if (Global::cityID == 0 && setOnce && OnBoarding().IsStepObjectShown(kTapLevel2)) {
    // setOnce makes this a single switch-off for the object, not something repeated each frame.
    // Code that turns scrolling back on afterwards is therefore not overruled from here.
    if (levelSelectionScrollRect) levelSelectionScrollRect->set_enabled(false);
    setOnce = false;
  }
  // Rewritten every frame while there is text, so a change to the shared string shows without
  // anyone notifying this screen. An empty string leaves the label as it was.
  if (!challengeTimeRemaining.empty()) SetText(levelSelectChallangerTimer.get(), challengeTimeRemaining);
}

// --- Entering --------------------------------------------------------------------------------------

void LevelSelection::OnEnter() {
  // Read once and handed on, so the services, the track and the prompts all work with the same
  // street.
  const int street = Global::cityID;
  EnterServices(street);

  // Undoes the switch-off in Awake or in the last OnExit, so the per-frame work runs only between
  // entering and leaving.
  set_enabled(true);
  SetShownWithParent(menuHUD.get(), true);
  CheckChallengeCompleted();
  if (dailyQuestSystemScreen) {
    SetShown(dailyQuestSystemScreen.get(), true);
    contracts::Get<contracts::Quests>().EnableQuestPanelInput();
  }

  // A chef challenge's level was chosen by its mode on the event's popup:
  // the map goes straight on to the street, the music fading as for any
  // level (the curtain waits for it).
  if (Global::isSuperChefGameMode != Global::isPelbinEventGameMode) {
    // The two flags are compared for difference, so this branch is taken when exactly one of them
    // is set; with both or neither, the map is shown. The return skips the track, the owed
    // fireworks and all of EnterPrompts, while EnterServices has already run.
    StartLevel(true, true);
    return;
  }
  ShowTrack(street);
  PlayOwedSeasonalFireworks();
  EnterPrompts(street);
}

// Holds the part of entering that a chef challenge needs too, since OnEnter may go straight to a
// level afterwards. Anything that belongs to the visible map goes into ShowTrack or EnterPrompts
// instead.
void LevelSelection::EnterServices(int street) {
  Global::IsGameLoadedFromSplash = true;
  // The live-ops icon refresh of streets 0 to 23 is an empty operation in this build.
  Hub::Me().Fire(OnPauseNetworkCheckSignal{false});
  if (EarlyUnlockConcerns(street)) WriteEarlyUnlockPrices();
  CheckForDailyChallengeRunning();
  // Paired with Unsubscribe in OnExit. Entering twice without leaving would break that pairing.
  Subscribe();
  Leagues().EnableIcon();
  if (canShow && CanShowInterstitial()) TryShowInterstitalAds();

  contracts::Get<contracts::Offers>().StartPiggyBank();
  contracts::Get<contracts::Social>().CheckForFriendRefActivation();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.SetQuestDataOnGameStart();
  if (engine::Event<>* refresh = quests.showQuestUIOnRefresh()) {
    // The handler is reached in two ways. The event covers refreshes from now on, while the check
    // below covers one already flagged before this subscription, which is run after
    // kQuestRefreshDelay if there is a connection.
    refresh->Add(engine::Delegate<>::Bind(this, &LevelSelection::ShowQuestUIOnRefresh));
    if (quests.isShowDailyQuestUIOnRefresh() && MenuSystem::CheckInternetConnection())
      Invoke("ShowQuestUIOnRefresh", kQuestRefreshDelay);
  }

  if (fromLevelResultState) {
    Global::loadTimeScenario = "level_complete_to_level_map";
    // loadTime changes its meaning here, from the moment loading began to the time it took: a
    // start at 120.0 s read at 123.5 s leaves 3.5. Running this twice for one load would give
    // nonsense, which clearing fromLevelResultState below prevents.
    Global::loadTime = engine::Time::realtimeSinceStartup() - Global::loadTime;
    AndroidNative* bridge = AndroidNative::instance();
    // The scenario, duration and network type are all written before the event is sent, as the
    // call itself passes only the event. Without a native bridge the type is reported as
    // "Unknown".
    Global::loadTimeNetworkType = bridge ? bridge->GetNetworkType() : std::string("Unknown");
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kLoadTimeMeasurementEvent);
  }
  // Copied before it is cleared: the shared flag is good for one entry, while the member keeps the
  // answer for the rest of this visit.
  enteredFromResult_ = fromLevelResultState;
  fromLevelResultState = false;

  SetToolTipValue();
  CheckForConverterTimerEnd();
  EnableOfferButton();
  contracts::Get<contracts::CloudSave>().set_isBackPressedForLoading(false);
  PlayerExperience::CalculatePlayerExperience();
  // Fills the label at once; otherwise it would show its old text until the next Update.
  if (!challengeTimeRemaining.empty()) SetText(levelSelectChallangerTimer.get(), challengeTimeRemaining);
  InGameState::isPlayerPlaying = false;
  // A cityID that is not a street must not be stored as the last one played.
  if (IsStreet(street)) Global::set_LatestPlayedCityID(street);
  SetExteriorUpgradeButtonIndicator();
  contracts::Get<contracts::Social>().SavePlayerLostData();
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);
}

void LevelSelection::WriteEarlyUnlockPrices() {
  CitySelectionState* map = CitySelectionState::instance();
  if (!map) return;
  const std::string coins = std::to_string(Global::unlockCityCoinsRequired[kEarlyUnlockStreet]);
  const std::string gems = std::to_string(Global::unlockCityGemsRequired[kEarlyUnlockStreet]);
  EarlyUnlock& panel = map->earlyUnlock;
  // Only the first label of each list gets a price, and the empty check is what makes front()
  // valid.
  if (!panel.earlyUnlockTotalCoinsReq.empty()) SetText(panel.earlyUnlockTotalCoinsReq.front().get(), coins);
  if (!panel.earlyUnlockTotalGemsReq.empty()) SetText(panel.earlyUnlockTotalGemsReq.front().get(), gems);
  // Shaped for right-to-left before the prices go in, so the digits stay as they are.
  std::string text = Global::oldLanguageSelected() == "Arabic"
                         ? Localization::GetWithArabicFix("EarlyUnlock_Confirm_Description")
                         : Localization::Get("EarlyUnlock_Confirm_Description");
  // Coins replace each "$", then gems replace each "#". With prices of 5000 and 40, a text "$ + #"
  // becomes "5000 + 40". The coin price is digits only, so the second pass cannot hit anything the
  // first one put in.
  SetText(panel.conformationPopupText.get(), ReplaceAll(ReplaceAll(text, "$", coins), "#", gems));
}

// Seasonal and carnival tracks are handed to their own functions and return. Everything below the
// switch, including the early-unlock handling, belongs to the normal track alone.
void LevelSelection::ShowTrack(int street) {
  switch (levelmap::ShownTrack(street)) {
    case levelmap::LevelTrack::Seasonal:
      ShowSeasonalTrack();
      return;
    case levelmap::LevelTrack::Carnival:
      ShowChallengeTrack(street);
      return;
    case levelmap::LevelTrack::Normal:
      break;
  }
  contracts::CityMapLive& city = contracts::Get<contracts::CityMapLive>();
  // A positive count leaves the decision to CheckEarlyUnlockCondition. Otherwise the timer and
  // icon start only when the city's condition holds, the player is on another street while the
  // early-unlock street is still locked, and the promotion time applies.
  if (Global::earlyUnlockAutoOpenPerSession > 0) {
    city.CheckEarlyUnlockCondition(true);
  } else if (city.ConditionCheck() && EarlyUnlockConcerns(street) && city.EarlyUnlockPromotionTime()) {
    city.StartEarlyUnlockTimer();
    SetShown(EarlyUnlockIcon(), true);
  }
  Global::LoadStarsAchievedPerLevel();
  Global::LoadCurrentLevelOfCities();
  ShowStreetLevels(street);
  SetShownWithParent(levelSelectScreen.get(), true);
  CheckLevelProgression();
}

// Fits one fixed set of level places to any street: the first ones, as many as the street has
// levels in the data, are shown, and the rest are hidden. The scroll row is then resized to match.
void LevelSelection::ShowStreetLevels(int street) {
  if (levelPlaces.empty()) return;
  const int count = levelmap::LevelsInData(street);
  engine::ui::RectTransform* first = nullptr;
  engine::ui::RectTransform* last = nullptr;
  for (int k = 0; k < static_cast<int>(levelPlaces.size()); ++k) {
    engine::GameObject* place = levelPlaces[k].get();
    SetShown(place, k < count);
    if (k >= count || !place) continue;
    // A bad entry is logged but does not end the loop. Its place stays visible and still counts
    // towards the row's width, so the later levels keep their positions.
    if (!levelmap::LevelInData(street, k))
      engine::Log::Error("Level " + std::to_string(k + 1) + " of street " + std::to_string(street) + " (\"" +
                         levelmap::LevelDataKey(street, k) +
                         "\") is missing or bad in the level data: its button is shown unavailable");
    auto* rect = engine::ui::RectTransform::Of(place);
    // first and last come only from places that are shown and present, so a gap in levelPlaces
    // cannot spoil the width worked out below.
    if (!first) first = rect;
    last = rect;
  }
  // The row ends after its last shown level, with the margin it starts with.
  if (!scrollGrid || !first || !last) return;
  // An anchored position refers to the pivot, so the pivot's share of the width is taken off to
  // reach the left edge: x 150, pivot 0.5 and width 100 give 100. This uses sizeDelta as the
  // width, which holds while the rect's left and right anchors coincide.
  auto leftOf = [](engine::ui::RectTransform* r) { return r->anchoredPosition().x - r->pivot().x * r->sizeDelta().x; };
  const float margin = leftOf(first);
  const engine::Vector2 size = scrollGrid->sizeDelta();
  // The last left edge plus its width plus the margin gives the row's width: 900 + 100 + 100 =
  // 1100. Only the width changes; the height is kept.
  scrollGrid->set_sizeDelta({leftOf(last) + last->sizeDelta().x + margin, size.y});
}

// Runs after ShowTrack, because some steps below hide screens that it has just shown. A lesson may
// begin partway through, so the steps that must not cover one ask OnBoardingPlaying() at their own
// moment.
void LevelSelection::EnterPrompts(int street) {
  const bool online = MenuSystem::CheckInternetConnection();

  // Done once per screen object. An entry while offline leaves the flag down, so the next entry
  // with a connection tries again.
  if (online && !isFriendSet) {
    SetFriendUI();
    isFriendSet = true;
  }
  contracts::Get<contracts::UpgradeScreens>().RefreshUpgradeScreenMarks();
  if (SoundManager* sound = SoundManager::instance()) {
    const bool raceShown = ShownInHierarchy(contracts::Get<contracts::RaceEvent>().mainScreen());
    sound->PlayBGSound(raceShown ? SoundState::BG_MUSIC_RACEEVENT : SoundState::BG_MUSIC_MAIN);
  }
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.CheckLockedAchievements();
  if (IsStreet(street)) achievements.UpdateAchievementsUI();
  Invoke("CheckForOnBoarding", kOnBoardingCheckDelay);

  const bool upgradesShown = Global::isUpgradeScreenOnBoardingDone();
  SetShown(ObjectOf(upgradeButton.get()), upgradesShown);
  SetShown(ObjectOf(exteriorUpgradeButton.get()), upgradesShown);

  // The stored timers are loaded before the countdowns start, so that these run from the loaded
  // values.
  Global::LoadChallangeTimer();
  if (IsStreet(street)) StartChallengeCountdowns();

  const bool tutorial = OnBoardingPlaying();
  if (!tutorial) {
    // This looks at street 0 whatever street is being entered, and an empty table counts as level
    // 1.
    const int reached = Global::latestLevelUnlocked.empty() ? 1 : Global::latestLevelUnlocked[0];
    // Level 2 is the minimum, and then either a level above 18 or at least one day played is
    // needed. On day 0, level 5 does not qualify but level 19 does; level 1 never does.
    if (reached >= 2 && (reached > 18 || Global::noOfDaysPlayerPlayed() >= 1))
      contracts::Get<contracts::Offers>().set_canShowStarterPack(true);
  }
  ShowLocationDiscountPopUp(citymap::kDiscountStreet);

  MenuSystem* host = MenuSystem::instance();
  const bool onAchievements = host && host->currentStateID == StateID::AchievementState;
  if (contracts::Get<contracts::Quests>().isEligibleForQuest() && Global::autoEnableQuestPopup() && !isQuestShownOnce &&
      Global::IsQuestActivatedOnBoardingDone() && Global::IsQuestClaimedOnBoardingDone() && !onAchievements &&
      !achievements.isQuestOpenedOnce()) {
    // Set before the click is simulated, so the quest screen opens by itself only once even if the
    // handler turns the click away. Button 4 goes through the ordinary handler, and its blocks for
    // lessons, level-ups and a disabled back key apply here too.
    isQuestShownOnce = true;
    OnClickLevelSelectionEvents(4);
  }
  // The lesson state is asked again after this call; the value in tutorial was read before it and
  // may be out of date by now.
  OnEnterOnBoardingDecisions(street);
  if (!OnBoardingPlaying()) contracts::Get<contracts::Offers>().ShowHolidayOffersAutomatically();
  if (Global::IsSpaceStreetAllLevelsCompleted()) SetShown(GiftBox.get(), false);
  if (!OnBoardingPlaying()) contracts::Get<contracts::Quests>().EnableDailyQuest();
  // Must come after ShowTrack, which shows a level screen; hiding both here keeps the levels from
  // standing behind the daily quests.
  if (contracts::Get<contracts::Quests>().isDailyQuestUIActive()) {
    SetShown(levelSelectScreen.get(), false);
    SetShown(levelSelectChallangeScreen.get(), false);
  }
  contracts::Get<contracts::StarCollectEvent>().StartStarCollectEvent();
  ShowChefEventTooltips();

  Leagues().SetLevel();
  SetLeaderboardIcon();
  StartCoroutine(ShowLeagueEntryPopupLater());

  OnGoldenKeyPurchased();
  ChekForLevelReplayabilityPopups();
  CheckForStreakEventPopup();
  contracts::Get<contracts::VoredEvent>().StartDeliveryEvent();
  contracts::Get<contracts::Store>().InvokeGetPurchaseAPI();
  contracts::Get<contracts::Offers>().PreloadNoAdsPopups();
  CheckForRollingOfferEventRunning();
  HandleRateUsPopUpByLevelFrequency();
}

engine::Routine LevelSelection::ShowLeagueEntryPopupLater() {
  // Real time, so a paused clock does not hold it; it dies with the scene.
  co_yield engine::WaitForSecondsRealtime(kLeagueEntryPopupDelay);
  Leagues().ShowAutoEntryPopup();
}

// Picks one announcement: both events together, the Pelbin event alone, or the super chef event
// alone. Each is switched on in two copies, the plain one and the Carnival one. Nothing is hidden
// here.
void LevelSelection::ShowChefEventTooltips() {
  const bool superChef = contracts::Get<contracts::SuperChef>().IsSuperChefEventActive();
  // Slots count from zero, so slot 9 is the tenth level, and a single star is enough to count it
  // as won.
  const bool tenthLevelWon = levelmap::StarsAt(9) >= 1;
  contracts::PelbinEvent& pelbinEvent = contracts::Get<contracts::PelbinEvent>();
  if (pelbinEvent.HasMaster() && tenthLevelWon) {
    const bool pelbin = pelbinEvent.IsPelbinEventActivatedForplayer();
    // When the running version equals the ended one, the player is through with this event and it
    // is not announced again. A super chef event running at the same time then still gets its own
    // tooltip.
    const bool newVersion = Global::PelbinEventRunningVersion() != Global::PelbinEventEndedVersion();
    if (superChef && pelbin && newVersion) {
      SetShown(pelbinEvent_SuperChefToolTip.get(), true);
      SetShown(pelbinEvent_SuperChefToolTipCarnival.get(), true);
    } else if (pelbin && newVersion) {
      SetShown(pelbinEventToolTip.get(), true);
      SetShown(pelbinEventToolTipCarnival.get(), true);
    } else if (superChef) {
      SetShown(superChefToolTip.get(), true);
      SetShown(superChefToolTipCarnival.get(), true);
    }
    // The fallback below is for players without a Pelbin master or without the tenth level won;
    // they can only be told of the super chef event.
    return;
  }
  if (superChef) {
    SetShown(superChefToolTip.get(), true);
    SetShown(superChefToolTipCarnival.get(), true);
  }
}

// These bindings last from entering to leaving the map, unlike those in OnEnable. Unsubscribe must
// name the same events and methods, or a handler would stay attached after the player has left.
void LevelSelection::Subscribe() {
  contracts::Leagues& leagues = Leagues();
  if (engine::Event<>* play = leagues.LLPlayButtonTapped())
    play->Add(engine::Delegate<>::Bind(this, &LevelSelection::CheckLevelProgression));
  if (engine::Event<>* ended = leagues.LeaderboardEnded())
    ended->Add(engine::Delegate<>::Bind(this, &LevelSelection::DisableLbIcon));
}

void LevelSelection::Unsubscribe() {
  contracts::Leagues& leagues = Leagues();
  if (engine::Event<>* play = leagues.LLPlayButtonTapped())
    play->Remove(engine::Delegate<>::Bind(this, &LevelSelection::CheckLevelProgression));
  if (engine::Event<>* ended = leagues.LeaderboardEnded())

    ended->Remove(engine::Delegate<>::Bind(this, &LevelSelection::DisableLbIcon));
}

// --- Leaving ----------------------------------------------------------------------------------------

void LevelSelection::OnExit() {
  const int street = Global::cityID;
  // Taps still waiting are dropped on leaving, so that none of them starts a level on a later
  // visit. The level-up hold goes too, or the next visit's taps could wait for a panel long gone.
  pendingLevelTap_ = -1;
  carriedLevelTap = {};
  levelUpOnEntry_ = false;
  Unsubscribe();
  contracts::CityMapLive& city = contracts::Get<contracts::CityMapLive>();
  // Hides the icon without asking for the promotion time, unlike ShowTrack, so an icon shown
  // during a promotion that has since ended is still taken away. The timer below is stopped in
  // every case.
  if (EarlyUnlockConcerns(street) && city.ConditionCheck()) SetShown(EarlyUnlockIcon(), false);
  city.StopEarlyUnlockTimer();
  if (engine::Event<>* refresh = contracts::Get<contracts::Quests>().showQuestUIOnRefresh())
    refresh->Remove(engine::Delegate<>::Bind(this, &LevelSelection::ShowQuestUIOnRefresh));
  set_enabled(false);
  ParkTeleportEffect(street);
  SetShownWithParent(levelSelectScreen.get(), false);
  SetShownWithParent(levelSelectChallangeScreen.get(), false);
  SetShown(dailyQuestSystemScreen.get(), false);
}

// --- Handlers reached by name or by signal ------------------------------------------------------------

void LevelSelection::DisableLbIcon() { SetShown(leaderboardIcon.get(), false); }

// --- HUD pieces -----------------------------------------------------------------------------------------

void LevelSelection::SetToolTipValue() {
  // Without the text there is nothing to update, and the tooltip's own visibility is then left
  // alone as well.
  if (!txt_ToolTipInSpaceSreetDescription) return;
  const int base = levelmap::StreetBaseSlot(levelmap::kSpaceStreet);
  // A table too short to hold the space street gives 0 slots; the loop is then skipped and the
  // text reads "0/90".
  const int slots = Global::totalLevelsPerCity.size() > static_cast<size_t>(levelmap::kSpaceStreet)
                        ? Global::totalLevelsPerCity[levelmap::kSpaceStreet]
                        : 0;
  int stars = 0;
  // Negative star values count as zero, so they cannot lower the total: 3, 3 and -1 add up to 6,
  // shown as "6/90". Slots run on across streets, which is why the loop starts at the street's
  // base slot.
  for (int s = base; s < base + slots; ++s) stars += std::max(0, levelmap::StarsAt(s));
  // Hides the tooltip from 90 stars on. The 90 is fixed both here and in the text, not worked out
  // from the slots, so a change in the street's number of levels must be made in both places.
  if (stars > 89) SetShown(spaceStreetToolTip.get(), false);
  SetText(txt_ToolTipInSpaceSreetDescription.get(), std::to_string(stars) + "/90");
}

void LevelSelection::ShowToolTip() {
  if (!spaceStreetToolTip || Global::IsSpaceStreetAllLevelsCompleted()) return;
  engine::Transform* tooltip = spaceStreetToolTip->transform();
  if (tooltip->childCount() > 0) {
    if (auto* animator = tooltip->GetChild(0)->gameObject()->GetComponent<engine::Animator>()) {
      // Rebinding puts the animator back to its starting state, so the animation plays from the
      // beginning each time and does not carry on from where it stopped.
      animator->Rebind();
      animator->set_enabled(true);
    }
  }
  // Comes last so the count is fresh, and so that a full total can still hide the tooltip.
  SetToolTipValue();
}

void LevelSelection::OnTap30LevelToolTip() {
  if (!gems30) return;
  SetShown(gems30.get(), true);
  if (auto* animator = gems30->GetComponent<engine::Animator>()) animator->Rebind();
}

// Lights the exterior upgrade mark when at least one upgrade's next level can be paid for now.
// Each upgrade is weighed against the whole wallet by itself; the costs are not added up.
void LevelSelection::SetExteriorUpgradeButtonIndicator() {
  const int street = Global::cityID;
  if (!IsStreet(street)) return;
  bool affordable = false;
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  for (const auto& entry : contracts::Get<contracts::UpgradeCatalogue>().exteriorUpgrades(street)) {
    if (!entry || entry->upgradeLevel >= entry->maxUpgradeLevel) continue;
    const int next = entry->upgradeLevel + 1;
    // The costs are indexed by the level to be bought, so an item at level 1 reads entry 2. An
    // item whose coin or gold table does not reach that far is passed over, not read out of
    // bounds.
    if (next < 0 || next >= static_cast<int>(entry->upgradeCostCoins.size()) ||
        next >= static_cast<int>(entry->upgradeCostGolds.size()))
      continue;
    // Both currencies must suffice: with 250 coins, a cost of 300 coins and 0 golds does not
    // count, however many gems there are.
    if (entry->upgradeCostCoins[next] <= coins && entry->upgradeCostGolds[next] <= gems) {
      affordable = true;
      break;
    }
  }
  // Set either way, so a mark left from before goes out once the player can no longer afford
  // anything.
  SetShown(exteriorUpgradeButtonHighlightObject.get(), affordable);
  SetShown(exteriorChallengeUpgradeButtonHighlightObject.get(), affordable);
  if (!affordable) return;
  SetText(exteriorUpgradeButtonHighlightObjectText.get(), "!");
  // The lesson's copy of the exterior button stands on the first street's map alone.
  if (street == 0) SetText(tutorialExteriorUpgradeButtonHighlightObjectText.get(), "!");
  SetText(exteriorChallengeUpgradeButtonHighlightObjectText.get(), "!");
}

void LevelSelection::EnableOfferButton() {
  const bool offerLive = contracts::Get<contracts::Session>().IsOfferAvailable() &&
                         MenuSystem::CheckInternetConnection() &&
                         !contracts::Get<contracts::Offers>().IsStarterPackExpired();
  // This function only ever hides: with a live offer, the buttons are left as they are and not
  // switched on.
  if (offerLive) return;
  const int street = Global::cityID;
  if (!IsStreet(street)) return;
  // The challenge map has its own copy of the offer button, so the one belonging to the track in
  // use is hidden.
  engine::ui::Button* button = levelmap::ChallengeCondition(street) ? offerChallengeButton.get() : offerButton.get();
  SetShown(ObjectOf(button), false);
}

void LevelSelection::ResetSomeDatas() {
  GameManagerWallet::SetOutright(contracts::Currency::Coins, 0, "the level map's reset");
  GameManagerWallet::SetOutright(contracts::Currency::Gems, 0, "the level map's reset");
  PlayerExperience::set_PX(0);
  // The player level restarts at 1, not 0, while experience and both currencies go to zero.
  PlayerExperience::set_PL(1);
}

// --- The map's buttons --------------------------------------------------------------------------------------

void LevelSelection::OnClickLevelSelectionEvents(int buttonIndex) {
  // This return and the one for a disabled back key leave before finish exists, so neither runs
  // the friend referral check. Every later way out does.
  if (contracts::Get<contracts::Quests>().IsQuestPanelBlockingInput()) return;
  MenuSystem* host = MenuSystem::instance();
  if (MenuSystem::isBackDisabled) {
    // The quests' own opening waits while a lesson plays: the screen it opens
    // refuses its close and back key while one does, and would cover what
    // the lesson points at for good.
    if (Global::autoEnableQuestPopup() && !OnBoardingPlaying()) {
      // Cleared before the screen changes, so this opening happens once and a later call does not
      // repeat it.
      Global::set_autoEnableQuestPopup(false);
      if (host) host->changeState(StateID::AchievementState, true);
    }
    return;
  }

  // A tap on any of the map's buttons first gathers a group of friends'
  // pictures spread out over a level.
  if (host && host->currentStateID == StateID::LevelSelectionState)
    contracts::Get<contracts::Social>().GatherSpreadFriendPictures();
  contracts::Tutorial& tutorial = OnBoarding();
  const bool stepShows = OnBoardingPlaying();
  // Read once, because the quest cases below change or reset the current step while later checks
  // still need the one that was showing at the tap.
  const InGameBoardingIDs step = tutorial.currentBoardingID();
  auto finish = [] { contracts::Get<contracts::Social>().CheckForFriendRefActivation(); };
  if (stepShows) {
    // During a lesson, only steps that ask for one of these buttons let a tap through; any other
    // tap ends here without a sound. A new lesson step pointing at a map button must be added to
    // this list.
    const bool allowed = (step == kAchievementTapOnMissionBtn && !Global::isAchievementOnBoardingDone()) ||
                         step == kMissionTapHereMsg1 || step == kTapHereForUpgrade ||
                         step == kTapHereForExteriorUpgrade || step == kTapOnTheTrohpyToSeeYourQuests ||
                         step == kTapOnTheTrophyToClaimYour1stQuest;
    if (!allowed) return finish();
  }
  // While a level-up is waiting to be collected, the buttons answer with the disabled sound and
  // open nothing.
  if (Global::isPlayerLevelUp()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return finish();
  }
  if (MainMenuState* menu = MainMenuState::instance()) {
    if (ShownSelf(menu->notificationPopUp.get())) {
      SetShown(menu->notificationPopUp.get(), false);
      SetText(menu->notificationText.get(), "");
      SetText(menu->notificationTitleText.get(), "");
    }
    if (ShownSelf(menu->textPopUp.get())) {
      SetShown(menu->textPopUp.get(), false);
      SetText(menu->popupText.get(), "");
    }
  }
  // Under a lesson this general tap sound is left out; the quest steps and the exterior button
  // play it in their own cases.
  if (!stepShows) PlaySfx(SoundState::SFX_BUTTON_TAP);

  // Numbers without a case, such as 2, open nothing but still close the popups above and run
  // finish. The numbers are a contract with whoever calls this handler, including EnterPrompts
  // with 4.
  switch (buttonIndex) {
    case 0:
      // Settings open by enabling a component on the menu system's object, not by changing state,
      // so the level map stays the current state underneath.
      if (host)
        if (auto* settings = host->gameObject()->GetComponent<SettingScript>()) settings->set_enabled(true);
      break;
    case 1:
      if (host) host->changeState(StateID::UpgradeMenuState, true);
      break;
    case 3:
      // Set before the transition starts, so it is already in place when the next screen is
      // chosen.
      Global::loadCitySelectionState = true;
      if (host) host->CloudStateTransition(0);
      break;
    case 4: {
      // Read before changeState below, after which the current state may no longer be the level
      // map. The lesson steps further down still need to know where the tap came from.
      const bool onLevelMap = host && host->currentStateID == StateID::LevelSelectionState;
      const bool questsOn = Global::shouldActivateQuestForPlayer();
      contracts::Get<contracts::Achievements>().set_comefromLevelSelection(onLevelMap);
      // Ordinary visits are recorded only when both quest lessons are done. A visit made as part
      // of a lesson is recorded in the step branches below, with questFTUE set to true.
      if (onLevelMap && questsOn && Global::IsQuestActivatedOnBoardingDone() &&
          Global::IsQuestClaimedOnBoardingDone()) {
        Global::questSourceScreen = "Level_Selection";
        Global::questFTUE = false;
        Global::questNotification = false;
      } else if (!onLevelMap && questsOn) {
        if (ShownSelf(contracts::Get<contracts::LevelResult>().resultScreen())) {
          Global::questSourceScreen = "Level_Result";
          Global::questFTUE = false;
          Global::questNotification = false;
        }
      }
      if (step == kAchievementTapOnMissionBtn && !Global::isAchievementOnBoardingDone())
        tutorial.set_onBoardingPlaying(true);
      if (host) host->changeState(StateID::AchievementState, true);
      if (step == kTapOnTheTrohpyToSeeYourQuests) {
        PlaySfx(SoundState::SFX_BUTTON_TAP);
        tutorial.HideInGameOnBoarding(kTapOnTheTrohpyToSeeYourQuests);
        Global::set_IsQuestActivatedOnBoardingDone(true);
        // This ends the step just tapped. On the level map the flag goes up again straight away
        // for the next step, which explains the quest bars with a text that depends on the
        // connection; from elsewhere the lesson stops here.
        tutorial.set_onBoardingPlaying(false);
        if (questsOn) {
          Global::questSourceScreen = "Level_Selection";
          Global::questFTUE = true;
          Global::questNotification = false;
        }
        if (onLevelMap) {
          tutorial.set_onBoardingPlaying(true);
          tutorial.DisplayInGameOnBoarding(MenuSystem::CheckInternetConnection() ? kEachQuestBarShows
                                                                                 : kEachQuestBarShowsOffline);
        }
      }
      if (step == kTapOnTheTrophyToClaimYour1stQuest) {
        PlaySfx(SoundState::SFX_BUTTON_TAP);
        tutorial.HideInGameOnBoarding(kTapOnTheTrophyToClaimYour1stQuest);
        Global::set_IsQuestClaimedOnBoardingDone(true);
        tutorial.set_onBoardingPlaying(false);
        // Resetting the step marks the end of the quest lesson, so no later check takes the claim
        // step as still current.
        tutorial.set_currentBoardingID(kDefaultBoardingID);
        if (questsOn) {
          Global::questSourceScreen = "Level_Selection";
          Global::questFTUE = true;
          Global::questNotification = false;
        }
      }
      // Uses the step saved at the tap but asks afresh whether a lesson is playing, since the code
      // above may have switched it on or off.
      if (OnBoardingPlaying() && step == kAchievementTapOnMissionBtn && !Global::isAchievementOnBoardingDone())
        OnAchievementTutorialButton();
      break;
    }
    case 5:
      // The pointer is taken down before the state changes, so it does not stay over the exterior
      // upgrade screen.
      if (OnBoardingAt(kTapHereForExteriorUpgrade)) tutorial.HideInGameOnBoarding(kTapHereForExteriorUpgrade);
      PlaySfx(SoundState::SFX_BUTTON_TAP);
      if (host) host->changeState(StateID::ExteriorUpgradeState, true);
      break;
    default:
      break;
  }
  finish();
}
