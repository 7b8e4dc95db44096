/*
 * Counts the midnights between two times by subtracting their dates alone.
 */
#include "progression/dailyreward/DayCount.h"

namespace dailyreward {

int CalendarDaysBetween(engine::DateTime from, engine::DateTime to) { return (to.Date() - from.Date()).Days(); }

}  // namespace dailyreward
