// The text forms of analytics values: the same in every language the device
// may be set to.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsValue.h"

namespace {

using analytics::AnalyticsValue;
using analytics::ValueText;

// A decimal comma and a group separator, as some languages write numbers.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Switches the process's C++ locale to one with a decimal comma, and the C
// locale too where the machine has one, and back at the end.
class CommaLocale {
 public:
  CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
    savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
      if (std::setlocale(LC_ALL, name)) break;
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, savedC_.c_str());
    std::locale::global(savedCpp_);
  }

 private:
  std::string savedC_;
  std::locale savedCpp_;
};

TEST(AnalyticsValueText, EachKindHasOneTextWhateverTheDevicesLanguage) {
  const struct {
    AnalyticsValue value;
    std::string text;
  } cases[] = {
      {analytics::Absent{}, ""},           {AnalyticsValue(40), "40"},
      {AnalyticsValue(-3), "-3"},          {AnalyticsValue(1234567), "1234567"},
      {AnalyticsValue(12.5), "12.5"},      {AnalyticsValue(0.1), "0.1"},
      {AnalyticsValue(3.0), "3"},          {AnalyticsValue(-0.25), "-0.25"},
      {AnalyticsValue(1.99e6), "1990000"}, {AnalyticsValue(std::string("12,5")), "12,5"},
  };
  for (int pass = 0; pass < 2; ++pass) {
    std::optional<CommaLocale> comma;
    if (pass == 1) comma.emplace();
    for (const auto& c : cases) EXPECT_EQ(ValueText(c.value), c.text) << "pass " << pass;
  }
}

}  // namespace
