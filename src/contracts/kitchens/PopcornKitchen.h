#pragma once
// The popcorn street's kitchen (PopcornKitchenManager), as its popcorn maker
// sees it. Missing: no start request, so the maker does not start.

#include "contracts/Defaults.h"

namespace contracts {

class PopcornKitchen {
 public:
  virtual ~PopcornKitchen() = default;
  // The start request of the popcorn maker (the kitchen's static
  // startPopcornMaker): the kitchen's tap on "PopcornMaker" raises it right
  // before it calls PopcornMaker::StartNow; the maker lowers it when it takes
  // the start and when a bowl's popcorn is used or thrown away (Reset).
  virtual bool startPopcornMaker() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startPopcornMaker(bool value) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
