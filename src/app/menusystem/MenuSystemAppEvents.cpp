// The host's answers to the app's life cycle (focus, pause, quit) and to the
// connection questions the rest of the game asks.

#include <cctype>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "content/bundles/Game.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Leagues.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/Offers.h"
#include "contracts/Plugins.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using engine::SetShown;
using engine::ShownInHierarchy;

namespace {

// Text that is not empty and not only white space.
bool HasValue(const std::string& text) {
  // The unsigned char matters: std::isspace is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  for (unsigned char c : text)
    if (!std::isspace(c)) return true;
  return false;
}

bool RaceMainScreenShown() { return ShownInHierarchy(contracts::Get<contracts::RaceEvent>().mainScreen()); }

void PlayMusic(SoundState state) {
  // Without a sound manager the request is dropped, so callers need no check of their own.
  if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(state);
}

bool OfferAvailable() { return contracts::Get<contracts::Session>().IsOfferAvailable(); }

bool OldStarterPackVariant() {
  return contracts::Get<contracts::Analytics>().starterPackType() == contracts::StarterPackType::var_old_starter_pack;
}

void SendFirebaseEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(eventName);
}

// An index outside the list reads as false instead of touching memory past its end: with 5 flags,
// both city -1 and city 5 give false.
bool StreetFlag(const std::vector<bool>& flags, int city) {
  return city >= 0 && city < static_cast<int>(flags.size()) && flags[city];
}

}  // namespace

// --- Connection ------------------------------------------------------------------------------

