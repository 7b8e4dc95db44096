#pragma once
// Starts the GameStateLabs SDK when the back end's login has given the player
// an id (PlayfabIDCreated), with that id as the SDK's player id. The SDK
// starts once a run; a later login repeats the steps but the first id stays
// in force. Until the player's consent lets the id go out the SDK is not
// started: the login is kept, and the SDK starts when the consent arrives
// (the next event asks). Without an id nothing starts and every event is
// refused until a later login.
//
// After a start, the first-session event goes out when the login made a new
// account ("NewPlayfabID_Created_Status_ForVIZ" is 1; it is set back to 0
// first).

#include <functional>
#include <string>

#include "core/rest/BackendSession.h"
#include "services/analytics/gamestatelabs/GameStateLabsKeys.h"

namespace Corvane::Tarvello::VIZ_Scripts {

class VIZ_Initializer {
 public:
  // The saved back-end player id.
  using PlayerIdSource = std::function<std::string()>;

  // Subscribes to PlayfabIDCreated; without a source, GetOrCreatePlayerId
  // reads the cloud save's player id, else the run's back-end player.
  explicit VIZ_Initializer(PlayerIdSource playerId = {});
  ~VIZ_Initializer();
  VIZ_Initializer(const VIZ_Initializer&) = delete;
  VIZ_Initializer& operator=(const VIZ_Initializer&) = delete;

  static inline bool isInitialized = false;
  bool isInitialisedDebug = false;

  void InitGSLSDK(const PlayfabIDCreated& signal);
  std::string GetOrCreatePlayerId() const;
  // A login that waited for the consent starts the SDK once it is given.
  bool StartIfConsentArrived();

  // The live initializer; null when none.
  static VIZ_Initializer* Current() { return current_; }
  static void ResetForTests() { isInitialized = false; }

 private:
  void Start(const std::string& playerId);

  PlayerIdSource playerId_;
  bool waitingForConsent_ = false;
  static inline VIZ_Initializer* current_ = nullptr;
};

}  // namespace Corvane::Tarvello::VIZ_Scripts
