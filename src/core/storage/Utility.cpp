/*
 * Works out an approximate age, random text of a given size and short texts for time spans. The
 * methods are static and keep no state between calls. The three formatters first raise a negative
 * span to zero, then choose their units by total hours.
 */
#include "core/storage/Utility.h"

#include <cmath>

#include "engine/system/Random.h"
#include "engine/text/Format.h"

namespace Vessik::Core::Utilities {

double Utility::PlayerCurrentAge(engine::DateTime date) {
  const double days = (engine::DateTime::Today() - date).TotalDays();
  // For 10000 days: 10000 / 365 truncates to 27, 27 / 4 to 6, and the result is 9994 / 365, about
  // 27.38 years.
  const int64_t leapDays = static_cast<int64_t>(days / 365) / 4;
  return (days - static_cast<double>(leapDays)) / 365;
}

std::string Utility::GetRandomString(float dataSizeInKB) {
  const double size = static_cast<double>(dataSizeInKB) * 1024;
  // Zero, negative and NaN sizes all give an empty text; 0.5 gives 512 characters.
  const int64_t n = size > 0 ? static_cast<int64_t>(size) : 0;
  engine::RandomGenerator generator = engine::Random::NewGenerator();
  std::string text(static_cast<size_t>(n), 'A');
  for (char& c : text) c = static_cast<char>(generator.Next(65, 90));
  return text;
}

namespace {

engine::TimeSpan NotBelowZero(engine::TimeSpan span) {
  return span > engine::TimeSpan::Zero ? span : engine::TimeSpan::Zero;
}

}  // namespace

std::string Utility::ToTimeFormatTwoDigit(engine::TimeSpan timeSpan) {
  const engine::TimeSpan t = NotBelowZero(timeSpan);
  // The smaller units are cut, not rounded: 59 min 59.9 s shows "59m:59s", and exactly one hour
  // moves on to "01h:00m".
  if (t.TotalHours() < 1) return engine::Format("{0:D2}m:{1:D2}s", t.Minutes(), t.Seconds());
  if (t.TotalHours() < 24) return engine::Format("{0:D2}h:{1:D2}m", t.Hours(), t.Minutes());
  return engine::Format("{0:D1}d:{1:D2}h", t.Days(), t.Hours());
}

std::string Utility::ToTimeFormatTwoDigitValue(engine::TimeSpan timeSpan) {
  const engine::TimeSpan t = NotBelowZero(timeSpan);
  if (t.TotalHours() < 1) return engine::Format("{0:D2}:{1:D2}", t.Minutes(), t.Seconds());
  if (t.TotalHours() < 24) return engine::Format("{0:D2}:{1:D2}", t.Hours(), t.Minutes());
  return engine::Format("{0:D1}:{1:D2}", t.Days(), t.Hours());
}

std::string Utility::ToTimeFormatThreeDigit(engine::TimeSpan timeSpan) {
  const engine::TimeSpan t = NotBelowZero(timeSpan);
  // There is no separate form under an hour, so 3 min 7 s shows as "00h:03m:07s".
  if (t.TotalHours() < 24) return engine::Format("{0:D2}h:{1:D2}m:{2:D2}s", t.Hours(), t.Minutes(), t.Seconds());
  return engine::Format("{0:D2}d:{1:D2}h:{2:D2}m", t.Days(), t.Hours(), t.Minutes());
}

}  // namespace Vessik::Core::Utilities
