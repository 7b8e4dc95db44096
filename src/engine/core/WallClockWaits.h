#pragma once
// What the game waits on that answers on the wall clock, not after a number
// of frames: a web request in flight, a platform service's answer, a
// time-out or delay counted in real time. The engine keeps one list
// (`Engine::wallClockWaits()`); a frame loop that steps faster than real
// time (the program's headless back end) asks it before each frame and,
// while something waits, steps no faster than a player's frames would, so
// the frames' game time does not run ahead of the wall time waited. A loop
// that keeps the wall's pace anyway (a window) need not ask.
//
//   waitHandle_ = engine.wallClockWaits().Add([this] { return transfersInFlight() > 0; });
//
// A wait counts while its handle lives and its answer is true; dropping the
// handle takes it out (the list forgets it at its next look), so an owner
// that outlives the engine or dies before it leaves nothing behind.
// `RealtimeDeadline` is the one for deadlines of real time.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class WallClockWaits {
 public:
  using Waiting = std::function<bool()>;
  using Handle = std::shared_ptr<const void>;

  // `waiting` answers whether the owner waits now; it is asked only while
  // the handle lives, on the main thread, between frames.
  [[nodiscard]] Handle Add(Waiting waiting);
  // A wait the list holds itself until it first answers false: a job of a
  // worker thread that nothing else follows frame by frame (the write of a
  // downloaded copy).
  void AddUntilDone(Waiting waiting);
  // True while any wait still held answers true.
  bool Pending();
  // The waits still held (whatever they answer), those it holds itself
  // included.
  size_t count();

 private:
  // Only this list still holds it: its owner let go.
  static bool Forgotten(const std::shared_ptr<const Waiting>& w) { return w.use_count() == 1; }
  void Forget();

  std::vector<std::shared_ptr<const Waiting>> waits_;
  std::vector<Waiting> untilDone_;
};

// A deadline of real time that the game waits for: a time-out of a call, a
// delay before a scene goes on. Counted against the engine's real time
// (`Time::realtimeSinceStartup`); while it runs and has not come, it is a
// wait on the wall clock of the engine it was started on, where that
// engine's clock is the wall's (a manual clock's real time moves with the
// frames, so nothing there waits on the wall).
class RealtimeDeadline {
 public:
  // From the current engine's real time now; replaces a deadline running.
  void Start(double seconds);
  void Stop();
  bool running() const { return at_.has_value(); }
  // Running and come (the current engine's real time, as
  // `Time::realtimeSinceStartup` reads it, has reached it).
  bool Passed() const;
  // The engine's real time it comes at; nothing while stopped.
  std::optional<double> at() const { return at_; }

 private:
  std::optional<double> at_;
  WallClockWaits::Handle wait_;
};

}  // namespace engine
