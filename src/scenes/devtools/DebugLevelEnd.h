#pragma once
// The debug panel's level end (DebugTool::endLevel), wired by the panel's
// view: it reaches the level session and the city map's play flag, which sit
// above the panel's own layer.

namespace devtoolsscene {

// Ends the running level as won or lost. Without a level session on the
// street's scene there is no level to end, and a target booked now would leak
// into the next level. A win books the level's target: the first star's
// hearts on the festival street, the first star's coins in a street challenge
// or a chosen seasonal event, else the third star's coins; the special chef
// mode is left alone. Both tell the daily challenge and open the result.
void EndTheLevel(bool won);

}  // namespace devtoolsscene
