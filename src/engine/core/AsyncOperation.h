#pragma once
// Something that finishes over several frames (a scene load, a resource load,
// a web request). A routine can wait for it with `co_yield op;`.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  // 0 to 1.
  virtual float progress() const { return done_ ? 1.0f : progress_; }
  bool allowSceneActivation = true;
  int priority = 0;

  // Called once, on the main thread, when the operation finishes. Added after
  // it finished, it runs at once.
  void OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
      fn(*this);
      return;
    }
    completed_.push_back(std::move(fn));
  }

  // For the code that drives the operation.
  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& h : handlers) h(*this);
  }

 protected:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
