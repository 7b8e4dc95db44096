#pragma once
// Remote configuration as the other features read it: the server's data
// configuration, the platform variables of the current store, the back end's
// settings and the live-ops records that come with a built-in default. The
// registry of data handlers (core/remoteconfig) fills these; until a handler
// answers, each read gives the value the game uses without a remote record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"

namespace contracts {

// The remote platform values of the current store (PlatformVariablesFirebaseData).
struct PlatformVariables {
  int32_t versionCode = 0;
  // The app's store page.
  std::string appLink;
};

// The forced-win live-ops record (ForcedWinLiveOpsHandler.LiveOpsData, remote
// key "TRV_ForcedWin"); these defaults hold while no record came.
struct ForcedWinData {
  bool featureEnabled = true;
  int levelCount = 3;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // PlatformVariablesFirebaseDataHandler...GetVariableForCurrentPlatform():
  // nothing when remote configuration gave none for this store.
  virtual std::optional<PlatformVariables> GetVariableForCurrentPlatform() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // ConfigResponse.ReadDataFromText: the built-in game data into
  // Global.gameData. False when nobody read it, so the caller reads the
  // packaged copy itself.
  virtual bool ReadDataFromText() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // ServerDataConfigHandler: the saved start of the current starter-pack
  // window, as date text; nothing without the handler.
  virtual std::optional<std::string> NewStarterPackStartTime() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // The back end's settings (PlayFab settings): the device identifier the back
  // end uses; nothing without them.
  virtual std::optional<std::string> DeviceUniqueIdentifier() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The PlayFab title id in use; nothing without the back end's settings.
  virtual std::optional<std::string> PlayFabTitleId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  virtual ForcedWinData ForcedWinLiveOpsData() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // --- The text cipher of server-controlled text files (the download manager) ---
  // ConfigResponse.JsonEncryptionKey: 32 ASCII characters; empty until the
  // configuration has been read, and without it, so no fetched text is stored
  // (none is ever stored in the clear).
  virtual std::string JsonEncryptionKey() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // RijndaleEnc.Encrypt(original, key): the cipher bytes; empty on failure,
  // and without the cipher.
  virtual std::vector<uint8_t> Encrypt(const std::string& /*original*/, const std::string& /*key*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // DynamicDataDependency.Initialize: the remote level and product data's handlers and downloaders.
  virtual void InitializeDynamicDataDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // SpecialItemRefillCostDataHandler.LoadData: the remote special-item refill costs.
  virtual void LoadSpecialItemRefillCostData() { TARVELLO_DEFAULT_ANSWER(); }
  // XpRebalancing.CheckVersion: once per run, after the A/B variants are
  // assigned; nothing without live-ops.
  virtual void CheckXpRebalancingVersion() { TARVELLO_DEFAULT_ANSWER(); }

  // SkuIDMapperManager.GetDefaultValueForSkuId: a store product's reference
  // price in US dollars, which the store, the piggy bank and the rolling
  // offers report revenue with; 0 for an unknown product, and without the
  // product id sheet.
  virtual float GetDefaultValueForSkuId(const std::string& /*skuId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0.0f;
  }

  // The welcome-back record (WelcomeBackFirebaseData); none without it.
  struct WelcomeBackData {
    bool killSwitch = false;
    int gemsToGive = 0;
    int inActiveDays = 0;
  };
  virtual std::optional<WelcomeBackData> WelcomeBackFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
};

}  // namespace contracts
