#pragma once
// The partner reward platforms: the partner API manager's server calls
// (APIManager.Instance) that credit a partner challenge. Without them no
// partner call is made.

namespace contracts {

class Partners {
 public:
  virtual ~Partners() = default;

  // Reports the partner challenge of the level just won.
  virtual void PerformChallenge() {}
};

}  // namespace contracts
