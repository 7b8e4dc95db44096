#pragma once
// The tutorial's step catalogue lives with the tutorial's contract, so every
// layer that names a step reads the one list.

#include "contracts/TutorialSteps.h"
