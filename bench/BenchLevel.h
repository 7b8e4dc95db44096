#pragma once
// A pasta street level for the benchmarks, headless on a driven clock: the
// services the scene's components use, the upgrade catalogue as the program
// installs it with every kitchen entry saved at its highest level (so the
// kitchen has all its stations), the street's lessons marked done, a
// level file in a private data folder, the scene built with
// pastastreet::BuildPastaStreet and played until the goal popup has gone.
//
// MakeBusy() then puts every station to work through real touches: pasta on
// every plate, sauce in every pan, the oven baking garlic bread; the coffee
// machines fill by themselves, and the customers walk to all four places and
// show their orders. The stations' preparation times and the customers'
// patience are stretched to far beyond any measurement, so nothing finishes
// while frames are timed: a frame's work checks elapsed time against those
// numbers the same way whatever their value.
//
// One level per process: the scene's classes keep static state, and the
// engine is the current one while the level lives.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "scenes/pastastreet/PastaStreet.h"

namespace bench {

// The program's frame in headless and window runs.
inline constexpr float kFrameDelta = 1.0f / 60.0f;

// What is at work in the kitchen at one moment.
struct BusyState {
  int pansCooking = 0;       // sauce in a pan, not yet cooked
  int cupsFilling = 0;       // coffee machines pouring
  int platesWithItems = 0;   // plates with a dish started on them
  int customersWaiting = 0;  // at a counter place, order shown
  bool ovenBaking = false;   // garlic bread in the oven

  bool everythingBusy() const;
  std::string Describe() const;
};

class PastaLevel {
 public:
  // Street 0's level 30: every station of the street is unlocked.
  static constexpr int kLevel = 30;

  PastaLevel();
  ~PastaLevel();
  PastaLevel(const PastaLevel&) = delete;
  PastaLevel& operator=(const PastaLevel&) = delete;

  // Builds the scene and plays frames until the level has started; throws
  // std::runtime_error when it does not start.
  void Start();
  // Puts every station to work (see above); throws when a station stays idle.
  void MakeBusy();
  BusyState Busy() const;

  engine::Engine& engine() { return *engine_; }
  void Step() { engine_->Step(kFrameDelta); }
  const pastastreet::PastaStreet& street() const { return street_; }

 private:
  struct Data;
  std::unique_ptr<Data> data_;
  std::unique_ptr<engine::Engine> engine_;
  pastastreet::PastaStreet street_;
};

// The peak resident set size of this process so far, in bytes (VmHWM).
long PeakResidentBytes();

}  // namespace bench
