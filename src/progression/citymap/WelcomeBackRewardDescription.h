#pragma once
// The welcome-back reward popup's text: each time it is shown, the localised
// text of descKey with every "#" replaced by the gems the remote record gives
// (gemsToGive; nothing replaced without a record, which keeps the popup shut
// anyway).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class WelcomeBackRewardDescription : public engine::Behaviour {
  TRV_COMPONENT(WelcomeBackRewardDescription, "WelcomeBackRewardDescription")

 public:
  // The text element; the object's own when unset.
  engine::Ref<engine::ui::Text> desc;
  std::string descKey = "welcomeBackGemGift";

  void OnEnable() override { SetDescription(); }
  void SetDescription();
};
