#pragma once
// The live-ops configuration as the rest of the game reads it: the one object
// answering contracts::RemoteConfig for the run. It extends the server files'
// cipher (their built-in key and RijndaleEnc); each piece of live-ops adds its
// members here as it comes, and the others answer from the contract's
// defaults.

#include <optional>
#include <string>

#include "content/versions/ServerFileCipher.h"
#include "core/rest/BackendSession.h"
#include "services/liveops/dynamicdata/DynamicData.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/serverdata/ConfigResponse.h"
#include "services/liveops/xp/LiveOpsDataFiles.h"

namespace liveops {

class LiveOpsConfig : public ServerFileCipher {
 public:
  void LoadSpecialItemRefillCostData() override { datafiles::LoadSpecialItemRefillCostData(); }
  void CheckXpRebalancingVersion() override { datafiles::CheckXpRebalancingVersion(); }
  float GetDefaultValueForSkuId(const std::string& skuId) override { return datafiles::DefaultPriceInUSD(skuId); }
  std::optional<contracts::PlatformVariables> GetVariableForCurrentPlatform() override {
    return handlers::CurrentPlatformVariables();
  }
  std::optional<WelcomeBackData> WelcomeBackFirebaseData() override { return handlers::WelcomeBackRecord(); }
  contracts::ForcedWinData ForcedWinLiveOpsData() override { return handlers::ForcedWinRecord(); }
  bool ReadDataFromText() override { return ReadGameDataDocument(); }
  void InitializeDynamicDataDependencies() override { dynamicdata::InitializeDataDownloads(); }
  std::optional<std::string> NewStarterPackStartTime() override;
  std::optional<std::string> DeviceUniqueIdentifier() override { return BackendSession::DeviceId(); }
  std::optional<std::string> PlayFabTitleId() override { return BackendSession::TitleId(); }
};

}  // namespace liveops
