#pragma once
// The session service: one long-lived object, made in the first scenes, that
// survives every later scene load.
//
// When it wakes it registers the application's and the features' services,
// loads the data handlers, and switches the engine's log off (the released
// game logs nothing from then on). It keeps the running session's record and
// two earlier ones, a weekday and a weekend session, in the preference store.
// GetServerTime asks the time service for the server time and the server
// switches, applies them, and keeps the server clocks that events, offers,
// daily rewards, quests and the cloud save read; the first reply with a date in
// a run publishes ServerTimeFetchedSignal and starts the per-second clock.
// Without a connection it loads the offline data instead.
//
// The time service is an HTTP GET of "services/index.php" under the time
// host, a deployment setting: $TARVELLO_TIME_SERVICE_URL when it holds a
// usable address (https to any host, plain http to this machine only), else the
// content base address (AwsConstants::BaseUrl). Its reply is one JSON object
// with "date" (the UTC wall clock without a zone, "01/01/2026 12:00:00"),
// "timestamp" (Unix seconds) and the switch and version keys listed in
// SessionReply.cpp.
//
// Calls into features built later, into the loading scene (contracts::Splash)
// and into the screen host's online test (contracts::ScreenHost) go through
// their contracts.
// What the rest of the game reads of it (the server clock, the run's
// switches, the records) is contracts::Session, which SessionService
// answers for the run. The program calls RegisterSessionMethods() once.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/NetworkSignals.h"
#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/text/DateTime.h"
#include "services/session/SessionData.h"

namespace engine {
class JsonNode;
}

class SessionHandler : public engine::Behaviour {
  TRV_COMPONENT(SessionHandler, "SessionHandler")

 public:
  // "1" in a live (store) build: the engine's log is switched off once the
  // session service has woken.
  static constexpr const char* kLiveBuildVariable = "TARVELLO_LIVE_BUILD";
  static bool IsLiveBuild();

  static constexpr const char* kWeekDaySessionKey = "previousWeekDaySessionData";
  static constexpr const char* kWeekEndSessionKey = "previousWeekEndSessionData";
  static constexpr const char* kPreviousSessionInTimeStampKey = "previousWeekDaySessionDataInTimestamp";
  static constexpr const char* kChallengeExpiredWithoutInternetKey = "IsChallengeExpiredPopUpShown";
  static constexpr const char* kShouldCalculateEventDateKey = "SCED";

  SessionHandler();
  // A copy (Instantiate) keeps the values set on the scene object and starts
  // with records of its own.
  SessionHandler(const SessionHandler& other);
  ~SessionHandler() override;

  // The live object; when none is set, the first one in the scene is taken.
  // Null when there is none.
  static SessionHandler* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Static state, one value per run ---------------------------------------
  // The fetch routine's gate; the loading scene opens it when it ends.
  static inline bool canGetTimeFromServer = false;
  // A reply with a date arrived in this run; never cleared.
  static inline bool isServerTimeFetched = false;
  // A request to the time service is outstanding (shared by all fetches).
  static inline bool isRunning = false;
  // The main menu's popup for too few coins or gems opens the mini store.
  static inline bool isMiniStoreEnabled = true;
  // The weekly challenge ran out; read and cleared by the city map.
  static inline bool isChallengeExpired = false;
  // The per-street challenge flags were loaded once.
  static inline bool isChallengeDetailsLoaded = false;
  // The party-bus sheet check was started in this run.
  static inline bool partyBusDataReadingStarted = false;

  // --- Saved values -------------------------------------------------------------
  // The last visit to the city map, seconds as Global::ConvertDatetimeToTimestamp
  // counts them; 0 when none.
  static int previousSessionInTimeStamp();
  static void set_previousSessionInTimeStamp(int value);
  static bool IsChallengeExpiredWithoutInternet();
  static void set_IsChallengeExpiredWithoutInternet(bool value);
  // True once the default event start dates have been computed; the name
  // reads the other way round, the saved key ("SCED") is the game's.
  static bool ShouldCalculateEventDate();
  static void set_ShouldCalculateEventDate(bool value);

