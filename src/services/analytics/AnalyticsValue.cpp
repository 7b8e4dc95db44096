/*
 * Turns a double or a whole event value into text: a visitor picks the form by the alternative
 * held, and its double case goes through NumberText.
 */
#include "services/analytics/AnalyticsValue.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace analytics {

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // std::to_chars never reads the C or C++ locale.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The shortest form of a finite double fits well within 64 characters, so "0" is only a
  // fallback.
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string ValueText(const AnalyticsValue& value) {
  struct Visitor {
    std::string operator()(const Absent&) const { return {}; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(double v) const { return NumberText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace analytics
