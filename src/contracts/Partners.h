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

  // --- While the session service wakes (in the session's fixed order) ---
  // RidoveDependencies.Initialize: registers the partner wallet's services.
  virtual void InitializeDependencies() {}
  // RidoveDependencies.LoadData.
  virtual void LoadData() {}
};

}  // namespace contracts
