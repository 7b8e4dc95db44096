#pragma once
// The pasta street's kitchen (KitchenManager.instance), as the sauce pans and
// the auto-cooker see it. Missing: no sauce pictures (a pan's item keeps the
// pictures it has), the food warmer's slots keep their colliders as they are,
// and the white-sauce lesson has not passed its first part.

#include <memory>
#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class Sprite;
}

namespace contracts {

// The kitchen's sauce tables, each indexed by upgrade level 0 to 3: the pan
// bodies (redSaucePan, whiteSaucePan) and the cooked and burnt sauces.
enum class PastaSauceArt { RedPan, WhitePan, RedCooked, WhiteCooked, RedBurnt, WhiteBurnt };

class PastaKitchen {
 public:
  virtual ~PastaKitchen() = default;

  // The kitchen's table of `art`; null when there is no kitchen.
  virtual const std::vector<std::shared_ptr<engine::Sprite>>* sauceArt(PastaSauceArt /*art*/) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The box colliders of the food warmer's slots on or off (the white-sauce
  // lesson takes the warmer away until the sauce is saved there).
  virtual void SetFoodWarmerColliders(bool /*on*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The white-sauce lesson's first part is done (isWhiteSauceOnBoardingPart1Done).
  virtual bool isWhiteSauceOnBoardingPart1Done() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
