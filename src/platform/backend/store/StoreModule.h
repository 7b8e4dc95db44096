#pragma once
// The store as a module of the back end: the platform store that sells and
// signs receipts, and the server-side receipt check with its ledger (the
// routes are in StoreProtocol.h).

#include "platform/backend/BackendModule.h"
#include "platform/backend/store/StoreProtocol.h"

namespace platform::backend::store {

BackendModule Module();

}  // namespace platform::backend::store
