#pragma once
// The seasonal event's popups, built once on the menus: one holder
// (SeasonalPopups) with the announcement, the buy-in popup and the
// event-ended popup, each a panel in a popup canvas of its own, hidden; and
// the event's button on the city map. Placeholder art.

namespace seasonalviews {

void BuildSeasonalPopups();

}  // namespace seasonalviews
