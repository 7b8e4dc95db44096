/*
 * Keeps one live session object that registers and loads the game's services, fetches the server
 * time and saves session records. Awake registers first and loads second; Start then reads the
 * saved records and stamps the new one. GetServerTime waits at a static gate, asks the time
 * service, and applies the reply or falls back to LoadOfflineData. The fetch flags are static
 * while the clocks belong to one object, so the clock readers test both. DailyClock also saves the
 * server time it reads, which later bounds the device clock when no server answers.
 */
#include "services/session/SessionHandler.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "app/announcement/ZuzePopupManager.h"
#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "content/islands/NewMapDependency.h"
#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Rewards.h"
#include "contracts/ScreenHost.h"
#include "contracts/Social.h"
#include "contracts/Splash.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "core/app/AppDependencies.h"
#include "core/app/BuildInfo.h"
#include "core/net/NetworkUtility.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Application.h"
#include "services/liveops/utility/LiveOpsUtilities.h"
#include "services/session/SessionKeys.h"
#include "services/session/SessionReplyError.h"
#include "services/session/SessionSignals.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "ui/genericui/GenericUi.h"

using engine::DateTime;

namespace {

// Replaces record by the one saved under key, unless nothing is saved there.
void ReadSavedSession(const char* key, const std::string& text, std::shared_ptr<SessionData>& record) {
  // With nothing saved, the record keeps the empty object made by the constructor, so the pointer
  // is never null.
  if (text.empty()) return;
  // A new object is made instead of overwriting the old one, because after a save the record may
  // be the same object as currentSession.
  record = std::make_shared<SessionData>();
  // A damaged record must not stop the start: the session starts from an
  // empty one and the next save writes a sound text.
  if (!engine::FromJsonOverwrite(text, *record)) {
    engine::Log::Warning(std::string("Saved session record could not be read: ") + key);
  }
}

}  // namespace

// All three records exist from the start; SaveSessionData dereferences them without a null test.
SessionHandler::SessionHandler()
    : currentSession(std::make_shared<SessionData>()),
      previousWeekDaySessionData(std::make_shared<SessionData>()),
      previousWeekEndSessionData(std::make_shared<SessionData>()) {}

// The server clocks, currentTimeStamp, serverResponse and the coroutine handle are not in this
// list, so a copy starts with their defaults, even when the static isServerTimeFetched is already
// true.
SessionHandler::SessionHandler(const SessionHandler& other)
    : engine::Behaviour(other),
      currentSession(std::make_shared<SessionData>()),
      previousWeekDaySessionData(std::make_shared<SessionData>()),
      previousWeekEndSessionData(std::make_shared<SessionData>()),
      weekDayTime(other.weekDayTime),
      weekendTime(other.weekendTime) {}

SessionHandler::~SessionHandler() = default;

SessionHandler* SessionHandler::instance(const engine::SourceLocation& caller) {
  // The search runs only while no live object is held; its result is kept for the next call.
  if (!instance_) instance_ = engine::FindObjectOfType<SessionHandler>();
  return engine::NoteIfMissing<SessionHandler>(instance_.get(), "SessionHandler::instance", caller);
}

// --- Saved values -----------------------------------------------------------------

int SessionHandler::previousSessionInTimeStamp() { return Global::previousSessionInTimeStamp(); }

void SessionHandler::set_previousSessionInTimeStamp(int value) { Global::set_previousSessionInTimeStamp(value); }

bool SessionHandler::IsChallengeExpiredWithoutInternet() { return Global::IsChallengeExpiredWithoutInternet(); }

void SessionHandler::set_IsChallengeExpiredWithoutInternet(bool value) {
  Global::set_IsChallengeExpiredWithoutInternet(value);
}

bool SessionHandler::ShouldCalculateEventDate() { return Global::ShouldCalculateEventDate(); }

void SessionHandler::set_ShouldCalculateEventDate(bool value) { Global::set_ShouldCalculateEventDate(value); }

// --- Life cycle -------------------------------------------------------------------

