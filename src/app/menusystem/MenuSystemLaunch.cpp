// The host's work when it is created and when it starts in a scene: session
// counting, launch and retention analytics, the A/B variants by player age,
// the wide-screen scalers, the saved sound switches and the first screen.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/Settings.h"
#include "contracts/Tutorial.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/text/Number.h"
#include "platform/android/AndroidNative.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

using engine::SetShown;
using menusystem_detail::ServerNow;

namespace {

// Turns saved launch dates, session counts and load flags into analytics events, variant settings
// and the first screen. RunCreationSteps reads the first-launch flag that ReportFirstLaunch later
// clears, so the creation steps have to come first or the launch date is not stored. Dates come
// from the session handler, the leagues module or the device clock, with fallbacks between them.
// Events meant to go out once are guarded by marks kept with the player's other state.
// ChooseFirstState uses up the Global load flags set before the scene change and holds the curtain
// closed until OpenCloud runs.
constexpr const char* kRetentionKeyPrefix = "RetentionEvent_";

// Segment flags of the first-launch device class.
constexpr int kSegTablet = 12;
constexpr int kSegPhone = 13;
constexpr int kSegUnknown = 14;
// Phones of the iPhone platform above this diagonal count as tablets.
constexpr float kTabletDiagonalInches = 6.5f;

// The retention event of a player whose first launch was `days` days ago. The
// gaps (22 to 30, 46 to 60, 76 to 90 days) send nothing on purpose: the bands
// are the analytics team's cohorts.
std::optional<contracts::AnalyticsEventName> RetentionEventFor(int days) {
  using E = MenuAnalyticsEvent;
  // The tests run from the longest age down, so each needs only its lower bound. Day 95 gives d90,
  // day 80 falls into a gap and gives nothing, day 5 gives d3, and day 0 reaches the last return.
  if (days >= 360) return E::Seg_retention_d360_passed;
  if (days >= 180) return E::Seg_retention_d180_passed;
  if (days >= 91) return E::Seg_retention_d90_passed;
  if (days >= 76) return std::nullopt;
  if (days >= 61) return E::Seg_retention_d60_passed;
  if (days >= 46) return std::nullopt;
  if (days >= 31) return E::Seg_retention_d30_passed;
  if (days >= 22) return std::nullopt;
  if (days >= 14) return E::Seg_retention_d14_passed;
  if (days >= 7) return E::Seg_retention_d7_passed;
  if (days >= 3) return E::Seg_retention_d3_passed;
  if (days >= 1) return E::Seg_retention_d1_passed;
  return std::nullopt;
}

// The text becomes part of the saved row's key, such as "RetentionEvent_Seg_retention_d7_passed".
// Changing a name here would lose the link to the row that remembers the event as sent.
std::string RetentionEventName(contracts::AnalyticsEventName eventName) {
  using E = MenuAnalyticsEvent;
  switch (eventName) {
    case E::Seg_retention_d1_passed:
      return "Seg_retention_d1_passed";
    case E::Seg_retention_d3_passed:
      return "Seg_retention_d3_passed";
    case E::Seg_retention_d7_passed:
      return "Seg_retention_d7_passed";
    case E::Seg_retention_d14_passed:
      return "Seg_retention_d14_passed";
    case E::Seg_retention_d30_passed:
      return "Seg_retention_d30_passed";
    case E::Seg_retention_d60_passed:
      return "Seg_retention_d60_passed";
    case E::Seg_retention_d90_passed:
      return "Seg_retention_d90_passed";
    case E::Seg_retention_d180_passed:
      return "Seg_retention_d180_passed";
    case E::Seg_retention_d360_passed:
      return "Seg_retention_d360_passed";
    default:
      // An event outside the retention set gets its number as a name.
      return std::to_string(static_cast<int>(eventName));
  }
}

void TrackEvent(const std::string& name, const std::optional<contracts::Analytics::CustomData>& data, bool crm) {
  contracts::Get<contracts::Analytics>().TrackEvent(name, data, crm);
}

void SendFacebookEvent(const std::string& name) { contracts::Get<contracts::Analytics>().SendFacebookEvents(name); }

// A segment flag is reported once per installation.
void ReportSegment(int flag, contracts::AnalyticsEventName eventName) {
  // The flag must fit both lists, as both are written below. One that does not fit is dropped
  // without a report.
  if (flag < 0 || flag >= static_cast<int>(Global::seg_container.size()) ||
      flag >= static_cast<int>(Global::seg_temp_container.size()))
    return;
  if (Global::seg_container[flag]) return;
  Global::seg_container[flag] = true;
  Global::seg_temp_container[flag] = true;
  menusystem_detail::SendEvent(eventName);
}

// Uses the leagues module's server time when it has one, and the device clock otherwise.
engine::DateTime LeaguesNow() {
  engine::DateTime now;
  if (contracts::Get<contracts::Leagues>().ServerDateTimeNow(now)) return now;
  return engine::DateTime::Now();
}

// Tries the leagues module's format first, then the general parser. Text that neither can read,
// such as a missing date, becomes a moment 100 days back, so CountSession sees a long absence
// instead of failing.
engine::DateTime LeaguesParse(const std::string& text) {
  engine::DateTime parsed;
  if (contracts::Get<contracts::Leagues>().ConvertDateTime(text, parsed)) return parsed;
  if (engine::DateTime::TryParse(text, parsed)) return parsed;

  return LeaguesNow().AddDays(-100);
}

}  // namespace

