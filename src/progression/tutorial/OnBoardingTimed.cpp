// The steps that end by themselves: the per-frame check that ends the shown step after its wait
// once the player has tapped, or after its longest wait.

#include "progression/tutorial/OnBoarding.h"

void OnBoarding::Update() {}
void OnBoarding::CollectAllCoins() {}
