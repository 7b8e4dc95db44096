#pragma once
// The star jar's screens, built once on the menus: one holder (StarJarScreens)
// with the event screen, the info popup, the milestone reward popup and the
// end popup, each a panel in a popup canvas of its own, hidden; and the jar's
// button in the HUD's events' column with its handler. Placeholder art.

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace starjarviews {

void BuildStarJarScreens();

// The jar's HUD button (hidden until its handler shows it) in the events'
// column `column`, its time left and fill, and the handler under `hud`.
void BuildStarJarHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

// The result screen's jar (hidden until the serving object shows it) under
// the result's canvas `parent`; the won stars start from `resultStars` (the
// result's three star holders, left to right).
void BuildStarJarResultJar(engine::Transform* parent, const std::vector<engine::GameObject*>& resultStars);

}  // namespace starjarviews
