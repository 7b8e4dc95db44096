#include "platform/backend/store/StoreModule.h"

namespace platform::backend::store {

BackendModule Module() { return BackendModule{"store", {}, {}}; }

}  // namespace platform::backend::store
