#pragma once
// The game services' saved games as a module of the back end: one slot per
// account and name, in the shape SavedGamesProtocol.h gives. The account is
// the game services' own (the client's TARVELLO_GAME_SERVICES_ACCOUNT), not
// the back end's player: its sign-in issues a token of its own, of which the
// file keeps only the SHA-256, and no log line carries it. The sign-in wants
// the account's credential, of which the file also keeps only the SHA-256
// (the credential is a long random secret, so a plain digest is enough): the
// first sign-in of an account sets it, so an account whose slots were saved
// before sign-ins carried one is taken by its first sign-in that does; the
// tokens issued before then are dropped.
//
// The commit's lastModified is the device's clock, so that a copy committed
// late (a slow network) does not win over a newer one; one ahead of the back
// end's clock is taken as the back end's now, so a device with its clock set
// wrong cannot shut every later commit out of the slot.
//
// Tables: savedgame_accounts (account, credential_hash, created_at),
// savedgame_sessions (token_hash, account, created_at) and savedgames
// (account, name, data as Base64, description, last_modified_ms, played_ms).

#include <cstdint>
#include <functional>

#include "platform/backend/BackendModule.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"

namespace platform::backend::savedgames {

// `nowMillis`: the back end's clock (milliseconds since 1970 UTC); empty for
// the system's.
BackendModule Module(std::function<std::int64_t()> nowMillis = {});

}  // namespace platform::backend::savedgames
