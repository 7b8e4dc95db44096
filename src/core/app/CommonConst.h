#pragma once
// Keys the in-house modules share.

namespace Corvane::Games::Common::Constants {

class CommonConst {
 public:
  static constexpr const char* GAME_DATA_KEY = "GameData";
  static constexpr const char* SETTING_DATA_KEY = "Settings";
  static constexpr const char* LAST_LOGIN_AUTH_TYPE = "lastSessionLoginWith";
};

}  // namespace Corvane::Games::Common::Constants
