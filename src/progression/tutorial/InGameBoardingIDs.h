#pragma once
// The tutorial step catalogue. Steps are grouped by street or feature; the
// ids of one dish or screen follow each other in the order the player meets
// them. Names ending in Parent or ParentUI are group objects, not steps.
// The member names are part of the contract: some screens test the current
// step's name as text (ToString).

#include <optional>
#include <string>
#include <string_view>

enum class InGameBoardingIDs {
#define X(number, name) name = number,
#include "progression/tutorial/InGameBoardingIDs.def"
#undef X
};

namespace InGameBoarding {
// The member name of a step ("dropPastaHereMsg"); empty for a number outside
// the catalogue.
std::string ToString(InGameBoardingIDs id);
std::optional<InGameBoardingIDs> Parse(std::string_view name);
inline constexpr int kCount = 465;
}  // namespace InGameBoarding
