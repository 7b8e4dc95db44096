#include "scenes/festivalviews/FestivalViewParts.h"

#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;

PopupCanvas MakePopupCanvas(const std::string& name, engine::Vector2 panelSize) {
  engine::ui::Canvas* canvas = RootCanvas(name, kFestivalViewSortingOrder);
  Dimmer("Dimmer", T(canvas));
  return {canvas->gameObject(), Panel("Panel", T(canvas), panelSize, {0, 0}, palette::kPanel)};
}

}  // namespace festivalviews
