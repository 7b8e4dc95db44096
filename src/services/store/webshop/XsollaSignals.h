#pragma once
// The web shop's messages on the signal hub, one type per message.

#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Xsolla::Signals {

// Orders were granted that the reward screen has not shown yet.
struct XsollaRewardsReadySignal {
  static constexpr std::string_view StaticTypeName = "Corvane.Xsolla.Signals.XsollaRewardsReadySignal";
};

// A reply of the back end could not be used (an error reply, a reply that
// does not decipher or read, the feature switched off): nothing was granted
// or saved; the web shop's screens close with the message.
class XsollaWebShopFailedSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Xsolla.Signals.XsollaWebShopFailedSignal";
  XsollaWebShopFailedSignal() = default;
  explicit XsollaWebShopFailedSignal(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace Corvane::Xsolla::Signals
