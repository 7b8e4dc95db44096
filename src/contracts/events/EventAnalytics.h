#pragma once
// The analytics reporter of a newer event feature (the reward tower, the
// streak, the race, the Vored orders): four integer metrics and four texts the
// feature fills just before it names one of its analytics events; the
// analytics dispatcher reads them into that event. An empty text is "not set".

#include <string>

namespace contracts {

struct EventAnalyticsSlots {
  int CustomMetric1 = 0;
  int CustomMetric2 = 0;
  int CustomMetric3 = 0;
  int CustomMetric4 = 0;
  std::string CustomAttrib1;
  std::string CustomAttrib2;
  std::string CustomAttrib3;
  std::string CustomAttrib4;
};

}  // namespace contracts
