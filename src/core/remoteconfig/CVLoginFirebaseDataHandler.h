#pragma once
// The account login's remote-configuration handler. The registry of remote
// data creates one; it registers itself in the in-house registry, where the
// account module finds it. It reads the value of "CV_Login" into its record
// for the run (nothing is saved: every run starts with the login off until
// the value comes).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

// The account module's settings. The value's keys match these names in any
// letter case.
struct CVLoginFirebaseData {
  TRV_JSON_FIELDS(CVLoginFirebaseData, isActive, gameID, hostUrl, secretKey, ivKey, isRewardEnabled, gemsAmount,
                  cvLoginOTPResendDuration)
  bool isActive = false;  // the account login is offered
  std::string gameID = "TRV";
  std::string hostUrl;    // the account back end's address
  std::string secretKey;  // the account module's cipher key and vector; never logged
  std::string ivKey;
  bool isRewardEnabled = false;  // gems for registering
  int32_t gemsAmount = 5;
  int32_t cvLoginOTPResendDuration = 120;  // seconds before a one-time password can be sent again

  bool IsActive() const { return isActive; }
  const std::string& GameId() const { return gameID; }
  const std::string& HostUrl() const { return hostUrl; }
  const std::string& SecretKey() const { return secretKey; }
  const std::string& IvKey() const { return ivKey; }
  bool IsRewardEnabled() const { return isRewardEnabled; }
  int32_t GemsAmount() const { return gemsAmount; }
  int32_t CvLoginOTPResendDuration() const { return cvLoginOTPResendDuration; }
};

class CVLoginFirebaseDataHandler : public Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "CVLoginFirebaseDataHandler";

  CVLoginFirebaseDataHandler();
  ~CVLoginFirebaseDataHandler() override;
  CVLoginFirebaseDataHandler(const CVLoginFirebaseDataHandler&) = delete;
  CVLoginFirebaseDataHandler& operator=(const CVLoginFirebaseDataHandler&) = delete;

  std::string_view HandlerName() const override { return StaticTypeName; }

  const CVLoginFirebaseData& CvLoginData() const { return cvLoginData_; }
  // An empty text keeps the record; any other replaces it, with the defaults
  // (login off) when it gives no record.
  void SetCVLoginData(std::string_view rawJson);
  // The login is offered and rewards registering.
  bool IsRewardTagEnabled() const { return cvLoginData_.isActive && cvLoginData_.isRewardEnabled; }

  void ReceiveRemoteData(std::string_view rawJson) override { SetCVLoginData(rawJson); }

  // How many records have been applied this run (the built-in defaults are
  // 0); the account client sets itself up again when this moves.
  uint64_t AppliedCount() const { return appliedCount_; }

 private:
  CVLoginFirebaseData cvLoginData_;
  uint64_t appliedCount_ = 0;
};
