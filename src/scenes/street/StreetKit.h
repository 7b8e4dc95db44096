#pragma once
// What a street's scene builder writes its stations with, brought in by one
// `using namespace street::kit;` inside the street's namespace: the engine's
// GameObject, Vector2 and Vector3, the placed-sprite builders (street::parts),
// the station builders as `stations` and the pan rows as `pans` (their
// declarations are scenes/street/StreetPans.h, which a street that cooks in
// pans includes).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace street::pans {}

namespace street::kit {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace street::parts;
namespace stations = street::stations;
namespace pans = street::pans;

}  // namespace street::kit