bool MenuSystem::CheckInternetConnection() {
  // Tells only that the device has some network, not that a request gets through it;
  // CheckInternetSpeed finds out the latter, and the online check combines both.
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool MenuSystem::HasConnection() { return CheckInternetConnection(); }

std::string MenuSystem::TimeServiceUrl() { return Corvane::Tarvello::AWS::AwsConstants::TimeServiceUrl(); }

// Sends one request to the time service and leaves two results: isOnlinePlayer, and the flag that
// startOnlineCheckAfterDataFetch waits on. The flag has to be raised on every path, a failed send
// included, or that routine would wait forever.
engine::Routine MenuSystem::CheckInternetSpeed() {
  ConnectionCheck::isInternetConnectionChecked = false;
  // Both pointers live outside the try block because the code after it decides by them: a null
  // `sent` means that nothing went out and there is nothing to wait for.
  std::shared_ptr<engine::WebRequest> request;
  std::shared_ptr<engine::WebRequestAsyncOperation> sent;
  try {
    request = engine::WebRequest::Get(TimeServiceUrl());
    request->set_timeout(kTimeServiceTimeoutSeconds);
    sent = request->SendWebRequest();
  } catch (const std::exception& e) {
    // No HTTP service (or an address it refuses): the check still ends, as a failure.
    engine::Log::Warning(std::string("Time service request not sent: ") + e.what());
  }
  // The reply is not read: only whether the request got through matters.
  if (sent) co_yield sent;

  // Keep this flag and isOnlinePlayer below free of any co_yield between them; a yield there would
  // let the waiting routine go on with the previous result.
  ConnectionCheck::isInternetConnectionChecked = true;
  // `sent` is set only through a live request, so error() is reached only when there is one. An
  // error text of nothing but white space counts as success.
  const bool failed = !sent || HasValue(request->error());
  // Turns false only when a request exists, the network is reachable and the request failed. With
  // no network it is true, so a reader must test CheckInternetConnection as well, as the online
  // check does.
  isOnlinePlayer = !(request && CheckInternetConnection() && failed);
  request.reset();
}

// Runs after each focus gain: waits for the connection result, restores the music, then refreshes
// offers, ads and social features along an online or an offline path.
engine::Routine MenuSystem::startOnlineCheckAfterDataFetch() {
  co_yield engine::WaitForSeconds(1.0f);
  const std::function<bool()> connectionChecked = [] { return ConnectionCheck::isInternetConnectionChecked; };
  co_yield engine::WaitUntil(connectionChecked);

  // The state is read after the waits, so the music fits the screen the player is on by then. The
  // casino and the merge scenes are left without a request from here.
  switch (currentStateID) {
    case StateID::PauseMenuState:
      PlayMusic(SoundState::BG_MUSIC_GAMEPLAY);
      break;
    case StateID::SlotMachineState:
      PlayMusic(Global::IsCoolDownPeriodOn() ? SoundState::PARTY_BUS_SEA_AMBIENCE : SoundState::BG_PARTY_SOUND);
      break;
    case StateID::CasinoState:
      break;
    default:
      if (!menusystem_detail::InMergeScene())
        PlayMusic(RaceMainScreenShown() ? SoundState::BG_MUSIC_RACEEVENT : SoundState::BG_MUSIC_MAIN);
      break;
  }

  // Both halves are needed: reachability catches a missing network, isOnlinePlayer a network that
  // lets no request through. The value is kept for the ad checks at the end.
  const bool online = CheckInternetConnection() && isOnlinePlayer;
  if (online) {
    // A server time fetch that is still running is not started a second time.
    if (contracts::Session& session = contracts::Get<contracts::Session>(); !session.isRunning())
      StartCoroutine(session.GetServerTime());
    contracts::Get<contracts::SeasonalEvent>().RunStartCheck();
    if (OldStarterPackVariant() && OfferAvailable()) CheckOfferButton();
    if (currentStateID == StateID::CitySelectionState) {
      contracts::Offers& pitch = contracts::Get<contracts::Offers>();
      if (!pitch.IsOfferAvailable()) pitch.CheckOfferPackTriggerCondition();
    }
    // -1 means that no street has a challenge to enable. Otherwise the trigger runs only on the
    // city map and only while that street's flag is not yet set.
    const int challengeCity = Global::cityIDForEnableChallenge();
    if (challengeCity != -1 && currentStateID == StateID::CitySelectionState &&
        !StreetFlag(Global::isChallengeEnabled, challengeCity)) {
      contracts::CityMapLive& cityMap = contracts::Get<contracts::CityMapLive>();
      cityMap.CheckChallengeTrigger();
      cityMap.settingChallengeUI();
    }
  } else {
    // Offline, the offer objects are destroyed first and the list emptied after, so that it keeps
    // no references to dead objects when CheckOfferButton runs.
    if (OldStarterPackVariant() && OfferAvailable()) {
      std::vector<engine::Ref<engine::GameObject>>& offers = contracts::Get<contracts::Store>().offerStackList();
      for (const engine::Ref<engine::GameObject>& offer : offers)
        if (offer) engine::Destroy(offer.get());
      offers.clear();
      CheckOfferButton();
    }
    if (engine::GameObject* button = contracts::Get<contracts::Ads>().adEnabledButtton(); engine::IsAlive(button))
      SetShown(engine::ParentOf(button), false);
    contracts::Store& store = contracts::Get<contracts::Store>();
    // The loading cover and its timer go together: offline, the cover would otherwise stay over
    // the store.
    if (engine::GameObject* cover = store.thanksGivingLoadingScreen(); ShownInHierarchy(cover)) {
      store.set_isOperationTimerStart(false);
      SetShown(cover, false);
    }
  }

  // Starting the SDK and activating the app fall into different passes: if the SDK is not ready,
  // this pass only starts it, and ActivateApp is called here on a later focus gain.
  if (contracts::Get<contracts::Plugins>().initFB()) {
    contracts::Social& facebook = contracts::Get<contracts::Social>();
    if (facebook.IsSdkInitialized()) {
      facebook.ActivateApp();
      facebook.CheckFacebookLikedPopup();
    } else {
      facebook.InitSdk();
    }
  }
  contracts::Get<contracts::Store>().CheckTwitterFollowed();
  // While a download is counted, the listener is left as it is.
  if (Game::downloadCounter < 1) engine::AudioListener::set_pause(false);

  if (!online) co_return;
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  ads.RefreshCappedTVAdState();
  // At most one placement is checked, chosen by the current screen. On the exterior screen an item
  // must be selected (-1 means none) and its upgrade must already have started.
  if (currentStateID == StateID::LevelResultState && ads.isAdShownOnResultScreen())
    ads.CheckAdStatus(contracts::AdPlacement::Level_Earning_Booster);
  else if (currentStateID == StateID::StoreMenuState)
    ads.CheckAdStatus(contracts::AdPlacement::Free_Coins);
  else if (currentStateID == StateID::ExteriorUpgradeState && ads.itemSelectedForExterior() != -1) {
    if (contracts::Get<contracts::UpgradeCatalogue>().isExteriorUpgradeStarted(Global::cityID,
                                                                               ads.itemSelectedForExterior()))
      ads.CheckAdStatus(contracts::AdPlacement::Exterior_Upgrade_Speedup);
  }
}

// --- Focus, pause, quit ------------------------------------------------------------------------

void MenuSystem::OnApplicationFocus(bool isFocused) {
  // Only the registered host reacts; a second MenuSystem object, or this one after
  // OnApplicationQuit has cleared _instance, ignores the callback.
  if (_instance.get() != this) return;
  OnGameFocus.Invoke(isFocused);
  if (isFocused) {
    engine::AudioListener::set_pause(false);
    // The old routines are stopped before new ones start, so quick focus changes never leave two
    // checks writing the same flag and result.
    if (SpeedCheckCoroutine) StopCoroutine(SpeedCheckCoroutine);
    // Cleared before either routine starts, so that the online check cannot take the result of the
    // previous focus for the new one.
    ConnectionCheck::isInternetConnectionChecked = false;
    SpeedCheckCoroutine = StartCoroutine(CheckInternetSpeed());
    engine::Log::Info("[Ads][ServerTimeFetched]");
    if (OnlineCheckCoroutine) StopCoroutine(OnlineCheckCoroutine);
    OnlineCheckCoroutine = StartCoroutine(startOnlineCheckAfterDataFetch());
    return;
  }
  PauseLevelOnFocusLost();
  engine::AudioListener::set_pause(true);
  // The player may not come back: the counters the frames left waiting go
  // to the file now.
  engine::PlayerPrefs::Save();
}

// Opens the pause screen through its own button handler, but only if every guard passes. The
// guards keep it from opening over a popup or in a mode that is exempt; a return at any of them
// leaves the level as it is.
void MenuSystem::PauseLevelOnFocusLost() {
  if (currentStateID != StateID::InGameState) return;
  if (!contracts::Served<contracts::LevelScreen>() ||
      ShownInHierarchy(contracts::Get<contracts::LevelScreen>().bgOverlay()))
    return;
  if (!contracts::Get<contracts::LevelSession>().isInterruptable()) return;
  // The demo level and both event modes are never paused from here.
  if (menusystem_detail::OpenDemoLevel() || Global::isSuperChefGameMode || Global::isPelbinEventGameMode) return;
  if (!contracts::Served<contracts::ExtraTimeBooster>() ||
      ShownInHierarchy(contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp()))
    return;
  if (ShownInHierarchy(miniStoreOuterBG.get())) return;
  contracts::DailyChallenge& dailyChallenge = contracts::Get<contracts::DailyChallenge>();
  if (!dailyChallenge.Exists() || dailyChallenge.IsAnyPopupActive()) return;
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  // At least one of the two event modules must be present with its extra life popup hidden. With
  // neither module present the value is false and the level is not paused.
  const bool extraLifeHidden = (superChef.HasMaster() && !ShownInHierarchy(superChef.ExtraLifePurchasePopUp())) ||
                               (pelbin.HasMaster() && !ShownInHierarchy(pelbin.ExtraLifePurchasePopUp()));
  if (!extraLifeHidden) return;
  contracts::Leagues& leagueBooster = contracts::Get<contracts::Leagues>();
  if (!leagueBooster.HasExtraTimeBooster() || ShownInHierarchy(leagueBooster.ExtraTimeboosterPopup()) ||
      ShownInHierarchy(leagueBooster.QuitPopup()))

    return;
  contracts::Get<contracts::LevelScreen>().OnClickPauseButton();
}

void MenuSystem::OnApplicationPause(bool isPaused) {
  if (_instance.get() != this) return;
  SoundManager* sound = SoundManager::instance();
  if (isPaused) {
    engine::AudioListener::set_pause(true);
    if (sound && sound->bgMusicSource) sound->StopBGSound();
    // A paused app may be ended without another frame.
    engine::PlayerPrefs::Save();
    return;
  }
  // Each early return from here on leaves the listener paused and the music stopped. A later focus
  // gain lifts the pause, and the online check it starts picks the music again.
  if (Game::downloadCounter > 0) return;
  if (currentStateID == StateID::CasinoState || currentStateID == StateID::SlotMachineState) return;
  if (contracts::Get<contracts::Ads>().IsAdOrOfferWallInFlight()) return;
  if (menusystem_detail::InMergeScene()) return;
  engine::AudioListener::set_pause(false);
  PlayMusic(RaceMainScreenShown() ? SoundState::BG_MUSIC_RACEEVENT : SoundState::BG_MUSIC_MAIN);
}

void MenuSystem::OnApplicationQuit() {
  if (_instance.get() != this) return;
  Global::gcSourced = "0";
  Global::pcSourced = "0";
  // XP counts from the level's start: a total of 540 against 500 at the start gives 40.
  Global::earnedXP = Global::totalXPEarned() - Global::totalXPAtLevelStart;
  Global::earnedStars = 0;
  Global::set_CurrentSessionTime(engine::Time::realtimeSinceStartup());

  // Must come before the festival street is replaced below, since both this condition and the
  // report read Global::cityID.
  if (currentStateID == StateID::InGameState && Global::cityID < contracts::kFestivalStreet) ReportAbandonedLevel();

  // The festival street is no place to start the next run in.
  if (Global::cityID >= contracts::kFestivalStreet) Global::cityID = Global::LatestPlayedCityID();
  // From here on the focus and pause callbacks return at their first line.
  _instance = nullptr;
}

// Sends an attempt and an abandon event for each level, then either the limited event reports or
// the normal level report, never both kinds.
void MenuSystem::ReportAbandonedLevel() {
  const int city = Global::cityID;
  const bool playButtonClicked = contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked();
  // A challenge level needs the street's challenge both enabled and unlocked, and the play button
  // not clicked.
  const bool challengeOn = StreetFlag(Global::isChallengeEnabled, city) &&
                           StreetFlag(Global::isChallangeUnlocked, city) && !playButtonClicked;
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonalLevel = seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;

  menusystem_detail::SendEvent(challengeOn || seasonalLevel ? MenuAnalyticsEvent::challenge_level_attempt
                                                            : MenuAnalyticsEvent::level_attempt);
  menusystem_detail::SendEvent(MenuAnalyticsEvent::swrve_Level_Abandoned);
  engine::Log::Info("<color=cyan> [VIZ] Level Abandoned 1");

  contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
  const bool starTimer = stars.IsStarCollectEventTimerStarted();
  contracts::LevelSession& session = contracts::Get<contracts::LevelSession>();

  // Any of the three modes ends in the return below, so the normal level event is not sent for
  // them.
  if (challengeOn || Global::isSuperChefGameMode || starTimer) {
    // The challenge goes before the star event: when both hold, only Carnival is reported, with
    // milestone 0 and the level number raised by one, so 4 is sent as 5.
    if (challengeOn) {
      SendLimitedEventAbandon(Global::LimitedTypeEventName::Carnival, 0, session.challangeLevelNumber() + 1);
    } else if (starTimer) {
      SendLimitedEventAbandon(Global::LimitedTypeEventName::StarHaul, StarCollectMilestone(stars),
                              Global::levelNoForAnalytics());
    }
    // Not an else branch: a Super Chef level sends its own report even after one of the two above,
    // and that call overwrites the Global fields the first one filled.
    if (Global::isSuperChefGameMode) {
      // Tested from the top, so the highest collected milestone counts: with 1 and 2 collected the
      // value is 2, with none it is 0.
      const int milestone = Global::SuperChefMilestone3Collected()   ? 3
                            : Global::SuperChefMilestone2Collected() ? 2
                            : Global::SuperChefMilestone1Collected() ? 1
                                                                     : 0;
      SendLimitedEventAbandon(Global::LimitedTypeEventName::SuperChef, milestone, Global::superChefLevelNo());
    }
    return;
  }
  // The send call takes only an event name, so result and coins are put into Global before it.
  Global::levelResultValue = Global::LevelResultValue::Abandon;
  Global::coinsEarned_LevelResult = session.coinsCollected();
  SendFirebaseEvent(MenuAnalyticsEvent::n_level);
  // An abandoned level paid nothing.
  contracts::Get<contracts::Analytics>().Track_LevelComplete_Event(0);
}

// The event's details travel through Global fields rather than arguments, so all of them have to
// be set before the send in the last line.
void MenuSystem::SendLimitedEventAbandon(Global::LimitedTypeEventName event, int milestone, int level) {
  Global::limitedTypeEventName = event;
  Global::event_status = std::string("Playing_Level_Abandon");
  Global::mileStone_cleared = milestone;
  Global::event_result = "null";
  Global::firebase_analytics_level = level;
  SendFirebaseEvent(MenuAnalyticsEvent::n_limited_time_event);
}

// Returns the highest milestone whose reward is collected, or 0 for none. The order from 3 down
// matters: upwards, a player with all three would be reported as 1.
int MenuSystem::StarCollectMilestone(contracts::StarCollectEvent& stars) {
  if (stars.MilestoneRewardCollected(3)) return 3;
  if (stars.MilestoneRewardCollected(2)) return 2;
  if (stars.MilestoneRewardCollected(1)) return 1;
  return 0;
}
