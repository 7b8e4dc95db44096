/*
 * Keeps the run's quest data current: Start schedules one coroutine, which decides whether a
 * download is due, saves the reply if it reads in full, and then loads the lists whichever way
 * that went. The text passes through Global::questData, which is filled from the saved or packaged
 * copy only while it is empty, and ParseQuestData fills the lists from it. QuestData::Read serves
 * both as the check on downloaded and saved text and as the final parse.
 */
#include "progression/quests/QuestHandler.h"

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Session.h"
#include "core/storage/BasicUtilities.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"

namespace {

QuestHandler* current = nullptr;

// How long the fetch waits for the server's clock before it compares days
// on the device's (the loading scene asks for it within a few seconds).
constexpr int kServerTimeWaitSteps = 60;
constexpr float kServerTimeWaitStepSeconds = 0.25f;

std::string TrimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

void LogProblems(const std::string& what, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) engine::Log::Error("Quest data: " + what + ": " + problem);
}

}  // namespace

QuestHandler* QuestHandler::instance() { return current; }

QuestHandler::QuestHandler() {
  if (!current) current = this;
}

// Only the registered handler clears the pointer, so the end of a second one leaves the first
// reachable.
QuestHandler::~QuestHandler() {
  if (current == this) current = nullptr;
}

std::shared_ptr<QuestHandler> QuestHandler::InstallForRun(engine::Engine& engine) {
  auto handler = std::make_shared<QuestHandler>();
  // The run's one handler: a second one made while it lives is not the
  // instance and starts nothing.
  if (instance() != handler.get()) return handler;
  engine.SetService<QuestHandler>(handler);
  return handler;
}

void QuestHandler::Start() {
  // started_ is set only after all three checks pass, so a call made before the engine exists can
  // be repeated later.
  if (started_ || instance() != this || !engine::Engine::TryCurrent()) return;
  started_ = true;
  // The last counted arrival as the run found it: the city map asks before
  // its daily check counts today's.
  lastArrivedAtStart_ = contracts::Get<contracts::DailyReward>().lastTimeUserArrived();
  CoroutineScheduler::Schedule(ReadGameDataFromServer());
}

bool QuestHandler::RefreshDue(bool fileExists, std::optional<engine::DateTime> lastArrived, engine::DateTime now) {
  if (!fileExists) return true;
  // This is elapsed time, not calendar days: 23 hours is about 0.96 and not due, 24 hours is 1.0
  // and due. An arrival later than now gives a negative value, which is not due.
  return lastArrived && (now - *lastArrived).TotalDays() >= kRefreshDays;
}

std::string QuestHandler::LoadQuestText() {
  if (ServerDataHandler::IsFileExists(kFileName)) {
    const std::string saved = TrimmedText(Utilities::BasicUtilities::ReadTextFile(kDataFileName, false));
    const QuestData::Reading reading = QuestData::Read(saved);
    if (reading.ok()) return saved;
    LogProblems("the saved file is not quest data; the packaged copy is read", reading.problems);
  }
  return TrimmedText(engine::Resources::LoadText(kFileName).value_or(""));
}

engine::Routine QuestHandler::ReadGameDataFromServer() {
  routineDone_ = false;
  // The last counted arrival before this run's daily check counted today.
  const std::optional<engine::DateTime> lastArrived = lastArrivedAtStart_;
  const bool fileExists = ServerDataHandler::IsFileExists(kFileName);
  contracts::Session& session = contracts::Get<contracts::Session>();
  // Waits at most 60 x 0.25 s = 15 s. With no file or no known arrival the wait is skipped, as
  // RefreshDue's answer then does not depend on the clock.
  if (fileExists && lastArrived)
    for (int i = 0; i < kServerTimeWaitSteps && !session.isServerTimeFetched(); ++i)
      co_yield engine::WaitForSecondsRealtime(kServerTimeWaitStepSeconds);
  const engine::DateTime now = session.CurrentTimeFromServerViaTimestamp();
  if (!RefreshDue(fileExists, lastArrived, now)) {
    lastFetch_ = Fetch::NotDue;
  } else if (!MenuSystem::CheckInternetConnection() || !engine::HttpService::Find()) {
    lastFetch_ = Fetch::Offline;
    engine::Log::Info("Quest data: offline, the file is not fetched");
  } else {
    const std::string url = Corvane::Tarvello::AWS::AwsConstants::BaseUrl() + kRemoteFileName;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->set_bounds(kFetchBounds);
    std::string reason;
    // Without an operation there is nothing to wait for, and the routine goes straight to the
    // result check. A reason given here replaces the request's own error in the log line.
    if (auto op = request->TrySendWebRequest(reason)) co_yield op;
    // Set ahead of the checks, so it stands for a failed transfer, an unreadable reply and a
    // failed write alike; only a completed write changes it to Saved.
    lastFetch_ = Fetch::Refused;
    if (request->result() != engine::WebRequestResult::Success || !request->downloadHandler()) {
      // No server to reach is the offline case, not bad data: a plain line.
      const std::string line = "Quest data: the fetch of " + url + " failed (" +
                               (reason.empty() ? request->error() : reason) + "); the old file is kept";
      if (request->result() == engine::WebRequestResult::ConnectionError)
        engine::Log::Info(line);
      else
        engine::Log::Warning(line);
    } else {
      const std::string text = TrimmedText(request->downloadHandler()->text());
      const QuestData::Reading reading = QuestData::Read(text);
      if (!reading.ok()) {
        LogProblems("the fetched file is refused, the old file is kept", reading.problems);
      } else {
        // An exception leaving this point would skip ReadGameData and routineDone_ below, so a
        // failed write is logged and the routine goes on.
        try {
          Utilities::BasicUtilities::WriteFile(kDataFileName, text + "\n", false);
          lastFetch_ = Fetch::Saved;
          engine::Log::Info("Quest data: a new file was fetched and saved");
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("Quest data: the fetched file could not be saved: ") + e.what());
        }
      }
    }
  }
  // Every branch above arrives here, so the lists are loaded even offline. A newly saved file is
  // picked up only if Global::questData is still empty; otherwise the text already held is parsed.
  ReadGameData(kFileName);
  routineDone_ = true;
}

void QuestHandler::ReadGameData(std::string_view) {
  if (!Global::questData || Global::questData->empty()) {
    std::string text = LoadQuestText();
    // An empty text is not stored, so a later call looks for the file again.
    if (!text.empty()) Global::questData = std::move(text);
  }
  if (!Global::questData || Global::questData->empty()) {
    engine::Log::Error("Quest data: there is no quest file to read");
    return;
  }
  ParseQuestData(*Global::questData);
}

bool QuestHandler::ParseQuestData(std::string_view jsonString) {
  QuestData::Reading reading = QuestData::Read(jsonString);
  QuestData& d = reading.data;
  ClearCommon = std::move(d.ClearCommon);
  ClearSpeciific = std::move(d.ClearSpeciific);
  CollectCommon = std::move(d.CollectCommon);
  CollectSpecific = std::move(d.CollectSpecific);
  ServeCommon = std::move(d.ServeCommon);
  ServeSpecific = std::move(d.ServeSpecific);
  // The six lists are replaced even by empty ones, but the static table keeps its former rows when
  // this text gave none.
  if (!d.cityQuestGC.empty()) cityQuestGC = std::move(d.cityQuestGC);
  LogProblems("the file could not be read in full", reading.problems);
  return reading.ok();
}
