#pragma once
// What the pasta street answers for the screens over its kitchen, beside the
// kitchen's own services: the result screen's "next" runs the kitchen's item
// unlock (ResultsKitchenUnlockLink). It sits on the kitchen's object, so it
// lives and goes with the kitchen it forwards to.

#include "engine/core/Component.h"
#include "engine/core/Services.h"

namespace pastastreet {

class PastaStreetKitchenLinks : public engine::Behaviour {
  TRV_COMPONENT(PastaStreetKitchenLinks, "PastaStreetKitchenLinks")
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ComponentServices services_;
};

}  // namespace pastastreet
