// The handling of one time-service reply, in the game's order.
//
// Keys read (all optional except "timestamp" next to a "date"):
//   "date", "timestamp"                 the clock block
//   "DailyQuestVersion_v3", "serverIAPControlVersion_2",
//   "currentPartyBusConfigVersion_Android"               version texts
//   "LevelFailedBooster_Available", "challengeCityID", "persistent_starter_pack_gap_day"
//   the switches of ApplySwitches below
//
// Two readings of a flag: the value form takes a JSON boolean, a number
// (non-zero is true) or the text "true"/"false"; the text form takes the
// value's text, which must be "True" or "False" in any letter case (a JSON
// boolean gives that text, a number does not). A value of the wrong shape is
// logged with its key and skipped; the rest of the reply still applies (a
// "date" without a readable "timestamp" skips the rest of the clock block).

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonText.h"
#include "engine/text/Number.h"
#include "services/liveops/utility/RandomGenerator.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionReplyError.h"
#include "services/session/SessionSignals.h"
#include "state/global/Global.h"

using engine::DateTime;
using engine::JsonNode;

namespace {

// The key's value unless it is absent or null.
const JsonNode* Given(const JsonNode& reply, std::string_view key) {
  const JsonNode* value = reply.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

[[noreturn]] void Unreadable(std::string_view key, const JsonNode& value, std::string_view as) {
  throw SessionReplyError("\"" + std::string(key) + "\" is not " + std::string(as) + ": " + value.Dump());
}

// The value as the platform writes it as text.
std::string ValueText(const JsonNode& value) {
  switch (value.kind()) {
    case JsonNode::Kind::String:
    case JsonNode::Kind::Number:
      return value.text();
    case JsonNode::Kind::Bool:
      return value.AsBool() ? "True" : "False";
    case JsonNode::Kind::Null:
      return "";
    case JsonNode::Kind::Array:
    case JsonNode::Kind::Object:
      break;
  }
  return value.Dump();
}

bool ValueFormFlag(std::string_view key, const JsonNode& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsNumber()) {
    double number = 0;
    if (engine::jsontext::ParseJsonDouble(value.text(), number)) return number != 0;
  } else if (value.IsString()) {
    bool flag = false;
    if (engine::TryParse(value.text(), flag)) return flag;
  }
  Unreadable(key, value, "a flag");
}

bool TextFormFlag(std::string_view key, const JsonNode& value) {
  bool flag = false;
  if (!value.IsNull() && engine::TryParse(ValueText(value), flag)) return flag;
  Unreadable(key, value, "\"True\" or \"False\"");
}

int64_t Integer64(std::string_view key, const JsonNode& value) {
  int64_t number = 0;
  if (value.IsNumber() && engine::jsontext::ParseJsonInt64(value.text(), number)) return number;
  if (value.IsString() && engine::TryParse(value.text(), number)) return number;
  Unreadable(key, value, "an integer");
}

int32_t Integer32(std::string_view key, const JsonNode& value) {
  const int64_t number = Integer64(key, value);
  if (number < INT32_MIN || number > INT32_MAX) Unreadable(key, value, "a 32-bit integer");
  return static_cast<int32_t>(number);
}

// Applies one key's value. A value that cannot be read is logged with its key
// and left out; the keys after it (the event windows, quest and store versions
// among them) still apply.
template <typename Apply>
bool Guarded(Apply&& apply) {
  try {
    apply();
    return true;
  } catch (const SessionReplyError& e) {
    engine::Log::Error(std::string("Server Link Data: ") + e.what() + "; the key is skipped");
    return false;
  }
}

// A flag of the value form under key, when the key has a value.
void ValueFlag(const JsonNode& reply, std::string_view key, bool& target) {
  if (const JsonNode* v = Given(reply, key)) Guarded([&] { target = ValueFormFlag(key, *v); });
}

// A flag of the text form under key, when the key has a value.
void TextFlag(const JsonNode& reply, std::string_view key, bool& target) {
  if (const JsonNode* v = Given(reply, key)) Guarded([&] { target = TextFormFlag(key, *v); });
}

// The server switches, in the game's order.
void ApplySwitches(const JsonNode& reply) {
  ValueFlag(reply, "android_rate", Global::isRateEnabledFromServer);
  ValueFlag(reply, "android_offer", Global::isOfferEnableFromServer);
  if (const JsonNode* v = Given(reply, "android_offerweek")) Global::offerWeekOnServer = ValueText(*v);
  ValueFlag(reply, "android_starterpack", Global::isStarterPackSwitchOn);
  ValueFlag(reply, "android_ad_enabled", Global::isAdEnabledFromServer);
  ValueFlag(reply, "android_offerwall_enabled", Global::isOfferWallEnabledFromServer);
  ValueFlag(reply, "android_reward_gems_for_fresh_user", Global::isFreshUserRewardSwitchOn);
  TextFlag(reply, "android_isDiscountAvailableForCity", Global::isDiscountAvailableForCity);
  if (const JsonNode* v = reply.Find("android_iapOperationTimeOut")) {
    Guarded([&] {
      const int32_t timeOut = Integer32("android_iapOperationTimeOut", *v);
      contracts::Get<contracts::Store>().set_operationTimeOutValue(timeOut);
    });
  }
  // Once a reply skips the maintenance, it stays skipped for the run.
  if (!Global::skipMaintenance) TextFlag(reply, "android_skipMaintenance", Global::skipMaintenance);
  TextFlag(reply, "android_isMaintenanceEnabledOnServer", Global::isMaintenanceEnabledOnServer);
  // The quest buckets can only switch the quests off for the player's bucket.
  for (const bool lowPayout : {true, false}) {
    if (!Global::shouldActivateQuestForPlayer() || Global::isLowPayoutQuestBucket() != lowPayout) continue;
    const std::string_view key = lowPayout ? "android_isQuestAvailableBucketA" : "android_isQuestAvailableBucketB";
    if (const JsonNode* v = Given(reply, key)) {
      Guarded([&] { Global::set_shouldActivateQuestForPlayer(TextFormFlag(key, *v)); });
    }
  }
}

}  // namespace

