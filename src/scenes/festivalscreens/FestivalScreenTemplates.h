#pragma once
// The view templates of the festival's screens, registered by name: each
// template's root is a hidden canvas holding its screen's behaviour
// (events/festival/screens/FestivalScreens.h) with every part it fills. The
// main screen, the golden fridge's reward screen and the two reward popups
// take their view slots' templates (RvfUiManager's TemplateOf), so the view
// manager makes them.
// Placeholder art; landscape 1280 x 720 reference, and a portrait screen
// keeps the same 1280 units across.

#include <string_view>

namespace engine {
class GameObject;
}

namespace festivalscreens {

inline constexpr std::string_view kLevelSelectionTemplate = "RvfLevelSelectionScreen";
inline constexpr std::string_view kRewardCardTemplate = "RvfRewardCard";

// Registers the six templates once (a second call keeps the first ones);
// before the view manager's stand-in panels, which fill only empty names.
void RegisterFestivalScreenTemplates();

// The reward tile the template kRewardCardTemplate holds (a RewardCard with
// its picture, its quantity and its coin and gem flashes), made anew and
// shown, without a parent: another screen's card template.
engine::GameObject* BuildRewardTile();

}  // namespace festivalscreens
