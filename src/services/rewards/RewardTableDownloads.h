#pragma once
// The two reward tables on the content delivery network, one folder per
// version (Game+Config+Sheets/Rewards/RewardData/<version>/RewardData.txt and
// .../RewardsGroupData/<version>/RewardGroupData.txt). The "TRV_Rewards"
// record names the published versions; each table is brought to it through
// VersionedDataFile::Sync against the shipped version and the one the device
// holds ("CommonRewardDataVersion", "CommonRewardGroupDataVersion"):
//   shipped above held      the shipped table becomes the copy, nothing fetched;
//   published equals held   nothing happens;
//   otherwise               the published table is fetched (a lower published
//                           version counts as new) and read at once.
// A fetched text that is not a reward table never replaces the copy, and the
// held version moves only once the copy is in place, so a failed download is
// asked for again at the next start with the table held all along.
//
// RewardsService::InitializeDependencies maps the registry's two downloaders
// to these classes, so LiveOpsSetup's data pass reaches them.

#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"

namespace rewards {

inline constexpr SavedKey kCommonRewardDataVersion{"CommonRewardDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kCommonRewardGroupDataVersion{"CommonRewardGroupDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kRewardKeyList[] = {kCommonRewardDataVersion, kCommonRewardGroupDataVersion};
inline constexpr SavedKeyTable kRewardKeys{"Rewards", kRewardKeyList};

class RewardDataDownloadHandler : public ::RewardDataDownloadHandler {
 public:
  void DownloadData() override;
  // The published version of this run and its address, set by DownloadData.
  std::string RewardDataVersion;
  std::string RewardsDataUrl;
};

class RewardGroupDataDownloader : public ::RewardGroupDataDownloader {
 public:
  void DownloadData() override;
  std::string RewardDataVersion;
  std::string RewardsDataUrl;
};

// The held versions ("V_1.0" while none is saved).
std::string HeldRewardDataVersion();
std::string HeldRewardGroupDataVersion();

// Maps the registry's two downloaders to the classes above; runs after
// DataDependencies::Initialize.
void RegisterRewardDownloaders();

}  // namespace rewards
