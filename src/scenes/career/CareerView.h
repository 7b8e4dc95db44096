#pragma once
// The career screen's objects: a canvas with the street cards in a row (name,
// stars, lock with the street's name and the level that unlocks it), the
// glow on the selected card, the page dots, the progress bar of forty level
// anchors with the truck and its title, the Facebook login popup (reward,
// gift, login button) and the invite popup. AddCareerScreen builds them
// hidden and adds the wired screen component to the screen host's object.
//
// Layout: landscape, reference resolution 1280 x 720, pictures as labelled
// placeholders until their art exists.

#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "progression/career/CareerState.h"

namespace careerscene {

inline constexpr const char* kCareerCanvasName = "Canvas_Career";
// Over the maps, below the menu HUD.
inline constexpr int kCareerSortingOrder = 7;
inline constexpr int kCards = 15;

// Adds the screen to the host's object, wired; its objects are made now, or
// just before it is first entered (the main menu: the city map's career
// button opens it, and the menu's first frame shows none of it).
CareerState* AddCareerScreen(engine::GameObject* hostObject, engine::GameObject* menuHud,
                             ScreenObjects made = ScreenObjects::MadeWithScene);

}  // namespace careerscene
