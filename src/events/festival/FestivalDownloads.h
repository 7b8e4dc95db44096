#pragma once
// The festival's two data files on the content delivery network, each in
// the version the remote record names (rewardDataVersion,
// caribbeanDataVersion) and brought to it through VersionedDataFile::Sync
// against the version shipped (AssetVersioning) and the one the device
// holds ("RvfRewardDataVersion", "RvfCaribbeanLevelDataVersion", "V_0.1"
// while none is saved):
//   shipped above held      the shipped file becomes the copy, nothing fetched;
//   named equals held       nothing happens (the copy being there);
//   otherwise               the named version is fetched.
// A fetched text that is not the file (FestivalData's checks) never replaces
// the copy, and the held version moves only once the copy is in place, so a
// failed download is asked for again at the next start. A named version that
// is not one ("V_" and a dotted number) is refused before any request. A copy
// the festival found unusable this run counts as not held, so the shipped file
// repairs it.
//
// The registry's stand-ins ::RvfDataDownloader and
// ::RvfLevelDataDownloadHandler are mapped to these classes when the festival
// wakes (Register), so the remote-configuration pass's downloads reach them.

#include <memory>
#include <string>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"

namespace events::festival {

class RvfDataDownloader : public ::RvfDataDownloader {
 public:
  void DownloadRewardData() override;
  // The version asked for in this run and its address, set by DownloadRewardData.
  std::string RvfRewardsDataUrl;
  std::string RewardDataVersion;
};

class RvfLevelDataDownloader {
 public:
  virtual ~RvfLevelDataDownloader() = default;
  virtual void DownloadLevelData() = 0;
};

class RvfCaribbeanLevelDataDownloader : public RvfLevelDataDownloader {
 public:
  void DownloadLevelData() override;
  std::string RvfCaribbeanLevelDataUrl;
  std::string CaribbeanLevelDataVersion;
};

class RvfLevelDataDownloadHandler : public ::RvfLevelDataDownloadHandler {
 public:
  RvfLevelDataDownloadHandler();
  void DownloadLevelData() override;
  std::vector<std::unique_ptr<RvfLevelDataDownloader>> levelDataDownloaders;
};

// The level file's held version ("V_0.1" while none is saved).
std::string HeldCaribbeanLevelDataVersion();

// Maps the registry's two downloaders to the classes above; runs after
// DataDependencies::Initialize.
void RegisterFestivalDownloaders();

}  // namespace events::festival
