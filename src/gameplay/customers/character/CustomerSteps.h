#pragma once
// The tutorial steps the customer's files show by their catalogue names (not
// part of the folder's interface).

#include <optional>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"

namespace customersteps {

// Shows the step of that catalogue name; a name outside the catalogue shows nothing.
inline void ShowStep(std::string_view step) {
  if (std::optional<InGameBoardingIDs> id = InGameBoarding::Parse(step))
    contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(*id);
}

}  // namespace customersteps
