#pragma once
// The debug panel's two read-only pages, filled each time they are shown.
// A label that is not set is skipped.
//
// DisplayValuesDebugHandler: the player's spend on purchases, whether an
// interstitial may show now, and the experience earned in the running level.
// EnvironmentDebugHandler: the content and link environments (always the live
// ones), the Firebase project once Firebase is set up, and the PlayFab title.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class DisplayValuesDebugHandler : public engine::Behaviour {
  TRV_COMPONENT(DisplayValuesDebugHandler, "DisplayValuesDebugHandler")

 public:
  engine::Ref<engine::ui::Text> ltvText;
  engine::Ref<engine::ui::Text> canShowInterstitialAds;
  engine::Ref<engine::ui::Text> inGameXpForCurrentLevel;
  // The contract members that answered from their defaults in this run: how
  // many, and their names.
  engine::Ref<engine::ui::Text> defaultsAnswered;

  void OnEnable() override;
};

class EnvironmentDebugHandler : public engine::Behaviour {
  TRV_COMPONENT(EnvironmentDebugHandler, "EnvironmentDebugHandler")

 public:
  engine::Ref<engine::ui::Text> awsEnvironment;
  engine::Ref<engine::ui::Text> linkEnvironment;
  engine::Ref<engine::ui::Text> txtFirebaseEnv;
  engine::Ref<engine::ui::Text> playfabId;

  void OnEnable() override { SetGameEnvironmentDetail(); }
  void SetGameEnvironmentDetail();
};
