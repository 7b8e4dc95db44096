#pragma once
// The friends' pictures on the city map's street cards: a pile of three
// places on each card's left edge, each picture with its friend's name on a
// plate under it (shown while its pile is fanned out), the sorter that fans
// a pile out at a tap, and the background layer over the map that puts it
// back at a tap beside it. Everything is built hidden; the social network's
// manager shows the places it fills.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace mapscene {

struct StreetButtonView;

struct FriendPicturesView {
  // The sorter's object, with the background layer's.
  engine::GameObject* picParent = nullptr;
  // Street k's places at 3k, 3k+1 and 3k+2.
  std::vector<engine::GameObject*> profilePics;
  std::vector<engine::ui::Text*> names;
};

// Builds the places on every card and the sorter under the map's screen.
FriendPicturesView BuildFriendPictures(const std::vector<StreetButtonView>& streets, engine::Transform* screen);

}  // namespace mapscene
