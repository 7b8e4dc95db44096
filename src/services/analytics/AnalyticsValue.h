#pragma once
// One value of an analytics event: absent, an integer, a double or a text.
// Numbers are written the same way whatever the device's language: a point
// for the decimal separator, no group separators.

#include <string>
#include <variant>

namespace analytics {

struct Absent {
  bool operator==(const Absent&) const = default;
};

using AnalyticsValue = std::variant<Absent, int, double, std::string>;

// The text form of a double: the shortest form that reads back the same
// value, with a point ("12.5", "3", "-0.25"); "NaN" and "Infinity" /
// "-Infinity" for the values that are no number.
std::string NumberText(double value);
// The text form of a value; empty for an absent one.
std::string ValueText(const AnalyticsValue& value);

}  // namespace analytics
