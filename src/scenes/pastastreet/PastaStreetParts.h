#pragma once
// The small builders of every street's scene (scenes/street/StreetParts.h),
// with the pasta street's id. Internal to the library.

#include "scenes/street/StreetParts.h"

namespace pastastreet::parts {

using namespace street::parts;

inline constexpr int kStreet = 0;

}  // namespace pastastreet::parts
