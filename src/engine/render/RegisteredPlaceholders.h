#pragma once
// The placeholders the sprite registry holds: pictures a scene registered
// under their name, at the size its layout gives them, because no art of
// that name was found (Sprites::Register of a sprite without pixels). A
// kitchen's tables hold such pictures for every upgrade level and cooking
// state, drawn or not yet; the art tool lists them to draw, and a check of a
// street's shipped art fails on any of them.

#include <string>
#include <vector>

namespace engine {

struct RegisteredPlaceholder {
  std::string name;
  int widthPx = 0, heightPx = 0;
};

// By name. A registered picture whose pixels have not been decoded yet is
// art (its file's header was read), so nothing is decoded here.
std::vector<RegisteredPlaceholder> RegisteredPlaceholders();

}  // namespace engine
