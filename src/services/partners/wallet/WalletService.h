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

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The outcome of a wallet call a screen makes: done, or the player-facing
// text of why not.
struct WalletCallAnswer {
  bool ok = false;
  std::string message;
};
using WalletCallDone = std::function<void(const WalletCallAnswer&)>;

// The login screen's number pattern: a 6, 7, 8 or 9 followed by nine
// digits at the start of the text (a longer text is accepted).
bool IsAcceptedMobileNumber(std::string_view typed);
// A one-time code as typed: six digits (a leading zero is part of it).
bool IsWholeOneTimeCode(std::string_view typed);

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
  void set_isAnnouncementShown(bool shown) { progression_.isAnnouncementShown = shown; }
  // The HUD icons under the tutorial: the wallet's own, and the web shop's
  // two passed on to the web shop's handlers.
  bool AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) override;
  void RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) override;
  // The wallet's screens take the back key first (the top one closes).
  bool WalletOnBack() override;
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

  // The failed call's player-facing text: the refusal's name in the
  // error-code table first, then its status by the prefix rule, else
  // "encounterError".
  std::string GetErrorMessage(const Corvane::RidoVE::Apis::RidoveApiCallback& failed) const;

  // --- The phone link and the wallet's calls (the screens') ---
  // Each answers once: at once for a refusal on the device (a number that
  // is no mobile number, a code request still open or cooling down, no
  // session), else when the partner's back end replied. Nothing is credited
  // or withdrawn on the device's say: the balances are re-read after a
  // withdrawal, and every amount is the partner's ledger's.
  //
  // Asks the partner to send a code to the number; keeps the number, the
  // country code and the reply's authCode for the verification.
  void RegisterOtp(const std::string& phoneNumber, const std::string& countryCode, WalletCallDone done);
  // A new code for the number of the open registration.
  void ResendOtp(WalletCallDone done);
  // Register and resend share one cool-down of the record's
  // otpCoolDownSeconds from the latest code asked for: the seconds left of it
  // at `nowUnixSeconds`.
  std::int64_t CodeCoolDownLeft(std::int64_t nowUnixSeconds) const;
  // A register or resend request is under way.
  bool IsCodeRequestOpen() const { return codeRequestOpen_; }
  // The typed code (six digits, sent as text so a leading zero is kept);
  // on success the session is opened again, which brings the linked number,
  // and done answers once that session has answered.
  void VerifyOtp(const std::string& code, WalletCallDone done);
  // Withdraws the earned balance to the linked number's wallet; on success
  // withdrawnBalance is the earned balance as it stood, and the balances are
  // read again.
  void Withdraw(WalletCallDone done);
  // Replaces the transactions by the partner's list (a failure keeps them).
  void GetTransactions(WalletCallDone done);
  // The clock of the code cool-down (Unix seconds); the server time's when
  // unset.
  void set_clock(std::function<std::int64_t()> nowUnixSeconds) { clock_ = std::move(nowUnixSeconds); }
  std::int64_t Now() const;

  // The partner's analytics layout through the game's analytics: the slots
  // "custom_metric_1".."4" (0 unless given) and "custom_attrib_1".."4"
  // ("null" unless given); longer lists add further slots. No token, code
  // or phone number is ever passed here.
  void TrackAnalytics(const std::string& eventName, const std::vector<double>& metrics,
                      const std::vector<std::string>& attributes);

  // "currency_sourced" for D-Ized the partner granted for the game's event
  // ("Streak#4": streak, ms_4; "DailyReward#3": Daily Reward Claim, 3).
  void TrackCurrencySourced(const std::string& inGameId);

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
  std::function<std::int64_t()> clock_;
  bool codeRequestOpen_ = false;
  // When the latest code was asked for (0: none this run).
  std::int64_t codeAskedAt_ = 0;
  std::function<void()> performChallenge_;
  // Answers of calls whose reply arrives after this object is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's wallet: the serving object, its live-ops handler in the
// registry.
void InstallWalletForRun(engine::Engine& engine, RidoveMainHandler* serving);

}  // namespace partners::wallet
