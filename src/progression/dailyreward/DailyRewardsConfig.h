#pragma once
// The daily login reward's tuning from remote configuration ("TRV_DailyRewards",
// cached as "DailyRewardsFirebase") and the versioned download of its reward
// table "DailyReward/DailyRewardData" from the content delivery network:
//
//   Game+Config+Sheets/DailyReward/RewardData/<version>/DailyRewardData.txt
//
// The record's dailyRewardDataVersion names the table wanted; the version of
// the copy in the persistent folder is saved as "DailyRewardsDataVersion".
// A fetched table takes the copy's place only when it reads as a reward
// table, and is read from the next start (the run keeps the table it began
// with). DailyRewardsDependency::Initialize maps the three objects in the
// registry (the remote handler in place of its stand-in).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/json/JsonRecord.h"

namespace dailyreward {

struct DailyRewardsConstants {
  static constexpr std::string_view DailyRewardsDataVersionPP = "DailyRewardsDataVersion";
  static constexpr std::string_view DailyRewardsDataFolderName = "DailyReward/";
  static constexpr std::string_view DailyRewardsDataFileName = "DailyReward/DailyRewardData";
};

struct DailyRewardsFirebaseData {
  TRV_JSON_FIELDS(DailyRewardsFirebaseData, dailyRewardDataVersion, adEnabled, dailyRewardMultiplyWith)
  std::string dailyRewardDataVersion = "V_1.0";
  bool adEnabled = true;
  int32_t dailyRewardMultiplyWith = 2;
};

class DailyRewardsFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<DailyRewardsFirebaseData,
                                                                         ::DailyRewardsFirebaseDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_DailyRewards";
  static constexpr std::string_view DailyRewardsFirebasePP = "DailyRewardsFirebase";

  DailyRewardsFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(DailyRewardsFirebasePP)) {}

  std::string DailyRewardsDataFirebase() const { return firebaseData(); }
  void set_DailyRewardsDataFirebase(std::string_view json) { set_firebaseData(json); }
  void SetDailyRewardsData() { ApplyData(); }
  const DailyRewardsFirebaseData& dailyRewardsFirebaseData() const { return record(); }
  // The doubling factor; a factor below 1 (which would take the ad's reward
  // away) is logged and the default 2 used.
  int32_t MultiplyWith() const;
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class DailyRewardsDataHandler {
 public:
  // The saved version of the table in the persistent folder, "V_1.0" while none.
  static std::string DailyRewardsDataVersion();
  static void set_DailyRewardsDataVersion(const std::string& version);
};

class DailyRewardsDataDownloader {
 public:
  // Compares the wanted version with the built-in and the saved one: copies
  // the packaged table out (Local), keeps the copy (Old) or fetches the
  // wanted version (New), logging "Reward data => <answer>".
  void DownloadData();
};

class DailyRewardsDependency {
 public:
  static void Initialize();
  static std::shared_ptr<::dailyreward::DailyRewardsFirebaseDataHandler> DailyRewardsFirebaseDataHandler();
  static std::shared_ptr<::dailyreward::DailyRewardsDataHandler> DailyRewardsDataHandler();
  static std::shared_ptr<::dailyreward::DailyRewardsDataDownloader> DailyRewardsDataDownloader();
};

// Game+Config+Sheets/DailyReward/RewardData/<version>/DailyRewardData.txt
using DailyRewardsURL = ::Corvane::Tarvello::AWS::DailyRewardsURL;

}  // namespace dailyreward