void SessionHandler::Awake() {
  // The first object to wake wins. A duplicate, for example from loading the first scene again, is
  // destroyed before it can register or load anything a second time.
  SessionHandler* live = instance_.get();
  if (live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  // Set before the registrations and loads below, so that instance() already answers this object
  // while they run.
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());

  // The device identifier ties a log to one player's device: it is never
  // written to the log, which players paste into bug reports.
  // The game switches its thread to the invariant culture here; every date
  // and number text of the engine is invariant already.
  RegisterDependencies();
  // Must follow RegisterDependencies: the loads go through services and handlers that are
  // registered there.
  LoadData();
  engine::Log::Info("######## Server control version : SERVER_LIVE ######## ");
  // A live build runs silent from here on; development runs, tests and
  // scripts/play keep their log.
  if (IsLiveBuild()) engine::Log::SetEnabled(false);
}

bool SessionHandler::IsLiveBuild() {
  // Only the exact text "1" counts. An unset variable, an empty one or "true" leaves the log on.
  const char* setting = std::getenv(kLiveBuildVariable);
  return setting && std::string_view(setting) == "1";
}

void SessionHandler::Start() {
  // The saved records have to be in memory before the first SaveSessionData. A save that found
  // them empty would take the current session for both and write it over the saved texts.
  LoadPreviousSessionData();
  currentSession->sessionStartTime = DateTime::Now().ToString();
}

// Paired with OnDisable, which must name the same object and method; while disabled, the session
// does not react to network changes.
void SessionHandler::OnEnable() { SessionSignalHub::Me().SubscribeSignal(this, &SessionHandler::OnNetworkChanged); }

void SessionHandler::OnDisable() { SessionSignalHub::Me().UnsubscribeSignal(this, &SessionHandler::OnNetworkChanged); }

void SessionHandler::OnDestroy() {
  // A duplicate destroyed by Awake comes through here too. Without this test it would clear the
  // slot that the live object holds.
  if (instance_.get() != this) return;
  instance_ = nullptr;
}

void SessionHandler::OnApplicationQuit() { instance_ = nullptr; }

void SessionHandler::ResetForTests() {
  // Puts the static state back to its initial values; isMiniStoreEnabled is the one flag that
  // starts true. The saved preferences and the clocks inside a living object are not touched.
  instance_ = nullptr;
  canGetTimeFromServer = false;
  isServerTimeFetched = false;
  isRunning = false;
  isMiniStoreEnabled = true;
  isChallengeExpired = false;
  isChallengeDetailsLoaded = false;
  partyBusDataReadingStarted = false;
  lastSeenNoted_ = DateTime();
  offlineHoldLogged_ = false;
}

void RegisterSessionMethods() {
  // The text must match the one passed to Invoke in HandleRefreshFromSettings, since the method is
  // found by this name.
  engine::MethodRegistry::Register<SessionHandler>("InvokeFBUIAfterDelay", &SessionHandler::InvokeFBUIAfterDelay);
}

// --- Start-up registrations ----------------------------------------------------------

