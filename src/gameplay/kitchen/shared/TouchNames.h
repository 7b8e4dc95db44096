#pragma once
// The shared kit's names that every street's touch files (touch down, drag
// and release, the flight home) use unqualified, with the lesson's steps. A
// street's touch namespace takes them all at once and names only its own:
//
//   namespace tacotouch {
//   using namespace streetkitchen::touchnames;
//   using K = TacoKitchenManager;
//
// Main thread only.

#include "contracts/TutorialSteps.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen::touchnames {

using Step = InGameBoardingIDs;
namespace lesson = streetkitchen::lesson;
using streetkitchen::At;
using streetkitchen::ChildAt;
using streetkitchen::ChildNamed;
using streetkitchen::Contains;
using streetkitchen::HasSprite;
using streetkitchen::ParentComponent;
using streetkitchen::PlaySfx;
using streetkitchen::SetScaleXY;
using streetkitchen::SetSpriteOn;
using streetkitchen::SpriteAt;
using streetkitchen::SpriteOf;

}  // namespace streetkitchen::touchnames
