#pragma once
// The friends' pictures on the city map's street cards: a pile of three
// places on each card's left edge, each picture with its friend's name on a
// plate under it (shown while its pile is fanned out), the sorter that fans
// a pile out at a tap, and the background layer over the map that puts it
// back at a tap beside it. Everything is built hidden; the social network's
// manager shows the places it fills.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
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

// Where the places go: the sorter's holder under the map's screen and a pile
// on each street's card, each at the child index it takes as the map is
// built. Made later (when the first friends' list comes), they take those
// indexes, so they are drawn and tapped as if made with the map.
struct FriendPicturesPlaces {
  engine::Ref<engine::Transform> screen;
  int screenIndex = 0;
  std::vector<engine::Ref<engine::Transform>> cards;
  std::vector<int> cardIndexes;
};

// Notes where the places go, at the point of the map's build they belong to.
FriendPicturesPlaces PlanFriendPictures(const std::vector<StreetButtonView>& streets, engine::Transform* screen);
// Builds the places on every card and the sorter under the map's screen
// (nothing where the screen is gone).
FriendPicturesView BuildFriendPictures(const FriendPicturesPlaces& places);

}  // namespace mapscene
