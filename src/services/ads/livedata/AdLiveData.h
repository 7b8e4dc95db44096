#pragma once
// The ads' live-ops data: the remote value "AdsData" (AdsLiveOpsManager),
// which gives the reward amount of each rewarded placement, and the ad
// configuration text "ServerDataForAd.txt" the loading scene fills.
//
// The authored amounts are the content folder's "Ads/AdsData.json", an
// "AdsData" record read once at start: the data each run starts from, and
// what a placement falls back to when the remote record has no entry for it.
// The remote value replaces the data in memory only (nothing is saved): a
// text that is not a readable record is logged and the data in use stays.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Ads.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"

namespace engine {
class Engine;
}

namespace ads::livedata {

// One placement's reward. Only placement and rewardAmount are read.
struct AdsRewardDataStructure {
  TRV_JSON_FIELDS(AdsRewardDataStructure, placement, rewardAmount, rewardName, rewardGroupId, cappingData)
  std::string placement;
  double rewardAmount = 0;
  std::string rewardName;
  std::string rewardGroupId;
  engine::JsonNode cappingData = engine::JsonNode::Object();  // kept as it came
};

struct AdsData {
  TRV_JSON_FIELDS(AdsData, isActive, activeSdk, rewardsData)
  bool isActive = true;
  std::string activeSdk;
  std::vector<AdsRewardDataStructure> rewardsData;
};

// The first entry naming the placement exactly; nothing when none does.
std::optional<double> FirstAmountFor(const AdsData& data, std::string_view placement);

// Holds the current "AdsData". Registered in the game's registry under the
// stand-in ::AdsLiveOpsManager, where the remote-configuration dispatcher
// hands it the key's value.
class AdsLiveOpsManager : public ::AdsLiveOpsManager {
 public:
  static constexpr const char* kTag = "[Ads] [AdsLiveOps]";

  // `authored` is the data each run starts from and the per-placement fallback.
  explicit AdsLiveOpsManager(AdsData authored = {});

  const AdsData& AdsRewardData() const { return current_; }
  void set_AdsRewardData(AdsData data) { current_ = std::move(data); }
  const AdsData& authored() const { return authored_; }

  // An empty or blank text keeps the data; the JSON text null gives the
  // authored data again; a record replaces it (its missing keys at their
  // defaults); anything else is logged and keeps the data.
  void SetAdsRewardData(std::string_view rawJson);

  // The current data's amount for the placement, else the authored one's.
  std::optional<double> RewardAmountFor(std::string_view placement) const;

  void ReceiveRemoteData(std::string_view rawJson) override { SetAdsRewardData(rawJson); }

  // The run's manager through the registry; null before InstallForRun.
  static std::shared_ptr<AdsLiveOpsManager> Resolve();

 private:
  AdsData authored_;
  AdsData current_;
};

inline constexpr const char* kAdsDataFile = "Ads/AdsData.json";

// The authored data in this text; nothing (with a log line naming `source`)
// when it is not an "AdsData" record.
std::optional<AdsData> AdsDataFrom(std::string_view text, std::string_view source);
// The authored file under the content folder.
std::optional<AdsData> ReadAuthoredAdsData(const std::string& contentRoot);

// The reward amount for the placement: the remote record's first entry
// naming it, else the authored data's; nothing when neither names it, and the
// caller uses its own default.
std::optional<double> RewardAmountFor(contracts::AdPlacement placement);

// The ad configuration text (AdConfigResponse), through contracts::Ads.
void WriteAdDataIntoText(const std::string& text);
void ReadDataFromText();

// Reads the authored data and registers the run's AdsLiveOpsManager.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::livedata
