// Small steps the release (KitchenRelease.cpp) and the fly-back's arrival
// (KitchenFlyBack.cpp) both take on the objects around a dropped item. Only
// those two files include this; every other file of the kitchen keeps its
// own helpers.

#pragma once

#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace pastakitchendrop {

using Step = InGameBoardingIDs;

using engine::ParentOf;
using engine::SetShown;
using engine::ShownSelf;
using streetkitchen::Contains;
using streetkitchen::PlaySfx;
using streetkitchen::SetScaleXY;

inline engine::SpriteRenderer* SpriteOf(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

inline contracts::Tutorial& OnBoarding() { return contracts::Get<contracts::Tutorial>(); }
inline void Show(Step step) { contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(step); }
inline void Hide(Step step) { contracts::Get<contracts::Tutorial>().HideInGameOnBoarding(step); }
// The burnt-sauce lesson's hint when a burnt sauce is carried anywhere but
// the bin: back to its first step. A tap on the burnt pan only takes the
// lesson on to the step that asks for the drag to the bin, which stays.
inline void BurntSauceHint(bool carried) {
  if (!carried) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying() || !tutorial.burnedPastaFirstTime()) return;
  Hide(Step::dropSauceInDustbinMsg);
  Show(Step::sauceBurnedMsg);
}

// The dish record on a plate slot; null for a slot that holds none.
inline ProductManager* PlateRecord(const engine::Transform* plate) {
  if (plate == nullptr || plate->childCount() == 0) return nullptr;
  return plate->GetChild(0)->gameObject()->GetComponent<ProductManager>();
}

}  // namespace pastakitchendrop
