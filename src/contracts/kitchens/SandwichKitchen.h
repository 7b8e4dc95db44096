#pragma once
// The sandwich street's kitchen (SandwichKitchenManager.instance), as its
// grill and the sandwich composition see it. Missing: a fresh layer is white,
// the bread keeps its place and the layers are not stacked.

#include <vector>

#include "contracts/Defaults.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace contracts {

class SandwichKitchen {
 public:
  virtual ~SandwichKitchen() = default;
  // The kitchen is in the scene: without it the layers keep their places
  // (a layout with short tables still moves the layers it has).
  virtual bool Present() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The colour of a fresh layer (normalColor).
  virtual engine::Color normalColor() {
    TARVELLO_DEFAULT_ANSWER();
    return engine::Color::white();
  }
  // Horizontal offset and height of each layer position 0 to 7; empty when
  // there is no layout.
  virtual const std::vector<float>& sandwich_Item_OffsetForX() {
    TARVELLO_DEFAULT_ANSWER();
    return kNoOffsets;
  }
  virtual const std::vector<float>& sandwich_Item_OffsetForY() {
    TARVELLO_DEFAULT_ANSWER();
    return kNoOffsets;
  }
  // itemPosition.layer1[index], the scene positions of the first layer
  // (entry 0 is where the bread goes); null when there is none.
  virtual engine::Transform* itemPositionLayer1(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

 private:
  static inline const std::vector<float> kNoOffsets;
};

}  // namespace contracts
