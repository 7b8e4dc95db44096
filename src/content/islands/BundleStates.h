#pragma once
// The three states of a bundle unit (see AssetBundleUnit.h).

#include <memory>
#include <string>

#include "content/islands/AssetBundleUnit.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles::State {

class BundleState {
 public:
  BundleState(std::string bundleUrl, std::string localBundlePath)
      : bundleUrl(std::move(bundleUrl)), localBundlePath(std::move(localBundlePath)) {}
  virtual ~BundleState() = default;

  virtual bool IsStateValid() { return false; }
  virtual void ExecuteState(AssetBundleUnit& assetBundleUnit) {}

  std::string bundleUrl;
  std::string localBundlePath;
};

// No file yet: fetch, and save the remote version once the fetch succeeded.
class BundleNoFileExistState : public BundleState {
 public:
  BundleNoFileExistState(std::string bundleUrl, std::string localBundlePath,
                         std::shared_ptr<IBundleVersionRecord> versions)
      : BundleState(std::move(bundleUrl), std::move(localBundlePath)), versions_(std::move(versions)) {}
  bool IsStateValid() override;
  void ExecuteState(AssetBundleUnit& assetBundleUnit) override;

 private:
  std::shared_ptr<IBundleVersionRecord> versions_;
};

// A file of another version: fetch beside it and save the remote version on
// success; a failed fetch loads the old file when nothing is in memory.
class BundleFileVersionMismatchState : public BundleState {
 public:
  BundleFileVersionMismatchState(std::string bundleUrl, std::string localBundlePath,
                                 std::shared_ptr<IBundleVersionRecord> versions)
      : BundleState(std::move(bundleUrl), std::move(localBundlePath)), versions_(std::move(versions)) {}
  bool IsStateValid() override;
  void ExecuteState(AssetBundleUnit& assetBundleUnit) override;

 private:
  std::shared_ptr<IBundleVersionRecord> versions_;
};

// A current file: load it. One that does not open is deleted and the unit's
// states run again, which fetches it anew.
class BundleFileExistState : public BundleState {
 public:
  using BundleState::BundleState;
  bool IsStateValid() override;
  void ExecuteState(AssetBundleUnit& assetBundleUnit) override;
};

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles::State
