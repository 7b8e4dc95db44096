#pragma once
// Whole calendar days between two times of the session clock: the date of
// `to` minus the date of `from`, whatever their hours (23:59 to 00:01 the
// next morning is one day, 00:01 to 23:59 the same day none). Negative when
// `to` lies on an earlier date (a clock set back).

#include "engine/text/DateTime.h"

namespace dailyreward {

int CalendarDaysBetween(engine::DateTime from, engine::DateTime to);

}  // namespace dailyreward
