#pragma once
// The game services' objects of the store platform's PC edition, beside the
// game services' pair of buttons: those shown only there and those never
// shown there. This build is not that edition and the buttons it sits beside
// have no such objects, so both lists stay empty and enabling it changes
// nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace achievements {

class GooglePlayPCOptions : public engine::Behaviour {
 public:
  TRV_COMPONENT(GooglePlayPCOptions, "GooglePlayPCOptions")

  std::vector<engine::Ref<engine::GameObject>> onlyForGpgPc;
  std::vector<engine::Ref<engine::GameObject>> notForForGpgPc;
};

}  // namespace achievements