void SessionHandler::ApplyServerReply(const JsonNode& reply) {
  contracts::EventWindows& windows = contracts::Get<contracts::EventWindows>();

  // 1. The clock block.
  if (const JsonNode* date = Given(reply, "date")) {
    // Written out and read back so the kept value has whole seconds, as the
    // saved date texts do.
    serverDateUTC = Global::ConvertDate(Global::ConvertDate(ValueText(*date)).ToString());
    currentTimeFromServerUTC = serverDateUTC;
    const DateTime localDate = serverDateUTC.ToLocalTime();

    // Without a readable timestamp there is no server clock: the rest of the
    // block waits for a reply that has one.
    const bool stamped = Guarded([&] {
      const JsonNode* timestamp = reply.Find("timestamp");
      if (!timestamp) throw SessionReplyError("the reply has a \"date\" but no \"timestamp\"");
      currentTimeStamp = Integer64("timestamp", *timestamp);
    });
    if (stamped) {
      currentTimeFromServerViaTimestamp = Global::ConvertTimestampToDateTimeLocal(currentTimeStamp);
      NoteServerTimeSeen(currentTimeFromServerViaTimestamp, true);
      windows.CalculateDefaultStartDate();
      LLUtilities::ServerDateTime::SetServerTime(
          LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(currentTimeStamp * 1000));

      if (const JsonNode* v = Given(reply, "DailyQuestVersion_v3")) {
        contracts::Get<contracts::Quests>().set_str_DailyQuestServerVersionNumber(ValueText(*v));
      }
      TextFlag(reply, "LevelFailedBooster_Available", Global::isBoosterEnabledFromServer);
      if (Global::serverTimeForFreeSpin.empty()) Global::serverTimeForFreeSpin = localDate.ToString();
      if (Global::serverTimeForQuest.empty()) Global::serverTimeForQuest = localDate.ToString();
      contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(localDate);
      // Tested and set in one step before anyone is told, so that however many
      // fetches are in flight, the first success is announced once.
      if (!isServerTimeFetched) {
        isServerTimeFetched = true;
        OnFirstServerTime();
      }
    }
  }

  // 2.-11. Applied whether or not the reply had a date.
  CheckForUpdateAvailable(serverResponse);
  if (const JsonNode* v = Given(reply, "serverIAPControlVersion_2")) {
    contracts::Get<contracts::Store>().set_serverControlFileLiveVersion(ValueText(*v));
  }
  windows.CheckCarnivalUpdateScenario();
  windows.CheckChallengeOver();
  if (Global::isCarnivalChallengeOn()) windows.CheckCarnival();
  if (const JsonNode* v = reply.Find("challengeCityID")) {
    Guarded([&] { Global::cityIDForEnableChallengeOnServer = Integer32("challengeCityID", *v); });
  }
  contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
  for (size_t i = 0; i < Global::challengeCoinCost.size(); ++i) {
    const std::optional<contracts::CarnivalConfigRow> row = carnival.GetConfigDatum(static_cast<int>(i));
    if (!row) continue;
    Global::challengeCoinCost[i] = row->challengeCoinCost;
    if (i < Global::challengeGemCost.size()) Global::challengeGemCost[i] = row->challengeGemCost;
    if (i < Global::challengeCoinRewarded.size()) Global::challengeCoinRewarded[i] = row->challengeCoinRewarded;
    if (i < Global::challengeGemRewarded.size()) Global::challengeGemRewarded[i] = row->challengeGemRewarded;
  }
  ApplySwitches(reply);
  if (engine::SceneManager::GetActiveScene().name() == "Splash" && !Global::IsUpdateAvailable() &&
      Global::currentPartyBusConfigVersionOnServer == "-1") {
    if (const JsonNode* v = Given(reply, "currentPartyBusConfigVersion_Android")) {
      Global::currentPartyBusConfigVersionOnServer = ValueText(*v);
    }
    contracts::Get<contracts::PartyBus>().ReadStoredPartyBusSheet();
  }
  HandleRefreshFromSettings();
  if (const JsonNode* v = Given(reply, "persistent_starter_pack_gap_day")) {
    Guarded([&] { Global::persistentStarterPackGapDay = Integer32("persistent_starter_pack_gap_day", *v); });
  }
  windows.CheckStarHaulAndSuperChefWindows();
  // The weighted range picker's hook after each reply (it picks nothing yet).
  RandomGenerator::RandomRangeGenerate();
}

void SessionHandler::OnFirstServerTime() {
  contracts::Get<contracts::Festival>().onServerTimeFetched();
  SessionSignalHub::Me().Fire(ServerTimeFetchedSignal{});
  StopCoroutine("SetCurrentServerTime");
  StartCoroutine("SetCurrentServerTime", SetCurrentServerTime());
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  offers.ProcessStarterPackData();
  offers.OnInternetConnectionRestored();
  contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
}
