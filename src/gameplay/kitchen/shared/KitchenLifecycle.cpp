/*
 * Hides the items on the pans, resets the appetizer pictures and works out the carried item's
 * lift, which is divided as whole numbers before the cast: a height of 1334 gives 93, or 46 on a
 * tablet.
 */
#include "gameplay/kitchen/shared/KitchenLifecycle.h"

#include "engine/render/Screen.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace streetkitchen {

void HidePanItems(const std::vector<engine::Ref<engine::Transform>>& pans) {
  for (const auto& pan : pans)
    if (pan) Show(ChildAt(pan->gameObject(), 0), false);
}

void ResetAppetizerStation(const std::vector<engine::Ref<engine::GameObject>>& raw, int level,
                           const std::vector<engine::Ref<engine::GameObject>>& plates, int usable) {
  Show(At(raw, level), true);
  ClearPortionPictures(plates, usable);
}

float CarriedItemLift() { return static_cast<float>(engine::Screen::height() * 7 / (Global::isTablet ? 200 : 100)); }

}  // namespace streetkitchen
