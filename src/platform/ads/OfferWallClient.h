#pragma once
// The offer-wall service's client (the Tapjoy SDK as the game sees it):
// connect with the consent settings, then the named content placement, the
// currency balance and the earned-currency answers. The stand-in connects or
// not, as its script says; it has no offers of its own.

#include <functional>
#include <string>

namespace platform::offerwall {

struct ConnectSettings {
  bool userConsent = false;
  bool belowConsentAge = false;
};

// Connects; onDone(true) once connected, onDone(false) when the connection
// failed. On a later frame.
void Connect(const std::string& sdkKey, const ConnectSettings& settings, std::function<void(bool connected)> onDone);
bool IsConnected();

}  // namespace platform::offerwall
