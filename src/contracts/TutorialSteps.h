#pragma once
// The tutorial step catalogue. Steps are grouped by street or feature; the
// ids of one dish or screen follow each other in the order the player meets
// them. Names ending in Parent or ParentUI are group objects, not steps.
// The member names are part of the contract: some screens test the current
// step's name as text (ToString).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class InGameBoardingIDs {
#define X(number, name) name = number,
#include "contracts/TutorialSteps.def"
#undef X
};

namespace InGameBoarding {

inline constexpr int kCount = 465;

namespace detail {
inline constexpr std::array<std::string_view, kCount> kNames{
#define X(number, name) #name,
#include "contracts/TutorialSteps.def"
#undef X
};
}  // namespace detail

// The member name of a step ("dropPastaHereMsg"); empty for a number outside
// the catalogue.
inline std::string ToString(InGameBoardingIDs id) {
  const int n = static_cast<int>(id);
  if (n < 0 || n >= kCount) return {};
  return std::string(detail::kNames[static_cast<std::size_t>(n)]);
}

inline std::optional<InGameBoardingIDs> Parse(std::string_view name) {
  for (int i = 0; i < kCount; ++i) {
    if (detail::kNames[static_cast<std::size_t>(i)] == name) return static_cast<InGameBoardingIDs>(i);
  }
  return std::nullopt;
}

}  // namespace InGameBoarding
