#pragma once
// The web shop's order manager: asks the account back end for the player's
// web-shop orders, grants the coins and gems of each order once, tells the
// back end which orders it took (redemption) and raises the reward screen.
//
//  - Nothing that costs money is granted without the back end's record of it:
//    only orders a purchase-data reply lists, deciphered and read in full,
//    each order once by its id. The feature's switch does not hold them back:
//    a paid order is fetched and granted with the web shop switched off too;
//    the switch (and the player's level) only decide whether its reward
//    screen is raised.
//  - The grant and the order's claimed mark reach the preference file in one
//    commit (XsollaProgressManager::GrantAndSave), then the redeem request
//    goes out; redeeming is idempotent by order id, and ids the back end never
//    confirms are sent again with the next purchase-data reply.
//  - A "400" (an expired access token) asks the account module for a new
//    token once per run and, once it has one, asks for the orders again.
//  - A reply that cannot be used (an error status, text that is not Base64 or
//    does not decipher or read) changes nothing: a log line and
//    XsollaWebShopFailedSignal for the screens.
//  - No reply body, token or account id is logged; order ids are.
//
// It takes over the registry's stand-in ::Corvane::Xsolla::Manager::XsollaManager
// and lives for the run. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "services/store/webshop/XsollaApi.h"
#include "services/store/webshop/XsollaProgress.h"
#include "services/store/webshop/XsollaRecords.h"

namespace store::webshop {

// What the manager asks of the player's account (the account module's login
// client: its saved id and tokens, and its token refresh).
struct XsollaAccountPort {
  std::function<std::string()> cvId;  // empty while not logged in
  std::function<std::string()> tokenType;
  std::function<std::string()> accessToken;
  std::function<void(const std::string&)> setXsollaAccessToken;
  // Asks for a new access token; `done(true)` once the new one is stored.
  std::function<void(std::function<void(bool)> done)> refreshAccessToken;
};

struct XsollaManagerPorts {
  XsollaAccountPort account;
  std::function<const ::Corvane::Xsolla::Model::XsollaFirebaseData&()> record;
  std::function<bool()> isOnline;
  std::function<bool()> isServerTimeFetched;
  std::function<int64_t()> timeStamp;
  std::function<int32_t()> playerLevel;
  std::function<std::string()> deviceType;
  ::Corvane::Xsolla::Manager::XsollaGrantPorts grant;
  std::function<void()> saveToCloud;
  // Switches the reward screen's item of the automatic-popup queue on and
  // has the queue gather its entries again.
  std::function<void()> queueRewardPopup;
  ::Corvane::Xsolla::Manager::XsollaTransport transport;
};

// The game's ports: the account client, the session clock, the wallet, the
// cloud copy, the popup queue and the REST runner.
XsollaManagerPorts GamePorts();

class XsollaManager : public ::Corvane::Xsolla::Manager::XsollaManager {
 public:
  using Response = ::Corvane::Xsolla::Model::XsollaCallBackResponse;

  XsollaManager();  // with GamePorts()
  explicit XsollaManager(XsollaManagerPorts ports);

  ::Corvane::Xsolla::Manager::XsollaMainApiHandler& MainAPIHandler() { return *mainApiHandler_; }
  ::Corvane::Xsolla::Manager::IXsollaEncryptionHandler& XsollaEncryptionHandler() { return *encryption_; }
  ::Corvane::Xsolla::Manager::XsollaProgressManager& XsollaProgress() { return *progress_; }

  bool IsGetPurchaseDataApiInitiated() const { return isGetPurchaseDataApiInitiated_; }
  void set_IsGetPurchaseDataApiInitiated(bool value) { isGetPurchaseDataApiInitiated_ = value; }
  bool isTokenRefreshedOnce() const { return isTokenRefreshedOnce_; }
  bool isInvokedFromCitySelection() const { return isInvokedFromCitySelection_; }

  void Invoke(::Corvane::Xsolla::Model::XsollaApiTypes type, engine::JsonNode data,
              ::Corvane::Xsolla::Manager::ApiCallBackDelegate callBack);
  // The token request at most once per run (the first city-map entry).
  void InvokeGetTokenAPIOnce();
  void InvokeGetTokenAPI();
  // Only with an account id, a connection and the server time of this run
  // (whatever the feature's switch says).
  void InvokeGetPurchaseAPI();
  void InvokeRedeemPurchaseAPI();
  void CallBack(const Response& response);
  void CallBackRedeem(const Response& response);
  void CallBackGetToken(const Response& response);
  // A new access token from the account module, once per run; with it the
  // orders are asked for again.
  void RefreshToken();
  bool CanShowPopup() const;
  void CheckAndEnableXsollaPopup();

  // --- For the web shop's screens ---
  const ::Corvane::Xsolla::Model::XsollaFirebaseData& FirebaseData() const { return ports_.record(); }
  bool IsLoggedIn() const { return !ports_.account.cvId().empty(); }
  std::vector<::Corvane::Xsolla::Model::XsollaOrderInfo> GetUnShownOrders() const;
  // The rewards of the granted orders not shown yet, marking them shown and
  // saving (with the cloud copy) at once.
  std::vector<contracts::RewardsData> TakeRewardsToDisplay();
  bool isHudIntroDone() const;
  bool isPackIntroDone() const;
  // Each saved with the cloud copy.
  void set_isHudIntroDone(bool value);
  void set_isPackIntroDone(bool value);

  // The cloud snapshot's copy of the order progress, and its restore.
  std::string ProgressData() const { return progress_->ProgressText(); }
  void RestoreProgressData(const std::string& json) { progress_->RestoreFromText(json); }

  // The run's manager through the registry, built on first use.
  static std::shared_ptr<XsollaManager> Resolve();
  static void Register();

 private:
  // The reply's "data" deciphered and read as T; nothing when any step fails,
  // with `why` for the log.
  template <class T>
  std::optional<T> ReadEnciphered(const Response& response, std::string& why);
  void Failed(const std::string& what, const std::string& why);
  void CommonEnd();

  XsollaManagerPorts ports_;
  std::shared_ptr<::Corvane::Xsolla::Manager::XsollaApiContext> context_;
  std::unique_ptr<::Corvane::Xsolla::Manager::XsollaMainApiHandler> mainApiHandler_;
  std::unique_ptr<::Corvane::Xsolla::Manager::IXsollaEncryptionHandler> encryption_;
  std::unique_ptr<::Corvane::Xsolla::Manager::XsollaProgressManager> progress_;
  bool isGetPurchaseDataApiInitiated_ = false;
  bool isTokenRefreshedOnce_ = false;
  bool isInvokedFromCitySelection_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace store::webshop
