#pragma once
// Resumable routines: C++20 coroutines that run on a host behaviour and wait
// across frames. A routine is written as
//
//   Routine Blink() {
//     co_yield WaitForSeconds(0.5f);   // scaled seconds
//     co_yield nullptr;                // next frame
//     co_yield WaitUntil([&] { return ready; });
//     co_yield OtherRoutine();         // runs nested, resumes when it ends
//   }
//
// and started with host->StartCoroutine(Blink()). Its first step runs inside
// StartCoroutine. Locals are destroyed when the routine ends, is stopped, fails,
// or its host dies, so RAII (see Finally) is the clean-up path.
//
// g++ 12 destroys a temporary lambda inside a co_yield expression twice. A
// lambda that captures anything with a destructor (a shared_ptr, a string, a
// Ref) must be named before the yield:
//   const std::function<bool()> ready = [op] { return op->isDone(); };
//   co_yield WaitUntil(ready);
// Captures of references, pointers and numbers are safe inline.
//
// The routine's frame is a class that keeps every local, and every temporary
// that lives across a co_yield. Where the routine's file is compiled as part of
// a larger unit (the unity builds), g++ requires each of them to have a type
// with linkage, which a lambda or a type from an anonymous namespace has not.
// So a routine holds its lambdas as std::function (as `ready` above, and
// Finally<std::function<void()>> for a finally), names a predicate before the
// yield instead of writing it inside, and keeps a helper type that it holds in
// its class (a private nested type) rather than in an anonymous namespace.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Routine;
struct RoutineRecord;

struct WaitForSeconds {
  float seconds = 0;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
  float seconds = 0;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForFrames {
  int frames = 1;
  explicit WaitForFrames(int n) : frames(n) {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

// A wait of our own: the routine resumes in the first frame where keepWaiting()
// is false (polled once a frame, after Update).
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

// The handle StartCoroutine returns. Copyable; an empty handle stops nothing.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineRecord> r) : record_(std::move(r)) {}
  bool IsRunning() const;
  explicit operator bool() const { return record_ != nullptr; }
  const std::shared_ptr<RoutineRecord>& record() const { return record_; }
  bool operator==(const Coroutine& o) const { return record_ == o.record_; }

 private:
  std::shared_ptr<RoutineRecord> record_;
};

namespace detail {
struct WaitNone {};
using Wait = std::variant<WaitNone, std::nullptr_t, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                          WaitForFixedUpdate, WaitForFrames, WaitUntil, WaitWhile, Coroutine, AsyncOperationPtr,
                          std::shared_ptr<CustomYieldInstruction>, std::shared_ptr<Routine>>;
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class W>
    std::suspend_always yield_value(W&& w) {
      using D = std::decay_t<W>;
      if constexpr (std::is_same_v<D, Routine>) {
        wait = std::make_shared<Routine>(std::move(w));
      } else if constexpr (std::is_base_of_v<AsyncOperation, typename PtrTarget<D>::type>) {
        wait = AsyncOperationPtr(w);
      } else if constexpr (std::is_base_of_v<CustomYieldInstruction, typename PtrTarget<D>::type>) {
        wait = std::shared_ptr<CustomYieldInstruction>(w);
      } else {
        wait = std::forward<W>(w);
      }
      return {};
    }

   private:
    template <class P>
    struct PtrTarget {
      using type = void;
    };
    template <class P>
    struct PtrTarget<std::shared_ptr<P>> {
      using type = P;
    };
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next co_yield; false once the routine has finished.
  bool Resume() {
    if (done()) return false;
    handle_.resume();
    return !handle_.done();
  }
  promise_type& promise() { return handle_.promise(); }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Runs a callable when the scope ends: the routine's "finally".
template <class F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  ~Finally() { f_(); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

}  // namespace engine
