#pragma once
// The templates of the race's popups ("Prefabs/RaceEvent/..."), each the root
// of a popup canvas of its own carrying its popup component, kept hidden so a
// copy made by RaceEventUIManager shows only when the manager shows it: the
// announcement, lost and event-over popups, and the plain panel for a kind
// whose own popup is not made yet. A template already registered under a
// path is kept. Placeholder art.

namespace raceviews {

void RegisterRaceViewTemplates();

}  // namespace raceviews
