#pragma once
// The templates of the delivery event's screens, each the root of a popup
// canvas of its own carrying its screen component, kept hidden so a copy made
// by VoredEventUiManager shows only when the manager opens it: the main
// screen with its order panels, the announcement and the info screen, and the
// plain panel of the kinds whose own screen is not made yet. A template
// already registered under a path is kept. Placeholder art, with Vored's
// animations standing in as clips of fixed moments.
//
// The HUD icon is built into the menu HUD's events' column, with its handler
// under the HUD.

namespace engine {
class Transform;
}

namespace voredviews {

void RegisterVoredViewTemplates();
void BuildVoredHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace voredviews
