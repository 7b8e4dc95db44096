#pragma once
// Several of GameObject::Find's searches made in one walk of the loaded
// scenes' shown objects, for callers that ask a handful of names together
// (a lesson keeps the level's and the menus' HUD parts in sight, most of
// which are not there on any one screen).

#include <span>
#include <string_view>

namespace engine {

class GameObject;

// found[i] becomes what GameObject::Find(paths[i]) answers (null when nothing
// shown matches). found must be at least as long as paths.
void FindEach(std::span<const std::string_view> paths, std::span<GameObject*> found);

}  // namespace engine
