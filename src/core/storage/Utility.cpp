#include "core/storage/Utility.h"

#include <cmath>

#include "engine/system/Random.h"
#include "engine/text/Format.h"

namespace Vessik::Core::Utilities {

double Utility::PlayerCurrentAge(engine::DateTime date) {
  const double days = (engine::DateTime::Today() - date).TotalDays();
  const int64_t leapDays = static_cast<int64_t>(days / 365) / 4;
  return (days - static_cast<double>(leapDays)) / 365;
}

std::string Utility::GetRandomString(float dataSizeInKB) {
  const double size = static_cast<double>(dataSizeInKB) * 1024;
  const int64_t n = size > 0 ? static_cast<int64_t>(size) : 0;
  engine::RandomGenerator generator = engine::Random::NewGenerator();
  std::string text(static_cast<size_t>(n), 'A');
  for (char& c : text) c = static_cast<char>(generator.Next(65, 90));
  return text;
}

std::string Utility::ConvertTickingTime(engine::TimeSpan timeSpan) {
  if (timeSpan.TotalHours() < 1) return engine::Format("{0:D2}m:{1:D2}s", timeSpan.Minutes(), timeSpan.Seconds());
  if (timeSpan.TotalHours() < 24) return engine::Format("{0:D2}h:{1:D2}m", timeSpan.Hours(), timeSpan.Minutes());
  return engine::Format("{0:D1}d:{1:D2}h", timeSpan.Days(), timeSpan.Hours());
}

}  // namespace Vessik::Core::Utilities
