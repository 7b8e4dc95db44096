#pragma once
// The partner wallet's main handler (RidoveMainHandler): the one object that
// answers contracts::Partners for the run. It owns the request frame
// (WalletApi.h), the run's partner session (RidoveData), the saved partner
// progression, and the live-ops record that LiveOpsDataHandler takes from
// "TRV_RidoVE" (held for the run only; each run starts switched off).
//
// - The session: once the record is active, after the run's login with the
//   back end, the session call starts once per run; its token then fetches
//   the balance. A refused or failed session leaves the run without a token.
// - ClaimRewardEvent: Unavailable while the platform is off or its unlock
//   level has no star; NoToken for an event the record maps to no token;
//   else the partner's claim for the token: Granted with the amount of the
//   partner's ledger entry, or Failed with the player-facing text of its
//   error code. Only the partner's back end decides what is paid, once.
// - The progression is saved under "ridovePlayerProgression" and travels in
//   the cloud copy; it is a display cache of what the partner paid.
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/Partners.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "services/partners/wallet/WalletApi.h"
#include "services/partners/wallet/WalletRecords.h"

namespace engine {
class Engine;
}

namespace partners::wallet {

inline constexpr SavedKey kRidovePlayerProgression{"ridovePlayerProgression"};
inline constexpr SavedKey kWalletKeyList[] = {kRidovePlayerProgression};
inline constexpr SavedKeyTable kWalletKeys{"PartnerWallet", kWalletKeyList};

// Takes "TRV_RidoVE" from the remote-configuration pass.
class LiveOpsDataHandler : public ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler {
 public:
  const Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo& LiveOpsCoreInfo() const { return record_; }
  // A blank text changes nothing; "null" installs the defaults; a text that
  // is no record is logged and keeps the record.
  void SetRidoveData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetRidoveData(rawJson); }
  // Heard after every record installed.
  void set_onApplied(std::function<void()> onApplied) { onApplied_ = std::move(onApplied); }

 private:
  Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo record_;
  std::function<void()> onApplied_;
};

class RidoveMainHandler : public contracts::Partners {
 public:
  RidoveMainHandler();
  ~RidoveMainHandler() override;

  // --- contracts::Partners ---
  void ClaimRewardEvent(const std::string& eventId,
                        std::function<void(contracts::PartnerRewardAnswer)> answer) override;
  bool IsKillSwitchEnabled() override;
  void InitializeDependencies() override;
  void LoadData() override;
  void set_isIntroDone(bool done) override;
  void SaveData(bool now) override;
  std::optional<std::string> RidoVEProgressData() override;
  void set_RidoVEProgressData(const std::string& json) override;
  // The level start's daily-challenge stake, through the hook the daily
  // challenge sets (nothing without it).
  void PerformChallenge() override;
  void SetPerformChallenge(std::function<void()> perform) { performChallenge_ = std::move(perform); }

  // --- The wallet ---
  // The current live-ops record (the defaults before one arrived).
  const Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo& LiveOps() const;
  Corvane::RidoVE::Modals::RidoveData& Data() { return data_; }
  const Corvane::RidoVE::Modals::Progressions::ProgressionData& Progression() const { return progression_; }
  Corvane::RidoVE::Apis::MainApiHandler& MainAPIHandler() { return *api_; }
  void Invoke(Corvane::RidoVE::Apis::ApiTypes type, const std::vector<std::string>& paths, const engine::JsonNode* data,
              Corvane::RidoVE::Apis::ApiCallBackDelegate callBack);

  // The live-ops trigger's level has a star (never for a single-value
  // trigger).
  bool HasReachedUnlockCondition() const;
  // The player-facing text of a failed call's code (Localization).
  std::string GetErrorMessage(const std::optional<std::string>& errorCode) const;

  // The automatic session, once per run.
  void CheckAndInvokeSessionApi();
  void InvokeSessionAPI(std::function<void(bool)> done = {});
  // The balance, while a session token exists.
  void InvokeGetBalanceAPI(std::function<void(bool)> done = {});

  // The record changed: an active one starts the session after the login.
  void OnLiveOpsApplied();

 private:
  void LoadProgression();

  Corvane::RidoVE::Modals::RidoveData data_;
  Corvane::RidoVE::Modals::Progressions::ProgressionData progression_;
  std::unique_ptr<Corvane::RidoVE::Apis::MainApiHandler> api_;
  std::function<void()> performChallenge_;
  // Answers of calls whose reply arrives after this object is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's wallet: the serving object, its live-ops handler in the
// registry.
void InstallWalletForRun(engine::Engine& engine, RidoveMainHandler* serving);

}  // namespace partners::wallet
