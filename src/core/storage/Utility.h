#pragma once
// Three free helpers of the in-house libraries.

#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Vessik::Core::Utilities {

class Utility {
 public:
  // Years from date to the start of today (engine clock, local time), taking
  // one day off for every four full years: (d - (d / 365) / 4) / 365 with d in
  // days and both divisions truncated.
  static double PlayerCurrentAge(engine::DateTime date);
  // dataSizeInKB * 1024 characters (truncated), each drawn uniformly from "A"
  // to "Y" (never "Z"). Drawn from a generator seeded off the engine's random
  // source, not the time, so a seeded run repeats.
  static std::string GetRandomString(float dataSizeInKB);
  // "03m:07s" under an hour, "05h:20m" under a day, "2d:02h" from a day on.
  static std::string ConvertTickingTime(engine::TimeSpan timeSpan);
};

}  // namespace Vessik::Core::Utilities
