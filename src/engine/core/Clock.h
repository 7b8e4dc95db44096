#pragma once
// Where the engine gets "now" from. Game code never reads a wall clock itself:
// DateTime::Now/UtcNow and realtimeSinceStartup all come from the engine's clock,
// so a test can drive every clock by hand.

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual int64_t UtcNowUnixMs() = 0;
  // Offset of the device's local time from UTC at the given instant, in seconds.
  virtual int32_t LocalOffsetSeconds(int64_t utcUnixSeconds) = 0;
  // Seconds of real time since the engine started (monotonic).
  virtual double RealtimeSeconds() = 0;
  // Called by the frame loop with each frame's unscaled delta; a manual clock
  // advances by it, a system clock ignores it.
  virtual void OnFrame(double unscaledDelta) {}
  // True when its real time is the wall's: a wait for a deadline of real
  // time then takes wall time, however fast the frames come.
  virtual bool followsWallClock() const = 0;
};

// The device's clock and time zone.
class SystemClock final : public Clock {
 public:
  SystemClock();
  int64_t UtcNowUnixMs() override;
  int32_t LocalOffsetSeconds(int64_t utcUnixSeconds) override;
  double RealtimeSeconds() override;
  bool followsWallClock() const override { return true; }

 private:
  int64_t startNs_;
};

// A clock that moves only when told: by the frame loop's deltas, or by Advance.
class ManualClock final : public Clock {
 public:
  // Default start: 2026-01-01 12:00:00 UTC, local time equal to UTC.
  explicit ManualClock(int64_t startUtcMs = 1767268800000LL, int32_t localOffsetSeconds = 0)
      : utcMs_(static_cast<double>(startUtcMs)), offset_(localOffsetSeconds) {}
  int64_t UtcNowUnixMs() override { return static_cast<int64_t>(utcMs_); }
  int32_t LocalOffsetSeconds(int64_t) override { return offset_; }
  double RealtimeSeconds() override { return realtime_; }
  void OnFrame(double unscaledDelta) override { Advance(unscaledDelta); }
  bool followsWallClock() const override { return false; }

  void Advance(double seconds) {
    realtime_ += seconds;
    utcMs_ += seconds * 1000.0;
  }
  void SetUtcNowUnixMs(int64_t ms) { utcMs_ = static_cast<double>(ms); }
  void SetLocalOffsetSeconds(int32_t s) { offset_ = s; }

 private:
  double utcMs_;
  int32_t offset_;
  double realtime_ = 0;
};

}  // namespace engine
