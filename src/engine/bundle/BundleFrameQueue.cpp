/*
 * Holds callbacks until the EarlyUpdate of a later frame. RunNextFrame stamps each one with the
 * current frame number and parks it in a queue registered as an engine service; RunDue, a system
 * added together with that queue, runs those stamped in another frame.
 */
#include "engine/bundle/BundleFrameQueue.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::bundledetail {
namespace {

// An engine service, so every engine (each test makes one) starts empty; the
// frame system holds it weakly and does nothing once the engine dropped it.
class BundleFrameQueue {
 public:
  struct Item {
    int requestedFrame;
    std::function<void()> fn;
  };
  std::vector<Item> pending;
};

void RunDue(const std::weak_ptr<BundleFrameQueue>& weakQueue) {
  auto queue = weakQueue.lock();
  if (!queue || queue->pending.empty()) return;
  const int frame = Engine::Current().frameCount();
  // Splitting the list before any call lets a callback use RunNextFrame itself: its new item goes
  // into the fresh pending list, not into the one being walked. An item stamped 7 stays while the
  // frame count is 7 and runs at 8.
  std::vector<BundleFrameQueue::Item> due;
  std::vector<BundleFrameQueue::Item> later;
  for (auto& item : queue->pending) (item.requestedFrame == frame ? later : due).push_back(std::move(item));
  queue->pending = std::move(later);
  for (auto& item : due) {
    try {
      item.fn();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

}  // namespace

void RunNextFrame(std::function<void()> fn) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) {
    // Here fn runs inside the call, so an exception reaches the caller instead of the log.
    fn();
    return;
  }
  auto* queue = engine->FindService<BundleFrameQueue>();
  if (!queue) {
    auto made = std::make_shared<BundleFrameQueue>();
    std::weak_ptr<BundleFrameQueue> weak = made;
    engine->AddSystem(FramePhase::EarlyUpdate, [weak] { RunDue(weak); });
    engine->SetService<BundleFrameQueue>(made);
    queue = made.get();
  }
  queue->pending.push_back({engine->frameCount(), std::move(fn)});
}

}  // namespace engine::bundledetail