// --- When the host is created ------------------------------------------------------------

void MenuSystem::RunCreationSteps() {
  for (const engine::Ref<engine::ui::CanvasScaler>& scaler : canvasScalerArray)
    if (scaler) ChangeCanvasScale(scaler.get());

  Global::LoadPlayerLevelUpDay();

  contracts::DailyReward& dailyReward = contracts::Get<contracts::DailyReward>();
  // Depends on the first-launch flag still being set, which ends with ReportFirstLaunch.
  if (Global::IsFirstLaunch()) dailyReward.set_firstLaunchDate(ServerNow());
  // Fills the timestamp only while it is 0, so later launches keep the first value. A profile that
  // has a date but no timestamp yet is completed here too.
  if (std::optional<engine::DateTime> firstLaunch = dailyReward.firstLaunchDate();
      firstLaunch && Global::FirstLaunchTimestamp() == 0)
    Global::set_FirstLaunchTimestamp(static_cast<int32_t>(Global::ConvertDatetimeToTimestamp(*firstLaunch)));

  contracts::Analytics& swrve = contracts::Get<contracts::Analytics>();
  // Age 8 and up gets one set of variants, age 7 and below the other. The younger branch does not
  // touch the starter pack type and SKU set, which keep the values they had.
  if (Global::GetPlayerAge() >= 8) {
    swrve.SetStarHaul(true);
    swrve.set_levelCompleteAdBoosterType(contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_offforall);
    swrve.set_starterPackType(contracts::StarterPackType::var_no_starter_pack);
    swrve.set_starterPackSkuSet(contracts::StarterPackSkuSet::var_large_combo_pack);
    engine::Log::Info("---->>>> Age 7+");
  } else {
    swrve.SetStarHaul(false);
    swrve.set_levelCompleteAdBoosterType(contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall);
    engine::Log::Info("---->>>> Age below 7");
  }

  if (std::optional<engine::DateTime> firstLaunch = dailyReward.firstLaunchDate()) {
    const double totalDays = (engine::DateTime::Now() - *firstLaunch).TotalDays();
    // The cast drops the part of a day and abs takes the distance, so a device clock set behind
    // the first launch still gives a count: -3.5 days becomes 3.
    const int days = std::abs(static_cast<int>(totalDays));
    if (std::optional<contracts::AnalyticsEventName> event = RetentionEventFor(days))
      fireEventBasedOnRetentionRate(*event);
  }
}

void MenuSystem::fireEventBasedOnRetentionRate(contracts::AnalyticsEventName eventName) {
  // One saved row per milestone, named after its key; a milestone the rows do
  // not know is reported without being remembered.
  const GlobalCatalogueEntry* milestone = Global::FindProperty(kRetentionKeyPrefix + RetentionEventName(eventName));
  // An empty row means not sent yet. The row is marked before the event goes out, so the next
  // launch in the same band, say day 8 after day 7, returns here.
  if (milestone) {
    if (!std::get<std::string>(milestone->get()).empty()) return;
    milestone->set(std::string("fired"));
  }
  menusystem_detail::SendEvent(eventName);
}

