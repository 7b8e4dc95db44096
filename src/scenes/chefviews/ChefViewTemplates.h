#pragma once
// The chef challenges' views: the templates "SuperChef/SuperChefUI" and
// "Pelbin/PelbinEventUI" (the root carries the event's handler; under it
// each popup on a popup canvas of its own, kept hidden, and the level HUD
// that joins the level's chef HUD), and the city map's icons in the menu
// HUD's events' column. Both events' popups are built by the same pieces.
// Placeholder art.

namespace engine {
class Transform;
}

namespace chefviews {

void RegisterChefViewTemplates();
void BuildSuperChefHudIcon(engine::Transform* column, float iconSize);
// The bakery twin's icon beside it; its screens are made when a run shows it.
void BuildPelbinHudIcon(engine::Transform* column, float iconSize);

}  // namespace chefviews
