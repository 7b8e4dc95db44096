#pragma once
// The small reads the ice-cream kitchen's touch down and release share: the
// first level's lesson, which maker slot a slot object is, whether a cone
// stands on a holder, and the shared helpers both files use. Not part of the
// kitchen's interface.
//
// Main thread only.

#include "engine/core/GameObject.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "state/global/Global.h"

namespace icecreamtouch {

using K = IcecreamKitchenManager;
using namespace streetkitchen::touchnames;

// The drawing order of anything the finger holds.
inline constexpr int kHeldOrder = 18;

// The first level's lesson is still to be done and `step` is its current
// step (playing or not).
inline bool FirstLessonAt(InGameBoardingIDs step) {
  return !Global::IsLevel1_IceCreamStreetOnboardinDone() &&
         streetkitchen::lesson::Tutorial().currentBoardingID() == step;
}

// The maker slot a slot object stands for (its "IceCreamMaker" child's
// IcecreamMakerDetails); -1 without one.
inline int MakerSlotOf(engine::GameObject* slot) {
  engine::GameObject* nozzle = streetkitchen::ChildNamed(slot, "IceCreamMaker");
  auto* details = nozzle != nullptr ? nozzle->GetComponent<IcecreamMakerDetails>() : nullptr;
  return details != nullptr ? details->ID : -1;
}

// A cone stands on the holder (a slot's or a fridge slot's first child): its
// "WaffleCone" child shows.
inline bool ConeStandsOn(engine::GameObject* holder) {
  return engine::ShownSelf(streetkitchen::ChildNamed(holder, "WaffleCone"));
}

}  // namespace icecreamtouch