  // --- Fields --------------------------------------------------------------------
  // Shared records: a saved record that became the current one is the same
  // object, so later changes of the current session show in it.
  std::shared_ptr<SessionData> currentSession;
  std::shared_ptr<SessionData> previousWeekDaySessionData;
  std::shared_ptr<SessionData> previousWeekEndSessionData;
  // Seconds added to the device time for the best notification and mail times;
  // set on the scene object.
  int weekDayTime = 0;
  int weekendTime = 0;
  // The fetch routine a network change started; cleared when a fetch ends.
  engine::Coroutine serverTimeCoroutine;
  // The last reply text of the time service.
  std::string serverResponse;
  // The reply's "date" to whole seconds.
  engine::DateTime serverDateUTC;
  // serverDateUTC, advanced with real time after the first success.
  engine::DateTime currentTimeFromServerUTC;
  // The reply's "timestamp" on the device's local wall clock, advanced with
  // real time after the first success; the zero date until then.
  engine::DateTime currentTimeFromServerViaTimestamp;
  // The reply's "timestamp" in Unix seconds, as received.
  int64_t currentTimeStamp = 0;
  // Skips one running carnival window after an update from the older format.
  bool skipCarnivalEventOneTime = false;

  // --- Operations ---------------------------------------------------------------
  // Fetches and applies the server time once; retries are the callers'. Start
  // it on the session object itself (instance()->StartCoroutine(...)) so that
  // a scene change cannot cut it off; if its host dies anyway while the request
  // is out, isRunning is cleared.
  engine::Routine GetServerTime();
  // The per-second clock: started by its name at the first success of a run.
  engine::Routine SetCurrentServerTime();
  void LoadOfflineData();
  // The reply argument is not used.
  void CheckForUpdateAvailable(std::string_view reply = {});
  // Updates the session records and saves them. Never throws.
  void SaveSessionData();
  // Whole seconds from the device's local time now to dateToNotify, truncated
  // toward zero (and held to the 32-bit range).
  static int CalculateOptimalTime(engine::DateTime dateToNotify);
  // currentTimeFromServerViaTimestamp, or the device's local time while no
  // server time is known in this run.
  engine::DateTime CurrentTimeFromServerViaTimestamp() const;
  // currentTimeStamp, or Global::ConvertDatetimeToTimestamp of the device's
  // local time while no server time is known in this run.
  int64_t CurrentTimeStamp() const;
  // The clock of what is paid or renewed once a day (the daily reward, the
  // daily quests' day): the server's clock once known in this run. Before
  // that the device's, held between the last server time this device saw
  // and one day after it: a device clock moved on while no server answers
  // opens at most the day after the last one the server vouched for, and a
  // clock set back cannot take the days behind what was already counted.
  // The device's time as it is on a device that never saw the server.
  engine::DateTime DailyClock();
  // The bounded device clock of DailyClock, for the time before the server
  // answers (and while no session object lives).
  static engine::DateTime OfflineDailyClock();
  // The saved last server time seen; nothing on a device that never saw one.
  static std::optional<engine::DateTime> LastServerTimeSeen();
  // The older periodic offer and server starter pack are switched off: this
  // refreshes the payer type and answers false.
  static bool IsOfferAvailable();
  // Asks the loading scene to show its login buttons; invoked by name.
  void InvokeFBUIAfterDelay();
  void OnNetworkChanged(const OnNetworkChangedSignal& signal);

  void RegisterDependencies();
  void LoadData();
  // Reads each saved session text that is not empty into its record.
  void LoadPreviousSessionData();

  // The screen host's online test, else the device's reachability.
  bool CheckInternetConnection() const;

  // The address GetServerTime asks.
  static std::string TimeServiceUrl();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  // Applies a reply in the game's order. A value that cannot be read is
  // logged with its key and left out; the rest of the reply still applies.
  void ApplyServerReply(const engine::JsonNode& reply);
  // The first reply of the run with a date.
  void OnFirstServerTime();
  // After a refresh asked from the settings screen: back to normal speed and
  // the loading scene's login buttons five seconds later.
  void HandleRefreshFromSettings();
  bool IsOnlinePlayer() const;
  // Saves the server's time as the last one seen, unless what was saved in
  // this run is less than a few minutes older (the daily clock is read once
  // a second by the quests' timer).
  static void NoteServerTimeSeen(engine::DateTime serverNow, bool always = false);

  static inline engine::Ref<SessionHandler> instance_;
  static inline engine::DateTime lastSeenNoted_;
  static inline bool offlineHoldLogged_ = false;
};

// Registers the session service's methods that are invoked by name.
void RegisterSessionMethods();
