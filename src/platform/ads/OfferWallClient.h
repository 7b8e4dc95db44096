#pragma once
// The offer-wall service's client (the Tapjoy SDK as the game sees it):
// connect with the consent settings, then the named content placement, the
// currency balance and the earned-currency answers. The stand-in connects or
// not, as its script says; it has no offers of its own: a placement's
// content request succeeds without content, the content is never ready, the
// currency balance is 0 and no currency is ever earned.
//
// The script, TARVELLO_OFFERWALL_SCRIPT (or SetScript): "connect=ok" (the
// default) or "connect=fail". A script that cannot be read is logged and the
// default serves. Every answer comes on the main thread, on a later frame
// than its call.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::offerwall {

struct ConnectSettings {
  bool userConsent = false;
  bool belowConsentAge = false;
};

// Connects; onDone(true) once connected, onDone(false) when the connection
// failed. On a later frame.
void Connect(const std::string& sdkKey, const ConnectSettings& settings, std::function<void(bool connected)> onDone);
bool IsConnected();
// The settings of the last Connect.
ConnectSettings LastConnectSettings();

// Asks for a placement's content: onDone(success, error) on a later frame;
// false with an error while not connected. The stand-in's requests succeed
// without content.
void RequestContent(const std::string& placement, std::function<void(bool success, const std::string& error)> onDone);
// Whether the placement has content to show: never with the stand-in.
bool IsContentReady(const std::string& placement);
// Shows the placement's content when it has some; false (nothing shown)
// otherwise.
bool ShowContent(const std::string& placement);

// The currency balance: onDone(currencyName, balance, error) on a later
// frame; an error while not connected. The stand-in's balance is 0.
void GetCurrencyBalance(
    std::function<void(const std::string& currencyName, int balance, const std::string& error)> onDone);
// Told when the player has earned currency on the wall (currencyName,
// amount); the stand-in never tells it. Empty: nobody listens.
void SetEarnedCurrencyHandler(std::function<void(const std::string& currencyName, int amount)> onEarned);

constexpr const char* kScriptVariable = "TARVELLO_OFFERWALL_SCRIPT";
constexpr const char* kCurrencyName = "Gems";
struct OfferWallScript {
  bool connects = true;
};
std::optional<OfferWallScript> ParseScript(std::string_view text, std::string* error = nullptr);
// Scripts the next connects; nullopt goes back to the environment's.
void SetScript(std::optional<OfferWallScript> script);

// Forgets the connection, the script, the handler and queued answers.
void ResetForTests();

}  // namespace platform::offerwall
