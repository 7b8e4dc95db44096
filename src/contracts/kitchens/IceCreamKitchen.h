#pragma once
// The ice-cream street's kitchen (IcecreamKitchenManager), as its candy-floss
// maker sees it. Missing: no permission, so the maker does not start.

namespace contracts {

class IceCreamKitchen {
 public:
  virtual ~IceCreamKitchen() = default;
  // The permission to start the candy-floss maker (the static
  // startCandyFlossMaker): the kitchen sets it right before each start, and
  // the maker clears it when it takes the start.
  virtual bool startCandyFlossMaker() { return false; }
  virtual void set_startCandyFlossMaker(bool value) {}
};

}  // namespace contracts
