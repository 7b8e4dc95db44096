/*
 * Loads, checks and repairs the data the race runs on. The remote record names the version of the
 * bot score file; DownloadData fetches that file, and LoadData reads it with the names and truck
 * pictures. RaceDataProblem then judges record and files together, and the two random draws pick a
 * round's names and trucks from lists of sufficient length. The day functions and progress
 * accessors serve the scoring code, which works in UTC days and relies on null for a round that
 * does not exist.
 */
#include "events/race/RaceConfig.h"

#include <algorithm>
#include <set>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "events/race/RaceKeys.h"

namespace events::race {

namespace {
using Corvane::Tarvello::DataVersioning::VersionedDataFile;
}  // namespace

// The pointer leads into this record, so the record must outlive it; Current() returns a copy,
// which has to be kept in a variable first.
const RaceEventData* RaceEventFirebaseData::GetEventData(int dayOfWeek, bool isEarlyEventPassed) const {
  if (!isEarlyEventPassed) return &eventEarlyUnlocked;
  for (const RaceEventData& e : raceEventData)
    if (e.eventActiveDay == dayOfWeek) return &e;
  return nullptr;
}

// Appending can move the list, so a reference from an earlier call must not be used after a call
// with a new index. The search goes by intervalId, not by position, as records are added in the
// order they are first asked for.
RaceEventBotScoreIntervalData& RaceEventBotScoreProgress::GetIntervalData(int idx) {
  for (RaceEventBotScoreIntervalData& d : raceEventBotScoreIntervalData)
    if (d.intervalId == idx) return d;
  RaceEventBotScoreIntervalData fresh;
  fresh.intervalId = idx;
  raceEventBotScoreIntervalData.push_back(fresh);
  return raceEventBotScoreIntervalData.back();
}

// Null covers an empty list as well as an index past the end, so callers must test it. The pointer
// leads into the list and is lost when the list grows.
RaceEventRoundProgress* RaceEventProgress::GetCurrentRound() {
  if (currentRoundIndex < 0 || currentRoundIndex >= static_cast<int>(raceEventRoundProgress.size())) return nullptr;
  return &raceEventRoundProgress[static_cast<size_t>(currentRoundIndex)];
}

const RaceEventRoundProgress* RaceEventProgress::GetCurrentRound() const {
  // Casting const away is harmless here because the other overload just reads.
  return const_cast<RaceEventProgress*>(this)->GetCurrentRound();
}

// Compares the result with a copy taken first, so the caller learns whether anything was repaired.
// Places are forced into 0 to 4: a 7 becomes 4 and a -1 becomes 0. The round index has no upper
// limit here; GetCurrentRound answers null for one past the end.
bool RaceEventProgress::Normalise() {
  const RaceEventProgress before = *this;
  eventId = std::max(0, eventId);
  eventStartTime = std::max<int64_t>(0, eventStartTime);
  roundStartTime = std::max<int64_t>(0, roundStartTime);
  eventEndTime = std::max<int64_t>(0, eventEndTime);
  currentRoundIndex = std::max(0, currentRoundIndex);
  playerTruckId = std::max(0, playerTruckId);
  for (RaceEventRoundProgress& round : raceEventRoundProgress) {
    // The enum can hold any int32 read from a save, such as 9, so its range is tested as a number.
    const int status = static_cast<int>(round.roundStatus);
    if (status < 0 || status > static_cast<int>(RaceEventRoundStatus::Failed))
      round.roundStatus = RaceEventRoundStatus::NotStarted;
    for (RaceEventParticipantData& p : round.participantData) {
      p.score = std::max(0, p.score);
      p.curPosition = std::clamp(p.curPosition, 0, kNumberOfParticipants - 1);
      p.prevPosition = std::clamp(p.prevPosition, 0, kNumberOfParticipants - 1);
    }
  }
  return !(before == *this);
}

// Division truncates towards zero, so a negative instant with a remainder is moved back one day:
// second -1 belongs to day -1, a Wednesday (3). The second modulo keeps the result in 0 to 6 where
// days + 4 is negative.
int WeekdayOf(int64_t unixSeconds) {
  int64_t days = unixSeconds / kDay;
  if (unixSeconds % kDay < 0) --days;
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

// Rounds down before 1970 too: 100000 gives 86400, and -1 gives -86400. Two instants share a UTC
// day exactly when their results are equal, which is how the bot scoring compares days.
int64_t MidnightOf(int64_t unixSeconds) {
  int64_t days = unixSeconds / kDay;
  if (unixSeconds % kDay < 0) --days;
  return days * kDay;
}

RaceEventFirebaseData RaceEventFirebaseDataHandler::Current() {
  // The cast fails while another class is registered; the default record returned then has
  // enableFeature false.
  const auto handler = std::dynamic_pointer_cast<RaceEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RaceEventFirebaseDataHandler>());
  return handler ? handler->raceEventFirebaseData() : RaceEventFirebaseData{};
}

void RaceEventFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::RaceEventFirebaseDataHandler, RaceEventFirebaseDataHandler>();
}

