#include "program/SavedKeyTables.h"

#include <vector>

#include "program/Features.h"
#include "program/Modules.h"

namespace program {

// The tables the registration list gives its modules and the features that
// answer no contract, so a table is listed in one place.
std::span<const SavedKeyTable* const> AllSavedKeyTables() {
  static const std::vector<const SavedKeyTable*> tables = KeyTablesOf(TheFeatureList());
  return tables;
}

}  // namespace program
