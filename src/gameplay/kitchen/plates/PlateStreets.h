#pragma once
// The street numbers (Global::cityID) the plate files share (not part of the
// folder's interface).

namespace platestreets {

// The festival truck's street.
inline constexpr int kFestivalStreet = 24;

}  // namespace platestreets
