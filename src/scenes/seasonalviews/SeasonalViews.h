#pragma once
// The seasonal event's popups, built once on the menus: one holder
// (SeasonalPopups) with the announcement, the buy-in popup and the
// event-ended popup, each a panel in a popup canvas of its own, hidden; and
// the event's button in the HUD's events' column. Placeholder art.

namespace engine {
class Transform;
}

namespace seasonalviews {

void BuildSeasonalPopups();

// The event's button (hidden until the popups show it) in the HUD's events'
// column `column`, with its count-down.
void BuildSeasonalHudIcon(engine::Transform* column, float iconSize);

}  // namespace seasonalviews
