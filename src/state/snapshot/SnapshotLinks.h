#pragma once
// What the cloud snapshot asks of the features built on top of the player
// state, beyond ProgressionLinks.h and GlobalLinks.h (the payer type). Each is
// an engine service installed by its feature; while one is absent its values
// read as a fresh player's (false, 0, nothing).

#include <optional>
#include <string>

#include "state/snapshot/PBGameData.h"
