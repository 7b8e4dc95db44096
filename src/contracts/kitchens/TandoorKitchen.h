#pragma once
// The tandoor street's kitchen (TandoorKitchenManager.instance and its
// statics nanSlicer1State, nanSlicer2State), as the naan slicers see it.
// Missing: no slicer is chosen (nanSlicertoStart 0), no naan object moves and
// no state is written.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

// NanSlicer1State and NanSlicer2State.
enum class NanSlicerState {
  Locked = 0,
  Empty = 1,
  Working = 2,
  Startable = 3,
  NotStartable = 4,
};

class TandoorKitchen {
 public:
  virtual ~TandoorKitchen() = default;
  // The slicer the current tap starts: 1 left, 2 right, 0 before the first start.
  virtual int nanSlicertoStart() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_nanSlicer1State(NanSlicerState state) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_nanSlicer2State(NanSlicerState state) { TARVELLO_DEFAULT_ANSWER(); }
  // The naan lying on the left and the right slicer at a slicer level.
  virtual engine::GameObject* nanSlicerPrepObject(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* nanSlicerPrepObject2(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
