#pragma once
// Watches the device's connection every few seconds of game time. When the
// device comes back online it asks for the remote configuration and the server
// time again, resumes the party-bus timer and, in a bounded recovery, rebuilds
// the starter-pack offers that could not be built while offline:
//
//   offline          every round clears the recovery state
//   reconnected      recovery on, both counters 0
//   recovering       server-time requests while none runs (at most 24), then
//                    starter-pack refreshes once the server time is known
//   idle online      after a refresh that built offers and icons, after 24
//                    refreshes, or after 24 requests without a server time
//                    (the watch-ad slots are then refreshed)

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class InternetChecker : public engine::Behaviour {
  TRV_COMPONENT(InternetChecker, "InternetChecker")

  static constexpr int MAX_STARTER_PACK_REFRESH_ATTEMPTS_AFTER_RECONNECT = 24;
  static constexpr int MAX_STARTER_PACK_SERVER_TIME_RETRY_ATTEMPTS_AFTER_RECONNECT = 24;

  // Seconds of game time between two rounds.
  float checkInterval = 5.0f;
  // The device was online at the last round.
  bool isInternetAvalaible = false;
  bool starterPackReconnectRecoveryActive = false;
  // The starter-pack refresh of this reconnection has finished.
  bool starterPackRefreshTriggeredAfterReconnect = false;
  int starterPackRefreshAttemptsAfterReconnect = 0;
  int starterPackServerTimeRetryAttemptsAfterReconnect = 0;

  // Scene images; only the first is ever touched.
  engine::Ref<engine::GameObject> internetConnectedImage;
  engine::Ref<engine::GameObject> noInternetImage;
  engine::Coroutine checkInternetCoroutine;

  void Start() override;

  // The watch: a round now, then one every checkInterval seconds.
  engine::Routine CheckInternet();
  // Re-reads "TRV_NewStarterPack" from the remote configuration and hands it
  // (the experiment payload when it is wrapped in one) to the starter-pack
  // configuration. False when there was nothing to apply or anything failed
  // (logged as a warning).
  bool TryRebindStarterPackFromRemoteConfig();
  void DisableInternetConnectedImage();

  // One round of the watch.
  void CheckRound();

 private:
  void OnlineRound();
  void OfflineRound();
};
