#include "platform/backend/ads/AdsModule.h"

namespace platform::backend::ads {

BackendModule Module() {
  BackendModule module;
  module.name = "ads";
  return module;
}

}  // namespace platform::backend::ads
