#include "scenes/store/OfferWallViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/ads/pocketsfull/OfferWall.h"

namespace storescene {

using namespace viewkit;

void BuildOfferWallButton(engine::Transform* freeSection) {
  if (!freeSection) return;
  auto* rect = engine::ui::RectTransform::Of(freeSection->gameObject());
  const float bottom = rect ? -rect->sizeDelta().y / 2 : -200.0f;
  engine::ui::Button* button =
      TextButton("OfferWallButton", freeSection, "freeGems1", {260, 52}, {0, bottom + 32}, palette::kGreen, 24);
  auto* handler = freeSection->gameObject()->AddComponent<ads::pocketsfull::PocketsFullHandler>();
  handler->offerwallButton = button;
  // Added while the section is active: it wired itself before it had its
  // button; once more with it.
  handler->set_enabled(false);
  handler->set_enabled(true);
}

}  // namespace storescene
