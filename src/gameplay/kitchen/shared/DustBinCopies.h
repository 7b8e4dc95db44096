#pragma once
// The last rows of a street's bin, the same on every street that keeps the
// game's hold fields: a finished item's copy thrown away, charged at its own
// price and its source put back (DustBinStations.h).
//
//   } else if (streetkitchen::ThrowFinishedCopy(k, held)) {
//   }
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

// A copy of a plate's dish (a name holding "Item") with its plate's dish
// the held source: the plate emptied and the dish's price taken
// (ThrowPlateDish; `keepPicture` for a dish that draws its plate itself),
// the copy forgotten. False, with nothing thrown, for another copy or
// without a held source.
template <class Kitchen>
bool ThrowHeldPlateDish(Kitchen& k, const std::string& name, bool keepPicture = false) {
  if (!Contains(name, "Item") || !k.itemSelected) return false;
  ThrowPlateDish(k.itemSelected.get(), k.scoreDeduction.get(), k.scoreDeductionAnimator.get(), keepPicture);
  ForgetThrownCopy(k);
  return true;
}

// A finished item's copy: a product's (ThrowProductCopy: a drink, a side
// portion, a tray piece) or a plate's dish (ThrowHeldPlateDish), thrown and
// forgotten. False, with nothing thrown, for anything else.
template <class Kitchen>
bool ThrowFinishedCopy(Kitchen& k, engine::GameObject* held) {
  if (ThrowProductCopy(held, k.itemSelected.get(), k.scoreDeduction.get(), k.scoreDeductionAnimator.get())) {
    ForgetThrownCopy(k);
    return true;
  }
  return ThrowHeldPlateDish(k, held->name());
}

}  // namespace streetkitchen
