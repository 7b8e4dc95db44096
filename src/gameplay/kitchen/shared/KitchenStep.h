#pragma once
// The base of a kitchen's one-touch decisions (a touch down, a release, a
// throw into the bin): the kitchen the decision works on, held for the
// decision's length. Each kitchen's step class adds its own rows; a
// release that takes the steps every street shares derives from
// ReleaseSteps.h, which builds on this.
//
// A step decided by one Run (a touch down, a throw) opens its class with
// TARVELLO_KITCHEN_STEP_RUN, naming Run's parameters; its own helpers follow
// in the private section the macro leaves open:
//
//   class TouchDown : public streetkitchen::KitchenStep<K> {
//     TARVELLO_KITCHEN_STEP_RUN()
//
//     void Rows(engine::GameObject* hit, const std::string& name);
//   };

// The step made on the kitchen and its Run, public; then the private
// section for the step's own helpers.
#define TARVELLO_KITCHEN_STEP_RUN(...) \
 public:                               \
  using KitchenStep::KitchenStep;      \
  void Run(__VA_ARGS__);               \
                                       \
 private:

namespace streetkitchen {

template <class Kitchen>
class KitchenStep {
 public:
  explicit KitchenStep(Kitchen& kitchen) : k_(kitchen) {}

 protected:
  Kitchen& k_;
};

}  // namespace streetkitchen
