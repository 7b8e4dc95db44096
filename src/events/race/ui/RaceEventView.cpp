#include "events/race/ui/RaceEventView.h"

#include "app/menusystem/MenuSystem.h"

namespace events::race::ui {

void RaceEventPanelView::OnCloseButtonTap() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  OnBack();
}

}  // namespace events::race::ui
