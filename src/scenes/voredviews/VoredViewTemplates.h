#pragma once
// The templates of the delivery event's screens, each the root of a popup
// canvas of its own carrying its screen component, kept hidden so a copy made
// by VoredEventUiManager shows only when the manager opens it: the main
// screen with its order panels and the bar of the day's smileys, the
// announcement, the info screen, the delivery and milestone reward screens
// and the bundle's download popup. A template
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
