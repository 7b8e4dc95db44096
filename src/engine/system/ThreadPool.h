#pragma once
// Worker threads for the few jobs the game runs off the main thread
// (enciphering preference values, writing downloaded copies to disk, the log
// console's writers). Game logic stays on the main thread: a job hands its
// result back through its Task (polled once per frame by a routine) or through
// MainThreadQueue::Post.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace taskdetail {

template <class R>
struct State {
  mutable std::mutex mutex;
  std::condition_variable done;
  bool completed = false;
  std::exception_ptr error;
  std::optional<std::conditional_t<std::is_void_v<R>, char, R>> value;
};

}  // namespace taskdetail

// A handle to one job. Copies share the job.
template <class R = void>
class Task {
 public:
  Task() = default;

  // An empty Task (default-made) is not completed and has no result.
  bool valid() const { return static_cast<bool>(state_); }
  // True once the job has finished, also when it failed.
  bool IsCompleted() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->completed;
  }
  bool IsFaulted() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->completed && state_->error;
  }
  void Wait() const {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->done.wait(lock, [&] { return state_->completed; });
  }
  // Waits, then rethrows the job's exception or returns its result; throws
  // std::logic_error on an empty Task.
  decltype(auto) Result() const {
    if (!state_) throw std::logic_error("Result of an empty Task");
    Wait();
    std::lock_guard lock(state_->mutex);
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<R>) return static_cast<const R&>(*state_->value);
  }
  // The job's exception once it failed, else null.
  std::exception_ptr Exception() const {
    if (!state_) return nullptr;
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }

 private:
  template <class F>
  static std::pair<Task, std::function<void()>> Make(F&& fn) {
    Task t;
    t.state_ = std::make_shared<taskdetail::State<R>>();
    auto job = [state = t.state_, fn = std::forward<F>(fn)]() mutable {
      std::exception_ptr error;
      std::optional<std::conditional_t<std::is_void_v<R>, char, R>> value;
      try {
        if constexpr (std::is_void_v<R>) {
          fn();
          value.emplace('\0');
        } else {
          value.emplace(fn());
        }
      } catch (...) {
        error = std::current_exception();
      }
      {
        std::lock_guard lock(state->mutex);
        state->value = std::move(value);
        state->error = error;
        state->completed = true;
      }
      state->done.notify_all();
    };
    // std::function needs a copyable target; the job may own move-only state.
    auto shared = std::make_shared<decltype(job)>(std::move(job));
    return {t, std::function<void()>([shared] { (*shared)(); })};
  }
  friend class ThreadPool;

  std::shared_ptr<taskdetail::State<R>> state_;
};

class ThreadPool {
 public:
  // The game's shared pool: started on first use with a few workers.
  static ThreadPool& Shared();
  // Finishes the jobs already queued, then joins the shared pool's workers.
  // The next Shared() starts a fresh pool. The engine calls this when it shuts
  // down.
  static void ShutdownShared();

  explicit ThreadPool(int workers);
  // Finishes the queued jobs, then joins.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  template <class F>
  auto Run(F&& fn) -> Task<std::invoke_result_t<std::decay_t<F>&>> {
    using R = std::invoke_result_t<std::decay_t<F>&>;
    auto [task, job] = Task<R>::Make(std::forward<F>(fn));
    Enqueue(std::move(job));
    return task;
  }

  int workerCount() const { return static_cast<int>(workers_.size()); }

 private:
  void Enqueue(std::function<void()> job);
  void WorkerLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// The platform's Task.Run: a job on the shared pool.
template <class F>
auto RunTask(F&& fn) {
  return ThreadPool::Shared().Run(std::forward<F>(fn));
}

}  // namespace engine
