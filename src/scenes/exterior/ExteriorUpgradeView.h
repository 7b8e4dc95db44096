#pragma once
// The object tree of the exterior upgrade screen: a row of item cards that
// scrolls sideways (each with its picture and select button, shadow, "!"
// mark, name, level marks, the next level's price (coin, gem and free
// labels on a plate whose tap chooses the card, the buy button under them),
// maxed mark, install timer with its bar, instant-install button and info
// button), the tutorial's row over the tutorial's screen, the next button, the store button shown after a money-short
// message, the speed-up ad button, the completion effect and the info popup
// with its four pairs of effect bars. BuildExteriorUpgradeView creates the
// objects hidden in the active scene; AddExteriorUpgradeScreen adds the
// wired screen component to the screen host's object.
//
// The grid holds the most exterior items a street has (17); the screen
// shows the rows its street has records for, each with its name and its
// picture by level ("<item>_<level>", from the street's art or the game's).
// Layout: landscape, reference resolution 1280 x 720.

#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"

namespace exteriorscene {

inline constexpr const char* kExteriorCanvasName = "Canvas_ExteriorUpgrade";
// Over the maps (5 and 6), below the menu HUD (10).
inline constexpr int kExteriorSortingOrder = 7;
// The tutorial's row, over every screen and under the tutorial's own canvas
// (90), whose hand points at it.
inline constexpr const char* kExteriorTutorialCanvasName = "Canvas_ExteriorTutorialItem";
inline constexpr int kExteriorTutorialSortingOrder = 89;
inline constexpr int kRowCount = UpgradeManager::kExteriorItems;
inline constexpr int kLevelMarks = 5;

// Builds the objects and hands them to `screen`, the buttons wired to it.
void BuildExteriorUpgradeView(ExteriorUpgradeState& screen);

// Adds the screen to the host's object, wired, its objects made now or when
// the screen is first opened; returns it for the host's list of screens.
ExteriorUpgradeState* AddExteriorUpgradeScreen(engine::GameObject* hostObject,
                                               ScreenObjects made = ScreenObjects::MadeWithScene);

}  // namespace exteriorscene
