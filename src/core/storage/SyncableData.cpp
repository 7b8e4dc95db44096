/*
 * Derives the date-time from the stored epoch seconds on each call, so it follows every new stamp.
 */
#include "core/storage/SyncableData.h"

#include "core/extensions/DateTimeExtensions.h"

namespace Vessik::Core::Common::Modals {

engine::DateTime SyncableData::GetLastModifiedTime() const {
  return Vessik::Core::Extensions::DateTimeExtensions::GetDateFromEpoch(lastModifiedTime);
}

}  // namespace Vessik::Core::Common::Modals
