#pragma once
// The game services' pair of buttons: the sign-in button while the player is
// not signed in, the button that opens the platform's achievements list
// while signed in; the sign-in code's status event swaps them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace achievements {

class GooglePlayAchievementButtonHandler : public engine::Behaviour {
 public:
  TRV_COMPONENT(GooglePlayAchievementButtonHandler, "GooglePlayAchievementButtonHandler")

  engine::Ref<engine::GameObject> gpsLoginBtn;
  engine::Ref<engine::GameObject> achievementBtn;
  engine::Ref<engine::ui::Text> gameInfoText;
  std::string locaKeyForAndroid = "gameServicesInfo";
  std::string locaKeyForiOS;

  void OnEnable() override;
  void OnDisable() override;
  void OnGpsStatusChanged(bool val);
  void SetInfoText();
  // The sign-in prompt: offline the no-internet popup, else the sign-in.
  void OnClickLogin();
  // The platform's achievements list (ShowAchievementsUI); signed out, the
  // sign-in first and the list on its success (CloudSave::DisplayAchievement).
  void OnClickAchievements();
};

}  // namespace achievements
