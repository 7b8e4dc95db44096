#pragma once
// The tag on the login button that advertises the first-login gems, and the
// account module's reward icon whose text it keeps empty.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Corvane::Games::CvLogin {

class CVLoginRewardTagView : public engine::Behaviour {
  TRV_COMPONENT(CVLoginRewardTagView, "Corvane.Games.CvLogin.CVLoginRewardTagView")

  engine::Ref<engine::ui::Text> rewardTxt;
  engine::Ref<engine::GameObject> tagObj;

  void OnEnable() override { Init(); }
  // The tag shows while the account login is offered with its reward and the
  // reward is not yet earned; the amount is written whether or not it shows.
  void Init();
};

class SdkLoginRewardIconHandler : public engine::Behaviour {
  TRV_COMPONENT(SdkLoginRewardIconHandler, "Corvane.Games.CvLogin.SdkLoginRewardIconHandler")

  engine::Ref<engine::ui::Text> gemRewardText;

  void OnEnable() override;
  void OnDisable() override;
  // Empties the icon's text (on enable and whenever the data is synced with
  // the server).
  void CheckForGemIcon();
};

}  // namespace Corvane::Games::CvLogin
