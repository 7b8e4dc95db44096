#pragma once
// Every feature's saved-key table, listed once. The program installs them
// before the first scene loads (RegisterFeatures), so the cloud snapshot,
// its restore and the wipe walk all of them; Global's own saved properties
// are its catalogue's (state/global) and not repeated here.

#include <span>

#include "core/savedkeys/SavedKeys.h"

namespace program {

std::span<const SavedKeyTable* const> AllSavedKeyTables();

}  // namespace program