void SessionHandler::RegisterDependencies() {
  // The whole list runs before LoadData, so features loaded there, such as Leagues, Partners and
  // Rewards, have had their InitializeDependencies call by then.
  Corvane::Tarvello::Utilities::AppDependencies::Initialize();
  contracts::Get<contracts::Leagues>().InitializeDependencies();
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  // The versions handler takes over its stand-in right after the data handlers
  // are registered, before anything resolves it.
  Corvane::Tarvello::DataVersioning::DataVersionDependency::Initialize();
  // Features whose remote-configuration handler replaces a stand-in take it
  // over here too, before anything resolves it.
  Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::Initialize();
  contracts::Get<contracts::PartyBus>().InitializeDependencies();
  Corvane::Tarvello::InterstitialAds::InterstitialAdsDependencies::Initialize();
  contracts::Get<contracts::Partners>().InitializeDependencies();
  contracts::Get<contracts::Festival>().InitializeDependencies();
  contracts::Get<contracts::LevelReplay>().InitializeDependencies();
  contracts::Get<contracts::Store>().InitializeGooglePlayPointsDependencies();
  contracts::Get<contracts::TowerEvent>().InitializeDependencies();
  contracts::Get<contracts::Rewards>().InitializeDependencies();
  Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency::Initialize();
  Corvane::Tarvello::NewMapExpansion::NewMapDependency::Initialize();
  contracts::Get<contracts::RemoteConfig>().InitializeDynamicDataDependencies();
  contracts::Get<contracts::Store>().InitializeDependencies();
  contracts::Get<contracts::Carnival>().InitializeDependencies();
  contracts::Get<contracts::DailyReward>().InitializeDependencies();
  contracts::Get<contracts::Offers>().InitializeLTDDependencies();
  contracts::Get<contracts::Offers>().InitializeStarterPackDependencies();
  Corvane::Tarvello::Generi::Ui::GenericUiDependencies::Initialize();
  contracts::Get<contracts::Ads>().InitializeCappedTvDependencies();
  contracts::Get<contracts::StreakEvent>().InitializeDependencies();
  contracts::Get<contracts::StarCollectEvent>().InitializeDependencies();
  contracts::Get<contracts::RaceEvent>().InitializeDependencies();
  contracts::Get<contracts::VoredEvent>().InitializeDependencies();
  contracts::Get<contracts::CloudSave>().RegisterCVProgressionManager();
  contracts::Get<contracts::Social>().InitializePlayerProfileDependencies();
  contracts::Get<contracts::Offers>().InitializeRollingOffersDependencies();
  contracts::Get<contracts::DailyChallenge>().InitializeDependencies();
  contracts::Get<contracts::Offers>().InitializeNoAdsDependencies();
}

void SessionHandler::LoadData() {
  contracts::Get<contracts::Rewards>().LoadData();
  contracts::Get<contracts::Rewards>().LoadGroupData();
  contracts::Get<contracts::Partners>().LoadData();
  contracts::Get<contracts::Leagues>().LoadData();
  // The handler is optional here: when there is none, versioning is skipped and the loads below
  // still run.
  if (auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()) {
    versions->InitVersioning();
  }
  contracts::Get<contracts::Rewards>().LoadXpRewardData();
  contracts::Get<contracts::RemoteConfig>().LoadSpecialItemRefillCostData();
  contracts::Get<contracts::LevelReplay>().LoadData();
  contracts::Get<contracts::LevelReplay>().LoadEventAssets();
  contracts::Get<contracts::Store>().LoadData();
  contracts::Get<contracts::Carnival>().LoadData();
  contracts::Get<contracts::StarCollectEvent>().LoadData();
  contracts::Get<contracts::RaceEvent>().LoadData();
  contracts::Get<contracts::SuperChef>().LoadData();
  contracts::Get<contracts::Social>().LoadPlayerProfileData();
  contracts::Get<contracts::Store>().LoadSkuIDMapperData();
}

// --- Session records ----------------------------------------------------------------

void SessionHandler::LoadPreviousSessionData() {
  // The key only names the record in a warning; the text itself comes from Global.
  ReadSavedSession(kWeekDaySessionKey, Global::previousWeekDaySessionData(), previousWeekDaySessionData);
  ReadSavedSession(kWeekEndSessionKey, Global::previousWeekEndSessionData(), previousWeekEndSessionData);
}

