#pragma once
// The super-chef event as a street kitchen's dust bin spends its likes: the
// mode type it reads, the likes taken and the minus-likes animations played.
//
//   auto chef = kitchenkit::Install<contracts::SuperChef>(engine(),
//   std::make_shared<kitchenkit::RecordingSuperChef>()); chef->mode = 1;

#include "contracts/events/SuperChef.h"

namespace kitchenkit {

class RecordingSuperChef : public contracts::SuperChef {
 public:
  int mode = 0;
  int likesLost = 0;
  int animations = 0;
  int modeType() override { return mode; }
  void DecreaseLikeForFoodItemsThrown(int count) override { likesLost += count; }
  void EnableMinusLikesAnim() override { animations += 1; }
};

}  // namespace kitchenkit
