#pragma once
// The weekly chef challenge's views: the template "SuperChef/SuperChefUI"
// (the root carries SuperChefUIHandler; under it each popup on a popup
// canvas of its own, kept hidden, and the level HUD that joins the level's
// chef HUD), and the city map's icon in the menu HUD's events' column.
// Placeholder art.

namespace engine {
class Transform;
}

namespace chefviews {

void RegisterChefViewTemplates();
void BuildSuperChefHudIcon(engine::Transform* column, float iconSize);

}  // namespace chefviews
