#pragma once
// The game's side of the account module's progression port: the first-login
// reward's record under "CVLoginProgress", in the preference store and in the
// cloud copy. Every write asks the cloud save for a fresh copy (the cloud
// save decides whether one can be made now).
//
// A saved text that is not the record reads as a reward already claimed:
// a damaged record must never pay the gems a second time. It is logged and
// left in place until the next write.

#include <optional>
#include <string>
#include <string_view>

#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

class CVProgressionManager final : public ICVProgressionManager {
 public:
  static constexpr std::string_view CVLoginProgressPp = "CVLoginProgress";

  LoginFlow::Modals::CVProgressionData CVProgressionData() override { return GetProgressionData(); }
  void set_CVProgressionData(const LoginFlow::Modals::CVProgressionData& data) override { SetProgressionData(data); }
  void DeletePlayerPrefsData() override;
  void ResetGameData() override;
  void SaveAllProgressionData() override;

  LoginFlow::Modals::CVProgressionData GetProgressionData();
  void SetProgressionData(const LoginFlow::Modals::CVProgressionData& data);

  // The record read from a saved text; nothing when the text is not one.
  static std::optional<LoginFlow::Modals::CVProgressionData> ReadRecord(std::string_view text);
};

}  // namespace Corvane::Games::CvLogin