void MenuSystem::ChangeCanvasScale(engine::ui::CanvasScaler* c) {
  if (!engine::IsAlive(c)) return;
  // The casts avoid an integer division, which would cut 2340 / 1080 to 2. As floats it gives
  // 2.1666, cut below to "2.16", which matches; 1920 x 1080 gives "1.77" and leaves the scaler
  // unchanged.
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const std::string text = engine::ToString(ratio);
  // The game cut the text to four characters without looking at its length, so
  // a ratio of exactly 2 ("2") failed; a shorter text is taken whole.
  const std::string head = text.substr(0, std::min<size_t>(4, text.size()));
  // "2.16" (a 19.5:9 phone) is the intended match; any text holding a "2"
  // matches as well, and the game's layouts are tuned to that.
  if (head.find("2") != std::string::npos || head.find("2.16") != std::string::npos) c->matchWidthOrHeight = 0.35f;
}

// Pixels divided by dots per inch give each side in inches, and Pythagoras the diagonal: 1170 x
// 2532 at 460 dpi is about 2.54 x 5.50, so 6.06 inches, below the tablet limit.
float MenuSystem::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::dpi();
  const float w = static_cast<float>(engine::Screen::width()) / dpi;
  const float h = static_cast<float>(engine::Screen::height()) / dpi;
  return std::sqrt(w * w + h * h);
}

// --- When the host starts in a scene ----------------------------------------------------

void MenuSystem::CountSession() {
  firstRun = false;
  Global::set_SessionCount(Global::SessionCount() + 1);
  // The last session's time goes into the lifetime's; a first launch has
  // none, and both stay as a new profile reads them (unstored).
  if (const float lastSession = Global::CurrentSessionTime(); lastSession != 0.0f) {
    Global::set_LifeTimeSessionTime(Global::LifeTimeSessionTime() + lastSession);
    // Zeroed once added, so that the same session cannot be added to the lifetime total again.
    Global::set_CurrentSessionTime(0.0f);
  }

  const std::string firstLaunchDate = Global::FirstLaunchDate();
  if (!firstLaunchDate.empty()) {
    const int sessions = Global::SessionCount();
    // Whole days since the first launch, with anything under 2 raised to 1. The result is never 0,
    // which keeps the frequency division below valid: 6 sessions in 3 days give 2.0.
    int maxAge = static_cast<int>((ServerNow() - Global::ConvertDate(firstLaunchDate)).TotalDays());
    if (maxAge < 2) maxAge = 1;
    // Reads the previous launch time, so it has to stay ahead of set_LastLaunchTime at the end of
    // this method; after it the gap would always be 0.
    int lastActive = static_cast<int>((LeaguesNow() - LeaguesParse(Global::LastLaunchTime())).TotalDays());
    // A clock that was set back since the last launch would give a negative gap.
    if (lastActive < 0) lastActive = 0;
    contracts::Analytics& properties = contracts::Get<contracts::Analytics>();
    properties.SetPlayerTotalSessions(sessions);
    properties.SetPlayerMaxAge(maxAge);
    properties.SetPlayerSessionFrequency(static_cast<float>(sessions) / static_cast<float>(maxAge));
    properties.Settotalcallenderdays(maxAge);
    properties.SetplayerLastactiveday(lastActive);
    contracts::Get<contracts::Analytics>().SetHighestCityUnlocked();
  }
  contracts::Get<contracts::CloudSave>().SavePropertiesData();
  // Written from the same clock that the next start compares it with.
  Global::set_LastLaunchTime(LeaguesNow().ToString());
}

void MenuSystem::ReportFirstLaunch() {
  // Clearing the flag right away makes everything below happen once; later starts leave here.
  if (!Global::IsFirstLaunch()) return;
  Global::set_IsFirstLaunch(false);
  Global::set_isFreshUser(true);
  if (!Global::ftue_temp_container.empty()) Global::ftue_temp_container[0] = false;

  // Phones and tablets are the mobile platforms; anything else (a desktop)
  // is not a handheld.
  if (!engine::Application::isMobilePlatform()) {
    ReportSegment(kSegUnknown, MenuAnalyticsEvent::Seg_deviceType_unknown);
  } else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer &&
             DeviceDiagonalSizeInInches() > kTabletDiagonalInches) {
    // Only the iPhone platform is measured against the diagonal limit. Every other mobile platform
    // is reported as a phone, whatever its size.
    Global::isTablet = true;
    ReportSegment(kSegTablet, MenuAnalyticsEvent::Seg_deviceType_tablet);
  } else {
    Global::isTablet = false;
    ReportSegment(kSegPhone, MenuAnalyticsEvent::Seg_deviceType_phone);
  }
  menusystem_detail::SendEvent(MenuAnalyticsEvent::ftue_l1_app_start);
}

