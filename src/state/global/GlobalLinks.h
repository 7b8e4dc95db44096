#pragma once
// What the global state asks of the features that are built on top of it.
//
// Each feature installs its link as an engine service
// (Engine::Current().SetService<contracts::Analytics>(...)) when it comes up and
// removes it when it goes. Global looks the link up at the moment of the call and
// skips the call when there is none, just as the game skips a manager that does
// not exist yet. Only what Global itself needs is here; everything else about
// those features stays with them.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "engine/text/DateTime.h"

// The store's payer type, which the saved records carry.
using TypeOfPayer = contracts::TypeOfPayer;
