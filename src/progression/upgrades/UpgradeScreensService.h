#pragma once
// The one contracts::UpgradeScreens of a scene with a screen host: installed
// for the life of the host's object, it hands each question to the screen
// that owns the answer (the kitchen upgrade screen, the exterior upgrade
// screen), so neither screen shadows the other and a question asked while a
// screen is hidden still reaches it.

#include <memory>

#include "contracts/UpgradeScreens.h"
#include "engine/core/Component.h"
#include "engine/core/Services.h"

class UpgradeScreensRouter final : public contracts::UpgradeScreens {
 public:
  bool OpenItemDeliveryPopup() override;
  void RefreshUpgradeScreenMarks() override;
  engine::GameObject* kitchenStoreOkButton() override;
  engine::GameObject* kitchenLessonBuyButton() override;
  // The offer check runs without the kitchen screen too (flags and start
  // date); its popup waits for the screen.
  void CheckForAutoMachineUnlocked(int street) override;
  engine::GameObject* exteriorStoreOkButton() override;
  engine::GameObject* exteriorFirstItemCard() override;
};

// On the screen host's object.
class UpgradeScreensService : public engine::Behaviour {
 public:
  TRV_COMPONENT(UpgradeScreensService, "UpgradeScreensService")
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ComponentServices services_;
};