// Puts the curtain up already closed, without the closing animation. The parent is shown too,
// since a child under a hidden parent stays invisible. CloudStateTransition hides the closed
// picture again when it opens.
void MenuSystem::ShowClosedCurtain() {
  SetShown(engine::ParentOf(cloudObject.get()), true);
  SetShown(cloudObject.get(), true);
  SetShown(closedCloudObject.get(), true);
}

// Either starts the level, when the scene was loaded for play, or opens the menu screen that a
// load flag names, with the main menu as the last resort.
void MenuSystem::ChooseFirstState() {
  engine::Input::set_multiTouchEnabled(true);
  engine::Time::set_timeScale(1.0f);
  // Resets the state before one is chosen; with an empty state list currentState is null.
  currentStateID = StateID::NullStateID;
  currentState = states.empty() ? nullptr : states.front().get();

  if (Global::isGamePlayState) {
    // CloudStateTransition sets isBackDisabled when it moves the curtain, so a true value here
    // means that the scene was entered through it.
    if (isBackDisabled) {
      // Reached through the curtain: it stays closed over the level's start.
      contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
      if (loadingTruckImage)
        loadingTruckImage->set_sprite(seasonal.EventParticipated() && Global::cityID == contracts::kSeasonalEventStreet
                                          ? SeasonaltruckImages
                                          : truckImages);
      ShowClosedCurtain();
    }
    contracts::LevelMapStatics& levelMap = contracts::Get<contracts::LevelMapStatics>();
    // The demo goes before the two event modes. If none of the three applies, the level chosen
    // earlier stays selected.
    if (menusystem_detail::OpenDemoLevel()) {
      // The demo starts from a blank profile: no coins or gems, no XP, player level 1, and the
      // first level of the first street. All of it is set before changeState enters the level.
      GameManagerWallet::SetOutright(contracts::Currency::Coins, 0, "the demo level's start");
      GameManagerWallet::SetOutright(contracts::Currency::Gems, 0, "the demo level's start");
      PlayerExperience::set_PX(0);
      PlayerExperience::set_PL(1);
      ShowClosedCurtain();
      contracts::Get<contracts::CityMapStatics>().set_isPlayButtonClicked(true);
      Global::set_isPastaOnBoardingDone(false);
      Global::set_isCoffeeOnBoardingDone(false);
      Global::cityID = 0;
      levelMap.SelectLevel(0);
      contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(true);
    } else if (Global::isSuperChefGameMode) {
      contracts::Get<contracts::SuperChef>().set_tapped(false);
      levelMap.SelectLevel(Global::superChefLevelNo());
    } else if (Global::isPelbinEventGameMode) {
      contracts::Get<contracts::PelbinEvent>().set_tapped(false);
      levelMap.SelectLevel(Global::PelbinEventLevelNo());
    }
    changeState(StateID::InGameState, false);
    // The level map stored the moment the load began; this makes it the load time.
    Global::loadDelay = engine::Time::realtimeSinceStartup() - Global::loadDelay;
    return;
  }

  // The first load flag that is set picks the screen; the ones after it stay
  // for a later scene start.
  struct LoadFlag {
    // A pointer, so that the loop can clear the very flag it acted on.
    bool* flag;
    StateID screen;
  };
  // The order is the priority: with loadInteriorUpgradeScreen and loadCitySelectionState both set,
  // the upgrade screen opens and the city flag stays set.
  const LoadFlag flags[] = {
      {&Global::loadInteriorUpgradeScreen, StateID::UpgradeMenuState},
      {&Global::loadExteriorUpgradeScreen, StateID::ExteriorUpgradeState},
      {&Global::loadLevelSelectionScreen, StateID::LevelSelectionState},
      {&Global::loadCitySelectionState, StateID::CitySelectionState},
      {&Global::loadCitySelectionStateFromIngame, StateID::CitySelectionState},
  };
  for (const LoadFlag& f : flags) {
    if (!*f.flag) continue;
    *f.flag = false;
    ShowClosedCurtain();
    changeState(f.screen, false);
    // Called by name, so the text has to match the method. The half second leaves the new screen
    // under the closed curtain before it opens.
    Invoke("OpenCloud", 0.5f);
    return;
  }
  // Only the curtain is handled on this path: no changeState follows, and currentStateID keeps the
  // NullStateID set above.
  if (Global::loadLevelResetScreen) {
    Global::loadLevelResetScreen = false;
    ShowClosedCurtain();
    Invoke("OpenCloud", 0.5f);
    return;
  }
  changeState(StateID::MainMenuState, false);
}

