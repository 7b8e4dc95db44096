#pragma once
// Free helpers of the in-house libraries.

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
  // The remaining-time texts of every event and offer timer, chosen by the
  // span's total hours (a span past its end reads as zero):
  //   ToTimeFormatTwoDigit       "03m:07s" under an hour, "05h:20m" under a day, "2d:02h" from a day on
  //   ToTimeFormatTwoDigitValue  the same without the unit letters: "03:07", "05:20", "2:02"
  //   ToTimeFormatThreeDigit     "05h:20m:09s" under a day, "02d:05h:20m" from a day on
  // Days are never cut to the padding ("12d:03h").
  static std::string ToTimeFormatTwoDigit(engine::TimeSpan timeSpan);
  static std::string ToTimeFormatTwoDigitValue(engine::TimeSpan timeSpan);
  static std::string ToTimeFormatThreeDigit(engine::TimeSpan timeSpan);
};

}  // namespace Vessik::Core::Utilities
