#pragma once
// An interface element that never stays visible: it hides its object whenever
// it is shown and whenever the no-ads state or a purchase changes. While
// interstitials may be shown it also sets its caption to the offer to remove
// them.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class DisableThisObject : public engine::Behaviour {
  TRV_COMPONENT(DisableThisObject, "DisableThisObject")

  static constexpr const char* kRemoveInterstitialAdsKey = "removeInterstitialAds";

  // Optional caption.
  engine::Ref<engine::ui::Text> interstitalAdCustomText;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void DisableObject();
};