// Applies the two saved sound switches to the audio sources, the settings icons and the merge
// module. Sources are muted rather than stopped, so switching sound on needs no restart.
void MenuSystem::SoundCheck() {
  SoundManager* sound = SoundManager::instance();
  contracts::Settings& settings = contracts::Get<contracts::Settings>();

  const bool music = Global::isBGMusicOn();
  // Either switch being on lifts the listener's pause, as a paused listener would silence both
  // sources. With both off the pause is left as it is.
  if (music) engine::AudioListener::set_pause(false);
  if (sound && sound->bgMusicSource) sound->bgMusicSource->set_mute(!music);
  SetShown(settings.bgMusicOn(), music);
  SetShown(settings.bgMusicOff(), !music);

  const bool effects = Global::isSfxOn();
  if (effects) engine::AudioListener::set_pause(false);
  if (sound && sound->sfxSource) sound->sfxSource->set_mute(!effects);
  SetShown(settings.sfxOn(), effects);
  SetShown(settings.sfxOff(), !effects);

  contracts::MergeEvent& merge = contracts::Get<contracts::MergeEvent>();
  // The merge module takes a mute value, hence the negation.
  merge.SetMuteValue(contracts::MergeSoundType::BG, !music);
  merge.SetMuteValue(contracts::MergeSoundType::OneShot, !effects);
}

// Answers whether day v was already recorded, and records it if not, so only the first call for a
// day returns false. The commas keep days apart: ",1," is not found in ",11,", while a bare "1"
// would be.
bool MenuSystem::HasLaunchedAppAtDay(int v) {
  const std::string segment = "," + std::to_string(v) + ",";
  const std::string days = Global::appLaunchDayData();
  if (days.find(segment) != std::string::npos) return true;
  Global::set_appLaunchDayData(days + segment);
  return false;
}

// Works out what opened the app, sends the launch events, then the ones limited to once a day or
// once per player.
void MenuSystem::SendLaunchAnalytics() {
  isAppLaunchCalled = true;

  // Both "null" (no Android bridge) and "-1" count as a normal start from the launcher; any other
  // number is taken as the notification that opened the app. The source is stored before the first
  // event goes out.
  std::string notificationId = "null";
  if (AndroidNative* bridge = AndroidNative::instance()) notificationId = std::to_string(bridge->GetNotificationId());
  if (notificationId != "-1" && notificationId != "null") {
    Global::launchSource = "Notification";
    Global::notificationType = notificationId;
  } else {
    Global::launchSource = "Launcher";
    Global::notificationType = std::string("null");
  }

  menusystem_detail::SendEvent(MenuAnalyticsEvent::app_launch);
  TrackEvent("app_launch", std::nullopt, true);
  TrackEvent("User_FID", contracts::Analytics::CustomData{{"User_FID", Global::firebaseInstallationID.value_or("")}},
             true);
  SendFacebookEvent("app_launch");

  const int age = Global::GetPlayerAge();
  // HasLaunchedAppAtDay stands first because it also records the day, even for ages that send
  // nothing. At age 1 the first launch sends "d1_app_launch" and a second launch that day sends
  // none.
  if (!HasLaunchedAppAtDay(age) && age >= 0 && age <= 2) {
    const std::string name = "d" + std::to_string(age) + "_app_launch";
    SendFacebookEvent(name);
    TrackEvent(name, std::nullopt, false);
  }
  // The stored 1 keeps later launches from repeating the event.
  if (Global::AdjustFirstLaunchEventTracked() == 0) {
    TrackEvent("first_launch", std::nullopt, false);
    SendFacebookEvent("first_launch");
    Global::set_AdjustFirstLaunchEventTracked(1);
  }
}