void RaceEventFirebaseDataHandler::DownloadData() {
  static const Corvane::Tarvello::AWS::RaceEventBotDataURL kAddress;
  const std::string published = raceEventFirebaseData().botLogicVersion;
  // Without a well-formed version there is nothing to compare or fetch, so this returns before the
  // sync and the file held is kept.
  if (!VersionedDataFile::IsEventVersion(published)) {
    engine::Log::Error("[Race Event] the bot data version \"" + published +
                       "\" is not a version; the bot file held stays");
    return;
  }
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  // Without a version handler, the default version stands in for the shipped one.
  const std::string shipped =
      versions ? versions->AssetVersioning.RaceBotDataVersion() : std::string(VersionedDataFile::kDefaultVersion);
  // The file read at start-up is the one in use; a newer copy counts from the next start.
  VersionedDataFile::Sync(
      std::string(kBotDataFileName), kAddress,
      {shipped, published, kBotDataVersionKey.GetString(VersionedDataFile::kDefaultVersion)},
      [](const std::string& version) { kBotDataVersionKey.SetString(version); },
      [](bool success, VersionedDataFile::AssetCacheType answer) {
        engine::Log::Warning("Bot data  > " + std::string(VersionedDataFile::AnswerName(answer)));
        if (!success) engine::Log::Warning("[Race Event] the bot file was not updated; the one held stays");
      },
      [](const std::string& text, std::string& why) {
        // The same reader serves LoadData, so a text that passes here is one the next start can
        // use.
        if (RaceData::ReadBotScoreData(text)) return true;
        why = "no bot score record reads";
        return false;
      });
}

// Returns at least one entry, and a closing line break adds an empty one: "A\r\nB\n" gives "A",
// "B" and an empty name. The carriage return is dropped so that names from a file with Windows
// line ends match the player's name.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string name(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!name.empty() && name.back() == '\r') name.pop_back();
    names.push_back(std::move(name));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return names;
}

