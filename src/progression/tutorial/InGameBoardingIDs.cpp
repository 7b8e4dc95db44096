/*
 * Converts step ids to names and back through one table laid out in the .def file's order, so an
 * entry's position must equal its id; ids out of range give an empty string, unknown names
 * nullopt.
 */
#include "progression/tutorial/InGameBoardingIDs.h"

#include <array>

namespace {
constexpr std::array<std::string_view, InGameBoarding::kCount> kNames{
#define X(number, name) #name,
#include "progression/tutorial/InGameBoardingIDs.def"
#undef X
};
}  // namespace

namespace InGameBoarding {

std::string ToString(InGameBoardingIDs id) {
  const int n = static_cast<int>(id);
  if (n < 0 || n >= kCount) return {};
  return std::string(kNames[static_cast<size_t>(n)]);
}

std::optional<InGameBoardingIDs> Parse(std::string_view name) {
  for (int i = 0; i < kCount; ++i) {
    if (kNames[static_cast<size_t>(i)] == name) return static_cast<InGameBoardingIDs>(i);
  }
  return std::nullopt;
}

}  // namespace InGameBoarding
