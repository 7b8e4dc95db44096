#pragma once
// The account module's cloud-script client: runs the PlayFab title's two
// account functions ("GetCVIdData", "SetCVIdData") through the PlayFab
// client that the cloud save serves (contracts::CloudSave). A stateless
// service the module's DIManager registers and builds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::Games::CvLogin {

// The member's name is the cloud function's name.
enum class FunctionName { GetCVIdData = 0, SetCVIdData = 1 };
std::string_view ToString(FunctionName function);

// The account id and address as kept beside the PlayFab player.
struct NdIdData {
  TRV_JSON_FIELDS(NdIdData, emailId, cvId, isEncrypted)
  std::string emailId;
  std::string cvId;
  bool isEncrypted = false;
};

// The reply of "GetCVIdData": a player-data read of the key "CvId".
struct GetCvIdDataResponse {
  struct CvId {
    TRV_JSON_FIELDS(CvId, Value, LastUpdated, Permission)
    NdIdData Value;
    std::string LastUpdated;
    std::string Permission;
  };
  struct ResponseData {
    TRV_JSON_FIELDS(ResponseData, CvId)
    std::optional<GetCvIdDataResponse::CvId> CvId;
  };
  TRV_JSON_FIELDS(GetCvIdDataResponse, PlayFabId, DataVersion, Data)
  std::string PlayFabId;
  int32_t DataVersion = 0;
  std::optional<ResponseData> Data;
};

class CloudScriptHandler {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.CloudScriptHandler";

  using OnSuccess = std::function<void(const engine::JsonNode& result)>;
  using OnFailure = std::function<void(const std::string& error)>;

  CloudScriptHandler() = default;
  virtual ~CloudScriptHandler() = default;

  // Without the PlayFab login: one log line and neither callback runs.
  virtual void ExecuteCloudScript(FunctionName function, const engine::JsonNode& requestData, OnSuccess onSuccess,
                                  OnFailure onFailure);
};

}  // namespace Corvane::Games::CvLogin