std::optional<std::vector<std::string>> GetRandomUniquenames(const std::vector<std::string>& names, int max,
                                                             const std::string& playerName) {
  std::vector<std::string> pool;
  for (const std::string& n : names)
    if (n != playerName && std::find(pool.begin(), pool.end(), n) == pool.end()) pool.push_back(n);
  // The player fills one place, so max - 1 others are enough: five names need a pool of four. This
  // also keeps the pool from running empty during the draw.
  if (max < 1 || static_cast<int>(pool.size()) < max - 1) {
    engine::Log::Error("The requested number of unique random values is greater than the list size.");
    return std::nullopt;
  }
  // Drawn without putting back, so the draw always ends.
  std::vector<std::string> chosen{playerName};
  while (static_cast<int>(chosen.size()) < max) {
    // The upper bound is excluded, so the result is a valid index into the pool.
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    chosen.push_back(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  return chosen;
}

std::optional<std::vector<int>> GetRandomUniqueTruckIds(int truckCount, int max, int playerTruckId) {
  // With the player's id inside the list, truckCount of at least max leaves max - 1 or more other
  // ids, enough for the draw below to finish.
  if (max < 1 || truckCount < max || playerTruckId < 0 || playerTruckId >= truckCount) return std::nullopt;
  std::vector<int> pool;
  // The ids are list indexes with the player's left out: 6 trucks and player truck 2 give a pool
  // of 0, 1, 3, 4 and 5.
  for (int i = 0; i < truckCount; ++i)
    if (i != playerTruckId) pool.push_back(i);
  std::vector<int> chosen{playerTruckId};
  while (static_cast<int>(chosen.size()) < max) {
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    chosen.push_back(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  return chosen;
}

// Gives the first problem found, so a record with several faults reports them one at a time as
// they are mended.
std::optional<std::string> RaceDataProblem(const RaceEventFirebaseData& config,
                                           const std::optional<RaceEventBotScoreData>& botData,
                                           const std::vector<std::string>& names, int truckCount,
                                           bool isEarlyEventPassed) {
  std::set<std::string> distinct;
  for (const std::string& n : names)
    if (!n.empty()) distinct.insert(n);
  // Four names are drawn, but five are asked for: one of them may equal the player's name, and
  // four others then remain.
  if (static_cast<int>(distinct.size()) < kNumberOfParticipants)
    return "the racers' name list holds " + std::to_string(distinct.size()) + " distinct names, fewer than the " +
           std::to_string(kNumberOfParticipants) + " a round needs";
  if (truckCount < kNumberOfParticipants)
    return "the truck list holds " + std::to_string(truckCount) + " pictures, fewer than the " +
           std::to_string(kNumberOfParticipants) + " a round needs";
  // The score payout divides by this step.
  if (config.botScoreUpdateIntervalInMins <= 0)
    return "the bot score step is " + std::to_string(config.botScoreUpdateIntervalInMins) + " minutes";
  if (!VersionedDataFile::IsEventVersion(config.botLogicVersion))
    return "the bot data version \"" + config.botLogicVersion + "\" is not \"V_\" and a dotted number";
  if (!botData || botData->eventBotScores.empty()) return "the bot score file holds no round";
  // BotInfo finds no entry for a racer beyond this list, and that racer would stand still for the
  // whole round.
  for (size_t i = 0; i < botData->eventBotScores.size(); ++i)
    if (botData->eventBotScores[i].participantData.size() < static_cast<size_t>(kOpponents))
      return "round " + std::to_string(i) + " of the bot score file drives " +
             std::to_string(botData->eventBotScores[i].participantData.size()) + " racers, fewer than " +
             std::to_string(kOpponents);
  auto badTarget = [](const RaceEventData& event) -> std::optional<std::string> {
    for (const RaceEventRoundData& round : event.raceEventRounds)
      if (round.requiredFuel <= 0)
        return "round " + std::to_string(round.roundId) + " has a fuel target of " + std::to_string(round.requiredFuel);
    return std::nullopt;
  };
  // The early event is checked even after it has passed, so a bad target there still turns the
  // race off.
  if (auto bad = badTarget(config.eventEarlyUnlocked)) return bad;
  for (const RaceEventData& event : config.raceEventData)
    if (auto bad = badTarget(event)) return bad;
  // Until the first event has passed, GetEventData does not look at the weekday list, so an empty
  // one matters from then on.
  if (isEarlyEventPassed && config.raceEventData.empty()) return "no weekday has a race after the first event";
  return std::nullopt;
}

std::optional<RaceEventBotScoreData> RaceData::ReadBotScoreData(const std::string& text) {
  std::optional<RaceEventBotScoreData> data = engine::FromJson<RaceEventBotScoreData>(text);
  // A text can parse and still hold no rounds, as "{}" does; that counts as unreadable, so a value
  // returned here has at least one round.
  if (!data || data->eventBotScores.empty()) return std::nullopt;
  return data;
}

// A file that cannot be read does not stop the others: its part is left empty or at its default.
// RaceDataProblem later turns such a gap into a reason to keep the race off.
void RaceData::LoadData() {
  const std::string botText = Utilities::BasicUtilities::ReadTextFile(kBotDataFileName, true);
  botScoreData = ReadBotScoreData(botText);
  if (!botScoreData)
    engine::Log::Warning("[Race Event] the bot score file gives no rounds (" + std::to_string(botText.size()) +
                         " characters); the racers have no data");
  botNames = SplitNames(Utilities::BasicUtilities::ReadTextFile(kBotNamesFileName, false));
  const std::string trucks = Utilities::BasicUtilities::ReadTextFile(kTruckIconsFileName, false);
  std::optional<RaceEventTruckIconData> icons = engine::FromJson<RaceEventTruckIconData>(trucks);
  if (!icons) engine::Log::Warning("[Race Event] the truck list gives no pictures");
  // Replaces the earlier list even on failure, so a repeated load does not keep old pictures.
  truckIcons = icons ? std::move(*icons) : RaceEventTruckIconData{};
}

}  // namespace events::race
