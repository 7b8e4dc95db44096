#include "platform/ads/OfferWallClient.h"

namespace platform::offerwall {

void Connect(const std::string& /*sdkKey*/, const ConnectSettings& /*settings*/,
             std::function<void(bool connected)> onDone) {
  if (onDone) onDone(false);
}
bool IsConnected() { return false; }

}  // namespace platform::offerwall