void SessionHandler::SaveSessionData() {
  // Both records are written at the very end, so an exception in the date work leaves the saved
  // texts as they were. The records in memory may already have changed by then.
  try {
    // The app is leaving: the server time it knows now is the one to hold an
    // offline clock to next time.
    if (isServerTimeFetched && currentTimeFromServerViaTimestamp != DateTime())
      NoteServerTimeSeen(currentTimeFromServerViaTimestamp, true);
    // Read once, so that the start, the length and the day of the week all refer to the same
    // moment.
    const DateTime now = DateTime::Now();
    // Covers a save that comes before Start has stamped the session; its length is then close to
    // zero.
    if (currentSession->sessionStartTime.empty()) currentSession->sessionStartTime = now.ToString();
    // The start is kept as text and has to be converted back. A session begun at 10:00:00 and
    // saved at 10:25:30 has a length of about 00:25:30.
    currentSession->sessionLength = (now - Global::ConvertDate(currentSession->sessionStartTime)).ToString();

    // The first save on a device takes the current session for both records. The pointer is
    // shared, not copied, so the spans computed below come out as zero and the record stays.
    if (previousWeekDaySessionData->sessionStartTime.empty()) previousWeekDaySessionData = currentSession;
    if (previousWeekEndSessionData->sessionStartTime.empty()) previousWeekEndSessionData = currentSession;

    // Lengths are read with the date parser too, so they compare as times of
    // day; the game keeps its records this way.
    const DateTime currentStart = Global::ConvertDate(currentSession->sessionStartTime);
    const DateTime currentLength = Global::ConvertDate(currentSession->sessionLength);
    const engine::TimeSpan weekDayStartSpan =
        currentStart - Global::ConvertDate(previousWeekDaySessionData->sessionStartTime);
    // A positive span means that the current session ran longer: 00:25:30 against a saved 00:10:00
    // gives 15 minutes 30 seconds.
    const engine::TimeSpan weekDayLengthSpan =
        currentLength - Global::ConvertDate(previousWeekDaySessionData->sessionLength);
    const engine::TimeSpan weekEndStartSpan =
        currentStart - Global::ConvertDate(previousWeekEndSessionData->sessionStartTime);
    const engine::TimeSpan weekEndLengthSpan =
        currentLength - Global::ConvertDate(previousWeekEndSessionData->sessionLength);

    // A record that began more than a day before this session is replaced whatever its length; a
    // newer one only gives way to a longer session. With a record from Monday 10:00, a session
    // begun on Tuesday 09:00 is 23 hours later and must be longer, while one begun on Wednesday
    // replaces it anyway.
    if (weekDayStartSpan > engine::TimeSpan::FromDays(1)) {
      previousWeekDaySessionData = currentSession;
    } else if (weekDayLengthSpan > engine::TimeSpan::Zero) {
      previousWeekDaySessionData = currentSession;
    }

    // This is the day of the save, not of the start: a session begun on Friday at 23:50 and saved
    // at 00:10 counts as Saturday.
    const engine::DayOfWeek today = now.DayOfWeek();
    // Takes the weekday record as the block above has just left it, so that block has to run
    // first.
    if (weekEndStartSpan > engine::TimeSpan::FromDays(7)) {
      previousWeekEndSessionData = previousWeekDaySessionData;
    } else if (weekEndLengthSpan > engine::TimeSpan::Zero &&
               (today == engine::DayOfWeek::Saturday || today == engine::DayOfWeek::Sunday)) {
      previousWeekEndSessionData = currentSession;
    }

    // Both pointers may refer to one object, which is then written under both keys and read back
    // as two separate records.
    Global::set_previousWeekDaySessionData(engine::ToJson(*previousWeekDaySessionData));
    Global::set_previousWeekEndSessionData(engine::ToJson(*previousWeekEndSessionData));
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Catched:\t") + e.what());
  }
}

