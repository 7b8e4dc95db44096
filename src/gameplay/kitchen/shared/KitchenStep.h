#pragma once
// The base of a kitchen's one-touch decisions (a touch down, a release, a
// throw into the bin): the kitchen the decision works on, held for the
// decision's length. Each kitchen's step class adds its own rows; a
// release that takes the steps every street shares derives from
// ReleaseSteps.h, which builds on this.

namespace streetkitchen {

template <class Kitchen>
class KitchenStep {
 public:
  explicit KitchenStep(Kitchen& kitchen) : k_(kitchen) {}

 protected:
  Kitchen& k_;
};

}  // namespace streetkitchen
