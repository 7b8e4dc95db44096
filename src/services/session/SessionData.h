#pragma once
// One play session as the session service keeps it, saved as JSON under
// "previousWeekDaySessionData" and "previousWeekEndSessionData".

#include <string>

#include "engine/json/JsonRecord.h"

struct SessionData {
  TRV_JSON_FIELDS(SessionData, sessionStartTime, sessionLength)

  // The device's local time when the session began, "MM/dd/yyyy HH:mm:ss".
  std::string sessionStartTime;
  // How long it ran, "[d.]hh:mm:ss[.fffffff]".
  std::string sessionLength;
};