int SessionHandler::CalculateOptimalTime(DateTime dateToNotify) {
  // A date in the past gives a negative count; 90.9 seconds become 90, and -0.5 becomes 0.
  const double seconds = std::trunc((dateToNotify - DateTime::Now()).TotalSeconds());
  // The limits are tested before the cast, because converting a double outside the int range is
  // undefined behaviour.
  if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

// --- Server clocks -------------------------------------------------------------------

DateTime SessionHandler::CurrentTimeFromServerViaTimestamp() const {
  // The flag alone is not enough: it is static and outlives the object, while the clock of a newly
  // made object is still the zero date.
  if (!isServerTimeFetched || currentTimeFromServerViaTimestamp == DateTime()) return DateTime::Now();
  return currentTimeFromServerViaTimestamp;
}

int64_t SessionHandler::CurrentTimeStamp() const {
  // The same test as in CurrentTimeFromServerViaTimestamp, so both methods switch from the
  // device's time to the server's together.
  if (!isServerTimeFetched || currentTimeFromServerViaTimestamp == DateTime()) {
    return Global::ConvertDatetimeToTimestamp(DateTime::Now());
  }
  // SetCurrentServerTime does not advance this value. Ten minutes after the reply it still holds
  // the received seconds, while the two DateTime clocks have moved on by 600.
  return currentTimeStamp;
}

std::optional<DateTime> SessionHandler::LastServerTimeSeen() {
  const std::string text = session::kLastServerTimeSeen.GetString();
  if (text.empty()) return std::nullopt;
  const DateTime seen = Global::ConvertDate(text);
  // An unreadable text comes back as the zero date. It must not be returned as a time seen, or
  // OfflineDailyClock would hold the clock to the day after the zero date.
  if (seen == DateTime()) {
    engine::Log::Warning("Session: the saved last server time (" + text + ") does not read; the device clock stands");
    return std::nullopt;
  }
  return seen;
}

void SessionHandler::NoteServerTimeSeen(DateTime serverNow, bool always) {
  constexpr double kNoteEverySeconds = 5 * 60;
  // After a save at 12:00:00, calls up to 12:04:59 return here and the one at 12:05:00 saves
  // again. A server time earlier than the last one noted is saved at once, and so is the first of
  // a run, when lastSeenNoted_ is still the zero date.
  if (!always && lastSeenNoted_ != DateTime() && (serverNow - lastSeenNoted_).TotalSeconds() >= 0 &&
      (serverNow - lastSeenNoted_).TotalSeconds() < kNoteEverySeconds)
    return;
  lastSeenNoted_ = serverNow;
  session::kLastServerTimeSeen.SetString(serverNow.ToString());
}

DateTime SessionHandler::OfflineDailyClock() {
  const DateTime device = DateTime::Now();
  const std::optional<DateTime> seen = LastServerTimeSeen();
  if (!seen) return device;
  const DateTime latest = seen->AddDays(1);
  // With the last server time seen on the 10th at 12:00, a device clock on the 15th is held to the
  // 11th at 12:00, and one on the 8th to the 10th at 12:00. The 11th at 08:00 lies inside the day
  // and passes unchanged.
  const DateTime held = device < *seen ? *seen : device > latest ? latest : device;
  // Logged once per run, because this clock may be read every second.
  if (held != device && !offlineHoldLogged_) {
    offlineHoldLogged_ = true;
    engine::Log::Info("Session: no server time yet and the device clock (" + device.ToString() +
                      ") lies outside a day after the last server time seen (" + seen->ToString() +
                      "); the daily rewards and quests count on " + held.ToString());
  }
  return held;
}

DateTime SessionHandler::DailyClock() {
  if (!isServerTimeFetched || currentTimeFromServerViaTimestamp == DateTime()) return OfflineDailyClock();
  // Reading the clock also moves the saved mark forward, so the offline bound starts from a recent
  // server time even if the app ends without SaveSessionData.
  NoteServerTimeSeen(currentTimeFromServerViaTimestamp);
  return currentTimeFromServerViaTimestamp;
}

engine::Routine SessionHandler::SetCurrentServerTime() {
  // One second at once, then one per second of real time. The seconds are
  // counted against real time rather than by the number of waits, because
  // each wait ends on the first frame after its second and a count of waits
  // would fall behind (and lose a whole pause in the background).
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  // Counts the seconds this routine has added so far. Each running copy adds its own seconds to
  // the same two clocks, so two at once would make them run at double speed.
  int64_t added = 1;
  currentTimeFromServerUTC = currentTimeFromServerUTC.AddSeconds(1);
  currentTimeFromServerViaTimestamp = currentTimeFromServerViaTimestamp.AddSeconds(1);
  while (true) {
    co_yield engine::WaitForSecondsRealtime(1.0f);
    // If started is 100.0, waking at 101.02 gives a due of 2 and a step of 1. After a minute in
    // the background, waking at 162.3 gives a due of 63 and a step of 61, so the pause is caught
    // up in one go.
    const int64_t due = 1 + static_cast<int64_t>(std::floor(engine::Time::realtimeSinceStartupAsDouble() - started));
    if (due > added) {
      const double step = static_cast<double>(due - added);
      currentTimeFromServerUTC = currentTimeFromServerUTC.AddSeconds(step);
      currentTimeFromServerViaTimestamp = currentTimeFromServerViaTimestamp.AddSeconds(step);
      added = due;
    }
  }
}

// --- Fetching -----------------------------------------------------------------------------

std::string SessionHandler::TimeServiceUrl() { return Corvane::Tarvello::AWS::AwsConstants::TimeServiceUrl(); }

bool SessionHandler::CheckInternetConnection() const {
  // The host's online test, else the device's reachability.
  if (std::optional<bool> online = contracts::Get<contracts::ScreenHost>().CheckInternetConnection()) return *online;
  return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection();
}

bool SessionHandler::IsOnlinePlayer() const { return contracts::Get<contracts::ScreenHost>().isOnlinePlayer(); }

engine::Routine SessionHandler::GetServerTime() {
  // The session object can be destroyed during either wait below. This reference turns empty then,
  // and it is tested after each wait before a member is used.
  engine::Ref<SessionHandler> self(this);
  // Whoever hosts this routine may die while the request is out; the shared
  // flag must not stay set for the rest of the run then.
  bool requestOpen = false;
  // isRunning is shared by all fetches, so requestOpen records whether this routine was the one
  // that set it. A routine stopped while still waiting at the gate must not clear the flag of
  // another fetch.
  engine::Finally<std::function<void()>> closeRequest([&requestOpen] {
    if (requestOpen) isRunning = false;
  });

  const std::function<bool()> timeAllowed = [] { return canGetTimeFromServer; };
  co_yield engine::WaitUntil(timeAllowed);
  if (!self) co_return;

  // Both tests must pass for a request to go out; otherwise the offline data is loaded at once.
  if (!CheckInternetConnection() || !IsOnlinePlayer()) {
    isRunning = false;
    LoadOfflineData();
  } else {
    isRunning = true;
    requestOpen = true;
    const std::string url = TimeServiceUrl();
    engine::Log::Info("Server LINK URL: " + url);

    // The start of the game waits for this answer: it must come quickly or
    // not at all.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->set_bounds(engine::WebRequest::kSmallReply);
    std::string sendError;
    // When the request cannot be started there is nothing to wait for, and sendError carries the
    // reason into the failure branch below.
    if (auto sent = request->TrySendWebRequest(sendError)) co_yield sent;
    if (!self) co_return;

    if (!sendError.empty() || request->result() != engine::WebRequestResult::Success) {
      const std::string error = sendError.empty() ? request->error() : sendError;
      engine::Log::Error("Server Link Download Failed, URL: " + url + ", ERROR: " + error);
      LoadOfflineData();
    } else {
      engine::Log::Info("Server Link Data fetched from Url: " + url);
      serverResponse = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
      try {
        engine::JsonNode reply;
        std::string parseError;
        // A reply that parses but is not an object, such as a list, is refused as well; the
        // message then has no parser detail. The throw leads to the same offline fallback as an
        // error raised in ApplyServerReply.
        if (!engine::JsonNode::TryParse(serverResponse, reply, &parseError) || !reply.IsObject()) {
          throw SessionReplyError("the reply is not a JSON object" +
                                  (parseError.empty() ? std::string() : " (" + parseError + ")"));
        }
        ApplyServerReply(reply);
      } catch (const std::exception& e) {
        // What was applied before the unreadable value stays; the rest of the
        // reply is lost, so the offline data fills in as after a failed request.
        engine::Log::Error("Server Link Data could not be applied, URL: " + url + ", ERROR: " + e.what());
        LoadOfflineData();
      }
    }
    // Cleared only after the reply or the offline data has been applied, so a network change
    // signalled in the meantime starts no second fetch.
    isRunning = false;
    requestOpen = false;
  }

  // Runs after a fetched reply and after the offline fallback alike, so both checks see whichever
  // data was applied.
  contracts::Get<contracts::Analytics>().CheckAnyABTestingEnabled();
  contracts::Get<contracts::RemoteConfig>().CheckXpRebalancingVersion();
  // Online, the A/B step asks the start-up's data-download hook (which has nothing to fetch yet).
  if (CheckInternetConnection())
    if (auto* downloads = engine::FindObjectOfType<GameDataDownloadHandler>())
      downloads->CheckForDownloadingUpgradeData();
  // The fetch is over, so OnNetworkChanged must not find an old handle to stop.
  serverTimeCoroutine = engine::Coroutine();
}

void SessionHandler::OnNetworkChanged(const OnNetworkChangedSignal&) {
  SessionHandler* session = instance();
  // Nothing to do once the server time is known or while a request is out. A routine still waiting
  // at the gate does not set isRunning, so it passes this test and is dealt with by the next line.
  if (!session || isServerTimeFetched || isRunning) return;
  // Stops the earlier waiting routine first; otherwise each network change would add one more, and
  // all would send a request when the gate opens.
  if (session->serverTimeCoroutine) session->StopCoroutine(session->serverTimeCoroutine);
  session->serverTimeCoroutine = session->StartCoroutine(session->GetServerTime());
}

// --- Offline data and shared steps -------------------------------------------------------

void SessionHandler::LoadOfflineData() {
  // Comes first because it sets the IsUpdateAvailable flag that decides below whether the store
  // handler is created.
  CheckForUpdateAvailable();
  contracts::Get<contracts::EventWindows>().CheckChallengeOver();
  contracts::Get<contracts::PartyBus>().ReadPartyConfigFromResources();
  contracts::Store& store = contracts::Get<contracts::Store>();
  // This method runs again after each failed fetch, so an existing handler is kept; none is
  // created while an update is pending.
  if (!store.HandlerExists() && !Global::IsUpdateAvailable()) store.CreateHandler();
  HandleRefreshFromSettings();
}

void SessionHandler::CheckForUpdateAvailable(std::string_view) {
  const std::optional<contracts::PlatformVariables> remote =
      contracts::Get<contracts::RemoteConfig>().GetVariableForCurrentPlatform();
  // Without remote values the flag keeps what it held before.
  if (!remote) return;
  const std::optional<BuildInfo> build = BuildInfo::Load();
  // Build 120 against a remote 121 raises the flag and shows the popup; 121 against 121 clears it.
  // A build whose info cannot be loaded counts as up to date.
  if (build && build->versionCode < remote->versionCode) {
    Global::set_IsUpdateAvailable(true);
    contracts::Get<contracts::Splash>().ShowUpdatePopUp();
  } else {
    Global::set_IsUpdateAvailable(false);
  }
}

void SessionHandler::HandleRefreshFromSettings() {
  // The request works once: the flag is cleared below, so a second call before the next refresh
  // does nothing.
  if (!Global::m_bIsRefreshFromSettings) return;
  engine::Time::set_timeScale(1.0f);
  Global::m_bIsRefreshFromSettings = false;
  // Invoked by name, so RegisterSessionMethods must have been called by then.
  Invoke("InvokeFBUIAfterDelay", 5.0f);
}

void SessionHandler::InvokeFBUIAfterDelay() { contracts::Get<contracts::Splash>().SetFBUI(); }

bool SessionHandler::IsOfferAvailable() {
  // Called for its effect on the payer type only; the answer below does not depend on it.
  contracts::Get<contracts::Store>().SetTypeOfPayer();
  return false;
}
