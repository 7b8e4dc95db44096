// Until the store panel answers it, there is no special-offer grid.
#include "services/store/slots/StoreLists.h"

namespace store::slots {

engine::GameObject* gridSpecialOfferPack() { return nullptr; }

}  // namespace store::slots
