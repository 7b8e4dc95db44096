#pragma once
// The festival's icon on the city map's HUD: a button in the events column
// (HUD id RuvaneFestival) with the event's time left under its caption,
// hidden until its handler shows it. The handler sits on `holder`, an object
// that stays active while the column does.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace festivalhudscene {

// The icon's button object, built in `column` (the column's content).
engine::GameObject* AddFestivalHudIcon(engine::Transform* column, engine::GameObject* holder);

}  // namespace festivalhudscene
