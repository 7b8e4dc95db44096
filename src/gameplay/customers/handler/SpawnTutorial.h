#pragma once
// The tutorial and the characters' sorting layers as the customers' files
// read them (not part of the library's interface).

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"

namespace spawning {

inline bool TutorialPlaying() {
  contracts::Tutorial& onBoarding = contracts::Get<contracts::Tutorial>();
  return onBoarding.onBoardingPlaying();
}

// Puts the sprites of character customerNumber back on its default sorting
// layer (Global::defaultCharacterLayer); nothing outside a level session or
// for a number without sprites or layer.
void MoveSpritesToDefaultLayer(int customerNumber);

}  // namespace spawning
