#pragma once
// Base of records that take part in synchronisation: the time of the record's
// last local change. The local data store stamps it when the record is saved
// for synchronisation. Derived records list their fields with
// TRV_JSON_FIELDS_DERIVED(Derived, SyncableData, ...).

#include <cstdint>

#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace Vessik::Core::Common::Modals {

struct SyncableData {
  TRV_JSON_FIELDS(SyncableData, lastModifiedTime)

  static constexpr const char* KEY = "";

  // Whole seconds since 1970-01-01 00:00 UTC; 0 when new.
  int64_t lastModifiedTime = 0;

  // lastModifiedTime as a UTC date-time.
  engine::DateTime GetLastModifiedTime() const;
};

}  // namespace Vessik::Core::Common::Modals
